/*
 * Runs the spreadsheet export dialog on a working copy of the program-wide settings. Clicks change
 * order numbers in that copy, where a number above 0 means checked and 0 means clear. `Explain`
 * then derives the tabs and the text from those numbers. `Ok`, `Save` and `CopyForExcel` copy the
 * settings back at once, while `Start` and `Add` do so after the workbook has been written under a
 * file lock. The confirmation presenter at the end has no working copy and changes the
 * program-wide settings directly.
 */
#include "output/spreadsheet/ExportChoicePresenter.h"

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace kd7 {

// Holds `programWide` by reference, so the settings must outlive the presenter.
ExportChoicePresenter::ExportChoicePresenter(ExcelResults_Class& programWide, std::filesystem::path templateFolder)
    : programWide_(programWide), templateFolder_(std::move(templateFolder)) {
    copy_.CopyOf(programWide_);
}

// An unknown level has no items, so the loops over a level do nothing for it. Index -1 of a
// group's row table holds its row count.
int ExportChoicePresenter::GetMaxNr(int k) const {
    if (k == 0) return ExcelResults_Class::kGroups;
    if (k >= 1 && k <= ExcelResults_Class::kGroups) return copy_.Sub(k - 1, -1);
    return 0;
}

// The bounds are checked here for level 0; for the other levels the index goes straight to the row
// table, where -1 and -2 are not items but the row count and the auto flag.
int ExportChoicePresenter::Number(int k, int i) const {
    if (k == 0) return i >= 0 && i < ExcelResults_Class::kGroups ? copy_.GroupOrder(i) : 0;
    return copy_.Sub(k - 1, i);
}

// Negative indexes are dropped so that an order number cannot overwrite the row count (-1) or the
// auto flag (-2).
void ExportChoicePresenter::SetNumber(int k, int i, int n) {
    // Order numbers are stored in 16 bits; clamping keeps a large value from wrapping to a
    // negative one, which would read as unchecked.
    const auto v = static_cast<std::int16_t>(std::clamp(n, -32768, 32767));
    if (k == 0) {
        if (i >= 0 && i < ExcelResults_Class::kGroups) copy_.GroupOrder(i) = v;
    } else if (i >= 0) {
        copy_.Sub(k - 1, i, v);
    }
}

bool ExportChoicePresenter::Auto(int k) const { return k == 0 ? autoGroups_ : copy_.Sub(k - 1, -2) != 0; }

// Stores the flag without renumbering. The new mode takes effect at the next click on the level
// or, for the groups, at the next `Explain`.
void ExportChoicePresenter::SetAuto(int k, bool on) {
    if (k == 0) autoGroups_ = on;
    else copy_.Sub(k - 1, -2, on ? 1 : 0);
}

// Numbers the checked items 1, 2, 3... in list order and sets the others to 0: 3, 0, 1 becomes 1,
// 0, 2.
void ExportChoicePresenter::RenumberOrder(int k) {
    int next = 1;
    for (int i = 0; i < GetMaxNr(k); ++i) SetNumber(k, i, Checked(k, i) ? next++ : 0);
}

// Without auto order the item gets one more than the largest number among the others: in 1, 2, 3 a
// click on the first item gives 4, 2, 3.
void ExportChoicePresenter::AppendOrder(int k, int i) {
    if (Auto(k)) return RenumberOrder(k);
    int largest = 0;
    // Item i is left out of the maximum, so an item that is already last keeps its number when
    // clicked again.
    for (int j = 0; j < GetMaxNr(k); ++j)
        if (j != i) largest = std::max(largest, Number(k, j));
    SetNumber(k, i, largest + 1);
}

// Without auto order, closes the gap the item leaves by recursion: clearing the first item of 1,
// 2, 3 gives 0, 2, 3, then 0, 1, 3, then 0, 1, 2.
void ExportChoicePresenter::SetItemOrder(int k, int i, int n) {
    if (Auto(k)) {
        SetNumber(k, i, n);
        return RenumberOrder(k);
    }
    const int old = Number(k, i);
    SetNumber(k, i, n);
    // The next one moves up into the gap; an item that was not numbered
    // leaves none (the others keep their numbers).
    if (old <= 0) return;
    // Each call looks for a number one higher than the call before, so the recursion ends at the
    // first number that no other item has.
    for (int j = 0; j < GetMaxNr(k); ++j)
        if (j != i && Number(k, j) == old + 1) return SetItemOrder(k, j, old);
}

void ExportChoicePresenter::GroupItemClick(int k, int i, bool checked, int currentTab) {
    if (k >= 1) currentTab_ = currentTab;
    // A box already in the wanted state keeps its number. `SetAllInTab` relies on this when some
    // of its items are checked beforehand.
    if (checked == Checked(k, i)) return;
    if (checked) {
        // `RenumberOrder` skips items whose number is 0, so the new item needs a positive one
        // first; the value itself is replaced at once.
        if (Auto(k)) SetNumber(k, i, 1);
        AppendOrder(k, i);
    } else {
        SetItemOrder(k, i, 0);
    }
}

// With auto order the click moves nothing, as `AppendOrder` then renumbers in list order.
void ExportChoicePresenter::OrderItemClick(int k, int i, int currentTab) {
    currentTab_ = currentTab;
    if (Checked(k, i)) AppendOrder(k, i);
}

void ExportChoicePresenter::SetAllInTab(int tab, bool checked) {
    // Tabs count from 0 and item levels from 1, since level 0 is the groups themselves.
    const int k = tab + 1;
    // Going item by item appends the new ones after those already numbered: without auto order, 0,
    // 1, 0 becomes 2, 1, 3.
    for (int i = 0; i < GetMaxNr(k); ++i) GroupItemClick(k, i, checked, tab);
}

ExportChoicePresenter::Explanation ExportChoicePresenter::Explain() {
    // Groups checked through clicks are numbered already; this also covers numbers that came with
    // a loaded template or an auto box just switched on.
    if (autoGroups_) RenumberOrder(0);
    Explanation e;
    for (int g = 0; g < ExcelResults_Class::kGroups; ++g) {
        e.tabEnabled[static_cast<std::size_t>(g)] = Checked(0, g);
        if (Checked(0, g)) {
            e.tabsVisible = true;
            // The first checked group in list order is the default tab, whatever its order number.
            if (e.tab < 0) e.tab = g;
        }
    }
    // The remembered tab wins over the default as long as its group is still checked. The range
    // test comes first because the value is -1 until a tab is known, and it is used as an index.
    if (e.tabsVisible && currentTab_ >= 0 && currentTab_ < 6 && e.tabEnabled[static_cast<std::size_t>(currentTab_)])
        e.tab = currentTab_;
    const std::string columns = copy_.DayAndNightValue == 0 ? TextOrDefault(texts, 14622, "1 kolumn")
                                                            : TextOrDefault(texts, 14623, "3 kolumner");
    e.text = copy_.KeepExcelOpen != 0
                 ? TextWith(texts, 14624, "Ett nytt excelark öppnas och data läggs i detta. Här skapas %1!", {columns})
                 : TextWith(texts, 14625,
                            "Exporterad data läggs klippbordet i %1 klistra in detta på lämplig kolumn i ditt excel ark",
                            {columns});
    return e;
}

namespace {
struct Caption {
    int number;
    const char* builtIn;
};
// The groups as the dialog's boxes and tabs name them, with the field of
// each group's order and the prefix of its row table's fields.
struct GroupFields {
    const char* order;
    const char* rows;
    Caption caption;
};
// The position in this table is the group number that `Sub` and `ExportItemCaptions` take, so the
// entries must keep the order of the groups.
constexpr GroupFields kGroupFields[ExcelResults_Class::kGroups] = {
    {"Energyneed", "EnergyNeed_Sub_", {14611, "Energibehov"}},
    {"Powerneed", "PowerNeed_Sub_", {2767, "Effektbehov"}},
    {"BoughtEnergy", "BoughtEnergy_Sub_", {4331, "Värmeproduktion"}},
    {"HeatBalance", "HeatBalance_Sub_", {10352, "Förluster"}},
    {"SpecificEnergy", "SpecificEnergy_Sub_", {10353, "Specifik energi"}},
    {"BuildingParam", "BuildingParam_Sub_", {14612, "Byggnadsparametrar"}},
};
struct FieldCaption {
    const char* field;
    Caption caption;
};
// Fields are compared as whole strings, so the blank at the end of "TemplateName " is part of the
// key.
constexpr FieldCaption kFieldCaptions[] = {
    {"MakeExcelSheet", {14613, "Projektläge"}},
    {"TemplateName ", {10354, "Namn på mallen"}},
    {"FastRun", {14604, "Snabb kommando"}},
    {"AddProjectId", {16811, "Projektets identitet"}},
    {"AddSort", {14605, "Inkludera sort"}},
    {"AddHeader", {14606, "Inkludera huvud"}},
    {"AddDescription", {14607, "Inkludera kanalbeskrivning"}},
    {"KeepExcelOpen", {10347, "Lägg data i en ny arbetsbok"}},
    {"DayAndNightValue", {10348, "Dela upp i dag och natt"}},
    {"TotalOrPerM2", {10349, "Typ av data"}},
    {"AddMultiInfo", {14616, "Inkludera Namn.Kommentar och KD7 fil"}},
    {"KD7Fil", {14614, "KD7 fil"}},
    {"Exceldok", {16814, "EXCEL-dokument"}},
    {"KörningsID", {14617, "Namn på körning"}},
    {"Kommentar", {14618, "Kommentar"}},
    {"Act_NrOfRun", {16812, "Antal körningar"}},
    {"NextFreeColumn", {16813, "Nästa lediga kolumn"}},
};
}  // namespace

std::string SettingShownName(const std::string& field, const Texts& texts) {
    for (const FieldCaption& f : kFieldCaptions)
        if (field == f.field) return TextOrDefault(texts, f.caption.number, f.caption.builtIn);
    for (int g = 0; g < ExcelResults_Class::kGroups; ++g) {
        const GroupFields& f = kGroupFields[g];
        const std::string group = TextOrDefault(texts, f.caption.number, f.caption.builtIn);
        if (field == f.order) return group + " (" + TextOrDefault(texts, 14610, "Ordning") + ")";
        const std::string rows = f.rows;
        // The shortest match is the prefix plus "(", one character and ")". The length is tested
        // first so that the index after the prefix stays inside the string.
        if (field.size() < rows.size() + 3 || field.compare(0, rows.size(), rows) != 0 || field[rows.size()] != '(' ||
            field.back() != ')')
            continue;
        // "(i)": row i, by its caption; the row count (-1) is the group's.
        const std::string index = field.substr(rows.size() + 1, field.size() - rows.size() - 2);
        // "EnergyNeed_Sub_(4)" gives "4" and so the fifth caption, as rows count from 0. Text that
        // is no number, or a number outside the captions, falls back to the group's name alone.
        int i = -1;
        try {
            i = std::stoi(index);
        } catch (const std::exception&) {
            return group;
        }
        const std::vector<std::string> items = ExportItemCaptions(g, texts);
        if (i < 0 || i >= static_cast<int>(items.size())) return group;
        return group + ": " + items[static_cast<std::size_t>(i)];
    }
    return field;
}

bool ExportChoicePresenter::Ok() {
    programWide_.CopyOf(copy_);
    return true;
}

void ExportChoicePresenter::Save() { programWide_.CopyOf(copy_); }

bool ExportChoicePresenter::Cancel(UserDialogs& ui) {
    // `Different` returns "EQUAL" or the field name of a setting that differs, which the question
    // shows by its caption.
    const std::string r = copy_.Different(programWide_);
    if (r == "EQUAL") return true;
    return ui.yes(TextWith(texts, 14626, "Ändrade värden sparas ej! bl.a. har %1 ändrats! %2Är det riktigt att avbryta?",
                           {SettingShownName(r, texts), "\n"}),
                  TextOrDefault(texts, 14627, "AVSLUTA"), false);
}

namespace {
// Both answers to the warning return false and so stop the command; Cancel also sets `BreakFlag`.
bool HasWorkbook(ExcelResults_Class& x, UserDialogs& ui, const Texts& texts) {
    if (!x.Exceldok.empty()) return true;
    if (ui.ask(TextOrDefault(texts, 14628, "Ingen EXCEL-fil vald!"), TextOrDefault(texts, 14629, "Ofullständigt"),
               Buttons::OkCancel, AnswerOk, MessageIcon::Warning) == AnswerCancel)
        x.BreakFlag = -1;
    return false;
}
// Another program instance (or kd7calc) adding a run to the same workbook
// waits for this one, from the read of the workbook to its rename; one that
// holds it for the whole wait is told of and nothing is written.
std::optional<FileLock> LockedWorkbook(const ExcelResults_Class& x, const ExportSources& src, UserDialogs& ui,
                                       std::chrono::milliseconds wait) {
    // Filled in by `Take` when it gets no lock, and used to choose the wording of the message.
    FileLock::Failure failure{};
    int error = 0;
    std::optional<FileLock> lock = FileLock::Take(x.Exceldok, wait, &failure, &error);
    if (!lock) {
        const LockFailureWording w = LockFailureWordingOf(failure, error);
        std::string text = src.texts ? src.texts->Strings(w.text) : std::string();
        if (text.empty()) text = w.builtIn;
        const std::size_t at = text.find("%1");
        // A wording without a place for the path gets it in front, so the user can see which
        // workbook is held.
        if (at == std::string::npos) text = x.Exceldok + " " + text;
        else text.replace(at, 2, x.Exceldok);
        // Without a system error number the placeholder is replaced by nothing.
        if (const std::size_t r = text.find("%2"); r != std::string::npos) text.replace(r, 2, error ? std::strerror(error) : "");
        ui.message(text, "Excel", MessageIcon::Warning);
    }
    return lock;
}
}  // namespace

bool ExportChoicePresenter::CopyForExcel(UserDialogs& ui, const ExportSources& src) {
    // The settings are taken over before the file is chosen, so they stay saved even when the user
    // cancels the file dialog.
    programWide_.CopyOf(copy_);
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = TextOrDefault(texts, 10341, "Kopiera resultat till excel");
    c.filter = "Excel (*.xlsx)|*.xlsx";
    c.folder = std::filesystem::path(copy_.Exceldok).parent_path();
    c.suggestedName = TextOrDefault(texts, 16804, "Resultat.xlsx");
    const auto chosen = ui.chooseFile(c);
    if (!chosen || chosen->empty()) return false;
    std::filesystem::path file = *chosen;
    // The ending is added, not exchanged: "run.xls" becomes "run.xls.xlsx".
    if (file.extension() != ".xlsx" && file.extension() != ".XLSX") file += ".xlsx";
    return ExportRunToWorkbook(copy_, src, file, ui);
}

bool ExportChoicePresenter::Start(UserDialogs& ui, const ExportSources& src, const ProjectCopyWriter& writeCopy) {
    if (!HasWorkbook(copy_, ui, texts)) return false;
    if (!ui.yes(TextWith(texts, 14630, "Detta startar en ny uppsättningar körningar i excel-filen:%1 Är det riktigt?",
                         {"\n" + copy_.Exceldok + "\n"}),
                TextOrDefault(texts, 14631, "Starta uppsättning"), true))
        return false;
    // Taken after the first question, so that other writers are not held up while the user
    // considers it. The lock lasts until the method returns and so covers the whole write.
    const std::optional<FileLock> lock = LockedWorkbook(copy_, src, ui, lockWait);
    if (!lock || !StartExcelDoc(copy_, src, ui, writeCopy)) return false;
    // Reached after a successful write, so the program-wide settings also get the run number that
    // the export stored in the copy.
    programWide_.CopyOf(copy_);
    return true;
}

bool ExportChoicePresenter::Add(UserDialogs& ui, const ExportSources& src, const ProjectCopyWriter& writeCopy) {
    if (!HasWorkbook(copy_, ui, texts)) return false;
    // `AddExcelDoc` reads the workbook, works out the next run and column from it and writes it
    // anew. Without the lock around all of this, a run added by another writer in between would be
    // lost.
    const std::optional<FileLock> lock = LockedWorkbook(copy_, src, ui, lockWait);
    if (!lock || !AddExcelDoc(copy_, src, ui, writeCopy)) return false;
    programWide_.CopyOf(copy_);
    return true;
}

bool ExportChoicePresenter::NewTemplate(UserDialogs& ui) {
    if (!ui.yes(TextOrDefault(texts, 14632, "Vill du ta bort nuvarande värden?"), TextOrDefault(texts, 14633, "Ta bort?"),
                false))
        return false;
    copy_.reset();
    // After the reset each group's items get auto order again; the flag for the groups themselves
    // lies outside the copy and is set separately.
    for (int g = 0; g < ExcelResults_Class::kGroups; ++g) copy_.Sub(g, -2, 1);
    autoGroups_ = true;
    return true;
}

bool ExportChoicePresenter::LoadTemplate(UserDialogs& ui, const std::filesystem::path& file) {
    // Read into a copy first: a file that cannot be read changes nothing.
    ExcelResults_Class read = copy_;
    try {
        read.load(file);
    } catch (const std::exception& e) {
        ui.message(TextWith(texts, 14634, "Exportmallen kan inte läsas: %1", {e.what()}),
                   TextOrDefault(texts, 10343, "Hämta förlaga"), MessageIcon::Warning);
        return false;
    }
    // Replaces the working copy alone; the program-wide settings keep their values until a command
    // copies them back.
    copy_ = read;
    return true;
}

bool ExportChoicePresenter::SaveTemplate(UserDialogs& ui) {
    try {
        // An existing folder is accepted; one that cannot be created throws and gives the same
        // message as a failed save.
        std::filesystem::create_directories(templateFolder_);
        copy_.Save(TemplateFile());
        return true;
    } catch (const std::exception& e) {
        ui.message(TextWith(texts, 14635, "Exportmallen kan inte skrivas: %1", {e.what()}),
                   TextOrDefault(texts, 6107, "Spara"), MessageIcon::Warning);
        return false;
    }
}

// The fixed template is saved first and its bytes are then copied, so both files have the same
// content. If the second write fails, the fixed template has already been updated.
bool ExportChoicePresenter::SaveTemplateAs(UserDialogs& ui, const std::filesystem::path& file) {
    if (file.empty() || !SaveTemplate(ui)) return false;
    try {
        WriteFileAtomic(file, ReadFileBytes(TemplateFile()));
        return true;
    } catch (const std::exception& e) {
        ui.message(TextWith(texts, 14635, "Exportmallen kan inte skrivas: %1", {e.what()}),
                   TextOrDefault(texts, 6108, "Spara som..."), MessageIcon::Warning);
        return false;
    }
}

std::vector<ExportCell> ExportChoicePresenter::Preview(const ExportSources& src) {
    // Preview mode is on just for this call and off again before a command can export from the
    // same copy. No dialogs are passed to `Export` here, unlike when a workbook is written.
    copy_.PreviewMode = 1;
    std::vector<ExportCell> cells = copy_.Export(src, 1, 1);
    copy_.PreviewMode = 0;
    return cells;
}

// Landscape turns the block, so lines and cells change places: 40 rows and 3 columns give {40, 3}
// upright and {3, 40} in Landscape.
std::pair<int, int> ExportChoicePresenter::PreviewSize() const {
    if (copy_.Orientation == "Landscape") return {copy_.CountCols(1), copy_.CountRows()};
    return {copy_.CountRows(), copy_.CountCols(1)};
}

bool ConfirmExportPresenter::Ok(bool stopProjectMode, UserDialogs& ui, const ExportSources& src,
                                const ProjectCopyWriter& writeCopy) {
    if (stopProjectMode) {
        // With this at 0 `OffersConfirmation` is false, so the main window's export command opens
        // the full dialog again.
        x_.MakeExcelSheet = 0;
        return true;
    }
    if (x_.Exceldok.empty()) {
        ui.message(TextOrDefault(texts, 14628, "Ingen EXCEL-fil vald!"), TextOrDefault(texts, 14629, "Ofullständigt"),
                   MessageIcon::Warning);
        return false;
    }
    // A run that could not be added keeps the window open: the user has been told why.
    const std::optional<FileLock> lock = LockedWorkbook(x_, src, ui, lockWait);
    // Without the lock `AddExcelDoc` is not called at all. On success it updates the run number
    // directly in the program-wide settings, so nothing needs copying back.
    return lock && AddExcelDoc(x_, src, ui, writeCopy);
}

}  // namespace kd7
