// The File menu's flows, the run backups and the undo on a project session,
// without windows.
#include "session/ProjectSession.h"
#include "files/RunBackup.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/sites/LoadClimateBySite.h"
#include "climate/standardyear/LoadSvebyClimate.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/FileLock.h"
#include "settings/schedules/ShemaGrupp.h"

#include <ProjectMachine.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <sys/stat.h>
#include <filesystem>
#include <set>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::Machine;

// A machine with a project session whose calculation is a stand-in that
// records what it was called with and what the backup folder held then.
struct SessionFixture : ::testing::Test {
    Machine m;
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{10}};
    fs::path backupDir = m.tmp.path() / "backup";
    int runs = 0;
    // What each run saw: the latest run backup's bytes (none: empty) and its arguments.
    std::vector<Bytes> latestAtRun;
    std::vector<DriverArguments> argsAtRun;
    // Writes of the latest run backup.
    int backupWrites = 0;
    bool failRuns = false;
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
            if (p.filename() == kRunBackupLatest) ++backupWrites;
            if (writer) writer(p, b);
            else WriteFileAtomic(p, b);
        };
        s.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        s.driver = [this](KD7module&, RunContext&, const DriverArguments& a) {
            ++runs;
            std::error_code ec;
            const fs::path latest = backupDir / kRunBackupLatest;
            latestAtRun.push_back(fs::is_regular_file(latest, ec) ? ReadFileBytes(latest) : Bytes());
            argsAtRun.push_back(a);
            return failRuns ? RunOutcome{false, "YearLoop", "stand-in failure"} : RunOutcome{};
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
    later();
    session->Calculate("C");
    EXPECT_TRUE(session->ShowRestorePos());
    EXPECT_EQ(stampedCopies().size(), 2u);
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

// Another instance backing up into the same folder while this one is
// between its rotation and its write does not rotate under it: it makes no
// backup, and the three generations are this run's and the two before it.
TEST_F(SessionFixture, ASecondInstancesBackupDoesNotRotateUnderThisOne) {
    fs::create_directories(backupDir);
    WriteFileAtomic(backupDir / kRunBackupLatest, std::string("generation 1"));
    WriteFileAtomic(backupDir / kRunBackupSecond, std::string("generation 2"));
    WriteFileAtomic(backupDir / kRunBackupThird, std::string("generation 3"));
    KD7module other;
    FileState otherFiles;
    ProjectFileContext otherCtx = m.ctx();
    SaveContext ctx{otherFiles, otherCtx, m.ui, backupDir, {}};
    RunBackupOptions otherOptions;
    otherOptions.backupDir = backupDir;
    otherOptions.lockWait = std::chrono::milliseconds(0);
    otherOptions.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
    std::optional<bool> otherMade;
    writer = [&](const fs::path& p, const Bytes& b) {
        if (p.filename() == kRunBackupLatest && !otherMade)
            otherMade = BackupBeforeRun(other, ctx, otherOptions, "", run.clock().now());
        WriteFileAtomic(p, b);
    };
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    later();
    session->Calculate("A");
    ASSERT_TRUE(otherMade);
    EXPECT_FALSE(*otherMade);
    EXPECT_EQ(ReadFileText(backupDir / kRunBackupSecond), "generation 1");
    EXPECT_EQ(ReadFileText(backupDir / kRunBackupThird), "generation 2");
    EXPECT_NE(ReadFileText(backupDir / kRunBackupLatest).rfind("generation", 0), 0u);
    EXPECT_FALSE(fs::exists(LockFileOf(backupDir / kRunBackupLatest)));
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

// Undo changes the values, never the file: after Save as, an edit and
// undo, a save goes to the new file and the earlier one keeps its bytes.
TEST_F(SessionFixture, UndoAfterSaveAsKeepsTheNewFileAndTheEarlierFileWhole) {
    const fs::path a = file("a.kd7"), b = file("b.kd7");
    session->project().building.Bv_VOLYM = 100;
    ASSERT_TRUE(session->SaveAsFile(a));
    session->Calculate("Load file", 2);
    const Bytes aBytes = ReadFileBytes(a);
    later();
    session->project().building.Bv_VOLYM = 200;
    session->SetChangeTime();
    session->Calculate("Volym");
    ASSERT_TRUE(session->SaveAsFile(b));
    later();
    session->project().building.Bv_VOLYM = 300;
    session->SetChangeTime();
    session->Calculate("Volym");
    ASSERT_TRUE(session->ShowRestorePos());
    later();
    ASSERT_TRUE(session->RestoreBackUp(2));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 200);
    for (const std::string& n : {session->files().Ps_AktuelProjectFile, session->files().Ps_ProjectPath,
                                 session->files().Ps_LoadedFileName})
        EXPECT_EQ(n, b.string());
    EXPECT_EQ(session->files().Ps_ProjectFileName, "b.kd7");
    // Undo once more brings back the edit it undid (redo), still as b.kd7.
    later();
    ASSERT_TRUE(session->ShowRestorePos());
    ASSERT_TRUE(session->RestoreBackUp(2));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 300);
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, b.string());
    later();
    ASSERT_TRUE(session->RestoreBackUp(2));
    ASSERT_TRUE(session->Save());
    EXPECT_EQ(ReadFileBytes(a), aBytes);
    KD7module back;
    ProjectFileContext pctx = m.ctx();
    ReadProjectBody(ReadFileBytes(b), back, pctx);
    EXPECT_EQ(back.building.Bv_VOLYM, 200);
    EXPECT_EQ(m.settings->ProjectFileMemory(1), b.string());
}

