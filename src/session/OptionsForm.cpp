/*
 * Moves the program's options between the settings and an editable copy that an options window can
 * show. Load fills the value set v_ and the address copies copies_; the window edits those, and
 * Store writes them back to the settings, the main options and, when there is one, the project
 * record, then saves. Load has to run before Store, which relies on the copies and the opening
 * language that Load takes. Language and page choices are the exception: they go into the settings
 * at once, and Cancel puts the language back. Numbers pass through as text in the user's number
 * format.
 */
#include "session/OptionsForm.h"

#include "base/SubscriptError.h"
#include "platform/Folders.h"
#include "platform/Numerics.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/ProjectRecord.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

namespace kd7 {

namespace fs = std::filesystem;

namespace {

bool Flag(std::int16_t v) { return v != 0; }
std::int16_t Value(bool ticked) { return ticked ? 1 : 0; }
// Ticked is stored as -1 here and as 1 by Value; Flag reads either back as ticked, since it tests
// for anything but zero.
std::int16_t Truth(bool ticked) { return ticked ? -1 : 0; }

std::string Upper(std::string s) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string Shown(double v, const NumericInputContext& numbers) {
    // Falls back to a point when the number format names no decimal sign, since indexing the empty
    // text would give a null character.
    const char sign = numbers.decimalSign.empty() ? '.' : numbers.decimalSign[0];
    return NumberText(v, sign);
}

// The rows of the files page: entry, row text number, the text where the
// language has none, entry name of the default file name.
struct RowSpec {
    int entry;
    int textNumber;
    const char* fixedText;
    const char* fileEntry;
};
// The entry number is also the index into copies_, and Store uses it unchecked, so each one must
// stay below Adress::kCodes. There is no row for entry 3. An empty last column means the row has
// no default file, and FullFileName then returns an empty text.
constexpr RowSpec kRows[] = {
    {0, 3900, "", "Program"},         {1, 3901, "", "ProgramIni"},     {2, 3902, "", "Language"},
    {4, 3904, "", "Climate"},         {5, 3905, "", "ClimateKLM"},     {6, 3906, "", ""},
    {7, 3907, "", "Project"},         {8, 3908, "", "Material"},       {9, 3909, "", "Window"},
    {10, 3910, "", "People"},         {11, 3911, "", "Authority"},     {12, 3912, "", "Ashrae"},
    {13, 3913, "", "Energy"},         {14, 3914, "", "TypeBuild"},     {15, 3915, "", ""},
    {16, 3916, "", "HeatPlant"},      {17, 15501, "VärmeSystem", "PrimEnergy"},
    {18, 15502, "Start projekt dir 1", "TypeStart1"}, {19, 15503, "Start projekt dir 2", "TypeStart2"},
    {20, 8701, "Klimathållningssystem", "ClimateControl"}, {21, 10491, "Typical climate", "AverageYear"},
};

const RowSpec* RowOf(int entry) {
    for (const RowSpec& r : kRows)
        if (r.entry == entry) return &r;
    return nullptr;
}

}  // namespace

std::vector<LanguageChoice> LanguagesIn(const fs::path& folder) {
    std::vector<LanguageChoice> out;
    std::error_code ec;
    std::vector<fs::path> icons;
    // Errors go to ec instead of being thrown, so a folder that is missing or cannot be read gives
    // an empty list.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        const std::string name = it->path().filename().string();
        const std::string up = Upper(name);
        // The ending is compared without regard to case, and a file named just ".cod" is left out
        // because it has no name before the ending. The language name stops at the first point:
        // "svenska.cod" gives "svenska".
        if (up.size() > 4 && up.compare(up.size() - 4, 4, ".COD") == 0) {
            out.push_back({name.substr(0, name.find('.')), {}});
        } else if (up.size() > 4 && up.compare(up.size() - 4, 4, ".ICO") == 0) {
            icons.push_back(it->path());
        }
    }
    // Directory order is unspecified, so sorting keeps the row numbers that ChooseLanguage takes
    // stable. A language without a matching icon keeps an empty flag.
    std::sort(out.begin(), out.end(), [](const LanguageChoice& a, const LanguageChoice& b) { return a.name < b.name; });
    for (LanguageChoice& c : out)
        for (const fs::path& icon : icons)
            if (icon.filename().string() == c.name + ".ico") c.flag = icon;
    return out;
}

// Gives back the typed text itself when it is a number from 1 to 20000, otherwise "40": "250"
// stays "250", while "0", "20001" and "abc" become "40". The upper limit also keeps the rounded
// scale within the 16-bit setting that Store fills.
std::string CheckedScaleText(const std::string& typed, const NumericInputContext& numbers) {
    const std::optional<double> v = Global::LocaleNumber(typed, numbers);
    if (!v) return "40";  // "0" first, and 0 is below the range
    if (*v < 1 || *v > 20000) return "40";
    return typed;
}

