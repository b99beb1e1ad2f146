/*
 * Builds the bar grid for one graph type: a heading with its unit, then per unit a bar name and a
 * row of three values, scaled by tariff and area where asked.
 */
#include "results/charts/HeatProductionChart.h"

#include "settings/language/LanguageTexts.h"

namespace kd7 {

int HeatProductionKind(int graphType) {
    switch (graphType) {
        case 1: return 2;
        case 2: return 3;
        case 3: return 4;
        case 4: return 5;
        default: return 0;
    }
}

ChartGrid HeatProductionGrid(const std::vector<HeatUnitFigures>& units, int type, bool perM2, double area,
                             const std::array<std::string, 3>& useLabels, const TextTable& t, bool showCooling) {
    ChartGrid g;
    g.seriesLabels.assign(useLabels.begin(), useLabels.end());
    g.showCooling = showCooling;
    // The last series is the hot water: the cooling setting never hides it.
    g.coolingLast = false;
    const std::string unit = type == 3 ? (perM2 ? " [kr/m²]" : " [kr]") : (perM2 ? " [kWh/m²]" : " [kWh]");
    switch (type) {
        case 0: return g;
        case 1: g.heading = t.Strings(4340) + unit; break;
        case 2: g.heading = t.Strings(4341) + unit; break;
        case 3: g.heading = t.Strings(4342) + unit; break;
        case 4: g.heading = perM2 ? "CO2 [kg/m²]" : "CO2 [kg]"; break;
        // An unlisted type leaves the heading empty, but the bars are still built.
        default: break;
    }
    for (const HeatUnitFigures& u : units) {
        // Only the fuel diagram names bars by fuel, and it falls back to the unit's name when the
        // fuel has none.
        g.barNames.push_back(type == 2 && !u.fuelName.empty() ? u.fuelName : u.name);
        std::vector<double> row(3);
        double total = 0;
        for (int j = 1; j <= 3; ++j) total += u.energy[j];
        for (int j = 1; j <= 3; ++j) {
            double v = u.energy[j];
            if (type == 3 && u.tariffCost) {
                // The tariff's yearly cost is shared in proportion to each use's cost.
                v = *u.tariffCost * (u.energy[j] / (total > 1e-10 ? total : 1e-10));
            }
            if (perM2) v /= area;
            row[j - 1] = CutDecimals(v, 7);
        }
        g.values.push_back(std::move(row));
    }
    return g;
}

}  // namespace kd7
