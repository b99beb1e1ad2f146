#pragma once
// The power tariff of each heat-supply unit priced on that tariff
// (`TaxeSystem` 1) after each user-day pass: the tariff's `Calc` over the
// pass's power per outdoor-temperature class, class hours and month shares.
// Works on the run's copy of the energy-supply set; the project's units
// are never written.
#include "model/supply/SupplyState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// `userDay` 1 or 2; `twoDayTypes` when the run has two user-day passes.
void PricePowerTariffs(SupplyState& runSupply, const RunState& r, int userDay, bool twoDayTypes);

}  // namespace kd7
