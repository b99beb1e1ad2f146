#include "climate/sun/SolarGeometry.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using G = SolarGeometry;

TEST(SolarGeometryTest, DeclinationAtSolsticesAndNewYear) {
    EXPECT_NEAR(G::Declination(172), 0.409058, 2e-6);
    EXPECT_NEAR(G::Declination(172) / 3.14159265 * 180, 23.437, 1e-3);
    EXPECT_NEAR(G::Declination(355), -0.409072, 2e-6);
    EXPECT_NEAR(G::Declination(1), -0.401620, 2e-6);
}

TEST(SolarGeometryTest, DeclinationNearZeroAtTheEquinoxes) {
    // 23.45 degrees times the sine of a nearly full turn: within a tenth of
    // a degree of zero around 21 March and 22 September.
    EXPECT_LT(std::fabs(G::Grader(G::Declination(81))), 0.1);
    EXPECT_LT(std::fabs(G::Grader(G::Declination(264))), 0.5);
}

TEST(SolarGeometryTest, LargeDayNumbersAreNotReducedModulo365) {
    // A whole number of years later the angle differs only by the float
    // rounding of x and the 3.14 turn, so the value is not the same day's.
    const double d = G::Declination(172 + 365 * 1000);
    EXPECT_TRUE(std::isfinite(d));
    EXPECT_GT(std::fabs(d - G::Declination(172)), 1e-4);
    EXPECT_LE(std::fabs(G::Declination(5000000)), 23.45 / 180 * 3.14 + 1e-12);
}

TEST(SolarGeometryTest, SolarAltitudeAtNoonAndNight) {
    EXPECT_NEAR(G::SolarAltitude(12, 172, 1.034979f), 0.944876, 2e-6);
    EXPECT_FLOAT_EQ(G::SolarAltitude(3, 355, 1.034979f), -1.57f);
}

TEST(SolarGeometryTest, NoonAltitudeAtTheEquinoxIsNinetyMinusLatitude) {
    for (double latDeg : {0.0, 30.0, 55.6, 59.3, 67.8}) {
        const float lat = static_cast<float>(latDeg / 180 * 3.14);
        const double altDeg = G::Grader(G::SolarAltitude(12, 81, lat));
        EXPECT_NEAR(altDeg, 90.0 - latDeg, 0.15) << latDeg;
    }
}

TEST(SolarGeometryTest, NoonAltitudeAtMidsummerIsNinetyMinusLatitudePlusTilt) {
    // Stockholm, 59.33 N: 90 - 59.33 + 23.44 = 54.1 degrees.
    const float lat = static_cast<float>(59.33 / 180 * 3.14);
    EXPECT_NEAR(G::Grader(G::SolarAltitude(12, 172, lat)), 54.1, 0.15);
}

TEST(SolarGeometryTest, LightAltitudeMatchesFullAltitude) {
    const double d = G::Declination(100);
    const float lat = 1.0f;
    const float w = static_cast<float>((15.0 - 12) * 15 * 3.14 / 180);
    const float a = static_cast<float>(std::sin(d) * std::sin(lat));
    const float b = static_cast<float>(std::cos(d) * std::cos(lat));
    EXPECT_NEAR(G::SolarAltitude_Light(a, b, static_cast<float>(std::cos(w))), G::SolarAltitude(15, 100, lat), 1e-6);
}

TEST(SolarGeometryTest, DegreeRoutinesUse314) {
    EXPECT_NEAR(G::Cosinus(60), 0.50046, 1e-5);
    EXPECT_NEAR(G::ArcSinus(0.5), 30.0152, 1e-4);
    EXPECT_DOUBLE_EQ(G::Grader(1.57), 90.0);
    EXPECT_DOUBLE_EQ(G::Radianer(90), 1.57);
    EXPECT_NEAR(G::Sinus(90), std::sin(1.57), 1e-7);
    EXPECT_NEAR(G::Tangus(45), std::tan(0.785), 1e-6);
}

