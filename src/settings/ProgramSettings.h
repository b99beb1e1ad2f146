#pragma once
// The one object that holds the user's preferences and the program-wide
// service objects: the language table, the named directories, the printer
// properties, the schedule group, the ground U-value base data and layer
// lists, the climate libraries and the bar-chart picture sizes. It is made
// once at start-up and passed by reference; during a calculation it is only
// read. Its values live in "KD7.INI" and partly in the registry.
#include "platform/Errors.h"
#include "settings/language/BenamningarClass.h"
#include "base/IniField.h"
#include "base/Texts.h"
#include "base/SubscriptError.h"
#include "settings/LagerMaterialTyp.h"
#include "settings/Register.h"
#include "settings/SettingsEnvironment.h"
#include "settings/UvalBaseType.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class UserDialogs;
class Registry;
class IniFile;
// The climate libraries live in climate/, above the settings: the program
// hands them in at start-up and the settings hold them by pointer only.
class ClimateLibClass;
class ClimatInfoClass;
class ShemaGrupp;
class ProgramSettings;
// Held by pointer: their headers stay with the code that uses them.
class Language;
class Adress;
class PrinterProp;
class CopySizeClass;

// The start-up windows the settings show: the first-start window and the
// settings-file selector. The desktop program shows its own windows; the
// default asks through the dialogs.
class StartupWindows {
public:
    virtual ~StartupWindows() = default;
    // Shown with "Start"; "End" means the user chose to end the program.
    virtual std::string FirstWindow(ProgramSettings& settings);
    // One line per settings file found; the answer "0", "1" or "2".
    virtual std::string IniFileselector(ProgramSettings& settings, const std::vector<std::string>& candidates);
};

// One entry of the main window's recent-file menu.
struct RecentFileEntry {
    std::string Caption;
    std::string Path;      // the whole entry
    std::string Folder;
    std::string LastPart;  // file name with its extension
};

class ProgramSettings {
public:
    explicit ProgramSettings(SettingsEnvironment env);
    ProgramSettings(const ProgramSettings&) = delete;
    ProgramSettings& operator=(const ProgramSettings&) = delete;
    ~ProgramSettings();

    UserDialogs& ui() const { return *env_.ui; }
    Registry& registry() const { return *env_.registry; }
    // The program's registry key and the other registry access.
    Register& Reg() { return reg_; }
    const SettingsEnvironment& Environment() const { return env_; }

    // ---- owned objects ----
    kd7::Language& Language() { return *language_; }
    const kd7::Language& Language() const { return *language_; }
    kd7::Adress& Adress() { return *adress_; }
    PrinterProp& prints() { return *prints_; }
    ShemaGrupp& GS() { return *gs_; }
    void SetGS(std::shared_ptr<ShemaGrupp> gs) { if (gs) gs_ = std::move(gs); }
    UvalBaseType& TUvalBase(int i) { return tUvalBase_.at(layerIndex(i)); }
    LagerMaterialTyp& LagerMaterial(int i) { return lager_.at(layerIndex(i)); }
    LagerMaterialTyp& LagerMaterial_T(int i) { return lagerT_.at(layerIndex(i)); }
    UvalBaseType& UvalBase() { return uvalBase_; }
    // The climate libraries; none until the program has set them.
    ClimateLibClass* Climate() { return climate_.get(); }
    ClimatInfoClass* ClimatInfo() { return climatInfo_.get(); }
    void SetClimateLibraries(std::shared_ptr<ClimateLibClass> library, std::shared_ptr<ClimatInfoClass> info) {
        climate_ = std::move(library);
        climatInfo_ = std::move(info);
    }
    BenämningarClass& Benämningar() { return benamningar_; }
    const BenämningarClass& Benämningar() const { return benamningar_; }
    ProgramSettings& Source() { return *this; }

    // ---- locale and system values (not saved) ----
    std::string ProgramDir, ProgramFile, SCURRENCY, SYearStr;
    std::string LocaleLanguage, LocaleLanguageEnglish, LocaleLanguageAbbrev, LocaleLanguageNative;
    std::string LocaleCountryCode, LocaleCountry, LocaleCountryEnglish, LocaleCountryAbbrev;
    std::string LocaleCodePage, LocaleDefaultCountry, LocaleLanguageId;
    std::string LocaleMoneyThousandSign, LocaleMoneyDecimalSign;
    std::string ThousandSign, DecimalSign, AlternativeDecimalSign;

