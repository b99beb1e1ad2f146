/*
 * Paints a diagram on a widget by scaling its hours and per cents to the widget's present size.
 * Boxes go first, so that the lines stay visible on top of them.
 */
#include "model/ventilation/gui/views/FanDayPainting.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace kd7 {

namespace {

QColor Colour(FlowColour c) {
    switch (c) {
    case FlowColour::Black: return QColor(0, 0, 0);
    case FlowColour::Blue: return QColor(0, 0, 255);
    case FlowColour::Red: return QColor(255, 0, 0);
    case FlowColour::Grey: return QColor(192, 192, 192);
    case FlowColour::LightGrey: return QColor(224, 224, 224);
    case FlowColour::LightGreen: return QColor(192, 255, 192);
    }
    // Reached only by a value that is none of the enumerators; the colour is then invalid.
    return {};
}

}  // namespace

void PaintFanDay(QWidget& w, const FanDayDiagram& d) {
    QPainter p(&w);
    p.fillRect(w.rect(), Qt::white);
    if (!d.drawn) return;
    // x −10..250 tenths of an hour, y 102..−2 %.
    auto X = [&w](double x) { return (x + 10) / 260 * w.width(); };
    // Widget y grows downwards, so the scale is turned: at a height of 208, 100 % lies at 4 and 0
    // % at 204.
    auto Y = [&w](double y) { return (102 - y) / 104 * w.height(); };
    for (const FlowBox& b : d.boxes)
        p.fillRect(QRectF(QPointF(X(b.x0), Y(b.y1)), QPointF(X(b.x1), Y(b.y0))), Colour(b.colour));
    // The last two lines are the axes. With fewer than two the count is 0, as the unsigned
    // subtraction would wrap.
    const std::size_t axes = d.lines.size() >= 2 ? d.lines.size() - 2 : 0;
    for (std::size_t i = 0; i < d.lines.size(); ++i) {
        const FlowLine& l = d.lines[i];
        p.setPen(QPen(Colour(l.colour), i < axes ? 2 : 1));
        p.drawLine(QPointF(X(l.x0), Y(l.y0)), QPointF(X(l.x1), Y(l.y1)));
    }
}

}  // namespace kd7
