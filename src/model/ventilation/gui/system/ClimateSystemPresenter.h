#pragma once
// The editing model of the climate-control system: what the system-type
// dialog ("Klimathållningssystem", SystemTypeWindow) and the system editor
// (SystemEditorWindow) show and change. It loads an editing copy of the
// project's ventilation slice and of the building's leakage, lets both
// windows edit that copy, and commits it: the checks of both user-day types
// run before anything is written, a refused commit writes nothing, and only
// a value that really differs marks the input changed. Qt-free.
#include "base/Texts.h"
#include "editors/EditorCommit.h"
#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "model/ventilation/gui/system/ActiveNightCoolingPresenter.h"
#include "model/ventilation/gui/system/HeatExchangerAdvanced.h"
#include "model/ventilation/gui/views/AverageFlowTable.h"
#include "model/ventilation/gui/system/LossPanel.h"
#include "model/ventilation/gui/system/sfp/SfpDesignPresenter.h"
#include "model/ventilation/gui/system/SystemFormBinding.h"
#include "model/ventilation/gui/system/SystemCoolingChoices.h"
#include "model/ventilation/gui/system/TemperatureCurve.h"

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class Printing;
class UserDialogs;

// Prints one page under the page form: its title, and what draws the page's
// picture after the form; false when nothing was printed.
using PagePrinter = std::function<bool(const std::string& title, const std::function<void(Printing&)>& draw)>;
struct LoadState;

// The six temperature boxes of the system-type dialog (its `tvarde` index).
enum ClimateTempBox : int {
    kLowestDay = 0,
    kHighestDay = 1,
    kSetpointDay = 2,
    kLowestNight = 10,
    kHighestNight = 11,
    kSetpointNight = 12,
};

// The system editor's boxes for one user-day type, as typed.
struct ClimateEditorValues {
    // Supply air: warm-weather temperature, outdoor temperature below which
    // the cold value applies, cold-weather temperature, outdoor temperature
    // above which the warm value applies (`invalue` 1..4), heat recovery (5);
    // 0 and 6 show the cold and the warm supply air again beside the
    // demand-controlled supply air and mirror 3 and 1.
    std::array<std::string, 7> invalue{};
    std::string maxFlow;       // as typed, in the unit `maxFlowSort`
    std::string maxFlowBase;   // the full flow in l/s m² beside it
    int maxFlowSort = 0;       // air-flow unit 0..11 (0 = l/s m²)
    std::string minFlow;       // per cent of the design flow, or l/s m² when absolute
    bool minFlowAbsolute = false;  // the project's minimum-flow unit (`Bv_FlowSort`(5) 1)
    std::string hygieneDay;    // l/s m²
    std::string hygieneNight;  // l/s m²
    // The same flows as typed in a unit of their own (the minimum flow only
    // when it is absolute): index 0 minimum, 1 hygiene day, 2 hygiene night.
    std::array<std::string, 3> flowTyped{};
    std::array<int, 3> flowSort{};
    std::string fanPower;      // specific fan power kW/(m³/s)
    // The two points of the specific-fan-power curve (1, 2); a point not
    // given shows "-" with its box set and is stored as -999.
    std::array<std::string, 3> sfpPoint{};
    std::array<bool, 3> sfpPointUnset{};
    // The fan-power panel's part-load curve: the lowest fan power in
    // operation (Val1, 0..1), the exponent and its type (0 own value, 1..3
    // the fixed 2, 2.5 and 3).
    std::string sfpZeroFlow;
    std::string sfpExponent;
    int sfpExponentType = 0;
    // Night operation: the fans run at night (`nightfan`), only the minimum
    // flow at night (`FFnatt`), the two-speed fan (`TwoFS`), forced night
    // cooling (`ANK`), and the outdoor temperature below which the two-speed
    // fan runs its low flow (`invalue` 8).
    // How the SFP varies with the flow (the fan curve the calculation runs).
    FanCurveChoice fanCurve;
    bool nightFan = false;
    bool lowOnlyAtNight = false;
    bool twoSpeed = false;
    bool forcedNightCool = false;
    std::string flowBreak;
    // The cooling machine's yearly cooling factor; exactly 1 is district
    // cooling. Empty: the stored factor stays.
    std::string coolFactor;
    // Comfort cooling (`AC`, "MaskinKyla"): a cooling coil cools the supply
    // air. Only a CAV system with a cooling requirement offers the box
    // (VAV and water-borne cooling always cool, exhaust air and natural
    // draught never); elsewhere the value is only what the page shows.
    bool comfortCooling = false;
    // The supply-air temperature control ("Temperaturstyrning", `STemp`):
    // CAV only; the page then shows the cooling rows as with comfort cooling.
    bool supplyTempControl = false;
    // The supply air's temperature follows the demand ("Behovstyrd
    // temperatur") between boxes 0 and 6; the outdoor boxes then read -99.
    bool demandControl = false;
    std::string leaking;       // air changes at equal temperatures (natural draught)
    std::string leaking20;     // air changes at 20 K lower outdoor temperature
    bool autoFlow = false;     // the design flow follows the cooling need
    bool autoFlowShown = true; // hidden without a cooling requirement
    // Natural draught: support ventilation (toilet, bath, kitchen fans)
    // exists; only then are the hygiene flows the system's.
    bool supportVentilation = false;
    // The temperature curves and their switches (the curve panel edits them).
    ClimateCurveState curve;
    // Cold recovery, free cooling, the cooling limit, the supply air left uncooled.
    SystemCoolingChoices coolingChoices;
};

