// Active night cooling on a variable-air-volume system that goes down in
// flow: the night runs the flow that holds the room at its night minimum.
// Where the night's supply air is only just below that minimum (the class
// where the forced cooling starts, its air outdoor + the fans' heat) that
// flow grows without limit; the boxes can open no further than the design
// flow. The balance booked 57.9 l/s·m² against a design flow of 4.3 in the
// standard set's 19 °C class and the year was open by 2.5 % of the losses.
#include "simulation/driver/Driver.h"

#include "output/CalculationSummary.h"
#include "results/balance/EnergyBalance.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

constexpr int kStockholm = 3;
// The air's heat capacity per flow: W/m²·K per l/s·m².
constexpr double kAirRhoCp = 1.2156;

struct ForcedRun {
    std::unique_ptr<ProjectSession> session;
    KD7module project;
    test::ClassTableBeforeClosure steps;
};

// A new project of the set with active night cooling of the first user-day
// type on (and the system made variable-air-volume for the office).
std::unique_ptr<ForcedRun> Forced(int kind) {
    auto r = std::make_unique<ForcedRun>();
    r->session = test::QuietSession(kStockholm);
    if (!test::NewCalculated(*r->session, kind)) return nullptr;
    r->project = r->session->project();
    r->project.ventilation.Bv_Systemval(1) = 2;
    r->project.ventilation.Bl_ForcedNightCool(1) = 1;
    if (!D____M_A_I_N(r->project, r->session->run(), {}, &r->steps).ok) return nullptr;
    return r;
}

// Every forced night of the standard set runs at most the design flow, and
// its ventilation loss is no more than that flow can carry: at the 19 °C
// class, by hand, 4.32 l/s·m² × 1.2156 × (21.6 − 19.0) K ≈ 13.7 W/m² at
// most (the extract air a few tenths above the room), where the balance had
// 57.9 l/s·m² and 126.9 W/m². Each class closes.
TEST(VavForcedNight, TheBoxesOpenNoFurtherThanTheDesignFlow) {
    const auto f = Forced(KindStandard);
    ASSERT_TRUE(f);
    const RunState& r = f->project.run;
    const double design = r.Bv_SupplyAirFlow_DimRun(1);
    ASSERT_NEAR(design, 4.32, 0.01);
    int forced = 0;
    for (int t = 30; t <= 50; ++t) {
        if (f->steps.hours(2, t) <= 0) continue;
        SCOPED_TRACE(t);
        const double flow = r.Bv_FlowByClass(1, 2, t);
        EXPECT_LE(flow, design + 0.001);
        const double room = r.ReturnTemp_Room(1, 2, t), out = r.Kv_ClassTemp(2, t);
        EXPECT_LE(-f->steps.table(2, 16, t), design * kAirRhoCp * (room - out + 0.5));
        for (int dp = 1; dp <= 2; ++dp) EXPECT_NEAR(f->steps.table(dp, kBalanceImbalance, t), 0.0f, 0.02f) << dp;
        if (flow > design - 0.001 && room > r.Lv_MinTempByClass(1, t, 2) + 0.5) ++forced;
    }
    // The night at 19 °C: the forced cooling runs, at the design flow.
    EXPECT_NEAR(r.Bv_FlowByClass(1, 2, 38), design, 0.001);
    EXPECT_NEAR(r.InAirTemp_Room(1, 2, 38), 19.82f, 0.01f);
    EXPECT_NEAR(f->steps.table(2, 16, 38), -13.9f, 0.3f);
    EXPECT_GE(forced, 5);
}

// The year with active night cooling closes on both the standard set and
// the office made variable-air-volume (open 2.5 % and 2.7 % before).
TEST(VavForcedNight, TheYearsBalanceCloses) {
    for (const int kind : {KindStandard, KindOffice}) {
        SCOPED_TRACE(kind);
        const auto s = test::QuietSession(kStockholm);
        ASSERT_TRUE(test::NewCalculated(*s, kind));
        KD7module& p = s->project();
        p.ventilation.Bv_Systemval(1) = 2;
        p.ventilation.Bl_ForcedNightCool(1) = 1;
        const RunOutcome out = s->Calculate("forced night");
        ASSERT_TRUE(out.ok) << out.message;
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure* share = sum.Find("balance", "imbalance_share");
        ASSERT_TRUE(share);
        EXPECT_LT(std::fabs(share->value), 0.5);
        const SummaryFigure *h = sum.Find("energy", "heating"), *c = sum.Find("energy", "cooling");
        ASSERT_TRUE(h && c);
    }
}

