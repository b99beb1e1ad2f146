// The average U-value window filled with the project's envelope: its Um is
// the hand calculation's Σ U·A / Σ A, bridges included, and the check's.
#include "model/regulation/gui/ProjectAverageU.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Roof 100 m² at 0.2, four facades of 50 m² at 0.3 with 10 m² of windows
// at 1.5 each, base 100 m² at 0.25; nothing else.
BuildingInput SmallHouse() {
    BuildingInput b;
    for (int i = 0; i <= 8; ++i) b.Bv_Roof(i) = 0;
    b.Bv_Roof(0) = 100, b.Bv_Roof(2) = 0.2f;
    for (int d = 0; d <= 3; ++d) {
        for (int i = 0; i <= 3; ++i) b.Bv_Wall(d, i) = 0, b.Bv_Window(d, i) = 0;
        b.Bv_Wall(d, 0) = 50, b.Bv_Wall(d, 2) = 0.3f;
        b.Bv_Window(d, 0) = 10, b.Bv_Window(d, 2) = 1.5f;
        b.Bv_PortArea(d) = 0, b.Bv_PortUVal(d) = 0;
    }
    b.Bv_Base(0) = 100, b.Bv_Base(2) = 0.25f;
    return b;
}

TEST(ProjectAverageU, TheWindowsUmIsTheHandCalculationsAndTheChecks) {
    const BuildingInput b = SmallHouse();
    struct Case {
        const char* what;
        BridgeTotals bridges;
        double um;
    };
    BridgeTotals linear, area, point;
    linear.lengthUA[1] = 8;                              // south facade: 8 W/°C of linear bridges
    area.areaBridgeArea[0] = 10, area.areaUA[0] = 5;     // 10 m² of the roof at 0.5 W/m²°C
    point.pointUA[5] = 2;                                // base: 2 W/°C of point bridges
    // Roof 20, walls 4 × (40 × 0.3 + 10 × 1.5) = 108, base 25: 153 W/°C over 400 m².
    const Case cases[] = {
        {"no bridges", {}, 153.0 / 400},
        {"linear", linear, 161.0 / 400},
        {"area", area, (153.0 - 10 * 0.2 + 5) / 400},
        {"point", point, 155.0 / 400},
    };
    for (const Case& c : cases) {
        const AverageUValue m = ProjectAverageUValue(b, c.bridges);
        ASSERT_TRUE(m.um().has_value()) << c.what;
        EXPECT_NEAR(*m.um(), c.um, 1e-6) << c.what;
        EXPECT_NEAR(*m.um(), CalcUmWithBridges(b, c.bridges), 1e-6) << c.what;
        EXPECT_NEAR(m.surfaceArea(), 400, 1e-9) << c.what;
    }
    EXPECT_EQ(ProjectAverageUValue(b, area).umText('.'), "0.390");  // 156 / 400
    EXPECT_EQ(ProjectAverageUValue(b, area, ',').umText(','), "0,390");
}

TEST(ProjectAverageU, AnEnvelopeWithoutAreaHasNoUm) {
    BuildingInput b = SmallHouse();
    b.Bv_Roof(0) = 0, b.Bv_Base(0) = 0;
    for (int d = 0; d <= 3; ++d) b.Bv_Wall(d, 0) = 0, b.Bv_Window(d, 0) = 0;
    EXPECT_EQ(ProjectAverageUValue(b, {}).umText('.'), "–");
}

}  // namespace
}  // namespace kd7
