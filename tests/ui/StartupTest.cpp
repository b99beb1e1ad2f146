// The desktop program from launch through the start window to a main window
// holding a new project, on the offscreen platform; the language choice of
// the first start.
#include "session/ProjectSession.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/Register.h"
#include "simulation/project/RunContext.h"
#include "ui/start/DesktopProgram.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/start/StartSelectFile.h"
#include "ui/start/StartSelectLanguage.h"
#include "ui/program/SmallDialogs.h"
#include "ui/start/StartWindow.h"
#include "ui/program/UpdateCheck.h"

#include <RoutedHttpServer.h>
#include <ProgramFolder.h>
#include <LanguageTable.h>
#include <TempDir.h>

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Runs the desktop program in a temporary folder with a scripted user, its own registry and a
// scripted run context, and opens the language, missing-file and question windows on their own.
// Launch builds the program from services that share its members; a test starts it, waits until
// the start window's timer has enabled the items and then clicks. StartWithUpdateSite ends that
// first program and builds a second one over the same folder and registry, so the settings carry
// over. The settings windows report back through the AnserString fields of ProgramSettings, where
// the tests read the answer after the click.
struct Launch : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{9}};
    // The settings' own first-start form, answered by the scripted user.
    StartupWindows firstStart;
    // Declared after the dialogs, the registry and the run context it works with, so it is
    // destroyed before them.
    std::unique_ptr<DesktopProgram> program;
    // Kept so that a test can end the program and build another one over the same folder and
    // registry.
    DesktopServices services;

    void SetUp() override {
        DesktopServices s = test::InstalledProgramServices(tmp.path(), ui, registry, run, firstStart);
        services = s;
        program = std::make_unique<DesktopProgram>(s);
    }
};

TEST_F(Launch, StartsThroughTheStartWindowToAMainWindowWithANewProject) {
    // The spy counts only signals sent after it is connected, so it must exist before the click
    // that opens the main window.
    QSignalSpy shown(program.get(), &DesktopProgram::mainWindowShown);
    program->start("");
    StartWindow* start = program->startWindow();
    ASSERT_TRUE(start->isVisible());
    // start() returns before the timer has fired. The wait that follows runs the event loop,
    // without which the timer could not fire at all.
    EXPECT_EQ(program->sequence().phase(), StartSequence::Phase::WaitingForTimer);
    // The items are offered once the start window's timer has fired.
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->item(StartOffice)->isEnabled(); }, 5000));
    EXPECT_EQ(start->item(StartOffice)->text().toStdString(), program->settings().Language().Strings(4361));
    EXPECT_FALSE(start->item(StartLatest)->isEnabled());  // no project saved yet
    // Saving a picture does not create missing folders, so the output folder is made first.
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    start->resize(866, 385);
    EXPECT_TRUE(start->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/StartWindow.png"));

    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    // The click is handled before mouseClick returns, so the signal can be counted at once,
    // without another wait.
    ASSERT_EQ(shown.count(), 1);
    MainWindow* main = program->mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(start->isVisible());
    EXPECT_EQ(program->sequence().phase(), StartSequence::Phase::Done);
    // A new project has no file yet: text 5259 of the current language stands in as its file name,
    // and the window title must contain the same text.
    const std::string name = program->settings().Language().Strings(5259);
    EXPECT_EQ(program->session().files().Ps_AktuelProjectFile, name);
    EXPECT_TRUE(main->windowTitle().contains(QString::fromStdString(name))) << main->windowTitle().toStdString();
    // Nothing went wrong on the way: no message, the calculation ran.
    for (const std::string& said : ui.messages()) ADD_FAILURE() << said;
    EXPECT_TRUE(program->sequence().heatPlantDataRead());
    main->resize(1100, 700);
    EXPECT_TRUE(main->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/StartedMainWindow.png"));
    // Queued before close(), because a question raised while closing takes its answer from the
    // script.
    ui.scriptAnswer(AnswerNo);
    main->close();
}

TEST_F(Launch, EndingTheStartEmitsEnded) {
    QSignalSpy ended(program.get(), &DesktopProgram::ended);
    program->start("");
    ASSERT_TRUE(QTest::qWaitFor([&] { return program->startWindow()->item(StartOffice)->isEnabled(); }, 5000));
    const fs::path data = services.environment.userDataDir;
    // Counts the entries whose name begins with KD7_RUNNING: rfind with position 0 can match only
    // at the start, so a name with the text further in adds 0. With the error code passed in, a
    // folder that cannot be opened gives an empty loop and 0 instead of an exception.
    auto markers = [&] {
        int n = 0;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(data, ec)) n += e.path().filename().string().rfind("KD7_RUNNING", 0) == 0;
        return n;
    };
    EXPECT_EQ(markers(), 1) << "this instance's running marker";
    QTest::mouseClick(program->startWindow()->findChild<QPushButton*>("ShutDown"), Qt::LeftButton);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(program->mainWindow(), nullptr);
    // A normal end: no marker for the next start to take for an interrupted run.
    EXPECT_EQ(markers(), 0);
}

