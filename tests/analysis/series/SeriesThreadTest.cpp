// The series on several workers (also under ThreadSanitizer): the workers'
// sessions are made while the workbook is read, each column is
// checked on the worker that calculates it, each column's output cells are
// set while later columns calculate, and the sessions end while the
// workbook is written. The workbook a run on four threads writes (two
// workers: a series takes one for each 16 columns) is the one a run on one
// writes, and the one its variants' cells set after the run make, also when
// the run is stopped, whether a thread of its own or the workers set the
// cells; a bad column found by any worker refuses the run.
#include "QuietSession.h"
#include "TempDir.h"

#include "analysis/series/SeriesRun.h"
#include "platform/AtomicFile.h"
#include "platform/Cores.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "results/ResultUnits.h"
#include "session/VariantRuns.h"
#include "session/WorkerSessionPool.h"
#include "settings/language/LanguageTexts.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include <sched.h>

namespace {

using namespace kd7;
using namespace kd7::test;
namespace fs = std::filesystem;

// A template of `project` with columns D..AJ: column B with the floor area
// stepped (C holds the units).
bool SteppedAreas(const KD7module& project, const fs::path& book, const TextTable& texts) {
    if (!WriteSeriesTemplate(project, book, texts, 1).ok) return false;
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
    return true;
}

TEST(SeriesThreads, TwoWorkersWriteWhatOneWritesAndABadColumnStopsThem) {
    TempDir tmp;
    auto s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    MapTextTable texts;
    texts.SetStrings(15023, "column %1 row %2 negative");
    const fs::path book = tmp.path() / "s.xlsx";
    ASSERT_TRUE(SteppedAreas(s->project(), book, texts));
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

// The parts of `fixture` once each of `out`'s variants has its output cells
// set, one variant after another (column A's labels from the last), as a run
// set them after its calculations before they were set while it ran.
std::map<std::string, std::string> SetAfterTheRun(const Bytes& fixture, const SeriesOutcome& out,
                                                  const TextTable& texts) {
    XlsxEditor e = XlsxEditor::FromBytes(fixture);
    for (std::size_t v = 0; v < out.variants.size(); ++v) {
        const SeriesVariant& x = out.variants[v];
        std::map<std::pair<int, int>, SeriesCell> final;
        for (const SeriesCell& c : SeriesOutputCells(x.figures, 3, x.column, texts, ResultUnits{}, x.name))
            if (v + 1 == out.variants.size() || c.column == x.column) final[{c.row, c.column}] = c;
        for (const auto& [at, c] : final) {
            if (const auto* t = std::get_if<std::string>(&c.value)) e.SetText("Output Total", c.row, c.column, *t);
            else if (const double* d = std::get_if<double>(&c.value)) e.SetNumber("Output Total", c.row, c.column, *d);
            else e.Clear("Output Total", c.row, c.column);
            if (c.style) e.SetStyle("Output Total", c.row, c.column, *c.style);
        }
    }
    if (!out.variants.empty())
        FinishSeriesOutputSheet(e, 3, out.variants.back().figures, out.variants.back().column, texts, ResultUnits{});
    std::map<std::string, std::string> parts;
    for (const std::string& n : e.PartNames()) parts[n] = e.PartText(n);
    return parts;
}

// The calling thread on one core (the threads it makes start there too),
// as it was again at the end.
struct OnOneCore {
    cpu_set_t before;
    bool ok = false;
    OnOneCore() {
        CPU_ZERO(&before);
        if (sched_getaffinity(0, sizeof before, &before) != 0) return;
        cpu_set_t one;
        CPU_ZERO(&one);
        for (int c = 0; c < CPU_SETSIZE; ++c)
            if (CPU_ISSET(c, &before)) {
                CPU_SET(c, &one);
                break;
            }
        ok = sched_setaffinity(0, sizeof one, &one) == 0;
    }
    ~OnOneCore() {
        if (ok) sched_setaffinity(0, sizeof before, &before);
    }
};

TEST(SeriesThreads, CellsSetWhileTheColumnsCalculateAreThoseSetAfterThem) {
    TempDir tmp;
    auto s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    MapTextTable texts;
    texts.SetStrings(2875, "Effekter");
    const fs::path book = tmp.path() / "s.xlsx";
    ASSERT_TRUE(WriteSeriesTemplate(s->project(), book, texts, 1).ok);
    {
        // Columns D..AJ: column B with the floor area stepped; a column of
        // texts (no variant) in the middle, at K.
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
        e.SetText("Input data", 3, 11, "none");
        e.Save(book);
    }
    const Bytes fixture = ReadFileBytes(book);
    auto parts = [&] {
        const XlsxEditor e = XlsxEditor::Open(book);
        std::map<std::string, std::string> out;
        for (const std::string& n : e.PartNames()) out[n] = e.PartText(n);
        return out;
    };
    // The whole range, then a run stopped after its fifth column has ended:
    // the columns before the first not calculated are written, and no other.
    // With the run's workers leaving a core to spare a thread of its own
    // sets the cells; with this thread and the workers it makes on one core,
    // the workers fill it and set them themselves.
    for (const bool oneCore : {false, true})
    for (const std::size_t stopAfter : {std::size_t{0}, std::size_t{5}}) {
        SCOPED_TRACE(testing::Message() << stopAfter << (oneCore ? " on one core" : ""));
        std::optional<OnOneCore> pinned;
        if (oneCore) {
            pinned.emplace();
            ASSERT_TRUE(pinned->ok);
            EXPECT_EQ(UsableCores(), 1u);
        }
        WriteFileAtomic(book, fixture);
        SeriesRequest r;
        r.workbook = book;
        r.firstColumn = "D", r.lastColumn = "AJ", r.total = true;
        HeadlessDialogs ui(nullptr, true);
        ParallelOptions o;
        o.threads = 4;
        std::size_t ended = 0;
        o.progress = [&](std::size_t done, std::size_t) { ended = done; };
        if (stopAfter > 0) o.stopRequested = [&] { return ended >= stopAfter; };
        const SeriesOutcome out =
            RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), o);
        if (stopAfter == 0) {
            ASSERT_TRUE(out.ok) << out.message;
            EXPECT_EQ(out.calculated, 32);
            EXPECT_EQ(out.notVariants, std::vector<int>{11});
        } else {
            ASSERT_FALSE(out.ok);
            ASSERT_GE(out.calculated, 5);
            EXPECT_LT(out.calculated, 32);
            EXPECT_EQ(out.message.rfind("The series was stopped before column ", 0), 0u) << out.message;
        }
        EXPECT_EQ(out.written, out.calculated);
        EXPECT_EQ(parts(), SetAfterTheRun(fixture, out, texts));
    }
}

}  // namespace

