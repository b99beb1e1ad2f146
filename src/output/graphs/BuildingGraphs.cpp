/*
 * Draws the result diagrams with the share of time along x (0 to 100) and power, temperature or
 * flow along y. The two entry points at the end choose surfaces and day parts; DrawDayPart then
 * prepares the shared context, draws the axes and hands over to one drawing routine by diagram
 * type. The routines walk the half-degree outdoor classes from coldest to warmest and carry the
 * previous point along to join the segments. Diagrams with a legend also put their values in the
 * job's curve registry under the entry numbers set up before the walk. A failure inside a routine
 * is caught there and reported, so what was already drawn stays.
 */
#include "output/graphs/BuildingGraphs.h"

#include "base/FormatPattern.h"
#include "base/Texts.h"
#include "platform/UserDialogs.h"
#include "platform/WordedError.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kd7 {

namespace {

// Colours are integers with red in the low byte: a bare 0xFF below is red and 0xFF0000 is blue.
constexpr Colour kWhite = 0xFFFFFF;

// A curve segment: a step (up at the previous x, then across) or one line.
void Segment(Diagram& g, bool steps, double x0, double y0, double x, double y, Colour c) {
    // From (10, 20) to (15, 23) the step rises at x = 10 to 23 and then runs across to 15. A
    // class's value thus covers the stretch that ends at its own x.
    if (steps) {
        g.DrawLineXY(x0, y0, x0, y, c);
        g.DrawLineXY(x0, y, x, y, c);
    } else {
        g.DrawLineXY(x0, y0, x, y, c);
    }
}

// Two short lines from an edge point to the margin: an arrowhead.
void EdgeMark(Diagram& g, double x, double toX, double y, double h, Colour c) {
    // The marks lie in the margin outside the curves: callers pass x = 0 with toX = -3, or x = 100
    // with toX = 103. The half height h is in the y units of the frame, so it must follow the
    // frame's scale.
    g.DrawLineXY(x, y, toX, y + h, c);
    g.DrawLineXY(x, y, toX, y - h, c);
}

// A temperature label at one decimal always, its own rounding of the
// single-precision result: a whole 33.0 beside the other diagram's 37.2 read
// "33", two precisions on one page.
std::string OneDecimal(double t, char sign) { return FormatPattern(t, "0.0", sign, kSingleDigits); }

// A drawing that failed: told under the drawing's caption with the reason
// in the job's language; the routine goes to the error log.
void Report(UserDialogs* dialogs, const GraphJob& job, int text, const char* where, const std::exception& e) {
    // Without dialogs, as in a drawing nobody watches, the failure is neither shown nor logged.
    if (!dialogs) return;
    const Texts texts = [&job](int n) { return job.Text(n); };
    dialogs->message(job.Text(text) + "\n" + ReasonIn(e, texts), TextOrDefault(texts, 15301, "Drawing"),
                     MessageIcon::Warning);
    dialogs->logError(where, e.what());
}

// Any day part other than 1 or 2 means the whole day, which has index 0 in the class-limit and
// outdoor-extreme tables and in the registry.
int DayIndex(int d) { return d == 1 || d == 2 ? d : 0; }

}  // namespace

// Draws the power balance of one day part against duration, with the room temperature scaled into
// the same frame. The balance is the difference between power part 0 and the power need, drawn as
// its absolute value, so both the cold and the warm side stand above the axis. Options add the
// stacked parts, the curves kept in memory and the hatching.
void DrawBuilding(Diagram& g, GraphJob& job, UserDialogs* dialogs) {
    try {
        const GraphData& a = job.data;
        const GraphOptions& o = job.options;
        CurveRegistry& r = job.registry;
        const int u = job.USERDAY_I, d = g.context().Pv_DayPart;
        const int tmin = a.Kl_FirstTempClass(d), tmax = a.Kl_LastTempClass(d);
        // P cuts the start of the duration axis away, and the marks' half height h is half a per
        // cent of the power scale, so the arrowheads look alike at any scale.
        const double S = g.context().Pl_PowerScaleMax, P = o.Pl_DurationStart, h = S / 200;
        // Degrees have no axis of their own here, so temperatures must pass through yT before they
        // are drawn against power.
        auto yT = [S](double T) { return RoomTempY(T, S); };
        auto B = [&](int t) { return a.Lv_PowerPartsByTemp(u, 0, d, t) - a.Lv_PowerNeedByTemp(u, d, t); };
        // The stacked parts of the drawn day part.
        auto part = [&](int p, int t) { return a.Lv_PowerPartsByTemp(u, p, d, t); };
        const bool steps = o.Pl_CurvesAsBars != 0;

        // B is signed while the curve shows its size. Where the need exceeds part 0 in the cold,
        // -B is the positive height at the left edge; at the warm end B is taken as it stands.
        EdgeMark(g, 0, -3, -B(tmin), h, 0);
        EdgeMark(g, 100, 103, B(tmax), h, 0);
        // In this table index 0 holds a state number, 1 the lowest and 2 the highest temperature,
        // and 3 and 4 the day and night means. Hence the d + 2 for the mean of day part d.
        const double Twarm = a.Lv_IndoorTempByTemp(u, d + 2, tmax);
        EdgeMark(g, 100, 103, yT(Twarm), h, 0xC0C0C0);
        // The warmest room temperature's figure stands over its mark.
        g.DrawTextXY(3, 95, yT(Twarm) + 0.01 * S, OneDecimal(Twarm, job.DecimalSign));

        r.Entry(0, job.Text(1216), job.Text(1215), 0, kWhite);
        r.Entry(1, job.Text(1266), "°C", 0xE0E0E0, 0);
        r.Entry(2, job.Text(1267), "°C", 0xE0E0E0, 0);
        r.Entry(3, job.Text(1268), "°C", 0, kWhite);
        r.Entry(4, job.Text(989), "kWh/m2", 0, kWhite);
        r.Entry(5, job.Text(879), "kWh/m2", o.LineColor2[0], kWhite);
        r.Entry(6, job.Text(6480), "kWh/m2", o.LineColor2[1], kWhite);
        r.Entry(7, job.Text(881), "kWh/m2", o.LineColor2[2], kWhite);
        r.Entry(8, job.Text(1220), "°C", 0xFF0000, kWhite);
        // The count and the reset go up to the last entry number above. An added curve needs its
        // entry, both these numbers and its Put calls changed together.
        r.CurveCount = 8;
        r.Reset(d, 8, tmax);

        double x0 = 0, b0 = B(tmin), yR0 = yT(a.Lv_IndoorTempByTemp(u, d + 2, tmin)), yM0 = 0, m10 = 0, m30 = 0;
        // The parts are stacked, so each starting height includes the parts beneath it.
        double q10 = part(1, tmin), q20 = q10 + part(2, tmin), q30 = q20 + part(3, tmin);
        for (int t = tmin; t <= tmax; ++t) {
            const double Z = a.Kv_DurationShareByTemp(d, t);
            // Stretches what remains after P over the full width: with P = 20 a share of 60 gives
            // 40 * 100 / 80 = 50. Shares up to P collapse onto the left edge. With P = 100 shares
            // up to 100 take that branch, so the zero divisor is not reached.
            const double x = Z <= P ? 0 : (Z - P) * 100 / (100 - P);
            r.Put(d, 0, t, x, x);
            const double b = std::abs(a.Lv_PowerNeedByTemp(u, d, t) - a.Lv_PowerPartsByTemp(u, 0, d, t));
            // Parts of 10, 4 and 3 are drawn at heights 10, 14 and 17. The registry gets the
            // height as its fourth argument and the figure to show as its fifth, so the reader
            // still sees 4 and 3 for the upper parts.
            if (o.Partdesk1 != 0) {
                const double q1 = part(1, t), q2 = q1 + part(2, t), q3 = q2 + part(3, t);
                g.DrawLineXY(x0, q10, x, q1, o.LineColor2[0]);
                g.DrawLineXY(x0, q20, x, q2, o.LineColor2[1]);
                g.DrawLineXY(x0, q30, x, q3, o.LineColor2[2]);
                r.Put(d, 5, t, q1, q1);
                r.Put(d, 6, t, q2, part(2, t));
                r.Put(d, 7, t, q3, part(3, t));
                q10 = q1, q20 = q2, q30 = q3;
            }
            // The three memory curves are switched separately, and each keeps its own previous
            // height, renewed only when that curve is drawn.
            if (o.Pl_MemRoomTempCurve != 0) {
                const double yM = yT(job.memory.Lv_MemIndoorTemp(d, t));
                Segment(g, steps, x0, yM0, x, yM, 0xE0E0E0);
                yM0 = yM;
            }
            if (o.Pl_MemBalanceCurve != 0) {
                const double m = job.memory.Lv_MemPowerNeed(d, t);
                Segment(g, steps, x0, m10, x, m, 0xE0E0E0);
                r.Put(d, 1, t, m, m);
                m10 = m;
            }
            if (o.Pl_MemOutdoorCurve != 0) {
                const double m = job.memory.Lv_MemPowerPart0(d, t);
                Segment(g, steps, x0, m30, x, m, 0xE0E0E0);
                r.Put(d, 3, t, m, m);
                m30 = m;
            }
            // Class t is t / 2 °C. The hatch is red where it is colder outdoors than the loss
            // temperature and blue where it is warmer; at equality the value -1 means no hatch.
            const double half = t / 2.0, W = a.Lv_LossTempByTemp(u, d, t);
            const Colour hatch = half < W ? 0xFF : half > W ? 0xFF0000 : -1;
            if (hatch >= 0 && o.Raster != 0) {
                // The thin width is for the hatch only and must be set back to 4, or the curves
                // that follow would be drawn thin.
                g.LineW(1);
                g.DrawLineXY(x, b, x, 0, hatch);
                g.LineW(4);
            }
            // Drawn after the parts, the memory curves and the hatch, so the balance curve lies on
            // top of them.
            Segment(g, steps, x0, b0, x, b, 0);
            r.Put(d, 4, t, b, b);
            const double T = a.Lv_IndoorTempByTemp(u, d + 2, t), yR = yT(T);
            Segment(g, steps, x0, yR0, x, yR, 0);
            // The height on the power scale and the true temperature differ, so both are handed
            // over.
            r.Put(d, 8, t, yR, T);
            x0 = x, b0 = b, yR0 = yR;
        }
    } catch (const std::exception& e) {
        Report(dialogs, job, 587, "Module:GLOBAL-DrawBuilding", e);
    }
}

