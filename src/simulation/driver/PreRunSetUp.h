#pragma once
// The set-up the driver runs before the year loop: the per-class indoor
// set-point tables, their day-night limit, the monthly operating factors,
// the reset of the pass's per-class working tables and the heat-recovery
// efficiency per class. They read the project's input const& and write the
// run state only; the input efficiency a curve overrides goes to the run
// copy `Bv_VerkningsgradRun`.
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// The storage value from which a building counts as heavy: 2,500,000 / 2.
inline constexpr float kHeavyStorageLimit = 1250000.0f;

// The largest difference allowed between the day and the night value of the
// lowest allowed indoor temperature: 4 K for a light building, 12 K from
// kHeavyStorageLimit on.
constexpr float MaxDayNightDifference(float heatStorage) { return heatStorage < kHeavyStorageLimit ? 4.0f : 12.0f; }

// Per-class lowest, highest and set temperatures of both user-day types from
// the input, and the low-temperature table (minimum below class 10, the set
// point above when there is a maximum).
void SetPointTables(const VentilationState& vent, RunState& run);

// Limits the day-night difference of the per-class lowest allowed
// temperature with the supply-air temperatures the previous year loop left,
// and puts that loop's indoor temperatures into the low-temperature table.
// `heatStorage` is the run's storage value (`Lv_MaxStoreEffektRun`).
void LimitDayNightSetPoints(const VentilationState& vent, float heatStorage, RunState& run);

// F(k, m) = min(1, 1 - P(0, m) + P(k, m)) for the load categories 1..6 and
// their plain twelve-month mean in F(k, 0).
void MonthOperatingFactors(const LoadState& loads, RunState& run);

// The pass's per-class working tables back to their start values (for the
// current user-day type where a table has one).
void ResetClassTables(RunState& run);

// Heat-recovery efficiency per class, constant or from the curve (evaluated
// at the class index); with a curve the run copy of the efficiency becomes
// the curve's largest value.
void HeatRecoveryByClass(const VentilationState& vent, RunState& run);

}  // namespace kd7
