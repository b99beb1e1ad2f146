#pragma once
// The room balance at the lowest and the highest flow of a class and day part
// and the pieces it is made of, inline for the physics' own callers (the
// supply air, the daily model, the fan shares), which take these rooms for
// every class. Everyone else calls RoomAtLowFlow and IndoorTempAtHighFlow.
#include "simulation/physics/AirFlowPhysics.h"

#include "base/ClassConversion.h"
#include "base/Interpolation.h"
#include "base/NumericHelpers.h"
#include "platform/Numerics.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/physics/SupplyAirPhysics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kd7::room_detail {

inline constexpr double kAirHeatCapacity = 1215.6;  // J/(m³·K)

inline int Ud(const ClassPhysics& p) { return p.run.USERDAY_I; }
// Callers pass class temperatures (whole multiples of 0.5 °C).
inline int ClassOf(float to) { return ClimateClassOfTemp(to); }

inline double DesignFlow(const ClassPhysics& p) { return p.run.Bv_SupplyAirFlow_DimRun(Ud(p)); }
inline double MinFlow(const ClassPhysics& p) {
    return p.ventilation.MinFlowAbsolute(Ud(p), static_cast<float>(DesignFlow(p)), p.run.Bv_FlowSortRun(5));
}
inline double Hygiene(const ClassPhysics& p, int dp) { return p.run.Bv_HygienFlowRun(Ud(p), dp); }
inline double FanShare(const ClassPhysics& p, int dp) { return p.run.Bv_FanRunShare(dp - 1); }
inline bool FlowControlled(const ClassPhysics& p) { return p.ventilation.AirControlOption(Ud(p), 2) == 1; }
inline double T4(const ClassPhysics& p) { return p.ventilation.Bv_SpecialInairValueProject(Ud(p), 4); }
inline double T5(const ClassPhysics& p) { return p.ventilation.Bv_SpecialInairValueProject(Ud(p), 5); }
inline bool FanOffInDay(const ClassPhysics& p, int dp) { return p.ventilation.Bl_FanOffDay(Ud(p)) == 1 && dp == 1; }
// "At least H": a value at or below the hygiene flow becomes the hygiene flow.
inline double AtLeast(double v, double h) { return v <= h ? h : v; }

inline double ExternalTemp(const ClassPhysics& p, int dp) { return p.extras.externalPartTemp[dp == 1 ? 0 : 1]; }

// The shared cases of the two lookups.
[[gnu::always_inline]] inline bool CommonFlow(const ClassPhysics& p, int dp, float to, double& out) {
    const int u = Ud(p);
    const double h = Hygiene(p, dp);
    switch (p.ventilation.Bv_Systemval(u)) {
        case 3: {
            auto base = [&](int d) {
                if (p.extras.fanSchedule)
                    return static_cast<double>(ScheduleFanFlow(d, static_cast<float>(Hygiene(p, 1)),
                                                               static_cast<float>(Hygiene(p, 2)),
                                                               *p.extras.fanSchedule));
                const double hd = Hygiene(p, d);
                return hd > 0 ? hd : 0.0;
            };
            // With the outdoor-temperature-controlled flow the rooms get the
            // low flow the class books, on the same control line.
            out = FlowControlled(p) ? DayPartLowFlow(p, dp, to, base(1), base(2)) : base(dp);
            return true;
        }
        case 4:
            if (FlowControlled(p))
                out = Global::InterpolateAnyOrder(p.run.Kv_ClassTemp(dp, ClassOf(to)), T5(p), T4(p), h, MinFlow(p)) *
                      FanShare(p, dp);
            else
                out = AtLeast(0, h);
            return true;
        case 5: out = AtLeast(0, h); return true;
        default: return false;
    }
}

// The leakage conductance at indoor temperature tRef: from `low` (the room
// at the lowest flow of the same class and day part, with nothing the
// leakage reads changed since) where it took it at tRef to the bit, else
// worked out.
[[gnu::always_inline]] inline double LeakageFrom(const ClassPhysics& p, int dp, int t, double tRef,
                                                 const LowFlowRoom* low);

// What FlowForTemp reads of class t and day part dp whatever the target: a
// caller that asks for several targets in one class and day part, with
// nothing these read changed in between, takes them once.
struct FlowForTempBase {
    double a, to, text, tg, ground, envelope, gains, adjoining;
};
[[gnu::always_inline]] inline FlowForTempBase FlowBaseOf(const ClassPhysics& p, int dp, int t) {
    const auto& ua = p.run.Bv_UA;
    FlowForTempBase b;
    b.a = p.building.Bv_Totalyta;
    b.to = t / 2.0;
    b.text = ExternalTemp(p, dp);
    b.tg = p.run.GroundSideTemp(0, dp, t);
    b.ground = p.run.Bv_GroundUA;
    b.envelope = static_cast<double>(ua(8)) + ua(6);
    b.gains = b.a * p.run.Lv_GainPerArea(Ud(p), 0, dp, t);
    b.adjoining = ua(7);
    return b;
}