namespace {

// The indoor diagram's curves in the legend.
void IndoorCurveEntries(GraphJob& job, int d, int tmax) {
    // The entry numbers must match the Put calls in IndoorCurves: 1 memory, 2 outdoor, 3 lowest, 4
    // highest, 5 sorted hours, 6 mean. The colours are indices of LineColor3 in another order, the
    // same as in the drawing and in the end legend.
    CurveRegistry& r = job.registry;
    const Colour* lc = job.options.LineColor3.data();
    r.Entry(0, job.Text(1216), job.Text(1215), 0, kWhite);
    r.Entry(1, job.Text(1267), "°C", kWhite, 0);
    r.Entry(2, job.Text(2714), "°C", lc[4], kWhite);
    r.Entry(3, job.Text(2712), "°C", lc[1], kWhite);
    r.Entry(4, job.Text(2713), "°C", lc[2], kWhite);
    r.Entry(5, job.Text(2710), "°C", lc[3], kWhite);
    r.Entry(6, job.Text(2711), "°C", lc[0], kWhite);
    r.CurveCount = 6;
    r.Reset(d, 6, tmax);
}

// The memory of the curves beyond the classes shown: the first and the last class's values.
void KeepIndoorMemoryEnds(GraphJob& job, int u, int d, int tmin) {
    const GraphData& a = job.data;
    GraphMemory& mem = job.memory;
    auto Tm = [&](int t) { return static_cast<double>(a.Lv_IndoorTempByTemp(u, d + 2, t)); };
    // Classes up to and including tmin take the values of tmin with a duration share of 0, so a
    // later drawing over a wider class range finds a level start.
    for (int c = -100; c <= tmin; ++c) {
        mem.Lv_MemIndoorTemp(d, c) = static_cast<float>(Tm(tmin));
        mem.Lv_MemLossTemp(d, c) = a.Lv_LossTempByTemp(u, d, tmin);
        mem.Kv_MemDurationShare(d, c) = 0;
    }
    // The warm end starts at the class of the highest outdoor temperature, rounded down: 27.3 °C
    // gives 54.6 and class 54. The clamp keeps the index inside the -100..100 tables. From there
    // on the share is 100.
    const int c1 = std::clamp(static_cast<int>(std::floor(2 * a.Kv_MaxOutdoorTemp(d))), -100, 100);
    for (int c = c1; c <= 100; ++c) {
        mem.Lv_MemIndoorTemp(d, c) = static_cast<float>(Tm(c1));
        mem.Lv_MemLossTemp(d, c) = a.Lv_LossTempByTemp(u, d, c1);
        mem.Kv_MemDurationShare(d, c) = 100;
    }
}

// The legend beside the curves' ends, one line per curve shown.
void IndoorEndLegend(Diagram& g, GraphJob& job, int u, int d, int tmax, double lastButOne, double lastOut) {
    const GraphData& a = job.data;
    const auto& opt = job.options.DiagOption_m2;
    auto low = [&](int t) { return t < -100 ? 0.0 : static_cast<double>(a.Lv_IndoorTempByTemp(u, 1, t)); };
    auto high = [&](int t) { return t < -100 ? 0.0 : static_cast<double>(a.Lv_IndoorTempByTemp(u, 2, t)); };
    // The sorted hours are stored with the day at index 1 and the night at 0, hence 2 - d. The 0.1
    // taken off is the same shift as the drawn curve has, so the legend's line meets the curve's
    // end.
    auto sorted = [&](int t) {
        return t < -100 ? -0.1 : a.Lv_SortedHourTempByTemp(u, 2 - d, t) - 0.1;
    };
    const Colour* lc = job.options.LineColor3.data();
    // Line by line under the frame's title and subtitle (45.5, then a line down).
    const double step = g.LineStepY(1);
    double y = 45.5 - g.LineStepY(1.5) - step;
    struct Legend {
        int option, text, j;
        double h;
    };
    // One row ties together the option number that shows the curve, its text number, its colour
    // index and the height at which it ends.
    const Legend legend[] = {{7, 2710, 3, sorted(tmax)},      {1, 2711, 0, lastButOne},
                             {3, 2712, 1, low(tmax)},         {5, 2713, 2, high(tmax) - 0.1},
                             {9, 2714, 4, lastOut}};
    for (const Legend& l : legend) {
        // A curve that is switched off takes no line, since y moves down only after a legend line
        // is drawn.
        if (opt[static_cast<std::size_t>(l.option)] == 0) continue;
        const Colour c = lc[l.j];
        g.SetTextColour(c);
        g.DrawTextXY(1, 50, y, job.Text(l.text));
        g.DrawLineXY(105, l.h, 100, l.h, c);
        y -= step;
    }
    // The text colour belongs to the diagram, so later texts would take the last curve's colour
    // without this.
    g.SetTextColour(0);
}

// The self-draught frame's two plots, in its y units (°C and the air-change band).
constexpr double kSelfDraughtTempLow = 15, kSelfDraughtTempHigh = 41;
constexpr double kSelfDraughtAirLow = -30, kSelfDraughtAirHigh = 0;

// Serves both indoor diagrams. With `natural` set, the frame is the self-draught one: there are no
// registry entries and no end legend, and in the straight-line form a fixed set of curves is drawn
// whatever the curve options say. Otherwise DiagOption_m2 chooses the curves.
void IndoorCurves(Diagram& g, GraphJob& job, bool printing, bool natural, UserDialogs* dialogs) {
    try {
        const GraphData& a = job.data;
        const GraphOptions& o = job.options;
        CurveRegistry& r = job.registry;
        GraphMemory& mem = job.memory;
        const int u = job.USERDAY_I, d = g.context().Pv_DayPart;
        const int tmin = a.Kl_FirstTempClass(d), tmax = a.Kl_LastTempClass(d);
        const bool steps = o.Pl_CurvesAsBars != 0;
        const auto& opt = o.DiagOption_m2;
        auto Tm = [&](int t) { return static_cast<double>(a.Lv_IndoorTempByTemp(u, d + 2, t)); };
        // The loop asks for class t - 1 to start a segment. At t = -100 that lies outside the
        // table, so the three readers return a fixed value instead of reading there.
        auto low = [&](int t) { return t < -100 ? 0.0 : static_cast<double>(a.Lv_IndoorTempByTemp(u, 1, t)); };
        auto high = [&](int t) { return t < -100 ? 0.0 : static_cast<double>(a.Lv_IndoorTempByTemp(u, 2, t)); };
        auto sorted = [&](int t) {
            return t < -100 ? -0.1 : a.Lv_SortedHourTempByTemp(u, 2 - d, t) - 0.1;
        };
        const Colour* lc = o.LineColor3.data();

        const double yMax = a.Kv_MaxOutdoorTemp(d);
        EdgeMark(g, 100, 103, yMax, 0.5, kWhite);
        EdgeMark(g, 100, 103, Tm(tmax), 0.5, 0);
        // The last figure stands over the curves' rising ends, its foot above the highest of
        // them (the outdoor temperature's), so no curve or bar runs through it however the
        // band scales the degrees.
        g.DrawTextXY(3, 95, std::max(Tm(tmax), static_cast<double>(yMax)) + 0.3, OneDecimal(Tm(tmax), job.DecimalSign));

        if (!natural) IndoorCurveEntries(job, d, tmax);
        // The memory curve starts from the class after tmin, capped at 100 so that the index stays
        // inside the table.
        double x0 = 0, m0 = mem.Lv_MemIndoorTemp(d, std::min(100, tmin + 1)), out0 = 0, mean0 = 0;
        bool firstGrey = true;
        // Maps the air change into the lower plot: 0 lands at -30, half of Pl_AirChangeScale at
        // -15 and the full scale at 0. The lower bound of -100 serves the first segment's t - 1.
        // Volume and scale must not be zero, which the caller checks before use.
        auto airChange = [&](int t) {
            return (a.Lv_StackFlowByTemp(std::max(-100, t)) / a.Bv_VOLYM * 3600 / 1215.6 / job.Pl_AirChangeScale) *
                       30 - 30;
        };
        double lastMean = Tm(tmin), lastButOne = Tm(tmin), lastOut = 0;
        // The self-draught frame stacks its temperature plot (15..41 °C) over
        // the air changes (-30..0): each curve keeps to its own plot.
        struct Unclip {
            Diagram& g;
            // Lifts the clipping however the block is left, by the early return, at its end or by
            // an exception, so nothing drawn later is cut to a plot's band.
            ~Unclip() { g.NoClip(); }
        } unclip{g};
        const auto temperatures = [&] { if (natural) g.ClipY(kSelfDraughtTempLow, kSelfDraughtTempHigh); };
        temperatures();
        for (int t = tmin; t <= tmax; ++t) {
            job.Pl_ClassMark(t) = 10;
            const double Z = a.Kv_DurationShareByTemp(d, t);
            double x = Z;
            // With this option the upper half of the duration fills the width: a share of 75 gives
            // 50. Shares up to 50 end at 0; the test below then skips their drawing, after their
            // position has gone to the registry.
            if (opt[0] != 0) {
                x = 2 * Z - 100;
                if (x <= 0) x = 0;
            }
            if (!natural) r.Put(d, 0, t, x, x);
            if (opt[0] != 0 && x == 0) continue;
            // The old value is drawn first and then replaced by this run's, so the next drawing
            // compares with the present run. The order matters: storing first would draw the new
            // curve twice. Printing skips both steps.
            if (o.Pl_MemRoomTempCurve != 0 && !printing) {
                const double M = mem.Lv_MemIndoorTemp(d, t);
                Segment(g, steps, x0, m0, x, M, kWhite);
                m0 = M;
                mem.Lv_MemIndoorTemp(d, t) = static_cast<float>(Tm(t));
                if (!natural) r.Put(d, 1, t, M, M);
            }
            const double out = a.Kv_OutdoorTempByTemp(d, t);
            const bool straightNatural = natural && !steps;
            if (straightNatural) {
                // Outdoor temperature without its option: red above 10 °C, else light grey.
                if (out0 > 10) g.DrawLineXY(x0, out0, x, out, 0xFF);
                else if (!firstGrey) g.DrawLineXY(x0, out0, x, out, 0xE0E0E0);
                firstGrey = false;
                g.DrawLineXY(x0, mean0, x, Tm(t), lc[0]);
                // Without an air volume or scale there is no air change to draw (never a division by zero).
                if (o.Pl_AdvancedInput != 0 && a.Bv_VOLYM != 0 && job.Pl_AirChangeScale != 0) {
                    // The air-change line needs the lower band. The temperature band must be set
                    // again at once, or the next class's temperature lines would be cut away.
                    g.ClipY(kSelfDraughtAirLow, kSelfDraughtAirHigh);
                    g.DrawLineXY(x0, airChange(t - 1), x, airChange(t), 0x00FF00);
                    temperatures();
                }
            } else {
                // Only classes above 10 °C are drawn, but out0 is renewed for the colder ones too,
                // so the curve begins at the class just before it.
                if (opt[9] != 0 && out > 10) {
                    Segment(g, steps, x0, out0, x, out, lc[4]);
                    if (!natural) r.Put(d, 2, t, out, out);
                }
                if (opt[3] != 0) {
                    Segment(g, steps, x0, low(t - 1), x, low(t), lc[1]);
                    if (!natural) r.Put(d, 3, t, low(t), low(t));
                }
                if (opt[5] != 0) {
                    Segment(g, steps, x0, high(t - 1), x, high(t), lc[2]);
                    if (!natural) r.Put(d, 4, t, high(t), high(t));
                }
                if (opt[7] != 0) {
                    Segment(g, steps, x0, sorted(t - 1), x, sorted(t), lc[3]);
                    // The curve lies 0.1 below its value, and the registry gets the 0.1 back: 26.0
                    // is drawn at 25.9 and shown as 26.0.
                    if (!natural) r.Put(d, 5, t, sorted(t), sorted(t) + 0.1);
                }
                if (opt[1] != 0 || natural) {
                    Segment(g, steps, x0, mean0, x, Tm(t), lc[0]);
                    if (!natural) r.Put(d, 6, t, Tm(t), Tm(t));
                }
            }
            x0 = x;
            out0 = out;
            mean0 = Tm(t);
            // Must come before lastMean is renewed. After the loop lastButOne holds the mean of
            // the last class but one drawn, the height at which the end legend puts the mean
            // curve's line.
            lastButOne = lastMean;
            lastMean = Tm(t);
            lastOut = out;
        }
        // Runs before the return below, so both diagram forms fill the memory's ends.
        KeepIndoorMemoryEnds(job, u, d, tmin);
        if (natural) return;
        IndoorEndLegend(g, job, u, d, tmax, lastButOne, lastOut);
    } catch (const std::exception& e) {
        Report(dialogs, job, 2715, "Module:GLOBAL-Draw*B*Temperatur", e);
    }
}

}  // namespace

