// Starts and stops parallel runs of every shape many times over, to show
// that every run ends for every worker and that kept threads end when their
// owner lets them go, whatever moment a stop, a failure or the end comes at.
// A run, or the end of its threads, that takes longer than its limit fails
// the program with every thread's stack printed first.
//
//   stress_parallel_runs [rounds] [seconds a run may take] [ends]
//
// `ends` keeps the ends whose names hold it ("stop": the stops only).
// One round runs every shape with a stop after job k for every k (from the
// caller's thread and from a job), a failing job k, and no stop.
#include "session/ParallelRuns.h"

#include "Watchdog.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using kd7::KeptWorkerThreads;
using kd7::ParallelOptions;

enum class Shape { Plain, Gated, More, MoreAgain, MoreNone, Prelude, FewJobs, OneThread, Fresh };
const char* Name(Shape s) {
    switch (s) {
        case Shape::Plain: return "plain";
        case Shape::Gated: return "gated";
        case Shape::More: return "with more";
        case Shape::MoreAgain: return "with more, asked again";
        case Shape::MoreNone: return "with more that adds none";
        case Shape::Prelude: return "with a prelude";
        case Shape::FewJobs: return "fewer jobs than threads";
        case Shape::OneThread: return "one thread";
        case Shape::Fresh: return "threads of its own";
    }
    return "?";
}

enum class End { None, StopFromCaller, StopFromJob, JobThrows, StartThrows };
const char* Name(End e) {
    switch (e) {
        case End::None: return "no stop";
        case End::StopFromCaller: return "stop from the caller";
        case End::StopFromJob: return "stop from a job";
        case End::JobThrows: return "a job throws";
        case End::StartThrows: return "a worker's start throws";
    }
    return "?";
}

// A few microseconds of work, different each time, so that the threads
// meet at ever other moments.
void Busy(std::minstd_rand& r) {
    const unsigned spins = r() % 2000;
    volatile unsigned x = 0;
    for (unsigned i = 0; i < spins; ++i) x = x + i;
    if (r() % 16 == 0) std::this_thread::yield();
}

struct Failure {
    std::string what;
};

