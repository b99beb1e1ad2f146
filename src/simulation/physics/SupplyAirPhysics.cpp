#include "simulation/physics/SupplyAirPhysics.h"

#include "base/Interpolation.h"
#include "base/NumericHelpers.h"
#include "base/SubscriptError.h"
#include "platform/Errors.h"
#include "simulation/physics/BalanceTemperatures.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/physics/RoomBalance.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kd7 {
namespace {

constexpr double kAirHeatCapacity = 1215.6;  // J/(m³·K)

int Ud(const ClassPhysics& p) { return p.run.USERDAY_I; }
bool SecondPass(const ClassPhysics& p) { return p.run.Pl_PassRepeated != 0; }
// The loss table of the climate-control system (`Bv_SystemParam`).
double P(const ClassPhysics& p, int row, int col) { return p.ventilation.Bv_SysLossTable(Ud(p), row, col); }

}  // namespace

bool UncooledSupplyAir(const VentilationState& v, const RunState& r, int d, int t) {
    const int u = r.USERDAY_I;
    // The year loop fixes the air of constant-flow and water-cooled systems only.
    const int system = v.Bv_Systemval(u);
    return v.InAirTempOption(2, u) != 0 && (system == 1 || system == 3) &&
           static_cast<float>(t / 2.0 - 1) >= r.Lv_BalansTemp(u, d, t);
}

float UncooledSupplyTemp(const VentilationState& v, const RunState& r, int d, int t) {
    return std::max(r.Kv_ClassTemp(d, t) + 1, v.Bv_SupplyAirTemp_low(r.USERDAY_I));
}

void SupplyAirCalc(const ClassPhysics& p, int t, bool recordFlows) {
    const int ud = Ud(p);
    const auto& v = p.ventilation;
    RunState& r = p.run;
    const int system = v.Bv_Systemval(ud);
    const float i1 = r.IntakeTemp(ud, 1, t), i2 = r.IntakeTemp(ud, 2, t);
    const float xd = i1;

    // A water-borne cooling system with demand-controlled supply air spans
    // its curve over the whole climate.
    float tlo = v.Bv_UteTempMin_inblås(ud), thi = v.Bv_UteTempMax_inblås(ud);
    if (v.InAirTempOption(1, ud) != 0 && system == 3) {
        tlo = r.Kv_AirTempMin(0);
        thi = r.Kv_AirTempMax(0);
    }

    if (system >= 4) {
        // Exhaust air and natural draught blow nothing in: the "supply" is
        // the outdoor air as it enters, through the envelope, not through a
        // unit's intake (an intake-air curve has none to act on).
        r.InAirTemp_Room(ud, 1, t) = r.Kv_ClassTemp(1, t);
        r.InAirTemp_Room(ud, 2, t) = r.Kv_ClassTemp(2, t);
        return;
    }

    const float high = v.Bv_SupplyAirTemp_high(ud), low = v.Bv_SupplyAirTemp_low(ud);
    const float intake[3] = {0, i1, i2};
    float s[3] = {0, 0, 0};
    float tref[3] = {0, 0, 0};
    for (int dp = 1; dp <= 2; ++dp) {
        s[dp] = r.Kv_ClassTemp(dp, t) + 1 < low ? low : intake[dp] + 1;
        tref[dp] = v.Bl_IntakeTempAsRef(ud) == 1 ? intake[dp] : r.Kv_ClassTemp(dp, t);
    }

    if (v.HasSupplyAirCurve(ud)) {
        auto curve = [&](float x) { return Interpolate(x, tlo, thi, high, low); };
        const bool control = v.AirControlOption(ud, 4) == 1;
        const bool ac = v.Bl_AC(ud) != 0, acNight = v.Bl_ACnight(ud) != 0;
        if (control || ac) s[1] = curve(tref[1]);
        // Without a cooling machine nothing cools the air below the intake.
        if (control && !ac && s[1] < i1) s[1] = i1;
        if ((acNight && ac) || control) s[2] = curve(tref[2]);
        if (!(ac && acNight) && s[2] < i2) s[2] = i2;
        if (!control && !ac) {
            s[1] = std::max(high, i1);
            if (v.Bl_ACnight(ud) == 1) s[2] = std::max(high, i2);
        }
    }

    if (CoolingNeedHour(p, static_cast<float>(t / 2.0), 0)) {
        const auto& nk = v.AktivNattKyla;
        const float tn = i2 + 1;
        const bool chiller = nk.UseCoolingset == 1.0f;
        if (tn <= low && nk.MinInAirTempSet == 1)
            s[2] = low;
        else if (tn <= nk.MinInAirTemp && nk.MinInAirTempSet == 0)
            s[2] = nk.MinInAirTemp;
        else if (tn > high && chiller && nk.MaxInAirTempSet == 1)
            s[2] = high;
        else if (tn > nk.MaxInAirTemp && chiller && nk.MaxInAirTempSet == 0)
            s[2] = nk.MaxInAirTemp;
        else
            s[2] = tn;
    }

    // "Do not cool the supply air": above the balance temperature the air is
    // the outdoor air 1 K warmer, at least the low limit, as the year loop's
    // class step fixes it. The room's course must be worked out with that
    // air, or the balance books air the room never saw.
    for (int dp = 1; dp <= 2; ++dp)
        if (UncooledSupplyAir(v, r, dp, t)) s[dp] = UncooledSupplyTemp(v, r, dp, t);

    // The supply air is never warmer than the room it is expected to enter.
    r.InAirTemp_Room(ud, -1, t) = s[1];
    r.InAirTemp_Room(ud, -2, t) = s[2];
    for (int dp = 1; dp <= 2; ++dp) {
        const float tin = ExtrapolatedIndoorTemp(r, dp, t);
        if (s[dp] > tin) s[dp] = tin;
        r.InAirTemp_Room(ud, dp, t) = s[dp];
    }

    // Record the day parts' flows: the lowest, or the highest where the room
    // at the lowest flow is warmer than the supply air. Both take the day's
    // intake air, also for the night.
    for (int dp = 1; dp <= 2; ++dp) {
        if (!recordFlows) {
            room_detail::LowFlowLeakage(p, dp, t);
            continue;
        }
        const double tMin = r.Lv_MinTempByClass(ud, t, dp);
        const double tl = room_detail::LowFlowBalance(p, dp, t, xd).AtLeast(tMin);
        if (r.Bv_SupplyAirFlow_DimRun(ud) != 0 && system != 0 && tl > s[dp]) room_detail::HighFlowBalance<false>(p, dp, t, xd);
    }

    r.Bv_SupplyTempLimit(ud, 1, t) = s[1];
    r.Bv_SupplyTempLimit(ud, 2, t) = s[2];
}

