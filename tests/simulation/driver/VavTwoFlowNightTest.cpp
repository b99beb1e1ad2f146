// A variable-air-volume system with two-flow operation whose night fans run
// only the hygiene flow (0) or stop (99): the room's course runs the night
// on the hygiene flow, and so must the balance. The two flow levels' hours
// booked the design flow for every night instead: on the standard set on
// the Östersund climate 4.20 l/s·m² against the course's 0.30, the warm
// nights open by 28–59 W/m² and the year by −21.1 kWh/m², −6.15 % of the
// losses, current and without a word.
#include "simulation/driver/Driver.h"

#include "output/CalculationSummary.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

constexpr int kOstersund = 5;
// The air's heat capacity per flow: W/m²·K per l/s·m².
constexpr double kAirRhoCp = 1.2156;

TEST(VavTwoFlowNight, ANightOnItsHygieneFlowIsBookedOnIt) {
    for (const int nightFan : {0, 99}) {
        SCOPED_TRACE(nightFan);
        const auto s = test::QuietSession(kOstersund);
        ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
        KD7module p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 2);
        p.ventilation.Bl_TwoFlow(1) = 1;
        p.ventilation.Bv_NightFan(1) = static_cast<std::int16_t>(nightFan);
        test::ClassTableBeforeClosure steps;
        ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
        const RunState& r = p.run;

        // The set's night hygiene flow is 0.30 l/s·m², its heat recovery 80 %.
        int nights = 0;
        for (int t = -40; t <= 48; ++t) {
            if (steps.hours(2, t) <= 0) continue;
            SCOPED_TRACE(t / 2.0);
            ++nights;
            EXPECT_NEAR(r.Bv_FlowByClass(1, 2, t), 0.30, 0.005);
        }
        EXPECT_GE(nights, 80);
        // A cold night held at 20 °C loses what the unit leaves in the
        // exhaust air: at −10 °C 0.30 × 1.2156 × (1 − 0.80) × 30 K = 2.19 W/m²
        // (4.20 l/s·m² booked: 30.6 W/m²); at −20 °C 2.92 W/m².
        EXPECT_NEAR(-steps.table(2, 16, -20), 0.30 * kAirRhoCp * 0.2 * 30, 0.03);
        EXPECT_NEAR(-steps.table(2, 16, -40), 0.30 * kAirRhoCp * 0.2 * 40, 0.03);

        EXPECT_LT(std::fabs(test::YearOpenShare(p)), 0.5);
    }
}

}  // namespace
}  // namespace kd7
