// The supply-air unit's intake-air curve makes the air the unit takes in
// another temperature than the outdoor air (here 0 °C the whole year, the
// curve's four points at 0). The windows, doors and the leakage still face
// the outdoor air: their loss is the degree-hour sum against the day part's
// outdoor air temperature, and the year's balance closes with the intake's
// temperature only in the air the unit brings in.
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

constexpr int kOstersund = 5;

TEST(IntakeAirCurve, WindowsAndLeakageLoseToTheOutdoorAirAndTheYearsBalanceCloses) {
    const auto s = test::QuietSession(kOstersund);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    for (int k = 0; k <= 3; ++k) p.ventilation.Bv_SpecialInairValueProject(1, k) = 0;
    p.ventilation.Bl_AirControlOptionProject(1, 0) = 1;
    const RunOutcome out = s->Calculate("intake curve");
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent);
    ASSERT_EQ(p.run.Pl_UserDayLast, 1);
    const RunState& r = p.run;
    const BuildingInput& b = p.building;
    double windowUA = 0;
    for (int d = 0; d <= 3; ++d) windowUA += static_cast<double>(b.Bv_Window(d, 0)) * b.Bv_Window(d, 2);
    ASSERT_GT(windowUA, 0);
    // By hand: UA × Σ hours × (room − outdoor air) where the room is the
    // warmer, over the floor area, each day part's class hours scaled to its
    // 3,650 and 5,110 hours of the year.
    const double yearHours[3] = {0, 3650, 5110};
    double hand = 0;
    int coldClasses = 0;
    for (int d = 1; d <= 2; ++d) {
        double hours = 0, degreeHours = 0;
        for (int t = -100; t <= 100; ++t) {
            const double h = r.Kv_ClassHours(d, t);
            if (!(h > 0)) continue;
            hours += h;
            degreeHours += h * std::max(0.0, static_cast<double>(r.ReturnTemp_Room(1, d, t)) - r.Kv_ClassTemp(d, t));
            // The unit takes its air in at the curve's 0 °C in every class.
            EXPECT_FLOAT_EQ(r.IntakeTemp(1, d, t), 0.0f) << d << " " << t;
            if (r.Kv_ClassTemp(d, t) < -10) ++coldClasses;
        }
        hand += windowUA * degreeHours * yearHours[d] / hours / b.Bv_Totalyta;
    }
    EXPECT_GT(coldClasses, 10);  // Östersund: many classes far below the intake's 0 °C
    const double windows = p.results.YearResultSet.Transmission(1, 11)->Ene(0);
    // Against the intake's 0 °C the windows lost some 6 % more.
    EXPECT_NEAR(windows, hand, 0.01 * hand);
    const CalculationSummary sum = test::SummaryOf(p, "");
    const SummaryFigure* share = sum.Find("balance", "imbalance_share");
    ASSERT_NE(share, nullptr);
    // Open by -6.9 % of the losses while they were booked against the intake air.
    EXPECT_LT(std::fabs(share->value), 0.5);
}

}  // namespace
}  // namespace kd7
