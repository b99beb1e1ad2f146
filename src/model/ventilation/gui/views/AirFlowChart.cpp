/*
 * Turns the air flows of a run into a chart of flow against outdoor temperature and draws it.
 * AirFlowProfileOf copies the figures out of the run, BuildAirFlowChart picks the axes and makes
 * the curves, and DrawAirFlowChart puts them on a surface. The latter two work without the run.
 * Horizontal positions are twice the temperature in degrees throughout, and an axis marked empty
 * gives a blank surface.
 */
#include "model/ventilation/gui/views/AirFlowChart.h"

#include "simulation/project/RunState.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

AirFlowProfile AirFlowProfileOf(const RunState& run) {
    AirFlowProfile p;
    // The limits are clamped because they later index the arrays as class + 100, which must stay
    // within 0..200.
    p.classMin = std::clamp<int>(run.Kl_FtempMin(0), -100, 100);
    p.classMax = std::clamp<int>(run.Kl_FtempMax(0), -100, 100);
    p.split = run.Pl_SplitAny != 0;
    for (int c = -100; c <= 100; ++c) {
        for (int k = 0; k < 4; ++k) p.flow[c + 100][k] = run.Bv_FlowByOutTemp(c, k);
        p.dayTemp[c + 100] = run.Kv_ClassTemp(1, c);
        p.nightTemp[c + 100] = run.Kv_ClassTemp(2, c);
    }
    return p;
}

// The first band whose lower bound F exceeds gives the axis, so the bands must stay in falling
// order. F = 3 passes 1 but not 5 and gets top 5, step 1; F = 1 exactly still fits the band above
// 0.5, with top 1, step 0.1. At 0.01 or less no band matches, the top remains F and the axis
// counts as empty.
AirFlowAxis AirFlowVerticalAxis(double F) {
    struct Band {
        double above, top, step;
    };
    static constexpr Band bands[] = {{1000, 10000, 1}, {100, 1000, 100}, {50, 100, 10}, {10, 50, 10},
                                     {5, 10, 1},       {1, 5, 1},        {0.5, 1, 0.1}, {0.1, 0.5, 0.1},
                                     {0.05, 0.1, 0.01}, {0.01, 0.05, 0.01}};
    AirFlowAxis a{F, 1, true};
    for (const Band& b : bands)
        if (F > b.above) {
            a.top = b.top;
            a.step = b.step;
            break;
        }
    a.empty = std::abs(a.top) <= 0.01;
    return a;
}

AirFlowChart BuildAirFlowChart(const AirFlowProfile& p, const Texts& texts) {
    AirFlowChart c;
    c.yTitle = TextOrDefault(texts, 19959, "Luftflöde [l/s,m²]");
    c.xTitle = TextOrDefault(texts, 1027, "Utetemperatur [°C]");
    // The limits may come in either order.
    const int lo = std::min(p.classMin, p.classMax), hi = std::max(p.classMin, p.classMax);
    double F = 0;
    for (int t = lo; t <= hi; ++t) {
        const auto& f = p.flow[t + 100];
        F = std::max({F, f[0], f[2]});
        // Columns 1 and 3 count only with the split, as their curves are drawn only then;
        // otherwise an unseen curve could stretch the axis.
        if (p.split) F = std::max({F, f[1], f[3]});
    }
    c.axis = AirFlowVerticalAxis(F);
    // A lowest or highest class on a multiple of 10 is the axis's end.
    c.left = static_cast<int>(std::floor(lo / 10.0)) * 10;
    c.right = static_cast<int>(std::ceil(hi / 10.0)) * 10;
    if (c.axis.empty) return c;
    struct Kind {
        int column;
        bool night;
        Colour colour;
        int legend;         // its text; 0 none
        int plain;          // without the split; 0 none
        double lift;
    };
    // The workday day curve is lifted a little to stay visible where it meets another.
    const Kind kinds[] = {{1, false, RGB(0, 255, 0), 19960, 0, 1},
                          {3, true, RGB(255, 255, 0), 19961, 0, 1},
                          {0, false, RGB(255, 0, 0), 19962, 19964, 1.0025},
                          {2, true, RGB(0, 0, 255), 19963, 19965, 1}};
    const auto legend = [&texts](int n) {
        switch (n) {
            case 19960: return TextOrDefault(texts, n, "Luftflöde dagtid helg");
            case 19961: return TextOrDefault(texts, n, "Luftflöde nattid helg");
            case 19962: return TextOrDefault(texts, n, "Luftflöde dagtid vardag");
            case 19963: return TextOrDefault(texts, n, "Luftflöde nattid vardag");
            case 19964: return TextOrDefault(texts, n, "Luftflöde dagtid");
            default: return TextOrDefault(texts, n, "Luftflöde nattid");
        }
    };
    for (const Kind& k : kinds) {
        // A kind with no plain text exists only with the split.
        if (!k.plain && !p.split) continue;
        AirFlowCurve curve{k.colour, legend(p.split || !k.plain ? k.legend : k.plain), {}};
        // Each segment joins the flow of the class before to that of class t, one unit (half a
        // degree) apart: a class temperature of 5 gives X = 10 and a line from 9 to 10. Starting
        // at lo + 1 keeps t + 99 from going below 0. With a single class the curve has no segments
        // but keeps its legend.
        for (int t = lo + 1; t <= hi; ++t) {
            const double X = 2 * (k.night ? p.nightTemp[t + 100] : p.dayTemp[t + 100]);
            curve.segments.push_back({SurfacePoint{X - 1, p.flow[t + 99][k.column] * k.lift},
                                      SurfacePoint{X, p.flow[t + 100][k.column] * k.lift}});
        }
        c.curves.push_back(std::move(curve));
    }
    return c;
}

