/*
 * Checks ProgramBackup_Class on real files in a temporary folder, with a fixed clock, scripted
 * dialogs and fakes for the host, the list and the window. A typical run places backup files,
 * calls make() and StartProgram(), acts on the backups and ends with QuitSafe(). The start reads
 * or creates BackUp.ini, cleans old backups and leaves a running marker named after the process
 * id, which QuitSafe() removes. A marker whose process is gone tells the next start that a run was
 * interrupted. Backups are placed before StartProgram() in the tests that use indexes, because the
 * counts and indexes are checked as the start left them.
 */
#include "settings/startup/ProgramBackup_Class.h"

#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Folders.h"
#include "platform/Processes.h"
#include "settings/language/Language.h"
#include "settings/language/StdLang_Class.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <ctime>
#include <memory>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Local noon today, so that whole-day steps never cross a date line by DST.
Clock::time_point localNoon() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    tm.tm_hour = 12;
    tm.tm_min = 0;
    tm.tm_sec = 0;
    // The flag filled in by localtime_r belongs to the present moment; -1 makes mktime work out
    // daylight saving for noon itself, which may differ on the day the clocks change.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

// Stands in for the program that owns the project and records the calls in log, so that a test can
// compare their order as well as their number. The write target is kept apart from the log.
struct FakeHost : BackupHost {
    bool suppress = false;
    int target = 0;
    std::vector<std::string> log;
    bool throwOnRead = false;
    bool suppressBackups() const override { return suppress; }
    void setSuppressBackups(bool on) override {
        suppress = on;
        log.push_back(on ? "suppress on" : "suppress off");
    }
    void setProjectWriteTarget(int s) override { target = s; }
    // A failing read throws before it logs, so it leaves no "read" line. The 7 returned otherwise
    // shows up again as "calc 7", which proves that the value read is passed on to the
    // calculation.
    double readProject(const fs::path& f) override {
        if (throwOnRead) throw FileError("cannot read");
        log.push_back("read " + f.filename().string());
        return 7;
    }
    // The suffix records the state of suppress at the moment of the call, so the log shows whether
    // backups were held back during the calculation itself.
    void calculate(double a) override {
        log.push_back("calc " + std::to_string(static_cast<int>(a)) + (suppress ? " suppressed" : ""));
    }
    void setBusyPointer(bool b) override { log.push_back(b ? "busy" : "normal"); }
};

// Holds the lines in the order they were added; chosen contains the indexes that count as
// selected, and a test sets it by hand.
struct FakeList : BackupListView {
    std::vector<std::string> items;
    std::vector<int> chosen;
    void clear() override { items.clear(); }
    void addItem(const std::string& l) override { items.push_back(l); }
    bool selected(int i) const override {
        for (int c : chosen)
            if (c == i) return true;
        return false;
    }
};

// Keeps the texts the form was given and counts the simulated button clicks. The list is handed
// out by reference, so what the form fills in can be read from it afterwards.
struct FakeWindow : RestoreWindowView {
    std::string days, storage;
    int clicks = 0;
    FakeList list;
    void setNumberOfDaysText(const std::string& t) override { days = t; }
    void setMinimumFreeStorageText(const std::string& t) override { storage = t; }
    void numberOfDaysButtonClick() override { ++clicks; }
    BackupListView& allBackupFiles() override { return list; }
};

// The fixture creates the temporary directory but not the kd7 folder inside it, so a test can see
// StartProgram() make that folder. Objects from make() use the fixture's ui and clock, so messages
// from several runs in one test gather in the same ui.
class BackupTest : public ::testing::Test {
protected:
    fs::path folder() const { return dir.path() / "kd7"; }
    // Sets the write time explicitly, because the age of a backup is taken from it and not from
    // the date in the name: a file named 20240131 but written now survives a normal start. The
    // content repeats the name, so a restored copy shows which backup it came from.
    void backup(const std::string& name, Clock::time_point when) {
        fs::create_directories(folder());
        WriteFileAtomic(folder() / name, std::string("project ") + name);
        fs::last_write_time(folder() / name, std::chrono::file_clock::from_sys(when));
    }
    ProgramBackup_Class make() { return ProgramBackup_Class(folder(), ui, clock); }
    test::TempDir dir;
    ScriptedUserDialogs ui;
    FixedClock clock{localNoon()};
};

