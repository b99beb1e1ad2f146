#include "session/ParallelRuns.h"

#include "session/WorkerSessionPool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>

namespace kd7 {

unsigned ParallelThreadCount(const ParallelOptions& o, std::size_t jobs) {
    unsigned n = o.threads != 0 ? o.threads : std::max(1u, std::thread::hardware_concurrency());
    if (jobs < n) n = static_cast<unsigned>(std::max<std::size_t>(jobs, 1));
    return n;
}

std::vector<bool> RunIndexedInParallel(std::size_t n, const std::function<void(std::size_t)>& work,
                                       const ParallelOptions& o) {
    return RunIndexedInParallelOnWorkers(n, [&work](std::size_t i, unsigned) { work(i); }, o);
}

namespace {

// One run's hand-out of jobs, the same whether its threads are made for it
// or kept from an earlier run: the next job to begin, how many have ended,
// how many of those the caller has told and asked about, whether to stop.
// A run that grows is asked for more by a worker that finds no job, on its
// own thread: the caller's thread would have to be woken for it, and shares
// a core with a worker when the run has as many workers as there are cores.
class JobHandOut {
public:
    JobHandOut(std::size_t n, const std::function<void(std::size_t, unsigned)>& work, const ParallelOptions& o,
               const std::function<bool(unsigned)>& start, std::size_t threads,
               const std::function<std::size_t(std::size_t)>& more = {}, bool moreAgain = false)
        : work_(work), o_(o), start_(start), more_(more), n_(n), ran_(n, false), moreOpen_(static_cast<bool>(more)),
          moreAgain_(moreAgain),
          // With progress or a stop request, a job begins only while fewer
          // jobs than there are workers have ended unseen by the caller: a
          // stop asked after job k keeps later jobs from beginning however
          // quick they are (with one worker, every one), and a slow progress
          // (a window drawing its table) holds the workers up only when it
          // falls that far behind.
          gated_(static_cast<bool>(o.progress) || static_cast<bool>(o.stopRequested)),
          threads_(threads),
          taking_(threads_) {}

    // The workers of the run: 0..threads()-1.
    std::size_t threads() const { return threads_; }

    // Worker `self`'s part of the run, on its own thread. A kept thread may
    // come to it after the run is over and its caller gone: what the caller
    // owns (the work, the options, `start`, `more`) is touched only under m_
    // while the run is not over, or by a thread the run waits for (with a
    // job, asking, or in `start`).
    void Work(unsigned self) {
        bool asksStart = false;
        {
            std::lock_guard lock(m_);
            if (Over()) return;
            asksStart = static_cast<bool>(start_);
            if (asksStart) ++entering_;
        }
        if (asksStart) {
            bool takes = false;
            std::exception_ptr thrown;
            try {
                takes = start_(self);
            } catch (...) {
                thrown = std::current_exception();
            }
            {
                std::lock_guard lock(m_);
                --entering_;
                // A worker whose start failed keeps out, and the run stops:
                // its caller is told once every worker has left.
                if (thrown) Fail(std::move(thrown));
                // With no worker left, the jobs not begun are not run.
                if (!takes && --taking_ == 0) Stop();
                // The run may be over now: whoever waits looks again.
                Tell();
            }
            if (!takes) return;
        }
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(m_);
                for (;;) {
                    if (gated_) jobs_.wait(lock, [&] { return stop_ || next_ >= n_ || done_ - asked_ < threads_; });
                    if (Over()) return;
                    // The index is taken under the lock the stop is set under:
                    // after a stop no new job begins.
                    if (o_.stopFlag && o_.stopFlag->load()) Stop();
                    if (stop_) {
                        // The workers waiting for jobs, and the caller, see the
                        // stop now: nobody else may ever tell them.
                        Tell();
                        return;
                    }
                    if (next_ < n_) break;
                    if (!moreOpen_) return;
                    // Every job has begun: asked for more by one worker at a
                    // time, again only once a job has ended since.
                    if (!asking_ && done_ != doneAtAsk_) {
                        Ask(lock);
                        continue;
                    }
                    WaitForJobs(lock);
                }
                i = next_++;
                ++started_;
                ran_[i] = true;
            }
            std::exception_ptr thrown;
            try {
                work_(i, self);
            } catch (...) {
                // Nothing may leave a worker thread: the job's failure stops
                // the run and reaches the caller once every worker is out.
                thrown = std::current_exception();
            }
            {
                std::lock_guard lock(m_);
                ++done_;
                if (thrown) Fail(std::move(thrown));
                if (thrown || Over()) Tell();
                else if (gated_) watch_.notify_one();
            }
        }
    }

