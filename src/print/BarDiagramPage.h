#pragma once
// The result window's bar diagrams of the stored result sets (energy per
// use, power per use), one diagram a page under the page form.
#include "print/EnergyDistributionPage.h"
#include "results/charts/BarCharts.h"

#include <string>

namespace kd7 {

// The chart of a bar grid: one bar per stored set, one stacked series per
// use that has a segment (`DrawnSeries`: never a legend entry for a use no
// bar holds, nor the cooling where the grid hides it), the window's
// colours, a value axis from 0 (or the lowest negative stack) to a round
// value above the highest stack.
PageChartPlan BarDiagramPlan(const ChartGrid& grid);

// A round axis end and step for stacks reaching `high` (and down to `low`):
// steps of 1, 2 or 5 times a power of ten, ten or fewer of them.
void RoundValueAxis(double low, double high, double& min, double& max, double& step);

// Draws the page form titled `title` ("Stapeldiagram Energi" or
// "Stapeldiagram Effekt") and the diagram 2 cm below y, 10035 × 9000 twips.
void PrintBarDiagram(Printing& engine, const ChartGrid& grid, const std::string& title, float y,
                     const ChartImages& charts, const PageFormSources& src);

// The heat-production (primary-energy) diagram from y down to `bottom`
// (27 cm) on the page, as wide as the bar diagrams; no page form of its own:
// the caller draws it (or another page's content above it).
inline constexpr float kPrimEnergyDiagramBottom = 27.0f;
void PrintPrimEnergyDiagram(Printing& engine, const ChartGrid& grid, float y, const ChartImages& charts,
                            float bottom = kPrimEnergyDiagramBottom);

}  // namespace kd7
