#include "settings/ProgramSettings.h"
#include "settings/folders/Adress.h"
#include "settings/CopySizeClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"
#include "settings/Register.h"
#include "platform/Registry.h"
#include "settings/schedules/ShemaGrupp.h"

#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/UserDialogs.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace kd7 {

namespace {

struct Favourite {
    std::string_view name;
    std::string_view file;
};
constexpr Favourite kStdFavourites[] = {
    {"Standardanalys nybyggda bostäder", "¤SBN"}, {"Standardanalys äldre bostäder", "¤SBA"},
    {"Standardanalys nybyggda kontor", "¤SKN"},   {"Standardanalys äldre kontor", "¤SKA"},
    {"Standardanalys nybyggda skolor", "¤SSN"},   {"Standardanalys äldre skolor", "¤SSA"},
    {"5 Bergvärmepumpar", "¤Värmepumpar"},
};

// The size sets' first names, as the settings file keeps them, and their language texts.
struct StandardSizeName {
    const char* builtIn;
    int text;
};
constexpr std::array<StandardSizeName, 3> kStapleSizeNames = {{{"Bred", 16800}, {"Smal", 16801}, {"Liten", 16802}}};

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

}  // namespace

// ---- environment ----

LocaleValues LocaleValues::FromLocaleName(std::string_view name) {
    LocaleValues v;
    std::string lang(name.substr(0, name.find_first_of("_.@")));
    std::string country;
    auto us = name.find('_');
    if (us != std::string_view::npos) country = std::string(name.substr(us + 1, 2));
    if (lang == "sv") {
        v.Language = "Svenska";
        v.LanguageEnglish = "Swedish";
        v.LanguageAbbrev = "SVE";
        v.LanguageNative = "svenska";
        v.CountryCode = "46";
        v.Country = "Sverige";
        v.CountryEnglish = "Sweden";
        v.CountryAbbrev = "SWE";
        v.DefaultCountry = "46";
        v.LanguageId = "041d";
        v.MoneyThousandSign = " ";
        v.MoneyDecimalSign = ",";
        v.Currency = "kr";
        v.DecimalSign = ",";
        v.ThousandSign = " ";
    } else if (lang == "de") {
        v.Language = "Deutsch";
        v.LanguageEnglish = "German";
        v.LanguageAbbrev = "DEU";
        v.LanguageNative = "Deutsch";
        v.CountryCode = "49";
        v.Country = "Deutschland";
        v.CountryEnglish = "Germany";
        v.CountryAbbrev = "DEU";
        v.DefaultCountry = "49";
        v.LanguageId = "0407";
        v.MoneyThousandSign = ".";
        v.MoneyDecimalSign = ",";
        v.Currency = "€";
        v.DecimalSign = ",";
        v.ThousandSign = ".";
    } else if (lang == "et") {
        v.Language = "Eesti";
        v.LanguageEnglish = "Estonian";
        v.LanguageAbbrev = "ETI";
        v.LanguageNative = "eesti";
        v.CountryCode = "372";
        v.Country = "Eesti";
        v.CountryEnglish = "Estonia";
        v.CountryAbbrev = "EST";
        v.DefaultCountry = "372";
        v.LanguageId = "0425";
        v.MoneyThousandSign = " ";
        v.MoneyDecimalSign = ",";
        v.Currency = "€";
        v.DecimalSign = ",";
        v.ThousandSign = " ";
    } else if (lang == "en" && country == "US") {
        v.CountryCode = "1";
        v.Country = "United States";
        v.CountryEnglish = "United States";
        v.CountryAbbrev = "USA";
        v.DefaultCountry = "1";
        v.LanguageId = "0409";
        v.Currency = "$";
    }
    return v;
}

SettingsEnvironment SettingsEnvironment::FromSystem(UserDialogs& ui, Registry& registry, const Clock& clock) {
    SettingsEnvironment e;
    e.ui = &ui;
    e.registry = &registry;
    e.clock = &clock;
    e.programFile = ProgramFolder() / "kd7";
    e.programDir = ProgramDataFolder();
    e.currentDir = UserConfigFolder();
    e.userDataDir = UserDataFolder();
    e.homeDir = Env("HOME");
    std::string locale = Env("LC_ALL");
    if (locale.empty()) locale = Env("LC_MONETARY");
    if (locale.empty()) locale = Env("LANG");
    e.locale = LocaleValues::FromLocaleName(locale);
    return e;
}

