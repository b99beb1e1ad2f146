#include "climate/gui/climatedata/ClimateCurvePicture.h"

#include <QPainter>
#include <QPainterPath>

namespace kd7 {

void ClimateCurvePicture::Show(const ClassHoursTable* hours) {
    hours_ = hours;
    update();
}

void ClimateCurvePicture::paintEvent(QPaintEvent*) {
    constexpr double kLow = -60, kHigh = 40;
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    const QRectF area = QRectF(rect()).adjusted(40, 10, -10, -30);
    auto at = [&](double t, double share) {
        return QPointF(area.left() + (t - kLow) / (kHigh - kLow) * area.width(), area.bottom() - share / 100 * area.height());
    };
    g.setPen(Qt::black);
    g.drawRect(area);
    for (int t = static_cast<int>(kLow); t <= kHigh; t += 20)
        g.drawText(at(t, 0) + QPointF(-10, 18), QString::number(t));
    for (int s = 0; s <= 100; s += 50) g.drawText(at(kLow, s) + QPointF(-35, 4), QString::number(s) + "%");
    if (!hours_) return;
    const QColor colours[3] = {{}, Qt::red, Qt::cyan};
    for (int p = 1; p <= 2; ++p) {
        double total = 0;
        for (int c = -100; c <= 100; ++c) total += std::max<int>(0, (*hours_)(p, 1, c));
        if (!(total > 0)) continue;
        QPainterPath path(at(kLow, 0));
        double sum = 0;
        for (int c = -100; c <= 100; ++c) {
            sum += std::max<int>(0, (*hours_)(p, 1, c));
            path.lineTo(at(c / 2.0, 100 * sum / total));
        }
        path.lineTo(at(kHigh, 100));
        g.setPen(QPen(colours[p], 2));
        g.drawPath(path);
    }
}

}  // namespace kd7