// A forced night with only part of a surplus (the standard set's classes
// from 16 to 17 °C) runs a flow between the boxes' lowest and the design
// flow: the night's course cools at the design flow for its first hours and
// is then held at its minimum, and the balance books the mean. Taken as if
// the whole night were held at 20 °C at that mean flow, the supply air was
// wanted warmer than the fans make it: at 16.5 °C the coil heated the night
// by 0.77 W/m² (air 17.33 → 17.53 °C) while the forced air carried the
// surplus off, and the day aired 1.15 W/m² out. By hand the flow that holds
// that night at 20 °C with its air at 17.33 °C is (gains 12.10 − envelope
// and leaks 2.78 W/m²) / (1.2156 × 2.73 K) ≈ 2.81 l/s·m², below the 3.10
// booked, so the air needs no heat. Each such night takes no heat, runs
// within the boxes' range, and its class closes.
TEST(VavForcedNight, APartialSurplusIsCarriedOffWithoutHeatingItsAir) {
    const auto f = Forced(KindStandard);
    ASSERT_TRUE(f);
    const RunState& r = f->project.run;
    const double design = r.Bv_SupplyAirFlow_DimRun(1);
    int partial = 0;
    for (int t = 24; t <= 40; ++t) {
        if (f->steps.hours(2, t) <= 0) continue;
        const double flow = r.Bv_FlowByClass(1, 2, t);
        if (!(flow > 2.0 + 0.01 && flow < design - 0.01)) continue;
        SCOPED_TRACE(t / 2.0);
        ++partial;
        EXPECT_NEAR(r.ReturnTemp_Room(1, 2, t), 20.0f, 0.1f);
        EXPECT_LE(f->steps.table(2, 1, t), 0.005f);
        EXPECT_LE(r.Bv_SupplyAirTempNeed(1, 2, t), r.InAirTemp_Room(1, 2, t) + 0.005f);
        for (int dp = 1; dp <= 2; ++dp) EXPECT_NEAR(f->steps.table(dp, kBalanceImbalance, t), 0.0f, 0.02f) << dp;
    }
    EXPECT_GE(partial, 3);
    // The 16.5 °C class: the flow and the air the hand figure above reads.
    EXPECT_NEAR(r.Bv_FlowByClass(1, 2, 33), 3.10f, 0.05f);
    EXPECT_NEAR(r.InAirTemp_Room(1, 2, 33), 17.325f, 0.01f);
    EXPECT_GT(r.Bv_FlowByClass(1, 2, 33), 2.81f);
    EXPECT_GT(f->steps.table(2, kBalanceHeatAiredOut, 33) + f->steps.table(1, kBalanceHeatAiredOut, 33), -0.1f);
}

