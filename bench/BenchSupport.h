#pragma once
// What the benchmark programs share: timed rounds of worker threads, the
// register work that measures what the host gives K threads, and the
// process's own peak memory.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace kd7::bench {

using Clock = std::chrono::steady_clock;

// Processor time of the calling thread in seconds.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Wall time of `threads` workers, worker i doing work(i); the clock starts
// when all of them have started. `cpu` gets the workers' own processor time
// over their work, summed.
struct Round {
    double wall = 0, cpu = 0;
};
template <class Work>
Round TimedRound(int threads, const Work& work) {
    std::atomic<int> waiting{threads};
    std::atomic<bool> go{false};
    std::vector<double> cpu(static_cast<std::size_t>(threads), 0.0);
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int i = 0; i < threads; ++i)
        pool.emplace_back([&, i] {
            waiting.fetch_sub(1);
            while (!go.load(std::memory_order_acquire)) std::this_thread::yield();
            const double c0 = ThreadCpuSeconds();
            work(i);
            cpu[static_cast<std::size_t>(i)] = ThreadCpuSeconds() - c0;
        });
    while (waiting.load() > 0) std::this_thread::yield();
    const auto t0 = Clock::now();
    go.store(true, std::memory_order_release);
    for (auto& t : pool) t.join();
    Round r;
    r.wall = std::chrono::duration<double>(Clock::now() - t0).count();
    for (const double c : cpu) r.cpu += c;
    return r;
}

// The best of two rounds by wall time.
inline void KeepBest(Round& best, const Round& r) {
    if (best.wall == 0 || r.wall < best.wall) best = r;
}

// A piece of work about as long as one calculation that touches no memory:
// eight independent integer chains in registers. Its speed-up on K threads
// is what the machine gives K threads that share nothing, so it tells a
// shortfall of the host (its cores' pace moving under other work) from one
// of the calculation.
inline std::uint64_t RegisterWork(std::uint64_t seed) {
    std::uint64_t x0 = seed, x1 = seed + 1, x2 = seed + 2, x3 = seed + 3, x4 = seed + 4, x5 = seed + 5,
                  x6 = seed + 6, x7 = seed + 7;
    for (std::uint64_t i = 0; i < 600000; ++i) {
        x0 += i;
        x1 ^= i;
        x2 += x0;
        x3 ^= x1;
        x4 += i;
        x5 ^= x4;
        x6 += x2;
        x7 ^= x3;
        // Keeps the chains in registers, one step per pass (no vector form).
        asm volatile("" : "+r"(x0), "+r"(x1), "+r"(x2), "+r"(x3), "+r"(x4), "+r"(x5), "+r"(x6), "+r"(x7));
    }
    return x0 ^ x1 ^ x2 ^ x3 ^ x4 ^ x5 ^ x6 ^ x7;
}

// The high-water resident size of this process in kB (VmHWM), or -1.
inline double OwnPeakKilobytes() {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    double kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmHWM: %lf", &kb) == 1) break;
    std::fclose(f);
    return kb;
}


}  // namespace kd7::bench
