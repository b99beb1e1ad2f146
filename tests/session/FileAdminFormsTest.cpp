// The file-administration windows' logic: the recent-files editor, the
// stamp lookup and the one-time forced stamp of the project reader, the run
// copies' list lines, the kept days in "BackUp.ini", and the restore of a
// run copy through the session (read into a copy, no new run copy).
#include "session/FileAdminForms.h"

#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "session/ProjectSession.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <ProjectMachine.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <regex>
#include <set>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// ---- recent files ----

struct RecentFiles : ::testing::Test {
    test::Machine m;
    void SetUp() override {
        m.settings->SetProjectFileMemoryNrMax(5);
        m.settings->ProjectFileMemoryNrAct = 3;
        for (int i = 1; i <= 3; ++i) m.settings->SetProjectFileMemory(i, "/p/" + std::to_string(i) + ".kd7");
    }
};

TEST_F(RecentFiles, TheMaximumIsAWholeNumberFrom1To14) {
    RecentFilesForm f(*m.settings);
    f.Load();
    EXPECT_EQ(f.maxText, "5");
    f.TypeMax("20");
    EXPECT_EQ(f.maxText, "14");
    f.Store();
    EXPECT_EQ(m.settings->ProjectFileMemoryNrMax(), 14);
    for (const char* kept : {"0", "word", "", "3.5"}) {
        RecentFilesForm g(*m.settings);
        g.Load();
        g.TypeMax(kept);
        g.Store();
        EXPECT_EQ(m.settings->ProjectFileMemoryNrMax(), 14) << kept;
    }
    EXPECT_EQ(LongCheck(" 7 ", 1, 14), 7);
    EXPECT_EQ(LongCheck("15", 1, 14, -1), -1);
}

TEST_F(RecentFiles, EditsAddsAndRemovesReachTheListOnlyOnOk) {
    RecentFilesForm f(*m.settings);
    f.Load();
    ASSERT_EQ(f.entries.size(), 3u);
    f.Select(1);
    f.Remove();
    EXPECT_EQ(f.entries, (std::vector<std::string>{"/p/1.kd7", "/p/3.kd7"}));
    EXPECT_EQ(f.actText, "2");
    f.Add();  // an unchanged placeholder is kept as a name
    f.Add();
    f.Select(3);
    f.Edit();
    EXPECT_EQ(f.selectedText, "++++++");
    f.selectedText = "/p/new.kd7";
    f.ChangeIt();
    f.entries[0].clear();  // emptied: skipped
    // Cancel is not storing: the settings are as they were.
    EXPECT_EQ(m.settings->ProjectFileMemory(2), "/p/2.kd7");
    f.Store();
    EXPECT_EQ(m.settings->ProjectFileMemoryNrAct, 3);
    EXPECT_EQ(m.settings->ProjectFileMemory(1), "/p/3.kd7");
    EXPECT_EQ(m.settings->ProjectFileMemory(2), "++++++");
    EXPECT_EQ(m.settings->ProjectFileMemory(3), "/p/new.kd7");
    EXPECT_EQ(m.settings->ProjectFileMemory(4), "");
}

TEST_F(RecentFiles, RemovingTheOnlyEntryEmptiesTheList) {
    m.settings->ProjectFileMemoryNrAct = 1;
    RecentFilesForm f(*m.settings);
    f.Load();
    f.Remove();  // nothing selected: nothing happens
    ASSERT_EQ(f.entries.size(), 1u);
    f.Select(0);
    EXPECT_TRUE(f.editFrameShown);
    f.Remove();
    EXPECT_TRUE(f.entries.empty());
    EXPECT_FALSE(f.editFrameShown);
    f.Store();
    EXPECT_EQ(m.settings->ProjectFileMemoryNrAct, 0);
    EXPECT_TRUE(m.settings->SetIndivid().empty());
}

// ---- version stamps ----

fs::path Stamped(const fs::path& dir, const std::string& name, float stamp, std::size_t extra = 8) {
    std::string bytes(4 + extra, '\0');
    std::memcpy(bytes.data(), &stamp, 4);
    WriteFileAtomic(dir / name, bytes);
    return dir / name;
}

