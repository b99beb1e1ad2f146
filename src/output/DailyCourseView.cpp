/*
 * Draws the indoor temperature course of one outdoor-temperature class over 24 hours and returns
 * the figures shown beside it. A slider position becomes a temperature in DailyCourseSliderTemp,
 * DailyCourseClassOf turns a temperature into a class index, and DrawDailyCourse draws that class
 * from the run's tables. The axis limits must be finite and unequal, or nothing is drawn. No state
 * is kept between calls: the reference course lives in a table the caller passes in, filled by
 * StoreDailyCourseReference.
 */
#include "output/DailyCourseView.h"

#include "base/FormatPattern.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr Colour kCourseYellow = RGB(255, 255, 0), kCourseRed = RGB(255, 0, 0), kCourseBlue = RGB(0, 0, 255), kCourseBlack = 0;

// A value outside 1..2 goes to the nearer end, so 0 reads as type 1.
int UserDayOf(const RunState& run) { return std::clamp<int>(run.USERDAY_I, 1, 2); }

}  // namespace

DailyCourseAxis DailyCourseAxisOf(const RunState& run, int userDay) {
    const int u = std::clamp(userDay, 1, 2);
    const int lo = std::max<int>(run.Kl_FtempMin(0), -100), hi = std::min<int>(run.Kl_FtempMax(0), 100);
    double high = -999, low = 999;
    for (int c = lo; c <= hi; ++c) {
        high = std::max(high, static_cast<double>(run.ReturnTemp_Room(u, 0, c)));
        low = std::min(low, static_cast<double>(run.ReturnTemp_Room(u, -1, c)));
    }
    DailyCourseAxis a;
    // With no classes in the run, high and low still hold their start values, so the default axis
    // of 15 to 30 is returned.
    if (lo > hi) return a;
    // The extremes never lie on the edge of the diagram: a lowest value of exactly 20 gives 10,
    // not 20.
    a.max = 10 * std::floor(high / 10 + 1);
    a.min = 10 * std::floor(low / 10 - 1);
    return a;
}

double DailyCourseGridStep(double span) { return span < 20 ? 1 : span < 40 ? 5 : 10; }

// A width of 0 gives -50 instead of a division by zero. x is not limited, so a press beyond the
// right edge gives more than 50.
double DailyCourseSliderTemp(double x, double width) { return width > 0 ? x / width * 100 - 50 : -50; }

std::optional<int> DailyCourseClassOf(const RunState& run, double q) {
    auto D = [&](int t) { return static_cast<double>(run.Kv_ClassTemp(1, t)); };
    auto N = [&](int t) { return static_cast<double>(run.Kv_ClassTemp(2, t)); };
    // The order of the four searches decides the class. A class whose own night-to-day span holds
    // q wins; then come the gaps between neighbouring days, then between neighbouring nights. With
    // day temperatures 1 and 3 for classes 0 and 1, and q = 1.5 inside no span, class 0 is
    // returned.
    for (int t = -100; t <= 100; ++t)
        if (N(t) < q && q < D(t)) return t;
    for (int t = -100; t <= 99; ++t)
        if (D(t) < q && q < D(t + 1)) return t;
    for (int t = -100; t <= 99; ++t)
        if (N(t) < q && q < N(t + 1)) return t;
    // Takes what the strict comparisons above let through, such as a q colder than every class or
    // equal to a limit.
    for (int t = -100; t <= 100; ++t)
        if (q < D(t)) return t;
    return std::nullopt;
}

void StoreDailyCourseReference(const IndoorCourseTable& current, IndoorCourseTable& reference) {
    for (int t = -100; t <= 100; ++t) {
        // Must come before the loop, which saves and restores the reference's flags: phase 0 then
        // keeps the new mark, while phases 1 to 3 keep their old flags.
        reference(t, 0).flag = current(t, 0).flag;
        for (int k = 0; k <= 3; ++k) {
            const float kept = reference(t, k).staticTemp;
            const int16_t flag = reference(t, k).flag;
            reference(t, k) = current(t, k);
            reference(t, k).staticTemp = kept;
            reference(t, k).flag = flag;
        }
    }
}

