#pragma once
// Many independent calculations on a pool of worker threads. Each job is
// a project (a copy, or a file read by the job) calculated in a session of
// its own and a step that takes from that session what the caller wants;
// the jobs share nothing mutable. The results come back in job order,
// whatever order the threads finish in, so a parallel run gives what a
// serial run gives. Progress and the stop request are asked for on the
// caller's thread between calculations: a stop lets the calculations under
// way finish, keeps their results and starts no new one. With either of
// them given, a job begins only while fewer jobs than there are workers
// have ended unseen by the caller, so a stop asked after a job takes effect
// within a few jobs however quick they are (with one worker, at once).
#include "base/Texts.h"
#include "files/SettingsSnapshot.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"

#include <atomic>
#include <cstddef>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace kd7 {

// The session of one job and the dialogs it talks to (which keep the last
// message, the reader's words when a file cannot be read).
struct JobSession {
    std::unique_ptr<HeadlessDialogs> dialogs;
    std::unique_ptr<ProjectSession> session;  // made last, ended first
};
// A fresh session for one job; called on the worker thread that runs it.
using SessionFactory = std::function<JobSession()>;
// Quiet headless sessions over `options` (their dialogs and quiet set here),
// each making its work folder only when something is written into it; the
// sessions of one factory share one reading of the language file. With
// `options.workerPool`, the analyses' workers over them take their sessions
// from that pool and give them back when the analysis ends.
SessionFactory HeadlessJobSessions(HeadlessOptions options);

// The factory HeadlessJobSessions makes: its options tell a worker pool
// which sessions it makes.
struct HeadlessSessionMaker {
    HeadlessOptions options;
    JobSession operator()() const;
};

struct ParallelOptions {
    // Worker threads; 0: as many as the machine has cores.
    unsigned threads = 0;
    // Told (done, total) on the caller's thread after each job ends.
    std::function<void(std::size_t done, std::size_t total)> progress;
    // Asked on the caller's thread; true stops the run before the next job.
    std::function<bool()> stopRequested;
    // A stop any thread may set (a job's own step, a signal); the workers
    // look at it before each job they begin.
    const std::atomic<bool>* stopFlag = nullptr;
};

enum class JobStatus { Done, Failed, NotRun };

template <class R>
struct JobOutcome {
    JobStatus status = JobStatus::NotRun;
    std::optional<R> value;  // with Done
    std::string message;     // with Failed: why (the reader's or the driver's words)
};

template <class R>
struct CalculationJob {
    // The project to calculate: a copy given, or a project file the job's
    // session reads (its reader's message makes the job Failed).
    std::variant<KD7module, std::filesystem::path> project;
    // How many times the driver runs (the report reads after two runs).
    int runs = 1;
    std::string changedInput = "Parallel run";
    // The run controls of this job's calculations (a study's factors), set on
    // its own session, so jobs with different factors run side by side.
    std::function<void(RunOptions&)> options;
    // What the job hands back, from its calculated session; an exception
    // here makes the job Failed with its words.
    std::function<R(ProjectSession&)> take;
};

// The threads the runner would use for `jobs` jobs under `o`.
unsigned ParallelThreadCount(const ParallelOptions& o, std::size_t jobs);

// Runs work(i) for i in 0..n-1 on the pool; work must not throw. Returns
// which jobs ran (a stop leaves the rest false).
std::vector<bool> RunIndexedInParallel(std::size_t n, const std::function<void(std::size_t)>& work,
                                       const ParallelOptions& o);

// One worker thread's job session, made at its first job and used again for
// the next: the session, its services and its project's run state are made
// once per thread instead of once per job. Before each further job it gets
// back what a job may leave in it: the settings a project file fills (its
// schedule group above all, which every run reads), the run controls, the
// file names, the editing state and, before a file is read into it, a new
// project (a reader keeps what the file lacks from the open project). A job
// on it gives what it gives in a fresh session.
class ReusedJobSession {
public:
    explicit ReusedJobSession(SessionFactory make) : make_(std::move(make)) {}
    ReusedJobSession(const ReusedJobSession&) = delete;
    ReusedJobSession& operator=(const ReusedJobSession&) = delete;
    ~ReusedJobSession() = default;

    // The session for the next job, `fileJob` when the job reads a project
    // file into it; made at the first call (the factory's exception passes).
    JobSession& ForJob(bool fileJob);
    // Sessions made so far (1 once a job has run); one taken from a pool
    // counts none.
    int SessionsMade() const { return made_; }
    // Whether it holds a session (made, or taken from a pool).
    bool HasSession() const { return static_cast<bool>(js_.session); }

