/*
 * Keeps a one-based number of the current equation beside a borrowed report definition and turns
 * the editor's actions into direct edits of its equation list. Shown is the gate: the edits and
 * Delete ask it before they index the list, so a number of 0 makes them do nothing. Check tests
 * the names, and EquationValueText works out one equation with an evaluator of its own.
 */
#include "output/report/ReportEquationEditor.h"

#include "output/report/ReportEquations.h"

namespace kd7 {

std::vector<std::string> ReportEquationEditor::Names() const {
    std::vector<std::string> out;
    for (const UserEquation& e : d_.equations) out.push_back(e.name);
    return out;
}

// Unlike Select, which keeps the current equation, a position out of range clears it here.
void ReportEquationEditor::Open(int position) {
    current_ = position >= 0 && position < Count() ? position + 1 : 0;
}

void ReportEquationEditor::Add() {
    if (Count() >= ReportDefinition::kMaxItems) return;
    UserEquation e;
    e.name = "NewVar" + std::to_string(Count() + 1);
    e.definition = "X";
    d_.equations.push_back(std::move(e));
    current_ = Count();
}

void ReportEquationEditor::Select(int position) {
    if (position >= 0 && position < Count()) current_ = position + 1;
}

const UserEquation* ReportEquationEditor::Shown() const {
    if (current_ < 1 || current_ > Count()) return nullptr;
    return &d_.equations[static_cast<std::size_t>(current_ - 1)];
}

void ReportEquationEditor::Rename(const std::string& name) {
    if (Shown()) d_.equations[static_cast<std::size_t>(current_ - 1)].name = name;
}
void ReportEquationEditor::Define(const std::string& definition) {
    if (Shown()) d_.equations[static_cast<std::size_t>(current_ - 1)].definition = definition;
}
void ReportEquationEditor::SetSort(const std::string& sort) {
    if (Shown()) d_.equations[static_cast<std::size_t>(current_ - 1)].sortText = sort;
}

std::string ReportEquationEditor::DeleteQuestion(const Texts& texts) const {
    const UserEquation* e = Shown();
    return TextWith(texts, 19632, "Do you whant to delete equation nr %1 (%2)",
                    {std::to_string(current_), e ? e->name : std::string()});
}

bool ReportEquationEditor::Delete() {
    if (!Shown()) return false;
    d_.equations.erase(d_.equations.begin() + (current_ - 1));
    // Deleting the last of three leaves number 3 above the count, so it becomes 2; deleting the
    // only one leaves 0, nothing shown.
    if (current_ > Count()) current_ = Count();
    return true;
}

std::vector<std::string> ReportEquationEditor::ParameterNames() const {
    std::vector<std::string> out;
    for (const TemplateVariable& v : d_.variables) out.push_back(v.name);
    // The current equation is left out because its own name inside its definition would be a
    // recirculation.
    for (int i = 1; i <= Count(); ++i)
        if (i != current_) out.push_back(d_.equations[static_cast<std::size_t>(i - 1)].name);
    return out;
}

// Stops at the first equation refused and reports its one-based number. Code 2 passes on the text
// CheckMallName wrote; a name that is empty or holds only blanks and tabs counts as too short.
std::optional<std::string> ReportEquationEditor::Check(const Texts& texts) const {
    for (int i = 1; i <= Count(); ++i) {
        const std::string& name = d_.equations[static_cast<std::size_t>(i - 1)].name;
        std::string said;
        const int r = CheckMallName(d_, name, 3000 + i, &said);
        if (r == 1)
            return TextWith(texts, 15190, "you have to change the name of parameter nr %1 (%2) it is used.",
                            {std::to_string(i), name});
        if (r == 2) return said;
        const auto first = name.find_first_not_of(" \t");
        if (first == std::string::npos)
            return TextWith(texts, 15191, "you have to change the name of parameter nr %1 (%2) it is to short.",
                            {std::to_string(i), name});
    }
    return std::nullopt;
}

std::string EquationValueText(const ReportDefinition& d, const DataContainer& catalogue, const ReportSources& s,
                              const UserEquation& e) {
    // A new evaluator for each call, so the messages belong to this equation and those it refers
    // to.
    ReportEvaluator ev(d, catalogue, s);
    const std::string value = ev.ValueOfDataString(e.definition);
    if (!ev.messages.empty()) {
        std::string said;
        for (const std::string& m : ev.messages) said += (said.empty() ? "" : "; ") + m;
        return said;
    }
    return value + " " + e.sortText;
}

}  // namespace kd7
