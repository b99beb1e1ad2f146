// Whole-project calculations without windows: what kd7calc prints, the
// names it takes, a project written and read back, two projects calculated
// on two threads at once, and four made, saved, reopened and calculated on
// four. (kd7calc run as a program: Kd7calcTest.cpp.)
#include "files/ProjectDump.h"
#include "output/CalculationSummary.h"
#include "session/HeadlessSession.h"
#include "session/ParallelRuns.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"

#include "TempDir.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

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

// Opening a file activates what it read: a building whose roof and walls
// sum to less than 0.1 m² is told so and stays open uncalculated, and the
// figures of the project open before it do not stand for it.
TEST(HeadlessSession, AFileWithoutAnEnvelopeIsOpenedButNotCalculated) {
    test::TempDir tmp;
    struct Case {
        const char* what;
        bool emptied;
        float roof, wall;
        bool refused;
    };
    const Case cases[] = {{"none", true, 0, 0, true}, {"0.09 m²", true, 0.05f, 0.04f, true},
                          {"as made", false, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = tmp.path() / "hus.kd7";
        {
            const auto maker = test::QuietSession();
            ASSERT_TRUE(test::NewCalculated(*maker, KindOffice));
            BuildingInput& b = maker->project().building;
            if (c.emptied) {
                b.Bv_Roof(0) = c.roof;
                for (int j = 0; j <= 3; ++j) b.Bv_Wall(j, 0) = j == 0 ? c.wall : 0;
            }
            ASSERT_TRUE(maker->SaveAsFile(file));
        }
        HeadlessDialogs ui(nullptr, true);
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        const auto s = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*s, KindSchool));
        ASSERT_TRUE(s->project().results.ResultsCurrent);
        ui.forgetLastMessage();
        ASSERT_TRUE(s->OpenFile(file, false));
        EXPECT_EQ(fs::path(s->files().Ps_AktuelProjectFile).filename(), "hus.kd7");
        EXPECT_EQ(s->project().building.Bv_Roof(0), c.emptied ? c.roof : s->project().building.Bv_Roof(0));
        EXPECT_EQ(s->project().results.ResultsCurrent, !c.refused);
        const auto text = s->services().text;
        if (!c.refused) continue;
        const std::string told = ui.lastMessage();
        EXPECT_EQ(told.rfind(text(408), 0), 0u) << told;
        EXPECT_NE(told.find(" m²\n" + text(409)), std::string::npos) << told;
        if (c.roof + c.wall == 0) {
            EXPECT_EQ(told, text(408) + "0 m²\n" + text(409));
        }
        EXPECT_EQ(s->project().results.NotCurrentReason, told);
    }
}

