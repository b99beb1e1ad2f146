// Every edition of the options' list chosen and confirmed with Ok over a new
// office at Stockholm, and every edition the project may hold opened and
// confirmed as it stands: the program keeps running and the run's check
// names the chosen edition.
#include "model/regulation/gui/BBR_Options.h"
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/RegulationResult.h"

#include "base/FormatPattern.h"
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
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

// Opens the options window the way a user does, from the result window or the compliance report,
// changes the edition there and then reads the outcome from the project and from the windows.
// SetUp builds the session first and the main window on top of it, and makes sure a result window
// exists, because open() finds its button there. The tests then compare the project's own check,
// RegulationCheck, with the check kept by the last run, RegulationCheckRun. Within a test the
// project is never reset, so each round starts from the edition the round before left behind.
struct EditionsDesk : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::filesystem::path data;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions(3);  // Stockholm
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        // The session gets the address of ui through the options, so ui is declared before it and
        // is destroyed after it.
        session = MakeHeadlessSession(o);
        // A new office as the desktop program's File > New makes it.
        ASSERT_TRUE(session->NewStandardBuilding(KindOffice));
        // NewStandardBuilding may already have left current results; the calculation runs only
        // when it has not.
        if (!session->project().results.ResultsCurrent) { ASSERT_TRUE(session->Calculate("").ok); }
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        // The process id keeps test programs that run side by side apart. Tests in the same
        // process share the name, so leftovers are removed before use.
        data = std::filesystem::temp_directory_path() / ("kd7-bbr-editions-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        MainWindowServices services;
        services.session = session.get();
        services.settings = &session->services().settings;
        services.texts = texts.get();
        services.dialogs = &ui;
        services.dataFolder = data;
        main = std::make_unique<MainWindow>(services);
        main->show();
        // Without a result window there is no button for open() to click, so a recalculation
        // brings it up when showing the main window did not.
        if (!main->resultWindow()) main->MNU_recalc_Click();
    }
    void TearDown() override {
        // The main window holds plain pointers to the session and its settings, so it has to go
        // before the session does.
        main.reset();
        session.reset();
        std::filesystem::remove_all(data);
    }
    // Records a failure and returns null instead of asserting, since gtest's ASSERT macros only
    // work in functions that return void. Callers must check the pointer; it is also null when the
    // window did not open or has another class.
    BBR_Options* open() {
        ResultWindow* res = main->resultWindow();
        EXPECT_NE(res, nullptr);
        if (!res) return nullptr;
        auto* button = res->findChild<QPushButton*>("BBR_Options_Button");
        EXPECT_NE(button, nullptr);
        if (!button) return nullptr;
        button->click();
        return qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    }
};

TEST_F(EditionsDesk, EachListedEditionChosenAndConfirmed) {
    const auto& editions = BBR_OptionsPresenter::Editions();
    for (int i = 0; i < static_cast<int>(editions.size()); ++i) {
        SCOPED_TRACE(editions[static_cast<std::size_t>(i)]);
        BBR_Options* w = open();
        ASSERT_NE(w, nullptr);
        w->VerCom()->setCurrentIndex(i);
        // In Qt setCurrentIndex does not emit activated, which is kept for a user's choice, so the
        // signal is sent by hand.
        emit w->VerCom()->activated(i);
        w->ok()->click();
        const KD7module& p = session->project();
        // The expected number is read from the list's own text, so the test needs no second table
        // of editions.
        const int wanted = BBR_Class::Get_BBR_VersionfromText(editions[static_cast<std::size_t>(i)]);
        EXPECT_EQ(p.RegulationCheck.Version, wanted);
        // The run keeps its own check, so this one shows that Ok also led to a new calculation and
        // not just to a stored edition.
        EXPECT_EQ(p.run.RegulationCheckRun.Version, wanted);
        EXPECT_TRUE(p.results.ResultsCurrent);
        // The result window's panel shows that edition's verdict, or that it has none.
        QLabel* version = main->resultWindow()->findChild<QLabel*>("BBR_Version");
        ASSERT_NE(version, nullptr);
        EXPECT_EQ(version->text().toStdString(), p.run.RegulationCheckRun.VersionsNamn());
        const RegulationResult r = RegulationResultOf(p.run.RegulationCheckRun);
        QLabel* number = main->resultWindow()->findChild<QLabel*>("BBR_Simulated_0");
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->text().toStdString(), r.number ? FormatPattern(*r.number, "0.0") : "–");
        QLabel* notice = main->resultWindow()->findChild<QLabel*>("BBR_Notice");
        ASSERT_NE(notice, nullptr);
        // For 25 to 28 the panel must say that no rules are known; each other listed edition, such
        // as 24 or 29, must have reached the state Rules.
        if (wanted >= 25 && wanted <= 28)
            EXPECT_EQ(notice->text().toStdString(), "Inga regler kända för denna upplaga: inga krav, ingen bedömning");
        else
            EXPECT_EQ(r.state, RegulationResultState::Rules) << RegulationStateName(r.state);
    }
}

