// Whole calculations: one of each default input set on one core, and K
// independent projects on K threads. Targets: at most 5 ms per calculation
// of a default set, a speed-up of at least 0.8·K up to the machine's cores,
// under 50 MB peak memory. The counters say by how much a target is missed.
#include "output/HeadlessSession.h"
#include "simulation/KD7module.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <memory>
#include <thread>

namespace {

kd7::HeadlessOptions Quiet() {
    kd7::HeadlessOptions o;
    o.quiet = true;
    o.messages = nullptr;
    return o;
}

double PeakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // ru_maxrss is in kB
}

constexpr double kTargetMs = 5.0;

void BM_CalculateDefaultSet(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    kd7::HeadlessSession s(Quiet());
    if (!s.NewProject(kind)) {
        state.SkipWithError("the new project did not calculate");
        return;
    }
    for (auto _ : state) {
        const kd7::RunOutcome out = s.Calculate();
        benchmark::DoNotOptimize(out.ok);
    }
    state.SetLabel(kind == 0 ? "standard" : kind == 1 ? "office" : kind == 2 ? "dwelling" : "school");
    state.counters["peak_MB"] = PeakMegabytes();
    state.counters["target_ms"] = kTargetMs;
}
BENCHMARK(BM_CalculateDefaultSet)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// K threads, each calculating its own project: per-calculation time and the
// speed-up against one thread, items_per_second being calculations.
void BM_ParallelProjects(benchmark::State& state) {
    auto s = std::make_unique<kd7::HeadlessSession>(Quiet());
    s->NewProject(kd7::KindDwelling);
    for (auto _ : state) {
        const kd7::RunOutcome out = s->Calculate();
        benchmark::DoNotOptimize(out.ok);
    }
    state.SetItemsProcessed(state.iterations());
    if (state.thread_index() == 0) {
        state.counters["cores"] = std::thread::hardware_concurrency();
        state.counters["speedup_target"] = 0.8 * state.threads();
    }
}
BENCHMARK(BM_ParallelProjects)->Threads(1)->Threads(2)->Threads(4)->Threads(8)->UseRealTime()->Unit(
    benchmark::kMillisecond);

}  // namespace
