#pragma once
// The specific-energy check of the older rule sets ("Specifik
// energianvändning", window BBRText12): BBR 15, 16, 19, 20, 21, 22, 24 and
// the Estonian rule set. The window is thin over this presenter: every change
// of an input sets the choice here and runs `BuildingTypeAuto` once, which
// fills the requirement figures, the explanation lines and the energy table
// in `View`. The stored check data (the older regulation tables of the
// project) are read by `Load` and written by `Store`; nothing else here
// touches the project.
//
// The requirement tables are the window's own data (limits by building-type
// code 0..5 and zone number 1..4); 9999 means no requirement.
#include "base/BoundedArray.h"
#include "base/NumericInput.h"
#include "base/Texts.h"
#include "model/project/RegulationInput.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class Primärenergi;

// The rule-set list, in order; the index is the stored `RuleSet`.
inline constexpr int kRuleSetCount = 8;
inline constexpr int kRuleSetEstonia = 7;

// What the energy table and the requirements read of the project and its run.
struct BBRText12Facts {
    float Bv_Totalyta = 0;        // heated floor area, m²
    float BuildingUm = 0;         // mean U-value with thermal bridges, W/m²K
    bool PartAreaExceeded = false;  // a part's windows, doors and bridge area exceed it
    float InstalledElectric = 0;  // `InstalledElecticalPower` of the supply set, kW
    // The three average outdoor-air flows of the flow-basis options 0..2, l/s,m².
    std::array<float, 3> RegulationFlows{};
    std::string ClimateName;
    float CoolFactor = 0;  // `Bv_CoolFactor` of the user-day type (Estonian cooling rows)
    // The regulation zone of the project's standard-climate site, when it has one.
    std::optional<int> SiteZone;
    // Result parts, Wh per m² by period 0 year, 1 day, 2 night.
    using Periods = std::array<float, 3>;
    Periods CoolMachDi{}, CoolMachWaterDi{}, CoolMachEl{}, CoolMachWaterEl{}, LightPart{}, AuxPart{}, FanPart{},
        ExtraEl{}, SolCellPart{}, HeatRad{}, HeatBatt{}, HotWater{}, CoolTotal{};
    // Heat-producing units: the whole year's energy of kind 3 for the uses 1..3
    // in the unit's energy unit `Sort` ("Wh", "kWh", "MWh", "GWh").
    struct HeatUnit {
        std::string Sort;
        std::array<float, 3> use{};
    };
    std::vector<HeatUnit> HeatUnits;
    // The run's regulation check, when the last run checked one of the
    // window's rule sets (editions 22 and 24): what it judged the building
    // by. Shown with that rule set, the window starts from these figures, so
    // that its requirement is the run's (the one the panel and kd7calc give).
    struct RunCheck {
        int edition = 0;
        int buildingCode = 0;        // `Byggnads_Kod`: 110 small house … 311 electrically heated premises
        float installedPower = 0;    // kW, the installed electric power the check judged
        int flowKind = 0;            // `Luftflöde_Typ`: the flow basis 0..3
        float airFlow = 0;           // l/s,m², the average flow the check took
        float designFlow = 0;        // l/s,m², the design flow the check took
    };
    std::optional<RunCheck> Run;
    // The installed electric power the run's regulation check judged, kW
    // (the panel's figure), whatever its edition; none without a current run.
    std::optional<float> RunInstalledPower;
};

// What the user chooses in the window.
struct BBRText12Choice {
    int RuleSet = 6;           // list index, −1 none
    int ZoneIndex = 0;         // zone option 0..3 (0 the southernmost), −1 none
    int BuildingTypeCode = 4;  // 0..5 (`BuildType_Combo`)
    int BuildingTypes = 0;     // 0 premises, 1 dwelling, −1 none (rule sets 0..4)
    int FlowChoice = 0;        // flow-basis option 0..3
    bool ElectricHeat = false, BBRhelp = true, Primenergy = false;
    bool PowerFromSupply = false;  // `Edi(0)`: the installed power is the supply set's
    bool AtempTyped = false;       // `Edi(1)`: the area is typed
    bool qsame = false;            // the design flow follows the average flow
    std::string InstallPower = "0", q = "0", AvFlow = "0", MyCool = "0", Atemp = "0";
    std::string LightPartFVal = "0", AuxPartFVal = "0";
    float MeanAirFlow = 0;  // `RegulationFlows.MeanAirFlow`: the user's own average flow
};