// The design powers of the last calculation, W/m² of the heated floor area:
// the building's net cooling demand (the larger of the day's and the
// night's) and the design heating power.
struct ClimateDesignPowers {
    double cooling = 0;
    double heating = 0;
};

// The unit the design-power frame shows its powers in.
enum ClimatePowerUnit : int { kPowerPerArea = 0, kPowerKilowatt = 1 };

class ClimateSystemPresenter {
public:
    struct Services {
        UserDialogs* ui = nullptr;
        kd7::Texts text;  // language texts; empty when missing
        EditorCommitHooks hooks;
        // The average air flows of the last run (the 24-hour flow window);
        // empty: none to show.
        std::function<AverageFlowTable()> averageFlows{};
        char decimalSign = '.';
        // The design powers of the last run; empty: none shown (0).
        std::function<ClimateDesignPowers()> designPowers{};
        // The full flow (l/s m²) the cooling needs in user-day type u with
        // the dialog's values; empty: none (0).
        std::function<double(int u, const VentilationState& values)> neededFlow{};
        // The internal loads (persons per room type) for the hygienic-flow
        // calculator; none: the calculator shows no flow.
        const LoadState* loads = nullptr;
        // The project is checked against BEN: its 21 °C floor is noted.
        bool benActive = false;
        // The last run's class tables of user-day type u for the loss
        // panel's temperature view; empty: the view is hidden.
        std::function<ClassTempTables(int u)> classTemps{};
        // The heat exchanger's duct test case, kept while the program runs;
        // none: each system editor keeps its own.
        HxTestCase* hxTest = nullptr;
        // The project's solar-load switch, edited with the system and
        // stored by its OK; none: the dialog does not offer it.
        bool* solarLoad = nullptr;
        // The climate-control folder, whose "*.kds" files are the templates.
        std::filesystem::path templateFolder{};
        // The climate's highest outdoor temperature as the last run found
        // it; empty: none (the needed flow's cooling power shows "–").
        std::function<std::optional<double>()> highestOutdoor{};
        // The choice box of a temperature conflict: its text, its title and
        // five options by index, an empty one hidden; it gives the index
        // clicked, or nothing when closed. None: the choice goes to `ui`.
        std::function<std::optional<int>(const std::string& text, const std::string& title,
                                         const std::vector<std::string>& options)>
            conflictChoice{};
        // Prints one page under the page form every printout has, titled
        // `title`; `draw` draws the page's picture after the form. False
        // when nothing was printed. None: the editor prints nothing.
        PagePrinter printPage{};
    };

