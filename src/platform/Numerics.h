#pragma once
// Number semantics the stored formats and calculations were defined with:
// floor and truncation, banker's rounding to 16- and 32-bit integers with an
// overflow error, rounding through 32-bit floats, and reading the leading
// number of a text. None of it depends on the C locale.
#include <cstdint>
#include <string>
#include <string_view>

namespace kd7 {

// Largest integer not above x (Int(-1.5) = -2).
double Int(double x);
// Integer part towards zero (Fix(-1.5) = -1).
double Fix(double x);
// Round half to even and convert; throws RangeError("Overflow") outside the type.
int16_t CInt(double x);
int32_t CLng(double x);
// Round half to even to a whole number, staying a double.
double RoundHalfEven(double x);
// Round to the nearest 32-bit float, as a value stored in a single-precision field.
float CSng(double x);
// Round to `digits` decimals, half away from zero on the decimal value.
double RoundTo(double x, int digits);

// The leading number of a text: blanks, tabs and line feeds are skipped
// anywhere; a sign, digits, one period as decimal point and an exponent (E or
// D) are read; reading stops at the first other character. "12.5 kW" -> 12.5, "abc" -> 0, "&H1F" -> 31.
double Val(std::string_view text);

// Number to text with up to 15 significant digits, the shortest exact form,
// and the given decimal sign. Whole numbers have no decimal sign.
std::string NumberText(double x, char decimalSign = '.');
// As NumberText, but a non-negative number gets a leading blank (the sign place).
std::string Str(double x);

}  // namespace kd7