TEST(VersionStamps, AStampOfTheTableIsPreselectedAndAnyOtherIsTold) {
    test::Machine m;
    ASSERT_EQ(VersionLines().size(), 31u);
    EXPECT_EQ(VersionLines().front(), "Version 200001");
    EXPECT_EQ(VersionLines().back(), "Version 201701");
    const StampLookup in = LookUpStamp(Stamped(m.tmp.path(), "a.kd7", 201203.0f));
    ASSERT_EQ(in.line, 23);
    EXPECT_EQ(VersionStamps()[23], 201203);
    EXPECT_TRUE(in.message.empty());
    const StampLookup out = LookUpStamp(Stamped(m.tmp.path(), "b.kd7", 201705.0f));
    EXPECT_EQ(out.line, -1);
    EXPECT_EQ(out.message, "Version are 201705");
    WriteFileAtomic(m.tmp.path() / "short.kd7", std::string("abc"));
    const StampLookup shortFile = LookUpStamp(m.tmp.path() / "short.kd7");
    EXPECT_EQ(shortFile.line, -1);
    EXPECT_FALSE(shortFile.stamp.has_value());
    EXPECT_NE(shortFile.message.find("short.kd7"), std::string::npos);
    EXPECT_FALSE(LookUpStamp(m.tmp.path() / "none.kd7").stamp.has_value());
}

// ---- run copies ----

TEST(RunCopies, ListLinesShowTimeProjectAndAction) {
    struct Case {
        const char* name;
        const char* line;
    };
    for (const Case c : {Case{"KD7_20170513-081502&Kontor.kd7.kdb", "2017-05-13 08:15:02 - Kontor"},
                         Case{"KD7_20170513-081502&Kontor.kd7&Vind.kdb",
                              "2017-05-13 08:15:02 - Fil : Kontor.kd7 - Åtgärd : Vind"},
                         Case{"KD7_20241110-230000.kdb", "2024-11-10 23:00:00 "},
                         Case{"other.kdb", "other.kdb"}})
        EXPECT_EQ(RunCopyLine(c.name), c.line) << c.name;
    // The words between the names follow the language; the names stay.
    EXPECT_EQ(RunCopyLine("KD7_20170513-081502&Kontor.kd7&Vind.kdb", test::LanguageFile("english.cod")),
              "2017-05-13 08:15:02 - File : Kontor.kd7 - Measure : Vind");
}

// A run is named by what the user did, in the language in use, never by
// the name of the window or control that changed it; a project never saved
// by the words for it, not by the copy's marker.
TEST(RunCopies, ARunIsNamedByWhatTheUserDidInTheLanguageInUse) {
    const auto english = test::LanguageFile("english.cod");
    const auto swedish = test::LanguageFile("svenska.cod");
    struct Case {
        const char* name;
        const char* english;
        const char* swedish;
    };
    const Case cases[] = {
        {"KD7_20270102-031036&Kontor&BBR_Options.kdb",
         "2027-01-02 03:10:36 - File : Kontor - Measure : Settings of the BBR calculation",
         "2027-01-02 03:10:36 - Fil : Kontor - Åtgärd : Inställningar för BBR-beräkningen"},
        {"KD7_20270102-031036&Kontor&KlomatTemp.kdb", "2027-01-02 03:10:36 - File : Kontor - Measure : Indoor temperatures",
         "2027-01-02 03:10:36 - Fil : Kontor - Åtgärd : Inomhustemperaturer"},
        {"KD7_20270102-031036&EjLagrad&EnergyProduce.kdb",
         "2027-01-02 03:10:36 - File : Unsaved project - Measure : Energy supply",
         "2027-01-02 03:10:36 - Fil : Ej sparat projekt - Åtgärd : Energitillförsel"},
        {"KD7_20270102-031036&Kontor&BBRText12.kdb",
         "2027-01-02 03:10:36 - File : Kontor - Measure : Older edition of the specific energy use",
         "2027-01-02 03:10:36 - Fil : Kontor - Åtgärd : Äldre upplaga av specifik energianvändning"},
        // A copy without a change keeps the whole project name.
        {"KD7_20270102-031036&Kontor.kdb", "2027-01-02 03:10:36 - Kontor", "2027-01-02 03:10:36 - Kontor"},
        {"KD7_20270102-031036&EjLagrad.kdb", "2027-01-02 03:10:36 - Unsaved project",
         "2027-01-02 03:10:36 - Ej sparat projekt"},
        // The options window's run, and that of an earlier version's copy
        // (named in Swedish), in the language in use.
        {"KD7_20270102-031036&Kontor&OptionForm.kdb", "2027-01-02 03:10:36 - File : Kontor - Measure : Settings",
         "2027-01-02 03:10:36 - Fil : Kontor - Åtgärd : Inställningar"},
        {"KD7_20270102-031036&Kontor&Inställningar.kdb", "2027-01-02 03:10:36 - File : Kontor - Measure : Settings",
         "2027-01-02 03:10:36 - Fil : Kontor - Åtgärd : Inställningar"},
        {"KD7_20270102-031036&Kontor&Val av ort.kdb", "2027-01-02 03:10:36 - File : Kontor - Measure : Choice of site",
         "2027-01-02 03:10:36 - Fil : Kontor - Åtgärd : Val av ort"},
        {"KD7_20270102-031036&Kontor&IMPORT FROM EXCEL.kdb",
         "2027-01-02 03:10:36 - File : Kontor - Measure : Import from Excel",
         "2027-01-02 03:10:36 - Fil : Kontor - Åtgärd : Import från Excel"},
        // A name of the program's own it has no words for is left out.
        {"KD7_20270102-031036&Kontor&Some_Window.kdb", "2027-01-02 03:10:36 - Kontor", "2027-01-02 03:10:36 - Kontor"},
        {"KD7_20270102-031036&Kontor&NewDialog.kdb", "2027-01-02 03:10:36 - Kontor", "2027-01-02 03:10:36 - Kontor"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunCopyLine(c.name, english), c.english) << c.name;
        EXPECT_EQ(RunCopyLine(c.name, swedish), c.swedish) << c.name;
    }
}

