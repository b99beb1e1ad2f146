#pragma once
// The plant status at one operating point: one user-day type, one day part
// and one outdoor temperature, read from the last run's per-class tables by
// linear interpolation between the two classes around the temperature.
// Nothing here calculates physics or changes the project; the window, its
// printout and the tests share these values and texts.
#include "base/Texts.h"
#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;
struct RunState;

struct PlantStatusPoint {
    int userDay = 1;      // 1 workday, 2 weekend
    int dayPart = 1;      // 1 day part, 2 night part
    float temperature = 0;  // the temperature used, within Tmin..Tmax
    int classIndex = 0;   // the lower of the two classes around it
    float upperGap = 0;   // class temperature above classIndex minus temperature
    float classSpan = 0;  // class temperature above classIndex minus that of classIndex
    float weight = 1;     // weight of classIndex, 0..1
    float tMin = 0, tMax = 0;  // range of the day part's classes
    int weatherPicture = 0;    // 0 warmest .. 9 coldest
    bool noData = true;        // no calculated classes at this point
};

// Resolves the operating point; typed is the temperature the user typed,
// taken to the nearest end of the day part's range when outside it.
PlantStatusPoint ResolvePlantStatusPoint(const RunState& run, int userDay, int dayPart, double typed);

// Interpolated value of a per-class reader at the point.
template <class F>
double Interpolate(const PlantStatusPoint& p, F&& at) {
    return at(p.classIndex) * static_cast<double>(p.weight) + (1.0 - p.weight) * at(p.classIndex + 1);
}

// Share of an actual value in a maximum; 0 when the maximum is not above 0.
double ShareOf(double value, double maximum);

// Number texts of the status view.
std::string FormatOneDecimal(double v, const char* unit);  // "12.3 kW"
std::string FormatPercent(double share);                   // 0.5 -> "50.0 %"

// The air-handling side of the schematic at the point. Values in kW, l/s,m²
// or °C; shares 0..1 of the year's maxima of the same user-day type and day part.
struct AirHandlingStatus {
    bool noData = true;
    double airFlow = 0, airFlowShare = 0;      // l/s per m²
    double efficiency = 0, efficiencyShare = 0;  // fraction
    double recoveredHeat = 0, recoveredCool = 0;  // kW
    double heatingCoil = 0, heatingCoilShare = 0;  // kW
    double radiators = 0, radiatorsShare = 0;      // kW, heating units 1 and 2
    double coolingBattery = 0, coolingBatteryShare = 0;
    double coolingCoil = 0, coolingCoilShare = 0;
    // Outdoor air, supply after stage 1 and 3, into the room (twice), room
    // extract and extract at stages 1 to 3.
    std::array<double, 9> temps{};
};

AirHandlingStatus AirHandlingAt(const KD7module& project, const PlantStatusPoint& p);

// The duct part view's words in the program's language.
struct DuctPartWords {
    std::array<std::string, 4> titles{"Supply duct before aggregate", "Supply duct after aggregate",
                                      "Exhaust duct before aggregate", "Exhaust duct after aggregate"};
    std::array<std::string, 3> heating{"Heating of air in supply fan", "Temperature increasing in aggregate",
                                       "Heating due to pressuredrop and friktion"};
    std::array<std::string, 3> losses{"Lossis due-to UA to outdoorair", "Lossis due-to UA to outdoor",
                                      "Lossis due-to UA to fixtemp"};
};

// The words of the status view and its printout, in the program's language
// where the language file has them.
struct PlantStatusWords {
    std::string recoveredHeating = "Recovered heating", recoveredCooling = "Recovered cooling", noData = "No data";
    std::string daytime = "Daytime", nighttime = "Nighttime", workday = "Workday", weekend = "Weekend";
    std::string outdoorTemperature = "Outdoor temperature", noAirTreatment = "No air treatment";
    std::string demoOn = "Start demo", demoOff = "Stop demo";  // the demo button while off and on
    std::string actualValue = "Actual value", portionOfMax = "Portion of max";
    // The air flow's unit, per m² of floor area.
    std::string airflowUnit = "l/s,m²";
    std::string airflow = "Airflow", efficiency = "Efficiency", heatingBattery = "Heating battery",
                radiators = "Radiators", coolingBattery = "Cooling battery", coolingCoil = "Cooling coil";
    std::array<std::string, 9> places{"Outdoor air",      "Supply into the unit", "Supply out of the unit",
                                      "Supply into room", "Supply into room",            "Room",
                                      "Exhaust 1",        "Exhaust 2",                   "Exhaust after unit"};
    DuctPartWords duct;
    Texts texts;  // the language of the heat pump's circuit titles
};

