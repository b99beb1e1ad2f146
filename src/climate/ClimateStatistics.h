#pragma once
// What the climate data views show about a climate's class-hour table: the
// hours of the year, the mean, the design temperatures exceeded during
// 0.4, 1 and 2 % of the hours (and the cold ones below which 0.4 and 1 % lie),
// and degree hours and days for heating or cooling. Plain functions over the
// table; the windows only show them.
#include "climate/ClimateTables.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kd7 {

struct ClimateFileStatistics {
    std::int32_t H = 0;           // hours of the year (day and night parts)
    std::optional<double> mean;   // none without hours
    std::int32_t N04 = 0, N1 = 0, N2 = 0;  // 0.4, 1 and 2 % of H, rounded half to even
    // Temperatures below which N0.4 and N1 hours lie, and above which N0.4,
    // N1 and N2 lie; a class is the band i/2 .. i/2 + 0.5 with its hours
    // spread evenly. None without hours.
    std::optional<double> cold04, cold1;
    std::optional<double> warm04, warm1, warm2;
};

// From variant 1 of the class hours.
ClimateFileStatistics ClimateFileStatisticsOf(const ClassHoursTable& hours);

struct DegreeHours {
    bool valid = false;  // false when the day or the night part has no hours
    double day = 0, night = 0;  // K·h, scaled to a year of 3650 day and 5110 night hours
    double sum() const { return day + night; }
};

// Heating: classes at or below tlim and below tind count tind - T; cooling:
// classes at or above tlim and above tind count T - tind.
DegreeHours DegreeHoursOf(const ClassHoursTable& hours, bool heating, float tind, float tlim);

// A value with `decimals` decimals, halves away from zero, with the decimal
// sign; "–" for none.
std::string StatisticText(std::optional<double> v, int decimals, char decimalSign = '.');

}  // namespace kd7
