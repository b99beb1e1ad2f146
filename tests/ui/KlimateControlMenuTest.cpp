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
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

namespace kd7 {
namespace {

// A number cut to two significant digits as the air-flow dialog shows the
// program's full flow: the exponent is the decimal logarithm cut toward
// zero, so a value under 1 keeps one decimal (0.251 shows as 0.2).
double TwoDigitsStep(double x) { return std::pow(10.0, std::trunc(std::log10(x)) - 1); }
double TwoDigits(double x) { return std::trunc(x / TwoDigitsStep(x)) * TwoDigitsStep(x); }

// The air-flow dialog's full flow chosen by the program, in cfm, cfm/ft² and
// m³/h, by hand, cut to two significant digits from the new office's figures: the supply air carries the
// heat surplus at the highest indoor temperature (24 °C, supply 14 °C),
//   q = (G + ((UA_walls,roof + UA_windows)(T_out − T_max) + UA_ground (T_ground − T_max)) / A)
//       / (1.2156 (T_max − T_supply))   [l/s m²],
// and 1 l/s = 60 min/s × 0.0353083 ft³/l = 2.118498 cfm, 1 m² = 3.28 × 3.28 ft²,
// 1 l/s = 3.6 m³/h.
TEST_F(KlimateControlMenu, TheProgramsFullFlowShowsInCfmPerSquareFootAndCubicMetresByHand) {
    ASSERT_TRUE(test::NewCalculated(*session, KindOffice));
    KD7module& p = session->project();
    VentilationState& v = p.ventilation;
    v.Bv_Systemval(1) = 1;
    v.Lv_MaxTillatenTemp(1, 1) = v.Lv_MaxTillatenTemp(1, 2) = 24;
    v.Lv_BörTemp(1, 1) = v.Lv_BörTemp(1, 2) = 23;
    v.Bl_AC(1) = 1;
    v.Bv_SupplyAirTemp_low(1) = 14;
    ASSERT_TRUE(session->Calculate("test").ok);
    const RunState& r = p.run;
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    const double uaEnvelope = static_cast<double>(r.Bv_UA(6)) + r.Bv_UA(8);
    const int warmest = r.Kl_FtempMax(0);
    const double ground = r.GroundSideTemp(0, 1, warmest);
    double gain = -1e9;
    for (int k = r.Kl_AllClassMin(0); k <= r.Kl_AllClassMax(0); ++k)
        for (int dp = 1; dp <= 2; ++dp) gain = std::max(gain, static_cast<double>(r.Lv_GainPerArea(1, 0, dp, k)));
    const double tMax = 24, supply = 14;
    const double surplus =
        gain + (uaEnvelope * (warmest / 2.0 - tMax) + static_cast<double>(r.Bv_GroundUA) * (ground - tMax)) / area;
    const double q = surplus / (1.2156 * (tMax - supply));
    ASSERT_GT(q, 0.5);

    KlimateControlWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "HvacOverview");
    HvacWindow* o = w->overview();
    ASSERT_NE(o, nullptr);
    Press(*o, "Flow_0");
    HvacAirFlowWindow* f = o->airFlow();
    ASSERT_NE(f, nullptr);
    auto* box = f->findChild<QLineEdit*>("MaxFlow");
    auto* unit = f->findChild<QComboBox*>("SelSortMaxFlow");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(box->isVisible());
    Press(*f, "Auto_flow");
    ASSERT_TRUE(f->findChild<QCheckBox*>("Auto_flow")->isChecked());
    EXPECT_FALSE(box->isEnabled());

    const struct { int sort; double value; } cases[] = {
        {10, q * area * 2.118498},
        {11, q * 2.118498 / (3.28 * 3.28)},
        {7, q * area * 3.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sort);
        // Far enough from a cut that the hand figure's last digits cannot
        // tip the digits shown.
        const double rest = std::fmod(c.value / TwoDigitsStep(c.value), 1.0);
        ASSERT_GT(std::min(rest, 1 - rest), 0.01);
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_Home);
        for (int i = 0; i < c.sort; ++i) QTest::keyClick(unit, Qt::Key_Down);
        ASSERT_EQ(unit->currentIndex(), c.sort);
        const double shown = box->text().replace(',', '.').toDouble();
        EXPECT_NEAR(shown, TwoDigits(c.value), 1e-9 * c.value) << box->text().toStdString();
    }
    Press(*f, "ok");
    Press(*o, "ok");
    Press(*w, "Cancel");
}

// A duct row of the losses dialog with the flow typed in cfm, by hand: the
// air carries C = 1.2156 J/(l·K) × q × A, and a flow of 211.8498 cfm is
// 211.8498 / (60 × 0.0353083) = 100 l/s whatever the floor area, so
// C = 121.56 W/K. Against UA = 121.56 W/K to a fixed 1016 °C the air at 16 °C
// rises halfway, by 500.00 °C (with 2.119 cfm per l/s: 500.06). In l/s the
// same 100 l/s gives the same rise.
TEST_F(KlimateControlMenu, TheLossesDialogsDuctRowTakesAFlowTypedInCfm) {
    KlimateControlWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "HvacOverview");
    HvacWindow* o = w->overview();
    ASSERT_NE(o, nullptr);
    Press(*o, "Command5");
    QDialog* losses = Open<QDialog>(*o, "HVAC_Losses");
    ASSERT_NE(losses, nullptr);
    auto* tabs = losses->findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    Press(*losses, "HeatLossings");
    Press(*losses, "Trans_If_8");
    Type(*losses, "Trans_Val_8", "121.56");
    Type(*losses, "Trans_Temp_8", "1016");
    auto* unit = losses->findChild<QComboBox*>("SelSort");
    ASSERT_NE(unit, nullptr);
    auto* rise = losses->findChild<QLabel*>("V1_8");
    ASSERT_NE(rise, nullptr);
    const std::pair<int, const char*> flows[] = {{10, "211.8498"}, {3, "100"}};
    for (const auto& [sort, typed] : flows) {
        SCOPED_TRACE(sort);
        unit->setFocus();
        QTest::keyClick(unit, Qt::Key_Home);
        for (int i = 0; i < sort; ++i) QTest::keyClick(unit, Qt::Key_Down);
        ASSERT_EQ(unit->currentIndex(), sort);
        Type(*losses, "V2u", typed);
        EXPECT_EQ(rise->text().replace(QChar(','), QChar('.')).toStdString(), "500.00");
    }
    Press(*losses, "OK");
    Press(*o, "ok");
    Press(*w, "Cancel");
}

}  // namespace
}  // namespace kd7
