/*
 * Turns stored result sets into bar-chart grids, axis scales, figure tables and a clipboard text.
 * Stored figures are split into uses or combined into electricity, heating and cooling, then
 * converted to a unit, multiplied by a price when costs are on, and cut to six decimals. `BarGrid`
 * serves the energy and the power chart alike; `FillFigures` repeats its formulas for the copied
 * figures, so a change to one has to be carried into the other. `FigureCopyText` fills both halves
 * of one figure table before it writes any text.
 */
#include "results/charts/BarCharts.h"

#include "results/charts/ChartData.h"

#include "base/FormatPattern.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr char kTab = '\t';
// Lines of a clipboard text end as the desktop's texts do: a line feed.
constexpr char kLineEnd = '\n';

// Keeps the loops over bars within 0 to 25 whatever number the settings hold. Bars count from 1.
int BarCount(const ResultViewSettings& v) { return std::clamp<int>(v.StaplesPropNrOfCol, 0, 25); }

std::string BarName(const StoredResultSets& bars, int i) {
    // The chart labels a nameless bar "x"; the figure table takes the stored name as it is, so
    // there it stays empty.
    const std::string& n = bars.Staplename(i);
    return n.empty() ? std::string("x") : n;
}

// One bar's uses before conversion.
struct BarUses {
    double cooling = 0, coolingMachineEl = 0, remainingEl = 0, machines = 0, extra = 0, lighting = 0, heating = 0;
};

// A cooling factor of 1 shows cooling as cooling; 0 gives no cooling share;
// another factor shows it as the cooling machine's electricity.
void SplitCooling(double cooling, double factor, double& asCooling, double& asElectricity) {
    // Clearing both first makes factor 0 leave no share at all. Cooling 30 gives 30 as cooling
    // with factor 1, and 30 / 3 = 10 as electricity with factor 3.
    asCooling = 0, asElectricity = 0;
    if (factor == 1) asCooling = cooling;
    else if (factor != 0) asElectricity = cooling / factor;
}

BarUses EnergyUses(const StoredResultSets& b, int i) {
    auto S = [&](int k) { return static_cast<double>(b.StoredData(i, k)); };
    BarUses u;
    SplitCooling(S(8), S(6), u.cooling, u.coolingMachineEl);
    // The remainder is what S(9) holds beyond the uses shown separately, plus S(15). With S(15) 5,
    // S(9) 100, cooling machine 10, machines 20, extra 15 and lighting 25 it is 5 + 30 = 35, and
    // the five electricity uses together make S(15) + S(9) = 105. It turns negative when the
    // separate uses exceed that sum.
    u.remainingEl = S(15) + (S(9) - u.coolingMachineEl - S(10) - S(14) - S(11));
    u.machines = S(10), u.extra = S(14), u.lighting = S(11), u.heating = S(7);
    return u;
}

BarUses PowerUses(const StoredResultSets& b, int i) {
    auto S = [&](int k) { return static_cast<double>(b.StoredData(i, k)); };
    BarUses u;
    SplitCooling(S(2), S(6), u.cooling, u.coolingMachineEl);
    // Here the five electricity uses add up to S(3), with no further term as in `EnergyUses`.
    u.remainingEl = S(3) - u.coolingMachineEl - S(4) - S(13) - S(5);
    u.machines = S(4), u.extra = S(13), u.lighting = S(5), u.heating = S(1);
    return u;
}

struct Prices {
    double el = 1, heat = 1, cool = 1;
};

