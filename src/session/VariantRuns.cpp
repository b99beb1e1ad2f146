#include "session/VariantRuns.h"

#include "simulation/project/KD7module.h"

#include <thread>
#include <utility>

namespace kd7 {

void AssignInputs(KD7module& to, const KD7module& from) {
    // A slice added to the project must be added here too.
    static_assert(sizeof(KD7module) ==
                      sizeof(BuildingInput) + sizeof(EnvelopeState) + sizeof(ClimateState) + sizeof(LoadState) +
                          sizeof(VentilationState) + sizeof(SupplyState) + sizeof(RunState) + sizeof(ResultState) +
                          sizeof(ProjectRecord) + sizeof(RegulationInput) + sizeof(BBR_Class) +
                          sizeof(PE_Faktorer_Class) + sizeof(FEBY12_class) + sizeof(EconomyInput) +
                          sizeof(TotalAnalysClass),
                  "every slice of the project is assigned below");
    if (&to == &from) return;
    to.building = from.building;
    to.envelope = from.envelope;
    to.climate = from.climate;
    to.loads = from.loads;
    to.ventilation = from.ventilation;
    to.supply = from.supply;
    to.record = from.record;
    to.regulation = from.regulation;
    to.RegulationCheck = from.RegulationCheck;
    to.PeFactors = from.PeFactors;
    to.Feby12 = from.Feby12;
    to.economy = from.economy;
    to.MeasuresAnalysis = from.MeasuresAnalysis;
}

VariantWorkers::VariantWorkers(SessionFactory make, ParallelOptions options, bool batches)
    : options_(std::move(options)), batches_(batches) {
    // As many workers as a batch of any size may use.
    workers_.resize(ParallelThreadCount(options_, static_cast<std::size_t>(-1)));
    for (auto& w : workers_) w = std::make_unique<ReusedJobSession>(make);
}

std::vector<bool> VariantWorkers::Run(std::size_t n,
                                      const std::function<void(std::size_t, unsigned, JobSession&)>& work) {
    // The workers this batch leaves idle make their sessions beside it (a
    // session takes as long as several calculations). They are done with it
    // before the batch returns, and the batch never hands them a variant.
    std::vector<std::thread> preparing;
    if (batches_)
        for (std::size_t w = ParallelThreadCount(options_, n); w < workers_.size(); ++w)
            if (workers_[w]->SessionsMade() == 0)
                preparing.emplace_back([worker = workers_[w].get()] {
                    try {
                        worker->ForJob(false);
                    } catch (...) {
                        // Made again at the worker's first variant, which tells why it cannot be.
                    }
                });
    struct Join {
        std::vector<std::thread>& threads;
        ~Join() {
            for (std::thread& t : threads) t.join();
        }
    } join{preparing};
    return RunIndexedInParallelOnWorkers(
        n,
        [&](std::size_t i, unsigned w) {
            JobSession none;
            JobSession* js = &none;
            try {
                js = &workers_[w]->ForJob(false);
            } catch (...) {
                js = &none;  // work tells the variant failed
            }
            work(i, w, *js);
        },
        options_);
}

int VariantWorkers::SessionsMade() const {
    int n = 0;
    for (const auto& w : workers_) n += w->SessionsMade();
    return n;
}

}  // namespace kd7
