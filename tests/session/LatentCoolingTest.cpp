// The latent-cooling share of "Latent kylbehov" in a whole run: the coil
// works below the supply temperature by the share of the sensible drop, so
// without cold recovery each class's battery energy grows by the share times
// its sensible part, and the year's by the share times the sensible sum S:
// E(share) = E(0) + share · S, with S at most E(0) (the battery's energy
// outside the coil's drop does not grow).
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

double BatteryEnergy(ProjectSession& s, float share) {
    s.project().climate.tables.MyClimate.Fuktkompensering = share;
    s.Calculate("Latent kylbehov", 1);
    EXPECT_TRUE(s.project().results.ResultsCurrent);
    return s.project().results.YearResultSet.CoolBatt()->Ene(0);
}

TEST(LatentCooling, TheBatteryEnergyGrowsByTheShareOfItsSensiblePart) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    VentilationState& v = s->project().ventilation;
    for (int u = 1; u <= 2; ++u) {
        v.Bl_AC(u) = 1;
        v.Bv_CoolRegen(u) = 0;
    }
    const double none = BatteryEnergy(*s, 0.0f);
    ASSERT_GT(none, 1.0);  // Wh/m²: the office needs cooling in summer
    const double S = BatteryEnergy(*s, 1.0f) - none;
    EXPECT_GT(S, 0.5 * none);
    EXPECT_LE(S, none * (1 + 1e-6));
    for (const float share : {0.3f, 0.7f}) {
        SCOPED_TRACE(share);
        EXPECT_NEAR(BatteryEnergy(*s, share), none + share * S, 1e-4 * none);
    }
    // The climate's share is kept within 0..1.
    EXPECT_NEAR(BatteryEnergy(*s, 4.0f), none + S, 1e-4 * none);
    EXPECT_NEAR(BatteryEnergy(*s, -1.0f), none, 1e-4 * none);
}

}  // namespace
}  // namespace kd7
