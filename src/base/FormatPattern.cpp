#include "base/FormatPattern.h"

#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

// |value| = 0.d1 d2 d3 ... x 10^exp, at most `sig` digits, no trailing zeros.
struct Decimal {
    bool negative = false;
    std::string digits;  // empty for zero
    int exp = 0;
};

Decimal ToDecimal(double v, int sig) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, sig - 1);
    std::string s(buf, res.ptr);  // d.ddddde+XX
    const std::size_t e = s.find('e');
    int exp10 = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+' ? 1 : 0), s.data() + s.size(), exp10);
    for (std::size_t i = 0; i < e; ++i)
        if (s[i] != '.') d.digits += s[i];
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    d.exp = exp10 + 1;
    if (d.digits.empty()) d.negative = false;
    return d;
}

// Keeps the first n digits, rounding half away from zero; n may be 0 or less.
void RoundDigits(Decimal& d, int n) {
    if (static_cast<int>(d.digits.size()) <= n) return;
    if (n < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(n)] >= '5';
    d.digits.resize(static_cast<std::size_t>(n));
    if (up) {
        int i = n - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') d.digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) ++d.digits[static_cast<std::size_t>(i)];
        else {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.negative = false;
}

// Digit k (0-based) of the decimal, counted from the first.
char DigitAt(const Decimal& d, int k) {
    return (k >= 0 && k < static_cast<int>(d.digits.size())) ? d.digits[static_cast<std::size_t>(k)] : '0';
}

std::string Grouped(const std::string& intDigits) {
    std::string out;
    const int n = static_cast<int>(intDigits.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += intDigits[static_cast<std::size_t>(i)];
    }
    return out;
}

std::string Fixed(Decimal d, int minInt, int decimals, bool group, bool showPoint, char sign) {
    RoundDigits(d, d.exp + decimals);
    std::string intDigits;
    for (int k = 0; k < d.exp; ++k) intDigits += DigitAt(d, k);
    while (static_cast<int>(intDigits.size()) < minInt) intDigits.insert(intDigits.begin(), '0');
    std::string out = d.negative ? "-" : "";
    out += group ? Grouped(intDigits) : intDigits;
    if (showPoint) out += sign;
    for (int k = 0; k < decimals; ++k) out += DigitAt(d, d.exp + k);
    return out;
}

std::string Exponent(Decimal d, int intPlaces, int decimals, int expDigits, bool alwaysSign, bool showPoint,
                     char sign) {
    if (intPlaces < 1) intPlaces = 1;
    int x = 0;
    if (!d.digits.empty()) {
        RoundDigits(d, intPlaces + decimals);
        x = d.exp - intPlaces;
    }
    std::string out = d.negative ? "-" : "";
    for (int k = 0; k < intPlaces; ++k) out += DigitAt(d, k);
    if (showPoint) out += sign;
    for (int k = 0; k < decimals; ++k) out += DigitAt(d, intPlaces + k);
    out += 'E';
    if (x < 0) out += '-';
    else if (alwaysSign) out += '+';
    std::string e = std::to_string(std::abs(x));
    while (static_cast<int>(e.size()) < expDigits) e.insert(e.begin(), '0');
    return out + e;
}

}  // namespace

std::string DecimalsPattern(int n) { return n > 0 ? "0." + std::string(static_cast<std::size_t>(n), '0') : "0"; }

std::string FormatPattern(double value, std::string_view pattern, char decimalSign, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    std::size_t ePos = pattern.find_first_of("Ee");
    std::string_view body = pattern.substr(0, ePos);
    const std::size_t point = body.find('.');
    std::string_view intPart = body.substr(0, point);
    std::string_view decPart = point == std::string_view::npos ? std::string_view{} : body.substr(point + 1);
    int minInt = 0, decimals = 0;
    bool group = false;
    for (char c : intPart) {
        if (c == '0') ++minInt;
        else if (c == ',') group = true;
    }
    for (char c : decPart)
        if (c == '0') ++decimals;
    const bool showPoint = point != std::string_view::npos;
    Decimal d = ToDecimal(value, significantDigits);
    if (ePos == std::string_view::npos) return Fixed(d, minInt, decimals, group, showPoint, decimalSign);
    std::string_view expPart = pattern.substr(ePos + 1);
    const bool alwaysSign = !expPart.empty() && expPart[0] == '+';
    int expDigits = 0;
    for (char c : expPart)
        if (c == '0') ++expDigits;
    return Exponent(d, minInt, decimals, expDigits, alwaysSign, showPoint && decimals > 0, decimalSign);
}

std::string GeneralText(double value, char decimalSign, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    Decimal d = ToDecimal(value, significantDigits);
    if (d.digits.empty()) return "0";
    const int n = static_cast<int>(d.digits.size());
    const int exp10 = d.exp - 1;  // of the first digit
    if (exp10 >= significantDigits || exp10 < -5) {
        std::string out = d.negative ? "-" : "";
        out += d.digits[0];
        if (n > 1) {
            out += decimalSign;
            out += d.digits.substr(1);
        }
        out += 'E';
        out += exp10 < 0 ? '-' : '+';
        std::string e = std::to_string(std::abs(exp10));
        if (e.size() < 2) e.insert(e.begin(), '0');
        return out + e;
    }
    const int decimals = std::max(0, n - d.exp);
    return Fixed(d, 1, decimals, false, decimals > 0, decimalSign);
}

}  // namespace kd7
