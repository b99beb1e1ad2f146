#pragma once
// The calculation of a project: `D____M_A_I_N` orders the steps of one run
// (the once-per-run set-up, one or two user-day passes around the year loop,
// the combination of the passes and the key figures) and leaves the results
// in the project's run state and result slices. It never writes the
// project's input: the input values a step changes (the climate-control
// settings of type 2 copied from type 1, the flow limits, the design flow,
// the heat-recovery efficiency, the hygiene flows, the storage value, the
// flow-unit switch) are written into the run's own copies. Results do not
// depend on the clock or on an earlier run: the run state is reset at the
// start and the set-point tables are always rebuilt. It writes no file: the
// run backup is the caller's (the project session writes it before it calls
// the driver).
//
// Every step is a call through `DriverSteps`; the four steps left idle (their
// reasons beside the step table in Driver.cpp) do nothing. A step that throws ends the run: the error
// is reported through the run context with the step reached, and the
// results stay marked as not current.
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "settings/schedules/Shema.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class ShemaGrupp;
class HourCellSink;

// The steps of a run, in the order the driver calls them.
enum class DriverStep {
    // once per run, before the passes
    SetPointTables, MonthOperatingFactors, CheckSchedules, SplitFlags, SolarLoadSetUp, HygieneFlowCopy,
    FanScheduleCopy, PeriodSwitch, StorageValue, HeatStorageShare, UnitFlags, HorizonShading, AirFlowTableMarks, DayTypeCopies,
    PassBounds, ResetResults, ResetAverageFlow,
    // per user-day pass
    PassStart, PassReset, SetFact, LossShare, DiagramCopies, ClearClassPairs, ResetClassTables, LossCoefTemps,
    AdjoiningPartUA, EnvelopeAreas, TransmissionUA, IndoorTempLoop, MeanUValue, PeriodClassFactors, ColdClasses,
    FoundationAndIntakeTemps, HeatRecoveryByClass, HotWaterPreSet, DesignFlow, FlowLimits, SolarGains,
    ScheduleLoads, ExchangeParts, HotWaterSetUp, HeatCoolParts, DesignPower, InternalGains,
    // the block around the year loop (once or twice per pass)
    LimitDayNightSetPoints, FanFlows, PreTemp, DayNightDesignFlows, SetDesignAirFlow, ActiveCooling,
    UserPartsFromLoads, YearLoop,
    // after the year loop of a pass
    WindowAiring, MonthResults, MeanIndoorTemp, WeekWeighting, VentPartsCost, StorePassResults, MonthsOfPass,
    OperatingPeriodEnergy, HotWaterWaste, PowerTariffs,
    // after the passes
    CombinePasses, EnergyBalances, KeyFigures, HotWaterWasteYear, PrimaryEnergy, KeyFiguresPrimary,
    PreviousKeyFigures, HotWaterMonthSums, SolarCells,
    Count
};

std::string_view DriverStepName(DriverStep s);
// The label the error report shows as "  Step = " for a failure in the step
// (empty for the set-up before the first labelled step).
std::string_view DriverStepLabel(DriverStep s);
// True for the steps that do their work; false for the four left idle.
bool DriverStepConnected(DriverStep s);

struct DriverArguments {
    // Run the solar-gain set-up in every pass (false keeps the previous gains).
    bool solarSetUp = true;
    // 1: the detailed result branch; any other value the short one.
    int resultBranch = 1;
    // Automatic-calculation mode: no balances, key figures or primary energy
    // unless the detailed branch is chosen.
    bool autoCalcMode = false;
    // The program is to end: no pass runs.
    bool shutdown = false;
    // The program-wide schedule group (`ProgramSettings.GS`), read only;
    // without one every load level is used as entered.
    const ShemaGrupp* schedules = nullptr;
    // The caller's controls of the run (studies, scenarios).
    RunOptions options;
    // The average-year target temperature of the climate correction
    // (`Kv_AverageYearTemp`).
    float averageYearTemp = 0.0f;
    // The energy-distribution export's rows of every class (null: no export).
    HourCellSink* hourCells = nullptr;
    // The year loop's heat-production diagram (`ShowPrimHeatTemp`: 0 not
    // drawn, 1 over the day part's hours, 2 over the outdoor temperature), and
    // whether the results were collected before the run (a mode-0 run then
    // hides the diagram). A view only: no figure of the run depends on it.
    std::int16_t showPrimHeatTemp = 0;
    bool resultsCollected = false;
};

// The run's copy of a user-day type's fan schedule (key (type, 0, 1, 1) of the
// schedule group): the fan set-up rescales it, so the group itself is never
// handed to it. `listed` when the group lists the key, `found` when the key's
// schedule exists.
struct RunFanSchedule {
    bool listed = false;
    bool found = false;
    Shema schedule;
};

