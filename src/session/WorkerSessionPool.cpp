#include "session/WorkerSessionPool.h"

#include "session/ParallelRuns.h"

#include <algorithm>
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

void WorkerSessionPool::Clear() {
    std::vector<std::unique_ptr<ReusedJobSession>> stale;
    std::shared_ptr<const void> stalePin;
    std::lock_guard lock(mutex_);
    stale.swap(held_);
    stalePin = std::move(pin_);
    kind_.clear();
}

}  // namespace kd7
