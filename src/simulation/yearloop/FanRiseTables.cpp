/*
 * Splits the fan temperature rise of one class and day part by system type and pressure-loss
 * shares, then stores six values per call.
 */
#include "simulation/yearloop/FanRiseTables.h"

namespace kd7 {

void KeepFanRises(const VentilationState& v, YearLoopTables& loop, const YearLoopAirValues& w, int u, int d, int n) {
    // Types outside 1 to 4 keep these zeros, and type 4 changes only exhaustFan.
    float supplyFan = 0, supplyUnit = 0, supplyDuct = 0, exhaustFan = 0, exhaustUnit = 0, exhaustDuct = 0;
    const int type = v.Bv_Systemval(u);
    if (type >= 1 && type <= 3) {
        // Shares are in percent: entries 30 and 20 with a rise of 2 give (0.3 + 0.2) * 2 = 1 for
        // supplyUnit.
        auto P = [&](int row, int col) { return v.Bv_SysLossTable(u, row, col) / 100.0f; };
        const float rise = w.FanTempRise(d);
        supplyFan = w.SupplyFanLossRise(d);
        supplyUnit = (P(1, 1) + P(1, 2)) * rise;
        supplyDuct = P(1, 3) * rise;
        exhaustFan = w.ExhaustFanLossRise(d);
        exhaustUnit = (P(2, 2) + P(2, 3)) * rise;
        exhaustDuct = P(2, 1) * rise;
    } else if (type == 4) {
        exhaustFan = w.ExhaustRiseLast(d);
    }
    // Stored for every type, so zeros overwrite what an earlier call left in these cells.
    loop.SupplyFanHeating(u, d, n) = supplyFan;
    loop.SupplyUnitTemperatureRise(u, d, n) = supplyUnit;
    loop.SupplyDuctFrictionHeating(u, d, n) = supplyDuct;
    loop.ExhaustFanHeating(u, d, n) = exhaustFan;
    loop.ExhaustUnitTemperatureRise(u, d, n) = exhaustUnit;
    loop.ExhaustDuctFrictionHeating(u, d, n) = exhaustDuct;
}

}  // namespace kd7