// The start asks the update address (a per-user value) in the background and
// shows the update window only when the site has a newer version.
void StartWithUpdateSite(Launch& f, bool newer) {
    // The version number packs three parts, the last two with three digits each. For example
    // 7002015 gives Version=7, Upplaga=2 and Revision=15; the newer site announces Upplaga=3,
    // while the other announces exactly the local version.
    const std::int64_t local = ProgramVersionNumber();
    const std::string body = "[KD7]\nVersion=" + std::to_string(local / 1000000) + "\nUpplaga=" +
                             std::to_string(local / 1000 % 1000 + (newer ? 1 : 0)) + "\nRevision=" +
                             std::to_string(local % 1000) + "\nDatum=2017-01-01\n";
    const std::string folder = UpdateSiteFolder("http://x").substr(8);  // the edition's path on the site
    test::RoutedHttpServer site(test::Routes{{folder + "/Infofile.txt", test::RoutedHttpServer::Ok(body)},
                                             {folder + "/ViewLogdata.php", test::RoutedHttpServer::Ok("v#1@d#2017-01-01@a#x|")}});
    // A normal start: the first one has made the settings, then ended.
    f.program->start("");
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.program->startWindow()->item(StartOffice)->isEnabled(); }, 5000));
    f.program->startWindow()->findChild<QPushButton*>("ShutDown")->click();
    // The first program is gone before the second is built on the same folder and registry.
    f.program.reset();
    EXPECT_TRUE(site.paths().empty());  // nothing asked without an address
    // Written between the two runs: the first must find no address, and the second must find it
    // when it starts.
    f.registry.setString(Hive::CurrentUser, Register::ProgramKey, "UpdateAddress", site.baseUrl());
    f.program = std::make_unique<DesktopProgram>(f.services);
    f.program->start("");
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.program->startWindow()->item(StartOffice)->isEnabled(); }, 5000));
    CheckUpdate* shown = nullptr;
    // Searches the application's top-level widgets for a visible CheckUpdate. The pointer is
    // stored in shown, which the caller reads afterwards; it stays null until a window is found.
    auto findShown = [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<CheckUpdate*>(w); c && c->isVisible()) shown = c;
        return shown != nullptr;
    };
    if (newer) {
        // On a timeout the number of requests tells whether the site was never asked or its answer
        // opened no window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return findShown(); }, 10000)) << site.paths().size() << " requests";
        EXPECT_EQ(shown->outcome().state, UpdateOutcome::State::Newer);
    } else {
        // Wait until the site was asked, then give the answer time to arrive.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !site.paths().empty(); }, 10000));
        QTest::qWait(300);
        EXPECT_FALSE(findShown());
    }
    // The server is a local of this function and is destroyed on return, so the program is ended
    // first, while the server still stands.
    f.program.reset();
}

TEST_F(Launch, TheStartShowsTheUpdateWindowForANewerVersion) { StartWithUpdateSite(*this, true); }
TEST_F(Launch, TheStartStaysQuietWhenTheProgramIsUpToDate) { StartWithUpdateSite(*this, false); }

// Settings without a program around them. The pointers given to the settings lead to members
// declared before them, so these outlive the settings.
struct LanguageChoice : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18}};
    std::unique_ptr<ProgramSettings> settings;
    void SetUp() override {
        fs::create_directories(tmp.path() / "program" / "Language");
        // Each file holds just "x", so the names and texts the windows show cannot come from the
        // files' contents.
        for (const char* f : {"English.cod", "Svenska.cod"})
            WriteFileAtomic(tmp.path() / "program" / "Language" / f, std::string("x"));
        fs::create_directories(tmp.path() / "empty");
        SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        e.programDir = tmp.path() / "program";
        e.currentDir = tmp.path();
        e.userDataDir = tmp.path() / "data";
        settings = std::make_unique<ProgramSettings>(e);
        // Folders are handed to the settings in the form PathToStored gives, and the tests convert
        // their expected folders in the same way.
        settings->NewSets(PathToStored(tmp.path() / "program"));
    }
};

