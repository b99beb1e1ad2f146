// The calculation station as a user reaches it: the developer launcher's
// "Auto Calculation Mode" opens it with the menus off; Properties sets the
// folders; Go ticks once a second; dropped files are calculated, logged and
// moved, the open project untouched; closing the window gives the menus back.
#include "analysis/combined/gui/AutoCalcWindow.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/program/TestFunctionForm.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct StationWindow : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::string languageFile = "english.cod";

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        o.languageFile = languageFile;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        ProgramSettings& settings = session->services().settings;
        settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
        settings.Reg().SetRegString(Register::HKEY_CURRENT_USER, Register::ProgramKey, "AutoCalcUser", "1234567");
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &settings;
        s.texts = texts.get();
        s.dialogs = &ui;
        s.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(s);
        main->show();
    }
    AutoCalc* open() {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* l = qobject_cast<TestFunctionForm*>(main->programWindow("TestFunctionForm"));
        EXPECT_NE(l, nullptr);
        if (!l) return nullptr;
        auto* b = l->findChild<QPushButton*>("Meny_10");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_EQ(b->text(), languageFile == "svenska.cod" ? "Automatisk beräkning" : "Auto Calculation Mode");
        b->click();
        QCoreApplication::processEvents();
        return qobject_cast<AutoCalc*>(main->programWindow("AutoCalc"));
    }
};

TEST_F(StationWindow, DroppedFilesAreCalculatedLoggedAndMovedAndTheMenusComeBack) {
    const fs::path in = tmp.path() / "drop", out = tmp.path() / "done";
    const fs::path file = tmp.path() / "house.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const double heat = session->project().results.YearResultSet.TotalHeat()->Ene(0);

    QPointer<AutoCalc> w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(main->menuBar()->isEnabled());
    EXPECT_EQ(w->activity(0)->text(), "STOP");
    EXPECT_FALSE(w->controlPanel()->isVisible());

    // Properties: the folders typed and made, OK takes them.
    w->propertiesButton()->click();
    EXPECT_TRUE(w->controlPanel()->isVisible());
    w->inFolderText()->setText(QString::fromStdString(in.string()));
    w->outFolderText()->setText(QString::fromStdString(out.string()));
    w->makeInDir()->click();
    w->makeOutDir()->click();
    EXPECT_TRUE(fs::is_directory(in));
    EXPECT_TRUE(fs::is_directory(out));
    w->okButton()->click();
    EXPECT_FALSE(w->controlPanel()->isVisible());
    EXPECT_EQ(w->inFolder()->text().toStdString(), in.string());

    fs::copy_file(file, in / "a.kd7");
    fs::copy_file(file, in / "b.kd7");
    std::ofstream(in / "c.kd7", std::ios::binary) << "not a project";
    w->goButton()->click();
    EXPECT_TRUE(w->timer()->isActive());
    EXPECT_EQ(w->timer()->interval(), 1000);
    EXPECT_EQ(w->activity(0)->text(), "RUNNING");
    for (int i = 0; i < 4; ++i) w->tick();
    EXPECT_EQ(w->activity(1)->text(), "IDLE");
    ASSERT_EQ(w->log()->count(), 3);
    EXPECT_TRUE(w->log()->item(0)->text().startsWith("Calculation User=1234567 Time "));
    EXPECT_TRUE(w->log()->item(0)->text().endsWith("File:a.kd7 Result:Passed"));
    EXPECT_TRUE(w->log()->item(1)->text().endsWith("File:b.kd7 Result:Passed"));
    EXPECT_FALSE(w->log()->item(2)->text().endsWith("Passed"));
    EXPECT_EQ(w->inFiles()->count(), 0);
    EXPECT_EQ(w->outFiles()->count(), 1);  // the day folder
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/AutoCalc.png"));

    w->haltButton()->click();
    EXPECT_FALSE(w->timer()->isActive());
    EXPECT_EQ(w->activity(0)->text(), "STOP");
    // The open project is the one it was.
    EXPECT_EQ(session->project().results.YearResultSet.TotalHeat()->Ene(0), heat);
    EXPECT_TRUE(ui.said().empty());

    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(main->menuBar()->isEnabled());
}

