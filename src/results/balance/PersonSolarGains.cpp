/*
 * Picks eight gain figures out of the accumulated totals, averages them over the week, converts Wh
 * to kWh and formats them as six text lines.
 */
#include "results/balance/PersonSolarGains.h"

#include "results/ResultState.h"

#include <cstdio>

namespace kd7 {

PersonSolarGains PersonSolarGainsOf(const ResultState& r) {
    const auto& t = r.PersonSolarTotals;  // (user day, item, day part): 8 solar, 4 persons
    PersonSolarGains g;
    g.SD = t(1, 8, 1);
    g.SDw = t(2, 8, 1);
    g.SN = t(1, 8, 2);
    g.SNw = t(2, 8, 2);
    g.PD = t(1, 4, 1);
    g.PDw = t(2, 4, 1);
    g.PN = t(1, 4, 2);
    g.PNw = t(2, 4, 2);
    return g;
}

std::array<std::string, 6> PersonSolarLines(const PersonSolarGains& g, bool split, char sign) {
    auto line = [sign](const char* prefix, double v) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.1f", v);
        std::string t = buf;
        for (char& c : t)
            if (c == '.') c = sign;
        return prefix + t + " kWh/m2";
    };
    // The week's mean when workdays and weekends are apart, in kWh.
    auto mean = [split](double work, double weekend) { return split ? (5 * work + 2 * weekend) / 7000 : work / 1000; };
    // With `split`, 3500 on workdays and 4200 at weekends give (17500 + 8400) / 7000 = 3.7.
    const double sd = mean(g.SD, g.SDw), sn = mean(g.SN, g.SNw);
    const double pd = mean(g.PD, g.PDw), pn = mean(g.PN, g.PNw);
    // The totals add the unrounded means, so they can differ from the sum of the printed lines:
    // 1.04 and 1.04 print as 1.0 and 1.0, their total as 2.1.
    return {line("Dag-tid: ", sd), line("Natt-tid: ", sn), line("Totalt: ", sd + sn),
            line("Dag-tid: ", pd), line("Natt-tid: ", pn), line("Totalt: ", pd + pn)};
}

}  // namespace kd7
