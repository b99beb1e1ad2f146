/*
 * Samples the two exponentials at whole hours, 25 points in all; the warming part starts from the
 * level reached at hour 10, so the curve has no jump.
 */
#include "model/envelope/records/InternalMassCurve.h"

#include <cmath>

namespace kd7 {

std::vector<std::pair<double, double>> InternalMassCurve(double k) {
    std::vector<std::pair<double, double>> points;
    if (!std::isfinite(k) || k < 0) return points;
    points.emplace_back(0.0, 10.0);
    for (int h = 1; h <= 10; ++h) points.emplace_back(h, 10.0 * std::exp(-k * h));
    const double y10 = points.back().second;
    for (int h = 11; h <= 24; ++h) points.emplace_back(h, 10.0 - (10.0 - y10) * std::exp(-k * (h - 10)));
    return points;
}

}  // namespace kd7
