/*
 * Computes in double and, for most results, narrows to float only on return; DirectionAngle and
 * the two triangle areas stay double. DirectionAngle and PointAngle both measure counter-clockwise
 * from the positive x axis, but the first tells only the direction while the second also hands
 * back the distance. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "base/Trigmetric.h"

#include <cmath>

namespace kd7::Trigmetric {

double DegToRad(double x) { return x / 180 * Pi; }
float CosDeg(double degrees) { return static_cast<float>(std::cos(DegToRad(degrees))); }
float SinDeg(double degrees) { return static_cast<float>(std::sin(DegToRad(degrees))); }

float ArcSin(double x) {
    // The horizon form passes side / hypotenuse, which reaches 1 (or, by
    // rounding, a little more) when the other side is 0.
    if (x >= 1) return static_cast<float>(Pi / 2);
    if (x <= -1) return static_cast<float>(-Pi / 2);
    // Here |x| is below 1, so the root is above 0: 0.6 gives atan(0.6 / 0.8) = 0.6435.
    return static_cast<float>(std::atan(x / std::sqrt(1 - x * x)));
}

float MaxSng(double a, double b) { return static_cast<float>(a > b ? a : b); }
float MinSng(double a, double b) { return static_cast<float>(a < b ? a : b); }

// A value equal to either end is outside, so with a equal to b nothing is between them.
bool Between(double v, double a, double b) { return (a < v && b > v) || (a > v && b < v); }

float Distance(double x1, double y1, double x2, double y2) {
    return static_cast<float>(std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2)));
}

// Both x values come first, then both y values, unlike Distance, which takes point by point.
double DirectionAngle(double xa, double xb, double ya, double yb) {
    const double dx = xa - xb, dy = ya - yb;
    // A vertical vector would divide by 0 below. Two equal points also end here and give +Pi / 2.
    if (dx > -1e-10 && dx < 1e-10) return dy >= 0 ? Pi / 2 : -Pi / 2;
    const double t = std::atan(dy / dx);
    // atan covers only the right half plane, so a vector to the left is turned by a half turn: dx
    // = -1, dy = 1 gives -0.785 + Pi = 2.356.
    if (dx < 0) return dy >= 0 ? t + Pi : t - Pi;
    return t;
}

float PointAngle(PlanPoint p, PlanPoint centre, float& radius) {
    const float dx = p.X - centre.X, dy = p.Y - centre.Y;
    const bool nearX = std::fabs(dx) < 0.1f, nearY = std::fabs(dy) < 0.1f;
    if (nearX && nearY) {
        radius = 0;
        return 0;
    }
    if (nearX) {
        radius = dy > 0 ? dy : -dy;
        return static_cast<float>(dy > 0 ? Pi / 2 : -Pi / 2);
    }
    if (nearY) {
        radius = dx > 0 ? dx : -dx;
        return dx > 0 ? 0.0f : static_cast<float>(Pi);
    }
    // Both differences are at least 0.1 here. The angle is found for the first quadrant and then
    // mirrored by the signs: (-1, -1) gives t = 0.785 and so t - Pi = -2.356.
    const double t = std::atan(std::fabs(static_cast<double>(dy)) / std::fabs(static_cast<double>(dx)));
    radius = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    if (dx > 0) return static_cast<float>(dy > 0 ? t : -t);
    return static_cast<float>(dy > 0 ? Pi - t : t - Pi);
}

// Each point weighs the same, and a repeated point counts again: x values 0, 0 and 3 give 1.
std::optional<PlanPoint> CentrePoint(std::span<const PlanPoint> points) {
    if (points.empty()) return std::nullopt;
    double sx = 0, sy = 0;
    for (const auto& p : points) {
        sx += p.X;
        sy += p.Y;
    }
    const double n = static_cast<double>(points.size());
    return PlanPoint{static_cast<float>(sx / n), static_cast<float>(sy / n)};
}

// Half the cross product of the two sides from point 1. The absolute value makes the order of the
// corners irrelevant; corners in one line give 0.
double TriangleArea(float x1, float y1, float x2, float y2, float x3, float y3) {
    const double cross = (static_cast<double>(x2) - x1) * (static_cast<double>(y3) - y1) -
                         (static_cast<double>(x3) - x1) * (static_cast<double>(y2) - y1);
    return std::fabs(cross) / 2;
}

double TriangleAreaOfPoints(PlanPoint p1, PlanPoint p2, PlanPoint p3) {
    return TriangleArea(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y);
}

}  // namespace kd7::Trigmetric
