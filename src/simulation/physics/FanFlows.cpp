#include "simulation/physics/FanFlows.h"

#include "base/ClassConversion.h"
#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/Trigmetric.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/physics/RoomBalance.h"
#include "simulation/physics/SupplyAirPhysics.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace kd7 {
namespace {

constexpr double kAirHeatCapacity = 1215.6;  // J/(m³·K)

int Ud(const ClassPhysics& p) { return p.run.USERDAY_I; }
int ClassOf(double temp) { return ClimateClassOfTemp(temp); }

float ExternalAtMax(const FanFlowInputs& in, int dp, float tBuilding) {
    return in.externalPartAtMax ? in.externalPartAtMax(dp, tBuilding) : tBuilding;
}

// The losses of the building at indoor temperature tMax in class t and day
// part dp, W: envelope, ground and the adjoining part.
double LossesAt(const ClassPhysics& p, const FanFlowInputs& in, double tMax, int t, int dp) {
    const auto& r = p.run;
    const double tOut = t / 2.0;
    const double l1 = (static_cast<double>(r.Bv_UA(8)) + r.Bv_UA(6)) * (tMax - tOut);
    const double l2 = (tMax - r.GroundSideTemp(0, dp, t)) * r.Bv_GroundUA;
    const double l3 = (tMax - ExternalAtMax(in, dp, static_cast<float>(tMax))) * r.Bv_UA(7);
    return l1 + l2 + l3;
}

// The explanation notice of the flow for the maximum temperature.
void ExplainFlow(const ClassPhysics& p, RunContext& ctx, double flow, const std::string& line1288, double supplyTemp, int t,
                 int dp) {
    const int ud = Ud(p);
    const std::string text = ctx.Text(1285) + "\n" + ctx.Text(1286) + GeneralText(std::trunc(flow * 1000) / 1000) +
                             ctx.Text(1287) + "\n" + ctx.Text(1288) + line1288 + "\n" + ctx.Text(1289) +
                             GeneralText(t / 2.0) + "\nLv_InDoorTemp_Max=" +
                             GeneralText(p.run.Lv_MaxTempByClass(ud, t, dp)) + "\n" + ctx.Text(1291) +
                             GeneralText(supplyTemp) + "\nF=" + GeneralText(p.run.Bv_LossPerArea(dp, t)) + "\n" +
                             ctx.Text(1293) + GeneralText(kAirHeatCapacity / 1000);
    ctx.Notice("FlowForMaxTemp", text);
}

}  // namespace