ChartGrid BarGrid(const StoredResultSets& bars, const ResultViewSettings& v, int unit, const TextTable& t,
                  bool energy) {
    ChartGrid g;
    const int n = BarCount(v);
    const bool detailed = v.StaplesPropShowInternalElec == 1;
    const bool priced = (energy ? v.UseEnergyCost : v.UsePowerCost) == 1;
    const Prices p = energy ? Prices{v.EnergyCostElectr, v.EnergyCostHeat, v.EnergyCostCool}
                            : Prices{v.PowerCostElectr, v.PowerCostHeat, v.PowerCostCool};
    const ResultUnits units = v.Units();
    // The caller's `unit` counts in the detailed view without prices. With prices that view uses
    // the fixed unit 5 for energy or 3 for power, and the simple view follows the settings.
    const int u = detailed ? (priced ? (energy ? 5 : 3) : unit) : (energy ? v.StaplesPropESort : v.StaplesPropPSort);
    auto conv = [&](double x) {
        return static_cast<double>(energy ? EnergyInUnit(units, x, u) : PowerInUnit(units, x, u));
    };
    // The labels must stand in the order of the row values built below, seven in the detailed view
    // and three in the simple one. Cooling comes last in both, because `DrawnSeries` and
    // `BarAxisScale` find it by that position.
    if (detailed)
        for (int text : {7019, 1476, 879, 7274, 7279, 7016, 7018}) g.seriesLabels.push_back(t.Strings(text));
    else
        for (int text : {7017, 7016, 7018}) g.seriesLabels.push_back(t.Strings(text));
    for (int i = 1; i <= n; ++i) {
        const BarUses b = energy ? EnergyUses(bars, i) : PowerUses(bars, i);
        std::vector<double> row;
        if (detailed) {
            double cool = conv(b.cooling);
            // Adds the cooling before its price, so a cooling price of 0 does not make the series
            // count as empty.
            g.coolingTotal += cool;
            const double el = priced ? p.el : 1, heat = priced ? p.heat : 1, cf = priced ? p.cool : 1;
            row = {conv(b.coolingMachineEl) * el, conv(b.remainingEl) * el, conv(b.lighting) * el,
                   conv(b.machines) * el,        conv(b.extra) * el,       conv(b.heating) * heat,
                   cool * cf};
        } else {
            auto S = [&](int k) { return static_cast<double>(bars.StoredData(i, k)); };
            // The simple view shows cooling for a factor of exactly 1; any other factor gives 0
            // here.
            const double coolRaw = S(6) == 1 ? (energy ? S(8) : S(2)) : 0;
            const double elRaw = energy ? S(14) + S(9) : S(13) + S(3);
            const double heatRaw = energy ? S(7) : S(1);
            double cool = conv(coolRaw);
            g.coolingTotal += cool;
            row = {conv(elRaw), conv(heatRaw), cool};
            if (priced) row[0] *= p.el, row[1] *= p.heat, row[2] *= p.cool;
        }
        // Cuts after pricing, so the price is applied to the full figure.
        for (double& x : row) x = CutDecimals(x, 6);
        g.barNames.push_back(BarName(bars, i));
        g.values.push_back(std::move(row));
    }
    // Cooling appears when the settings ask for it or when the bars' cooling sums to more than 0.
    g.showCooling = v.StaplesPropCool != 0 || g.coolingTotal > 0;
    g.heading = HeadWithSort(v, energy ? 1 : 2, 0, t);
    return g;
}

// The general text form of a copied number.
std::string General(double x) { return GeneralText(static_cast<float>(x)); }

}  // namespace

// Returns indices into `seriesLabels`, not a shortened grid, so the caller can still address the
// row values. A series is left out when no bar has a finite value other than 0 for it; rows
// shorter than the label list count as having none.
std::vector<std::size_t> DrawnSeries(const ChartGrid& g) {
    std::vector<std::size_t> drawn;
    for (std::size_t s = 0; s < g.seriesLabels.size(); ++s) {
        if (g.coolingLast && !g.showCooling && s + 1 == g.seriesLabels.size()) continue;
        const bool any = std::any_of(g.values.begin(), g.values.end(), [s](const std::vector<double>& row) {
            return s < row.size() && row[s] != 0 && std::isfinite(row[s]);
        });
        if (any) drawn.push_back(s);
    }
    return drawn;
}

double CutDecimals(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // Truncates towards zero and does not round: with two decimals 1.239 becomes 1.23 and -1.239
    // becomes -1.23.
    return std::trunc(value * scale) / scale;
}

std::string GetSortText(const ResultViewSettings& v, int kind, int per) {
    const ResultUnits units = v.Units();
    if (kind == 1) {
        // With `per` 0 the cost switch decides alone; any other `per` needs the table's cost
        // switch as well. A chart can therefore show costs while its table stays in energy units.
        const bool cost = per == 0 ? v.UseEnergyCost == 1 : v.UseEnergyCost == 1 && v.UseEnergyCostTable == 1;
        return cost ? v.EnergyCostSort + EnergyPerM2Text(units, "", 5) : v.EnergyText();
    }
    // Any `kind` other than 1 is treated as power.
    const bool cost = per == 0 ? v.UsePowerCost == 1 : v.UsePowerCost == 1 && v.UsePowerCostTable == 1;
    return cost ? v.PowerCostSort + PowerPerM2Text(units, "", 3) : v.PowerText();
}

