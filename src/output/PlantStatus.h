#pragma once
// The plant status at one operating point: one user-day type, one day part
// and one outdoor temperature, read from the last run's per-class tables by
// linear interpolation between the two classes around the temperature.
// Nothing here calculates physics or changes the project; the window, its
// printout and the tests share these values and texts.
#include <array>
#include <string>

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

// The words of the status view and its printout, in the program's language
// where the language file has them.
struct PlantStatusWords {
    std::string recoveredHeating = "Recovered heating", recoveredCooling = "Recovered cooling", noData = "No data";
    std::string daytime = "Daytime", nighttime = "Nighttime", workday = "Workday", weekend = "Weekend";
    std::string outdoorTemperature = "Outdoor temperature", noAirTreatment = "No air treatment";
    std::string actualValue = "Actual value", portionOfMax = "Portion of max";
    std::string airflow = "Airflow", efficiency = "Efficiency", heatingBattery = "Heating battery",
                radiators = "Radiators", coolingBattery = "Cooling battery", coolingCoil = "Cooling coil";
    std::array<std::string, 9> places{"Outdoor air",      "Supply into the unit", "Supply out of the unit",
                                      "Supply into room", "Supply into room",            "Room",
                                      "Exhaust 1",        "Exhaust 2",                   "Exhaust after unit"};
};

// The label texts of the air-handling side: value and share of each quantity
// and the nine temperatures; every one says noDataText in the "no data" state.
struct AirHandlingTexts {
    std::string airFlow, airFlowShare, efficiency, efficiencyShare, recoveredHeat, recoveredCool;
    std::string heatingCoil, heatingCoilShare, radiators, radiatorsShare;
    std::string coolingBattery, coolingBatteryShare, coolingCoil, coolingCoilShare;
    std::array<std::string, 9> temps;
};

AirHandlingTexts AirHandlingTextsOf(const AirHandlingStatus& s, const std::string& recoveredHeatingText,
                                    const std::string& recoveredCoolingText, const std::string& noDataText);

}  // namespace kd7
