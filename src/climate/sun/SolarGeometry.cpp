/*
 * Computes the sun's position, incidence angles and daily radiation from day, hour and latitude.
 * Altitude runs from Declination through a sine to ArcSin, while daily radiation runs from the
 * sunset cosine through ArcCos to SolarRad. Both inverse functions share one arctangent helper.
 * The CSng calls between steps are part of the result: moving or dropping one changes the last
 * digits.
 */
#include "climate/sun/SolarGeometry.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <cmath>

namespace kd7 {

namespace {
constexpr double kPi = SolarGeometry::Pi;

[[noreturn]] void invalidArgument() { throw KD7Error("Invalid procedure call or argument"); }

// arctan(x / sqrt(1 - x*x)) with the limits at +-1 taken instead of
// dividing by zero.
double atanRatio(double x, double root) {
    // ArcCos(1) arrives here with x = -1 and root 0; the exact negative right angle cancels the
    // one ArcCos adds, giving 0.
    if (root == 0.0) return x > 0 ? 2.0 * std::atan(1.0) : (x < 0 ? -2.0 * std::atan(1.0) : 0.0);
    return std::atan(x / root);
}
}  // namespace

// Day 81 makes a full turn, (81 + 284) * 360 / 365 = 360 degrees, so the result is close to zero,
// though not exactly, because the turn is 6.28.
double SolarGeometry::Declination(std::int32_t day) {
    const double turns = (static_cast<double>(day) + 284.0) * 360.0;
    const float x = CSng(turns / 365.0 / 180.0 * kPi);
    return 23.45 * std::sin(static_cast<double>(x)) / 180.0 * kPi;
}

double SolarGeometry::EquationOfTime(std::int16_t day) {
    const double x = CSng((0.985647 * day + 279.134) * kPi / 180.0);
    const float e = CSng(5.0323 - 430.847 * std::cos(x) + 12.47 * std::cos(2 * x) + 18.25 * std::cos(3 * x) -
                         100.976 * std::sin(x) + 595.275 * std::sin(2 * x) + 3.6858 * std::sin(3 * x) -
                         12.47 * std::sin(4 * x));
    return e;
}

// The hour angle grows 15 degrees an hour from noon, so hour 15 gives 45 degrees. Latitude is in
// radians. A negative sine comes back from ArcSin as -1.57, so the result does not tell how far
// below the horizon the sun is.
float SolarGeometry::SolarAltitude(float hour, std::int16_t day, float latitude) {
    const double w = CSng((static_cast<double>(hour) - 12.0) * 15.0 * kPi / 180.0);
    const double d = Declination(day);
    const float a = CSng(std::sin(d) * std::sin(static_cast<double>(latitude)));
    const float b = CSng(std::cos(d) * std::cos(static_cast<double>(latitude)) * std::cos(w));
    return ArcSin(CSng(static_cast<double>(b) + a));
}

float SolarGeometry::SolarAltitude_Light(float a, float b, float c) {
    return ArcSin(CSng(static_cast<double>(a) + static_cast<double>(b) * c));
}

double SolarGeometry::Grader(double radians) { return radians / kPi * 180.0; }

double SolarGeometry::Radianer(double degrees) { return degrees / 180.0 * kPi; }

float SolarGeometry::Cosinus(double degrees) { return CSng(std::cos(Radianer(degrees))); }

float SolarGeometry::Sinus(double degrees) { return CSng(std::sin(Radianer(degrees))); }

float SolarGeometry::Tangus(double degrees) { return CSng(std::tan(Radianer(degrees))); }

// The check comes before the square root, which would otherwise give NaN. An argument of 1 gives
// about 90.05 degrees, since an exact right angle is divided by 3.14.
float SolarGeometry::ArcSinus(double x) {
    const double q = 1.0 - x * x;
    if (q < 0.0) invalidArgument();
    return CSng(atanRatio(x, std::sqrt(q)) / kPi * 180.0);
}

float SolarGeometry::ArcSin(double x) {
    if (x == 1.0) return RightAngle;
    if (x < 0.0) return -RightAngle;
    if (x > 1.0) invalidArgument();
    return CSng(atanRatio(x, std::sqrt(1.0 - x * x)));
}

// The absolute value keeps the root real when x passes 1: x = 1.25 gives a root of 0.75 and a
// result of about 0.54.
float SolarGeometry::ArcCos(double x) {
    return CSng(atanRatio(-x, std::sqrt(std::fabs(1.0 - x * x))) + 2.0 * std::atan(1.0));
}

float SolarGeometry::CosTata(float a1, float a2, float a3, float a4, float a5) {
    const double s1 = std::sin(a1), s2 = std::sin(a2), s3 = std::sin(a3), s4 = std::sin(a4), s5 = std::sin(a5);
    const double c1 = std::cos(a1), c2 = std::cos(a2), c3 = std::cos(a3), c4 = std::cos(a4), c5 = std::cos(a5);
    return CSng(s1 * s2 * c3 - s1 * c2 * s3 * c4 + c1 * c2 * c3 * s5 + c1 * s2 * s3 * c4 * s5 + c1 * s3 * s4 * c5);
}

float SolarGeometry::CosTata2(float a1, float a2, float a3, float a4, float a5) {
    return CosTata(a1, a2, a3, a4, a5);
}

float SolarGeometry::Tata(float a1, float a2, float a3, float a4, float a5) {
    return ArcCos(CosTata(a1, a2, a3, a4, a5));
}

// The value leaves -1..1 when the sun does not set or rise that day: latitude 1.2 and declination
// 0.4 give about -1.09, which SunsetAngle passes to ArcCos.
float SolarGeometry::CosSunsetAngle(float latitude, float declination) {
    return CSng(-std::tan(static_cast<double>(latitude)) * std::tan(static_cast<double>(declination)));
}

float SolarGeometry::SunsetAngle(float latitude, float declination) {
    return ArcCos(CosSunsetAngle(latitude, declination));
}

double SolarGeometry::SolarRad(std::int16_t day, float solarConstant, float latitude, float declination) {
    const double ws = SunsetAngle(latitude, declination);
    const double f = 1.0 + 0.033 * std::cos(day * 6.28 / 365.0);
    const double lat = latitude, decl = declination;
    return (solarConstant * 86400.0 / kPi) * f *
           (std::cos(lat) * std::cos(decl) * std::sin(ws) + ws * std::sin(lat) * std::sin(decl));
}

}  // namespace kd7