// Every cause the program gives a run in its sources is told in the
// language in use: in the English program no copy's line shows the cause's
// own (internal or Swedish) name, unless that is the English word too.
TEST(RunCopies, EveryCauseInTheSourcesIsToldInTheLanguageInUse) {
    const auto english = test::LanguageFile("english.cod");
    // Runs are caused by a calculation's call, by an editor's change hook
    // (hooks.changed, inputChanged) and by the options window's name.
    const std::regex call(
        R"re((?:Calculate\(|calculateBusy\(|ChangedInputName = |\bchanged\(|inputChanged\()"([^"]+)")re");
    const std::regex constant(R"re(k(?:ImportChangedInput|SiteChange) = "([^"]+)")re");
    const std::regex translated(R"re(\b(?:changed|inputChanged|Calculate|calculateBusy)\((?:text|TextOrDefault|WindowText)\()re");
    std::set<std::string> causes;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(KD7_SOURCE_DIR) / "src")) {
        if (!e.is_regular_file() || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
        const std::string text = ReadFileText(e.path());
        for (const std::regex* r : {&call, &constant})
            for (std::sregex_iterator it(text.begin(), text.end(), *r), end; it != end; ++it) causes.insert((*it)[1]);
        // A cause in the words of the language in use when it ran stays in that language for good.
        EXPECT_FALSE(std::regex_search(text, translated)) << e.path();
    }
    ASSERT_GT(causes.size(), 30u) << "the scan finds the program's causes";
    EXPECT_TRUE(causes.count("OptionForm"));
    for (const std::string& cause : causes) {
        const std::string line = RunCopyLine("KD7_20270102-031036&Kontor&" + cause + ".kdb", english);
        if (cause == "FEBY12") continue;  // the same word in every language
        EXPECT_FALSE(line.ends_with(" : " + cause)) << cause << ": " << line;
    }
}

struct RestoreFixture : ::testing::Test {
    test::Machine m;
    fs::path folder = m.tmp.path() / "backup";
    fs::path ini = folder / RestoreRunsForm::kIniName;
};

TEST_F(RestoreFixture, WithoutBackUpIniTheFieldShowsOneAndTheFileThenHoldsIt) {
    RestoreRunsForm f(folder, m.ui);
    f.Load();
    EXPECT_EQ(f.daysText, "1");
    EXPECT_EQ(ReadFileText(ini), "<NumberOfDaysToStore>1</>\r\n");
}

TEST_F(RestoreFixture, DaysAreAWholeNumberOfAtLeastOneAndTheOtherEntriesStay) {
    fs::create_directories(folder);
    const std::string held =
        "<NumberOfDaysToStore>5</>\r\n<DeleteWhenStart>True</>\r\n<DeleteWhenEnd>False</>\r\n<MinimumFreeStorage>1000</>\r\n";
    WriteFileAtomic(ini, held);
    RestoreRunsForm f(folder, m.ui);
    f.Load();
    EXPECT_EQ(f.daysText, "5");
    EXPECT_EQ(ReadFileText(ini), held);
    for (const char* bad : {"0", "x", "-3", "", "2.5"}) {
        f.daysText = bad;
        EXPECT_FALSE(f.StoreDays()) << bad;
        EXPECT_EQ(ReadFileText(ini), held) << bad;
    }
    EXPECT_TRUE(m.ui.saidContaining("minst 1"));
    f.daysText = "12";
    EXPECT_TRUE(f.StoreDays());
    EXPECT_EQ(ReadFileText(ini),
              "<NumberOfDaysToStore>12</>\r\n<DeleteWhenStart>True</>\r\n<DeleteWhenEnd>False</>\r\n<MinimumFreeStorage>1000</>\r\n");
}

TEST_F(RestoreFixture, CopiesAreListedNewestFirstAndNoSelectionIsTold) {
    fs::create_directories(folder);
    for (const char* n : {"KD7_20170513-081502&Kontor.kd7.kdb", "KD7_20180101-000000&Hus.kd7&Vind.kdb",
                          "KD7_20160101-120000&Skola.kd7.kdb", "Latest_Backup.kd7", "KD7_x.txt"})
        WriteFileAtomic(folder / n, std::string("x"));
    RestoreRunsForm f(folder, m.ui);
    f.Load();
    ASSERT_EQ(f.lines.size(), 3u);
    EXPECT_EQ(f.lines[0], "2018-01-01 00:00:00 - Fil : Hus.kd7 - Åtgärd : Vind");
    EXPECT_EQ(f.lines[2], "2016-01-01 12:00:00 - Skola");
    EXPECT_EQ(f.paths[1], folder / "KD7_20170513-081502&Kontor.kd7.kdb");
    EXPECT_FALSE(f.Chosen(-1).has_value());
    EXPECT_TRUE(m.ui.saidContaining("No selection!"));
    EXPECT_EQ(*f.Chosen(2), folder / "KD7_20160101-120000&Skola.kd7.kdb");
}

// ---- through the session ----

// A session whose calculation is a stand-in that counts runs and the
// time-stamped copies in the backup folder.
struct SessionFiles : ::testing::Test {
    test::Machine m;
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{10}};
    fs::path backupDir = m.tmp.path() / "backup";
    int runs = 0;
    std::unique_ptr<ProjectSession> session;
    void SetUp() override {
        SessionServices s{m.ui, *m.settings, run, {}, backupDir, {}, {}, {}, {}};
        s.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        s.driver = [this](KD7module&, RunContext&, const DriverArguments&) {
            ++runs;
            return RunOutcome{};
        };
        session = std::make_unique<ProjectSession>(std::move(s));
    }
    std::size_t copies() {
        std::size_t n = 0;
        std::error_code ec;
        for (fs::directory_iterator it(backupDir, ec), end; !ec && it != end; it.increment(ec))
            if (it->path().extension() == ".kdb") ++n;
        return n;
    }
};

TEST_F(SessionFiles, AForcedStampServesOneReadOnly) {
    KD7module& p = session->project();
    p.building.Bv_Totalyta = 321.0f;
    p.building.Bv_Roof(0) = 100;
    // A file of the 200901 layout whose first stamp is wrong.
    ProjectFileContext ctx = m.ctx();
    Bytes older = WriteOlderProjectBody(p, ctx, 200901.0f);
    const float wrong = 201705.0f;
    std::memcpy(older.data(), &wrong, 4);
    const fs::path file = m.tmp.path() / "wrong.kd7";
    WriteFileAtomic(file, older);
    // Read with its own stamp, the body does not fit: the open project stays.
    p.building.Bv_Totalyta = 99.0f;
    EXPECT_FALSE(session->OpenFile(file, false));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, 99.0f);
    // As 200901 it reads (the run backup after it records its own stamp).
    EXPECT_TRUE(session->OpenFileWithStamp(file, 200901));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, 321.0f);
    EXPECT_EQ(session->files().Pl_ForcedStamp, 0);
    // The next file is read with its own stamp.
    session->project().building.Bv_Totalyta = 55.0f;
    const fs::path current = m.tmp.path() / "current.kd7";
    ASSERT_TRUE(session->SaveAsFile(current));
    session->project().building.Bv_Totalyta = 1.0f;
    EXPECT_TRUE(session->OpenFile(current, false));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, 55.0f);
    // A forced stamp whose read fails is gone as well.
    EXPECT_FALSE(session->OpenFileWithStamp(m.tmp.path() / "missing.kd7", 200901));
    EXPECT_EQ(session->files().Pl_ForcedStamp, 0);
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, 55.0f);
    EXPECT_TRUE(session->OpenFile(current, false));
}

