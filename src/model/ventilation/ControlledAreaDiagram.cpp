/*
 * Steps the part through the run's classes, the whole night and then the whole day, drawing each
 * class as short segments and adding up power times hours. Each step calls GetATemp first, because
 * that call fills the Heat, Cool and limit values the step then reads. The point just computed is
 * kept as the start of the next segment. Without the indoor or hour table only the axes are drawn
 * and the energies stay zero.
 */
#include "model/ventilation/ControlledAreaDiagram.h"

#include "platform/DrawingSurface.h"

#include <algorithm>
#include <array>
#include <string>

namespace kd7 {

namespace {

void Axes(DrawingSurface& s) {
    // The arguments run left, top, right, bottom, so y grows upwards.
    s.setScale(-25, 60, 45, -10);
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    s.setLineWidth(1);
    s.setForeColour(RGB(192, 192, 192));
    // The diagonal marks where a temperature equals the outdoor one.
    s.line(0, 0, 60, 60);
    s.setForeColour(0);
    s.line(-20, 0, 40, 0);
    for (int x = -20; x <= 40; ++x) {
        s.line(x, 0, x, -1);
        if (x % 10 == 0) {
            s.line(x, 0, x, -2);
            s.setCurrent(x, -2);
            s.print(std::to_string(x));
        }
    }
    s.line(0, 0, 0, 50);
    for (int y = 0; y <= 50; ++y) {
        s.line(-0.5, y, 0.5, y);
        if (y % 10 == 0) {
            s.line(-1, y, 1, y);
            s.setCurrent(1, y);
            s.print(std::to_string(y));
        }
    }
}

// What one class gives, and so what the next class's segments start from.
struct Point {
    double heat = 0, cool = 0, air = 0, indoor = 0;
    std::array<double, 4> limits{};
};

}  // namespace

ControlledAreaEnergies DrawControlledAreaPowers(ExternalBuildingPart& part, const ExternalPartSite& site,
                                                const ControlledAreaRun& run, DrawingSurface& s) {
    Axes(s);
    ControlledAreaEnergies e;
    if (!run.indoor || !run.hours) return e;
    // The indoor and hour tables reach from -100 to 100; an inverted range draws no curves and
    // sums to zero.
    const int lo = std::max(run.lowClass, -100), hi = std::min(run.highClass, 100);
    const int u = std::clamp(run.userDay, 1, 2);
    Point held;  // the start of the first segment, as nothing drawn before it
    // Night first, then the day.
    for (const int k : {2, 1}) {
        const bool night = k == 2;
        const int m = -k;
        const float lowest = part.LowTemp(night ? 1 : 0);
        double heatSum = 0, coolSum = 0;
        for (int t = lo; t <= hi; ++t) {
            Point p;
            p.indoor = (*run.indoor)(u, k, t);
            p.air = part.GetATemp(static_cast<float>(p.indoor), lowest, k, t, site);
            p.heat = part.Heat(t);
            p.cool = part.Cool(t);
            p.limits = {part.LowTemp(m), part.StartAirtempcooltemp(m), part.StopAirtempcooltemp(m), part.MaxTemp(m)};
            const double h = (*run.hours)(k, t);
            // Watts times hours give Wh: 20 W over 100 h adds 2000, whether or not the class's
            // power is drawn below.
            heatSum += p.heat * h;
            coolSum += p.cool * h;

            // The class's segment, from the class below (t / 2 °C).
            const double x0 = (t - 1) / 2.0, x1 = t / 2.0;
            s.setLineWidth(1);
            // The bounds only pick what is drawn: a class at zero, or at 50 and above, leaves a
            // gap in the curve, though held still takes its value.
            if (p.heat > 0 && p.heat < 50) {
                s.setForeColour(RGB(0, 255, 0));
                s.line(x0, held.heat, x1, p.heat);
            }
            if (p.cool > 0 && p.cool < 50) {
                s.setForeColour(RGB(0, 0, 255));
                s.line(x0, held.cool, x1, p.cool);
            }
            s.setForeColour(night ? RGB(224, 224, 224) : RGB(192, 192, 192));
            for (std::size_t i = 0; i < p.limits.size(); ++i) s.line(x0, held.limits[i], x1, p.limits[i]);
            s.setLineWidth(2);
            s.setForeColour(night ? RGB(128, 128, 128) : 0);
            s.line(x0, held.air, x1, p.air);
            s.setLineWidth(1);
            s.setForeColour(night ? RGB(255, 0, 0) : RGB(128, 0, 0));
            s.line(x0, held.indoor, x1, p.indoor);
            held = p;
        }
        (night ? e.heatingNight : e.heatingDay) = heatSum;
        (night ? e.coolingNight : e.coolingDay) = coolSum;
    }
    return e;
}

}  // namespace kd7
