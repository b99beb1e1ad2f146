/*
 * Turns a value into display text in two steps. SystemNumberText writes the plain or exponent
 * text, and FormatNumber then searches that text for the decimal sign and an E to choose a shorter
 * pattern. Both steps must use the same decimal sign, since finding it is the test.
 */
#include "print/FormatNumber.h"

#include "base/FormatPattern.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace kd7 {

std::string SystemNumberText(double x, char decimalSign) {
    const double a = std::fabs(x);
    // The plain form below 1E-4 would start with four zeros: the system's
    // number text switches to the exponent form there, as it does from 1E+15.
    if (!(a != 0 && (a < 1e-4 || a >= 1e15)) || !std::isfinite(x))
        return GeneralText(x, decimalSign, kDoubleDigits);
    char buf[64];
    // The precision counts the digits after the point, so one less than kDoubleDigits gives that
    // many significant digits. to_chars writes no terminating zero; r.ptr marks the end.
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, kDoubleDigits - 1);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t e = s.find('e');
    std::string mantissa(s.substr(0, e));
    if (mantissa.find('.') != std::string::npos) {
        while (mantissa.back() == '0') mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
    }
    for (char& c : mantissa)
        if (c == '.') c = decimalSign;
    int exponent = 0;
    std::string_view digits = s.substr(e + 1);
    // from_chars accepts a minus but no plus sign; with the plus left in, the exponent would stay
    // 0.
    if (!digits.empty() && digits[0] == '+') digits.remove_prefix(1);
    std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2) exp.insert(exp.begin(), '0');
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + exp;
}

std::string FormatNumber(double x, char decimalSign) {
    const std::string s = SystemNumberText(x, decimalSign);
    // 2E+16 has no decimals once its zeros are stripped, so it is returned here as it stands.
    if (s.find(decimalSign) == std::string::npos) return s;
    if (s.find('E') != std::string::npos || s.find('e') != std::string::npos)
        return FormatPattern(x, "0.000E+", decimalSign);
    const double a = std::fabs(x);
    const char* pattern = a < 1 ? "0.0000" : a < 10 ? "0.000" : a < 100 ? "0.00" : a < 1000 ? "0.0" : "0";
    return FormatPattern(x, pattern, decimalSign);
}

}  // namespace kd7
