#pragma once
// The cooling-limited indoor temperature ("inomhustemperaturer"): how high
// the maximum allowed indoor temperature of the day part must be for the
// building's cooling power to match a machine of a given size. The search
// changes the temperature by whole degrees, then by tenths, and calculates
// the whole building after every step. It works on a copy of the project;
// the project takes the found temperatures only when the user accepts
// them. Qt-free: the dialog runs it in a worker thread.
#include <functional>
#include <string>

namespace kd7 {

struct KD7module;

// The cooling power of the last calculation of `p`, kW: the larger of the
// day and night power of the air-side and water-side cooling machines'
// electricity, times the heated floor area.
double MaxKylaskin(const KD7module& p);

// How a search ended: found, one of the six early exits of the search, a
// stop by the user, or a calculation that failed.
enum class CoolingSearchEnd {
    Found = 0,
    AboveFifty = 1,      // raising by degrees: above 50 °C
    BelowZero = 2,       // raising by degrees: below 0 °C
    LowerOutOfRange = 3, // lowering by degrees: outside 0..50 °C
    NoCoolingNeed = 4,   // lowering by degrees: the building needs no cooling
    FineOutOfRange = 5,  // by tenths: outside 0..50 °C
    SupplyAirGuard = 6,  // the supply air reached the maximum
    Stopped,
    Failed,
};

// The message of an early exit: text 1798 with the exit's suffix.
std::string CoolingSearchMessage(CoolingSearchEnd end, const std::string& text1798);

struct CoolingSearchResult {
    CoolingSearchEnd end = CoolingSearchEnd::Found;
    double need = 0;  // the cooling power of the last calculation, kW
    float maxTemp = 0, setPoint = 0, minTemp = 0;  // of the copy at the end, day part of the type
    std::string failure;  // of a calculation that failed
};

struct CoolingSearchServices {
    // One calculation of `copy` with the change name; false when it failed
    // (the reason in `why`).
    std::function<bool(KD7module& copy, const std::string& change, std::string& why)> calculate;
    // Asked after every calculation: the search ends there.
    std::function<bool()> stopRequested;
    // After every trial: the temperature tried and the power it needs.
    std::function<void(double temp, double need)> progress;
};

// Searches on `copy` (its maximum, set point and minimum of the day part
// of user-day type `u`, its flow choice and its results change) for the
// machine of `available` kW; `copy` carries the results of the calculation
// made before (the need to start from).
CoolingSearchResult SearchCoolingLimit(KD7module& copy, int u, double available, const CoolingSearchServices& s);

// The found temperatures and flow choice of user-day type `u` into the
// project (the dialog's OK).
void TakeCoolingLimit(const KD7module& copy, int u, KD7module& project);

}  // namespace kd7
