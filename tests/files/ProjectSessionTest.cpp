// The File menu's flows, the run backups and the undo on a project session,
// without windows.
#include "files/ProjectSession.h"
#include "files/RunBackup.h"
#include "climate/BuiltInClimates.h"
#include "climate/LoadClimateBySite.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"

#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>

namespace kd7 {
namespace {

std::tm At(int y, int mo, int d, int h, int mi, int s) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    return t;
}

TEST(RunBackupNames, StampBaseAndChangedInput) {
    const std::tm t = At(2017, 5, 12, 14, 30, 5);
    struct Row {
        std::string file, changed, expected;
    } rows[] = {
        {"C:\\P\\Hus.kd7", "Recalc", "KD7_20170512-143005&Hus&Recalc.kdb"},
        {"C:\\P\\Hus.kd7", "", "KD7_20170512-143005&Hus.kdb"},
        {"", "", "KD7_20170512-143005&EjLagrad.kdb"},
        {"C:\\P\\HUS.KD7", "", "KD7_20170512-143005&HUS.KD7.kdb"},
        {"/home/u/a.kd7.kd7", "x", "KD7_20170512-143005&a&x.kdb"},
        // A changed-input name never leads the copy out of the backup folder.
        {"/p/Hus.kd7", "../../etc", "KD7_20170512-143005&Hus&.._.._etc.kdb"},
    };
    for (const Row& r : rows) EXPECT_EQ(RunBackupStampedName(t, r.file, r.changed), r.expected) << r.file;
}

// A machine with a project session whose calculation only makes the run
// backup, by the driver's own 3-second rule.
struct SessionFixture : ::testing::Test {
    Machine m;
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{10}};
    fs::path backupDir = m.tmp.path() / "backup";
    int runs = 0;
    std::function<void(const fs::path&, const Bytes&)> writer;
    std::unique_ptr<ProjectSession> session;

    void SetUp() override {
        SessionServices s{m.ui, *m.settings, run, {}, backupDir, {}, {}, {}, {}};
        s.text = [](int n) -> std::string {
            switch (n) {
                case 211: return "Spara?";
                case 222: return "Namnlöst projekt";
                default: return "<" + std::to_string(n) + ">";
            }
        };
        s.writeFile = [this](const fs::path& p, const Bytes& b) {
            if (writer) writer(p, b);
            else WriteFileAtomic(p, b);
        };
        s.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        s.driver = [this](KD7module&, RunContext& c, const DriverArguments& a) {
            ++runs;
            if (a.backupBeforeRun && !a.skipRunBackup &&
                (!a.lastRunEnd || c.clock().now() - *a.lastRunEnd >= std::chrono::seconds(3)))
                a.backupBeforeRun();
            if (a.lastRunEnd) *a.lastRunEnd = c.clock().now();
            return RunOutcome{};
        };
        session = std::make_unique<ProjectSession>(std::move(s));
    }
    void later() { run.fixedClock().advance(std::chrono::seconds(10)); }
    fs::path file(const std::string& name) { return m.tmp.path() / name; }
    std::set<std::string> stampedCopies() {
        std::set<std::string> out;
        for (auto& e : fs::directory_iterator(backupDir))
            if (e.path().extension() == ".kdb") out.insert(e.path().filename().string());
        return out;
    }
};

