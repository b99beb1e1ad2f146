/*
 * Converts specific air flows between the internal l/s per m² and the unit chosen by a sort
 * number, and writes units and values as text. The two conversion functions undo each other sort
 * by sort, so a factor changed in one must be changed in the other, and the unit text has to keep
 * the same numbering. Where a divisor from the basis is 0 the result is 0, and such a value does
 * not convert back.
 */
#include "model/ventilation/AirFlowUnits.h"
#include "base/UnitTexts.h"

#include "platform/Numerics.h"
#include "base/NumericHelpers.h"

#include <charconv>

namespace kd7 {

std::string AirFlowUnitText(int sort, std::string_view percentWord) {
    switch (sort) {
    case 0: return kAirFlowPerAreaUnit;
    case 1: return "m³/min,m²";
    case 2: return "m³/h,m²";
    case 3: return "l/s";
    case 4: return "l/min";
    case 5: return "m³/s";
    case 6: return "m³/min";
    case 7: return "m³/h";
    case 8: return "1/h";
    case 9: return "% " + std::string(percentWord);
    case 10: return "cfm";
    case 11: return "cfm/ft²";
    default: return "<Class:AirFlow Unknown sort:" + std::to_string(sort) + ">";
    }
}

float AirFlowToUnit(int sort, double v, const AirFlowBasis& b, const AirFlowFactors& f) {
    const double a = b.area;
    switch (sort) {
    case 1: return static_cast<float>(v * 0.06);
    case 2: return static_cast<float>(v * 3.6);
    case 3: return static_cast<float>(v * a);
    case 4: return static_cast<float>(v * a * 60);
    case 5: return static_cast<float>(v * a / 1000);
    case 6: return static_cast<float>(v * a * 0.06);
    case 7: return static_cast<float>(v * a * 3.6);
    // Air changes per hour: 0.35 l/s m² over 100 m² is 0.35 × 100 × 3.6 = 126 m³/h, and in 250 m³
    // that gives 0.504.
    case 8: return static_cast<float>(Global::SafeDivide(v * a * 3.6, b.volume));
    case 9: return static_cast<float>(Global::SafeDivide(v, b.reference) * 100);
    case 10: return static_cast<float>(v * a * f.cfm);
    case 11: return static_cast<float>(v * f.cfm / kFeetPerMetre / kFeetPerMetre);
    default: return static_cast<float>(v);
    }
}

float AirFlowFromUnit(int sort, double x, const AirFlowBasis& b, const AirFlowFactors& f) {
    const double a = b.area;
    // These two divisors are formed in single precision, the others in double.
    const float a60 = static_cast<float>(a) * 60.0f;
    const float aPerMille = static_cast<float>(a) / 1000.0f;
    switch (sort) {
    case 1: return static_cast<float>(x / 0.06);
    case 2: return static_cast<float>(x / 3.6);
    case 3: return static_cast<float>(Global::SafeDivide(x, a));
    case 4: return static_cast<float>(Global::SafeDivide(x, a60));
    case 5: return static_cast<float>(Global::SafeDivide(x, aPerMille));
    case 6: return static_cast<float>(Global::SafeDivide(x, a * 0.06));
    case 7: return static_cast<float>(Global::SafeDivide(x, a * 3.6));
    case 8: return static_cast<float>(Global::SafeDivide(x * b.volume, a * 3.6));
    case 9: return static_cast<float>(x * b.reference / 100);
    case 10: return static_cast<float>(Global::SafeDivide(x, a * f.cfm));
    case 11: return static_cast<float>(x / f.cfm * kFeetPerMetre * kFeetPerMetre);
    default: return static_cast<float>(x);
    }
}

std::string SingleText(float v, char decimalSign) {
    char buf[32];
    // For a float, to_chars writes the shortest digits that identify that single. Parsing them as
    // a double gives 0.35 rather than 0.3499999940395355, the widened single. The buffer is not
    // null-terminated, so res.ptr marks its end.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    double d = 0;
    std::from_chars(buf, res.ptr, d);
    return NumberText(d, decimalSign);
}

}  // namespace kd7
