/*
 * Prepares the design powers for display so that the printed parts add up to the printed sums.
 * PowersAsShown copies the figures, notes which sums really hold in the record, and seeks one
 * number of decimals that suits them all, adjusting parts only when none does. ShownPowerText then
 * prints a figure at that number of decimals.
 */
#include "results/balance/DesignPowerData.h"

#include "base/FormatPattern.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// The tolerance is 0.001 for totals up to 1 and a thousandth of the total above that, so 50 allows
// 0.05.
bool MakesUp(double parts, double total) { return std::fabs(parts - total) <= 1e-3 * std::max(1.0, std::fabs(total)); }

}  // namespace

ShownPowers PowersAsShown(const DesignPowerData& d, int day) {
    ShownPowers s;
    const std::array<int, 2> parts{day, 1};
    std::array<std::vector<double>, 2> counted;
    std::vector<ShownSum> sums;
    std::array<bool, 2> gainsMakeUp{}, dependentMakesUp{}, totalMakesUp{};
    for (int c = 0; c < 2; ++c) {
        const int k = parts[static_cast<std::size_t>(c)];
        const auto ci = static_cast<std::size_t>(c);
        const std::array<float, 4> g{d.GainGround(k), d.GainVentilation(k), d.GainSun(k), d.GainInternal(k)};
        s.gains[ci] = g;
        double added = 0;
        // Gain b is switched by bit b + 1: options 6 count the ground slab and the ventilation.
        for (int b = 0; b < 4; ++b)
            if ((d.GainOptions >> (b + 1) & 1) != 0) {
                counted[ci].push_back(g[static_cast<std::size_t>(b)]);
                added += g[static_cast<std::size_t>(b)];
            }
        s.gainSum[ci] = d.GainSum(k);
        s.dependent[ci] = d.BuildingPower(2 + k);
        s.building[ci] = d.BuildingPower(k);
        s.coil[ci] = d.CoilPower(k);
        s.total[ci] = d.TotalPower(k);
        gainsMakeUp[ci] = !counted[ci].empty() && MakesUp(added, d.GainSum(k));
        dependentMakesUp[ci] = MakesUp(double(d.BuildingPower(k)) + d.GainSum(k), d.BuildingPower(2 + k));
        // The -999 marker is no power, so it must not enter a sum.
        totalMakesUp[ci] = d.CoilPower(k) > -900 && MakesUp(double(d.BuildingPower(k)) + d.CoilPower(k), d.TotalPower(k));
        if (gainsMakeUp[ci]) sums.push_back({counted[ci], d.GainSum(k)});
        if (dependentMakesUp[ci]) sums.push_back({{d.BuildingPower(k), d.GainSum(k)}, d.BuildingPower(2 + k)});
        if (totalMakesUp[ci]) sums.push_back({{d.BuildingPower(k), d.CoilPower(k)}, d.TotalPower(k)});
    }
    // With no sum to keep, the figures stay as copied, at two decimals.
    if (sums.empty()) return s;
    if (const auto found = DecimalsAddingUp(sums, 2, 4)) {
        s.decimals = *found;
        return s;
    }
    s.decimals = 4;
    const auto own = [&](double v) { return static_cast<float>(ShownLastDigits(v, 4) / 1e4); };
    for (std::size_t c = 0; c < 2; ++c) {
        // The total goes first because it may change the building's figure, from which the
        // dependent power below is then formed.
        if (totalMakesUp[c]) {
            const auto p = ShownParts({s.building[c], s.coil[c]}, s.total[c], 4);
            s.building[c] = static_cast<float>(p[0]);
            s.coil[c] = static_cast<float>(p[1]);
        }
        // The building's sum as shown is the difference's result; the
        // dependent power, whose figure is printed nowhere else, absorbs.
        if (dependentMakesUp[c])
            s.dependent[c] = own(s.building[c]) + own(s.gainSum[c]);
        // The parts come back in the order they were counted, so i advances only on a counted gain
        // and the bit test must match the one above.
        if (gainsMakeUp[c]) {
            const auto p = ShownParts(counted[c], s.gainSum[c], 4);
            for (std::size_t b = 0, i = 0; b < 4; ++b)
                if ((d.GainOptions >> (b + 1) & 1) != 0) s.gains[c][b] = static_cast<float>(p[i++]);
        }
    }
    return s;
}

std::string ShownPowerText(float value, int decimals, char sign) {
    // Two decimals as the page's row pattern rounds its figure, more as its
    // fixed-decimals cell does.
    std::string t = decimals <= 2 ? FormatPattern(value, "0.00", sign) : FormatDecimals(decimals, value, 0, 40, sign);
    // Only a text of nothing but minus, zeros and the decimal sign loses its minus: "-0.00"
    // becomes "0.00", while "-0.04" stays.
    if (t.starts_with("-") && t.find_first_not_of(std::string("-0") + sign) == std::string::npos) t.erase(0, 1);
    return t;
}

}  // namespace kd7
