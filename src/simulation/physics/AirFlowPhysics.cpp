/*
 * Turns a class's outdoor temperature into supply-air flows, and flows into indoor temperatures.
 * The flow functions choose between design and lowest flow by day part, control curve and fan
 * settings. The night flow asks the night-cooling decision last, and that decision can lower a
 * latch in the run state, so the order in which classes are asked matters. The room functions
 * delegate to the balances in room_detail and add lower bounds or pick the supply and reference
 * temperatures. They read temperatures already held in the run state, which must be filled first.
 */
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/physics/RoomBalance.h"

#include "base/ClassConversion.h"
#include "base/Interpolation.h"
#include "base/NumericHelpers.h"
#include "platform/Numerics.h"
#include "simulation/physics/EnvelopeLoss.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

using namespace room_detail;

bool CoolingNeedHourWhenForced(const ClassPhysics& p, float temp) {
    const int u = Ud(p);
    RunState& r = p.run;
    // The zero written here is what CoolingNeedHour tests first, so later calls for this user-day
    // type return before reaching this function.
    if (p.ventilation.Bv_Systemval(u) == 3) {
        r.Bl_ForcedNightCoolRun(u) = 0;
        return false;
    }
    const auto& nk = p.ventilation.AktivNattKyla;
    const int c = ClassOf(temp);
    const float tn = r.Kv_ClassTemp(2, c);
    // Both limits are exclusive, and a class outside them returns before the latch can move.
    if (tn <= nk.MinTempUte || tn >= nk.MaxTempUte) return false;
    // The coldest class has no colder neighbour: it reads itself.
    const int b = std::max(c - 1, -100);
    // The start test uses the next colder class: at 10 °C, c is 20 and b is 19 (9.5 °C). Only the
    // limits in cases 3 and 4 come from class c itself.
    const float balDay = r.Lv_BalansTemp(u, 1, b), balNight = r.Lv_BalansTemp(u, 2, b);
    const float tin = std::max(r.ReturnTemp_Room(u, 1, b), r.ReturnTemp_Room(u, 2, b));
    bool start = false;
    switch (nk.IndoorTempStartSet) {
        case 0: start = true; break;
        case 1: start = temp > balDay; break;
        case 2: start = temp > balNight; break;
        case 3: start = tin > r.Lv_MinTempByClass(u, c, 2); break;
        case 4: start = tin >= r.Lv_SetTempByClass(u, c, 2); break;
        case 5: start = tin > nk.IndoorTempStart; break;
        default: break;
    }
    if (start && r.Bv_NightCoolLatchTemp > temp) r.Bv_NightCoolLatchTemp = temp;
    // A night below its balance temperature (its own, or the next colder
    // class's) is heated by the radiators: it has no surplus to cool away,
    // and forcing outdoor air through it would only cool what they then
    // heat again. The latch stays where the start condition put it.
    if (balNight > r.Kv_ClassTemp(2, b) || r.Lv_BalansTemp(u, 2, c) > tn) return false;
    // The latch decides, not `start`: with it at 12, a call at 14 that passes the tests above
    // returns true even if its own start condition fails, while one at 11 without a start returns
    // false.
    return r.Bv_NightCoolLatchTemp <= temp;
}

double DayPartFlow(const ClassPhysics& p, int dp, float to, bool useFanShare) {
    const int u = Ud(p);
    const auto& v = p.ventilation;
    const int t = ClassOf(to);
    const double fdim = DesignFlow(p), s = FanShare(p, dp);
    // The lowest flow only where a branch takes it.
    auto fmin = [&p] { return MinFlow(p); };
    auto scaled = [&](double f) { return useFanShare ? s * f : f; };
    auto ctrl = [&](double x, double y5, double y4) { return Global::InterpolateAnyOrder(x, T5(p), T4(p), y5, y4); };
    if (FanOffInDay(p, dp)) return 0;
    if (dp == 1) {
        const double tc = p.run.Kv_ClassTemp(1, t);
        // The controlled flow takes the fan share even when useFanShare is false; only the
        // uncontrolled branches go through `scaled`.
        if (FlowControlled(p)) return ctrl(tc, fdim, fmin()) * s;
        if (tc < v.Bv_DFlowBreak(u, 1) && v.Bv_NightOnlyLowFlow(u) == 0 && v.TwoFlowOn(u)) return scaled(fmin());
        return scaled(fdim);
    }
    if (dp != 2) return 0;
    const double tc = p.run.Kv_ClassTemp(2, t);
    double f;
    if (FlowControlled(p) && v.Bv_NightOnlyLowFlow(u) == 1)
        f = s * fmin();
    else if (FlowControlled(p) && v.Bv_NightOnlyLowFlow(u) == 0)
        f = ctrl(tc, fdim, fmin()) * s;
    else if (v.Bv_NightOnlyLowFlow(u) == 1 && v.TwoFlowOn(u))
        f = scaled(fmin());
    else if (tc < v.Bv_DFlowBreak(u, 1) && v.TwoFlowOn(u))
        f = scaled(fmin());
    else
        f = scaled(fdim);
    // These two overrides must stay in this order: a night fan that is off replaces the chosen
    // flow with the hygiene flow, and active night cooling then replaces either with the full
    // design flow, without fan share.
    if (v.Bv_NightFan(u) == 0) f = Hygiene(p, 2);
    if (CoolingNeedHour(p, to, 1)) f = fdim;
    return f;
}

