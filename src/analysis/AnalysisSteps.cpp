#include "analysis/AnalysisSteps.h"

#include "analysis/MeasureApply.h"
#include "model/regulation/UmWithBridges.h"

#include <utility>

namespace kd7 {

ProjectStepCalculator::ProjectStepCalculator(const KD7module& start, const ShemaGrupp& schedules,
                                             const TotalAnalysClass& analysis, SessionFactory sessions,
                                             ParallelOptions parallel)
    : start_{std::make_shared<const KD7module>(start), std::make_shared<const ShemaGrupp>(schedules)},
      analysis_(analysis),
      sessions_(std::move(sessions)),
      parallel_(std::move(parallel)) {}

void ProjectStepCalculator::SetUtgångsData() {
    states_.clear();
    states_[-1] = start_;
    states_[0] = start_;
    stopped_ = false;
}

const ProjectStepCalculator::State& ProjectStepCalculator::StateOf(int step) const {
    // A step never made stands for the step before it, as a step without a
    // measure refers to its base.
    auto it = states_.upper_bound(step);
    return it == states_.begin() ? start_ : std::prev(it)->second;
}

const KD7module* ProjectStepCalculator::GetUtgångsData(int step) const {
    if (states_.empty()) return nullptr;
    return StateOf(step).project.get();
}

std::vector<StepCalculation> ProjectStepCalculator::Calculate(const std::vector<StepRequest>& requests) {
    std::vector<StepCalculation> out(requests.size());
    std::vector<State> bases;
    for (const StepRequest& q : requests) bases.push_back(StateOf(q.base));
    auto work = [&](std::size_t i) {
        const StepRequest& q = requests[i];
        StepCalculation& c = out[i];
        try {
            JobSession js = sessions_();
            ProjectSession& s = *js.session;
            auto copy = std::make_unique<KD7module>(*bases[i].project);
            ShemaGrupp schedules(*bases[i].schedules);
            TotalAnalysClass a(analysis_);
            MeasureRunState run;
            for (int j : q.apply) SetTotalAnalysFaktorer(a, j, {*copy, &schedules, s.services().heatPlants}, run);
            for (std::string& n : run.notices) c.why += (c.why.empty() ? "" : "; ") + n;
            if (q.measure > 0 && run.KandidatTillåten[static_cast<std::size_t>(q.measure)] == 0) {
                c.allowed = false;
                if (c.why.empty()) c.why = run.FelText[static_cast<std::size_t>(q.measure)];
                return;
            }
            DriverArguments args;
            args.schedules = &schedules;
            args.options = s.options();
            args.options.Pl_AutoAnalysis = 1;
            args.options.Ps_ChangedInput = "Totalanalys 2";
            RunOutcome r;
            for (int k = 0; k < 2 && r.ok; ++k) r = s.services().driver(*copy, s.run(), args);
            if (!r.ok) {
                c.why = r.message.empty() ? "The calculation did not complete (" + r.step + ")" : r.message;
                return;
            }
            const TotalAnalysÅtgärdClass* m = q.measure > 0 ? a.ÅtgärdIfAny(q.measure) : nullptr;
            // The step's own measure has not entered the package yet.
            c.energies = EnergiesOfStep(*copy, m ? m->typ : 0, m == nullptr);
            // Kind 17: the mean U-value of the step's envelope with its bridges.
            c.energies.EnergiResult[17] = CalcUmWithBridges(copy->building, copy->envelope.MyUm, *js.dialogs);
            c.ok = true;
        } catch (const std::exception& e) {
            c.ok = false;
            c.why = e.what();
        } catch (...) {
            // Nothing may leave a worker thread.
            c.ok = false;
            c.why = "The calculation failed";
        }
    };
    const std::vector<bool> ran = RunIndexedInParallel(requests.size(), work, parallel_);
    for (std::size_t i = 0; i < ran.size(); ++i)
        if (!ran[i]) {
            stopped_ = true;
            out[i].ok = false;
            out[i].why = "not calculated: the analysis was stopped";
        }
    return out;
}

void ProjectStepCalculator::SaveÅtgärdadByggnad(int step, int base, int, const std::vector<int>& measures) {
    const State& from = StateOf(base);
    if (measures.empty()) {
        states_[step] = from;
        return;
    }
    auto copy = std::make_shared<KD7module>(*from.project);
    auto schedules = std::make_shared<ShemaGrupp>(*from.schedules);
    JobSession js = sessions_();
    TotalAnalysClass a(analysis_);
    MeasureRunState run;
    for (int j : measures)
        SetTotalAnalysFaktorer(a, j, {*copy, schedules.get(), js.session->services().heatPlants}, run);
    states_[step] = {std::move(copy), std::move(schedules)};
}

AutoAnalysOptions AutoAnalysOptionsOf(const KD7module& p) {
    AutoAnalysOptions o;
    o.Totalyta = p.building.Bv_Totalyta;
    o.building = MeasureBuildingOf(p.building);
    return o;
}

}  // namespace kd7
