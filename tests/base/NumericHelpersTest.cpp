#include "platform/Errors.h"
#include "base/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kd7;
using namespace kd7::Global;

TEST(NumericHelpers, InterpolationAtItsLimits) {
    EXPECT_EQ(Interpolate(5, 10, 0, 100, 0), 50);
    EXPECT_EQ(Interpolate(9.99999999995, 10, 0, 100, 0), 100);  // within 1e-10 of xHigh
    EXPECT_EQ(Interpolate(-1, 10, 0, 100, 0), 0);
    EXPECT_EQ(Interpolate(11, 10, 0, 100, 0), 100);
    EXPECT_EQ(Interpolate(3, 3, 3, 7, 9), 7);  // no division
    EXPECT_EQ(InterpolateAnyOrder(5, 10, 0, 100, 0), 50);
    EXPECT_EQ(InterpolateAnyOrder(5, 0, 10, 0, 100), 50);
    EXPECT_EQ(InterpolateAnyOrder(-5, 0, 10, 0, 100), 0);
    EXPECT_EQ(InterpolateAnyOrder(15, 0, 10, 0, 100), 100);
    EXPECT_EQ(InterpolateAnyOrder(15, 10, 0, 100, 0), 100);
    EXPECT_EQ(InterpolateAnyOrder(4, 4, 4, 1, 2), 1);
    EXPECT_EQ(InterpolateClamped(4, 4, 4, 1, 2), 1);
    EXPECT_EQ(InterpolateClamped(3, 4, 6, 1, 2), 1);
    EXPECT_EQ(InterpolateClamped(7, 4, 6, 1, 2), 2);
    EXPECT_EQ(InterpolateClamped(5, 4, 6, 1, 2), 1.5);
    EXPECT_EQ(InterpolateClamped(7, 4, 4, 1, 2), 2);
    EXPECT_EQ(InterpolateLinear(15, 0, 10, 0, 100), 150);
    EXPECT_EQ(InterpolateLinear(15, 3, 3, 7, 100), 7);
}

TEST(NumericHelpers, LimitsAndComparisons) {
    EXPECT_EQ(LimitVar(0, -3, 10), 0);
    EXPECT_EQ(LimitVar(0, 12, 10), 10);
    EXPECT_EQ(LimitVar(0, 5, 10), 5);
    EXPECT_EQ(IntChoice(12, 1, 10), 10);
    EXPECT_EQ(IntChoice(5, 1, 10), 5);
    EXPECT_EQ(IntChoice(-5, 1, 10), 1);
    EXPECT_EQ(MaxVar(2, 3), 3);
    EXPECT_EQ(MinVar(2, 3), 2);
    EXPECT_EQ(SignOf(0), 1);
    EXPECT_EQ(SignOf(-0.1), -1);
}

TEST(NumericHelpers, DivisionNeverStopsACalculation) {
    EXPECT_EQ(SafeDivide(5, 0), 0);
    EXPECT_EQ(SafeDivide(6, 3), 2);
    EXPECT_EQ(SafeDivide(-1e300, 1e-300), -1e25);
    EXPECT_EQ(SafeDivide(1e300, -1e-300), -1e25);
    EXPECT_EQ(SafeDivide(-1e300, -1e-300), 1e25);
    EXPECT_EQ(SafeDivideSmall(5, 1e-7), 0);
    EXPECT_EQ(SafeDivideSmall(5, 2), 2.5);
    EXPECT_EQ(SafeDivideSmall(1e308, 1e-5), 1e50);
    EXPECT_EQ(SafeDivideSmall(-1e308, 1e-5), -1e50);
    EXPECT_EQ(DivideSng(-6, 3), 0);
    EXPECT_EQ(DivideSng(6, 0), 1e50);
    EXPECT_EQ(DivideSng(-6, 0), -1e50);
    EXPECT_EQ(DivideSng(0, 0), 1e50);
    EXPECT_EQ(DivideSng(1, 3), static_cast<double>(1.0f / 3.0f));
    EXPECT_EQ(DivideSng(1e300, 1), 1e50);  // beyond a 32-bit float
}

TEST(NumericHelpers, Rounding) {
    EXPECT_DOUBLE_EQ(RoundDown3(-1.2345), -1.234);
    EXPECT_DOUBLE_EQ(RoundBySize(9.87654), 9.876);
    EXPECT_DOUBLE_EQ(RoundBySize(12.3456), 12.34);
    EXPECT_DOUBLE_EQ(RoundSignificant(1234.5, 2), 1200);
    EXPECT_DOUBLE_EQ(RoundSignificant(0.0456, 2), 0.04);
    EXPECT_EQ(RoundSignificant(0, 2), 0);
    EXPECT_EQ(RoundSignificant(-12.5, 2), -12.5);  // negative: the logarithm fails, x comes back
    struct { double x; const char* mode; float expect; } scales[] = {
        {347, "MAX", 400}, {347, "MIN", 300}, {300, "MAX", 300}, {301, "MAX", 400}, {300.5, "MAX", 300},
        {-347, "MAX", -400}, {0, "MAX", 0}, {347, "max", 0}, {0.0347, "MAX", 0.1f}  /* the power is taken toward zero: 10^-1 */,
    };
    for (auto c : scales) EXPECT_FLOAT_EQ(RoundScale(c.x, c.mode), c.expect) << c.x << " " << c.mode;
    EXPECT_EQ(ModReal(7.5, 2), 1.5);
    EXPECT_EQ(ModReal(2, 2), 2);
    EXPECT_EQ(ModReal(-3, 0), -3);
    EXPECT_THROW(ModReal(3, 0), KD7Error);
    EXPECT_THROW(ModReal(1e9, 1), RangeError);
}

