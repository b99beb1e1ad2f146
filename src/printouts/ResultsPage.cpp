#include "printouts/ResultsPage.h"

#include "output/CalculationSummary.h"

#include <algorithm>
#include <string>
#include <vector>

namespace kd7 {

namespace {

// Value rows run from y 6.7 in steps of 0.6: row 35 ends above the foot.
constexpr float kLastRow = 35;
// The box of a figure's words, beside its caption to the frame.
constexpr float kWordsWidth = 6.5f;

// A text's lines in a box `width` cm wide at `size` points: a list ("a, b,
// c") breaks after its commas, an item wider than the box at its blanks; a
// word wider than the box stands on a line of its own (and shrinks there).
std::vector<std::string> WrappedLines(Printing& e, const std::string& text, float width, float size) {
    if (e.FitsAt(text, width, size)) return {text};
    std::vector<std::string> pieces;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t comma = text.find(", ", at);
        const std::size_t end = comma == std::string::npos ? text.size() : comma + 1;
        const std::string item = text.substr(at, end - at);
        at = comma == std::string::npos ? text.size() : comma + 2;
        if (e.FitsAt(item, width, size)) {
            pieces.push_back(item);
            continue;
        }
        for (std::size_t w = 0; w < item.size();) {
            const std::size_t blank = item.find(' ', w);
            pieces.push_back(item.substr(w, blank == std::string::npos ? std::string::npos : blank - w));
            w = blank == std::string::npos ? item.size() : blank + 1;
        }
    }
    std::vector<std::string> lines;
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        if (!lines.empty() && e.FitsAt(lines.back() + " " + piece, width, size)) lines.back() += " " + piece;
        else lines.push_back(piece);
    }
    return lines;
}

}  // namespace

int PrintResultsPage(Printing& e, const CalculationSummary& s, const PageFormSources& src, const std::string& title) {
    int pages = 1;
    auto form = [&] { Blankett(e, title, 1, std::string(s.project), 0, src); };
    form();
    float row = 0;
    auto next = [&](float rows) {
        if (row + rows <= kLastRow) return;
        e.Output().newPage();
        ++pages;
        form();
        row = 0;
    };
    PrintCell area{s.site, "", 1.5f, 6.7f, 18, 0.5f, 10, true, false, 1, 1};
    e.PrintTextAt(area);
    row = 1;
    for (const SummarySection& section : s.sections) {
        // A block starts where its heading, its column heads and two of its
        // rows fit: never a heading alone, nor a lone row, at a page's foot.
        const std::size_t rows = IsMonthTable(section) ? 13 : section.figures.size();
        next(1 + (IsMonthTable(section) ? 1 : 0) + static_cast<float>(std::min<std::size_t>(2, std::max<std::size_t>(1, rows))));
        PrintCell head{section.caption, "", 1.5f, 6.7f + 0.6f * row, 18, 0.5f, 10, true, false, 1, 1};
        e.PrintTextAt(head);
        row += 1;
        // The parts of a sum add up to it as printed, as in kd7calc's text.
        const std::vector<double> printed = PrintedFigures(section);
        if (IsMonthTable(section)) {
            // A row a month, named, with the five quantities side by side.
            const Texts texts = [&e](int n) { return e.Text(n); };
            constexpr float kValuesX = 4.5f, kUnitX = 17.5f;
            const float width = (kUnitX - kValuesX) / kMonthTableColumns;
            auto heads = [&] {
                for (int k = 0; k < kMonthTableColumns; ++k) {
                    PrintCell head{section.figures[static_cast<std::size_t>(k)].caption, "", kValuesX + width * k,
                                   6.7f + 0.6f * row, width - 0.1f, 0.5f, 9, true, false, 1, 1};
                    e.PrintTextAt(head);
                }
                row += 1;
            };
            auto values = [&](const std::string& label, std::size_t first) {
                // The table goes on under the next page's form with its heading and column heads again.
                if (row + 1 > kLastRow) {
                    next(1);
                    PrintCell again{section.caption, "", 1.5f, 6.7f + 0.6f * row, 18, 0.5f, 10, true, false, 1, 1};
                    e.PrintTextAt(again);
                    row += 1;
                    heads();
                }
                PrintValueRowSpec r;
                r.FormatType = 2;
                // Two decimals at least in every cell (a year of 5 kWh/m² whose
                // months add up so reads "5.00"), a column more where its
                // months add up to its year only so, as kd7calc's text prints it.
                r.Decimals = 2;
                for (int k = 0; k < kMonthTableColumns; ++k)
                    r.ColumnDecimals[static_cast<std::size_t>(k)] = PrintedDecimals(section, first + static_cast<std::size_t>(k));
                r.Kind = 7;
                r.Columns = kMonthTableColumns;
                r.Label = label;
                for (int k = 0; k < kMonthTableColumns; ++k)
                    r.Value[static_cast<std::size_t>(k)] = static_cast<float>(printed[first + static_cast<std::size_t>(k)]);
                r.Unit = "[kWh/m²]";
                r.FrameCode = 1;
                r.ValuesX = kValuesX;
                r.UnitX = kUnitX;
                r.Row = row;
                r.LabelFontSize = 9;
                r.ValueFontSize = 9;
                e.PrintValueRow(r);
                row += 1;
            };
            heads();
            for (int m = 1; m <= 12; ++m)
                values(MonthTableRowName(texts, m), static_cast<std::size_t>(m - 1) * kMonthTableColumns);
            values(MonthTableRowName(texts, 0), 12 * kMonthTableColumns);
            continue;
        }
        for (std::size_t i = 0; i < section.figures.size(); ++i) {
            const SummaryFigure& f = section.figures[i];
            next(1);
            if (!f.text.empty()) {
                // A figure that is a text (the gains counted) prints its words,
                // not its code, at the page's size on as many rows of its box
                // as they take: on one row they shrank to 4 points.
                const std::vector<std::string> lines = WrappedLines(e, f.text, kWordsWidth, 9);
                if (lines.size() > 1) next(static_cast<float>(lines.size()));
                const float y = 6.7f + 0.6f * static_cast<float>(row);
                PrintCell label{f.caption, "", 1.5f, y, 11.4f, 0.5f, 9, false, false, 1, 1};
                e.PrintTextAt(label);
                for (const std::string& line : lines) {
                    PrintCell words{line, "", 13, 6.7f + 0.6f * static_cast<float>(row), kWordsWidth, 0.5f, 9, false, false,
                                    1, 1};
                    e.PrintTextAt(words);
                    row += 1;
                }
                continue;
            }
            PrintValueRowSpec r;
            // The decimals kd7calc's text gives the same figure, one format a
            // quantity down the page ("24481 kWh" and "63150 kWh", not "24480.5"
            // beside "63150.13"; "5.0 kWh/m²" beside "40.8"): a figure with its
            // building total one decimal, the total none (kW one), any other two.
            r.FormatType = 2;
            r.Decimals = PrintedDecimals(section, i);
            r.Kind = 7;
            r.Columns = 1;
            r.Label = f.caption;
            r.Value[0] = static_cast<float>(printed[i]);
            r.Unit = f.unit.empty() ? std::string() : "[" + ShownUnitText(f.unit) + "]";
            r.FrameCode = 1;
            r.ValuesX = 13;
            r.UnitX = 16.5f;
            r.Row = row;
            r.LabelFontSize = 9;
            r.ValueFontSize = 9;
            e.PrintValueRow(r);
            row += 1;
        }
    }
    return pages;
}

}  // namespace kd7