    // The start-up state: the command line, the settings folder in use.
    std::string CommandLine;
    std::string IniDir;

    // ---- saved settings ----
    std::string Name, AnserString, AnserString2, AnserString3;
    std::int16_t AnserLogical = 0;
    std::int16_t DontUseReg = 0;
    std::int32_t ProgramVersion = 200701;
    std::int16_t Pl_BalMem = 0, Pl_RetMem = 0, Pl_OutMem = 0, SKALA = 0, Pv_Enlarge = 0, Symetri = 0;
    std::int16_t GetBBRZone = 0;
    std::int16_t PrimEnergySort = 2;
    std::string TypeStart1, TypeStart2, TypeStart3;
    std::string FirstDate, LatestDate;
    std::int32_t ProjectFileMemoryNrAct = 0;
    std::int16_t Pver = 0;
    std::int16_t Timbas = 5, Tidskonstant = 250;
    std::int16_t toolbar = 0, AutoCalc = -1, AutoView = -1, CheckChange = -1, ColorMeny = -1, Raster = -1;
    std::int16_t SelHoleCoke = 0, ManuelScale = 0, MScale = 40;
    std::int16_t ResPer_m2 = -1, ResPer_m2Co = 0, ResDecimals = 0, ResPrefix = 0, ResPrefixCo = 0, ResTArea = 0;
    std::int16_t Temptyp = 2, FixTyp = 0;
    std::int16_t NewStart = -1;
    // Time-stamped run backups kept per project (the oldest go first).
    std::int32_t RunBackupsKept = 20;
    // The construction overview's ground button opens the extended ground
    // layout (wall groups by check box, basement zone, floor heating).
    std::int16_t ExtendedGroundLayout = 0;
    // Not filed: the options window sets it for the program run. The
    // numbers' workbook adds the building's net need.
    std::int16_t ShowBuildingNetNeed = 0;
    // 1: the system forms offer "no climate-control system". Set in the
    // options window, and on by itself once a project without a workday
    // system is opened in the system-values dialog.
    std::int16_t NoSystemChoice = 0;
    // The main window's place (twips) until a start stores one.
    static constexpr std::int32_t kUnstoredTop = 100, kUnstoredLeft = 100, kUnstoredHeight = 7000,
                                  kUnstoredWidth = 10000;
    std::int32_t Grunden_Top = kUnstoredTop, Grunden_Left = kUnstoredLeft, Grunden_Height = kUnstoredHeight,
                 Grunden_Width = kUnstoredWidth;
    // No start has stored the main window's place: the settings are new.
    bool MainPlaceUnstored() const {
        return Grunden_Top == kUnstoredTop && Grunden_Left == kUnstoredLeft && Grunden_Height == kUnstoredHeight &&
               Grunden_Width == kUnstoredWidth && Grunden_WindowState == 0;
    }
    std::int32_t Grunden_WindowState = 0, Grunden_WindowStateOld = 0;
    std::int16_t OptionTap = 0;
    std::int16_t ResFigureMode = 0;
    std::int16_t HourScale = -1;
    std::int16_t SelectedPrinter = 0;
    std::int16_t NumericalPresentation = 0;
    std::int16_t Batch_minne = -1;
    float Batch_andel_0 = 5.0f, Batch_andel_1 = 2.0f;
    std::string Batch_file_0, Batch_file_1;
    std::int16_t EkonomiMode = 0, EkonomiFärg = 0, isa = 0;
    std::int16_t ClimatInputMode = 0;
    std::int32_t Precentation_Mode_G = 1, Precentation_Mode_D = 1, Precentation_Mode_PE = 1;
    std::int32_t Precentation_Mode_Select = 0, Indata_Mode = 0;
    // The presentation mode chosen in the choice window (0..3); kept apart
    // from `Precentation_Mode_G`, which the result window rewrites with
    // every view change.
    std::int32_t Precentation_Mode_Start = 3;
    // The result window's bar-view switches (`setOneStaple`,
    // `setseveralStaple`): not filed, they carry the choice for the view.
    std::int16_t AutoSetData_Enabled = 0, AutoSetData_Value = 1;
    std::string AutotNrC_Text = "1";
    std::int16_t AutotNrC_Enabled = 0, AutoStapletextLab_Visible = 0, AutoStapletext_Visible = 0, Locks_Visible = 0;
    std::int16_t SortIndex_max = 0, SortIndex_low = 0, SortIndex_HygDay = 0, SortIndex_HygNight = 0;
    std::int16_t WorkingMode = 0;
    std::int16_t TotalAnalys_Fav_ant = 7;
    std::int16_t CheckVersionStatus = 1;
    // Base address of the product web site for the update check (https);
    // empty: the check is not set up.
    std::string UpdateAddress;
    // The building authority's page on the regulation, opened from the
    // specific-energy window (https); empty: the button says it is not set.
    std::string RegulationPageAddress;
    std::int16_t ExcelExportVersion = 0, ExcelExportToClipboard = 0;
    // The site menu's window: 0 the one with maps, 1 the one with the
    // outdoor-temperature correction.
    std::int16_t SiteDialog = 0;
    // Added climate data: 0 files in a folder, 1 a workbook; the folder and
    // the file to preselect.
    std::int16_t AddedClimateSource = 0;
    std::string AddedClimateDir, AddedClimateFile;

