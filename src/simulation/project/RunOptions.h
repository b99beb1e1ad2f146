#pragma once
// The controls a caller sets for one run: quiet and automatic runs,
// parametric studies and scenarios. Part of the run context; never filed with
// the project, and never changed by the calculation. The combined-run table
// `Bv_BatchFiler` and its zone counts `Bv_ZonAntalTime`, `Bv_ZonAntalArea`
// belong to the .kds file of the combined-run analysis, not to a run.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"

#include <cstdint>
#include <string>

namespace kd7 {

struct RunOptions {
    // 1 while the automatic-calculation window runs project files without a user:
    // notices are counted but not shown.
    int16_t Pl_QuietMode = 0;
    // Automatic/batch run: failure messages suppressed. Also ≈ `Pl_QuietMode`.
    int16_t Pl_QuietRun = 0;
    // 1 while the automatic-calculation window drives runs; the driver then skips the balances.
    int16_t Pl_AutoCalcMode = 0;
    // Non-zero while the measures analysis runs its automatic calculation.
    int16_t Pl_AutoAnalysis = 0;
    // Parametric-study switch (1 = on).
    int16_t Pl_ParamStudy = 0;
    // Study factor on the design air flow (VAV), applied per year-loop call.
    float Pv_ParamFlowFactor = 1.0f;
    // Study factor on the walls-and-roof UA `Bv_UA`(6).
    float Pv_ParamTransFactor = 1.0f;
    // Study factor on the solar gains.
    float Pv_StudySolarFactor = 1.0f;
    // Parametric-study multiplier of the class gains: its mode and factor.
    int16_t StudyFactorMode = 0;
    float StudyFactor = 1.0f;
    // 2 = scenario "RealSimulation"; active cooling repeats a class only while below 2.
    int16_t Pl_RealSimMode = 0;
    // Scenario switches per quantity i (entry 6 the walls-and-roof UA; a factor applies when its switch is 1).
    FixedArray<int16_t, Dim<0, 10>> Pl_ScenarioSet{};
    // Scenario factors per quantity i.
    FixedArray<float, Dim<0, 10>> Pv_ScenarioFactor = Filled<FixedArray<float, Dim<0, 10>>>(1.0f);
    // Name of the last changed input, appended to the run-backup name.
    std::string Ps_ChangedInput;
    // Cause of the next run (for undo).
    std::string Ps_RunCause;

    bool operator==(const RunOptions&) const = default;
};

}  // namespace kd7