std::int16_t OptionPageText(int kind, int index) {
    static constexpr std::int16_t captions[] = {314, 2130, 2131, 2132};
    if (kind != 1 || index < 0 || index > 3) return 0;
    return captions[index];
}

// The record may be null when no project is at hand: Load then leaves the workday and free-heat
// fields blank, and Store skips them. Nothing is read from the settings until Load.
OptionsForm::OptionsForm(ProgramSettings& settings, MainOptions& main, ProjectRecord* record,
                         NumericInputContext numbers, kd7::Texts text)
    : settings_(settings), main_(main), record_(record), numbers_(std::move(numbers)), text_(std::move(text)) {}

double OptionsForm::number(std::string text) const { return Global::NumValue(text, numbers_); }

void OptionsForm::Load() {
    ProgramSettings& s = settings_;
    OptionsValues& v = v_;
    v.page = std::clamp<int>(s.OptionTap, 0, 4);
    v.workingMode = s.WorkingMode;
    v.selectPrinter = Flag(s.SelectedPrinter);
    // The form edits copies, so the address register stays untouched until Store. An empty
    // register entry gets a blank object, which lets Store and HeatPlantFile use the copies
    // without a null test.
    for (int i = 0; i < Adress::kCodes; ++i) {
        const AdressSpecPtr& e = s.Adress().AressReg(i);
        copies_[static_cast<std::size_t>(i)] = e ? e->CopyOf() : std::make_shared<AdressSpec>();
    }
    v.workdays = record_ ? Shown(record_->UserDayDays(1), numbers_) : std::string();
    v.freeSolar = record_ ? Shown(record_->Pv_FreeSolarTemp, numbers_) : std::string();
    v.freePerson = record_ ? Shown(record_->Pv_FreePersonTemp, numbers_) : std::string();
    v.hideCalcScreen = Flag(main_.HideCalcScreen);
    v.showTextCodes = Flag(main_.ShowTextCodes);
    v.advancedInput = Flag(main_.AdvancedInput);
    v.curvesAsBars = Flag(main_.CurvesAsBars);
    v.showGraphInfoMenu = Flag(main_.ShowGraphInfoMenu);
    v.showIndoorMaxMin = Flag(main_.ShowIndoorMaxMin);
    v.excelVersion2 = s.ExcelExportVersion > 1;
    v.excelToClipboard = Flag(s.ExcelExportToClipboard);
    v.region = s.ClimatInputMode == 1 ? 1 : 0;
    // The language folder as the program finds it (its stored form, or the
    // folder beside the program when the stored one is gone).
    v.languages = LanguagesIn(PathFromStored(s.Adress().DirName("Language")));
    languageAtOpening_ = s.DefinedLanguage();
    // Stays -1 when no language file in the folder matches the language in use; case is ignored in
    // the match.
    v.language = -1;
    for (std::size_t k = 0; k < v.languages.size(); ++k)
        if (Upper(v.languages[k].name) == Upper(languageAtOpening_)) v.language = static_cast<int>(k);
    const PrinterProp& pr = s.prints();
    v.mmScale = pr.mm_scale != 0;
    v.fontName = pr.FontName;
    v.fontSize = pr.FontSize;
    v.fontBold = Flag(pr.FontBold);
    v.fontItalic = Flag(pr.FontItalic);
    for (int i = 0; i < 5; ++i) v.lineColors[static_cast<std::size_t>(i)] = s.LineColor(i, 3);
    v.newStart = Flag(s.NewStart);
    v.toolbar = Flag(s.toolbar);
    v.autoCalc = Flag(s.AutoCalc);
    v.autoView = Flag(s.AutoView);
    v.checkChange = Flag(s.CheckChange);
    v.color = Flag(s.ColorMeny);
    v.scale = std::to_string(s.SKALA);
    v.manualScale = Flag(s.ManuelScale);
    v.raster = Flag(s.Raster);
    // The climate folder can be edited here and through Copy. The value at load is remembered so
    // that Store lets this field override the copy only when the field itself was changed.
    v.climateDir = climateDirAtLoad_ = copies_[Adress::ClimateCode]->Dir;
    v.memoryCurves = {Flag(s.Pl_BalMem), Flag(s.Pl_RetMem), Flag(s.Pl_OutMem)};
    v.axisStart = std::to_string(s.Pv_Enlarge);
    v.helpLines = Flag(s.Partdesk(1));
    v.symmetry = Flag(s.DiagOption_m2(10));
    // The order Yo, Xs, Xo, Ys must match the one Store reads the margins back in.
    v.margins = {Shown(pr.Yo, numbers_), Shown(pr.Xs, numbers_), Shown(pr.Xo, numbers_), Shown(pr.Ys, numbers_)};
    for (int i = 0; i < 10; ++i) v.diagOptions[static_cast<std::size_t>(i)] = Flag(s.DiagOption_m2(i));
    v.hourScale = Flag(s.HourScale);
    v.extendedGroundLayout = Flag(s.ExtendedGroundLayout);
    v.showBuildingNetNeed = Flag(s.ShowBuildingNetNeed);
    v.showNoClimateSystem = Flag(s.NoSystemChoice);
    selected_ = -1;
}

