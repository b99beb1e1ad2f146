// Infiltration from a pressure test against hand figures: 0.6 l/s·m² at
// 50 Pa over 1000 m² is 600.01 l/s (the flow box's 0.00001 included),
// C = 50 / 600.01^1.5 = 0.0034020; at 5 Pa mean wind pressure over half the
// envelope (5 / C)^(2/3) / 2 = 64.63 l/s, 0.465 air changes in 500 m³; the
// stack effect of 10 m and 20 K adds 0.0435 · 10 · 20 / 2 = 4.35 Pa,
// (9.35 / C)^(2/3) / 2 = 98.10 l/s, 0.706 per hour.
#include "model/ventilation/PressureTestInfiltration.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

PressureTestInput Reference() {
    PressureTestInput in;
    in.flow = 0.6;
    in.testPressure = 50;
    in.location = WindLocation::Normal;
    in.envelopeArea = 1000;
    in.floorArea = 400;
    in.volume = 500;
    in.height = 10;
    in.tempDiff = 20;
    return in;
}

TEST(PressureTestInfiltration, ReferenceBuildingMatchesTheHandFigures) {
    const auto r = WindCalculation(Reference());
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->testFlow, 600.01, 1e-9);
    EXPECT_NEAR(r->coefficient, 0.0034020, 5e-7);
    EXPECT_NEAR(r->flowLs[0], 64.63, 0.01);
    EXPECT_NEAR(r->flowLs[1], 98.10, 0.01);
    EXPECT_NEAR(r->airChanges[0], 0.4653, 0.0005);
    EXPECT_NEAR(r->airChanges[1], 0.7063, 0.0005);
    EXPECT_NEAR(r->perEnvelope[0], 0.06463, 1e-5);
    EXPECT_NEAR(r->perFloor[1], 98.10 / 400, 1e-4);
    EXPECT_NEAR(r->total[1], 98.10, 0.01);
}

TEST(PressureTestInfiltration, LocationsUnitsAndMissingInputs) {
    struct Case {
        const char* what;
        WindLocation location;
        double pressure;  // expected mean wind pressure
    };
    for (const Case c : {Case{"exposed", WindLocation::Exposed, 10}, Case{"normal", WindLocation::Normal, 5},
                         Case{"own", WindLocation::Own, 7.5}, Case{"as at the test", WindLocation::AsAtTest, 50}}) {
        PressureTestInput in = Reference();
        in.location = c.location;
        in.ownWindPressure = 7.5;
        in.tempDiff = 0;
        const auto r = WindCalculation(in);
        ASSERT_TRUE(r) << c.what;
        const double d = c.location == WindLocation::AsAtTest ? 1 : 2;
        EXPECT_NEAR(r->flowLs[0], 600.01 * std::pow(c.pressure / 50, 2.0 / 3) / d, 1e-6) << c.what;
        EXPECT_NEAR(r->flowLs[1], r->flowLs[0], 1e-9) << c.what << ": no temperature difference, no stack effect";
    }
    // At the test pressure the wind drives the test flow itself.
    PressureTestInput at = Reference();
    at.location = WindLocation::AsAtTest;
    EXPECT_NEAR(WindCalculation(at)->total[0], 600.01, 1e-6);

    // m³/h: the same measured flow typed in m³/h is 3.6 times less air; the
    // same air in m³/h shows every flow 3.6 times larger.
    PressureTestInput m3h = Reference();
    m3h.unit = LeakFlowUnit::M3hPerEnvelope;
    m3h.flow = 0.6 * 3.6;
    const auto ls = WindCalculation(Reference());
    const auto mh = WindCalculation(m3h);
    ASSERT_TRUE(mh);
    EXPECT_NEAR(mh->testFlow, 600.0, 1e-6);
    EXPECT_NEAR(mh->total[0], ls->total[0] * 3.6, 0.01);
    EXPECT_NEAR(mh->perEnvelope[1], ls->perEnvelope[1] * 3.6, 1e-4);
    EXPECT_NEAR(mh->airChanges[1], ls->airChanges[1], 1e-4);
    PressureTestInput total = Reference();
    total.unit = LeakFlowUnit::LsTotal;
    total.flow = 600;
    EXPECT_NEAR(WindCalculation(total)->flowLs[0], ls->flowLs[0], 2e-3);  // 600 against 600.01 l/s
    total.unit = LeakFlowUnit::M3hTotal;
    total.flow = 600 * 3.6;
    EXPECT_NEAR(WindCalculation(total)->total[0], ls->total[0] * 3.6, 0.01);

    // Nothing to show: no test pressure, no flow, no location, a negative wind.
    PressureTestInput none = Reference();
    none.testPressure = 0;
    EXPECT_FALSE(WindCalculation(none));
    none = Reference();
    none.flow = 0;
    EXPECT_FALSE(WindCalculation(none));
    none = Reference();
    none.location.reset();
    EXPECT_FALSE(WindCalculation(none));
    none = Reference();
    none.location = WindLocation::Own;
    none.ownWindPressure = -20;
    EXPECT_FALSE(WindCalculation(none));
    // Zero areas and volume count as 1 instead of dividing by zero.
    PressureTestInput zero = Reference();
    zero.envelopeArea = zero.floorArea = zero.volume = 0;
    const auto z = WindCalculation(zero);
    ASSERT_TRUE(z);
    EXPECT_TRUE(std::isfinite(z->airChanges[0]));
    EXPECT_NEAR(z->perFloor[0], z->total[0], 1e-12);
}

TEST(PressureTestInfiltration, StackPressureAndLeakFactor) {
    EXPECT_NEAR(StackPressure(10, 20), 4.35, 1e-12);
    // 0.47 and 0.71 air changes: (0.71 / 0.47 − 1) / √20 · 100 = 11.418.
    EXPECT_NEAR(LeakFactorOf(0.47f, 0.71f), 11.418, 0.001);
    // The factor brings the wind-only rate to the stack rate at 20 K.
    const float f = LeakFactorOf(0.47f, 0.71f);
    EXPECT_NEAR(0.47 * (1 + f * std::sqrt(20.0) / 100), 0.71, 1e-5);
    EXPECT_EQ(LeakFactorOf(0.01f, 0.71f), 0.0f);
    EXPECT_EQ(LeakFactorOf(0.0f, 0.71f), 0.0f);
    EXPECT_EQ(LeakFactorOf(-0.005f, 0.71f), 0.0f);
}

}  // namespace
}  // namespace kd7