    ClimateSystemPresenter(VentilationState& project, BuildingInput& building, Services services);

    // The editing copy (tests and the windows read it).
    const VentilationState& draft() const { return v_; }
    VentilationState& draft() { return v_; }

    // The system-type dialog.
    int shownDayType() const { return shown_; }
    void ShowDayType(int u);
    bool split() const { return v_.HVACDAY == 1; }
    // Toggling the split by the user: type 2 takes type 1's values.
    void SetSplit(bool on);
    std::string DayTypeName(int u) const;
    // The flow in l/s m² that a flow in the unit "%" is a share of: for
    // CAV and VAV the largest of the full and the hygiene flows, for
    // water-borne cooling and exhaust air the larger hygiene flow, for
    // natural draught that of its support ventilation (0 without one).
    double PercentBase() const;
    int kind(int u) const { return v_.Bv_Systemval(u); }
    // The user chooses a kind for the shown user-day type: its standard values.
    void ChooseKind(int kind);
    bool coolingOn(int u) const { return coolOn_[u] != 0; }
    bool heatingOn(int u) const { return heatOn_[u] != 0; }
    void SetCooling(bool on);
    void SetHeating(bool on);
    bool setpointOn() const { return setpointOn_; }
    void SetSetpointOn(bool on) { setpointOn_ = on; }
    const std::string& TempText(int u, int box) const { return tvarde_[u][box]; }
    void SetTempText(int box, const std::string& text);
    // The extra cooling besides the ventilation, stored in W/m².
    float auxCooling(int u) const { return v_.Bv_KomCool(u); }

    // The design-power frame. The shown values are always converted from
    // the stored ones (W/m²), never from what was shown before, so switching
    // the unit back and forth never changes a value.
    int powerUnit() const { return powerUnit_; }
    // kW needs a floor area; without one the frame stays in W/m².
    void SetPowerUnit(int unit);
    std::string PowerUnitText() const { return powerUnit_ == kPowerKilowatt ? "kW" : "W/m²"; }
    // The design cooling and heating powers of the last run in the shown
    // unit, with the two decimals of the design-power window.
    std::string DesignCoolingText() const;
    std::string DesignHeatingText() const;
    // What ventilating with the design flow at the supply-air temperature
    // takes of the cooling at the highest allowed day temperature (type 1):
    // ρc · q · (T − Ts); its text has the two decimals of the run's figure.
    double VentilationCoolingPower() const;
    std::string VentilationCoolingText() const;
    // The extra-cooling box of the shown type: what the user typed, or the
    // stored value in the shown unit.
    std::string AuxCoolingText() const;
    void SetAuxCoolingText(const std::string& text);
    // The floor area and air volume the flow units convert with.
    double areaForFlows() const { return building_.Bv_Totalyta; }
    double volumeForFlows() const { return building_.Bv_VOLYM; }
    const BuildingInput& building() const { return building_; }

