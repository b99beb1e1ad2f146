#pragma once
// The extreme values of the climate and of the calculated indoor climate,
// for the day part (10 h) and the night part (14 h): the highest and lowest
// value of a quantity, and either the hours of the year at or above five
// levels (level mode) or the level reached during five hour counts (time
// mode). Works only on the statistics the last calculation left; runs no
// calculation of its own.
#include "base/BoundedArray.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

// The statistics of the last run the extreme values read. Day part p: 1 the
// day part, 2 the night part (0 the whole day, where filled). Classes are
// half degrees, t/2 °C.
struct ExtremeStatistics {
    FixedArray<float, Dim<0, 2>> outdoorMax{}, outdoorMin{};  // outdoor air temperature, °C
    FixedArray<float, Dim<0, 2>> dampedMax{}, dampedMin{};    // damped outdoor temperature, °C
    FixedArray<int, Dim<0, 2>> outdoorClassMax{}, outdoorClassMin{};
    FixedArray<int, Dim<0, 2>> dampedClassMax{}, dampedClassMin{};
    // Hours of the day part per class of the outdoor and of the damped temperature.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> outdoorHours{}, dampedHours{};
    // Sum of the damped hours of each day part (about 3650 and 5110).
    FixedArray<float, Dim<0, 2>> dampedHoursTotal{};
    // Indoor temperature (u 1 workday, 2 weekend; day part p; damped class t).
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> indoor{};
    // Solar gain W/m² (u, p, class t).
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> solar{};
    int userDay = 1;     // the user-day type current after the run
    bool split = false;  // the project splits its input into workday and weekend
};

enum class ExtremeQuantity { Outdoor = 0, Damped = 1, Indoor = 2, Solar = 3 };
enum class ExtremeMode { Time = 0, Level = 1 };

// One row of the level table; a cell not written holds nothing.
struct ExtremeRow {
    std::optional<std::string> day, night;          // all days
    std::optional<std::string> workDay, workNight;  // workdays (level mode, indoor, split)
    std::optional<std::string> weekDay, weekNight;  // weekend
};

struct ExtremeTables {
    // Top table: max day, min day, max night, min night.
    std::array<std::optional<std::string>, 4> extremes;
    std::array<ExtremeRow, 5> rows;
    // The workday and weekend columns are shown (else covered).
    bool dayTypeColumns = false;
    // The computation stopped on a statistics table the run had not filled.
    bool stopped = false;
};

// The shared reading of a typed number: empty 0, "," as ".", the leading number.
double ExtremeBoxNumber(std::string_view text);
// Ten times the value with its fraction dropped, divided by ten, as plain text ("20", "20.5").
std::string OneDecimalText(double v);
// A scaled hour count shown: its whole part after adding 0.4.
std::string HourCountText(double scaled);
// The class of a level: 2v rounded to the nearest whole number, halves to the even one.
int ExtremeLevelClass(double v);

ExtremeTables ComputeExtremes(const ExtremeStatistics& s, ExtremeQuantity q, ExtremeMode m,
                              const std::array<std::string, 5>& boxes);

// Hours of day part p in which the indoor temperature of user-day type u is
// strictly above T; with the split, 5/7 of them for the workday (dayType 0)
// and 2/7 for the weekend (dayType 1), rounded.
int HoursAboveIndoor(const ExtremeStatistics& s, int p, float T, int u, int dayType);

struct ChartScale {
    int maximum, major, minor;
};
// The vertical scale of the bar chart for its largest bar M.
ChartScale ExtremeChartScale(int M);
// The largest day + night bar of user-day type 1 over 20, 21, ..., 30 °C (at least 1).
int ExtremeChartLargest(const ExtremeStatistics& s, int dayType);

}  // namespace kd7
