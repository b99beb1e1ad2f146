/*
 * Checks the degree, angle, area and limit helpers of Trigmetric and the four-point extremes of
 * EqualObjects against values worked out by hand. Exact comparisons stand where a helper must hit
 * one given number, tolerances where rounding can enter. Expected turns rest on pi taken as
 * 3.1416, so they lie slightly off the true ones. The tests share no state and can run in any
 * order.
 */
#include "settings/EqualObjects.h"
#include "base/Trigmetric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace kd7;
using namespace kd7::Trigmetric;

TEST(Trigmetric, PiIsTakenAs31416) {
    EXPECT_EQ(DegToRad(180), 3.1416);
    EXPECT_EQ(static_cast<float>(DegToRad(90)), static_cast<float>(1.5708));
}

TEST(Trigmetric, QuarterTurns) {
    // With pi = 3.1416 each quarter turn overshoots the true one by a known
    // amount d (3.6732e-6 rad per quarter): cos(90) = -sin(d), and so on.
    const double d = 1.5708 - M_PI / 2;
    struct { double deg; double cosv, sinv; } cases[] = {
        {0, 1, 0},
        {90, -std::sin(d), std::cos(d)},
        {180, -std::cos(2 * d), -std::sin(2 * d)},
        {270, std::sin(3 * d), -std::cos(3 * d)},
        {360, std::cos(4 * d), std::sin(4 * d)},
    };
    for (auto c : cases) {
        EXPECT_NEAR(CosDeg(c.deg), c.cosv, 1e-7) << c.deg;
        EXPECT_NEAR(SinDeg(c.deg), c.sinv, 1e-7) << c.deg;
    }
    // The cosine of a right angle is small but not zero, so code that compares it with 0 does not
    // catch the right angle.
    EXPECT_NE(CosDeg(90), 0.0f);
    EXPECT_NEAR(CosDeg(90), -3.6732e-6, 1e-9);
    EXPECT_NEAR(CosDeg(60), 0.5, 1e-5);
}

TEST(Trigmetric, ArcSinIncludingItsEnds) {
    EXPECT_NEAR(ArcSin(0.5), M_PI / 6, 1e-6);
    EXPECT_EQ(ArcSin(0), 0.0f);
    EXPECT_EQ(ArcSin(1), static_cast<float>(1.5708));
    EXPECT_EQ(ArcSin(-1), static_cast<float>(-1.5708));
    // The arc sine has no value above 1, so an argument pushed just past the end by rounding must
    // give the end value and not NaN.
    EXPECT_EQ(ArcSin(1.0000001), static_cast<float>(1.5708));
}

TEST(Trigmetric, LimitsAndOpenInterval) {
    EXPECT_EQ(MaxSng(3, 3), 3.0f);
    EXPECT_EQ(MinSng(2, 5), 2.0f);
    EXPECT_EQ(MaxSng(-1, -2), -1.0f);
    EXPECT_FALSE(Between(5, 5, 10));
    EXPECT_FALSE(Between(10, 5, 10));
    // The bounds may come in either order.
    EXPECT_TRUE(Between(7, 10, 5));
    EXPECT_TRUE(Between(7, 5, 10));
    EXPECT_FALSE(Between(11, 5, 10));
    EXPECT_EQ(Distance(0, 0, 3, 4), 5.0f);
}

TEST(Trigmetric, DirectionAngles) {
    // The arguments run end x, start x, end y, start y. With no difference in x the sign of the y
    // difference picks Pi / 2 or -Pi / 2; two equal points give Pi / 2.
    EXPECT_EQ(DirectionAngle(0, 0, 1, 0), Pi / 2);
    EXPECT_EQ(DirectionAngle(0, 0, -1, 0), -Pi / 2);
    EXPECT_EQ(DirectionAngle(0, 0, 0, 0), Pi / 2);
    EXPECT_EQ(DirectionAngle(-1, 0, 0, 0), Pi);
    EXPECT_DOUBLE_EQ(DirectionAngle(-1, 0, -1, 0), std::atan(1.0) - Pi);
    EXPECT_DOUBLE_EQ(DirectionAngle(1, 0, 1, 0), std::atan(1.0));
    EXPECT_DOUBLE_EQ(DirectionAngle(3, 2, 5, 4), std::atan(1.0));  // from (2,4) to (3,5)
}

TEST(Trigmetric, PointAngleSeenFromTheCentre) {
    const PlanPoint c{10, 20};
    struct { PlanPoint p; float angle, radius; } cases[] = {
        {{9.95f, 20.05f}, 0, 0},
        {{10, 23}, static_cast<float>(Pi / 2), 3},
        {{10, 17}, static_cast<float>(-Pi / 2), 3},
        {{14, 20}, 0, 4},
        {{6, 20}, static_cast<float>(Pi), 4},
        {{13, 24}, static_cast<float>(std::atan(4.0 / 3)), 5},
        {{13, 16}, static_cast<float>(-std::atan(4.0 / 3)), 5},
        {{7, 24}, static_cast<float>(Pi - std::atan(4.0 / 3)), 5},
        {{7, 16}, static_cast<float>(std::atan(4.0 / 3) - Pi), 5},
    };
    for (auto k : cases) {
        // Starts at a value no radius can have, which shows that r is written even for a point too
        // near the centre to have a direction: offsets of 0.05 give 0 for both.
        float r = -1;
        EXPECT_NEAR(PointAngle(k.p, c, r), k.angle, 1e-6) << k.p.X << "," << k.p.Y;
        EXPECT_NEAR(r, k.radius, 1e-5);
    }
}

TEST(Trigmetric, CentreTriangleAndSegment) {
    std::vector<PlanPoint> pts = {{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    auto c = CentrePoint(pts);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->X, 2.0f);
    EXPECT_EQ(c->Y, 1.0f);
    EXPECT_FALSE(CentrePoint({}));
    EXPECT_EQ(TriangleArea(0, 0, 4, 0, 0, 3), 6);
    EXPECT_EQ(TriangleArea(1, 1, 1, 5, 4, 1), 6);    // vertical base
    EXPECT_EQ(TriangleArea(0, 0, 1, 1, 2, 2), 0);    // degenerate
    EXPECT_NEAR(TriangleArea(0, 0, 5, 1, 2, 4), 9, 1e-9);
    EXPECT_EQ(TriangleAreaOfPoints({0, 0}, {4, 0}, {0, 3}), 6);
}

TEST(EqualObjects, ExtremesOfFourPoints) {
    PlanPoint a{1, 8}, b{5, 2}, c{-3, 4}, d{5, 9};
    EXPECT_EQ(EqualObjects::MaxCoordOf4(1, a, b, c, d), 5.0f);
    EXPECT_EQ(EqualObjects::MaxCoordOf4(2, a, b, c, d), 9.0f);
    EXPECT_EQ(EqualObjects::MinCoordOf4(1, a, b, c, d), -3.0f);
    EXPECT_EQ(EqualObjects::MinCoordOf4(2, a, b, c, d), 2.0f);
    // Only 1 (X) and 2 (Y) pick a coordinate. Another selector gives 0, which cannot be told from
    // a real coordinate of 0.
    EXPECT_EQ(EqualObjects::MaxCoordOf4(3, a, b, c, d), 0.0f);
    EXPECT_EQ(EqualObjects::MinCoordOf4(0, a, b, c, d), 0.0f);
}
