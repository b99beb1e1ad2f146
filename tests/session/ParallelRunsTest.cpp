// The parallel runner: the results of a serial run, in job order, whatever
// the threads; a failing job fails alone; a stop keeps what finished and
// begins nothing new. The whole-project case calculates real projects in
// sessions of their own.
#include "QuietSession.h"
#include "TempDir.h"
#include "Watchdog.h"

#include "session/ParallelRuns.h"
#include "session/VariantRuns.h"
#include "session/WorkerSessionPool.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace kd7;

TEST(ParallelRuns, IndexedJobsGiveTheSerialResultsInOrder) {
    struct Case {
        const char* what;
        std::size_t jobs;
        unsigned threads;
        int failing;       // job that throws in its own step, -1 none
        int stopAfter;     // the job whose step asks for a stop, -1 none
    };
    const Case cases[] = {{"one job", 1, 4, -1, -1},
                          {"more jobs than threads", 9, 3, -1, -1},
                          {"a job that fails", 5, 2, 2, -1},
                          {"a stop after the second result", 6, 1, -1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> stop{false};
        std::atomic<int> begun{0};
        std::vector<int> out(c.jobs, -1);
        std::vector<std::string> failed(c.jobs);
        ParallelOptions o;
        o.threads = c.threads;
        o.stopFlag = &stop;
        std::size_t lastDone = 0, told = 0;
        o.progress = [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, c.jobs);
            EXPECT_GT(done, lastDone);
            lastDone = done;
            ++told;
        };
        const std::vector<bool> ran = RunIndexedInParallel(
            c.jobs,
            [&](std::size_t i) {
                ++begun;
                // Later jobs finish first, so the order is the runner's doing.
                std::this_thread::sleep_for(std::chrono::milliseconds(2 * int(c.jobs - i)));
                if (int(i) == c.failing) {
                    failed[i] = "failed";
                    return;
                }
                out[i] = int(i * i);
                if (int(i) == c.stopAfter) stop = true;
            },
            o);
        const std::size_t expectedRan = c.stopAfter >= 0 ? std::size_t(c.stopAfter) + 1 : c.jobs;
        EXPECT_EQ(begun.load(), int(expectedRan));
        EXPECT_EQ(lastDone, expectedRan);
        EXPECT_GE(told, 1u);
        for (std::size_t i = 0; i < c.jobs; ++i) {
            EXPECT_EQ(bool(ran[i]), i < expectedRan) << i;
            if (i >= expectedRan) EXPECT_EQ(out[i], -1) << i;
            else if (int(i) == c.failing) EXPECT_EQ(failed[i], "failed");
            else EXPECT_EQ(out[i], int(i * i)) << i;
        }
    }
}

TEST(ParallelRuns, AStopAskedOnTheCallersThreadBeginsNothingNew) {
    std::atomic<int> begun{0};
    std::atomic<bool> release{false};
    ParallelOptions o;
    o.threads = 2;
    o.stopRequested = [&] { return begun.load() >= 2; };
    const std::vector<bool> ran = RunIndexedInParallel(
        20,
        [&](std::size_t) {
            ++begun;
            // Held until the caller has seen both begin and asked for the stop.
            for (int k = 0; k < 200 && !release; ++k) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            release = true;
        },
        o);
    EXPECT_LE(begun.load(), 4);
    EXPECT_GE(begun.load(), 2);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), true), begun.load());
}

// However quick the jobs, a stop asked after the k-th has ended begins none
// after it on one worker; with K workers the ones under way end and fewer
// than K more may have begun unseen by the caller.
TEST(ParallelRuns, AStopAfterQuickJobsBeginsNoneLaterOnOneWorkerAndFewOnMore) {
    for (unsigned threads : {1u, 3u}) {
        SCOPED_TRACE(threads);
        std::size_t told = 0;
        ParallelOptions o;
        o.threads = threads;
        o.progress = [&told](std::size_t done, std::size_t) { told = done; };
        o.stopRequested = [&told] { return told >= 3; };
        std::atomic<int> begun{0};
        const std::vector<bool> ran = RunIndexedInParallel(200, [&](std::size_t) { ++begun; }, o);
        const auto count = std::count(ran.begin(), ran.end(), true);
        EXPECT_EQ(count, begun.load());
        EXPECT_GE(count, 3);
        if (threads == 1) EXPECT_EQ(count, 3);
        else EXPECT_LE(count, 3 + 3 * static_cast<int>(threads));
    }
}

