// The options of the regulation check offscreen, opened from the result
// window's "Inställningar" over a calculated default project: OK writes the
// edited check into the project and recalculates it, Cancel leaves it as it
// was, a geographic factor outside the accepted range turns the box red and
// stores nothing, the requirement lines follow what is typed, and the
// standard values go to the per-user data folder and come back.
#include "model/regulation/gui/BBR_Options.h"

#include "platform/UserDialogs.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "QuietSession.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

// Follows an edit in the options window from the widgets through the window's working copy to the
// project. SetUp calculates a dwelling under edition 22 and shows the main window, open() reaches
// the options through the result window, and the tests then type, choose and click. Result() and
// presenter().Work() show the copy while the window is open, and session->project() shows what was
// kept after OK or Cancel. The tests close the window with one of these two before they open it
// again.
struct OptionsDesk : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::filesystem::path data;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
        BBR_Class& c = session->project().RegulationCheck;
        c.Version = 22;
        c.SetVersion(22, ui);
        // The new edition has to be calculated before the main window is built, so that the
        // windows start on results that belong to it.
        ASSERT_TRUE(session->Calculate("").ok);
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        data = std::filesystem::temp_directory_path() / ("kd7-bbr-options-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        MainWindowServices services;
        services.session = session.get();
        services.settings = &session->services().settings;
        services.texts = texts.get();
        services.dialogs = &ui;
        services.dataFolder = data;
        main = std::make_unique<MainWindow>(services);
        main->show();
        // "Beräkna" shows the result window with its regulation panel.
        if (!main->resultWindow()) main->MNU_recalc_Click();
    }
    void TearDown() override {
        // The window is destroyed before the session it points to, and the data folder is removed
        // last, when nothing uses it any more.
        main.reset();
        session.reset();
        std::filesystem::remove_all(data);
    }
    // Returns null after a recorded failure, because ASSERT macros cannot be used in a function
    // that returns a value. The tests therefore assert on the result themselves.
    BBR_Options* open() {
        ResultWindow* res = main->resultWindow();
        EXPECT_NE(res, nullptr);
        if (!res) return nullptr;
        auto* button = res->findChild<QPushButton*>("BBR_Options_Button");
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        EXPECT_EQ(button->text().toStdString(), "Inställningar");
        button->click();
        auto* w = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_EQ(w->windowTitle().toStdString(), "BBR beräkningens inställningar"); }
        return w;
    }
    // Saves a picture for a person to look at. It fails only when the file cannot be written; the
    // picture is not compared with anything.
    static void shot(QWidget* w, const char* name) {
        EXPECT_TRUE(w->grab().save(QDir(QString::fromStdString(KD7_TEST_OUTPUT_DIR)).filePath(name)));
    }
    // Qt emits activated only for a user's choice, so setting the index alone would not reach code
    // that listens to that signal.
    static void choose(QComboBox* box, int i) {
        box->setCurrentIndex(i);
        emit box->activated(i);
    }
};

TEST_F(OptionsDesk, OkStoresTheEditionAndRecalculatesTheCheck) {
    BBR_Options* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->VerCom()->currentText().toStdString(), "SVERIGE BBR 22 (2015)");
    EXPECT_TRUE(w->ZonCom()->isVisible());
    EXPECT_FALSE(w->Factor()->isVisible());
    EXPECT_NE(w->Requirement(0)->text().toStdString().find("Max specifik energi : "), std::string::npos);
    shot(w, "BBR_Options_22.png");

    // The index is a position in the edition list, so the checks on 29 below depend on the list's
    // order.
    choose(w->VerCom(), 10);  // BBR 29
    EXPECT_FALSE(w->ZonCom()->isVisible());
    EXPECT_TRUE(w->Factor()->isVisible());
    // The tip is tested only when the climate has a positive Kl_SvebyNr. Either of the two
    // openings is then accepted, so the test does not depend on the place having a factor.
    if (session->project().climate.tables.Kl_SvebyNr > 0) {
        EXPECT_TRUE(w->FactorTip()->isVisible());
        const std::string tip = w->FactorTip()->text().toStdString();
        EXPECT_TRUE(tip.rfind("Orten:", 0) == 0 || tip.rfind("Boverket har ej", 0) == 0) << tip;
    }
    // The box gets the focus and its events before the typing, as it would from a user.
    w->Factor()->setFocus();
    QApplication::processEvents();
    w->Factor()->clear();
    QTest::keyClicks(w->Factor(), "1,2");
    // The decimal comma is understood, and the typed value is in the working copy before OK is
    // clicked.
    EXPECT_FLOAT_EQ(w->Result().Primärenergifaktor_Ort, 1.2f);
    shot(w, "BBR_Options_29.png");
    w->ok()->click();

    const KD7module& p = session->project();
    EXPECT_EQ(p.RegulationCheck.Version, 29);
    EXPECT_FLOAT_EQ(p.RegulationCheck.Primärenergifaktor_Ort, 1.2f);
    // The run checked the new edition: its check names 29 and counts the primary-energy number.
    EXPECT_EQ(p.run.RegulationCheckRun.Version, 29);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_GT(p.run.RegulationCheckRun.Byggnadens_primärenergital, 0);
}