// Everything the window shows; rebuilt by every evaluation.
struct BBRText12View {
    std::string ShowType;
    std::array<std::string, 4> ZoneCaption{};
    std::array<bool, 4> ZoneVisible{};
    int MapKind = -1;             // 0 two-zone, 1 three-zone, 2 four-zone map, −1 unchanged
    bool OptionsVisible = true;   // `BuildingTypes`
    bool ComboVisible = false;    // `BuildType_Combo`
    bool ZoneNumberVisible = false;  // `ZonD`
    std::string ZoneNumberText;
    std::string ElectricHeatCaption, BuildingTypesLa, ZonSelLa, Dayc3, Dayc7, Label1_0 = "=>";
    std::array<std::string, 3> mx{};
    std::array<bool, 3> mxVisible{};
    std::array<std::string, 5> FlowSelLa{};
    std::string Spec15, Value0_15, Spec16, Spec20, Spec21;
    std::string LightPartSelLa, AuxPartSelLa, LightPartFLabX, AuxPartFLabX;
    bool Estonian = false;       // `HideSweden` shown, rows 18/19 of the Estonian layout
    bool OwnCoolingVisible = false;
    bool InstallPowerEnabled = true, AtempEnabled = false, qEnabled = true, AvFlowEnabled = false;
    std::string InstallPowerText, AtempText, qText, AvFlowText;
    // The caption of the installed-power box: it says when the box holds the
    // check's own value rather than the calculation's.
    std::string InstallPowerLabel;
    // Energy table: rows 0..23, columns 0 whole year, 1 day, 2 night.
    std::array<std::array<std::string, 3>, 24> Cell{};
    // Said to the user once (a choice the window made for him); empty: nothing.
    std::string Notice;
    // Whether the specific energy meets the requirement, said with both
    // figures; empty where the check gives no verdict.
    std::string Verdict;
    bool VerdictMet = false;
};

class BBRText12Presenter {
public:
    using Texts = kd7::Texts;
    BBRText12Presenter(NumericInputContext numbers, Texts texts);

    // ---- requirement rules ----
    // Fills the tables for rule-set index `index`: 0..2 table A, 3 and 4 B,
    // 5 and 6 C; any other index leaves them as they are.
    void SetStandard(int index);
    // Installed electric heating power of the supply set, kW: electric units
    // (fuel 3) count their maximum power, heat pumps (heaters 1 and 6) given
    // as heat output at a COP count that power over the COP.
    static float InstalledElecticalPower(const Primärenergi& supply);
    // The zone option of a map zone number (two-zone map of 2006, three-zone
    // map of 2008); `current` for a number without an option.
    static int ZI2006(double zone, int current);
    // The colour of a zone option as 0xRRGGBB: 0 yellow, 1 red, 2 green,
    // 3 blue, any other white.
    static unsigned BBRCOLOR(int zone);
    // The colour swatches beside the zone options for a map kind (`SetMap`):
    // 0 the two-zone map red and blue, 1 the three-zone map red, green and
    // blue, 2 the four-zone map yellow, red, green and blue; 0 a hidden swatch.
    static std::array<unsigned, 4> MapSwatches(int kind);
    static int ZI2008(double zone, int current);

    // ---- the window's state ----
    // Reads the stored check data; `checkEdition` is the project check
    // object's edition (a stored rule-set code 7 is BBR 24 when it is 24).
    void Load(const RegulationInput& stored, int checkEdition, const BBRText12Facts& facts);
    // Writes the stored check data as OK does.
    void Store(RegulationInput& stored) const;
    void SetFacts(const BBRText12Facts& f) { facts_ = f; }

    // ---- handlers; each runs the evaluation once ----
    void ChooseRuleSet(int index);
    void ChooseZone(int index);
    void ChooseBuildingTypes(int index);  // the two options
    void ChooseCombo(int code);           // the list of six types
    void ChooseFlow(int index);
    // Anything else (check boxes, texts): set `choice()` and evaluate.
    BBRText12Choice& choice() { return c_; }
    const BBRText12Choice& choice() const { return c_; }
    void BuildingTypeAuto();

