/*
 * Draws the curve that LeakageAt gives for L and f onto a new pixmap: it samples whole degrees,
 * derives the vertical scale from the samples, and paints grid, labels, curve and marks through
 * the X and Y mappings. The marks take no part in choosing the scale.
 */
#include "model/envelope/gui/leakage/LeakageGraph.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "model/envelope/gui/constructions/ConstructionOverview.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kd7 {

QPixmap DrawLeakageGraph(QSize size, double L, double f, const std::string& unit, char sign,
                         const std::vector<LeakageMark>& marks, bool levelLine) {
    QPixmap pix(size);
    pix.fill(QColor(240, 240, 240));
    std::vector<double> v;
    // Sample i belongs to t = i - 25, 51 values in all; the curve loop below relies on this
    // offset.
    for (int t = -25; t <= 25; ++t) v.push_back(LeakageAt(L, f, t));
    double hi = 0, lo = 99999;
    for (double x : v) hi = std::max(hi, x), lo = std::min(lo, x);
    // A flat curve would give a range of zero; 0.5 throughout is widened to 0.45 to 0.55 before
    // rounding.
    if (std::fabs(lo - hi) < 0.000001) hi *= 1.1, lo *= 0.9;
    hi = Global::RoundScale(hi, "MAX");
    lo = Global::RoundScale(lo, "MIN");
    if (lo < 0.1) lo = 0;
    const double r = hi - lo;
    // The negated test also catches a NaN range; the picture stays plain grey then.
    if (!(0.05 * r > 0)) return pix;

    QPainter g(&pix);
    const double w = pix.width(), h = pix.height();
    const double top = hi + 0.05 * r, bottom = lo - 0.05 * r;
    // Sixty degrees from -30 to 30 span the width: at 300 pixels, -25 lands at 25 and 0 at 150.
    auto X = [&](double t) { return (t + 30) / 60 * w; };
    auto Y = [&](double y) { return (top - y) / (top - bottom) * h; };
    auto text = [&](double x, double y, const std::string& s) {
        g.drawText(QPointF(X(x), Y(y) + 10), QString::fromStdString(s));
    };
    const QColor silver(192, 192, 192), red(192, 0, 0);
    g.fillRect(QRectF(QPointF(X(-29), Y(hi + 0.04 * r)), QPointF(X(29), Y(lo - 0.04 * r))), Qt::white);
    g.setPen(silver);
    for (double t : {-25.0, 0.0, 25.0}) g.drawLine(QPointF(X(t), Y(lo)), QPointF(X(t), Y(hi)));
    if (levelLine) {
        g.drawLine(QPointF(X(-25), Y(L)), QPointF(X(25), Y(L)));
        g.setPen(Qt::black);
        text(-20, L + 0.06 * r, GeneralText(static_cast<float>(L), sign) + " " + unit);
    }
    g.setPen(Qt::black);
    text(-27, lo + 0.2 * r, "-25°C");
    text(20, lo + 0.2 * r, "+25°C");
    for (double y : {lo, (lo + hi) / 2, hi}) text(-24, y + 0.06 * r, GeneralText(static_cast<float>(y), sign) + " " + unit);
    for (int t = -24; t <= 25; ++t)
        g.drawLine(QPointF(X(t - 1), Y(v[static_cast<std::size_t>(t + 24)])),
                   QPointF(X(t), Y(v[static_cast<std::size_t>(t + 25)])));
    // A measurement at its outdoor temperature as if the inside were at 20 °C.
    g.setPen(red);
    for (const LeakageMark& m : marks) {
        // Outdoor 5 with indoor 22 is the same difference as outdoor 3 with indoor 20, so that
        // mark stands at 3.
        const double x = m.outdoor + 20 - m.indoor;
        g.drawLine(QPointF(X(x), Y(lo)), QPointF(X(x), Y(hi)));
        g.drawLine(QPointF(X(x - 2), Y(m.rate)), QPointF(X(x + 2), Y(m.rate)));
    }
    return pix;
}

}  // namespace kd7