// Threads kept from one run to the next: run after run on the same three
// threads, each gives the serial results in order on its first
// min(3, n) workers; a stop or a worker kept out ends only its own run.
TEST(ParallelRuns, KeptThreadsRunBatchAfterBatchAsThreadsMadeForEachRun) {
    struct Case {
        const char* what;
        std::size_t jobs;
        int stopAfter;  // the job whose step sets the stop, -1 none
        int keptOut;    // the worker whose start keeps it out, -1 none
    };
    const Case cases[] = {{"more jobs than threads", 7, -1, -1},
                          {"one job", 1, -1, -1},
                          {"no job", 0, -1, -1},
                          {"a stop after the second job", 9, 1, -1},
                          {"after the stop, every job again", 5, -1, -1},
                          {"a worker kept out", 6, -1, 1},
                          {"every worker again", 4, -1, -1}};
    KeptWorkerThreads threads(3);
    std::mutex m;
    std::vector<std::thread::id> ids;  // every thread that ran a job
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> stop{false};
        ParallelOptions o;
        o.stopFlag = &stop;
        // One worker at a time where the stop must fall after a known job.
        o.threads = c.stopAfter >= 0 ? 1 : 0;
        std::vector<int> out(c.jobs, -1);
        std::atomic<unsigned> highest{0};
        const std::vector<bool> ran = threads.Run(
            c.jobs,
            [&](std::size_t i, unsigned w) {
                {
                    std::lock_guard lock(m);
                    if (std::find(ids.begin(), ids.end(), std::this_thread::get_id()) == ids.end())
                        ids.push_back(std::this_thread::get_id());
                }
                unsigned h = highest.load();
                while (w > h && !highest.compare_exchange_weak(h, w)) {
                }
                EXPECT_NE(int(w), c.keptOut);
                out[i] = int(i * i);
                if (int(i) == c.stopAfter) stop = true;
            },
            o, [&](unsigned w) { return int(w) != c.keptOut; });
        const std::size_t expected = c.stopAfter >= 0 ? std::size_t(c.stopAfter) + 1 : c.jobs;
        ASSERT_EQ(ran.size(), c.jobs);
        for (std::size_t i = 0; i < c.jobs; ++i) {
            EXPECT_EQ(bool(ran[i]), i < expected) << i;
            EXPECT_EQ(out[i], i < expected ? int(i * i) : -1) << i;
        }
        if (c.jobs > 0) {
            EXPECT_LT(highest.load(), std::min<std::size_t>(c.jobs, 3));
        }
    }
    EXPECT_LE(ids.size(), 3u) << "the same threads every run";
    EXPECT_EQ(threads.threads(), 3u);
}

// Every worker keeping out of a run of kept threads: the jobs do not run and
// the run ends.
TEST(ParallelRuns, KeptThreadsAllKeptOutRunNothing) {
    KeptWorkerThreads threads(2);
    std::atomic<int> begun{0};
    const std::vector<bool> ran =
        threads.Run(5, [&](std::size_t, unsigned) { ++begun; }, {}, [](unsigned) { return false; });
    EXPECT_EQ(begun.load(), 0);
    EXPECT_EQ(std::count(ran.begin(), ran.end(), true), 0);
    // And the threads still take the next run.
    const std::vector<bool> next = threads.Run(4, [&](std::size_t, unsigned) { ++begun; }, {});
    EXPECT_EQ(std::count(next.begin(), next.end(), true), 4);
    EXPECT_EQ(begun.load(), 4);
}

// Every worker leaves a run however it ends, so the threads end when their
// owner lets them go: a stop set inside a job while the other workers wait
// for the caller to add jobs, a job or a worker's start that throws (the
// caller gets the throw, once every worker is out). A worker that never
// leaves hangs the threads' end: the watchdog ends the test with every
// thread's stack.
TEST(ParallelRuns, EveryWorkerLeavesARunHoweverItEndsAndTheThreadsEnd) {
    enum class How { StopInAJob, JobThrows, StartThrows };
    struct Case {
        const char* what;
        How how;
        bool kept;  // kept threads, else threads of the run's own
    };
    const Case cases[] = {{"a stop in a job while others wait for more", How::StopInAJob, true},
                          {"a job throws while others wait for more", How::JobThrows, true},
                          {"a worker's start throws", How::StartThrows, true},
                          {"a job throws, threads of its own", How::JobThrows, false},
                          {"a stop in a job, threads of its own", How::StopInAJob, false}};
    kd7::test::Watchdog watchdog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        watchdog.Arm(60, [&] { return std::string("a run with ") + c.what; });
        std::atomic<bool> stop{false};
        ParallelOptions o;
        o.stopFlag = &stop;
        o.threads = 2;
        // Job 1 ends at once, its worker asks for more while job 0 still
        // runs (none yet) and then waits; job 0 then stops or fails.
        const auto work = [&](std::size_t i, unsigned) {
            if (i != 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            if (c.how == How::StopInAJob) stop = true;
            if (c.how == How::JobThrows) throw std::runtime_error("job 0 failed");
        };
        std::atomic<int> started{0};
        const std::function<bool(unsigned)> start = [&](unsigned w) {
            if (c.how == How::StartThrows && w == 1) throw std::runtime_error("the start failed");
            ++started;
            return true;
        };
        const std::function<std::size_t(std::size_t)> more = [](std::size_t) -> std::size_t { return 0; };
        bool threw = false;
        if (c.kept) {
            auto threads = std::make_unique<KeptWorkerThreads>(4);
            try {
                threads->Run(2, work, o, start, more);
            } catch (const std::runtime_error&) {
                threw = true;
            }
            threads.reset();
        } else {
            try {
                RunIndexedInParallelOnWorkers(2, work, o, start);
            } catch (const std::runtime_error&) {
                threw = true;
            }
        }
        watchdog.Disarm();
        EXPECT_EQ(threw, c.how != How::StopInAJob);
    }
}

