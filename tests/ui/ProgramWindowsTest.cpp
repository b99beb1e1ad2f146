/*
 * Builds each window directly on hand-made services and targets, works its controls, and compares
 * the labels, stored values, files and opened addresses with what is expected. The Windows fixture
 * holds what the tests share: a temporary folder, the text table, a browser that records addresses
 * and a dialog double with scripted answers. The update tests go through updateWindow and check
 * against a small HTTP server, while the other tests construct their window as a local variable.
 * Answers are queued before the click that asks for them. Both recorders add up through a test, so
 * a later expectation also counts earlier steps unless the record was cleared.
 */
#include "base/Version.h"
// The program windows of the help and tool menus, offscreen with the English
// language texts: the update check against a local site, the registry
// clean-up, the command, debug and program-location windows, the about box
// and the text list window. Each leaves a screenshot in the test output.
#include "model/envelope/BuildingInput.h"
#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "platform/WebBrowser.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "settings/startup/UpdateCheck.h"
#include "ui/program/AboutBox.h"
#include "ui/program/ProgramWindows.h"
#include "ui/program/RegistryCleanup.h"
#include "platform/Folders.h"
#include "ui/program/UpdateCheck.h"

#include <RoutedHttpServer.h>
#include <TabOrder.h>
#include <TempDir.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;
using test::RoutedHttpServer;

// The generated English language file, as the program reads it.
MapTextTable English() {
    // Each line is a number, a tab and a text. Only the first tab splits, so later tabs stay in
    // the text, and a line without a tab is skipped. A line with a tab but no leading number makes
    // stoi throw.
    MapTextTable t;
    // If the file cannot be opened the loop runs zero times and the table comes back empty without
    // a failure here. The trouble then shows up in the tests that compare with literal English
    // words.
    std::ifstream in(fs::path(KD7_SOURCE_DIR) / "data" / "language" / "english.cod");
    for (std::string line; std::getline(in, line);) {
        const auto tab = line.find('\t');
        if (tab == std::string::npos) continue;
        t.SetStrings(std::stoi(line.substr(0, tab)), line.substr(tab + 1));
    }
    return t;
}

// Stands in for the real browser: it reports success and opens nothing. Addresses are kept in call
// order and repeats are kept too, so comparing the whole vector also proves that no extra page was
// opened.
struct RecordingBrowser final : WebBrowser {
    std::vector<std::string> opened;
    bool OpenPage(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

// Renders the widget into a picture without needing a real screen. The folder is made on demand,
// and a failed save is a non-fatal failure, so the rest of the test still runs.
void Screenshot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name + ".png")) << name;
}

// Gives UTF-8, so labels with letters such as ä compare byte for byte with the literals in this
// source.
std::string S(const QString& s) { return s.toStdString(); }

// GoogleTest builds a new fixture for each test, so the folder, the opened addresses and the
// scripted answers start fresh every time. Windows made in a test body are destroyed before these
// members, which keeps the pointers handed to them valid.
struct Windows : ::testing::Test {
    test::TempDir tmp;
    MapTextTable texts = English();
    RecordingBrowser browser;
    ScriptedUserDialogs ui;

    // The local version decides the outcome against what the site offers. The data folder is only
    // named, not created, so a test can tell from its existence whether the check wrote anything.
    // The limit of 4 seconds in total is well below the 10 seconds that check() waits, so a
    // stalled request ends as an answer from the window and not as a timeout of the test.
    std::unique_ptr<CheckUpdate> updateWindow(const std::string& address, std::int64_t local) {
        UpdateCheckServices s;
        s.address = address;
        s.texts = &texts;
        s.browser = &browser;
        s.dataFolder = tmp / "data";
        s.http.connectTimeout = std::chrono::milliseconds(2000);
        s.http.totalTimeout = std::chrono::milliseconds(4000);
        s.localVersion = local;
        return std::make_unique<CheckUpdate>(s);
    }
    // Starts the check and waits for both answers.
    void check(CheckUpdate& w) {
        // The spy has to exist before start(), because a check that needs no network may emit the
        // signal inside that call.
        QSignalSpy done(&w, &CheckUpdate::checked);
        w.show();
        w.start();
        // QSignalSpy::wait only sees signals that arrive after it is called. Waiting for one
        // already recorded would sit out the full 10 seconds and then fail.
        if (done.isEmpty()) {
            // A failing ASSERT leaves only this helper; the calling test carries on with its own
            // expectations.
            ASSERT_TRUE(done.wait(10000));
        }
        EXPECT_FALSE(w.busy());
    }
};

