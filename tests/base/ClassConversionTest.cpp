#include "base/ClassConversion.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// The three conversions differ exactly at the half-way points and below zero;
// one table puts them side by side.
TEST(ClassConversion, HalfWayPointsAndNegativeTemperatures) {
    struct Case {
        float t;
        int climate;  // 2T, halves to even
        int bin;      // 2T rounded down
        int yearLoop; // Int(2T + 0.49)
    };
    const Case cases[] = {
        {0.0f, 0, 0, 0},
        {0.25f, 0, 0, 0},      // 2T = 0.5
        {0.75f, 2, 1, 1},      // 2T = 1.5
        {1.25f, 2, 2, 2},      // 2T = 2.5
        {20.25f, 40, 40, 40},  // 2T = 40.5
        {20.3f, 41, 40, 41},   // 2T = 40.6
        {20.75f, 42, 41, 41},  // 2T = 41.5
        {-0.25f, 0, -1, -1},   // 2T = -0.5
        {-0.75f, -2, -2, -2},  // 2T = -1.5
        {-1.25f, -2, -3, -3},  // 2T = -2.5
        {-10.2f, -20, -21, -20},
        {-10.3f, -21, -21, -21}, // 2T = -20.6
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClimateClassOfTemp(c.t), c.climate) << "t=" << c.t;
        EXPECT_EQ(IndoorTempBin(c.t), c.bin) << "t=" << c.t;
        EXPECT_EQ(TempToClass(c.t), c.yearLoop) << "t=" << c.t;
    }
}

TEST(ClassConversion, YearLoopClassIsClampedBeyondFortyNinePointSeven) {
    EXPECT_EQ(TempToClass(49.7f), 99);  // 99.4 + 0.49 rounds down to 99
    EXPECT_EQ(TempToClass(49.71f), 100);
    EXPECT_EQ(TempToClass(80.0f), 100);
    EXPECT_EQ(TempToClass(-49.71f), -100);
    EXPECT_EQ(TempToClass(-60.0f), -100);
    EXPECT_EQ(TempToClass(-49.7f), -99);  // -99.4 + 0.49 = -98.91, rounded down
}

}  // namespace
}  // namespace kd7