// A run that grows: once every job has begun the caller is asked each time
// one ends, with the jobs still under way, until it adds some (run like the
// others) or none is under way; asked again (`moreAgain`), it may add more
// once those have begun, until it adds none with none under way; a stop
// before every job has begun asks nothing.
TEST(ParallelRuns, KeptThreadsTakeJobsAddedOnceEveryJobHasBegun) {
    struct Case {
        const char* what;
        std::size_t add;       // added once no more than one job runs
        int times;             // how many times it adds
        bool again;
        int stopAfter;         // the job whose step sets the stop (one worker), -1 none
        std::size_t expected;  // jobs run
    };
    const Case cases[] = {{"four added", 4, 1, false, -1, 9},
                          {"none added", 0, 1, false, -1, 5},
                          {"a stop first", 4, 1, false, 2, 3},
                          {"asked once only", 2, 2, false, -1, 7},
                          {"two added twice", 2, 2, true, -1, 9},
                          {"asked again, none added", 0, 1, true, -1, 5}};
    KeptWorkerThreads threads(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::atomic<bool> stop{false};
        ParallelOptions o;
        o.stopFlag = &stop;
        o.threads = c.stopAfter >= 0 ? 1 : 0;
        std::vector<int> out(9, -1);
        std::vector<std::size_t> asked;
        int added = 0;
        // Asked on the workers' threads, one ask at a time.
        std::atomic<int> asking{0};
        bool together = false;
        const std::vector<bool> ran = threads.Run(
            5,
            [&](std::size_t i, unsigned) {
                out[i] = int(i * i);
                if (int(i) == c.stopAfter) stop = true;
            },
            o, {},
            [&](std::size_t running) -> std::size_t {
                struct Inside {
                    std::atomic<int>& n;
                    bool& together;
                    explicit Inside(std::atomic<int>& a, bool& t) : n(a), together(t) { together = together || ++n > 1; }
                    ~Inside() { --n; }
                } inside{asking, together};
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                asked.push_back(running);
                if (running > 1 || added == c.times) return 0;
                ++added;
                return c.add;
            },
            c.again);
        EXPECT_FALSE(together);
        EXPECT_EQ(ran.size(), c.stopAfter < 0 ? 5 + (c.again ? c.times : 1) * c.add : 5u);
        EXPECT_EQ(std::size_t(std::count(ran.begin(), ran.end(), true)), c.expected);
        for (std::size_t i = 0; i < ran.size(); ++i) EXPECT_EQ(out[i], ran[i] ? int(i * i) : -1) << i;
        if (c.stopAfter >= 0) {
            EXPECT_TRUE(asked.empty());
        } else {
            ASSERT_FALSE(asked.empty());
            for (std::size_t r : asked) EXPECT_LE(r, 3u);
            // Asked until it added, or last with nothing under way; asked
            // again, last with nothing under way.
            EXPECT_LE(asked.back(), 1u);
            if (c.add == 0 || c.again) {
                EXPECT_EQ(asked.back(), 0u);
            }
        }
    }
}

// While jobs run and the caller adds none, it is asked again when a job ends
// (or at the watch's 20 ms beat), not over and over in between: the thread
// that asks would take a core from the workers.
TEST(ParallelRuns, KeptThreadsAskForMoreOnlyWhenAJobEnds) {
    KeptWorkerThreads threads(3);
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "asked again" : "asked once");
        ParallelOptions o;
        std::size_t asked = 0;
        const auto t0 = std::chrono::steady_clock::now();
        threads.Run(
            6, [](std::size_t, unsigned) { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }, o, {},
            [&](std::size_t) -> std::size_t {
                ++asked;
                return 0;
            },
            again);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
        // One ask a job's end at most, and one a beat of the watch.
        EXPECT_LE(asked, 6 + 1 + static_cast<std::size_t>(ms.count() / 20) + 1) << ms.count() << " ms";
    }
}

