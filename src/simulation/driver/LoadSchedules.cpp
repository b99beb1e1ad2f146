/*
 * Reduces the internal loads of one user-day type to area-weighted figures per day part and
 * season, and settles the type's design gains and supply-air flow. ScheduleLoads takes the
 * averages and peaks of the room schedules into `levels` and the result set; DesignPower spreads
 * the internal-gain quantities over the outdoor classes; SetDesignAirFlow picks the flow by system
 * type. The three entry points find their type in `run.USERDAY_I`, which has to be set first.
 */
#include "simulation/driver/LoadSchedules.h"

#include "base/Interpolation.h"
#include "platform/Errors.h"
#include "platform/TextFill.h"
#include "settings/schedules/ShemaGrupp.h"
#include "settings/startup/StartupConstants.h"

#include <string>

namespace kd7 {
namespace {

// Minutes after midnight, as in column 0 of a schedule: 8 × 60 and 18 × 60.
constexpr float kMorning = 480.0f;   // 08:00
constexpr float kEvening = 1080.0f;  // 18:00
// The schedule editor's names of the three loads.
constexpr int kKindTexts[] = {0, 2288, 2292, 2296};
constexpr const char* kKindNames[] = {"", "Belysning", "Personer", "Maskiner"};

// Winter is named whenever it is meant, summer only when the room tells the seasons apart, and the
// room only when there are several.
std::string MissingScheduleText(const RunContext& ctx, int kind, int season, bool seasons, int room, bool rooms) {
    std::string what = ctx.TextOr(kKindTexts[kind], kKindNames[kind]);
    if (season == 2)
        what += ctx.TextOr(15701, ",Vinter ");
    else if (seasons)
        what += ctx.TextOr(15702, ",Sommar ");
    if (rooms) what += FilledText(ctx.TextOr(15703, ",Rum %1 "), {std::to_string(room)});
    return FilledText(ctx.TextOr(15700, "Kan ej hitta schema för %1, var god att åtgärda detta!"), {what});
}

}  // namespace

// Reads the schedule as a step function over rows 0..Ntal+1, whose times must rise. With the
// values 2 from 0, 5 from 420, 8 from 600 and 3 from 1080, day part 1 gives 8 (5 is in force at
// 08:00) and day part 2 gives 5.
float ScheduleDayPartMax(const Shema& sh, int dayPart) {
    const int last = sh.Ntal + 1;
    auto t = [&](int i) { return sh.Mat(i, 0); };
    auto v = [&](int i) { return sh.Mat(i, 1); };
    float m = 0.0f;
    auto raise = [&](float x) {
        if (m < x) m = x;
    };
    int i = 0;
    if (dayPart == 1) {
        while (i <= last && t(i) < kMorning) ++i;
        // The value in force at 08:00.
        m = (i <= last && t(i) == kMorning) || i == 0 ? v(i) : v(i - 1);
        // A point at exactly 18:00 is left to day part 2.
        for (; i <= last && t(i) < kEvening; ++i) raise(v(i));
        return m;
    }
    m = v(0);
    for (; i <= last && t(i) < kMorning; ++i) raise(v(i));
    while (i <= last && t(i) < kEvening) ++i;
    // With a point at exactly 18:00 the value before it has ended and does not count; otherwise
    // that earlier value runs on into the evening.
    if (i <= last && t(i) == kEvening)
        raise(v(i));
    else if (i > 0)
        raise(v(i - 1));  // the value in force at 18:00
    for (; i <= last; ++i) raise(v(i));
    return m;
}

// For each kind p, day part a and season b (1 summer, 2 winter) the room types are summed with
// their area percentages as weights. The levels are overwritten on the way, so the order of reads
// and writes inside the room loop matters.
void ScheduleLoads(const LoadState& loads, LoadRunCopy& levels, float totalArea, const ShemaGrupp* schedules,
                   ResultatClass& set, RunState& run, RunContext& ctx) {
    const int u = run.USERDAY_I;
    const int scheduleDay = loads.Pl_SplitLoads != 0 ? u : 1;
    const bool byNumber = loads.Ll_PersonsAsNumber >= 1;
    const int rooms = static_cast<int>(loads.Ll_Max_rumstyper);
    // Lv_Load kinds: 1 lighting, 2 persons, 3 machines (W/m²), 5 persons as a number.
    auto roomArea = [&](int n) {
        // The area is a percentage of the total. With 25 percent of 200 m², 5 persons at a heat of
        // 80 become 80 × 5 / 50 = 8 W/m². A room type of no area ends the set-up with an error.
        const float a = totalArea * loads.Lv_diff_area(n) / 100.0f;
        if (a == 0.0f) throw KD7Error("Division by zero");
        return a;
    };
    // Has to come before the main loop, which reads kind 2 as W/m². The counts come from kind 5 of
    // the input, so a repeated call does not convert twice.
    if (byNumber)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int n = 1; n <= rooms; ++n)
                    levels.Lv_Load(u, 2, a, b, n) = loads.Lv_PersonHeat * loads.Lv_Load(u, 5, a, b, n) / roomArea(n);