void Draw_B_Temperatur(Diagram& g, GraphJob& job, bool printing, UserDialogs* dialogs) {
    IndoorCurves(g, job, printing, false, dialogs);
}
void Draw_B_Temperatur2(Diagram& g, GraphJob& job, bool printing, UserDialogs* dialogs) {
    IndoorCurves(g, job, printing, true, dialogs);
}

namespace {

// The building temperatures' curves in the legend.
void BuildTempCurveEntries(GraphJob& job, int di, int tmax) {
    CurveRegistry& r = job.registry;
    r.Entry(0, job.Text(1216), job.Text(1215), 0, kWhite);
    r.Entry(1, job.Text(1266), "°C", 0xE0E0E0, 0);
    r.Entry(2, job.Text(1267), "°C", 0xE0E0E0, 0);
    r.Entry(3, job.Text(1268), "°C", 0, kWhite);
    // Entries 4 to 6 share one text. Entry 4 takes the highest temperature; the mean goes to 5 in
    // classes where the highest passes the permitted limit and to 6 in the others.
    r.Entry(4, job.Text(1220), "°C", 0x808080, kWhite);
    r.Entry(5, job.Text(1220), "°C", 0xFF, kWhite);
    r.Entry(6, job.Text(1220), "°C", 0xFF0000, kWhite);
    r.Entry(7, job.Text(1269), "°C", 0, kWhite);
    r.Entry(8, job.Text(1271), "°C", 0xFF, kWhite);
    r.Entry(9, job.Text(1270), "°C", 0, kWhite);
    r.CurveCount = 9;
    r.Reset(di, 9, tmax);
}

// The curves of the run kept from before, at class `t`.
void MemoryCurves(Diagram& g, GraphJob& job, int d, int di, int t, bool steps, double x0, double x, double half,
                  double& mb0, double& mr0, double& ms0) {
    const GraphOptions& o = job.options;
    CurveRegistry& r = job.registry;
    const GraphMemory& mem = job.memory;
    const bool whole = d != 1 && d != 2;
    // For the whole day, index 1 (day) weighs 10 hours and index 2 (night) 14: 24 °C by day and 21
    // °C by night give (14 * 21 + 10 * 24) / 24 = 22.25 °C.
    auto memOf = [&](const ClassRow& row, int t) {
        return whole ? (14.0 * row(2, t) + 10.0 * row(1, t)) / 24 : static_cast<double>(row(d, t));
    };
    // The previous points mb0, mr0 and ms0 belong to the caller, who must start them once and pass
    // the same ones for every class; they are renewed here only for curves that are switched on.
    if (o.Pl_MemBalanceCurve != 0) {
        const double y = memOf(mem.Lv_MemLossTemp, t);
        Segment(g, steps, x0, mb0, x, y, 0xE0E0E0);
        r.Put(di, 1, t, y, y);
        mb0 = y;
    }
    if (o.Pl_MemRoomTempCurve != 0) {
        const double y = memOf(mem.Lv_MemIndoorTemp, t);
        Segment(g, steps, x0, mr0, x, y, 0xE0E0E0);
        if (whole) r.Put(di, 2, t, y, y);
        mr0 = y;
    }
    // In this curve the height is fixed by the class and the remembered share is the x. Classes
    // lie 0.5 °C apart, so half - 0.4 is where the class before ended: class 20 runs from 9.6 to
    // 10.1, and class 19 ended at 9.5 + 0.1.
    if (o.Pl_MemOutdoorCurve != 0) {
        const double share = memOf(mem.Kv_MemDurationShare, t);
        if (steps) {
            g.DrawLineXY(ms0, half - 0.4, ms0, half + 0.1, 0xE0E0E0);
            g.DrawLineXY(ms0, half + 0.1, share, half + 0.1, 0xE0E0E0);
        } else {
            g.DrawLineXY(ms0, half - 0.4, share, half + 0.1, 0xE0E0E0);
        }
        r.Put(di, 3, t, share, share);
        ms0 = share;
    }
}

// The debugging mark of the class's state, a line at 46 °C.
void StateMark(Diagram& g, const GraphData& a, int u, int t, bool steps, double x0, double x) {
    static constexpr Colour kState[] = {0,        0xE0E0E0, 0xFFFF00, 0xFF0000, 0xFF00, 0xFF,
                                        0xFF00FF, 0xFF,     0xFFFF,   0xE0E0E0, 0xFF0000, 0xFF00};
        // The state is a whole number kept in the temperature table's index 0. A number outside
        // 0..11 has no colour and draws nothing, which also keeps the lookup inside the array.
        const int s = static_cast<int>(a.Lv_IndoorTempByTemp(u, 0, t));
        if (s >= 0 && s <= 11) {
            const Colour c = kState[s];
            // As steps, states 0, 1, 2, 3, 5 and 7 get only a line of no length at x0, states 6
            // and 8 only the line across, and 4 and those from 9 up get both. As straight lines,
            // each valid state gets the line across.
            const bool mark = !steps || s == 0 || s == 1 || s == 2 || s == 3 || s == 5 || s == 7 ||
                              s == 4 || s >= 9;
            const bool seg = !steps || s == 6 || s == 8 || s == 4 || s >= 9;
            if (steps && mark) g.DrawLineXY(x0, 46, x0, 46, c);
            if (seg) g.DrawLineXY(x0, 46, x, 46, c);
        }
}

}  // namespace