    // Bar-chart and cost settings of the result window.
    float StaplesPropEMax = 100, StaplesPropPMax = 100, StaplesPropEMin = 0;
    std::int32_t StaplesPropPMin = 0, StaplesPropENrSi = 1, StaplesPropPNrSi = 1;
    std::int32_t StaplesPropELab = 10, StaplesPropPLab = 10, StaplesPropETic = 20, StaplesPropPTic = 20;
    std::int32_t StaplesPropEAuto = 1, StaplesPropPAuto = 1, StaplesPropESort = 1, StaplesPropPSort = 0;
    std::int32_t UseEnergyCost = 0, UsePowerCost = 0;
    std::string EnergyCostSort, PowerCostSort;
    float EnergyCostHeat = 1, PowerCostHeat = 1, EnergyCostElectr = 1, PowerCostElectr = 1;
    float EnergyCostCool = 1, PowerCostCool = 1;
    std::int16_t StaplesPropMaxCol = 12, StaplesPropNrOfCol = 1, StaplesPropAutoStore = 1;
    std::int16_t StaplesPropAutoStoreInCol = 1;
    std::string StaplesPropAutoStoreName;
    std::int16_t StaplesPropShowInternalElec = 1, StaplesPropCompare = 0, CostSame = 0;
    std::int32_t UseEnergyCostTable = 1, UsePowerCostTable = 1;
    std::string StaplesPropESortText = "kW", StaplesPropPSortText = "kW";
    std::int16_t StaplesNrOfDecimals = 1, StaplesDigs = 3, StaplesPropStacking = 0;
    std::int16_t stapleSizeDataNrOf = 3;
    std::int16_t StaplesPropBW = 0, StaplesPropCool = -1;

    // Values kept for single windows (not saved).
    // The economy window's help: 1 one text a button, 0 two general texts.
    std::int16_t HelpTextMode = 1;
    std::int16_t AddedSiteIndex = 0;
    std::string UserDocumentsDir, AddedSiteDir;
    std::string CopyFontName = "MS Sans Serif";
    float CopyFontSize = 12;
    std::int16_t CopyFontBold = 0, CopyFontItalic = 0;

    // ---- indexed settings ----
    // Recent file i (1 to 15); empty outside 1 to ProjectFileMemoryNrMax.
    std::string ProjectFileMemory(int i) const;
    void SetProjectFileMemory(int i, std::string path);
    std::int32_t ProjectFileMemoryNrMax() const { return projectFileMemoryNrMax_; }
    // Values outside 1 to 15 are ignored.
    void SetProjectFileMemoryNrMax(std::int32_t n);
    // Set the count, and store it in the registry at once.
    void ProjectFileMemoryNrActSave(std::int32_t n);
    void ProjectFileMemoryNrMaxSave(std::int32_t n);

