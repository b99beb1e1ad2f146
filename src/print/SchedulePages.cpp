/*
 * Lays out the schedules of one user day on pages: the fan schedule first, then the load schedules
 * by room type, kind and period. Each block is a heading, a diagram on the left and one text line
 * per interval beside it. One layout class does both the printing and the page counting; without a
 * printing engine it moves through the same positions and draws nothing. The two page counts agree
 * only while every change of position stays outside the tests for the engine. A separate estimate
 * weighs the same schedules by their number of break points.
 */
#include "print/SchedulePages.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "print/PrintoutCells.h"
#include "print/ScheduleDiagram.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

namespace kd7 {

namespace {

// A page is full below this row; a block's diagram ends 4 below its heading
// and must end above the page foot (y 28).
constexpr double kLastRow = 25;
// A heading at 23.8 puts the diagram's foot at 23.8 + 0.5 + 3.5 = 27.8, just inside the page.
constexpr double kLastBlockTop = 23.8;
constexpr double kTop = 6;
constexpr double kStep = 0.3;
constexpr int kFanLong = 18;
constexpr int kLoadLong = 6;

// Null also when the schedule exists but has fewer than `kFanLong` break points, so printing and
// counting both pass over such a fan schedule.
const Shema* Fan(const ShemaGrupp& g, int u) {
    const Shema* s = g.FindShema(u, 0, 1, 1);
    return s && s->Ntal >= kFanLong ? s : nullptr;
}

void Count(ScheduleSize& z, const Shema& s, bool isLong) {
    if (isLong) {
        // A long schedule weighs more than one block: with `Ntal` 18 it adds 1 + 12 / 10 = 2.2
        // blocks and 20 lines.
        z.blocks += 1 + (s.Ntal - 6) / 10.0;
        z.lines += s.Ntal + 2;
    } else {
        z.blocks += 1;
    }
}

std::string Two(long v) {
    char b[24];
    std::snprintf(b, sizeof b, "%02ld", v);
    return b;
}

// The end of interval i: the break point's minute, rounded halves to even.
std::string ClockText(float minutes) {
    // A time read from a file may be far outside the day; it stays a number.
    const double m = RoundHalfEven(minutes);
    // The bound keeps the conversion to long defined; beyond it, or for NaN, the time reads
    // "00:00". Minute 485 gives "08:05" and 1440 gives "24:00".
    const long t = std::abs(m) < 1e9 ? static_cast<long>(m) : 0;
    return Two(t / 60) + ":" + Two(t % 60);
}

// The layout of the printout, drawing through `e` or, without one, only
// counting the pages.
class Layout {
public:
    // `src` may be null only when `e` is null, since drawing the form dereferences both. The
    // schedules and sources are held by reference and must outlive the layout.
    Layout(Printing* e, const ShemaGrupp& g, const ScheduleSources& in, const PageFormSources* src)
        : e_(e), g_(g), in_(in), src_(src) {}

    int run() {
        pages_ = 1;
        blocks_ = 0;
        // The first form goes on the page already current; only later pages are started here.
        if (e_) {
            e_->PrintStepCount = 0;
            form();
        }
        y_ = kTop;
        const int u = in_.userDay;
        if (const Shema* fan = Fan(g_, u)) fanBlock(*fan);
        y_ += 0.2;
        const int n = in_.roomTypes;
        for (int d = 1; d <= n; ++d) {
            // With a single room type the heading leaves the room out.
            const std::string room = n == 1 ? std::string() : text(2632) + std::to_string(d);
            for (int b = 1; b <= 3; ++b) {
                const std::string kind = text(b == 1 ? 2633 : b == 2 ? 2634 : 2635);
                const bool differ = in_.differentInYear && in_.differentInYear(b, d);
                for (int c = 1; c <= 2; ++c) {
                    const Shema* s = g_.FindShema(u, b, c, d);
                    if (!s) continue;
                    const std::string period = differ ? text(c == 1 ? 2636 : 2637) : std::string();
                    loadBlock(*s, room + kind + period);
                }
            }
        }
        // A page chosen to print though no schedule is in use says so, rather
        // than leaving the reader a bare form.
        if (blocks_ == 0) {
            // Back to the top, as the gap after the fan block has been added even though nothing
            // was drawn.
            y_ = kTop;
            line(text(20832), 1.5, 17);
        }
        return pages_;
    }

private:
    std::string text(int n) const { return e_ ? e_->Text(n) : std::string(); }
    std::string avg(float v) const { return FormatPattern(v, ".00", e_ ? e_->DecimalSign() : '.'); }
    void form() { Blankett(*e_, e_->Text(886), std::nullopt, std::nullopt, 0, *src_); }
    void newPage() {
        ++pages_;
        if (e_) {
            if (!e_->Output().newPage()) throw WordedFileError(19629, "The printer refused a new page");
            form();
        }
        y_ = kTop;
    }
    void line(const std::string& t, double x, double width) {
        if (e_) PrintPlainText(*e_, t, static_cast<float>(x), static_cast<float>(y_), static_cast<float>(width), 0.6f, 8);
    }

