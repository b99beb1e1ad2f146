#pragma once
// The own climate made from twelve monthly values: the month model, the
// generator that turns each month into hours per half-degree class (`DOO`,
// `SetMD`) and the extremes it derives. The own-climate window fills
// `MonthTable` from its grid and shows the result; the built-in sites are
// made with the same generator.
#include "climate/ClimateTables.h"
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

class ClimateData2 {
public:
    // Generation modes: 0 means only; 1 means and one variation; 2 means and
    // variations per part; 3 day and night maximum and minimum.
    enum Mode : int { MeanOnly = 0, MeanAndVariation = 1, MeanAndPartVariation = 2, MaxAndMin = 3 };

    static constexpr int kMonthDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

    ClimateData2();

    // Columns 1..4 of months 1..12 hold the grid values; column 1 of rows
    // -1..-4 the extremes of the last generation (highest day, lowest day,
    // highest night, lowest night part).
    DynArray<float, 2> MonthTable{{{{1, 10}, {-5, 12}}}};
    // Day (0) and night (1) weight of each class per month: generator scratch.
    DynArray<float, 3> ClassWeights{{{{0, 12}, {-100, 100}, {0, 1}}}};
    std::int16_t ShownMonth = 0;
    int Mode1 = MeanOnly;

    // Regenerates the whole own climate into `tables` (class hours of
    // columns 1..5 and the extremes); `month` only names what a view shows.
    void DOO(std::int16_t month, ClimateTables& tables);
    // The month tables of the climate this generator makes, into `tables`:
    // the hours of each month by class (`Kl_TempDistribution1`: month 0 the
    // year, class 101 the month's sum) and each class's share of its hours
    // in each month (`Kv_MonthPartOfClass`, row 0 both day parts, 1 day, 2
    // night). The year is made month by month, so these are exact.
    void SetMonthTables(ClimateTables& tables) const;
    // Adds one month's hours to the class-hour table.
    void SetMD(std::int16_t month, std::int16_t days, ClimateTables& tables);

    // The simple year description: one set of values for the whole year.
    // value: 0 day mean, 1 night mean, 2 day variation, 3 night variation,
    // 4 day minimum, 5 night minimum, 6 day maximum, 7 night maximum,
    // 8 day-part hours, 9 night-part hours.
    struct SimpleYear {
        float value[10] = {0, 0, 0, 0, 0, 0, 0, 0, 3650, 5110};
        bool maxMin = false;  // minimum and maximum drive, else mean and variation
    };
    // Regenerates the class hours and extremes of `tables` from `y` (each
    // part generated as one part of a month) and writes the derived values
    // back into `y`: minimum and maximum, or mean and variation. Throws
    // RangeError when a class would hold more than 32767 hours.
    void DOOSimple(SimpleYear& y, ClimateTables& tables);

private:
    void SetExtremes(ClimateTables& tables);
    void SpreadPart(std::int16_t month, int part, float m, float w, double hours, ClimateTables& tables);
};

}  // namespace kd7
