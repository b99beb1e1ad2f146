#pragma once
// The number text of the U-value forms' result fields (`FormatNumber`):
// whole numbers as they are, other values with fewer decimals the larger
// they are, very small or very large values in exponent form. The
// construction, U-value and leakage windows and the U-value printouts all
// write their results through this one function.
#include <string>

namespace kd7 {

// x in the program's decimal sign: its plain text (up to 15 significant
// digits, exponent form below 1E-4 and from 1E+15 on) when that has no
// decimal sign; "0.000E+" when the plain text is an exponent form with
// decimals; otherwise by |x|: below 1 "0.0000", below 10 "0.000", below 100
// "0.00", below 1000 "0.0", else "0".
std::string FormatNumber(double x, char decimalSign = '.');

// The plain text of x that FormatNumber starts from.
std::string SystemNumberText(double x, char decimalSign = '.');

}  // namespace kd7
