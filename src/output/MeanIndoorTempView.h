#pragma once
// The mean indoor temperature of the last run over one period of the year,
// split into workdays, weekends and the whole week and into day time,
// night time and the whole day. Only reads the run's accumulated means.
#include "base/Texts.h"

#include <array>
#include <string>

namespace kd7 {

struct RunState;

// Periods: 0 the whole year, 1..12 the months, 13 and 14 the two half-years.
constexpr int kMeanIndoorPeriods = 15;

// The list entry of period L ("Hela året", "Januari" .. "December",
// "Sommarhalvåret", "Vinterhalvåret") in the language of `texts` (the
// built-in Swedish without one).
std::string MeanIndoorPeriodName(int period, const Texts& texts = {});

struct MeanIndoorTempTexts {
    std::string yearHeading;  // heading of the third column
    // Workday day, weekend day, workday night, weekend night, workday whole
    // day, weekend whole day, week day, week night, week whole day.
    std::array<std::string, 9> values;
    std::array<double, 9> numbers{};
    bool weekSplit = false;  // workdays and weekends were calculated apart
};

// twoDecimals: "0.00" instead of "0.0". A period outside 0..14 is the year.
MeanIndoorTempTexts MeanIndoorTempOf(const RunState& run, int period, bool twoDecimals, const Texts& texts = {},
                                     char decimalSign = '.');

}  // namespace kd7
