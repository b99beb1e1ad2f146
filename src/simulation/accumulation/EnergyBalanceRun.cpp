#include "simulation/accumulation/EnergyBalanceRun.h"

#include "results/balance/EnergyBalance.h"
#include "results/ResultState.h"
#include "simulation/project/RunState.h"

#include <cmath>

namespace kd7 {

namespace {

// The class table's sun and person rows (3, 4) hold each class's whole power
// as the building receives it. Where the year leaves some of it out, each
// row is first made to add up over the class hours to what the year would
// book without the limits (booked + left out; an even power over the hours
// of the day part where the row holds nothing, as the table's scaling does),
// then the year's own left-out power of each class and day part is taken out
// of it into the unbooked row. A class's sun, persons and unbooked heat
// together stay what the building receives.
void SplitUnbookedFreeHeat(const RunState& run, ResultState& results) {
    auto& bal = results.BalanceByDayTemp;
    auto& out = results.FreeHeatNotBookedByClass;
    const auto& left = results.FreeHeatNotBookedClassKind;
    out = {};
    bool moved[2] = {false, false};
    for (int k = 1; k <= 2; ++k) {
        const int row = k == 1 ? 3 : 4;
        for (int p = 1; p <= 2; ++p) {
            double U = 0, E = 0, H = 0;
            for (int t = -100; t <= 100; ++t) {
                const double h = run.Kv_ClassHours(p, t);
                if (!(h > 0)) continue;
                U += double(left(k, p, t)) * h;
                E += double(bal(p, row, t)) * h;
                H += h;
            }
            if (!(U > 0) || !(H > 0)) continue;
            moved[k - 1] = true;
            results.BalanceWritten.MarkWhole(p, row);
            const double whole = double(BalancePart(results.YearResultSet, row).Ene(p)) + U;
            const bool even = !(std::fabs(E) > 0.01);
            for (int t = -100; t <= 100; ++t) {
                if (!(run.Kv_ClassHours(p, t) > 0)) continue;
                const double received = even ? whole / H : double(bal(p, row, t)) * whole / E;
                bal(p, row, t) = static_cast<float>(received - left(k, p, t));
                out(p, t) = static_cast<float>(out(p, t) + left(k, p, t));
            }
        }
    }
    if (!moved[0] && !moved[1]) return;
    // The whole day as the class loop means its day parts.
    auto dayMean = [](float day, float night) {
        return static_cast<float>((static_cast<double>(night) * 14 + static_cast<double>(day) * 10) / 24);
    };
    for (int row : {3, 4}) {
        if (!moved[row - 3]) continue;
        results.BalanceWritten.MarkWhole(0, row);
        for (int t = -100; t <= 100; ++t) bal(0, row, t) = dayMean(bal(1, row, t), bal(2, row, t));
    }
    for (int t = -100; t <= 100; ++t) out(0, t) = dayMean(out(1, t), out(2, t));
}

}  // namespace

void EnergyBalances(RunState& run, ResultState& results) {
    ResultatClass& year = results.YearResultSet;
    // What the classes leave open: heat entering through the envelope and
    // with the air in classes warmer than the room (the items' account 2)
    // comes in as the month balance counts it. The year's closure counts
    // only the heat leaving, so in warm weather its own residual holds that
    // heat as well, which is no imbalance.
    results.YearBalanceResidual = BalanceGains(year, 0) + BalanceLossesMonth(year, 0);
    EnergyBalanceYear(year, results.FreeHeatNotBooked);
    EnergyBalanceMonths(year, results.MonthResultSets, run.USERDAY_I, &results.FreeHeatNotBookedMonth,
                        results.FreeHeatNotBooked);
    SplitUnbookedFreeHeat(run, results);
    EnergyBalanceTemp(year, results.BalanceByDayTemp, results.BalanceWritten, run.Kv_ClassHours);
    // A table by class of a day part i made to add up over the class hours to
    // the year's item Y, as the table's rows are.
    const auto scaleToYear = [&run](auto& table, int i, double Y) {
        double E = 0;
        for (int T = -100; T <= 100; ++T) E += double(table(i, T)) * run.Kv_ClassHours(i, T);
        if (!(std::fabs(E) > 1e-6)) return;
        const double f = Y / E;
        for (int T = -100; T <= 100; ++T) table(i, T) = static_cast<float>(table(i, T) * f);
    };
    for (int i = 0; i <= 2; ++i) {
        // The free heat the limits leave out.
        scaleToYear(results.FreeHeatNotBookedByClass, i,
                    i == 0 ? results.FreeHeatNotBooked : results.FreeHeatNotBookedPart(i));
        // The heat to the adjoining part, a loss: the year's item is positive
        // while heat leaves, the class table's negative.
        scaleToYear(results.AdjoiningPartByClass, i, -double(year.HeatToAdjoiningPart()->Ene(i)));
        // The heat the intake gives the air, booked as a loss the same way.
        scaleToYear(results.IntakeByClass, i, -double(year.HeatToIntake()->Ene(i)));
    }
    // The facades' net wall heat-loss coefficients (walls of facades 1..4).
    const float facadeUA = run.Bv_UA(0) + run.Bv_UA(1) + run.Bv_UA(2) + run.Bv_UA(3);
    BalanceTransmissionFacade(year, facadeUA);
    for (int m = 0; m <= 12; ++m) BalanceTransmissionFacade(results.MonthResultSets(1, m), facadeUA);
}

}  // namespace kd7
