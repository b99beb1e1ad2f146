#pragma once
// The air side of the year loop's day part (its stages are declared in
// YearLoop.h) and the helpers it uses: the flow equivalent of the fan power
// and the temperature change of the air in the ducts by their heat losses.
#include "simulation/YearLoop.h"

namespace kd7 {

// Flow equivalent of the fan power at flow q (`KD7module.FanPowerHour`): the
// fan electric power is the result × the specific fan power `sfp`. Control
// types 1..5 (`Bv_FanControl`(u, 0)) follow curves with the break points
// `Bv_FanControlData`(u, 1..2); any other type the default curve (a VAV
// system between `minFlow` and the design flow, other systems the flow).
float FanPowerHour(const VentilationState& v, int u, float flow, float designFlow, float sfp, float minFlow);
// Temperature change K of the extract air before the heat exchanger
// (`KD7module.AirStreamHeat`) and of the supply air after the batteries
// (`KD7module.AirStreamHeat2`) by the ducts' losses against the outdoor air
// `to`, the foundation and a fixed temperature; `td` the air in the duct.
float AirStreamHeat(const VentilationState& v, const BuildingInput& b, int u, float q, float to, float td);
float AirStreamHeat2(const VentilationState& v, const BuildingInput& b, int u, float q, float to, float td);
// A cooling factor within 0.001 of 1 is district cooling: the cooling itself is bought.
bool IsDistrictCooling(float coolFactor);
// A whole-number efficiency lowered by `factor`, rounded half to even.
int ReducedEfficiency(int e, double factor);

}  // namespace kd7
