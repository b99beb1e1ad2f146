#pragma once
// Completion of the month result sets after each user-day pass: the heating
// items, extra electricity, hot water, total heat, cooling and electricity
// totals of one month set (`CollectResults`), and the driver's months of a
// pass (`MonthsOfPass`): the twelve sets completed, weighted by their type's
// share of the week when the two types are combined, and summed into the
// year column (1, 0).
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultState.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// What the completion reads of the project and the run.
struct CollectionInputs {
    const BuildingInput& building;  // Bv_Totalyta
    const LoadState& loads;         // extra electricity, hot water, monthly operating times
    const VentilationState& vent;   // system type and cooling of each user-day type
    const SupplyState& supply;      // design-power lock, energy-supply set
    const RunState& run;            // CoolElByDayType, class bounds, passes
};

// True when the run has two passes whose results are weighted 5/7 and 2/7
// (`CombineFlag`).
bool TypesCombined(const RunState& run);

// Completes month set (T, M), T = 1..2, M = 1..12. An error is reported
// (language texts 1307 and 1308) and the call returns; the items already
// written keep their values.
void CollectResults(int T, int M, const CollectionInputs& in, ResultState& results, RunContext& ctx);

// The driver's months of the pass of type USERDAY_I: the type's
// cooling-machine electricity of the week (`CoolElByDayType`), the year
// column (1, 0) emptied in the first pass, then each month completed,
// weighted when combined, and added into (1, 0).
void MonthsOfPass(const BuildingInput& building, const LoadState& loads, const VentilationState& vent,
                  const SupplyState& supply, RunState& run, ResultState& results, RunContext& ctx);

}  // namespace kd7
