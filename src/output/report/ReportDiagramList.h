#pragma once
// The diagram list of a report definition as the generator's graph panel
// edits it: add (a draft that counts only once accepted), edit, the name
// check on OK, cancel and delete. Qt-free; the panel is thin over it.
#include "base/Texts.h"
#include "output/report/ReportDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ReportDiagramList {
public:
    explicit ReportDiagramList(ReportDefinition& d) : d_(d) {}

    // `GraphNr`.
    int Count() const { return static_cast<int>(d_.diagrams.size()); }
    // `ViewAllGraph`: "template name - file name" per diagram.
    std::vector<std::string> Rows() const;

    // A new diagram's defaults: two staples of two levels, every level
    // named "1", every staple on file 1, "Reference" and "New version",
    // red and blue for the first staple, y axis 100, 1, 1, 1, 1.
    static ReportDiagram NewDiagram();

    // Add: a draft after the last diagram.
    void BeginAdd();
    // Edit: the diagram of a row (0-based); false and "You must first
    // select a graph" without one.
    bool BeginEdit(std::optional<int> row, std::string* message = nullptr, const Texts& texts = {});
    bool Editing() const { return open_; }
    ReportDiagram& Draft() { return draft_; }

    // OK with the name typed and the diagram file chosen: a new or changed
    // name goes through the definition's name check; refused, nothing is
    // stored and `message` says "Name (...) already exist!" (after the
    // check's own words when it gave any).
    bool Accept(const std::string& name, const std::string& file, std::string* message = nullptr,
                const Texts& texts = {});
    // Cancel: the draft is forgotten, the diagrams are as they were.
    void Cancel() { open_ = false; }
    // Delete (after the question): the later diagrams move up, whole.
    bool Delete(int row);
    // The question before a deletion.
    std::string DeleteQuestion(int row, const Texts& texts = {}) const;  // in the language of `texts`

private:
    ReportDefinition& d_;
    ReportDiagram draft_;
    int current_ = -1;  // -1: a new diagram
    bool open_ = false;
};

}  // namespace kd7
