#pragma once
// The printed heat balance ("Värmebalans"): the page form, the window's
// chart as a picture, and the table as the window shows it, each item row
// with its swatch (plain or hatched in black over the item's colour), the
// two total rows bold and without one. The year table has its three
// columns at 10, 12 and 14 cm and the unit at 16 cm; the monthly table its
// months 1.01 cm apart from 6.01 cm and the unit at 18 cm. Rows stand half
// a centimetre apart below the headings at 16.5 cm.
#include "print/EnergyDistributionPage.h"
#include "print/PageForm.h"
#include "results/balance/HeatBalance.h"

#include <functional>
#include <optional>

namespace kd7 {

// The chart picture at a size in pixels; none: the chart is left out.
using BalanceChartImage = std::function<std::optional<ChartImage>(int width, int height)>;

enum class BalancePageLayout { Year, Months };

// Draws on the current output; neither starts nor ends a page. The title
// in the language of `texts` (the table's rows carry their own).
void PrintHeatBalance(Printing& engine, const HeatBalanceTable& table, BalancePageLayout layout,
                      const BalanceChartImage& chart, const PageFormSources& src, const Texts& texts = {});

}  // namespace kd7
