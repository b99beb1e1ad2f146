// The duct parts of the plant status: the fans' rises the run keeps per class
// against the fan power over the air's heat-capacity flow, and the part
// view's heating and loss lines worked by hand.
#include "output/DuctPartView.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(DuctParts, RunKeepsTheFanRisesOfEveryClass) {
    auto session = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    const KD7module& p = session->project();
    const RunState& r = p.run;
    const VentilationState& v = p.ventilation;
    ASSERT_GE(v.Bv_Systemval(1), 1);
    ASSERT_LE(v.Bv_Systemval(1), 3);
    auto P = [&](int row, int col) { return static_cast<double>(v.Bv_SysLossTable(1, row, col)); };
    // Both fans' mean of fan times motor efficiency: the share of the fan
    // power that heats the air where the pressure drops.
    const double share = (P(3, 2) * P(3, 1) + P(4, 2) * P(4, 1)) / 20000;
    int classes = 0;
    for (int d = 1; d <= 2; ++d)
        for (int c = r.Kl_FtempMin(0); c <= r.Kl_FtempMax(0); ++c) {
            const double q = r.Bv_FlowByClass(1, d, c);
            if (q < 0.01) continue;
            // Fan power (W/m²) over ρ·c·q (J/(m³·K) × m³/s per m²).
            const double rise = r.Bv_FanPowerByClass(1, d, c) / (1215.6 * q / 1000) * share;
            EXPECT_NEAR(r.SupplyUnitTemperatureRise(1, d, c) + r.SupplyDuctFrictionHeating(1, d, c),
                        (P(1, 1) + P(1, 2) + P(1, 3)) / 100 * rise, 1e-4)
                << c;
            EXPECT_NEAR(r.ExhaustUnitTemperatureRise(1, d, c) + r.ExhaustDuctFrictionHeating(1, d, c),
                        (P(2, 1) + P(2, 2) + P(2, 3)) / 100 * rise, 1e-4)
                << c;
            EXPECT_GE(r.SupplyFanHeating(1, d, c), 0);
            ++classes;
        }
    EXPECT_GT(classes, 20);
    // A fan's rise is a fraction of a degree to a few degrees.
    const int c = r.Kl_FtempMin(0);
    EXPECT_GT(r.SupplyUnitTemperatureRise(1, 1, c) + r.SupplyFanHeating(1, 1, c), 0.05);
    EXPECT_LT(r.SupplyUnitTemperatureRise(1, 1, c) + r.SupplyFanHeating(1, 1, c), 5);
}

struct PartFixture {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    PlantStatusPoint point;
    PartFixture() {
        point.userDay = 1;
        point.dayPart = 2;
        point.classIndex = 4;
        point.weight = 0.25f;
        point.noData = false;
        RunState& r = p->run;
        r.USERDAY_I = 1;
        r.SupplyFanHeating(1, 2, 4) = 0.4f;
        r.SupplyFanHeating(1, 2, 5) = 0.8f;  // 0.25 × 0.4 + 0.75 × 0.8 = 0.7
        r.SupplyUnitTemperatureRise(1, 2, 4) = r.SupplyUnitTemperatureRise(1, 2, 5) = 1.26f;
        r.ExhaustDuctFrictionHeating(1, 2, 4) = r.ExhaustDuctFrictionHeating(1, 2, 5) = -0.04f;
        p->building.Bv_Totalyta = 1000;
        p->building.Bv_Base(3) = 8;
    }
};

TEST(DuctParts, HeatingLinesAtTheOperatingPoint) {
    PartFixture f;
    const DuctPartWords w;
    const DuctPartTexts before = DuctPartAt(*f.p, f.point, 1, 0, 18, -5, w);
    EXPECT_EQ(before.title, "Supply duct before aggregate");
    EXPECT_EQ(before.heating[2], "Heating due to pressuredrop and friktion = 0.0 °C");
    const DuctPartTexts after = DuctPartAt(*f.p, f.point, 1, 1, 18, -5, w);
    EXPECT_EQ(after.heating[0], "Heating of air in supply fan = 0.7 °C");
    EXPECT_EQ(after.heating[1], "Temperature increasing in aggregate = 1.3 °C");
    for (const std::string& l : after.losses) EXPECT_TRUE(l.empty());  // the loss calculation is off
    const DuctPartTexts exhaust = DuctPartAt(*f.p, f.point, 1, 2, 18, -5, w);
    EXPECT_EQ(exhaust.heating[2], "Heating due to pressuredrop and friktion = 0.0 °C");  // -0.04 without its sign
    const DuctPartTexts last = DuctPartAt(*f.p, f.point, 1, 3, 18, -5, w);
    EXPECT_EQ(last.title, "Exhaust duct after aggregate");
    EXPECT_TRUE(last.heating[0].empty());
    EXPECT_TRUE(DuctPartAt(*f.p, f.point, 1, 4, 18, -5, w).title.empty());
}

TEST(DuctParts, LossLinesOfTheSupplyDuct) {
    PartFixture f;
    VentilationState& v = f.p->ventilation;
    v.HxDataFlat(1, 9) = 1;
    v.HxDataFlat(1, 8) = 60;   // UA to the outdoor air, W/°C
    v.HxDataFlat(1, 10) = 30;  // to the ground
    v.HxDataFlat(1, 12) = 100;  // to a fixed temperature
    v.HxDataFlat(1, 13) = 15;
    v.Bv_HxOptions(1, 4) = v.Bv_HxOptions(1, 6) = 1;
    v.Bv_HxOptions(1, 5) = 2;  // only exactly 1 is on
    const DuctPartWords w;
    // C = 1000 m² × 0.5 l/s,m² × 1.2156 + 0.01 = 607.81 W/°C.
    const DuctPartTexts t = DuctPartAt(*f.p, f.point, 0.5, 1, 18, -5, w);
    EXPECT_EQ(t.losses[0], "Lossis due-to UA to outdoorair = 2.3 °C");  // 23 × 60 / 607.81 = 2.27
    EXPECT_TRUE(t.losses[1].empty());
    EXPECT_EQ(t.losses[2], "Lossis due-to UA to fixtemp = 0.5 °C");  // 3 × 100 / 607.81 = 0.49
    v.Bv_HxOptions(1, 5) = 1;
    EXPECT_EQ(DuctPartAt(*f.p, f.point, 0.5, 1, 18, -5, w).losses[1], "Lossis due-to UA to outdoor = 0.5 °C");
    // The run's user-day type decides, not the point's.
    f.p->run.USERDAY_I = 2;
    EXPECT_TRUE(DuctPartAt(*f.p, f.point, 0.5, 1, 18, -5, w).losses[0].empty());
}

}  // namespace
}  // namespace kd7