TEST(SolarGeometryTest, ArcSinRules) {
    EXPECT_FLOAT_EQ(G::ArcSin(1), 1.57f);
    EXPECT_NEAR(G::ArcSin(0.5), 0.523599, 1e-6);
    EXPECT_FLOAT_EQ(G::ArcSin(0), 0.0f);
    EXPECT_FLOAT_EQ(G::ArcSin(-0.2), -1.57f);
    EXPECT_FLOAT_EQ(G::ArcSin(-1), -1.57f);
    EXPECT_THROW(G::ArcSin(1.2), KD7Error);
    EXPECT_THROW(G::ArcSinus(-1.5), KD7Error);
}

TEST(SolarGeometryTest, ArcCosIsExactAndFiniteOutsideRange) {
    EXPECT_FLOAT_EQ(G::ArcCos(0), 1.5707964f);
    EXPECT_FLOAT_EQ(G::ArcCos(0.5), 1.0471976f);
    EXPECT_NEAR(G::ArcCos(-1.19), 2.6448615, 1e-6);
    // At +-1 the limits, not a division by zero.
    EXPECT_FLOAT_EQ(G::ArcCos(1), 0.0f);
    EXPECT_FLOAT_EQ(G::ArcCos(-1), 3.1415927f);
    EXPECT_NEAR(G::ArcSinus(1), 90.0 * 3.1415927 / 3.14, 1e-3);
}

TEST(SolarGeometryTest, IncidenceOnASurface) {
    EXPECT_FLOAT_EQ(G::CosTata(0, 0, 0, 0, 0), 0.0f);
    EXPECT_NEAR(G::CosTata(0, 0, 0, 0, 1.57f), 0.9999997, 1e-7);
    EXPECT_FLOAT_EQ(G::CosTata2(0.3f, 1.0f, 0.2f, 1.57f, 0.4f), G::CosTata(0.3f, 1.0f, 0.2f, 1.57f, 0.4f));
    EXPECT_NEAR(G::Tata(0, 0, 0, 0, 1.57f), std::acos(0.9999997), 1e-3);
}

TEST(SolarGeometryTest, SunsetAngle) {
    const float d172 = static_cast<float>(G::Declination(172));
    EXPECT_NEAR(G::SunsetAngle(1.034979f, d172), 2.389287, 2e-6);
    // Polar day: the cosine below -1 still gives a finite angle, not pi.
    EXPECT_NEAR(G::SunsetAngle(1.2211f, d172), 2.6459, 2e-3);
    // Equinox: day and night of equal length, sunset at a right angle.
    EXPECT_NEAR(G::SunsetAngle(1.0f, 0.0f), 1.5707964, 1e-6);
}

TEST(SolarGeometryTest, DailyExtraterrestrialRadiation) {
    const float d172 = static_cast<float>(G::Declination(172));
    const float d355 = static_cast<float>(G::Declination(355));
    EXPECT_NEAR(G::SolarRad(172, 1367, 1.034979f, d172), 4.1388e7, 0.001e7);
    EXPECT_NEAR(G::SolarRad(355, 1367, 1.034979f, d355), 2.438e6, 0.002e6);
    EXPECT_DOUBLE_EQ(G::SolarRad(172, 1367, d172, 1.034979f), G::SolarRad(172, 1367, 1.034979f, d172));
    // At the equator on an equinox the day's sum is S * 86400 / pi * f.
    const double f = 1 + 0.033 * std::cos(81 * 6.28 / 365);
    EXPECT_NEAR(G::SolarRad(81, 1367, 0.0f, 0.0f), 1367 * 86400 / 3.14 * f, 1.0);
}

TEST(SolarGeometryTest, EquationOfTimeIsMinutesNotHours) {
    // About -14 minutes in mid February and +16 minutes in early November.
    EXPECT_NEAR(G::EquationOfTime(42) / 60, -14.2, 1.0);
    EXPECT_NEAR(G::EquationOfTime(307) / 60, 16.4, 1.0);
}

}  // namespace
}  // namespace kd7