namespace {

std::string Label(double v, double step, char decimalSign) {
    char buf[32];
    // Decimals follow the step so that neighbouring labels differ: 0 for step 1, one for 0.1, two
    // for 0.01.
    const int decimals = step >= 1 ? 0 : step >= 0.1 ? 1 : 2;
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (const auto dot = s.find('.'); dot != std::string::npos) s[dot] = decimalSign ? decimalSign : '.';
    return s;
}

}  // namespace

void DrawAirFlowChart(DrawingSurface& s, const AirFlowChart& c, char decimalSign) {
    s.setBackColour(RGB(255, 255, 255));
    s.clear();
    if (c.axis.empty) {
        s.setScale(0, 0, 1, 1);
        return;
    }
    const double top = c.axis.top, step = c.axis.step;
    // The top edge has the larger y, so flow grows upwards. The margins outside the axes hold the
    // labels and titles.
    s.setScale(c.left - 7, 1.1 * top, c.right + 4, -0.1 * top);
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.setFont(SurfaceFont{});
    const Colour light = RGB(224, 224, 224), grid = RGB(192, 192, 192), black = RGB(0, 0, 0);
    // Counted steps, so that rounding never drops or doubles a grid line.
    const int fine = static_cast<int>(std::lround(top / (step / 10)));
    s.setForeColour(light);
    for (int i = 0; i <= fine; ++i) s.line(c.left, i * step / 10, c.right, i * step / 10);
    // Half a step is added before the floor so that a quotient just below a whole number keeps its
    // last line: top 0.5 with step 0.1 gives 5.5, hence 5.
    const int coarse = static_cast<int>(std::floor((top + step / 2) / step));
    for (int i = 0; i <= coarse; ++i) {
        const double y = i * step;
        s.setForeColour(grid);
        s.line(c.left, y, c.right, y);
        const std::string text = Label(y, step, decimalSign);
        s.printAt(c.left - 1 - s.textWidth(text), y - s.textHeight(text) / 2, text, black);
    }
    s.setForeColour(light);
    // Two units are one degree, so the light lines stand a degree apart and the labelled ones
    // five. c.left is a multiple of ten, which makes x / 2 a whole number at each label.
    for (int x = c.left; x <= c.right; x += 2) s.line(x, 0, x, top);
    for (int x = c.left; x <= c.right; x += 10) {
        s.setForeColour(grid);
        s.line(x, 0, x, top);
        const std::string text = Label(x / 2.0, 1, decimalSign);
        s.printAt(x - s.textWidth(text) / 2, -0.01 * top, text, black);
    }
    s.printAt(c.left, 1.09 * top, c.yTitle, black);
    s.printAt((c.left + c.right) / 2.0 - s.textWidth(c.xTitle) / 2, -0.05 * top, c.xTitle, black);
    s.setLineWidth(2);
    for (const AirFlowCurve& curve : c.curves) {
        s.setForeColour(curve.colour);
        for (const auto& [a, b] : curve.segments) s.line(a.x, a.y, b.x, b.y);
    }
    // The legend, upper left inside the chart, in the drawing order (weekend first).
    double y = 1.05 * top;
    const double x = c.left + 2;
    for (const AirFlowCurve& curve : c.curves) {
        s.setForeColour(curve.colour);
        s.setLineWidth(3);
        s.line(x, y - 0.015 * top, x + 6, y - 0.015 * top);
        s.printAt(x + 7, y, curve.legend, black);
        // Each row goes down by a twentieth of the axis, so four curves start at 1.05, 1.00, 0.95
        // and 0.90 of the top.
        y -= 0.05 * top;
    }
    s.setLineWidth(1);
}

}  // namespace kd7
