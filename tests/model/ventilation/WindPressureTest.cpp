// Wind pressure on the envelope against hand figures: at a constant 5 m/s
// the dynamic pressure is 1.2 · 5² / 2 = 15 Pa, so every surface carries
// 15 c Pa; the form-factor tables at their knots; the roof's two limits.
#include "model/ventilation/WindPressure.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

TEST(WindPressure, ConstantWindGivesFifteenTimesTheFormFactor) {
    WindPressureInput in;  // the window's defaults, factors typed
    const auto r = CalcPressures(in);
    const double c[7] = {0.7, 0.5, 1.2, 0.6, 1.2, 0.6, -0.3};
    for (int j = 0; j < 6; ++j) {
        ASSERT_TRUE(r.pressure[j]) << j;
        EXPECT_NEAR(*r.pressure[j], 15 * c[j], 1e-9) << j;
    }
    // The base has share 0: no pressure shown, not in the means.
    EXPECT_FALSE(r.pressure[6]);
    // Shares 100·4 + 50·2: mean (0.7 + 0.5 + 1.2 + 0.6 + 0.6 + 0.3) · 15 · 100 / 500.
    const double mean = (0.7 + 0.5 + 1.2 + 0.6 + 0.6 + 0.3) * 15 * 100 / 500;
    ASSERT_TRUE(r.mean);
    EXPECT_NEAR(*r.mean, mean, 1e-9);
    double dev = 0;
    const double share[6] = {100, 100, 100, 100, 50, 50};
    for (int j = 0; j < 6; ++j) dev += std::fabs(15 * c[j] - mean) * share[j];
    EXPECT_NEAR(*r.deviation, dev / 500, 1e-9);
}

TEST(WindPressure, WallFormFactorsAtTheKnotsAndBetween) {
    struct Case {
        double angle, factor;
    };
    for (const Case k : {Case{0, 0.4}, Case{45, 0.11}, Case{90, -0.3}, Case{135, -0.35}, Case{180, -0.36},
                         Case{-45, 0.12}, Case{-90, -0.34}, Case{-135, -0.35}, Case{-180, -0.2},
                         Case{22.5, 0.255}, Case{112.5, -0.325}, Case{540, -0.36}, Case{-270, -0.3},
                         Case{360, 0.4}})
        EXPECT_NEAR(FormFactorWall(k.angle), k.factor, 1e-12) << k.angle;
    // Near 90° the factor stays near its 45° value: 0.11 (1 − s) − 0.3 s, s = (15/45)^10.
    const double s = std::pow(15.0 / 45, 10);
    EXPECT_NEAR(FormFactorWall(60), 0.11 * (1 - s) - 0.3 * s, 1e-12);
}

TEST(WindPressure, AutomaticFactorsRoofAndTerrain) {
    WindPressureInput in;
    in.autoForm = true;
    in.incidence = 0;
    auto r = CalcPressures(in);
    EXPECT_DOUBLE_EQ(r.formFactor[0], 0.40);
    EXPECT_DOUBLE_EQ(r.formFactor[1], -0.20);
    EXPECT_DOUBLE_EQ(r.formFactor[2], -0.30);
    EXPECT_DOUBLE_EQ(r.formFactor[3], -0.34);
    EXPECT_DOUBLE_EQ(r.formFactor[6], 0.00);
    in.incidence = 60;
    EXPECT_DOUBLE_EQ(CalcPressures(in).formFactor[0], 0.11);
    // An incidence beyond ±90 counts as ±90.
    in.incidence = 150;
    EXPECT_DOUBLE_EQ(CalcPressures(in).formFactor[0], -0.3);

    for (double d : {90.0, -90.0, 200.0}) {
        EXPECT_NEAR(RoofFormFactor(45, 1, d), -0.6, 1e-12) << d;
        EXPECT_NEAR(RoofFormFactor(20, 2, d), -0.6, 1e-12) << d;
    }
    EXPECT_NEAR(RoofFormFactor(50, 2, 0), -0.5, 1e-12);
    EXPECT_NEAR(RoofFormFactor(50, 2, 45), -0.5, 1e-12);
    for (double d : {0.0, 20.0, -45.0}) EXPECT_NEAR(RoofFormFactor(5, 1, d), -0.5, 1e-12) << d;
    // 40° windward at d = 0: w = 0.5, 0.3 · 0.5 − 0.35 · 0.5.
    EXPECT_NEAR(RoofFormFactor(40, 1, 0), -0.025, 1e-12);
    // Halfway between A and B at 22.5°, halfway from B to −0.6 at 67.5°.
    EXPECT_NEAR(RoofFormFactor(20, 1, 22.5), (-0.425 + -0.475) / 2, 1e-12);
    EXPECT_NEAR(RoofFormFactor(20, 1, 67.5), (-0.475 + -0.6) / 2, 1e-12);

    EXPECT_DOUBLE_EQ(TerrainWindSpeed(0, 5, 3), 5);
    EXPECT_NEAR(TerrainWindSpeed(1, 5, 10), 5 * 0.68 * std::pow(10, 0.17), 1e-12);
    EXPECT_NEAR(TerrainWindSpeed(4, 5, 10), 5 * 0.21 * std::pow(10, 0.33), 1e-12);
}

TEST(WindPressure, NoHeightPointsOrNoSharesShowNoMeans) {
    WindPressureInput in;
    in.points = 0;
    auto r = CalcPressures(in);
    EXPECT_FALSE(r.mean);
    EXPECT_FALSE(r.pressure[0]);
    in.points = 10;
    in.areaShare.fill(0);
    r = CalcPressures(in);
    EXPECT_FALSE(r.mean);
    EXPECT_FALSE(r.deviation);
    for (const auto& p : r.pressure) EXPECT_FALSE(p);
}

}  // namespace
}  // namespace kd7
