// The outdoor-temperature-controlled flow of a system with water-borne
// cooling: the office on the Östersund climate with its control points both
// at 0 °C runs the hygiene flow below 0 °C and the low flow of 2.0 l/s per m²
// above. The rooms' course and the balance take that one flow: a day part
// the water-borne cooling leaves alone closes, and so does the year.
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

constexpr int kOstersund = 5;
constexpr double kAirHeat = 1.2156;  // W per (l/s)·K: 1.2 kg/m³ × 1013 J/(kg·K)

TEST(OutdoorControlledFlow, TheRoomsRunOnTheFlowTheBalanceBooksAndTheYearCloses) {
    const auto s = test::QuietSession(kOstersund);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    const auto& v = p.ventilation;
    ASSERT_EQ(v.Bv_Systemval(1), 3);
    // The new office's control points are both 0 °C: no line between them.
    ASSERT_EQ(v.Bv_SpecialInairValueProject(1, 4), 0.0f);
    ASSERT_EQ(v.Bv_SpecialInairValueProject(1, 5), 0.0f);
    p.ventilation.Bl_AirControlOptionProject(1, 1) = 1;
    const RunOutcome out = s->Calculate("flow control");
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent);
    ASSERT_EQ(p.run.Pl_UserDayLast, 1);
    const RunState& r = p.run;

    // By hand from the set: hygiene 0.5 l/s,m² by day and 0.25 by night below
    // 0 °C, the low flow of 2.0 l/s,m² in both day parts above.
    const struct {
        int t;
        double day, night;
    } flows[] = {{-20, 0.5, 0.25}, {-2, 0.5, 0.25}, {1, 2.0, 2.0}, {29, 2.0, 2.0}, {40, 2.0, 2.0}};
    for (const auto& f : flows) {
        EXPECT_NEAR(r.Bv_FlowByClass(1, 1, f.t), f.day, 1e-6) << f.t;
        EXPECT_NEAR(r.Bv_FlowByClass(1, 2, f.t), f.night, 1e-6) << f.t;
    }

    // The system is sized for the larger of the hygiene flow and the low flow
    // in l/s,m²: 2.0, not the low flow's percentage entry (100).
    EXPECT_NEAR(r.Bv_SupplyAirFlow_DimRun(1), 2.0, 1e-6);

    const auto& bal = p.results.BalanceByDayTemp;
    // Class 14.5 °C by day: the ventilation item is 2.0 l/s,m² × ρc_p × the
    // exhaust air's rise over the unit's intake air.
    {
        const int t = 29;
        const double intake =
            std::max(static_cast<double>(v.Bv_MinTempBeforeHX(1)), static_cast<double>(r.IntakeTemp(1, 1, t)));
        const double hand = -2.0 * kAirHeat * (static_cast<double>(r.ReturnTemp_3(1, 1, t)) - intake);
        EXPECT_NEAR(bal(1, 16, t), hand, 0.01);
        EXPECT_LT(hand, -5.0);
    }
    // The classes from 14.5 °C up were open by 5.56 W/m² by day (5.57 K ×
    // 0.82 l/s,m² × ρc_p: the course ran on less air than the balance books).
    for (int t = 24; t <= 44; ++t) {
        if (!(r.Kv_ClassHours(1, t) > 0)) continue;
        EXPECT_NEAR(bal(1, 19, t), 0.0, 0.05) << "day " << t / 2.0;
        EXPECT_NEAR(bal(2, 19, t), 0.0, 0.05) << "night " << t / 2.0;
    }

    const CalculationSummary sum = test::SummaryOf(p, "");
    const SummaryFigure* share = sum.Find("balance", "imbalance_share");
    ASSERT_NE(share, nullptr);
    // −5.8 % of the losses while the course and the balance took two flows.
    EXPECT_LT(std::fabs(share->value), 0.5);
}

}  // namespace
}  // namespace kd7
