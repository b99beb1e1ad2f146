// The climate-control system as the user reaches it: the main window's
// "Ventilation" item opens the system-type dialog, its "Ändra Parametrar i
// systemet" the system editor. OK in both stores into the project and
// recalculates; Cancel in the dialog after edits in the editor leaves the
// saved file as it was.
#include "model/ventilation/gui/system/AktivnattkylaWindow.h"
#include "model/ventilation/gui/views/AverageFlowWindow.h"
#include "model/ventilation/gui/system/FanPowerPanelWindow.h"
#include "model/ventilation/gui/system/sfp/SfpDesignWindow.h"
#include "model/ventilation/gui/system/sfp/SfpVariationWindow.h"
#include "model/ventilation/gui/system/SystemEditorExtras.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/system/TemperatureCurveWindow.h"
#include "model/ventilation/gui/overview/VentilationUnitListWindow.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ScheduleEdit.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include "files/SystemTemplate.h"
#include "model/ventilation/SupplyAirCooling.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <UnitSpellings.h>
#include <WindowHands.h>
#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <optional>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;
using test::Shot;
using test::Type;

double Figure(const KD7module& p, const char* section, const char* key) {
    const CalculationSummary s = test::SummaryOf(p, "climate");
    const SummaryFigure* f = s.Find(section, key);
    return f ? f->value : -1e9;
}

struct ClimateSystemMenu : test::DwellingDesktop {

    SystemTypeWindow* open() {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUVkv"), missing.end());
        a->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    SystemEditorWindow* openEditor(SystemTypeWindow& w) {
        Press(w, "WorkMode_0");
        SystemEditorWindow* e = w.systemEditor();
        EXPECT_NE(e, nullptr);
        if (e) { EXPECT_TRUE(e->isVisible()); }
        return e;
    }
};

TEST_F(ClimateSystemMenu, CancelAfterEditsInTheEditorLeavesTheSavedFile) {
    KD7module& p = session->project();
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    ASSERT_FALSE(saved.empty());

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_2");
    EXPECT_EQ(w->editor().kind(1), 2);
    Type(*w, "tvarde_0", "19");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "invalue_5", "40");
    Type(*e, "MaxFlowExc", "3");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->editor().draft().Bv_Verkningsgrad(1), 40);
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 4);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 80);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(ClimateSystemMenu, ALetterInATemperatureBoxIsAMessageAndChangesNothing) {
    KD7module& p = session->project();
    const VentilationState before = p.ventilation;
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "tvarde_0", "2x");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.saidContaining("2x"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());
    Press(*w, "Cancel");
}

TEST_F(ClimateSystemMenu, OkInBothStoresTheValuesAndTheRecalculatedHeatFollowsTheRecovery) {
    KD7module& p = session->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 4);  // a new dwelling has exhaust air

    // A constant-air-volume system with its standard values.
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    Shot(*w, "climate-system-type.png");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 70);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_high(1), 18);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    ASSERT_FLOAT_EQ(p.run.Bv_VerkningsgradRun(1), 70);
    const double te = Figure(p, "design", "ventilation_outdoor_temp");
    const double ti = Figure(p, "design", "indoor_temp");
    const int designClass = static_cast<int>(std::lround(2 * te));
    const double q = p.run.Bv_FlowByClass(1, 1, designClass);  // l/s m² at the design class
    ASSERT_GT(q, 0);
    const double coil70 = Figure(p, "design", "coil");
    const double heat70 = Figure(p, "energy", "heating");

    // The heat recovery from 70 to 40 % in the editor.
    w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("invalue_5")->text(), "70");
    Type(*e, "invalue_5", "40");
    Shot(*e, "climate-system-editor.png");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 40);
    ASSERT_FLOAT_EQ(p.run.Bv_VerkningsgradRun(1), 40);
    ASSERT_FLOAT_EQ(p.run.Bv_FlowByClass(1, 1, designClass), q);

    // At the design point the coil makes up what the exchanger no longer
    // recovers: 30 % of ρc·q·(ti − te), ρc = 1.2156 kJ/m³K. The fans warm
    // the air on both sides by at most their whole rise, SFP / ρc.
    const double lost = 0.30 * 1.2156 * q * (ti - te);
    const double fanRise = p.ventilation.Bv_Fantal(1) / 1.2156;
    const double coil40 = Figure(p, "design", "coil");
    EXPECT_GE(coil40 - coil70, lost - 1e-3);
    EXPECT_LE(coil40 - coil70, 0.30 * 1.2156 * q * (ti - te + fanRise));
    // Over the year the heating grows by more than the design hour's share.
    EXPECT_GT(Figure(p, "energy", "heating"), heat70 + 1);
}

TEST_F(ClimateSystemMenu, TheNewerEditorsUnitListOpensFromTheDialogAndOkKeepsTheUnits) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Command_2018_1");
    auto* l = qobject_cast<VentilationUnitListWindow*>(window->programWindow("VENT_2017"));
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->isVisible());
    auto* list = l->findChild<QListWidget*>("AgregatSelection_List");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "Aggregat 1 CAV (Används ej!)");
    EXPECT_EQ(list->item(1)->text(), "Aggregat 2 CAV (Används ej!)");
    Press(*l, "Add_Command");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(l->findChild<QLineEdit*>("AgregatType_Text")->text(), "Aggregat 3");
    // A name typed without Enter is taken when another unit is chosen.
    Type(*l, "AgregatType_Text", "Kontor");
    list->setCurrentRow(0);
    EXPECT_EQ(list->item(2)->text(), "Kontor CAV (Används ej!)");
    // The unit's settings rename it on Enter; a name without Enter is not taken.
    list->setCurrentRow(1);
    Press(*l, "AgregatType_Command");
    VentilationUnitWindow* u = l->unitWindow();
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->findChild<QLabel*>("ValAvPeriod_Text")->text(), "CAV");
    Type(*u, "AgregatType_Text", "Bostad");
    QTest::keyClick(u->findChild<QLineEdit*>("AgregatType_Text"), Qt::Key_Return);
    Type(*u, "AgregatType_Text", "Forgotten");
    Press(*u, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(list->item(1)->text(), "Bostad CAV (Används ej!)");
    Press(*l, "WeekDevided_Check");
    Press(*l, "Weekend_Command");
    EXPECT_TRUE(l->findChild<QPushButton*>("SummerDef")->isHidden());
    Press(*l, "YearDevided_Check");
    Press(*l, "Winter_Command");
    EXPECT_EQ(l->findChild<QLabel*>("ValAvPeriod_Text")->text(), "Klimathållningssystem - Helg - Vinter");
    // With the year split the periods themselves can be set, over the list.
    ASSERT_FALSE(l->findChild<QPushButton*>("SummerDef")->isHidden());
    Press(*l, "SummerDef");
    QDialog* periods = window->programWindow("SommarDeff");
    ASSERT_NE(periods, nullptr);
    EXPECT_TRUE(periods->isVisible());
    EXPECT_TRUE(periods->isModal());
    periods->reject();
    QCoreApplication::processEvents();
    ASSERT_TRUE(l->isVisible());
    Shot(*l, "ventilation-unit-list.png");
    Press(*l, "Ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("VENT_2017"), nullptr);
    // Opened again, the list shows what Ok kept; the dialog stays open behind it.
    ASSERT_TRUE(w->isVisible());
    Press(*w, "Command_2018_1");
    l = qobject_cast<VentilationUnitListWindow*>(window->programWindow("VENT_2017"));
    ASSERT_NE(l, nullptr);
    list = l->findChild<QListWidget*>("AgregatSelection_List");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "Kontor CAV (Används ej!)");
    Press(*l, "Cancel");
    Press(*w, "Cancel");
}

// A CAV system from the dialog (its standard values), as the night-cooling
// tests start from it.
void ChooseCav(SystemTypeWindow& w) {
    Press(w, "SYSTEMVAL_1");
    Press(w, "ok");
    QCoreApplication::processEvents();
}

double LabelNumber(QWidget& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text().replace(',', '.').toDouble() : -1e9;
}

TEST_F(ClimateSystemMenu, NightCoolingWithAnEmptyOutdoorWindowRunsAsWithoutNightCooling) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ChooseCav(*w);
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);
    // Fans off at night, as a project may hold it: the night then has room
    // for a forced flow.
    p.ventilation.Bv_NightFan(1) = 0;
    session->Calculate("test");
    ASSERT_TRUE(p.results.ResultsCurrent);
    const double coolingOff = Figure(p, "energy", "cooling"), fansOff = Figure(p, "energy", "fans");
    const double heatingOff = Figure(p, "energy", "heating");

    // Active night cooling forces the design flow through the cool nights.
    p.ventilation.Bl_ForcedNightCool(1) = 1;
    session->Calculate("test");
    ASSERT_TRUE(p.results.ResultsCurrent);
    const double coolingOn = Figure(p, "energy", "cooling"), fansOn = Figure(p, "energy", "fans");
    ASSERT_GT(std::fabs(coolingOn - coolingOff) + std::fabs(fansOn - fansOff), 0.01);
    ASSERT_GT(std::fabs(Figure(p, "energy", "heating") - heatingOff), 0.1);
    const NightCoolingSettings before = p.ventilation.AktivNattKyla;
    ASSERT_LT(before.MinTempUte, before.MaxTempUte);

    w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "AktivNattkylaParameter");
    AktivnattkylaWindow* n = e->nightCooling();
    ASSERT_NE(n, nullptr);
    ASSERT_TRUE(n->isVisible());
    const QString low = n->findChild<QLineEdit*>("MinTempUte")->text();
    EXPECT_EQ(QString(low).replace(',', '.').toDouble(), before.MinTempUte);
    // Night cooling only where the outdoor night lies above the lowest and
    // below the highest limit: with both at the lowest, never.
    Type(*n, "MaxTempUte", low);
    Shot(*n, "climate-system-night-cooling.png");
    Press(*n, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(e->nightCooling(), nullptr);
    EXPECT_FLOAT_EQ(w->editor().draft().AktivNattKyla.MaxTempUte, before.MinTempUte);
    EXPECT_TRUE(p.ventilation.AktivNattKyla == before);  // the copy only, until the dialog's OK
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
    EXPECT_FLOAT_EQ(p.ventilation.AktivNattKyla.MaxTempUte, before.MinTempUte);
    EXPECT_FLOAT_EQ(p.ventilation.AktivNattKyla.MinTempUte, before.MinTempUte);
    EXPECT_EQ(p.ventilation.Bl_ForcedNightCool(1), 1);
    EXPECT_EQ(p.ventilation.Bv_NightFan(1), 0);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(Figure(p, "energy", "cooling"), coolingOff, 1e-4);
    EXPECT_NEAR(Figure(p, "energy", "fans"), fansOff, 1e-4);
    EXPECT_NEAR(Figure(p, "energy", "heating"), heatingOff, 1e-4);
}

