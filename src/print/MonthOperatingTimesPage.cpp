/*
 * Prints the operating times of seven users, each as a small bar picture and a row of texts.
 * MonthTableOf turns the stored numbers into texts, MonthBars turns a row of those texts back into
 * numbers and then into boxes on a 0 to 1 scale, and PrintMonthOperatingTimes places both on the
 * page. Blankett lays down the form first, then come the pictures, then headings, month labels and
 * values. Index 0 of a row is the year, the months are 1 to 12.
 */
#include "print/MonthOperatingTimesPage.h"

#include "base/FormatPattern.h"
#include "model/loads/LoadState.h"
#include "platform/Numerics.h"
#include "print/PrintoutCells.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"

#include <algorithm>
#include <exception>

namespace kd7 {

namespace {

// February has 28 days, so the twelve add up to the 365 that MonthBars takes as a full year.
constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// The column heads (the year's total, then the months) and the rows' names
// on two lines: language number and built-in text (0: no text).
struct Worded {
    int text;
    const char* builtIn;
};
constexpr Worded kMonths[13] = {{479, "Totalt"}, {18040, "Jan"}, {18041, "Feb"}, {18042, "Mar"}, {18043, "Apr"},
                                {18044, "Maj"},  {18045, "Jun"}, {18046, "Jul"}, {18047, "Aug"}, {18048, "Sep"},
                                {18049, "Okt"},  {18050, "Nov"}, {18051, "Dec"}};
// The first row is empty because the heading above it already names the whole building.
constexpr Worded kNames[7][2] = {{{0, ""}, {0, ""}},
                                 {{879, "Belysning"}, {0, ""}},
                                 {{880, "Person"}, {0, ""}},
                                 {{881, "Maskiner"}, {0, ""}},
                                 {{12865, "Solin-"}, {12866, "strålning"}},
                                 {{12867, "Varm-"}, {12868, "vatten"}},
                                 {{12869, "Externa"}, {12870, "elbrukare"}}};
constexpr Colour kBar = RGB(128, 128, 128);
constexpr Colour kFrame = 0;

void Cell(Printing& e, const std::string& text, float x, float y, float width) {
    PrintCell c{text, "", x, y, width, 1, 10, false, false, 1, -1};
    e.PrintTableText(c);
}


// A missing text shows as empty or as its own number in angle brackets; both give way to the
// built-in word.
std::string Word(Printing& e, const Worded& w) {
    if (w.text == 0) return w.builtIn;
    std::string t = e.Text(w.text);
    return t.empty() || t == "<" + std::to_string(w.text) + ">" ? std::string(w.builtIn) : t;
}

}  // namespace

MonthTableTexts MonthTableOf(const LoadState& loads, char sign) {
    MonthTableTexts t;
    t.percent = loads.Ll_MonthFlags(2) == 1;
    for (int u = 1; u <= 7; ++u)
        for (int m = 0; m <= 12; ++m) {
            const MonthInputValue& v = loads.Lv_MonthInput(u - 1, m);
            t.T[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(m)] =
                GeneralText(t.percent ? v.Percent : v.Days, sign);
        }
    return t;
}

// Index 0 is left out of the sum. A full year fills only bars[0]; the other eleven keep zero size
// and the drawing loop skips them.
std::array<MonthBar, 12> MonthBars(const std::array<std::string, 13>& row, bool percent) {
    std::array<MonthBar, 12> bars{};
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += Val(row[static_cast<std::size_t>(m)]);
    if (sum == (percent ? 1200.0 : 365.0)) {
        bars[0] = {0, 0, 1, 1};
        return bars;
    }
    // In days, 14 in February gives 14 / 28 = 0.5: a box half the picture's height, its top at 0.5
    // and its left edge at 1/12. A negative value is clamped to height 0.
    for (int m = 1; m <= 12; ++m) {
        const double capacity = percent ? 100.0 : kDays[static_cast<std::size_t>(m - 1)];
        // A value above the month's capacity stays inside the picture.
        const double h = std::clamp(Val(row[static_cast<std::size_t>(m)]) / capacity, 0.0, 1.0);
        bars[static_cast<std::size_t>(m - 1)] = {(m - 1) / 12.0, 1 - h, 1 / 12.0, h};
    }
    return bars;
}

// `table.percent` only picks the words for the unit; the scale of the bars follows
// `percentCapacity`.
void PrintMonthOperatingTimes(Printing& e, const MonthTableTexts& table, bool percentCapacity,
                              const PageFormSources& src) {
    // Any failure ends the page silently; what was drawn stays.
    try {
        e.PrintStepCount = 0;
        Blankett(e, Word(e, {13500, "Månadsdrifttider"}), 1, std::nullopt, 0, src);
        const std::string unit = " " + (table.percent ? std::string("[%]") : Word(e, {12873, "[dagar i månaden]"}));
        DrawingSurface& s = e.Output();
        const char sign = e.DecimalSign();
        for (int c = 0; c <= 6; ++c) {
            const float v = c == 0 ? 0.0f : 1.0f;
            // The tops are 5, then 8, 10 and so on to 18: the extra 1 after the first picture
            // leaves room for the second heading at 7.5. The same user's text row starts 0.5
            // lower, so the two formulas must change together.
            const float top = 2.0f * static_cast<float>(c) + 5 + v;
            // Bars stand on the bottom of the picture; one of no height is left out.
            for (const MonthBar& b : MonthBars(table.T[static_cast<std::size_t>(c)], percentCapacity)) {
                if (b.height <= 0 || b.width <= 0) continue;
                float x1 = kMonthBarLeft + static_cast<float>(b.left) * kMonthBarWidth;
                float y1 = top + static_cast<float>(b.top) * kMonthBarHeight;
                float x2 = x1 + static_cast<float>(b.width) * kMonthBarWidth;
                float y2 = y1 + static_cast<float>(b.height) * kMonthBarHeight;
                s.fillBox(e.PageX(x1), e.PageY(y1), e.PageX(x2), e.PageY(y2), kBar);
            }
            // The outline comes after the bars so that their fill cannot cover it.
            float x1 = kMonthBarLeft, y1 = top, x2 = kMonthBarLeft + kMonthBarWidth, y2 = top + kMonthBarHeight;
            s.setLineWidth(1);
            s.setForeColour(kFrame);
            s.box(e.PageX(x1), e.PageY(y1), e.PageX(x2), e.PageY(y2));
        }
        for (int u = 1; u <= 7; ++u) {
            const float v = u == 1 ? 0.0f : 1.0f;
            if (u == 1) Cell(e, Word(e, {12871, "Drift för hela byggnaden olika kalendermånader"}) + unit, 2, 4.5f, 12);
            if (u == 2) Cell(e, Word(e, {12872, "Drift för olika brukare vid olika kalendermånader"}) + unit, 2, 7.5f, 12);
            const float y = 2.0f * static_cast<float>(u) + 3.5f + v;
            Cell(e, Word(e, kNames[u - 1][0]), 2, y, 2);
            Cell(e, Word(e, kNames[u - 1][1]), 2, y + 0.5f, 2);
            for (int m = 0; m <= 12; ++m) {
                const float x = 4 + 1.2f * static_cast<float>(m);
                Cell(e, Word(e, kMonths[m]), x, y, 1);
                // The decimal sign is changed only in the printed copy; MonthBars has read the
                // table's own texts.
                Cell(e, DecimalPointsAs(table.T[static_cast<std::size_t>(u - 1)][static_cast<std::size_t>(m)], sign), x, y + 0.5f,
                     1);
            }
        }
        if (!e.Settings().prints().preview) e.YieldEvents(0);
    } catch (const std::exception&) {
    }
}

}  // namespace kd7
