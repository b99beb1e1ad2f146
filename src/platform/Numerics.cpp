#include "platform/Numerics.h"

#include "platform/Errors.h"
#include "platform/WordedError.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace kd7 {

double Int(double x) { return std::floor(x); }

double Fix(double x) { return std::trunc(x); }

namespace {
template <typename T>
T checkedRound(double x) {
    double r = RoundHalfEven(x);
    if (!std::isfinite(r) || r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw WordedRangeError(11151, "Overflow");
    return static_cast<T>(r);
}
}  // namespace

void ThrowFileNumberOutOfRange(double x, TextPiece what) {
    throw WordedFormatError(11150, "%1 is out of range (%2)", {what, NumberText(x)});
}

int16_t CInt(double x) { return checkedRound<int16_t>(x); }
int32_t CLng(double x) { return checkedRound<int32_t>(x); }

void ThrowSingleOverflow() { throw WordedRangeError(11151, "Overflow"); }

double RoundTo(double x, int digits) {
    if (!std::isfinite(x)) return x;
    const double scale = std::pow(10.0, digits);
    // Take the scaled value to 15 significant digits first, so that 2.675
    // rounds as the decimal number it was typed as, not as its binary neighbour.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x * scale, std::chars_format::general, 15);
    double scaled = x * scale;
    std::from_chars(buf, res.ptr, scaled);
    return std::round(scaled) / scale;
}

double Val(std::string_view text) {
    std::string digits;
    size_t i = 0;
    // Blanks, tabs and line feeds are skipped anywhere in a number ("1 000",
    // "1.5E 3", a value split over a lone LF, which does not end a line).
    // A carriage return is skipped only before the number, as before.
    auto isSkipped = [](char c) { return c == ' ' || c == '\t' || c == '\n'; };
    auto skipBlanks = [&] { while (i < text.size() && isSkipped(text[i])) ++i; };
    while (i < text.size() && (isSkipped(text[i]) || text[i] == '\r')) ++i;
    if (i + 1 < text.size() && text[i] == '&' && (text[i + 1] == 'H' || text[i + 1] == 'h' ||
                                                   text[i + 1] == 'O' || text[i + 1] == 'o')) {
        int base = (text[i + 1] == 'H' || text[i + 1] == 'h') ? 16 : 8;
        i += 2;
        long long v = 0;
        auto res = std::from_chars(text.data() + i, text.data() + text.size(), v, base);
        return res.ec == std::errc() ? static_cast<double>(v) : 0.0;
    }
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
    bool seenPoint = false, seenDigit = false;
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        char c = text[i];
        if (c >= '0' && c <= '9') { digits += c; seenDigit = true; }
        else if (c == '.' && !seenPoint) { digits += c; seenPoint = true; }
        else break;
    }
    if (seenDigit && i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::string exp = "e";
        ++i;
        skipBlanks();
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) exp += text[i++];
        bool expDigit = false;
        for (skipBlanks(); i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, skipBlanks()) {
            exp += text[i];
            expDigit = true;
        }
        if (expDigit) digits += exp;
    }
    if (!seenDigit) return 0.0;
    const char* b = digits.data();
    if (*b == '+') ++b;
    double v = 0;
    auto res = std::from_chars(b, digits.data() + digits.size(), v);
    if (res.ec == std::errc::result_out_of_range) throw WordedRangeError(11151, "Overflow");
    return v;
}

std::string NumberText(double x, char decimalSign) {
    if (std::isnan(x)) return "NaN";
    if (std::isinf(x)) return x > 0 ? "Inf" : "-Inf";
    if (x == 0) return "0";
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string s(buf, res.ptr);
    // Upper-case exponent without leading zeros: 1E+20, 1.5E-07 -> 1.5E-7 is
    // kept as the library writes it apart from the case.
    for (auto& c : s) {
        if (c == 'e') c = 'E';
        else if (c == '.') c = decimalSign;
    }
    return s;
}

}  // namespace kd7
