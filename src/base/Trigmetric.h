#pragma once
// Degree trigonometry and the plane geometry of the building sketch. Every
// half or quarter turn uses pi as 3.1416, as the stored drawings and their
// orientation classes were made with it. No state of its own: the sketch
// routines take the points' coordinates from the caller.
#include <optional>
#include <span>

namespace kd7 {

// A point of the sketch plan, metres.
struct PlanPoint {
    float X = 0;
    float Y = 0;
};

namespace Trigmetric {

inline constexpr double Pi = 3.1416;

double DegToRad(double x);
float CosDeg(double degrees);
float SinDeg(double degrees);
// Atn(x / sqrt(1 - x^2)); at |x| >= 1 the quarter turn with x's sign.
float ArcSin(double x);
// a when a > b, else b (as a 32-bit float); MinSng likewise.
float MaxSng(double a, double b);
float MinSng(double a, double b);
// v strictly between a and b, in either order.
bool Between(double v, double a, double b);
float Distance(double x1, double y1, double x2, double y2);
// Direction of the vector from (xb, yb) to (xa, ya), in (-pi, pi].
double DirectionAngle(double xa, double xb, double ya, double yb);
// Angle of point p seen from the centre (radians); radius receives its distance
// (0 within 0.1 of the centre, the axis distance near an axis).
float PointAngle(PlanPoint p, PlanPoint centre, float& radius);
// Mean position of the points (body centres or sketch points); nothing when
// there are none, and the caller keeps its old centre.
std::optional<PlanPoint> CentrePoint(std::span<const PlanPoint> points);
double TriangleArea(float x1, float y1, float x2, float y2, float x3, float y3);
double TriangleAreaOfPoints(PlanPoint p1, PlanPoint p2, PlanPoint p3);

}  // namespace Trigmetric
}  // namespace kd7