// A project opened over another starts an undo of its own: the other's copy
// is never offered, so no undo puts one project's input under another's file.
TEST_F(SessionFixture, UndoNeverBringsBackTheProjectAnOpenReplaced) {
    const fs::path a = file("a.kd7"), b = file("b.kd7");
    // A building with an envelope: an opened file is calculated.
    session->project().building.Bv_Roof(0) = 100;
    session->project().building.Bv_VOLYM = 100;
    ASSERT_TRUE(session->SaveAsFile(b));
    session->project().building.Bv_VOLYM = 111;
    session->SetChangeTime();
    ASSERT_TRUE(session->SaveAsFile(a));
    session->Calculate("Load file");
    later();
    session->project().building.Bv_VOLYM = 150;
    session->SetChangeTime();
    session->Calculate("Volym");
    ASSERT_TRUE(session->ShowRestorePos());
    ASSERT_TRUE(session->SaveAsFile(a));
    later();
    ASSERT_TRUE(session->OpenFile(b, false));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 100);
    EXPECT_FALSE(session->ShowRestorePos());
    later();
    session->project().building.Bv_VOLYM = 120;
    session->SetChangeTime();
    session->Calculate("Volym");
    ASSERT_TRUE(session->ShowRestorePos());
    later();
    ASSERT_TRUE(session->RestoreBackUp(2));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 100);
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, b.string());
}

// After an abnormal end the next start's session reads the last calculated
// state, under the project's own names, and the recent list already names
// the file saved before the end.
TEST_F(SessionFixture, AResumeBringsBackTheLastCalculatedStateUnderItsName) {
    int kept = 0;
    const fs::path hus = file("Hus.kd7");
    {
        SessionServices s{m.ui, *m.settings, run, {}, backupDir, {}, {}, {}, {}};
        s.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        s.driver = [](KD7module&, RunContext&, const DriverArguments&) { return RunOutcome{}; };
        s.keepRecentList = [&kept] { ++kept; };
        ProjectSession first(std::move(s));
        first.project().building.Bv_VOLYM = 210;
        ASSERT_TRUE(first.SaveAsFile(hus));
        EXPECT_EQ(kept, 1);
        first.Calculate("Load file", 2);
        // Two changes in quick succession, the last calculated and shown.
        for (float v : {215.f, 220.f}) {
            first.project().building.Bv_VOLYM = v;
            first.SetChangeTime();
            first.Calculate("Volym");
        }
        // Ended abnormally: no EndBackups, the rotation stays as it is.
    }
    EXPECT_EQ(m.settings->ProjectFileMemory(1), hus.string());
    m.settings->SetMemory(file("Annat.kd7").string());
    ASSERT_EQ(session->ResumeCopy(), 1);
    ASSERT_TRUE(session->RestoreBackUp(session->ResumeCopy()));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 220);
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, hus.string());
    EXPECT_EQ(session->files().Ps_ProjectFileName, "Hus.kd7");
    EXPECT_EQ(m.settings->ProjectFileMemory(1), hus.string());
    // The resumed project is the one now open: undo steps back within it, under its name.
    later();
    session->project().building.Bv_VOLYM = 230;
    session->SetChangeTime();
    session->Calculate("Volym");
    later();
    ASSERT_TRUE(session->RestoreBackUp(2));
    EXPECT_EQ(session->project().building.Bv_VOLYM, 220);
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, hus.string());
}