namespace {

// HourAirFlowSystem with the room at the lowest flow already taken (by the
// caller, in this class and day part, with nothing it reads changed since).
// The lowest flow is the day part's hygiene flow.
double HourAirFlowSystemAt(const ClassPhysics& p, int dp, int t, double limitTemp, bool useHeatBalance,
                           double leakTemp, const LowFlowRoom& low) {
    const int ud = Ud(p);
    RunState& r = p.run;
    const float to = static_cast<float>(t / 2.0);
    const double tFree = low.AtLeast(-9999);
    // Only one case below reads the room at the highest flow: it is balanced there.
    const room_detail::HighFlowPending pending = room_detail::HighFlowRoomOf<room_detail::HighFlow::Defer>(p, dp, t, leakTemp, &low);
    const HighFlowRoom& high = pending.room;
    const double fHyg = low.flow;

    double tSup, fMax, fDim;
    if (p.ventilation.Bv_Systemval(ud) == 3) {
        tSup = r.Bv_Sys3SupplyTemp;
        fMax = fDim = r.Bv_Sys3Flow;
    } else {
        tSup = r.InAirTemp_Room(ud, dp, t);
        fMax = high.hasMaxFlow ? high.maxFlow : DayPartMaxFlow(p, dp, to, true);
        fDim = r.Bv_SupplyAirFlow_DimRun(ud);
    }

    // The swing of the day; a swing below 0.05 K counts as none.
    float t0 = r.ReturnTemp_Room(ud, 0, t);
    const float t1 = r.ReturnTemp_Room(ud, -1, t);
    if (std::fabs(t1 - t0) < 0.05f) t0 = t1;
    const float tHigh = std::max(t0, t1), tLow = std::min(t0, t1);

    const double h = dp == 1 ? 10 : 14;
    const double tDp = dp == 1 ? r.ReturnTemp_Room(ud, 1, t) : r.ReturnTemp_Room(ud, 2, t);
    const double hHigh = r.Bv_HighFlowHours(dp, t);
    if (std::fabs(fDim) < 1e-12) fDim = 1e-12;

    auto mix = [&](double a, double b) { return (hHigh * a + (h - hHigh) * b) / h; };
    const float lim = static_cast<float>(limitTemp);
    const bool atLowest = (t0 == t1 && tFree < limitTemp) || tHigh < lim;
    // The flows for the room's and the limit's temperature share what they
    // read of the class; nothing writes it before they are taken.
    room_detail::FlowForTempBase base;
    if (useHeatBalance || !atLowest) base = room_detail::FlowBaseOf(p, dp, t);
    auto flowFor = [&](double target) __attribute__((always_inline)) {
        return room_detail::FlowForTempFrom(base, p, dp, t, target, tSup, leakTemp, &low);
    };
    auto held = [&] { return flowFor(tDp); };
    float& stored = r.Bv_DayPartFlowByClass(dp, t);

    double share;
    if (atLowest) {
        share = fHyg / fDim;
        stored = static_cast<float>(useHeatBalance ? held() : fHyg);
    } else {
        const double fLim = flowFor(limitTemp);
        if (std::fabs(static_cast<float>(tDp - limitTemp)) < 0.05f) {
            // A part heated at its limit has no flow that holds it (0): a
            // variable-air-volume system's boxes then stay at their lowest
            // flow, as where the day does not swing, not at none.
            const bool heatedVav = p.ventilation.Bv_Systemval(ud) == 2 && fLim <= 0;
            const double f = useHeatBalance ? (heatedVav ? fHyg : fLim) : mix(fMax, fHyg);
            share = f / fDim;
            stored = static_cast<float>(f);
        } else if (tLow > lim) {
            share = fMax / fDim;
            stored = static_cast<float>(useHeatBalance ? held() : mix(fMax, fHyg));
        } else {
            const bool limAbove = limitTemp > tDp;
            const double m = limAbove ? (useHeatBalance ? mix(fHyg, fLim) : mix(fHyg, fMax))
                                      : (useHeatBalance ? mix(fMax, fLim) : mix(fMax, fHyg));
            share = pending.Temp(p, dp, t, leakTemp) <= limitTemp ? m / fDim : fMax / fDim;
            stored = static_cast<float>(useHeatBalance ? held() : (limAbove ? fMax : fHyg));
        }
    }
    if (share > 1) share = 1;
    if (share < 0) share = 0;
    return share;
}

}  // namespace

double HourAirFlowSystem(const ClassPhysics& p, int dp, int t, double limitTemp, bool useHeatBalance,
                         double leakTemp) {
    return HourAirFlowSystemAt(p, dp, t, limitTemp, useHeatBalance, leakTemp, RoomAtLowFlow(p, dp, t, leakTemp));
}

double DesignCoolingLoad(const ClassPhysics& p, const FanFlowInputs& in, int& caseOut, double& gainOut) {
    (void)in;
    const int ud = Ud(p);
    const RunState& r = p.run;
    const int first = r.Kl_AllClassMin(0), last = r.Kl_AllClassMax(0);
    double gMax = r.Lv_GainPerArea(ud, 0, 1, last);
    int kMax = last;
    for (int k = first; k <= last; ++k)
        for (int dp = 1; dp <= 2; ++dp)
            if (r.Lv_GainPerArea(ud, 0, dp, k) > gMax) {
                gMax = r.Lv_GainPerArea(ud, 0, dp, k);
                kMax = k;
            }
    const double tg = kMax / 2.0;
    const int cg = ClassOf(tg);
    const double a = p.building.Bv_Totalyta;
    const double tMax1 = r.Lv_MaxTempByClass(ud, cg, 1), tMax2 = r.Lv_MaxTempByClass(ud, cg, 2);
    // The ground side as the table's first class holds it for day and night.
    const double lg1 = (tMax1 - r.GroundSideTemp(0, 1, -100)) * r.Bv_GroundUA;
    const double lg2 = (tMax2 - r.GroundSideTemp(0, 2, -100)) * r.Bv_GroundUA;
    const auto& loss = r.Bv_LossPerArea;
    // Lv_DesignGains are the design-day gains (`Lv_ExtremeGain`).
    const auto& ex = r.Lv_DesignGains;
    const double s[6] = {
        gMax + (loss(1, cg) * (tg - tMax1) - lg1) / a,
        gMax + (loss(2, cg) * (tg - tMax2) - lg2) / a,
        ((r.Kv_SmoothTempMax(1) - tMax1) * loss(1, r.Kl_FtempMax(1)) - lg1) / a + ex(4),
        ((r.Kv_SmoothTempMax(2) - tMax2) * loss(2, r.Kl_FtempMax(2)) - lg2) / a + ex(5),
        ((r.Kv_SmoothTempMin(1) - tMax1) * loss(1, r.Kl_FtempMin(1)) - lg1) / a + ex(7),
        ((r.Kv_SmoothTempMin(2) - tMax2) * loss(2, r.Kl_FtempMin(2)) - lg2) / a + ex(8),
    };
    const double gains[6] = {gMax, gMax, ex(4), ex(5), ex(7), ex(8)};
    const int cases[6] = {0, 0, 1, 2, 3, 4};
    int best = 0;
    for (int i = 1; i < 6; ++i)
        if (s[i] > s[best]) best = i;
    caseOut = cases[best];
    gainOut = gains[best];
    return s[best];
}