TEST_F(ClimateSystemMenu, NightCoolingKeptByItsOkIsDroppedByTheDialogsCancel) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ChooseCav(*w);
    const fs::path file = tmp.path() / "Cav.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const NightCoolingSettings before = p.ventilation.AktivNattKyla;

    w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    // Its settings are offered once forced night cooling is ticked.
    Press(*e, "ANK");
    // The panel's Cancel keeps nothing.
    Press(*e, "AktivNattkylaParameter");
    ASSERT_NE(e->nightCooling(), nullptr);
    Type(*e->nightCooling(), "MinTempUte", "5");
    Press(*e->nightCooling(), "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->editor().draft().AktivNattKyla == before);
    // Its OK keeps the change in the copy; the dialog's Cancel drops it.
    Press(*e, "AktivNattkylaParameter");
    ASSERT_NE(e->nightCooling(), nullptr);
    Type(*e->nightCooling(), "MinTempUte", "5");
    Press(*e->nightCooling(), "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->editor().draft().AktivNattKyla.MinTempUte, 5);
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation.AktivNattKyla == before);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(ClimateSystemMenu, TheNightCoolingSettingsWaitForTheirBoxAndTheFanScheduleIsAlwaysThere) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);  // a new dwelling has exhaust air
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QCheckBox*>("ANK")->isChecked());
    EXPECT_FALSE(e->findChild<QPushButton*>("AktivNattkylaParameter")->isVisible());
    // The fan schedule is edited for every kind of system.
    EXPECT_TRUE(e->findChild<QPushButton*>("EditSh")->isEnabled());
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

TEST_F(ClimateSystemMenu, TheTwentyFourHourFlowShowsTheLastRunsHourWeightedMeans) {
    KD7module& p = session->project();
    ASSERT_EQ(p.ventilation.HVACDAY, 0);
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    // The year's mean flow of each day part: Σ q(t)·h(t) / Σ h(t) over the
    // classes, and the 24-hour value of 10 day and 14 night hours.
    double mean[3] = {};
    for (int dp = 1; dp <= 2; ++dp) {
        double qh = 0, h = 0;
        for (int t = -100; t <= 100; ++t) {
            qh += double(p.run.Bv_FlowByClass(1, dp, t)) * p.run.Kv_ClassHours(dp, t);
            h += p.run.Kv_ClassHours(dp, t);
        }
        ASSERT_GT(h, 0);
        mean[dp] = qh / h;
    }
    mean[0] = (10 * mean[1] + 14 * mean[2]) / 24;
    ASSERT_GT(mean[1], 0.1);

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "FanPic");
    AverageFlowWindow* a = e->averageFlow();
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isVisible());
    // Workdays day, night, 24 h; weekends; the week: one user-day type
    // stands for all seven days.
    for (int group = 0; group < 3; ++group) {
        EXPECT_NEAR(LabelNumber(*a, QString("Value_%1").arg(3 * group)), mean[1], 0.006) << group;
        EXPECT_NEAR(LabelNumber(*a, QString("Value_%1").arg(3 * group + 1)), mean[2], 0.006) << group;
        EXPECT_NEAR(LabelNumber(*a, QString("Value_%1").arg(3 * group + 2)), mean[0], 0.006) << group;
    }
    Shot(*a, "climate-system-average-flow.png");
    Press(*a, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(e->averageFlow(), nullptr);
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());

    // The same window from the results menu: Data > "Luftflöde" > "Medelvärden", modal.
    const auto& missing = window->missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUAverageflow"), missing.end());
    QAction* item = window->item("MNUAverageflow");
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    auto* fromMenu = qobject_cast<AverageFlowWindow*>(window->programWindow("AverageFlow"));
    ASSERT_NE(fromMenu, nullptr);
    EXPECT_TRUE(fromMenu->isVisible());
    EXPECT_EQ(fromMenu->windowModality(), Qt::ApplicationModal);
    for (int group = 0; group < 3; ++group) {
        EXPECT_NEAR(LabelNumber(*fromMenu, QString("Value_%1").arg(3 * group)), mean[1], 0.006) << group;
        EXPECT_NEAR(LabelNumber(*fromMenu, QString("Value_%1").arg(3 * group + 1)), mean[2], 0.006) << group;
        EXPECT_NEAR(LabelNumber(*fromMenu, QString("Value_%1").arg(3 * group + 2)), mean[0], 0.006) << group;
    }
    Press(*fromMenu, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("AverageFlow"), nullptr);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(ClimateSystemMenu, AnOutdoorTemperatureControlledFlowRunsTheCurveBetweenItsPoints) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ChooseCav(*w);
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);
    // Class 2t is the outdoor temperature t.
    const double full = p.run.Bv_FlowByClass(1, 1, 40);  // 20 °C by day
    ASSERT_GT(full, 0);
    ASSERT_FLOAT_EQ(p.run.Bv_FlowByClass(1, 1, -10), full);  // -5 °C: a constant flow

    // A minimum flow of 40 % of the maximum at 0 °C and below, the full flow
    // at 10 °C and above.
    ASSERT_EQ(p.ventilation.Bv_FlowSort(5), 0);
    const double low = 0.4 * p.ventilation.Bv_SupplyAirFlow_Max(1);
    w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QPushButton*>("outdtcafSET")->isVisible());
    Type(*e, "invalueMinFlow", "40");
    Press(*e, "outdtcaf");
    Press(*e, "outdtcafSET");
    TemperatureCurveWindow* c = e->curveWindow();
    ASSERT_NE(c, nullptr);
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(c->findChild<QLineEdit*>("SpecialInairValue_2")->text(), "40 %");
    EXPECT_FALSE(c->findChild<QLineEdit*>("SpecialInairValue_2")->isEnabled());
    EXPECT_FALSE(c->findChild<QCheckBox*>("TempRef_Check")->isVisible());
    Type(*c, "SpecialInairValue_0", "0");
    Type(*c, "SpecialInairValue_1", "10");
    Shot(*c, "climate-system-temperature-curve.png");
    Press(*c, "SpecialInairOK");
    QCoreApplication::processEvents();
    EXPECT_EQ(e->curveWindow(), nullptr);
    Press(*e, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ventilation.Bl_AirControlOptionProject(1, 1), 0);  // the copy only, so far
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ventilation.Bl_AirControlOptionProject(1, 1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SpecialInairValueProject(1, 4), 0);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SpecialInairValueProject(1, 5), 10);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_MinFlow(1, 0), 40);
    EXPECT_NEAR(p.ventilation.Bv_MinFlow(1, 1), low, 1e-5);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // By day: B up to C, A from D, a straight line between (5 °C halfway).
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, -10), low, 1e-5);
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, 0), low, 1e-5);
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, 10), (low + full) / 2, 1e-5);
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, 20), full, 1e-5);
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, 40), full, 1e-5);
}

TEST_F(ClimateSystemMenu, TheEditorsCancelDropsTheCurve) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ChooseCav(*w);
    const VentilationState before = p.ventilation;
    w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SpecialInair");
    Press(*e, "SpecialInairSet");
    ASSERT_NE(e->curveWindow(), nullptr);
    EXPECT_TRUE(e->curveWindow()->findChild<QCheckBox*>("TempRef_Check")->isVisible());
    Type(*e->curveWindow(), "SpecialInairValue_3", "12");
    Press(*e->curveWindow(), "TempRef_Check");
    Press(*e->curveWindow(), "SpecialInairOK");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(e->curveState().work[3], 12);
    Press(*e, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->editor().draft().Bv_SpecialInairValueProject(1, 3), before.Bv_SpecialInairValueProject(1, 3));
    EXPECT_EQ(w->editor().draft().Bl_AirControlOptionProject(1, 0), before.Bl_AirControlOptionProject(1, 0));
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == before);
}

