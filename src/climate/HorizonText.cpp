#include "climate/HorizonText.h"

#include "platform/Numerics.h"

#include <charconv>
#include <cmath>

namespace kd7 {

namespace {
std::string withSign(std::string s, char decimalSign) {
    for (char& c : s)
        if (c == '.') c = decimalSign;
    return s;
}
}  // namespace

std::string SingleText(float value, char decimalSign) {
    if (value == 0.0f) return "0";
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Inf" : "-Inf";
    char buf[48];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7);
    std::string s(buf, res.ptr);
    // Exponent as "E+07" / "E-05".
    if (auto e = s.find('e'); e != std::string::npos) {
        std::string mant = s.substr(0, e), exp = s.substr(e + 1);
        char sign = '+';
        if (!exp.empty() && (exp[0] == '+' || exp[0] == '-')) { sign = exp[0]; exp.erase(0, 1); }
        while (exp.size() < 2) exp.insert(exp.begin(), '0');
        s = mant + "E" + sign + exp;
    }
    return withSign(s, decimalSign);
}

std::string FixedText(double value, int decimals, char decimalSign) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    double r = RoundTo(value, decimals);
    if (r == 0.0) r = 0.0;  // no "-0.0000"
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, r, std::chars_format::fixed, decimals);
    return withSign(std::string(buf, res.ptr), decimalSign);
}

}  // namespace kd7
