// The programs as a user starts them: the whole process of kd7calc on a
// saved project of each default set, with --json, and --help, and the desktop
// program up to its first window (offscreen), each against one calculation
// of the set in the same run.
#include "BenchSupport.h"
#include "platform/Folders.h"
#include "platform/FreedMemory.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using kd7::bench::Clock;

constexpr double kTargetMs = 15;
constexpr double kTargetTouchedMB = 10;
constexpr double kTargetHelpMs = 5;
constexpr double kTargetWindowMs = 300;
constexpr const char* kSetNames[] = {"standard", "office", "dwelling", "school"};

// One run of a child: its wall time from the spawn to its end, and what
// getrusage tells of it.
struct Child {
    bool ok = false;
    double wallMs = 0, cpuMs = 0;
    long faults = 0;    // minor and major: the pages it touched first
    double peakMB = 0;  // its high-water resident size
};

// A child's peak counts what its parent had resident when it was started
// (the memory it began with), so this process stays small: the calculation
// it is measured against runs in a child of its own too (kOneCalculation).
constexpr const char* kOneCalculation = "--kd7-one-calculation";

// `output`, when given, gets what the child writes on its standard output.
Child RunChild(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {},
               std::string* output = nullptr) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The program's environment with `extraEnv` in place of the same names.
    std::vector<std::string> envStore(extraEnv);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const bool replaced = std::any_of(envStore.begin(), envStore.end(), [&entry](const std::string& x) {
            return entry.substr(0, entry.find('=') + 1) == std::string_view(x).substr(0, x.find('=') + 1);
        });
        if (!replaced) envp.push_back(*e);
    }
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    int pipeFds[2] = {-1, -1};
    if (output && pipe2(pipeFds, O_CLOEXEC) == 0) {
        posix_spawn_file_actions_adddup2(&fa, pipeFds[1], 1);
    } else {
        // Its output goes nowhere: the terminal's speed is no part of the start.
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    }
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    Child c;
    pid_t pid = 0;
    const auto t0 = Clock::now();
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (pipeFds[1] >= 0) close(pipeFds[1]);
    if (pipeFds[0] >= 0) {
        char buf[256];
        ssize_t got = 0;
        while (rc == 0 && (got = read(pipeFds[0], buf, sizeof buf)) > 0) output->append(buf, static_cast<std::size_t>(got));
        close(pipeFds[0]);
    }
    if (rc != 0) return c;
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid) return c;
    c.wallMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    c.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    c.cpuMs = 1e3 * (static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                     1e-6 * static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec));
    c.faults = ru.ru_minflt + ru.ru_majflt;
    c.peakMB = static_cast<double>(ru.ru_maxrss) / 1024.0;
    return c;
}

fs::path Beside(const char* program) { return kd7::ProgramFolder() / program; }

bool projectsMade = false;

// A saved project of each default set, made once by kd7calc itself.
const fs::path& ProjectFolder() {
    static const fs::path folder = [] {
        projectsMade = true;
        fs::path f = fs::temp_directory_path() / ("kd7-bench-startup-" + std::to_string(getpid()));
        fs::create_directories(f);
        for (const char* set : kSetNames)
            RunChild({Beside("kd7calc").string(), "--new", set, "--save", (f / (std::string(set) + ".kd7")).string()});
        return f;
    }();
    return folder;
}

fs::path ProjectOf(int kind) { return ProjectFolder() / (std::string(kSetNames[kind]) + ".kd7"); }

