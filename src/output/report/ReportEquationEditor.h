#pragma once
// The user equations of a report definition as the generator's equation
// editor edits them, Qt-free: add, select, rename, define, delete and the
// name check on OK. Every edit goes straight into the definition; the file
// is written only when the definition is saved.
#include "base/Texts.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDefinition.h"

#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ReportEquationEditor {
public:
    explicit ReportEquationEditor(ReportDefinition& d) : d_(d) {}

    int Count() const { return static_cast<int>(d_.equations.size()); }
    // 1-based; 0 when no equation is shown.
    int Current() const { return current_; }
    std::vector<std::string> Names() const;
    // Opening: the equation at `position` (0-based) when there is one.
    void Open(int position);

    // A new equation "NewVar" + its number, defined as "X"; it becomes current.
    void Add();
    void Select(int position);
    // Edits of the current equation; none without one.
    void Rename(const std::string& name);
    void Define(const std::string& definition);
    void SetSort(const std::string& sort);
    const UserEquation* Shown() const;

    std::string DeleteQuestion(const Texts& texts = {}) const;  // in the language of `texts`
    // Delete (after the question): the later equations move one number
    // down; the current number stays, but not above the new count.
    bool Delete();

    // The names "Insert a parameter" offers: the template variables, then
    // every equation but the current one.
    std::vector<std::string> ParameterNames() const;

    // OK: nothing when every name may be used, else the message that stops it.
    std::optional<std::string> Check(const Texts& texts = {}) const;  // in the language of `texts`

private:
    ReportDefinition& d_;
    int current_ = 0;
};

// The value field of the editor: the equation's value, a blank and its sort
// text; while the definition is not yet a sound expression, the evaluator's
// messages instead, so that typing is never interrupted by a message box.
std::string EquationValueText(const ReportDefinition& d, const DataContainer& catalogue, const ReportSources& s,
                              const UserEquation& e);

}  // namespace kd7