// This instance's running marker, and that of an instance whose process is
// gone (a child that has ended).
fs::path OwnMarker(const fs::path& folder) { return folder / ("KD7_RUNNING_" + std::to_string(::getpid()) + ".tmp"); }
// Returns the id of a child that has already ended. The wait is needed because an ended child
// keeps its process entry until its parent collects it. _exit leaves without running the exit
// handlers or flushing the output buffers copied from the test process.
int GonePid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<int>(child);
}

TEST_F(BackupTest, FirstStartCreatesFolderMarkerAndSettings) {
    auto b = make();
    EXPECT_FALSE(b.StartProgram());
    ASSERT_TRUE(fs::exists(OwnMarker(folder())));
    EXPECT_EQ(ReadFileText(OwnMarker(folder())), std::to_string(::getpid()) + "\n" + ProcessIdentity(::getpid()) + "\n")
        << "its process id and identity inside";
    // Without this check, an identity that is empty on both sides would let the comparison above
    // pass.
    EXPECT_NE(ProcessIdentity(::getpid()), "");
    EXPECT_EQ(ReadFileText(folder() / "BackUp.ini"),
              "<NumberOfDaysToStore>1</>\r\n<DeleteWhenStart>True</>\r\n<DeleteWhenEnd>True</>\r\n"
              "<MinimumFreeStorage>1000</>\r\n");
    EXPECT_FALSE(b.PreviousRunUnfinished);
    EXPECT_EQ(b.BackupCount, 0);
    // With no backups there is no current one, so the index is -1; with backups it starts at the
    // last, as the next test shows.
    EXPECT_EQ(b.CurrentIndex, -1);
    EXPECT_FALSE(b.FirstBackupDate);
    b.QuitSafe();
    EXPECT_FALSE(fs::exists(OwnMarker(folder())));
}

TEST_F(BackupTest, AnInterruptedRunKeepsEverythingAndOffersTheRestore) {
    {
        auto first = make();
        first.StartProgram();  // and no QuitSafe: the run "crashes"
    }
    // The crashed run was another process, now gone.
    const int gone = GonePid();
    // The first object wrote its marker under the id of this test process, which is still alive.
    // It is replaced by a marker with the id of the ended child, so that the next start sees a
    // process that is gone.
    fs::remove(OwnMarker(folder()));
    WriteFileAtomic(folder() / ("KD7_RUNNING_" + std::to_string(gone) + ".tmp"), std::to_string(gone));
    // At 400 days this file is far beyond the one day kept by default, so its survival shows that
    // no cleaning takes place after an interrupted run.
    backup("KD7_20200101-100000&Old.kdb", clock.now() - 24h * 400);
    backup("KD7_20240131-142530&Office.kdb", clock.now() - 24h * 3);
    auto b = make();
    EXPECT_TRUE(b.StartProgram());
    EXPECT_TRUE(b.PreviousRunUnfinished);
    ASSERT_EQ(b.BackupCount, 2);
    EXPECT_EQ(b.BackupNames[0], "KD7_20200101-100000&Old.kdb");
    EXPECT_EQ(b.CurrentIndex, 1);
    EXPECT_TRUE(b.FirstBackupDate);

    // The following normal start cleans by the rule.
    b.QuitSafe();
    auto next = make();
    EXPECT_FALSE(next.StartProgram());
    // QuitSafe() removed the marker, so this start is a normal one, and both files, 400 and 3 days
    // old, are past the limit.
    EXPECT_EQ(next.BackupCount, 0);
}

