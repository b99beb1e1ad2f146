#pragma once
// The number texts of result windows, tables, printouts and exports, and the
// small numeric helpers they rest on (significant digits, fractional part,
// coordinates rounded to a step, numbers with a unit prefix, folder and
// extension of a file name). Each call depends only on its arguments; the
// system's decimal sign is passed in.
#include "base/FormatPattern.h"
#include "base/Texts.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

// A table cell: `decimals` above 0 fixed decimals, 0 a whole number, below 0
// that many significant digits; `scale` a power of ten the value is divided
// by; `significant` other than 40 cuts the mantissa to that many digits.
// Works on a 32-bit mantissa, so about seven digits of the value survive.
std::string FormatDecimals(int decimals, double value, int scale = 0, int significant = 40, char decimalSign = '.');

// A chart's figure under the pointer: four significant digits (at most six
// decimals), never fewer decimals than `decimals`, the chart's noise beyond
// them trimmed: 59.532745 is "59.53", 7.756 stays "7.756" with whole-number
// results, 12345.6 with two decimals "12345.6". An infinite or unset value is "–".
std::string FigureUnderPointer(double value, int decimals, char decimalSign = '.');

// Short printed and exported summaries: digits 0..3.
std::string FormatPrintNumber(double value, int digits, char decimalSign = '.');
std::string FormatExcelNumber(double value, int digits, char decimalSign = '.');

// Printed reports. With `significant` the caller's value is rounded to that
// many significant digits and keeps the rounded value.
std::string FormatByType(float& value, std::int16_t decimals, std::optional<std::int16_t> significant = {},
                         char decimalSign = '.');
std::string FormatByType(std::int16_t value);
std::string FormatByType(std::int32_t value);

// 0, 1 and 2 are language texts 369, 370, 371; any other value "0.00".
std::string ExportNumberText(double value, const kd7::Texts& languageText,
                             char decimalSign = '.');

// An editor field's text: the value to at most `decimals` decimals, halves
// away from zero, trailing zeros dropped, so that the field shows no binary
// tail and reads back as what it shows. A value that is exactly a 32-bit
// float (a single-precision slot) is taken at the seven digits it holds.
// Where a field's own decimals are not given, a quantity's usual ones are.
inline constexpr int kUValueDecimals = 3;
inline constexpr int kAreaDecimals = 2;
inline constexpr int kLengthDecimals = 2;
inline constexpr int kTemperatureDecimals = 1;
inline constexpr int kFactorDecimals = 2;
inline constexpr int kHeavinessDecimals = 4;  // the light class is 0.0075
inline constexpr int kPercentDecimals = 1;
std::string FieldNumber(double value, int decimals, char decimalSign = '.');
// True while a box still shows the text FieldNumber gave the stored value
// (spaces around it aside). Such a box stands for the stored value itself,
// not its rounded text, so an OK without a change changes nothing.
bool FieldUnchanged(std::string_view text, double stored, int decimals, char decimalSign = '.');
// No more decimals than the value needs, up to `maxDecimals` (the general
// form of a field whose quantity has no usual precision).
std::string FieldNumberShort(double value, char decimalSign = '.', int maxDecimals = 6);

// value rounded to n significant digits, halves up (-12.5 to 2 digits is -12).
double RoundValue(double value, int significant);
// value cut to `digits` significant digits (toward minus infinity), unless
// the cut value's text would be longer than the value's own.
float GraphResultValue(float value, int digits);
// value minus its whole part toward zero; 0 above 62000 in magnitude.
float FractionPart(double value);
// value rounded to the step: the steps 1, 0.1 ... 0.00001 by their decimals,
// 0 to tenths, any other step to its nearest multiple (halves away from zero).
float FormatCoordinate(float value, float step);
// A value's figure as the pattern "0.00…" of `decimals` shows it, in whole
// last digits, rounded as that pattern rounds (2.675 at 2 decimals is 268).
long long ShownLastDigits(double value, int decimals, int significantDigits = kDoubleDigits);
// Parts beside their total, to be shown each rounded on its own.
struct ShownSum {
    std::vector<double> parts;
    double total = 0;
};
// True when the parts, each shown at `decimals`, add up to the total as shown.
bool AddsUpAsShown(const ShownSum& sum, int decimals, int significantDigits = kDoubleDigits);
// The fewest decimals, from `decimals` up to `maxDecimals`, at which every
// sum adds up as shown; nothing when none does. A finer figure keeps each
// part its own rounding, where moving a part's last digit to make up the
// total would print one quantity two ways.
std::optional<int> DecimalsAddingUp(const std::vector<ShownSum>& sums, int decimals, int maxDecimals,
                                    int significantDigits = kDoubleDigits);
// Parts shown beside their total where they add up at no precision: the
// total keeps its own rounding (the figure a reader finds elsewhere, the
// authority's number) and the parts each their own rounding, but for the
// fewest whose last digit moves by one toward their value so that they add up
// to the total as shown; those moved are the ones whose value lies nearest
// half a digit, so their own figure changes least. A part marked in `keep`
// (a quantity printed on its own elsewhere at these decimals) moves only
// where no other can. Values are the shown figures (digits / 10^decimals);
// all NaN when a figure is no number.
std::vector<double> ShownParts(const std::vector<double>& parts, double total, int decimals,
                               const std::vector<bool>& keep = {}, int significantDigits = kDoubleDigits);
// A table whose rows and columns are both sums, shown as one group where it
// adds up at no precision: the corner its own rounding, the row and column
// totals shown as parts of it (`ShownParts`), and the cells as parts of both
// their row and their column, each moved by the fewest last digits from its
// own rounding, those nearest half a digit first.
struct ShownTableFigures {
    std::vector<std::vector<double>> cells;  // [row][column]
    std::vector<double> rowTotals;
    std::vector<double> columnTotals;
    double corner = 0;
    int decimals = 0;  // the decimals the figures are shown at
};
// Totals marked in `keepRows` / `keepColumns` (printed elsewhere at these
// decimals on their own) keep their own rounding where the others can move;
// among the totals that give or take the corner's digit, those nearest half
// a digit move. Where only kept totals are left to move, a caller that can
// show a decimal more (`finestDecimals` above `decimals`) gets the table at
// that precision where there the totals add up to the corner with every kept
// one its own rounding (`decimals` in the result says which): a figure the
// reader finds elsewhere at these decimals does not move by a digit far from
// half. Otherwise a kept total gives the digit, as it must.
ShownTableFigures ShownTable(const std::vector<std::vector<double>>& cells, const std::vector<double>& rowTotals,
                             const std::vector<double>& columnTotals, double corner, int decimals,
                             const std::vector<bool>& keepRows = {}, const std::vector<bool>& keepColumns = {},
                             int significantDigits = kDoubleDigits, int finestDecimals = -1);
// A factor as shown beside a product: its value and its decimals.
struct ShownFactor {
    double value = 0;
    int decimals = 2;
};
// The fewest decimals, from `decimals` up to `maxDecimals`, for `value` at
// which it, times the factors each as shown, gives the product as shown at
// `productDecimals` ("14.903 * 1.80 => 26.83", not "14.90 * 1.80 => 26.83");
// nothing when none does.
std::optional<int> DecimalsMultiplyingOut(double value, const std::vector<ShownFactor>& factors, double product,
                                          int productDecimals, int decimals, int maxDecimals,
                                          int significantDigits = kDoubleDigits);
// Text before the last path separator ("\" or "/"); "" when none.
std::string FolderOfPath(std::string_view path);
// Text before the last "."; the whole name when none.
std::string NameWithoutExtension(std::string_view name);

}  // namespace kd7