float FlowForMaxTemp(const ClassPhysics& p, const FanFlowInputs& in, double supplyTemp, int t, int dp, double gain) {
    const double tMax = p.run.Lv_MaxTempByClass(Ud(p), t, dp);
    const double a = p.building.Bv_Totalyta;
    const double q = 1000 * (gain - LossesAt(p, in, tMax, t, dp) / a) / kAirHeatCapacity;
    const double dT = tMax - supplyTemp;
    return dT < 0.01 ? Trigmetric::MaxSng(q, 0) : Trigmetric::MaxSng(q / dT, 0);
}

double AirFlowForMaxTemp(const ClassPhysics& p, const FanFlowInputs& in, const FanScheduleSlot& fan, double supplyTemp,
                         int t, int dp, RunContext& ctx) {
    const int ud = Ud(p);
    const auto& v = p.ventilation;
    RunState& r = p.run;
    TransmissionUA(p.building, in.envelope, in.options, r);
    LossCoefByClass(p.building, v, 0, t, r);
    int situation = 0;
    double gain = 0;
    DesignCoolingLoad(p, in, situation, gain);

    const double tMax = v.Lv_MaxTillatenTemp(ud, dp);
    double flow;
    if (tMax > 100 || tMax - supplyTemp <= 0)
        flow = r.Bv_SupplyAirFlow_MaxRun(ud);
    else
        flow = 1000 * (gain - LossesAt(p, in, tMax, t, dp) / p.building.Bv_Totalyta) / kAirHeatCapacity /
               (tMax - supplyTemp);
    SupplyAirCalc(p, t);
    if (in.diagnosticMode) ExplainFlow(p, ctx, flow, "", supplyTemp, t, dp);
    if (flow < 0) flow = 1;

    if (fan.listed && fan.schedule) {
        const int type = v.Bv_Systemval(ud);
        for (int k = 1; k <= 2; ++k) {
            float& share = r.Bv_FanRunShare(k - 1);
            share = type == 3 ? 1.0f : static_cast<float>(Global::SafeDivide(fan.schedule->Avg(k), flow));
            if (type == 1) r.Bv_HygienFlowRun(ud, k) = static_cast<float>(flow * share);
        }
    } else {
        r.Bv_FanRunShare(0) = r.Bv_FanRunShare(1) = 1;
    }
    return flow;
}

