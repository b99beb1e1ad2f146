#pragma once
// The step states of a measures analysis held in memory and calculated on
// the parallel runner: the building as the analysis found it, and the
// building after each accepted step, each a copy of the project with its
// own schedule group. A calculation copies the state of its base step,
// applies the measures to the copy and calculates it in a quiet session of
// its own (two passes, as a session calculation). The open project is only
// copied, never replaced by a step.
#include "analysis/AutoAnalys.h"
#include "session/ParallelRuns.h"
#include "settings/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <atomic>
#include <map>
#include <memory>

namespace kd7 {

class ProjectStepCalculator final : public StepCalculator {
public:
    // `start` and `schedules` are copied; `analysis` is copied for every
    // calculation (applying a measure may rewrite its data texts).
    ProjectStepCalculator(const KD7module& start, const ShemaGrupp& schedules, const TotalAnalysClass& analysis,
                          SessionFactory sessions, ParallelOptions parallel = {});

    void SetUtgångsData() override;
    std::vector<StepCalculation> Calculate(const std::vector<StepRequest>& requests) override;
    void SaveÅtgärdadByggnad(int step, int base, int measure, const std::vector<int>& measures) override;
    bool stopped() const override { return stopped_; }

    // The building of a step (-1: as the analysis found it); null when none.
    const KD7module* GetUtgångsData(int step) const;

private:
    struct State {
        std::shared_ptr<const KD7module> project;
        std::shared_ptr<const ShemaGrupp> schedules;
    };
    const State& StateOf(int step) const;

    State start_;
    TotalAnalysClass analysis_;
    SessionFactory sessions_;
    ParallelOptions parallel_;
    std::map<int, State> states_;
    bool stopped_ = false;
};

// The building quantities the cost units read, of the open project.
AutoAnalysOptions AutoAnalysOptionsOf(const KD7module& project);

}  // namespace kd7
