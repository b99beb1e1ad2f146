#pragma once
// The result rows as the result pages print them where a row alone would
// say less than the page: a label of its own (a quantity whose name names
// another on the page), and figures printed at the decimals of the sum they
// stand in, so that the parts add up to the total as printed. The four row printers
// of `Printing` are these with nothing given.
#include <array>
#include <optional>
#include <string>

namespace kd7 {

class FysikalClass;
class Printing;
struct PrintResultRowSpec;
struct PrintResultSources;

struct ResultRowShown {
    // Empty: the quantity's name.
    std::string label;
    // The day, night and whole-day texts; empty: each value formatted alone.
    std::optional<std::array<std::string, 3>> figures;
};

void PrintPowerRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src,
                        const ResultRowShown& shown);
void PrintEnergyRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r, const PrintResultSources& src,
                         const ResultRowShown& shown);
void PrintStoredPowerRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r,
                              const PrintResultSources& src, const ResultRowShown& shown);
void PrintStoredEnergyRowShown(Printing& e, const FysikalClass& q, PrintResultRowSpec& r,
                               const PrintResultSources& src, const ResultRowShown& shown);

// The day, night and whole-day values the energy rows print, in the row's
// unit (and price).
std::array<double, 3> EnergyRowValues(Printing& e, const FysikalClass& q, const PrintResultSources& src);
std::array<double, 3> StoredEnergyRowValues(Printing& e, const FysikalClass& q, const PrintResultRowSpec& r,
                                            const PrintResultSources& src);
// The same of the power rows: the day's, the night's and the whole day's
// largest power.
std::array<double, 3> PowerRowValues(Printing& e, const FysikalClass& q, const PrintResultSources& src);
std::array<double, 3> StoredPowerRowValues(Printing& e, const FysikalClass& q, const PrintResultRowSpec& r,
                                           const PrintResultSources& src);

// The decimals `PrintedFigure` gives a value, and those `StoredFigure`
// gives it (none where the user's significant digits stop above the units).
int PrintedFigureDecimals(double value);
std::optional<int> StoredFigureDecimals(int decimals, double value);
// A value as those two print it at a given number of decimals, each its own
// rounding (the pattern's, halves away from zero, of the value's seven
// digits: the rows' values are single-precision), a zero too
// (a sum's zero part "0.00" beside its other parts, not "0").
std::string PrintedFigureAt(int decimals, double value, char decimalSign);
std::string StoredFigureAt(int decimals, double value, char decimalSign);

}  // namespace kd7
