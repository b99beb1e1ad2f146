// The measures analysis as a user meets it through a session: it travels in
// the project file byte for byte with the settings its record leaves out, an
// older file without it opens with the start package, a damaged analysis
// section is a reading error that leaves the open project as it was, and a
// template reads back the same whatever project was open when it was saved.
#include "ProjectMachine.h"
#include "QuietSession.h"
#include "TempDir.h"

#include "base/TextFields.h"
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

Bytes SectionOf(TotalAnalysClass a) {
    BinaryWriter w;
    ValueFile f(w);
    a.FileHandler(0, f, false);
    return w.take();
}

void SetAnalysis(TotalAnalysClass& a) {
    a.SetAntalÅtgärder(7);
    for (int i = 1; i <= 7; ++i) {
        a.Åtgärd(i).Namn = "Åtgärd " + std::to_string(i);
        a.Åtgärd(i).kostnad = 10.5f * static_cast<float>(i);
        a.Åtgärd(i).Data(2) = "0,4";
    }
    a.Namn = "Kontorsanalys";
    a.ValKod = 3;
    a.PrisVärme = 0.65f;
    a.Gruppnamn(2, 4) = "Tak och fönster";
    a.BrukstidsTid(2) = 25;
    a.PrisElTaxeUseSystem = 1;  // not in record 166: the late section keeps it
    a.ShowNrInGraph = false;
}

TEST(MeasuresAnalysisSession, TheAnalysisRoundTripsByteForByteWithItsOtherSettings) {
    // Record 2 holds the file's own path and the hot-water object completes
    // derived values when it is first read, so the whole file is compared
    // from the first reopened save on, and the analysis's section from the
    // first save.
    test::TempDir tmp;
    const fs::path a = tmp.path() / "a.kd7";
    Bytes section;
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        SetAnalysis(s->project().MeasuresAnalysis);
        section = SectionOf(s->project().MeasuresAnalysis);
        ASSERT_TRUE(s->SaveAsFile(a));
    }
    const Bytes first = ReadFileBytes(a);
    auto reopenAndSave = [&] {
        const auto r = test::QuietSession();
        EXPECT_TRUE(r->OpenFile(a, false));
        const TotalAnalysClass& m = r->project().MeasuresAnalysis;
        EXPECT_EQ(m.AntalÅtgärder, 7);
        EXPECT_EQ(m.Åtgärd(7).Namn, "Åtgärd 7");
        EXPECT_FLOAT_EQ(m.Åtgärd(4).kostnad, 42);
        EXPECT_EQ(m.Namn, "Kontorsanalys");
        EXPECT_EQ(m.ValKod, 3);
        EXPECT_EQ(m.Gruppnamn(2, 4), "Tak och fönster");
        EXPECT_EQ(m.PrisElTaxeUseSystem, 1);
        EXPECT_FALSE(m.ShowNrInGraph);
        EXPECT_TRUE(r->SaveAsFile(a));
        return ReadFileBytes(a);
    };
    const Bytes second = reopenAndSave();
    const Bytes third = reopenAndSave();
    const auto at1 = std::search(first.begin(), first.end(), section.begin(), section.end());
    const auto at2 = std::search(second.begin(), second.end(), section.begin(), section.end());
    ASSERT_NE(at1, first.end());
    ASSERT_NE(at2, second.end());
    EXPECT_EQ(at1 - first.begin(), at2 - second.begin());
    EXPECT_TRUE(second == third);
}

