#pragma once
// The standard solar-load distribution and how it is written into a table.
// The program start fills the project's table with it, and the solar-load
// window's reset fills its working copy.
#include "climate/sun/SolarTables.h"

#include <array>

namespace kd7::SolLastData {

// Writes the ten latitude-band values of one row: radiation kind 1..2,
// direction 0..5, season 1..2, storage class 0..3. Each value is rounded
// to a whole number (half to even). An index outside its range, or a value
// that is no 16-bit number, throws RangeError; bands written before stay.
void SetRow(SolarLoadTable& table, int kind, int direction, int season, int storage,
            const std::array<double, 10>& values);

// Writes the 80 standard rows of directions 1..5 (direction 0 is left as it
// was) and sets the storage factors `moveFactor` of every direction to 0,
// 0, 0.1 and 0.5 by storage row. The factors are always the project's own,
// whichever table is filled.
void FillTable(SolarLoadTable& table, SolarMoveFactorTable& moveFactor);

// New tables (NewSolarLoadTable, NewSolarMoveFactorTable) as FillTable fills
// them, and the empty table they start from; made once, for the run, which
// fills every run's table that holds nothing.
struct StandardTables {
    SolarLoadTable empty;
    SolarLoadTable table;
    SolarMoveFactorTable moveFactor;
};
const StandardTables& Standard();

}  // namespace kd7::SolLastData
