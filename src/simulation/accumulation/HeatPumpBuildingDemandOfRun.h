#pragma once
// The building's demand for the heat-pump test on the building, read from
// the last calculation of the project.
#include "model/supply/HeatPumpBuildingDemand.h"

#include <optional>

namespace kd7 {

struct RunState;

// Nothing when the last run left no class hours (not calculated).
std::optional<HeatPumpBuildingDemand> HeatPumpBuildingDemandOfRun(const RunState& run);

}  // namespace kd7
