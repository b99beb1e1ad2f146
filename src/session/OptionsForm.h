#pragma once
// What the options window "Inställningar" edits, without Qt: the general,
// printing, diagram, files and language pages as plain values, taken from
// the program settings, the named directories and the open project's free
// heat limits when the window opens (`Load`), and written back by OK
// (`Store`). Cancel stores nothing; a language tried on the language page
// is taken back (`Cancel`). The window (ui/OptionForm) only binds controls
// to these values and asks the main window to recalculate after OK.
#include "base/NumericInput.h"
#include "base/Texts.h"
#include "settings/folders/Adress.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ProgramSettings;
struct ProjectRecord;

// The program-wide values of the main window the options window writes
// (the diagram code, the input windows and the language code read them).
// They live beside the project, never in it; the workdays of the week
// belong to the project (`ProjectRecord::UserDayDays`).
struct MainOptions {
    std::int16_t PowerAxisScale = 40;
    float PowerAxisStart = 0;
    std::array<std::int16_t, 3> MemoryCurveShown{};  // balance, room and outdoor temperature
    std::int16_t HideCalcScreen = 0;
    std::int16_t ShowTextCodes = 0;
    std::int16_t ShowGraphInfoMenu = 0;
    std::int16_t ShowIndoorMaxMin = 0;
    std::int16_t AdvancedInput = 0;
    std::int16_t CurvesAsBars = 0;
    std::string PreviousLanguage;
    std::string ChangedInputName;
};

// One language the language page offers: a "*.cod" file of the language
// folder, its name (the file name up to its first "."), its flag picture.
struct LanguageChoice {
    std::string name;
    std::filesystem::path flag;  // empty: no "<name>.ico" beside it
};

// The languages of a folder, sorted by name; every language file found.
std::vector<LanguageChoice> LanguagesIn(const std::filesystem::path& folder);

// One row of the directory list: the entry of the named directories it
// edits, its row text and the entry name of its default file name (empty:
// none).
struct DirectoryRow {
    int entry = 0;
    std::string text;
    std::string fileEntryName;
};

// The power-diagram scale field as it is checked on every change: a text
// that is no number is "0", then a value below 1 or above 20000 is "40".
std::string CheckedScaleText(const std::string& typed, const NumericInputContext& numbers);

// The page number of a page caption text (kind 1, index 0..3); 0 otherwise.
std::int16_t OptionPageText(int kind, int index);

struct OptionsValues {
    // The page shown (0 general, 1 printing, 2 diagrams, 3 files, 4 language).
    int page = 0;
    // General page.
    int workingMode = 0;
    bool toolbar = false, autoCalc = false, autoView = false, checkChange = false, color = false;
    bool newStart = false, advancedInput = false, curvesAsBars = false, hideCalcScreen = false;
    bool showTextCodes = false, showGraphInfoMenu = false, showIndoorMaxMin = false;
    bool excelVersion2 = false, excelToClipboard = false;
    bool showBuildingNetNeed = false, showNoClimateSystem = false;
    bool extendedGroundLayout = false;
    std::string workdays, freeSolar, freePerson, climateDir;
    // Printing page.
    bool selectPrinter = false, mmScale = false;
    std::array<std::string, 4> margins;  // valm 0..3: Yo, Xs, Xo, Ys
    std::string fontName;
    std::int16_t fontSize = 0;
    bool fontBold = false, fontItalic = false;
    // Diagram page.
    bool raster = false, hourScale = false, manualScale = false, helpLines = false, symmetry = false;
    std::string scale, axisStart;
    std::array<bool, 3> memoryCurves{};
    std::array<bool, 10> diagOptions{};
    std::array<std::int32_t, 5> lineColors{};
    // Language page.
    std::vector<LanguageChoice> languages;
    int language = -1;  // the chosen row of `languages`; -1 none
    int region = 0;     // 0 list of sites, 1 map
};

class OptionsForm {
public:
    // `record` is the open project's record (its free heat limits); none: the
    // limits are shown empty and not stored.
    OptionsForm(ProgramSettings& settings, MainOptions& main, ProjectRecord* record, NumericInputContext numbers,
                kd7::Texts text);

    OptionsValues& values() { return v_; }
    const NumericInputContext& numbers() const { return numbers_; }
    const OptionsValues& values() const { return v_; }
    // Whether a project is open: its free-heat limits are shown and stored.
    bool HoldsProject() const { return record_ != nullptr; }

    // Takes every value from the settings, the main options and the project.
    void Load();
    // The page of a menu item, stored as the page to reopen.
    void ShowPage(int page);

    // Language page: the chosen language becomes the program's at once (its
    // texts are loaded); the directory rows are to be refilled.
    void ChooseLanguage(int row);
    // Whether the language differs from the one the window opened with.
    bool LanguageChanged() const;
    // Whether the last Store changed what the project holds (the week's
    // workdays, the free heat limits): only then is it to be calculated
    // again and marked changed. A language or display setting is not.
    bool ProjectChanged() const { return projectChanged_; }

    // Files page: the rows in their order, in the current language.
    std::vector<DirectoryRow> Rows() const;
    // The working copy of an entry (0..22).
    AdressSpec& Copy(int entry);
    // Selects a row's entry: what the files page then shows.
    void SelectEntry(int entry);
    int selectedEntry() const { return selected_; }
    // The full default file name of the selected row (empty: none).
    std::string FullFileName() const;
    // The heat-plant data file the selected heat-plant row names, with the
    // language put in: the folder box + "/" + the file box.
    std::filesystem::path HeatPlantFile() const;

    // OK: stores every page (the working copies of the listed entries
    // back into the named directories, once each) and writes the settings
    // file atomically. The caller recalculates ("Inställningar").
    void Store();
    // Cancel: the language the window opened with comes back; nothing else
    // was stored and the settings file is not written.
    void Cancel();

private:
    double number(std::string text) const;

    ProgramSettings& settings_;
    MainOptions& main_;
    ProjectRecord* record_;
    NumericInputContext numbers_;
    kd7::Texts text_;
    OptionsValues v_;
    std::array<std::shared_ptr<AdressSpec>, Adress::kCodes> copies_{};
    std::string languageAtOpening_;
    std::string climateDirAtLoad_;
    int selected_ = -1;
    bool projectChanged_ = false;
};

}  // namespace kd7
