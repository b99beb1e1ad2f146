#pragma once
// The steps after a pass's year loop that weight the two user-day types into
// one week (workdays 5/7, the other days 2/7) and the part-year operation of
// the month results.
//
// With combined user-day types the whole-set operations of the driver leave
// the transmission, ventilation and infiltration items out; VentParts (end
// of pass 1) keeps five times their type-1 energies, of the heat they take
// out and of the heat they bring in, and VentPartsWeek (end of pass 2) turns
// the type-2 energies into week means. VentPartsCost adds
// energy, power and energy cost of those items to the week-sum tables with
// the pass's week share. MonthResults scales the month sets of a pass to
// their days of operation and rebuilds the year set from them.
#include "results/ResultState.h"

namespace kd7 {

// Pass 1 of a combined run: WeekLossParts, WeekGainParts and WeekBalanceByTemp
// get five times the type-1 energies (day part 0..2). No result set changes.
void VentParts(ResultState& results, int userDay);
// Pass 2: every weighted energy v becomes (stored + 2 v) / 7; powers, costs
// and energies by class keep the type-2 values.
void VentPartsWeek(ResultState& results, int userDay);

// Adds energy, power and energy cost of every transmission, ventilation and
// infiltration item of the year set (all parts and periods) to the week
// sums, weighted 5/7 for user-day type 1 and 2/7 for any other.
void VentPartsCost(ResultState& results, int dayType);

// Part-year operation (PartYearMode > 0): each month set of `userDay` is
// scaled to OperatingDays(m) / days of the month (a month without operation
// is cleared), and the year set is cleared (SetNew) and rebuilt as their sum
// with the powers as monthly maxima. Does nothing with the mode at 0.
void MonthResults(ResultState& results, int userDay);

// The share of month m (1..12) that part-year operation keeps, as
// MonthResults scales it: days of operation over the month's days, 0 for a
// month without operation; 1 with the mode at 0. The steps that set a
// month's hot water, extra electricity and the supply units' energies after
// MonthResults scale by the same share.
double PartYearShare(const ResultState& results, int m);

// One value from a workday value a and an other-days value b:
// selector 0 the week mean (5a + 2b) / 7, 1 the marker -9999, -1 and 2 a,
// 3 b, 4 a + b, anything else -1000 - selector.
float CombineDayTypeValues(double a, double b, double selector);

}  // namespace kd7