// A run copy read over a project on another site (undo after a change of
// site, a resume in a start whose project lies elsewhere) calculates on the
// copy's own site's climate, as the opened file does, never on the climate
// of the project it replaced.
TEST_F(SessionFixture, ARestoredCopyCalculatesOnItsOwnSitesClimate) {
    const fs::path dir = m.tmp.path() / "climate";
    fs::create_directories(dir / "klm");
    MakeBuiltInClimateFiles(dir / "klm");
    ClimateLoadContext climate(m.ui);
    climate.climateDir = dir;
    SessionServices s{m.ui, *m.settings, run, {}, backupDir, {}, {}, {}, session->services().driver};
    s.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
    s.climate = &climate;
    std::vector<std::pair<int, int>> sitesAtRun;  // (the file's site, the loaded climate's) at each run
    s.driver = [&sitesAtRun](KD7module& p, RunContext&, const DriverArguments&) {
        sitesAtRun.emplace_back(p.climate.tables.Kl_SiteNr, p.climate.tables.MyClimate.SiteNr);
        return RunOutcome{};
    };
    ProjectSession on(std::move(s));
    auto hoursOf = [](const ClimateTables& t) {
        std::vector<float> h;
        for (int c = -100; c <= 100; ++c) h.push_back(t.Kl_ClassHours(1, 1, c));
        return h;
    };
    // Malmö (0) and Östersund (5): their coldest January hours differ.
    ClimateState malmo, ostersund;
    ASSERT_TRUE(LoadProjectClimate(malmo, climate, 0));
    ASSERT_TRUE(LoadProjectClimate(ostersund, climate, 5));
    ASSERT_NE(hoursOf(malmo.tables), hoursOf(ostersund.tables));

    // A site chosen as the site window chooses it: the project names it and its climate is loaded.
    auto choose = [&](int site) {
        on.project().climate.tables.Kl_SiteNr = site;
        return LoadProjectClimate(on.project().climate, climate, site);
    };
    ASSERT_TRUE(choose(0));
    ASSERT_TRUE(on.SaveAsFile(file("Hus.kd7")));
    on.Calculate("Load file");
    later();
    ASSERT_TRUE(choose(5));
    on.SetChangeTime();
    on.Calculate("Ort");
    ASSERT_EQ(hoursOf(on.project().climate.tables), hoursOf(ostersund.tables));
    later();
    ASSERT_TRUE(on.RestoreBackUp(2));
    EXPECT_EQ(on.project().climate.tables.MyClimate.SiteNr, 0);
    EXPECT_EQ(hoursOf(on.project().climate.tables), hoursOf(malmo.tables));
    ASSERT_FALSE(sitesAtRun.empty());
    EXPECT_EQ(sitesAtRun.back(), std::make_pair(0, 0));
}

// The names file beside a copy: what is written reads back; anything else
// (a control character, a missing or an extra line, bytes that are no
// UTF-8, an oversized file) reads as none.
TEST(RunBackupNames, WhatIsWrittenReadsBackAndNothingElseIsTaken) {
    const RunBackupNames n{"/h/Hus.kd7", "/h/Hus.kd7", "Hus.kd7", "/h/Hus.kd7", "Östra huset"};
    EXPECT_EQ(ParseRunBackupNames(RunBackupNamesText(n)), n);
    const std::string bad[] = {
        "", "a\nb\nc\nd\n", "a\nb\nc\nd\ne", "a\nb\nc\nd\ne\nf\n", "a\tx\nb\nc\nd\ne\n",
        "a\r\nb\nc\nd\ne\n", std::string("\xff\nb\nc\nd\ne\n"), std::string(30000, 'x') + "\nb\nc\nd\ne\n",
    };
    for (const std::string& t : bad) EXPECT_FALSE(ParseRunBackupNames(t)) << t.substr(0, 40);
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
    // Closing: Yes and a failing save ask again, saying so; Cancel keeps the program open.
    m.ui.clear();
    m.ui.scriptAnswer(AnswerYes);
    m.ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(session->QueryClose());
    EXPECT_TRUE(m.ui.saidContaining("<210>"));
    EXPECT_EQ(ReadFileText(hus), saved);
    // The real atomic writer: a save over the file succeeds and the old bytes are replaced whole.
    writer = nullptr;
    EXPECT_TRUE(session->Save());
    EXPECT_FALSE(session->Changed());
    EXPECT_NE(ReadFileText(hus), saved);
}