TEST(NumericHelpers, FormatSignificantShowsAboutNDigits) {
    struct { double x; int n; const char* expect; } cases[] = {
        {123.4, 3, "123"}, {1.5, 3, "1.50"}, {0.5, 3, "0.500"}, {12345, 3, "12345"}, {10, 3, "10.00"},
        {11, 3, "11.0"},  {0, 2, "0.00"},   {0, 0, "0"},       {-1.5, 3, "-1.50"},
    };
    for (auto c : cases) EXPECT_EQ(FormatSignificant(c.x, static_cast<std::int16_t>(c.n)), c.expect) << c.x;
    EXPECT_EQ(FormatSignificant(1.5, 3, ','), "1,50");
}

TEST(NumericHelpers, AxisSteps) {
    struct { float value; float end, grid, minor; } cases[] = {
        {347, 500, 100, 50}, {150, 200, 100, 20}, {900, 1000, 100, 50}, {0, 1, 0.1f, 0.05f},
        {0.347f, 2, 1, 0.2f}, {1000, 1000, 100, 50},  // ln/ln10 of 1000 is just below 3
    };
    for (auto c : cases) {
        AxisScale s = AxisSteps(c.value, 0);
        EXPECT_FLOAT_EQ(s.scaleEnd, c.end) << c.value;
        EXPECT_FLOAT_EQ(s.gridStep, c.grid) << c.value;
        EXPECT_FLOAT_EQ(s.minorStep, c.minor) << c.value;
        EXPECT_EQ(s.axisStart, 0);
    }
    EXPECT_FLOAT_EQ(AxisSteps(347, -170).axisStart, -200);
    EXPECT_FLOAT_EQ(AxisSteps(347, -200).axisStart, -200);
    EXPECT_FLOAT_EQ(AxisSteps(347, -1e30f).axisStart, -1e30f);  // placed directly, no endless loop
}

TEST(NumericHelpers, DurationScale) {
    struct { double x; float end, step, sub; } cases[] = {
        {3, 5, 1, 0.5f}, {150, 200, 100, 20}, {100, 200, 100, 20}, {0.3, 0.5f, 0.1f, 0.05f},
        {0.15, 0.2f, 0.1f, 0.02f}, {1, 1, 0.2f, 0.1f}, {0.9, 1, 0.2f, 0.1f},
    };
    for (auto c : cases) {
        float step = -1, sub = -1;
        EXPECT_FLOAT_EQ(DurationScale(c.x, step, sub), c.end) << c.x;
        EXPECT_FLOAT_EQ(step, c.step) << c.x;
        EXPECT_FLOAT_EQ(sub, c.sub) << c.x;
    }
    float step = 7, sub = 8;
    EXPECT_EQ(DurationScale(0, step, sub), 1);
    EXPECT_EQ(DurationScale(-5, step, sub), 0);
    EXPECT_EQ(DurationScale(6e20, step, sub), 0);
    EXPECT_EQ(step, 7);
    EXPECT_EQ(sub, 8);
}

TEST(NumericHelpers, CalendarAndTexts) {
    EXPECT_EQ(DaysInMonth(0), 365);
    EXPECT_EQ(DaysInMonth(2), 28);
    EXPECT_EQ(DaysInMonth(4), 30);
    EXPECT_EQ(DaysInMonth(13), 31);
    EXPECT_EQ(DaysInMonth(-1), 31);
    int sum = 0;
    for (std::int16_t m = 1; m <= 12; ++m) sum += DaysInMonth(m);
    EXPECT_EQ(sum, 365);
    EXPECT_EQ(MonthText(0), "År");
    EXPECT_EQ(MonthText(1), "Januari");
    EXPECT_EQ(MonthText(12), "December");
    EXPECT_EQ(MonthText(13), "Periodtyp 13");
    EXPECT_EQ(MonthText(-1), "Periodtyp -1");
    std::tm tm{};
    tm.tm_year = 2024 - 1900, tm.tm_mon = 2, tm.tm_mday = 5, tm.tm_hour = 7, tm.tm_min = 8, tm.tm_sec = 9;
    tm.tm_isdst = -1;
    FixedClock clock(std::chrono::system_clock::from_time_t(std::mktime(&tm)));
    EXPECT_EQ(TimeStamp(clock), "20240305070809");
}