// The label texts of the air-handling side: value and share of each quantity
// and the nine temperatures; every one says noDataText in the "no data" state.
struct AirHandlingTexts {
    std::string airFlow, airFlowShare, efficiency, efficiencyShare, recoveredHeat, recoveredCool;
    std::string heatingCoil, heatingCoilShare, radiators, radiatorsShare;
    std::string coolingBattery, coolingBatteryShare, coolingCoil, coolingCoilShare;
    std::array<std::string, 9> temps;
};

// `airflowUnit` follows the air flow's figure.
AirHandlingTexts AirHandlingTextsOf(const AirHandlingStatus& s, const std::string& recoveredHeatingText,
                                    const std::string& recoveredCoolingText, const std::string& noDataText,
                                    const std::string& airflowUnit);

// ---- the heat-pump side ----
// The heat pump is the first unit of the supply set's priority list that is a
// heat pump, wherever it stands; every other unit's heat to the same circuit
// is its supplement. 0: the set has no heat pump.
int HeatPumpUnitOf(const KD7module& project);

// The heat every unit together delivered to each circuit on user-day type
// userDay, its largest value over the classes summed over the three
// circuits: 0 whole day, 1 day part, 2 night part (kW). The top of the
// circuits' scale.
std::array<double, 3> MaxHeatOf(const KD7module& project, int userDay);

// One heating circuit (or their sum) at the operating point, kW; shares of
// the day part's maximum heat, as computed (the bars limit them to 0..1).
struct HeatCircuitStatus {
    double heat = 0, electricity = 0, freeEnergy = 0, supplement = 0, total = 0;
    double totalShare = 0, supplementShare = 0, electricityShare = 0, freeShare = 0;
    // Tops of the stacked bands, fractions of the frame from its bottom:
    // free energy, then electricity on it, then the supplement on both.
    double freeTop = 0, electricityTop = 0, supplementTop = 0;
};

struct HeatPumpStatus {
    bool noData = true;  // no operating point, or no heat pump in the set
    int heatPumpUnit = 0;
    std::array<HeatCircuitStatus, 4> circuits{};  // radiators, ventilation, hot water, sum
    double scaleTop = 0;                          // the day part's maximum heat
    bool heatFactorKnown = false;  // false: heat but no electricity, the factor cannot be formed
    double heatFactor = 0, heatFactorShare = 0;  // share of a scale of 0..5
    // Heat-carrier temperature of the three circuits and the brine, at the lower class itself.
    std::array<double, 3> circuitTemps{};
    double brineTemp = 0;
};

HeatPumpStatus HeatPumpAt(const KD7module& project, const PlantStatusPoint& p, const std::array<double, 3>& maxHeat);

// The label texts of the heat-pump side: for each circuit and the sum the
// total, supplement, electricity and free energy, each followed by its
// percentage; the heat factor, the scale top, the four circuit titles and
// the three maxima.
struct HeatPumpTexts {
    std::array<std::array<std::string, 8>, 4> circuits;
    std::string heatFactor, scaleTop;
    std::array<std::string, 4> titles;  // radiators, ventilation, hot water, brine
};

HeatPumpTexts HeatPumpTextsOf(const HeatPumpStatus& s, const std::string& noDataText,
                               const Texts& texts = {});
std::array<std::string, 3> MaxHeatTexts(const std::array<double, 3>& maxHeat);  // "0.00"

// ---- the schematic's bars and views ----
// One bar column: its bands as tops, fractions 0..1 of the frame from its
// bottom edge, each with its kind; drawn in order, so a later band over an
// earlier one hides only its lower part and every band stays visible.
enum class BandKind { Share, HeatFactor, Supplement, Electricity, FreeEnergy };
struct BarBand {
    double top = 0;
    BandKind kind = BandKind::Share;
};
struct BarColumn {
    std::vector<BarBand> bands;
};

// The six bars of the air-handling side (air flow, efficiency, heating coil,
// radiators, cooling battery, cooling coil); height 0 in the "no data" state.
std::vector<BarColumn> AirHandlingBars(const AirHandlingStatus& s);
// The heat factor's bar and the stacked bands of the three circuits and their sum.
std::vector<BarColumn> HeatPumpBars(const HeatPumpStatus& s);

// The views of the window: which halves of the schematic show.
enum class PlantStatusView { All, Vent, Heat };
struct PlantStatusHalves {
    bool airHandling = true, heatPump = true;
};
PlantStatusHalves HalvesOf(PlantStatusView v);

}  // namespace kd7