// The curve panel's points are figures: the program's decimal sign,
// whichever it is, and read back as the same point.
TEST_F(ClimateSystemMenu, TheCurvePanelShowsItsPointsWithTheProgramsDecimalSign) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ChooseCav(*w);
    p.ventilation.Bv_SpecialInairValueProject(1, 0) = 12.5f;
    p.ventilation.Bl_AirControlOptionProject(1, 0) = 1;
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        w = open();
        ASSERT_NE(w, nullptr);
        SystemEditorWindow* e = openEditor(*w);
        ASSERT_NE(e, nullptr);
        Press(*e, "SpecialInairSet");
        TemperatureCurveWindow* c = e->curveWindow();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->findChild<QLineEdit*>("SpecialInairValue_0")->text().toStdString(), std::string("12") + sign + "5");
        Press(*c, "SpecialInairOK");
        QCoreApplication::processEvents();
        EXPECT_FLOAT_EQ(e->curveState().work[0], 12.5f);
        Press(*e, "Cancel");
        QCoreApplication::processEvents();
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
    }
}

QString LabelText(QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text() : QString();
}

TEST_F(ClimateSystemMenu, KindTemperatureAndFlowReachTheProjectAndTheDesignPowersSwitchUnits) {
    KD7module& p = session->project();
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    // The design heating power as the design-power window shows it.
    const double heat = DesignPowerAsShown(p.supply.DesignPowerSettings,
                                           DesignPowerSources{p.building, p.ventilation, p.run, p.results.YearResultSet})
                            .total;
    ASSERT_GT(heat, 1);
    auto hundredths = [](double x) { return std::round(x * 100) / 100; };

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The last run's design heating, W/m² and kW over the floor area, with
    // two decimals as the design-power window shows it; a dwelling without
    // cooling needs none.
    EXPECT_NEAR(LabelNumber(*w, "dimheat"), hundredths(heat), 1e-6);
    EXPECT_EQ(LabelText(*w, "dimcool"), "0");
    Press(*w, "SYSTEMVAL_1");
    Type(*w, "tvarde_1", "26");
    Type(*w, "tvarde_2", "25");
    // Ventilating with the design flow: ρc · q · (26 − Ts), 1.2156 kJ/m³K.
    const VentilationState& d = w->editor().draft();
    const double vent = 1.2156 * d.Bv_SupplyAirFlow_Dim(1) * (26 - d.Bv_SupplyAirTemp_low(1));
    ASSERT_GT(vent, 1);
    EXPECT_NEAR(LabelNumber(*w, "ventcool"), hundredths(vent), 1e-6);
    const QString perArea[3] = {LabelText(*w, "dimcool"), LabelText(*w, "ventcool"), LabelText(*w, "dimheat")};
    Press(*w, "sort_1");
    EXPECT_EQ(LabelText(*w, "sorttext_0"), "kW");
    EXPECT_NEAR(LabelNumber(*w, "dimheat"), hundredths(heat * area / 1000), 1e-6);
    EXPECT_NEAR(LabelNumber(*w, "ventcool"), hundredths(vent * area / 1000), 1e-6);
    for (int i = 0; i < 10; ++i) {
        Press(*w, "sort_0");
        Press(*w, "sort_1");
    }
    EXPECT_NEAR(LabelNumber(*w, "dimheat"), hundredths(heat * area / 1000), 1e-6);
    // The extra cooling typed in kW is kept per m².
    Type(*w, "komcool_0", "3");
    Press(*w, "sort_0");
    EXPECT_EQ(LabelText(*w, "dimcool"), perArea[0]);
    EXPECT_EQ(LabelText(*w, "ventcool"), perArea[1]);
    EXPECT_EQ(LabelText(*w, "dimheat"), perArea[2]);
    EXPECT_EQ(LabelText(*w, "sorttext_3"), "W/m²");
    EXPECT_NEAR(w->findChild<QLineEdit*>("komcool_0")->text().toDouble(), 3000 / area, 1e-3);
    // Beside it: the run does not read it.
    const QLabel* auxInfo = w->findChild<QLabel*>("AuxCool_Info");
    ASSERT_NE(auxInfo, nullptr);
    EXPECT_NE(auxInfo->text().indexOf(QString::fromUtf8("påverkar inte beräkningen")), -1);
    Shot(*w, "climate-system-design-powers.png");

    // A temperature here and a flow in the editor; OK in both.
    Type(*w, "tvarde_0", "20");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "MaxFlowExc", "3");
    // The typed flow, not the one the cooling need asks for.
    if (e->findChild<QCheckBox*>("Auto_flow")->isChecked()) Press(*e, "Auto_flow");
    Type(*e, "invalue_0", "15");
    EXPECT_EQ(e->findChild<QLineEdit*>("invalue_3")->text(), "15");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 20);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 26);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_BörTemp(1, 1), 25);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirFlow_Max(1), 3);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_high(1), 15);
    EXPECT_NEAR(p.ventilation.Bv_KomCool(1), 3000 / area, 1e-3);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The typed maximum is the design flow.
    EXPECT_EQ(p.ventilation.Bl_UserFlowSel(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirFlow_Dim(1), 3);
}

TEST_F(ClimateSystemMenu, LeavingTheColdOutdoorLimitAboveTheWarmOneMovesTheWarmOne) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "invalue_4", "18");
    Type(*e, "invalue_2", "22");
    QTest::keyClick(e->findChild<QLineEdit*>("invalue_2"), Qt::Key_Return);
    EXPECT_EQ(e->findChild<QLineEdit*>("invalue_4")->text(), "22");
    // A fan-curve point not given shows "-" with its box set.
    Press(*e, "SFP_FlowData_MCH_2");
    EXPECT_EQ(e->findChild<QLineEdit*>("SFP_FlowData_M_2")->text(), "-");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    KD7module& p = session->project();
    EXPECT_FLOAT_EQ(p.ventilation.Bv_UteTempMin_inblås(1), 22);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_UteTempMax_inblås(1), 22);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SFP_FlowData2(1), -999);
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("SFP_FlowData_M_2")->text(), "-");
    EXPECT_TRUE(e->findChild<QCheckBox*>("SFP_FlowData_MCH_2")->isChecked());
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

std::optional<Shema> FanSchedule(const ShemaGrupp& g, int u) {
    const ScheduleKey k = ScheduleEditModel::FanKey(u);
    if (const Shema* s = g.FindShema(k.userDay, k.kind, k.season, k.room)) return *s;
    return std::nullopt;
}

TEST_F(ClimateSystemMenu, CancelAfterChangingEveryFieldLeavesTheProjectAndTheFanSchedules) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ChooseCav(*w);
    // A workday and a holiday fan schedule that the split toggle would make equal.
    ShemaGrupp& gs = session->services().settings.GS();
    ShemaGruppMessages msg{ui, {}};
    for (int u = 1; u <= 2; ++u) {
        const ScheduleKey k = ScheduleEditModel::FanKey(u);
        Shema& s = gs.LShema(k.userDay, k.kind, k.season, k.room, msg);
        s.Namn = u == 1 ? "Vardag" : "Helg";
        s.Vag = true;
    }
    const std::optional<Shema> fans[2] = {FanSchedule(gs, 1), FanSchedule(gs, 2)};
    const fs::path file = tmp.path() / "Cav.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const VentilationState ventilation = p.ventilation;
    const BuildingInput building = p.building;

    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "workholi");
    Press(*w, "sort_1");
    Type(*w, "komcool_0", "9");
    for (const char* box : {"tvarde_0", "tvarde_10", "tvarde_1", "tvarde_11", "tvarde_2", "tvarde_12"})
        Type(*w, box, "23");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    int typed = 0;
    for (QLineEdit* box : e->findChildren<QLineEdit*>()) {
        if (!box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
        Type(*e, box->objectName().toUtf8().constData(), "7");
        ++typed;
    }
    EXPECT_GE(typed, 12);
    e->findChild<QComboBox*>("SelSortMaxFlow")->setCurrentIndex(2);
    for (QCheckBox* box : e->findChildren<QCheckBox*>())
        if (box->isVisible() && box->isEnabled()) Press(*e, box->objectName().toUtf8().constData());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    ASSERT_EQ(w->systemEditor(), nullptr);
    EXPECT_FALSE(w->editor().draft() == p.ventilation);  // the copy holds the edits
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == ventilation);
    EXPECT_TRUE(p.building == building);
    EXPECT_EQ(FanSchedule(gs, 1), fans[0]);
    EXPECT_EQ(FanSchedule(gs, 2), fans[1]);
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(ClimateSystemMenu, TheSplitToggleMakesTheHolidayFanScheduleTheWorkdaysOnOk) {
    ShemaGrupp& gs = session->services().settings.GS();
    ShemaGruppMessages msg{ui, {}};
    for (int u = 1; u <= 2; ++u) {
        const ScheduleKey k = ScheduleEditModel::FanKey(u);
        Shema& s = gs.LShema(k.userDay, k.kind, k.season, k.room, msg);
        s.Namn = u == 1 ? "Vardag" : "Helg";
        s.Vag = true;
    }
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "workholi");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
    ASSERT_TRUE(FanSchedule(gs, 2).has_value());
    EXPECT_EQ(FanSchedule(gs, 2)->Namn, "Vardag");
    EXPECT_EQ(session->project().ventilation.HVACDAY, 1);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A box's number, in the program's decimal sign or a point.
double Number(QWidget& w, const char* box) {
    auto* e = w.findChild<QLineEdit*>(box);
    return e ? e->text().replace(',', '.').toDouble() : -1e9;
}

