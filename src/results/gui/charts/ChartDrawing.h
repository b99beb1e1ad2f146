#pragma once
// Draws a chart definition on a Qt Charts view: the plan of
// results/charts/ChartData.h becomes series, axes and legend (the mapping is told
// there). Corner legend places are drawn at the middle of their side, since
// an attached Qt Charts legend is centred on its side; a custom legend is
// detached and put into its rectangle.
#include "results/charts/ChartData.h"

class QChartView;
class QColor;

namespace kd7 {

class UserDialogs;

QColor ColourToQt(Rgb c);
// The colour number of a Qt colour (red + 256 green + 65536 blue).
std::int32_t GetColor(const QColor& c);

// Builds the chart data, then draws: type, data, colours, axes, font,
// layout, the view's place and size, the legend. A chart type outside the
// list is reported and the chart is drawn as bars.
ChartPlan DrawGraph(QChartView& view, Graph& graph, Legends& legends, UserDialogs& ui);

}  // namespace kd7