    for (int p = 1; p <= 3; ++p) {
        for (int a = 1; a <= 2; ++a) {
            for (int b = 1; b <= 2; ++b) {
                float energy = 0.0f, power = 0.0f, peak = 0.0f;
                for (int n = 1; n <= rooms; ++n) {
                    const bool seasons = levels.LI_Different_in_Year(u, p, n) != 0;
                    // Without separate seasons the summer schedule serves both, but the results
                    // are still stored under season b.
                    const int s = seasons ? b : 1;
                    const Shema* found = schedules ? schedules->FindShema(scheduleDay, p, s, n) : nullptr;
                    if (found) {
                        Shema sh = *found;  // the project's schedule keeps its own averages
                        sh.CalcAver();
                        // The energy counts the schedule's average, the level a
                        // scheduled room holds once it has been calculated, so the
                        // first calculation gives what every later one gives.
                        // Persons given as a number keep the level of their count.
                        const float energyLevel = p == 2 && byNumber ? levels.Lv_Load(u, p, a, b, n) : sh.Avg(a);
                        energy += energyLevel * loads.Lv_diff_area(n) * levels.Lv_SamEne(u, p, a, b, n);
                        // Written only after the energy level has been read, as the old level is
                        // lost here.
                        levels.Lv_Load(u, p, a, b, n) = sh.Avg(a);
                        // The power sum below multiplies by this factor, so 1 lets the average
                        // count in full.
                        levels.Lv_SamEff(u, p, a, b, n) = 1.0f;
                        float m = ScheduleDayPartMax(sh, a);
                        // The schedule's values are numbers of persons here and need the same
                        // conversion as the typed counts.
                        if (p == 2 && byNumber) m = loads.Lv_PersonHeat * m / roomArea(n);
                        peak += loads.Lv_diff_area(n) * m;
                    } else {
                        energy += levels.Lv_Load(u, p, a, b, n) * loads.Lv_diff_area(n) * levels.Lv_SamEne(u, p, a, b, n);
                        // A room without a schedule of its own runs at its typed
                        // level; only a schedule the project names and does not
                        // hold is missing.
                        if (schedules && schedules->ExistShema(scheduleDay, p, s, n) > 0) {
                            if (run.Pl_MessageCount < 2)
                                ctx.NoticeOncePerAction("MissingSchedule", MissingScheduleText(ctx, p, s, seasons, n, rooms > 1),
                                                        MessageIcon::Information);
                            // Counting goes on after the notices have stopped, and halts at the
                            // largest signed 16-bit value instead of overflowing.
                            if (run.Pl_MessageCount < 32767) ++run.Pl_MessageCount;
                        }
                        peak += levels.Lv_Load(u, p, a, b, n) * loads.Lv_diff_area(n) * levels.Lv_SamEff(u, p, a, b, n);
                    }
                    // Shared by both branches: for a scheduled room it reads the average and the
                    // factor 1 stored just above.
                    power += levels.Lv_Load(u, p, a, b, n) * loads.Lv_diff_area(n) * levels.Lv_SamEff(u, p, a, b, n);
                }
                // The weights were percentages: 60 percent at 10 W/m² and 40 percent at 5 give
                // (600 + 200) / 100 = 8 W/m².
                const auto& q = set.user(p, b);
                q->Ene(a, energy / 100.0f);
                q->Eff(a, power / 100.0f);
                q->MaxEff(a, peak / 100.0f);
            }
            // Average and maximum are compared separately, so they may come from different
            // seasons. No energy is set for season 0 here.
            const auto& year = set.user(p, 0);
            year->Eff(a, MaxOf(set.user(p, 1)->Eff(a), set.user(p, 2)->Eff(a)));
            year->MaxEff(a, MaxOf(set.user(p, 1)->MaxEff(a), set.user(p, 2)->MaxEff(a)));
        }
    }
    // Needs the season 0 items of all three kinds, hence after the main loop.
    for (int a = 1; a <= 2; ++a) {
        auto take = [&](const ResultatClass::ItemRef& part, int kind) {
            part->Eff(a, set.user(kind, 0)->Eff(a));
            part->MaxEff(a, set.user(kind, 0)->MaxEff(a));
        };
        take(set.AuxPart(), 3);
        take(set.PersonPart(), 2);
        take(set.LightPart(), 1);
    }
}