    // The pool that runs the run is ending: every worker leaves it at once,
    // whatever it waits for.
    void Abandon() {
        std::lock_guard lock(m_);
        Stop();
        Tell();
    }

    // What a job or a worker's start threw (the first), rethrown by the
    // caller once every worker has left.
    void RethrowFailure() {
        std::exception_ptr e;
        {
            std::lock_guard lock(m_);
            e = failure_;
        }
        if (e) std::rethrow_exception(e);
    }

    // The caller's thread tells the progress and asks for a stop until every
    // job begun has ended; the callbacks never run on a worker.
    void Watch() {
        std::size_t told = 0;
        for (;;) {
            std::size_t now = 0, total = 0;
            bool finished = false;
            {
                std::unique_lock lock(m_);
                // Without progress or a stop request only the run's end wakes it.
                watch_.wait_for(lock, std::chrono::milliseconds(20),
                                [&] { return (gated_ && done_ != told) || Over(); });
                now = done_;
                total = n_;
                finished = Over();
            }
            if (now != told && o_.progress) o_.progress(now, total);
            told = now;
            if (finished) break;
            const bool stopNow = (o_.stopRequested && o_.stopRequested()) || (o_.stopFlag && o_.stopFlag->load());
            {
                std::lock_guard lock(m_);
                if (stopNow) Stop();
                asked_ = now;
                if (stopNow || gated_) jobs_.notify_all();
            }
        }
    }

    // Read once every worker has left Work.
    std::vector<bool> ran() && { return std::move(ran_); }

private:
    // Under m_.
    bool Over() const {
        // A worker asking for more is in the caller's code: the run is not
        // over (the caller may not go) until it is back, stop or not.
        return done_ == started_ && entering_ == 0 && !asking_ && (stop_ || (next_ >= n_ && !moreOpen_));
    }
    void Stop() {
        stop_ = true;
        changes_.fetch_add(1, std::memory_order_release);
    }
    // Under m_: a worker's failure stops the run.
    void Fail(std::exception_ptr e) {
        if (!failure_) failure_ = std::move(e);
        Stop();
    }
    // Under m_: wakes every worker that waits for jobs and the caller, after
    // a change that may end the run (a stop, a worker leaving, its last job).
    // Told under the lock, so no waiter can miss it between its look and
    // its sleep.
    void Tell() {
        jobs_.notify_all();
        watch_.notify_all();
    }

    // Under m_, the lock let go while more_ is asked: no other worker asks
    // meanwhile, and no job can begin (every one has).
    void Ask(std::unique_lock<std::mutex>& lock) {
        asking_ = true;
        doneAtAsk_ = done_;
        const std::size_t running = started_ - done_;
        lock.unlock();
        std::size_t k = 0;
        bool failed = false;
        try {
            k = more_(running);
        } catch (...) {
            // Nothing may leave a worker thread: a run whose caller cannot
            // say what comes next takes nothing more.
            failed = true;
        }
        lock.lock();
        asking_ = false;
        if (k > 0) {
            n_ += k;
            ran_.resize(n_, false);
        }
        // Once, or again each time the jobs it added have begun; with none
        // running and none added it was asked last.
        if (failed || (k > 0 && !moreAgain_) || (k == 0 && running == 0)) moreOpen_ = false;
        changes_.fetch_add(1, std::memory_order_release);
        // The run may be over now (a stop came while it asked).
        Tell();
    }

