#include "session/WorkerSessionPool.h"

#include "session/ParallelRuns.h"

#include <algorithm>
#include <iterator>
#include <thread>
#include <utility>

namespace kd7 {

WorkerSessionPool::WorkerSessionPool(std::size_t most)
    : most_(most != 0 ? most : std::max<std::size_t>(8, std::thread::hardware_concurrency())) {}

WorkerSessionPool::~WorkerSessionPool() = default;

std::unique_ptr<ReusedJobSession> WorkerSessionPool::Take(const std::string& kind) {
    std::vector<std::unique_ptr<ReusedJobSession>> stale;
    std::shared_ptr<const void> stalePin;
    std::unique_ptr<ReusedJobSession> out;
    {
        std::lock_guard lock(mutex_);
        if (kind != kind_) {
            // Held sessions of another kind will never be asked for again.
            stale.swap(held_);
            stalePin = std::move(pin_);
            pin_.reset();
            kind_.clear();
        } else if (!held_.empty()) {
            out = std::move(held_.back());
            held_.pop_back();
        }
    }
    // Sessions end outside the lock (each removes its work folder).
    return out;
}

void WorkerSessionPool::Give(const std::string& kind, std::shared_ptr<const void> pin,
                             std::unique_ptr<ReusedJobSession> worker) {
    if (!worker || !worker->HasSession()) return;
    std::vector<std::unique_ptr<ReusedJobSession>> stale;
    std::shared_ptr<const void> stalePin;
    {
        std::lock_guard lock(mutex_);
        if (kind != kind_) {
            stale.swap(held_);
            stalePin = std::move(pin_);
            kind_ = kind;
            pin_ = std::move(pin);
        }
        if (held_.size() < most_) held_.push_back(std::move(worker));
    }
}

std::size_t WorkerSessionPool::Held() const {
    std::lock_guard lock(mutex_);
    return held_.size();
}

std::size_t WorkerSessionPool::Held(const std::string& kind) const {
    std::lock_guard lock(mutex_);
    return kind == kind_ ? held_.size() : 0;
}

void WorkerSessionPool::Clear() {
    std::vector<std::unique_ptr<ReusedJobSession>> stale;
    std::shared_ptr<const void> stalePin;
    std::lock_guard lock(mutex_);
    stale.swap(held_);
    stalePin = std::move(pin_);
    kind_.clear();
}

std::unique_ptr<KeptWorkerThreads> WorkerSessionPool::TakeThreads(unsigned count) {
    std::lock_guard lock(mutex_);
    // The newest set of that size: an analysis asks for as many as it uses.
    for (auto it = threads_.rbegin(); it != threads_.rend(); ++it)
        if (*it && (*it)->threads() == count) {
            std::unique_ptr<KeptWorkerThreads> out = std::move(*it);
            threads_.erase(std::next(it).base());
            return out;
        }
    return nullptr;
}

void WorkerSessionPool::GiveThreads(std::unique_ptr<KeptWorkerThreads> threads) {
    if (!threads) return;
    // A set let go ends its threads outside the lock.
    std::unique_ptr<KeptWorkerThreads> stale;
    // Sets of a few sizes (one thread and all the cores, say), never more.
    constexpr std::size_t kMostSets = 4;
    std::lock_guard lock(mutex_);
    if (threads_.size() >= kMostSets) {
        stale = std::move(threads_.front());
        threads_.erase(threads_.begin());
    }
    threads_.push_back(std::move(threads));
}

std::size_t WorkerSessionPool::HeldThreads() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

}  // namespace kd7