namespace {

[[gnu::always_inline]] inline bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// RequiredSupplyTemp with what it works out apart from the flow taken from
// `k` where `k` holds it for the same class, day part, supply air and
// leakage air, and kept there where not. kKept false: `k` is a fresh local.
template <bool kKept>
[[gnu::always_inline]] inline void SupplyTempNeed(const ClassPhysics& p, float& to, int t, int dp, float flow,
                                                  float leakTemp, SupplyTempNeedKeep& k) {
    if (dp != 1 && dp != 2) SubscriptOutOfRange();
    const int ud = Ud(p);
    RunState& r = p.run;
    const float ts = r.InAirTemp_Room(ud, dp, t);
    float& need = r.Bv_SupplyAirTempNeed(ud, dp, t);
    if (flow == 0.0f) {
        need = ts;
        return;
    }
    // No system carries this code; the test is kept for the types to come.
    if (p.ventilation.Bv_Systemval(ud) == 30 && to > r.Lv_BalansTemp(ud, dp, t)) {
        need = ts;
        return;
    }
    to = static_cast<float>(t / 2.0);

    const double a = p.building.Bv_Totalyta;
    if (kKept && k.base && (k.t != t || k.dp != dp || !SameBits(k.ts, ts) || !SameBits(k.leakTemp, leakTemp)))
        k.base = k.verdict = false;
    double tin, gLeak, gEnv, gGround, tg, gains, dBal, loss;
    if (kKept && k.base) {
        tin = k.tin, gLeak = k.gLeak, gEnv = k.gEnv, gGround = k.gGround, tg = k.tg, gains = k.gains;
        dBal = k.dBal, loss = k.loss;
    } else {
        tin = r.ReturnTemp_Room(ud, dp, t);
        gLeak = LeakageLossFactor(p.building, p.ventilation, ud, dp, tin, to);
        gEnv = static_cast<double>(r.Bv_UA(6)) + r.Bv_UA(8);
        gGround = r.Bv_GroundUA;
        tg = r.GroundSideTemp(0, dp, t);
        gains = a * r.Lv_GainPerArea(ud, 0, dp, t);
        dBal = static_cast<double>(r.Lv_BalansTemp(ud, dp, t)) - r.Lv_BalansTempAlt(ud, dp, t);
        loss = gLeak * (tin - leakTemp) + gEnv * (tin - to) + gGround * (tin - tg) - gains;
        // A room held at its minimum loses to an adjoining part too, and by
        // day nothing but the supply air makes that up.
        if (const double gPart = r.Bv_UA(7); gPart != 0) loss += gPart * (tin - room_detail::ExternalTemp(p, dp));
        if constexpr (kKept) {
            k.tin = tin, k.gLeak = gLeak, k.gEnv = gEnv, k.gGround = gGround, k.tg = tg, k.gains = gains;
            k.dBal = dBal, k.loss = loss;
            k.t = t, k.dp = dp, k.ts = ts, k.leakTemp = leakTemp;
            k.base = true;
        }
    }
    const double gVent = flow * kAirHeatCapacity / 1000 * a;
    if (gVent == 0) throw KD7Error("RequiredSupplyTemp: the floor area is 0");
    // The supply air must carry what the envelope and the leaks lose beyond
    // the gains: ρ·c·q·(Ts − Tin) = losses − gains.
    double tNeed = tin + dBal + loss / gVent;
    if (tNeed <= ts + 0.1) {
        need = ts;
        return;
    }
    // What follows does not depend on the flow.
    double tmin;
    if (kKept && k.verdict) {
        if (k.available) {
            need = ts;
            return;
        }
        tmin = k.tmin;
    } else {
        if constexpr (kKept) k.verdict = k.available = true;
        // A room that is already above its lowest allowed temperature needs no
        // warmer supply air.
        const auto& room = r.ReturnTemp_Room;
        const float tmin1 = HeldMinTemp(r, r, ud, t, 1), tmin2 = HeldMinTemp(r, r, ud, t, 2);
        if (room(ud, 1, t) > room(ud, 2, t)) {
            if ((dp == 1 && room(ud, 1, t) > tmin1) || (dp == 2 && room(ud, -2, t) > tmin2)) {
                need = ts;
                return;
            }
        } else if ((dp == 2 && room(ud, 2, t) > tmin2 && std::fabs(tin + dBal - tmin2) >= 1e-3) ||
                   (dp == 1 && room(ud, -1, t) > tmin1 && room(ud, 1, t) > tmin1 &&
                    std::fabs(tin + dBal - tmin1) >= 1e-3)) {
            // The swing's lowest temperature is raised to the night's minimum:
            // with a night minimum above the day's it is the night's, and a day
            // held at its own minimum still needs warmer supply air. So does a
            // day whose course runs toward its minimum, held there by heating
            // (its free temperature below it), where a warm night's store keeps
            // its swing a little above: its temperatures hold that heat. The
            // night likewise: a night the heating holds at its minimum after a
            // day that floats a few thousandths of a kelvin above it has its
            // mean that much above the minimum, and its supply air must still
            // be lifted (its heat is taken at the minimum).
            need = ts;
            return;
        }

        // Free running: when the room without ventilation is warmer than it is by
        // more than the hygiene air cools it, the available supply air will do.
        const double gPart = r.Bv_UA(7);
        const double gSum = gLeak + gEnv + gGround + gPart;
        if (gSum == 0) {
            if constexpr (kKept) k.verdict = false;  // no verdict to keep
            throw KD7Error("RequiredSupplyTemp: the building has no conductance");
        }
        double tFree = gLeak * leakTemp + gEnv * to + gGround * tg + gains;
        if (gPart != 0) tFree += gPart * room_detail::ExternalTemp(p, dp);
        tFree /= gSum;
        const double fHyg = room_detail::HygieneFlowOf(p, dp, to);
        const double drop = fHyg * kAirHeatCapacity / 1000 * (tin - ts) * r.Bv_InvLossPerArea(dp, t);
        if (tFree - tin > drop) {
            need = ts;
            return;
        }
        tmin = dp == 1 ? tmin1 : tmin2;
        if constexpr (kKept) {
            k.available = false;
            k.tmin = tmin;
        }
    }
    if (tNeed > tmin) tNeed = tmin;
    need = static_cast<float>(tNeed);
}

}  // namespace