TEST_F(LanguageChoice, ListsTheLanguageFilesAndRecordsTheChoice) {
    StartSelectLanguage w(settings->Language(), *settings);
    w.setFolder(QString::fromStdString((tmp.path() / "program" / "Language").string()));
    auto* list = w.findChild<QListWidget*>("LanguageList");
    // Stops the test here if a file is missing, since item(0) and item(1) are used next. The
    // entries show the file names without .cod.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "English");
    EXPECT_EQ(list->item(1)->text(), "Svenska");
    w.select("Svenska");
    // The flag numbers match the places in the list: 1 for Svenska, 0 for English.
    EXPECT_EQ(w.flagShown(), 1);
    w.select("English");
    EXPECT_EQ(w.flagShown(), 0);
    EXPECT_EQ(w.findChild<QPushButton*>("ok")->text().toStdString(), settings->Language().LStrings(5));
    // A folder without language files hides the list and shows the folder panel.
    w.setFolder(QString::fromStdString((tmp.path() / "empty").string()));
    EXPECT_FALSE(w.listShown());
    w.setFolder(QString::fromStdString((tmp.path() / "program" / "Language").string()));
    w.select("Svenska");
    // Accepting does three things, checked below: it answers "¤OK", makes the selected language
    // the defined one and records the window's folder under "Language". The folder was set back
    // from the empty one before this.
    w.ok_Click();
    EXPECT_EQ(settings->AnserString, "¤OK");
    EXPECT_EQ(settings->Language().DefinedLanguage(), "Svenska");
    EXPECT_EQ(settings->Adress().DirName("Language"), PathToStored(tmp.path() / "program" / "Language"));
}

// Each language under its own name and a flag that fits it: the Union flag
// for English (its diagonals reach the corners; a Nordic cross leaves them
// blue), the Swedish cross for Swedish, each window text in that language.
TEST_F(LanguageChoice, EachLanguageShowsItsOwnNameFlagAndTexts) {
    StartSelectLanguage w(settings->Language(), *settings);
    w.setFolder(QString::fromStdString((tmp.path() / "program" / "Language").string()));
    // Fetches the label's picture anew on each call, so it reads the flag of the language selected
    // at that moment.
    auto pixel = [&](int x, int y) { return w.findChild<QLabel*>("flag")->pixmap().toImage().pixelColor(x, y); };
    const QColor white(Qt::white), yellow(254, 204, 0);
    // The name is given in lower case on purpose: the selection ignores case, and selected()
    // returns the spelling of the list.
    w.select("english");
    EXPECT_EQ(w.selected(), "English");
    EXPECT_EQ(pixel(3, 6), white);  // the saltire near the corner
    EXPECT_EQ(pixel(48, 30).red(), 200);  // the red cross in the middle
    // This point lies on the yellow cross of the Swedish flag, so it tells the two flags apart:
    // not yellow here, yellow after "svenska" is selected.
    EXPECT_NE(pixel(36, 30), yellow);
    EXPECT_EQ(w.findChild<QLabel*>("Label3")->text(), "Welcome to KD7");
    w.select("svenska");
    EXPECT_EQ(pixel(36, 30), yellow);
    // The same corner point that was white under the saltire is now the blue field.
    EXPECT_EQ(pixel(3, 6), QColor(0, 106, 167));
    EXPECT_EQ(w.findChild<QLabel*>("Label3")->text(), QString::fromUtf8("Välkommen till KD7"));
    EXPECT_EQ(w.findChild<QPushButton*>("endkn")->text(), "Avbryt");
}

