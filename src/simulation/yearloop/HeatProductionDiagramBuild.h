#pragma once
// The heat-production diagram of a year-loop call (results' HeatProduction):
// the heat each unit delivered per class, stacked unit by unit and kind by
// kind (red radiators, blue ventilation coil, green hot water), over the
// cumulative day-part hours (mode 1) or the day part's outdoor temperature
// (mode 2); for a first unit of heater type 2 the ratios of its per-class
// table as grey curves and their heat-weighted mean in black. Mode 0 draws
// nothing and hides a diagram that results were collected for.
#include "simulation/yearloop/YearLoop.h"

namespace kd7 {

// The call's classes, class hours and temperatures come from the run-state
// tables, the heat per unit and class from the supply tables of the run's set.
void BuildHeatProductionDiagram(const DriverTables& driver, const PhysicsTables& physics, const Primärenergi& set,
                                const SupplyState& tables, const HeatProductionDiagramMode& mode,
                                HeatProductionDiagram& diagram);

}  // namespace kd7
