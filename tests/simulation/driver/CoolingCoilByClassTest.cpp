// The supply-air cooling coil's power by class. An office whose day may
// float down to 0 °C: the coil's power of a class is that class's own, so a
// class whose coil is off books none, and the class table's coil energy is
// the year's. The coil's power was set only where the coil ran and never
// cleared: a value kept from a colder class (10.052 W/m² at 12.5 °C, while
// the course still held such a day at its minimum and the coil cooled its
// supply air down to it) booked a coil no class ran and a fan heat gain no
// source gave, and the year's balance was open by 6.4 kWh/m².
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

// Class 15 °C by day, by hand: the coil is off (the year's coil energy of
// the class is 0), so the table's coil row is 0 and the fans' heat out is
// the sound office's −0.703 W/m² (the room held as in the sound office).
// The day floats down from the night's 21 °C and never reaches its supply
// air's 18 °C below 17.5 °C outdoors, so no colder class cools its air
// either. In every class whose coil is off the row is 0, and over every
// class the table's coil energy (row × hours) is the year's coil energy.
TEST(CoolingCoilByClass, AClassWhoseCoilIsOffBooksNoCoilPowerOfAColderClass) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module p = s->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
    p.ventilation.Lv_MinTillatenTemp(1, 1) = 0.0f;
    test::ClassTableBeforeClosure steps;
    const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    const ResultatClass& y = p.results.YearResultSet;

    for (int c = -100; c < 35; ++c)
        EXPECT_NEAR(y.CoolBatt()->Energy(1, c), 0.0, 1e-6) << "class " << c / 2.0;

    const int t = 30;  // 15 °C
    ASSERT_GT(steps.hours(1, t), 0);
    EXPECT_NEAR(y.CoolBatt()->Energy(1, t), 0.0, 1e-6);
    EXPECT_NEAR(steps.table(1, 8, t), 0.0f, 1e-6f);
    EXPECT_NEAR(steps.table(1, kBalanceFanHeatOut, t), -0.703f, 0.002f);

    for (int d = 1; d <= 2; ++d) {
        double table = 0, year = 0;
        for (int c = -100; c <= 100; ++c) {
            table += -static_cast<double>(steps.table(d, 8, c)) * steps.hours(d, c);
            year += y.CoolBatt()->Energy(d, c);
            if (steps.hours(d, c) > 0 && y.CoolBatt()->Energy(d, c) == 0) {
                EXPECT_EQ(steps.table(d, 8, c), 0.0f) << "day part " << d << ", class " << c / 2.0;
            }
        }
        EXPECT_NEAR(table, year, 0.001 * year + 0.5) << "day part " << d;
    }
}

TEST(CoolingCoilByClass, TheYearsBalanceClosesWithTheDayFloatingDownToZero) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module& p = s->project();
    p.ventilation.Lv_MinTillatenTemp(1, 1) = 0.0f;
    const RunOutcome out = s->Calculate("coil");
    ASSERT_TRUE(out.ok) << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const CalculationSummary sum = test::SummaryOf(p, "p");
    const SummaryFigure *open = sum.Find("balance", "imbalance"), *losses = sum.Find("balance", "losses");
    ASSERT_TRUE(open && losses);
    ASSERT_GT(losses->value, 100.0);
    EXPECT_LT(std::fabs(open->value), 0.005 * losses->value) << open->value << " of " << losses->value;
}

}  // namespace
}  // namespace kd7