// One run of `shape` with `end` at job k; the pool is destroyed right after.
void OneRun(Shape shape, End end, std::size_t k, unsigned threads, std::uint32_t seed) {
    const std::size_t n = shape == Shape::FewJobs ? std::max<std::size_t>(1, threads / 2) : 3 * threads + 1;
    const unsigned t = shape == Shape::OneThread ? 1 : threads;
    std::atomic<bool> stopFlag{false};
    std::atomic<std::size_t> done{0};
    std::vector<std::atomic<int>> ran(8 * n + 8);
    ParallelOptions o;
    o.threads = t;
    if (shape == Shape::Gated || end == End::StopFromCaller) o.progress = [](std::size_t, std::size_t) {};
    if (end == End::StopFromCaller) o.stopRequested = [&] { return done.load() >= k; };
    if (end == End::StopFromJob) o.stopFlag = &stopFlag;
    const auto work = [&](std::size_t i, unsigned w) {
        thread_local std::minstd_rand r;
        r.seed(seed + static_cast<std::uint32_t>(i) * 7919u + w);
        Busy(r);
        // The job that stops or fails is slow now and then: the others have
        // ended and wait for it (or for more jobs) when it does.
        if (i == k && end != End::None && r() % 2 == 0) std::this_thread::sleep_for(std::chrono::microseconds(r() % 3000));
        if (i < ran.size()) ran[i].fetch_add(1);
        if (end == End::StopFromJob && i == k) stopFlag.store(true);
        if (end == End::JobThrows && i == k) {
            done.fetch_add(1);
            throw std::runtime_error("job failed");
        }
        done.fetch_add(1);
    };
    std::atomic<int> starts{0};
    const std::function<bool(unsigned)> start = [&](unsigned w) {
        if (end == End::StartThrows && w == k % t) throw std::runtime_error("start failed");
        starts.fetch_add(1);
        return true;
    };
    std::atomic<int> asks{0};
    const std::function<std::size_t(std::size_t)> more = [&](std::size_t running) -> std::size_t {
        const int a = asks.fetch_add(1);
        // Adds a few jobs the first times, then none (once while jobs still run).
        if (a < 3 && shape != Shape::MoreNone) return 2;
        (void)running;
        return 0;
    };
    const bool withMore = shape == Shape::More || shape == Shape::MoreAgain || shape == Shape::MoreNone;
    const bool withStart = end == End::StartThrows || (seed & 1u) != 0;

    bool threw = false;
    std::vector<bool> out;
    if (shape == Shape::Fresh) {
        try {
            out = kd7::RunIndexedInParallelOnWorkers(n, work, o, withStart ? start : std::function<bool(unsigned)>{});
        } catch (const std::runtime_error&) {
            threw = true;
        }
    } else {
        auto pool = std::make_unique<KeptWorkerThreads>(t);
        if (shape == Shape::Prelude) pool->Prelude([&](unsigned w) {
            std::minstd_rand r(seed + w);
            Busy(r);
        });
        try {
            out = pool->Run(n, work, o, withStart ? start : std::function<bool(unsigned)>{},
                            withMore ? more : std::function<std::size_t(std::size_t)>{}, shape == Shape::MoreAgain);
        } catch (const std::runtime_error&) {
            threw = true;
        }
        // A second run on the same threads after a stop (a stopped pass
        // followed by the next) must run from the start again.
        if ((seed & 2u) != 0 && !threw) {
            ParallelOptions plain;
            plain.threads = t;
            std::atomic<std::size_t> second{0};
            pool->Run(n, [&](std::size_t, unsigned) { second.fetch_add(1); }, plain);
            if (second.load() != n) throw Failure{"a run after a stopped run did not run every job"};
        }
        pool.reset();
    }
    for (std::size_t i = 0; i < ran.size(); ++i)
        if (ran[i].load() > 1) throw Failure{"job " + std::to_string(i) + " ran twice"};
    // A job that throws reaches the caller; a worker's start may not come
    // at all (the others may have run every job before it came).
    const bool mayThrow = end == End::JobThrows || end == End::StartThrows;
    if (threw && !mayThrow) throw Failure{"a run threw without a failure"};
    if (!threw && end == End::JobThrows && k < n) throw Failure{"a job's failure did not reach the caller"};
    if (end == End::None && !withMore && !out.empty()) {
        for (std::size_t i = 0; i < n; ++i)
            if (!out[i]) throw Failure{"job " + std::to_string(i) + " of a run without a stop did not run"};
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long rounds = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20;
    const double limit = argc > 2 ? std::strtod(argv[2], nullptr) : 5.0;
    if (rounds <= 0 || !(limit > 0)) {
        std::fprintf(stderr, "usage: %s [rounds] [seconds a run may take]\n", argv[0]);
        return 1;
    }
    const unsigned threads = std::max(2u, std::min(8u, std::thread::hardware_concurrency()));
    kd7::test::Watchdog watchdog;
    const Shape shapes[] = {Shape::Plain,   Shape::Gated,   Shape::More,      Shape::MoreAgain, Shape::MoreNone,
                            Shape::Prelude, Shape::FewJobs, Shape::OneThread, Shape::Fresh};
    const End ends[] = {End::None, End::StopFromCaller, End::StopFromJob, End::JobThrows, End::StartThrows};
    long runs = 0;
    const auto began = std::chrono::steady_clock::now();
    for (long round = 0; round < rounds; ++round)
        for (Shape shape : shapes)
            for (End end : ends) {
                if (argc > 3 && std::string(Name(end)).find(argv[3]) == std::string::npos) continue;
                const std::size_t jobs = 3 * threads + 2;
                for (std::size_t k = 0; k < (end == End::None ? 1 : jobs); ++k) {
                    const auto seed = static_cast<std::uint32_t>(round * 1000003 + k * 31 + static_cast<int>(end));
                    watchdog.Arm(limit, [=] {
                        return std::string("a run ") + Name(shape) + ", " + Name(end) + " at job " +
                               std::to_string(k) + ", round " + std::to_string(round);
                    });
                    try {
                        OneRun(shape, end, k, threads, seed);
                    } catch (const Failure& f) {
                        std::fprintf(stderr, "stress: %s, %s at job %zu, round %ld: %s\n", Name(shape), Name(end),
                                     k, round, f.what.c_str());
                        return 1;
                    }
                    watchdog.Disarm();
                    ++runs;
                }
            }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    std::printf("stress: %ld runs of parallel jobs started, stopped and ended in %.1f s on %u threads\n", runs, secs,
                threads);
    std::printf("1 passed, 0 failed\n");
    return 0;
}
