// The 2017 climate-control dialog as the user reaches it: the developer
// launcher's "Klimatkontroll version 2017". Its OK writes the chosen system
// into the project and recalculates, OK over the losses panel and Cancel
// leave the project as it was; the system overview, its air-flow dialog,
// the small sub-dialogs and the losses dialog open from it, and what the
// air-flow dialog and the overview take reaches the project with the OK.
#include "model/ventilation/gui/overview/HvacAirFlowWindow.h"
#include "model/ventilation/gui/overview/HvacWindow.h"
#include "model/ventilation/gui/overview/KlimateControlWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;
using test::Shot;
using test::Type;

template <typename T>
T* Open(QWidget& parent, const char* name) {
    for (T* w : parent.findChildren<T*>())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

struct KlimateControlMenu : test::DwellingDesktop {
    KlimateControlWindow* open() {
        QAction* a = window->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* launcher = window->programWindow("TestFunctionForm");
        EXPECT_NE(launcher, nullptr);
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>("Meny_38");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_EQ(b->text().toStdString(), "Klimatkontroll version 2017");
        b->click();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<KlimateControlWindow*>(window->programWindow("KlimateControl"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
};

TEST_F(KlimateControlMenu, OkStoresTheChosenSystemAndRecalculates) {
    KD7module& p = session->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 4);  // a new dwelling has exhaust air
    KlimateControlWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Klimathållningssystem");
    EXPECT_EQ(w->findChild<QRadioButton*>("SYSTEMVAL_1")->text().toStdString(), "&CAV-system");
    EXPECT_TRUE(w->findChild<QRadioButton*>("SYSTEMVAL_4")->isChecked());
    EXPECT_FALSE(w->findChild<QCheckBox*>("coolon")->isEnabled());
    Press(*w, "SYSTEMVAL_1");
    EXPECT_TRUE(w->findChild<QCheckBox*>("coolon")->isChecked());
    EXPECT_TRUE(w->findChild<QLineEdit*>("MAX_TEMP_0")->isVisible());
    Type(*w, "MAX_TEMP_0", "27");
    Type(*w, "SET_TEMP_0", "25");
    Shot(*w, "klimatecontrol.png");
    Press(*w, "OK");
    EXPECT_EQ(window->programWindow("KlimateControl"), nullptr);
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 27);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_BörTemp(1, 1), 25);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The run took the constant-volume system's standard recovery.
    EXPECT_FLOAT_EQ(p.run.Bv_VerkningsgradRun(1), 70);
}

TEST_F(KlimateControlMenu, OkOverTheLossesPanelAndCancelLeaveTheSavedFile) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    KlimateControlWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_2");
    Press(*w, "ExtraEnergy");
    auto* panel = w->findChild<QWidget*>("ExtraEnergy_Picture");
    ASSERT_TRUE(panel->isVisible());
    Press(*w, "Lossis_Aktivated");
    Type(*w, "Forlost_1_0", "2,5");
    Shot(*w, "klimatecontrol-losses.png");
    Press(*w, "OK");
    EXPECT_EQ(window->programWindow("KlimateControl"), nullptr);
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 4);

    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_3");
    Type(*w, "MIN_TEMP_0", "18");
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 4);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(KlimateControlMenu, TheLossesPanelsFirstBoxReachesTheProject) {
    KD7module& p = session->project();
    KlimateControlWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The panel's boxes are filled while it is hidden; OK reads them.
    w->dialog().losses().active = true;
    w->dialog().losses().forlost[0][0] = "2,5";
    Press(*w, "OK");
    EXPECT_FLOAT_EQ(p.ventilation.Lv_ExtraLoss(0, 0, 0), 2.5f);
    EXPECT_EQ(p.ventilation.Ll_ExtraLossOn, 1);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
}

