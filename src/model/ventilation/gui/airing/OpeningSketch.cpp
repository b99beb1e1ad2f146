/*
 * Draws an opening-degree curve over indoor temperature, with axes, captions and two dashed
 * temperature marks. SetCurve stores the points and asks for a repaint; paintEvent works out the
 * whole layout from the current size and font, so a resize needs no extra handling.
 */
#include "model/ventilation/gui/airing/OpeningSketch.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kd7 {

OpeningSketch::OpeningSketch(Captions captions, QWidget* parent) : QWidget(parent), captions_(std::move(captions)) {
    setMinimumSize(220, 140);
}

void OpeningSketch::SetCurve(std::vector<std::pair<double, double>> points, double low, double high) {
    points_ = std::move(points);
    low_ = low;
    high_ = high;
    update();
}

void OpeningSketch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFontMetrics fm = p.fontMetrics();
    const int line = fm.height();
    // The plot area, with room for the title, the captions and the marks.
    const QRect area(fm.horizontalAdvance("1.0") + 8, line + 4, width() - fm.horizontalAdvance("1.0") - 16,
                     height() - 4 * line - 12);
    // In a very small widget the subtractions above can even make the size negative, so nothing is
    // drawn.
    if (area.width() < 10 || area.height() < 10) return;
    p.drawText(QRect(width() / 2, 0, width() / 2, line), Qt::AlignLeft, captions_.title);
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    p.drawText(QRect(0, area.bottom() + 2 * line + 6, width(), line), Qt::AlignHCenter, captions_.xAxis);
    p.drawText(QRect(0, area.top() - line - 2, width() / 2, line), Qt::AlignLeft, captions_.yAxis);
    for (double v : {0.0, 1.0}) {
        const int y = area.bottom() - static_cast<int>(v * area.height());
        p.drawText(QRect(0, y - line / 2, area.left() - 4, line), Qt::AlignRight | Qt::AlignVCenter,
                   v == 0 ? "0" : "1");
    }
    // Until SetCurve has delivered at least two points, only the axes and their captions appear.
    if (points_.size() < 2) return;
    // The points must run in rising temperature with different ends, since these two set the scale
    // and at() divides by their distance.
    const double x0 = points_.front().first, x1 = points_.back().first;
    // Degrees beyond 1 (a ramp longer than the span) stretch the scale.
    double top = 1;
    for (const auto& pt : points_) top = std::max(top, pt.second);
    // With points from 20 to 30, x = 25 falls half-way across; with top = 1.5, a degree of 0.75
    // falls half-way up.
    auto at = [&](double x, double y) {
        return QPointF(area.left() + (x - x0) / (x1 - x0) * area.width(), area.bottom() - y / top * area.height());
    };
    const QString marks[2] = {captions_.low, captions_.high};
    const double temps[2] = {low_, high_};
    for (int i = 0; i < 2; ++i) {
        const QPointF m = at(temps[i], 0);
        p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DashLine));
        p.drawLine(QPointF(m.x(), area.top()), QPointF(m.x(), area.bottom()));
        // Each name centred under its mark, on a row of its own, inside the sketch.
        p.setPen(palette().color(QPalette::WindowText));
        const double w = fm.horizontalAdvance(marks[i]) + 4;
        // In a sketch 220 wide, a name 80 wide under a mark at 200 would start at 160 and is moved
        // to 140. The inner max keeps the upper limit from dropping below 0, which std::clamp
        // requires.
        const double left = std::clamp(m.x() - w / 2, 0.0, std::max(0.0, width() - w));
        p.drawText(QRectF(left, area.bottom() + 2 + i * line, w, line), Qt::AlignHCenter, marks[i]);
    }
    p.setPen(QPen(palette().color(QPalette::Highlight), 2));
    QPainterPath path(at(points_.front().first, points_.front().second));
    for (std::size_t i = 1; i < points_.size(); ++i) path.lineTo(at(points_[i].first, points_[i].second));
    p.drawPath(path);
}

}  // namespace kd7