TEST_F(SessionFiles, ARestoredRunCopyIsRecalculatedWithoutANewCopy) {
    session->project().building.Bv_Totalyta = 77.0f;
    session->Calculate("first");  // writes a time-stamped copy of 77
    ASSERT_EQ(copies(), 1u);
    fs::path copy;
    for (const auto& e : fs::directory_iterator(backupDir))
        if (e.path().extension() == ".kdb") copy = e.path();
    session->project().building.Bv_Totalyta = 10.0f;
    const int before = runs;
    run.fixedClock().advance(std::chrono::seconds(10));
    ASSERT_TRUE(session->RestoreRunCopy(copy));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, 77.0f);
    EXPECT_EQ(runs, before + 2);
    EXPECT_EQ(copies(), 1u);
    // A copy that cannot be read is told and changes nothing.
    WriteFileAtomic(backupDir / "KD7_20260301-100000&Bad.kd7.kdb", std::string("garbage!"));
    session->project().building.Bv_Totalyta = 12.0f;
    EXPECT_FALSE(session->RestoreRunCopy(backupDir / "KD7_20260301-100000&Bad.kd7.kdb"));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, 12.0f);
    EXPECT_EQ(runs, before + 2);
    // The next ordinary run is backed up again.
    run.fixedClock().advance(std::chrono::seconds(10));
    session->Calculate("after");
    EXPECT_EQ(copies(), 3u);
}

