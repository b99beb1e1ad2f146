#pragma once
// The desktop's chart images for the printed pages: a chart plan of the
// core drawn with Qt Charts into an image of the asked size.
#include "print/EnergyDistributionPage.h"

class QChart;
class QGraphicsScene;

namespace kd7 {

// Puts the plan's series and axes on an empty chart (the windows draw the
// same plans on screen).
void FillChartFromPlan(QChart& chart, const PageChartPlan& plan);

std::optional<ChartImage> RenderChartPlan(const PageChartPlan& plan, int width, int height);

// The scene drawn on white into pixels of the given size.
ChartImage RenderedScene(QGraphicsScene& scene, int width, int height);

}  // namespace kd7