double DayPartLowFlow(const ClassPhysics& p, int dp, float to, double fDay, double fNight) {
    const int u = Ud(p);
    const auto& v = p.ventilation;
    const int t = ClassOf(to);
    // Both day parts read row 1, so the night's low end also follows the class's day temperature.
    const double x = v.Bl_IntakeTempAsRef(u) == 1 ? p.run.IntakeTemp(u, 1, t) : p.run.Kv_ClassTemp(1, t);
    // The lowest flow only where the control curve takes it.
    auto ctrl = [&](double y4) { return Global::InterpolateAnyOrder(x, T5(p), T4(p), MinFlow(p), y4); };
    if (dp == 1) {
        if (v.Bl_FanOffDay(u) == 1) return 0;
        return FlowControlled(p) ? ctrl(fDay) : fDay;
    }
    if (dp != 2) return 0;
    double f;
    if (FlowControlled(p) && v.Bv_NightOnlyLowFlow(u) == 1)
        f = 0;
    else if (FlowControlled(p))
        f = ctrl(fNight);
    else
        f = fNight;
    // With the night fan off the caller's flow stands, even where the branches above gave 0 or a
    // point on the curve.
    if (v.Bv_NightFan(u) == 0) f = fNight;
    return f;
}

float ScheduleFanFlow(int dp, float hDay, float hNight, const Shema& schedule) {
    Shema s = schedule;
    // Sorting the two flows makes their order irrelevant: 0.3 and 0.1 give the same mean as 0.1
    // and 0.3. The fields must be set before CalcAverFan, since Avg is read from its result.
    s.VagHel = std::max(hDay, hNight);
    s.VagHygNatt = s.VagHygDag = std::min(hDay, hNight);
    s.MaxEVärdeAuto = 0;
    s.CalcAverFan();
    return s.Avg(dp);
}

// The bodies are room_detail's, which the low- and high-flow rooms take inline.
double DayPartHygieneFlow(const ClassPhysics& p, int dp, float to) { return HygieneFlowOf(p, dp, to); }

double DayPartMaxFlow(const ClassPhysics& p, int dp, float to, bool useFanShare) {
    return MaxFlowOf(p, dp, to, useFanShare);
}

double IndoorTempAtFlow(const ClassPhysics& p, int dp, int t, double f, double ts, double tRef, double toDp) {
    return BalanceAt(p, dp, t, f, ts, tRef, toDp);
}

LowFlowRoom RoomAtLowFlow(const ClassPhysics& p, int dp, int t, double toDp) { return LowFlowBalance(p, dp, t, toDp); }

double IndoorTempAtLowFlow(const ClassPhysics& p, int dp, int t, double tLow, double toDp) {
    // A room at 18.4 with tLow 20 gives 20, but stays 18.4 when the balance is marked unbounded.
    return LowFlowBalance(p, dp, t, toDp).AtLeast(tLow);
}

double IndoorTempAtHighFlow(const ClassPhysics& p, int dp, int t, double toDp) {
    return HighFlowBalance<true>(p, dp, t, toDp).temp;
}

double IndoorTempAtHighFlowMin(const ClassPhysics& p, int dp, int t, double toDp) {
    // The bound applies without a check of the system type, so a -999 marker would come out as the
    // minimum temperature.
    return std::max(IndoorTempAtHighFlow(p, dp, t, toDp),
                    static_cast<double>(p.run.Lv_MinTempByClass(Ud(p), t, dp)));
}

double IndoorTempAtGivenFlow(const ClassPhysics& p, int dp, int t, double toDp, float f) {
    const int u = Ud(p);
    const RunState& r = p.run;
    if (FanOffInDay(p, dp)) f = 0;
    const int system = p.ventilation.Bv_Systemval(u);
    const double ts = r.InAirTemp_Room(u, dp, t);
    const double tSet = r.Lv_SetTempByClass(u, t, dp);
    switch (system) {
        // -999 marks the absence of a system and is no temperature; callers must not calculate
        // with it.
        case 0: return -999;
        case 3:
            if (dp == 2 && p.ventilation.Bv_NightFan(u) == 0) return IndoorTempAtFlow(p, dp, t, f, ts, tSet, toDp);
            return IndoorTempAtFlow(p, dp, t, f, Sys3SupplyOf(p, dp, t), tSet, toDp);
        case 4:
        // Leakage is evaluated at the room temperature the run currently holds, not at the set
        // temperature, so the result depends on what was last written there.
        case 5: return IndoorTempAtFlow(p, dp, t, f, ts, r.ReturnTemp_Room(u, dp, t), toDp);
        default: return IndoorTempAtFlow(p, dp, t, f, ts, tSet, toDp);
    }
}

}  // namespace kd7
