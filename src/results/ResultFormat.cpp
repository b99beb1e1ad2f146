/*
 * Turns result numbers into display text with units. Fstr picks the number of decimals from the
 * magnitude and FstrKr groups thousands for costs; the other public functions add units, and a
 * zero main amount gives the dash placeholder. Nothing is stored between calls, and an unusable
 * step yields an empty number text instead of an error.
 */
#include "results/ResultFormat.h"

#include "base/FormatPattern.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr const char* kMissing = "- - -";

// Six decimals is the ceiling because Fstr asks for at most step + 3 with step up to 3.
const char* PlainPattern(int decimals) {
    static constexpr const char* patterns[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
    return decimals >= 0 && decimals <= 6 ? patterns[decimals] : nullptr;
}

const char* ScientificPattern(int step) {
    static constexpr const char* patterns[] = {"0.0E+00", "0.00E+00", "0.000E+00", "0.0000E+00"};
    return step >= 0 && step <= 3 ? patterns[step] : nullptr;
}

std::string Apply(double value, const char* pattern, char sign) {
    return pattern ? FormatPattern(value, pattern, sign) : std::string();
}

bool ValidStep(int step) { return step >= 0 && step <= 3; }

}  // namespace

// Smaller magnitudes get more decimals so that significant digits survive: with step 0, 50 gives
// "50", 5 gives "5.0", 0.5 gives "0.50" and 0.05 gives "0.050".
std::string Fstr(double value, int step, char sign) {
    if (!ValidStep(step)) return {};
    const double a = std::fabs(value);
    // Must come before the next test: below 0.001 the extra decimals are dropped, so 0 at step 0
    // is "0", not "0.000".
    if (a < 0.001) return Apply(value, PlainPattern(step), sign);
    if (a < 0.1) return Apply(value, PlainPattern(step + 3), sign);
    if (a < 1) return Apply(value, PlainPattern(step + 2), sign);
    if (a < 10) return Apply(value, PlainPattern(step + 1), sign);
    if (a > 1'000'000) return Apply(value, ScientificPattern(step), sign);
    return Apply(value, PlainPattern(step), sign);
}

// The step matters only below 1000 and from 1e12 up; amounts between are whole numbers whatever
// the step.
std::string FstrKr(double value, int step, char sign) {
    const double a = std::fabs(value);
    if (a < 0.01) return "0";
    if (a < 1000) return ValidStep(step) ? Apply(value, PlainPattern(step), sign) : std::string();
    if (a >= 1e12) return Apply(value, ScientificPattern(step), sign);
    // Groups are cut from the whole-number text, so a minus sign stays in front.
    const std::string s = FormatPattern(value, "0", sign);
    const std::size_t groups = a < 1e6 ? 1 : a < 1e9 ? 2 : 3;
    // Length of the leading part, sign included: -1234567 has two groups and 8 characters, so 2
    // are kept and the result is "-1 234 567".
    const std::size_t first = s.size() - 3 * groups;
    std::string out = s.substr(0, first);
    for (std::size_t g = 0; g < groups; ++g) out += " " + s.substr(first + 3 * g, 3);
    return out;
}

std::string AFstr(double first, double second, char sign) {
    if (first == 0) return kMissing;
    if (first == second) return Fstr(first, 0, sign) + " kWh";
    return Fstr(first, 0, sign) + " (" + Fstr(second, 0, sign) + ") kWh";
}

std::string AFstrM2(double first, double second, char sign) {
    if (first == 0) return kMissing;
    if (first == second) return Fstr(first, 1, sign) + " kWh/m²";
    return Fstr(first, 1, sign) + " (" + Fstr(second, 1, sign) + ") kWh/m²";
}

std::string BFstr(double amount, std::string_view unit, std::string_view fuel, char sign) {
    if (amount == 0) return kMissing;
    return Fstr(amount, 0, sign) + " " + std::string(unit) + " " + std::string(fuel);
}

std::string BFstrM2(double amount, std::string_view unit, std::string_view fuel, char sign) {
    if (amount == 0) return kMissing;
    return Fstr(amount, 1, sign) + " " + std::string(unit) + " " + std::string(fuel) + "/m²";
}

std::string CO2Fstr(double kg, bool perM2, char sign) {
    if (kg == 0) return kMissing;
    const std::string perArea = perM2 ? "/m²" : "";
    // Exactly 1000 stays in kg; 1500 becomes "1.50 ton co²".
    if (kg > 1000) return Fstr(kg / 1000, 1, sign) + " ton co²" + perArea;
    return Fstr(kg, 0, sign) + " kg co²" + perArea;
}

// Only the amount decides on the placeholder, so a zero price shows "0 kr".
std::string CFstr(double amount, double price, char sign) {
    if (amount == 0) return kMissing;
    return FstrKr(amount * price, 0, sign) + " kr";
}

std::string CFstrM2(double amount, double price, char sign) {
    if (amount == 0) return kMissing;
    return FstrKr(amount * price, 1, sign) + " kr/m²";
}

// The second value is shown with its sign reversed: 1200 and -300 give "1200 (300) kWh".
std::string DFstr(double first, double second, char sign) {
    if (first == 0) {
        if (second == 0) return kMissing;
        return std::string(kMissing) + " (" + Fstr(-second, 0, sign) + ") kWh";
    }
    if (first == second) return Fstr(first, 0, sign) + " kWh";
    return Fstr(first, 0, sign) + " (" + Fstr(-second, 0, sign) + ") kWh";
}

}  // namespace kd7
