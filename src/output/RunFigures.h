#pragma once
// The figure each quantity of a run prints at given decimals, worked out
// once per run, so that the text, the result workbook and the printed pages
// that print a quantity at the same decimals print one figure of it: where
// a group must give a digit, a figure another output already prints is fixed
// for it, and another part or the group's decimals give.
#include "base/RunFigureTable.h"

#include <optional>
#include <string>
#include <vector>

namespace kd7 {

struct CalculationSummary;

// A run's figure in whole last digits (units of 10^-decimals) as every
// output rounds it: half away from zero on the decimal digits its
// single-precision result holds (7.75625 kWh/m² at four decimals is 7.7563,
// the electricity's 54.604450 is 54.6045 in the text and the workbook alike).
long long RunFigureDigits(double value, int decimals);
// The value as its single-precision result holds it: seven significant
// digits. A workbook cell holds it, so that its number format rounds the
// figure as the text does; NaN and infinities as they are.
double RunFigureValue(double value);

// The figures the text prints of the quantities another output prints too,
// at their decimals, by "section.key" ("balance_items.fans",
// "months.electricity_year"), with the balance's losses positive as the
// workbook's losses are. Empty for a summary that is not current.
RunFigures RunFiguresOf(const CalculationSummary& s);

// Parts beside their total at `decimals` where some are fixed (`fixed[i]`
// set: that part's figure, whole last digits): the fixed ones stay, the open
// ones each their own rounding but for the fewest, nearest half a digit
// (those in `keep` last), moved by one last digit toward their value so that
// all add up to the total's own rounding. Nothing where the open parts cannot
// make it up so. Figures as shown values (digits / 10^decimals).
std::optional<std::vector<double>> PartsBesideFixed(const std::vector<double>& parts,
                                                    const std::vector<std::optional<long long>>& fixed, double total,
                                                    int decimals, const std::vector<bool>& keep = {});

}  // namespace kd7
