#include "simulation/physics/ActiveCooling.h"
#include "simulation/physics/IndoorCourse.h"

#include "platform/Errors.h"
#include "platform/TextFill.h"
#include "simulation/physics/DailyTemperature.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/physics/IndoorTempFrequency.h"
#include "simulation/physics/SupplyAirPhysics.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace kd7 {

void SupplyFanRises(const VentilationState& vent, int u, double flowRatio, FanRises& r) {
    auto P = [&](int row, int col) { return static_cast<double>(vent.Bv_SysLossTable(u, row, col)); };
    const double s = (P(4, 2) * P(4, 1) + P(3, 2) * P(3, 1)) / 20000;
    const double F = flowRatio / 1215.6 * 1000 * s * vent.Bv_Fantal(u);
    r.before = F * P(1, 1) / 100;
    r.afterHX = F * P(1, 2) / 100;
    r.last = F * P(1, 3) / 100;
    if (P(3, 4) == 0) {
        r.loss = F * (1 - P(3, 2) * P(3, 1) / 10000) / 2;
    } else {
        r.loss = F * (1 - P(3, 2) / 100) / 2;
        r.motorRoom = P(3, 4) == 1 ? F * (1 - P(3, 1) / 100) / 2 : 0.0;
    }
    if (P(3, 3) == 0)
        r.before += r.loss;
    else
        r.last += r.loss;
    r.downstream = F * P(5, 1) / 100;
}

float NightCoolSupplyTemp(const VentilationState& vent, const RunState& run, int c, RunContext& ctx) {
    const int u = run.USERDAY_I;
    const int type = vent.Bv_Systemval(u);
    const float minBeforeHX = run.Bv_MinTempBeforeHXRun(u), intake = run.IntakeTemp(u, 2, c);
    if (type >= 0 && type <= 3) {
        FanRises r;
        SupplyFanRises(vent, u, 1.0, r);
        const double base = minBeforeHX > intake ? minBeforeHX : run.Kv_ClassTemp(2, c);
        double T = r.before + base + r.afterHX + r.last;
        const auto& nk = vent.AktivNattKyla;
        const double low = vent.Bv_SupplyAirTemp_low(u), high = vent.Bv_SupplyAirTemp_high(u);
        const bool chiller = nk.UseCoolingset == 1;
        if (T < low && nk.MinInAirTempSet == 1)
            T = low + r.downstream;
        else if (T < nk.MinInAirTemp && nk.MinInAirTempSet == 0)
            T = nk.MinInAirTemp + r.downstream;
        else if (T > high && nk.MaxInAirTempSet == 1 && chiller)
            T = high + r.downstream;
        else if (T > nk.MaxInAirTemp && nk.MaxInAirTempSet == 0 && chiller)
            T = nk.MaxInAirTemp + r.downstream;
        return static_cast<float>(T);
    }
    if (type >= 4 && type <= 6) return std::max(minBeforeHX, intake);
    ctx.NoticeOncePerAction("ActivCool_SystemType",
                            FilledText(ctx.TextOr(15708, "Unknown system type %1"), {std::to_string(type)}),
                            MessageIcon::None);
    return run.InAirTemp_Room(u, 2, c);
}

// A constant-flow night whose forced outdoor air would need heating even at
// the hygiene flow has no surplus to cool away: the year loop then runs the
// hygiene flow on the system's own supply air, the day part's, and the
// room's course must see that air too. The same test as the year loop's,
// on the air just set for the forced night (asked only where it runs).
bool NoNightSurplus(const ClassPhysics& phys, int c) {
    const VentilationState& v = phys.ventilation;
    RunState& run = phys.run;
    const int u = run.USERDAY_I;
    if (v.Bv_Systemval(u) != 1 || v.AktivNattKyla.Lowtempaction != 0) return false;
    const float hygiene = run.Bv_HygienFlowRun(u, 2);
    if (!(hygiene > 0)) return false;
    // The year loop works the need out again for its own class; this one
    // leaves the table as it found it.
    const float kept = run.Bv_SupplyAirTempNeed(u, 2, c);
    float to = static_cast<float>(c / 2.0);
    RequiredSupplyTemp(phys, to, c, 2, hygiene, run.Kv_ClassTemp(2, c));
    const bool needsHeat = run.Bv_SupplyAirTempNeed(u, 2, c) > run.InAirTemp_Room(u, 2, c) + 0.1f;
    run.Bv_SupplyAirTempNeed(u, 2, c) = kept;
    return needsHeat;
}

