#pragma once
// A chart drawn off screen into the pixels a printed page takes: the
// balance windows' printouts draw their chart this way, at the page's size
// rather than the window's.
#include "print/EnergyDistributionPage.h"

#include <functional>
#include <optional>

class QChart;

namespace kd7 {

// `fill` puts the series and axes on a fresh chart; sizes outside
// 1..8000 pixels give nothing.
std::optional<ChartImage> RenderChartPicture(const std::function<void(QChart&)>& fill, int width, int height);

}  // namespace kd7
