#pragma once
// The spreadsheet export dialog without the window (`CopyToExcelForm`): a
// working copy of the program-wide export settings, the order numbers of
// the checked items, the tabs and the explanation, the commands that end
// the dialog or start an export, the template commands and the preview
// cells. And the confirmation window (`ConfirmCopyToExcelForm`).
//
// The order numbers shown are the numbers stored in the working copy: every
// renumbering goes into it, so the export writes the rows in the order the
// dialog shows.
#include "output/spreadsheet/ProjectWorkbook.h"

#include <array>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

class UserDialogs;

inline constexpr const char* kExportTemplateFileName = "ExportTemplateFile.ETF";
// A run is added in a moment: a writer that holds the workbook longer is stuck.
inline constexpr std::chrono::milliseconds kWorkbookLockWait{30000};

class ExportChoicePresenter {
public:
    // `templateFolder`: the per-user data folder that holds the export template.
    ExportChoicePresenter(ExcelResults_Class& programWide, std::filesystem::path templateFolder);

    // The language of the explanation, the questions and the messages
    // (the built-in Swedish without one).
    Texts texts;

    ExcelResults_Class& copy() { return copy_; }
    const ExcelResults_Class& copy() const { return copy_; }

    // Levels: 0 the six groups, 1..6 the items of group k − 1.
    int GetMaxNr(int k) const;
    int Number(int k, int i) const;
    bool Checked(int k, int i) const { return Number(k, i) > 0; }
    bool Auto(int k) const;
    void SetAuto(int k, bool on);

    // A click that leaves item box i of level k checked or clear; `currentTab`
    // is the tab shown (levels 1..6), remembered to return to it.
    void GroupItemClick(int k, int i, bool checked, int currentTab = -1);
    // A click on the order box of item i: a checked item moves to the end.
    void OrderItemClick(int k, int i, int currentTab = -1);
    // "Bocka för all på denna flik" (true) / "Avbocka för all på denna flik".
    void SetAllInTab(int tab, bool checked);
    void RenumberOrder(int k);

    struct Explanation {
        std::array<bool, 6> tabEnabled{};
        bool tabsVisible = false;
        int tab = -1;  // the tab to show
        std::string text;
    };
    // The tabs and the explanation; with auto order of the groups, renumbers them.
    Explanation Explain();

    // ---- commands; true when the dialog closes ----
    bool Ok();
    void Save();  // "Spara": the program-wide settings take the working copy
    bool Cancel(UserDialogs& ui);
    // "Copy for excel": the program-wide settings take the working copy and
    // the run goes as one block into a workbook the user names.
    bool CopyForExcel(UserDialogs& ui, const ExportSources& src);
    bool Start(UserDialogs& ui, const ExportSources& src, const ProjectCopyWriter& writeCopy);
    bool Add(UserDialogs& ui, const ExportSources& src, const ProjectCopyWriter& writeCopy);
    // How long Start and Add wait for another writer of the workbook.
    std::chrono::milliseconds lockWait{kWorkbookLockWait};

    // ---- the template (menu "Arkiv") ----
    // "Ny tom förlaga": true when the working copy was reset.
    bool NewTemplate(UserDialogs& ui);
    bool LoadTemplate(UserDialogs& ui, const std::filesystem::path& file);
    // "Spara": the fixed template file; "Spara som...": that file and a copy.
    bool SaveTemplate(UserDialogs& ui);
    bool SaveTemplateAs(UserDialogs& ui, const std::filesystem::path& file);
    std::filesystem::path TemplateFile() const { return templateFolder_ / kExportTemplateFileName; }

    // The preview: the cells the export would write, and the grid's size.
    std::vector<ExportCell> Preview(const ExportSources& src);
    std::pair<int, int> PreviewSize() const;  // lines, cells

private:
    void SetNumber(int k, int i, int n);
    void AppendOrder(int k, int i);
    void SetItemOrder(int k, int i, int n);

    ExcelResults_Class& programWide_;
    ExcelResults_Class copy_;
    std::filesystem::path templateFolder_;
    bool autoGroups_ = true;  // the groups' own "Auto" box (level 0 has no row table)
    int currentTab_ = -1;
};

// The setting that `ExcelResults_Class::Different` names by its field, as the
// dialog names it in the language of `texts` (a row by its group and its
// caption); a name it does not know stays as it is.
std::string SettingShownName(const std::string& field, const Texts& texts);

// The confirmation window: the name the next run gets and its "Ok".
class ConfirmExportPresenter {
public:
    explicit ConfirmExportPresenter(ExcelResults_Class& programWide) : x_(programWide) {}
    Texts texts;  // the language of its message
    std::string Label() const { return NextRunLabel(x_); }
    const std::string& Comment() const { return x_.Kommentar; }
    // "Stäng av denna funktion" ends project mode without an export. True
    // when the window closes.
    bool Ok(bool stopProjectMode, UserDialogs& ui, const ExportSources& src, const ProjectCopyWriter& writeCopy);
    std::chrono::milliseconds lockWait{kWorkbookLockWait};  // for another writer of the workbook

private:
    ExcelResults_Class& x_;
};

// The main window's export command opens the confirmation window instead of
// the dialog while project mode is on and a run exists.
inline bool OffersConfirmation(const ExcelResults_Class& x) { return x.MakeExcelSheet == 1 && x.Act_NrOfRun > 0; }

}  // namespace kd7