// FlowForTemp with its target-free part given; `low` as for LeakageFrom.
[[gnu::always_inline]] inline double FlowForTempFrom(const FlowForTempBase& b, const ClassPhysics& p, int dp, int t,
                                                     double tTarget, double ts, double toDp, const LowFlowRoom* low) {
    const double gLeak = LeakageFrom(p, dp, t, tTarget, low);
    const double gSum = gLeak + b.envelope + b.ground + b.adjoining;
    const double tFree = std::fabs(gSum) <= 0.0001
                             ? 1
                             : (gLeak * toDp + b.envelope * b.to + b.ground * b.tg + b.text * b.adjoining + b.gains) / gSum;
    if (std::fabs(tFree - ts) <= 0.0001) return 0;
    const double q = b.gains - b.ground * (tTarget - b.tg) - b.envelope * (tTarget - b.to) - gLeak * (tTarget - toDp) -
                     b.adjoining * (tTarget - b.text);
    const double gv = std::fabs(tTarget - ts) <= 0.0001 ? 1000 : q / (tTarget - ts);
    const double f = gv / kAirHeatCapacity * 1000 / b.a;
    return f <= 0 ? 0 : f;
}

// The flow that holds tTarget with supply temperature ts, 0 when no
// positive flow does (`KD7module.FlowForIndoorTemp`), inline for the fan
// shares and the forced night; `low` as for LeakageFrom.
inline double FlowForTemp(const ClassPhysics& p, int dp, int t, double tTarget, double ts, double toDp,
                          const LowFlowRoom* low = nullptr) {
    return FlowForTempFrom(FlowBaseOf(p, dp, t), p, dp, t, tTarget, ts, toDp, low);
}

[[gnu::always_inline]] inline double HygieneFlowOf(const ClassPhysics& p, int dp, float to) {
    if (FanOffInDay(p, dp)) return 0;
    const int u = Ud(p);
    const auto& v = p.ventilation;
    const double h = Hygiene(p, dp);
    double out = 0;
    switch (v.Bv_Systemval(u)) {
        case 0: return 0;
        case 1: {
            if (dp == 2 && v.AktivNattKyla.Lowtempaction == 0 && v.Bv_NightFan(u) == 0 && CoolingNeedHour(p, to, 1))
                return h;
            return DayPartFlow(p, dp, to, false);
        }
        case 2: {
            // While the fans run, the boxes close no further than the system's
            // minimum flow (never above the design flow); the hygiene flow is
            // the floor below that.
            // The night fan's 99 stops the night flow as 0 does: the year
            // loop books the night's share 0, raised to the hygiene flow.
            const bool running = dp == 1 || (v.Bv_NightFan(u) != 0 && v.Bv_NightFan(u) != 99);
            const double low = running ? std::max(h, std::min(MinFlow(p), DesignFlow(p)) * FanShare(p, dp)) : h;
            if (dp == 1) return AtLeast(0, low);
            double f = 0;
            if (CoolingNeedHour(p, to, 1)) {
                const int t = ClassOf(to);
                if (v.AktivNattKyla.Lowtempaction == 1)
                    f = DesignFlow(p);
                else
                    // The night's outdoor air is the class's night temperature,
                    // as every other caller of the balance passes it. The boxes
                    // open no further than the design flow: with the night air
                    // only just below the minimum, the flow that holds it runs
                    // towards infinity.
                    f = std::min(FlowForTemp(p, 2, t, p.run.Lv_MinTempByClass(u, t, 2), p.run.InAirTemp_Room(u, 2, t),
                                             p.run.Kv_ClassTemp(2, t)),
                                 DesignFlow(p));
            }
            return AtLeast(f, low);
        }
        default: return CommonFlow(p, dp, to, out) ? out : 0;
    }
}