// Draws room, loss and cooling temperatures with the outdoor temperature, for one day part or the
// whole day. The four readers W, V, Tm and X hide the difference, so the loops are the same in
// both cases. The first pass draws the memory curves and the room temperatures; the second lays
// the hatching and the other curves over them.
void Draw_Build_Temp(Diagram& g, GraphJob& job, bool printing, UserDialogs* dialogs) {
    try {
        const GraphData& a = job.data;
        const GraphOptions& o = job.options;
        CurveRegistry& r = job.registry;
        const int u = job.USERDAY_I, d = g.context().Pv_DayPart;
        // Two indices are in use: d chooses the reading and weighting of the curves, while di,
        // with 0 for the whole day, is the one for class limits, outdoor extremes and the
        // registry.
        const int di = DayIndex(d);
        const int tmin = a.Kl_FirstTempClass(di), tmax = a.Kl_LastTempClass(di);
        const bool steps = o.Pl_CurvesAsBars != 0;
        const bool whole = d != 1 && d != 2;
        // The whole day weighs the day part by 10 h and the night by 14 h,
        // every curve and edge mark alike (the room temperature as the two
        // parts' means, not the highest): the whole-day view is a view of its
        // own here, drawn without a complaint about its day part and whole,
        // where a drawing for one day part would stop at its first loss
        // temperature.
        auto W = [&](int t) {
            return whole ? (10.0 * a.Lv_LossTempByTemp(u, 1, t) + 14.0 * a.Lv_LossTempByTemp(u, 2, t)) / 24
                         : static_cast<double>(a.Lv_LossTempByTemp(u, d, t));
        };
        auto V = [&](int t) {
            return whole ? (10.0 * a.Lv_CoolingTempByTemp(u, 1, t) + 14.0 * a.Lv_CoolingTempByTemp(u, 2, t)) / 24
                         : static_cast<double>(a.Lv_CoolingTempByTemp(u, d, t));
        };
        auto Tm = [&](int t) {
            return whole ? (10.0 * a.Lv_IndoorTempByTemp(u, 3, t) + 14.0 * a.Lv_IndoorTempByTemp(u, 4, t)) / 24
                         : static_cast<double>(a.Lv_IndoorTempByTemp(u, d + 2, t));
        };
        // The duration share is weighed like the temperatures, so x and y of a whole-day point
        // rest on the same hours.
        auto X = [&](int t) {
            return whole ? (14.0 * a.Kv_DurationShareByTemp(2, t) + 10.0 * a.Kv_DurationShareByTemp(1, t)) / 24
                         : static_cast<double>(a.Kv_DurationShareByTemp(d, t));
        };

        EdgeMark(g, 0, -3, a.Kv_MinOutdoorTemp(di), 0.5, 0xFF);
        EdgeMark(g, 0, -3, W(tmin), 0.5, 0x8000);
        EdgeMark(g, 100, 103, a.Kv_MaxOutdoorTemp(di), 0.5, 0xFF0000);
        EdgeMark(g, 100, 103, W(tmax), 0.5, 0x8000);
        EdgeMark(g, 100, 103, Tm(tmax), 0.5, 0);
        // The last figure stands over the curves' rising ends, its foot above the highest of
        // them (the outdoor temperature's), so no curve or bar runs through it however the
        // band scales the degrees.
        g.DrawTextXY(3, 95, std::max(Tm(tmax), static_cast<double>(a.Kv_MaxOutdoorTemp(di))) + 0.3, OneDecimal(Tm(tmax), job.DecimalSign));

        BuildTempCurveEntries(job, di, tmax);

        double x0 = 0, mb0 = 0, mr0 = 0, ms0 = 0, tm0 = 0, lo0 = 0, hi0 = 0;
        for (int t = tmin; t <= tmax; ++t) {
            job.Pl_ClassMark(t) = 10;
            const double x = X(t), half = t / 2.0;
            r.Put(di, 0, t, x, x);
            r.Put(di, 9, t, half, half);
            MemoryCurves(g, job, d, di, t, steps, x0, x, half, mb0, mr0, ms0);
            // The colour follows the highest temperature though the curve shows the mean: with a
            // limit of 27, a highest of 27.4 and a mean of 25.8, the segment at 25.8 turns red and
            // goes to entry 5. A limit of 500 or more counts as no limit.
            const double limit = a.Lv_MaxTillatenTemp(u);
            const bool hot = a.Lv_IndoorTempByTemp(u, 2, t) > limit && limit < 500;
            Segment(g, steps, x0, tm0, x, Tm(t), hot ? 0xFF : 0);
            r.Put(di, hot ? 5 : 6, t, Tm(t), Tm(t));
            // A ticked box (any non-zero value) shows the lowest and highest temperatures.
            if (o.Pl_ShowMaxMinTemp != 0) {
                const double lo = a.Lv_IndoorTempByTemp(u, 1, t), hi = a.Lv_IndoorTempByTemp(u, 2, t);
                // As steps, the lowest and the highest are two curves; otherwise one upright line
                // per class spans them. The registry gets only the highest.
                if (steps) {
                    Segment(g, true, x0, lo0, x, lo, 0x808080);
                    Segment(g, true, x0, hi0, x, hi, 0x808080);
                } else {
                    g.DrawLineXY(x, lo, x, hi, 0x808080);
                }
                r.Put(di, 4, t, hi, hi);
                lo0 = lo, hi0 = hi;
            }
            if (o.Pl_DebugFlag0 != 0 && !printing) StateMark(g, a, u, t, steps, x0, x);
            x0 = x;
            tm0 = Tm(t);
        }
        // The second pass starts again from the left edge. Its previous heights begin at the first
        // class's own values, so no line climbs from zero.
        x0 = 0;
        double out0 = tmin / 2.0, v0 = V(tmin), w0 = W(tmin);
        for (int t = tmin; t <= tmax; ++t) {
            const double x = X(t), half = t / 2.0, w = W(t), v = V(t);
            // The thin line from the loss temperature to the outdoor temperature is red where the
            // loss temperature is higher and blue otherwise; the magenta one joins the loss and
            // cooling temperatures.
            if (o.Raster != 0) {
                g.LineW(1);
                g.DrawLineXY(x, w, x, half, w > half ? 0xFF : 0xFF0000);
                g.DrawLineXY(x, w, x, v, 0xFF00FF);
                g.LineW(4);
            }
            // The outdoor curve is lifted by 0.1, the same height as the remembered one in
            // MemoryCurves; the registry's entry 9 keeps the plain class temperature.
            Segment(g, steps, x0, out0, x, half + 0.1, 0x808080);
            Segment(g, steps, x0, v0, x, v, 0xFF);
            Segment(g, steps, x0, w0, x, w, 0);
            r.Put(di, 7, t, w, w);
            r.Put(di, 8, t, v, v);
            x0 = x, out0 = half + 0.1, v0 = v, w0 = w;
        }
    } catch (const std::exception& e) {
        Report(dialogs, job, 2715, "Module:GLOBAL-Draw*B*Temperatur", e);
    }
}