const std::string kInfo = "/Program/2017/Infofile.txt";
const std::string kLog = "/Program/2017/ViewLogdata.php";
// Makes the body of the information file. Info(5, 13) offers version 2017.5.13: the year is fixed,
// Upplaga carries the minor number and Revision the last one.
std::string Info(int minor, int revision) {
    return "[KD7]\nVersion=2017\nUpplaga=" + std::to_string(minor) + "\nRevision=" + std::to_string(revision) +
           "\nDatum=2017-06-01\n";
}
// Two log records, each ended by a bar, with version, date and action split by @. The bar at the
// very end must not produce a third, empty row.
const std::string kLogText = "v#2017.5.12@d#2017-05-02@a#Rättat fönster|v#2017.5.13@d#2017-06-01@a#Ny kurva|";

TEST_F(Windows, UpdateCheckShowsANewerVersionWithItsPage) {
    RoutedHttpServer site(test::Routes{{kInfo, RoutedHttpServer::Ok(Info(5, 13))}, {kLog, RoutedHttpServer::Ok(kLogText)}});
    // One revision behind the 2017.5.13 on offer, which is the smallest difference that must count
    // as newer.
    auto w = updateWindow(site.baseUrl(), VersionNumber(2017, 5, 12));
    EXPECT_EQ(S(w->windowTitle()), "Checking for updates");
    check(*w);
    EXPECT_EQ(S(w->INfolab->text()), texts.Strings(5708));
    EXPECT_EQ(S(w->LatestVersion->text()), "2017.5.13  2017-06-01");
    // isVisibleTo asks whether the button would show together with its window, so it tells the
    // button's own state.
    ASSERT_TRUE(w->OpenPage->isVisibleTo(w.get()));
    EXPECT_EQ(S(w->OpenPage->text()), "Open the download page");
    ASSERT_EQ(w->ListOfUpdate->count(), 2);
    EXPECT_EQ(S(w->ListOfUpdate->item(1)->text()), "2017.5.13 Date:2017-06-01 Ny kurva");
    EXPECT_EQ(S(w->LogCount->text()), "2 updates");
    // The list keeps the order of the log, so row 0 is the older 2017.5.12. Selecting it fills the
    // detail label with the whole record.
    w->ListOfUpdate->setCurrentRow(0);
    EXPECT_EQ(S(w->SelectedUnit->text()), "Version 2017.5.12\nDate 2017-05-02\nAction: \nRättat fönster");
    Screenshot(*w, "CheckUpdate");
    QTest::mouseClick(w->OpenPage, Qt::LeftButton);
    // The page opened is the folder that holds both files, not one of the files.
    EXPECT_EQ(browser.opened, std::vector<std::string>{site.baseUrl() + "/Program/2017/"});
    // Only the information file and the log were asked; only the log's copy was written.
    EXPECT_EQ(site.paths(), (std::vector<std::string>{kInfo, kLog}));
    // The iterator gives a folder before its contents, and each level here holds one entry, so the
    // order is fixed and the vectors can be compared directly.
    std::vector<fs::path> written;
    for (const auto& e : fs::recursive_directory_iterator(tmp.path())) written.push_back(e.path());
    EXPECT_EQ(written, (std::vector<fs::path>{tmp / "data", tmp / "data" / kUpdateLogFileName}));
}

