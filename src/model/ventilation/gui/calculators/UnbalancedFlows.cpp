/*
 * Computes an exchanger's efficiency for unequal supply and exhaust flows and puts it into display
 * texts. UnbalancedFlows parses the typed numbers, passes the percentage on as a share and picks
 * the texts for the larger flow; equal flows count as supply.
 */
#include "model/ventilation/gui/calculators/UnbalancedFlows.h"

#include "base/NumericInput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

double UnbalancedEfficiency(double sf, double ef, double e) {
    const double qmax = std::abs(std::max(sf, ef)), qmin = std::abs(std::min(sf, ef));
    // Equal flows return the given efficiency directly; with cr = 1 the formula below would divide
    // 0 by 0.
    if (qmax - qmin <= 0.0001) return 100 * e;
    const double cr = qmax > 0 ? qmin / qmax : 0;
    if (!(qmin > 0.00001 && cr > 0.01)) return 0;
    // Beyond 99.9 % the number of transfer units is held at 999, so a
    // perfect exchanger gives no overflow.
    const double ntu = e <= 0.999 ? e / (1 - e) : 999;
    // Flows 100 and 50 with e = 0.5 give cr = 0.5, ntu = 1 and E = exp(-1) = 0.368, so the result
    // is about 38.7 %.
    const double E = std::exp(-ntu * (1 / cr - 1));
    return 100 * cr * (1 - E) / (1 - cr * E);
}

UnbalancedFlowView UnbalancedFlows(const std::string& sfText, const std::string& efText, const std::string& effText,
                                   const std::string& unitText, const kd7::Texts& text,
                                   char decimalSign) {
    auto num = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return Global::ValDot(t);
    };
    auto lang = [&text](int n) { return text ? text(n) : std::string(); };
    const double sf = num(sfText), ef = num(efText);
    UnbalancedFlowView v;
    v.efficiency = UnbalancedEfficiency(sf, ef, num(effText) / 100);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v.efficiency);
    std::string r = buf;
    std::replace(r.begin(), r.end(), '.', decimalSign);
    const bool supplyLarger = std::abs(sf) >= std::abs(ef);
    v.result = lang(7590) + r + "% " + lang(7591) + " " + lang(supplyLarger ? 7588 : 7589);
    v.after = "% " + lang(7592) + " " + (supplyLarger ? sfText : efText) + " " + unitText;
    return v;
}

}  // namespace kd7