    // Under m_: until jobs are added, the run ends or a stop. The answer
    // to an ask usually comes within tens of microseconds, sooner than a
    // sleeping thread is woken (on a virtual machine, hundreds): the worker
    // looks for it a short while before it sleeps.
    void WaitForJobs(std::unique_lock<std::mutex>& lock) {
        const std::uint64_t seen = changes_.load(std::memory_order_relaxed);
        lock.unlock();
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(kLookMicroseconds);
        for (unsigned spin = 0; changes_.load(std::memory_order_acquire) == seen; ++spin) {
            if ((spin & 63) == 63 && std::chrono::steady_clock::now() >= until) break;
            Pause();
        }
        lock.lock();
        jobs_.wait(lock, [&] { return stop_ || next_ < n_ || !moreOpen_; });
    }
    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }
    static constexpr int kLookMicroseconds = 200;

    const std::function<void(std::size_t, unsigned)>& work_;
    const ParallelOptions& o_;
    const std::function<bool(unsigned)>& start_;
    const std::function<std::size_t(std::size_t)>& more_;
    std::mutex m_;
    // The workers wait on jobs_ (jobs added, a stop, the caller's count for a
    // gated run), the caller on watch_ (a job's end when it tells progress,
    // the run's end).
    std::condition_variable jobs_, watch_;
    // Bumped, under m_, whenever jobs are added, more is closed or a stop
    // is set: what a worker looking for jobs before it sleeps watches.
    std::atomic<std::uint64_t> changes_{0};
    // Guarded by m_: the jobs (more of them once the caller adds some) and
    // whether the caller may still add.
    std::size_t n_;
    std::vector<bool> ran_;
    bool moreOpen_ = false;
    const bool moreAgain_;
    std::size_t next_ = 0, done_ = 0, started_ = 0, asked_ = 0;
    // Guarded by m_: the workers in `start` now.
    std::size_t entering_ = 0;
    // Guarded by m_: a worker asking for more now, and the jobs ended when
    // it was last asked (none yet: asked at once).
    bool asking_ = false;
    std::size_t doneAtAsk_ = static_cast<std::size_t>(-1);
    bool stop_ = false;
    // Guarded by m_: the first failure of a job or a worker's start.
    std::exception_ptr failure_;
    const bool gated_;
    const std::size_t threads_;
    // Guarded by m_: the workers that have not kept out of the run.
    std::size_t taking_;
};

}  // namespace

std::vector<bool> RunIndexedInParallelOnWorkers(std::size_t n,
                                                const std::function<void(std::size_t, unsigned)>& work,
                                                const ParallelOptions& o,
                                                const std::function<bool(unsigned)>& start) {
    if (n == 0) return {};
    JobHandOut run(n, work, o, start, ParallelThreadCount(o, n));
    std::vector<std::thread> pool;
    pool.reserve(run.threads());
    for (unsigned t = 0; t < run.threads(); ++t) pool.emplace_back([&run, t] { run.Work(t); });
    run.Watch();
    for (std::thread& t : pool) t.join();
    run.RethrowFailure();
    return std::move(run).ran();
}

struct KeptWorkerThreads::Shared {
    std::mutex m;
    std::condition_variable changed;
    // Guarded by m: the run under way (null between runs), its number, and
    // whether the threads are to end. A thread that comes to a run after it
    // is over holds it until it has left.
    std::shared_ptr<JobHandOut> run;
    std::uint64_t generation = 0;
    bool quit = false;
    // Guarded by m: the run each thread is in now (null: none), so that the
    // threads' end reaches a thread that waits inside a run.
    std::vector<std::shared_ptr<JobHandOut>> in;
    // Guarded by m: the work each thread does once before its next run, and
    // its number.
    std::shared_ptr<const std::function<void(unsigned)>> prelude;
    std::uint64_t preludeGeneration = 0;
    // Guarded by m: the threads doing the prelude now.
    std::size_t inPrelude = 0;
};

KeptWorkerThreads::KeptWorkerThreads(unsigned threads) : shared_(std::make_unique<Shared>()) {
    shared_->in.resize(threads);
    threads_.reserve(threads);
    for (unsigned t = 0; t < threads; ++t)
        threads_.emplace_back([s = shared_.get(), t] {
            std::uint64_t seen = 0, preludeSeen = 0;
            for (;;) {
                std::shared_ptr<JobHandOut> run;
                std::shared_ptr<const std::function<void(unsigned)>> prelude;
                {
                    std::unique_lock lock(s->m);
                    s->changed.wait(lock, [&] {
                        return s->quit || s->generation != seen || s->preludeGeneration != preludeSeen;
                    });
                    if (s->quit) return;
                    if (s->preludeGeneration != preludeSeen) {
                        preludeSeen = s->preludeGeneration;
                        prelude = s->prelude;
                        // Dropped before this thread began it.
                        if (!prelude) continue;
                        ++s->inPrelude;
                    } else {
                        seen = s->generation;
                        run = s->run;
                        // A run of fewer jobs than threads uses only its first workers.
                        if (run && t >= run->threads()) run.reset();
                        s->in[t] = run;
                    }
                }
                if (prelude) {
                    // Before the run it comes before; a run begun meanwhile
                    // is joined once it is through.
                    try {
                        (*prelude)(t);
                    } catch (...) {
                        // Its work is done again where it is needed.
                    }
                    prelude.reset();
                    {
                        std::lock_guard lock(s->m);
                        --s->inPrelude;
                    }
                    s->changed.notify_all();
                    continue;
                }
                if (run) {
                    run->Work(t);
                    std::lock_guard lock(s->m);
                    s->in[t].reset();
                }
            }
        });
}

