/*
 * Prints the table of a batch run, one line per pair of time zone and area zone, from a local copy
 * of the table. Row 0 and column 0 of that table hold the zones' own values, the other entries the
 * files. PrintBatch draws the form and headings, then the lines, and repeats form and headings on
 * each new page.
 */
#include "print/BatchRunPage.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "print/PrintoutCells.h"
#include "base/SubscriptError.h"

#include <exception>

namespace kd7 {

namespace {

void Cell(Printing& e, const std::string& t, float x, float y, float width) {
    PrintTextSpec s;
    s.Label = t;
    s.X = x;
    s.Y = y;
    s.Width = width;
    s.Height = 0.6f;
    s.LabelFontSize = 10;
    s.ValueFontSize = 12;
    s.LabelBold = true;
    s.ValueBold = true;
    e.PrintText(s);
}

// The x positions here must match those of the line cells in PrintBatch.
void Headings(Printing& e) {
    const float y = 6.5f;
    Cell(e, e.Text(2488), 1.5f, y, 9);
    Cell(e, e.Text(2489), 11, y, 3);
    Cell(e, e.Text(2490), 14, y, 1);
    Cell(e, e.Text(2491), 15, y, 1);
    Cell(e, e.Text(1048), 16, y, 1);
    Cell(e, e.Text(2491), 17, y, 2);
}

}  // namespace

int PrintBatch(Printing& e, const BatchPrintSources& in, const PageFormSources& src) {
    int pages = 0;
    try {
        if (in.Pl_BatchPrintOption != 1) return 0;
        // The one-zone defaults are the printout's own: the records are not touched.
        BatchTable t = in.table;
        const int times = t.Bv_ZonAntalTime;
        const float areasF = t.Bv_ZonAntalArea;
        // The limits keep the indexes inside the arrays: `Bv_BatchArea` has eleven elements, with
        // zones counted from 1. The negated test also rejects NaN.
        if (times < 0 || times > 7 || !(areasF >= 0 && areasF <= 10)) SubscriptOutOfRange();
        const int areas = static_cast<int>(areasF);
        // 4 times 10 zones fill one page exactly and give 0; 7 times 10 give 1 and a second page
        // of 30 lines.
        e.BatchPageState = static_cast<float>(times) * areasF > kBatchLinesPerPage ? 1 : 0;
        Blankett(e, e.Text(2487), 1, std::nullopt, 0, src);
        pages = 1;
        e.YieldEvents(0);
        if (times == 1) {
            t.Bv_BatchFiler(1, 0).TimeSort = 1;
            t.Bv_BatchFiler(1, 0).Time = 100;
        }
        // A single area zone becomes 100 with sort 0, which prints below as a text instead of a
        // percentage.
        if (areasF == 1) {
            t.Bv_BatchFiler(0, 1).AreaSort = 0;
            t.Bv_BatchFiler(0, 1).Area = 100;
        }
        Headings(e);
        const char sign = e.DecimalSign();
        float y = 7;
        int count = 0;
        for (int ti = 1; ti <= times; ++ti)
            for (int a = 1; a <= areas; ++a) {
                // The break comes before the line that would be the 41st, so a full last page is
                // not followed by an empty one.
                if (++count > kBatchLinesPerPage) {
                    if (!e.Output().newPage()) throw WordedFileError(19629, "The printer refused a new page");
                    e.BatchPageState = 2;
                    Blankett(e, e.Text(2492), 1, std::nullopt, 0, src);
                    ++pages;
                    Headings(e);
                    // Each line first moves down 0.5 cm, so the first stands at 7.5 and the
                    // fortieth at 27.
                    y = 7;
                    count = 1;
                }
                y += 0.5f;
                const BatchFileEntry& f = t.Bv_BatchFiler(ti, a);
                const BatchFileEntry& zone = t.Bv_BatchFiler(0, a);
                const BatchFileEntry& time = t.Bv_BatchFiler(ti, 0);
                Cell(e, f.Filname + " (" + FormatPattern(in.Bv_BatchArea[static_cast<std::size_t>(a)], "0", sign) + "m²)",
                     1.5f, y, 9);
                Cell(e, f.FileId, 11, y, 3);
                // Sort 1 is an area in m², sort 0 a percentage; with another value both columns
                // stay blank.
                if (zone.AreaSort == 1) {
                    Cell(e, FormatPattern(zone.Area, "0", sign), 14, y, 1);
                    Cell(e, "m²", 15, y, 1);
                } else if (zone.AreaSort == 0) {
                    if (zone.Area == 100) {
                        Cell(e, e.Text(2494), 14, y, 2);
                    } else {
                        Cell(e, FormatPattern(zone.Area, "0", sign), 14, y, 1);
                        Cell(e, "%", 15, y, 1);
                    }
                }
                Cell(e, GeneralText(time.Time, sign), 16, y, 1);
                if (time.TimeSort == 1) Cell(e, "%", 17, y, 2);
                else if (time.TimeSort == 0) Cell(e, e.Text(255), 17, y, 2);
            }
    } catch (const std::exception& x) {
        // A page is counted only after its form is drawn, so after a failure the count covers the
        // pages begun until then.
        ReportPrintoutFailure(e, x, "PRINTOUT BATCH");
    }
    return pages;
}

}  // namespace kd7
