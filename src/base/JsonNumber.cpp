#include "base/JsonNumber.h"

#include <cfloat>
#include <charconv>
#include <cmath>

namespace kd7 {

NonFiniteJsonNumber::NonFiniteJsonNumber(const std::string& member)
    : WordedRangeError(10681, "The figure \"%1\" is no number: it cannot be written as JSON.", {member}) {}

namespace {

// to_chars without a format is the shortest text that parses back to the
// same value of the same type; its forms ("-0", "1e+20", "2.5e-07") are all
// JSON numbers.
template <typename T>
std::string ShortestText(T v, std::string_view member) {
    if (!std::isfinite(v)) throw NonFiniteJsonNumber(std::string(member));
    char b[40];
    const auto r = std::to_chars(b, b + sizeof b, v);
    return std::string(b, r.ptr);
}

}  // namespace

// A double that is exactly a float is, but for a chance of one in hundreds
// of millions, a float the run holds that was widened on its way here (the
// summary's figures): written as that float, so that 45.186806 does not come
// out as 45.186805725097656. Its text is never longer, reads back as that
// float exactly and as a double within half the float's last digit.
std::string JsonNumberText(double v, std::string_view member) {
    if (std::isfinite(v) && std::fabs(v) <= FLT_MAX && static_cast<double>(static_cast<float>(v)) == v)
        return ShortestText(static_cast<float>(v), member);
    return ShortestText(v, member);
}
std::string JsonNumberText(float v, std::string_view member) { return ShortestText(v, member); }

}  // namespace kd7