    // What an analysis keeps beside the session for the next analysis to
    // take (the storage of its own copies), of a kind only that analysis
    // knows; in the pool with the session. The next one must take nothing
    // of what it knew, only its storage.
    struct Keep {
        virtual ~Keep() = default;
    };
    std::unique_ptr<Keep>& kept() { return kept_; }

private:
    friend std::vector<std::unique_ptr<ReusedJobSession>> TakeWorkerSessions(const SessionFactory& make,
                                                                            std::size_t count);
    friend void GiveBackWorkerSessions(const SessionFactory& make,
                                       std::vector<std::unique_ptr<ReusedJobSession>> workers);

    SessionFactory make_;
    // The kind of session it was taken or made as, for its pool.
    std::string kind_;
    JobSession js_;
    // As the session was made.
    std::unique_ptr<SettingsSnapshot> settings_;
    RunOptions options_;
    FileState files_;
    EditingState editing_;
    bool used_ = false;
    int made_ = 0;
    std::unique_ptr<Keep> kept_;
};

// A worker's session for an analysis over `make`: one the factory's pool
// holds of the same kind, reset before its first job as between jobs, or a
// new one made at its first job.
std::unique_ptr<ReusedJobSession> TakeWorkerSession(const SessionFactory& make);
// The analysis is over: the worker's session goes back to the factory's pool
// (none: it ends).
void GiveBackWorkerSession(const SessionFactory& make, std::unique_ptr<ReusedJobSession> worker);
// The workers of one analysis at once, as TakeWorkerSession and
// GiveBackWorkerSession for each: the sessions' kind is worked out once (it
// looks at the heat-plant file on disk) rather than once a worker.
std::vector<std::unique_ptr<ReusedJobSession>> TakeWorkerSessions(const SessionFactory& make, std::size_t count);
void GiveBackWorkerSessions(const SessionFactory& make, std::vector<std::unique_ptr<ReusedJobSession>> workers);
// The sessions the factory's pool holds now that an analysis over `make`
// would take (0 without a pool); another analysis may take them first.
std::size_t KeptWorkerSessions(const SessionFactory& make);

// One job in the given session, which the caller has made or prepared for it
// (ReusedJobSession::ForJob).
template <class R>
JobOutcome<R> RunCalculationJobIn(const CalculationJob<R>& job, JobSession& js);

// A job whose session could not be made ready: failed, with the reason.
template <class R>
JobOutcome<R> FailedJob(std::string message) {
    JobOutcome<R> out;
    out.status = JobStatus::Failed;
    out.message = std::move(message);
    return out;
}

// One job in a fresh session of its own; the runner and a serial caller
// go through the same steps.
template <class R>
JobOutcome<R> RunCalculationJob(const CalculationJob<R>& job, const SessionFactory& makeSession) {
    JobSession js;
    try {
        js = makeSession();
    } catch (const std::exception& e) {
        return FailedJob<R>(e.what());
    } catch (...) {
        return FailedJob<R>("The calculation failed");
    }
    return RunCalculationJobIn(job, js);
}

// The same job in a worker's reused session.
template <class R>
JobOutcome<R> RunCalculationJob(const CalculationJob<R>& job, ReusedJobSession& reused) {
    JobSession* js = nullptr;
    try {
        js = &reused.ForJob(std::holds_alternative<std::filesystem::path>(job.project));
    } catch (const std::exception& e) {
        return FailedJob<R>(e.what());
    } catch (...) {
        return FailedJob<R>("The calculation failed");
    }
    return RunCalculationJobIn(job, *js);
}

template <class R>
JobOutcome<R> RunCalculationJobIn(const CalculationJob<R>& job, JobSession& js) {
    JobOutcome<R> out;
    // The job's own words are the session's language.
    static const Texts kNone;
    const Texts& texts = js.session ? js.session->services().text : kNone;
    try {
        ProjectSession* s = js.session.get();
        if (const auto* file = std::get_if<std::filesystem::path>(&job.project)) {
            if (js.dialogs) js.dialogs->forgetLastMessage();
            if (!s->OpenFile(*file, false)) {
                out.status = JobStatus::Failed;
                out.message = TextWith(texts, 14477, "%1 cannot be read", {file->string()});
                if (js.dialogs && !js.dialogs->lastMessage().empty()) out.message += ": " + js.dialogs->lastMessage();
                return out;
            }
        } else {
            s->project() = std::get<KD7module>(job.project);
        }
        if (job.options) job.options(s->options());
        const RunOutcome r = s->Calculate(job.changedInput, job.runs);
        if (!r.ok) {
            out.status = JobStatus::Failed;
            out.message = r.message.empty()
                              ? TextWith(texts, 12648, "The calculation did not complete (%1)", {r.step})
                              : r.message;
            return out;
        }
        out.value = job.take(*s);
        out.status = JobStatus::Done;
    } catch (const std::exception& e) {
        out.status = JobStatus::Failed;
        out.value.reset();
        out.message = e.what();
    } catch (...) {
        // Nothing may leave a worker thread.
        out.status = JobStatus::Failed;
        out.value.reset();
        out.message = TextOrDefault(texts, 12649, "The calculation failed");
    }
    return out;
}

