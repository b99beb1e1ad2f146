/*
 * Draws the month table as one page: page form, line of choices, unit heading with column heads,
 * then the visible rows. ScaleMonthPage works in twips for a nominal width, and PrintMonthTable
 * turns its columns into centimetres from kLeft. The row loop moves one y downwards and remembers
 * the last printed section, so the gap above a row depends on the row printed before it.
 */
#include "printouts/MonthTablePage.h"

#include "print/Printing.h"
#include "settings/PrinterProp.h"
#include "settings/ProgramSettings.h"

#include <cmath>
#include <exception>

namespace kd7 {

namespace {

// 1440 twips to the inch divided by 2.54 cm to the inch.
constexpr float kTwipsPerCm = 566.929f;
constexpr float kLeft = 1.6f;  // cm, the grid's left edge on the page

void Text(Printing& e, const std::string& text, float x, float y, float width, bool bold = false) {
    PrintCell c{text, "", x, y, width, 0.4f, 7, bold, false, 1, -1};
    e.PrintTableText(c);
}

// Which section a row belongs to, for the blank line before each section.
int SectionOf(int row) {
    // The numbers only tell sections apart and are compared for inequality, so they need not rise
    // down the page: rows 16 to 23 give 4, rows 24 to 35 give 5, and rows from 36 on give 3.
    if (row <= 4) return 0;
    if (row <= 11) return 1;
    if (row <= 15) return 2;
    if (row >= 36) return 3;
    if (row <= 23) return 4;
    return 5;
}

}  // namespace

MonthPageColumns ScaleMonthPage(int W) {
    MonthPageColumns p;
    // For W = 10000 this is 7900 / 13 = 607.7, rounded to 608. The rounded width is added up
    // column by column, so the last column starts at 2100 + 12 * 608 = 9396 and ends at 10004.
    p.width = static_cast<int>(std::nearbyint((double(W) - 2100.0) / 13.0));
    int x = 2100;
    for (int k = 0; k <= 12; ++k) {
        p.left[static_cast<std::size_t>(k)] = x;
        x += p.width;
    }
    p.bandWidth = W + 100;
    return p;
}

std::string MonthPageHeading(const MonthTableChoices& ch, const MonthTableFormat& f, const Texts& texts) {
    std::string unit;
    // Cost display makes every cell a cost per m².
    if (f.energyCost) {
        unit = f.currency + "/m2";
    } else {
        // The unit of the cells: the program's energy unit, written plainly.
        static constexpr const char* names[8] = {"Wh/m2", "kWh/m2", "MWh/m2", "GWh/m2", "Wh", "kWh", "MWh", "GWh"};
        const int code = f.units.StaplesPropESort;
        // The range test keeps an unknown unit code from indexing outside the eight names.
        unit = code >= 0 && code <= 7 ? names[code] : "???";
    }
    return (ch.Types == 0 ? TextOrDefault(texts, 19604, "Energi") : TextOrDefault(texts, 19605, "Effekt")) + " [" + unit +
           "]";
}

void PrintMonthTable(Printing& e, const MonthTableGrid& grid, const MonthTableChoices& ch,
                     const MonthTableFormat& f, const PageFormSources& src) {
    // Any failure ends the page; what was drawn stays.
    try {
        e.PrintStepCount = 0;
        // The page and the choices as the window names them, in the program's language.
        const Texts texts = [&e](int n) { return e.Text(n); };
        auto word = [&texts](int n, const char* builtIn) { return TextOrDefault(texts, n, builtIn); };
        Blankett(e, word(17321, "Månadsdata"), 1, std::string(), 0, src);
        const std::string tables[2] = {word(17321, "Månadsdata"), word(17325, "Årsdata")};
        const std::string parts[3] = {word(2573, "Totalt"), word(481, "Dag"), word(480, "Natt")};
        const std::string quantities[2] = {word(19604, "Energi"), word(19605, "Effekt")};
        // A choice outside the list shows the first name instead of reading past the array.
        auto pick = [](const std::string* names, int n, int i) { return names[i >= 0 && i < n ? i : 0]; };
        Text(e, word(17323, "Tabell typ") + ": " + pick(tables, 2, ch.TableType), 3.6f, 5.0f, 5);
        Text(e, word(17313, "Del av dygn") + ": " + pick(parts, 3, ch.DayPart), 8.6f, 5.0f, 4);
        Text(e, word(17322, "Storhet") + ": " + pick(quantities, 2, ch.Types), 12.6f, 5.0f, 4);

        const MonthPageColumns cols = ScaleMonthPage(10000);
        // Column 0 starts at 1.6 + 2100 / 566.929, about 5.3 cm, which leaves 3.7 cm for the row
        // headings.
        auto colX = [&](int k) { return kLeft + float(cols.left[static_cast<std::size_t>(k)]) / kTwipsPerCm; };
        const float w = float(cols.width) / kTwipsPerCm;
        float y = 6.5f;
        Text(e, MonthPageHeading(ch, f, texts), kLeft, y, colX(0) - kLeft, true);
        // A hidden column leaves its place empty: the x of a column follows from k alone, so heads
        // and cells stay aligned.
        for (int k = 0; k <= 12; ++k)
            if (grid.columnShown[static_cast<std::size_t>(k)])
                Text(e, grid.columnHeads[static_cast<std::size_t>(k)], colX(k), y, w, true);
        // SectionOf never returns -1, so the first visible row gets the wide gap below the column
        // heads.
        int section = -1;
        for (const MonthTableRow& r : grid.rows) {
            // Skipped before y and section change, so hidden rows take no room, and a section with
            // no visible row adds no gap.
            if (!r.visible) continue;
            const int s = SectionOf(r.number);
            y += s != section ? 0.7f : 0.45f;
            section = s;
            Text(e, r.heading, kLeft, y, colX(0) - kLeft);
            for (int k = 0; k <= 12; ++k)
                if (grid.columnShown[static_cast<std::size_t>(k)])
                    Text(e, r.cells[static_cast<std::size_t>(k)], colX(k), y, w);
        }
        if (!e.Settings().prints().preview) e.YieldEvents(0);
    } catch (const std::exception&) {
    }
}

}  // namespace kd7