// A caller that cannot say what comes next (its answer throws) ends the
// run's growth: the jobs begun run, nothing leaves a worker's thread, and
// the threads take the next run.
TEST(ParallelRuns, KeptThreadsEndARunWhoseMoreThrows) {
    KeptWorkerThreads threads(3);
    std::atomic<int> ran{0};
    int asked = 0;
    const std::vector<bool> out = threads.Run(
        4, [&](std::size_t, unsigned) { ++ran; }, {}, {},
        [&](std::size_t) -> std::size_t {
            ++asked;
            throw std::runtime_error("no answer");
        },
        true);
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(ran.load(), 4);
    EXPECT_EQ(asked, 1);
    const std::vector<bool> next = threads.Run(2, [&](std::size_t, unsigned) { ++ran; }, {});
    EXPECT_EQ(std::count(next.begin(), next.end(), true), 2);
    EXPECT_EQ(ran.load(), 6);
}

// Work each kept thread does before its next run: once per thread, whether
// or not it throws, and a run begun meanwhile does not wait for it (here a
// thread's prelude waits for a job of the run: the others must run it).
TEST(ParallelRuns, KeptThreadsDoTheirPreludeOnceAndARunDoesNotWaitForIt) {
    struct Case {
        const char* what;
        int throwing;  // the thread whose prelude throws, -1 none
        int waiting;   // the thread whose prelude waits for the run's first job, -1 none
    };
    const Case cases[] = {{"every thread", -1, -1}, {"one throws", 1, -1}, {"one waits for the run", -1, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptWorkerThreads threads(3);
        std::mutex m;
        std::condition_variable cv;
        bool jobDone = false;
        std::vector<int> preludes(3, 0);
        threads.Prelude([&](unsigned t) {
            {
                std::unique_lock lock(m);
                ++preludes[t];
                if (int(t) == c.waiting) cv.wait(lock, [&] { return jobDone; });
            }
            if (int(t) == c.throwing) throw std::runtime_error("prelude");
        });
        std::vector<int> out(8, -1);
        const std::vector<bool> ran = threads.Run(8, [&](std::size_t i, unsigned) {
            out[i] = int(i * i);
            {
                std::lock_guard lock(m);
                jobDone = true;
            }
            cv.notify_all();
        }, {});
        EXPECT_EQ(std::count(ran.begin(), ran.end(), true), 8);
        for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i], int(i * i)) << i;
        {
            // A thread not woken before the run ended does it later.
            std::lock_guard lock(m);
            for (int p : preludes) EXPECT_LE(p, 1);
        }
        // A run every thread takes part in (each job waits until all three
        // have begun): each has done its prelude, once, before.
        int begun = 0;
        threads.Run(3, [&](std::size_t, unsigned) {
            std::unique_lock lock(m);
            ++begun;
            cv.notify_all();
            cv.wait(lock, [&] { return begun == 3; });
        }, {});
        std::lock_guard lock(m);
        EXPECT_EQ(preludes, std::vector<int>(3, 1)) << "each thread once, before its next run";
    }
}

