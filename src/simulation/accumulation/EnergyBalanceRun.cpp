#include "simulation/accumulation/EnergyBalanceRun.h"

#include "results/EnergyBalance.h"
#include "results/ResultState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

void EnergyBalances(RunState& run, ResultState& results) {
    ResultatClass& year = results.YearResultSet;
    results.YearBalanceResidual = BalanceGains(year, 0) + BalanceLosses(year, 0);
    EnergyBalanceYear(year);
    EnergyBalanceMonths(year, results.MonthResultSets, run.USERDAY_I);
    EnergyBalanceTemp(year, results.BalanceByDayTemp, run.Kv_ClassHours);
    // The facades' net wall heat-loss coefficients (walls of facades 1..4).
    const float facadeUA = run.Bv_UA(0) + run.Bv_UA(1) + run.Bv_UA(2) + run.Bv_UA(3);
    BalanceTransmissionFacade(year, facadeUA);
    for (int m = 0; m <= 12; ++m) BalanceTransmissionFacade(results.MonthResultSets(1, m), facadeUA);
}

}  // namespace kd7
