#pragma once
// The air flows of a class and day part and the indoor temperature they
// give: the night-cooling decision, the flow of a day part by the system's
// flow settings, the lowest and highest flow of the system type, and the
// steady heat balance of the building at a flow (and the flow that holds a
// temperature). The year loop and the per-class set-up steps call them for
// the run's user-day type `run.USERDAY_I`; classes t = -100..100 stand for
// t/2 °C, day part 1 day, 2 night. Flows are l/s per m² of floor area.
#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "settings/schedules/Shema.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// What the balance reads of objects that the driver resolves before the
// class loop: the adjoining building part's temperature per day part
// (`ExternalBuildingPart.Temp`(dp − 1)), the hot-water model's heat share
// (`HotWater_Class.HeatSharePct`, per cent) and loss temperature
// (`HotWater_Class.LossTemp`), and the fan schedule of the user-day type
// (`ShemaGrupp.LShema`(ud, 0, 1, 1); null when it does not exist).
struct RoomBalanceExtras {
    float externalPartTemp[2] = {0, 0};
    float hotWaterHeatSharePct = 0;
    float hotWaterLossTemp = 0;
    const Shema* fanSchedule = nullptr;
};

// The adjoining part's far-side temperatures of the balance: `Temp`(0) in
// the day, `Temp`(1) at night. Every balance that counts the part's
// conductance Bv_UA(7) takes them, or it would exchange heat with 0 °C.
inline void SetAdjoiningPartTemps(RoomBalanceExtras& e, const VentilationState& vent) {
    e.externalPartTemp[0] = vent.ExternalPart.Temp(0);
    e.externalPartTemp[1] = vent.ExternalPart.Temp(1);
}

// The slices the procedures read and the run state they write (the night-
// cooling latch and switch, the flow last assumed by the low/high-flow
// helpers).
struct ClassPhysics {
    const BuildingInput& building;
    const VentilationState& ventilation;
    const RoomBalanceExtras& extras;
    RunState& run;
};

// Whether active night cooling runs at the class of outdoor temperature
// `temp` (`KD7module.CoolingNeedHour`). Once the start condition held in a
// run, every equal or warmer class of the run cools (the latch
// Bv_NightCoolLatchTemp only falls). A water-borne cooling system switches
// night cooling off for the rest of the run (in the run's copy). `dayPartFlag`
// does not change the result. The test of the run's forced night cooling is
// inline, so that the common "off" costs no call; the rest of the decision is
// CoolingNeedHourWhenForced.
bool CoolingNeedHourWhenForced(const ClassPhysics& p, float temp);
inline bool CoolingNeedHour(const ClassPhysics& p, float temp, int dayPartFlag = 1) {
    (void)dayPartFlag;
    if (p.run.Bl_ForcedNightCoolRun(p.run.USERDAY_I) == 0.0f) return false;
    return CoolingNeedHourWhenForced(p, temp);
}

// The supply-air flow of day part dp at the class temperature `to`
// (`KD7module.DayPartFlow`); `useFanShare` scales by the fan schedule's run
// share of the day part.
double DayPartFlow(const ClassPhysics& p, int dp, float to, bool useFanShare);
// The low end of the flow range of day part dp under temperature control
// (`KD7module.DayPartLowFlow`); fDay, fNight the caller's flows.
double DayPartLowFlow(const ClassPhysics& p, int dp, float to, double fDay, double fNight);

// The lowest and the highest flow of the system type in day part dp at the
// class temperature `to` (`KD7module.DayPartHygieneFlow`,
// `KD7module.DayPartMaxFlow`).
double DayPartHygieneFlow(const ClassPhysics& p, int dp, float to);
double DayPartMaxFlow(const ClassPhysics& p, int dp, float to, bool useFanShare);
// The mean flow of day part dp of a fan schedule run between the two
// hygiene flows (`KD7module.ScheduleFanFlow`). Works on a copy: the
// schedule itself is not changed.
float ScheduleFanFlow(int dp, float hDay, float hNight, const Shema& schedule);

// The indoor temperature of class t and day part dp ventilated with flow f
// at supply temperature ts, leakage evaluated at tRef, outdoor air toDp
// (`KD7module.IndoorTempAtFlow`); 1 for a building without conductance.
double IndoorTempAtFlow(const ClassPhysics& p, int dp, int t, double f, double ts, double tRef, double toDp);
// The indoor temperature at the system's lowest flow, at least tLow (not for
// a building without a system); records the flow in Bv_DayPartFlowUsed.
double IndoorTempAtLowFlow(const ClassPhysics& p, int dp, int t, double tLow, double toDp);
// The same room before any lower bound, with the lowest flow it was taken at
// (DayPartHygieneFlow of the day part; 0 without a system). Records the flow
// as IndoorTempAtLowFlow does. A caller that needs the room at several lower
// bounds, or the lowest flow as well, in one class and day part takes it once.
struct LowFlowRoom {
    double temp = 0;
    double flow = 0;
    bool bounded = true;  // false without a system: no lower bound applies
    // The leakage conductance the room was balanced with and the indoor
    // temperature it was taken at: the high-flow room of the same class and
    // day part at the same temperature takes it from here rather than
    // working it out again.
    bool hasLeak = false;
    double leakRef = 0, leak = 0;
    // A water-borne system's room at its own flow and supply temperature
    // with that leakage and outdoor air: the high-flow room of the same
    // class and day part balances the same, and takes it from here where
    // its inputs match to the bit. The values are set, and read, only with
    // hasSys3.
    bool hasSys3 = false;
    double sys3Flow, sys3Supply, sys3ToDp, sys3Temp;
    double AtLeast(double tLow) const { return bounded && temp < tLow ? tLow : temp; }
};
LowFlowRoom RoomAtLowFlow(const ClassPhysics& p, int dp, int t, double toDp);
// The indoor temperature at the system's highest flow (-999 without a
// system); records the flow. The Min form is at least the lowest allowed
// indoor temperature.
double IndoorTempAtHighFlow(const ClassPhysics& p, int dp, int t, double toDp);
// The same room with the flow it was taken at where that flow is the day
// part's DayPartMaxFlow with the fan share (every system but none and the
// water-borne one): `hasMaxFlow` says whether `maxFlow` holds it.
struct HighFlowRoom {
    double temp = 0;
    double maxFlow = 0;
    bool hasMaxFlow = false;
};
double IndoorTempAtHighFlowMin(const ClassPhysics& p, int dp, int t, double toDp);
// The indoor temperature at flow f by system type; records nothing.
double IndoorTempAtGivenFlow(const ClassPhysics& p, int dp, int t, double toDp, float f);

}  // namespace kd7