    // Limits of the extreme-value views (i 1 to 5, j 1 temperature, 2 hours);
    // 0 outside, and setting outside changes nothing.
    float LimitValue(int i, int j) const;
    void SetLimitValue(int i, int j, float v);
    // The curve colours, i and j 0 to 10 (the options window's samples are
    // (i, 3), i 0 to 4); 0 outside, and setting outside changes nothing.
    std::int32_t LineColor(int i, int j) const;
    void SetLineColor(int i, int j, std::int32_t v);
    // The rest throw RangeError outside their bounds.
    std::int16_t& DiagOption_m2(int i) { return at(diagOption_, i); }
    std::int16_t& Partdesk(int i) { return at(partdesk_, i); }
    std::int16_t& Count_Form_Max(int i) { return at(countFormMax_, i); }
    std::int16_t& StdPr1(int i) { return at(stdPr1_, i); }
    std::int16_t& StdPr2(int i) { return at(stdPr2_, i); }
    std::int16_t& StdPr2a(int i) { return at(stdPr2a_, i); }
    std::int16_t& StdPr3(int i) { return at(stdPr3_, i); }
    std::string& BlanketHeader(int p) { return at(blanketHeader_, p); }
    std::int16_t& BlanketHeaderVisible(int p) { return at(blanketHeaderVisible_, p); }
    std::int16_t& BlanketHeaderIndex(int p, int k) { return at(at(blanketHeaderIndex_, p), k); }
    std::int16_t& BlanketHeaderMLine(int p) { return at(blanketHeaderMLine_, p); }
    std::string& BlanketOriginal(int i) { return at(blanketOriginal_, i); }
    std::int16_t& BlanketOriginalLog(int i) { return at(blanketOriginalLog_, i); }
    std::string& TotalAnalys_Fav_Name(int i) { return at(favName_, i); }
    std::string& TotalAnalys_Fav_File(int i) { return at(favFile_, i); }
    std::int16_t& StaplesprintX(int i) { return at(staplesprintX_, i); }
    std::int16_t& SortIndexExc(int i) { return at(sortIndexExc_, i); }
    std::int16_t& Flowsort(int i) { return at(flowsort_, i); }

    static constexpr std::int16_t TotalAnalys_StdFav_Ant = 7;
    // "Unset" outside 0 to 6.
    static std::string TotalAnalys_StdFav_Name(int i);
    static std::string TotalAnalys_StdFav_File(int i);

    // Bar-chart picture sizes 0 to 100.
    void StapleSizeDataNew(int i);
    std::int16_t StapleSizeDataIs(int i) const;
    void StapleSizeDataDelete(int i);
    // Nothing above the count; an empty index below it gets a new item.
    std::shared_ptr<CopySizeClass> StapleSizeData(int i);
    // The names the first three sets start with ("Bred", "Smal", "Liten")
    // are kept as these built-in names whatever language they were shown
    // in, and shown as the language's texts; a name the user typed is kept
    // and shown as typed. A typed name that reads as a standard name in the
    // language is kept as the built-in one, so it follows the language too.
    static std::string StapleSizeShownName(std::string_view stored, const Texts& texts);
    static std::string StapleSizeStoredName(std::string_view shown, const Texts& texts);

    // ---- defaults and start-up ----
    // Every setting to its default; the sub-objects re-initialised.
    void NewSets(std::string_view dir);
    // The start-up steps; false when the user chose to end the program.
    bool Initialize(std::string_view commandLine, StartupWindows* windows = nullptr);
    void GetSystemValues();
    static std::string CheckName(std::string_view name);
    void CheckNumSign();
    void WhereIsLanguagefiles();
    // The chosen language; setting it loads that language's file.
    const std::string& DefinedLanguage() const;
    void SetDefinedLanguage(std::string_view name);

    // ---- settings file and registry ----
    void SaveIniFile(const std::string& dir = {});
    int filing(IniFile& file, int direction, std::string& header);
    // 0 no file, 6 the user chose to re-create a corrupt file, else 1.
    std::int16_t Load_ProgramImage_ADM(const std::filesystem::path& fileName);
    void Transfer_FromTo_Reg(std::string_view direction);

