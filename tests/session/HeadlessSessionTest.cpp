// Whole-project calculations without windows: what kd7calc prints, the
// names it takes, a project written and read back, and two projects
// calculated on two threads at once. (kd7calc run as a program:
// Kd7calcTest.cpp.)
#include "output/CalculationSummary.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "TempDir.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

TEST(HeadlessNames, SitesAndSets) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> site;
    } cases[] = {{"Stockholm", 3}, {"stockholm", 3}, {"Malmö", 0}, {"MALMÖ", 0}, {"Malmo", 0},
                 {"Växjö", 1},     {"Gothenburg", 2}, {"Östersund", 5}, {"ostersund", 5}, {"4", 4},
                 {"6", std::nullopt}, {"Uppsala", std::nullopt}, {"", std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(BuiltInSiteOfName(c.name), c.site) << c.name;
    EXPECT_EQ(BuiltInSiteName(5), "Östersund");
    EXPECT_EQ(BuildingKindOfName("Dwelling"), KindDwelling);
    EXPECT_EQ(BuildingKindOfName("school"), KindSchool);
    EXPECT_EQ(BuildingKindOfName("villa"), std::nullopt);
}

TEST(HeadlessSession, NewDwellingIsCalculatedAndSummarised) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const CalculationSummary sum = test::SummaryOf(s->project(), "dwelling");
    EXPECT_TRUE(sum.current);
    EXPECT_GT(sum.area, 0);
    // Every per-m² figure has its building total beside it.
    const SummaryFigure* heat = sum.Find("energy", "heating");
    const SummaryFigure* total = sum.Find("energy", "heating_total");
    ASSERT_TRUE(heat && total);
    EXPECT_DOUBLE_EQ(total->value, heat->value * sum.area);
    EXPECT_EQ(heat->unit, "kWh/m2");
}

TEST(HeadlessSession, SavedProjectReadsBackAndCalculatesTheSame) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "hus.kd7";
    const auto a = test::QuietSession(0);
    ASSERT_TRUE(test::NewCalculated(*a, KindOffice));
    ASSERT_TRUE(a->SaveAsFile(file));
    const auto b = test::QuietSession();
    ASSERT_TRUE(b->OpenFile(file, false));
    EXPECT_TRUE(b->project().results.ResultsCurrent);
    EXPECT_EQ(SummaryText(test::SummaryOf(a->project(), "")), SummaryText(test::SummaryOf(b->project(), "")));
    const ResultState &x = a->project().results, &y = b->project().results;
    EXPECT_TRUE(x.YearResultSet == y.YearResultSet);
    EXPECT_TRUE(x.MonthResultSets == y.MonthResultSets);
    EXPECT_TRUE(x.BalanceByDayTemp == y.BalanceByDayTemp);
}

TEST(HeadlessSession, UnreadableFileIsToldAndChangesNothing) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "trasig.kd7";
    std::ofstream(file) << "not a project";
    HeadlessDialogs ui(nullptr, true);
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    const auto s = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
    const ResultState before = s->project().results;
    EXPECT_FALSE(s->OpenFile(file, false));
    EXPECT_FALSE(ui.lastMessage().empty());
    EXPECT_FALSE(s->OpenFile(tmp.path() / "saknas.kd7", false));
    EXPECT_TRUE(s->project().results == before);
}

// A session from the command line keeps no run backups: nothing lands in
// its folders but what it was asked to save.
TEST(HeadlessSession, KeepsNoRunBackups) {
    test::TempDir tmp;
    HeadlessOptions o = test::QuietOptions();
    o.workDir = tmp.path() / "work";
    fs::create_directories(o.workDir);
    {
        const auto s = MakeHeadlessSession(o);
        EXPECT_TRUE(s->services().backupDir.empty());
        ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
        ASSERT_TRUE(s->SaveAsFile(tmp.path() / "bo.kd7"));
        ASSERT_TRUE(s->Calculate("Recalc", 2).ok);
    }
    for (const auto& e : fs::recursive_directory_iterator(tmp.path())) {
        const std::string name = e.path().filename().string();
        EXPECT_EQ(name.rfind("KD7_BackUp", 0), std::string::npos) << e.path();
        EXPECT_NE(e.path().extension(), ".kdb") << e.path();
    }
}

// The state object holds every table of a calculation: two projects on two
// threads get exactly what each gets alone. (CI also runs this under
// ThreadSanitizer.)
TEST(HeadlessSession, TwoThreadsGetWhatEachGetsAlone) {
    auto alone = [](int kind, std::int32_t site) {
        const auto s = test::QuietSession(site);
        EXPECT_TRUE(test::NewCalculated(*s, kind));
        return s->project().results;
    };
    const ResultState office = alone(KindOffice, 0);
    const ResultState dwelling = alone(KindDwelling, 5);
    ResultState r1, r2;
    for (int round = 0; round < 2; ++round) {
        std::thread t1([&] { r1 = alone(KindOffice, 0); });
        std::thread t2([&] { r2 = alone(KindDwelling, 5); });
        t1.join();
        t2.join();
        EXPECT_TRUE(r1 == office);
        EXPECT_TRUE(r2 == dwelling);
    }
}

TEST(CalculationSummary, JsonIsEscapedAndComplete) {
    CalculationSummary s;
    s.project = "Hus \"A\"\\\n";
    s.site = "Malmö";
    s.area = 120;
    s.current = true;
    s.sections.push_back({"energy", "Energy", {{"heating", "Heating", 55.5, "kWh/m2"}}});
    EXPECT_EQ(SummaryJson(s),
              "{\"project\":\"Hus \\\"A\\\"\\\\\\n\",\"site\":\"Malmö\",\"area_m2\":120,\"current\":true,"
              "\"sections\":{\"energy\":{\"heating\":{\"value\":55.5,\"unit\":\"kWh/m2\"}}}}\n");
}

}  // namespace
}  // namespace kd7
