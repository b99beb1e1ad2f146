#pragma once
// The fans of the climate-control system: the flow that holds the maximum
// indoor temperature at the warm end of the climate, the fan set-up of a
// user-day type (full flow, the water-borne system's flow, the fan schedule
// scaled to the full flow and its run shares), the system's air-flow share
// of a class and day part, and the fan flow of a class for cooling with
// outdoor air. Classes t = -100..100 stand for t/2 °C, day part 1 day,
// 2 night; flows are l/s per m² floor area; the user-day type is
// `run.USERDAY_I`. They read the input slices and write only the run state
// (and the run's copy of the fan schedule).
#include "model/envelope/EnvelopeState.h"
#include "settings/schedules/Shema.h"
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"

#include <functional>

namespace kd7 {

// What the fan set-up reads beyond a ClassPhysics.
struct FanFlowInputs {
    const EnvelopeState& envelope;
    const RunOptions& options;
    // The adjoining building part's temperature in day part dp when the
    // building is at `tBuilding` (`ExternalBuildingPart.MaxCalcTemp`); empty:
    // the part is at the building's temperature and exchanges nothing.
    std::function<float(int dp, float tBuilding)> externalPartAtMax;
    // The program runs in its diagnostic mode (operating-mode text = language
    // text 1202): explanation notices of the flows.
    bool diagnosticMode = false;
};

// The run's copy of the user-day type's fan schedule (`ShemaGrupp.LShema`(ud,
// 0, 1, 1)): `listed` when the schedule group lists it, `schedule` null when
// the listed schedule cannot be found.
struct FanScheduleSlot {
    bool listed = false;
    Shema* schedule = nullptr;
};

// The air-flow share of the design flow that a temperature-controlled system
// runs in day part dp of class t to hold `limitTemp`
// (`KD7module.HourAirFlowSystem`), 0..1; stores the absolute flow in
// Bv_DayPartFlowByClass(dp, t): with `useHeatBalance` the flow that holds the
// temperature, else the scheduled mix of high and hygiene flow.
double HourAirFlowSystem(const ClassPhysics& p, int dp, int t, double limitTemp, bool useHeatBalance,
                         double leakTemp);

// The design cooling load per m² (`KD7module.DesignCoolingLoad`): the largest
// of the class with the largest gain and the warm and cold extremes of the
// climate at the maximum indoor temperature. `caseOut` 0..4 names the
// situation, `gainOut` its gain per m².
double DesignCoolingLoad(const ClassPhysics& p, const FanFlowInputs& in, int& caseOut, double& gainOut);

// The flow that holds the maximum indoor temperature of class t and day part
// dp with supply air at `supplyTemp` and gain `gain` per m²
// (`KD7module.FlowForMaxTemp`): ρ·c·q·(Tmax − Ts) = gain − losses at Tmax;
// never negative.
float FlowForMaxTemp(const ClassPhysics& p, const FanFlowInputs& in, double supplyTemp, int t, int dp, double gain);

// The ventilation windows' flow for the maximum temperature
// (`KD7module.AirFlowForMaxTemp`): the maximum is the project's highest
// allowed indoor temperature of day part dp; also sets the fan run shares
// and, for a constant-air-volume system, the run's hygiene flows.
double AirFlowForMaxTemp(const ClassPhysics& p, const FanFlowInputs& in, const FanScheduleSlot& fan, double supplyTemp,
                         int t, int dp, RunContext& ctx);

// The fan set-up of the user-day type (`KD7module.CalcFanFlows` mode 0);
// returns the full flow F.
double FanFlowSetUp(const ClassPhysics& p, const FanFlowInputs& in, const FanScheduleSlot& fan, double supplyTemp,
                    double leakTemp, int t, int dp, RunContext& ctx);

// The fan flow share of class t and day part dp for cooling with outdoor air
// (`KD7module.CalcFanFlows` mode 1), never negative; records the deciding
// case in Bv_FlowCaseByClass(t).
double ClassFanFlowShare(const ClassPhysics& p, double supplyTemp, double leakTemp, int t, int dp, RunContext& ctx);

// `KD7module.CalcFanFlows`: mode 0 the set-up, any other mode the class share,
// under one error handler: an error is reported as a notice with the case
// number and the design flow, and the call gives 0.
double CalcFanFlows(int mode, const ClassPhysics& p, const FanFlowInputs& in, const FanScheduleSlot& fan,
                    double supplyTemp, double leakTemp, int t, int dp, RunContext& ctx);
// CalcFanFlows of any mode but 0, for a caller without the set-up's inputs:
// the class share reads none of them.
double CalcFanFlowShare(const ClassPhysics& p, double supplyTemp, double leakTemp, int t, int dp, RunContext& ctx);

}  // namespace kd7
