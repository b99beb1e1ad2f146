#include "model/envelope/gui/sketch/HousePicture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kd7 {

HousePictureFigure DrawHousePicture(DrawingSurface& s, double above, double below) {
    HousePictureFigure f;
    // The picture shows at most 25 storeys above and 5 below ground; a
    // house has one storey at least.
    f.above = std::isfinite(above) ? static_cast<int>(std::clamp(above, 1.0, 25.0)) : 1;
    f.below = std::isfinite(below) ? static_cast<int>(std::clamp(below, 0.0, 5.0)) : 0;
    const int storeys = f.above + f.below;
    const double margin = f.below == 0 ? 210 : 100;
    f.top = std::min(storeys * 200.0 + margin, 750.0);
    f.band = (f.top - margin) / storeys;
    f.ground = margin + f.below * f.band;

    s.setScale(0, 1000, 1000, 0);
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    s.setLineWidth(storeys > 10 ? 1 : 2);
    constexpr double left = 200, right = 800;
    s.fillBox(0, 0, 1000, f.ground, RGB(128, 64, 64));
    // Below ground: white bands, one line per storey.
    s.setForeColour(RGB(0, 0, 0));
    for (int k = 0; k < f.below; ++k) {
        const double y0 = margin + k * f.band;
        s.fillBox(left, y0, right, y0 + f.band, RGB(255, 255, 255));
        s.line(left, y0, right, y0);
    }
    // Above ground: outlined in blue, a red line per storey, yellow windows.
    for (int k = 0; k < f.above; ++k) {
        const double y0 = f.ground + k * f.band, y1 = y0 + f.band;
        s.setForeColour(RGB(0, 0, 255));
        s.box(left, y0, right, y1);
        s.setForeColour(RGB(255, 0, 0));
        s.line(left, y0, right, y0);
        for (const double x : std::array<double, 4>{260, 410, 560, 710})
            s.fillBox(x, y0 + f.band * 0.3, x + 60, y0 + f.band * 0.75, RGB(255, 255, 0));
    }
    // The roof in green over the top storey.
    s.setForeColour(RGB(0, 128, 0));
    const std::array<SurfacePoint, 3> roof{SurfacePoint{left - 40, f.top}, SurfacePoint{500, std::min(f.top + 200, 990.0)},
                                           SurfacePoint{right + 40, f.top}};
    s.polygon(roof, RGB(0, 160, 0));
    return f;
}

}  // namespace kd7
