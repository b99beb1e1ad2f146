/*
 * Computes the fan power curve from texts typed with either comma or point as decimal sign.
 * PartLoadTexts and Diagram parse the same three fields and both go by the Sfp formula, so figures
 * and drawing agree. No state is kept here; ChooseExponentType changes the caller's values, the
 * other methods only read them.
 */
#include "model/ventilation/gui/system/FanPowerPanel.h"

#include "base/NumericHelpers.h"
#include "base/NumericInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

double Num(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return Global::ValDot(t);
}

std::string OneDecimal(double v, char sign) {
    char buf[64];
    // Rounding before printing sends halves away from zero: 0.25 becomes 2.5, then 3, and prints
    // 0.3. Adding 0.0 turns a negative zero into a plain one.
    std::snprintf(buf, sizeof buf, "%.1f", std::round(v * 10) / 10 + 0.0);
    std::string t = buf;
    if (t == "-0.0") t = "0.0";
    std::replace(t.begin(), t.end(), '.', sign);
    return t;
}

}  // namespace

double FanPowerPanel::Sfp(double sfpMax, double val1, double n, double t) {
    // The logarithm of 0 is not finite, so zero flow gets power 0 and the result is sfpMax · val1.
    // With sfpMax 2, val1 0.2, n 2 and t 0.5 it is 2 · (0.2 + 0.8 · 0.25) = 0.8.
    const double power = t > 0 ? std::exp(n * std::log(t)) : 0.0;
    return sfpMax * (val1 + (1 - val1) * power);
}

void FanPowerPanel::ChooseExponentType(FanPowerPanelValues& v, int type, char decimalSign) {
    v.exponentType = std::clamp(type, 0, 3);
    v.exponentEnabled = v.exponentType == 0;
    switch (v.exponentType) {
    case 1: v.exponent = "2"; break;
    case 2: v.exponent = std::string("2") + decimalSign + "5"; break;
    case 3: v.exponent = "3"; break;
    default: break;
    }
}

std::array<std::string, 4> FanPowerPanel::PartLoadTexts(const FanPowerPanelValues& v, char decimalSign) {
    const double sfp = Num(v.sfpMax), val1 = Num(v.zeroFlow), n = Num(v.exponent);
    return {OneDecimal(Sfp(sfp, val1, n, 0.5), decimalSign), OneDecimal(Sfp(sfp, val1, n, 0.25), decimalSign),
            OneDecimal(Sfp(sfp, val1, n, 0.1), decimalSign), OneDecimal(sfp * val1, decimalSign)};
}

FanPowerDiagram FanPowerPanel::Diagram(const FanPowerPanelValues& v, double qmax) {
    const double sfp = Num(v.sfpMax), val1 = Num(v.zeroFlow), n = Num(v.exponent);
    FanPowerDiagram d;
    double top = qmax * sfp, bottom = qmax * sfp * val1;
    d.levels.reserve(101);
    d.levels.push_back(bottom);
    for (int i = 1; i <= 100; ++i) {
        const double p = Sfp(sfp, val1, n, i / 100.0) * qmax;
        d.levels.push_back(p);
        top = std::max(top, p);
        bottom = std::min(bottom, p);
    }
    if (std::abs(top - bottom) <= 1e-6) {
        top *= 1.1;
        bottom *= 0.9;
    }
    d.top = Global::RoundScale(top, "MAX");
    d.bottom = Global::RoundScale(bottom, "MIN");
    d.empty = !(0.05 * (d.top - d.bottom) > 0) || !std::isfinite(d.top - d.bottom);
    // The levels are already filled here; the markers below divide by qmax and need it above 0.
    if (d.empty || !(qmax > 0)) return d;
    for (int j = 1; j <= 2; ++j) {
        const auto k = static_cast<std::size_t>(j);
        if (v.ownSfp[k].empty() || v.ownSfp[k] == "-") continue;
        const double q = Num(v.hygieneFlow[k]);
        // With qmax 2, a flow of 0.5 and an own SFP of 1.5 the marker lies at 25 % with power
        // 0.75.
        const FanPowerDiagram::Marker m{q / qmax * 100, Num(v.ownSfp[k]) * q};
        if (std::isfinite(m.x) && std::isfinite(m.power)) d.markers.push_back(m);
    }
    return d;
}

}  // namespace kd7