// One calculation of the set, the best of a few after a first one (the
// session made once), in ms.
double CalculationMs(int kind) {
    kd7::HeadlessOptions o;
    o.quiet = true;
    o.messages = nullptr;
    const auto s = kd7::MakeHeadlessSession(o);
    if (!s->NewProject(kind) || !s->project().results.ResultsCurrent) return 0;
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(s->Calculate("Recalc").ok);
        best = std::min(best, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return best;
}

// The same, in a child (see kOneCalculation).
double OneCalculationMs(int kind) {
    std::string out;
    const Child c = RunChild({fs::read_symlink("/proc/self/exe").string(), kOneCalculation, std::to_string(kind)}, {}, &out);
    return c.ok ? std::atof(out.c_str()) : 0;
}

// Runs `args` once per iteration; the counters are the means over the
// iterations (best_ms the fastest), against one calculation of `kind`.
void RunStartUp(benchmark::State& state, const std::vector<std::string>& args, int kind, double targetMs,
                const std::vector<std::string>& extraEnv = {}) {
    if (!fs::exists(args.front())) {
        state.SkipWithError((args.front() + " is not built").c_str());
        return;
    }
    const double calcMs = OneCalculationMs(kind);
    double wall = 0, cpu = 0, faults = 0, peak = 0, best = 1e9;
    for (auto _ : state) {
        const Child c = RunChild(args, extraEnv);
        if (!c.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(c.wallMs / 1e3);
        wall += c.wallMs, cpu += c.cpuMs, faults += static_cast<double>(c.faults);
        peak = std::max(peak, c.peakMB), best = std::min(best, c.wallMs);
    }
    const double n = std::max<double>(1, static_cast<double>(state.iterations()));
    const double ms = wall / n;
    const double touchedMB = faults / n * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
    state.SetLabel(kSetNames[kind]);
    state.counters["ms"] = ms;
    state.counters["best_ms"] = best;
    state.counters["cpu_ms"] = cpu / n;
    state.counters["faults"] = faults / n;
    state.counters["touched_MB"] = touchedMB;
    state.counters["peak_MB"] = peak;
    state.counters["calc_ms"] = calcMs;
    state.counters["per_calc"] = calcMs > 0 ? ms / calcMs : 0;
    state.counters["target_ms"] = targetMs;
    state.counters["ms_over"] = std::max(0.0, ms - targetMs);
}

// kd7calc PROJECT for default set k (0 standard, 1 office, 2 dwelling, 3 school).
void BM_Kd7calcProject(benchmark::State& state) {
    const int kind = static_cast<int>(state.range(0));
    RunStartUp(state, {Beside("kd7calc").string(), ProjectOf(kind).string()}, kind, kTargetMs);
    state.counters["target_touched_MB"] = kTargetTouchedMB;
}
BENCHMARK(BM_Kd7calcProject)->DenseRange(0, 3)->UseManualTime()->Unit(benchmark::kMillisecond);

// kd7calc --json on the office.
void BM_Kd7calcJson(benchmark::State& state) {
    RunStartUp(state, {Beside("kd7calc").string(), "--json", ProjectOf(kd7::KindOffice).string()}, kd7::KindOffice,
               kTargetMs);
}
BENCHMARK(BM_Kd7calcJson)->UseManualTime()->Unit(benchmark::kMillisecond);

// kd7calc --help.
void BM_Kd7calcHelp(benchmark::State& state) {
    RunStartUp(state, {Beside("kd7calc").string(), "--help"}, kd7::KindOffice, kTargetHelpMs);
}
BENCHMARK(BM_Kd7calcHelp)->UseManualTime()->Unit(benchmark::kMillisecond);

// The desktop program from its start to its first window on screen
// (offscreen; the program ends there, as KD7_EXIT_AT_FIRST_WINDOW asks),
// with its settings in a folder of its own, as on a first start.
void BM_DesktopFirstWindow(benchmark::State& state) {
    const fs::path home = ProjectFolder() / "home";
    fs::create_directories(home);
    RunStartUp(state, {Beside("kd7").string()}, kd7::KindOffice, kTargetWindowMs,
               {"QT_QPA_PLATFORM=offscreen", "KD7_EXIT_AT_FIRST_WINDOW=1", "XDG_CONFIG_HOME=" + (home / "config").string(),
                "XDG_DATA_HOME=" + (home / "data").string()});
}
BENCHMARK(BM_DesktopFirstWindow)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kd7::KeepFreedMemoryForReuse();  // as the programs do
    if (argc == 3 && std::string_view(argv[1]) == kOneCalculation) {
        std::printf("%.6f\n", CalculationMs(std::atoi(argv[2])));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    if (projectsMade) fs::remove_all(ProjectFolder(), ec);
    return 0;
}