// The settings panel's choosers: the folder list walks into a subfolder and
// back up, "Set" puts the chosen folder into the box, the copy buttons
// give one side the other's folder, "Make this Dir." moves the list into
// the made folder, and a drive chosen on the input side moves its list to
// the drive's root. OK then takes the chosen folders.
TEST_F(StationWindow, TheDriveAndFolderListsChooseTheFolders) {
    const fs::path base = tmp.path() / "choose";
    fs::create_directories(base / "in");
    fs::create_directories(base / "out");
    QPointer<AutoCalc> w = open();
    ASSERT_NE(w, nullptr);
    w->propertiesButton()->click();
    ASSERT_TRUE(w->controlPanel()->isVisible());
    // With no folders in use the lists start at the home folder.
    EXPECT_EQ(w->folderPath(true), fs::weakly_canonical(QDir::homePath().toStdString()));
    EXPECT_GT(w->drive(true)->count(), 0);

    w->setFolderPath(true, base);
    QListWidget* list = w->folderList(true);
    ASSERT_EQ(list->count(), 4);  // the folder, "..", in, out
    EXPECT_EQ(list->item(0)->text().toStdString(), fs::weakly_canonical(base).string());
    EXPECT_EQ(list->item(1)->text(), "..");
    EXPECT_EQ(list->item(2)->text(), "in");
    emit list->itemActivated(list->item(2));
    EXPECT_EQ(w->folderPath(true), fs::weakly_canonical(base / "in"));
    emit list->itemActivated(list->item(1));
    EXPECT_EQ(w->folderPath(true), fs::weakly_canonical(base));
    emit list->itemActivated(list->item(2));
    w->panelButton("Settin")->click();
    EXPECT_EQ(w->inFolderText()->text().toStdString(), fs::weakly_canonical(base / "in").string());

    // The output side takes the input side's folder, then moves to "out".
    w->panelButton("RightDirIs")->click();
    EXPECT_EQ(w->folderPath(false), w->folderPath(true));
    w->setFolderPath(false, base / "out");
    w->panelButton("LeftDirIs")->click();
    EXPECT_EQ(w->folderPath(true), fs::weakly_canonical(base / "out"));
    // A folder that is not there leaves the list where it was.
    w->setFolderPath(true, base / "missing");
    EXPECT_EQ(w->folderPath(true), fs::weakly_canonical(base / "out"));

    // A made folder is where the list goes.
    w->outFolderText()->setText(QString::fromStdString((base / "made").string()));
    w->makeOutDir()->click();
    EXPECT_EQ(w->folderPath(false), fs::weakly_canonical(base / "made"));
    w->panelButton("Settout")->click();

    w->okButton()->click();
    EXPECT_EQ(w->station().Options().inFolder, fs::weakly_canonical(base / "in"));
    EXPECT_EQ(w->station().Options().outFolder, fs::weakly_canonical(base / "made"));

    // The input drive moves its list to the drive's root.
    w->propertiesButton()->click();
    QComboBox* in = w->drive(true);
    const int root = in->findText(QDir::rootPath());
    ASSERT_GE(root, 0);
    if (in->count() > 1) in->setCurrentIndex(root == 0 ? 1 : 0);
    in->setCurrentIndex(root);
    EXPECT_EQ(w->folderPath(true), fs::path("/"));
    w->drive(false)->setCurrentIndex(in->count() - 1);
    w->panelButton("LeftDriveIs")->click();
    EXPECT_EQ(in->currentIndex(), in->count() - 1);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/AutoCalcFolders.png"));
    w->cancelButton()->click();
}

// The station's window in the chosen language: the main panel in each run
// state and the settings panel.
struct StationLanguageCase {
    const char* file;
    test::ShownLanguage shown;
};

struct StationLanguage : StationWindow, ::testing::WithParamInterface<StationLanguageCase> {
    StationLanguage() { languageFile = GetParam().file; }
    std::vector<std::string> found;
    void check(AutoCalc& w, const std::string& where) {
        for (std::string& line : test::ForeignTexts(test::WindowTexts(w, where), GetParam().shown)) found.push_back(line);
    }
};

TEST_P(StationLanguage, EveryStateAndTheSettingsPanelSpeakTheChosenLanguageOnly) {
    const fs::path in = tmp.path() / "drop", out = tmp.path() / "done";
    fs::create_directories(in);
    fs::create_directories(out);
    QPointer<AutoCalc> w = open();
    ASSERT_NE(w, nullptr);
    const std::string stopped = w->activity(0)->text().toStdString();
    check(*w, "stopped");
    w->propertiesButton()->click();
    check(*w, "settings");
    w->inFolderText()->setText(QString::fromStdString(in.string()));
    w->outFolderText()->setText(QString::fromStdString(out.string()));
    w->okButton()->click();
    ASSERT_TRUE(session->SaveAsFile(in / "a.kd7"));
    w->goButton()->click();
    check(*w, "running");
    w->tick();
    ASSERT_EQ(w->log()->count(), 1);
    EXPECT_TRUE(w->log()->item(0)->text().endsWith(QString::fromStdString(":a.kd7 " + texts->Strings(10720) + ":" +
                                                                          texts->Strings(10721))))
        << w->log()->item(0)->text().toStdString();
    w->tick();
    EXPECT_EQ(w->activity(0)->text().toStdString(), texts->Strings(10708));
    EXPECT_EQ(w->activity(1)->text().toStdString(), texts->Strings(10710));
    check(*w, "idle");
    w->haltButton()->click();
    EXPECT_EQ(w->activity(0)->text().toStdString(), stopped);
    EXPECT_EQ(stopped, texts->Strings(10707));
    EXPECT_EQ(w->windowTitle().toStdString(), texts->Strings(10700));
    for (const std::string& line : found) ADD_FAILURE() << line;
    w->close();
}

INSTANTIATE_TEST_SUITE_P(Languages, StationLanguage,
                         ::testing::Values(StationLanguageCase{"english.cod", test::ShownLanguage::English},
                                           StationLanguageCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == test::ShownLanguage::English ? "English"
                                                                                                  : "Swedish");
                         });

}  // namespace
}  // namespace kd7