// The office made variable-air-volume (no forced night), its 15 °C class by
// day: the course warms the room from the night's 21 °C at the boxes' lowest
// flow, 2.0 l/s·m², to the set point of 23 °C in 5.74 h, and holds it there
// for the 4.26 h left. By hand the flow that holds 23 °C with its air at
// 18 °C is (gains 20.35 − 0.754 W/m²K × 8 K) / (1.2156 × 5 K) = 2.357, so
// the day books (5.74 × 2.0 + 4.26 × 2.357) / 10 = 2.152 l/s·m²; the air
// takes 2.152 × 1.2156 × (22.553 − 18) = 11.91 W/m² from the room. What the
// day leaves over is the store's morning charge: the room at the lowest
// flow loses 0.754 + 2.0 × 1.2156 = 3.185 W/m²K, it heads for 23.685 °C
// at 0.238 per hour, so ∫(23.685 − T) dt = 2.685 × (1 − e^(−0.238 × 5.74))
// / 0.238 = 8.40 K·h: 26.8 Wh/m² over the day's 10 h, 2.68 W/m², booked
// as the store's or as aired out, never left open by day.
TEST(VavOfficeDay, TheDayLeavesOverTheStoresMorningCharge) {
    const auto s = test::QuietSession(kStockholm);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module p = s->project();
    p.ventilation.Bv_Systemval(1) = 2;
    test::ClassTableBeforeClosure steps;
    ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
    const RunState& r = p.run;
    constexpr int t = 30;
    ASSERT_GT(steps.hours(1, t), 0);
    EXPECT_NEAR(r.Bv_HighFlowHours(1, t), 5.74f, 0.01f);
    EXPECT_NEAR(r.Bv_FlowByClass(1, 1, t), (5.74 * 2.0 + 4.26 * 2.357) / 10, 0.01);
    const double room = r.ReturnTemp_Room(1, 1, t), air = r.InAirTemp_Room(1, 1, t);
    EXPECT_NEAR(air, 18.0, 0.001);
    const double exchange = -(steps.table(1, 16, t) + steps.table(1, 5, t) + steps.table(1, kBalanceFanHeatOut, t));
    EXPECT_NEAR(exchange, r.Bv_FlowByClass(1, 1, t) * kAirRhoCp * (room - air), 0.02);
    const double left = -(steps.table(1, kBalanceStoredMass, t) + steps.table(1, kBalanceHeatAiredOut, t));
    EXPECT_NEAR(left, 2.68, 0.1);
    EXPECT_NEAR(steps.table(1, kBalanceImbalance, t), 0.0f, 0.01f);
}

// The dwelling made variable-air-volume on every built-in site: the year
// closes (it was open by 3.6 % of its losses before the boxes' lowest flow
// and the held day and night were built).
TEST(VavDwelling, TheYearsBalanceClosesOnEverySite) {
    for (int site = 0; site <= 5; ++site) {
        SCOPED_TRACE(site);
        const auto s = test::QuietSession(site);
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        KD7module& p = s->project();
        p.ventilation.Bv_Systemval(1) = 2;
        const RunOutcome out = s->Calculate("vav");
        ASSERT_TRUE(out.ok) << out.message;
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure* share = sum.Find("balance", "imbalance_share");
        ASSERT_TRUE(share);
        EXPECT_LT(std::fabs(share->value), 0.05);
    }
}

// The night fan's 99 stops the night flow: the year loop books the night's
// share 0, raised to the hygiene flow, 0.25 l/s·m² for the office; the room's
// course cooled the night at the design flow all the same, so the night
// came out at 21.32 °C in every warm class whether the fans ran or not and
// the year was open by 3.7 % of the losses. By hand the night's air then
// takes 0.25 × 1.2156 × (room − outdoor) W/m², and with a quarter of the air
// the night floats well above the night the fans cool.
TEST(VavNightFanStopped, TheNightRunsTheHygieneFlowTheBalanceBooks) {
    test::ClassTableBeforeClosure steps[2];
    KD7module projects[2];
    double open[2]{};
    for (const int stopped : {0, 1}) {
        SCOPED_TRACE(stopped);
        const auto s = test::QuietSession(kStockholm);
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module& p = projects[stopped] = s->project();
        p.ventilation.Bv_Systemval(1) = 2;
        if (stopped) p.ventilation.Bv_NightFan(1) = 99;
        ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps[stopped]).ok);
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure* share = sum.Find("balance", "imbalance_share");
        ASSERT_TRUE(share);
        open[stopped] = share->value;
    }
    const RunState &r = projects[1].run, &fans = projects[0].run;
    int warm = 0;
    for (int t = 35; t <= 44; ++t) {
        if (steps[1].hours(2, t) <= 0) continue;
        SCOPED_TRACE(t);
        ++warm;
        EXPECT_NEAR(r.Bv_FlowByClass(1, 2, t), 0.25f, 0.001f);
        const double room = r.ReturnTemp_Room(1, 2, t), out = r.Kv_ClassTemp(2, t);
        EXPECT_NEAR(-steps[1].table(2, 16, t), 0.25 * kAirRhoCp * (room - out), 0.1);
        EXPECT_GT(room, fans.ReturnTemp_Room(1, 2, t) + 1.0);
    }
    EXPECT_GE(warm, 8);
    EXPECT_LT(std::fabs(open[1]), 0.5);
}

}  // namespace
}  // namespace kd7