[[gnu::always_inline]] inline double MaxFlowOf(const ClassPhysics& p, int dp, float to, bool useFanShare) {
    if (FanOffInDay(p, dp)) return 0;
    const int u = Ud(p);
    const auto& v = p.ventilation;
    const double h = Hygiene(p, dp);
    double out = 0;
    switch (v.Bv_Systemval(u)) {
        case 0: return 10000;
        case 1: return DayPartFlow(p, dp, to, useFanShare);
        case 2: {
            double f = useFanShare ? FanShare(p, dp) * DesignFlow(p) : DesignFlow(p);
            if (dp == 2) {
                if (v.Bv_NightFan(u) == 0 || v.Bv_NightFan(u) == 99) f = 0;
                if (CoolingNeedHour(p, to, 1)) f = DesignFlow(p);
            }
            return AtLeast(f, h);
        }
        default: return CommonFlow(p, dp, to, out) ? out : 0;
    }
}

// The room balance of IndoorTempAtFlow with its leakage conductance given:
// a caller that balances the same class and day part at several flows with
// the same leakage reference evaluates the leakage once.
[[gnu::always_inline]] inline double BalanceWithLeakage(const ClassPhysics& p, int dp, int t, double f, double ts, double gLeak, double toDp) {
    const int u = Ud(p);
    const auto& ua = p.run.Bv_UA;
    const double a = p.building.Bv_Totalyta;
    const double to = t / 2.0;
    const double gVent = f * kAirHeatCapacity / 1000 * a;
    const double gHw = p.extras.hotWaterHeatSharePct / a / 100;
    const double g = gVent + gLeak + ua(6) + ua(8) + ua(5) + ua(7) + gHw;
    if (std::fabs(g) <= 0.0001) return 1;
    // The floor's far side is the ground's temperature of the day part, as in
    // the heating's balance temperatures and the balance's slab item: with
    // 0 °C there a floating room came out colder than its gains make it, and
    // the heat in between was booked nowhere.
    return (gVent * ts + gLeak * toDp + (static_cast<double>(ua(8)) + ua(6)) * to + ExternalTemp(p, dp) * ua(7) +
            static_cast<double>(p.run.GroundSideTemp(0, dp, t)) * ua(5) +
            p.extras.hotWaterHeatSharePct / a * p.extras.hotWaterLossTemp / 100 +
            a * p.run.Lv_GainPerArea(u, 0, dp, t)) /
           g;
}

[[gnu::always_inline]] inline double LeakageAt(const ClassPhysics& p, int dp, int t, double tRef) {
    // Widened from float as IndoorTempAtFlow's own leakage term is.
    return LeakageLossFactor(p.building, p.ventilation, Ud(p), dp, tRef, t / 2.0);
}

inline double LeakageFrom(const ClassPhysics& p, int dp, int t, double tRef, const LowFlowRoom* low) {
    // The same inputs give the same conductance; a reference that failed
    // there would not have come this far.
    if (low && low->hasLeak && std::bit_cast<std::uint64_t>(low->leakRef) == std::bit_cast<std::uint64_t>(tRef))
        return low->leak;
    return LeakageAt(p, dp, t, tRef);
}

// IndoorTempAtFlow, inlined where the low- and high-flow rooms take it.
[[gnu::always_inline]] inline double BalanceAt(const ClassPhysics& p, int dp, int t, double f, double ts, double tRef,
                                               double toDp) {
    return BalanceWithLeakage(p, dp, t, f, ts, LeakageAt(p, dp, t, tRef), toDp);
}

// The air of a water-borne system's room: the system's own flow at its own
// supply air and, where that flow is smaller than the day part's hygiene
// flow fh, the rest of the hygiene flow at the day part's supply air ts. The
// room gets its hygiene air whatever the system's flow, and the class books
// that flow: balanced with the smaller flow alone (a highest temperature the
// room never reaches leaves the system's flow near 0), the room floated above
// what its gains hold and the year's balance was open by the difference.
struct Sys3Air {
    double flow, supply;
};
// The supply air of a water-borne system's own flow: its design supply air,
// except where "do not cool the supply air" fixes the class's supply air.
// There the unit neither cools nor heats the air to the design temperature,
// and the year loop books the fixed air: a room taken at the design air
// floated above its minimum while the booked air left it short.
[[gnu::always_inline]] inline double Sys3SupplyOf(const ClassPhysics& p, int dp, int t) {
    const RunState& r = p.run;
    return UncooledSupplyAir(p.ventilation, r, dp, t) ? static_cast<double>(r.InAirTemp_Room(Ud(p), dp, t))
                                                      : static_cast<double>(r.Bv_Sys3SupplyTemp);
}

[[gnu::always_inline]] inline Sys3Air Sys3AirOf(double sys3Flow, double sys3Supply, double fh, double ts) {
    if (!(sys3Flow < fh)) return {sys3Flow, sys3Supply};
    return {fh, (sys3Flow * sys3Supply + (fh - sys3Flow) * ts) / fh};
}