// Goes through the version numbers themselves and not the list, so numbers that the list does not
// offer are opened too.
TEST_F(EditionsDesk, EachStoredEditionOpenedAndConfirmed) {
    for (int version = 15; version <= 33; ++version) {
        SCOPED_TRACE(version);
        BBR_Class& c = session->project().RegulationCheck;
        c.Version = static_cast<std::int16_t>(version);
        c.SetVersion(version, ui);
        // The edition was changed directly in the project, so it is calculated here before the
        // window opens on it.
        ASSERT_TRUE(session->Calculate("").ok);
        BBR_Options* w = open();
        ASSERT_NE(w, nullptr);
        w->ok()->click();
        EXPECT_TRUE(session->project().results.ResultsCurrent);
        // A listed edition stays as it was.
        const auto listed = static_cast<std::size_t>(BBR_OptionsPresenter::EditionIndex(version));
        // EditionIndex gives a position for an unlisted number as well. Only when the text at that
        // position reads back as the same number is the edition listed, and only then must Ok
        // leave it unchanged.
        if (BBR_Class::Get_BBR_VersionfromText(BBR_OptionsPresenter::Editions()[listed]) == version) {
            EXPECT_EQ(session->project().RegulationCheck.Version, version);
        }
    }
}

// The same from the compliance report's "Settings", the way a user reaches
// the options from Data > Primärenergital: the report follows the edition.
TEST_F(EditionsDesk, EachEditionChosenFromTheReport) {
    const auto& editions = BBR_OptionsPresenter::Editions();
    for (int i = 0; i < static_cast<int>(editions.size()); ++i) {
        SCOPED_TRACE(editions[static_cast<std::size_t>(i)]);
        QAction* a = main->item("MNUSpecEnergy");
        ASSERT_NE(a, nullptr);
        a->trigger();
        // The edition before the change decides which report opens: from 29 on BBRText29, below
        // that BBRText13. Both are windows of the class BBRText13, so one cast serves.
        const bool primary = session->project().RegulationCheck.Version >= 29;
        auto* r = qobject_cast<BBRText13*>(main->programWindow(primary ? "BBRText29" : "BBRText13"));
        ASSERT_NE(r, nullptr);
        QTest::mouseClick(r->ShowSetting(), Qt::LeftButton);
        auto* w = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
        ASSERT_NE(w, nullptr);
        w->VerCom()->setCurrentIndex(i);
        emit w->VerCom()->activated(i);
        w->ok()->click();
        // Lets queued events run before the windows are looked up by name.
        QApplication::processEvents();
        const int wanted = BBR_Class::Get_BBR_VersionfromText(editions[static_cast<std::size_t>(i)]);
        EXPECT_EQ(session->project().run.RegulationCheckRun.Version, wanted);
        const bool now = wanted >= 29;
        // Exactly one of the two reports may be open afterwards. A change from 24 to 29, for
        // example, has to bring up BBRText29 and take BBRText13 away.
        EXPECT_NE(main->programWindow(now ? "BBRText29" : "BBRText13"), nullptr);
        EXPECT_EQ(main->programWindow(now ? "BBRText13" : "BBRText29"), nullptr);
    }
}

}  // namespace
}  // namespace kd7
