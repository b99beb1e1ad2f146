#include "base/JsonNumber.h"

#include <cmath>
#include <cstdio>

namespace kd7 {

NonFiniteJsonNumber::NonFiniteJsonNumber(const std::string& member)
    : WordedRangeError(10681, "The figure \"%1\" is no number: it cannot be written as JSON.", {member}) {}

std::string JsonNumberText(double v, std::string_view member) {
    if (!std::isfinite(v)) throw NonFiniteJsonNumber(std::string(member));
    char b[40];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

}  // namespace kd7
