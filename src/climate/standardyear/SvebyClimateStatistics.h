#pragma once
// What the standard-year climate window shows about the project's class
// hours: for the whole year, its day part or its night part, the
// temperature exceeded during three warm and three cold shares of the
// hours (share mode) or the hours at or above and at or below six
// temperatures (temperature mode), beside the part's highest, mean and
// lowest temperature; and degree hours over a window of outdoor
// temperatures. Plain functions over the table; the window only shows them.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "climate/ClimateClass.h"
#include "climate/ClimateTables.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

// What the standard-year window was last set to (the project's
// Kv_SvebyClimateSet): 0..5 shares, 6 degree-hour kind, 7 Tind, 8 and 9 the
// temperature window, 10..15 temperatures, 16 mode, 17 part of the day.
using SvebyStatSettings = FixedArray<float, Dim<0, 17>>;

// 0 the whole year, 1 the day part, 2 the night part.
double SvebyHoursInClass(const ClassHoursTable& hours, int part, int k);

// A typed field: point or comma, blanks ignored, empty is 0; none when it
// is no number.
std::optional<float> SvebyNumber(const std::string& text);

struct SvebyStatisticsTable {
    // Rows 0..8: 0 highest, 4 mean, 8 lowest; inputs 0..2 feed rows 1..3,
    // inputs 3..5 rows 5..7. "–" where a row has no answer.
    std::array<std::string, 9> caption, value, unit;
    std::array<std::string, 6> hours;  // beside each input
    std::string total;                 // "Antal timmar totalt är …" (the part's hours)
};

// The table for `part` in share mode (`shareMode`) or temperature mode, from
// the six inputs as typed. The inputs that are numbers are stored in
// `settings` (elements 0..5 or 10..15), and the mode in element 16. The
// captions are in the language of `texts` (none: the built-in Swedish).
SvebyStatisticsTable SvebyStatistics(const ClassHoursTable& hours, const ClimateClass& climate, int part,
                                     bool shareMode, const std::array<std::string, 6>& inputs,
                                     SvebyStatSettings& settings, char decimalSign = '.', const Texts& texts = {});

struct WindowDegreeHours {
    bool valid = false;  // false when the day or the night part has no hours
    double day = 0, night = 0;  // K·h, scaled to 3650 day and 5110 night hours
    double sum() const { return day + night; }
};

// Kind 0 heating (classes below tind count tind - T), 1 cooling (above tind
// count T - tind), 2 both (every class counts T - tind). Only classes whose
// temperature lies from `lower` to `upper` count, each once; limits beyond
// ±50 °C are the table's ends.
WindowDegreeHours SvebyDegreeHours(const ClassHoursTable& hours, int kind, float tind, double lower, float upper);

// The lowest and highest class of that window (lo > hi: none).
std::pair<int, int> SvebyDegreeHourClasses(double lower, float upper);

}  // namespace kd7