void RequiredSupplyTemp(const ClassPhysics& p, float& to, int t, int dp, float flow, float leakTemp) {
    SupplyTempNeedKeep k;
    SupplyTempNeed<false>(p, to, t, dp, flow, leakTemp, k);
}

void RequiredSupplyTemp(const ClassPhysics& p, float& to, int t, int dp, float flow, float leakTemp,
                        SupplyTempNeedKeep& keep) {
    SupplyTempNeed<true>(p, to, t, dp, flow, leakTemp, keep);
}

float DemandSupplyTemp(const ClassPhysics& p, float q, float ta, int n, int d) {
    const int u = Ud(p);
    const auto& v = p.ventilation;
    RunState& r = p.run;
    float h = v.Bv_SupplyAirTemp_high(u);
    const float l = v.Bv_SupplyAirTemp_low(u);
    const float tmin = HeldMinTemp(r, r, u, n, d);
    float& slot = r.InAirTemp_Room(u, d, n);
    const float entry = slot;

    if (h <= -50) {
        // No cooling battery: the warmest supply air is the intake-side air
        // warmed by the fans. Fan power follows the square of the flow;
        // without flow the fans give no heat.
        const double dim = r.Bv_SupplyAirFlow_DimRun(u);
        double rise = 0;
        if (q > 0 && dim > 0) {
            const double x = std::fabs((q - dim) / dim) > 0.01 ? std::exp(2 * std::log(q / dim)) * dim : dim;
            rise = x / q / kAirHeatCapacity * 1000 * v.Bv_Fantal(u);
        }
        const double lossShare = 1 - (P(p, 4, 2) * P(p, 4, 1) + P(p, 3, 2) * P(p, 3, 1)) / 20000;
        const double e = P(p, 3, 4) != 0 ? 1 - P(p, 3, 2) / 100 : 1 - P(p, 3, 2) * P(p, 3, 1) / 10000;
        const double rs = (rise - rise * lossShare) * (P(p, 1, 2) + P(p, 1, 1) + P(p, 1, 3)) / 100 + rise * e;
        h = static_cast<float>(ta + rs);
        if (h < tmin) h = tmin;
    }

    if (d == 2 && CoolingNeedHour(p, static_cast<float>(n / 2.0), 1))
        return v.AktivNattKyla.MinInAirTempSet == 1 ? l : v.AktivNattKyla.MinInAirTemp;

    // The indoor-temperature helpers read the trial temperature from the table.
    float tt = l;
    slot = tt;
    const double to = r.Kv_ClassTemp(d, n);

    if (v.Bv_Systemval(u) != 3) {
        const float setDay = r.Lv_SetTempByClass(u, n, 1), setDp = r.Lv_SetTempByClass(u, n, d);
        double tin = IndoorTempAtHighFlowMin(p, d, n, to);
        auto trial = [&](float value) {
            tt = value;
            slot = tt;
            tin = IndoorTempAtGivenFlow(p, d, n, to, q);
        };
        // Raise T by `step` while the room stays at or below `set`; at most
        // kDemandSearchPasses passes.
        auto search = [&](float step, float set) {
            int passes = 0;
            for (; passes < kDemandSearchPasses && tt < tmin && tin <= set && tt < h; ++passes) trial(tt + step);
            return passes;
        };
        if (search(1.0f, setDay) > 0) {
            trial(tt - 1.0f);
            search(0.1f, setDp);
            trial(tt - 0.1f);
            search(0.01f, setDay);
        }
        tt += v.Bv_DiffInAirTempValueProject(u);
        if (tt > h) tt = h;
        if (tt > tmin) tt = tmin;
        slot = entry;
        return tt;
    }

    // Water-borne cooling: in the repeated pass the supply air follows the
    // cooling need of the first, colder the larger the need.
    if (v.InAirTempOption(1, u) != 0 && SecondPass(p) && r.Lv_CoolNeedMax > 0) {
        const float hi = v.Bv_SupplyAirTemp_high(u);
        slot = static_cast<float>(hi - (static_cast<double>(hi) - l) * r.Lv_CoolNeedHour / r.Lv_CoolNeedMax);
        return slot;
    }
    slot = entry;
    return entry;
}

