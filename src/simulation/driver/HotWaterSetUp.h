#pragma once
// The hot-water tables the year loop of a user-day type reads: the mean
// hot-water power per day part, month and class (W/m², from the yearly
// energies kWh/m² of the simple record), the part of it that heats the
// building, and in month-by-month runs with the monthly profile the straight
// line that maps a class to the monthly water-temperature profile.
#include "base/BoundedArray.h"
#include "model/loads/LoadState.h"
#include "simulation/project/RunState.h"

#include <cstdint>

namespace kd7 {

// Fills `Lv_HotWaterPower` and `Lv_HotWaterHeatToHouse`; `monthByMonth` is the
// project's month-by-month switch (`Pl_MonthByMonth` = 1), `monthClassHours`
// the climate's hours per month and class (`Kl_TempDistribution1`). Throws
// in a month-by-month run when a month has no hours in the climate's
// classes or the months' means are all equal.
void HotWaterSetUp(const LoadState& loads, const DynArray<std::int16_t, 2>& monthClassHours, bool monthByMonth,
                   RunState& run);

// The mean class of each month, each class weighted by the part of its own
// occurrence that falls in the month; false when a month has no weighted
// class (its mean is then 0).
bool MonthMeanClassTemperatures(const DynArray<std::int16_t, 2>& monthClassHours, RunState& run);

// Least-squares line of the monthly profile over the months' mean classes.
// Throws when the twelve means are all equal (the line is undetermined).
void FitHotWaterTempProfile(const LoadState& loads, RunState& run);

// The profile line is read per class by the year loop (`HotWaterTempFactor`,
// simulation/yearloop/ClassStepHelpers.h).

}  // namespace kd7
