#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

using namespace kd7;

TEST(Numerics, FloorAndTruncation) {
    struct { double x, intv, fixv; } cases[] = {
        {-1.5, -2, -1}, {1.5, 1, 1}, {-0.0001, -1, 0}, {2.0, 2, 2}, {-2.0, -2, -2}, {0.9999, 0, 0},
    };
    for (auto c : cases) {
        EXPECT_EQ(Int(c.x), c.intv) << c.x;
        EXPECT_EQ(Fix(c.x), c.fixv) << c.x;
    }
}

TEST(Numerics, BankersRoundingToIntegers) {
    struct { double x; int expect; } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {2.5001, 3}, {-0.4, 0},
    };
    for (auto c : cases) {
        EXPECT_EQ(CInt(c.x), c.expect) << c.x;
        EXPECT_EQ(CLng(c.x), c.expect) << c.x;
    }
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(CInt(-32768.5), -32768);  // half to even stays inside the range
    EXPECT_THROW(CInt(32767.5), RangeError);
    EXPECT_THROW(CInt(-32769), RangeError);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_THROW(CLng(2147483648.0), RangeError);
    EXPECT_THROW(CLng(NAN), RangeError);
}

// Whole doubles, halves to even, against the floating-point unit's own
// round-to-nearest-even (nearbyint in the default mode): the sign of a zero
// result, the neighbours of a half, the edge where every double is whole,
// NaN and the infinities; a changed rounding mode changes nothing.
TEST(Numerics, RoundHalfEvenAsTheNearestEvenWhole) {
    const double two52 = 4503599627370496.0;
    const double cases[] = {0.0, -0.0, 0.5, -0.5, 1.5, -1.5, 2.5, -2.5, 0.49999999999999994, -0.49999999999999994,
                            std::nextafter(2.5, 3.0), std::nextafter(2.5, 2.0), -0.3, 7.0, -7.0, 1e15 + 0.5,
                            -1e15 - 0.5, two52 - 0.5, -(two52 - 0.5), two52 - 1.5, two52, two52 + 1, -two52 - 2,
                            1e300, -1e300, 200.25, -100.75, 2147483647.5, -2147483648.5};
    for (double x : cases) {
        const double expect = std::nearbyint(x);
        const double got = RoundHalfEven(x);
        EXPECT_EQ(got, expect) << x;
        EXPECT_EQ(std::signbit(got), std::signbit(expect)) << x;
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(NAN)));
    EXPECT_EQ(RoundHalfEven(INFINITY), INFINITY);
    EXPECT_EQ(RoundHalfEven(-INFINITY), -INFINITY);
    const int mode = std::fegetround();
    std::fesetround(FE_UPWARD);
    const double up[] = {RoundHalfEven(2.5), RoundHalfEven(-2.5), RoundHalfEven(0.2), RoundHalfEven(-3.5)};
    std::fesetround(mode);
    EXPECT_EQ(up[0], 2.0);
    EXPECT_EQ(up[1], -2.0);
    EXPECT_EQ(up[2], 0.0);
    EXPECT_EQ(up[3], -4.0);
}

// The edges of each type: the last value that cuts into it and the first
// that does not, NaN and the infinities; a refusal names what was read.
TEST(Numerics, WholeFromFileRefusesWhatTheTypeCannotHold) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(WholeFromFile<std::int16_t>(32767.9, "x"), 32767);
    EXPECT_EQ(WholeFromFile<std::int16_t>(-32768.9, "x"), -32768);
    EXPECT_EQ(WholeFromFile<std::int32_t>(2147483647.5, "x"), 2147483647);
    EXPECT_EQ(WholeFromFile<std::int32_t>(-2147483648.5, "x"), -2147483647 - 1);
    EXPECT_EQ(WholeFromFile<int>(-1.5, "x"), -1);
    EXPECT_EQ(WholeFromFile<std::uint8_t>(-0.5, "x"), 0);
    EXPECT_EQ(WholeFromFile<long long>(-9.2e18, "x"), -9200000000000000000LL);
    for (double x : {32768.0, -32769.0, nan, inf, -inf})
        EXPECT_THROW(WholeFromFile<std::int16_t>(x, "x"), FormatError) << x;
    for (double x : {2147483648.0, -2147483649.0, 1e10, -1.18e21, nan})
        EXPECT_THROW(WholeFromFile<std::int32_t>(x, "x"), FormatError) << x;
    for (double x : {-1.0, 256.0}) EXPECT_THROW(WholeFromFile<std::uint8_t>(x, "x"), FormatError) << x;
    for (double x : {9223372036854775808.0, -1e19, inf})
        EXPECT_THROW(WholeFromFile<long long>(x, "x"), FormatError) << x;
    try {
        WholeFromFile<int>(-1.18e21, "the version stamp");
        FAIL();
    } catch (const FormatError& e) {
        EXPECT_STREQ(e.what(), "the version stamp is out of range (-1.18E+21)");
    }
}

TEST(Numerics, SinglePrecisionFields) {
    EXPECT_EQ(CSng(0.1), 0.1f);
    EXPECT_NE(static_cast<double>(CSng(0.1)), 0.1);
    EXPECT_THROW(CSng(1e300), RangeError);
    EXPECT_THROW(CSng(-1e300), RangeError);
    // The largest float and the infinities pass; NaN stays NaN.
    EXPECT_EQ(CSng(std::numeric_limits<float>::max()), std::numeric_limits<float>::max());
    EXPECT_EQ(CSng(-std::numeric_limits<double>::infinity()), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(CSng(std::numeric_limits<double>::quiet_NaN())));
}

TEST(Numerics, RoundToDecimals) {
    EXPECT_DOUBLE_EQ(RoundTo(2.675, 2), 2.68);  // its binary value is just below 2.675
    EXPECT_DOUBLE_EQ(RoundTo(-2.675, 2), -2.68);
    EXPECT_DOUBLE_EQ(RoundTo(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundTo(123.456, 0), 123);
    EXPECT_DOUBLE_EQ(RoundTo(0.0449, 2), 0.04);
}

TEST(Numerics, LeadingNumberOfText) {
    struct { const char* text; double expect; } cases[] = {
        {"12.5 kW", 12.5}, {"  -3", -3}, {"abc", 0}, {"", 0}, {"1 000", 1000}, {"1e3x", 1000},
        {"2,5", 2}, {"+.5", 0.5}, {"&H1F", 31}, {"&O17", 15}, {"1.2.3", 1.2}, {"3E", 3}, {"-", 0},
        // blanks, tabs and line feeds are skipped anywhere, the exponent included
        {"1\n2", 12}, {"1.5E 3", 1500}, {"1.5e- 3", 0.0015}, {"- 2\t5", -25}, {"1.5E1 2", 1.5e12},
        {"\n 7", 7}, {"1\r2", 1}, {"12.5\n\nkW", 12.5},
    };
    for (auto c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.expect) << c.text;
}

TEST(Numerics, NumberToText) {
    EXPECT_EQ(NumberText(2.5), "2.5");
    EXPECT_EQ(NumberText(2.5, ','), "2,5");
    EXPECT_EQ(NumberText(100), "100");
    EXPECT_EQ(NumberText(-0.125), "-0.125");
    EXPECT_EQ(NumberText(0.1 + 0.2), "0.3");  // 15 significant digits hide binary noise
    for (double x : {1.0 / 3.0, 1234.5678, -9.87e-5, 6.02e23})
        EXPECT_NEAR(Val(NumberText(x)), x, std::fabs(x) * 1e-14) << x;
}