    // ---- recent files and report-form header ----
    // Puts the file at the head of the recent-file list; the former place,
    // -1 when it was new, 0 when the list length is 0. The caller marks the
    // open project as saved.
    std::int16_t SetMemory(const std::string& fileName);
    // The main window's recent-file menu: removes empty entries and gives
    // one entry per remembered file.
    std::vector<RecentFileEntry> SetIndivid();
    void ResetBlanket();
    std::string Standard_Header(int k);

private:
    // NewSets' groups of defaults.
    void NewWindowAndViewSettings();
    void NewLayerAndBarSettings();
    // Initialize's steps, in order.
    void StartLogAndReset(std::string_view commandLine, Register& reg, bool& reset);
    void ReadStartFolders(Register& reg, const std::filesystem::path& currentDir, std::string& firstDate,
                          std::int32_t& iniForce, bool& firstWindowShown, bool& ended, StartupWindows* windows);
    void FindLanguageFile();
    void ChooseSettingsFile(Register& reg, const std::filesystem::path& currentDir, std::int32_t& iniForce,
                            StartupWindows* windows);
    void ReadSettingsFile(const std::string& firstDate, bool firstWindowShown);
    void LoadLanguage();
    template <typename A>
    static typename A::value_type& at(A& a, int i) {
        if (i < 0 || static_cast<std::size_t>(i) >= a.size()) SubscriptOutOfRange();
        return a[static_cast<std::size_t>(i)];
    }
    static std::size_t layerIndex(int i) {
        if (i < -1 || i > 12) SubscriptOutOfRange();
        return static_cast<std::size_t>(i + 1);
    }
    void resetAdress(std::string_view dir);
    void setDefaultFavourites();
    void setDefaultStandardPrints();
    std::string today() const;
    Global::FieldContext fieldContext();
    bool loadLanguageFile();

    SettingsEnvironment env_;
    Register reg_;
    std::unique_ptr<kd7::Language> language_;
    std::unique_ptr<kd7::Adress> adress_;
    std::unique_ptr<PrinterProp> prints_;
    std::shared_ptr<ShemaGrupp> gs_;
    std::array<UvalBaseType, 14> tUvalBase_{};
    std::array<LagerMaterialTyp, 14> lager_{};
    std::array<LagerMaterialTyp, 14> lagerT_{};
    UvalBaseType uvalBase_;
    std::shared_ptr<ClimateLibClass> climate_;
    std::shared_ptr<ClimatInfoClass> climatInfo_;
    BenämningarClass benamningar_;

    std::array<std::string, 16> projectFileMemory_{};
    std::int32_t projectFileMemoryNrMax_ = 5;
    std::array<std::array<float, 3>, 6> limitValue_{};
    std::array<std::array<std::int32_t, 11>, 11> lineColor_{};
    std::array<std::int16_t, 11> diagOption_{};
    std::array<std::int16_t, 6> partdesk_{};
    std::array<std::int16_t, 256> countFormMax_{};
    std::array<std::int16_t, 41> stdPr1_{}, stdPr2_{}, stdPr2a_{}, stdPr3_{};
    std::array<std::string, 30> blanketHeader_{};
    std::array<std::int16_t, 30> blanketHeaderVisible_{};
    std::array<std::array<std::int16_t, 3>, 30> blanketHeaderIndex_{};
    std::array<std::int16_t, 30> blanketHeaderMLine_{};
    std::array<std::string, 22> blanketOriginal_{};
    std::array<std::int16_t, 22> blanketOriginalLog_{};
    std::array<std::string, 256> favName_{}, favFile_{};
    std::array<std::int16_t, 3> staplesprintX_{};
    std::array<std::int16_t, 13> sortIndexExc_{};
    std::array<std::int16_t, 6> flowsort_{};
    std::array<std::array<std::string, 4>, 4> psDirectory_{};
    std::array<std::shared_ptr<CopySizeClass>, 101> stapleSizeData_{};
};

}  // namespace kd7