TEST_F(SessionFixture, RunBackupsRotateAndKeepTheNewestPerProject) {
    m.settings->RunBackupsKept = 2;
    session->project().building.Bv_VOLYM = 1;
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    session->Calculate("A");
    EXPECT_TRUE(fs::exists(backupDir / kRunBackupLatest));
    EXPECT_FALSE(session->ShowRestorePos());
    // A run within 3 seconds of the last makes no backup.
    session->Calculate("B");
    EXPECT_EQ(stampedCopies().size(), 1u);
    later();
    session->Calculate("C");
    EXPECT_TRUE(session->ShowRestorePos());
    EXPECT_FALSE(fs::exists(backupDir / kRunBackupThird));
    // Another project's copy is never pruned with this one's.
    WriteFileAtomic(backupDir / "KD7_20000101-000000&Annat.kdb", std::string("x"));
    for (int i = 0; i < 3; ++i) {
        later();
        session->Calculate("D" + std::to_string(i));
    }
    EXPECT_TRUE(fs::exists(backupDir / kRunBackupThird));
    const auto copies = stampedCopies();
    EXPECT_EQ(copies.size(), 3u);  // the two newest of Hus and the other project's
    EXPECT_TRUE(copies.count("KD7_20000101-000000&Annat.kdb"));
    EXPECT_NE(copies.rbegin()->find("&Hus&D2.kdb"), std::string::npos);
    EXPECT_NE(std::next(copies.rbegin())->find("&Hus&D1.kdb"), std::string::npos);
}

TEST_F(SessionFixture, RunBackupNeverGoesToTheSavedProject) {
    fs::create_directories(backupDir);
    const fs::path trap = backupDir / kRunBackupLatest;
    WriteFileAtomic(trap, std::string("the user's own file"));
    session->files().Ps_AktuelProjectFile = trap.string();
    ProjectFileContext pctx = m.ctx();
    SaveContext ctx{session->files(), pctx, m.ui, backupDir, {}};
    RunBackupOptions o;
    o.backupDir = backupDir;
    EXPECT_FALSE(BackupBeforeRun(session->project(), ctx, o, "", run.clock().now()));
    EXPECT_EQ(ReadFileText(trap), "the user's own file");
    EXPECT_EQ(session->files().Pl_SaveToBackup, 0);
}

TEST_F(SessionFixture, UndoReadsTheCopyOfTheRunBefore) {
    session->project().building.Bv_VOLYM = 300;
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    session->Calculate("Load file");
    later();
    session->project().building.Bv_VOLYM = 999;
    session->SetChangeTime();
    session->Calculate("Volym");
    ASSERT_TRUE(session->ShowRestorePos());
    later();
    EXPECT_TRUE(session->RestoreBackUp(2));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 300);
    // The restored input is unsaved work, and the project keeps its file.
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Hus.kd7").string());
    // A copy that does not exist is told; the project stays and is recalculated.
    const int before = runs;
    EXPECT_FALSE(session->RestoreBackUp(4));
    fs::remove(backupDir / kRunBackupThird);
    EXPECT_FALSE(session->RestoreBackUp(3));
    EXPECT_TRUE(m.ui.saidContaining("Hittar ej filen"));
    EXPECT_EQ(runs, before + 4);
}

TEST_F(SessionFixture, AFailingWriteNeverLosesTheSavedFile) {
    session->project().building.Bv_VOLYM = 300;
    const fs::path hus = file("Hus.kd7");
    ASSERT_TRUE(session->SaveAsFile(hus));
    const std::string saved = ReadFileText(hus);
    session->project().building.Bv_VOLYM = 999;
    session->SetChangeTime();
    writer = [](const fs::path&, const Bytes&) { throw FileError("Disk full"); };
    EXPECT_FALSE(session->Save());
    EXPECT_FALSE(session->SaveAsFile(file("Other.kd7")));
    EXPECT_EQ(ReadFileText(hus), saved);
    EXPECT_FALSE(fs::exists(file("Other.kd7")));
    // Not marked saved, still the old file's name.
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, hus.string());
    // Closing: Yes and a failing save keep the program open.
    m.ui.scriptAnswer(AnswerYes);
    EXPECT_FALSE(session->QueryClose());
    EXPECT_EQ(ReadFileText(hus), saved);
    // The real atomic writer: a save over the file succeeds and the old bytes are replaced whole.
    writer = nullptr;
    EXPECT_TRUE(session->Save());
    EXPECT_FALSE(session->Changed());
    EXPECT_NE(ReadFileText(hus), saved);
}