// The versions the information file offers are buttons, one a row; each
// opens the download page in the browser and nothing is fetched from the
// site but the two files.
TEST_F(Windows, UpdateCheckOffersEachVersionAsItsDownloadPage) {
    // The middle line has no semicolon. It still takes a row, but its button has no version after
    // the word, which is why three buttons are expected below and the second text ends in a blank.
    const std::string info = Info(5, 13) + "2017.5.13;KD7_2017_5_13.exe\nbroken line\n2017.5.12;KD7_2017_5_12.exe\n";
    RoutedHttpServer site(test::Routes{{kInfo, RoutedHttpServer::Ok(info)}, {kLog, RoutedHttpServer::Ok(kLogText)}});
    auto w = updateWindow(site.baseUrl(), VersionNumber(2017, 5, 13));
    check(*w);
    EXPECT_EQ(S(w->INfolab->text()), texts.Strings(5709) + "2017");
    const auto buttons = w->versionButtons();
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(S(buttons[0]->text()), texts.Strings(14003) + " 2017.5.13");
    EXPECT_EQ(S(buttons[1]->text()), texts.Strings(14003) + " ");
    EXPECT_EQ(S(buttons[2]->text()), texts.Strings(14003) + " 2017.5.12");
    for (QPushButton* b : buttons) EXPECT_TRUE(b->isVisibleTo(w.get()) && b->isEnabled());
    // The row for 2017.5.12 names an exe, yet the click opens the common download page and the
    // server sees no request for that exe.
    QTest::mouseClick(buttons[2], Qt::LeftButton);
    EXPECT_EQ(browser.opened, std::vector<std::string>{site.baseUrl() + "/Program/2017/"});
    EXPECT_EQ(site.paths(), (std::vector<std::string>{kInfo, kLog}));
    // Asked again: the rows are made anew, not added to.
    check(*w);
    // versionButtons() gives the window's own list, while the search by object name counts the
    // child widgets that really exist. The second count would catch old buttons dropped from the
    // list but still alive in the window.
    EXPECT_EQ(w->versionButtons().size(), 3u);
    EXPECT_EQ(w->findChildren<QPushButton*>(QRegularExpression("^Command1_")).size(), 3);
}

