/*
 * Builds a chart in a scene that lives only for the call, has the caller fill it and renders it at
 * the asked size.
 */
#include "results/gui/balance/ChartPicture.h"

#include "print/gui/ChartImages.h"

#include <QChart>
#include <QGraphicsScene>

namespace kd7 {

std::optional<ChartImage> RenderChartPicture(const std::function<void(QChart&)>& fill, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8000 || height > 8000) return std::nullopt;
    auto* chart = new QChart;  // owned by the scene
    QGraphicsScene scene;
    scene.addItem(chart);
    fill(*chart);
    // Without rounding, the background reaches into the picture's corners.
    chart->setBackgroundRoundness(0);
    chart->setGeometry(0, 0, width, height);
    return RenderedScene(scene, width, height);
}

}  // namespace kd7