// Without a surplus the year loop runs the night as if it were not forced:
// the hygiene flow on the system's own air, the day part's. The course of
// the class is worked out so too; the table keeps the forced air, from
// which the year loop takes the same decision.
void UnforcedNightCourse(const ClassPhysics& phys, RunContext& ctx, int16_t storageMode, int c, double tMean) {
    RunState& run = phys.run;
    const int u = run.USERDAY_I;
    struct Restore {
        RunState& run;
        int u, c;
        float forced, air;
        ~Restore() {
            run.Bl_ForcedNightCoolRun(u) = forced;
            run.InAirTemp_Room(u, 2, c) = air;
        }
    } restore{run, u, c, run.Bl_ForcedNightCoolRun(u), run.InAirTemp_Room(u, 2, c)};
    run.InAirTemp_Room(u, 2, c) = std::max(restore.air, run.InAirTemp_Room(u, 1, c));
    run.Bl_ForcedNightCoolRun(u) = 0;
    CavVavModel(phys, ctx, storageMode, c, tMean);
}

void SmoothBalanceTemps(RunState& run) {
    const int u = run.USERDAY_I;
    const int first = run.Kl_FtempMin(0), last = run.Kl_FtempMax(0);
    for (int p = 1; p <= 2; ++p) {
        auto D = [&](int k) { return run.Lv_BalansTemp(u, p, k) - run.Lv_BalansTempAlt(u, p, k); };
        for (int c = first; c <= last - 2; ++c) {
            const float a = D(c), m = D(c + 1), b = D(c + 2);
            const bool smooth = (a < 0 && b < 0 && m > 0.25f) || (a < 0 && b >= 0 && std::fabs(m) > 1) ||
                                (a >= 0 && b <= 0 && std::fabs(m) > 1) || (a >= 0 && b > 0 && m < -0.25f);
            if (!smooth) continue;
            run.Lv_BalansTemp(u, p, c + 1) = (run.Lv_BalansTemp(u, p, c) + run.Lv_BalansTemp(u, p, c + 2)) / 2;
            run.Lv_BalansTempAlt(u, p, c + 1) = (run.Lv_BalansTempAlt(u, p, c) + run.Lv_BalansTempAlt(u, p, c + 2)) / 2;
            run.Lv_BalansTempByClass(p, c + 1) = (run.Lv_BalansTempByClass(p, c) + run.Lv_BalansTempByClass(p, c + 2)) / 2;
        }
    }
}

namespace {

// The temperature-dependent person heat of one day part of the class: the
// removed share R is bisected towards the share the room temperature takes
// away (all of it at 33 °C, none at 20 °C).
struct PersonHeat {
    bool started = false;
    double P = 0, R = 0, S = 0;
};

struct Cooling {
    const ActiveCoolingInputs& in;
    RunState& run;
    RunContext& ctx;
    int u;
    int c = 0;
    int stage = 0;
    FixedArray<double, Dim<1, 2>, Dim<-100, 100>> gains{};

    void CopyClass(int from, int to) {
        for (int p = 1; p <= 2; ++p) {
            run.Lv_BalansTemp(u, p, to) = run.Lv_BalansTemp(u, p, from);
            run.Lv_BalansTempAlt(u, p, to) = run.Lv_BalansTempAlt(u, p, from);
            run.Lv_BalansTempByClass(p, to) = run.Lv_BalansTempByClass(p, from);
            run.ReturnTemp_Room(u, p, to) = run.ReturnTemp_Room(u, p, from);
        }
        run.ReturnTemp_Room(u, 0, to) = run.ReturnTemp_Room(u, 1, to);
        run.ReturnTemp_Room(u, -1, to) = run.ReturnTemp_Room(u, 2, to);
        run.Lv_NightHeldTemp(u, to) = run.Lv_NightHeldTemp(u, from);
        run.Lv_DayHeldTemp(u, to) = run.Lv_DayHeldTemp(u, from);
    }