double FanFlowSetUp(const ClassPhysics& p, const FanFlowInputs& in, const FanScheduleSlot& fan, double supplyTemp,
                    double leakTemp, int t, int dp, RunContext& ctx) {
    (void)leakTemp;  // the balance at the maximum has no leakage term
    const int ud = Ud(p);
    const auto& v = p.ventilation;
    RunState& r = p.run;
    const double a = p.building.Bv_Totalyta;

    TransmissionUA(p.building, in.envelope, in.options, r);
    LossCoefByClass(p.building, v, 0, t, r);
    int situation = 0;
    double gain = 0;
    DesignCoolingLoad(p, in, situation, gain);

    // The water-borne system supplies air at the supply temperature of the
    // warmest day class tc, or 5 K below the maximum when that is colder. That
    // supply air is worked out here before it is read: with no cap the flow
    // step below works out none, and a set-up for another class (the night's)
    // would read what an earlier call left, or nothing (0 °C). Its flows stay
    // unrecorded, so the day parts' flows are this class's as before.
    const int tc = ClassOf(r.Kv_SmoothTempMax(1));
    const bool capped = r.Lv_MaxTempByClass(ud, t, dp) <= 100;
    if (tc != t || !capped) SupplyAirCalc(p, tc, false);

    double f;
    if (!capped) {
        f = r.Bv_SupplyAirFlow_MaxRun(ud);
    } else {
        f = FlowForMaxTemp(p, in, supplyTemp, t, dp, gain);
        SupplyAirCalc(p, t);
        if (in.diagnosticMode) ExplainFlow(p, ctx, f, "0", supplyTemp, t, dp);
    }
    if (f < 0) f = 1;

    const float tMaxDay = r.Lv_MaxTempByClass(ud, t, 1);
    r.Bv_Sys3SupplyTemp = tMaxDay > r.InAirTemp_Room(ud, 1, tc) ? r.InAirTemp_Room(ud, 1, tc) : tMaxDay - 5;
    r.Bv_Sys3Flow = FlowForMaxTemp(p, in, r.Bv_Sys3SupplyTemp, t, dp, gain);

    if (v.Bl_Sys3CoolCheck(ud) == 1 && v.Bv_Systemval(ud) == 3) {
        const double coolPower = v.Bv_Sys3CoolPower(ud) * 1000.0;
        const double pHyg = (static_cast<double>(r.Bv_CoolCoilTemp(ud, 1, tc)) - r.InAirTemp_Room(ud, 1, tc)) * a *
                            kAirHeatCapacity / 1000 / v.Bv_CoolFactor(ud) * r.Bv_HygienFlowRun(ud, 1);
        if (pHyg > coolPower) {
            ctx.Notice("Sys3CoolPower", ctx.Text(1295) + FormatPattern(pHyg, "0"));
        } else {
            const double fNew = (coolPower - pHyg) / a / (tMaxDay - r.Bv_Sys3SupplyTemp) / kAirHeatCapacity * 1000 *
                                v.Bv_CoolFactor(ud);
            ctx.Notice("Sys3CoolPower", ctx.Text(1296) + FormatPattern(static_cast<double>(r.Bv_Sys3Flow), "0.0") +
                                            " newflow=" + FormatPattern(fNew, "0.0"));
            if (fNew > r.Bv_Sys3Flow) r.Bv_Sys3Flow = static_cast<float>(fNew);
            r.Bv_Sys3Flow = std::max({r.Bv_Sys3Flow, r.Bv_HygienFlowRun(ud, 1), r.Bv_HygienFlowRun(ud, 2)});
        }
    }
    // The flow stays the one that holds the maximum temperature; raising it a
    // hundredfold when the night fans run only the hygiene flow would let the
    // system hold a room far below its maximum at the design class.

    if (!fan.listed) {
        r.Bv_FanRunShare(0) = r.Bv_FanRunShare(1) = 1;
        return f;
    }
    if (!fan.schedule) {
        if (r.Pl_FanScheduleWarnings < 2)
            ctx.NoticeOncePerAction("FanSchedule",
                                    ctx.TextOr(15704, "Kan ej hitta schema för fläkt, var god att åtgärda detta!"));
        ++r.Pl_FanScheduleWarnings;
        r.Bv_FanRunShare(0) = r.Bv_FanRunShare(1) = 1;
        return f;
    }
    Shema& s = *fan.schedule;
    s.Vag = true;
    s.VagHalv = v.MinFlowAbsolute(ud, r.Bv_SupplyAirFlow_DimRun(ud), r.Bv_FlowSortRun(5));
    if (v.Bv_Systemval(ud) == 3) {
        if (std::fabs(s.VagHel) <= 0.0001f) s.Avg(1) = s.Avg(2) = static_cast<float>(f);
        r.Bv_FanRunShare(0) = r.Bv_FanRunShare(1) = 1;
        r.Bv_DayPartBaseFlow(ud, 1) = s.Avg(1);
        r.Bv_DayPartBaseFlow(ud, 2) = s.Avg(2);
        return f;
    }
    // The schedule keeps its shape and is rescaled to the new full flow.
    if (std::fabs(s.VagHel) > 0.0001f)
        for (int k = 1; k <= 2; ++k) s.Avg(k) = static_cast<float>(s.Avg(k) / s.VagHel * f);
    s.VagHel = static_cast<float>(f);
    s.VagHygNatt = r.Bv_HygienFlowRun(ud, 2);
    s.VagHygDag = r.Bv_HygienFlowRun(ud, 1);
    s.MaxEVärdeAuto = 0;
    s.CalcAverFan();
    r.Bv_FanRunShare(0) = static_cast<float>(s.Avg(1) / (f + 0.0001));
    r.Bv_FanRunShare(1) = static_cast<float>(s.Avg(2) / (f + 0.0001));
    r.Bv_DayPartBaseFlow(ud, 1) = r.Bv_HygienFlowRun(ud, 1);
    r.Bv_DayPartBaseFlow(ud, 2) = r.Bv_HygienFlowRun(ud, 2);
    return f;
}

