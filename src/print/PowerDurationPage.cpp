/*
 * Prints a table of power classes on one page: the page form first, then two description lines,
 * the column heads and the rows. Heads, cells and column positions are three arrays of six matched
 * by index, so a change to one needs the same change in the others.
 */
#include "print/PowerDurationPage.h"

#include "base/Texts.h"
#include "print/Printing.h"

#include <cstdio>

namespace kd7 {

namespace {

// Rounds to one decimal and then swaps the point: 12.34 with a comma as sign gives "12,3".
std::string Number(double v, char sign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    std::string t = buf;
    for (char& c : t)
        if (c == '.') c = sign;
    return t;
}

void Cell(Printing& e, const std::string& text, float x, float y, float width, bool bold) {
    PrintCell c{text, "", x, y, width, 0.36f, 8, bold, false, 1, 0};
    e.PrintTextAt(c);
}

}  // namespace

int PrintPowerDurationTable(Printing& e, const std::vector<PowerDurationRow>& rows, const PowerDurationPageTexts& t,
                            const PageFormSources& src) {
    // An empty subtitle still counts as given, so the form uses its two-line title.
    Blankett(e, t.title, 1, std::string(), 0, src);
    Cell(e, t.typeOfPower, 3.0f, 5.4f, 15, true);
    Cell(e, t.choices, 3.0f, 5.9f, 16, false);
    // Columns of a row: time, the three parts, total, temperature.
    constexpr std::array<float, 6> x{3.0f, 7.5f, 10.0f, 12.5f, 15.0f, 18.0f};
    // The column heads in the program's language.
    const Texts texts = [&e](int n) { return e.Text(n); };
    const std::string unit = t.timeUnit.empty() ? TextOrDefault(texts, 19607, "hour") : t.timeUnit;
    const std::array<std::string, 6> head{TextWith(texts, 19606, "Time [%1]", {unit}), t.parts[0], t.parts[1],
                                          t.parts[2], TextOrDefault(texts, 19608, "Total"),
                                          TextOrDefault(texts, 19609, "Temperature")};
    for (std::size_t i = 0; i < head.size(); ++i) Cell(e, head[i], x[i], 6.5f, 2.5f, true);
    const char sign = e.DecimalSign();
    int printed = 0;
    for (const PowerDurationRow& r : rows) {
        // Tested before counting, so the return value stops at 59 and further rows are dropped.
        if (printed >= kDurationPageRows) break;  // one page
        // Raised before y is worked out, so the first row is at 7.345 and row 59 at 27.355.
        ++printed;
        // 0.345 cm a row keeps 59 rows above the page form's name box at 28 cm
        // (at 0.36 cm the last two ran into it).
        const float y = 7.0f + 0.345f * static_cast<float>(printed);
        // A class of 8.5 hours that brings the sum to 120 shows as "120.0 (8.5)" with a point as
        // sign.
        const std::array<std::string, 6> cells{Number(r.cumulativeHours, sign) + " (" + Number(r.hours, sign) + ")",
                                               Number(r.parts[0], sign), Number(r.parts[1], sign),
                                               Number(r.parts[2], sign), Number(r.total, sign),
                                               Number(r.temperature, sign)};
        for (std::size_t i = 0; i < cells.size(); ++i) Cell(e, cells[i], x[i], y, 2.5f, false);
    }
    return printed;
}

}  // namespace kd7