TEST_F(ClimateSystemMenu, AFullFlowTypedInCubicMetresPerHourReachesTheRun) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    // The flow given by hand, not by the cooling need.
    auto* autoFlow = e->findChild<QCheckBox*>("Auto_flow");
    ASSERT_NE(autoFlow, nullptr);
    if (autoFlow->isVisible() && autoFlow->isChecked()) Press(*e, "Auto_flow");
    ASSERT_FALSE(autoFlow->isChecked());
    // The unit list converts the shown flow: the stored l/s m² × A × 3.6.
    auto* sort = e->findChild<QComboBox*>("SelSortMaxFlow");
    ASSERT_NE(sort, nullptr);
    const double before = Number(*e, "invalueMaxFlow");
    sort->setCurrentIndex(7);
    emit sort->activated(7);
    EXPECT_NEAR(Number(*e, "MaxFlowExc"), before * area * 3.6, 0.005);
    // 2 l/s m² typed in m³/h: its companion shows 2.
    const QString typed = QString::number(2 * area * 3.6, 'f', 2);
    Type(*e, "MaxFlowExc", typed);
    EXPECT_NEAR(Number(*e, "invalueMaxFlow"), 2, 1e-5);
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_NEAR(p.ventilation.Bv_SupplyAirFlow_Max(1), 2, 1e-5);
    EXPECT_EQ(p.ventilation.Bl_FlowSortProject(1, 1), 7);
    EXPECT_EQ(p.ventilation.Bs_FlowTextProject(1, 1), typed.toStdString());
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // A constant air volume runs its full flow through the day.
    const int designClass = static_cast<int>(std::lround(2 * Figure(p, "design", "ventilation_outdoor_temp")));
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, designClass), 2, 1e-4);

    // Reopened, the box shows the typed text in its unit.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("MaxFlowExc")->text(), typed);
    EXPECT_EQ(e->findChild<QComboBox*>("SelSortMaxFlow")->currentIndex(), 7);
    // The needed flow of a constant air volume: the flow for the highest
    // temperature worked out with the dialog's values.
    ScriptedRunContext ctx;
    const std::optional<double> needed =
        MaxTempFlowOfLastRun(p, w->editor().draft(), 1, &session->services().settings.GS(), ctx);
    ASSERT_TRUE(needed);
    EXPECT_NEAR(Number(*e, "FlodesVisning_0"), *needed, 1e-5);
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemMenu, TheFanPowerPanelsSfpReachesTheProjectAndTheFanElectricity) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    // A fixed full flow, so that only the fans' SFP changes below.
    auto* autoFlow = e->findChild<QCheckBox*>("Auto_flow");
    if (autoFlow->isVisible() && autoFlow->isChecked()) Press(*e, "Auto_flow");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    const double sfp1 = p.ventilation.Bv_Fantal(1);
    const double fans1 = Figure(p, "energy", "fans");
    ASSERT_GT(sfp1, 0);
    ASSERT_GT(fans1, 0);

    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SFPAdvancedCom");
    FanPowerPanelWindow* f = e->fanPanel();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    // The speed-controlled fan's exponent goes into a disabled box.
    Press(*f, "SFP_ExponentType_M_2");
    auto* n = f->findChild<QLineEdit*>("SFP_Exponent_M");
    ASSERT_NE(n, nullptr);
    EXPECT_FALSE(n->isEnabled());
    EXPECT_EQ(n->text().replace(',', '.'), "2.5");
    // Typing in the panel's second view changes the editor's box and the
    // curve's full-flow point.
    Type(*f, "Fantal2", "1.5");
    EXPECT_EQ(e->findChild<QLineEdit*>("fantal")->text(), "1.5");
    EXPECT_EQ(f->findChild<QLineEdit*>("SFP_FlowData_M_0")->text(), "1.5");
    // Val1 = 0: SFP(0.5) = 1.5 · 0.5^2.5 = 0.265.
    Type(*f, "SFP_ZeroFlow_M", "0");
    EXPECT_EQ(f->findChild<QLabel*>("SFPSpechelp_M_0")->text().replace(',', '.'), "0.3");
    EXPECT_EQ(f->findChild<QLabel*>("SFPSpechelp_M_3")->text().replace(',', '.'), "0.0");
    Press(*f, "SpecFanOk");
    EXPECT_TRUE(f->isVisible());
    Shot(*f, "climate-system-fan-power.png");
    Press(*f, "SpecFanCancel");
    EXPECT_FALSE(f->isVisible());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Fantal(1), 1.5f);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The fans' electricity is SFP × flow × hours: the same flows and hours
    // at 1.5 instead of the standard SFP.
    EXPECT_NEAR(Figure(p, "energy", "fans") / fans1, 1.5 / sfp1, 1e-4);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemMenu, TheTwentyFourHourPatternFollowsTheTypedFlows) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    auto* autoFlow = e->findChild<QCheckBox*>("Auto_flow");
    if (autoFlow->isVisible() && autoFlow->isChecked()) Press(*e, "Auto_flow");
    e->findChild<QComboBox*>("SelSortMaxFlow")->setCurrentIndex(0);
    emit e->findChild<QComboBox*>("SelSortMaxFlow")->activated(0);
    Type(*e, "MaxFlowExc", "2");
    Type(*e, "invalueHygNight_0", "0.5");
    const FanDayDiagram d = e->fanDay();
    ASSERT_TRUE(d.drawn);
    // The constant air volume's standard: no two-speed fan; with the fans
    // running at night the night is at the full flow, else at the hygiene
    // flow, 0.5 / 2 = 25 %; the day at the full flow.
    const VentilationState& v = w->editor().draft();
    ASSERT_EQ(v.Bl_TwoFlow(1), 0);
    const double night = v.Bv_NightFan(1) == 1 ? 100 : 25;
    ASSERT_GE(d.lines.size(), 5u);
    EXPECT_EQ(d.lines[0], (FlowLine{0, night, 80, night, FlowColour::Black}));
    EXPECT_EQ(d.lines[1], (FlowLine{180, night, 240, night, FlowColour::Black}));
    EXPECT_EQ(d.lines[d.lines.size() - 3], (FlowLine{80, 100, 180, 100, FlowColour::Black}));
    Shot(*e, "climate-system-24-hour-flow.png");
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemMenu, TheUnbalancedFlowCalculatorShowsTheEfficiencyAndChangesNothing) {
    const VentilationState project = session->project().ventilation;
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "extrem_knapp");
    QDialog* u = e->findChild<QDialog*>("UnbalFlows");
    ASSERT_NE(u, nullptr);
    Type(*u, "SF", "100");
    Type(*u, "EF", "50");
    Type(*u, "Eff", "75");
    // Counterflow, NTU 3 and half the flow on one side: 48.7 %.
    EXPECT_TRUE(u->findChild<QLabel*>("reslab")->text().replace(',', '.').contains("48.7%"));
    const VentilationState copy = w->editor().draft();
    Press(*u, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->editor().draft() == copy);
    Press(*e, "Cancel");
    Press(*w, "Cancel");
    EXPECT_TRUE(session->project().ventilation == project);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A constant air volume with 2 l/s m² full flow and 0.5 l/s m² at night,
// given by hand.
void FixedCavFlows(SystemEditorWindow& e) {
    auto* autoFlow = e.findChild<QCheckBox*>("Auto_flow");
    if (autoFlow->isVisible() && autoFlow->isChecked()) Press(e, "Auto_flow");
    auto* sort = e.findChild<QComboBox*>("SelSortMaxFlow");
    sort->setCurrentIndex(0);
    emit sort->activated(0);
    Type(e, "MaxFlowExc", "2");
    Type(e, "invalueHygNight_0", "0.5");
}

void SetBox(QWidget& w, const char* name, bool on) {
    auto* b = w.findChild<QCheckBox*>(name);
    ASSERT_NE(b, nullptr) << name;
    if (b->isChecked() != on) Press(w, name);
    EXPECT_EQ(b->isChecked(), on) << name;
}

// A constant air volume at 2 l/s m² by day and `night` l/s m² by night,
// the fans' night operation off; gives the fans' electricity (-1 where a
// window did not open).
double FanEnergyAtNightFlow(ClimateSystemMenu& desk, const char* night) {
    const KD7module& p = desk.session->project();
    SystemTypeWindow* w = desk.open();
    EXPECT_NE(w, nullptr);
    if (!w) return -1.0;
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = desk.openEditor(*w);
    EXPECT_NE(e, nullptr);
    if (!e) return -1.0;
    FixedCavFlows(*e);
    Type(*e, "invalueHygNight_0", night);
    SetBox(*e, "TwoFS", false);
    SetBox(*e, "nightfan_0", false);
    // Each press handles what it posted: the dialogs are closed and the run done.
    Press(*e, "ok");
    Press(*w, "ok");
    EXPECT_TRUE(p.results.ResultsCurrent);
    return Figure(p, "energy", "fans");
}