    void MotorHeat(int cls) {
        for (int p = 1; p <= 2; ++p)
            run.Bv_MotorRoomHeat(p, cls) = run.Bv_LossShare * run.Bv_FlowByClass(u, p, cls) * in.vent.Bv_Fantal(u);
    }

    // Returns whether the part asks for another pass.
    bool Person(PersonHeat (&h)[3], int p, int n) {
        const double Tr = run.ReturnTemp_Room(u, p, c);
        if (in.loads.Ll_PersonVariated != 1 || (n == 1 && Tr <= 20)) return false;
        PersonHeat& x = h[p];
        if (n == 1) {
            x.started = true;
            x.P = run.Lv_GainPerArea(u, 2, p, c);
            x.R = x.S = x.P / 2;
            run.Lv_GainPerArea(u, 0, p, c) = static_cast<float>(gains(p, c) - x.R);
            return true;
        }
        // A part that started no iteration in this class keeps its gains.
        if (!x.started) return false;
        const double target = Tr < 33 ? (Tr - 20) * x.P / 13 : x.P;
        if (std::fabs(x.R - target) < 0.01) {
            if (p == 2) {
                for (int q = 1; q <= 2; ++q)
                    if (h[q].started) run.Lv_GainPerArea(u, 2, q, c) = static_cast<float>(h[q].P - h[q].R);
            }
            return false;
        }
        x.S /= 2;
        x.R += target > x.R ? x.S : -x.S;
        run.Lv_GainPerArea(u, 0, p, c) = static_cast<float>(gains(p, c) - x.R);
        run.Lv_GainPerArea(u, 2, p, c) = static_cast<float>(x.P - x.R);
        return true;
    }

