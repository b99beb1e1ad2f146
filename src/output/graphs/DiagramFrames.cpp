#include "output/graphs/DiagramFrames.h"

#include "base/FormatPattern.h"
#include "platform/UserDialogs.h"
#include "results/charts/ResultDisplay.h"
#include "settings/language/LanguageTexts.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>

namespace kd7 {

std::string GraphJob::Text(int n) const { return texts ? texts->Strings(n) : "<" + std::to_string(n) + ">"; }

namespace {
// Text n, or `builtIn` where the language has none.
std::string TextOr(const GraphJob& job, int n, const char* builtIn) {
    const std::string t = job.Text(n);
    return t.empty() || t == "<" + std::to_string(n) + ">" ? std::string(builtIn) : t;
}
}  // namespace

AirFlowScale AirFlowScaleFor(double m) {
    AirFlowScale a;
    if (m != 0) {
        double s = std::pow(10.0, std::floor(std::log10(m) + 1));
        double step = s / 10;
        if (m < 0.2 * s) {
            s = 0.2 * s;
            step = s / 2;
        } else if (m < 0.5 * s) {
            s = 0.5 * s;
            step = s / 5;
        }
        a.top = s;
        a.step = step;
    }
    a.format = a.top > 99 ? "0" : a.top > 9 ? "0.0" : "0.00";
    return a;
}

double AirChangeScaleFor(double n) {
    static constexpr double kSteps[][2] = {{300, 3000}, {150, 300}, {90, 150}, {60, 90}, {30, 60}, {15, 30},
                                           {9, 15},     {6, 9},     {3, 6},    {1.5, 3}, {0.9, 1.5}, {0.6, 0.9},
                                           {0.3, 0.6},  {0.15, 0.3}};
    double scale = 0.15;
    for (const auto& s : kSteps)
        if (n > s[0]) {
            scale = s[1];
            break;
        }
    return n > 0 ? scale : 1;
}

namespace {

std::string Num(double v, char sign) { return GeneralText(v, sign); }

void Bold(Diagram& g, bool on) {
    SurfaceFont f;
    f.name = "Sans Serif";
    f.size = 8;
    f.bold = on;
    g.surface().setFont(f);
}

// The subtitle: the site alone for day parts 0 and 3, else the day-part word
// (and the user-day word when the day types differ) before the site.
std::string Subtitle(const GraphJob& job, int dayPart, int dayWord) {
    const std::string& site = job.data.siteName;
    if (dayPart != 1 && dayPart != 2) return site;
    const std::string part = job.Text(dayWord + dayPart - 1);
    if (job.data.Pl_DayTypesDiffer != 0) return job.Text(job.USERDAY_I == 2 ? 7579 : 7578) + " " + part + site;
    return part + site;
}

// The temperature axis' title (the catalogue's text 544 is the day type "Workday").
std::string TemperatureTitle(const GraphJob& job) { return TextOr(job, 10393, "Temperatur"); }

// The title of the left axis: on the picture one letter under the other
// from `screenY` down, on paper turned along the axis at its middle, left of
// its numbers.
void AxisTitle(Diagram& g, double x, double screenY, double middle, const std::string& text) {
    if (OnPage(g.context().output)) g.DrawUpwardTextXY(-14, middle, text);
    else g.DrawVerticalTextXY(x, screenY, text);
}

// The self-draught frame's two left titles, each with its unit, turned along
// its part of the axis left of its numbers, on the picture as on paper: its
// degrees are half as tall as the other frames', too short for a column of
// letters, and a unit inside the frame stood on the title and the grid.
void SelfDraughtTitle(Diagram& g, double middle, const std::string& text) {
    g.DrawUpwardTextXY(OnPage(g.context().output) ? -14 : -12, middle, text);
}

// Ticks out from both vertical axes at y, `len` long.
void SideTicks(Diagram& g, double y, double len, Colour c, bool left = true, bool right = true) {
    if (left) g.DrawLineXY(0, y, -len, y, c);
    if (right) g.DrawLineXY(100, y, 100 + len, y, c);
}

// The temperature scale of the frames -2 and -1/0: ticks every 5 °C, numbers
// every 10 °C on both sides, fine ticks every degree, and the right side's
// extra marks at 35, 40 and 45 °C.
void TemperatureScale(Diagram& g, int leftFrom, int leftTo, int rightFrom, int rightTo, Colour c, char sign) {
    for (int y = std::min(leftFrom, rightFrom); y <= std::max(leftTo, rightTo); ++y) {
        const bool onLeft = y >= leftFrom && y <= leftTo, onRight = y >= rightFrom && y <= rightTo && y < 35;
        if (y % 10 == 0) {
            SideTicks(g, y, 2, c, onLeft, onRight);
            if (onLeft) g.DrawTextXY(3, -5, y, Num(y, sign));
            if (onRight) g.DrawTextXY(2, 105, y, Num(y, sign));
        } else if (y % 5 == 0) {
            SideTicks(g, y, 1.5, c, onLeft, onRight);
        } else {
            const bool fineLeft = onLeft && y > leftFrom && y < leftTo;
            const bool fineRight = y > rightFrom && y < rightTo;
            SideTicks(g, y, 0.7, c, fineLeft, fineRight);
        }
    }
    g.DrawLineXY(100, 35, 101.5, 35, c);
    g.DrawLineXY(100, 40, 102, 40, c);
    g.DrawTextXY(2, 105, 40, "40");
    g.DrawLineXY(100, 45, 101.5, 45, c);
}

// The per-cent duration axis under a base line at `base`: ticks of three
// lengths (every mark, tens, twenties), numbers at the twenties.
void PercentAxis(Diagram& g, double start, double base, double l1, double l10, double l20, double numberY,
                 Colour c, char sign) {
    auto mark = [&](int p, double x) {
        const double len = p % 20 == 0 ? l20 : p % 10 == 0 ? l10 : l1;
        g.DrawLineXY(x, base, x, base - len, c);
        if (p % 20 == 0) g.DrawTextXY(1, x, numberY, Num(p, sign));
    };
    if (start <= 0) {
        for (int p = 5; p <= 95; p += 5) mark(p, p);
    } else {
        for (int p = static_cast<int>(start) + 1; p <= 99; ++p) mark(p, (p - start) / ((100 - start) / 100));
    }
}

// The duration axis in hours ("Skala i timmar"): the hours of the period
// that the axis spans. Day part 1 spans the year's day parts (3650 h), day
// part 2 its night parts (5110 h); when the user-day types differ each type
// spans its own share of them (workdays 2607 h and 3650 h, weekends 1043 h
// and 1460 h), as its curves do. `upper`: the upper half of the axis.
int HourLayout(const GraphJob& job, int d, bool upper) {
    int tens = d == 1 ? 1 : 2;
    if (job.data.Pl_DayTypesDiffer != 0) tens = job.USERDAY_I == 2 ? (d == 1 ? 5 : 4) : (d == 1 ? 6 : 1);
    return 10 * tens + (upper ? 2 : 1);
}

bool HourAxisShown(const GraphJob& job) { return job.options.HourScale; }

// A number of the duration axis centred under its tick, kept clear of the
// vertical axes: the first ("0") starts right of the left axis, one at the
// period's end ends left of the right axis, so neither line runs through it.
void DurationNumber(Diagram& g, double x, double y, std::string_view text) {
    constexpr double kGap = 0.6;
    const double half = g.TextSpanX(text) / 2;
    if (x - half < kGap && x < 50) g.DrawTextXY(0, kGap, y, text);
    else if (x + half > 100 - kGap && x > 50) g.DrawTextXY(4, 100 - kGap, y, text);
    else g.DrawTextXY(1, x, y, text);
}

// `drop`: how far the axis' ticks, numbers and title are drawn below the
// heights of its kind (the temperature frame's on paper stand under the
// frame, clear of the curves).
// `titleY`: where the title stands instead of its kind's height (0: there).
void HourAxis(Diagram& g, const GraphJob& job, int kind, int layout, Colour c, double drop = 0, double titleY = 0) {
    const AxisPen pen{[&](double x1, double y1, double x2, double y2) { g.DrawLineXY(x1, y1 - drop, x2, y2 - drop, c); },
                      [&](double x, double y, std::string_view text) {
                          if (x == 50) g.DrawTextXY(1, x, titleY != 0 ? titleY : y - drop, text);  // the title, in the middle
                          else DurationNumber(g, x, y - drop, text);
                      }};
    // The air-handling frame's heights are of its own 0..1000 scale.
    AxisPercentLabel(pen, kind, layout, kind == 2 ? 1000 : g.context().Pl_PowerScaleMax, job.Text(1757));
}

// A frame that cannot be drawn worded in the program's language; a fault of
// its own is told by its text number, anything else as it stands.
struct FrameFault : std::runtime_error {
    int textNumber;
    FrameFault(int n, const std::string& builtIn) : std::runtime_error(builtIn), textNumber(n) {}
};

void Fail(UserDialogs* dialogs, const GraphJob& job, const std::exception& e, int dayPart, int step) {
    if (!dialogs) return;
    const auto* own = dynamic_cast<const FrameFault*>(&e);
    const std::string what = own ? TextOr(job, own->textNumber, e.what()) : std::string(e.what());
    std::string text = what + "  " + TextOr(job, 19710, "Dygnsdel") + " = " + std::to_string(dayPart) + "\n" +
                       job.Text(2687);
    if (step >= 0) text += std::to_string(step);
    dialogs->message(text, TextOr(job, 19709, "Fel i diagrammets axlar"), MessageIcon::Warning);
}

void IndoorFrame(Diagram& g, GraphJob& job, int d, Colour axis, Colour grid) {
    // On paper the subtitle's foot stands clear above the grid's top line
    // (44 °C) and the title a line above it: a band of two draws the degrees
    // so close that, at their heights of the picture, the grid ran through both.
    const double subtitleY = OnPage(g.context().output) ? 44.3 + g.LineStepY(0) : 45.5 - g.LineStepY(1.5);
    const double titleY = OnPage(g.context().output) ? subtitleY + g.LineStepY(0) : 45.5;
    Bold(g, false);
    g.DrawTextXY(1, 50, titleY, job.Text(1360));
    Bold(g, true);
    // One line under the title, however close a band of two draws the degrees.
    g.DrawTextXY(1, 50, subtitleY, Subtitle(job, d, 2675));
    g.LineW(-1);
    for (int y = 12; y <= 44; ++y) g.DrawLineXY(0, y, 100, y, grid);
    g.LineW(4);
    g.DrawLineXY(0, 10, 100, 10, axis);
    if (HourAxisShown(job)) {
        HourAxis(g, job, 1, HourLayout(job, d, job.options.DiagOption_m2[0] != 0), axis);
    } else {
        if (job.options.DiagOption_m2[0] != 0) {
            for (int p = 50; p <= 100; ++p) {
                const double x = 2 * p - 100;
                g.DrawLineXY(x, 10, x, p % 10 == 0 ? 9 : 9.5, axis);
                if (p % 10 == 0) g.DrawTextXY(1, x, 9, Num(p, job.DecimalSign));
            }
        } else {
            for (int p = 5; p <= 95; p += 5) {
                g.DrawLineXY(p, 10, p, p % 20 == 0 ? 9 : 9.5, axis);
                if (p % 20 == 0) g.DrawTextXY(1, p, 9, Num(p, job.DecimalSign));
            }
        }
        // Under the numbers, as the hours' title: above the base line the curves run through it.
        if (d == 1 || d == 2) g.DrawTextXY(1, 50, 7.6, job.Text(2676 + d));
    }
    AxisTitle(g, -10, -20, 27.5, TemperatureTitle(job));
    g.DrawTextXY(0, -10, 35, "[°C]");
    g.DrawLineXY(0, 10, 0, 45, axis);
    g.DrawLineXY(100, 10, 100, 45, axis);
    TemperatureScale(g, 10, 45, 10, 45, axis, job.DecimalSign);
}

// `step` tells a failure how far the frame got: 0 titles, 1 grid, 2 base line
// and left scale, 3 left axis, 4 right scale (power: indoor band), 5 duration axis.
void AirFrame(Diagram& g, GraphJob& job, int d, Colour axis, Colour grid, int& step) {
    double m = 0;
    const GraphData& a = job.data;
    for (int dp = 1; dp <= 2; ++dp)
        for (int t = a.Kl_FirstTempClass(d == 1 || d == 2 ? d : 0); t <= a.Kl_LastTempClass(d == 1 || d == 2 ? d : 0);
             ++t)
            m = std::max(m, static_cast<double>(a.Lv_AirFlowByTemp(job.USERDAY_I, dp, t)));
    const AirFlowScale s = AirFlowScaleFor(m);
    job.Pl_AirFlowScale = static_cast<float>(1000 / s.top);
    // Each number beside its tick clear of the axis' line and bar, the axes'
    // titles over the numbers above the frame and the subtitle over them, on
    // the picture, whose texts keep their size however small it is, as on
    // paper; a text hangs from its y (y grows upward).
    const double line = g.LineStepY(0);
    const double gap = 1.6;  // beyond the ticks (1) and the bars (0.5)
    Bold(g, false);
    g.DrawTextXY(0, -gap - g.TextSpanX(FormatPattern(s.top, s.format, job.DecimalSign)), 1000 + 1.6 * line,
                 TextOr(job, 1033, "Luftflöde [l/s,m²]"));
    g.DrawTextXY(4, 100 + gap + g.TextSpanX("100%"), 1000 + 1.6 * line, TextOr(job, 1104, "Verkningsgrad [%]"));
    Bold(g, true);
    g.DrawTextXY(1, 50, 1000 + 2.7 * line, Subtitle(job, d, 2675));
    step = 1;
    g.LineW(1);
    for (double v = 0; v <= s.top + s.step / 10; v += s.step) g.DrawLineXY(0, 1000 * v / s.top, 100, 1000 * v / s.top, grid);
    step = 2;
    g.LineW(4);
    g.DrawLineXY(0, 0, 100, 0, axis);
    for (double v = 0; v <= s.top + s.step / 10; v += s.step) {
        const double y = 1000 * v / s.top;
        g.DrawLineXY(0, y, -1, y, axis);
        g.DrawTextXY(4, -gap, y + line / 2, FormatPattern(v, s.format, job.DecimalSign));
    }
    step = 3;
    g.DrawLineXY(0, 0, 0, 1000, axis);
    g.DrawBoxXY(0, 0, -0.5, 1000, 0x8000);
    step = 4;
    for (int p = 0; p <= 100; p += 10) {
        g.DrawLineXY(100, 10 * p, 101, 10 * p, axis);
        g.DrawTextXY(0, 100 + gap, 10 * p + line / 2, Num(p, job.DecimalSign) + "%");
    }
    g.DrawBoxXY(100, 0, 100.5, 1000, 0xFF0000);
    step = 5;
    if (HourAxisShown(job) && job.options.Pl_DurationStart <= 0) {
        HourAxis(g, job, 2, HourLayout(job, d, false), axis);
    } else {
        // The numbers under the longest ticks and the title under them, inside the picture's lower edge.
        const double numbers = -1000.0 / 40 - 1;
        PercentAxis(g, job.options.Pl_DurationStart, 0, 1000.0 / 80, 1000.0 / 60, 1000.0 / 40, numbers, axis, job.DecimalSign);
        g.DrawTextXY(1, 50, numbers - line - 1, job.Text(2680));
    }
}

// The power grows upward: top down, the power's title over its plot, the
// plot (its duration axis' numbers and title under the zero line, where no
// curve or bar runs), the room temperatures' title over their band, the band,
// the subtitle.
void PowerFrame(Diagram& g, GraphJob& job, int d, Colour axis, Colour grid, int& step) {
    const double P = g.context().Pl_PowerScaleMax;
    Bold(g, false);
    g.DrawTextXY(1, 50, 1.07 * P, job.Text(2679));
    Bold(g, true);
    g.DrawTextXY(1, 50, -0.6 * P, Subtitle(job, d, 2675));
    step = 1;
    g.LineW(-1);
    // Under the zero line only the frame's foot: no curve runs there, and the
    // duration axis' numbers and title that stand there were struck by the grid.
    for (int i = 0; i <= 25; ++i)
        if (i == 0 || i >= 5) g.DrawLineXY(0, -P / 4 + i * P / 20, 100, -P / 4 + i * P / 20, grid);
    step = 2;
    g.LineW(5);
    g.DrawLineXY(0, 0, 100, 0, axis);
    g.LineW(4);
    AxisTitle(g, -10, -P / 8, 3 * P / 8, job.Text(989));
    // Over the plot beside the axis, clear of the top number left of it.
    g.DrawTextXY(0, 0, 1.07 * P, "[W/m²]");
    step = 3;
    g.DrawLineXY(0, -P / 4, 0, P, axis);
    g.DrawLineXY(100, -P / 4, 100, P, axis);
    for (int i = -1; i <= 4; ++i) {
        const double y = i * P / 4;
        SideTicks(g, y, 2, axis);
        g.DrawTextXY(3, -5, y, Num(y, job.DecimalSign));
        g.DrawTextXY(2, 105, y, Num(y, job.DecimalSign));
    }
    step = 4;
    for (int t = 20; t <= 30; t += 5) {
        const double y = RoomTempY(t, P);
        g.LineW(-1);
        g.DrawLineXY(0, y, 100, y, grid);
        g.LineW(4);
        SideTicks(g, y, 2, axis);
        // Each number ending a little under its line, so that it stands beside it.
        g.DrawTextXY(3, -5, y - 0.025 * P, Num(t, job.DecimalSign));
        g.DrawTextXY(2, 105, y - 0.025 * P, Num(t, job.DecimalSign));
    }
    g.DrawLineXY(0, -kRoomTempBandTop * P, 0, -kRoomTempBandFoot * P, axis);
    g.DrawLineXY(100, -kRoomTempBandTop * P, 100, -kRoomTempBandFoot * P, axis);
    // The band's title midway between the frame's foot (-P/4) and the band's
    // top line (30 °C at -0.35 P): hung from -0.3 P its foot reached that line.
    g.DrawTextXY(1, 50, -0.3 * P + g.LineStepY(0) / 2.2, job.Text(2681));
    step = 5;
    if (HourAxisShown(job) && job.options.Pl_DurationStart <= 0) {
        HourAxis(g, job, 0, HourLayout(job, d, false), axis);
    } else {
        PercentAxis(g, job.options.Pl_DurationStart, 0, P / 80, P / 60, P / 40, -P / 12, axis, job.DecimalSign);
        g.DrawTextXY(1, 50, -P / 6, job.Text(2680));
    }
}

void BuildingFrame(Diagram& g, GraphJob& job, int d, Colour axis, Colour grid, bool climate) {
    if (!climate) Bold(g, false);
    // The climate frame's title over the grid's top line (30 °C), its foot clear of it however close the degrees.
    const double titleY = climate ? std::max(32.0, 30.3 + g.LineStepY(0)) : 45;
    g.DrawTextXY(1, climate ? 50 : 40, titleY, job.Text(climate ? 2682 : 2683));
    if (!climate) Bold(g, true);
    // The duration axis' numbers and title stand under the frame, where no
    // curve or bar runs (under the zero line the bars of the cold classes
    // struck them), and the subtitle under them: on paper and in the
    // picture, whose scale keeps room for them (GraphPictureBottom).
    const double drop = 30;
    g.DrawTextXY(1, 50, -39.6, Subtitle(job, d, 2684));
    g.LineW(-1);
    for (int y = -30; y <= 30; y += 2) g.DrawLineXY(0, y, 100, y, grid);
    g.LineW(4);
    g.DrawLineXY(0, 0, 100, 0, axis);
    if (HourAxisShown(job) && d != 0) {
        // Day part 3 spans the whole year; the whole-day view keeps its per-cent axis.
        HourAxis(g, job, -1, d == 3 ? 31 : HourLayout(job, d, false), axis, drop);
    } else {
        for (int p = 5; p <= 95; p += 5) {
            g.DrawLineXY(p, -drop, p, -drop - (p % 20 == 0 ? 1.5 : p % 10 == 0 ? 0.5 : 1), axis);
            if (p % 20 == 0) g.DrawTextXY(1, p, -32, Num(p, job.DecimalSign));
        }
        g.DrawTextXY(1, 50, -35.8, d == 1 || d == 2 ? job.Text(2676 + d) : std::string("[%]"));
    }
    AxisTitle(g, -10, -20, 0, TemperatureTitle(job));
    // On paper the unit ends above its point, clear of the left scale's top number.
    g.DrawTextXY(OnPage(g.context().output) ? 2 : 0, -10, 35, "[°C]");
    g.DrawLineXY(0, -30, 0, 30, axis);
    g.DrawLineXY(100, -30, 100, 45, axis);
    TemperatureScale(g, -30, 30, -30, 45, axis, job.DecimalSign);
}

}  // namespace

void Axlar(Diagram& g, GraphJob& job, int dayPart, Colour axis, Colour grid, UserDialogs* dialogs) {
    GraphContext& c = g.context();
    if (c.Pl_PowerScaleMax == 0) c.Pl_PowerScaleMax = 40;
    const int type = c.Pl_DiagramType;
    int step = 0;
    try {
        if (type == -2) IndoorFrame(g, job, dayPart, axis, grid);
        else if (type == 4) AirFrame(g, job, dayPart, axis, grid, step);
        else if (type > 0) PowerFrame(g, job, dayPart, axis, grid, step);
        else if (type == 0) BuildingFrame(g, job, dayPart, axis, grid, true);
        else BuildingFrame(g, job, dayPart, axis, grid, false);
    } catch (const std::exception& e) {
        Fail(dialogs, job, e, dayPart, type > 0 ? step : -1);
    }
}

void Axlar_SelfDraught(Diagram& g, GraphJob& job, int d, Colour axis, Colour grid, UserDialogs* dialogs) {
    GraphContext& c = g.context();
    if (c.Pl_PowerScaleMax == 0) c.Pl_PowerScaleMax = 40;
    try {
        Bold(g, false);
        g.DrawTextXY(1, 50, 45.5, TextOr(job, 5239, "Byggnadens inomhustemperatur självdrag"));
        Bold(g, true);
        g.DrawTextXY(1, 50, 40,
                     d == 1 || d == 2 ? job.Text(2674 + d) + job.data.siteName : job.data.siteName);
        g.LineW(-1);
        for (int y = 15; y <= 40; ++y) g.DrawLineXY(0, y, 100, y, grid);
        for (int y = -30; y <= 0; ++y) g.DrawLineXY(0, y, 100, y, grid);
        g.LineW(4);
        g.DrawLineXY(0, 10, 100, 10, axis);
        // Under the numbers (at 9) a line down: this frame draws its degrees half as tall as the indoor one.
        const double underNumbers = 9 - g.LineStepY(1.4);
        if (HourAxisShown(job)) {
            HourAxis(g, job, 1, HourLayout(job, d, job.options.DiagOption_m2[0] != 0), axis, 0, underNumbers);
        } else {
            if (d == 1 || d == 2) g.DrawTextXY(1, 50, underNumbers, job.Text(2676 + d));
            if (job.options.DiagOption_m2[0] != 0) {
                for (int p = 50; p <= 100; ++p) {
                    const double x = 2 * p - 100;
                    g.DrawLineXY(x, 11, x, 9, axis);
                    if (p % 10 == 0) g.DrawTextXY(1, x, 9, Num(p, job.DecimalSign));
                }
            } else {
                for (int p = 5; p <= 95; p += 5) {
                    g.DrawLineXY(p, 11, p, 9, axis);
                    if (p % 20 == 0) g.DrawTextXY(1, p, 9, Num(p, job.DecimalSign));
                }
            }
        }
        SelfDraughtTitle(g, 27.5, TemperatureTitle(job) + " [°C]");
        g.DrawLineXY(0, 15, 0, 41, axis);
        g.DrawLineXY(100, 15, 100, 41, axis);
        for (int y = 15; y <= 40; ++y) {
            if (y % 10 == 0) {
                SideTicks(g, y, 2, axis);
                g.DrawTextXY(3, -5, y, Num(y, job.DecimalSign));
                g.DrawTextXY(2, 105, y, Num(y, job.DecimalSign));
            } else if (y % 5 == 0) {
                SideTicks(g, y, 1.1, axis);
            } else {
                SideTicks(g, y, 0.5, axis);
            }
        }
        // The right axis' marks at 35 and 45 °C, as on the other temperature frames
        // (40 has its mark and number from the scale above).
        g.DrawLineXY(100, 35, 101.5, 35, axis);
        g.DrawLineXY(100, 45, 101.5, 45, axis);
        SelfDraughtTitle(g, -15, TextOr(job, 3990, "Självdrag") + " " + TextOr(job, 10613, "[oms/timma]"));
        g.DrawLineXY(0, 0, 0, -30, axis);
        g.DrawLineXY(100, 0, 100, -30, axis);
        if (job.data.Bv_VOLYM == 0) throw FrameFault(19711, "Byggnadens volym är 0; luftomsättningen kan inte beräknas.");
        double n = 0;
        for (int t = -100; t <= 100; ++t)
            n = std::max(n, job.data.Lv_StackFlowByTemp(t) / job.data.Bv_VOLYM * 3600 / 1215.6);
        job.Pl_AirChangeScale = static_cast<float>(AirChangeScaleFor(n));
        for (int y = -30; y <= 0; ++y) {
            if (y % 10 == 0) {
                SideTicks(g, y, 2, axis);
                const std::string v = FormatPattern((y + 30) / 30.0 * job.Pl_AirChangeScale, "0.0", job.DecimalSign);
                g.DrawTextXY(3, -5, y, v);
                g.DrawTextXY(2, 105, y, v);
            } else if (y % 5 == 0) {
                SideTicks(g, y, 1.1, axis);
            } else {
                SideTicks(g, y, 0.5, axis);
            }
        }
    } catch (const std::exception& e) {
        Fail(dialogs, job, e, d, -1);
    }
}

}  // namespace kd7