// A series over options naming a pool takes the sessions an analysis before
// left there (one thread: it makes none, so the pool holds the one it was
// given), and its workbook is the one fresh sessions write, also on the
// workers a second run takes for the kept sessions.
TEST(SeriesThreads, KeptSessionsAreTakenAndWriteWhatFreshOnesWrite) {
    TempDir tmp;
    auto s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    MapTextTable texts;
    const fs::path book = tmp.path() / "s.xlsx";
    ASSERT_TRUE(SteppedAreas(s->project(), book, texts));
    const Bytes fixture = ReadFileBytes(book);
    HeadlessOptions pooled = QuietOptions();
    pooled.workerPool = std::make_shared<WorkerSessionPool>(32);
    auto run = [&](unsigned threads, const HeadlessOptions& jobs) {
        WriteFileAtomic(book, fixture);
        SeriesRequest r;
        r.workbook = book;
        r.firstColumn = "B", r.lastColumn = "AJ", r.total = true, r.night = true;
        HeadlessDialogs ui(nullptr, true);
        ParallelOptions o;
        o.threads = threads;
        const SeriesOutcome out = RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(jobs), o);
        EXPECT_TRUE(out.ok) << out.message;
        EXPECT_EQ(out.calculated, 34);
        return XlsxReader::Open(book);
    };
    const XlsxReader fresh = run(1, QuietOptions());
    // A study's variant left in the kept session: the series makes its worker's project the base.
    {
        VariantJob<float> study;
        study.apply = [](std::size_t, KD7module& p, RunOptions&) {
            p.building.Bv_Wall(0, 0) *= 2;
            return true;
        };
        study.take = [](std::size_t, ProjectSession&) { return 0.0f; };
        ParallelOptions one;
        one.threads = 1;
        VariantWorkers workers(HeadlessJobSessions(pooled), one);
        ASSERT_EQ(RunVariants(s->project(), 1, study, workers)[0].status, JobStatus::Done);
    }
    ASSERT_EQ(pooled.workerPool->Held(), 1u);
    for (unsigned threads : {1u, 1u, 8u, 8u}) {
        const XlsxReader kept = run(threads, pooled);
        for (const char* sheet : {"Output Total", "Output Night"})
            EXPECT_EQ(kept.Cells(sheet), fresh.Cells(sheet)) << sheet << ", " << threads << " threads";
        if (threads == 1) {
            EXPECT_EQ(pooled.workerPool->Held(), 1u) << "a one-thread series made a session";
        }
    }
}