TEST_F(OptionsDesk, CancelAndRefusedFactorLeaveTheProject) {
    session->project().RegulationCheck.Version = 29;
    session->project().RegulationCheck.SetVersion(29, ui);
    // Set after SetVersion, so that 1.1 is the value the window opens with whatever SetVersion
    // does to the factor.
    session->project().RegulationCheck.Primärenergifaktor_Ort = 1.1f;
    BBR_Options* w = open();
    ASSERT_NE(w, nullptr);
    w->Factor()->setFocus();
    QApplication::processEvents();
    w->Factor()->clear();
    QTest::keyClicks(w->Factor(), "2.5");
    EXPECT_NE(w->Factor()->styleSheet().indexOf("255, 0, 0"), -1);
    // The keys arrive one at a time, so the box passes through "2" and "2." on the way to "2.5".
    // None of these may replace 1.1.
    EXPECT_FLOAT_EQ(w->Result().Primärenergifaktor_Ort, 1.1f);
    shot(w, "BBR_Options_refused_factor.png");
    // OK still closes the edit while the box is red, and the last accepted factor is the one that
    // stays in the project.
    w->ok()->click();
    EXPECT_FLOAT_EQ(session->project().RegulationCheck.Primärenergifaktor_Ort, 1.1f);

    const BBR_Class before = session->project().RegulationCheck;
    w = open();
    ASSERT_NE(w, nullptr);
    choose(w->VerCom(), 3);
    w->Cancel()->click();
    // The whole check is compared, so a change to any field that its comparison covers would show,
    // not only one to the edition.
    EXPECT_TRUE(session->project().RegulationCheck == before);
}

TEST_F(OptionsDesk, StandardValuesGoToTheUserFolderAndBack) {
    BBR_Options* w = open();
    ASSERT_NE(w, nullptr);
    // The box counts from 0 and zon from 1, so index 2 is zone 3 and index 0 is zone 1.
    choose(w->ZonCom(), 2);
    w->MNUSet()->trigger();
    ASSERT_TRUE(std::filesystem::exists(data / "BBRStandard.txt"));
    // Zone 1 is chosen in between, so that the return to zone 3 can only come from the stored
    // file.
    choose(w->ZonCom(), 0);
    EXPECT_EQ(w->presenter().Work().zon, 1);
    w->MNUGet()->trigger();
    EXPECT_EQ(w->presenter().Work().zon, 3);
    EXPECT_EQ(w->ZonCom()->currentIndex(), 2);
    w->Cancel()->click();

    // A file cut short is told and changes nothing.
    std::filesystem::resize_file(data / "BBRStandard.txt", 100);
    w = open();
    ASSERT_NE(w, nullptr);
    // Earlier messages are dropped, so the one found below was caused by reading the shortened
    // file.
    ui.clear();
    const BBR_Class shown = w->presenter().Work();
    w->MNUGet()->trigger();
    EXPECT_TRUE(ui.saidContaining("ofullständig"));
    EXPECT_TRUE(w->presenter().Work() == shown);
    w->Cancel()->click();
}

}  // namespace
}  // namespace kd7
