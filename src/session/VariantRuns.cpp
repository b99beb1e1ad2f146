#include "session/VariantRuns.h"

#include "simulation/project/KD7module.h"

#include <thread>
#include <utility>

namespace kd7 {

void AssignInputs(KD7module& to, const KD7module& from, InputSlices slices) {
    // A slice added to the project must be added here too.
    static_assert(sizeof(KD7module) ==
                      sizeof(BuildingInput) + sizeof(EnvelopeState) + sizeof(ClimateState) + sizeof(LoadState) +
                          sizeof(VentilationState) + sizeof(SupplyState) + sizeof(RunState) + sizeof(ResultState) +
                          sizeof(ProjectRecord) + sizeof(RegulationInput) + sizeof(BBR_Class) +
                          sizeof(PE_Faktorer_Class) + sizeof(FEBY12_class) + sizeof(EconomyInput) +
                          sizeof(TotalAnalysClass),
                  "every slice of the project is assigned below");
    static_assert(kAllInputSlices == (1u << 13) - 1, "one bit for each of the 13 input slices below");
    if (&to == &from) return;
    if (slices & kSliceBuilding) to.building = from.building;
    if (slices & kSliceEnvelope) to.envelope = from.envelope;
    if (slices & kSliceClimate) to.climate = from.climate;
    if (slices & kSliceLoads) to.loads = from.loads;
    if (slices & kSliceVentilation) to.ventilation = from.ventilation;
    if (slices & kSliceSupply) to.supply = from.supply;
    if (slices & kSliceRecord) to.record = from.record;
    if (slices & kSliceRegulation) to.regulation = from.regulation;
    if (slices & kSliceRegulationCheck) to.RegulationCheck = from.RegulationCheck;
    if (slices & kSlicePeFactors) to.PeFactors = from.PeFactors;
    if (slices & kSliceFeby12) to.Feby12 = from.Feby12;
    if (slices & kSliceEconomy) to.economy = from.economy;
    if (slices & kSliceMeasuresAnalysis) to.MeasuresAnalysis = from.MeasuresAnalysis;
}

VariantWorkers::VariantWorkers(SessionFactory make, ParallelOptions options, bool batches)
    : make_(std::move(make)), options_(std::move(options)), batches_(batches) {
    // As many workers as a batch of any size may use, their sessions kept
    // from an earlier analysis where the factory's pool holds them.
    workers_ = TakeWorkerSessions(make_, ParallelThreadCount(options_, static_cast<std::size_t>(-1)));
    // A session kept from an earlier analysis is ready: its worker resets it
    // before each variant, and only sessions still to be made wait their turn.
    ready_.assign(workers_.size(), false);
    for (std::size_t w = 0; w < workers_.size(); ++w) ready_[w] = workers_[w]->HasSession();
    // The batches' threads start now, while the caller gets its first batch
    // ready (a series reads its workbook): a thread made on a busy machine
    // first runs milliseconds later, a waiting one at once when woken.
    // Kept in the pool with the sessions where there is one.
    if (batches_) threads_ = TakeWorkerThreads(make_, static_cast<unsigned>(workers_.size()));
}

VariantWorkers::~VariantWorkers() {
    // What is not made yet is not needed; the session being made is waited
    // for, after the threads' prelude (the first worker's may begin it).
    stopPreparing_ = true;
    if (threads_) threads_->Settle();
    if (preparing_.joinable()) preparing_.join();
    // For the next analysis over the same kind of sessions (the threads, of
    // any kind, settled: nothing of this one runs on them after).
    GiveBackWorkerThreads(make_, std::move(threads_));
    GiveBackWorkerSessions(make_, std::move(workers_));
}

void VariantWorkers::Prepare() {
    // Once: a second thread would reset sessions the workers are using.
    if (!batches_ || workers_.size() < 2 || preparingStarted_) return;
    preparingStarted_ = true;
    preparing_ = std::thread([this] {
        for (std::size_t w = 1; w < workers_.size() && !stopPreparing_; ++w) {
            {
                std::lock_guard lock(readyMutex_);
                if (ready_[w]) continue;
            }
            try {
                workers_[w]->ForJob(false);
            } catch (...) {
                // Made again at the worker's first variant, which tells why it cannot be.
            }
            {
                std::lock_guard lock(readyMutex_);
                ready_[w] = true;
            }
            readyChanged_.notify_all();
        }
    });
}

JobSession& VariantWorkers::Between() {
    WaitForFirstPrelude();
    JobSession& js = workers_.front()->ForJob(false);
    Prepare();
    return js;
}

void VariantWorkers::Prelude(std::function<void(unsigned, JobSession&)> f) {
    if (!threads_) return;
    {
        std::lock_guard lock(readyMutex_);
        firstPrelude_ = true;
    }
    threads_->Prelude([this, f = std::move(f)](unsigned w) {
        if (w >= workers_.size()) return;
        // The caller's Between waits for the first worker's, which uses its session.
        struct Through {
            VariantWorkers& v;
            bool first;
            ~Through() {
                if (!first) return;
                {
                    std::lock_guard lock(v.readyMutex_);
                    v.firstPrelude_ = false;
                }
                v.readyChanged_.notify_all();
            }
        } through{*this, w == 0};
        if (w == 0) {
            // As the first batch would: this one's session first, then the others' in turn.
            try {
                if (!workers_.front()->HasSession()) workers_.front()->ForJob(false);
            } catch (...) {
                // Its variants tell why.
            }
            Prepare();
            if (!workers_.front()->HasSession()) return;
        } else {
            // Only the preparing thread touches a session not ready yet.
            std::lock_guard lock(readyMutex_);
            if (!ready_[w]) return;
        }
        f(w, workers_[w]->ForJob(false));
    });
}

std::vector<bool> VariantWorkers::Run(std::size_t n, const std::function<void(std::size_t, unsigned, JobSession&)>& work,
                                      const std::function<std::size_t(std::size_t)>& more) {
    auto job = [&](std::size_t i, unsigned w) {
        if (batches_) {
            bool last = false;
            {
                std::lock_guard lock(readyMutex_);
                last = ++begun_ == batchSize_;
            }
            // No variant left for the workers still waiting for their sessions.
            if (last) readyChanged_.notify_all();
        }
        JobSession none;
        JobSession* js = &none;
        try {
            js = &workers_[w]->ForJob(false);
        } catch (...) {
            js = &none;  // work tells the variant failed
        }
        work(i, w, *js);
    };
    if (!batches_) return RunIndexedInParallelOnWorkers(n, job, options_);
    {
        std::lock_guard lock(readyMutex_);
        begun_ = 0;
        batchSize_ = n;
    }
    // The first worker always calculates (and makes its session first); the
    // others once their sessions are ready, joining the batch while it has
    // variants to begin, so a batch never waits for a session being made in
    // advance.
    // Kept from the start to the last batch: a batch wakes them rather than
    // starting threads.
    auto joins = [this](unsigned w) {
        if (w == 0) {
            // This one's session first, then the others' in turn: the first
            // session made is always the first worker's, whatever the threads'
            // timing.
            try {
                if (!workers_.front()->HasSession()) workers_.front()->ForJob(false);
            } catch (...) {
                // Its variants tell why.
            }
            Prepare();
            return true;
        }
        std::unique_lock lock(readyMutex_);
        // The preparing thread (started by the first worker) marks every
        // worker ready in turn, also one whose session failed: the wait ends.
        readyChanged_.wait(lock, [&] { return ready_[w] || begun_ >= batchSize_; });
        return ready_[w] && begun_ < batchSize_;
    };
    std::function<std::size_t(std::size_t)> grows;
    if (more)
        grows = [&](std::size_t running) {
            const std::size_t k = more(running);
            {
                std::lock_guard lock(readyMutex_);
                batchSize_ += k;
            }
            return k;
        };
    return threads_->Run(n, job, options_, joins, grows, true);
}

void VariantWorkers::WaitForFirstPrelude() {
    std::unique_lock lock(readyMutex_);
    readyChanged_.wait(lock, [&] { return !firstPrelude_; });
}

int VariantWorkers::SessionsMade() {
    WaitForFirstPrelude();
    if (preparing_.joinable()) preparing_.join();
    int n = 0;
    for (const auto& w : workers_) n += w->SessionsMade();
    return n;
}

}  // namespace kd7
