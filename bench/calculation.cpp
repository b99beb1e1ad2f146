// Whole calculations: one of each default input set on one core, K
// independent projects on K threads, and the peak memory of one
// calculation. Targets: at most 0.6 ms per calculation of a default set, a
// speed-up of at least 0.8·K up to the machine's cores, under 50 MB peak
// memory. Where a target is missed the counters say by how much
// (`*_over` is the shortfall, 0 when the target is met).
#include "BenchSupport.h"
#include "platform/FreedMemory.h"
#include "session/HeadlessSession.h"
#include "session/ParallelRuns.h"
#include "simulation/project/KD7module.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace kd7::bench;

kd7::HeadlessOptions Quiet() {
    kd7::HeadlessOptions o;
    o.quiet = true;
    o.messages = nullptr;
    return o;
}

const char* KindName(int kind) {
    return kind == 0 ? "standard" : kind == 1 ? "office" : kind == 2 ? "dwelling" : "school";
}

constexpr double kTargetMs = 0.6;
constexpr double kTargetMB = 50.0;
constexpr const char* kOneCalculation = "--kd7-one-calculation";
// `--kd7-calculations KIND N`: one session, a new project of the set, then N
// more calculations of it and nothing else. For profiles: two runs with
// different N subtracted give the steady-state calculations alone (a
// benchmark's own runs make a session each time it is called).
constexpr const char* kCalculations = "--kd7-calculations";

