/*
 * Paints two small widgets from values handed to them: a row of framed bar columns, and a weather
 * drawing chosen by a number. Each setter stores its value and calls update(), so the painting
 * happens later, from the stored member, when Qt delivers the paint event. Both paint routines
 * derive their sizes from the widget's current width and height, so a resize needs no extra state.
 */
#include "results/gui/plant/PlantSchematic.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Share and Supplement have the same red; the grey after the switch catches a value outside the
// listed kinds.
QColor ColourOf(BandKind k) {
    switch (k) {
        case BandKind::Share: return QColor(200, 40, 40);
        case BandKind::HeatFactor: return QColor(230, 140, 20);
        case BandKind::Supplement: return QColor(200, 40, 40);
        case BandKind::Electricity: return QColor(240, 200, 30);
        case BandKind::FreeEnergy: return QColor(60, 160, 70);
    }
    return Qt::gray;
}

}  // namespace

void PlantBars::setColumns(std::vector<BarColumn> columns) {
    columns_ = std::move(columns);
    update();
}

void PlantBars::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int n = static_cast<int>(columns_.size());
    // Leaves before the division below, which needs at least one column.
    if (n == 0) return;
    const double slot = static_cast<double>(width()) / n;
    // Half of each slot is frame: 200 px for 4 columns gives slots of 50 and frames of 25. The 6
    // px minimum keeps a frame visible when slots get narrow.
    const int frameW = std::max(6, static_cast<int>(slot * 0.5));
    const int top = 4, frameH = std::max(10, height() - 8);
    for (int i = 0; i < n; ++i) {
        const int left = static_cast<int>(i * slot + (slot - frameW) / 2);
        const QRect frame(left, top, frameW, frameH);
        p.fillRect(frame, Qt::white);
        // Each band grows upward from the frame's bottom edge.
        for (const BarBand& b : columns_[static_cast<std::size_t>(i)].bands) {
            // `top` is a share of the frame height, so 0.25 of 100 px fills 25 px and 1.3 is cut
            // to the full frame. Bands all start at the bottom and later ones paint over earlier
            // ones, so a taller band must come before a shorter one for both to show.
            const int h = static_cast<int>(std::lround(std::clamp(b.top, 0.0, 1.0) * frameH));
            if (h > 0) p.fillRect(QRect(left, top + frameH - h, frameW, h), ColourOf(b.kind));
        }
        p.setPen(Qt::black);
        // A one-pixel pen draws the right and bottom edges just outside the rectangle, hence the
        // -1. Drawn after the bands so they don't cover the border.
        p.drawRect(frame.adjusted(0, 0, -1, -1));
    }
}

void WeatherPicture::setPicture(int k) {
    picture_ = std::clamp(k, 0, 9);
    update();
}

void WeatherPicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double s = std::min(width(), height());
    p.fillRect(rect(), QColor(210, 230, 250));
    const int k = picture_;
    // The sun shrinks behind growing clouds; from 6 on it rains, from 8 on it snows.
    if (k <= 4) {
        // The radius falls from 0.30 of the shorter side at picture 0 to 0.14 at picture 4.
        const double r = s * (0.3 - 0.04 * k);
        const QPointF c(s * 0.35, s * 0.35);
        p.setPen(QPen(QColor(240, 170, 0), std::max(1.0, s / 40)));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 1.2, c + QPointF(std::cos(a), std::sin(a)) * r * 1.6);
        }
        p.setBrush(QColor(255, 210, 0));
        p.drawEllipse(c, r, r);
    }
    if (k >= 2) {
        // Picture 2 gives 214; picture 9 would give 88 and is held at 90.
        const int grey = std::clamp(250 - 18 * k, 90, 250);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(grey, grey, grey + 5 > 255 ? 255 : grey + 5));
        QPainterPath cloud;
        cloud.addEllipse(QPointF(s * 0.45, s * 0.55), s * 0.22, s * 0.15);
        cloud.addEllipse(QPointF(s * 0.65, s * 0.5), s * 0.2, s * 0.17);
        cloud.addEllipse(QPointF(s * 0.3, s * 0.6), s * 0.15, s * 0.1);
        // Merges the ellipses into one outline; with the path's default odd-even fill, their
        // overlaps would stay unpainted.
        p.drawPath(cloud.simplified());
    }
    if (k >= 6 && k <= 7) {
        p.setPen(QPen(QColor(40, 90, 200), std::max(1.0, s / 50)));
        for (int i = 0; i < 3 + (k - 6) * 2; ++i) {
            const double x = s * (0.25 + 0.1 * i);
            p.drawLine(QPointF(x, s * 0.75), QPointF(x - s * 0.04, s * 0.9));
        }
    }
    if (k >= 8) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // Picture 8 gets 4 flakes and picture 9 gets 7, which just fills the first row.
        for (int i = 0; i < 4 + (k - 8) * 3; ++i) {
            const double x = s * (0.22 + 0.08 * (i % 7)), y = s * (0.76 + 0.08 * (i / 7));
            p.drawEllipse(QPointF(x, y), s / 30, s / 30);
        }
    }
    p.setPen(Qt::black);
    // Without this the brush left from the clouds or snow would fill the whole picture.
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace kd7
