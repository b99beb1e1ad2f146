#include "base/Interpolation.h"

#include <gtest/gtest.h>

#include <limits>

namespace kd7 {
namespace {

struct InterpCase {
    double x, x1, x2, y1, y2, expected;
};

TEST(Interpolate, HeldLineStepAndReverseOrder) {
    const InterpCase cases[] = {
        {5, 0, 10, 100, 200, 150},    // inside: linear
        {0, 0, 10, 100, 200, 100},    // at x1: y1
        {-3, 0, 10, 100, 200, 100},   // below: held at y1
        {10, 0, 10, 100, 200, 200},   // at x2: y2
        {12, 0, 10, 100, 200, 200},   // beyond: held at y2
        {5, 5, 5, 1, 2, 1},           // x1 = x2: x on the step takes y1
        {6, 5, 5, 1, 2, 2},           // ... and above it y2, no division by zero
        {5, 10, 0, 100, 200, 100},    // x1 > x2: y1 up to x1
        {11, 10, 0, 100, 200, 200},   // ... y2 above it
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Interpolate(c.x, c.x1, c.x2, c.y1, c.y2), c.expected) << "x=" << c.x << " x1=" << c.x1 << " x2=" << c.x2;
    }
}

TEST(Interpolate, SinglePrecisionArithmeticStaysFloat) {
    static_assert(std::is_same_v<decltype(Interpolate(1.0f, 0.0f, 2.0f, 0.0f, 1.0f)), float>);
    EXPECT_FLOAT_EQ(Interpolate(0.5f, 0.0f, 2.0f, 10.0f, 30.0f), 15.0f);
}

TEST(LineValue, ExtrapolatesBothOrdersAndMeansOnCoincidingPoints) {
    const InterpCase cases[] = {
        {15, 0, 10, 100, 200, 250},   // extrapolated
        {-5, 0, 10, 100, 200, 50},
        {15, 10, 0, 200, 100, 250},   // the same line with the points swapped
        {5, 0, 10, 100, 200, 150},
        {-7, 2, 2, 1, 4, 2.5},        // x1 = x2: the mean for any x
        {99, 2, 2, 1, 4, 2.5},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(LineValue(c.x, c.x1, c.x2, c.y1, c.y2), c.expected) << "x=" << c.x;
    }
}

TEST(MaxOfMinOf, TiesReturnTheFirstArgument) {
    EXPECT_EQ(MaxOf(3, 2), 3);
    EXPECT_EQ(MinOf(2, 1), 1);
    const double negZero = -0.0;
    // On equal values the first argument comes back (the sign of zero shows which).
    EXPECT_TRUE(std::signbit(MaxOf(negZero, 0.0)));
    EXPECT_TRUE(std::signbit(MinOf(negZero, 0.0)));
    EXPECT_FALSE(std::signbit(MaxOf(0.0, negZero)));
}

TEST(InterpolateByAzimuth, QuadrantsEndsAndOutside) {
    // p0 = 10, p90 = 20, p270 = 40, p180 = 30 (270 before 180).
    struct Case {
        float az, expected;
    };
    const Case cases[] = {
        {0, 10},  {45, 15}, {90, 20},  {135, 25}, {180, 30}, {225, 35},
        {270, 40}, {315, 25}, {360, 10}, {-1, 0},   {361, 0},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(InterpolateByAzimuth(c.az, 10, 20, 40, 30), c.expected) << "az=" << c.az;
    }
    EXPECT_EQ(InterpolateByAzimuth(std::numeric_limits<float>::quiet_NaN(), 10, 20, 40, 30), 0.0f);
}

}  // namespace
}  // namespace kd7
