#include "session/ParallelRuns.h"

#include "session/WorkerSessionPool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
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

std::vector<bool> RunIndexedInParallelOnWorkers(std::size_t n,
                                                const std::function<void(std::size_t, unsigned)>& work,
                                                const ParallelOptions& o,
                                                const std::function<bool(unsigned)>& start) {
    std::vector<bool> ran(n, false);
    if (n == 0) return ran;
    std::mutex m;
    std::condition_variable changed;
    // Guarded by m: the next job to begin, how many have ended, how many of
    // those the caller has told and asked about, whether to stop.
    std::size_t next = 0, done = 0, started = 0, asked = 0;
    bool stop = false;
    // With progress or a stop request, a job begins only while fewer jobs
    // than there are workers have ended unseen by the caller: a stop asked
    // after job k keeps later jobs from beginning however quick they are
    // (with one worker, every one), and a slow progress (a window drawing
    // its table) holds the workers up only when it falls that far behind.
    const bool gated = static_cast<bool>(o.progress) || static_cast<bool>(o.stopRequested);
    const std::size_t threads = ParallelThreadCount(o, n);
    // Guarded by m: the workers that have not kept out of the run.
    std::size_t taking = threads;

    auto worker = [&](unsigned self) {
        if (start && !start(self)) {
            {
                std::lock_guard lock(m);
                // With no worker left, the jobs not begun are not run.
                if (--taking == 0) stop = true;
            }
            changed.notify_all();
            return;
        }
        for (;;) {
            std::size_t i = 0;
            {
                std::unique_lock lock(m);
                if (gated) changed.wait(lock, [&] { return stop || next >= n || done - asked < threads; });
                // The index is taken under the lock the stop is set under:
                // after a stop no new job begins.
                if (o.stopFlag && o.stopFlag->load()) stop = true;
                if (stop || next >= n) return;
                i = next++;
                ++started;
                ran[i] = true;
            }
            work(i, self);
            {
                std::lock_guard lock(m);
                ++done;
            }
            changed.notify_all();
        }
    };
    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker, t);

    // The caller's thread tells the progress and asks for a stop; the
    // callbacks never run on a worker.
    std::size_t told = 0;
    for (;;) {
        std::size_t now = 0;
        bool finished = false;
        {
            std::unique_lock lock(m);
            auto over = [&] { return done == started && (stop || next >= n); };
            changed.wait_for(lock, std::chrono::milliseconds(20), [&] { return done != told || over(); });
            now = done;
            finished = over();
        }
        if (now != told && o.progress) o.progress(now, n);
        told = now;
        if (finished) break;
        const bool stopNow = (o.stopRequested && o.stopRequested()) || (o.stopFlag && o.stopFlag->load());
        {
            std::lock_guard lock(m);
            if (stopNow) stop = true;
            asked = now;
        }
        changed.notify_all();
    }
    for (std::thread& t : pool) t.join();
    return ran;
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

std::unique_ptr<ReusedJobSession> TakeWorkerSession(const SessionFactory& make) {
    std::string kind;
    std::unique_ptr<ReusedJobSession> w;
    if (WorkerSessionPool* pool = PoolOf(make, kind, nullptr)) w = pool->Take(kind);
    if (w) {
        w->made_ = 0;
    } else {
        w = std::make_unique<ReusedJobSession>(make);
    }
    // A session that must be made again is made by this analysis's factory.
    w->make_ = make;
    w->kind_ = std::move(kind);
    return w;
}

void GiveBackWorkerSession(const SessionFactory& make, std::unique_ptr<ReusedJobSession> worker) {
    if (!worker || !worker->HasSession() || worker->kind_.empty()) return;
    std::string kind;
    std::shared_ptr<const void> pin;
    WorkerSessionPool* pool = PoolOf(make, kind, &pin);
    if (!pool) return;
    // Held, it needs no factory (which would hold the pool that holds it).
    worker->make_ = {};
    // Kept only as the kind it was taken as: a heat-plant file changed
    // meanwhile lets it go.
    if (kind != worker->kind_) return;
    worker->kind_.clear();
    pool->Give(kind, std::move(pin), std::move(worker));
}

}  // namespace kd7