// ---- construction and defaults ----

ProgramSettings::~ProgramSettings() = default;

const std::string& ProgramSettings::DefinedLanguage() const { return language_->DefinedLanguage(); }

ProgramSettings::ProgramSettings(SettingsEnvironment env)
    : env_(std::move(env)),
      // The registry's messages in the language read later (English before it is read).
      reg_(*env_.registry, *env_.ui,
           [this](int n) { return language_ ? language_->Strings(n) : std::string(); }) {
    GetSystemValues();
    AddedSiteIndex = 0;
    {
        std::error_code ec;
        std::filesystem::path home = env_.homeDir;
        if (!home.empty() && std::filesystem::is_directory(home / "Documents", ec))
            UserDocumentsDir = PathToStored(home / "Documents");
        else
            UserDocumentsDir = PathToStored(home);
    }
    AddedSiteDir.clear();

    language_ = std::make_unique<kd7::Language>();
    language_->SetOwner(this);
    language_->Initialize(LocaleLanguage);
    adress_ = std::make_unique<kd7::Adress>();
    adress_->SetParent(this);
    resetAdress(ProgramDir);

    ResPer_m2 = 1;
    ResDecimals = 0;
    ResPrefix = 0;
    ResTArea = 0;

    prints_ = std::make_unique<PrinterProp>();
    gs_ = std::make_shared<ShemaGrupp>();
    benamningar_.SetFilePath(env_.userDataDir / "CustomNames.txt");

    flowsort_.fill(0);
    Precentation_Mode_G = Precentation_Mode_D = Precentation_Mode_PE = 1;

    NewSets(ProgramDir);

    setDefaultStandardPrints();
    setDefaultFavourites();
    CheckVersionStatus = 1;
    // The update address is kept only as a per-user value: read it now, so that
    // saving the settings (every start does) writes it back instead of clearing it.
    if (env_.registry) UpdateAddress = env_.registry->getString(Hive::CurrentUser, Register::ProgramKey, "UpdateAddress");
    if (env_.registry)
        RegulationPageAddress =
            env_.registry->getString(Hive::CurrentUser, Register::ProgramKey, "RegulationPageAddress");
    if (env_.registry) {
        reg_.Transfer_One_FromTo_Reg("Read", &SiteDialog, "Long", "SiteDialog");
        if (SiteDialog != 1) SiteDialog = 0;
        reg_.Transfer_One_FromTo_Reg("Read", &AddedClimateSource, "Long", "AddedClimateSource");
        if (AddedClimateSource != 1) AddedClimateSource = 0;
        reg_.Transfer_One_FromTo_Reg("Read", &AddedClimateDir, "String", "AddedClimateDir");
        reg_.Transfer_One_FromTo_Reg("Read", &AddedClimateFile, "String", "AddedClimateFile");
    }
}

void ProgramSettings::resetAdress(std::string_view dir) {
    adress_->reset(dir);
    // The settings live in the user's own folder, not under the program: the
    // "Ini" entry (stored as the registry's "Ini_Dir") names that folder.
    adress_->Ini()->Dir = IniDir.empty() ? PathToStored(env_.currentDir) : IniDir;
}

void ProgramSettings::setDefaultStandardPrints() {
    stdPr1_.fill(0);
    stdPr2_.fill(0);
    stdPr2a_.fill(0);
    stdPr3_.fill(0);
    for (int i = 0; i <= 16; ++i) stdPr2a_[static_cast<std::size_t>(i)] = 1;
}

void ProgramSettings::setDefaultFavourites() {
    TotalAnalys_Fav_ant = 7;
    for (int i = 0; i < 7; ++i) {
        favName_[static_cast<std::size_t>(i)] = std::string(kStdFavourites[i].name);
        favFile_[static_cast<std::size_t>(i)] = std::string(kStdFavourites[i].file);
    }
}

std::string ProgramSettings::TotalAnalys_StdFav_Name(int i) {
    if (i < 0 || i >= TotalAnalys_StdFav_Ant) return "Unset";
    return std::string(kStdFavourites[i].name);
}