// One calculation of a default set on one core. ms_per_calc is the time of
// Calculate alone (the session is made once).
void BM_CalculateDefaultSet(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    const auto s = kd7::MakeHeadlessSession(Quiet());
    if (!s->NewProject(kind) || !s->project().results.ResultsCurrent) {
        state.SkipWithError("the new project did not calculate");
        return;
    }
    const auto start = Clock::now();
    for (auto _ : state) {
        const kd7::RunOutcome out = s->Calculate("Recalc");
        benchmark::DoNotOptimize(out.ok);
    }
    const double ms =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count() / std::max<double>(1, state.iterations());
    state.SetLabel(KindName(kind));
    state.counters["ms_per_calc"] = ms;
    state.counters["target_ms"] = kTargetMs;
    state.counters["ms_over"] = std::max(0.0, ms - kTargetMs);
}
BENCHMARK(BM_CalculateDefaultSet)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// K threads, each calculating its own project n times, against one thread
// calculating n times: speedup = K · t(1) / t(K). The target is 0.8·K up to
// the machine's cores (0.8·cores beyond them).
//
// The machine is shared and its pace moves between runs, so each benchmark
// iteration is one single-thread round and one K-thread round one after the
// other, and the best of each over all iterations is compared: a disturbance
// only ever adds time. Every session calculates once more before the first
// round, and the single-thread round runs on a thread of its own like each of
// the K workers (same start and join, same kind of allocator arena), so the
// two sides differ only in the number of threads.
//
// Each iteration also times the same two rounds of RegisterWork in place of
// the calculations (`host_speedup`): where that falls short of the target
// too, the host did not give K threads K cores' pace while this ran, and
// `host_share` (speedup / host_speedup) is what is left to the calculation.
void BM_ParallelSpeedup(benchmark::State& state) {
    const int k = static_cast<int>(state.range(0));
    constexpr int n = 20;
    std::vector<std::unique_ptr<kd7::ProjectSession>> sessions;
    for (int i = 0; i < k; ++i) {
        sessions.push_back(kd7::MakeHeadlessSession(Quiet()));
        if (!sessions.back()->NewProject(kd7::KindDwelling) || !sessions.back()->project().results.ResultsCurrent) {
            state.SkipWithError("the new project did not calculate");
            return;
        }
    }
    for (auto& s : sessions)
        if (!s->Calculate("Recalc").ok) {
            state.SkipWithError("the warm-up calculation failed");
            return;
        }
    const auto calculate = [&](int i) {
        kd7::ProjectSession& s = *sessions[static_cast<std::size_t>(i)];
        for (int j = 0; j < n; ++j) benchmark::DoNotOptimize(s.Calculate("Recalc").ok);
    };
    const auto registers = [](int i) {
        for (int j = 0; j < n; ++j) benchmark::DoNotOptimize(RegisterWork(static_cast<std::uint64_t>(i * n + j)));
    };
    Round one, many, hostOne, hostMany;
    for (auto _ : state) {
        KeepBest(one, TimedRound(1, calculate));
        const Round rk = TimedRound(k, calculate);
        KeepBest(many, rk);
        KeepBest(hostOne, TimedRound(1, registers));
        KeepBest(hostMany, TimedRound(k, registers));
        state.SetIterationTime(rk.wall);
    }
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const double speedup = many.wall > 0 ? k * one.wall / many.wall : 0.0;
    const double target = 0.8 * std::min(k, cores);
    state.counters["threads"] = k;
    state.counters["cores"] = cores;
    state.counters["ms_per_calc_1"] = 1000.0 * one.wall / n;
    state.counters["ms_per_calc_K"] = 1000.0 * many.wall / n;
    state.counters["speedup"] = speedup;
    state.counters["speedup_target"] = target;
    state.counters["speedup_over"] = std::max(0.0, target - speedup);
    // What the threads cost on the processor (per calculation, per thread)
    // and the share of the wall time they were running: a share well under 1
    // means the system gave the process fewer cores than it has threads (a
    // loaded machine; the scheduler shares the processor out by session), so
    // the shortfall is not the calculation's. cpu_ms_per_calc_K above _1 is
    // what the threads cost each other (caches, memory) or the host's pace.
    state.counters["cpu_ms_per_calc_1"] = 1000.0 * one.cpu / n;
    state.counters["cpu_ms_per_calc_K"] = 1000.0 * many.cpu / (static_cast<double>(k) * n);
    state.counters["running_share_1"] = one.wall > 0 ? one.cpu / one.wall : 0.0;
    state.counters["running_share_K"] = many.wall > 0 ? many.cpu / (k * many.wall) : 0.0;
    const double hostSpeedup = hostMany.wall > 0 ? k * hostOne.wall / hostMany.wall : 0.0;
    state.counters["host_speedup"] = hostSpeedup;
    // The calculation's speed-up as a share of what the host gave register
    // work in the same iterations: near 1, the shortfall is the host's.
    state.counters["host_share"] = hostSpeedup > 0 ? speedup / hostSpeedup : 0.0;
    state.counters["host_ms_per_unit_1"] = 1000.0 * hostOne.wall / n;
    state.counters["host_ms_per_unit_K"] = 1000.0 * hostMany.wall / n;
}
BENCHMARK(BM_ParallelSpeedup)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseManualTime()->Iterations(8)->Unit(
    benchmark::kMillisecond);

// The parallel runner of the analyses: 4·K copies of the dwelling as jobs on
// K threads, each worker keeping one session for its jobs (RunInParallel),
// against the same jobs each in a fresh session of its own.
void BM_ParallelJobs(benchmark::State& state) {
    const unsigned k = static_cast<unsigned>(state.range(0));
    const auto s = kd7::MakeHeadlessSession(Quiet());
    if (!s->NewProject(kd7::KindDwelling)) {
        state.SkipWithError("the new project did not calculate");
        return;
    }
    std::vector<kd7::CalculationJob<float>> jobs(4 * k);
    for (auto& j : jobs) {
        j.project = s->project();
        j.take = [](kd7::ProjectSession& js) { return js.project().results.YearResultSet.TotalHeat()->Ene(0); };
    }
    const kd7::SessionFactory sessions = kd7::HeadlessJobSessions(Quiet());
    kd7::ParallelOptions o;
    o.threads = k;
    // The best of the alternated rounds of each, as in BM_ParallelSpeedup.
    double reused = 0, fresh = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(kd7::RunInParallel(jobs, sessions, o).size());
        const double r = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        t0 = Clock::now();
        kd7::RunIndexedInParallel(
            jobs.size(), [&](std::size_t i) { benchmark::DoNotOptimize(kd7::RunCalculationJob(jobs[i], sessions)); }, o);
        const double f = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        reused = reused > 0 ? std::min(reused, r) : r;
        fresh = fresh > 0 ? std::min(fresh, f) : f;
        state.SetIterationTime(r / 1000.0);
    }
    state.counters["threads"] = k;
    state.counters["ms_per_job_reused"] = reused / static_cast<double>(jobs.size());
    state.counters["ms_per_job_fresh"] = fresh / static_cast<double>(jobs.size());
}
BENCHMARK(BM_ParallelJobs)->Arg(1)->Arg(4)->UseManualTime()->Iterations(4)->Unit(benchmark::kMillisecond);