// The design flow in the caption: cut (never rounded) to five decimals below
// 0.2 l/s·m² and to two otherwise, in its shortest form.
std::string DesignFlowCaption(double q, char decimalSign) {
    // Single-precision arithmetic, as the stored flow is a Single: 0.35 stays 0.35.
    const float f = q < 0.2 ? 100000.0f : 100.0f;
    // 0.358 gives 35.8, is cut to 35 and shows 0.35; 0.123456 gives 12345.6, is cut to 12345 and
    // shows 0.12345.
    const float scaled = static_cast<float>(q) * f;
    return GeneralText(std::trunc(static_cast<double>(scaled)) / f, decimalSign);
}

namespace {

// The result -1 means that the state has no colour, so callers test for c >= 0 before drawing.
// State -1, on the other hand, is a known one and black.
Colour StateColour(int s, bool stepsZeroWhite) {
    switch (s) {
    case -1: return 0;
    case 0: return stepsZeroWhite ? kWhite : 0xE0E0E0;
    case 1: return RGB(0, 0, 255);
    case 2: return RGB(255, 0, 0);
    case 3: return RGB(0, 255, 0);
    case 4: return RGB(255, 0, 255);
    case 5: return RGB(255, 255, 0);
    case 6: return RGB(0, 255, 255);
    default: return -1;
    }
}


// The frame's marks and the curves' legend of the climate-control diagram.
void KlimatFTempLegend(Diagram& g, GraphJob& job, int u, int d, int tmin, int tmax, bool air, double dim) {
    const bool dimUnset = job.data.designFlowUnset(u);
    const GraphData& a = job.data;
    CurveRegistry& r = job.registry;
    EdgeMark(g, 0, -3, a.Kv_OutdoorTempByTemp(d, tmin), 0.3, RGB(0, 0, 255));
    EdgeMark(g, 100, 103, a.Lv_Curve11ByTemp(u, d, tmax), 0.3, RGB(192, 64, 0));
    EdgeMark(g, 100, 103, a.Kv_OutdoorTempByTemp(d, tmax), 0.3, RGB(255, 0, 0));
    const double mark = a.Lv_MinTillatenTemp(u);
    // A red upright line reaching 5 degrees to either side of the lowest permitted temperature, at
    // the day part's stored position.
    g.DrawLineXY(a.Lv_MarkPosition(d), mark - 5, a.Lv_MarkPosition(d), mark + 5, RGB(255, 0, 0));
    // The box from 40 to 45 is the flow band in the temperature frame: its foot is no flow and its
    // top the design flow. Limits 4 to 7 divide it upright.
    g.DrawLineXY(0, 40, 100, 40, 0xFF);
    g.DrawLineXY(100, 40, 100, 45, 0xFF);
    g.DrawLineXY(100, 45, 0, 45, 0xFF);
    g.DrawLineXY(0, 45, 0, 40, 0xFF);
    for (int i = 4; i <= 7; ++i) g.DrawLineXY(a.Lv_BandLimits(i), 40, a.Lv_BandLimits(i), 45, 0xFF);
    // An unset design flow shows a dash instead of a figure. Only the air systems, 1 to 4, have
    // this caption.
    if (air) g.DrawTextXY(1, 50, 38, job.Text(2717) + (dimUnset ? std::string("–") : DesignFlowCaption(dim, job.DecimalSign)) + " l/s,m²");

    const Colour white = kWhite;
    r.Entry(0, job.Text(1216), job.Text(1215), 0, white);
    // Both arrays are indexed by entry number. Their first element is a filler, since entry 0 was
    // set on its own above, so a new curve needs a text, a colour and a higher loop limit
    // together.
    const int names[] = {0, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1231, 1232, 1234, 1236};
    const Colour colours[] = {0,
                              0,
                              0,
                              0,
                              RGB(128, 128, 128),
                              0,
                              RGB(192, 192, 0),
                              RGB(192, 192, 0),
                              RGB(0, 0, 255),
                              RGB(0, 0, 255),
                              RGB(255, 0, 0),
                              RGB(128, 128, 128),
                              RGB(0, 128, 0),
                              RGB(255, 0, 255),
                              RGB(0, 255, 255)};
    for (int k = 1; k <= 14; ++k)
        r.Entry(k, job.Text(names[k]), k == 1 ? "l/s,m²" : k == 14 ? "%" : "°C", colours[k], white);
    r.Entry(15, "ReheatTemp - 0.2", "°C", 0, white);
    r.CurveCount = 15;
    r.Reset(d, 15, tmax);
}

// The process of the air-handling unit that the diagram shows, as a line at the class.
void ProcessLine(Diagram& g, const GraphData& a, int u, int t, int process, bool regen, double x, double out,
                 double room, double c8, double c9, double c11, double c12) {
    // One process at a time is shown as an upright line between the temperatures before and after
    // it, red or blue by its direction. A line is left out where the process has no effect at the
    // class, except in case 4, which has no condition. Other numbers draw nothing.
    switch (process) {
    case 0:
        // Red when c9 is above the outdoor temperature. If not, blue, but only with regeneration
        // on and outdoor air at least as warm as the room.
        if (c9 > out) g.DrawLineXY(x, c9, x, out, 0xFF);
        else if (!(room > out) && regen) g.DrawLineXY(x, c9, x, out, 0xFF0000);
        break;
    case 1:
        if (c8 > c9) g.DrawLineXY(x, c8, x, c9, 0xFF);
        break;
    case 2:
        if (out > c8) {
            if (regen && out > room) {
                // The recovery takes its percentage of the difference between outdoor and room:
                // outdoor 30, room 24 and 50 % give 24 + 6 * 0.5 = 27. The first line then ends at
                // 27 and the second joins the outdoor temperature and c11.
                const double rr = room + (out - room) * (1 - a.Lv_RecoveryEffByTemp(u, t) / 100);
                g.DrawLineXY(x, c8, x, rr, 0xFF0000);
                g.DrawLineXY(x, out, x, c11, 0xFF0000);
            } else {
                g.DrawLineXY(x, c8, x, c11, 0xFF0000);
            }
        }
        break;
    case 3:
        if (c12 > c8) g.DrawLineXY(x, c12, x, c8, 0xFF);
        break;
    case 4: g.DrawLineXY(x, c12, x, room, 0xFF0000); break;
    default: break;
    }
}

// The air's state at the class, and the band below the flow curve.
void AirStateLines(Diagram& g, const GraphData& a, int d, int t, bool steps, double x0, double h0, double x,
                   double h) {
    const int state = a.Lv_AirStateByTemp(t);
    if (steps) {
        // State 0 in the step form has two colours, a white rise and a light grey run, so it
        // cannot go through Segment, which takes one.
        if (state == 0) {
            g.DrawLineXY(x0, h0, x0, h, kWhite);
            g.DrawLineXY(x0, h, x, h, 0xE0E0E0);
        } else if (const Colour c = StateColour(state, true); c >= 0) {
            Segment(g, true, x0, h0, x, h, c);
        }
    } else if (const Colour c = StateColour(state, false); c >= 0) {
        g.DrawLineXY(x0, h0, x, h, c);
    }
    const double l4 = a.Lv_BandLimits(4), l5 = a.Lv_BandLimits(5), l7 = a.Lv_BandLimits(7);
    // By day two limits apply. If limit 4 lies below limit 5, a class between them meets both
    // tests, and the blue line, drawn last, covers the red. By night limit 7 alone divides the
    // colours.
    if (d == 1) {
        if (x >= l4) g.DrawLineXY(x, h, x, 40, 0xFF);
        if (x < l5) g.DrawLineXY(x, h, x, 40, 0xFF0000);
    } else {
        g.DrawLineXY(x, h, x, 40, x >= l7 ? 0xFF : 0xFF0000);
    }
}

// The room temperature's line, dashed: the exhaust air's line is the same
// grey, and the legend tells them apart by the dashes.
void RoomTemperatureLine(Diagram& g, double x0, double y0, double x, double y) {
    // The style belongs to the surface, so it must go back to solid or the curves drawn next would
    // be dashed as well.
    g.surface().setLineStyle(LineStyle::Dash);
    g.DrawLineXY(x0, y0, x, y, RGB(128, 128, 128));
    g.surface().setLineStyle(LineStyle::Solid);
}

// The diagram's notes under the curves, in the regular face: in bold the
// longest of them (Swedish) ran past both axes, struck by their lines. A line
// apart, however close a band of two draws the degrees.
void KlimatFTempNotes(Diagram& g, GraphJob& job, bool full) {
    SurfaceFont f;
    f.name = "Sans Serif";
    f.size = 8;
    g.surface().setFont(f);
    // With a step of 4, y is max(-20, -14) = -14 and the five lines stand at -10, -14, -18, -22
    // and -26. The last thus lies one step above the foot at -30. With a step of 2, y stays at
    // -20.
    const double step = g.LineStepY(2.5);
    // The last of them ends at the frame's foot (-30), not over the duration axis' numbers.
    const double y = full ? std::max(-20.0, -30 + 4 * step) : -20;
    g.DrawTextXY(1, 50, y, job.Text(2719));
    if (full) {
        g.DrawTextXY(1, 50, y + step, job.Text(7567));
        g.DrawTextXY(1, 50, y - step, job.Text(2720));
        g.DrawTextXY(1, 50, y - 2 * step, job.Text(2721));
        g.DrawTextXY(1, 50, y - 3 * step, job.Text(20863));
    }
}
}  // namespace

