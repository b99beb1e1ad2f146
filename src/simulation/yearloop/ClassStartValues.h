#pragma once
// Start values of the temperature-class loop: HeatCoolParts once per pass
// before the loop, ClassBaseLoads at the start of every class.
#include "base/BoundedArray.h"
#include "model/supply/EnergyMatrix.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunState.h"

#include <span>

namespace kd7 {

struct BuildingInput;
struct VentilationState;

// Indoor-temperature start values of the pass's user-day type: classes below
// 0 °C at the lowest allowed temperature, class 0 and warmer at the highest
// (rows 1/0 day, 2/-1 night; row -2 and the other type stay); the balance
// temperatures of both day parts to 0; the day- and night-part energies of
// BuildingHeat and CoolCh of the year set to 0 (their whole-day energy stays).
void HeatCoolParts(RunState& run, ResultatClass& yearSet);

// A per-class temperature table of the loop (user-day type, row -2..2, class)
// whose day and night values a class starts with as 99, "not computed".
using ClassTempTable = FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>>;

// What a class of the loop starts from (pairs: 1 day part, 2 night part).
struct ClassStart {
    FixedArray<float, Dim<1, 2>> outdoorTemp{};
    FixedArray<float, Dim<1, 2>> leakCoef{};  // W/K
    FixedArray<float, Dim<1, 2>> gains{};     // W/m², the class total
    float classTemp = 0.0f;                   // t / 2 °C
    float classIndexLessOne = 0.0f;           // t - 1
    float indoorSwing = 0.0f;                 // day minus night indoor temperature, K
    float supplyAirDiff = 0.0f;               // K at the design supply-air flow
};

// The start of class t for the run's user-day type: clears the class's heat
// flows (Bv_HeatParts) and its unit work values (the first `unitCount`
// units, at most 25: cleared for type 1, restored from the saved type-1
// values for type 2), marks the class in `marked` as not computed, writes
// the rounded class hours into export columns 3 and 4 and returns the start
// values. The hot-water powers are the loop's own and are not touched here
// (the calculation always uses the simple hot-water model). Without a unit
// table (`unitWork` null) no unit values are touched.
ClassStart ClassBaseLoads(int t, const BuildingInput& building, const VentilationState& vent, int unitCount,
                          UnitClassTable* unitWork, std::span<ClassTempTable* const> marked, RunState& run);

}  // namespace kd7