// Threads handed from one owner to the next (an analysis's pool) are settled
// first: a prelude under way is waited for, and none runs after, so the next
// owner's runs never touch what the last one's prelude referred to.
TEST(ParallelRuns, SettledKeptThreadsRunNoPreludeAfter) {
    KeptWorkerThreads threads(2);
    std::mutex m;
    std::condition_variable cv;
    bool open = false;
    int inFirst = 0, firstDone = 0;
    threads.Prelude([&](unsigned) {
        std::unique_lock lock(m);
        ++inFirst;
        cv.notify_all();
        cv.wait(lock, [&] { return open; });
        ++firstDone;
    });
    {
        // Both threads under way before the second is posted.
        std::unique_lock lock(m);
        cv.wait(lock, [&] { return inFirst == 2; });
    }
    // Gone once settled: any run of it after would touch freed memory.
    auto second = std::make_unique<std::atomic<int>>(0);
    threads.Prelude([p = second.get()](unsigned) { ++*p; });
    std::thread opener([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        {
            std::lock_guard lock(m);
            open = true;
        }
        cv.notify_all();
    });
    threads.Settle();
    {
        std::lock_guard lock(m);
        EXPECT_EQ(firstDone, 2) << "the prelude under way is waited for";
    }
    const int secondAtSettle = second->load();
    EXPECT_LE(secondAtSettle, 2);
    second.reset();
    opener.join();
    std::vector<int> out(6, -1);
    const std::vector<bool> ran = threads.Run(6, [&](std::size_t i, unsigned) { out[i] = int(i) + 1; }, {});
    EXPECT_EQ(std::count(ran.begin(), ran.end(), true), 6);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

// The analyses' workers' prelude: each worker whose session is ready (kept
// in a pool, or the first worker's, made there) works on the session it then
// calculates its variants in; a worker without a session does nothing.
TEST(VariantRuns, APreludeWorksOnTheSessionsTheWorkersThenCalculateIn) {
    const std::unique_ptr<ProjectSession> s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    const KD7module base = s->project();
    HeadlessOptions o = test::QuietOptions();
    o.languageTexts = s->services().languageTexts;
    ParallelOptions three;
    three.threads = 3;
    VariantJob<float> plain;
    plain.take = [](std::size_t, ProjectSession& js) { return js.project().results.YearResultSet.TotalHeat()->Ene(0); };
    for (const bool pooled : {false, true}) {
        SCOPED_TRACE(pooled ? "sessions kept in a pool" : "sessions made by the analysis");
        if (pooled) {
            o.workerPool = std::make_shared<WorkerSessionPool>();
            int made = 0;
            {
                VariantWorkers first(HeadlessJobSessions(o), three, true);
                RunVariants(base, 9, plain, first);
                made = first.SessionsMade();
            }
            // Given back together when the analysis ends.
            ASSERT_EQ(o.workerPool->Held(), static_cast<std::size_t>(made));
            ASSERT_GE(made, 2);
        }
        const std::size_t kept = pooled ? o.workerPool->Held() : 0;
        std::mutex m;
        std::vector<const ProjectSession*> prelude(3, nullptr), calculated(3, nullptr);
        {
            VariantWorkers workers(HeadlessJobSessions(o), three, true);
            workers.Prelude([&](unsigned w, JobSession& js) {
                std::lock_guard lock(m);
                prelude[w] = js.session.get();
            });
            workers.Run(9, [&](std::size_t, unsigned w, JobSession& js) {
                {
                    std::lock_guard lock(m);
                    calculated[w] = js.session.get();
                }
                // Long enough for every worker to take a job.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            });
        }
        ASSERT_NE(prelude[0], nullptr) << "the first worker's session is made for it";
        EXPECT_EQ(prelude[0], calculated[0]);
        for (std::size_t w = 1; w < 3; ++w) {
            if (w < kept) {
                EXPECT_NE(prelude[w], nullptr) << w;
            }
            // A worker that took no job calculated in no session.
            if (prelude[w] && calculated[w]) {
                EXPECT_EQ(prelude[w], calculated[w]) << w;
            }
        }
    }
}

// The analyses' runner: every variant made on a worker's own project when the
// worker takes it, in at most one session per worker, gives what the same
// variant gives as a copy in a fresh session of its own; a variant its
// maker declines is not calculated.
TEST(VariantRuns, EachVariantGivesWhatItGivesAloneInAtMostOneSessionPerWorker) {
    const std::unique_ptr<ProjectSession> s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    const KD7module base = s->project();
    auto factor = [](std::size_t i) { return 0.5f + 0.1f * static_cast<float>(i); };
    auto heat = [](ProjectSession& js) { return js.project().results.YearResultSet.TotalHeat()->Ene(0); };
    constexpr std::size_t n = 12;
    VariantJob<float> job;
    job.apply = [&](std::size_t i, KD7module& p, RunOptions& o) {
        if (i == 5) return false;
        // The wall area of every other variant, so each starts from the base again.
        if (i % 2 == 1) p.building.Bv_Wall(0, 0) *= 2;
        o.Pl_ParamStudy = 1;
        o.Pv_StudySolarFactor = factor(i);
        return true;
    };
    job.take = [&](std::size_t, ProjectSession& js) { return heat(js); };
    const SessionFactory sessions = HeadlessJobSessions(test::QuietOptions());
    ParallelOptions o;
    o.threads = 3;
    VariantWorkers workers(sessions, o);
    const std::vector<JobOutcome<float>> out = RunVariants(base, n, job, workers);
    EXPECT_LE(workers.SessionsMade(), 3);
    ASSERT_EQ(out.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(out[i].status, JobStatus::Done) << out[i].message;
        if (i == 5) {
            EXPECT_FALSE(out[i].value.has_value());
            continue;
        }
        CalculationJob<float> alone;
        KD7module copy = base;
        if (i % 2 == 1) copy.building.Bv_Wall(0, 0) *= 2;
        alone.project = std::move(copy);
        alone.options = [f = factor(i)](RunOptions& r) {
            r.Pl_ParamStudy = 1;
            r.Pv_StudySolarFactor = f;
        };
        alone.take = heat;
        const JobOutcome<float> fresh = RunCalculationJob(alone, sessions);
        ASSERT_EQ(fresh.status, JobStatus::Done) << fresh.message;
        EXPECT_EQ(out[i].value, fresh.value) << "bit for bit";
    }
    EXPECT_NE(out[0].value, out[1].value);
}

TEST(ParallelRuns, ProjectsInSessionsOfTheirOwnGiveWhatASerialRunGives) {
    const std::unique_ptr<ProjectSession> s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    KD7module dwelling = s->project();
    ASSERT_TRUE(s->NewProject(KindOffice));
    KD7module office = s->project();
    auto take = [](ProjectSession& js) { return js.project().results.YearResultSet.TotalHeat()->Ene(0); };
    std::vector<CalculationJob<double>> jobs;
    for (const KD7module* p : {&dwelling, &office, &dwelling}) {
        CalculationJob<double> j;
        j.project = *p;
        j.take = take;
        jobs.push_back(std::move(j));
    }
    CalculationJob<double> missing;
    missing.project = std::filesystem::path("/no/such/project.kd7");
    missing.take = take;
    jobs.push_back(std::move(missing));
    CalculationJob<double> throwing;
    throwing.project = office;
    throwing.take = [](ProjectSession&) -> double { throw std::runtime_error("the step failed"); };
    jobs.push_back(std::move(throwing));

    const SessionFactory sessions = HeadlessJobSessions(test::QuietOptions());
    std::vector<JobOutcome<double>> serial;
    for (const auto& j : jobs) serial.push_back(RunCalculationJob(j, sessions));
    ParallelOptions o;
    o.threads = 3;
    const std::vector<JobOutcome<double>> parallel = RunInParallel(jobs, sessions, o);
    ASSERT_EQ(parallel.size(), jobs.size());
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(parallel[i].status, serial[i].status) << i;
        EXPECT_EQ(parallel[i].value, serial[i].value) << i;
    }
    EXPECT_EQ(parallel[0].status, JobStatus::Done);
    EXPECT_GT(*parallel[0].value, 0);
    EXPECT_EQ(parallel[0].value, parallel[2].value);
    EXPECT_NE(parallel[0].value, parallel[1].value);
    EXPECT_EQ(parallel[3].status, JobStatus::Failed);
    EXPECT_NE(parallel[3].message.find("/no/such/project.kd7 cannot be read"), std::string::npos) << parallel[3].message;
    EXPECT_EQ(parallel[4].status, JobStatus::Failed);
    EXPECT_EQ(parallel[4].message, "the step failed");
}

// A job's own words are its session's language: a project file that cannot
// be read, in an English and in a Swedish session.
TEST(ParallelRuns, AJobThatCannotReadItsFileSaysSoInTheSessionsLanguage) {
    const struct {
        const char* file;
        const char* said;
    } cases[] = {{"english.cod", "/no/such/project.kd7 cannot be read"},
                 {"svenska.cod", "/no/such/project.kd7 kan inte läsas"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        HeadlessOptions options = test::QuietOptions();
        options.languageFile = c.file;
        CalculationJob<int> missing;
        missing.project = std::filesystem::path("/no/such/project.kd7");
        missing.take = [](ProjectSession&) { return 1; };
        const JobOutcome<int> o = RunCalculationJob(missing, HeadlessJobSessions(options));
        EXPECT_EQ(o.status, JobStatus::Failed);
        EXPECT_EQ(o.message.rfind(c.said, 0), 0u) << o.message;
    }
}

// A worker keeps one session for its jobs. A project file read into it fills
// the settings' schedule group and a job's run controls stay in it, so each
// job must find the session as a fresh one is: two projects in alternation,
// one read from its file and one given as a copy with a study factor the
// next copy does not have, give in one reused session what each gives in a
// fresh session of its own.
TEST(ParallelRuns, AReusedSessionGivesWhatAFreshOneGivesForProjectsInAlternation) {
    test::TempDir dir;
    const std::unique_ptr<ProjectSession> s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindSchool));
    const std::filesystem::path school = dir / "school.kd7";
    ASSERT_TRUE(s->SaveAsFile(school));
    ASSERT_TRUE(s->NewProject(KindDwelling));
    const KD7module dwelling = s->project();

    struct Figures {
        float heat, el, light, persons, solar;
        std::string file;
        bool operator==(const Figures&) const = default;
    };
    auto take = [](ProjectSession& js) {
        const ResultatClass& y = js.project().results.YearResultSet;
        return Figures{y.TotalHeat()->Ene(0), y.ElTotal()->Ene(0), y.LightPart()->Ene(0), y.PersonPart()->Ene(0),
                       y.SolarPart()->Ene(0), js.files().Ps_ProjectFileName};
    };
    std::vector<CalculationJob<Figures>> jobs;
    for (int round = 0; round < 2; ++round) {
        CalculationJob<Figures> file;
        file.project = school;
        file.take = take;
        jobs.push_back(std::move(file));
        CalculationJob<Figures> copy;
        copy.project = dwelling;
        copy.take = take;
        if (round == 0) copy.options = [](RunOptions& o) {
                o.Pl_ParamStudy = 1;
                o.Pv_StudySolarFactor = 1.5f;
            };
        jobs.push_back(std::move(copy));
    }

    const SessionFactory sessions = HeadlessJobSessions(test::QuietOptions());
    ReusedJobSession reused(sessions);
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        const JobOutcome<Figures> fresh = RunCalculationJob(jobs[i], sessions);
        const JobOutcome<Figures> again = RunCalculationJob(jobs[i], reused);
        ASSERT_EQ(fresh.status, JobStatus::Done) << i << fresh.message;
        ASSERT_EQ(again.status, JobStatus::Done) << i << again.message;
        EXPECT_EQ(again.value, fresh.value) << "job " << i;
    }
    EXPECT_EQ(reused.SessionsMade(), 1);
    ASSERT_TRUE(jobs[1].take && jobs[3].take);
    // The factor is the first copy's alone; the file job is the school, not the dwelling.
    const JobOutcome<Figures> first = RunCalculationJob(jobs[1], sessions);
    const JobOutcome<Figures> second = RunCalculationJob(jobs[3], sessions);
    EXPECT_NE(first.value->solar, second.value->solar);
    EXPECT_EQ(RunCalculationJob(jobs[0], sessions).value->file, "school.kd7");

    // The pool on one thread runs every job in the one session.
    ParallelOptions one;
    one.threads = 1;
    const std::vector<JobOutcome<Figures>> pooled = RunInParallel(jobs, sessions, one);
    for (std::size_t i = 0; i < jobs.size(); ++i) EXPECT_EQ(pooled[i].value, RunCalculationJob(jobs[i], sessions).value) << i;
}

}  // namespace