std::string ProgramSettings::TotalAnalys_StdFav_File(int i) {
    if (i < 0 || i >= TotalAnalys_StdFav_Ant) return "Unset";
    return std::string(kStdFavourites[i].file);
}

void ProgramSettings::NewSets(std::string_view dir) {
    language_->Initialize(LocaleLanguage);
    ProgramVersion = 200701;
    language_->SetOwner(this);

    adress_->SetParent(this);
    resetAdress(dir);
    prints_->SetParent(this);
    prints_->Initialize();
    gs_->InitializeI();

    for (int i = -1; i <= 12; ++i) {
        TUvalBase(i).Initialize();
        LagerMaterial(i).Initialize();
        LagerMaterial_T(i).Initialize();
    }
    uvalBase_.Initialize();

    NewWindowAndViewSettings();
    NewLayerAndBarSettings();

    gs_->Initialize();
    for (int k = 1; k <= 2; ++k) {
        gs_->GShema(k).Namn.clear();
    }

    countFormMax_.fill(0);
    for (int i = 0; i <= 20; ++i) countFormMax_[static_cast<std::size_t>(i)] = 100;
    uvalBase_.Initialize();
    ClimatInputMode = 0;
}

// The window, view and presentation settings' defaults, the limit values and the diagrams' colours.
void ProgramSettings::NewWindowAndViewSettings() {
    Name.clear();
    AnserString.clear();
    AnserString2.clear();
    AnserString3.clear();
    AnserLogical = 0;
    DontUseReg = 0;
    Pl_BalMem = Pl_RetMem = Pl_OutMem = SKALA = Pv_Enlarge = Symetri = 0;
    GetBBRZone = 0;
    TypeStart1.clear();
    TypeStart2.clear();
    TypeStart3.clear();
    FirstDate.clear();
    LatestDate.clear();
    projectFileMemoryNrMax_ = 5;
    ProjectFileMemoryNrAct = 0;
    for (auto& p : projectFileMemory_) p.clear();
    Pver = 0;
    Timbas = 5;
    Tidskonstant = 250;
    toolbar = 0;
    AutoCalc = AutoView = CheckChange = ColorMeny = Raster = -1;
    SelHoleCoke = 0;
    ManuelScale = 0;
    MScale = 40;
    ResPer_m2 = -1;
    ResPer_m2Co = 0;
    Temptyp = 2;
    FixTyp = 0;
    NewStart = -1;
    Grunden_Top = kUnstoredTop;
    Grunden_Left = kUnstoredLeft;
    Grunden_Height = kUnstoredHeight;
    Grunden_Width = kUnstoredWidth;
    Grunden_WindowState = Grunden_WindowStateOld = 0;
    OptionTap = 0;
    ResFigureMode = 0;
    SelectedPrinter = 0;
    NumericalPresentation = 0;
    EkonomiMode = EkonomiFärg = isa = 0;
    Precentation_Mode_Select = 0;
    Precentation_Mode_Start = 3;
    Indata_Mode = 0;
    SortIndex_max = SortIndex_low = SortIndex_HygDay = SortIndex_HygNight = 0;
    WorkingMode = 0;
    ExcelExportVersion = ExcelExportToClipboard = 0;
    for (auto& row : psDirectory_)
        for (auto& s : row) s.clear();

    for (auto& row : limitValue_) row.fill(0);
    const float temps[] = {28, 27, 26, 25, 24};
    const float hours[] = {1, 6, 24, 48, 96};
    for (int i = 1; i <= 5; ++i) {
        limitValue_[static_cast<std::size_t>(i)][1] = temps[i - 1];
        limitValue_[static_cast<std::size_t>(i)][2] = hours[i - 1];
    }
    diagOption_.fill(0);
    for (int i : {0, 3, 5, 7}) diagOption_[static_cast<std::size_t>(i)] = -1;
    for (auto& row : lineColor_) row.fill(0);
    lineColor_[2][1] = 0xFF0000;
    lineColor_[3][1] = 0xFF0000;
    lineColor_[2][2] = 0xFF00;
    lineColor_[3][2] = 0xFF;
    partdesk_.fill(0);
}