// The page is written to the settings straight away, and Cancel does not take it back.
void OptionsForm::ShowPage(int page) {
    v_.page = std::clamp(page, 0, 4);
    settings_.OptionTap = static_cast<std::int16_t>(v_.page);
}

// Takes effect in the settings at once, so LanguageChanged and HeatPlantFile see the new language
// before Store. A row outside the list is ignored.
void OptionsForm::ChooseLanguage(int row) {
    if (row < 0 || row >= static_cast<int>(v_.languages.size())) return;
    v_.language = row;
    settings_.SetDefinedLanguage(v_.languages[static_cast<std::size_t>(row)].name);
}

bool OptionsForm::LanguageChanged() const { return Upper(settings_.DefinedLanguage()) != Upper(languageAtOpening_); }

std::vector<DirectoryRow> OptionsForm::Rows() const {
    std::vector<DirectoryRow> rows;
    for (const RowSpec& r : kRows) {
        std::string t = r.fixedText;
        if (r.textNumber != 0 && text_) t = text_(r.textNumber);
        // A text that is empty or starts with '<' counts as missing. The fixed text then takes its
        // place, or the entry number if there is none: entry 17 shows "VärmeSystem", entry 4 shows
        // "4".
        if (t.empty() || t.front() == '<') t = r.fixedText[0] ? r.fixedText : std::to_string(r.entry);
        rows.push_back({r.entry, t, r.fileEntry});
    }
    return rows;
}

// Hands out the form's own copy for editing; changes reach the register through Store, for the
// entries that have a row in kRows.
AdressSpec& OptionsForm::Copy(int entry) {
    if (entry < 0 || entry >= Adress::kCodes) SubscriptOutOfRange();
    auto& c = copies_[static_cast<std::size_t>(entry)];
    if (!c) c = std::make_shared<AdressSpec>();
    return *c;
}

void OptionsForm::SelectEntry(int entry) {
    // An entry without a row leaves the earlier selection in place.
    if (!RowOf(entry)) return;
    selected_ = entry;
}

std::string OptionsForm::FullFileName() const {
    const RowSpec* r = RowOf(selected_);
    if (!r || !*r->fileEntry) return {};
    // Asks the register, not the form's copies, so edits not yet stored do not show in this name.
    return settings_.Adress().FileName(r->fileEntry);
}

// Builds the path from the form's copy, so unsaved edits count, and fills in the current language.
// It is empty unless the heat-plant row is selected.
fs::path OptionsForm::HeatPlantFile() const {
    if (selected_ != Adress::HeatPlantCode) return {};
    const AdressSpec& c = *copies_[Adress::HeatPlantCode];
    std::string name = c.FileName;
    const std::string lang = settings_.DefinedLanguage();
    // The bracketed marker has to be replaced first; the plain one also matches inside it and
    // would leave the brackets behind. With "English", "[Selected language].dat" becomes
    // "English.dat".
    for (const std::string marker : {"[Selected language]", "Selected language"})
        for (std::size_t at = name.find(marker); at != std::string::npos; at = name.find(marker, at + lang.size()))
            name.replace(at, marker.size(), lang);
    return fs::path(c.Dir) / name;
}

