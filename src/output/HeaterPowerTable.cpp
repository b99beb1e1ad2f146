/*
 * Scans every unit, day type, day part and class index once and keeps running maxima per use, then
 * derives the combined day types and day parts from those maxima and adds each finished unit to
 * slot 0. HeaterPowerColumns only picks cells from the finished table, in display order.
 */
#include "output/HeaterPowerTable.h"

#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

HeaterPowerTable HeaterPowerTableOf(const KD7module& project) {
    HeaterPowerTable t;
    const Primärenergi& set = project.supply.EnergySupply;
    // The upper limit is the last unit index P can hold. With no units the loop is skipped, so P
    // stays zero and names empty.
    t.units = std::clamp<int>(set.NrOfUnits, 0, 25);
    t.split = project.ventilation.HVACDAY == 1 || project.loads.Pl_SplitLoads == 1 || project.loads.Pl_SplitHotWater == 1;
    const auto& power = project.results.UnitConsumerPower;
    auto& P = t.P;
    for (int u = 1; u <= t.units; ++u) {
        const auto unit = set.Unit(u);
        t.names.push_back(unit ? unit->Name : std::string());
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int c = -100; c <= 100; ++c) {
                    // Classes with powers (3, 0, 2) and (1, 4, 0) give maxima 3, 4 and 2 but a
                    // total of 5, not 9. P starts at zero, so negative powers never show.
                    const double r = power(a, u, 1, b, c), v = power(a, u, 2, b, c), w = power(a, u, 3, b, c);
                    P(a, b, 1, u) = std::max(P(a, b, 1, u), r);
                    P(a, b, 2, u) = std::max(P(a, b, 2, u), v);
                    P(a, b, 3, u) = std::max(P(a, b, 3, u), w);
                    // The largest simultaneous total.
                    P(a, b, 0, u) = std::max(P(a, b, 0, u), r + v + w);
                }
        // The day and night cells of all days must be set before the whole-day cell, which is
        // taken from them.
        for (int c = 0; c <= 3; ++c) {
            P(0, 1, c, u) = std::max(P(1, 1, c, u), P(2, 1, c, u));
            P(0, 2, c, u) = std::max(P(1, 2, c, u), P(2, 2, c, u));
            P(0, 0, c, u) = std::max(P(0, 1, c, u), P(0, 2, c, u));
            for (int a = 1; a <= 2; ++a) P(a, 0, c, u) = std::max(P(a, 1, c, u), P(a, 2, c, u));
        }
        // Must come after the unit's combined cells are ready. The units' maxima may stem from
        // different classes, so the sum can exceed what they delivered at once.
        for (int a = 0; a <= 2; ++a)
            for (int b = 0; b <= 2; ++b)
                for (int c = 0; c <= 3; ++c) P(a, b, c, 0) += P(a, b, c, u);
    }
    return t;
}

std::vector<double> HeaterPowerColumns(const HeaterPowerTable& t, int c, int u) {
    const auto& P = t.P;
    return {P(0, 0, c, u), P(0, 1, c, u), P(0, 2, c, u), P(0, 0, c, u), P(1, 1, c, u),
            P(1, 2, c, u), P(1, 0, c, u), P(2, 1, c, u), P(2, 2, c, u), P(2, 0, c, u)};
}

}  // namespace kd7
