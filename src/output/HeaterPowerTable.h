#pragma once
// "Effekter i värmare": for every heating unit of the energy-supply set the
// largest power it delivered to radiators, ventilation and hot water, and to
// all three together in one class (not the sum of the three maxima), over
// the outdoor-temperature classes of the last calculation, by user-day type
// (all days, weekdays, weekends) and day part (whole day, day, night); with
// the sum over the units. Reads only.
#include "base/BoundedArray.h"

#include <string>
#include <vector>

namespace kd7 {

struct KD7module;

struct HeaterPowerTable {
    // P(a, b, c, u): a 0 all days, 1 weekdays, 2 weekends; b 0 whole day,
    // 1 day part, 2 night part; c 0 the three uses together, 1 radiators,
    // 2 ventilation, 3 hot water; u 1..n the units, 0 their sum. kW.
    FixedArray<double, Dim<0, 2>, Dim<0, 2>, Dim<0, 3>, Dim<0, 25>> P{};
    int units = 0;
    std::vector<std::string> names;  // unit 1 first
    // Workdays and weekends are described apart (ventilation, loads or hot
    // water): the weekday and weekend columns are shown.
    bool split = false;
};

HeaterPowerTable HeaterPowerTableOf(const KD7module& project);

// The ten value columns of a row: all days (whole), then day, night, whole
// for all days, weekdays and weekends.
std::vector<double> HeaterPowerColumns(const HeaterPowerTable& t, int c, int u);

}  // namespace kd7