// Two instances in one home: a live instance's marker is no interrupted
// run and stays, each instance's normal end removes only its own, and a
// stale one (its process gone, or the old kind's empty marker) is told once
// and goes.
TEST_F(BackupTest, EachInstanceHasItsOwnMarker) {
    fs::create_directories(folder());
    // The parent of the test process lives as long as the test does, so it can play the other
    // running instance.
    const fs::path live = folder() / ("KD7_RUNNING_" + std::to_string(::getppid()) + ".tmp");
    WriteFileAtomic(live, std::to_string(::getppid()) + "\n" + ProcessIdentity(::getppid()) + "\n");
    // A live process of another program that now has the number of a killed
    // instance: a child that sleeps, started after the marker's identity.
    const pid_t other = ::fork();
    if (other == 0) {
        ::pause();
        ::_exit(0);
    }
    // Ends the sleeping child when the test function is left, also if a file call throws. The
    // child sleeps in pause() and would otherwise stay behind; the wait then collects its process
    // entry.
    struct Reap {
        pid_t pid;
        ~Reap() {
            ::kill(pid, SIGKILL);
            int status = 0;
            ::waitpid(pid, &status, 0);
        }
    } reap{other};
    // An identity the process does not have: the same boot, an earlier start.
    auto earlier = [](int pid) {
        const std::string id = ProcessIdentity(pid);
        return id.empty() ? std::string("1@boot") : "0" + id.substr(id.find('@'));
    };
    backup("KD7_20240131-142530&Office.kdb", clock.now() - 24h * 3);
    struct Case {
        const char* what;
        std::string stale;  // a marker left before the start, empty for none
        std::string inside;
        bool unfinished;
    };
    const int gone = GonePid();
    // In the last three rows the process number belongs to a live process, so the number alone
    // would pass for a running instance. Only the identity tells them apart: either the part
    // before the '@' differs or the part after it. With an identity "500@b1" for process 1, the
    // last row holds "500@another-boot".
    const Case cases[] = {
        {"another instance running", "", "", false},
        {"an instance that was killed", "KD7_RUNNING_" + std::to_string(gone) + ".tmp", std::to_string(gone), true},
        {"the old kind's marker", "KD7_RUNNING.tmp", "", true},
        {"a marker of no number", "KD7_RUNNING_x.tmp", "garbage", true},
        {"a killed instance's number now another program's", "KD7_RUNNING_" + std::to_string(other) + ".tmp",
         std::to_string(other) + "\n" + earlier(other) + "\n", true},
        {"a killed instance's number now the first process's", "KD7_RUNNING_1.tmp", "1\n" + earlier(1) + "\n", true},
        {"a killed instance's number reused after a reboot", "KD7_RUNNING_1.tmp",
         "1\n" + ProcessIdentity(1).substr(0, ProcessIdentity(1).find('@')) + "@another-boot\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marker has to be there before StartProgram(), which both reports it and removes it.
        if (!c.stale.empty()) WriteFileAtomic(folder() / c.stale, c.inside);
        auto b = make();
        b.StartProgram();
        // The live marker is present in all the rows, so the first row, which adds no stale
        // marker, shows that it does not count as an interrupted run by itself.
        EXPECT_EQ(b.PreviousRunUnfinished, c.unfinished);
        EXPECT_TRUE(fs::exists(live));
        if (!c.stale.empty()) {
            EXPECT_FALSE(fs::exists(folder() / c.stale));
        }
        b.QuitSafe();
        EXPECT_FALSE(fs::exists(OwnMarker(folder())));
        EXPECT_TRUE(fs::exists(live)) << "the other instance's marker stays";
    }
    // The last version's marker holds the number only: a live process of it
    // is still taken for a running instance.
    const fs::path oldKind = folder() / ("KD7_RUNNING_" + std::to_string(other) + ".tmp");
    // The child is still asleep, so its number is alive, and without an identity in the file there
    // is nothing to contradict it.
    WriteFileAtomic(oldKind, std::to_string(other));
    auto b = make();
    b.StartProgram();
    EXPECT_FALSE(b.PreviousRunUnfinished);
    EXPECT_TRUE(fs::exists(oldKind));
    b.QuitSafe();
}

TEST_F(BackupTest, CleaningByAgeInCalendarDays) {
    auto b = make();
    // This first run creates the folder and a BackUp.ini that keeps backups for one day, which is
    // the limit for the files that follow.
    b.StartProgram();
    b.QuitSafe();
    // One day back is still within the limit and two days back is not, so a stays and b goes.
    backup("KD7_a.kdb", clock.now() - 24h);
    backup("KD7_b.kdb", clock.now() - 48h);
    backup("KD7_c.KDB", clock.now() - 48h * 10);  // not a ".kdb" name: left alone
    backup("notes.txt", clock.now() - 48h * 10);
    auto again = make();
    again.StartProgram();
    EXPECT_TRUE(fs::exists(folder() / "KD7_a.kdb"));
    EXPECT_FALSE(fs::exists(folder() / "KD7_b.kdb"));
    EXPECT_TRUE(fs::exists(folder() / "KD7_c.KDB"));
    EXPECT_TRUE(fs::exists(folder() / "notes.txt"));
    EXPECT_EQ(again.BackupCount, 1);

    // Zero (or a negative count) is taken as one day: today's and
    // yesterday's backups stay, older ones go.
    for (const char* days : {"0", "-3"}) {
        // The day count is read at the start, so the changed file takes effect through a new
        // object.
        again.QuitSafe();
        WriteFileAtomic(folder() / "BackUp.ini", std::string("<NumberOfDaysToStore>") + days + "</>\r\n");
        backup("KD7_d.kdb", clock.now());
        backup("KD7_e.kdb", clock.now() - 24h);
        // The previous pass deleted this file, so it is written anew for the second day count.
        backup("KD7_f.kdb", clock.now() - 72h);
        auto zero = make();
        zero.StartProgram();
        EXPECT_TRUE(fs::exists(folder() / "KD7_d.kdb")) << days;
        EXPECT_TRUE(fs::exists(folder() / "KD7_e.kdb")) << days;
        EXPECT_FALSE(fs::exists(folder() / "KD7_f.kdb")) << days;
        zero.QuitSafe();
    }
}

TEST_F(BackupTest, SettingsFileReadsBack) {
    fs::create_directories(folder());
    WriteFileAtomic(folder() / "BackUp.ini",
                    std::string("<NumberOfDaysToStore>5</>\r\n<DeleteWhenStart>False</>\r\n"
                                "<DeleteWhenEnd>True</>\r\n<MinimumFreeStorage>abc</>\r\n"));
    auto b = make();
    b.StartProgram();
    EXPECT_FALSE(b.DeleteWhenStart);
    EXPECT_TRUE(b.DeleteWhenEnd);
    EXPECT_EQ(b.MinimumFreeStorage, 0);  // not a number
    EXPECT_EQ(b.NumberOfDaysToStore, 0);  // the days are for this start only

    // Option_Set writes three entries and drops MinimumFreeStorage from the file. The next start
    // therefore uses the default of 1000, whereas the unreadable "abc" above gave 0: a missing
    // entry and a bad one are treated differently.
    b.Option_Set(3, true, false);
    EXPECT_EQ(ReadFileText(folder() / "BackUp.ini"),
              "<NumberOfDaysToStore>3</>\r\n<DeleteWhenStart>True</>\r\n<DeleteWhenEnd>False</>\r\n");
    b.QuitSafe();
    auto next = make();
    next.StartProgram();
    EXPECT_EQ(next.MinimumFreeStorage, 1000);
    EXPECT_TRUE(next.DeleteWhenStart);
}

// Numbers beyond the number range (a damaged settings file) count as 0, as
// texts that are no numbers do; the start goes on without an error.
TEST_F(BackupTest, SettingsBeyondTheNumberRangeCountAsZero) {
    fs::create_directories(folder());
    // 1e9999 is far beyond the largest double, about 1.8e308, so the conversion overflows. The two
    // switches take the same route as the numbers: the 0 that results reads as False, even for
    // DeleteWhenStart and DeleteWhenEnd, which are True by default.
    WriteFileAtomic(folder() / "BackUp.ini",
                    std::string("<NumberOfDaysToStore>1e9999</>\r\n<DeleteWhenStart>1e9999</>\r\n"
                                "<DeleteWhenEnd>-1e9999</>\r\n<MinimumFreeStorage>1e9999</>\r\n"));
    auto b = make();
    b.StartProgram();
    EXPECT_TRUE(ui.said().empty());
    EXPECT_FALSE(b.DeleteWhenStart);
    EXPECT_FALSE(b.DeleteWhenEnd);
    EXPECT_EQ(b.MinimumFreeStorage, 0);
    FakeWindow w;
    b.FillForm(w);
    EXPECT_EQ(w.days, "0");
    b.QuitSafe();
}

TEST_F(BackupTest, Labels) {
    // The label drops "KD7_" and ".kdb" and spreads out the digits: 20240131-142530 becomes
    // 2024-01-31 14:25:30. The rest follows from its first '&' on, so further '&' characters in
    // the name survive.
    EXPECT_EQ(ProgramBackup_Class::Label("KD7_20240131-142530&Office.kdb"), "2024-01-31 14:25:30 &Office");
    EXPECT_EQ(ProgramBackup_Class::Label("KD7_20240105-090501&A&Energy supply.kdb"),
              "2024-01-05 09:05:01 &A&Energy supply");
    // A name that does not fit the pattern comes back unchanged with its ending, whether it is too
    // short or, as below, has an x where a digit belongs.
    EXPECT_EQ(ProgramBackup_Class::Label("short.kdb"), "short.kdb");
    EXPECT_EQ(ProgramBackup_Class::Label("KD7_2024x131-142530&Office.kdb"), "KD7_2024x131-142530&Office.kdb");
}

TEST_F(BackupTest, SaveBackupPreparesTheCopy) {
    auto b = make();
    b.StartProgram();
    // The ending is in capitals here, while the path that SaveBackup() sets has ".kd7"; the
    // leftover copy is removed all the same.
    WriteFileAtomic(folder() / "Latest_Backup.KD7", std::string("x"));
    FakeHost host;
    b.SaveBackup(host);
    EXPECT_FALSE(fs::exists(folder() / "Latest_Backup.KD7"));
    // SaveBackup() does not call for a read or a calculation; it clears the way, stores the path
    // and sets the host's write target to 2.
    EXPECT_EQ(host.target, 2);
    EXPECT_EQ(b.LatestBackupPath, (folder() / "Latest_Backup.kd7").string());
    EXPECT_FALSE(b.Busy);

    WriteFileAtomic(folder() / "Latest_Backup.kd7", std::string("x"));
    host.suppress = true;
    // Reset to 0, so that a 0 after the call proves that the target was not set while backups are
    // suppressed.
    host.target = 0;
    b.SaveBackup(host);
    EXPECT_TRUE(fs::exists(folder() / "Latest_Backup.kd7"));
    EXPECT_EQ(host.target, 0);
}

TEST_F(BackupTest, RestoreRunsTheCalculationTwiceWithoutBackups) {
    backup("KD7_20240131-142530&Office.kdb", clock.now());
    backup("KD7_20240201-080000&Office.kdb", clock.now());
    auto b = make();
    b.StartProgram();
    FakeHost host;
    EXPECT_EQ(b.RestoreIndex(0, host), 0);
    // The project is read before suppression begins. Both calculations, first with the 7 from the
    // read and then with 0, run while it is on, and it is switched off last, after the pointer is
    // back to normal.
    std::vector<std::string> expected{"read KD7_20240131-142530&Office.kdb", "suppress on", "busy",
                                      "calc 7 suppressed", "calc 0 suppressed", "normal", "suppress off"};
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(b.ActionText.rfind("Återställning av backup 0 from ", 0), 0u);

    // Out of range: nothing happens, nothing is said.
    host.log.clear();
    // Valid indexes end at BackupCount - 1, so with two backups index 2 is the first one refused;
    // the current index is returned instead.
    EXPECT_EQ(b.RestoreIndex(b.BackupCount, host), b.CurrentIndex);
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(ui.said().empty());

    // A failing read is reported and leaves the flag clear.
    host.throwOnRead = true;
    b.RestoreIndex(1, host);
    EXPECT_FALSE(host.suppress);
    EXPECT_TRUE(ui.saidContaining("Error in Class:ProgramBackup_Class,Proc:RestoreIndex"));

    // A vanished file.
    fs::remove(folder() / "KD7_20240201-080000&Office.kdb");
    EXPECT_EQ(b.RestoreIndex(1, host), b.CurrentIndex);
    EXPECT_TRUE(ui.saidContaining("Don't find the file KD7_20240201-080000&Office.kdb"));
}

TEST_F(BackupTest, DiffRestoreSteps) {
    backup("KD7_20240131-142530&A.kdb", clock.now());
    backup("KD7_20240201-080000&B.kdb", clock.now());
    auto b = make();
    b.StartProgram();
    FakeHost host;
    // The argument is a step from the current index, not an index. Two backups put the current
    // index at 1, so a step of 0 leads nowhere and is refused, and -1 leads to index 0.
    b.DiffRestore(0, host);
    EXPECT_TRUE(ui.saidContaining("Last index in runnings are 1\r\nTotal stored runnings are 2\r\nTrying to step are 0"));
    ASSERT_EQ(ui.said().back().title, "Cant restore index!");
    b.DiffRestore(-1, host);
    EXPECT_EQ(b.CurrentIndex, 0);
    EXPECT_EQ(host.log.front(), "read KD7_20240131-142530&A.kdb");
    ui.clear();
    b.DiffRestore(1, host);  // at position 0 the step is refused
    EXPECT_EQ(ui.said().size(), 1u);

    host.log.clear();
    // Unlike DiffRestore(), this takes the position in the list itself, so 1 means the second
    // backup wherever the current index stands; -1 means that nothing is selected.
    b.LoadFromFormBackupFile(1, host);
    EXPECT_EQ(host.log.front(), "read KD7_20240201-080000&B.kdb");
    EXPECT_EQ(b.ActionText, "Restore oldrun");
    b.LoadFromFormBackupFile(-1, host);
    EXPECT_TRUE(ui.saidContaining("No selection!"));
}

TEST_F(BackupTest, RestoreToAFileAsksBeforeReplacing) {
    backup("KD7_20240131-142530&Office.kdb", clock.now());
    auto b = make();
    b.StartProgram();
    fs::path target = dir.path() / "Office.kd7";
    // The target does not exist yet, so the copy is made without a question and no answer is
    // scripted.
    EXPECT_TRUE(b.RestoreToFile(0, target));
    EXPECT_EQ(ReadFileText(target), "project KD7_20240131-142530&Office.kdb");

    WriteFileAtomic(target, std::string("my newer work"));
    // No keeps the existing file and makes the call return false; Yes below replaces it.
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(b.RestoreToFile(0, target));
    EXPECT_EQ(ReadFileText(target), "my newer work");
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(b.RestoreToFile(0, target));
    EXPECT_EQ(ReadFileText(target), "project KD7_20240131-142530&Office.kdb");
}

// What the backups say is in the chosen language; file names, figures and
// the routine named after "Error in" stay as they are.
TEST_F(BackupTest, ItsMessagesAreInTheChosenLanguage) {
    struct Case {
        const char* file;
        const char* missing;
        const char* stepTitle;
        const char* noSelection;
        const char* failed;
        const char* replaceTitle;
    };
    const Case cases[] = {
        {"english.cod", "Don't find the file KD7_20240201-080000&B.kdb", "Cant restore index!", "No selection!",
         "Error in Class:ProgramBackup_Class,Proc:RestoreIndex ", "Restore"},
        {"svenska.cod", "Hittar inte filen KD7_20240201-080000&B.kdb", "Kan inte återställa index!", "Inget valt!",
         "Fel i Class:ProgramBackup_Class,Proc:RestoreIndex ", "Återställ"},
    };
    backup("KD7_20240131-142530&A.kdb", clock.now());
    backup("KD7_20240201-080000&B.kdb", clock.now());
    for (const Case& c : cases) {
        auto language = std::make_shared<Language>();
        std::string name = c.file;
        language->SetLanguage(name, fs::path(KD7_SOURCE_DIR) / "data" / "language");
        // Separate dialogs for each language keep the messages of one pass out of the next, so
        // back() is the last message of this pass.
        ScriptedUserDialogs said;
        ProgramBackup_Class b(folder(), said, clock);
        // The function holds the shared pointer by value, so the language stays alive for as long
        // as the backup object keeps the function.
        b.SetTexts([language](int n) { return language->Strings(n); });
        b.StartProgram();
        FakeHost host;
        b.DiffRestore(0, host);
        ASSERT_FALSE(said.said().empty());
        EXPECT_EQ(said.said().back().title, c.stepTitle) << c.file;
        // Two line breaks mean that the message has three lines in both languages, whatever its
        // words are.
        EXPECT_EQ(std::count(said.said().back().text.begin(), said.said().back().text.end(), '\n'), 2) << c.file;
        b.LoadFromFormBackupFile(-1, host);
        EXPECT_EQ(said.said().back().text, c.noSelection);
        host.throwOnRead = true;
        b.RestoreIndex(1, host);
        EXPECT_EQ(said.said().back().text.rfind(c.failed, 0), 0u) << said.said().back().text;
        host.throwOnRead = false;
        const fs::path target = dir.path() / "B.kd7";
        WriteFileAtomic(target, std::string("my work"));
        said.scriptAnswer(AnswerNo);
        EXPECT_FALSE(b.RestoreToFile(1, target));
        EXPECT_EQ(said.said().back().title, c.replaceTitle);
        EXPECT_NE(said.said().back().text.find(target.string()), std::string::npos);
        // Renaming makes the backup vanish for this one call; it is renamed back below because the
        // next language needs the same file.
        fs::rename(folder() / "KD7_20240201-080000&B.kdb", folder() / "gone");
        b.RestoreIndex(1, host);
        EXPECT_EQ(said.said().back().text, c.missing);
        fs::rename(folder() / "gone", folder() / "KD7_20240201-080000&B.kdb");
        b.QuitSafe();
    }
}

// A backup folder that cannot be made (a HOME the user cannot write, here a
// file where the folder goes): the user is told the folder and the reason
// in the chosen language, not the routine or how far it came, and the
// program starts without backups.
TEST_F(BackupTest, ABackupFolderThatCannotBeMadeIsToldByTheFolderAndItsReason) {
    // A file where a folder is expected makes the creation fail with ENOTDIR for any user. A
    // folder without write permission would not stop a test run as root.
    WriteFileAtomic(dir.path() / "home", std::string("a file, not a folder"));
    const fs::path below = dir.path() / "home" / "kd7";
    for (const auto& [file, said] : {std::pair{"english.cod", "The automatic backups cannot be kept in the folder "},
                                     std::pair{"svenska.cod", "De automatiska säkerhetskopiorna kan inte sparas i mappen "}}) {
        SCOPED_TRACE(file);
        auto language = std::make_shared<Language>();
        std::string name = file;
        language->SetLanguage(name, fs::path(KD7_SOURCE_DIR) / "data" / "language");
        ScriptedUserDialogs told;
        ProgramBackup_Class b(below, told, clock);
        b.SetTexts([language](int n) { return language->Strings(n); });
        EXPECT_FALSE(b.StartProgram());
        // An ASSERT, because the next line takes element 0 and must not run on an empty list.
        ASSERT_EQ(told.said().size(), 1u);
        const std::string& text = told.said()[0].text;
        EXPECT_EQ(text, said + below.string() + ": " + std::error_code(ENOTDIR, std::generic_category()).message());
        for (const char* inner : {"Class:", "Proc:", "Step", "filesystem error"})
            EXPECT_EQ(text.find(inner), std::string::npos) << inner << ": " << text;
    }
}

TEST_F(BackupTest, ListsAndDeletes) {
    backup("KD7_20240131-142530&A.kdb", clock.now());
    backup("KD7_20240201-080000&B.kdb", clock.now());
    backup("KD7_20240202-080000&C.kdb", clock.now());
    auto b = make();
    b.StartProgram();
    FakeWindow w;
    b.FillForm(w);
    EXPECT_EQ(w.days, "1");
    EXPECT_EQ(w.storage, "1000");
    EXPECT_EQ(w.clicks, 0);
    EXPECT_EQ(w.list.items, (std::vector<std::string>{"2024-01-31 14:25:30 &A", "2024-02-01 08:00:00 &B",
                                                      "2024-02-02 08:00:00 &C"}));
    FakeList l;
    b.FillList(l);
    EXPECT_EQ(b.ListedCount, 3);
    // Index 1 in the filled list is B, the second backup by name; the names sort by date because
    // the date comes first in them.
    l.chosen = {1};
    b.DeleteSomeList(l);
    EXPECT_FALSE(fs::exists(folder() / "KD7_20240201-080000&B.kdb"));
    EXPECT_TRUE(fs::exists(folder() / "KD7_20240131-142530&A.kdb"));
    b.RemoveAll();
    EXPECT_TRUE(FindFilesMatching(folder(), "*.kdb").empty());
    // RemoveAll() takes the backups and leaves the settings file in the same folder.
    EXPECT_TRUE(fs::exists(folder() / "BackUp.ini"));

    fs::remove(folder() / "BackUp.ini");
    b.FillForm(w);
    // Without BackUp.ini the form has no stored values to show, and it presses the number-of-days
    // button once; with the file present, as above, it did not.
    EXPECT_EQ(w.clicks, 1);
}

TEST_F(BackupTest, ChangeListNamesEachGroupOnce) {
    StdLang_Class::Settings s;
    // The folder and the language name together lead to Restore_OldRuns_Form_ENGLISH.txt, so both
    // must match the file written below.
    s.languageFolder = dir.path();
    s.definedLanguage = "ENGLISH";
    WriteFileAtomic(dir.path() / "Restore_OldRuns_Form_ENGLISH.txt",
                    std::string("<ventilation>Ventilation changed</>\n<ventilation_short>vent</>\n"
                                "<fönster_short>win</>\n"));
    StdLang_Class lang(s, ui);
    auto b = make();
    b.SetAux_One("Ventilation", lang);
    // The tag is the group name in small letters. Ventilation has a long and a short text, and the
    // long one is taken.
    EXPECT_EQ(b.ChangeList, "Ventilation changed");
    b.SetAux_One("Fönster", lang);
    b.SetAux_One("Fönster", lang);
    // Fönster has just a short text, "win", which is used with a capital first letter. The second
    // call with the same group adds nothing, and the entries are joined by a comma without a
    // space.
    EXPECT_EQ(b.ChangeList, "Ventilation changed,Win");
}

}  // namespace
}  // namespace kd7
