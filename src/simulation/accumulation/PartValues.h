#pragma once
// Small helpers that set, total and clear the period values (0 whole day,
// 1 day part, 2 night part) of one result item. The collection steps after
// the class loop fill nearly every item through SetPartDayNight; the driver
// clears the year set's balance items with ClearYearParts when the program
// ends during a run.
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"

namespace kd7 {

// Day and night power, maximum power and energy of an item, and its
// whole-day values: the larger power, the summed energy (each energy limited
// to 1E12 where it is stored).
void SetPartDayNight(FysikalClass& item, double dayPower, double nightPower, double dayEnergy,
                     double nightEnergy);
// Re-sets an item to its own day and night power and energy.
void ResetPartDayNight(FysikalClass& item);
// Whole-day power, maximum power and energy from the day and night values;
// the day and night values stay.
void SumPartDayNight(FysikalClass& item);
// Power, energy, both costs and maximum power of all three periods to 0;
// the energy by outdoor class and the names stay.
void ZeroPart(FysikalClass& item);
// ZeroPart on the heating, cooling and electricity items of the year set;
// the gains, loss tables, load tables and primary-energy items keep theirs.
void ClearYearParts(ResultatClass& yearSet);

}  // namespace kd7