namespace kd7 {
namespace {

// TMPDIR pointed at a folder of the test's own while it lives.
class OwnTemporaryFolder {
public:
    OwnTemporaryFolder() : folder_(tmp_.path() / "tmp") {
        std::filesystem::create_directories(folder_);
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        setenv("TMPDIR", folder_.c_str(), 1);
    }
    ~OwnTemporaryFolder() {
        if (old_) setenv("TMPDIR", old_->c_str(), 1);
        else unsetenv("TMPDIR");
    }
    OwnTemporaryFolder(const OwnTemporaryFolder&) = delete;
    OwnTemporaryFolder& operator=(const OwnTemporaryFolder&) = delete;
    std::size_t Entries() const {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder_), {}));
    }

private:
    test::TempDir tmp_;
    std::filesystem::path folder_;
    std::optional<std::string> old_;
};

// An analysis that calculates batch after batch has its idle workers make
// their sessions while a small batch runs, so the next batch finds them
// ready; a single batch makes only the sessions it uses. The workers'
// sessions write no work folder while nothing is written into one, and one
// that is written into is made then and goes with its session.
TEST(VariantRuns, IdleWorkersGetReadyForTheNextBatchAndSessionsMakeNoFolderUnlessWrittenTo) {
    const std::unique_ptr<ProjectSession> s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    const KD7module base = s->project();
    const OwnTemporaryFolder tmp;
    VariantJob<double> job;
    job.take = [](std::size_t, ProjectSession& js) { return js.project().results.YearResultSet.TotalHeat()->Ene(0); };
    ParallelOptions o;
    o.threads = 3;
    for (const bool batches : {false, true}) {
        SCOPED_TRACE(batches ? "batch after batch" : "one batch");
        VariantWorkers workers(HeadlessJobSessions(test::QuietOptions()), o, batches);
        const auto one = RunVariants(base, 1, job, workers);
        ASSERT_EQ(one[0].status, JobStatus::Done) << one[0].message;
        EXPECT_EQ(workers.SessionsMade(), batches ? 3 : 1);
        const auto three = RunVariants(base, 3, job, workers);
        for (const auto& r : three) EXPECT_EQ(r.value, one[0].value) << "bit for bit";
        // In one batch a worker whose thread starts late may find the
        // variants taken: no more sessions than workers, none made twice.
        if (batches) {
            EXPECT_EQ(workers.SessionsMade(), 3) << "no session made twice";
        } else {
            EXPECT_LE(workers.SessionsMade(), 3) << "no session made twice";
        }
        EXPECT_EQ(tmp.Entries(), 0u) << "the workers' sessions made a work folder";
    }
    {
        HeadlessOptions q = test::QuietOptions();
        q.workDirOnFirstUse = true;
        const std::unique_ptr<ProjectSession> own = MakeHeadlessSession(q);
        EXPECT_EQ(tmp.Entries(), 0u);
        own->services().settings.Reg().SetRegString(Register::HKEY_CURRENT_USER, "Software\\KD7Test", "Value", "1");
        EXPECT_EQ(tmp.Entries(), 1u) << "the registry's write makes the folder";
    }
    EXPECT_EQ(tmp.Entries(), 0u) << "the folder goes with its session";
}

