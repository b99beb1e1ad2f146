// The interior mass's cooling and warming curve against e^(−k·h) by hand.
#include "model/envelope/records/InternalMassCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kd7::test {
namespace {

TEST(InternalMassCurve, FallsTenHoursThenRisesBackTowardsTen) {
    const auto c = InternalMassCurve(0.1);
    ASSERT_EQ(c.size(), 25u);
    EXPECT_DOUBLE_EQ(c[0].second, 10);
    EXPECT_NEAR(c[1].second, 9.048374, 1e-6);   // 10·e^(−0.1)
    EXPECT_NEAR(c[10].second, 3.678794, 1e-6);  // 10·e^(−1)
    // One hour of heat: 10 − (10 − 3.6788)·e^(−0.1).
    EXPECT_NEAR(c[11].second, 10 - (10 - 3.678794) * 0.904837, 1e-5);
    for (std::size_t h = 1; h <= 10; ++h) EXPECT_LT(c[h].second, c[h - 1].second) << h;
    for (std::size_t h = 11; h <= 24; ++h) EXPECT_GT(c[h].second, c[h - 1].second) << h;
    EXPECT_LT(c[24].second, 10);
    // No heat loss at all: a flat line; a bad factor: no curve.
    for (const auto& [h, y] : InternalMassCurve(0)) EXPECT_DOUBLE_EQ(y, 10) << h;
    EXPECT_TRUE(InternalMassCurve(-1).empty());
    EXPECT_TRUE(InternalMassCurve(std::numeric_limits<double>::quiet_NaN()).empty());
}

}  // namespace
}  // namespace kd7::test