// Starts the run's copy of the energy-supply set from the project's.
inline SupplyState& StartSupplyCopy(RunState& r, const SupplyState& input) {
    r.SupplyRunUnits = r.SupplyRun.StartRunCopy(input, r.SupplyRunUnits);
    return r.SupplyRun;
}

// Starts the run's copies of the ventilation slice and of the loads a run
// changes from the project's, in the storage the run state keeps from run to
// run.
inline VentilationState& StartSliceCopies(RunState& r, const KD7module& project) {
    r.SliceCopies.Start(project.ventilation, project.loads);
    return r.SliceCopies.Ventilation();
}

// The working set of one run: the project's input (never written), the run's
// copies of the input slices a step changes, the run state and the results.
struct RunFrame {
    RunFrame(const KD7module& project, RunState& r, ResultState& res, RunContext& c, const DriverArguments& a)
        : input(project), vent(StartSliceCopies(r, project)), loads(project.loads), loadCopy(r.SliceCopies.Loads()),
          supply(StartSupplyCopy(r, project.supply)), run(r), results(res), ctx(c), args(a) {}
    const KD7module& input;
    // The run's copies, kept in the run state (SliceCopies).
    VentilationState& vent;  // type-2 copies, flow limits
    // The loads as the project holds them, and the run's copy of what a run
    // changes of them (read those members there, never here).
    const LoadState& loads;
    LoadRunCopy& loadCopy;
    // The run copy of the energy-supply set the year loop hands the heat
    // demand to; it lives in the run state, so its energies outlast the run.
    SupplyState& supply;
    RunState& run;
    ResultState& results;
    RunContext& ctx;
    const DriverArguments& args;
    // The schedule group the run reads: the caller's, or none when no key of
    // it is in use (CheckSchedules).
    const ShemaGrupp* schedules = args.schedules;
    int iteration = 1;  // of the block around the year loop: 1, then 0 for the second
    // Fan schedules of user-day types 1 and 2 (run copies).
    std::array<RunFanSchedule, 2> fanSchedules{};
    RunFanSchedule& FanSchedule(int u) { return fanSchedules.at(static_cast<std::size_t>(u - 1)); }
};

// The steps the driver calls. `Run` does the step's work (nothing for a step
// left idle); a test overrides it to record the order.
class DriverSteps {
public:
    virtual ~DriverSteps() = default;
    virtual void Run(DriverStep step, RunFrame& f);
};

// The outcome of a run; `step` names the step that failed.
struct RunOutcome {
    bool ok = true;
    std::string step;
    std::string message;
};

// Why the climate tables cannot be calculated on: the loader's message of
// a failed load; empty for a climate that loaded (tables that no loader
// filled, as the calculation's own tests make them, are the caller's). The driver then refuses to run (`kClimateRefusedStep`), tells it
// through the run context and leaves the results not current with the
// reason in `ResultState::NotCurrentReason`.
std::string ClimateRefusal(const ClimateTables& climate);
inline constexpr std::string_view kClimateRefusedStep = "Climate";
// The step of a run whose results break their invariants (RunInvariants.h,
// JudgeRun): the results are left not current with the reason.
inline constexpr std::string_view kInvariantsBrokenStep = "Invariants";

// One calculation of the project. Writes `project.run` and
// `project.results` only.
RunOutcome D____M_A_I_N(KD7module& project, RunContext& ctx, const DriverArguments& args = {},
                        DriverSteps* steps = nullptr);

// The fan set-up of user-day type u (its full supply-air flow, l/s·m²) with
// supply air at `supplyTemp`, worked on a copy of the project's last run: its
// design outdoor class and the class tables that run left, over the project's
// input as it is now. Empty when the project has no completed run.
std::optional<float> FanSetUpFlowOfLastRun(const KD7module& project, int u, float supplyTemp,
                                           const ShemaGrupp* schedules, RunContext& ctx);

// The flow that holds the highest allowed indoor temperature of user-day
// type u (l/s·m²) with supply air at the type's lowest supply temperature, as
// the ventilation windows show it: worked out now over the project's input
// with the ventilation values `values` (a dialog's copy), at the warmest
// class of the last run's climate, on copies of that run, so its figures
// stay. Empty when the project has no completed run.
std::optional<double> MaxTempFlowOfLastRun(const KD7module& project, const VentilationState& values, int u,
                                           const ShemaGrupp* schedules, RunContext& ctx);

// The second pass of a user-day type runs when its heat exchanger gives no
// heating after recovery, or when a water-borne cooling system has the
// demand-controlled supply-air temperature (which needs the first pass's
// cooling need).
bool PassIsRepeated(const VentilationState& vent, int u);
// The fans' share of motor heat into the heated room from the loss table.
float LossShareOf(const VentilationState& vent, int u);
// Window airing runs for CAV, exhaust-air, natural ventilation and higher
// system types, not for VAV, water-borne cooling or no system.
bool AiringRuns(const VentilationState& vent, int u);

}  // namespace kd7
