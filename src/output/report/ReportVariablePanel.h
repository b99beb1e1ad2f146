#pragma once
// The template variables of a report definition as the generator's variable
// panel edits them, Qt-free: the list, the catalogue chosen by main type and
// sub-type, the value form, the present value, the name check on OK, and
// deletions that renumber. The panel's widgets are thin over this.
#include "base/Texts.h"
#include "output/report/ReportCatalogue.h"
#include "output/report/ReportDefinition.h"
#include "output/report/ReportEquations.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ReportVariablePanel {
public:
    ReportVariablePanel(ReportDefinition& d, DataContainer& catalogue);

    // `ViewAllVariables`: "name - description status" per template
    // variable, then the name of every user equation.
    std::vector<std::string> Rows() const;
    // The variable a row stands for (0-based), none for an equation's row.
    std::optional<int> VariableOfRow(int row) const;

    // The main types, shown at load.
    std::vector<std::string> TypeNames();
    // A click in the type list (0-based). "Functions" only shows the
    // equation editor's frame; the others fill the sub-types or the list.
    void ClickType(int t);
    void ClickSubType(int s);
    int Type() const { return type_; }
    bool FunctionsShown() const { return functions_; }
    const std::vector<std::string>& SubTypes() const { return subTypes_; }
    int SubType() const { return subType_; }
    std::string ListHeading() const { return heading_; }
    // The kind or sub-kind the list shows (the heading's name).
    const std::string& ListGroup() const { return group_; }
    // The catalogue list of the chosen type and sub-type, and the selected entry.
    const std::vector<std::string>& Entries() const { return entries_; }
    int SelectedEntry() const { return selected_; }
    // The catalogue number an entry stands for.
    int NumberOf(int entry) const;
    // A click on an entry: the variable is chosen, its frames set, OK usable.
    void ClickEntry(int entry);

    // Which option frames show for the chosen variable.
    struct Frames {
        bool indata = false;     // the unit text and the per-m² choice
        bool sortTypeX = false;  // per-m² choice beside the unit text
        bool direction = false;  // facade direction
        bool timeDependent = true;
    };
    const Frames& Shown() const { return frames_; }
    int Chosen() const { return chosen_; }

    // The value form the options give.
    CodeChoices choices;
    std::string Code() const { return StatusString(choices); }
    std::string PresentValue(const ReportSources& s) const;
    // The chosen variable's help sentence; empty without one.
    std::string HelpOfChosen() const { return chosen_ > 0 ? cat_.Help(chosen_) : std::string(); }
    // The unit text of the chosen variable in the chosen form (`ShowSort`).
    std::string UnitText(const ReportSources& s) const;

    // Each change of the name field.
    void NameChanged(const std::string& name);
    bool OkEnabled() const { return okEnabled_; }

    // Add: a new variable with the choices reset.
    void BeginAdd();
    // Edit: the variable of a row; false with "You must first select a variabel".
    bool BeginEdit(std::optional<int> row, std::string* message = nullptr, const Texts& texts = {});
    bool Editing() const { return edit_; }
    int Target() const { return target_; }
    const std::string& EditedName() const { return editedName_; }

    // OK with the typed name: true when stored. A refusal leaves everything
    // as it was and says why in `message`; `ask` answers the question about
    // a renamed level reference (Yes stores). Both in the language of `texts`.
    bool Ok(const std::string& name, std::string* message,
            const std::function<bool(const std::string& question)>& ask = {}, const Texts& texts = {});

    // The number (1-based) the last storing OK filled, 0 before any.
    int LastStored() const { return stored_; }
    // "Create a name": the automatic name of the chosen variable in the
    // form chosen (0 long, 1 short, 2 complete); empty before a choice.
    std::string AutomaticName(int kind) const;

    // The details of a row of the variable list as a click shows them:
    // template name, catalogue number, code string, description and the
    // value in that form. None for an equation's row.
    struct Details {
        std::string name, number, code, description, value;
    };
    std::optional<Details> DetailsOf(int row, const ReportSources& s) const;
    // The code field typed while a row is selected: the variable takes the
    // text as its code string as it stands; false for an equation's row.
    bool SetCode(int row, const std::string& code);

    std::string DeleteQuestion(int variable, const Texts& texts = {}) const;  // in the language of `texts`
    // Delete (after the question): the later variables move one number down,
    // the reserved texts keep their numbers.
    bool Delete(int variable);

private:
    ReportDefinition& d_;
    DataContainer& cat_;
    int type_ = -1, subType_ = -1;
    bool functions_ = false;
    std::vector<std::string> subTypes_, entries_;
    std::vector<int> numbers_;
    std::string heading_, group_;
    int selected_ = -1, chosen_ = 0;
    Frames frames_;
    bool okEnabled_ = false, edit_ = false;
    int target_ = 1;
    int stored_ = 0;
    std::string editedName_;
    void Fill();
};

}  // namespace kd7