    // The air-flow boxes. A flow typed in unit `sort` (read as far as it is
    // a number, "," or ".") in l/s m², five decimals at most; an unknown
    // unit passes the value.
    std::string FlowBaseText(int sort, const std::string& typed) const;
    // A flow in l/s m² in unit `sort`, two decimals at most.
    std::string FlowShownText(int sort, double base) const;
    // The user typed the full flow: its companion in l/s m² follows.
    void TypeMaxFlow(ClimateEditorValues& values, const std::string& typed) const;
    // The user picks unit `sort` for the full flow (or switches the auto
    // flow): while the flow follows the cooling need, the needed flow first
    // replaces the full flow; the value is then shown in the new unit.
    void ChangeMaxFlowUnit(ClimateEditorValues& values, int sort) const;
    // The minimum and hygiene flows typed in their own unit (index as
    // `flowTyped`): the box in l/s m² follows; a unit picked shows the
    // l/s m² box's value in it.
    void TypeFlow(ClimateEditorValues& values, int i, const std::string& typed) const;
    void ChangeFlowUnit(ClimateEditorValues& values, int i, int sort) const;
    // The box in l/s m² typed: the box in the unit follows.
    void TypeFlowBase(ClimateEditorValues& values, int i, const std::string& base) const;
    // The caption beside the auto-flow box: the full flow and its unit;
    // empty while the flow does not follow the cooling need.
    std::string AutoFlowCaption(const ClimateEditorValues& values) const;
    // The computed needed flow of the shown type in l/s m² and in unit
    // `sort`, by kind: the needed flow for CAV, VAV and water-borne
    // cooling, the larger hygiene flow for exhaust air, 0 for natural
    // draught; both empty for no system.
    std::array<std::string, 2> NeededFlowTexts(int sort) const;
    // The full flow (l/s m²) that holds the highest allowed temperature in
    // user-day type u with the dialog's current values, the highest
    // temperatures as their boxes hold them; 0 without the service.
    double NeededFlow(int u) const;

    // Night operation. The fans' night box clicked: clearing it for an
    // exhaust-air system also clears forced night cooling.
    void SetNightFan(ClimateEditorValues& values, bool on) const;
    // Which night boxes the editor shows for the shown type: the two-speed
    // fan for constant air volume and water-borne cooling; "only the minimum
    // flow at night" while the two-speed fan and night operation are on, and
    // night operation itself hidden while that is set; the break point while
    // the two-speed fan runs by the outdoor temperature.
    struct NightBoxes {
        bool twoSpeed = false, lowOnlyAtNight = false, nightFan = true, flowBreak = false, forcedNightCool = false;
    };
    NightBoxes NightBoxesShown(const ClimateEditorValues& values) const;

    // Whether the shown type offers the comfort-cooling box: a CAV system
    // while the system-type dialog's cooling requirement is on. Switching
    // that requirement (or the kind) sets the coil with it, as before.
    bool ComfortCoolingOffered() const;

    // Resolves the temperature conflicts of user-day type u with the user;
    // false when a box is not a number, a typed temperature lies outside
    // its bounds (told, see TemperatureInBounds) or the user gave up.
    bool CheckIndoorTemperatures(int u);
    // Whether `value`, typed as `typed` into box `box` of user-day type u,
    // may be stored: a temperature a building is kept at (5 to 35 °C), the
    // marker of its box (999 for a highest or set-point box: no limit; -999
    // for a lowest box: no heating), or the value the project holds (to the
    // tenth the box shows). Outside, one message names the field (with the
    // day type when `split`) and the bounds, and the stored value stays.
    bool TemperatureInBounds(int u, int box, double value, const std::string& typed, bool split) const;
    // Indoor-temperature box `box` of user-day type u as the messages name
    // it, and the bounds it is held to ("5 to 35 °C").
    std::string TemperatureCaption(int u, int box, bool split) const;
    std::string TemperatureBounds() const;

    // The system editor for the shown user-day type.
    ClimateEditorValues EditorValues() const;
    // The editor's OK: checks, asks where two values contradict, and stores
    // into the editing copy (not the project). False on a text that is not
    // a number (a message was shown; nothing stored).
    bool StoreEditor(ClimateEditorValues values);
    // The user typed in supply-air box `box`: its mirror takes the text.
    static void MirrorSupplyBox(ClimateEditorValues& values, int box);
    // Leaving box 2 or 4: the outdoor temperature below which the cold
    // supply air applies stays at or below the one above which the warm
    // applies; the other box takes the number just left.
    void LeaveSupplyBox(ClimateEditorValues& values, int box) const;
    // The cooling power the needed flow brings at the climate's highest
    // outdoor temperature, W/m² as a whole number: the flow (l/s m², only
    // while it follows the cooling need) times ρc times the rise from the
    // warm supply air, less what cold recovery takes, with 30 % for the
    // fans' and ducts' warming. "0" without the flow.
    std::string CoolingPowerText(const ClimateEditorValues& values, double highestOutdoor, double neededFlow) const;