// Gains written before a failure stay in the run state, since the handler only reports it.
void DesignPower(const LoadState& loads, const ResultatClass& set, RunState& run, RunContext& ctx) {
    try {
        const int u = run.USERDAY_I;
        const float share = loads.HotWaterModel.HeatToBuildingShare;
        for (int d = 1; d <= 2; ++d) {
            const float heat = share * loads.QVV.Ene(d) / 100.0f * Lv_HourFactor[static_cast<std::size_t>(d)];
            // A share of zero or less adds no hot-water heat.
            const float hotWater = share > 0.0f ? heat : 0.0f;
            auto gain = [&](int k, int season) { return set.Exch(k, season)->Eff(d); };
            auto fill = [&](int from, int to, int season) {
                for (int t = from; t <= to; ++t) {
                    run.Lv_GainPerArea(u, 3, d, t) = gain(3, season);
                    run.Lv_GainPerArea(u, 1, d, t) = gain(1, season);
                    run.Lv_GainPerArea(u, 2, d, t) = gain(2, season);
                    run.Lv_GainPerArea(u, 0, d, t) = gain(1, season) + gain(3, season) + gain(2, season) + hotWater;
                }
            };
            // Both ranges write class 0, so the order of the two calls decides which season it
            // gets.
            fill(-100, 0, 2);
            fill(0, 100, 1);  // class 0 keeps the summer gains
            // Items 4 and 5 are the summer day parts 1 and 2, items 7 and 8 the winter ones.
            run.Lv_DesignGains(3 + d) = gain(1, 1) + gain(3, 1) + gain(2, 1) + hotWater;
            run.Lv_DesignGains(6 + d) = gain(1, 2) + gain(3, 2) + gain(2, 2) + hotWater;
        }
        // Item 6 is the larger winter day part and item 3 the larger summer one, so both wait for
        // the loop.
        run.Lv_DesignGains(6) = MaxOf(run.Lv_DesignGains(7), run.Lv_DesignGains(8));
        run.Lv_DesignGains(3) = MaxOf(run.Lv_DesignGains(4), run.Lv_DesignGains(5));
    } catch (const std::exception& e) {
        ctx.Notice("Dd_PowerSet in Global", e.what(), false, MessageIcon::Question);
    }
}

// `dim` refers to the entry in `v`, so each step below changes the ventilation copy at once, and a
// branch that assigns nothing keeps the flow already there.
void SetDesignAirFlow(float q, VentilationState& v, RunState& run, RunContext& ctx) {
    const int u = run.USERDAY_I;
    float& dim = v.Bv_SupplyAirFlow_Dim(u);
    auto hygiene = [&] {
        if (dim < run.Bv_HygienFlowRun(u, 1)) dim = run.Bv_HygienFlowRun(u, 1);
        if (dim < run.Bv_HygienFlowRun(u, 2)) dim = run.Bv_HygienFlowRun(u, 2);
    };
    // Without a supply-air curve the maximum flow is taken whatever the choice. With q = 3 and a
    // maximum of 2, choice -1 gives 3, while 0 and 1 give 2.
    auto choose = [&](bool vav) {
        if (!v.HasSupplyAirCurve(u)) {
            dim = v.Bv_SupplyAirFlow_Max(u);
            return;
        }
        switch (v.Bl_UserFlowSel(u)) {
            case -1:
                dim = q;
                // The calculated flow also becomes the maximum, which the last line of the
                // function passes on to the run state.
                if (vav) v.Bv_SupplyAirFlow_Max(u) = v.Bv_SupplyAirFlow_Calc(u) = q;
                break;
            case 0: dim = q > v.Bv_SupplyAirFlow_Max(u) ? v.Bv_SupplyAirFlow_Max(u) : q; break;
            case 1: dim = v.Bv_SupplyAirFlow_Max(u); break;
            default: ctx.NoticeOncePerAction("DesignFlowChoice", ctx.Text(1194), MessageIcon::Question); break;
        }
    };
    switch (v.Bv_Systemval(u)) {
        case 0:
            // The hygiene flows are not applied to this type.
            dim = 0.0f;
            run.Bv_MinFlowRun = 0.0f;
            break;
        case 1:
            choose(false);
            run.Bv_MinFlowRun = v.Bv_MinFlow(u, 0);
            hygiene();
            break;
        case 2:
            choose(true);
            switch (run.Bv_FlowSortRun(5)) {
                // The minimum is a percentage of the flow just chosen, so it has to follow
                // choose(): 40 percent of 2.5 is 1.0.
                case 0: run.Bv_MinFlowRun = v.Bv_MinFlow(u, 0) * dim / 100.0f; break;
                case 1: run.Bv_MinFlowRun = v.Bv_MinFlow(u, 1); break;
                default:
                    ctx.NoticeOncePerAction("MinFlowUnit", ctx.Text(1306), MessageIcon::Question);
                    run.Bv_MinFlowRun = v.Bv_MinFlow(u, 1);
                    break;
            }
            // The boxes never close below the minimum flow, so the design flow
            // cannot be below it either.
            if (run.Bv_FlowSortRun(5) == 1 && dim < run.Bv_MinFlowRun) dim = run.Bv_MinFlowRun;
            hygiene();
            break;
        // These types keep their stored design flow, raised to the hygiene flows if lower, and
        // leave the run's minimum flow as it was.
        case 3:
        case 4:
        case 5: hygiene(); break;
        default: break;
    }
    // Copied last, so that the run state gets the flows after every adjustment.
    run.Bv_SupplyAirFlow_DimRun(u) = dim;
    run.Bv_SupplyAirFlow_MaxRun(u) = v.Bv_SupplyAirFlow_Max(u);
}

}  // namespace kd7
