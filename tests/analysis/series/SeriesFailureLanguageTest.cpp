// A series that cannot write its workbook, or whose variant cannot be
// calculated, says so in the series' language, with the cause in it too.
#include "QuietSession.h"
#include "TempDir.h"
#include "WordedFaults.h"

#include "analysis/series/SeriesRun.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "results/ResultUnits.h"
#include "session/ParallelRuns.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// A language file as the table the series reads its texts from.
struct SeriesLanguage final : TextTable {
    explicit SeriesLanguage(Texts t) : texts(std::move(t)) {}
    std::string Strings(int n) const override {
        const std::string t = texts(n);
        return t.empty() ? "<" + std::to_string(n) + ">" : t;
    }
    void SetStrings(int, std::string) override {}
    Texts texts;
};

struct SeriesFailure : ::testing::Test {
    test::TempDir tmp;
    std::unique_ptr<ProjectSession> s = test::QuietSession();
    fs::path book = tmp.path() / "series.xlsx";

    void SetUp() override {
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        MapTextTable none;
        ASSERT_TRUE(WriteSeriesTemplate(s->project(), book, none, 1).ok);
    }
    SeriesOutcome Run(const Texts& texts, const SessionFactory& sessions) {
        SeriesRequest r;
        r.workbook = book;
        r.firstColumn = "B", r.lastColumn = "B", r.total = true;
        HeadlessDialogs ui(nullptr, true);
        return RunSeries(s->project(), r, SeriesLanguage(texts), ResultUnits{}, 1, ui, sessions);
    }
};

// A workbook its owner made read-only is read and calculated, but not
// written (root too keeps to the owner's write bit); the workbook stays.
TEST_F(SeriesFailure, AWorkbookThatCannotBeWrittenIsToldInTheSeriesLanguage) {
    const Bytes before = ReadFileBytes(book);
    fs::permissions(book, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    test::ExpectSaidInBothLanguages(
        [&](const Texts& t) {
            const SeriesOutcome out = Run(t, HeadlessJobSessions(test::QuietOptions()));
            EXPECT_FALSE(out.ok);
            EXPECT_EQ(out.written, 0);
            return out.message;
        },
        "The workbook cannot be written: " + test::EnglishTexts()(1406),
        "Arbetsboken kan inte skrivas: " + test::SwedishTexts()(1406), {book.string()});
    fs::permissions(book, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ReadFileBytes(book), before);
}

// A worker whose session cannot be made calculates nothing: its variant is
// told as not calculated, and nothing is written.
TEST_F(SeriesFailure, AVariantThatCannotBeCalculatedIsToldInTheSeriesLanguage) {
    const Bytes before = ReadFileBytes(book);
    const SessionFactory noSession = []() -> JobSession { throw std::runtime_error("no session"); };
    test::ExpectSaidInBothLanguages(
        [&](const Texts& t) {
            const SeriesOutcome out = Run(t, noSession);
            EXPECT_FALSE(out.ok);
            EXPECT_EQ(out.calculated, 0);
            EXPECT_EQ(out.written, 0);
            return out.message;
        },
        "The variant in column B could not be calculated: The calculation failed",
        "Varianten i kolumn B kunde inte beräknas: Beräkningen misslyckades");
    EXPECT_EQ(ReadFileBytes(book), before);
}

}  // namespace
}  // namespace kd7
