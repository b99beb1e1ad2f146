#include "model/ventilation/SupplyAirCooling.h"

#include "model/ventilation/VentilationState.h"

namespace kd7 {

namespace {
constexpr double kAirHeat = 1215.6;  // J/(m³·K): 1.2 kg/m³ × 1013 J/(kg·K)
constexpr float kNoLimit = 999;      // no highest allowed temperature
}  // namespace

double SupplyAirCoolingPower(double highestDay, double supplyLow, double designFlow) {
    // q in l/s·m²: ρc · q / 1000 · ΔT in W/m².
    const double p = kAirHeat * designFlow / 1000.0 * (highestDay - supplyLow);
    return p > 0 ? p : 0;
}

bool BlowsSupplyAir(int kind) { return kind >= 1 && kind <= 3; }

double SupplyAirCoolingPowerOf(const VentilationState& v) {
    if (!BlowsSupplyAir(v.Bv_Systemval(1)) || v.Lv_MaxTillatenTemp(1, 1) >= kNoLimit) return 0;
    return SupplyAirCoolingPower(v.Lv_MaxTillatenTemp(1, 1), v.Bv_SupplyAirTemp_low(1), v.Bv_SupplyAirFlow_Dim(1));
}

}  // namespace kd7
