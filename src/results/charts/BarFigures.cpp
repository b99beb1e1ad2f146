#include "results/charts/BarFigures.h"

#include "results/ResultUnits.h"
#include "results/ResultViewSettings.h"
#include "results/StoredResultSets.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

FontChoice SetFontT(double size) {
    FontChoice f;
    f.small = !(size > 7);
    f.bold = size > 7;
    f.size = size;
    return f;
}

namespace {
constexpr Colour Hex(std::uint32_t rgb) { return static_cast<Colour>(rgb); }
SeriesStyle Style(int brush, int pattern, Colour patternColour, Colour fill) {
    return {true, brush, pattern, patternColour, fill};
}
}  // namespace

std::array<SeriesStyle, 8> SeriesPatterns(bool seven, bool bw, bool showLast) {
    std::array<SeriesStyle, 8> s{};
    // The colours as the system writes them: 0000FF is red, FF0000 blue.
    const Colour black = Hex(0x000000), white = Hex(0xFFFFFF);
    const int cooling = seven ? 6 : 2, last = seven ? 7 : 3;
    if (bw) {
        s[static_cast<std::size_t>(cooling)] = Style(2, 16, black, white);
        if (showLast) s[static_cast<std::size_t>(last)] = Style(1, 16, black, white);
    } else {
        s[static_cast<std::size_t>(cooling)] = Style(2, 16, Hex(0x0000FF), Hex(0x8080FF));
        if (showLast) s[static_cast<std::size_t>(last)] = Style(2, 7, Hex(0xFF0000), Hex(0xFF8080));
    }
    const Colour fill = bw ? white : Hex(0x80FF80);
    if (seven) {
        const int patterns[] = {13, 12, 14, 11, 10};
        for (int i = 1; i <= 5; ++i) s[static_cast<std::size_t>(i)] = Style(2, patterns[i - 1], black, fill);
    } else {
        s[1] = Style(2, 13, black, fill);
    }
    return s;
}

std::vector<std::string> BarRowLabels(const std::vector<std::string>& names, int count) {
    std::vector<std::string> out(static_cast<std::size_t>(std::max(count, 0)));
    if (count <= 1) return out;
    for (int i = 0; i < count && i < static_cast<int>(names.size()); ++i) out[static_cast<std::size_t>(i)] = names[static_cast<std::size_t>(i)];
    return out;
}

BarFigureTable DrawPowerFig(const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& t) {
    BarFigureTable f;
    f.heading[7] = "Power";
    const bool seven = v.StaplesPropShowInternalElec == 1;
    if (seven) {
        const int texts[] = {7016, 7018, 7019, 7017, 7029, 7030};
        for (int i = 0; i < 6; ++i) f.heading[static_cast<std::size_t>(8 + i)] = t.Strings(texts[i]);
    } else {
        f.heading[8] = t.Strings(7016);
        f.heading[9] = t.Strings(7017);
        f.heading[10] = t.Strings(7018);
    }
    // One row for every bar shown (the system's table stopped at 12).
    const int count = std::clamp<int>(v.StaplesPropNrOfCol, 1, StoredResultSets::kBars);
    f.rows.assign(static_cast<std::size_t>(count + 1), {});
    const ResultUnits units = v.Units();
    const bool cost = v.UsePowerCost == 1;
    auto cut = [](double x) { return std::trunc(x * 1000000.0) / 1000000.0; };
    for (int i = 1; i <= count; ++i) {
        auto s = [&](int k) { return static_cast<double>(bars.StoredData(i, k)); };
        auto& row = f.rows[static_cast<std::size_t>(i)];
        if (seven) {
            const double a = s(1), d = s(4), e = s(5);
            double b = 0, c = 0, r = 0;
            if (s(6) == 1) {
                b = s(2);
                r = s(3) - e - d;
            } else {
                c = s(6) == 0 ? 0 : s(2) / s(6);
                r = s(3) - c - d - e;
            }
            const int unit = cost ? 3 : v.StaplesPropPSort;
            auto p = [&](double x) { return static_cast<double>(PowerInUnit(units, x, unit)); };
            double A = p(a), B = p(b), C = p(c), R = p(r), D = p(d), E = p(e);
            if (cost) {
                R *= v.PowerCostElectr, D *= v.PowerCostElectr, E *= v.PowerCostElectr, C *= v.PowerCostElectr;
                A *= v.PowerCostHeat;
                B *= v.PowerCostCool;
            }
            row[8] = cut(A), row[9] = cut(B), row[10] = cut(C), row[11] = cut(R), row[12] = cut(D), row[13] = cut(E);
        } else {
            auto p = [&](double x) { return static_cast<double>(PowerInUnit(units, x, v.StaplesPropPSort)); };
            double A = p(s(1)), B = p(s(6) == 1 ? s(2) : 0), R = p(s(3));
            if (cost) R *= v.PowerCostElectr, A *= v.PowerCostHeat, B *= v.PowerCostCool;
            row[8] = A, row[9] = B, row[10] = R;
        }
    }
    f.powerUnit = cost ? PowerPerM2Text(units, v.PowerCostSort, v.StaplesPropPSort) : PowerUnitText(units, v.StaplesPropPSort);
    return f;
}

}  // namespace kd7
