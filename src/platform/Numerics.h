#pragma once
// Number semantics the stored formats and calculations were defined with:
// floor and truncation, banker's rounding to 16- and 32-bit integers with an
// overflow error, rounding through 32-bit floats, the checked conversion of
// a number read from a file to a whole-number type, and reading the leading
// number of a text. None of it depends on the C locale.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/TextFill.h"

namespace kd7 {

// Largest integer not above x (Int(-1.5) = -2).
double Int(double x);
// Integer part towards zero (Fix(-1.5) = -1).
double Fix(double x);
// Round half to even and convert; throws RangeError("Overflow") outside the type.
int16_t CInt(double x);
int32_t CLng(double x);
// Round half to even to a whole number, staying a double (a negative value
// that rounds to zero gives -0, as std::round). Inline and free of the
// rounding mode: the run rounds every class and hour count.
inline double RoundHalfEven(double x) {
    // From 2^52 on every double is whole; NaN and the infinities pass through.
    if (!(std::fabs(x) < 4503599627370496.0)) return x;
    const std::int64_t whole = static_cast<std::int64_t>(x);  // toward zero
    const double rest = x - static_cast<double>(whole);      // exact, |rest| < 1
    const bool odd = (whole & 1) != 0;
    std::int64_t r = whole;
    if (rest > 0.5 || (rest == 0.5 && odd)) ++r;
    else if (rest < -0.5 || (rest == -0.5 && odd)) --r;
    return std::copysign(static_cast<double>(r), x);
}
// A number read from a file as the whole-number type T, cut toward zero
// (the caller rounds or floors first where the format says so). NaN, an
// infinity or a value outside T throws FormatError naming `what`, so the
// reader refuses the file: a float cast out of its target's range is
// undefined, and a damaged file must never reach one. Every float-to-integer
// conversion of a value that comes from a file goes through here.
[[noreturn]] void ThrowFileNumberOutOfRange(double x, TextPiece what);
template <std::integral T>
    requires(!std::same_as<T, bool>)
T WholeFromFile(double x, TextPiece what) {
    // Cutting toward zero is defined strictly between min - 1 and max + 1
    // (for 64-bit types both bounds round to the powers of two, which stay
    // outside the type).
    constexpr double below = static_cast<double>(std::numeric_limits<T>::min()) - 1.0;
    constexpr double above = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
    if (!(x > below && x < above)) ThrowFileNumberOutOfRange(x, what);
    return static_cast<T>(x);
}
template <std::integral T>
    requires(!std::same_as<T, bool>)
T WholeFromFile(double x, std::string_view what) {
    return WholeFromFile<T>(x, TextPiece{0, what});
}

[[noreturn]] void ThrowSingleOverflow();
// Round to the nearest 32-bit float, as a value stored in a single-precision
// field; a finite value beyond the float range throws RangeError("Overflow").
// Inline: the calculation narrows every stored value.
inline float CSng(double x) {
    constexpr double limit = static_cast<double>(std::numeric_limits<float>::max());
    // NaN and the infinities pass through, as a cast. One comparison of the
    // magnitude on the common path: the class loop narrows every sum.
    if (std::fabs(x) > limit) [[unlikely]] {
        if (std::isfinite(x)) ThrowSingleOverflow();
    }
    return static_cast<float>(x);
}
// Round to `digits` decimals, half away from zero on the decimal value.
double RoundTo(double x, int digits);

// The leading number of a text: blanks, tabs and line feeds are skipped
// anywhere; a sign, digits, one period as decimal point and an exponent (E or
// D) are read; reading stops at the first other character. "12.5 kW" -> 12.5, "abc" -> 0, "&H1F" -> 31.
double Val(std::string_view text);

// Number to text with up to 15 significant digits, the shortest exact form,
// and the given decimal sign. Whole numbers have no decimal sign.
std::string NumberText(double x, char decimalSign = '.');

}  // namespace kd7