// Draws the climate-control diagram: temperatures at their own degrees and, in the band from 40 to
// 45, the air flow and curve 14. The system number decides how much is shown: 1 to 3 the full set,
// 4 the flow and room curves without the unit's processes, and others little more than the frame
// and the black curve. Inside the loop the drawing order decides which line lies on top.
void Draw_Klimat_FTemp(Diagram& g, GraphJob& job, int process, UserDialogs* dialogs) {
    try {
        const GraphData& a = job.data;
        const GraphOptions& o = job.options;
        CurveRegistry& r = job.registry;
        const int u = job.USERDAY_I, d = g.context().Pv_DayPart;
        const int tmin = a.Kl_FirstTempClass(d), tmax = a.Kl_LastTempClass(d);
        const int sys = a.Bv_Systemval(u);
        const bool air = sys >= 1 && sys <= 4, full = sys >= 1 && sys <= 3;
        if (sys == 0) process = 5;
        const bool steps = o.Pl_CurvesAsBars != 0;
        const bool regen = a.Bv_CoolRegen(u) != 0;
        const double dim = a.Bv_SupplyAirFlow_Dim(u);
        const bool curves67 = a.Lv_CurveOptions(u) == 1;

        KlimatFTempLegend(g, job, u, d, tmin, tmax, air, dim);

        // Half the design flow stands at 42.5 and the full flow at 45. A zero design flow gives
        // the band's foot instead of a division by zero, and a negative flow is held there too.
        auto band = [&](int t) {
            if (dim == 0) return 40.0;
            return std::max(40.0, 40 + 5 * a.Lv_AirFlowByTemp(u, d, t) / dim);
        };
        // The class of the coldest outdoor temperature, rounded down (-17.3 °C gives -34.6 and
        // class -35) and kept inside the tables. Several curves take their starting values from
        // it.
        const int k0 = std::clamp(static_cast<int>(std::floor(2 * a.Kv_MinOutdoorTemp(d))), -100, 100);
        double x0 = 0, out0 = a.Kv_OutdoorTempByTemp(d, tmin), c13p = a.Lv_Curve13ByTemp(u, d + 2, tmin);
        double blk0 = a.Lv_BlackCurveByTemp(u, d, tmin);
        double room0 = a.Lv_IndoorTempByTemp(u, d + 2, k0), c6p = a.Lv_Curve6ByTemp(u, d + 2, k0),
               c7p = a.Lv_Curve7ByTemp(u, d + 2, k0), c8p = a.Lv_Curve8ByTemp(u, d + 2, k0),
               c9p = a.Lv_Curve9ByTemp(u, d + 2, k0), c11p = a.Lv_Curve11ByTemp(u, d, k0),
               c12p = a.Lv_Curve12ByTemp(u, d, k0);
        double h0 = band(k0), c14p = 40;
        for (int t = tmin; t <= tmax; ++t) {
            job.Pl_ClassMark(t) = 10;
            const double x = a.Kv_DurationShareByTemp(d, t);
            r.Put(d, 0, t, x, x);
            const double flow = a.Lv_AirFlowByTemp(u, d, t), h = band(t);
            // The registry gets the height in the band for position and the flow itself for
            // display.
            r.Put(d, 1, t, h, flow);
            const double out = a.Kv_OutdoorTempByTemp(d, t), room = a.Lv_IndoorTempByTemp(u, d + 2, t);
            const double c6 = a.Lv_Curve6ByTemp(u, d + 2, t), c7 = a.Lv_Curve7ByTemp(u, d + 2, t);
            const double c8 = a.Lv_Curve8ByTemp(u, d + 2, t), c9 = a.Lv_Curve9ByTemp(u, d + 2, t);
            const double c13 = a.Lv_Curve13ByTemp(u, d + 2, t);
            const double c11 = a.Lv_Curve11ByTemp(u, d, t), c12 = a.Lv_Curve12ByTemp(u, d, t);
            if (full && flow > 0) {
                ProcessLine(g, a, u, t, process, regen, x, out, room, c8, c9, c11, c12);
            }
            if (air) {
                AirStateLines(g, a, d, t, steps, x0, h0, x, h);
                if (steps) {
                    const double lo = a.Lv_IndoorTempByTemp(u, 1, t), hi = a.Lv_IndoorTempByTemp(u, 2, t);
                    // The lowest and highest are registered only where they differ from the mean
                    // by more than 0.001, so rounding noise does not count as a spread.
                    if (room - lo > 0.001) r.Put(d, 2, t, lo, lo);
                    if (hi - room > 0.001) r.Put(d, 3, t, hi, hi);
                    // The room temperature's spread: the span below it and the
                    // span above it apart, each in whole-degree boxes cut at its ends.
                    auto shade = [&](double from, double to) {
                        // A span from 21.3 to 22.6 becomes the boxes 21.3 to 21.9 and 22.1 to
                        // 22.6, which leaves a gap of 0.2 at each whole degree. A piece that falls
                        // wholly inside a gap has b2 <= b1 and is dropped.
                        for (int i = static_cast<int>(std::floor(from)); i <= static_cast<int>(std::floor(to)); ++i) {
                            const double b1 = std::max(from, i + 0.1), b2 = std::min(to, i + 0.9);
                            if (b2 > b1) g.DrawBoxXY(x0, b1, x, b2, RGB(224, 224, 255));
                        }
                    };
                    if (full && room - lo > 0.001) shade(lo, room);
                    if (full && hi - room > 0.001) shade(room, hi);
                    // Comes after the shading, so the boxes do not cover the line. Even in the
                    // step form it has no rise, since it starts at this class's own value.
                    RoomTemperatureLine(g, x0, room, x, room);
                    r.Put(d, 4, t, room, room);
                    Segment(g, true, x0, out0, x, out, 0);
                    if (curves67) {
                        if (full) {
                            g.DrawLineXY(x0, c6p, x, c6p, RGB(0, 128, 0));
                            g.DrawLineXY(x0, c7p, x, c7p, RGB(0, 128, 0));
                        }
                        r.Put(d, 6, t, c6, c6);
                        r.Put(d, 7, t, c7, c7);
                    }
                    if (full) {
                        Segment(g, true, x0, c8p, x, c8, RGB(0, 0, 255));
                        Segment(g, true, x0, c9p, x, c9, RGB(0, 0, 255));
                        // This curve lies 0.2 below c9, and c12 is drawn 0.2 above its value, so
                        // that curves with equal temperatures do not hide one another. The
                        // registry takes the shifted figures.
                        Segment(g, true, x0, c9p - 0.2, x, c9 - 0.2, RGB(255, 0, 0));
                        Segment(g, true, x0, c11p, x, c11, RGB(128, 128, 128));
                        Segment(g, true, x0, c12p + 0.2, x, c12 + 0.2, RGB(0, 128, 0));
                        r.Put(d, 8, t, c8, c8);
                        r.Put(d, 9, t, c9, c9);
                        r.Put(d, 10, t, c9 - 0.2, c9 - 0.2);
                        r.Put(d, 11, t, c11, c11);
                        r.Put(d, 12, t, c12 + 0.2, c12 + 0.2);
                    }
                } else {
                    RoomTemperatureLine(g, x0, room0, x, room);
                    g.DrawLineXY(x0, out0, x, out, 0);
                    r.Put(d, 4, t, room, room);
                    r.Put(d, 5, t, out, out);
                    if (full) {
                        g.DrawLineXY(x0, c8p, x, c8, RGB(0, 0, 255));
                        g.DrawLineXY(x0, c9p - 0.2, x, c9 - 0.2, RGB(255, 0, 0));
                        g.DrawLineXY(x0, c13p, x, c13, RGB(255, 0, 255));
                        g.DrawLineXY(x0, c11p, x, c11, RGB(128, 128, 128));
                        g.DrawLineXY(x0, c12p + 0.2, x, c12 + 0.2, RGB(0, 128, 0));
                        r.Put(d, 8, t, c8, c8);
                        r.Put(d, 10, t, c9 - 0.2, c9 - 0.2);
                        r.Put(d, 11, t, c11, c11);
                        r.Put(d, 12, t, c12 + 0.2, c12 + 0.2);
                        r.Put(d, 13, t, c13, c13);
                    }
                }
            }
            // A share of 0.6 stands at 43 in the band and is registered as 60 %. The curve is
            // drawn as steps in both forms of the diagram.
            const double share = a.Lv_Curve14ByTemp(d, t), c14 = 40 + 5 * share;
            if (full) {
                g.DrawLineXY(x0, c14p, x0, c14, RGB(0, 255, 255));
                g.DrawLineXY(x0, c14, x, c14, RGB(0, 255, 255));
                r.Put(d, 14, t, c14, share * 100);
            }
            // Drawn for every system and joined by straight lines in the step form too.
            const double blk = a.Lv_BlackCurveByTemp(u, d, t);
            g.DrawLineXY(x0, blk0, x, blk, 0);
            if (curves67) {
                if (full) {
                    g.DrawLineXY(x0, c6p, x, c6, RGB(192, 192, 0));
                    g.DrawLineXY(x0, c7p, x, c7, RGB(192, 192, 0));
                }
                // Registered whenever the curve option is 1, though only systems 1 to 3 draw the
                // two curves.
                r.Put(d, 6, t, c6, c6);
                r.Put(d, 7, t, c7, c7);
            }
            // The previous points move on for curves that were not drawn as well, so no branch
            // above may leave the loop early without this.
            x0 = x, out0 = out, c13p = c13, blk0 = blk, room0 = room, c6p = c6, c7p = c7, c8p = c8, c9p = c9;
            c11p = c11, c12p = c12, h0 = h, c14p = c14;
        }
        KlimatFTempNotes(g, job, full);
    } catch (const std::exception& e) {
        Report(dialogs, job, 2715, "Module:GLOBAL-Draw_Klimat_FTemp", e);
    }
}

