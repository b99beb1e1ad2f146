#pragma once
// Duration curves of a result quantity over the outdoor-temperature classes
// (the power that is exceeded during so many hours of the year), and the
// coordinate systems and title size of the duration pictures.
#include "base/BoundedArray.h"

#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class FysikalClass;

struct DurationPoint {
    double hours = 0;  // hours of the year with at least this power
    double power = 0;  // W/m²
};

// Classes sorted from the highest mean power down; each class adds its hours.
// `classHours`(p, t): hours of class t in period p (0 whole day, 1 day, 2 night).
// The curve starts at (0, the highest power) and has two points per class.
std::vector<DurationPoint> DurationCurve(const FysikalClass& item,
                                         const FixedArray<float, Dim<0, 2>, Dim<-100, 100>>& classHours,
                                         int period);

}  // namespace kd7
