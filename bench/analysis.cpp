// The analyses on their one runner, on the default office at Stockholm: the
// measures analysis of the office-renovation package, a U-value study and a
// series of variant columns. Each reports its time per variant against one
// calculation of the same building (`per_calc`, target at most 1.5), with K
// threads its speed-up over one thread against what the host gave K threads
// of register work in the same iterations (`host_share`, target at least
// 0.8), and the peak memory of a process that runs the analysis alone
// (`peak_MB`, target below 100 MB, whatever the number of variants). With
// `pool:1` the analyses keep their workers in the open session's pool, as the
// desktop and kd7calc do: every analysis after the first makes no session.
#include "BenchSupport.h"
#include "analysis/AnalysisSteps.h"
#include "analysis/AutoAnalys.h"
#include "analysis/MeasureVariants.h"
#include "analysis/series/ParametricStudy.h"
#include "analysis/series/SeriesRun.h"
#include "platform/FreedMemory.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "results/ResultUnits.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTexts.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace kd7::bench;
namespace fs = std::filesystem;

constexpr double kTargetPerCalc = 1.5, kTargetShare = 0.8, kTargetMB = 100;
// `--kd7-analysis WHICH COUNT THREADS [R]`: the analysis alone in this
// process (with R, R + 1 times over the open session's pool), then its
// high-water resident size in kB on the standard output.
constexpr const char* kAnalysisChild = "--kd7-analysis";
// `--kd7-series-book FILE N`: writes the benchmark's series workbook of N
// variant columns to FILE (for comparing what two builds' series write).
constexpr const char* kSeriesBook = "--kd7-series-book";

enum Which { kAuto = 0, kStudy = 1, kSeries = 2 };

kd7::HeadlessOptions Quiet() {
    kd7::HeadlessOptions o;
    o.quiet = true;
    o.messages = nullptr;
    return o;
}

std::unique_ptr<kd7::ProjectSession> Office() {
    auto s = kd7::MakeHeadlessSession(Quiet());
    if (!s->NewProject(kd7::KindOffice) || !s->project().results.ResultsCurrent) return nullptr;
    return s;
}

// One calculation of the open project, the best of a few, in ms.
double OneCalculationMs(kd7::ProjectSession& s) {
    double best = 0;
    for (int i = 0; i < 10; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(s.Calculate("Recalc").ok);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        best = best > 0 ? std::min(best, ms) : ms;
    }
    return best;
}

// A series workbook of `columns` variant columns C.. (column B with the
// floor area stepped) at `book`; false when it could not be made.
bool WriteSeriesBook(const kd7::KD7module& p, int columns, const fs::path& book) {
    kd7::MapTextTable texts;
    if (!kd7::WriteSeriesTemplate(p, book, texts, 1).ok) return false;
    kd7::XlsxEditor e = kd7::XlsxEditor::Open(book);
    const kd7::XlsxReader r = kd7::XlsxReader::Open(book);
    for (int col = 3; col < 3 + columns; ++col) {
        for (int row = 3; row <= 124; ++row) {
            const kd7::XlsxValue v = r.Cell("Input data", row, 2);
            if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", row, col, *d);
            else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, col, *t);
        }
        e.SetNumber("Input data", 60, col, 400 + 5 * col);
    }
    e.Save(book);
    return true;
}

