/*
 * Seeds the temperature-class loop. HeatCoolParts fills the indoor and balance temperatures of
 * classes -100 to 100 for the user-day type in run.USERDAY_I, and ClassBaseLoads then derives one
 * class's start values from them. The two meet only in RunState, so the order of calls matters:
 * without the first, the leakage coefficients, the indoor swing and the supply-air difference rest
 * on whatever the tables held before. ClassBaseLoads both writes to the run's tables and returns a
 * ClassStart for the loop to work from.
 */
#include "simulation/yearloop/ClassStartValues.h"

#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "platform/Numerics.h"
#include "simulation/physics/EnvelopeLoss.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

void HeatCoolParts(RunState& run, ResultatClass& yearSet) {
    const int u = run.USERDAY_I;
    auto start = [&](int t, auto& limits) {
        run.Lv_BalansTemp(u, 1, t) = 0.0f;
        run.Lv_BalansTemp(u, 2, t) = 0.0f;
        run.ReturnTemp_Room(u, 1, t) = run.ReturnTemp_Room(u, 0, t) = limits(u, t, 1);
        run.ReturnTemp_Room(u, 2, t) = run.ReturnTemp_Room(u, -1, t) = limits(u, t, 2);
    };
    // Both loops write class 0, so this one has to run first; swapped, class 0 would end at the
    // lowest allowed temperatures.
    for (int t = -100; t <= 0; ++t) start(t, run.Lv_MinTempByClass);
    // Class 0 ends at the highest allowed temperatures.
    for (int t = 0; t <= 100; ++t) start(t, run.Lv_MaxTempByClass);
    yearSet.CoolCh()->Ene(1, 0);
    yearSet.BuildingHeat()->Ene(1, 0);
    yearSet.CoolCh()->Ene(2, 0);
    yearSet.BuildingHeat()->Ene(2, 0);
}

ClassStart ClassBaseLoads(int t, const BuildingInput& building, const VentilationState& vent, int unitCount,
                          UnitClassTable* unitWork, std::span<ClassTempTable* const> marked, RunState& run) {
    const int u = run.USERDAY_I;
    ClassStart s;
    for (ClassTempTable* table : marked) (*table)(u, 1, t) = 99.0f;
    for (ClassTempTable* table : marked) (*table)(u, 2, t) = 99.0f;
    s.outdoorTemp(1) = run.Kv_ClassTemp(1, t);
    s.outdoorTemp(2) = run.Kv_ClassTemp(2, t);
    // The coefficients at the class's own outdoor temperature (not the
    // previous class's, which the loop variable would still hold here).
    const double classTemp = t / 2.0;
    for (int d = 1; d <= 2; ++d)
        s.leakCoef(d) = LeakageLossFactor(building, vent, u, d, run.ReturnTemp_Room(u, d, t), classTemp);
    // A null table gives n = 0, so the loops below never reach the pointer.
    const int n = unitWork ? std::min(25, unitCount) : 0;
    for (int k = 1; k <= n; ++k)
        for (int j = 1; j <= 3; ++j)
            (*unitWork)(1, j, 0, k, t) = u == 1 ? 0.0f : run.Pv_SavedUnitClassEnergy(j, k, t);
    for (int k = 0; k <= 3; ++k) run.Bv_HeatParts(k, 1, t) = run.Bv_HeatParts(k, 2, t) = 0.0f;
    // Adding 0.5 before floor rounds halves up: 12.4 hours become 12 and 12.5 become 13.
    run.Pv_ExportTable(t, 3) = static_cast<float>(std::floor(run.Kv_ClassHours(1, t) + 0.5));
    run.Pv_ExportTable(t, 4) = static_cast<float>(std::floor(run.Kv_ClassHours(2, t) + 0.5));
    s.classTemp = static_cast<float>(classTemp);
    s.classIndexLessOne = static_cast<float>(t - 1);
    s.gains(1) = run.Lv_GainPerArea(u, 0, 1, t);
    s.gains(2) = run.Lv_GainPerArea(u, 0, 2, t);
    s.indoorSwing = run.ReturnTemp_Room(u, 1, t) - run.ReturnTemp_Room(u, 2, t);
    // No design flow gives no supply-air difference (rather than dividing
    // by a stand-in of 1E-12 and giving an enormous one).
    const double flow = double(run.Bv_SupplyAirFlow_DimRun(u)) * run.Bv_FanRunShare(0);
    if (flow > 0) {
        const double a = (classTemp - run.Lv_BalansTemp(u, 1, t)) * run.ClassLossFactor(0, t);
        const double c = double(run.ReturnTemp_Room(u, 1, t)) - run.PreTempByClass(0, t);
        const double d = static_cast<float>(run.TempDiffEnergy(t));
        // Divided by the floor area so that it can be subtracted from a, which is already in that
        // measure.
        const double ventLoss = (c - d) * run.VentLossFactor / building.Bv_Totalyta;
        // The factor 1000 goes with a flow in litres: a remainder of 6 W/m² at 0.5 l/s·m² gives 6
        // / 1215.6 * 1000 / 0.5, about 9.9 K. Without flow the field keeps its default of 0.
        s.supplyAirDiff = CSng((a - ventLoss) / 1215.6 * 1000.0 / flow);
    }
    return s;
}

}  // namespace kd7