    // ---- help, requirement and information panels, settings panel ----
    // The help box's text after help button `index` (0..7); `current` is what
    // it shows now, kept where the rule set has no text of its own (button 3
    // outside the first two rule sets) and for button 7, which only restarts
    // the box's timer.
    std::string HelpText(int index, const std::string& current) const;
    // Help button 4's requirement panel: 0 premises, 1 dwellings.
    int RequirementPanelShown() const { return c_.BuildingTypes == 0 ? 0 : 1; }
    // The lines of a requirement panel (0 "Byggnadstyp: LOKALER", 1
    // "Byggnadstyp:BOSTÄDER") for the chosen rule set: its heading, then per
    // zone option (and per building type of the kind under the newest rule
    // sets) the energy requirement without and with electric heating and the
    // mean U-value limit, each worked out by the same rules as the window.
    std::vector<std::string> RequirementPanel(int kind) const;
    // "Information BBR19": shown for rule sets 2..4 when the window opens,
    // 2..5 after the settings panel's OK; which panel it opens is remembered
    // (1 dwellings when "Bostadshus" is chosen, else 0 premises).
    bool InfoVisible() const { return infoVisible_; }
    int InfoPanel() const { return infoPanel_; }
    // The settings panel's OK: the zone stored before writes the site's map
    // zone (rule set 0: 2, 1, 0 for zone 0, 1, other; 1..6: 3, 2, 1, 0 for
    // 0, 1, 2, other), then the check data are written as OK writes them and
    // the layout runs again for the building type. With the Estonian rule set
    // or none no map zone is written and "icke vald enhet!" is returned.
    std::string SettingsOk(RegulationInput& stored);
    // The site's zones on the two maps, as the window holds them.
    int SiteZone2006() const { return siteZone2006_; }
    int SiteZone2008() const { return siteZone2008_; }

    // ---- results of the last evaluation ----
    const BBRText12View& View() const { return v_; }
    int EnergyRequirement = 0;
    float FlowCoefficient = 0, FlowAdditionValue = 0, AllowedPower = 0;
    float MaxFlowValue = 0, AverageFlowValue = 0;
    int ZoneNumber = 1;
    float LightShareValue = 0, AuxShareValue = 0;
    // PrintTable(period 0..2, kind 1..4): 1 property, 2 household electricity, 3 heat, 4 cooling.
    FixedArray<float, Dim<0, 2>, Dim<1, 4>> PrintTable{};
    float UmLimit() const { return umLimit_; }

    // The requirement tables (type 0..9, zone 0..9).
    using Table = FixedArray<float, Dim<0, 9>, Dim<0, 9>>;
    Table ReqEnergy{}, ReqEnergyEl{}, ReqUm{}, ReqPower{}, ReqPowerPerArea{}, ReqPowerPerFlow{}, ReqFlowAdd{},
        ReqFlowAddEl{};

    std::string T(int n) const { return texts_ ? texts_(n) : std::string(); }
    // Text n in the language, or the built-in Swedish; with its values.
    std::string TD(int n, std::string_view builtIn) const { return kd7::TextOrDefault(texts_, n, builtIn); }
    std::string TW(int n, std::string_view builtIn, std::initializer_list<std::string> values) const {
        return kd7::TextWith(texts_, n, builtIn, values);
    }
    double Num(std::string text) const { return Global::NumValue(text, numbers_); }

private:
    void BBR22();
    // The run's check taken as the window's input where it shows that
    // check's edition; false where it does not.
    bool TakeRunCheck();
    void SetFormForLokal();
    void SetFormForBostad();
    void SetFormForEstonia();
    void PrintEne();
    void VerdictLine();
    void PowerLabel();
    void PrintEneEstonia();
    void EnergyRows(bool estonia);
    void ZoneOptions();
    void FlowChosen();
    void ShareCaptions();
    void PowerLinesOlder(bool premises, float p0, float areaCoef, float flowCoef);
    char Sign() const;
    std::string Fix2(double x) const;
    bool HasRequirement() const;
    double AverageFlow() const;
    // " ( max N kWh/m²)" after the building type, or that there is none.
    std::string MaxRequirementText() const;
    std::string Gen(double x) const;
    std::string Fmt(double x, std::string_view pattern) const;

    NumericInputContext numbers_;
    Texts texts_;
    BBRText12Facts facts_;
    BBRText12Choice c_;
    BBRText12View v_;
    std::string userElectricityName_;
    std::string flowSourceText_;
    float umLimit_ = 0;
    int zoneStored_ = 0;  // `LegacyCheckIndex.Zone` as loaded
    int zoneSaved_ = -1;  // the stored zone option (`LegacyCheckData.Zone`) last read or written
    bool infoVisible_ = false;
    int infoPanel_ = 0;
    // The site's zone on the 2006 and 2008 maps; while neither map nor a
    // chosen option (`current`) gives one, from the site's four-zone zone.
    int MapZone2006(int current) const;
    int MapZone2008(int current) const;
    int siteZone2006_ = 0, siteZone2008_ = 0;
};

}  // namespace kd7