// With TMPDIR naming no folder a session has nowhere to work: it says so in
// its language, whether it makes its folder at once or at its first use (an
// analysis's job sessions, whose message the desktop shows), and read from
// the file or from a share of the texts.
TEST(HeadlessSession, NoTemporaryFolderIsToldInTheSessionsLanguage) {
    test::TempDir tmp;
    const fs::path notAFolder = tmp.path() / "fil";
    std::ofstream(notAFolder) << "x";
    std::optional<std::string> old;
    if (const char* t = std::getenv("TMPDIR")) old = t;
    for (const fs::path& tmpdir : {notAFolder, tmp.path() / "saknas"}) {
        setenv("TMPDIR", tmpdir.c_str(), 1);
        for (const auto& [file, said] : {std::pair{"english.cod", "no temporary folder for the calculation"},
                                         std::pair{"svenska.cod", "ingen tillfällig mapp för beräkningen"}})
            for (const bool onFirstUse : {false, true})
                for (const bool shared : {false, true}) {
                    SCOPED_TRACE(tmpdir.string() + " " + file + (onFirstUse ? " on first use" : "") +
                                 (shared ? " shared" : ""));
                    HeadlessOptions o = test::QuietOptions();
                    o.languageFile = file;
                    o.workDirOnFirstUse = onFirstUse;
                    if (shared) o.languageTexts = MakeSharedLanguageTexts();
                    try {
                        MakeHeadlessSession(o);
                        ADD_FAILURE() << "a session without a folder";
                    } catch (const FileError& e) {
                        EXPECT_EQ(std::string(e.what()), said);
                    }
                }
    }
    if (old) setenv("TMPDIR", old->c_str(), 1);
    else unsetenv("TMPDIR");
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

// The texts of a session's language, every number.
std::vector<std::string> AllTexts(ProjectSession& s) {
    std::vector<std::string> t;
    const Language& l = s.services().settings.Language();
    for (int n = Language::kFirstText; n <= Language::kLastText; ++n) t.push_back(l.Strings(n));
    t.push_back(l.YearWord());
    t.push_back(std::to_string(l.HighestTextNumber()));
    return t;
}

// Job sessions made at once on four threads take the texts of one reading of
// the language file: each has every text a session reading the file alone
// has; a session asking the same share for another file reads that file.
// (`make tsan` runs this under ThreadSanitizer.)
TEST(HeadlessSession, JobSessionsOnFourThreadsShareOneReadingOfTheLanguage) {
    const std::vector<std::string> english = AllTexts(*test::QuietSession());
    const SessionFactory make = HeadlessJobSessions(test::QuietOptions());
    std::vector<JobSession> made(4);
    std::vector<std::thread> threads;
    for (JobSession& js : made) threads.emplace_back([&js, &make] { js = make(); });
    for (std::thread& t : threads) t.join();
    for (JobSession& js : made) {
        ASSERT_TRUE(js.session);
        EXPECT_TRUE(AllTexts(*js.session) == english);
    }

    HeadlessOptions o = test::QuietOptions();
    o.languageTexts = MakeSharedLanguageTexts();
    o.languageFile = "svenska.cod";
    const auto swedish = MakeHeadlessSession(o);
    EXPECT_EQ(swedish->services().settings.Language().Strings(1476), "Fläktar");
    o.languageFile = "english.cod";
    EXPECT_TRUE(AllTexts(*MakeHeadlessSession(o)) == english);
    o.languageFile = "svenska.cod";
    EXPECT_TRUE(AllTexts(*MakeHeadlessSession(o)) == AllTexts(*swedish));

    // An analysis's sessions take the reading of the session it runs from.
    HeadlessOptions jobs = test::QuietOptions();
    jobs.languageFile = "svenska.cod";
    jobs.languageTexts = swedish->services().languageTexts;
    ASSERT_TRUE(jobs.languageTexts);
    EXPECT_TRUE(AllTexts(*HeadlessJobSessions(jobs)().session) == AllTexts(*swedish));
}

TEST(HeadlessSession, SessionsOfOneShareTakeOneReadingOfTheHeatPlants) {
    const auto alone = test::QuietSession();
    ASSERT_TRUE(alone->services().heatPlants);
    HeadlessOptions o = test::QuietOptions();
    o.languageTexts = MakeSharedLanguageTexts();
    const auto first = MakeHeadlessSession(o);
    const auto second = MakeHeadlessSession(o);
    ASSERT_TRUE(first->services().heatPlants && second->services().heatPlants);
    EXPECT_EQ(first->services().heatPlants, second->services().heatPlants);
    // Another language's plants are its own reading.
    o.languageFile = "svenska.cod";
    EXPECT_NE(MakeHeadlessSession(o)->services().heatPlants, first->services().heatPlants);
    // A new project in a session that took the reading starts as one alone.
    ASSERT_TRUE(second->NewProject(KindOffice));
    ASSERT_TRUE(alone->NewProject(KindOffice));
    EXPECT_TRUE(second->project().supply == alone->project().supply);
}

// A project's whole round through the session: made from a default set,
// saved, read back by a second session and calculated there.
struct RoundTrip {
    std::string failed;  // the step that failed; empty when all went through
    std::string summary{};
    ResultState results{};
};

RoundTrip MakeSaveReopenCalculate(int kind, std::int32_t site, const fs::path& file) {
    RoundTrip r;
    {
        const auto maker = test::QuietSession(site);
        if (!maker->NewProject(kind)) return {"new project"};
        if (!maker->SaveAsFile(file)) return {"save"};
    }
    const auto s = test::QuietSession(site);
    if (!s->OpenFile(file, false)) return {"open"};
    const RunOutcome out = s->Calculate("Recalc");
    if (!out.ok) return {"calculate: " + out.message};
    r.summary = SummaryText(test::SummaryOf(s->project(), ""));
    r.results = s->project().results;
    return r;
}

// Four sessions on four threads, one default set each, every one saving to and
// reading from its own file: each gets exactly what it gets alone, in two
// rounds. (`make tsan` runs this under ThreadSanitizer.)
TEST(HeadlessSession, FourThreadsMakeSaveReopenAndCalculateWhatEachGetsAlone) {
    struct Set {
        int kind;
        std::int32_t site;
        const char* name;
    } const sets[] = {{KindStandard, 3, "standard"}, {KindOffice, 0, "office"},
                      {KindDwelling, 5, "dwelling"}, {KindSchool, 2, "school"}};
    constexpr std::size_t n = std::size(sets);
    test::TempDir tmp;
    std::vector<RoundTrip> alone(n);
    for (std::size_t i = 0; i < n; ++i) {
        alone[i] = MakeSaveReopenCalculate(sets[i].kind, sets[i].site, tmp.path() / (std::string(sets[i].name) + ".kd7"));
        ASSERT_EQ(alone[i].failed, "") << sets[i].name;
        ASSERT_TRUE(alone[i].results.ResultsCurrent) << sets[i].name;
        // Four different buildings: nothing here would pass on one shared answer.
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(alone[i].summary, alone[j].summary) << sets[i].name;
    }
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<RoundTrip> together(n);
        std::vector<std::thread> threads;
        for (std::size_t i = 0; i < n; ++i)
            threads.emplace_back([&, i] {
                const fs::path file = tmp.path() / (std::string(sets[i].name) + "-" + std::to_string(round) + ".kd7");
                together[i] = MakeSaveReopenCalculate(sets[i].kind, sets[i].site, file);
            });
        for (auto& t : threads) t.join();
        for (std::size_t i = 0; i < n; ++i) {
            SCOPED_TRACE(sets[i].name);
            ASSERT_EQ(together[i].failed, "");
            EXPECT_EQ(together[i].summary, alone[i].summary);
            EXPECT_TRUE(together[i].results == alone[i].results);
        }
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
              "\"reason\":null,\"sections\":{\"energy\":{\"heating\":{\"value\":55.5,\"unit\":\"kWh/m2\"}}}}\n");
}

