#include "simulation/accumulation/EnergyBalanceRun.h"

#include "results/balance/EnergyBalance.h"
#include "results/ResultState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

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
    EnergyBalanceTemp(year, results.BalanceByDayTemp, results.BalanceWritten, run.Kv_ClassHours);
    // The facades' net wall heat-loss coefficients (walls of facades 1..4).
    const float facadeUA = run.Bv_UA(0) + run.Bv_UA(1) + run.Bv_UA(2) + run.Bv_UA(3);
    BalanceTransmissionFacade(year, facadeUA);
    for (int m = 0; m <= 12; ++m) BalanceTransmissionFacade(results.MonthResultSets(1, m), facadeUA);
}

}  // namespace kd7
