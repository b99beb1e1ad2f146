// The year loop of one user-day type over all 201 outdoor-temperature classes.
#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/supply/Primarenergi.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultState.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"
#include "simulation/project/RunState.h"
#include "simulation/yearloop/YearLoop.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times Df_MainFlowCalc on inputs that are set once. The run, result and supply objects are made
// before the loop and handed to each iteration without being reset, so their allocation is not
// timed.
void BM_YearLoopAllClasses(benchmark::State& state) {
    using namespace kd7;
    BuildingInput building;
    building.Bv_Totalyta = 1000.0f;
    VentilationState vent;
    vent.Bv_Systemval(1) = 4;  // exhaust air: the air side without the fan-flow search
    vent.Bv_Fantal(1) = 1.5f;
    LoadState loads;
    ClimateState climate;
    auto run = std::make_unique<RunState>();
    run->USERDAY_I = 1;
    run->Pl_UserDayFirst = run->Pl_UserDayLast = 1;
    // Both ends are included, which makes 201 classes; the filling loop below must cover the same
    // range.
    run->Kl_FtempMin(0) = -100;
    run->Kl_FtempMax(0) = 100;
    run->Bv_HygienFlowRun(1, 1) = 0.35f;
    run->Bv_HygienFlowRun(1, 2) = 0.35f;
    run->Bv_SupplyAirFlow_DimRun(1) = 0.35f;
    for (int n = -100; n <= 100; ++n) {
        // Spreads the hours evenly: about 18.2 per class in part 1 and 25.4 in part 2, together
        // the 8760 hours of a 365-day year.
        run->Kv_ClassHours(1, n) = 3650.0f / 201;
        run->Kv_ClassHours(2, n) = 5110.0f / 201;
        // Dividing by 2.0f keeps the half steps: n = 1 gives 1.5 here and -0.5 in part 2, so the
        // parts stay 2 apart in every class.
        run->Kv_ClassTemp(1, n) = n / 2.0f + 1.0f;
        run->Kv_ClassTemp(2, n) = n / 2.0f - 1.0f;
        for (int d = 1; d <= 2; ++d) run->ReturnTemp_Room(1, d, n) = 21.0f;
    }
    auto results = std::make_unique<ResultState>();
    Primärenergi supply;
    ScriptedRunContext ctx;
    ctx.SetQuiet(true);
    RunOptions options;
    for (auto _ : state) {
        YearLoopFrame f{building, vent, loads, climate, *run, *results, supply, ctx, options};
        Df_MainFlowCalc(f);
        benchmark::DoNotOptimize(run->Bv_FlowByClass(1, 1, 0));
    }
}
BENCHMARK(BM_YearLoopAllClasses);

}  // namespace