// The desktop program's Save and Save as onto a file that is read-only by
// its permissions: refused with the reason (root too), the file as it was,
// the project still unsaved.
TEST_F(SessionFixture, AReadOnlyProjectFileIsNeverReplaced) {
    session->project().building.Bv_VOLYM = 300;
    const fs::path hus = file("Hus.kd7"), other = file("Other.kd7");
    ASSERT_TRUE(session->SaveAsFile(hus));
    WriteFileAtomic(other, std::string_view("someone else's"));
    const std::string saved = ReadFileText(hus);
    ASSERT_EQ(chmod(hus.c_str(), 0444), 0);
    ASSERT_EQ(chmod(other.c_str(), 0444), 0);
    session->project().building.Bv_VOLYM = 999;
    session->SetChangeTime();
    m.ui.clear();
    EXPECT_FALSE(session->Save());
    EXPECT_TRUE(m.ui.saidContaining("Misslyckades att spara! Kan inte kopiera till " + hus.string() +
                                    " och filen är inte uppdaterad."));
    EXPECT_TRUE(m.ui.saidContaining("The file is read-only"));
    m.ui.clear();
    EXPECT_FALSE(session->SaveAsFile(other));
    EXPECT_TRUE(std::any_of(m.ui.said().begin(), m.ui.said().end(), [](const auto& s) {
        return s.kind == "log" && s.title == "Lp_Save_exp place 6";
    }));
    EXPECT_EQ(ReadFileText(hus), saved);
    EXPECT_EQ(ReadFileText(other), "someone else's");
    for (const fs::path& f : {hus, other}) EXPECT_EQ(fs::status(f).permissions(), fs::perms(0444)) << f;
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, hus.string());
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

