#pragma once
// The shape of one month of an own climate from monthly values: the class
// weights the generator spread that month's day and night part over, as per
// cent of their largest, against the outdoor temperature. The own-climate
// window draws it beside the monthly grid after every edit.
#include "climate/ClimateData2.h"

#include <array>
#include <utility>
#include <vector>

namespace kd7 {

struct ClimateMonthProfile {
    // The temperature axis: the own climate's extremes, at least -30 .. 30,
    // with 5 degrees to spare on each side.
    double left = -35, right = 35;
    // Day (0) and night (1) part: (°C, per cent) from the axis's start; empty
    // when the part of the shown month has no weights (month 0 has none).
    std::array<std::vector<std::pair<double, double>>, 2> curve;
};

ClimateMonthProfile MonthProfile(const ClimateData2& gen);

}  // namespace kd7