// The zones a measure is limited to travel behind the analysis's settings
// in the late section: saved, reopened and saved again byte for byte; a
// file whose section ends before them (an older one) opens with no zones
// and its other settings as they were.
TEST(MeasuresAnalysisSession, ZoneChoicesOfMeasuresRoundTripAndOlderFilesHaveNone) {
    test::TempDir tmp;
    const fs::path a = tmp.path() / "zoner.kd7";
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        TotalAnalysClass& m = s->project().MeasuresAnalysis;
        SetAnalysis(m);
        m.Åtgärd(2).PartOfBatch = 1;
        m.Åtgärd(2).SetZonVal(0, 2, 1);
        m.Åtgärd(2).SetZonVal(1, 2, 1);
        m.Åtgärd(7).SetZonVal(11, 12, 1);
        ASSERT_TRUE(s->SaveAsFile(a));
    }
    auto check = [](const TotalAnalysClass& m) {
        EXPECT_EQ(m.Åtgärd(2).PartOfBatch, 1);
        EXPECT_EQ(m.Åtgärd(2).ZonVal(0, 2), 1.0f);
        EXPECT_EQ(m.Åtgärd(2).ZonVal(1, 2), 1.0f);
        EXPECT_EQ(m.Åtgärd(2).ZonVal(0, 1), 0.0f);
        EXPECT_EQ(m.Åtgärd(7).ZonVal(11, 12), 1.0f);
        for (int i : {1, 3, 4, 5, 6}) EXPECT_FALSE(m.Åtgärd(i).HasZoneChoices()) << i;
    };
    auto reopenAndSave = [&] {
        const auto r = test::QuietSession();
        EXPECT_TRUE(r->OpenFile(a, false));
        check(r->project().MeasuresAnalysis);
        EXPECT_TRUE(r->SaveAsFile(a));
        return ReadFileBytes(a);
    };
    const Bytes second = reopenAndSave();
    const Bytes third = reopenAndSave();
    EXPECT_TRUE(second == third);

    // The same file with the section cut before the zones: count 3, three entries of 6 bytes.
    BinaryWriter tag;
    WriteTagString(tag, kLateAnalysisSettings);
    const Bytes name = tag.take();
    const auto at = std::search(third.begin(), third.end(), name.begin(), name.end());
    ASSERT_NE(at, third.end());
    const std::size_t len = static_cast<std::size_t>(at - third.begin()) + name.size();
    BinaryReader lr(third);
    lr.seek(len);
    const std::int32_t n = lr.i32();
    const std::size_t zones = 2 + 3 * 6;
    ASSERT_GT(n, static_cast<std::int32_t>(zones));
    Bytes older(third.begin(), third.begin() + static_cast<std::ptrdiff_t>(len));
    BinaryWriter w;
    w.i32(n - static_cast<std::int32_t>(zones));
    older.insert(older.end(), w.data().begin(), w.data().end());
    const auto body = third.begin() + static_cast<std::ptrdiff_t>(len + 4);
    older.insert(older.end(), body, body + (n - static_cast<std::ptrdiff_t>(zones)));
    older.insert(older.end(), body + n, third.end());
    const fs::path o = tmp.path() / "utan.kd7";
    WriteFileAtomic(o, older);
    const auto r = test::QuietSession();
    ASSERT_TRUE(r->OpenFile(o, false));
    const TotalAnalysClass& m = r->project().MeasuresAnalysis;
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(m.Åtgärd(i).HasZoneChoices()) << i;
    EXPECT_EQ(m.Åtgärd(2).PartOfBatch, 1);
    EXPECT_EQ(m.PrisElTaxeUseSystem, 1);
    EXPECT_FALSE(m.ShowNrInGraph);
}

TEST(MeasuresAnalysisSession, AFileWithoutTheSectionOpensWithTheStartPackage) {
    // Files stamped before 201201 hold no analysis.
    test::TempDir tmp;
    const fs::path old = tmp.path() / "gammal.kd7";
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        SetAnalysis(s->project().MeasuresAnalysis);
        KD7module copy = s->project();
        test::Machine machine;
        ProjectFileContext ctx = machine.ctx();
        WriteFileAtomic(old, WriteOlderProjectBody(copy, ctx, 201110.0f));
    }
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
    s->project().MeasuresAnalysis.Namn = "Den öppna";
    ASSERT_TRUE(s->OpenFile(old, false));
    const TotalAnalysClass& m = s->project().MeasuresAnalysis;
    EXPECT_TRUE(m == TotalAnalysClass());
    EXPECT_EQ(m.AntalÅtgärder, 5);
}

TEST(MeasuresAnalysisSession, ADamagedAnalysisSectionIsAReadingErrorAndTheOpenProjectStays) {
    test::TempDir tmp;
    const fs::path whole = tmp.path() / "hel.kd7";
    Bytes section;
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
        SetAnalysis(s->project().MeasuresAnalysis);
        section = SectionOf(s->project().MeasuresAnalysis);
        ASSERT_TRUE(s->SaveAsFile(whole));
    }
    const Bytes bytes = ReadFileBytes(whole);
    const auto at = std::search(bytes.begin(), bytes.end(), section.begin(), section.end());
    ASSERT_NE(at, bytes.end());
    const std::size_t start = static_cast<std::size_t>(at - bytes.begin());

    HeadlessDialogs ui(nullptr, true);
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    const auto s = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    s->project().MeasuresAnalysis.Namn = "Den öppna";
    const TotalAnalysClass before = s->project().MeasuresAnalysis;
    const BuildingInput building = s->project().building;
    const ResultState results = s->project().results;
    struct Case {
        const char* what;
        Bytes file;
    };
    std::vector<Case> cases;
    for (std::size_t n : {std::size_t(1), std::size_t(777), section.size() / 2, section.size() - 1})
        cases.push_back({"cut", Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(start + n))});
    // The measure count is the first of the two Integers behind the 26
    // service-life classes: found as the first byte in which a filing of 7
    // and of 8 measures differ.
    TotalAnalysClass eight;
    SetAnalysis(eight);
    eight.SetAntalÅtgärder(8);
    const Bytes other = SectionOf(eight);
    std::size_t count = 0;
    while (section[count] == other[count]) ++count;
    count &= ~std::size_t(1);
    Bytes many = bytes;
    many[start + count] = 300 & 0xFF, many[start + count + 1] = 300 >> 8;
    cases.push_back({"300 measures", many});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what + std::to_string(c.file.size()));
        const fs::path bad = tmp.path() / "trasig.kd7";
        WriteFileAtomic(bad, c.file);
        EXPECT_FALSE(s->OpenFile(bad, false));
        EXPECT_NE(ui.lastMessage().find("Record 166"), std::string::npos) << ui.lastMessage();
        EXPECT_TRUE(s->project().MeasuresAnalysis == before);
        EXPECT_TRUE(s->project().building == building);
        EXPECT_TRUE(s->project().results == results);
    }
    EXPECT_NE(ui.lastMessage().find("a count of 300"), std::string::npos) << ui.lastMessage();
}