// Draws two straight-line curves for one day part, the air flow in green and curve 14 in blue,
// without registry entries or marks. The frame's y range must fit both scalings, Pl_AirFlowScale
// for the flow and 1000 for the share.
void Draw_Klimat_FTempFrame(Diagram& g, GraphJob& job, UserDialogs* dialogs) {
    try {
        const GraphData& a = job.data;
        const int u = job.USERDAY_I, d = g.context().Pv_DayPart;
        const int tmin = a.Kl_FirstTempClass(d), tmax = a.Kl_LastTempClass(d);
        auto flowY = [&](int t) {
            // Without a design flow the curve is a level line at 1 instead of the stored flows.
            return a.Bv_SupplyAirFlow_Dim(u) != 0 ? job.Pl_AirFlowScale * a.Lv_AirFlowByTemp(u, d, t) : 1.0;
        };
        double x0 = 0, f0 = flowY(tmin), p0 = 1000 * a.Lv_Curve14ByTemp(d, tmin);
        for (int t = tmin; t <= tmax; ++t) {
            const double x = a.Kv_DurationShareByTemp(d, t), f = flowY(t), p = 1000 * a.Lv_Curve14ByTemp(d, t);
            g.DrawLineXY(x0, f0, x, f, RGB(0, 128, 0));
            g.DrawLineXY(x0, p0, x, p, RGB(0, 0, 255));
            job.Pl_ClassMark(t) = 10;
            x0 = x, f0 = f, p0 = p;
        }
    } catch (const std::exception& e) {
        Report(dialogs, job, 2715, "Module:GLOBAL-Draw_Klimat_FTemp", e);
    }
}

