/*
 * Turns a pointer position back into diagram values by undoing the drawing's scaling. ShowCurvID
 * finds the temperature class under x, then the curve whose plotted height there is nearest y, and
 * gathers its texts and colours. DurationAt takes no curves: it adds up the hours per class in
 * GraphData until the pointer's share of the duration is reached. Neither keeps state between
 * calls.
 */
#include "output/graphs/CursorReadout.h"

#include "base/FormatPattern.h"
#include "output/graphs/DiagramFrames.h"
#include "output/graphs/DiagramPrimitives.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Without a table the number itself is shown, so text 1213 reads "<1213>".
std::string Text(const TextTable* t, int n) { return t ? t->Strings(n) : "<" + std::to_string(n) + ">"; }

}  // namespace

bool ReadsCurves(int type) { return type == -2 || type == -1 || type == 0 || type == 1; }

std::optional<CurveReadout> ShowCurvID(const CurveRegistry& reg, int type, int element, double x, double y,
                                       const TextTable* texts, char decimalSign) {
    if (!ReadsCurves(type)) return std::nullopt;
    const double x0 = (x - 100) / 6;
    double yv = 0, yd = 0;
    if (type == -1 || type == 0) {
        yv = yd = (500 - y) / 15;
    } else if (type == -2) {
        yv = yd = (1200 - y) / 30;
    } else {
        // The power diagram's own mapping back, at its usual scale of 40 W/m²;
        // under the power plot, in the room temperatures' band, the figure
        // shown is the temperature there.
        constexpr double kScale = 40;
        yv = yd = (kScreenPowerZero - y) / 670 * kScale;
        // Inverts RoomTempY: yv = -18.4 is 0.46 of the scale, so yd = 30 - 0.11 / 0.022 = 25 °C.
        // Only yd changes, since the curve search below still compares yv with plotted heights.
        if (yv < -0.3 * kScale) yd = 30 - (-yv / kScale - kRoomTempBandTop) / kRoomTempBandPerDegree;
    }
    const int d = element == 1 ? 1 : 2;
    // The day part's hours per per cent of the duration axis (52, not 51.1, for the night).
    const double factor = element == 1 ? 36.5 : 52;
    // x = 400 gives x0 = 50, thus 1825 h by day or 2600 h by night.
    const double xd = x0 * factor;
    // Curve 0 holds each class's position on the duration axis in per cent, so the walk stops at
    // the first class that reaches x0. Arriving at 100 counts as past the end and gives no
    // read-out.
    int t = -100;
    while (reg.CurvePlotY(d, 0, t) < x0 && t < 100) ++t;
    double best = 999999;
    int found = -1;
    // CurveColour keeps the foregrounds 26 places after the backgrounds, so a curve number above
    // 25 would run into them.
    const int count = std::clamp(reg.CurveCount, 0, 25);
    for (int k = 1; k <= count; ++k) {
        const float plot = reg.CurvePlotY(d, k, t);
        if (plot == kNoValue) continue;
        const double dist = std::abs(plot - yv);
        if (dist < best) {
            best = dist;
            found = k;
        }
    }
    if (found < 0 || t >= 100) return std::nullopt;
    CurveReadout r;
    r.curve = found;
    r.tempClass = t;
    r.xShown = xd;
    r.yShown = yd;
    const auto k = static_cast<std::size_t>(found);
    r.lines[0] = Text(texts, 1213);
    r.lines[1] = reg.CurveName[k];
    r.lines[2] = Text(texts, 1214) + " " + std::to_string(t) + " " + Text(texts, 1215);
    r.lines[3] = FormatPattern(static_cast<double>(reg.CurveValue(d, found, t)), "0.00", decimalSign) + "  " +
                 reg.CurveUnit[k];
    r.lines[4] = "X=" + FormatPattern(xd, "0.00", decimalSign) + " - Y=" + FormatPattern(yd, "0.00", decimalSign);
    r.background = reg.CurveColour[k];
    r.foreground = reg.CurveColour[k + 26];
    return r;
}

DurationReadout DurationAt(const GraphData& g, int type, int element, double x, double y, const TextTable* texts,
                           char decimalSign) {
    DurationReadout out;
    const double p = std::clamp((x - 100) / 600, 0.0, 1.0);
    out.position = p;
    for (int d = 1; d <= 2; ++d) {
        const int first = std::clamp<int>(g.Kl_FirstTempClass(d), -100, 100);
        const int last = std::clamp<int>(g.Kl_LastTempClass(d), first, 100);
        const double target = p * g.Kv_HoursOfDayPart(d);
        double sum = 0;
        int t = first - 1;
        do {
            ++t;
            sum += g.Kv_HoursByTemp(d, t);
        } while (!(t >= last || sum >= target));
        // Past the last class the position is the top of the last class.
        const double hours = g.Kv_HoursByTemp(d, t);
        // Class t covers the half degree from (t - 1) / 2 to t / 2. With t = 41, 20 h in it, 90 h
        // before it and a target of 100 h, rest is 10 and T = 20 + 0.5 / 2 = 20.25.
        const double rest = sum >= target ? target - (sum - hours) : hours;
        const double T = (t - 1) / 2.0 + (hours > 0 ? rest / hours : 1.0) / 2.0;
        const auto s = static_cast<std::size_t>(d);
        out.Ftemp[s - 1] = FormatPattern(T, "0.0", decimalSign);
        const int c = std::clamp(static_cast<int>(std::floor(2 * T)), -100, 100);
        out.Ftemp[s + 1] = FormatPattern(static_cast<double>(g.Kv_OutdoorTempByTemp(d, c)), "0.0", decimalSign);
    }
    // Rounded down to tens of hours: halfway along, 1820 by day and 2550 by night.
    out.Ftemp[4] = std::to_string(static_cast<long>(std::floor(p * 365)) * 10);
    out.Ftemp[5] = std::to_string(static_cast<long>(std::floor(p * 511)) * 10);
    if (type == -1)
        out.caption = Text(texts, element == 1 ? 3234 : 3235) +
                      FormatPattern((500 - y) / 50 * 3, "0.00", decimalSign);
    return out;
}

}  // namespace kd7