[[gnu::always_inline]] inline LowFlowRoom LowFlowBalance(const ClassPhysics& p, int dp, int t, double toDp) {
    const int u = Ud(p);
    RunState& r = p.run;
    const int system = p.ventilation.Bv_Systemval(u);
    LowFlowRoom room;
    auto leakAt = [&](double tRef) __attribute__((always_inline)) {
        room.hasLeak = true;
        room.leakRef = tRef;
        room.leak = LeakageAt(p, dp, t, tRef);
        return room.leak;
    };
    if (system == 0) {
        r.Bv_DayPartFlowUsed(dp - 1) = 0;
        room.temp = BalanceWithLeakage(p, dp, t, 0, 16.0, leakAt(r.Lv_SetTempByClass(u, t, dp)), toDp);
        room.bounded = false;
        return room;
    }
    const double fh = HygieneFlowOf(p, dp, t / 2.0f);
    const double ts = r.InAirTemp_Room(u, dp, t);
    r.Bv_DayPartFlowUsed(dp - 1) = static_cast<float>(fh);
    room.flow = fh;
    if (system == 3 && !(dp == 2 && p.ventilation.Bv_NightFan(u) == 0)) {
        // Both flows are balanced with the leakage at the same set point.
        const double gLeak = leakAt(r.Lv_SetTempByClass(u, t, dp));
        const Sys3Air air = Sys3AirOf(r.Bv_Sys3Flow, Sys3SupplyOf(p, dp, t), fh, ts);
        room.hasSys3 = true;
        room.sys3Flow = air.flow;
        room.sys3Supply = air.supply;
        room.sys3ToDp = toDp;
        room.sys3Temp = BalanceWithLeakage(p, dp, t, room.sys3Flow, room.sys3Supply, gLeak, toDp);
        room.temp = std::max(room.sys3Temp, BalanceWithLeakage(p, dp, t, fh, ts, gLeak, toDp));
    } else if (system == 3) {
        room.temp = BalanceWithLeakage(p, dp, t, fh, ts, leakAt(r.Lv_SetTempByClass(u, t, dp)), toDp);
    } else if (system == 4 || system == 5) {
        room.temp = BalanceWithLeakage(p, dp, t, fh, ts, leakAt(r.ReturnTemp_Room(u, dp, t)), toDp);
    } else {
        // The leakage of both day parts is taken at the day set point.
        room.temp = BalanceWithLeakage(p, dp, t, fh, ts, leakAt(r.Lv_SetTempByClass(u, t, 1)), toDp);
    }
    return room;
}

// The leakage conductances the rooms at the lowest flow of systems 0..3 work
// out (with the night-cooled variable-volume night's balance flow), and
// nothing else: a caller that leaves those rooms to a later step still fails
// where they would (a conductance too large for single precision; the rest
// of those rooms cannot fail).
[[gnu::always_inline]] inline void LowFlowLeakage(const ClassPhysics& p, int dp, int t) {
    const int u = Ud(p);
    const auto& v = p.ventilation;
    const RunState& r = p.run;
    switch (v.Bv_Systemval(u)) {
        case 0:
        case 3: LeakageAt(p, dp, t, r.Lv_SetTempByClass(u, t, dp)); return;
        case 1: break;
        case 2:
            if (dp == 2 && CoolingNeedHour(p, t / 2.0f, 1) && v.AktivNattKyla.Lowtempaction != 1)
                LeakageAt(p, 2, t, r.Lv_MinTempByClass(u, t, 2));
            break;
        default: return;
    }
    LeakageAt(p, dp, t, r.Lv_SetTempByClass(u, t, 1));
}

// The high-flow room with its balance not yet taken: the flow is recorded
// and the leakage worked out where the room would be balanced, so that a
// caller that needs the temperature on some paths only can leave the rest
// of the balance to Temp() and still fail where the whole room would.
struct HighFlowPending {
    HighFlowRoom room;
    bool balance = false;  // false: room.temp is final
    double f = 0, ts = 0, gLeak = 0;
    [[gnu::always_inline]] double Temp(const ClassPhysics& p, int dp, int t, double toDp) const {
        return balance ? BalanceWithLeakage(p, dp, t, f, ts, gLeak, toDp) : room.temp;
    }
};

// What HighFlowRoomOf does with the room beyond recording its flow: nothing,
// balance it, or work out its leakage and leave the rest to Temp().
enum class HighFlow { Record, Balance, Defer };

