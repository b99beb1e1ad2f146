// A constant-air-volume system with demand-controlled supply air: the year
// loop books the supply air the demand search gives for the class's flow,
// and the room's course has to be worked out on that same air. The course
// took the system's curve, and the class step read the stored −1 of the
// cooling machine (the older true) as "no machine" and booked air no colder
// than the outdoor air + 1 K: the standard set on the Stockholm climate kept
// its rooms at 20.6 °C in the warm classes while the balance booked 0.6 W/m²
// of cooling there instead of 28.8, each warm class open by 18–54 W/m², the
// year by 17.8 kWh/m² (5.5 % of the losses), cooling 3.5 instead of 26.5
// kWh/m², current and without a word.
#include "simulation/driver/Driver.h"

#include "output/CalculationSummary.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace kd7 {
namespace {

constexpr int kStockholm = 3;

struct DemandRun {
    double share = 0;    // the year's open balance, % of the losses
    double cooling = 0;  // the cooling battery's year, kWh/m²
    KD7module project;
    test::ClassTableBeforeClosure steps;
};

void RunDemand(std::int16_t machine, DemandRun& out) {
    const auto s = test::QuietSession(kStockholm);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    KD7module& p = out.project = s->project();
    auto& v = p.ventilation;
    v.Bv_Systemval(1) = 1;
    v.InAirTempOption(1, 1) = 1;
    v.Bl_AC(1) = machine;
    ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &out.steps).ok);
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const CalculationSummary sum = test::SummaryOf(p, "p");
    const SummaryFigure* share = sum.Find("balance", "imbalance_share");
    ASSERT_TRUE(share);
    out.share = share->value;
    const SummaryFigure* cooling = sum.Find("energy", "cooling");
    ASSERT_TRUE(cooling);
    out.cooling = cooling->value;
}

TEST(DemandSupplyAir, TheRoomsRunOnTheAirTheYearLoopBooks) {
    // The set: set point and lowest allowed temperature 20 °C, supply air
    // 16..18 °C, a cooling machine stored as 1 or as the older −1.
    for (const std::int16_t machine : {std::int16_t{-1}, std::int16_t{1}, std::int16_t{0}}) {
        SCOPED_TRACE(machine);
        DemandRun run;
        RunDemand(machine, run);
        if (HasFatalFailure()) return;
        const RunState& r = run.project.run;
        EXPECT_LT(std::fabs(run.share), 0.5);
        int warm = 0, mild = 0;
        for (int t = 24; t <= 50; ++t) {
            if (run.steps.hours(1, t) <= 0) continue;
            SCOPED_TRACE(t / 2.0);
            const double supply = r.InAirTemp_Room(1, 1, t), room = r.ReturnTemp_Room(1, 1, t);
            EXPECT_NEAR(run.steps.table(1, 19, t), 0.0, 0.5);
            if (t >= 39 && machine != 0) {
                // Too warm for the set point at the coldest air: the search
                // leaves the lowest supply air, 16 °C, which the machine makes.
                ++warm;
                EXPECT_NEAR(supply, 16.0, 0.01);
                EXPECT_LT(run.steps.table(1, 8, t), -5.0f);
            } else if (t >= 39) {
                // No machine: the outdoor air + 1 K, nothing cooled.
                EXPECT_NEAR(supply, r.Kv_ClassTemp(1, t) + 1.0, 0.01);
                EXPECT_NEAR(run.steps.table(1, 8, t), 0.0f, 1e-6f);
            } else if (t <= 32) {
                // 12..16 °C: the air as warm as keeps the room at its set point
                // (without a machine the outdoor air + 1 K holds it no higher).
                ++mild;
                EXPECT_NEAR(room, 20.0, 0.05);
                EXPECT_GE(supply, 16.0 - 0.01);
                EXPECT_LE(supply, 20.0 + 0.01);
            }
        }
        EXPECT_GE(mild, 8);
        if (machine != 0) {
            EXPECT_GE(warm, 10);
            // 26.5 kWh/m² with the fix; the uncooled booking gave 3.5.
            EXPECT_GT(run.cooling, 20.0);
        } else {
            EXPECT_NEAR(run.cooling, 0.0, 1e-6);
        }
    }
}

// With "do not cool the supply air" as well, that option's air (the outdoor
// air + 1 K, at least the low limit of 16 °C) wins above the balance
// temperature, in the class step and so in the rooms' course.
TEST(DemandSupplyAir, DoNotCoolTheSupplyAirStillWinsAboveTheBalanceTemperature) {
    const auto s = test::QuietSession(5);
    ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
    KD7module p = s->project();
    auto& v = p.ventilation;
    ASSERT_EQ(v.Bv_Systemval(1), 1);
    v.InAirTempOption(1, 1) = 1;
    v.InAirTempOption(2, 1) = 1;
    test::ClassTableBeforeClosure steps;
    ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const RunState& r = p.run;
    int uncooled = 0;
    for (int t = -100; t <= 100; ++t) {
        if (steps.hours(1, t) <= 0 || !(t / 2.0 - 1 >= r.Lv_BalansTemp(1, 1, t))) continue;
        SCOPED_TRACE(t / 2.0);
        ++uncooled;
        EXPECT_NEAR(r.InAirTemp_Room(1, 1, t), std::max(r.Kv_ClassTemp(1, t) + 1.0, 16.0), 0.01);
    }
    EXPECT_GE(uncooled, 10);
    // −1.47 % while the rooms took the demand air there.
    EXPECT_LT(std::fabs(test::YearOpenShare(p)), 0.5);
}

}  // namespace
}  // namespace kd7