KeptWorkerThreads::~KeptWorkerThreads() {
    std::vector<std::shared_ptr<JobHandOut>> runs;
    {
        std::lock_guard lock(shared_->m);
        shared_->quit = true;
        for (const auto& r : shared_->in)
            if (r) runs.push_back(r);
    }
    shared_->changed.notify_all();
    // A thread still inside a run (one that is over, or that its caller left)
    // leaves it now instead of waiting for a word that never comes.
    for (const auto& r : runs) r->Abandon();
    for (std::thread& t : threads_) t.join();
}

void KeptWorkerThreads::Prelude(std::function<void(unsigned)> f) {
    auto shared = std::make_shared<const std::function<void(unsigned)>>(std::move(f));
    {
        std::lock_guard lock(shared_->m);
        shared_->prelude = std::move(shared);
        ++shared_->preludeGeneration;
    }
    shared_->changed.notify_all();
}

void KeptWorkerThreads::Settle() {
    std::unique_lock lock(shared_->m);
    shared_->prelude.reset();
    shared_->changed.wait(lock, [&] { return shared_->inPrelude == 0; });
}

std::vector<bool> KeptWorkerThreads::Run(std::size_t n, const std::function<void(std::size_t, unsigned)>& work,
                                         const ParallelOptions& o, const std::function<bool(unsigned)>& start,
                                         const std::function<std::size_t(std::size_t)>& more, bool moreAgain) {
    if (n == 0) return {};
    const auto run = std::make_shared<JobHandOut>(
        n, work, o, start, std::min<std::size_t>(ParallelThreadCount(o, n), threads_.size()), more, moreAgain);
    {
        std::lock_guard lock(shared_->m);
        shared_->run = run;
        ++shared_->generation;
    }
    shared_->changed.notify_all();
    // Over once every job begun has ended and no thread is in the caller's
    // code: the threads still waiting for jobs leave it in their own time,
    // not the caller's.
    run->Watch();
    {
        std::lock_guard lock(shared_->m);
        if (shared_->run == run) shared_->run.reset();
    }
    run->RethrowFailure();
    return std::move(*run).ran();
}

JobSession& ReusedJobSession::ForJob(bool fileJob) {
    if (!js_.session) {
        js_ = make_();
        ++made_;
        ProjectSession& s = *js_.session;
        settings_ = std::make_unique<SettingsSnapshot>(s.services().settings);
        options_ = s.options();
        files_ = s.files();
        editing_ = s.editing();
        used_ = false;
    }
    ProjectSession& s = *js_.session;
    if (used_) {
        settings_->Restore();
        s.options() = options_;
        s.files() = files_;
        s.editing() = editing_;
        if (fileJob) s.project() = KD7module();
    }
    if (js_.dialogs) js_.dialogs->forgetLastMessage();
    used_ = true;
    return js_;
}

JobSession HeadlessSessionMaker::operator()() const {
    JobSession js;
    HeadlessOptions o = options;
    o.quiet = true;
    // A job's session writes no file of its own unless the job asks.
    o.workDirOnFirstUse = true;
    // The pool is the caller's, not the new session's.
    o.workerPool.reset();
    js.dialogs = std::make_unique<HeadlessDialogs>(o.messages, true);
    o.dialogs = js.dialogs.get();
    js.session = MakeHeadlessSession(o);
    return js;
}

SessionFactory HeadlessJobSessions(HeadlessOptions options) {
    // The jobs' sessions read the language file once between them.
    if (!options.languageTexts) options.languageTexts = MakeSharedLanguageTexts();
    return HeadlessSessionMaker{std::move(options)};
}