TEST_F(SessionFixture, QueryCloseCancelKeepsTheProgramOpenAndUnsaved) {
    session->project().building.Bv_VOLYM = 5;
    session->SetChangeTime();
    ASSERT_TRUE(session->Changed());
    m.ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(session->QueryClose());
    // Yes for a project that was never saved, then Cancel in the file dialog: nothing is saved.
    m.ui.scriptAnswer(AnswerYes);
    m.ui.scriptCancel();
    EXPECT_FALSE(session->QueryClose());
    EXPECT_TRUE(session->Changed());
    EXPECT_FALSE(fs::exists(file("Ny.kd7")));
    // Yes, then a name: saved under it, and the program may end.
    m.ui.scriptAnswer(AnswerYes);
    m.ui.scriptText(file("Ny").string());
    EXPECT_TRUE(session->QueryClose());
    EXPECT_TRUE(fs::exists(file("Ny.kd7")));
    EXPECT_FALSE(session->Changed());
    // Nothing changed: no question.
    m.ui.clear();
    EXPECT_TRUE(session->QueryClose());
    EXPECT_TRUE(m.ui.said().empty());
}

TEST_F(SessionFixture, NewOpenRecentAndCancelledQuestions) {
    session->project().building.Bv_VOLYM = 42;
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    EXPECT_EQ(m.settings->ProjectFileMemory(1), file("Hus.kd7").string());
    ASSERT_TRUE(session->NewProject(KindOffice));
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, "");
    EXPECT_EQ(session->files().Ps_ProjectPath, "Namnlöst projekt");
    EXPECT_FALSE(session->Changed());
    // A changed project: Cancel in the save question keeps it open.
    session->project().building.Bv_VOLYM = 7;
    session->SetChangeTime();
    m.ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(session->OpenRecent(1));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 7);
    m.ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(session->NewStandardBuilding(KindSchool));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 7);
    // No: the recent file is read.
    m.ui.scriptAnswer(AnswerNo);
    ASSERT_TRUE(session->OpenRecent(1));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 42);
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Hus.kd7").string());
    // A recent file that is gone: told, and the open project keeps its name.
    m.settings->SetMemory(file("Borta.kd7").string());
    EXPECT_FALSE(session->OpenRecent(1));
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Hus.kd7").string());
    EXPECT_EQ(session->project().building.Bv_VOLYM, 42);
}

TEST_F(SessionFixture, StandardBuildingWithoutFileAsksForANameOnSave) {
    ASSERT_TRUE(session->NewStandardBuilding(KindDwelling));
    EXPECT_EQ(session->files().Ps_ProjectFileName, "Ny bostad");
    EXPECT_TRUE(session->Changed());
    m.ui.scriptCancel();
    EXPECT_FALSE(session->Save());
    EXPECT_FALSE(fs::exists("Ny bostad"));
    m.ui.scriptText(file("Bo.kd7").string());
    EXPECT_TRUE(session->Save());
    EXPECT_TRUE(fs::exists(file("Bo.kd7")));
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Bo.kd7").string());
}

TEST_F(SessionFixture, NewProjectsComeFromTheDefaultSetOfTheirKind) {
    const fs::path dir = m.tmp.path() / "climate";
    fs::create_directories(dir / "klm");
    MakeBuiltInClimateFiles(dir / "klm");
    ClimateLoadContext climate(m.ui);
    climate.climateDir = dir;
    SessionServices s{m.ui, *m.settings, run, {}, backupDir, {}, {}, {}, session->services().driver};
    s.newProject = NewProjectFromDefaultSets(*m.settings, climate, {}, m.tmp.path(), &run.clock(), 2);
    ProjectSession withSets(std::move(s));
    std::vector<Bytes> files;
    for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        ASSERT_TRUE(withSets.NewProject(kind));
        EXPECT_FALSE(withSets.Changed());
        ProjectFileContext pctx = m.ctx();
        files.push_back(WriteProjectBody(withSets.project(), pctx));
    }
    // Each set gives its own project; an office is not a school.
    for (std::size_t i = 0; i < files.size(); ++i)
        for (std::size_t j = i + 1; j < files.size(); ++j) EXPECT_NE(files[i], files[j]) << i << " " << j;
}

}  // namespace
}  // namespace kd7
