#pragma once
// Own climates the user makes in the climate data window, as changes to the
// project's climate tables: a climate from monthly values (the generator of
// ClimateData2) and the loaded climate moved warmer or colder. Both write the
// class hours, extremes and month tables the calculation starts from, so
// every later run uses them until a climate is loaded again.
#include "climate/ClimateData2.h"
#include "climate/ClimateTables.h"

namespace kd7 {

// Mean outdoor temperature of variant 1 of a class-hour table (day and night
// hours), over classes lo..hi; 0 for a table without hours. Summed wide: a
// class's hours times its index does not fit 16 bits.
double ClassHoursMean(const ClassHoursTable& hours, int lo = -100, int hi = 100);

// Writes the own climate `gen` makes into `tables`: class hours (variants
// 1..5), extremes, month tables, the mode 10..13 of the generator's mode, the
// name "Eget klimat månadsvärden(n)", site number -910..-913 and the monthly
// values (Kv_OwnClimateMonth).
void CommitMonthlyClimate(const ClimateData2& gen, ClimateTables& tables);

enum class ClimateShiftOutcome {
    Restored,   // s = 0: the loaded climate's hours and extremes again
    Shifted,
    TooHigh,    // "För högt medelvärde!"
    TooLow,     // "För lågt medelvärde!"
    OneClass,   // the base climate has all its hours in one class
};

// Moves the loaded climate (Kl_ClassHoursCopy, Kv_RowTableCopy) by s degrees
// into Kl_ClassHours and Kv_RowTable: whole half-degree classes (2s rounded
// half to even), then two passes of a one-wave correction that bring the
// mean to the loaded climate's AverageTemperature + s. The extremes move by
// exactly s. A refused shift changes nothing.
ClimateShiftOutcome ShiftLoadedClimate(ClimateTables& tables, float s);

// Whether `mode` is one of an own climate's (Kl_OwnClimateMode 1, 10..13, 20).
bool IsOwnClimateMode(std::int16_t mode);

// What an own climate changed in the loaded climate's tables, and so what a
// project with one keeps of it across a save: the mode, the climate's
// name and number, the shift, the class hours, the extremes, the month
// tables and the monthly values. The base climate's own tables (the copies
// the shift starts from, the position, the companion tables) are not part
// of it: they come from loading the base site again.
void CopyOwnClimate(const ClimateTables& from, ClimateTables& to);

}  // namespace kd7
