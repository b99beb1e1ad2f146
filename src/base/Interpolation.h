#pragma once
// The interpolations and larger/smaller-of helpers that every subsystem calls
// inside its class and hour loops. No state, nothing allocated. Arithmetic is
// done in the arguments' own type: float arguments give float arithmetic, as
// the stored single-precision tables were computed with.
#include <cmath>
#include <type_traits>

namespace kd7 {

// The line from (x1, y1) to (x2, y2), held at y1 up to and including x1 and at
// y2 from x2 on. For x1 >= x2 it is a step from y1 to y2 at x1 (never a
// division by zero); callers that want a line pass the points with x1 < x2.
template <typename T>
constexpr T Interpolate(T x, T x1, T x2, T y1, T y2) {
    static_assert(std::is_floating_point_v<T>);
    if (x <= x1) return y1;
    if (x1 < x2) {
        if (x >= x2) return y2;
        const T r = (x - x2) / (x1 - x2);
        return y1 * r + y2 * (T(1) - r);
    }
    return y2;
}

// The straight line through (x1, y1) and (x2, y2), extrapolated outside;
// both orders of the points give the same line. Coinciding abscissas give
// the mean of the two values.
template <typename T>
constexpr T LineValue(T x, T x1, T x2, T y1, T y2) {
    static_assert(std::is_floating_point_v<T>);
    if (std::abs(static_cast<double>(x1) - static_cast<double>(x2)) < 1e-12) return (y1 + y2) / T(2);
    const T r = (x - x2) / (x1 - x2);
    return y1 * r + y2 * (T(1) - r);
}

// The larger / smaller of two values; on a tie the first argument.
template <typename T>
constexpr T MaxOf(T a, T b) {
    return a < b ? b : a;
}
template <typename T>
constexpr T MinOf(T a, T b) {
    return b < a ? b : a;
}

// Linear between the winter value (at the winter break temperature) and the
// summer value (at the summer break temperature), flat outside; the summer
// value when the two breaks are closer than 0.1 degrees. The solar step and
// the solar units share it. Computed in double: the result lies between the
// two values.
inline float InterpolateTwoPoint(float x, float yWinter, float ySummer, float winterLimit, float summerLimit) {
    const double xW = winterLimit;
    const double xS = summerLimit;
    if (std::fabs(xS - xW) < 0.1 || x > xS) return ySummer;
    if (x < xW) return yWinter;
    return static_cast<float>(yWinter + (x - xW) * (static_cast<double>(ySummer) - yWinter) / (xS - xW));
}

// A value given at the four compass directions, interpolated linearly to an
// azimuth in degrees. Note the
// order: the value at 270° comes before the value at 180°, as the callers pass
// elements 1..4 of their direction tables. Outside 0..360, and for NaN, 0.
inline float InterpolateByAzimuth(float az, float p0, float p90, float p270, float p180) {
    if (!(az >= 0.0f) || az > 360.0f) return 0.0f;
    if (az == 0.0f) return p0;
    if (az < 90.0f) {
        const float f = az / 90.0f;
        return (1.0f - f) * p0 + f * p90;
    }
    if (az == 90.0f) return p90;
    if (az < 180.0f) {
        const float f = (az - 90.0f) / 90.0f;
        return (1.0f - f) * p90 + f * p180;
    }
    if (az == 180.0f) return p180;
    if (az < 270.0f) {
        const float f = (az - 180.0f) / 90.0f;
        return (1.0f - f) * p180 + f * p270;
    }
    if (az == 270.0f) return p270;
    if (az < 360.0f) {
        const float f = (az - 270.0f) / 90.0f;
        return (1.0f - f) * p270 + f * p0;
    }
    return p0;  // az == 360
}

}  // namespace kd7