TEST_F(ClimateSystemMenu, NightOperationOfTheFansReachesTheRunsNightFlow) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    FixedCavFlows(*e);
    SetBox(*e, "TwoFS", false);
    SetBox(*e, "nightfan_0", false);
    EXPECT_FALSE(e->findChild<QCheckBox*>("FFnatt")->isVisible());
    // Fans off at night: the night at the hygiene flow, 0.5 / 2 = 25 %.
    FanDayDiagram d = e->fanDay();
    ASSERT_GE(d.lines.size(), 2u);
    EXPECT_EQ(d.lines[0], (FlowLine{0, 25, 80, 25, FlowColour::Black}));
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.ventilation.Bv_NightFan(1), 0);
    // At the design class no cooling drives the flow: the night runs the
    // hygiene flow, the day the full flow.
    const int designClass = static_cast<int>(std::lround(2 * Figure(p, "design", "ventilation_outdoor_temp")));
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 1, designClass), 2, 1e-4);
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 2, designClass), 0.5, 1e-4);
    const double heatOff = Figure(p, "energy", "heating");

    // Fans at night: the night runs the full flow too, and the heating rises.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    SetBox(*e, "nightfan_0", true);
    d = e->fanDay();
    EXPECT_EQ(d.lines[0], (FlowLine{0, 100, 80, 100, FlowColour::Black}));
    Shot(*e, "climate-system-night-operation.png");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.ventilation.Bv_NightFan(1), 1);
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 2, designClass), 2, 1e-4);
    EXPECT_GT(Figure(p, "energy", "heating"), heatOff);

    // The two-speed fan shows "only the minimum flow at night", which hides
    // night operation and the break point; Cancel keeps none of it.
    const fs::path file = tmp.path() / "Natt.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);
    const VentilationState before = p.ventilation;
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    SetBox(*e, "TwoFS", true);
    EXPECT_TRUE(e->findChild<QCheckBox*>("FFnatt")->isVisible());
    EXPECT_TRUE(e->findChild<QLineEdit*>("invalue_8")->isVisible());
    EXPECT_FALSE(e->findChild<QCheckBox*>("outdtcaf")->isEnabled());
    SetBox(*e, "FFnatt", true);
    EXPECT_FALSE(e->findChild<QCheckBox*>("nightfan_0")->isVisible());
    EXPECT_FALSE(e->findChild<QLineEdit*>("invalue_8")->isVisible());
    SetBox(*e, "FFnatt", false);
    EXPECT_TRUE(e->findChild<QCheckBox*>("nightfan_0")->isVisible());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(w->editor().draft().Bl_TwoFlow(1), 1);
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == before);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
}

TEST_F(ClimateSystemMenu, TheFanPowerPanelsCurveIsStoredWithTheSystemAndItsTemplate) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SFPAdvancedCom");
    FanPowerPanelWindow* f = e->fanPanel();
    ASSERT_NE(f, nullptr);
    // The curve is kept and drawn, and the panel says it leaves the result.
    const QLabel* info = f->findChild<QLabel*>("SFP_Curve_Info");
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->text().indexOf(QString::fromUtf8("påverkar inte beräkningen")), -1);
    Press(*f, "SFP_ExponentType_M_2");
    Type(*f, "SFP_ZeroFlow_M", "0.3");
    Press(*f, "SpecFanCancel");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SFP_ZeroFlow(1), 0.3f);
    EXPECT_EQ(p.ventilation.Bv_SFP_ExponentType(1), 2);
    // The speed-controlled exponent is kept whole: 2.5, not 2.
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SFP_Exponent(1), 2.5f);
    EXPECT_EQ(p.ventilation.Bv_SFP_ExponentOn(1), 2);

    // Reopened, the panel shows the stored curve: SFP(0.5) =
    // SFP · (0.3 + 0.7 · 0.5^2.5) = 0.424 SFP.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SFPAdvancedCom");
    f = e->fanPanel();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->findChild<QLineEdit*>("SFP_ZeroFlow_M")->text().replace(',', '.'), "0.3");
    EXPECT_TRUE(f->findChild<QRadioButton*>("SFP_ExponentType_M_2")->isChecked());
    const double sfp = p.ventilation.Bv_Fantal(1);
    EXPECT_NEAR(f->findChild<QLabel*>("SFPSpechelp_M_0")->text().replace(',', '.').toDouble(),
                std::round(sfp * (0.3 + 0.7 * std::pow(0.5, 2.5)) * 10) / 10, 1e-9);
    Press(*f, "SpecFanCancel");
    Press(*e, "Cancel");
    Press(*w, "Cancel");

    // A climate-control template carries the curve to another system.
    SystemTemplateCopy c;
    c.edit = p.ventilation;
    VentilationState project = p.ventilation;
    const auto bytes = WriteTemplateFile("Kurva", c, project);
    SystemTemplateCopy read;
    VentilationState into;
    ASSERT_TRUE(ReadTemplateFile(bytes, read, into, false, ui).has_value());
    EXPECT_FLOAT_EQ(read.edit.Bv_SFP_ZeroFlow(1), 0.3f);
    EXPECT_FLOAT_EQ(read.edit.Bv_SFP_Exponent(1), 2.5f);
    EXPECT_EQ(read.edit.Bv_SFP_ExponentType(1), 2);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemMenu, AHygieneNightFlowTypedInLitresPerSecondReachesTheRun) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    FixedCavFlows(*e);
    SetBox(*e, "TwoFS", false);
    SetBox(*e, "nightfan_0", false);
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    // 0.4 l/s m² typed as the whole building's l/s; its box in l/s m²
    // follows, and in m³/h it shows × 3.6.
    auto* sort = e->findChild<QComboBox*>("SelSortHygNight_0");
    ASSERT_NE(sort, nullptr);
    sort->setCurrentIndex(3);
    emit sort->activated(3);
    const QString typed = QString::number(0.4 * area, 'f', 2);
    Type(*e, "HygNightExc_0", typed);
    EXPECT_NEAR(Number(*e, "invalueHygNight_0"), 0.4, 1e-5);
    // The 24-hour pattern takes the flow in l/s m²: 0.4 / 2 = 20 %.
    EXPECT_EQ(e->fanDay().lines[0], (FlowLine{0, 20, 80, 20, FlowColour::Black}));
    sort->setCurrentIndex(7);
    emit sort->activated(7);
    EXPECT_NEAR(Number(*e, "HygNightExc_0"), 0.4 * area * 3.6, 0.006);
    sort->setCurrentIndex(3);
    emit sort->activated(3);
    Type(*e, "HygNightExc_0", typed);
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(p.ventilation.Bv_HygienFlow(1, 2), 0.4, 1e-5);
    EXPECT_EQ(p.ventilation.Bl_FlowSortProject(1, 4), 3);
    EXPECT_EQ(p.ventilation.Bs_FlowTextProject(1, 4), typed.toStdString());
    // Fans off at night and no cooling at the design class: the night runs
    // the hygiene flow.
    const int designClass = static_cast<int>(std::lround(2 * Figure(p, "design", "ventilation_outdoor_temp")));
    EXPECT_NEAR(p.run.Bv_FlowByClass(1, 2, designClass), 0.4, 1e-4);

    // Reopened, the box shows the text in its unit.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("HygNightExc_0")->text(), typed);
    EXPECT_EQ(e->findChild<QComboBox*>("SelSortHygNight_0")->currentIndex(), 3);
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemMenu, TheSfpEditorsBreakPointHalvesTheFanPowerAtTheNightsHygieneFlow) {
    KD7module& p = session->project();
    auto run = [&](const char* night) { return FanEnergyAtNightFlow(*this, night); };
    const double withNight = run("0.5");
    const double dayOnly = run("0");
    ASSERT_GT(withNight, dayOnly);
    ASSERT_GT(dayOnly, 0);
    const double sfp = p.ventilation.Bv_Fantal(1);

    // The SFP editor: linear with the lowest SFP, half the design SFP, up to
    // 1 l/s m²; the day's 2 l/s m² is the design flow.
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "invalueHygNight_0", "0.5");
    Press(*e, "SFP_set");
    SfpDesignWindow* s = e->sfpEditor();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isVisible());
    auto* mode = s->findChild<QComboBox*>("SelectSFPMode");
    ASSERT_NE(mode, nullptr);
    mode->setCurrentIndex(1);
    emit mode->activated(1);
    Type(*s, "BreakFlow_", "1");
    Type(*s, "BreakSFP_", QString::number(sfp / 2));
    // A test flow below the break: the lowest SFP.
    Type(*s, "TestFlöde", "0.5");
    EXPECT_TRUE(s->findChild<QLabel*>("TestResultat")->text().contains(QString::number(sfp / 2, 'f', 2)));
    EXPECT_TRUE(s->diagram().shown);
    Shot(*s, "climate-system-sfp-editor.png");
    // OK hands the design SFP back, not the test's.
    Press(*s, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(e->findChild<QLineEdit*>("fantal")->text().replace(',', '.').toFloat(), static_cast<float>(sfp));
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.ventilation.Bv_FanControl(1, 0), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_FanControlData(1, 1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_FanControlData(1, 2), static_cast<float>(sfp / 2));
    // The day at the design flow keeps its SFP; the night's hygiene flow,
    // below the break, runs at half of it: half the night's share.
    EXPECT_NEAR(Figure(p, "energy", "fans"), dayOnly + (withNight - dayOnly) / 2, 0.002 * withNight);

    // The fan-law mode with its highest SFP, ten times the design SFP: the
    // day at the design flow keeps its power (the run read the highest SFP,
    // not the hidden break flow of 0), the night's hygiene flow takes less.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SFP_set");
    s = e->sfpEditor();
    ASSERT_NE(s, nullptr);
    // The linear mode's break flow cleared first: the fan-law mode hides it.
    Type(*s, "BreakFlow_", "0");
    mode = s->findChild<QComboBox*>("SelectSFPMode");
    mode->setCurrentIndex(4);
    emit mode->activated(4);
    EXPECT_FALSE(s->findChild<QLineEdit*>("BreakFlow_")->isVisible());
    Press(*s, "ok");
    QCoreApplication::processEvents();
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.ventilation.Bv_FanControl(1, 0), 4);
    EXPECT_NEAR(p.ventilation.Bv_FanControlData(1, 1), 10 * sfp, 1e-4);
    const double fanLaw = Figure(p, "energy", "fans");
    EXPECT_GT(fanLaw, 0.999 * dayOnly);
    EXPECT_LT(fanLaw, withNight);

    // Cancel in the SFP editor and in the dialog changes nothing.
    const VentilationState before = p.ventilation;
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SFP_set");
    s = e->sfpEditor();
    ASSERT_NE(s, nullptr);
    mode = s->findChild<QComboBox*>("SelectSFPMode");
    EXPECT_EQ(mode->currentIndex(), 4);
    mode->setCurrentIndex(6);
    emit mode->activated(6);
    Press(*s, "Cancel");
    QCoreApplication::processEvents();
    Press(*e, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(w->editor().draft().Bv_FanControl(1, 0), 4);
    Press(*w, "Cancel");
    EXPECT_TRUE(p.ventilation == before);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(ClimateSystemMenu, TheOlderSfpEditorsLowFlowInAirChangesHalvesTheNightsFanPower) {
    KD7module& p = session->project();
    auto run = [&](const char* night) { return FanEnergyAtNightFlow(*this, night); };
    const double withNight = run("0.5");
    const double dayOnly = run("0");
    ASSERT_GT(withNight, dayOnly);
    const double sfp = p.ventilation.Bv_Fantal(1);
    const double area = p.building.Bv_Totalyta, volume = p.building.Bv_VOLYM;
    ASSERT_GT(volume, 0);

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "invalueHygNight_0", "0.5");
    Press(*e, "SFP_set");
    ASSERT_NE(e->sfpEditor(), nullptr);
    Press(*e->sfpEditor(), "Old");
    SfpVariationWindow* o = e->sfpVariation();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->isVisible());
    auto* mode = o->findChild<QComboBox*>("SelectSFPMode");
    mode->setCurrentIndex(1);
    emit mode->activated(1);
    Type(*o, "SFPV0", QString::number(sfp / 2));
    // The low flow of 1 l/s m² typed as air changes: 1 · A · 3.6 / V.
    auto* sort = o->findChild<QComboBox*>("LowFlowSort");
    sort->setCurrentIndex(8);
    emit sort->activated(8);
    Type(*o, "SFPV1", QString::number(area * 3.6 / volume, 'f', 4));
    EXPECT_NEAR(o->editor().lowFlowValue(), 1, 1e-3);
    EXPECT_TRUE(o->diagram().shown);
    Shot(*o, "climate-system-sfp-variation.png");
    Press(*o, "ok");
    QCoreApplication::processEvents();
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.ventilation.Bv_FanControl(1, 0), 1);
    EXPECT_NEAR(p.ventilation.Bv_FanControlData(1, 1), 1, 1e-3);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_FanControlData(1, 2), static_cast<float>(sfp / 2));
    // The night's hygiene flow below the low flow runs at half the SFP.
    EXPECT_NEAR(Figure(p, "energy", "fans"), dayOnly + (withNight - dayOnly) / 2, 0.002 * withNight);

    // Its Cancel hands nothing to the system editor.
    const VentilationState before = p.ventilation;
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SFP_set");
    Press(*e->sfpEditor(), "Old");
    o = e->sfpVariation();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->findChild<QComboBox*>("SelectSFPMode")->currentIndex(), 1);
    Type(*o, "SFPV0", "9");
    Press(*o, "Cancel");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(w->editor().draft().Bv_FanControlData(1, 2), static_cast<float>(sfp / 2));
    Press(*w, "Cancel");
    EXPECT_TRUE(p.ventilation == before);
}