TEST_F(Windows, UpdateCheckOutcomesInTheWindowsWords) {
    // The info field is a whole HTTP response, which lets the "missing" case supply its own status
    // line. The expected field is only the start of the label.
    struct Case {
        const char* what;
        std::string info;
        std::string expected;
    } cases[] = {
        {"equal", RoutedHttpServer::Ok(Info(5, 12)), texts.Strings(5709) + "2017"},
        {"malformed", RoutedHttpServer::Ok("<html>busy</html>"), texts.Strings(5711)},
        {"oversized", RoutedHttpServer::Ok(std::string(200000, 'x')), texts.Strings(5711)},
        {"missing", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n", texts.Strings(5710)},
    };
    for (const auto& c : cases) {
        // The log is served properly in every case, so the information file alone decides the
        // message. Oversized content, here 200000 characters, ends in the same words as malformed
        // content.
        RoutedHttpServer site(test::Routes{{kInfo, c.info}, {kLog, RoutedHttpServer::Ok(kLogText)}});
        auto w = updateWindow(site.baseUrl(), VersionNumber(2017, 5, 12));
        check(*w);
        // The first line is the window's own words; a reason may follow.
        EXPECT_EQ(S(w->INfolab->text()).substr(0, c.expected.size()), c.expected) << c.what;
        // The reason after it is in the window's language too.
        EXPECT_EQ(test::ForeignWords(S(w->INfolab->text()), test::ShownLanguage::English, {site.baseUrl()}),
                  std::vector<std::string>{})
            << c.what << ": " << S(w->INfolab->text());
        EXPECT_FALSE(w->OpenPage->isVisibleTo(w.get())) << c.what;
        // A direct call to the handler must refuse as well; hiding the button alone would not stop
        // other callers.
        EXPECT_FALSE(w->OpenPage_Click()) << c.what;
    }
    // The browser is shared by all rounds of the loop, so this one line covers the four cases.
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(Windows, UpdateCheckWithoutAnAddressSaysItIsNotSetUp) {
    auto w = updateWindow("", ProgramVersionNumber());
    check(*w);
    EXPECT_EQ(S(w->INfolab->text()), "The address for program updates is not set up.");
    EXPECT_EQ(w->ListOfUpdate->count(), 0);
    // A plain-http address of another machine is not asked either.
    auto plain = updateWindow("http://example.com", ProgramVersionNumber());
    check(*plain);
    EXPECT_EQ(plain->outcome().state, UpdateOutcome::State::NotSetUp);
    // Neither window got as far as a log to store, so the folder was not even created.
    EXPECT_FALSE(fs::exists(tmp / "data"));
}

// Registry traces of the 2012 and 2010 editions.
void PlantEditions(Registry& reg) {
    // Each edition leaves traces in two hives, so the window has more than one place to find and
    // clear for a year.
    for (const char* y : {"2012", "2010"}) {
        const std::string year = y;
        reg.setString(Hive::ClassesRoot, "KD7_" + year + "\\DefaultIcon", "", "C:\\Program Files\\KD7 " + year + "\\KD7.ICO");
        reg.setString(Hive::CurrentUser, "Software\\Halvmark\\KD7_" + year, "FirstDate", year + "-01-01");
    }
}

TEST_F(Windows, RegistryCleanupListsAndRemovesOnlyAfterYes) {
    // The registry lives under the temporary folder, so planting and removing keys leaves the
    // machine's own settings alone.
    Registry reg(tmp / "registry");
    PlantEditions(reg);
    CleanReg w(reg, ui, &texts);
    w.show();
    EXPECT_EQ(S(w.windowTitle()), "Show registry");
    // Row 1 stands for 2012 and row 2 for 2010, the two planted editions. A row with nothing found
    // is unchecked and its remove button is hidden.
    const bool expectThere[CleanReg::kRows] = {false, true, true, false, false};
    for (int i = 0; i < CleanReg::kRows; ++i) {
        EXPECT_EQ(w.Versiondata[static_cast<std::size_t>(i)]->isChecked(), expectThere[i]) << i;
        EXPECT_EQ(w.TakeAway[static_cast<std::size_t>(i)]->isHidden(), !expectThere[i]) << i;
    }
    EXPECT_EQ(S(w.Versiondata[4]->text()), "Older versions");
    // No Windows install path: the program's own icon file.
    EXPECT_EQ(S(w.Std_icon->text()), InstalledIconPath().string());
    EXPECT_TRUE(fs::exists(InstalledIconPath()));
    EXPECT_EQ(w.findChild<QCheckBox*>("Versiondata(4)"), w.Versiondata[4]);
    EXPECT_EQ(w.findChild<QPushButton*>("TakeAway(0)"), w.TakeAway[0]);
    Screenshot(w, "CleanReg");
    // Removing 2012 while 2010 is there hands 2010 on; removing the only one hands on none.
    EXPECT_EQ(w.OtherRow(1), 2);
    EXPECT_EQ(w.OtherRow(2), 1);

    // No to the question: nothing asked further, nothing changed.
    ui.scriptAnswer(AnswerNo);
    // The argument is the row, not the year. The answer must be in the queue already, since the
    // question is asked and answered inside this call.
    w.TakeAway_Click(1);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].text, "Do you want to remove all information about kd7 version 2012 ?");
    EXPECT_EQ(ui.said()[0].title, "REMOVE!");
    EXPECT_TRUE(reg.keyExists(Hive::ClassesRoot, "KD7_2012\\DefaultIcon"));

    // Yes, and no to the list of what goes: still nothing changed, no message.
    ui.clear();
    // The record was cleared first, so the count of two below means exactly the two questions of
    // this round. The second question names the keys that would go, and refusing there must still
    // leave them all in place.
    ui.scriptAnswer(AnswerYes);
    ui.scriptAnswer(AnswerNo);
    w.TakeAway_Click(1);
    ASSERT_EQ(ui.said().size(), 2u);
    EXPECT_NE(ui.said()[1].text.find("KD7_2012"), std::string::npos) << ui.said()[1].text;
    EXPECT_TRUE(reg.keyExists(Hive::ClassesRoot, "KD7_2012\\DefaultIcon"));
    EXPECT_TRUE(w.Versiondata[1]->isChecked());

    // Yes twice: 2012 is gone, 2010 stays.
    ui.clear();
    ui.scriptAnswer(AnswerYes);
    ui.scriptAnswer(AnswerYes);
    w.TakeAway_Click(1);
    EXPECT_TRUE(ui.saidContaining("All information about kd7 version 2012 has been removed!"));
    // The removed edition must go while its neighbour's key of the same shape stays. The rows are
    // refreshed in the same window, without opening it again.
    EXPECT_FALSE(reg.keyExists(Hive::ClassesRoot, "KD7_2012\\DefaultIcon"));
    EXPECT_TRUE(reg.keyExists(Hive::ClassesRoot, "KD7_2010\\DefaultIcon"));
    EXPECT_FALSE(w.Versiondata[1]->isChecked());
    EXPECT_TRUE(w.TakeAway[1]->isHidden());
    EXPECT_TRUE(w.Versiondata[2]->isChecked());
    // With 2012 gone no other edition is left to take over, and -1 says so.
    EXPECT_EQ(w.OtherRow(2), -1);
}