std::string HeadWithSort(const ResultViewSettings& v, int kind, int per, const TextTable& t) {
    int text;
    if (kind == 1) {
        // Repeats the cost test of `GetSortText`; the two must agree, or a cost heading would
        // carry an energy unit in its brackets.
        const bool cost = per == 0 ? v.UseEnergyCost == 1 : v.UseEnergyCost == 1 && v.UseEnergyCostTable == 1;
        text = cost ? 7027 : per == 0 ? 7024 : 2871;
    } else {
        const bool cost = per == 0 ? v.UsePowerCost == 1 : v.UsePowerCost == 1 && v.UsePowerCostTable == 1;
        text = cost ? 7025 : per == 0 ? 7023 : 2875;
    }
    return t.Strings(text) + " [" + GetSortText(v, kind, per) + "]";
}

ChartGrid EnergyBarGrid(const StoredResultSets& bars, const ResultViewSettings& v, int unit, const TextTable& t) {
    return BarGrid(bars, v, unit, t, true);
}

ValueScale BarAxisScale(const ChartGrid& g, const ResultViewSettings& v, bool energy) {
    // Without automatic scaling the limits and steps from the settings are returned as they are,
    // whatever the grid holds.
    if ((energy ? v.StaplesPropEAuto : v.StaplesPropPAuto) != 1) {
        if (energy) return {v.StaplesPropEMax, v.StaplesPropEMin, v.StaplesPropELab, v.StaplesPropETic};
        return {v.StaplesPropPMax, static_cast<double>(v.StaplesPropPMin), v.StaplesPropPLab, v.StaplesPropPTic};
    }
    // Starting both limits at 0 keeps the zero line within the range given to `AutoScale`, even
    // when all bars lie on one side.
    double lo = 0, hi = 0;
    for (const auto& row : g.values) {
        // Positive and negative parts stack away from zero separately: a row of 5, -2 and 3
        // reaches up to 8 and down to -2.
        double up = 0, down = 0;
        for (std::size_t s = 0; s < row.size(); ++s) {
            // Hidden cooling must not stretch the axis.
            if (!g.showCooling && s + 1 == g.seriesLabels.size()) continue;
            (row[s] >= 0 ? up : down) += row[s];
        }
        hi = std::max(hi, up);
        lo = std::min(lo, down);
    }
    return AutoScale(lo, hi);
}

ChartGrid PowerBarGrid(const StoredResultSets& bars, const ResultViewSettings& v, int unit, const TextTable& t) {
    return BarGrid(bars, v, unit, t, false);
}

namespace {

// Both figure tables: series `first`..`first`+5, one formula with the charts.
void FillFigures(FigureTable& f, const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& t,
                 bool energy) {
    // Energy takes series 1 to 6 with its title at 0, power takes 8 to 13 with its title at 7, so
    // both fit in one table without overlap.
    const int first = energy ? 1 : 8;
    const bool detailed = v.StaplesPropShowInternalElec == 1;
    const bool priced = (energy ? v.UseEnergyCost : v.UsePowerCost) == 1;
    const Prices p = energy ? Prices{v.EnergyCostElectr, v.EnergyCostHeat, v.EnergyCostCool}
                            : Prices{v.PowerCostElectr, v.PowerCostHeat, v.PowerCostCool};
    const ResultUnits units = v.Units();
    const int chosen = energy ? v.StaplesPropESort : v.StaplesPropPSort;
    // No unit comes from the caller here: unless the view is both detailed and priced, the
    // settings' unit applies.
    const int u = detailed && priced ? (energy ? 5 : 3) : chosen;
    auto conv = [&](double x) {
        return static_cast<double>(energy ? EnergyInUnit(units, x, u) : PowerInUnit(units, x, u));
    };
    f.FigureSeriesNames(first - 1) = energy ? "Energy" : "Power";
    if (detailed) {
        // Same order as `vals` in the detailed branch below, which differs from the chart's order.
        // The extra electricity has no slot of its own here.
        const int texts[] = {7016, 7018, 7019, 7017, 7029, 7030};
        for (int s = 0; s < 6; ++s) f.FigureSeriesNames(first + s) = t.Strings(texts[s]);
    } else {
        f.FigureSeriesNames(first) = t.Strings(7016);
        f.FigureSeriesNames(first + 1) = t.Strings(7017);
        f.FigureSeriesNames(first + 2) = t.Strings(7018);
        // The unused slots get empty names here and zeros below, because the copied text writes
        // six lines per block in either view.
        for (int s = 3; s < 6; ++s) f.FigureSeriesNames(first + s) = "";
    }
    for (int i = 1; i <= BarCount(v); ++i) {
        const BarUses b = energy ? EnergyUses(bars, i) : PowerUses(bars, i);
        const double el = priced ? p.el : 1, heat = priced ? p.heat : 1, cool = priced ? p.cool : 1;
        double vals[6];
        if (detailed) {
            // The remaining electricity as the chart shows it, so copy and chart agree.
            vals[0] = conv(b.heating) * heat, vals[1] = conv(b.cooling) * cool;
            vals[2] = conv(b.coolingMachineEl) * el, vals[3] = conv(b.remainingEl) * el;
            vals[4] = conv(b.machines) * el, vals[5] = conv(b.lighting) * el;
        } else {
            auto S = [&](int k) { return static_cast<double>(bars.StoredData(i, k)); };
            const double coolRaw = S(6) == 1 ? (energy ? S(8) : S(2)) : 0;
            const double elRaw = energy ? S(14) + S(9) : S(13) + S(3);
            // Heating, electricity, cooling, to match the names set above; the chart's simple rows
            // start with electricity.
            vals[0] = conv(energy ? S(7) : S(1)) * heat, vals[1] = conv(elRaw) * el, vals[2] = conv(coolRaw) * cool;
            vals[3] = vals[4] = vals[5] = 0;
        }
        f.FigureNames(i) = bars.Staplename(i);
        for (int s = 0; s < 6; ++s) f.FigureValues(i, first + s) = static_cast<float>(CutDecimals(vals[s], 6));
    }
    if (energy)
        f.FigureUnits(1) = priced ? EnergyPerM2Text(units, v.EnergyCostSort) : v.EnergyText();
    else
        f.FigureUnits(2) = priced ? PowerPerM2Text(units, v.PowerCostSort) : v.PowerText();
}

}  // namespace