// The "?" beside a kind, the airing button and the set-point row shows its
// text in the information window; the cooling systems' help waits for a
// cooling requirement, and the set point's stands with its row.
TEST_F(ClimateSystemMenu, TheHelpButtonsShowTheirTextsInTheInformationWindow) {
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    const std::pair<const char*, int> help[] = {{"hlp_1", 3375}, {"hlp_4", 3378}, {"hlp_5", 3379}};
    for (const auto& [name, textNr] : help) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isVisible()) << name;
        const std::string expected = texts->Strings(textNr);
        ASSERT_FALSE(expected.empty());
        b->click();
        EXPECT_TRUE(ui.saidContaining(expected)) << name;
    }
    // A CAV system lets the user switch the cooling requirement.
    Press(*w, "SYSTEMVAL_1");
    auto* cool = w->findChild<QCheckBox*>("coolon");
    ASSERT_NE(cool, nullptr);
    ASSERT_TRUE(cool->isEnabled());
    for (bool on : {true, false}) {
        if (cool->isChecked() != on) cool->click();
        ASSERT_EQ(cool->isChecked(), on);
        for (const char* name : {"hlp_2", "hlp_3"}) EXPECT_EQ(w->findChild<QPushButton*>(name)->isEnabled(), on) << name;
        EXPECT_EQ(w->findChild<QPushButton*>("hlp_10")->isVisible(),
                  w->findChild<QWidget*>("SetLabel")->isVisible()) << on;
    }
    Press(*w, "Cancel");
}

// A lowest temperature above the maximum is put to the user in the choice
// box at OK: three repairs, the fourth option never shown, the last gives
// up. The swap stores the two the other way round; giving up, or closing
// the box, leaves the dialog open and the project as it was.
TEST_F(ClimateSystemMenu, ALowestTemperatureAboveTheMaximumIsAskedInTheChoiceBox) {
    KD7module& p = session->project();
    auto T = [this](int n) { return QString::fromStdString(texts->Strings(n)); };
    struct Case {
        const char* what;
        int answer;  // the option clicked; -1 closes the box
        bool stored;
    };
    const Case cases[] = {{"give up", 4, false}, {"closed", -1, false}, {"swap", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const VentilationState before = p.ventilation;
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        Press(*w, "SYSTEMVAL_1");
        auto* cool = w->findChild<QCheckBox*>("coolon");
        ASSERT_NE(cool, nullptr);
        if (!cool->isChecked()) cool->click();
        ASSERT_TRUE(cool->isChecked());
        Type(*w, "tvarde_0", "23");
        Type(*w, "tvarde_1", "21");
        Type(*w, "tvarde_2", "22");
        fixit.asked.clear();
        fixit.answers = {c.answer};
        Press(*w, "ok");
        QCoreApplication::processEvents();
        ASSERT_GE(fixit.asked.size(), 1);
        const test::FixitWatch::Asked& a = fixit.asked.front();
        EXPECT_EQ(a.text, T(3357));
        EXPECT_EQ(a.shown, (QStringList{T(3358), T(3359), T(3360), QString(), T(3361)}));
        if (!c.stored) {
            EXPECT_EQ(fixit.asked.size(), 1);
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(p.ventilation == before);
            EXPECT_FALSE(session->Changed());
            Press(*w, "Cancel");
            QCoreApplication::processEvents();
            continue;
        }
        EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
        EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 21);
        EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 23);
        EXPECT_TRUE(session->Changed());
    }
}

// A supply-air temperature above the lowest day temperature: the first
// repair raises each day temperature below the warmer supply air to it, the
// second lowers each supply-air temperature above the lowest day temperature
// to it, and each option's text says which. Lowest 18, highest 26, setpoint
// 24 °C; supply air 21 and 19 °C.
TEST_F(ClimateSystemMenu, ASupplyAirTemperatureAboveTheLowestDayTemperatureIsRepairedAsItsOptionSays) {
    KD7module& p = session->project();
    auto T = [this](int n) { return QString::fromStdString(texts->Strings(n)); };
    struct Case {
        const char* what;
        int answer;
        bool stored;
        float lowest, highest, setpoint, warm, cold;  // stored, °C
    };
    const Case cases[] = {
        {"raise the day", 0, true, 21, 26, 24, 21, 19},
        {"lower the supply air", 1, true, 18, 26, 24, 18, 18},
        {"give up", 4, false, 0, 0, 0, 0, 0},
    };
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    ChooseCav(*w);
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.ventilation.Bv_SupplyAirTemp_low(1) = 21;
        p.ventilation.Bv_SupplyAirTemp_high(1) = 19;
        const VentilationState before = p.ventilation;
        w = open();
        ASSERT_NE(w, nullptr);
        auto* cool = w->findChild<QCheckBox*>("coolon");
        ASSERT_NE(cool, nullptr);
        if (!cool->isChecked()) cool->click();
        Type(*w, "tvarde_0", "18");
        Type(*w, "tvarde_1", "26");
        Type(*w, "tvarde_2", "24");
        fixit.asked.clear();
        fixit.answers = {c.answer};
        Press(*w, "ok");
        QCoreApplication::processEvents();
        ASSERT_GE(fixit.asked.size(), 1);
        const test::FixitWatch::Asked& a = fixit.asked.front();
        EXPECT_EQ(a.text, T(3370));
        EXPECT_EQ(a.shown, (QStringList{T(20500), T(20501), QString(), QString(), T(3361)}));
        if (!c.stored) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(p.ventilation == before);
            Press(*w, "Cancel");
            QCoreApplication::processEvents();
            continue;
        }
        EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
        EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), c.lowest);
        EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), c.highest);
        EXPECT_FLOAT_EQ(p.ventilation.Lv_BörTemp(1, 1), c.setpoint);
        EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_low(1), c.warm);
        EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_high(1), c.cold);
    }
}