// Workers made before the caller has its first batch (a series makes them,
// then reads its workbook) wait for it on their threads: the batch, its
// first session made on another thread meanwhile, is calculated; workers
// that never get a batch (a refused run) end with their threads.
TEST(VariantRuns, WorkersMadeAheadOfTheirFirstBatchWaitForItOrEndWithoutOne) {
    const std::unique_ptr<ProjectSession> s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    const KD7module base = s->project();
    VariantJob<double> job;
    job.take = [](std::size_t, ProjectSession& js) { return js.project().results.YearResultSet.TotalHeat()->Ene(0); };
    ParallelOptions o;
    o.threads = 3;
    std::optional<double> alone;
    for (const bool aBatch : {false, true}) {
        SCOPED_TRACE(aBatch ? "a batch later" : "no batch");
        VariantWorkers workers(HeadlessJobSessions(test::QuietOptions()), o, true);
        std::thread first([&workers] { workers.Between(); });
        first.join();
        if (!aBatch) continue;
        const auto four = RunVariants(base, 4, job, workers);
        for (const auto& r : four) {
            ASSERT_EQ(r.status, JobStatus::Done) << r.message;
            if (!alone) alone = r.value;
            EXPECT_EQ(r.value, alone) << "bit for bit";
        }
        EXPECT_EQ(workers.SessionsMade(), 3) << "no session made twice";
    }
}