    void fanBlock(const Shema& s) {
        ++blocks_;
        line(text(2297) + " : " + s.Namn + text(2630) + avg(s.Avg(1)) + text(2631) + avg(s.Avg(2)), 1.5, 17);
        if (e_) DrawScheduleDiagram(*e_, s, true, 1.6, y_ + 0.5, 5, 3.5);
        const int page = pages_;
        std::string start = "00:00", operation;
        // Row i - 1 holds the value and row i the end minute, so `Ntal` break points give `Ntal` +
        // 1 lines and row `Ntal` + 1 is read for the last end.
        for (int i = 1; i <= s.Ntal + 1; ++i) {
            nextLine();
            const std::string end = ClockText(s.Mat(i, 0));
            const float v = s.Mat(i - 1, 1);
            if (v == 0) operation = text(909);
            else if (v == 0.5f) operation = text(2229);
            else if (v == 1) operation = text(2228);
            line(text(2364) + start + text(305) + end + text(2621) + operation, 7, 12);
            start = end;
        }
        // With the 0.2 and 0.3 added before the next heading, 9.5 leads to 10, the foot of a
        // diagram whose heading stands at 6.
        if (pages_ == page && y_ < 9.5) y_ = 9.5;
    }

    void loadBlock(const Shema& s, const std::string& what) {
        ++blocks_;
        y_ += kStep;
        // Tested before the heading is drawn, so that heading and diagram stay together; the text
        // lines may still run over.
        if (y_ > kLastBlockTop) newPage();
        line(text(886) + " " + what + " : " + s.Namn + text(2630) + avg(s.Avg(1)) + " [W/m²]" + text(2631) +
                 avg(s.Avg(2)) + " [W/m²]",
             1.5, 17);
        if (e_) DrawScheduleDiagram(*e_, s, false, 1.6, y_ + 0.5, 5, 3.5);
        double bottom = y_ + 4;
        const int page = pages_;
        std::string start = "00:00";
        for (int i = 1; i <= s.Ntal + 1; ++i) {
            nextLine();
            const std::string end = ClockText(s.Mat(i, 0));
            line(text(2254) + " " + start + text(305) + end + text(2640) + avg(s.Mat(i - 1, 1)) + " [W/m²]", 7, 12);
            start = end;
        }
        // The lines went on to a new page: the block's diagram stays on its first.
        if (pages_ != page) bottom = y_;
        // Thirteen lines reach only 3.9 below the heading, so the diagram sets the height of
        // blocks up to that length.
        if (y_ < bottom) y_ = bottom;
    }

    void nextLine() {
        y_ += kStep;
        if (y_ > kLastRow) newPage();
    }

    Printing* e_;
    const ShemaGrupp& g_;
    const ScheduleSources& in_;
    const PageFormSources* src_;
    double y_ = kTop;
    int pages_ = 1;
    int blocks_ = 0;
};

}  // namespace

ScheduleSources ScheduleSourcesOf(const KD7module& p, int userDay) {
    ScheduleSources in;
    in.userDay = userDay;
    const double n = RoundHalfEven(p.loads.Ll_Max_rumstyper);
    // Written so that NaN gives 0 room types, and capped at 100 before the conversion to int.
    in.roomTypes = n >= 1 ? static_cast<int>(std::min(n, 100.0)) : 0;
    const auto& differ = p.loads.LI_Different_in_Year;
    // Captures a copy of the table and the day, so a later change of `userDay` in the result does
    // not reach this function.
    in.differentInYear = [differ, userDay](int kind, int room) { return differ(userDay, kind, room) != 0; };
    return in;
}

// Must choose the same schedules as the layout's loops. A load schedule counts as long only above
// 6 break points; the fan schedule always does.
ScheduleSize ScheduleSizeOf(const ShemaGrupp& g, const ScheduleSources& in) {
    ScheduleSize z;
    try {
        if (const Shema* fan = Fan(g, in.userDay)) Count(z, *fan, true);
        for (int d = 1; d <= in.roomTypes; ++d)
            for (int b = 1; b <= 3; ++b)
                for (int c = 1; c <= 2; ++c)
                    if (const Shema* s = g.FindShema(in.userDay, b, c, d)) Count(z, *s, s->Ntal > kLoadLong);
    } catch (const std::exception&) {
        // What was counted so far.
    }
    return z;
}

double SchedulePageCount(const ShemaGrupp& g, const ScheduleSources& in) {
    const ScheduleSize z = ScheduleSizeOf(g, in);
    return z.blocks + z.lines;
}

// Gives 1 when no schedule is in use, as that page is still printed with its message, and 0 on
// failure.
int ScheduleMaxPages(const ShemaGrupp& g, const ScheduleSources& in) {
    try {
        return Layout(nullptr, g, in, nullptr).run();
    } catch (const std::exception&) {
        return 0;
    }
}

// Returns the number of pages laid out, or 0 after reporting a failure, even when earlier pages
// were already drawn.
int PrintScheduleMax(Printing& e, const ShemaGrupp& g, const ScheduleSources& in, const PageFormSources& src) {
    Layout layout(&e, g, in, &src);
    try {
        return layout.run();
    } catch (const std::exception& x) {
        ReportPrintoutFailure(e, x, "PRINTOUT SHEMAX");
    }
    return 0;
}

}  // namespace kd7