// The same, made once in the benchmark's own folder.
fs::path SeriesBook(const kd7::KD7module& p, int columns) {
    const fs::path dir = fs::temp_directory_path() / ("kd7_bench_series_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const fs::path book = dir / ("series_" + std::to_string(columns) + ".xlsx");
    if (fs::exists(book)) return book;
    return WriteSeriesBook(p, columns, book) ? book : fs::path();
}

// The analysis on `threads` threads; the variants it calculated (0: it failed).
// `pooled`: its workers are kept in the open session's pool, as the desktop
// and kd7calc keep them, so an analysis after the first makes no session.
// What a measures analysis's calculator did (the last analysis run).
struct StepCounts {
    int batches = 0;
    std::size_t calculations = 0;
};

int RunAnalysis(kd7::ProjectSession& s, Which which, int count, unsigned threads, bool pooled = false,
                StepCounts* counts = nullptr) {
    kd7::ParallelOptions o;
    o.threads = threads;
    // As kd7calc makes them: the workers take the open session's language reading.
    kd7::HeadlessOptions jobs = Quiet();
    jobs.languageTexts = s.services().languageTexts;
    if (pooled) jobs.workerPool = s.services().workerPool;
    const kd7::KD7module& p = s.project();
    switch (which) {
    case kAuto: {
        kd7::TotalAnalysClass a;
        a.SetAntalÅtgärder(0);
        kd7::TakeEconomyPrices(a, p.economy);
        kd7::SetPackageOfName(a, "office-renovation", p.building.Bv_Roof(0));
        // As kd7calc runs it: over the open project, shared.
        kd7::ProjectStepCalculator steps(std::shared_ptr<const kd7::KD7module>(std::shared_ptr<void>(), &p),
                                         std::shared_ptr<const kd7::ShemaGrupp>(std::shared_ptr<void>(), &s.services().settings.GS()),
                                         a, kd7::HeadlessJobSessions(jobs), o);
        const kd7::AutoAnalysResult r = kd7::AutoAnalys(a, steps, kd7::AutoAnalysOptionsOf(p));
        if (counts) *counts = {steps.batches(), steps.calculations()};
        return r.ran ? r.ActualSimulations : 0;
    }
    case kStudy: {
        // `count` values 0.1, 0.11, … (191: 0.1 … 2.0).
        const double max = 0.1 + 0.01 * (count - 1) + 0.005;
        const kd7::StudyTable t = kd7::RunBuildingStudy(p, kd7::StudyParameter::UValue, 0, 0.1, max, 0.01,
                                                        kd7::HeadlessJobSessions(jobs), o);
        return static_cast<int>(std::count(t.ran.begin(), t.ran.end(), true));
    }
    case kSeries: {
        const fs::path book = SeriesBook(p, count);
        if (book.empty()) return 0;
        kd7::SeriesRequest q;
        q.workbook = book;
        q.firstColumn = "C";
        q.lastColumn = kd7::ColText(2 + count);
        q.total = true;
        kd7::HeadlessDialogs ui(nullptr, true);
        kd7::MapTextTable texts;
        const kd7::SeriesOutcome out =
            kd7::RunSeries(p, q, texts, kd7::ResultUnits{}, 1, ui, kd7::HeadlessJobSessions(jobs), o);
        return out.ok ? out.calculated : 0;
    }
    }
    return 0;
}

// The peak memory of a child that runs the analysis alone, MB (-1: failed).
double ChildPeakMB(Which which, int count, unsigned threads) {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return -1;
    self[n] = '\0';
    const std::string command = "'" + std::string(self) + "' " + kAnalysisChild + " " + std::to_string(which) + " " +
                                std::to_string(count) + " " + std::to_string(threads);
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return -1;
    double kb = -1;
    if (std::fscanf(child, "%lf", &kb) != 1) kb = -1;
    return pclose(child) == 0 && kb > 0 ? kb / 1024.0 : -1;
}

// Each iteration runs the analysis on one thread and, with K > 1, on K
// threads, and the register work on 1 and K threads; the best of each over
// the iterations is compared (a disturbance only adds time). `pooled`: the
// analyses keep their workers in the open session's pool (the first
// iteration makes them, the others take them).
void RunBenchmark(benchmark::State& state, Which which, int count, unsigned k, bool pooled = false) {
    const auto s = Office();
    if (!s) {
        state.SkipWithError("the office did not calculate");
        return;
    }
    const double calcMs = OneCalculationMs(*s);
    if (which == kSeries) SeriesBook(s->project(), count);
    double one = 0, many = 0, hostOne = 0, hostMany = 0;
    int variants = 0;
    StepCounts counts;  // of the last run on K threads
    constexpr int units = 20;
    const auto registers = [](int i) {
        for (int j = 0; j < units; ++j) benchmark::DoNotOptimize(RegisterWork(static_cast<std::uint64_t>(i * units + j)));
    };
    for (auto _ : state) {
        auto timed = [&](unsigned threads) {
            const auto t0 = Clock::now();
            variants = RunAnalysis(*s, which, count, threads, pooled, &counts);
            return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        };
        const double t1 = timed(1);
        one = one > 0 ? std::min(one, t1) : t1;
        double tk = t1;
        if (k > 1) {
            tk = timed(k);
            many = many > 0 ? std::min(many, tk) : tk;
            const Round h1 = TimedRound(1, registers), hk = TimedRound(static_cast<int>(k), registers);
            hostOne = hostOne > 0 ? std::min(hostOne, h1.wall) : h1.wall;
            hostMany = hostMany > 0 ? std::min(hostMany, hk.wall) : hk.wall;
        }
        if (variants == 0) {
            state.SkipWithError("the analysis did not run");
            return;
        }
        state.SetIterationTime(tk / 1000.0);
    }
    const double perVariant = one / variants;
    state.counters["variants"] = variants;
    state.counters["threads"] = k;
    state.counters["ms_per_calc"] = calcMs;
    state.counters["ms_per_variant"] = perVariant;
    state.counters["per_calc"] = perVariant / calcMs;
    state.counters["per_calc_over"] = std::max(0.0, perVariant / calcMs - kTargetPerCalc);
    if (k > 1) {
        const double speedup = many > 0 ? one / many : 0.0;
        const double host = hostMany > 0 ? k * hostOne / hostMany : 0.0;
        state.counters["ms_per_variant_K"] = many / variants;
        state.counters["speedup"] = speedup;
        state.counters["host_speedup"] = host;
        state.counters["host_share"] = host > 0 ? speedup / host : 0.0;
        state.counters["host_share_over"] = std::max(0.0, kTargetShare - (host > 0 ? speedup / host : 0.0));
        if (which == kAuto) {
            // Load aside: the batches waited for, and the calculations made
            // (more than `variants` when a guess was wrong).
            state.counters["batches_K"] = counts.batches;
            state.counters["calculated_K"] = static_cast<double>(counts.calculations);
        }
    }
    const double mb = ChildPeakMB(which, count, k);
    state.counters["peak_MB"] = mb;
    state.counters["MB_over"] = std::max(0.0, mb - kTargetMB);
}

void BM_AutoAnalysis(benchmark::State& state) {
    RunBenchmark(state, kAuto, 0, static_cast<unsigned>(state.range(0)), state.range(1) != 0);
}
BENCHMARK(BM_AutoAnalysis)
    ->ArgNames({"threads", "pool"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({8, 0})
    ->Args({8, 1})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

void BM_Study(benchmark::State& state) {
    RunBenchmark(state, kStudy, static_cast<int>(state.range(0)), static_cast<unsigned>(state.range(1)),
                 state.range(2) != 0);
}
BENCHMARK(BM_Study)
    ->ArgNames({"values", "threads", "pool"})
    ->Args({191, 1, 0})
    ->Args({191, 1, 1})
    ->Args({191, 8, 0})
    ->Args({191, 8, 1})
    ->Args({1910, 1, 0})
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

void BM_Series(benchmark::State& state) {
    RunBenchmark(state, kSeries, static_cast<int>(state.range(0)), static_cast<unsigned>(state.range(1)),
                 state.range(2) != 0);
}
BENCHMARK(BM_Series)
    ->ArgNames({"columns", "threads", "pool"})
    ->Args({50, 1, 0})
    ->Args({50, 1, 1})
    ->Args({50, 8, 0})
    ->Args({50, 8, 1})
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// What a worker pays before its first variant: a new session of the share
// the analyses use, and a copy of the open project (its 40 result sets
// among it). Counted as cost, not compared with a target.
void BM_NewWorkerSession(benchmark::State& state) {
    auto options = Quiet();
    options.workDirOnFirstUse = true;
    options.languageTexts = kd7::MakeSharedLanguageTexts();
    benchmark::DoNotOptimize(kd7::MakeHeadlessSession(options));  // the share's one reading
    for (auto _ : state) benchmark::DoNotOptimize(kd7::MakeHeadlessSession(options));
}
BENCHMARK(BM_NewWorkerSession)->Unit(benchmark::kMillisecond);

void BM_ProjectCopy(benchmark::State& state) {
    const auto s = Office();
    if (!s) {
        state.SkipWithError("the office did not calculate");
        return;
    }
    for (auto _ : state) {
        kd7::KD7module copy = s->project();
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_ProjectCopy)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kd7::KeepFreedMemoryForReuse();  // as the program does
    if (argc == 4 && std::strcmp(argv[1], kSeriesBook) == 0) {
        const auto s = Office();
        return s && WriteSeriesBook(s->project(), std::atoi(argv[3]), argv[2]) ? 0 : 1;
    }
    if ((argc == 5 || argc == 6) && std::strcmp(argv[1], kAnalysisChild) == 0) {
        const auto s = Office();
        if (!s) return 1;
        const int which = std::atoi(argv[2]);
        if (which < kAuto || which > kSeries) return 2;
        // With a fifth argument R: the analysis R + 1 times with its workers
        // kept in the open session's pool (a profile of the runs after the
        // first, less one of R = 0, shows what a pooled analysis costs).
        const int again = argc == 6 ? std::atoi(argv[5]) : -1;
        int ran = 0;
        for (int r = 0; r <= std::max(again, 0); ++r)
            ran = RunAnalysis(*s, static_cast<Which>(which), std::atoi(argv[3]),
                              static_cast<unsigned>(std::atoi(argv[4])), again >= 0);
        std::printf("%.0f\n", OwnPeakKilobytes());
        std::error_code ec;
        fs::remove_all(fs::temp_directory_path() / ("kd7_bench_series_" + std::to_string(getpid())), ec);
        return ran > 0 ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const fs::path dir = fs::temp_directory_path() / ("kd7_bench_series_" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