// The sessions made in advance are made after the first worker's, and a
// batch never waits for them: while they are held, the first worker
// calculates every variant; once they are made the workers take part; and
// workers that go while one is being made wait for it and make no more.
TEST(VariantRuns, ABatchIsCalculatedWhileTheOtherWorkersSessionsAreStillBeingMade) {
    const std::unique_ptr<ProjectSession> s = test::QuietSession();
    ASSERT_TRUE(s->NewProject(KindDwelling));
    const KD7module base = s->project();
    std::mutex m;
    std::condition_variable opened;
    bool open = false;
    int calls = 0;
    const SessionFactory inner = HeadlessJobSessions(test::QuietOptions());
    const SessionFactory held = [&] {
        std::unique_lock lock(m);
        if (++calls > 1) opened.wait(lock, [&] { return open; });
        lock.unlock();
        return inner();
    };
    struct Opens {
        std::mutex& m;
        std::condition_variable& opened;
        bool& open;
        void Now() {
            {
                std::lock_guard lock(m);
                open = true;
            }
            opened.notify_all();
        }
        ~Opens() { Now(); }
    };
    VariantJob<double> job;
    job.take = [](std::size_t, ProjectSession& js) { return js.project().results.YearResultSet.TotalHeat()->Ene(0); };
    ParallelOptions o;
    o.threads = 3;
    for (const bool goWhileHeld : {false, true}) {
        SCOPED_TRACE(goWhileHeld ? "the workers go while a session is held" : "sessions released");
        {
            std::lock_guard lock(m);
            open = false;
            calls = 0;
        }
        VariantWorkers workers(held, o, true);
        Opens opens{m, opened, open};  // before the workers go, which wait for the session being made
        const auto one = RunVariants(base, 1, job, workers);
        ASSERT_EQ(one[0].status, JobStatus::Done) << one[0].message;
        const auto five = RunVariants(base, 5, job, workers);
        for (const auto& r : five) {
            ASSERT_EQ(r.status, JobStatus::Done) << r.message;
            EXPECT_EQ(r.value, one[0].value) << "bit for bit";
        }
        if (goWhileHeld) continue;
        opens.Now();
        EXPECT_EQ(workers.SessionsMade(), 3);
        const auto six = RunVariants(base, 6, job, workers);
        for (const auto& r : six) EXPECT_EQ(r.value, one[0].value) << "bit for bit";
        EXPECT_EQ(workers.SessionsMade(), 3) << "no session made twice";
    }
}

}  // namespace
}  // namespace kd7