TEST(ManualFiles, TheFileNameHasOneSeparatorAndClearingCounts) {
    EXPECT_EQ(ManualFileName("/", "a.kd7"), "/a.kd7");
    EXPECT_EQ(ManualFileName("/hem/", "a.kd7"), "/hem/a.kd7");
    EXPECT_EQ(ManualFileName("/hem", "a.kd7"), "/hem/a.kd7");
    ManualPlaces p{"/", "/hem", "", "/hem/a.kd7"};
    EXPECT_EQ(ManualClearMemory(p), "Tog bort 3 sparade adresser!");
    EXPECT_EQ(ManualClearMemory(p), "Hittade inga sparade adresser!");
}

// The load and save questions, their titles and the clearing's answer are
// in the chosen language; the file named stays as typed.
TEST(ManualFiles, QuestionsAndAnswersAreInTheChosenLanguage) {
    struct Case {
        const char* file;
        const char* notFound;
        const char* loadTitle;
        const char* loadQuestion;
        const char* overwrite;
        const char* cleared;
    };
    const Case cases[] = {
        {"english.cod", "Cannot find the file! Give the whole path, e.g. /xxxx/file.kd7", "LOADING A FILE",
         "Do you want to load the file named:", "THE FILE EXISTS! Do you want to overwrite the file named:",
         "Removed 1 stored addresses!"},
        {"svenska.cod", "Kan inte hitta filen! Du måste ange hela sökvägen t.ex /xxxx/fil.kd7", "HÄMTNING AV FIL",
         "Vill du hämta fil vid namn:", "FILEN EXISTERAR! Vill du skriva över fil vid namn:",
         "Tog bort 1 sparade adresser!"},
    };
    test::TempDir tmp;
    const std::string there = (tmp.path() / "a.kd7").string();
    WriteFileAtomic(there, std::string("x"));
    for (const Case& c : cases) {
        ScriptedUserDialogs ui;
        ManualFileSteps steps{ui, [](const std::filesystem::path&) { return true; },
                              [](const std::filesystem::path&) { return true; }, test::LanguageFile(c.file)};
        ManualPlaces places{};
        EXPECT_FALSE(ManualLoad(steps, places, ManualPlaces{"", "", "", (tmp.path() / "none.kd7").string()}));
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].text, c.notFound);
        EXPECT_EQ(ui.said()[0].title, c.loadTitle);
        ui.scriptAnswer(AnswerNo);
        EXPECT_FALSE(ManualLoad(steps, places, ManualPlaces{"", "", "", there}));
        EXPECT_EQ(ui.said().back().text, c.loadQuestion + there);
        ui.scriptAnswer(AnswerNo);
        EXPECT_FALSE(ManualSave(steps, places, ManualPlaces{"", "", "", there}));
        EXPECT_EQ(ui.said().back().text, c.overwrite + there);
        ManualPlaces one{"/hem", "", "", ""};
        EXPECT_EQ(ManualClearMemory(one, steps.texts), c.cleared);
    }
}

}  // namespace
}  // namespace kd7
