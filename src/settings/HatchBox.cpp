#include "settings/HatchBox.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>

namespace kd7::Global {

namespace {

// Draws the part of y = y0 + slope * (x - x0) that lies inside the box.
void ClippedLine(DrawingSurface& s, double x0, double y0, double slope, double xLo, double xHi, double yLo,
                 double yHi) {
    double a = xLo, b = xHi;
    if (slope != 0) {
        double xa = x0 + (yLo - y0) / slope, xb = x0 + (yHi - y0) / slope;
        if (xa > xb) std::swap(xa, xb);
        a = std::max(a, xa);
        b = std::min(b, xb);
    } else if (y0 < yLo || y0 > yHi) {
        return;
    }
    if (a > b) return;
    s.line(static_cast<float>(a), static_cast<float>(y0 + slope * (a - x0)), static_cast<float>(b),
           static_cast<float>(y0 + slope * (b - x0)));
}

}  // namespace

void HatchBox(DrawingSurface& picture, std::int16_t pattern, float top, float height, float left, float width,
              float spacing, Colour fillColour, Colour lineColour, float lineWidth) {
    // The slope in scale units of a line that shows a little flatter than
    // 45 degrees: the ratio of the units per pixel in y and in x.
    const double perPixelX = picture.deviceWidth() != 0 ? picture.scaleWidth() / picture.deviceWidth() : 1;
    const double perPixelY = picture.deviceHeight() != 0 ? picture.scaleHeight() / picture.deviceHeight() : 1;
    const double k = -0.985 * (perPixelX != 0 ? perPixelY / perPixelX : 1);

    const double l = left, t0 = top, w = width, h = height;
    picture.fillBox(l, t0, l + w, t0 + h, fillColour);
    picture.setForeColour(0);
    picture.box(l, t0, l + w, t0 + h);
    picture.setLineWidth(RoundHalfEven(lineWidth));
    if ((pattern != 4 && pattern != 5) || !(spacing > 0)) return;

    picture.setForeColour(lineColour);
    const double xLo = std::min(l, l + w), xHi = std::max(l, l + w);
    const double yLo = std::min(t0, t0 + h), yHi = std::max(t0, t0 + h);
    if (pattern == 5) {
        for (double t = spacing - k * w; t <= h; t += spacing)
            ClippedLine(picture, l, (t0 + h) - t, -k, xLo, xHi, yLo, yHi);
    } else {
        for (double t = -k * w; t <= h; t += spacing) ClippedLine(picture, l + w, t0 - t, k, xLo, xHi, yLo, yHi);
    }
}

}  // namespace kd7::Global
