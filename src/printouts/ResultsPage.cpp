#include "printouts/ResultsPage.h"

#include "output/CalculationSummary.h"

namespace kd7 {

namespace {

// Value rows run from y 6.7 in steps of 0.6: row 35 ends above the foot.
constexpr float kLastRow = 35;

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
        next(2);
        PrintCell head{section.caption, "", 1.5f, 6.7f + 0.6f * row, 18, 0.5f, 10, true, false, 1, 1};
        e.PrintTextAt(head);
        row += 1;
        for (const SummaryFigure& f : section.figures) {
            next(1);
            PrintValueRowSpec r;
            r.FormatType = 1;
            r.Kind = 7;
            r.Columns = 1;
            r.Label = f.caption;
            r.Value[0] = static_cast<float>(f.value);
            r.Unit = "[" + f.unit + "]";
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
