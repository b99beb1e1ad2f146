#pragma once
// The text an editor box opens with for a stored single-precision value
// whose field has no decimals of its own: the fewest digits that read back
// as the same float, always in plain form (a power of 1,000,000 W shows
// "1000000", not "1e+06"; a factor of 0.0001 "0.0001", not "1e-04"). The
// shortest form alone chooses the exponent whenever that is shorter, and a
// consultant reads an exponent as a typing fault. Values no box holds
// (beyond 1e15, not finite) keep the general form.
#include "base/FormatPattern.h"

#include <charconv>
#include <cmath>
#include <string>

namespace kd7 {

inline std::string FieldText(float v, char decimalSign = '.') {
    if (!std::isfinite(v) || std::fabs(v) >= 1e15f) return GeneralText(v, decimalSign);
    if (v == 0) v = 0;  // no "-0"
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
    std::string s(buf, r.ec == std::errc() ? r.ptr : buf);
    if (decimalSign != '.')
        if (const auto dot = s.find('.'); dot != std::string::npos) s[dot] = decimalSign;
    return s;
}

// A double shown as the float it is stored as.
inline std::string FieldText(double v, char decimalSign = '.') {
    return FieldText(static_cast<float>(v), decimalSign);
}

}  // namespace kd7