// As RunIndexedInParallel, work(i, w) told the worker w (0..threads-1) that
// runs job i; a worker runs its jobs one after the other. With `start`,
// start(w) runs on worker w's thread before it takes its first job, and false
// keeps that worker out of this run; when every worker keeps out, the jobs
// left do not run. What a job or a start throws stops the run (no job begins
// after it) and is thrown again on the caller's thread, the first of them,
// once every worker has left the run.
std::vector<bool> RunIndexedInParallelOnWorkers(std::size_t n,
                                                const std::function<void(std::size_t, unsigned)>& work,
                                                const ParallelOptions& o,
                                                const std::function<bool(unsigned)>& start = {});

// Worker threads kept from one run to the next (an analysis calculates pass
// after pass): between runs they wait for the next, so a run wakes them
// instead of making threads, which a busy machine starts late. Each Run hands
// out its jobs as RunIndexedInParallelOnWorkers does, with the same stop,
// progress and start rules, on its first min(threads, n) workers; one run at
// a time, from the thread that made them. With `more`, once every job has
// begun, more(running) is asked each time a job ends (`running` the jobs
// still under way) until it adds k > 0 jobs n..n+k-1 to the run, or none run
// any more: on the thread of a worker that has no job, one ask at a time (it
// must not throw: a throw takes nothing more), and the other workers without
// a job wait for its answer.
// With `moreAgain`, it is asked again in the same way once the jobs it added
// have all begun, until it adds none while none run (a run that follows
// results as they come in). The run's result covers the jobs added.
class KeptWorkerThreads {
public:
    explicit KeptWorkerThreads(unsigned threads);
    KeptWorkerThreads(const KeptWorkerThreads&) = delete;
    KeptWorkerThreads& operator=(const KeptWorkerThreads&) = delete;
    // Ends the threads (never while a run is under way): a thread still in a
    // run that is over, or whose caller has gone, leaves it at once.
    ~KeptWorkerThreads();

    std::vector<bool> Run(std::size_t n, const std::function<void(std::size_t, unsigned)>& work,
                          const ParallelOptions& o, const std::function<bool(unsigned)>& start = {},
                          const std::function<std::size_t(std::size_t)>& more = {}, bool moreAgain = false);
    // Each thread t does f(t) once, at once, before it takes part in its next
    // run: work that need not wait for the run's jobs (a worker's project
    // made the base while the caller reads what the jobs need). A run begun
    // meanwhile does not wait for it: a thread joins the run once through.
    // What f throws is dropped. From the thread that made them; what is not
    // begun when the threads end is not done.
    void Prelude(std::function<void(unsigned)> f);
    // Drops a prelude no thread has begun and waits for those under way, so
    // nothing of its owner is touched after: the threads may then be kept
    // for another owner (an analysis's pool). From the thread that made them.
    void Settle();
    unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

private:
    struct Shared;
    std::unique_ptr<Shared> shared_;
    std::vector<std::thread> threads_;
};

// An analysis's batch threads over `make`: `count` threads the factory's
// pool keeps from an earlier analysis (making threads costs a busy machine
// more than a short analysis's pass), or new ones.
std::unique_ptr<KeptWorkerThreads> TakeWorkerThreads(const SessionFactory& make, unsigned count);
// The analysis is over: its threads, settled, go back to the factory's pool
// (none: they end).
void GiveBackWorkerThreads(const SessionFactory& make, std::unique_ptr<KeptWorkerThreads> threads);

// Every job on the pool; outcome i belongs to job i. Each worker thread
// keeps one session for all its jobs (ReusedJobSession).
template <class R>
std::vector<JobOutcome<R>> RunInParallel(const std::vector<CalculationJob<R>>& jobs, const SessionFactory& makeSession,
                                         const ParallelOptions& o = {}) {
    std::vector<JobOutcome<R>> out(jobs.size());
    std::vector<std::unique_ptr<ReusedJobSession>> workers =
        TakeWorkerSessions(makeSession, ParallelThreadCount(o, jobs.size()));
    RunIndexedInParallelOnWorkers(
        jobs.size(), [&](std::size_t i, unsigned w) { out[i] = RunCalculationJob(jobs[i], *workers[w]); }, o);
    GiveBackWorkerSessions(makeSession, std::move(workers));
    return out;
}

}  // namespace kd7