namespace {

// The pool of a factory's sessions and their kind now; none for a factory
// without a pool, or whose sessions a pool cannot tell apart.
WorkerSessionPool* PoolOf(const SessionFactory& make, std::string& kind, std::shared_ptr<const void>* pin) {
    const auto* maker = make.target<HeadlessSessionMaker>();
    if (!maker || !maker->options.workerPool) return nullptr;
    // The kind of the sessions the maker makes (their dialogs its own).
    HeadlessOptions o = maker->options;
    o.dialogs = nullptr;
    std::optional<std::string> k = WorkerSessionKind(o, pin);
    if (!k) return nullptr;
    kind = std::move(*k);
    return maker->options.workerPool.get();
}

}  // namespace

namespace {

// A worker's session from `pool` (null: none) of `kind`, or a new one made at its first job.
std::unique_ptr<ReusedJobSession> TakeFrom(WorkerSessionPool* pool, const std::string& kind, const SessionFactory& make) {
    std::unique_ptr<ReusedJobSession> w;
    if (pool) w = pool->Take(kind);
    if (!w) w = std::make_unique<ReusedJobSession>(make);
    return w;
}

}  // namespace

std::unique_ptr<ReusedJobSession> TakeWorkerSession(const SessionFactory& make) {
    std::vector<std::unique_ptr<ReusedJobSession>> one = TakeWorkerSessions(make, 1);
    return std::move(one.front());
}

std::vector<std::unique_ptr<ReusedJobSession>> TakeWorkerSessions(const SessionFactory& make, std::size_t count) {
    // The kind once for all of them: it looks at the files on disk.
    std::string kind;
    WorkerSessionPool* pool = PoolOf(make, kind, nullptr);
    std::vector<std::unique_ptr<ReusedJobSession>> out(count);
    for (auto& w : out) {
        w = TakeFrom(pool, kind, make);
        w->made_ = 0;
        // A session that must be made again is made by this analysis's factory.
        w->make_ = make;
        w->kind_ = kind;
    }
    return out;
}

namespace {

// The pool the factory's analyses keep their workers in; null without one.
WorkerSessionPool* ThreadPoolOf(const SessionFactory& make) {
    const auto* maker = make.target<HeadlessSessionMaker>();
    return maker ? maker->options.workerPool.get() : nullptr;
}

}  // namespace

std::unique_ptr<KeptWorkerThreads> TakeWorkerThreads(const SessionFactory& make, unsigned count) {
    std::unique_ptr<KeptWorkerThreads> t;
    if (WorkerSessionPool* pool = ThreadPoolOf(make)) t = pool->TakeThreads(count);
    if (!t) t = std::make_unique<KeptWorkerThreads>(count);
    return t;
}

void GiveBackWorkerThreads(const SessionFactory& make, std::unique_ptr<KeptWorkerThreads> threads) {
    if (!threads) return;
    // Nothing of the analysis that had them may run on them later.
    threads->Settle();
    if (WorkerSessionPool* pool = ThreadPoolOf(make)) pool->GiveThreads(std::move(threads));
}

std::size_t KeptWorkerSessions(const SessionFactory& make) {
    std::string kind;
    WorkerSessionPool* pool = PoolOf(make, kind, nullptr);
    return pool ? pool->Held(kind) : 0;
}

void GiveBackWorkerSession(const SessionFactory& make, std::unique_ptr<ReusedJobSession> worker) {
    std::vector<std::unique_ptr<ReusedJobSession>> one;
    one.push_back(std::move(worker));
    GiveBackWorkerSessions(make, std::move(one));
}

void GiveBackWorkerSessions(const SessionFactory& make, std::vector<std::unique_ptr<ReusedJobSession>> workers) {
    std::string kind;
    std::shared_ptr<const void> pin;
    WorkerSessionPool* pool = nullptr;
    bool looked = false;
    for (auto& worker : workers) {
        if (!worker || !worker->HasSession() || worker->kind_.empty()) continue;
        // The kind once, at the first session to keep: it looks at the files on disk.
        if (!looked) {
            pool = PoolOf(make, kind, &pin);
            looked = true;
        }
        if (!pool) return;
        // Held, it needs no factory (which would hold the pool that holds it).
        worker->make_ = {};
        // Kept only as the kind it was taken as: a heat-plant file changed
        // meanwhile lets it go.
        if (kind != worker->kind_) continue;
        worker->kind_.clear();
        pool->Give(kind, pin, std::move(worker));
    }
}

}  // namespace kd7
