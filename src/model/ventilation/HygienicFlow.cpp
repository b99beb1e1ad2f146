/*
 * Turns persons per room type into a fresh-air flow per square metre for the eight combinations of
 * user day, day part and season. A missing callback counts as zero persons or zero share.
 */
#include "model/ventilation/HygienicFlow.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

double HygienicRatePerPerson(int option) {
    constexpr double rates[kHygienicRules] = {7, 8, 10, 12, 15};
    return rates[std::clamp(option, 0, kHygienicRules - 1)];
}

std::optional<HygienicFlows> HygienicFlowsOf(const RoomTypePersons& l, double area, int option) {
    if (!(area > 0)) return std::nullopt;
    const double rate = HygienicRatePerPerson(option);
    const bool areaTerm = option == 0;
    // The clamp bounds the loop; a count of 2.4 sums two room types.
    const int types = static_cast<int>(std::clamp(std::nearbyint(l.roomTypes), 0.0f, 100.0f));
    HygienicFlows f;
    for (int u = 1; u <= 2; ++u)
        for (int b = 1; b <= 2; ++b)
            for (int c = 1; c <= 2; ++c) {
                auto persons = [&](int r) { return l.persons ? l.persons(u, b, c, r) : 0.0; };
                auto share = [&](int r) { return l.areaShare ? l.areaShare(r) : 0.0; };
                double sum = 0;
                if (l.roomTypes == 1.0f) {
                    // One room type covers the whole floor.
                    sum = persons(1) * rate + (areaTerm ? area * 0.35 : 0);
                } else {
                    for (int r = 1; r <= types; ++r)
                        sum += persons(r) * rate + (areaTerm ? area * share(r) / 100 * 0.35 : 0);
                }
                // With rule 0 and one room type, 10 persons on 100 m² give (10 × 7 + 100 × 0.35) /
                // 100 = 1.05.
                f.flow[u - 1][b - 1][c - 1] = sum / area;
            }
    return f;
}

}  // namespace kd7
