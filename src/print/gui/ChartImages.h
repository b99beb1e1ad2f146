#pragma once
// The desktop's chart images for the printed pages: a chart plan of the
// core drawn with Qt Charts into an image of the asked size.
#include "print/EnergyDistributionPage.h"

namespace kd7 {

std::optional<ChartImage> RenderChartPlan(const ChartPlan& plan, int width, int height);

}  // namespace kd7