double ClassFanFlowShare(const ClassPhysics& p, double supplyTemp, double leakTemp, int t, int dp, RunContext& ctx) {
    const int ud = Ud(p);
    const auto& v = p.ventilation;
    RunState& r = p.run;
    const int system = v.Bv_Systemval(ud);
    if (system == 0) return 0;
    const float to = static_cast<float>(t / 2.0);
    const double tin = r.ReturnTemp_Room(ud, dp, t);
    const double tSet1 = r.Lv_SetTempByClass(ud, t, 1);
    const double tMinDp = r.Lv_MinTempByClass(ud, t, dp);
    const double fDim = r.Bv_SupplyAirFlow_DimRun(ud);
    const bool flagS2 = system == 2;
    auto has = [&](double limit, bool flag) { return HourAirFlowSystem(p, dp, t, limit, flag, leakTemp); };
    auto clampLow = [](double s) { return s < 0 ? 0.0 : s; };
    // The smoothed warmest class temperature against its own balance
    // temperature: no span means no cooling range to spread over.
    auto span = [&](int d) {
        const float tw = r.Kv_SmoothTempMax(d);
        return tw - r.Lv_BalansTemp(ud, d, ClassOf(tw));
    };

    if (dp == 2) {
        const bool fansRun = v.Bv_NightFan(ud) != 99 && r.Bv_FanRunShare(1) != 0;
        if (!(r.InAirTemp_Room(ud, -2, t) < r.ReturnTemp_Room(ud, 2, t) && fansRun)) {
            // A night set back to the supply-air temperature has nothing for
            // the air to cool, but a variable-air-volume system whose fans run
            // at night still closes its boxes no further than its lowest flow
            // (the flow the daily model cooled the night with), not to the
            // bare hygiene flow.
            if (fansRun && flagS2 && v.Bv_NightFan(ud) != 0 && fDim > 0)
                return clampLow(DayPartHygieneFlow(p, 2, to) / fDim / r.Bv_FanRunShare(1));
            return 0;
        }
        const bool cooling = CoolingNeedHour(p, to, 1);
        const double scheduled = fDim * r.Bv_FanRunShare(0);
        if (cooling && scheduled != 0 && r.Bv_HygienFlowRun(ud, 1) / scheduled < r.Bv_FlowShareByClass(1, t))
            return clampLow(has(tMinDp, flagS2));
    } else if (r.InAirTemp_Room(ud, -1, t) >= r.ReturnTemp_Room(ud, 1, t)) {
        // A day set back to the supply-air temperature, as the night above:
        // the variable-air-volume boxes stay at their lowest flow.
        if (flagS2 && fDim > 0) return clampLow(DayPartHygieneFlow(p, 1, to) / fDim);
        return 0;
    }

    float& stored = r.Bv_DayPartFlowByClass(dp, t);
    double share = 0;
    if (v.Bv_SupplyAirTemp_high(ud) <= -900) {
        const double tWarm = IndoorTempAtLowFlow(p, dp, r.Kl_FtempMax(dp), tMinDp, leakTemp);
        if (tin <= supplyTemp) {
            r.Bv_FlowCaseByClass(t) = 3;
            stored = 0;
        } else if (tSet1 <= supplyTemp) {
            r.Bv_FlowCaseByClass(t) = 2;
            share = 1;
            stored = static_cast<float>(fDim);
        } else if (tin > tSet1) {
            r.Bv_FlowCaseByClass(t) = 1;
            // The share scales a flow that no setting defines: it counts as 0,
            // and so do the share and the stored flow.
            const double dSup = tin - r.InAirTemp_Room(ud, dp, t);
            const double dBal = r.Kv_SmoothTempMax(dp) - r.Lv_BalansTemp(ud, dp, r.Kl_FtempMax(dp));
            if (span(dp) != 0 && dSup != 0 && dBal != 0) {
                const double k = (tWarm - v.Bv_SupplyAirTemp_low(ud)) / dSup;
                const double rr = (t / 2.0 - r.Lv_BalansTemp(ud, dp, t)) / dBal;
                if (k * rr >= 0) stored = 0;
            }
        } else {
            r.Bv_FlowCaseByClass(t) = 0;
            if (p.building.Bv_Totalyta == 0) ctx.NoticeOncePerAction("FanFlowShare", ctx.Text(1298));
            if (tin - supplyTemp == 0)
                ctx.NoticeOncePerAction("FanFlowShare", ctx.Text(1300) + "\n" + ctx.Text(1301) + "\n" + ctx.Text(1302));
        }
        return clampLow(share);
    }

    if (r.Bv_FanRunShare(dp - 1) == 0) return 0;
    const bool flat = span(dp) == 0;
    // The system's share below reads the same room at the lowest flow: the
    // night-cooling decision in between is asked at this class again and
    // gives what the room already took.
    const LowFlowRoom low = room_detail::LowFlowBalance(p, dp, t, leakTemp);
    const double tFree = low.AtLeast(tMinDp);
    auto hasAt = [&](double limit, bool flag) {
        return HourAirFlowSystemAt(p, dp, t, limit, flag, leakTemp, low);
    };
    // The boxes hold the day's set point in both day parts, as the rooms'
    // course opens them: a night held at a set point of its own was booked
    // at the design flow while its room floated on the lowest one.
    if (tFree < tSet1 || flat) {
        r.Bv_FlowCaseByClass(t) = 4;
        share = (dp == 2 && CoolingNeedHour(p, to, 1)) ? hasAt(tMinDp, flagS2) : hasAt(tSet1, true);
    } else if (tin > r.InAirTemp_Room(ud, dp, t)) {
        r.Bv_FlowCaseByClass(t) = 6;
        share = hasAt(tSet1, true);
    } else {
        r.Bv_FlowCaseByClass(t) = 5;
        const double fHyg = low.flow;
        share = Global::SafeDivide(Global::SafeDivide(fHyg, fDim), r.Bv_FanRunShare(dp - 1));
        stored = static_cast<float>(fHyg);
        const double d = std::max(span(1), span(2));
        if (d != 0) {
            const double rr = (t / 2.0 - r.Lv_BalansTemp(ud, dp, t)) / d;
            // Above the balance temperature a warm room takes the full flow;
            // a cooler one a share of a flow no setting defines (0).
            if (rr >= 0) share = tin > tSet1 ? 1.0 : 0.0;
        }
    }
    return clampLow(share);
}