    // The night-cooling settings of the editing copy (one set for the
    // project), as the night-cooling dialog edits them; its OK stores them
    // back into the copy, never into the project.
    AktivNattKylaRecord NightCoolingRecord() const;
    void StoreNightCooling(const AktivNattKylaRecord& r);
    // The shown type's limits the night-cooling dialog offers: the indoor
    // limits as the boxes hold them, the supply air as `values` hold it
    // (each falling back to the copy where a box is no number).
    ClimateSystemLimits NightCoolingLimits(const ClimateEditorValues& values) const;
    const Services& services() const { return s_; }
    // The leakage of natural draught as the editor left it (the building's
    // until a change).
    float leaking() const { return leaking_; }
    float leaking20() const { return leaking20_; }
    // A template read into the copy brings its own leakage.
    void SetLeaking(float leaking, float leaking20) {
        leaking_ = leaking;
        leaking20_ = leaking20;
    }

    // The solar load ("Solbelastning") as the dialog holds it.
    bool solarLoadOffered() const { return s_.solarLoad != nullptr; }
    bool solarLoad() const { return solar_; }
    void SetSolarLoad(bool on) { solar_ = on; }

    // The editing copy with the temperatures as the boxes hold them, as a
    // template is saved from; nothing (after a message) while a box is not
    // a number.
    std::optional<VentilationState> DraftAsTyped() const;
    // A template read into the editing copy: the boxes and the cooling,
    // heating and set-point states follow `bound` (what the system form
    // shows for it), and the workday is shown.
    void TakeTemplate(const VentilationState& v, float leaking, float leaking20, const SystemFormControls& bound);

    // The dialog's OK. False when a check refused; the project is then as it was.
    bool Commit();

    // The leakage factor (% per √K) from the leakage at equal temperatures
    // and at 20 K lower outdoor temperature.
    static float LeakageFactor(float leaking, float leaking20);

    // Commits every per-user-day-type value the climate-control windows edit
    // from `from` into `to` for type u (only real changes count).
    static void CommitPerType(VentilationState& to, const VentilationState& from, int u, InputChange& change);

private:
    std::string text(int n, const char* fallback) const;
    std::optional<double> number(const std::string& t) const;
    void notANumber(const std::string& t) const;
    // The same for temperature box `box` (kLowestDay …), named by its row and day part.
    void temperatureNotANumber(int box, const std::string& t) const;
    void setEqual();
    void loadTemperatures(int u);
    // Writes the temperatures of the boxes into the copy; false on a text
    // that is not a number.
    bool storeTemperatures(int u, VentilationState& into) const;
    int choose(int label, std::initializer_list<int> options);

    VentilationState& project_;
    BuildingInput& building_;
    Services s_;
    VentilationState v_;
    float leaking_ = 0, leaking20_ = 0;
    int shown_ = 1;
    std::array<std::array<std::string, 13>, 3> tvarde_{};
    std::array<int, 3> coolOn_{}, heatOn_{};
    std::array<int, 3> coolOnAtOpen_{};  // coolOn_ as the dialog opened
    // The stored indoor temperature a temperature box shows.
    static float storedTemperature(const VentilationState& v, int u, int box);
    bool setpointOn_ = true;
    bool solar_ = false;
    int powerUnit_ = kPowerPerArea;
    // The extra-cooling box as typed (empty: shown from the stored value)
    // and whether that text is not a number.
    std::array<std::string, 3> auxText_{};
    std::array<bool, 3> auxBad_{};
    double powerFactor() const;
};

}  // namespace kd7