TEST_F(Windows, RegistryCleanupWithNoEarlierEdition) {
    Registry reg(tmp / "registry");
    CleanReg w(reg, ui, &texts);
    for (int i = 0; i < CleanReg::kRows; ++i) {
        EXPECT_FALSE(w.Versiondata[static_cast<std::size_t>(i)]->isChecked()) << i;
        // isHidden gives the button's own state, so it can be tested although this window is never
        // shown.
        EXPECT_TRUE(w.TakeAway[static_cast<std::size_t>(i)]->isHidden()) << i;
    }
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(Windows, CommandWindowAnswersTheLatestText) {
    std::int16_t debug = 0, primHeat = 0, numerical = 0;
    int recalculated = 0;
    // The window writes through the three pointers as soon as a command is recognised. The
    // callback is counted to show at the end that it runs once, on Cancel, and not for each
    // command.
    CmdCmd w(CommandTargets{&debug, &primHeat, &numerical}, &texts, [&] { ++recalculated; });
    w.show();
    EXPECT_EQ(S(w.windowTitle()), "Command interpreter");
    // Typed letter by letter: only the whole word acts.
    for (const char* partial : {"D", "DE", "DEB", "DEBU"}) {
        // Setting the text triggers the same reaction as typing. The answer replaces the previous
        // one, so the list stays at one line.
        w.Kommando->setText(partial);
        ASSERT_EQ(w.Result->count(), 1);
        EXPECT_EQ(S(w.Result->item(0)->text()), "Do not understand") << partial;
        EXPECT_EQ(debug, 0) << partial;
    }
    w.Kommando->setText("DEBUG");
    EXPECT_EQ(S(w.Result->item(0)->text()), "DebugFlag is set");
    // DEBUG stores -1, whereas the other commands below store 1 or 2. Code that tests this switch
    // should not compare it with 1.
    EXPECT_EQ(debug, -1);
    // Lower case acts the same.
    w.Kommando->setText("no debug");
    EXPECT_EQ(debug, 0);

    // The rows run in order on one window and their effects carry over. The presentation switch
    // set to 1 in the third row is still 1 after DONT SHOW PRIMHEAT and falls to 0 only with
    // NORMAL PRESENTATION. The last row shows that a trailing blank is not trimmed: it is not
    // understood and changes nothing.
    struct Case {
        const char* command;
        std::int16_t debug, primHeat, numerical;
        const char* answer;
    } cases[] = {
        {"SHOW PRIMHEAT DURATION", 0, 1, 0, "ShowPrimHeatTemp is set to DURATION"},
        {"SHOW PRIMHEAT OUTDOOR TEMP", 0, 2, 0, "ShowPrimHeatTemp is set to OUTDOOR TEMP"},
        {"NUMERICAL PRESENTATION", 0, 2, 1, "popt.NumericalPresentation = 1"},
        {"DONT SHOW PRIMHEAT", 0, 0, 1, "ShowPrimHeatTemp is unset"},
        {"NORMAL PRESENTATION", 0, 0, 0, "popt.NumericalPresentation = 0"},
        {"DEBUG ", 0, 0, 0, "Do not understand"},
    };
    for (const auto& c : cases) {
        w.Kommando->setText(c.command);
        EXPECT_EQ(S(w.Result->item(0)->text()), c.answer) << c.command;
        EXPECT_EQ(debug, c.debug) << c.command;
        EXPECT_EQ(primHeat, c.primHeat) << c.command;
        EXPECT_EQ(numerical, c.numerical) << c.command;
    }

    // The right mouse button shows the help list without the presentation words.
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 5));
    // The right button toggles the list: this click shows it and the one further down hides it
    // again.
    ASSERT_FALSE(w.Help->isHidden());
    ASSERT_EQ(w.Help->count(), 5);
    for (int i = 0; i < w.Help->count(); ++i)
        EXPECT_EQ(S(w.Help->item(i)->text()).find("PRESENTATION"), std::string::npos);
    // Choosing a help line carries it out. The first one sets the debug switch, which the loop
    // above had left at 0.
    w.Help_Click(0);
    EXPECT_EQ(debug, -1);
    Screenshot(w, "CmdCmd");
    QTest::mouseClick(&w, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(w.Help->isHidden());

    QTest::mouseClick(w.Cancel, Qt::LeftButton);
    EXPECT_EQ(recalculated, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Windows, DebugWindowEditsTheSwitchesAndWritesTheBalancePicture) {
    // The switches have indices 0 to 30, and the window shows boxes for 1 to 4.
    FixedArray<std::int16_t, Dim<0, 30>> flags{};
    flags(2) = 1;
    BuildingInput building;
    // The two temperatures feed shon(0) and shon(1), and the direct factor at (0, 1) feeds
    // sueff(1). The factors not set here keep the default of BuildingInput, which the window shows
    // as 1.
    building.Bv_ShadeOnTemp(0, 0) = 18.5f;
    building.Bv_ShadeOnTemp(0, 1) = 22;
    building.Bv_ShadeFaktorDir(0, 1) = 0.4f;
    // Row numbers may be negative and are stored 100 higher, so the star for row -1 in column 1
    // sits at index 99.
    auto grid = std::make_unique<BalanceJumpGrid>();
    (*grid)(-1 + 100, 1) = '*';
    // The numbers -3 and 1 bound the rows of the picture, and the upper one is not written. The
    // targets are pointers, so the window edits the very objects checked below.
    DebugTargets t{&flags, &building, grid.get(), -3, 1, tmp / "data"};

    {
        debugg w(t, &texts, ui);
        w.show();
        EXPECT_EQ(S(w.windowTitle()), "DEBUG FLAGS");
        EXPECT_FALSE(w.debug_flagg[1]->isChecked());
        EXPECT_TRUE(w.debug_flagg[2]->isChecked());
        EXPECT_EQ(S(w.shon[0]->text()), "18.5");
        EXPECT_EQ(S(w.shon[1]->text()), "22");
        EXPECT_EQ(S(w.sueff[1]->text()), "0.4");
        EXPECT_EQ(S(w.sueff[2]->text()), "1");
        // The controls keep the design's names, and Tab reaches the buttons
        // in the design's order with OK the default.
        EXPECT_EQ(w.findChild<QCheckBox*>("debug_flagg(1)"), w.debug_flagg[1]);
        EXPECT_EQ(w.findChild<QLineEdit*>("shon(1)"), w.shon[1]);
        EXPECT_EQ(w.findChild<QLineEdit*>("sueff(3)"), w.sueff[3]);
        EXPECT_EQ(test::TabOrder(w),
                  (std::vector<std::string>{"debug_flagg(1)", "debug_flagg(2)", "debug_flagg(3)", "debug_flagg(4)",
                                            "shon(0)", "shon(1)", "sueff(0)", "sueff(1)", "sueff(2)", "sueff(3)", "OK",
                                            "Cancel", "Balfile"}));
        EXPECT_TRUE(w.OK->isDefault());
        Screenshot(w, "debugg");

        // The folder does not exist yet at this point, so writing the picture has to create it
        // too.
        const fs::path written = w.Balfile_Click();
        EXPECT_EQ(written, tmp / "data" / "KD7_deb.TXT");
        const std::string text = ReadFileText(written);
        EXPECT_EQ(text.substr(0, 6), "Class\t");
        EXPECT_NE(text.find("\r\nColumn\t1234567890"), std::string::npos);
        // Row -2 has no marks and comes out as 70 blanks, so empty rows keep their full width. Row
        // -1 starts with the star because it was put in the first column.
        EXPECT_NE(text.find("\r\n-2\t" + std::string(70, ' ') + "\r\n-1\t*"), std::string::npos) << text;
        EXPECT_EQ(text.find("\r\n1\t"), std::string::npos);  // the upper bound is left out

        // Cancel writes nothing back.
        w.debug_flagg[1]->setChecked(true);
        w.shon[0]->setText("5");
        // The edits above live only in the controls; nothing reaches the targets before OK, so
        // both still hold their starting values.
        w.reject();
        EXPECT_EQ(flags(1), 0);
        EXPECT_EQ(building.Bv_ShadeOnTemp(0, 0), 18.5f);
    }
    {
        // A second window on the same targets starts from the values that Cancel preserved.
        debugg w(t, &texts, ui);
        w.debug_flagg[1]->setChecked(true);
        w.debug_flagg[2]->setChecked(false);
        // A comma is accepted although this window shows a point, so 12,5 is stored as 12.5.
        w.shon[0]->setText("12,5");
        // Text that is no number must not become 0. The diffuse factor behind this box stays 1,
        // and the other boxes are still stored.
        w.sueff[3]->setText("not a number");
        w.OK_Click();
        EXPECT_EQ(flags(1), 1);
        EXPECT_EQ(flags(2), 0);
        EXPECT_EQ(building.Bv_ShadeOnTemp(0, 0), 12.5f);
        EXPECT_EQ(building.Bv_ShadeFaktorDiff(0, 1), 1.0f);  // left as it was
    }
    // A folder that cannot be written: a message, no file.
    WriteFileAtomic(tmp / "blocked", std::string("x"));
    // A plain file now stands where the folder should be, which makes the write fail whatever
    // rights the user has. The empty path returned is the sign of failure for a caller.
    t.folder = tmp / "blocked";
    debugg w(t, &texts, ui);
    EXPECT_EQ(w.Balfile_Click(), fs::path());
    EXPECT_TRUE(ui.saidContaining("The file could not be written: "));
}

// The shading boxes show the program's decimal sign and read either. A box
// left as shown stands for the stored value itself: seven digits do not give
// 0.123456789f back, so an OK with one box typed keeps the others to the bit.
TEST_F(Windows, DebugWindowShowsTheProgramsSignAndAnUntouchedBoxKeepsItsValue) {
    // Each case types its number with the sign the window does not show, so display and reading
    // are tested apart.
    const struct {
        char sign;
        const char *start, *factor, *typed;  // typed: 12.5 in the other sign
    } cases[] = {{',', "18,5", "0,1234568", "12.5"}, {'.', "18.5", "0.1234568", "12,5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        BuildingInput building;
        building.Bv_ShadeOnTemp(0, 0) = 18.5f;
        building.Bv_ShadeOnTemp(0, 1) = 22;
        building.Bv_ShadeFaktorDir(0, 1) = 0.123456789f;
        // Only the building, the folder and the sign are set; the shading boxes work without
        // switches or a balance picture.
        DebugTargets t;
        t.building = &building;
        t.folder = tmp / "data";
        t.decimalSign = c.sign;
        debugg w(t, &texts, ui);
        EXPECT_EQ(S(w.shon[0]->text()), c.start);
        EXPECT_EQ(S(w.shon[1]->text()), "22");
        EXPECT_EQ(S(w.sueff[1]->text()), c.factor);
        w.shon[1]->setText(c.typed);
        w.OK_Click();
        // These comparisons are exact on purpose. Reading 0.1234568 back gives a float about one
        // step away from 0.123456789f, which a tolerant comparison such as EXPECT_FLOAT_EQ would
        // let through.
        EXPECT_EQ(building.Bv_ShadeOnTemp(0, 0), 18.5f);
        EXPECT_EQ(building.Bv_ShadeOnTemp(0, 1), 12.5f);
        EXPECT_EQ(building.Bv_ShadeFaktorDir(0, 1), 0.123456789f);
    }
}

TEST_F(Windows, ProgramLocationWindowStoresTheLocation) {
    std::string location = "/opt/kd7-old";
    int ended = 0;
    {
        // The window works on the caller's string: OK stores the typed text there and does not run
        // the callback.
        Curt w(location, &texts, [&] { ++ended; });
        w.show();
        EXPECT_EQ(S(w.Cuif->text()), "/opt/kd7-old");
        EXPECT_EQ(test::TabOrder(w), (std::vector<std::string>{"Cuif", "OK", "EndP"}));
        EXPECT_TRUE(w.OK->isDefault());
        Screenshot(w, "Curt");
        w.Cuif->setText("/opt/kd7");
        QTest::mouseClick(w.OK, Qt::LeftButton);
    }
    EXPECT_EQ(location, "/opt/kd7");
    EXPECT_EQ(ended, 0);
    // The other way out: EndP runs the callback once and leaves the location as it is.
    Curt w(location, &texts, [&] { ++ended; });
    QTest::mouseClick(w.EndP, Qt::LeftButton);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(location, "/opt/kd7");
}

TEST_F(Windows, AboutBoxSwitchesTheStartOptions) {
    // The settings are given their own registry, a fixed date and folders under the temporary one,
    // so the result does not depend on the user's real settings. The program and config folders
    // are created first; the data folder is only named.
    SettingsEnvironment e;
    e.ui = &ui;
    Registry reg(tmp / "registry");
    e.registry = &reg;
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}};
    e.clock = &clock;
    fs::create_directories(tmp / "program");
    fs::create_directories(tmp / "config");
    e.programFile = tmp / "program" / "kd7";
    e.programDir = tmp / "program";
    e.currentDir = tmp / "config";
    e.userDataDir = tmp / "data";
    e.homeDir = tmp.path();
    ProgramSettings settings(e);
    // Both options are on before the window is built, so the boxes start checked. Each click then
    // writes straight to the settings, without any OK.
    settings.CheckVersionStatus = 1;
    settings.WorkingMode = 1;
    Present_about_2017 w(settings, &texts, &browser, "https://www.example.se");
    w.show();
    EXPECT_EQ(S(w.windowTitle()), "About KD7");
    int minor = 0, revision = 0;
    ProgramMinorRevision(minor, revision);
    EXPECT_EQ(S(w.Versionstext->text()), ProgramVersionText());
    EXPECT_TRUE(w.CheckVersionStatus->isChecked());
    EXPECT_TRUE(w.DERSTCheck->isChecked());
    Screenshot(w, "About");
    w.CheckVersionStatus->click();
    EXPECT_EQ(settings.CheckVersionStatus, 0);
    w.DERSTCheck->click();
    EXPECT_EQ(settings.WorkingMode, 0);
    QTest::mouseClick(w.Label2, Qt::LeftButton);
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://www.example.se"});

    // The first number picks the form: 999 gives the Alfa text and 0 the Beta text, both with the
    // second number and the suffix. An ordinary pair such as 5 and 12 is joined after 11, and the
    // suffix is dropped.
    EXPECT_EQ(AboutVersionText(5, 12, "x"), "11:5:12");
    EXPECT_EQ(AboutVersionText(999, 3, "b"), "2016 Alfa:3 b");
    EXPECT_EQ(AboutVersionText(0, 4, "b"), "2016 Beta:4 b");
}

