#include "simulation/CombinedHeatCalc.h"

#include "platform/Numerics.h"
#include "results/ResultatClass.h"
#include "simulation/RunState.h"

#include <algorithm>

namespace kd7 {

void SammanslagenVärmeberäkning::Calc(RunState& run, ResultatClass& year, float floorArea, float areaZones,
                                      SolarCellSupply& supply) {
    if (run.USERDAY_I == 1) {
        supply.ClearEnergy();
    } else {
        const int units = static_cast<int>(RoundHalfEven(std::min(static_cast<float>(supply.UnitCount()), 25.0f)));
        for (int u = 1; u <= units; ++u)
            for (int p = 0; p <= 2; ++p)
                for (int j = 0; j <= 3; ++j)
                    for (int k = 0; k <= 3; ++k) supply.SetEnergy(p, j, k, u, run.Pv_SavedUnitEnergy(p, j, k, u));
    }
    // Every area zone saw the same class with the same production; crediting
    // it once per zone would count the solar cells' energy that many times.
    const bool anyZone = RoundHalfEven(areaZones) >= 1;
    if (anyZone) {
        FysikalClass& cells = *year.SolCellPart();
        for (int T = run.Kl_FtempMin(0); T <= run.Kl_FtempMax(0); ++T) {
            for (int u = 1; u <= supply.UnitCount(); ++u) {
                if (!supply.IsSolarCell(u)) continue;
                run.Pl_SolarCellsFound = 1;
                const float E = supply.SolarProduction(u, T) / floorArea * (run.Kv_ClassHours(2, T) + run.Kv_ClassHours(1, T));
                const bool lim = supply.Limited(u);
                float out1 = 0, out2 = 0;
                const float e1 = supply.AddPrimEnergyHour(E, u, 1, T, lim, out1);
                const float e2 = supply.AddPrimEnergyHour(E, u, 2, T, lim, out2);
                cells.Ene(1, cells.Ene(1) + e1);
                cells.Ene(2, cells.Ene(2) + e2);
                run.Lv_SolarCellEnergyByClass(T) += e1 + e2;
                supply.SetSolCellEnergy(u, 0, T, e1 + e2);
                supply.SetSolCellEnergy(u, 1, T, e1);
                supply.SetSolCellEnergy(u, 2, T, e2);
            }
        }
    }
    supply.Set_MaxElectricalPower();
}

}  // namespace kd7
