/*
 * Turns the energy of heating units into display text, first as blocks of formatted strings and
 * then as list lines. MakeBBRDetails adds up the units that share a weight, corrects the sums by
 * the site factor and formats each step of the calculation into a row. BBRDetailsLines joins those
 * strings without calculating again, so rounding and the decimal sign are settled in
 * MakeBBRDetails. The two agree on four rows in a fixed order, which BBRDetailsPart names by
 * index.
 */
#include "model/regulation/BBRDetailsPicture.h"

#include "base/FormatPattern.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kd7 {

// The clamp also covers the fallback: own 999 with nearest 0 gives 0.5, so the result can serve as
// a divisor.
float DetailsSiteFactor(float own, float nearest) {
    const float f = own == 0 || own == 999 ? nearest : own;
    return std::clamp(f, 0.5f, 2.0f);
}

std::vector<BBRDetailsBlock> MakeBBRDetails(const std::vector<BBRDetailsUnit>& units, float fgeo, bool areaKnown,
                                            char sign) {
    struct Group {
        std::string fuel;
        double weight;
        std::array<double, 3> e{};
    };
    std::vector<Group> groups;
    for (const BBRDetailsUnit& u : units) {
        // Weights are compared exactly, and a group keeps the fuel name of its first unit. Weights
        // 1.8, 0.7, 1.8 give two blocks.
        auto g = std::find_if(groups.begin(), groups.end(), [&](const Group& x) { return x.weight == u.weight; });
        if (g == groups.end()) {
            groups.push_back({u.fuel, u.weight, {}});
            // push_back may move the vector's storage, so the iterator is taken anew.
            g = groups.end() - 1;
        }
        for (std::size_t j = 0; j < 3; ++j) g->e[j] += u.energy[j];
    }
    auto f1 = [&](double x) { return areaKnown ? FormatPattern(x, "0.0", sign) : std::string("-"); };
    const double geo = fgeo;
    std::vector<BBRDetailsBlock> out;
    for (const Group& g : groups) {
        BBRDetailsBlock b;
        b.SpecH = g.fuel;
        const double sum = g.e[0] + g.e[1] + g.e[2];
        // The sum adds the corrected parts and is not itself divided as a whole: 12, 3 and 20 at a
        // factor of 1.2 give 10, 2.5, 20 and 32.5.
        const double corrected[4] = {g.e[0] / geo, g.e[1] / geo, g.e[2], (g.e[0] + g.e[1]) / geo + g.e[2]};
        const double bought[4] = {g.e[0], g.e[1], g.e[2], sum};
        for (std::size_t r = 0; r < 4; ++r) {
            BBRDetailsRow& row = b.rows[r];
            row.Pri1 = row.Pri3 = f1(bought[r]);
            row.Pri2 = FormatPattern(0.0, "0.0", sign);
            // The empty Pri4 of the last two rows is what makes BBRDetailsLines leave out the
            // division.
            if (r < 2) row.Pri4 = FormatPattern(geo, "0.00", sign);
            row.Pri5 = f1(corrected[r]);
            row.Pri6 = FormatPattern(g.weight, "0.0", sign);
            row.Pri7 = f1(corrected[r] * g.weight);
        }
        out.push_back(std::move(b));
    }
    return out;
}

std::string BBRDetailsPart(std::size_t r, const Texts& texts) {
    static constexpr std::pair<int, const char*> parts[] = {
        {1531, "Radiatorvärme"}, {10355, "Värmning av tilluft"}, {2882, "Varmvatten"}, {7415, "Summa"}};
    if (r >= std::size(parts)) return {};
    return TextOrDefault(texts, parts[r].first, parts[r].second);
}

std::vector<std::string> BBRDetailsLines(const std::vector<BBRDetailsBlock>& blocks, const Texts& texts) {
    std::vector<std::string> lines;
    for (const BBRDetailsBlock& b : blocks) {
        lines.push_back(b.SpecH);
        for (std::size_t r = 0; r < 4; ++r) {
            const BBRDetailsRow& v = b.rows[r];
            std::string line = BBRDetailsPart(r, texts) + ": " + v.Pri1 + " - " + v.Pri2 + " = " + v.Pri3;
            if (!v.Pri4.empty()) line += " / " + v.Pri4;
            line += " = " + v.Pri5 + " * " + v.Pri6 + " = " + v.Pri7 + " kWh/m²";
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace kd7