TEST_F(Windows, TextListEndsAtItsMark) {
    // The first index is the list and the second the row. In list 2 the mark stands in row 2, so
    // the filled row 3 must not appear. List 3 begins with the mark and is therefore empty.
    auto lists = std::make_unique<TextLists>();
    (*lists)(2, 0) = "Första";
    (*lists)(2, 1) = "Andra";
    (*lists)(2, 2) = "§";
    (*lists)(2, 3) = "efter slutet";
    (*lists)(3, 0) = "§";
    // Fills rows 0 to 100 without a mark, so only the end of the table stops the reading, after
    // 101 entries.
    for (int r = 0; r <= 100; ++r) (*lists)(1, r) = "rad " + std::to_string(r);
    EXPECT_EQ(TextListEntries(*lists, 2), (std::vector<std::string>{"Första", "Andra"}));
    EXPECT_TRUE(TextListEntries(*lists, 3).empty());
    EXPECT_EQ(TextListEntries(*lists, 1).size(), 101u);  // no mark: every row
    // List 4 was never filled, and its blank rows must not turn into entries.
    EXPECT_TRUE(TextListEntries(*lists, 4).empty());

    showtext w(*lists, 2, &texts, &browser, "https://www.boverket.se");
    w.show();
    ASSERT_EQ(w.List->count(), 2);
    EXPECT_EQ(S(w.List->item(1)->text()), "Andra");
    Screenshot(w, "showtext");
    QTest::mouseClick(w.www, Qt::LeftButton);
    EXPECT_EQ(browser.opened, std::vector<std::string>{"https://www.boverket.se"});
    // The same window on the empty list, built but never shown: it has no rows and offers no link
    // button.
    showtext none(*lists, 3, &texts, &browser, "");
    EXPECT_EQ(none.List->count(), 0);
    EXPECT_FALSE(none.www->isVisibleTo(&none));
}

}  // namespace
}  // namespace kd7