// A save that fails while closing is followed by the closing-error question:
// Yes tries the save again, No ends without saving, Cancel stays open.
TEST_F(SessionFixture, AFailedSaveWhileClosingAsksWhatToDo) {
    session->project().building.Bv_VOLYM = 300;
    const fs::path hus = file("Hus.kd7");
    ASSERT_TRUE(session->SaveAsFile(hus));
    const std::string saved = ReadFileText(hus);
    struct Case {
        const char* what;
        int afterFailure;
        bool closes;
        bool savedAtLast;
    };
    // The saving case last: the file keeps its first bytes until then.
    const Case cases[] = {
        {"Cancel stays", AnswerCancel, false, false},
        {"No ends unsaved", AnswerNo, true, false},
        {"Yes saves on the second try", AnswerYes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        session->project().building.Bv_VOLYM = 999;
        session->SetChangeTime();
        int writes = 0;
        // The first write of the project fails, a second one goes through.
        writer = [&writes, &hus](const fs::path& p, const Bytes& b) {
            if (p == hus && writes++ == 0) throw FileError("Disk full");
            WriteFileAtomic(p, b);
        };
        m.ui.clear();
        m.ui.scriptAnswer(AnswerYes);
        m.ui.scriptAnswer(c.afterFailure);
        EXPECT_EQ(session->QueryClose(), c.closes);
        std::vector<std::string> asked;
        for (const auto& said : m.ui.said())
            if (said.kind == "ask") asked.push_back(said.text.substr(0, 5));
        EXPECT_EQ(asked, (std::vector<std::string>{"Spara", "<210>"}));
        EXPECT_EQ(ReadFileText(hus) != saved, c.savedAtLast);
        EXPECT_EQ(session->Changed(), !c.savedAtLast);
        writer = nullptr;
    }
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
    // A recent file that is gone: named by its file and folder and offered
    // for removal; the open project keeps its name and values. No keeps
    // the entry where it is, Yes takes it out of the list.
    m.settings->SetMemory(file("Borta.kd7").string());
    const std::string folder = file("Borta.kd7").parent_path().filename().string();
    for (int answer : {AnswerNo, AnswerYes}) {
        SCOPED_TRACE(answer);
        m.ui.clear();
        m.ui.scriptAnswer(answer);
        EXPECT_FALSE(session->OpenRecent(1));
        ASSERT_EQ(m.ui.said().size(), 1u);
        EXPECT_EQ(m.ui.said()[0].kind, "ask");
        EXPECT_NE(m.ui.said()[0].text.find("Borta.kd7"), std::string::npos) << m.ui.said()[0].text;
        EXPECT_NE(m.ui.said()[0].text.find(folder), std::string::npos) << m.ui.said()[0].text;
        EXPECT_EQ(m.ui.said()[0].text.find(file("Borta.kd7").string()), std::string::npos) << "no full path";
        EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Hus.kd7").string());
        EXPECT_EQ(session->project().building.Bv_VOLYM, 42);
    }
    EXPECT_EQ(m.settings->ProjectFileMemory(1), file("Hus.kd7").string());
    EXPECT_EQ(m.settings->ProjectFileMemoryNrAct, 1);
}

TEST_F(SessionFixture, StandardBuildingWithoutFileAsksForANameOnSave) {
    ASSERT_TRUE(session->NewStandardBuilding(KindDwelling));
    EXPECT_EQ(session->files().Ps_ProjectFileName, "Ny bostad");
    // Made from the default set, it is a new project: unchanged until edited.
    EXPECT_FALSE(session->Changed());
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

// The session writes the run backup after the runs of an action: the
// calculation never sees its own copy, and the copy holds the input as it
// was calculated.
TEST_F(SessionFixture, TheRunBackupIsWrittenOnceTheRunsHaveCompleted) {
    session->project().building.Bv_VOLYM = 321;
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    ASSERT_FALSE(fs::exists(backupDir / kRunBackupLatest));
    ASSERT_TRUE(session->Calculate("Volym").ok);
    ASSERT_EQ(latestAtRun.size(), 1u);
    EXPECT_TRUE(latestAtRun[0].empty());
    KD7module back;
    ProjectFileContext pctx = m.ctx();
    ReadProjectBody(ReadFileBytes(backupDir / kRunBackupLatest), back, pctx);
    EXPECT_EQ(back.building.Bv_VOLYM, 321);
    const auto copies = stampedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies.begin()->find("&Hus&Volym.kdb"), std::string::npos) << *copies.begin();
    // The project's names go beside the copy.
    const auto names = ReadRunBackupNames(backupDir / kRunBackupLatest);
    ASSERT_TRUE(names);
    EXPECT_EQ(names->projectFile, file("Hus.kd7").string());
    EXPECT_EQ(names->projectFileName, "Hus.kd7");
    // The backup is not a save: the project keeps its file and stays saved.
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Hus.kd7").string());
    EXPECT_EQ(session->files().Pl_SaveToBackup, 0);
}

// One copy for each action of the user's, however many runs it takes and
// however soon after the last it comes; none for an action whose run failed.
TEST_F(SessionFixture, EachActionThatCalculatedIsBackedUpOnce) {
    using namespace std::chrono_literals;
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    session->Calculate("A", 2);  // an input window's pair of runs
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(backupWrites, 1);
    run.fixedClock().advance(1s);
    session->Calculate("B");  // a second change within a second: kept too
    EXPECT_EQ(backupWrites, 2);
    {
        // A start: opening, its calculations and the activation are one action.
        const ProjectSession::Action action(*session);
        session->Calculate("C", 2);
        session->Calculate("D");
        EXPECT_EQ(backupWrites, 2);
    }
    EXPECT_EQ(backupWrites, 3);
    // An unread stamp makes no backup.
    session->files().Pl_StampUnread = 1;
    session->Calculate("E");
    EXPECT_EQ(backupWrites, 3);
    session->files().Pl_StampUnread = 0;
    // A run that fails calculated nothing to keep.
    failRuns = true;
    EXPECT_FALSE(session->Calculate("F", 2).ok);
    EXPECT_EQ(runs, 8);
    EXPECT_EQ(backupWrites, 3);
    failRuns = false;
    EXPECT_TRUE(session->Calculate("G").ok);
    EXPECT_EQ(backupWrites, 4);
}

TEST_F(SessionFixture, AFailedBackupIsToldAndTheRunGoesOn) {
    ASSERT_TRUE(session->SaveAsFile(file("Hus.kd7")));
    writer = [](const fs::path& p, const Bytes& b) {
        if (p.filename() == kRunBackupLatest) throw FileError("Disk full");
        WriteFileAtomic(p, b);
    };
    m.ui.clear();
    EXPECT_TRUE(session->Calculate("A").ok);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(latestAtRun[0].empty());
    EXPECT_TRUE(m.ui.saidContaining("Disk full"));
    EXPECT_TRUE(stampedCopies().empty());
    EXPECT_EQ(session->files().Pl_LoadFailed, 0);
    EXPECT_EQ(session->files().Pl_SaveToBackup, 0);
    EXPECT_FALSE(session->Changed());
}

// The controls set on the session reach every run, with the schedule group
// of the settings as it is at the run.
TEST_F(SessionFixture, EachRunGetsTheSessionsControls) {
    session->options().Pl_ParamStudy = 1;
    session->options().Pv_ParamFlowFactor = 1.5f;
    session->Calculate("Flöde", 2);
    ASSERT_EQ(argsAtRun.size(), 2u);
    for (const DriverArguments& a : argsAtRun) {
        EXPECT_EQ(a.options.Pl_ParamStudy, 1);
        EXPECT_EQ(a.options.Pv_ParamFlowFactor, 1.5f);
        EXPECT_EQ(a.options.Ps_ChangedInput, "Flöde");
        EXPECT_EQ(a.schedules, &m.settings->GS());
    }
}

}  // namespace
}  // namespace kd7
