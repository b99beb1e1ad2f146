// "Do not cool the supply air" on the water-borne office with the
// outdoor-temperature-controlled flow (2.0 l/s·m² from 0.5 °C up). Above the
// balance temperature the option fixes the supply air at the intake-side
// air + 1 K, at least the low limit of 16 °C, and the year loop books that
// air. The rooms' course took the system's own flow at its design supply air
// (4.86 l/s·m² at 20 °C) instead: the mild days floated at 21.04 to 21.87 °C
// with no heat, the booked 2.0 l/s·m² at 16 °C left them short, and the
// classes 7 to 14.5 °C were open by 2.49 down to 0.15 W/m², the year by
// −1.77 % (3.69 kWh/m²) on Malmö.
#include "results/balance/EnergyBalance.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "ClassTableBeforeClosure.h"
#include "QuietSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

constexpr double kAirHeat = 1.2156;  // W per (l/s)·K

TEST(UncooledSupplyAir, TheMildDaysAreHeatedForTheAirTheYearLoopBooksAndTheYearCloses) {
    struct Site {
        int site;
        const char* name;
    };
    for (const Site& c : {Site{0, "Malmö"}, Site{3, "Stockholm"}}) {
        SCOPED_TRACE(c.name);
        const auto s = test::QuietSession(c.site);
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        KD7module& p = s->project();
        ASSERT_EQ(p.ventilation.Bv_Systemval(1), 3);
        for (int u = 1; u <= 2; ++u) p.ventilation.Bl_AirControlOptionProject(u, 1) = 1;
        p.ventilation.Bl_DiffInAirTempProject(1, 1) = 1;
        test::ClassTableBeforeClosure steps;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {}, &steps);
        ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
        const RunState& r = p.run;
        ASSERT_EQ(p.ventilation.Bv_SupplyAirTemp_low(1), 16.0f);
        int fixed = 0, heatedMild = 0;
        for (int t = 14; t <= 29; ++t) {
            if (!(steps.hours(1, t) > 0 && steps.hours(2, t) > 0)) continue;
            SCOPED_TRACE(::testing::Message() << "class " << t / 2.0);
            for (int d = 1; d <= 2; ++d) {
                EXPECT_NEAR(steps.table(d, kBalanceImbalance, t), 0.0f, 0.05f) << "day part " << d;
                if (!r.Bv_SupplyTempSet(d, t)) continue;
                ++fixed;
                // By hand: the intake-side air is the outdoor air, 7 to 14.5 + 1 K
                // lies below the low limit.
                EXPECT_FLOAT_EQ(r.InAirTemp_Room(1, d, t), std::max(t / 2.0f + 1.0f, 16.0f));
            }
            // The day's heat lifts the booked 2.0 l/s·m² from 16 °C to what
            // holds the room: flow × 1.2156 × ΔT.
            ASSERT_NEAR(r.Bv_FlowByClass(1, 1, t), 2.0f, 1e-6f);
            const double dT = static_cast<double>(r.Bv_SupplyAirTempNeed(1, 1, t)) - 16.0;
            EXPECT_NEAR(steps.table(1, 1, t), 2.0 * kAirHeat * dT, 0.02);
            if (dT > 0.1) {
                // A heated day is held at its minimum, not above it.
                EXPECT_NEAR(r.ReturnTemp_Room(1, 1, t), r.Lv_MinTempByClass(1, t, 1), 1e-3);
                ++heatedMild;
            }
        }
        EXPECT_GE(fixed, 16);
        // The days from 7 °C up were left unheated, floating above 21 °C.
        EXPECT_GE(heatedMild, 4);
        const CalculationSummary sum = test::SummaryOf(p, "");
        ASSERT_TRUE(sum.current) << sum.reason;
        const SummaryFigure* share = sum.Find("balance", "imbalance_share");
        ASSERT_NE(share, nullptr);
        EXPECT_LT(std::fabs(share->value), 0.05);
    }
}

}  // namespace
}  // namespace kd7
