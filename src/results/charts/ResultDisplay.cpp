#include "results/charts/ResultDisplay.h"

#include "base/NumberFormats.h"
#include "results/FysikalClass.h"

#include <algorithm>
#include <cmath>


namespace kd7 {

int PowerAxisMaxFor(float m) {
    static constexpr int steps[] = {1, 2, 4, 10, 20, 40, 60, 100, 200, 400, 1000, 2000, 4000, 10000};
    for (int s : steps)
        if (static_cast<float>(s) >= m) return s;
    return 20000;
}

float LargestPowerCurveValue(const PowerCurveTables& t) {
    const int u = t.userDay;
    float m = t.gains(u, 0, 1, t.highestClass(1));
    for (int k = 1; k <= 2; ++k)
        for (int c = t.lowestClass(k); c <= t.highestClass(k); ++c) {
            const float v = t.gains(u, 0, k, c) - t.balancePower(u, k, c);
            if (v >= m) m = v;
        }
    return m;
}

void SetTempGraphScale(int16_t& powerAxisMax, bool manualScale, const PowerCurveTables& t) {
    if (manualScale) return;
    powerAxisMax = static_cast<int16_t>(PowerAxisMaxFor(LargestPowerCurveValue(t)));
}

namespace {

struct AxisHeights {
    double axis = 0, small = 0, medium = 0, large = 0, label = 0, title = 0;
};

// The numbers and the title stand on the side of the axis away from the
// curves and their bars: under the power axis (where the power is negative,
// as the per-cent axis has them), under the indoor temperatures' base line.
AxisHeights HeightsOf(double kind, double S) {
    if (kind == -1) return {0, -0.5, -1, -1.5, -1.8, -5.6};
    if (kind == 0) return {0, -S / 80, -S / 40, -S / 30, -S / 12, -S / 6};
    if (kind == 1) return {10, 9.75, 9.5, 9.25, 9, 7.6};
    if (kind == 2) return {0, S / 80, S / 40, S / 30, S / 20, 100};
    return {};
}

struct AxisTicks {
    double h = 0;
    int first = 0, last = -1;  // no ticks
    bool hours = false;
    double origin = 0;  // the tick number at x = 0
};

AxisTicks TicksOf(double unit) {
    struct Row {
        int unit;
        double total;  // hours per 1000 of x (one tick of 100 hours in 10/total)
        int first, last;
    };
    static constexpr Row rows[] = {{1, 0.1, 0, 10},    {2, 0.1, 5, 10},    {11, 3.65, 0, 35},  {12, 3.65, 18, 35},
                                   {21, 5.11, 0, 51},  {22, 5.11, 25, 51}, {31, 8.76, 0, 87},  {32, 8.76, 40, 87},
                                   {41, 1.46, 0, 15},  {42, 1.46, 7, 15},  {51, 1.043, 0, 10}, {52, 1.043, 5, 10},
                                   {61, 2.607, 0, 25}, {62, 2.607, 10, 25}};
    for (const Row& r : rows)
        if (unit == r.unit) {
            AxisTicks t{(r.unit % 2 == 1 ? 10 : 20) / r.total, r.first, r.last, r.unit > 10, static_cast<double>(r.first)};
            // The upper half of an hour axis starts at half the period's
            // hours, so that each number stands at the hour it names.
            if (t.hours && r.unit % 2 == 0) {
                t.origin = r.total * 5;
                t.first = static_cast<int>(std::ceil(t.origin - 1e-9));
            }
            // No tick beyond the period's end (1460 h would reach 1500 h).
            if (t.hours) t.last = std::min(t.last, static_cast<int>(std::floor(t.origin + 100 / t.h + 1e-9)));
            return t;
        }
    return {};
}

}  // namespace

void AxisPercentLabel(const AxisPen& pen, double kind, double unit, int powerAxisMax, std::string_view hoursTitle) {
    const AxisHeights y = HeightsOf(kind, powerAxisMax);
    const AxisTicks t = TicksOf(unit);
    pen.text(50, y.title, t.hours ? hoursTitle : std::string_view("[%]"));
    for (int i = t.first; i <= t.last; ++i) {
        const double x = (i - t.origin) * t.h;
        pen.line(x, y.axis, x, y.small);
        if (i % 5 == 0) pen.line(x, y.axis, x, y.medium);
        if (i % 10 == 0) {
            pen.line(x, y.axis, x, y.large);
            pen.text(x, y.label, std::to_string(i * 100));
        }
    }
}

void AxisPercentLabel(DrawingSurface& s, double kind, double unit, Colour colour, int powerAxisMax,
                      std::string_view hoursTitle) {
    s.setForeColour(colour);
    const AxisPen pen{[&](double x1, double y1, double x2, double y2) { s.line(x1, y1, x2, y2); },
                      [&](double x, double y, std::string_view text) {
                          s.printAt(x, y, text, colour);
                          s.setForeColour(colour);
                      }};
    AxisPercentLabel(pen, kind, unit, powerAxisMax, hoursTitle);
}

void ShowDayNightTotal(ResultFigureBoxes& w, int powerRow, int energyRow, const FysikalClass& q, int powerScale,
                       int energyScale, double presentation, int digits, float floorArea) {
    double factor;
    if (presentation == 1) factor = 1;
    else if (presentation == 2) factor = floorArea;
    else return;
    const int decimals = w.NrOfDecimals();
    auto text = [&](double v, int scale) { return FormatDecimals(decimals, v * factor, scale, digits); };
    w.SetBox(DayNightBox::Day, powerRow, text(q.MaxEff(1), powerScale));
    w.SetBox(DayNightBox::Night, powerRow, text(q.MaxEff(2), powerScale));
    w.SetBox(DayNightBox::Total, powerRow, text(q.MaxEff(0), powerScale));
    w.SetBox(DayNightBox::Day, energyRow, text(q.Ene(1), energyScale));
    w.SetBox(DayNightBox::Night, energyRow, text(q.Ene(2), energyScale));
    w.SetBox(DayNightBox::Total, energyRow, text(q.Ene(0), energyScale));
}

}  // namespace kd7
