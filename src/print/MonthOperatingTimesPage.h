#pragma once
// The page "Månadsdrifttider": in which calendar months the whole building
// and each kind of user (lighting, persons, machines, solar radiation, hot
// water, external electricity users) is in operation, as a share of the
// month in per cent or as days in the month: for each a small bar picture of
// its twelve months, drawn on the page, and a row of month labels with the
// values below them.
#include "print/PageForm.h"

#include <array>
#include <string>

namespace kd7 {

struct LoadState;

// The month table as printed: T(u, m) for user u = 1..7 (stored from 0) and
// month m = 0..12 (0 the year), the texts as the source holds them.
struct MonthTableTexts {
    std::array<std::array<std::string, 13>, 7> T;
    bool percent = true;  // the unit: per cent, else days in the month
};

// The project's stored month table (`Lv_MonthInput`) in its unit
// (`Ll_MonthFlags`(2) 1 per cent, else days), each value as a plain number.
MonthTableTexts MonthTableOf(const LoadState& loads, char decimalSign = '.');

// The bar picture of one user: each bar's box inside the picture, in the
// picture's own units (0..1 across, 0..1 down, bars standing on the bottom).
struct MonthBar {
    double left = 0, top = 0, width = 0, height = 0;
};
// `percentCapacity` is the stored unit mode (every month 100, or its days):
// a user whose months fill the year exactly gets one bar across.
std::array<MonthBar, 12> MonthBars(const std::array<std::string, 13>& row, bool percentCapacity);

// Where the bar picture of user u stands on the page, in page units.
inline constexpr float kMonthBarLeft = 14.5f, kMonthBarWidth = 5, kMonthBarHeight = 0.7f;

// Draws the page on the current page. `percentCapacity` as for MonthBars.
void PrintMonthOperatingTimes(Printing& engine, const MonthTableTexts& table, bool percentCapacity,
                              const PageFormSources& src);

}  // namespace kd7
