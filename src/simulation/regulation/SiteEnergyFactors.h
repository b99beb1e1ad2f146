#pragma once
// What a change of site does to the project's regulation data: after the
// site windows have loaded the chosen climate, the regulation zone and the
// geographic primary-energy factor follow the new site (SetSiteEnergyFactors,
// climate/sites/). A standard-climate site gives the check its zone and,
// where the check holds a factor of its own, the site's factor; a numbered
// climate file of the built-in zone table gives the climate its zone by the
// 2008 map, and the project's regulation zone (with its older field) follows
// the climate's zone. The climate's other data and the user's other
// regulation choices stay as they are.
#include "climate/ClimateState.h"
#include "model/project/RegulationInput.h"
#include "model/regulation/BBR_Class.h"

namespace kd7 {

void ApplySiteEnergyFactors(ClimateState& climate, RegulationInput& regulation, BBR_Class& check);

}  // namespace kd7
