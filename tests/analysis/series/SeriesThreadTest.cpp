// The series on several workers (also under ThreadSanitizer): the first
// worker's session is made while the workbook is read, each column is
// checked on the worker that calculates it, and the sessions end while the
// outputs are written. The workbook a run on four threads writes (two
// workers: a series takes one for each 16 columns) is the one a run on one
// writes; a bad column found by any worker refuses the run.
#include "QuietSession.h"
#include "TempDir.h"

#include "analysis/series/SeriesRun.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "results/ResultUnits.h"
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

namespace {

using namespace kd7;
using namespace kd7::test;
namespace fs = std::filesystem;

TEST(SeriesThreads, TwoWorkersWriteWhatOneWritesAndABadColumnStopsThem) {
    TempDir tmp;
    auto s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    MapTextTable texts;
    texts.SetStrings(15023, "column %1 row %2 negative");
    const fs::path book = tmp.path() / "s.xlsx";
    ASSERT_TRUE(WriteSeriesTemplate(s->project(), book, texts, 1).ok);
    {
        // Columns D..AJ: column B with the floor area stepped (C holds the units).
        XlsxEditor e = XlsxEditor::Open(book);
        const XlsxReader r = XlsxReader::Open(book);
        for (int col = 4; col <= 36; ++col) {
            for (int row = 3; row <= 124; ++row) {
                const XlsxValue v = r.Cell("Input data", row, 2);
                if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", row, col, *d);
                else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, col, *t);
            }
            e.SetNumber("Input data", 60, col, 20.0 * col);
        }
        e.Save(book);
    }
    const Bytes fixture = ReadFileBytes(book);
    auto run = [&](unsigned threads) {
        WriteFileAtomic(book, fixture);
        SeriesRequest r;
        r.workbook = book;
        r.firstColumn = "B", r.lastColumn = "AJ", r.total = true, r.night = true;
        HeadlessDialogs ui(nullptr, true);
        ParallelOptions o;
        o.threads = threads;
        return RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), o);
    };
    const SeriesOutcome one = run(1);
    ASSERT_TRUE(one.ok) << one.message;
    EXPECT_EQ(one.calculated, 34);
    const Bytes oneBook = ReadFileBytes(book);
    const SeriesOutcome four = run(4);
    ASSERT_TRUE(four.ok) << four.message;
    EXPECT_EQ(four.calculated, 34);
    const XlsxReader a = XlsxReader::FromBytes(oneBook), b = XlsxReader::Open(book);
    for (const char* sheet : {"Output Total", "Output Night"}) EXPECT_EQ(a.Cells(sheet), b.Cells(sheet)) << sheet;

    {
        XlsxEditor e = XlsxEditor::FromBytes(fixture);
        e.SetNumber("Input data", 3, 6, -1);
        e.SetNumber("Input data", 3, 30, -1);
        WriteFileAtomic(book, e.ToBytes());
    }
    const Bytes bad = ReadFileBytes(book);
    SeriesRequest r;
    r.workbook = book;
    r.firstColumn = "B", r.lastColumn = "AJ", r.total = true;
    HeadlessDialogs ui(nullptr, true);
    ParallelOptions o;
    o.threads = 4;
    const SeriesOutcome refused =
        RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), o);
    EXPECT_TRUE(refused.badCell);
    EXPECT_EQ(refused.message, "column F row 3 negative");
    EXPECT_EQ(refused.calculated, 0);
    EXPECT_EQ(ReadFileBytes(book), bad);
}

}  // namespace