// The layer list's surface resistances, the combined run's shares, the bar charts' properties and the copy font.
void ProgramSettings::NewLayerAndBarSettings() {
    // The outer and inner surface resistances of the layer list, m²·K/W.
    for (int i = 0; i <= 11; ++i) LagerMaterial(i) = LagerMaterialTyp();
    LagerMaterial(-1).UserSet = -1;
    LagerMaterial(-1).Thickness = 0.04f;
    LagerMaterial(12).UserSet = -1;
    LagerMaterial(12).Thickness = 0.13f;

    Batch_minne = -1;
    Batch_andel_0 = 5.0f;
    Batch_andel_1 = 2.0f;
    Batch_file_0.clear();
    Batch_file_1.clear();

    HourScale = -1;
    StaplesPropEMax = StaplesPropPMax = 100;
    StaplesPropEMin = 0;
    StaplesPropPMin = 0;
    StaplesPropENrSi = StaplesPropPNrSi = 1;
    StaplesPropELab = StaplesPropPLab = 10;
    StaplesPropETic = StaplesPropPTic = 20;
    StaplesPropEAuto = StaplesPropPAuto = 1;
    StaplesPropESort = 1;
    StaplesPropPSort = 0;
    UseEnergyCost = UsePowerCost = 0;
    EnergyCostSort = PowerCostSort = SCURRENCY;
    EnergyCostHeat = PowerCostHeat = EnergyCostElectr = PowerCostElectr = EnergyCostCool = PowerCostCool = 1;
    StaplesPropMaxCol = 12;
    StaplesPropNrOfCol = StaplesPropAutoStore = StaplesPropAutoStoreInCol = 1;
    StaplesPropAutoStoreName = language_->LStrings(52);
    StaplesPropShowInternalElec = 1;
    StaplesPropCompare = CostSame = 0;
    UseEnergyCostTable = UsePowerCostTable = 1;
    StaplesPropESortText = StaplesPropPSortText = "kW";
    StaplesNrOfDecimals = 1;
    StaplesDigs = 3;
    StaplesPropStacking = 0;
    PrimEnergySort = 2;
    for (auto& s : stapleSizeData_) s.reset();
    struct Size {
        float font;
        float height, width;
    };
    const Size sizes[] = {{12, 10000, 14000}, {12, 10000, 6000}, {6, 5000, 7000}};
    for (int i = 1; i <= 3; ++i) {
        auto c = std::make_shared<CopySizeClass>();
        c->Name = kStapleSizeNames[static_cast<std::size_t>(i - 1)].builtIn;
        c->Fontsize = sizes[i - 1].font;
        c->FontName = "Arial";
        c->FontBold = c->FontItalic = false;
        c->Height = sizes[i - 1].height;
        c->Width = sizes[i - 1].width;
        c->Legend = true;
        stapleSizeData_[static_cast<std::size_t>(i)] = c;
    }
    stapleSizeDataNrOf = 3;
    StaplesPropBW = 0;
    StaplesPropCool = -1;
    CopyFontName = "MS Sans Serif";
    CopyFontSize = 12;
    CopyFontBold = CopyFontItalic = 0;
}

// ---- indexed settings ----

