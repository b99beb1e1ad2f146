#pragma once
// The supply air of a class: the temperature the climate-control system
// blows into the room by its outdoor-compensated curve (`SupplyAirCalc`),
// the temperature the air must have after the heating coil to hold the room
// (`RequiredSupplyTemp`), and the year loop's supply-air step for the three
// supply-air options (`HourAirFlowStep`, `DemandSupplyTemp`). They read the
// input slices through a `ClassPhysics` and write only the run state, for
// the run's user-day type `run.USERDAY_I`; classes t = -100..100 stand for
// t/2 °C, day part 1 day, 2 night.
#include "base/BoundedArray.h"
#include "simulation/physics/AirFlowPhysics.h"

namespace kd7 {

// The supply-air temperature of class t in both day parts
// (`SupplyAirCalc`): InAirTemp_Room(u, 1..2, t) and, before the indoor
// limit, rows -1/-2; the copy Bv_SupplyTempLimit; and the lowest (or, when
// the room is warmer than the supply air, the highest) flow of each day part
// in Bv_DayPartFlowUsed. Exhaust-air systems and natural draught take the
// intake air and nothing else is written. `recordFlows` false leaves
// Bv_DayPartFlowUsed as it is, for a caller whose next step records both
// day parts' flows over it (the daily model of the same class); only for
// systems 0..3, whose rooms fail only where their leakage does, which it
// still works out.
void SupplyAirCalc(const ClassPhysics& p, int t, bool recordFlows = true);

// "Do not cool the supply air" holds for day part d of class t: the option is
// on for a constant-flow or water-cooled system and the class is at least
// 1 K above the part's balance temperature.
bool UncooledSupplyAir(const VentilationState& v, const RunState& r, int d, int t);
// The air it then blows in: the part's outdoor air 1 K warmer, at least the
// system's low limit.
float UncooledSupplyTemp(const VentilationState& v, const RunState& r, int d, int t);

// The supply-air temperature required after the heating coil for class t and
// day part dp with supply flow `flow` (l/s·m²) and leakage air at `leakTemp`
// (`KD7module.RequiredSupplyTemp`), into Bv_SupplyAirTempNeed(u, dp, t).
// `to` is the caller's outdoor temperature; on the main path it becomes
// t/2. Throws KD7Error for a zero floor area or a building without
// conductance, where the balance has no answer.
void RequiredSupplyTemp(const ClassPhysics& p, float& to, int t, int dp, float flow, float leakTemp);

// What RequiredSupplyTemp works out of a class and day part apart from the
// flow: a caller that asks for several flows in a row, with nothing the
// balance reads changed in between, passes one of these to each call. A
// call for another class, day part, supply air or leakage air starts it
// afresh; a fresh one is empty.
struct SupplyTempNeedKeep {
    bool base = false;     // the conductances and the flow-free losses are taken
    bool verdict = false;  // the checks past the warmth test are taken
    // The rest is read only where the flags say it was written.
    bool available;  // the checks' verdict: the available supply air will do
    int t, dp;
    float ts, leakTemp;
    double tin, gLeak, gEnv, gGround, tg, gains, dBal, loss, tmin;
};
void RequiredSupplyTemp(const ClassPhysics& p, float& to, int t, int dp, float flow, float leakTemp,
                        SupplyTempNeedKeep& keep);

// The demand-controlled supply-air temperature of class n and day part d at
// flow q with intake-side air ta (`KD7module.DemandSupplyTemp`): as warm as
// the room allows below its lowest allowed temperature. Leaves
// InAirTemp_Room as it found it except for a water-borne cooling system in
// the repeated pass.
float DemandSupplyTemp(const ClassPhysics& p, float q, float ta, int n, int d);

// The room's course of a constant-flow system with demand-controlled supply
// air: both day parts' InAirTemp_Room of class n set to the air the year
// loop's class step gives them (the class's flow and outdoor air, no colder
// than that air + 1 K without a cooling machine). Nothing for other systems
// or without the option, nor for a day part without flow or whose air
// "do not cool the supply air" fixes.
void DemandSupplyAirForCourse(const ClassPhysics& p, int n);

// The year loop's supply-air step of class n (`KD7module.HourAirFlowStep`):
// demand-controlled supply air, the air after the heat exchanger when no
// heating follows it, and the do-not-cool option (marks Bv_SupplyTempSet).
// airTemp(1..2) is the intake-side air of the day parts, fanRise(1..2) the
// fans' temperature rise (K). Without any of the options nothing changes.
using DayPartValues = FixedArray<float, Dim<1, 2>>;
void HourAirFlowStep(const ClassPhysics& p, int n, const DayPartValues& airTemp, const DayPartValues& fanRise);

// The pass limit of each of the three searches of DemandSupplyTemp (steps of
// 1, 0.1 and 0.01 K): 200 passes span far more than any supply-air range.
inline constexpr int kDemandSearchPasses = 200;

}  // namespace kd7