// The editor's cooling rows in each language: with temperature control on,
// the cooling source's frame (chiller or district cooling, the yearly
// factor) and the comfort-cooling box speak the program's language.
struct CoolingSourceLanguage : ClimateSystemMenu, ::testing::WithParamInterface<test::ShownLanguage> {
    CoolingSourceLanguage() { languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod"; }
};

TEST_P(CoolingSourceLanguage, TheCoolingSourceSpeaksTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    auto* stemp = e->findChild<QCheckBox*>("STemp");
    ASSERT_NE(stemp, nullptr);
    if (!stemp->isChecked()) Press(*e, "STemp");
    auto* frame = e->findChild<QWidget*>("CoolingFrame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(e->findChild<QRadioButton*>("kylmaskin_1")->text().toStdString(), english ? "District cooling" : "Fjärrkyla");
    std::vector<test::ShownText> shown = test::WindowTexts(*frame, "CoolingFrame");
    shown.push_back({"comfort cooling", e->findChild<QCheckBox*>("AC")->text().toStdString()});
    EXPECT_GE(shown.size(), 4u);
    EXPECT_EQ(test::ForeignTexts(shown, GetParam()), std::vector<std::string>{});
    Press(*e, "Cancel");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CoolingSourceLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

// The SFP editors, the fan table and the examples of the fan schedule as the
// user opens them from the system editor, in each language: the newer SFP
// editor and the older one through every way the SFP varies, and the
// lowest air flow's caption of a project that gives it in l/s m².
struct SfpWindowsLanguage : ClimateSystemMenu, ::testing::WithParamInterface<test::ShownLanguage> {
    SfpWindowsLanguage() { languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod"; }
    // Each way of the list in turn, with the texts it shows.
    static void addEveryMode(QDialog& w, const char* name, std::vector<test::ShownText>& shown) {
        auto* mode = w.findChild<QComboBox*>("SelectSFPMode");
        ASSERT_NE(mode, nullptr);
        for (int m = 0; m < mode->count(); ++m) {
            mode->setCurrentIndex(m);
            emit mode->activated(m);
            for (test::ShownText& t : test::WindowTexts(w, name)) shown.push_back(std::move(t));
        }
    }
};

TEST_P(SfpWindowsLanguage, TheSfpWindowsAndTheLastDialogsSpeakTheChosenLanguage) {
    const bool english = GetParam() == test::ShownLanguage::English;
    // A decimal comma, so that a figure written with a point shows.
    session->services().settings.DecimalSign = ",";
    session->project().ventilation.Bv_FlowSort(5) = 1;
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    auto* minFlow = e->findChild<QLabel*>("invalueMinFlowLabel");
    ASSERT_NE(minFlow, nullptr);
    EXPECT_EQ(minFlow->text().toStdString(), english ? "Lowest air flow [l/s,m²]" : "Lägsta luftflöde [l/s,m²]");
    // Every unit the editor shows, its unit lists too, is spelt the program's
    // way (tests/support/UnitSpellings.h): the lists offered "l/s m²".
    auto otherUnits = [](const std::vector<test::ShownText>& texts) {
        std::vector<std::string> out;
        for (const test::ShownText& t : texts)
            if (const test::UnitRule* r = test::BrokenUnitRule(t.text))
                out.push_back(t.where + ": " + t.text + " (the program's " + r->spelling + ")");
        return out;
    };
    const std::vector<test::ShownText> editor = test::WindowTexts(*e, "SystemEditor");
    EXPECT_GT(editor.size(), 50u);
    EXPECT_EQ(otherUnits(editor), std::vector<std::string>{});

    Press(*e, "SFP_set");
    SfpDesignWindow* s = e->sfpEditor();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->isVisible());
    EXPECT_EQ(s->findChild<QPushButton*>("Old")->text().toStdString(), english ? "Older menu" : "Äldre menyn");
    // Figures in the program's decimal sign: the empty test flow is none.
    const std::string sign = ",";
    EXPECT_EQ(s->findChild<QLabel*>("Flowinfo_1")->text().toStdString(), "0" + sign + "00 l/s,m²");
    std::vector<test::ShownText> shown;
    addEveryMode(*s, "V_CAV_SFP_12", shown);
    Press(*s, "Old");
    SfpVariationWindow* o = e->sfpVariation();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->isVisible());
    addEveryMode(*o, "V_CAV_SFP", shown);
    EXPECT_GT(shown.size(), 80u);
    EXPECT_EQ(test::ForeignTexts(shown, GetParam(), {"SFP"}), std::vector<std::string>{});
    EXPECT_EQ(otherUnits(shown), std::vector<std::string>{});
    Press(*o, "Cancel");
    Press(*s, "Cancel");
    QCoreApplication::processEvents();

    Press(*e, "Look");
    QDialog* t = e->extras()->fanTable();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->windowTitle().toStdString(), english ? "Temperature rise over the fans" : "Temperatur ökning över");
    // The whole fan power of 1.5 kW/(m³/s) into air of 1215.6 J/(m³·K),
    // shown with the program's decimal sign.
    Type(*t, "ViewTempSFPI", QString::fromStdString("1" + sign + "5"));
    Type(*t, "ViewTempPart", "100");
    EXPECT_EQ(t->findChild<QLabel*>("ViewTempTemp_0")->text().toStdString(), "1" + sign + "234");
    std::vector<test::ShownText> table = test::WindowTexts(*t, "ViewTemp");
    EXPECT_GT(table.size(), 10u);
    EXPECT_EQ(test::ForeignTexts(table, GetParam(), {"SFP"}), std::vector<std::string>{});
    Press(*t, "ViewTempCancel");

    Press(*e, "hlp_29");
    QDialog* x = e->extras()->examples();
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->isVisible());
    std::vector<test::ShownText> examples = test::WindowTexts(*x, "Forkl1");
    EXPECT_GE(examples.size(), 8u);
    EXPECT_EQ(test::ForeignTexts(examples, GetParam(), {"CAV", "VAV"}), std::vector<std::string>{});
    Press(*x, "CancelBeskrfan");
    Press(*e, "Cancel");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SfpWindowsLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The needed flow the editor shows is worked out from the dialog's values,
// not read from the last run: the supply air carries away the room's heat
// surplus at the highest temperature, ρc·q·(Tmax − Ts), so a supply 4 K
// warmer asks for (Tmax − Ts) / (Tmax − Ts − 4) times the flow, without a
// new calculation (the last run's flow would stay the same).
TEST_F(ClimateSystemMenu, TheNeededFlowHoldsTheHighestTemperatureWithTheDialogsSupplyAir) {
    KD7module& p = session->project();
    VentilationState& v = p.ventilation;
    v.Bv_Systemval(1) = 1;
    v.Lv_MaxTillatenTemp(1, 1) = v.Lv_MaxTillatenTemp(1, 2) = 24;
    v.Lv_BörTemp(1, 1) = v.Lv_BörTemp(1, 2) = 23;
    v.Bl_AC(1) = 1;
    v.Bv_SupplyAirTemp_low(1) = 10;
    ASSERT_TRUE(session->Calculate("test").ok);
    const RunState before = p.run;

    // The dialog starts from the project's values; the supply temperature
    // changes between two openings, the run does not.
    auto shownAt = [&](float supply) {
        v.Bv_SupplyAirTemp_low(1) = supply;
        SystemTypeWindow* w = open();
        if (!w) return -1.0;
        EXPECT_FLOAT_EQ(w->editor().draft().Bv_SupplyAirTemp_low(1), supply);
        EXPECT_FLOAT_EQ(w->editor().draft().Lv_MaxTillatenTemp(1, 1), 24);
        SystemEditorWindow* e = openEditor(*w);
        if (!e) return -1.0;
        const double q = Number(*e, "FlodesVisning_0");
        Press(*e, "Cancel");
        QCoreApplication::processEvents();
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
        return q;
    };
    const double at10 = shownAt(10);
    const double at14 = shownAt(14);
    ASSERT_GT(at10, 0.01);
    EXPECT_NEAR(at14, at10 * (24 - 10) / (24 - 14.0), 2e-5 + 1e-4 * at14);
    // Working it out leaves the last run's figures as they were.
    EXPECT_TRUE(p.run == before);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The needed flow of the new office, by hand from its room's figures: the
// supply air carries away the heat surplus at the highest indoor temperature,
// the largest internal and solar gain plus what the envelope lets in at the
// warmest class of the climate, less what the ground takes:
//   s = G + ((UA_walls,roof + UA_windows)(T_out − T_max) + UA_ground (T_ground − T_max)) / A   [W/m²]
//   q = s / (ρc (T_max − T_supply)),  ρc = 1215.6 J/(m³K) = 1.2156 J/(l·K)   [l/s m²]
// with the highest temperature typed in the dialog, not the last run's.
TEST_F(ClimateSystemMenu, TheOfficesNeededFlowCarriesItsHeatSurplusAtTheHighestTemperature) {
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
    const RunState before = p.run;

    // The room's figures the last run left.
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    const double uaEnvelope = static_cast<double>(r.Bv_UA(6)) + r.Bv_UA(8);
    ASSERT_GT(uaEnvelope, 0);
    EXPECT_FLOAT_EQ(r.Bv_UA(7), 0);  // no adjoining part
    const int warmest = r.Kl_FtempMax(0);
    const double outdoor = warmest / 2.0;
    const double ground = r.GroundSideTemp(0, 1, warmest);
    double gain = -1e9;
    for (int k = r.Kl_AllClassMin(0); k <= r.Kl_AllClassMax(0); ++k)
        for (int dp = 1; dp <= 2; ++dp) gain = std::max(gain, static_cast<double>(r.Lv_GainPerArea(1, 0, dp, k)));
    // The office's gains on its ordinary days outweigh those of the design
    // days by far: the ordinary day decides the design case.
    for (int i : {4, 5, 7, 8}) ASSERT_GT(gain, 2.0 * r.Lv_DesignGains(i)) << i;

    const double tMax = 26, supply = 14;
    const double surplus =
        gain + (uaEnvelope * (outdoor - tMax) + static_cast<double>(r.Bv_GroundUA) * (ground - tMax)) / area;
    const double byHand = surplus / (1.2156 * (tMax - supply));
    ASSERT_GT(byHand, 0.5);

    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "tvarde_1", "26");
    Type(*w, "tvarde_11", "26");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    // Typed, not yet stored (the dialog stores its boxes on its OK).
    EXPECT_FLOAT_EQ(w->editor().draft().Lv_MaxTillatenTemp(1, 1), 24);
    EXPECT_NEAR(Number(*e, "FlodesVisning_0"), byHand, 1e-4 * byHand);
    // In m³/h for the whole building: × A × 3.6, shown to two decimals.
    auto* unit = e->findChild<QComboBox*>("CalcSort");
    ASSERT_NE(unit, nullptr);
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Home);
    for (int i = 0; i < 7; ++i) QTest::keyClick(unit, Qt::Key_Down);
    ASSERT_EQ(unit->currentIndex(), 7);
    EXPECT_NEAR(Number(*e, "FlodesVisning_1"), byHand * area * 3.6, 0.006 + 1e-4 * byHand * area * 3.6);
    Press(*e, "Cancel");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    // Working it out changed neither the project nor the last run.
    EXPECT_FLOAT_EQ(v.Lv_MaxTillatenTemp(1, 1), 24);
    EXPECT_TRUE(p.run == before);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A unit picked from a list by the keyboard, as a user steps through it.
void PickUnit(QWidget& w, const char* list, int index) {
    auto* c = w.findChild<QComboBox*>(list);
    ASSERT_NE(c, nullptr) << list;
    ASSERT_TRUE(c->isVisible()) << list;
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Home);
    for (int i = 0; i < index; ++i) QTest::keyClick(c, Qt::Key_Down);
    ASSERT_EQ(c->currentIndex(), index) << list;
}