void DrawEnergyFig(FigureTable& f, const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& t) {
    FillFigures(f, bars, v, t, true);
}

// Writes the power series, their title and unit 2, and leaves the energy half alone. The bar names
// are written by both calls with the same content.
void DrawPowerFig(FigureTable& f, const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& t) {
    FillFigures(f, bars, v, t, false);
}

std::string FigureCopyText(const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& t) {
    FigureTable f;
    DrawEnergyFig(f, bars, v, t);
    DrawPowerFig(f, bars, v, t);
    const int n = BarCount(v);
    const ResultUnits units = v.Units();
    std::string out;
    auto header = [&](int text) {
        out += t.Strings(text) + kLineEnd;
        // The tab before each name leaves the first cell empty, above the column of row labels.
        for (int i = 1; i <= n; ++i) out += kTab + f.FigureNames(i);
        out += kLineEnd;
    };
    auto figures = [&](int text, int first, int unit) {
        header(text);
        for (int s = first; s < first + 6; ++s) {
            out += f.FigureSeriesNames(s);
            for (int i = 1; i <= n; ++i) out += kTab + General(f.FigureValues(i, s));
            // The unit follows the last bar's value and closes the line, so it forms a column of
            // its own.
            out += kTab + f.FigureUnits(unit) + kLineEnd;
        }
    };
    figures(2786, 1, 1);
    figures(7023, 8, 2);
    struct Table {
        int text, kind;
        bool energy;
    };
    // Energy and power tables alternate; `kind` selects the stored table and `energy` the
    // conversion and unit text.
    for (const Table& tb : {Table{7075, 6, true}, Table{7078, 3, false}, Table{7076, 4, true},
                            Table{7079, 1, false}, Table{7077, 5, true}, Table{7080, 2, false}}) {
        header(tb.text);
        for (int r = 1; r <= 17; ++r) {
            // Puts a heading line before the last two rows, 16 and 17, which sets them apart from
            // the first fifteen.
            if (r == 16) out += t.Strings(7081) + kLineEnd;
            out += bars.RowName(r);
            for (int i = 1; i <= n; ++i) {
                const double x = bars.StoredDataMem(r, i, tb.kind);
                // No price or unit choice is passed, so these tables show energy and power even
                // when the figures above are costs.
                out += kTab + General(tb.energy ? EnergyInUnit(units, x) : PowerInUnit(units, x));
            }
            out += kTab + (tb.energy ? v.EnergyText() : v.PowerText()) + kLineEnd;
        }
    }
    return out;
}

}  // namespace kd7
