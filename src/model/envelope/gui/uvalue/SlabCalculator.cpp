/*
 * Turns the box texts of the slab calculator into a U-value and hands that on request to the
 * opener. The constructor fills the boxes from the stored base data and calculates once; after
 * that each change must be followed by `calculate`, which reads the boxes into a `SlabInput`, runs
 * the pure function `SlabUValue` and formats the answer into `shown`. `store` reads the shown text
 * rather than the unrounded figure, so it depends on the latest calculation or on what was typed
 * over it. `opened_` keeps the base data as it was at opening, so that untouched boxes give back
 * exact values.
 */
#include "model/envelope/gui/uvalue/SlabCalculator.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

constexpr double kPi = 3.1416;

// Beyond what a stored single can take is no figure for these fields.
float Single(double v) { return std::fabs(v) <= 1e30 ? static_cast<float>(v) : 0.0f; }

}  // namespace

SlabResult SlabUValue(const SlabInput& in) {
    SlabResult r;
    const float A = in.area, P = in.perimeter;
    // Twice the area over the perimeter: 100 m² with a 40 m edge gives B = 5. A perimeter of 0
    // gives B = 0 instead of a division by zero.
    r.B = P != 0 ? Single(static_cast<double>(A + A) / P) : 0.0f;
    float lambda = 0;
    // With no option chosen the conductivity stays 0, which carries through to d = 0 in either
    // mode.
    if (in.lambdaOption >= 0 && in.lambdaOption <= 2) lambda = kGroundConductivity[static_cast<std::size_t>(in.lambdaOption)];
    else if (in.lambdaOption == 3) lambda = in.lambdaOwn;
    if (in.mode == 0) {
        float rf = 0;
        if (in.rfOption >= 0 && in.rfOption <= 2) rf = kFloorResistance[static_cast<std::size_t>(in.rfOption)];
        else if (in.rfOption == 3) rf = in.rfOwn;
        // The ground's conductivity turns the resistances into a thickness. Rf 1.0, Ri 0.17 and Ry
        // 0.04 sum to 1.21, so uf is about 0.826, and on ground of 2.3 d becomes about 2.78.
        const float S = rf + in.ri + in.ry;
        if (S != 0) r.uf = Single(1.0 / S);
        r.d = Single(static_cast<double>(S) * lambda);
    } else if (in.mode == 1) {
        r.d = in.uf != 0 ? Single(static_cast<double>(lambda) / in.uf) : 0.0f;
    }
    // With no mode chosen d counts as 0 here while `r.d` stays empty; for a positive B the
    // logarithm is then skipped and U ends at 0.
    const float d = r.d.value_or(0.0f);
    // With B = 5, d = 2.783 and a conductivity of 2.3, t is 15.708 / 2.783 + 1 = 6.64 and its
    // logarithm 1.894, so U = 4.6 / 18.491 * 1.894, about 0.471.
    if (d < r.B) {
        // A floor without or with moderate insulation.
        const float t = d != 0 ? Single(kPi * r.B / d + 1) : 0.0f;
        // A negative d can bring the argument below 0, where the logarithm has no value. B, uf and
        // d are already set at this point and can still be shown.
        if (t < 0) {
            r.outsideMethod = true;
            return r;
        }
        const float L = t != 0 ? Single(std::log(static_cast<double>(t))) : 0.0f;
        const float s = Single(kPi * r.B + d);
        r.U = s != 0 ? Single(static_cast<double>(lambda + lambda) / s * L) : 0.0f;
    } else {
        // A well insulated floor.
        const float s = Single(0.457 * r.B + d);
        r.U = s != 0 ? Single(static_cast<double>(lambda) / s) : 0.0f;
    }
    return r;
}

SlabCalculator::SlabCalculator(const UvalBaseType& b, Services services)
    : services_(std::move(services)), opened_(b) {
    fields.golvyta = Plain(b.golvyta);
    fields.golvomkrets = Plain(b.golvomkrets);
    fields.ri = Plain(b.ri);
    fields.ry = Plain(b.ry);
    fields.rf = Plain(b.rf);
    fields.lamdaval = Plain(b.lamdaval);
    fields.u = Plain(b.u);
    // A stored value that is no option chooses none.
    fields.Rfval = b.Rfval >= 0 && b.Rfval <= 3 ? b.Rfval : -1;
    fields.lamda = b.lamda >= 0 && b.lamda <= 3 ? b.lamda : -1;
    fields.Rfinval = b.Rfinval >= 0 && b.Rfinval <= 1 ? b.Rfinval : -1;
    calculate();
}

