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

// Where a section's lines break over pages: a new page before each line
// numbered in `breaks`, the section's heading (and a table's column heads)
// repeated at its top; `freshPage` when the section begins on a new page.
struct SectionPages {
    bool freshPage = false;
    std::vector<std::size_t> breaks;
};

// Every page a section is on holds its heading and two of its lines at
// least (one where it has one): a page's foot never ends in the heading or
// one line, and a page never opens with the section's last line alone. A
// break that would leave the last line alone comes a line earlier; where
// that would leave one line at the foot, the section begins on a new page.
// `row` is where the section's heading would stand, `head` the rows of its
// heading, `heights` the rows of each line.
SectionPages PlanSection(float row, float head, const std::vector<float>& heights) {
    const std::size_t n = heights.size(), least = std::min<std::size_t>(2, n);
    auto plan = [&](float start, SectionPages& out) {
        out.breaks.clear();
        float r = start + head;
        std::size_t onPage = 0;
        bool fits = r <= kLastRow;
        for (std::size_t i = 0; i < n; ++i) {
            if (r + heights[i] > kLastRow && onPage > 0) {
                out.breaks.push_back(i);
                r = head;
                onPage = 0;
            }
            // A line taller than the room left under the heading on the first page.
            if (out.breaks.empty() && r + heights[i] > kLastRow) fits = false;
            r += heights[i];
            ++onPage;
        }
        if (!fits) return false;
        if (!out.breaks.empty() && n - out.breaks.back() < least) {
            // The last line would open a page alone: the line before goes with it.
            const std::size_t pageStart = out.breaks.size() > 1 ? out.breaks[out.breaks.size() - 2] : 0;
            --out.breaks.back();
            if (out.breaks.back() - pageStart < least) return false;
        }
        const std::size_t first = out.breaks.empty() ? n : out.breaks.front();
        return first >= least;
    };
    SectionPages out;
    if (plan(row, out) || row <= 0) return out;
    out.freshPage = true;
    plan(0, out);
    return out;
}

}  // namespace

int PrintResultsPage(Printing& e, const CalculationSummary& s, const PageFormSources& src, const std::string& title) {
    int pages = 1;
    auto form = [&] { Blankett(e, title, 1, std::string(s.project), 0, src); };
    form();
    float row = 0;
    auto newPage = [&] {
        e.Output().newPage();
        ++pages;
        form();
        row = 0;
    };
    PrintCell area{s.site, "", 1.5f, 6.7f, 18, 0.5f, 10, true, false, 1, 1};
    e.PrintTextAt(area);
    row = 1;
    for (const SummarySection& section : s.sections) {
        const bool table = IsMonthTable(section);
        auto heading = [&] {
            PrintCell head{section.caption, "", 1.5f, 6.7f + 0.6f * row, 18, 0.5f, 10, true, false, 1, 1};
            e.PrintTextAt(head);
            row += 1;
        };
        // The parts of a sum add up to it as printed, as in kd7calc's text.
        const std::vector<double> printed = PrintedFigures(section);
        if (table) {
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
            // Twelve months and the year, under the heading and the column
            // heads; split over pages, each page repeats both.
            const SectionPages plan = PlanSection(row, 2, std::vector<float>(13, 1.0f));
            if (plan.freshPage) newPage();
            heading();
            heads();
            for (std::size_t m = 0; m < 13; ++m) {
                if (std::find(plan.breaks.begin(), plan.breaks.end(), m) != plan.breaks.end()) {
                    newPage();
                    heading();
                    heads();
                }
                const int month = m < 12 ? static_cast<int>(m) + 1 : 0;
                values(MonthTableRowName(texts, month), m * kMonthTableColumns);
            }
            continue;
        }
        // A figure that is a text (the gains counted) prints its words, not
        // its code, at the page's size on as many rows of its box as they
        // take: on one row they shrank to 4 points.
        std::vector<std::vector<std::string>> words(section.figures.size());
        std::vector<float> heights(section.figures.size(), 1.0f);
        for (std::size_t i = 0; i < section.figures.size(); ++i)
            if (!section.figures[i].text.empty()) {
                words[i] = WrappedLines(e, section.figures[i].text, kWordsWidth, 9);
                heights[i] = static_cast<float>(std::max<std::size_t>(1, words[i].size()));
            }
        // Split over pages, the section goes on under its heading again.
        const SectionPages plan = PlanSection(row, 1, heights);
        if (plan.freshPage) newPage();
        heading();
        for (std::size_t i = 0; i < section.figures.size(); ++i) {
            const SummaryFigure& f = section.figures[i];
            if (std::find(plan.breaks.begin(), plan.breaks.end(), i) != plan.breaks.end()) {
                newPage();
                heading();
            }
            if (!f.text.empty()) {
                const float y = 6.7f + 0.6f * static_cast<float>(row);
                PrintCell label{f.caption, "", 1.5f, y, 11.4f, 0.5f, 9, false, false, 1, 1};
                e.PrintTextAt(label);
                for (const std::string& line : words[i]) {
                    PrintCell cell{line, "", 13, 6.7f + 0.6f * static_cast<float>(row), kWordsWidth, 0.5f, 9, false, false,
                                   1, 1};
                    e.PrintTextAt(cell);
                    row += 1;
                }
                if (words[i].empty()) row += 1;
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