TEST_F(KlimateControlMenu, TheSystemEditorAndTheOverviewOpenOnTheSameCopy) {
    KD7module& p = session->project();
    KlimateControlWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "WorkMode");
    ASSERT_NE(w->systemEditor(), nullptr);
    EXPECT_TRUE(w->systemEditor()->isVisible());
    EXPECT_EQ(w->systemEditor()->windowTitle().toStdString(), "Frånluftssystem");
    w->systemEditor()->close();
    QCoreApplication::processEvents();

    Press(*w, "HvacOverview");
    HvacWindow* o = w->overview();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->windowTitle().toStdString(), "HVAC");
    EXPECT_EQ(o->findChild<QLabel*>("sysnamn")->text().toStdString(), "Frånluftssystem");
    // The overview's settings are the user's own record, and it says so.
    EXPECT_NE(o->findChild<QLabel*>("Hvac_Info")->text().indexOf(QString::fromUtf8("påverkar inte beräkningen")), -1);
    // Exhaust air: single or two speed, never stepless.
    EXPECT_TRUE(o->findChild<QRadioButton*>("Fantype_1")->isEnabled());
    EXPECT_FALSE(o->findChild<QRadioButton*>("Fantype_2")->isEnabled());
    // The parts run alike: the whole-day buttons cover the others.
    EXPECT_TRUE(o->findChild<QPushButton*>("Flow_0")->isVisible());
    EXPECT_FALSE(o->findChild<QPushButton*>("Flow_1")->isVisible());
    Shot(*o, "hvac-overview.png");

    Press(*o, "Flow_0");
    HvacAirFlowWindow* f = o->airFlow();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle().toStdString(), "Luftflöde");
    EXPECT_EQ(f->findChild<QLabel*>("TimePeriod")->text().toStdString(), "Hela dygnet");
    EXPECT_FALSE(f->findChild<QLineEdit*>("MaxFlow")->isVisible());
    Type(*f, "HygFlow", "0.6");
    Shot(*f, "hvac-airflow.png");
    Press(*f, "ok");

    // The small dialogs and the losses dialog.
    const std::pair<const char*, const char*> subs[] = {
        {"Exchanger", "Värmeåtervinning"},   {"Command3", "Kyla"},      {"Command2", "Frikyla"},
        {"Command4", "Aktiv nattkyla"},      {"Command6", "Systemets elbehov"},
        {"FanTypeC", "Typ av fläktsystem"},  {"Command1_0", "Inblåsningstemperatur"}};
    for (const auto& [button, title] : subs) {
        Press(*o, button);
        QDialog* d = nullptr;
        for (QDialog* c : o->findChildren<QDialog*>())
            if (c->isVisible() && c->windowTitle() == QString::fromUtf8(title)) d = c;
        ASSERT_NE(d, nullptr) << button;
        Press(*d, "ok");
    }
    Press(*o, "Command5");
    QDialog* losses = Open<QDialog>(*o, "HVAC_Losses");
    ASSERT_NE(losses, nullptr);
    EXPECT_EQ(losses->windowTitle().toStdString(), "Systemets förluster");
    EXPECT_EQ(losses->findChild<QTabWidget*>("SSTab1")->currentIndex(), 2);
    Shot(*losses, "hvac-losses.png");
    Press(*losses, "OK");

    Press(*o, "ok");
    EXPECT_FLOAT_EQ(w->editor().draft().HvacPerUserDay(1).HygFlow1, 0.6f);
    EXPECT_NE(p.ventilation.HvacPerUserDay(1).HygFlow1, 0.6f);
    Press(*w, "OK");
    EXPECT_FLOAT_EQ(p.ventilation.HvacPerUserDay(1).HygFlow1, 0.6f);
}

// What the overview takes is filed with the project: saved, a new project
// in between, and opened again, the values are back.
TEST_F(KlimateControlMenu, TheOverviewsSettingsAreSavedWithTheProject) {
    KlimateControlWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "HvacOverview");
    HvacWindow* o = w->overview();
    ASSERT_NE(o, nullptr);
    Type(*o, "Hour1", "7");
    Type(*o, "Minute2", "45");
    Press(*o, "Flow_0");
    HvacAirFlowWindow* f = o->airFlow();
    ASSERT_NE(f, nullptr);
    Type(*f, "HygFlow", "0,45");
    Press(*f, "ok");
    Press(*o, "ok");
    Press(*w, "OK");
    const KD7_2012_HVAC& taken = session->project().ventilation.HvacPerUserDay(1);
    ASSERT_FLOAT_EQ(taken.HygFlow1, 0.45f);
    ASSERT_EQ(taken.StartTimeHour1, 7);
    ASSERT_EQ(taken.StartTimeMinute2, 45);

    const fs::path file = tmp.path() / "Ventilation.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(session->NewProject());
    ASSERT_NE(session->project().ventilation.HvacPerUserDay(1).HygFlow1, 0.45f);
    ASSERT_TRUE(session->OpenFile(file, false));
    const KD7_2012_HVAC& read = session->project().ventilation.HvacPerUserDay(1);
    EXPECT_FLOAT_EQ(read.HygFlow1, 0.45f);
    EXPECT_EQ(read.StartTimeHour1, 7);
    EXPECT_EQ(read.StartTimeMinute2, 45);

    // The overview opened again shows them.
    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "HvacOverview");
    o = w->overview();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->findChild<QLineEdit*>("Hour1")->text().toStdString(), "7");
    EXPECT_EQ(o->findChild<QLineEdit*>("Minute2")->text().toStdString(), "45");
    Press(*o, "Flow_0");
    ASSERT_NE(o->airFlow(), nullptr);
    EXPECT_EQ(o->airFlow()->findChild<QLineEdit*>("HygFlow")->text().toStdString(), "0.45");
}

}  // namespace
}  // namespace kd7