// Peak memory of one calculation: this program started again as a child
// that makes and calculates one project of the set, then calculates it once
// more, and prints its high-water resident size (VmHWM, which starts afresh
// at exec) after the first and, reset before it, after the second: what a
// new project with its calculation needs, and what one calculation of an
// open project needs, libraries and data included. Values in MB.
struct ChildPeaks {
    double newProject = -1, calculation = -1;
};
ChildPeaks ChildPeakMegabytes(int kind) {
    ChildPeaks out;
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return out;
    self[n] = '\0';
    const std::string command = "'" + std::string(self) + "' " + kOneCalculation + " " + std::to_string(kind);
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return out;
    double a = -1, b = -1;
    if (std::fscanf(child, "%lf %lf", &a, &b) != 2) a = b = -1;
    if (pclose(child) == 0 && a > 0 && b > 0) out = {a / 1024.0, b / 1024.0};
    return out;
}

void BM_PeakMemoryOneCalculation(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    ChildPeaks mb;
    for (auto _ : state) {
        mb = ChildPeakMegabytes(kind);
        if (mb.newProject < 0) {
            state.SkipWithError("the child calculation failed");
            return;
        }
    }
    state.SetLabel(KindName(kind));
    state.counters["peak_MB_calc"] = mb.calculation;
    state.counters["peak_MB_new"] = mb.newProject;
    state.counters["target_MB"] = kTargetMB;
    state.counters["MB_over_calc"] = std::max(0.0, mb.calculation - kTargetMB);
    state.counters["MB_over_new"] = std::max(0.0, mb.newProject - kTargetMB);
}
BENCHMARK(BM_PeakMemoryOneCalculation)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kd7::KeepFreedMemoryForReuse();  // as the program does
    if (argc == 3 && std::strcmp(argv[1], kOneCalculation) == 0) {
        const auto s = kd7::MakeHeadlessSession(Quiet());
        bool ok = s->NewProject(std::atoi(argv[2])) && s->project().results.ResultsCurrent;
        const double afterNew = OwnPeakKilobytes();
        // What the new project freed goes back to the system first; then
        // writing 5 to clear_refs starts the high-water mark again.
        malloc_trim(0);
        if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
            std::fputs("5", f);
            std::fclose(f);
        }
        ok = ok && s->Calculate("Recalc").ok;
        std::printf("%.0f %.0f\n", afterNew, OwnPeakKilobytes());
        return ok ? 0 : 1;
    }
    if (argc == 4 && std::strcmp(argv[1], kCalculations) == 0) {
        const int kind = std::atoi(argv[2]);
        const int n = std::atoi(argv[3]);
        if (kind < 0 || kind > 3 || n < 0) return 2;
        const auto s = kd7::MakeHeadlessSession(Quiet());
        if (!s->NewProject(kind) || !s->project().results.ResultsCurrent) return 1;
        for (int i = 0; i < n; ++i)
            if (!s->Calculate("Recalc").ok) return 1;
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
