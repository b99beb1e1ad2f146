#pragma once
// Numbers written in a pattern, as the result tables, reports and the sketch
// use them: "0" (digit place), "." (decimal sign place, written as the
// given decimal sign), "," between integer digit places (thousands grouping)
// and "E+00" (exponent with sign and at least two digits). Rounding to the
// last shown place goes half away from zero on the decimal value of the
// number, taken to the significant digits its type holds (15 for a double,
// 7 for a 32-bit float), so 2.675 gives 2.68 in "0.00". Never the C locale.
#include <string>
#include <string_view>

namespace kd7 {

inline constexpr int kDoubleDigits = 15;
inline constexpr int kSingleDigits = 7;

std::string FormatPattern(double value, std::string_view pattern, char decimalSign = '.',
                          int significantDigits = kDoubleDigits);
inline std::string FormatPattern(float value, std::string_view pattern, char decimalSign = '.') {
    return FormatPattern(static_cast<double>(value), pattern, decimalSign, kSingleDigits);
}

// "0." followed by n zeros ("0" when n is 0 or less).
std::string DecimalsPattern(int n);

// The general text form: the significant digits the type holds, trailing
// zeros dropped, no decimal sign without decimals, exponent form (1.5E-07,
// 1E+15) only where the plain form would need more places.
std::string GeneralText(double value, char decimalSign = '.', int significantDigits = kDoubleDigits);
inline std::string GeneralText(float value, char decimalSign = '.') {
    return GeneralText(static_cast<double>(value), decimalSign, kSingleDigits);
}

}  // namespace kd7
