/*
 * Puts the unit energies of the supply set in their starting state for the current user-day type,
 * then books solar-cell production class by class and finally has the set work out its maximum
 * powers. The production comes from two callbacks and goes to the unit, the year set's solar-cell
 * item and the per-class table. The unit's figures are replaced, while the other two are added to,
 * so a second call on the same state counts the energy again.
 */
#include "simulation/driver/CombinedHeatCalc.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "model/envelope/BuildingInput.h"
#include "model/supply/SupplyState.h"
#include "results/ResultState.h"
#include "simulation/driver/DriverTables.h"
#include "simulation/physics/PhysicsTables.h"
#include "simulation/yearloop/YearLoopTables.h"

#include <algorithm>

namespace kd7 {

void SammanslagenVärmeberäkning::Calc(const BuildingInput& building, SupplyState& supply, DriverTables& driver,
                                      const PhysicsTables& physics, YearLoopTables& loop, ResultState& results,
                                      const CombinedHeatServices& services) const {
    Primärenergi& set = supply.EnergySupply;

    // 1. The store as the year loop has it at the start of the user-day type.
    if (driver.USERDAY_I == 1) {
        set.ClearEnergy(supply.UncoveredDemand);
    } else {
        // A later type takes up the energies the year loop saved instead of starting empty. At
        // most 25 units are restored, each with 3 × 4 × 4 = 48 values.
        const int n = std::min<int>(set.UnitNr, 25);
        for (int u = 1; u <= n; ++u)
            for (int period = 0; period <= 2; ++period)
                for (int use = 0; use <= 3; ++use)
                    for (int kind = 0; kind <= 3; ++kind)
                        set.Energy(period, use, kind, u, loop.Pv_SavedUnitEnergy(period, use, kind, u));
    }

    // 2. Each class's solar-cell production, once per area zone of the combined run.
    const int first = physics.Kl_FtempMin(0), last = physics.Kl_FtempMax(0);
    for (int t = first; t <= last; ++t) {
        // A zone count that rounds to 0 books no production at all.
        const int zones = CInt(results.AreaZoneCount);
        for (int z = 1; z <= zones; ++z) {
            const int m = set.UnitNr;
            for (int i = 1; i <= m; ++i) {
                const auto unit = set.Unit(i);
                if (!unit) throw WordedRangeError(15709, "The energy-supply set has no unit in place %1.", {std::to_string(i)});
                PrimärEnergiUnits& U = *unit;
                if (U.Heater_Nr != 14) continue;
                driver.Pl_SolarCellsFound = 1;
                // Tested only once a solar-cell unit is met, so a building with no floor area and
                // no such unit passes.
                if (building.Bv_Totalyta == 0)
                    throw WordedRangeError(15710, "The building's floor area is 0: its solar-cell production per m² "
                                                  "cannot be counted.");
                const float P = services.SolarProdFast ? services.SolarProdFast(U, t) : 0.0f;
                // Hours of both day parts times production per m²: 3 + 5 hours, P = 500 and 1000
                // m² give 8 × 0.5 = 4.
                const float X = (physics.Kv_ClimateClassHours(2, t) + physics.Kv_ClimateClassHours(1, t)) *
                                (P / building.Bv_Totalyta);
                float used1 = 0, used2 = 0;
                float E1 = 0, E2 = 0;
                if (services.AddPrimEnergyHour) {
                    // NoLimitSolarCell = 0 asks for the limited count. Without the callback both
                    // parts stay 0 and zeros are booked.
                    E1 = services.AddPrimEnergyHour(X, i, 1, t, U.NoLimitSolarCell == 0, used1);
                    E2 = services.AddPrimEnergyHour(X, i, 2, t, U.NoLimitSolarCell == 0, used2);
                }
                const float S = E2 + E1;
                const auto& item = results.YearResultSet.SolCellPart();
                if (!item) throw WordedRangeError(15711, "The year result set has no solar-cell item.");
                item->Ene(1, static_cast<double>(item->Ene(1)) + E1);
                item->Ene(2, static_cast<double>(item->Ene(2)) + E2);
                loop.Lv_SolarCellEnergyByClass(t) += S;
                U.SolCellEnergy(0, t) = S;
                U.SolCellEnergy(1, t) = E1;
                U.SolCellEnergy(2, t) = E2;
            }
        }
    }

    // 3. The set's maximum electric and total powers.
    set.Set_MaxElectricalPower();
}

}  // namespace kd7