double SlabCalculator::number(const std::string& t) const {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return 0;
    return Global::ValDot(std::string_view(s).substr(first));
}

// Must give the same text for the same value each time, because `kept` recognises an untouched box
// by comparing with it. A decimal sign of 0 falls back to a point.
std::string SlabCalculator::Plain(float v) const {
    return GeneralText(v, services_.decimalSign ? services_.decimalSign : '.');
}

float SlabCalculator::kept(const std::string& t, float opened) const {
    // A box still showing what it opened with stands for the stored value
    // itself: its text has only seven digits of it.
    return t == Plain(opened) ? opened : Single(number(t));
}

std::string SlabCalculator::format(double v, const char* pattern) const {
    return FormatPattern(v, pattern, services_.decimalSign);
}

void SlabCalculator::calculate() {
    SlabInput in;
    in.area = kept(fields.golvyta, opened_.golvyta);
    in.perimeter = kept(fields.golvomkrets, opened_.golvomkrets);
    in.lambdaOption = fields.lamda;
    in.lambdaOwn = kept(fields.lamdaval, opened_.lamdaval);
    in.mode = fields.Rfinval;
    in.ri = kept(fields.ri, opened_.ri);
    in.ry = kept(fields.ry, opened_.ry);
    in.rfOption = fields.Rfval;
    in.rfOwn = kept(fields.rf, opened_.rf);
    in.uf = kept(fields.u, opened_.u);
    const SlabResult r = SlabUValue(in);
    shown.Bv = format(r.B, "0.00");
    // In resistance mode this box is an output and is overwritten at each calculation; in the
    // other modes it is the user's input and must be left alone.
    if (in.mode == 0) fields.u = r.uf ? format(*r.uf, "0.00") : "-";
    shown.dv = r.d ? format(*r.d, "0.00") : "";
    // B and d have been refreshed by now; just the U-value is emptied, so that no earlier result
    // stays in view to be stored.
    if (r.outsideMethod) {
        shown.Uval.clear();
        // Once until the input is inside the method again.
        if (!toldOutside_) services_.ui.message(text(8900));
        toldOutside_ = true;
        return;
    }
    toldOutside_ = false;
    shown.Uval = format(r.U, "0.00000");
}

// Stricter than `number`: the whole text between the outer blanks has to be one number. "0,471 "
// passes as 0.471, while "0.471x" and an empty box are refused.
bool SlabCalculator::store() {
    // The result as shown or as typed over, with either decimal sign.
    std::string t = shown.Uval;
    std::replace(t.begin(), t.end(), ',', '.');
    const auto first = t.find_first_not_of(" \t");
    const auto last = t.find_last_not_of(" \t");
    double v = 0;
    bool ok = first != std::string::npos;
    if (ok) {
        const char* b = t.data() + first;
        const char* e = t.data() + last + 1;
        // `std::from_chars` does not accept a leading plus sign, so it is stepped over first.
        if (*b == '+') ++b;
        const auto [end, ec] = std::from_chars(b, e, v);
        ok = ec == std::errc() && end == e && std::fabs(v) <= 1e15;
    }
    if (!ok) {
        services_.ui.message(text(8474) + "\"" + shown.Uval + "\"", text(1980), MessageIcon::Critical);
        return false;
    }
    if (services_.store) services_.store(static_cast<float>(v));
    return true;
}

void SlabCalculator::writeBack(UvalBaseType& b) const {
    b.golvyta = kept(fields.golvyta, opened_.golvyta);
    b.golvomkrets = kept(fields.golvomkrets, opened_.golvomkrets);
    b.ri = kept(fields.ri, opened_.ri);
    b.ry = kept(fields.ry, opened_.ry);
    b.rf = kept(fields.rf, opened_.rf);
    b.lamdaval = kept(fields.lamdaval, opened_.lamdaval);
    b.u = kept(fields.u, opened_.u);
    // An option of -1 means none is chosen; the base data then keeps the number it had.
    if (fields.Rfval >= 0) b.Rfval = static_cast<std::int16_t>(fields.Rfval);
    if (fields.lamda >= 0) b.lamda = static_cast<std::int16_t>(fields.lamda);
    if (fields.Rfinval >= 0) b.Rfinval = static_cast<std::int16_t>(fields.Rfinval);
}

}  // namespace kd7