// Writes everything back in one pass and saves last, so the saved settings include all the changes
// made above.
void OptionsForm::Store() {
    ProgramSettings& s = settings_;
    const OptionsValues& v = v_;
    main_.ShowGraphInfoMenu = Truth(v.showGraphInfoMenu);
    main_.ShowIndoorMaxMin = Truth(v.showIndoorMaxMin);
    s.WorkingMode = static_cast<std::int16_t>(v.workingMode);
    main_.AdvancedInput = Truth(v.advancedInput);
    main_.CurvesAsBars = Truth(v.curvesAsBars);
    if (LanguageChanged()) {
        main_.PreviousLanguage = languageAtOpening_;
        // The page headers follow the language; only a stored change resets them.
        s.ResetBlanket();
    }
    s.ExcelExportVersion = v.excelVersion2 ? 2 : 1;
    s.ExcelExportToClipboard = Value(v.excelToClipboard);
    main_.HideCalcScreen = Value(v.hideCalcScreen);
    main_.ShowTextCodes = Value(v.showTextCodes);
    projectChanged_ = false;
    if (record_) {
        // The record is compared with this copy afterwards, so projectChanged_ tells whether a
        // value really differs, not merely that Store ran.
        const ProjectRecord before = *record_;
        // The run weights the workdays and the rest of the week by these.
        const float workdays = static_cast<float>(std::clamp(number(v.workdays), 0.0, 7.0));
        record_->UserDayDays(1) = workdays;
        // The two day counts always add up to 7: 5 typed gives 5 and 2, while 9 is limited to 7
        // and leaves 0.
        record_->UserDayDays(2) = 7.0f - workdays;
        // The run reads the free heat limits; the file keeps them as the
        // option limits: both are one quantity.
        record_->Pv_FreeSolarTemp = record_->Pv_OptionLimitA = static_cast<float>(number(v.freeSolar));
        record_->Pv_FreePersonTemp = record_->Pv_OptionLimitB = static_cast<float>(number(v.freePerson));
        projectChanged_ = !(*record_ == before);
    }
    s.toolbar = Value(v.toolbar);
    s.AutoCalc = Value(v.autoCalc);
    s.AutoView = Value(v.autoView);
    s.CheckChange = Value(v.checkChange);
    s.ColorMeny = Value(v.color);
    s.HourScale = Truth(v.hourScale);
    s.SelectedPrinter = Value(v.selectPrinter);
    // The field holds a checked number; kept in the settings too, so that
    // the next opening shows what was chosen.
    const double scale = number(CheckedScaleText(v.scale, numbers_));
    // The scale is rounded to a whole number, halves away from zero: 62.5 becomes 63.
    main_.PowerAxisScale = s.SKALA = static_cast<std::int16_t>(std::lround(scale));
    s.ManuelScale = Truth(v.manualScale);
    s.NewStart = Value(v.newStart);
    s.Raster = Value(v.raster);
    // The general page's climate folder, when it was changed there.
    if (v.climateDir != climateDirAtLoad_) copies_[Adress::ClimateCode]->Dir = v.climateDir;
    for (std::size_t i = 0; i < 3; ++i) main_.MemoryCurveShown[i] = Value(v.memoryCurves[i]);
    s.Pl_BalMem = main_.MemoryCurveShown[0];
    s.Pl_RetMem = main_.MemoryCurveShown[1];
    s.Pl_OutMem = main_.MemoryCurveShown[2];
    main_.PowerAxisStart = static_cast<float>(number(v.axisStart));
    // The main options keep the fraction, while the settings hold a whole number limited to 16
    // bits: 2.5 is kept as 2.5 and 3, and 40000 as 40000 and 32767. The next Load shows the whole
    // number.
    s.Pv_Enlarge = static_cast<std::int16_t>(std::clamp(std::lround(main_.PowerAxisStart), -32768L, 32767L));
    s.Partdesk(1) = Value(v.helpLines);
    PrinterProp& pr = s.prints();
    pr.Yo = static_cast<float>(number(v.margins[0]));
    pr.Xs = static_cast<float>(number(v.margins[1]));
    pr.Xo = static_cast<float>(number(v.margins[2]));
    pr.Ys = static_cast<float>(number(v.margins[3]));
    pr.mm_scale = Value(v.mmScale);
    pr.FontName = v.fontName;
    pr.FontSize = v.fontSize;
    pr.FontBold = Value(v.fontBold);
    pr.FontItalic = Value(v.fontItalic);
    for (int i = 0; i < 10; ++i) s.DiagOption_m2(i) = Value(v.diagOptions[static_cast<std::size_t>(i)]);
    s.DiagOption_m2(10) = Value(v.symmetry);
    for (int i = 0; i < 5; ++i) s.SetLineColor(i, 3, v.lineColors[static_cast<std::size_t>(i)]);
    s.ClimatInputMode = static_cast<std::int16_t>(v.region);
    // The register receives fresh copies, so later edits in the form do not reach it before
    // another Store. This must follow the climate folder assignment above, or that change would be
    // lost.
    for (const RowSpec& r : kRows) s.Adress().Change(r.entry, copies_[static_cast<std::size_t>(r.entry)]->CopyOf());
    s.ExtendedGroundLayout = Value(v.extendedGroundLayout);
    s.ShowBuildingNetNeed = Value(v.showBuildingNetNeed);
    s.NoSystemChoice = Value(v.showNoClimateSystem);
    main_.ChangedInputName = "OptionForm";
    // The "Save" transfer is skipped when DontUseReg is set; the ini file is written in either
    // case.
    if (s.DontUseReg == 0) s.Transfer_FromTo_Reg("Save");
    s.SaveIniFile();
}

// Only the language needs undoing here, because the field values and address copies have not left
// the form. An empty opening language is not restored.
void OptionsForm::Cancel() {
    if (LanguageChanged() && !languageAtOpening_.empty()) settings_.SetDefinedLanguage(languageAtOpening_);
}

}  // namespace kd7
