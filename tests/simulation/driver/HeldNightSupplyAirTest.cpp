// A night the heating holds at its lowest allowed temperature after a day
// that floats just above it: the store carries a few thousandths of a
// kelvin of the day's warmth into the night, so the night's mean lies that
// much above its minimum. Its heat is still taken at the minimum, and its
// supply air must still be lifted to it; the check "the room is above its
// minimum already" let the air in unheated and the night came up short.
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

constexpr int kGoteborg = 2;
constexpr double kAir = 1.2156;  // W per l/s and K

struct SchoolRun {
    std::unique_ptr<ProjectSession> session;
    KD7module project;
    test::ClassTableBeforeClosure steps;
};

std::unique_ptr<SchoolRun> GoteborgSchool() {
    auto r = std::make_unique<SchoolRun>();
    r->session = test::QuietSession(kGoteborg);
    if (!test::NewCalculated(*r->session, KindSchool)) return nullptr;
    r->project = r->session->project();
    if (!D____M_A_I_N(r->project, r->session->run(), {}, &r->steps).ok) return nullptr;
    return r;
}

// The school on Göteborg, class 8 °C (104 night hours): the day floats at
// 20.005 °C on its gains, the night is heated and held at 20 °C, its mean
// 20.003 °C. By hand the night's air: 0.50 l/s·m² of 18 °C supply air
// lifted to 20 °C, 0.50 × 1.2156 × 2 = 1.216 W/m², as in the classes on
// either side (7.5 and 8.5 °C). Before, the air was left at 18 °C there
// only, and 1.216 × 104 h = 126 Wh/m² of the night's loss went unheated
// (the year open by −0.117 kWh/m², all of it this class).
TEST(HeldNightSupplyAir, ANightHeldAtItsMinimumJustBelowAFloatingDayHasItsAirLifted) {
    const auto s = GoteborgSchool();
    ASSERT_TRUE(s);
    const RunState& r = s->project.run;
    constexpr int t = 16;  // 8 °C
    ASSERT_NEAR(r.Kv_ClassTemp(2, t), 8.0f, 0.3f);
    ASSERT_GT(s->steps.hours(2, t), 50.0f);
    // The night held at its minimum, heated, a hair above it on its mean.
    EXPECT_NEAR(r.Lv_MinTempByClass(1, t, 2), 20.0f, 1e-4f);
    EXPECT_GT(s->steps.table(2, 1, t), 3.0f);
    EXPECT_NEAR(r.ReturnTemp_Room(1, 2, t), 20.0f, 0.01f);
    ASSERT_NEAR(r.Bv_FlowByClass(1, 2, t), 0.50f, 0.005f);
    ASSERT_NEAR(r.InAirTemp_Room(1, 2, t), 18.0f, 0.005f);
    EXPECT_NEAR(r.Bv_SupplyAirTempNeed(1, 2, t), 20.0f, 0.005f);
    EXPECT_NEAR(r.Bv_HeatParts(2, 2, t), 0.50 * kAir * 2.0, 0.005);
    // Its whole heat lies on the line of the neighbouring classes, whose
    // nights are held at 20 °C with the same air.
    for (const int n : {t - 1, t + 1}) {
        EXPECT_NEAR(r.Bv_SupplyAirTempNeed(1, 2, n), 20.0f, 0.005f) << n;
        EXPECT_NEAR(r.Bv_HeatParts(2, 2, n), 0.50 * kAir * 2.0, 0.005) << n;
    }
    const double heat = s->steps.table(2, 1, t) + s->steps.table(2, 2, t);
    const double line = 0.5 * (s->steps.table(2, 1, t - 1) + s->steps.table(2, 2, t - 1) + s->steps.table(2, 1, t + 1) +
                               s->steps.table(2, 2, t + 1));
    EXPECT_NEAR(heat, line, 0.02);
    // Both parts close; the store moves no more than rounding.
    for (int d = 1; d <= 2; ++d) {
        EXPECT_NEAR(s->steps.table(d, kBalanceImbalance, t), 0.0f, 0.01f) << d;
        EXPECT_NEAR(s->steps.table(d, kBalanceStorage, t), 0.0f, 0.05f) << d;
    }
    // A night that floats well above its minimum and above the day (16.5 °C:
    // 22.5 °C against the day's 22.4 °C, unheated) still takes its air as it
    // comes.
    constexpr int warm = 33;
    ASSERT_GT(r.ReturnTemp_Room(1, 2, warm), 22.0f);
    ASSERT_GE(r.ReturnTemp_Room(1, 2, warm), r.ReturnTemp_Room(1, 1, warm));
    EXPECT_NEAR(r.Bv_SupplyAirTempNeed(1, 2, warm), r.InAirTemp_Room(1, 2, warm), 1e-4f);
    EXPECT_NEAR(r.Bv_HeatParts(2, 2, warm), 0.0f, 1e-4f);
}

// The year of the school on Göteborg closes class by class and in the sum.
TEST(HeldNightSupplyAir, TheGoteborgSchoolsYearCloses) {
    const auto s = test::QuietSession(kGoteborg);
    ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
    KD7module copy = s->project();
    test::ClassTableBeforeClosure steps;
    ASSERT_TRUE(D____M_A_I_N(copy, s->run(), {}, &steps).ok);
    for (int t = -100; t <= 100; ++t)
        for (int d = 1; d <= 2; ++d) {
            if (steps.hours(d, t) <= 0) continue;
            EXPECT_NEAR(steps.table(d, kBalanceImbalance, t), 0.0f, 0.01f) << "class " << t << ", part " << d;
        }
    KD7module& p = s->project();
    const RunOutcome out = s->Calculate("school");
    ASSERT_TRUE(out.ok) << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const CalculationSummary sum = test::SummaryOf(p, "p");
    const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
    ASSERT_TRUE(open && losses);
    EXPECT_LT(std::fabs(open->value), 0.005) << open->value << " of " << losses->value;
}

}  // namespace
}  // namespace kd7
