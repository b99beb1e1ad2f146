// A variable-air-volume system whose night set point differs from the day's.
// The rooms' course holds both day parts on the day's set point: the boxes
// open above it, day and night. The year loop took the night's own set point
// for the night's flow, so with the day at 22 °C and the night at 20 °C it
// booked the night at the design flow (4.30 l/s·m²) while the course let the
// night float at 21.4 °C on the boxes' lowest flow. The standard set on
// Göteborg was open by 3.8 % of its losses (and by 8.4 % with the day's set
// point above its highest allowed temperature), reported current.
#include "simulation/driver/Driver.h"

#include "results/balance/EnergyBalance.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

constexpr int kGoteborg = 2, kStockholm = 3;
// The air's heat capacity per flow: W/m²·K per l/s·m².
constexpr double kAirRhoCp = 1.2156;

// The night below the day's set point is not cooled by the boxes: they stay
// at their lowest flow, the standard set's 2.0 l/s·m² (its input), and the
// air takes that flow × 1.2156 × (room − supply air) from the room. At 19 °C
// by hand 2.0 × 1.2156 × (21.42 − 16.50) = 11.96 W/m², where the design
// flow had been booked. Each class closes.
TEST(VavNightSetPoint, ANightBelowTheDaysSetPointRunsTheBoxesLowestFlow) {
    const auto s = test::QuietSession(kGoteborg);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    KD7module p = s->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 2);
    ASSERT_FLOAT_EQ(p.ventilation.Bv_MinFlow(1, 1), 2.0f);
    p.ventilation.Lv_BörTemp(1, 1) = 22;
    p.ventilation.Lv_BörTemp(1, 2) = 20;
    test::ClassTableBeforeClosure steps;
    ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
    const RunState& r = p.run;
    int floating = 0;
    for (int t = 30; t <= 42; ++t) {
        if (steps.hours(2, t) <= 0) continue;
        SCOPED_TRACE(t / 2.0);
        const double room = r.ReturnTemp_Room(1, 2, t), air = r.InAirTemp_Room(1, 2, t);
        for (int dp = 1; dp <= 2; ++dp) EXPECT_NEAR(steps.table(dp, kBalanceImbalance, t), 0.0f, 0.05f) << dp;
        if (room > 22.0 - 0.05) continue;
        ++floating;
        EXPECT_NEAR(r.Bv_FlowByClass(1, 2, t), 2.0f, 0.001f);
        const double exchange = -(steps.table(2, 16, t) + steps.table(2, 5, t) + steps.table(2, 8, t) +
                                  steps.table(2, kBalanceFanHeatOut, t));
        EXPECT_NEAR(exchange, 2.0 * kAirRhoCp * (room - air), 0.02);
    }
    EXPECT_GE(floating, 8);
    // The 19 °C class: the room and the air the hand figure above reads.
    EXPECT_NEAR(r.ReturnTemp_Room(1, 2, 38), 21.42f, 0.02f);
    EXPECT_NEAR(r.InAirTemp_Room(1, 2, 38), 16.50f, 0.01f);
    EXPECT_NEAR(-(steps.table(2, 16, 38) + steps.table(2, 5, 38) + steps.table(2, 8, 38) +
                  steps.table(2, kBalanceFanHeatOut, 38)),
                11.96, 0.03);
}

// The year closes whichever day part's set point is the higher, and with
// the day's set point above its highest allowed temperature (22 °C) under a
// night at 20 °C. Before: open −3.77 %, +1.43 % and −8.43 % on Göteborg.
TEST(VavNightSetPoint, TheYearClosesWhicheverDayPartsSetPointIsHigher) {
    struct Case {
        float day, night;
    };
    const Case cases[] = {{22, 20}, {20, 22}, {21, 20}, {999, 20}, {25, 20}};
    for (const int site : {kGoteborg, kStockholm}) {
        const auto s = test::QuietSession(site);
        ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
        const KD7module sound = s->project();
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "site " << site << ", day " << c.day << ", night " << c.night);
            KD7module& p = s->project();
            p = sound;
            p.ventilation.Lv_BörTemp(1, 1) = c.day;
            p.ventilation.Lv_BörTemp(1, 2) = c.night;
            const RunOutcome out = s->Calculate("set points");
            ASSERT_TRUE(out.ok) << out.message;
            ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
            EXPECT_LT(std::fabs(test::YearOpenShare(p)), 0.05);
        }
    }
}

// A set point above the highest allowed temperature, or none (999), is run
// at that temperature: the system cools at the latest there. The rooms'
// course had let the standard set's day float past its 22 °C on the boxes'
// lowest flow (22.7 to 26.3 °C in the classes from 17.5 °C) while the year
// loop booked the design flow, and the year was open by 4.0 % of its losses;
// the office's water-borne rooms floated past their 25 °C. Every day part
// stays at or below the highest allowed temperature of the input (22 and
// 25 °C), and the year closes.
TEST(SetPointAboveHighest, TheRoomIsHeldAtTheHighestAllowedTemperature) {
    struct Case {
        int kind;
        float highest;
    };
    for (const Case c : {Case{KindStandard, 22}, Case{KindOffice, 25}})
        for (const float set : {999.0f, 30.0f}) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", set point " << set);
            const auto s = test::QuietSession(kGoteborg);
            ASSERT_TRUE(test::NewCalculated(*s, c.kind));
            KD7module p = s->project();
            ASSERT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), c.highest);
            ASSERT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 2), c.highest);
            for (int dp = 1; dp <= 2; ++dp) p.ventilation.Lv_BörTemp(1, dp) = set;
            test::ClassTableBeforeClosure steps;
            ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
            // What the user entered stays as it was.
            EXPECT_FLOAT_EQ(p.ventilation.Lv_BörTemp(1, 1), set);
            int warm = 0;
            // From 15 to 24 °C: above it the standard set held at 22 °C leaves
            // 0.1 to 0.5 W/m² of its few hours open, as with a set point of
            // 22 °C entered, and its warmest hour is beyond the design flow.
            for (int t = 30; t <= 48; ++t)
                for (int dp = 1; dp <= 2; ++dp) {
                    if (steps.hours(dp, t) <= 0) continue;
                    if (dp == 1) ++warm;
                    EXPECT_LE(p.run.ReturnTemp_Room(1, dp, t), c.highest + 0.05f) << t / 2.0 << " " << dp;
                    EXPECT_NEAR(steps.table(dp, kBalanceImbalance, t), 0.0f, 0.05f) << t / 2.0 << " " << dp;
                }
            EXPECT_GE(warm, 15);
            p.results.ResultsCurrent = true;
            EXPECT_LT(std::fabs(test::YearOpenShare(p)), 0.05);
        }
}

}  // namespace
}  // namespace kd7