// A run that gives its session up when the file cannot be read has the file
// read into the open project itself, not into a copy: the project read, its
// input and its results, is the one the copy gives, over a fresh project or
// one of another kind; a file that cannot be read is refused either way.
TEST(HeadlessSessionOpen, AFileReadInPlaceIsTheProjectAReadIntoACopyGives) {
    test::TempDir dir;
    for (const int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        const std::string file = (dir.path() / ("p" + std::to_string(kind) + ".kd7")).string();
        {
            auto made = test::QuietSession();
            ASSERT_TRUE(test::NewCalculated(*made, kind));
            ASSERT_TRUE(made->SaveAsFile(file));
        }
        for (const int before : {-1, static_cast<int>(KindDwelling)}) {
            auto kept = test::QuietSession(), inPlace = test::QuietSession();
            if (before >= 0) {
                ASSERT_TRUE(test::NewCalculated(*kept, before));
                ASSERT_TRUE(test::NewCalculated(*inPlace, before));
            }
            ASSERT_TRUE(kept->OpenFile(file, false));
            ASSERT_TRUE(inPlace->OpenFile(file, false, false));
            const DumpContext ctx;
            EXPECT_EQ(GlobalsDumpText(inPlace->project(), ctx), GlobalsDumpText(kept->project(), ctx))
                << "kind " << kind << " over " << before;
            const CalculationSummary a = test::SummaryOf(kept->project(), "p"), b = test::SummaryOf(inPlace->project(), "p");
            ASSERT_EQ(a.sections.size(), b.sections.size());
            for (std::size_t k = 0; k < a.sections.size(); ++k) {
                ASSERT_EQ(a.sections[k].figures.size(), b.sections[k].figures.size());
                for (std::size_t f = 0; f < a.sections[k].figures.size(); ++f)
                    EXPECT_EQ(a.sections[k].figures[f].value, b.sections[k].figures[f].value)
                        << a.sections[k].figures[f].key << ", kind " << kind << " over " << before;
            }
        }
    }
    WriteFileAtomic(dir.path() / "junk.kd7", std::string("no project"));
    EXPECT_FALSE(test::QuietSession()->OpenFile((dir.path() / "junk.kd7").string(), false, false));
}

}  // namespace
}  // namespace kd7