// Three folders cover the cases: the wanted file among several, one other file that fits the
// pattern, and no file at all. All three windows share one settings object, so each block sets
// AnserString anew.
TEST_F(LanguageChoice, TheMissingFileDialogSelectsTheBestMatch) {
    const fs::path both = tmp.path() / "both", one = tmp.path() / "one", none = tmp.path() / "none";
    for (const fs::path& d : {both, one, none}) fs::create_directories(d);
    WriteFileAtomic(both / "Data English.KD7HPData", std::string("x"));
    WriteFileAtomic(both / "Data Svenska.KD7HPData", std::string("x"));
    WriteFileAtomic(both / "readme.txt", std::string("x"));
    WriteFileAtomic(one / "Data English.KD7HPData", std::string("x"));
    FileSearchWindows::Request r;
    r.title = "Missing file for HeatPlant";
    r.folder = PathToStored(both);
    r.pattern = "*.KD7HPData";
    r.fileName = "Data Svenska.KD7HPData";
    {
        // A starting value that none of the window's answers uses, so the value read later must
        // come from the window.
        settings->AnserString = "¤seek";
        StartSelectFile w(*settings, r);
        EXPECT_EQ(w.selectedFile(), "Data Svenska.KD7HPData");
        EXPECT_EQ(w.findChild<QListWidget*>("File1")->count(), 2);  // the pattern's files only
        // The window's folder field takes a plain path, while the request and the answer hold the
        // stored form. The wanted Swedish file is not in this folder, so the one file that fits
        // the pattern is selected instead.
        w.setFolderText(QString::fromStdString(one.string()));
        EXPECT_EQ(w.selectedFile(), "Data English.KD7HPData");
        EXPECT_TRUE(w.okEnabled());
        w.ok_Click();
        // The answer comes in parts: "¤ok" in AnserString, the folder in AnserString2 and the file
        // name in AnserString3.
        EXPECT_EQ(settings->AnserString, "¤ok");
        EXPECT_EQ(settings->AnserString2, PathToStored(one));
        EXPECT_EQ(settings->AnserString3, "Data English.KD7HPData");
        EXPECT_EQ(settings->AnserLogical, 0);
    }
    {
        settings->AnserString = "¤seek";
        // The request keeps this empty folder for the last block as well.
        r.folder = PathToStored(none);
        StartSelectFile w(*settings, r);
        EXPECT_FALSE(w.okEnabled());
        // The block before left "Data English.KD7HPData" here, so opening the window with nothing
        // to select has cleared it.
        EXPECT_EQ(settings->AnserString3, "");
        // A folder that does not exist is not taken.
        w.setFolderText(QString::fromStdString((tmp.path() / "nowhere").string()));
        EXPECT_EQ(w.folderText().toStdString(), none.string());
        w.Skip_Click();
        EXPECT_EQ(settings->AnserString, "¤Skip");
    }
    {
        settings->AnserString = "¤seek";
        StartSelectFile w(*settings, r);
        // Closing gives "¤Unload" and the skip button "¤Skip", so the two ways out without a file
        // can be told apart.
        w.reject();  // the close box
        EXPECT_EQ(settings->AnserString, "¤Unload");
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The third constructor argument decides whether the no_check button shows. The answers are -1 for
// Command3D1, 12 for no_check and 0 for Command3D2.
TEST(SmallDialogs, AnswersOfTheQuestionBoxes) {
    const test::LanguageTable svenska("svenska.cod");
    {
        OkForm two("Fortsätt?", "", false, svenska);
        two.show();
        // isVisible() is false for any child of a window not yet shown, so show() has to come
        // first for this check to mean something.
        EXPECT_FALSE(two.no_check->isVisible());
        two.Command3D1->click();
        EXPECT_EQ(two.DialogAnswer, -1);
    }
    {
        OkForm three("Fortsätt?", "info", true, svenska);
        three.show();
        EXPECT_TRUE(three.no_check->isVisible());
        three.no_check->click();
        EXPECT_EQ(three.DialogAnswer, 12);
    }
    {
        OkForm no("Fortsätt?", "", true, svenska);
        // click() also works on a form that was never shown, so this case needs no show().
        no.Command3D2->click();
        EXPECT_EQ(no.DialogAnswer, 0);
    }
    // Starts at -1, which no button reports. The buttons count from 0, so Select_4 belongs to the
    // fifth text, "e".
    int chosen = -1;
    Fixit f("Välj", {"a", "b", "c", "d", "e"}, [&](int i) { chosen = i; });
    f.findChild<QPushButton*>("Select_4")->click();
    EXPECT_EQ(chosen, 4);
}

TEST(SmallDialogs, AMessageClosesItselfOnlyWhenItsTimerRuns) {
    MessageWindow stays("Sparat");
    stays.show();
    MessageWindow goes("Sparat");
    goes.show();
    // show() alone does not start the timer. Both windows get the same 1500 ms of event loop, so
    // the difference at the end comes from this call.
    goes.Stopme.start();
    QTest::qWait(1500);
    EXPECT_TRUE(stays.isVisible());
    EXPECT_FALSE(goes.isVisible());
}

}  // namespace
}  // namespace kd7
