#pragma once
// The data of the heat-production diagram: one bar per energy-supply unit in
// use, split into radiators, ventilation and hot water, for produced heat,
// bought fuel, fuel cost or carbon dioxide, of the whole building or per m².
#include "results/charts/BarCharts.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// One unit as the diagram reads it; `energy`[use 1..3] of the diagram's kind
// (2 produced heat, 3 bought fuel, 4 cost, 5 carbon dioxide).
struct HeatUnitFigures {
    std::string name;
    std::string fuelName;                // "" when the fuel is not in the heat-plant data
    std::optional<double> tariffCost;    // the yearly cost of a district-heating tariff
    std::array<double, 4> energy{};      // index 0 unused
};

// The energy kind of a graph type 1..4 (0 for another type).
int HeatProductionKind(int graphType);

// `DrawPrimEnergy`'s grid: type 0 gives the label row only; per m² divides
// by `floorArea`; values cut to seven decimals.
ChartGrid HeatProductionGrid(const std::vector<HeatUnitFigures>& units, int graphType, bool perM2,
                             double floorArea, const std::array<std::string, 3>& useLabels,
                             const TextTable& texts, bool showCooling);

}  // namespace kd7
