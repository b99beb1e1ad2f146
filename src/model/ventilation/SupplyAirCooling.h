#pragma once
// The cooling the supply air carries at its design flow: from its lowest
// supply temperature up to the highest allowed indoor day temperature of
// user-day type 1. It is what the air can take away, not a share of the
// design cooling power, and may exceed it.
namespace kd7 {

struct VentilationState;

// W/m² (flow l/s·m², temperatures °C); 0 where the air is not cooler.
double SupplyAirCoolingPower(double highestDay, double supplyLow, double designFlow);
// Whether a climate-control system of kind `kind` (Bv_Systemval) blows in
// supply air of its own: CAV, VAV and water-borne cooling do; an
// exhaust-air system and natural draught take outdoor air in as it is, and
// without a system there is no air handling at all.
bool BlowsSupplyAir(int kind);
// The project's: 0 without a highest allowed temperature or without supply
// air of the system's own.
double SupplyAirCoolingPowerOf(const VentilationState& v);

}  // namespace kd7