    void Run();
};

void Cooling::Run() {
    const BuildingInput& b = in.building;
    const VentilationState& v = in.vent;
    const ClassPhysics phys{b, v, in.extras, run};
    run.Kv_PartHours(1) = run.Kv_PartHours(2) = 0;
    run.Kv_AirPartHours(1) = run.Kv_AirPartHours(2) = 0;
    if (run.Kl_FtempMax(0) > 100) run.Kl_FtempMax(0) = 100;
    if (run.Kl_FtempMin(0) < -100) run.Kl_FtempMin(0) = -100;
    const int first = run.Kl_FtempMin(0), last = run.Kl_FtempMax(0);
    const bool motor = run.Bv_LossShare > 0;
    // The daily model records the flows of both day parts before anything in
    // it can fail, so the supply air of systems 0..3 leaves them to it (from
    // 4 on it records none). The rooms it skips would only ask the
    // night-cooling decision again at a class where it was just asked, which
    // moves nothing.
    const bool modelRecordsFlows = v.Bv_Systemval(u) >= 0 && v.Bv_Systemval(u) <= 3;
    for (c = first; c <= last; ++c) {
        run.Kv_PartHours(1) += run.Kv_ClimateClassHours(1, c);
        run.Kv_PartHours(2) += run.Kv_ClimateClassHours(2, c);
        if (motor) MotorHeat(c);
        for (int p = 1; p <= 2; ++p)
            gains(p, c) = static_cast<double>(run.Lv_GainPerArea(u, 0, p, c)) + (motor ? run.Bv_MotorRoomHeat(p, c) : 0.0f);
    }
    if (run.Kv_PartHours(1) == 0 || run.Kv_PartHours(2) == 0) return;
    for (int m = 4; m <= 7; ++m) run.Kv_DiagramMarks(m) = 101;
    run.Kv_PartHours(0) = 0;
    run.Bv_ForcedNightCool_ONRun(u) = 51;
    stage = 1;
    ctx.Progress(0, std::max(last - first, 1));
    DailyModelCaptions(run, ctx);

    for (c = first; c <= last; ++c) {
        if (ctx.StopRequested()) throw Cancelled();
        PersonHeat heat[3];
        for (int n = 1;; ++n) {
            const double tMean = (10.0 * run.Kv_ClassTemp(1, c) + 14.0 * run.Kv_ClassTemp(2, c)) / 24;
            LossCoefByClass(b, v, 1, c, run);
            for (int p = 1; p <= 2; ++p) {
                run.Pv_DayPart = static_cast<int16_t>(p);
                const double g = static_cast<double>(run.Lv_GainPerArea(u, 0, p, c)) + (motor ? run.Bv_MotorRoomHeat(p, c) : 0.0f);
                run.Lv_GainTempRise(u, p, c) = static_cast<float>(g * run.Bv_InvLossPerArea(p, c));
            }
            // The daily model records both day parts' flows right after.
            const bool uncooled[3] = {false, UncooledSupplyAir(v, run, 1, c), UncooledSupplyAir(v, run, 2, c)};
            SupplyAirCalc(phys, c, !modelRecordsFlows);
            // Demand-controlled supply air: the course takes the air the
            // year loop books (the curve's air left the room 20.6 °C while
            // the loop booked uncooled air, the balance open by 22 W/m²).
            DemandSupplyAirForCourse(phys, c);
            CavVavModel(phys, ctx, b.Bl_StorageInputMode, c, tMean);
            LossCoefForTemps(b, v, run.ReturnTemp_Room(u, 1, c), run.ReturnTemp_Room(u, 2, c), c, run);
            if (CoolingNeedHour(phys, static_cast<float>(c / 2.0), 0)) {
                // "Do not cool the supply air" fixes the night's air as the
                // year loop books it, forced outdoor air or not.
                run.InAirTemp_Room(u, 2, c) = UncooledSupplyAir(v, run, 2, c) ? UncooledSupplyTemp(v, run, 2, c)
                                                                              : NightCoolSupplyTemp(v, run, c, ctx);
                if (NoNightSurplus(phys, c))
                    UnforcedNightCourse(phys, ctx, b.Bl_StorageInputMode, c, tMean);
                else
                    CavVavModel(phys, ctx, b.Bl_StorageInputMode, c, tMean);
            }
            ctx.Progress(last > first ? c - first : 1, std::max(last - first, 1));
            if (motor) MotorHeat(c);
            bool again[3] = {false, Person(heat, 1, n), Person(heat, 2, n)};
            const double d0 = run.Lv_LossCoefTemp(0) - run.ReturnTemp_Room(u, 1, c);
            const double d1 = run.Lv_LossCoefTemp(1) - run.ReturnTemp_Room(u, 2, c);
            if (std::fabs(d0) > 1 || std::fabs(d1) > 1) {
                if (d0 > 1) run.Lv_LossCoefTemp(0) -= 0.5f;
                if (d0 < -1) run.Lv_LossCoefTemp(0) += 0.5f;
                if (d1 > 1) run.Lv_LossCoefTemp(1) -= 0.5f;
                if (d1 < -1) run.Lv_LossCoefTemp(1) += 0.5f;
                again[1] = again[2] = true;
            }
            // The course sets the balance temperatures that decide where the
            // supply air is not cooled: the course is worked out again with
            // the air they give.
            if (uncooled[1] != UncooledSupplyAir(v, run, 1, c) || uncooled[2] != UncooledSupplyAir(v, run, 2, c))
                again[1] = again[2] = true;
            if (n < kMaxCoolingPasses && again[1] && again[2] && in.options.Pl_RealSimMode < 2) continue;
            run.Lv_LossCoefTemp(0) = run.ReturnTemp_Room(u, 1, c);
            run.Lv_LossCoefTemp(1) = run.ReturnTemp_Room(u, 2, c);
            run.CoolingPassesByClass(c) = static_cast<int16_t>(n);
            break;
        }
    }

    KeepIndoorCourses(run, first, last);
    for (int k = -100; k < first; ++k) CopyClass(first, k);
    for (int k = last + 1; k <= 100; ++k) CopyClass(last, k);
    SmoothBalanceTemps(run);
    Dr_IndoorTempFreq(v, run, ctx);
}

}  // namespace

void ActivCool(const ActiveCoolingInputs& in, RunState& run, RunContext& ctx) {
    Cooling job{in, run, ctx, run.USERDAY_I};
    try {
        job.Run();
    } catch (const DriftError&) {
        throw;
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        ctx.Notice("ActivCool_error",
                   std::string(e.what()) + "  Pv_DayPart = " + std::to_string(run.Pv_DayPart) + "\nFTempI = " +
                       std::to_string(job.c) + "\nnivo= " + (job.stage ? "1" : ""),
                   false, MessageIcon::Warning);
    }
}

}  // namespace kd7