float ProgramSettings::LimitValue(int i, int j) const {
    if (i < 1 || i > 5 || j < 1 || j > 2) return 0;
    return limitValue_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

void ProgramSettings::SetLimitValue(int i, int j, float v) {
    if (i < 1 || i > 5 || j < 1 || j > 2) return;
    limitValue_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = v;
}

std::int32_t ProgramSettings::LineColor(int i, int j) const {
    if (i < 0 || i > 10 || j < 0 || j > 10) return 0;
    return lineColor_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
}

void ProgramSettings::SetLineColor(int i, int j, std::int32_t v) {
    if (i < 0 || i > 10 || j < 0 || j > 10) return;
    lineColor_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = v;
}

std::string ProgramSettings::StapleSizeShownName(std::string_view stored, const Texts& texts) {
    for (const auto& n : kStapleSizeNames)
        if (stored == n.builtIn) return TextOrDefault(texts, n.text, n.builtIn);
    return std::string(stored);
}

std::string ProgramSettings::StapleSizeStoredName(std::string_view shown, const Texts& texts) {
    for (const auto& n : kStapleSizeNames)
        if (shown == TextOrDefault(texts, n.text, n.builtIn)) return n.builtIn;
    return std::string(shown);
}

void ProgramSettings::StapleSizeDataNew(int i) {
    auto& slot = at(stapleSizeData_, i);
    if (!slot) slot = std::make_shared<CopySizeClass>();
    if (i > stapleSizeDataNrOf) stapleSizeDataNrOf = static_cast<std::int16_t>(i);
}

std::int16_t ProgramSettings::StapleSizeDataIs(int i) const {
    if (i < 0 || i > 100) return 0;
    return stapleSizeData_[static_cast<std::size_t>(i)] ? -1 : 0;
}

void ProgramSettings::StapleSizeDataDelete(int i) {
    at(stapleSizeData_, i).reset();
    for (int k = i + 1; k <= stapleSizeDataNrOf && k <= 100; ++k)
        stapleSizeData_[static_cast<std::size_t>(k - 1)] = stapleSizeData_[static_cast<std::size_t>(k)];
    if (stapleSizeDataNrOf >= 0 && stapleSizeDataNrOf <= 100)
        stapleSizeData_[static_cast<std::size_t>(stapleSizeDataNrOf)].reset();
    if (stapleSizeDataNrOf > 0) --stapleSizeDataNrOf;
}

std::shared_ptr<CopySizeClass> ProgramSettings::StapleSizeData(int i) {
    if (i > stapleSizeDataNrOf) return nullptr;
    auto& slot = at(stapleSizeData_, i);
    if (!slot) slot = std::make_shared<CopySizeClass>();
    return slot;
}

// ---- system values ----

std::string ProgramSettings::CheckName(std::string_view name) {
    std::string s(name);
    auto p = s.find('(');
    if (p != std::string::npos && p > 0) s.resize(p);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.empty()) return "English";
    return s;
}

void ProgramSettings::GetSystemValues() {
    ProgramFile = PathToStored(env_.programFile);
    ProgramDir = PathToStored(env_.programDir);
    while (ProgramDir.size() > 1 && ProgramDir.back() == '/') ProgramDir.pop_back();
    const auto& l = env_.locale;
    SCURRENCY = l.Currency;
    LocaleLanguage = CheckName(l.Language);
    LocaleLanguageEnglish = CheckName(l.LanguageEnglish);
    LocaleLanguageAbbrev = l.LanguageAbbrev;
    LocaleLanguageNative = CheckName(l.LanguageNative);
    LocaleCountryCode = l.CountryCode;
    LocaleCountry = CheckName(l.Country);
    LocaleCountryEnglish = CheckName(l.CountryEnglish);
    LocaleCountryAbbrev = l.CountryAbbrev;
    LocaleCodePage = l.CodePage;
    LocaleDefaultCountry = l.DefaultCountry;
    LocaleLanguageId = l.LanguageId;
    LocaleMoneyThousandSign = l.MoneyThousandSign;
    LocaleMoneyDecimalSign = l.MoneyDecimalSign;
    ThousandSign = l.ThousandSign;
    DecimalSign = l.DecimalSign;
    AlternativeDecimalSign = DecimalSign == "," ? "." : DecimalSign == "." ? "," : "";
    // The year text of text number -4: the current year.
    std::time_t t = env_.clock ? std::chrono::system_clock::to_time_t(env_.clock->now()) : std::time(nullptr);
    std::tm tm{};
    gmtime_r(&t, &tm);
    SYearStr = std::to_string(tm.tm_year + 1900);
}

void ProgramSettings::CheckNumSign() {
    if (DecimalSign != ThousandSign) return;
    // Asked before the language file is read: a start-up text of the locale's language.
    std::string text = language_->LStrings(27);
    if (auto at = text.find("%1"); at != std::string::npos) text.replace(at, 2, DecimalSign);
    if (ui().ask(text, language_->LStrings(28), Buttons::YesNo, AnswerYes) != AnswerYes) return;
    // The program keeps its own copy; the system's settings stay as they are.
    ThousandSign = " ";
    AlternativeDecimalSign = DecimalSign == "," ? "." : DecimalSign == "." ? "," : "";
}

std::string ProgramSettings::today() const {
    std::time_t t = env_.clock ? std::chrono::system_clock::to_time_t(env_.clock->now()) : std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
    return buf;
}

}  // namespace kd7
