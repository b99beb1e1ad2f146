/*
 * Edits the diagrams of a report definition through one draft. Beginning an addition or an edit
 * opens the draft, accepting it checks the name and writes the draft back, and cancelling just
 * closes it. The definition is held by reference and must outlive the list.
 */
#include "output/report/ReportDiagramList.h"

namespace kd7 {

// Rows keep the order of the diagrams, so a row number is also the index that editing and deleting
// take.
std::vector<std::string> ReportDiagramList::Rows() const {
    std::vector<std::string> rows;
    for (const ReportDiagram& g : d_.diagrams) rows.push_back(g.mallName + " - " + g.name);
    return rows;
}

ReportDiagram ReportDiagramList::NewDiagram() {
    ReportDiagram g;
    g.levels = 2;
    g.staples = 2;
    // Staples and levels count from 1. Entries beyond the two in use get defaults as well, so
    // raising the counts later finds them filled.
    for (int s = 1; s <= ReportDiagram::kMax; ++s) {
        g.staple[static_cast<std::size_t>(s)].file = 1;
        for (int l = 1; l <= ReportDiagram::kMax; ++l) g.level[static_cast<std::size_t>(s)][static_cast<std::size_t>(l)].name = "1";
    }
    g.staple[1].text = "Reference";
    g.staple[2].text = "New version";
    // Red is in the low byte and blue in the high one: 255 is red and 16711680, 0xFF0000, is blue.
    g.level[1][1].colour = 255;
    g.level[1][2].colour = 16711680;
    g.yAxis = {100, 1, 1, 1, 1};
    return g;
}

void ReportDiagramList::BeginAdd() {
    draft_ = NewDiagram();
    current_ = -1;
    open_ = true;
}

bool ReportDiagramList::BeginEdit(std::optional<int> row, std::string* message, const Texts& texts) {
    if (!row || *row < 0 || *row >= Count()) {
        if (message) *message = TextOrDefault(texts, 15284, "You must first select a graph");
        return false;
    }
    current_ = *row;
    draft_ = d_.diagrams[static_cast<std::size_t>(*row)];
    open_ = true;
    return true;
}

bool ReportDiagramList::Accept(const std::string& name, const std::string& file, std::string* message,
                               const Texts& texts) {
    if (!open_) return false;
    // An edit that keeps its name skips the check, which would otherwise find the diagram's own
    // name taken.
    const bool renamed = current_ < 0 || d_.diagrams[static_cast<std::size_t>(current_)].mallName != name;
    if (renamed) {
        std::string why;
        if (CheckMallName(d_, name, 0, &why) != 0) {
            if (message)
                *message = (why.empty() ? std::string() : why + "\n") + TextWith(texts, 19636, "Name (%1) already exist!", {name});
            return false;
        }
    }
    draft_.mallName = name;
    draft_.name = file;
    if (current_ < 0) {
        // The limit concerns additions alone, as an edit replaces an existing entry.
        if (Count() >= ReportDefinition::kMaxItems) return false;
        d_.diagrams.push_back(draft_);
    } else {
        d_.diagrams[static_cast<std::size_t>(current_)] = draft_;
    }
    open_ = false;
    return true;
}

std::string ReportDiagramList::DeleteQuestion(int row, const Texts& texts) const {
    return row >= 0 && row < Count()
               ? TextWith(texts, 19634, "Do you want to delete Graphid:%1", {Rows()[static_cast<std::size_t>(row)]})
               : std::string();
}

bool ReportDiagramList::Delete(int row) {
    if (row < 0 || row >= Count()) return false;
    d_.diagrams.erase(d_.diagrams.begin() + row);
    return true;
}

}  // namespace kd7
