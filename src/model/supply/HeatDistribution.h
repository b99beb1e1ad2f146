#pragma once
// How a heat-supply unit that is not a heat pump divides its power over the
// still uncovered heat demand at one outdoor-temperature class: by day part
// (1 day, 2 night) and system part (1 radiators, 2 ventilation coil, 3 hot
// water), following the unit's priority matrix.
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

// A demand-shaped table: (day part 1..2, system part 1..3), single precision.
using HeatDemand = FixedArray<float, Dim<1, 2>, Dim<1, 3>>;
// A unit's priorities: (level 1..3, system part 1..3), 1 = served at that level.
using PriorMatrix = FixedArray<std::int16_t, Dim<1, 3>, Dim<1, 3>>;

// The unit's values the division reads.
struct DistributionUnit {
    const PriorMatrix& prior;
    // 1 each part on its own, 12 radiators and ventilation as one group,
    // 123 all three as one group.
    std::int16_t heatPumpMode = 12;
    // 3: a solar unit, whose delivery costs no fuel.
    std::int16_t heaterTypeNr = 1;
};

// Covers what the unit can of `remaining` (lowered by the cover), writes the
// cover and the fuel it costs (cover / fuelDivisor). `ratio` comes in as
// capacity / total demand and is overwritten by a limited unit's share.
// `capacity` is a power: each day part starts from it.
void Distrub(std::int16_t limited, float capacity, float totalDemand, float fuelDivisor, float& ratio,
             const DistributionUnit& unit, HeatDemand& remaining, HeatDemand& cover, HeatDemand& fuel);

}  // namespace kd7
