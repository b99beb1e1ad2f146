// A variable-air-volume system with two-flow operation books, in each day
// part, the flow its boxes hold the room with. It booked the design flow
// weighted with the course's hours at each flow level instead: every held
// day at the design flow (at 19 °C outdoors 4.30 l/s·m² where 2.71 holds the
// room at 21.94 °C) and a night's hours after its cooling drift at no flow
// at all. On the standard set the year was open by +1.52 % of its losses at
// a set point of 20 °C and by −6.75 % (Göteborg) and −7.10 % (Malmö) at
// 22 °C, reported current.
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

constexpr int kMalmo = 0, kGoteborg = 2;
// The air's heat capacity per flow: W/m²·K per l/s·m².
constexpr double kAirRhoCp = 1.2156;

// The standard set made two-flow, both day parts at one set point.
KD7module TwoFlowStandard(const ProjectSession& s, float setPoint) {
    KD7module p = s.project();
    p.ventilation.Bl_TwoFlow(1) = 1;
    for (int dp = 1; dp <= 2; ++dp) p.ventilation.Lv_BörTemp(1, dp) = setPoint;
    return p;
}

// What the air must carry off for the room to stay where its course has it:
// the gains less every loss but the air's own exchange with the room (the
// ventilation, the fans' heat, the cooling), per kelvin the supply air lies
// below the room. Rows of the balance table by class.
double FlowThatHolds(const test::ClassTableBeforeClosure& steps, const RunState& r, int dp, int t) {
    double rest = 0;
    for (int k = 1; k <= kBalanceStoredMass; ++k)
        if (k != 5 && k != 8 && k != 16) rest += steps.table(dp, k, t);
    rest += steps.table(dp, kBalanceHeatAiredOut, t) + steps.table(dp, kBalanceStoredDayNight, t);
    return rest / (kAirRhoCp * (r.ReturnTemp_Room(1, dp, t) - r.InAirTemp_Room(1, dp, t)));
}

// In the classes from 15 to 24 °C, where no heat is bought, the booked flow
// is the one that holds the room, day and night, and each class closes. At
// 19 °C with the set point at 22 °C by hand: the day's 2.71 l/s·m² holds the
// room at 21.94 °C, the night floats at 21.42 °C on the boxes' lowest
// 2.0 l/s·m².
TEST(VavTwoFlowDay, EachDayPartBooksTheFlowThatHoldsItsRoom) {
    const auto s = test::QuietSession(kGoteborg);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    ASSERT_EQ(s->project().ventilation.Bv_Systemval(1), 2);
    ASSERT_FLOAT_EQ(s->project().ventilation.Bv_MinFlow(1, 1), 2.0f);
    for (const float set : {20.0f, 22.0f}) {
        SCOPED_TRACE(set);
        KD7module p = TwoFlowStandard(*s, set);
        test::ClassTableBeforeClosure steps;
        ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
        const RunState& r = p.run;
        int held = 0;
        for (int t = 30; t <= 48; ++t)
            for (int dp = 1; dp <= 2; ++dp) {
                if (steps.hours(dp, t) <= 0) continue;
                SCOPED_TRACE(testing::Message() << "class " << t / 2.0 << ", day part " << dp);
                EXPECT_NEAR(steps.table(dp, kBalanceImbalance, t), 0.0f, 0.05f);
                EXPECT_NEAR(steps.table(dp, 1, t), 0.0f, 0.001f);
                EXPECT_NEAR(r.Bv_FlowByClass(1, dp, t), FlowThatHolds(steps, r, dp, t), 0.03);
                ++held;
            }
        EXPECT_GE(held, 30);
        if (set == 22.0f) {
            EXPECT_NEAR(r.ReturnTemp_Room(1, 1, 38), 21.94f, 0.01f);
            EXPECT_NEAR(r.Bv_FlowByClass(1, 1, 38), 2.71f, 0.01f);
            EXPECT_NEAR(r.ReturnTemp_Room(1, 2, 38), 21.42f, 0.01f);
            EXPECT_NEAR(r.Bv_FlowByClass(1, 2, 38), 2.00f, 0.001f);
        }
    }
}

// The year closes at both set points on both sites, and the cold classes
// are heated and closed.
TEST(VavTwoFlowDay, TheYearClosesAtBothSetPoints) {
    for (const int site : {kGoteborg, kMalmo}) {
        const auto s = test::QuietSession(site);
        ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
        for (const float set : {20.0f, 22.0f}) {
            SCOPED_TRACE(testing::Message() << "site " << site << ", set point " << set);
            KD7module p = TwoFlowStandard(*s, set);
            test::ClassTableBeforeClosure steps;
            ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
            ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
            EXPECT_GE(test::ExpectColdClassesHeatedAndClosed(steps), 40);
            EXPECT_LT(std::fabs(test::YearOpenShare(p)), 0.1);
        }
    }
}

}  // namespace
}  // namespace kd7