namespace {

// Draws one picture from its axes to its curves. The routines read their day part from the context
// and not from an argument, so it must be set before the diagram is made.
void DrawDayPart(DrawingSurface& s, int d, GraphContext& context, GraphJob& job, UserDialogs* dialogs) {
    const int type = context.Pl_DiagramType;
    {
        context.Pv_DayPart = d;
        Diagram g(s, context);
        // Only a picture off the page is scaled here; a printed page is left with the scale its
        // caller gave it.
        if (!OnPage(context.output)) ScaleGraphPicture(s, type == 4, kWhite, 0, GraphPictureBottom(type));
        g.LineW(4);
        if (type == -3) Axlar_SelfDraught(g, job, d, 0, 0xE0E0E0, dialogs);
        else Axlar(g, job, d, 0, 0xE0E0E0, dialogs);
        // Set again after the axes, so the curves do not depend on the line width these leave
        // behind.
        g.LineW(4);
        const bool printing = OnPage(context.output);
        switch (type) {
        case -3: Draw_B_Temperatur2(g, job, printing, dialogs); break;
        case -2: Draw_B_Temperatur(g, job, printing, dialogs); break;
        case 0: Draw_Klimat_FTemp(g, job, context.Pl_MarkedArea, dialogs); break;
        case 1: DrawBuilding(g, job, dialogs); break;
        case 4: Draw_Klimat_FTempFrame(g, job, dialogs); break;
        default:
            // Negative types without a case of their own show the building temperatures, the
            // remaining ones the power balance.
            if (type < 0) Draw_Build_Temp(g, job, printing, dialogs);
            else DrawBuilding(g, job, dialogs);  // the older power views share the power frame and curves
            break;
        }
    }
}

}  // namespace

void ShowDiagramType(DrawingSurface& day, DrawingSurface& night, GraphContext& context, GraphJob& job,
                     UserDialogs* dialogs) {
    // Both pictures share one context, so they are drawn one after the other, and its day part is
    // left at 2.
    for (int d = 1; d <= 2; ++d) DrawDayPart(d == 1 ? day : night, d, context, job, dialogs);
}

// Day part 0 is weighed as 10 and 14 hours only in Draw_Build_Temp, so the context should hold a
// diagram type that leads there. The day part stays 0 afterwards.
void ShowWholeDayDiagram(DrawingSurface& picture, GraphContext& context, GraphJob& job, UserDialogs* dialogs) {
    DrawDayPart(picture, 0, context, job, dialogs);
}

}  // namespace kd7