namespace {

void ReportFanFlowError(const ClassPhysics& p, int t, const std::exception& e, RunContext& ctx) {
    const auto& r = p.run;
    const int caseNo = t >= -100 && t <= 100 ? static_cast<int>(r.Bv_FlowCaseByClass(t)) : 0;
    ctx.Notice("CalcFanFlows_error", ctx.Text(1304) + std::to_string(caseNo) + "\n" + e.what() + "\n" +
                                         ctx.Text(1305) + GeneralText(r.Bv_SupplyAirFlow_DimRun(Ud(p))));
}

}  // namespace

double CalcFanFlows(int mode, const ClassPhysics& p, const FanFlowInputs& in, const FanScheduleSlot& fan,
                    double supplyTemp, double leakTemp, int t, int dp, RunContext& ctx) {
    try {
        if (mode == 0) return FanFlowSetUp(p, in, fan, supplyTemp, leakTemp, t, dp, ctx);
        return ClassFanFlowShare(p, supplyTemp, leakTemp, t, dp, ctx);
    } catch (const std::exception& e) {
        ReportFanFlowError(p, t, e, ctx);
        return 0;
    }
}

double CalcFanFlowShare(const ClassPhysics& p, double supplyTemp, double leakTemp, int t, int dp, RunContext& ctx) {
    try {
        return ClassFanFlowShare(p, supplyTemp, leakTemp, t, dp, ctx);
    } catch (const std::exception& e) {
        ReportFanFlowError(p, t, e, ctx);
        return 0;
    }
}

}  // namespace kd7