// A hygiene flow typed in one unit shows beside it in l/s m², by hand:
// 1 l/s = 2.119 cfm = 3.6 m³/h over the floor area A. The per-cent unit
// refers to the largest of the full and the two hygiene flows in l/s m², as
// their boxes hold them, whatever unit a hygiene flow was typed in.
TEST_F(ClimateSystemMenu, AHygieneFlowTypedInOneUnitShowsInTheOtherByHand) {
    KD7module& p = session->project();
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);

    PickUnit(*e, "SelSortHygDay_0", 10);  // cfm
    Type(*e, "HygDayExc_0", "2119");
    EXPECT_NEAR(Number(*e, "invalueHygDay_0"), 2119 / (area * 2.119), 1e-5);
    PickUnit(*e, "SelSortHygDay_0", 7);  // m³/h: the same flow, 3600 m³/h
    EXPECT_NEAR(Number(*e, "HygDayExc_0"), 3600, 0.005 + 3.6 * area * 5e-6);
    // 5 l/s m² typed in m³/h, larger than the full flow.
    const double day = 5;
    ASSERT_LT(Number(*e, "invalueMaxFlow"), day);
    const QString typed = QString::number(day * area * 3.6, 'f', 2);
    Type(*e, "HygDayExc_0", typed);
    EXPECT_NEAR(Number(*e, "invalueHygDay_0"), typed.toDouble() / (area * 3.6), 1e-5);
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_NEAR(p.ventilation.Bv_HygienFlow(1, 1), day, 1e-4);
    ASSERT_EQ(p.ventilation.Bl_FlowSortProject(1, 3), 7);

    // Reopened with the day flow in m³/h: 50 % of the reference is half of
    // the 5 l/s m², not half of 5 read once more as m³/h.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->findChild<QComboBox*>("SelSortHygDay_0")->currentIndex(), 7);
    PickUnit(*e, "SelSortHygNight_0", 9);  // per cent
    Type(*e, "HygNightExc_0", "50");
    EXPECT_NEAR(Number(*e, "invalueHygNight_0"), 0.5 * day, 1e-4);
    Press(*e, "Cancel");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
}


// The flow an SFP editor shows in l/s m² for a flow typed in another unit.
double FlowInfo(QWidget& w) {
    auto* l = w.findChild<QLabel*>("Flowinfo_1");
    EXPECT_NE(l, nullptr);
    return l ? l->text().section(' ', 0, 0).replace(',', '.').toDouble() : -1e9;
}

TEST_F(ClimateSystemMenu, BothSfpEditorsConvertATypedTestFlowAsTheSystemEditorDoes) {
    KD7module& p = session->project();
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "SFP_set");
    SfpDesignWindow* s = e->sfpEditor();
    ASSERT_NE(s, nullptr);
    Press(*s, "Old");
    QCoreApplication::processEvents();
    SfpVariationWindow* v = e->sfpVariation();
    ASSERT_NE(v, nullptr);
    // 2.119 cfm per l/s and 3.28 ft per metre, by hand; 100 l/s m² typed
    // as cfm would show 100.02 with 2.1185 cfm per l/s.
    const QString cfm = QString::number(100 * area * 2.119, 'f', 4);
    struct Case {
        QWidget* window;
        const char* list;
    };
    for (const Case& c : {Case{s, "TestFlödeSort"}, Case{v, "TestSort"}}) {
        SCOPED_TRACE(c.list);
        PickUnit(*c.window, c.list, 10);  // cfm
        Type(*c.window, "TestFlöde", cfm);
        EXPECT_NEAR(FlowInfo(*c.window), 100, 0.0051);
        PickUnit(*c.window, c.list, 11);  // cfm/ft²
        Type(*c.window, "TestFlöde", "2.119");
        EXPECT_NEAR(FlowInfo(*c.window), 3.28 * 3.28, 0.0051);
        PickUnit(*c.window, c.list, 7);  // m³/h
        Type(*c.window, "TestFlöde", QString::number(3.6 * area, 'f', 4));
        EXPECT_NEAR(FlowInfo(*c.window), 1, 0.0051);
    }
    Press(*v, "Cancel");
    Press(*s, "Cancel");
    QCoreApplication::processEvents();
    Press(*e, "Cancel");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
}

// The school's design heating power in the system-type dialog is kd7calc's
// figure with the two decimals of the design-power window (40.62 where
// kd7calc gives 40.619); rounded up to a tenth it once read 40.7.
// The system-type dialog from its menu item, and a figure as it shows it:
// two decimals in the program's decimal sign.
struct SystemTypeDialogOver : test::DesktopOverSession {
    SystemTypeWindow* openSystemType() {
        QAction* a = main->item("MNUVkv");
        if (a == nullptr || !a->isEnabled()) {
            ADD_FAILURE() << "MNUVkv missing or off";
            return nullptr;
        }
        a->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(main->programWindow("V_VAL_I"));
        if (w == nullptr || !w->isVisible()) {
            ADD_FAILURE() << "V_VAL_I not shown";
            return nullptr;
        }
        return w;
    }
    QString shown(double x) const {
        const std::string sign = session->services().settings.DecimalSign;
        QString t = QString::number(x, 'f', 2);
        return t.replace('.', QString::fromStdString(sign.empty() ? std::string(".") : sign));
    }
};

struct SchoolClimateSystemMenu : SystemTypeDialogOver {
    SchoolClimateSystemMenu() { kind = KindSchool; }
};

TEST_F(SchoolClimateSystemMenu, TheDesignHeatingPowerIsKd7calcsInTheProgramsFormat) {
    const KD7module& p = session->project();
    const double json = Figure(p, "design", "power");
    ASSERT_GT(json, 1);
    SystemTypeWindow* w = openSystemType();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(LabelText(*w, "dimheat"), shown(json)) << json;
    // In kW over the floor area, likewise.
    Press(*w, "sort_1");
    EXPECT_EQ(LabelText(*w, "dimheat"), shown(json * p.building.Bv_Totalyta / 1000));
    Press(*w, "Cancel");
}

// The office's supply-air cooling in the system-type dialog is kd7calc's
// figure (supply_air_cooling_power) with two decimals: ρc · q · (T − Ts) by
// hand, 1.2156 kJ/(m³K) (54.70 W/m² where up to a tenth it read 54.8).
struct OfficeClimateSystemMenu : SystemTypeDialogOver {
    OfficeClimateSystemMenu() { kind = KindOffice; }
};

TEST_F(OfficeClimateSystemMenu, TheSupplyAirsCoolingIsKd7calcsInTheProgramsFormat) {
    const KD7module& p = session->project();
    const VentilationState& v = p.ventilation;
    const double json = SupplyAirCoolingPowerOf(v);
    const double hand =
        1.2156 * v.Bv_SupplyAirFlow_Dim(1) * (v.Lv_MaxTillatenTemp(1, 1) - v.Bv_SupplyAirTemp_low(1));
    ASSERT_GT(hand, 1);
    EXPECT_NEAR(json, hand, 1e-3);
    SystemTypeWindow* w = openSystemType();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(LabelText(*w, "ventcool"), shown(json)) << json;
    // In kW over the floor area, likewise, and back.
    Press(*w, "sort_1");
    EXPECT_EQ(LabelText(*w, "ventcool"), shown(json * p.building.Bv_Totalyta / 1000));
    Press(*w, "sort_0");
    EXPECT_EQ(LabelText(*w, "ventcool"), shown(json));
    Press(*w, "Cancel");
}

}  // namespace
}  // namespace kd7
