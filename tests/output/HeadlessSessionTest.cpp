// Whole-project calculations without windows: what kd7calc prints, the
// names it takes, a project written and read back, and two projects
// calculated on two threads at once.
#include "output/CalculationSummary.h"
#include "output/HeadlessSession.h"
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

// Matching ignores case, also for Ö, and takes a name without its diacritics: "MALMÖ" and "Malmo"
// both give site 0. A digit is read as the site's index, so "4" gives 4, while "6", an unlisted
// town and the empty name give no site.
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
    HeadlessSession s(test::QuietSession());
    ASSERT_TRUE(s.NewProject(KindDwelling));
    const CalculationSummary sum = SummarizeCalculation(s.project(), "dwelling");
    EXPECT_TRUE(sum.current);
    EXPECT_GT(sum.area, 0);
    // Every per-m² figure has its building total beside it.
    const SummaryFigure* heat = sum.Find("energy", "heating");
    const SummaryFigure* total = sum.Find("energy", "heating_total");
    // Both pointers are dereferenced below, so a figure that is not found has to end the test
    // here.
    ASSERT_TRUE(heat && total);
    EXPECT_DOUBLE_EQ(total->value, heat->value * sum.area);
    EXPECT_EQ(heat->unit, "kWh/m2");
}

TEST(HeadlessSession, SavedProjectReadsBackAndCalculatesTheSame) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "hus.kd7";
    HeadlessSession a(test::QuietSession(0));
    ASSERT_TRUE(a.NewProject(KindOffice));
    ASSERT_TRUE(a.SaveAs(file));
    HeadlessSession b(test::QuietSession());
    ASSERT_TRUE(b.Open(file));
    EXPECT_TRUE(b.project().results.ResultsCurrent);
    // Both summaries get the same empty project name, so a difference in the text can only come
    // from the calculated content.
    EXPECT_EQ(SummaryText(SummarizeCalculation(a.project(), "")), SummaryText(SummarizeCalculation(b.project(), "")));
    const ResultState &x = a.project().results, &y = b.project().results;
    EXPECT_TRUE(x.YearResultSet == y.YearResultSet);
    EXPECT_TRUE(x.MonthResultSets == y.MonthResultSets);
    EXPECT_TRUE(x.BalanceByDayTemp == y.BalanceByDayTemp);
}

TEST(HeadlessSession, UnreadableFileIsToldAndChangesNothing) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "trasig.kd7";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(file) << "not a project";
    HeadlessSession s(test::QuietSession());
    ASSERT_TRUE(s.NewProject(KindSchool));
    // This has to be a copy: a reference would compare the results with themselves after the
    // failed opens.
    const ResultState before = s.project().results;
    EXPECT_FALSE(s.Open(file));
    EXPECT_FALSE(s.lastMessage().empty());
    EXPECT_FALSE(s.Open(tmp.path() / "saknas.kd7"));
    EXPECT_TRUE(s.project().results == before);
}

// The state object holds every table of a calculation: two projects on two
// threads get exactly what each gets alone. (CI also runs this under
// ThreadSanitizer.)
TEST(HeadlessSession, TwoThreadsGetWhatEachGetsAlone) {
    // Each call builds its own session and returns the results by value, since the session ends
    // with the call. EXPECT is used because ASSERT needs a function returning void.
    auto alone = [](int kind, std::int32_t site) {
        HeadlessSession s(test::QuietSession(site));
        EXPECT_TRUE(s.NewProject(kind));
        return s.project().results;
    };
    // The expected results are made one after the other, before any thread starts. The two
    // projects differ in kind and site, so values leaking from one calculation into the other
    // would show in the comparison.
    const ResultState office = alone(KindOffice, 0);
    const ResultState dwelling = alone(KindDwelling, 5);
    ResultState r1, r2;
    for (int round = 0; round < 2; ++round) {
        std::thread t1([&] { r1 = alone(KindOffice, 0); });
        std::thread t2([&] { r2 = alone(KindDwelling, 5); });
        // Each thread writes only its own result object, and both are joined before either is
        // read; comparing earlier would be a data race.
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
    // The keys "energy" and "heating" become JSON member names; the titles beside them do not
    // appear in the output.
    s.sections.push_back({"energy", "Energy", {{"heating", "Heating", 55.5, "kWh/m2"}}});
    EXPECT_EQ(SummaryJson(s),
              "{\"project\":\"Hus \\\"A\\\"\\\\\\n\",\"site\":\"Malmö\",\"area_m2\":120,\"current\":true,"
              "\"sections\":{\"energy\":{\"heating\":{\"value\":55.5,\"unit\":\"kWh/m2\"}}}}\n");
}

// kd7calc as a user calls it: exit status and where the words go.
struct Kd7calc : ::testing::Test {
    test::TempDir tmp;
    // Runs the program through the shell inside the temporary directory, so relative file names in
    // args land there and a later call can read what an earlier one saved. args is not quoted, so
    // the shell splits it into separate arguments. Standard output goes to a file that each call
    // overwrites, and is copied to out only when the caller passes one.
    int Run(const std::string& args, std::string* out = nullptr) {
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const fs::path o = tmp.path() / "out.txt";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args + " > '" +
                                o.string() + "' 2> '" + (tmp.path() / "err.txt").string() + "'";
        const int rc = std::system(cmd.c_str());
        if (out) {
            std::ifstream in(o);
            std::stringstream ss;
            ss << in.rdbuf();
            *out = ss.str();
        }
        // std::system returns a wait status, not the exit code, so the code is extracted; a
        // program ended by a signal gives -1, which no expected status equals.
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

// Status 1 stands for arguments that are not accepted, including a new project without a save
// name, and 2 for a project file that does not exist. The order matters: the JSON call reads the
// kontor.kd7 saved just before it.
TEST_F(Kd7calc, ExitStatus) {
    std::string out;
    EXPECT_EQ(Run("--help", &out), 0);
    EXPECT_NE(out.find("Usage: kd7calc"), std::string::npos);
    EXPECT_EQ(Run("--bogus"), 1);
    EXPECT_EQ(Run("--site Uppsala"), 1);
    EXPECT_EQ(Run("--new villa --save x.kd7"), 1);
    EXPECT_EQ(Run("--new dwelling"), 1);
    EXPECT_EQ(Run("saknas.kd7"), 2);
    EXPECT_EQ(Run("--new office --site Malmö --save kontor.kd7"), 0);
    EXPECT_TRUE(fs::is_regular_file(tmp.path() / "kontor.kd7"));
    EXPECT_EQ(Run("--json kontor.kd7", &out), 0);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(out.rfind("{\"project\":\"kontor.kd7\"", 0), 0u) << out;
    EXPECT_EQ(Run("", &out), 0);
    EXPECT_NE(out.find("Energy by part"), std::string::npos);
}

}  // namespace
}  // namespace kd7
