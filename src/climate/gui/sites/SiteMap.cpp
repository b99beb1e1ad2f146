/*
 * Draws sites as dots over a degree grid and reports mouse positions in map coordinates. The four
 * edges from the constructor give a linear scale per axis: pointOf and paintEvent go from map to
 * widget, mapPoint goes back. An edge pair may run downwards, as latitude does with north at the
 * top. The setters store what to draw and request a repaint.
 */
#include "climate/gui/sites/SiteMap.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace kd7 {

SiteMap::SiteMap(double left, double top, double right, double bottom, QWidget* parent)
    : QWidget(parent), left_(left), top_(top), right_(right), bottom_(bottom) {
    setMinimumSize(200, 260);
    // Without tracking, move events come just while a button is held, and moved would not follow a
    // hovering pointer.
    setMouseTracking(true);
}

void SiteMap::setDots(std::vector<Dot> dots, double radius) {
    dots_ = std::move(dots);
    radius_ = radius;
    update();
}

void SiteMap::setHighlight(const Dot* d, double radius) {
    lit_ = d != nullptr;
    // Copied, so the caller may pass a local variable.
    if (d) light_ = *d;
    lightRadius_ = radius;
    update();
}

QPoint SiteMap::pointOf(double x, double y) const {
    const double w = width(), h = height();
    // With edges 7 and 23 and a width of 320, x = 15 lands at 8 / 16 * 320 = 160.
    return QPoint(static_cast<int>(std::lround((x - left_) / (right_ - left_) * w)),
                  static_cast<int>(std::lround((y - top_) / (bottom_ - top_) * h)));
}

QPointF SiteMap::mapPoint(const QPointF& p) const {
    return {left_ + p.x() / width() * (right_ - left_), top_ + p.y() / height() * (bottom_ - top_)};
}

void SiteMap::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.fillRect(rect(), QColor(230, 240, 250));
    const double sx = width() / (right_ - left_), sy = height() / (bottom_ - top_);
    auto at = [&](double x, double y) { return QPointF((x - left_) * sx, (y - top_) * sy); };
    g.setPen(QPen(QColor(180, 190, 200), 1));
    // min and max allow for edges in either order.
    for (double x = std::ceil(std::min(left_, right_)); x <= std::max(left_, right_); x += 1)
        g.drawLine(at(x, top_), at(x, bottom_));
    for (double y = std::ceil(std::min(top_, bottom_)); y <= std::max(top_, bottom_); y += 1)
        g.drawLine(at(left_, y), at(right_, y));
    auto circle = [&](const Dot& d, double r, const QColor& fill) {
        // The radius is in map units along x; the circle stays round.
        const double px = std::abs(r * sx);
        g.setPen(QPen(Qt::black, 1));
        g.setBrush(fill);
        g.drawEllipse(at(d.x, d.y), px, px);
    };
    for (const Dot& d : dots_) circle(d, radius_, QColor(255, 0, 0));
    // Drawn after the dots, so that they cannot cover it.
    if (lit_) circle(light_, lightRadius_, QColor(255, 255, 0));
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(Qt::black, 1));
    // A one-pixel outline reaches one pixel past its rectangle and would be cut off at the right
    // and bottom.
    g.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SiteMap::mousePressEvent(QMouseEvent* e) {
    const QPointF m = mapPoint(e->position());
    if (clicked) clicked(m.x(), m.y());
}

void SiteMap::mouseMoveEvent(QMouseEvent* e) {
    const QPointF m = mapPoint(e->position());
    if (moved) moved(m.x(), m.y());
}

}  // namespace kd7
