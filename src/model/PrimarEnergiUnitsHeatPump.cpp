#include "model/PrimarEnergiUnits.h"

namespace kd7 {

// Until the COP model is in place a heat pump does not run: COP 0 at every
// part and no electric limit, so the heat is left to the next unit.
void PrimärEnergiUnits::CalcHeatPumpCOPAll(UnitRunContext& /*ctx*/, std::int16_t /*mode*/, int /*t*/,
                                           const HeatDemand& /*Q*/) {
    COPResAll.fill(0);
    ElectricPowerLimit.fill(1e25f);
}

void PrimärEnergiUnits::DistrubHeatPump(UnitRunContext& /*ctx*/, std::int16_t /*mode*/,
                                        const FixedArray<float, Dim<1, 2>>& /*K*/, float /*totalDemand*/,
                                        float /*fuelDivisor*/, HeatDemand& /*R*/, HeatDemand& C, HeatDemand& F) {
    C.fill(0);
    F.fill(0);
}

}  // namespace kd7