TEST(MeasuresAnalysisSession, ATemplateReadsBackTheSameAfterAnOldOrANewProject) {
    // A file stamped 201300 holds the sub-type names in its analysis; a
    // template never does, whichever project was opened last.
    test::TempDir tmp;
    const fs::path old = tmp.path() / "gammal.kd7", fresh = tmp.path() / "ny.kd7";
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
        SetAnalysis(s->project().MeasuresAnalysis);
        s->project().MeasuresAnalysis.SetÅtgärdsSubTypNamn(3, 2, "Treglas");
        KD7module copy = s->project();
        test::Machine machine;
        ProjectFileContext ctx = machine.ctx();
        WriteFileAtomic(old, WriteOlderProjectBody(copy, ctx, 201300.0f));
        ASSERT_TRUE(s->SaveAsFile(fresh));
    }
    for (const auto& [first, second] : {std::pair{old, fresh}, std::pair{fresh, old}}) {
        SCOPED_TRACE(first.filename().string());
        const fs::path mall = tmp.path() / "analys.tot";
        const auto s = test::QuietSession();
        ASSERT_TRUE(s->OpenFile(first, false));
        EXPECT_EQ(s->project().MeasuresAnalysis.ÅtgärdsSubTypNamn(3, 2),
                  first == old ? "Treglas" : TotalAnalysClass().ÅtgärdsSubTypNamn(3, 2));
        const TotalAnalysClass saved = s->project().MeasuresAnalysis;
        s->project().MeasuresAnalysis.Save(mall);
        ASSERT_TRUE(s->OpenFile(second, false));
        TotalAnalysClass loaded;
        loaded.SetÅtgärdsSubTypNamn(3, 2, saved.ÅtgärdsSubTypNamn(3, 2));
        loaded.load(mall);
        EXPECT_TRUE(ReadFileBytes(mall) == SectionOf(saved));
        EXPECT_EQ(loaded.AntalÅtgärder, 7);
        // Apart from the settings the stream does not file.
        loaded.PrisElTaxeUseSystem = saved.PrisElTaxeUseSystem;
        loaded.ShowNrInGraph = saved.ShowNrInGraph;
        EXPECT_TRUE(loaded == saved);
    }
}

int RunKd7calc(const fs::path& dir, const std::string& args) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + dir.string() + "' && '" + bin.string() + "' " + args + " > out.txt 2> err.txt";
    const int r = std::system(cmd.c_str());
    return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
}

TEST(MeasuresAnalysisSession, Kd7calcFilesTheStartPackageAndReadsAnAnalysisBack) {
    test::TempDir tmp;
    ASSERT_EQ(RunKd7calc(tmp.path(), "--new office --save ny.kd7"), 0);
    const Bytes made = ReadFileBytes(tmp.path() / "ny.kd7");
    const Bytes start = SectionOf(TotalAnalysClass());
    EXPECT_NE(std::search(made.begin(), made.end(), start.begin(), start.end()), made.end());
    const fs::path edited = tmp.path() / "analys.kd7";
    {
        const auto s = test::QuietSession();
        ASSERT_TRUE(s->OpenFile(tmp.path() / "ny.kd7", false));
        EXPECT_TRUE(SectionOf(s->project().MeasuresAnalysis) == start);
        EXPECT_EQ(s->project().MeasuresAnalysis.AntalÅtgärder, 5);
        SetAnalysis(s->project().MeasuresAnalysis);
        ASSERT_TRUE(s->SaveAsFile(edited));
    }
    // kd7calc opens a project with a longer analysis and calculates it.
    EXPECT_EQ(RunKd7calc(tmp.path(), "analys.kd7"), 0);
    const auto s = test::QuietSession();
    ASSERT_TRUE(s->OpenFile(edited, false));
    EXPECT_EQ(s->project().MeasuresAnalysis.AntalÅtgärder, 7);
}

}  // namespace
}  // namespace kd7