PatternPeriod PatternOfPhase(const DayCoursePhase& f) {
    PatternPeriod p;
    p.mode = f.mode;
    p.tempA = f.tempA;
    p.tempB = f.tempB;
    p.stopTemp = f.stopTemp;
    p.firstLength = f.firstLength;
    p.averageTemp = f.averageTemp;
    p.secondLength = f.secondLength;
    p.curveFactor = f.curveFactor;
    p.startHour = f.startHour;
    p.count = f.count;
    return p;
}

void DrawEmptyDailyCourse(DrawingSurface& s, double max, double min) {
    // An axis without a span has no scale to draw in.
    if (!(max != min) || !std::isfinite(max) || !std::isfinite(min)) return;
    s.setScale(0, max, 24, min);
    s.clear();
    s.fillBox(0, min, 10, max, RGB(192, 255, 255));
    s.fillBox(10, min, 24, max, RGB(192, 192, 192));
    const double span = max - min;
    s.setForeColour(RGB(255, 255, 255));
    if (span > 0) {
        // A span of 15 gives step 1 and 16 lines; a span of 30 gives step 5 and 7 lines.
        const double step = DailyCourseGridStep(span);
        // Whole steps from the bottom; the count bounds the loop.
        const int lines = static_cast<int>(std::floor(span / step + 1e-9));
        for (int i = 0; i <= lines; ++i) s.line(0, min + i * step, 24, min + i * step);
    }
    for (int h = 1; h <= 23; ++h) s.line(h, min, h, max);
}

DailyCourseShown DrawDailyCourse(DrawingSurface& s, const KD7module& project, int t, const DailyCourseOptions& o,
                                 const TextTable* texts) {
    DailyCourseShown shown;
    const RunState& run = project.run;
    const int u = UserDayOf(run);
    if (t < -100 || t > 100) {
        shown.notComputed = true;
        return shown;
    }
    const IndoorCourseTable& course = run.IndoorCourseByTemp(u);
    // Set before the axis check, so the caller learns it even when nothing can be drawn.
    shown.notComputed = course(t, 0).count == 0;
    if (!(o.max != o.min) || !std::isfinite(o.max) || !std::isfinite(o.min)) return shown;
    // Without clearing, only the scale is set, and what was drawn earlier stays underneath.
    if (o.clearFirst) DrawEmptyDailyCourse(s, o.max, o.min);
    else s.setScale(0, o.max, 24, o.min);

    const VentilationState& v = project.ventilation;
    auto level = [&](double temp, Colour c) {
        s.setForeColour(c);
        s.line(0, temp, 24, temp);
    };
    level(v.Lv_BörTemp(u, 1) + 0.01, kCourseYellow);
    level(v.Lv_MaxTillatenTemp(u, 1), kCourseRed);
    level(v.Lv_MinTillatenTemp(u, 1), kCourseBlue);

    // Drawn before the current course, so the black lines end up on top where the two coincide.
    if (o.reference) {
        shown.nightCoolingRef = (*o.reference)(t, 0).flag == 1;
        for (int k = 1; k <= 4; ++k)
            DrawSchedulePattern(1, k, PatternOfPhase((*o.reference)(t, k - 1)), s, kCourseYellow, o.max, o.min, texts,
                                o.decimalSign);
    }
    shown.nightCooling = course(t, 0).flag == 1;
    for (int k = 1; k <= 4; ++k) {
        const auto f =
            DrawSchedulePattern(0, k, PatternOfPhase(course(t, k - 1)), s, kCourseBlack, o.max, o.min, texts, o.decimalSign);
        // The column indexes an array of four, so a result outside 0..3 is dropped.
        if (f && f->column >= 0 && f->column <= 3) shown.columns[f->column] = f->texts;
    }
    const float day = run.ReturnTemp_Room(u, 1, t), night = run.ReturnTemp_Room(u, 2, t);
    shown.dayMean = CourseFigure(day, 1, o.decimalSign);
    shown.nightMean = CourseFigure(night, 1, o.decimalSign);
    shown.dayStatic = CourseFigure(course(t, 0).staticTemp, 1, o.decimalSign);
    shown.nightStatic = CourseFigure(course(t, 1).staticTemp, 1, o.decimalSign);
    s.setForeColour(kCourseBlack);
    // The means span the same hours as the day and night backgrounds, 0 to 10 and 10 to 24.
    s.line(0, day, 10, day);
    s.line(10, night, 24, night);
    return shown;
}

}  // namespace kd7