// `low`, when given, is the room at the lowest flow of the same class and
// day part, taken with nothing the leakage or the balance reads changed
// since: its leakage serves where the temperature is the same to the bit
// (the same inputs give the same conductance), and so does its water-borne
// room at the system's own flow where flow, supply air and outdoor air are.
template <HighFlow kMode>
[[gnu::always_inline]] inline HighFlowPending HighFlowRoomOf(const ClassPhysics& p, int dp, int t, double toDp,
                                                             const LowFlowRoom* low) {
    HighFlowPending h;
    HighFlowRoom& room = h.room;
    const int u = Ud(p);
    RunState& r = p.run;
    const auto& v = p.ventilation;
    auto pend = [&](double f, double ts, double tRef) __attribute__((always_inline)) {
        if constexpr (kMode != HighFlow::Record) {
            const double gLeak = LeakageFrom(p, dp, t, tRef, low);
            if constexpr (kMode == HighFlow::Balance) {
                room.temp = BalanceWithLeakage(p, dp, t, f, ts, gLeak, toDp);
            } else {
                h.balance = true;
                h.f = f;
                h.ts = ts;
                h.gLeak = gLeak;
            }
        }
    };
    const int system = v.Bv_Systemval(u);
    if (system == 0) {
        r.Bv_DayPartFlowUsed(dp - 1) = 0;
        room.temp = -999;
        return h;
    }
    const double ts = r.InAirTemp_Room(u, dp, t);
    const double tSet = r.Lv_SetTempByClass(u, t, dp);
    if (system == 3) {
        if (dp == 2 && v.Bv_NightFan(u) == 0) {
            const double fh = HygieneFlowOf(p, dp, t / 2.0f);
            r.Bv_DayPartFlowUsed(dp - 1) = static_cast<float>(fh);
            pend(fh, ts, tSet);
            return h;
        }
        // The mode switch compares with a value nothing sets (0 °C).
        if (v.Bl_Sys3Mode(u) == 1 && toDp <= 0) return h;
        r.Bv_DayPartFlowUsed(dp - 1) = FanOffInDay(p, dp) ? 0.0f : r.Bv_Sys3Flow;
        if constexpr (kMode != HighFlow::Record) {
            auto same = [](double a, double b) {
                return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
            };
            const Sys3Air air = Sys3AirOf(r.Bv_Sys3Flow, Sys3SupplyOf(p, dp, t), HygieneFlowOf(p, dp, t / 2.0f), ts);
            if (low && low->hasSys3 && low->hasLeak && same(low->leakRef, tSet) && same(low->sys3Flow, air.flow) &&
                same(low->sys3Supply, air.supply) && same(low->sys3ToDp, toDp)) {
                room.temp = low->sys3Temp;
                return h;
            }
            pend(air.flow, air.supply, tSet);
        }
        return h;
    }
    const double fmax = FanOffInDay(p, dp) ? 0 : MaxFlowOf(p, dp, t / 2.0f, true);
    r.Bv_DayPartFlowUsed(dp - 1) = static_cast<float>(fmax);
    // DayPartMaxFlow gives nothing either while the fans are off by day.
    room.maxFlow = fmax;
    room.hasMaxFlow = true;
    if (system == 4 || system == 5) {
        pend(fmax, ts, r.ReturnTemp_Room(u, dp, t));
        return h;
    }
    double tsUsed = ts;
    if (system == 1 && v.Bl_SupplyHeatLimit(u, 0) == 1 && toDp < ts && v.Bl_SupplyHeatLimit(u, 1) == 1) {
        const double rise = (r.Lv_ExtractTempByClass(u, t, dp) - toDp) * r.Bv_VerkningsgradRun(u) / 100;
        const double coil = std::max((ts - toDp) - rise, 0.0);
        const double power = fmax * coil * kAirHeatCapacity / 1000;
        const double limit = v.Bv_SupplyHeatLimit(u, 1);
        if (power > limit) tsUsed = toDp + rise + limit / fmax / kAirHeatCapacity * 1000;
    }
    pend(fmax, tsUsed, tSet);
    return h;
}

// kBalance false: only the flow is recorded and the room is not balanced.
template <bool kBalance>
[[gnu::always_inline]] inline HighFlowRoom HighFlowBalance(const ClassPhysics& p, int dp, int t, double toDp,
                                                           const LowFlowRoom* low = nullptr) {
    return HighFlowRoomOf<kBalance ? HighFlow::Balance : HighFlow::Record>(p, dp, t, toDp, low).room;
}

}  // namespace kd7::room_detail
