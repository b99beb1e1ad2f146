/*
 * Draws the two curves of a month profile over a baseline with ticks, scaled to the widget's
 * current size. Show stores a profile and requests a repaint; paintEvent works from that copy.
 */
#include "climate/gui/climatedata/ClimateProfilePicture.h"

#include <QPainter>
#include <QPainterPath>

namespace kd7 {

void ClimateProfilePicture::Show(ClimateMonthProfile profile) {
    profile_ = std::move(profile);
    update();
}

void ClimateProfilePicture::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), QColor(0xE0, 0xE0, 0xE0));
    const ClimateMonthProfile& p = profile_;
    // x from left to right in degrees, y from -5 to 105 per cent.
    const double w = width(), h = height(), span = p.right - p.left;
    // at() divides by the span, so without a positive one just the grey ground is painted.
    if (!(span > 0)) return;
    // The 110 per cent of height run downwards: share 100 lands at 5/110 of the height, share 0 at
    // 105/110.
    auto at = [&](double t, double share) { return QPointF((t - p.left) / span * w, (105 - share) / 110 * h); };
    const double lower = p.left + 5, upper = p.right - 5;
    g.setPen(QColor(0xC0, 0xC0, 0xC0));
    g.drawLine(at(lower, 0), at(upper, 0));
    for (int t = -50; t <= 50; ++t) {
        if (t < lower || t > upper) continue;
        const double tick = t % 10 == 0 ? 2 : 1;
        g.drawLine(at(t, -tick), at(t, tick));
    }
    g.drawLine(at(0, 0), at(0, 100));
    const QColor colours[2] = {Qt::red, Qt::cyan};
    for (std::size_t part = 0; part < 2; ++part) {
        const auto& c = p.curve[part];
        // front() needs a point, so an empty part is skipped.
        if (c.empty()) continue;
        QPainterPath path(at(c.front().first, c.front().second));
        for (std::size_t i = 1; i < c.size(); ++i) path.lineTo(at(c[i].first, c[i].second));
        g.setPen(QPen(colours[part], 1.5));
        g.drawPath(path);
    }
}

}  // namespace kd7
