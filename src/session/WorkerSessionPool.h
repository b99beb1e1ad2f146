#pragma once
// Worker sessions kept between analyses. Making an analysis's worker session
// (settings, texts, climates, heat-plant data, a project's tables) costs a
// few calculations, against passes of a few calculations each: the open
// session keeps the workers of its last analysis here and the next analysis
// over the same kind of sessions takes them back, each reset before its
// first variant as a worker resets between variants. Sessions of another
// kind (another language or its reading, another data folder, a heat-plant
// file changed since) are never handed out: taking or giving a kind other
// than the one held lets the held sessions go.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kd7 {

class KeptWorkerThreads;
class ReusedJobSession;

class WorkerSessionPool {
public:
    // `most`: the sessions kept; 0: as many as the machine has cores (at least 8).
    explicit WorkerSessionPool(std::size_t most = 0);
    WorkerSessionPool(const WorkerSessionPool&) = delete;
    WorkerSessionPool& operator=(const WorkerSessionPool&) = delete;
    ~WorkerSessionPool();

    // A session given back with this `kind`; null when none is held.
    std::unique_ptr<ReusedJobSession> Take(const std::string& kind);
    // Keeps `worker` (a session made over `kind`) for a later Take; `pin`
    // holds what the kind names alive (the language reading) while kept.
    // Beyond `most`, or without a session, it goes.
    void Give(const std::string& kind, std::shared_ptr<const void> pin, std::unique_ptr<ReusedJobSession> worker);
    // The sessions held now.
    std::size_t Held() const;
    // Those of them a Take of `kind` would hand out.
    std::size_t Held(const std::string& kind) const;
    // Lets every held session go (the program's language changed).
    void Clear();

    // Worker threads of `count` given back by an earlier analysis (of any
    // kind: they hold no session); null when none are held.
    std::unique_ptr<KeptWorkerThreads> TakeThreads(unsigned count);
    // Keeps `threads` (settled, waiting for their next run) for a later
    // TakeThreads; a few sets of different sizes are kept, the oldest going.
    void GiveThreads(std::unique_ptr<KeptWorkerThreads> threads);
    // The sets of threads held now.
    std::size_t HeldThreads() const;

private:
    std::size_t most_;
    mutable std::mutex mutex_;
    // Guarded by mutex_: the one kind held and its sessions.
    std::string kind_;
    std::shared_ptr<const void> pin_;
    std::vector<std::unique_ptr<ReusedJobSession>> held_;
    // Guarded by mutex_: the threads held, oldest first.
    std::vector<std::unique_ptr<KeptWorkerThreads>> threads_;
};

}  // namespace kd7
