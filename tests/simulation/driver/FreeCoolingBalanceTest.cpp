// Free cooling of a system with water-borne cooling: the year's balance item
// is the heat the water circuit takes out of the rooms, as each class's row
// books it. It was booked divided by the cooling machine's factor (2.5), a
// machine that does not run for free cooling: the office on the Växjö
// climate with free cooling and the intake-air curve booked 10.19 of the
// 25.48 kWh/m² taken out, the year open by 15.4 kWh/m² (10.3 %) and refused;
// with free cooling alone 0.64 of 1.60 kWh/m², open 0.64 % in silence.
#include "simulation/driver/Driver.h"

#include "output/CalculationSummary.h"
#include "results/balance/EnergyBalance.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include <ClassTableBeforeClosure.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

constexpr int kVaxjo = 1;

TEST(FreeCoolingBalance, TheYearBooksTheHeatFreeCoolingTakesOut) {
    for (const bool intakeCurve : {false, true}) {
        SCOPED_TRACE(intakeCurve);
        const auto s = test::QuietSession(kVaxjo);
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
        ASSERT_FLOAT_EQ(p.ventilation.Bv_CoolFactor(1), 2.5f);
        p.ventilation.Bl_FreeCool(1) = 1;
        if (intakeCurve) p.ventilation.AirControlOption(1, 1) = 1;
        test::ClassTableBeforeClosure steps;
        ASSERT_TRUE(D____M_A_I_N(p, s->run(), {}, &steps).ok);
        ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;

        // What the classes' rows took out by free cooling, Σ row × hours.
        double classes = 0;
        for (int t = -100; t <= 100; ++t)
            for (int dp = 1; dp <= 2; ++dp)
                classes -= static_cast<double>(steps.table(dp, 10, t)) * steps.hours(dp, t) / 1000;
        EXPECT_GT(classes, intakeCurve ? 20.0 : 1.0);
        const double year = p.results.YearResultSet.CoolMachWaterFree()->Ene(0) / 1000;
        EXPECT_NEAR(year, classes, 0.005 * classes);

        EXPECT_LT(std::fabs(test::YearOpenShare(p)), 0.5);
    }
}

}  // namespace
}  // namespace kd7
