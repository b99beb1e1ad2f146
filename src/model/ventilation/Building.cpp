/*
 * Computes the air-leakage conductance (W/K) from the indoor-outdoor difference and fills or
 * zeroes the leakage table of both day parts.
 */
#include "model/ventilation/Building.h"

#include <cmath>

namespace kd7 {
namespace {

constexpr double kAirHeatPerVolume = 1215.6;  // J/(m³·K)

}  // namespace

float Building::AirLeakage_Calc(int i, int j, float Tin, float* tout) {
    (void)AirLeakage(i, j);  // the indexes first: nothing changes on a bad one
    float Tout = tout ? *tout : static_cast<float>(j / 2.0);
    AirLeakage(i, j) = LeakageConductance(Tin, Tout);
    return AirLeakage(i, j);
}

float Building::LeakageConductance(double Tin, double Tout) const {
    const double dT = std::abs(Tin - Tout);
    // With 2 % per √K and a difference of 25 K the air change grows by 2 × 5 / 100, to 1.10 times
    // the fixed one.
    const double f = (1 + AirLeakageConst_Variab * std::sqrt(dT) / 100) * AirLeakageConst_Fix;
    return static_cast<float>(LeakageVolume * f / 3600 * kAirHeatPerVolume);
}

void Building::AirLeakage_CalcAll() {
    for (int j = -100; j <= 100; ++j) {
        float Tout = static_cast<float>(j / 2.0);
        // The inner call stores part 1, and its result is copied to part 2.
        AirLeakage(2, j) = AirLeakage_Calc(1, j, LimitTemp_Set(1), &Tout);
    }
}

void Building::AirLeakage_Clear() {
    for (int j = -100; j <= 100; ++j) AirLeakage(1, j) = AirLeakage(2, j) = 0;
}

}  // namespace kd7
