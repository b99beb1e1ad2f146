// The office's water-borne system under a highest allowed indoor temperature
// its rooms never reach: the system's own flow, worked out to hold that
// temperature at the design class, falls below the hygiene flow (to 0 with
// no limit at all). Its rooms still get their hygiene air, which the year
// books, so the year's balance closes as it does under the office's own
// 25 °C. Taken with the system's flow alone, the rooms floated up to what
// an unventilated room reaches and the balance was open by 2.4 kWh/m² at
// 55 °C, 9.7 at 65 °C and 31 with no limit, the losses 148 kWh/m².
#include "simulation/driver/Driver.h"

#include "results/balance/EnergyBalance.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

TEST(WaterBorneRoomBalance, AHighestTemperatureTheRoomsNeverReachLeavesTheBalanceClosed) {
    for (const float highest : {25.0f, 40.0f, 55.0f, 65.0f, 250.0f, 999.0f}) {
        SCOPED_TRACE(highest);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module& p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
        for (int d = 1; d <= 2; ++d) p.ventilation.Lv_MaxTillatenTemp(1, d) = highest;
        const RunOutcome out = s->Calculate("highest");
        ASSERT_TRUE(out.ok) << out.message;
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const CalculationSummary sum = test::SummaryOf(p, "p");
        const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
        ASSERT_TRUE(open && losses);
        ASSERT_GT(losses->value, 100.0);
        EXPECT_LT(std::fabs(open->value), 0.01 * losses->value) << open->value << " of " << losses->value;
        // Above the hygiene flow's rooms nothing is held: every warm class
        // stays below the limit, and its room floats no higher than the one
        // its hygiene air holds (an office at 17 °C outdoors: below 35 °C).
        EXPECT_LT(p.run.ReturnTemp_Room(1, 1, 34), 35.0f);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The cooling-power check with no highest temperature: the system's supply
// air is the warmest day class's, the curve's lowest of 16 °C at warm
// weather, worked out before the check reads it. Read before it was, it was
// 0 °C, and the rooms booked 21.7 kWh/m² of water-borne cooling on hygiene
// air supplied at 0 °C.
TEST(WaterBorneRoomBalance, TheCoolingCheckWithNoHighestTemperatureReadsTheWarmestClasssSupplyAir) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
    ASSERT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_low(1), 16);
    for (int d = 1; d <= 2; ++d) p.ventilation.Lv_MaxTillatenTemp(1, d) = 999;
    p.ventilation.Bl_Sys3CoolCheck(1) = 1;
    p.ventilation.Bv_Sys3CoolPower(1) = 100;
    const RunOutcome out = s->Calculate("check");
    ASSERT_TRUE(out.ok) << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    EXPECT_FLOAT_EQ(p.run.Bv_Sys3SupplyTemp, 16);
    // The check raises the flow to the larger hygiene flow, as typed.
    EXPECT_FLOAT_EQ(p.run.Bv_Sys3Flow, std::max(p.run.Bv_HygienFlowRun(1, 1), p.run.Bv_HygienFlowRun(1, 2)));
    const CalculationSummary sum = test::SummaryOf(p, "p");
    const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
    ASSERT_TRUE(open && losses);
    EXPECT_LT(std::fabs(open->value), 0.01 * losses->value) << open->value << " of " << losses->value;
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A night set back below the day's minimum in the office's water-borne
// system. In every class at or below 0 °C outdoors the heating holds the day
// at its 21 °C minimum, and the night cools from it as the store lets it:
// the heating then holds the night where the store leaves it, so each day
// part's heat meets its losses less its gains to the hundredth of a W/m².
// The day's free temperature is taken before it is raised to its minimum:
// taken after, a heated day was not seen, the night's heat was booked at its
// free temperature and its losses at the store's warmer mean, and the
// year's balance was open by 6.07 kWh/m² (4.6 % of the losses), the heating
// 23.1 instead of 26.7 kWh/m², at any setback from 5 °C down.
TEST(WaterBorneRoomBalance, ANightSetBackBelowAHeatedDayIsHeatedWhereTheStoreLeavesIt) {
    for (const float night : {15.0f, 0.0f, -1.0f}) {
        SCOPED_TRACE(night);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
        ASSERT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 21);
        p.ventilation.Lv_MinTillatenTemp(1, 2) = night;
        test::ClassTableBeforeClosure steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        EXPECT_GT(test::ExpectColdClassesHeatedAndClosed(steps), 40);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A day held at its lowest allowed temperature needs warmer supply air even
// where the store keeps the day's swing a little above it. The office with
// the day's hygiene flow × 10 (5 l/s·m², supply air 18 °C, 6.078 W/m²·K):
// in the mild classes the day's free temperature lies below its 21 °C
// minimum, so its course runs toward 21 °C, held there by heating, while the
// warm night's store keeps its lowest temperature a few hundredths above.
// Taken as a warm room, its supply air was not heated, the year's heating
// was 76.7 kWh/m² and its balance open by −4.14 kWh/m² (1.8 % of the
// losses). By hand, k = 0.716 W/m²·K with 0.26 W/m² to the ground and the
// day's gains less what the store moves to the night 19.03 W/m² at 12.5 °C
// (20.35 at 15 °C), the supply air the day needs at 21 °C:
// - 12.5 °C, mean 21.01 °C: 21 + (0.716 × 8.51 + 0.26 − 19.03) / 6.078
//   = 18.91 °C, heat 6.078 × 0.91 = 5.56 W/m²;
// - 15 °C, mean 21.59 °C: 21 + (0.716 × 6.59 + 0.27 − 20.35) / 6.078
//   = 18.47 °C, heat 6.078 × 0.47 = 2.87 W/m².
TEST(WaterBorneRoomBalance, ADayHeldAtItsMinimumGetsWarmerSupplyAirWhereTheStoreKeepsItsSwingAbove) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module p = s->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
    p.ventilation.Bv_HygienFlow(1, 1) *= 10;
    test::ClassTableBeforeClosure steps;
    const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    struct Class {
        int t;
        double mean, need, heat;
    };
    for (const Class c : {Class{25, 21.01, 18.91, 5.56}, Class{30, 21.59, 18.47, 2.87}}) {
        SCOPED_TRACE(c.t);
        ASSERT_GT(steps.hours(1, c.t), 0);
        EXPECT_FLOAT_EQ(p.run.Lv_MinTempByClass(1, c.t, 1), 21);
        EXPECT_NEAR(p.run.DayCourseRecords(1, c.t).staticTemp, 21.0, 1e-3);
        EXPECT_NEAR(p.run.ReturnTemp_Room(1, 1, c.t), c.mean, 0.01);
        EXPECT_GT(p.run.ReturnTemp_Room(1, -1, c.t), 21.0f);  // the swing stays above the minimum
        EXPECT_FLOAT_EQ(p.run.InAirTemp_Room(1, 1, c.t), 18);
        EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, c.t), 5.0, 1e-4);
        EXPECT_NEAR(p.run.Bv_SupplyAirTempNeed(1, 1, c.t), c.need, 0.02);
        EXPECT_NEAR(p.run.Bv_HeatParts(2, 1, c.t), c.heat, 0.02 * c.heat);
        // The day closes: what it leaves open is the store's alone.
        EXPECT_NEAR(steps.table(1, kBalanceImbalance, c.t), 0.0f, 0.05f);
    }
    const CalculationSummary sum = test::SummaryOf(p, "p");
    const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
    const SummaryFigure* heating = sum.Find("energy", "heating");
    ASSERT_TRUE(open && losses && heating);
    EXPECT_LT(std::fabs(open->value), 0.002 * losses->value) << open->value << " of " << losses->value;
    EXPECT_GT(heating->value, 80.0);
}

}  // namespace
}  // namespace kd7
