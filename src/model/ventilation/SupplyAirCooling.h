#pragma once
// The cooling the supply air carries at its design flow: from its lowest
// supply temperature up to the highest allowed indoor day temperature of
// user-day type 1. It is what the air can take away, not a share of the
// design cooling power, and may exceed it.
namespace kd7 {

struct VentilationState;

// W/m² (flow l/s·m², temperatures °C); 0 where the air is not cooler.
double SupplyAirCoolingPower(double highestDay, double supplyLow, double designFlow);
// The project's: 0 without a highest allowed temperature.
double SupplyAirCoolingPowerOf(const VentilationState& v);

}  // namespace kd7
