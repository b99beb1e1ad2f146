#include "results/gui/balance/ChartPicture.h"

#include <QChart>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>

#include <algorithm>

namespace kd7 {

std::optional<ChartImage> RenderChartPicture(const std::function<void(QChart&)>& fill, int width, int height) {
    if (width <= 0 || height <= 0 || width > 8000 || height > 8000) return std::nullopt;
    auto* chart = new QChart;  // owned by the scene
    QGraphicsScene scene;
    scene.addItem(chart);
    fill(*chart);
    chart->setBackgroundRoundness(0);
    chart->setGeometry(0, 0, width, height);
    QImage img(width, height, QImage::Format_ARGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        scene.render(&p, QRectF(0, 0, width, height), QRectF(0, 0, width, height));
    }
    ChartImage out;
    out.width = width;
    out.height = height;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(row));
        std::copy(line, line + width, out.pixels.begin() + static_cast<std::ptrdiff_t>(row) * width);
    }
    return out;
}

}  // namespace kd7
