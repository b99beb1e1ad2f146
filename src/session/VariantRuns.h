#pragma once
// The one runner of the analyses (measures analysis, combinations, ranking,
// studies, series, scenarios): variants of one base project calculated on K
// workers, each keeping one session (ReusedJobSession) for every variant it
// is handed. Variants are handed out one at a time and made only when a
// worker takes them: variant i is applied to the worker's own project,
// reset to the base before it (an assignment that keeps the project's
// storage), so a run of any number of variants holds K projects, and
// nothing goes through a file. What a variant hands back is only what its
// analysis reports. Results come back in variant order, as a serial run
// gives them.
#include "session/InputSlices.h"
#include "session/ParallelRuns.h"

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kd7 {

// `to` made the project `from` is as input: every slice but the run state
// and the results, which a calculation makes afresh from the input (it never
// reads what an earlier run left), so a variant does not copy the base's
// results only to overwrite them. `to` keeps its own run state and results
// until it is calculated. With `slices`, only those are copied: the caller
// knows the others already equal `from`'s.
void AssignInputs(KD7module& to, const KD7module& from, InputSlices slices = kAllInputSlices);

// The workers of an analysis, kept from one batch of variants to the next
// (a measures analysis calculates pass after pass on the same sessions).
class VariantWorkers {
public:
    // `batches`: the analysis calculates batch after batch on these workers.
    // Once the first worker has its session, one thread makes the others'
    // one after the other (sessions made at once do not make themselves any
    // sooner: their fresh memory's page faults do not scale over threads),
    // and a batch is calculated by the workers whose sessions are ready,
    // each joining as soon as its session is while the batch has variants
    // not yet begun (a batch never waits for a session being made); a session
    // taken from the pool is ready at once. The batches run on threads made
    // here, or taken from the factory's pool with the sessions, kept from one
    // batch to the next and given back to the pool at the end.
    VariantWorkers(SessionFactory make, ParallelOptions options, bool batches = false);
    VariantWorkers(const VariantWorkers&) = delete;
    VariantWorkers& operator=(const VariantWorkers&) = delete;
    ~VariantWorkers();

    // work(i, w, js) for i in 0..n-1 on the pool: w the worker (0..threads-1)
    // and js its session, made ready for a job; work must not throw. Returns
    // which variants ran (a stop leaves the rest false). A session that
    // cannot be made gives js without a session.
    // With `more` (batches only), once every variant has begun the batch may
    // grow: more(running), on a worker's thread without a variant, adds
    // variants n.., and is
    // asked again once those have begun (KeptWorkerThreads::Run with
    // `moreAgain`); the result covers them.
    std::vector<bool> Run(std::size_t n, const std::function<void(std::size_t, unsigned, JobSession&)>& work,
                          const std::function<std::size_t(std::size_t)>& more = {});

    // The first worker's session, for work between batches on the caller's
    // thread (never while a batch runs; after a Prelude, once the first
    // worker's is through); made at its first use.
    JobSession& Between();

    // Batches only, before the first: each worker whose session is ready (one
    // kept from an earlier analysis, and the first worker's, made here when
    // there is none, which begins the others') does f(w, js) on its own
    // thread now, while the caller gets the first batch ready; the first
    // batch waits for none of them (a worker joins it once through). A
    // worker whose session is not ready does nothing here. What f throws is
    // dropped; it must leave js ready for a job, and what it touches must
    // outlive these workers.
    void Prelude(std::function<void(unsigned, JobSession&)> f);

    // The most workers a batch uses.
    unsigned threads() const { return static_cast<unsigned>(workers_.size()); }
    // Worker w's keep (ReusedJobSession::kept): by worker w's thread during
    // a batch, by the caller's between batches.
    std::unique_ptr<ReusedJobSession::Keep>& Kept(unsigned w) { return workers_[w]->kept(); }
    const ParallelOptions& options() const { return options_; }
    // Sessions made so far, over all workers, once those being made in
    // advance are made (never while a batch runs).
    int SessionsMade();

private:
    // The first worker's session made (or not to be made): the others' are
    // made in advance. Never while the thread that makes them runs.
    void Prepare();
    // Until the first worker's prelude, if one was asked, is through.
    void WaitForFirstPrelude();

    SessionFactory make_;
    ParallelOptions options_;
    bool batches_ = false;
    std::vector<std::unique_ptr<ReusedJobSession>> workers_;
    // The batches' threads, made with the workers (batches only).
    std::unique_ptr<KeptWorkerThreads> threads_;
    // Made in advance: ready_[w] once worker w's session is made (or failed,
    // so its variants tell why); a worker's session is touched by the
    // preparing thread only before, by its worker only after. A worker whose
    // session is not ready when a batch begins waits for it while the batch
    // has variants not yet begun (`begun_` of `batchSize_`), then joins in.
    std::mutex readyMutex_;
    std::condition_variable readyChanged_;
    std::vector<bool> ready_;
    std::size_t begun_ = 0, batchSize_ = 0;
    std::atomic<bool> stopPreparing_{false};
    bool preparingStarted_ = false;
    // Guarded by readyMutex_: the first worker's prelude asked and not through.
    bool firstPrelude_ = false;
    std::thread preparing_;
};

template <class R>
struct VariantJob {
    int runs = 1;                   // driver runs per variant
    std::string changedInput = "Parallel run";
    // Makes variant i: the project (the base, just reset) and the run controls
    // of its session. False: there is no variant to calculate (the outcome is
    // Done without a value). An exception makes the variant Failed with its
    // words.
    std::function<bool(std::size_t i, KD7module& project, RunOptions& options)> apply;
    // What the analysis keeps of variant i, from its calculated session.
    std::function<R(std::size_t i, ProjectSession& s)> take;
};

// The variants 0..n-1 on `workers`, variant i made from `baseOf(i)` (a
// project the caller holds for the whole run); outcome i belongs to variant i.
template <class R>
std::vector<JobOutcome<R>> RunVariants(const std::function<const KD7module&(std::size_t)>& baseOf, std::size_t n,
                                       const VariantJob<R>& job, VariantWorkers& workers) {
    std::vector<JobOutcome<R>> out(n);
    workers.Run(n, [&](std::size_t i, unsigned, JobSession& js) {
        JobOutcome<R>& o = out[i];
        o.status = JobStatus::Failed;
        try {
            if (!js.session) {
                o.message = "The calculation failed";
                return;
            }
            ProjectSession& s = *js.session;
            AssignInputs(s.project(), baseOf(i));
            if (job.apply && !job.apply(i, s.project(), s.options())) {
                o.status = JobStatus::Done;
                return;
            }
            const RunOutcome r = s.Calculate(job.changedInput, job.runs);
            if (!r.ok) {
                o.message = r.message.empty()
                                ? TextWith(s.services().text, 12648, "The calculation did not complete (%1)", {r.step})
                                : r.message;
                return;
            }
            o.value = job.take(i, s);
            o.status = JobStatus::Done;
        } catch (const std::exception& e) {
            o.value.reset();
            o.message = e.what();
        } catch (...) {
            // Nothing may leave a worker thread.
            o.value.reset();
            o.message = TextOrDefault(js.session ? js.session->services().text : Texts{}, 12649, "The calculation failed");
        }
    });
    return out;
}

// The variants 0..n-1 of one base.
template <class R>
std::vector<JobOutcome<R>> RunVariants(const KD7module& base, std::size_t n, const VariantJob<R>& job,
                                       VariantWorkers& workers) {
    return RunVariants<R>([&base](std::size_t) -> const KD7module& { return base; }, n, job, workers);
}

}  // namespace kd7
