#include "print/ScheduleDiagram.h"

#include "print/PrintoutCells.h"
#include "settings/schedules/Shema.h"

namespace kd7 {

namespace {

constexpr Colour kBlack = 0;

// The value as a share of the axis; a flat axis (vmax 0) puts everything at 0.
double Share(double v, double vmax) { return vmax == 0 ? 0 : v / vmax; }

float PageYOf(Printing& e, double share, double y0, double h) {
    float y = static_cast<float>(y0 + h - h / 11.5 - share * h / 1.15);
    return e.PageY(y);
}

}  // namespace

float ScheduleX(Printing& e, double t, double x0, double w) {
    float x = static_cast<float>(x0 + w / 11.5 + (t / 1440) * w / 1.15);
    return e.PageX(x);
}

float ScheduleY(Printing& e, double v, double y0, double h, double vmax) {
    return PageYOf(e, Share(v, vmax), y0, h);
}

void DrawScheduleDiagram(Printing& e, const Shema& sc, bool fan, double x0, double y0, double w, double h) {
    DrawingSurface& s = e.Output();
    s.setForeColour(kBlack);
    s.setLineWidth(PrinterPixels(e, 1));
    {
        float a = static_cast<float>(x0), b = static_cast<float>(y0), c = static_cast<float>(x0 + w),
              d = static_cast<float>(y0 + h);
        s.box(e.PageX(a), e.PageY(b), e.PageX(c), e.PageY(d));
    }
    const double vmax = sc.MaxEVärde;
    // A schedule without a top has no scale to draw on: the frame stays
    // empty rather than showing its values flattened at 0.
    if (vmax == 0) return;
    auto X = [&](double t) { return ScheduleX(e, t, x0, w); };
    // Marks below the axis and the grid are shares of the axis.
    auto Y = [&](double share) { return PageYOf(e, share, y0, h); };
    auto V = [&](double v) { return Y(Share(v, vmax)); };

    for (double t : {480.0, 1080.0, 1440.0}) s.line(X(t), Y(0), X(t), Y(1));
    s.setLineWidth(PrinterPixels(e, 8));
    s.line(X(0), Y(0), X(0), Y(1));
    s.line(X(0), Y(0), X(1440), Y(0));
    for (int i = 0; i <= 24; ++i) s.line(X(60.0 * i), Y(0), X(60.0 * i), Y(-1.0 / 100));
    for (int i = 0; i <= 24; i += 3) s.line(X(60.0 * i), Y(0), X(60.0 * i), Y(-1.0 / 33));
    auto mark = [&](double share) { s.line(X(0), Y(share), X(-20), Y(share)); };
    if (fan) {
        mark(0);
        if (sc.UppEVärde == 50) mark(0.5);
        mark(1);
    } else if (vmax > 0) {
        // v held as a Single, as the axis steps are summed.
        const float step = static_cast<float>(vmax) / 5;
        int marks = 0;
        for (float v = 0; v <= static_cast<float>(vmax) && marks < 6; v += step, ++marks) mark(v / vmax);
    }
    const int n = sc.Ntal;
    for (int i = 0; i <= n; ++i) {
        const double value = sc.Mat(i, 1);
        s.line(X(sc.Mat(i, 0)), V(value), X(sc.Mat(i + 1, 0)), V(value));
        if (i < n) s.line(X(sc.Mat(i + 1, 0)), V(value), X(sc.Mat(i + 1, 0)), V(sc.Mat(i + 1, 1)));
    }
}

}  // namespace kd7