void DemandSupplyAirForCourse(const ClassPhysics& p, int n) {
    const int u = Ud(p);
    const auto& v = p.ventilation;
    RunState& r = p.run;
    if (v.InAirTempOption(1, u) == 0 || v.Bv_Systemval(u) != 1 || !(r.Bv_SupplyAirFlow_DimRun(u) > 0)) return;
    for (int d = 1; d <= 2; ++d) {
        // "Do not cool the supply air" replaces the demand air where it
        // applies, as in the class step; the course already has that air.
        if (UncooledSupplyAir(v, r, d, n)) continue;
        const float q = static_cast<float>(DayPartFlow(p, d, static_cast<float>(n / 2.0), true));
        if (!(q > 0)) continue;
        const float to = r.Kv_ClassTemp(d, n);
        float s = DemandSupplyTemp(p, q, to, n, d);
        // The class step's own rule: only 0 means no cooling machine (a
        // stored -1 is the older true, as every other reader takes it).
        if (v.Bl_AC(u) == 0) s = static_cast<float>(Global::MaxVar(s, to + 1.0));
        r.InAirTemp_Room(u, d, n) = s;
    }
}

void HourAirFlowStep(const ClassPhysics& p, int n, const DayPartValues& airTemp, const DayPartValues& fanRise) {
    const int u = Ud(p);
    const auto& v = p.ventilation;
    RunState& r = p.run;
    if (v.InAirTempOption(1, u) != 0) {
        for (int d = 1; d <= 2; ++d)
            r.InAirTemp_Room(u, d, n) = DemandSupplyTemp(p, r.Bv_FlowByClass(u, d, n), airTemp(d), n, d);
        // Only 0 means no cooling machine: a stored -1 is the older true, as
        // the supply-air curve and the cooling battery read it.
        if (v.Bl_AC(u) == 0)
            for (int d = 1; d <= 2; ++d)
                r.InAirTemp_Room(u, d, n) =
                    static_cast<float>(Global::MaxVar(r.InAirTemp_Room(u, d, n), airTemp(d) + 1.0));
        for (int d = 1; d <= 2; ++d)
            r.InAirTemp_Room(u, d, n) = static_cast<float>(r.InAirTemp_Room(u, d, n) + P(p, 5, 1) * fanRise(d) / 100);
    } else if (v.Bv_HxOptions(u, 3) == 1.0f) {
        // No heating after the heat recovery: the supply air is the intake
        // air warmed by the exchanger towards the extract air, plus the fan
        // heat taken up on the supply side.
        for (int d = 1; d <= 2; ++d) {
            const double rise = fanRise(d);
            const double s1 = P(p, 1, 1) * rise / 100 +
                              (P(p, 4, 4) == 0 && P(p, 4, 3) == 0 ? (1 - P(p, 4, 2) * P(p, 4, 1) / 10000) * rise / 2 : 0);
            const double m = P(p, 3, 4) == 0 ? (1 - P(p, 3, 2) * P(p, 3, 1) / 10000) * rise / 2 : 0;
            const double s2 = P(p, 1, 1) * rise / 100 + (P(p, 3, 3) == 0 ? m : 0);
            const double mAfter = P(p, 3, 3) != 0 ? m : 0;
            const double s3 = P(p, 1, 2) * rise / 100;
            const double tb = r.IntakeTemp(u, d, n) + s2;
            const float tx = static_cast<float>(
                s1 + (SecondPass(p) ? r.Bv_AirTempsByClass(u, 4, d, n) : HeldMinTemp(r, r, u, n, d)));
            // S2 is counted twice here as the system was built; with the year
            // loop's zero fan-rise table it adds nothing.
            const double t1 = tb + s2 + s3;
            const double t2 = t1 + static_cast<float>((tx - t1) * r.Bv_HxEffByClass(u, n) / 100);
            r.InAirTemp_Room(u, d, n) = static_cast<float>(t2 + mAfter + P(p, 1, 1) * rise / 100);
        }
    }
    if (v.InAirTempOption(2, u) != 0) {
        // Above the balance temperature the supply air is not cooled: it
        // follows the intake-side air, 1 K warmer, at least the low limit.
        for (int d = 1; d <= 2; ++d) {
            if (UncooledSupplyAir(v, r, d, n)) {
                float s = airTemp(d) + 1;
                if (s < v.Bv_SupplyAirTemp_low(u)) s = v.Bv_SupplyAirTemp_low(u);
                r.InAirTemp_Room(u, d, n) = s;
                r.Bv_SupplyTempSet(d, n) = true;
            } else {
                r.Bv_SupplyTempSet(d, n) = false;
            }
        }
    }
}

}  // namespace kd7
