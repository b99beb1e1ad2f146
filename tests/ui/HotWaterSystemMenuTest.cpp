// The detailed hot-water system as the user reaches it: the main window's
// "Tappvarmvatten" item for a project set to the detailed model. Cancel
// leaves the saved file as it was; OK stores the edited model, and the
// recalculated hot-water energy is the tap water's heat plus the losses of
// a hand calculation.
#include "model/loads/gui/HotWaterSystemWindow.h"
#include "platform/gui/QtDrawingSurface.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "model/ventilation/VentilationState.h"
#include "settings/schedules/ShemaGrupp.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTest>

#include <DesktopFixture.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Shot(QWidget& w, const QString& name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

double HotWaterResult(const KD7module& p) {
    const CalculationSummary s = test::SummaryOf(p, "hot water");
    const SummaryFigure* f = s.Find("energy", "hot_water");
    return f ? f->value : -1;
}

struct HotWaterSystemMenu : test::DwellingDesktop {
    fs::path file = tmp.path() / "Bostad.kd7";

    // The project set to the detailed model, saved.
    std::string detailedProject(bool detailedInputs) {
        HotWater_Class& m = session->project().loads.HotWaterModel;
        m.Model = 1;
        m.ShowDetailedInputs = detailedInputs ? 1 : 0;
        m.UA_OfAcumulator = 3.5f;
        m.VolumeOfAcumulator = 500;
        m.VolumeOfAcumulatorAuto = 0;
        m.ColdWaterTempSummer = m.ColdWaterTempWinter = 10;
        m.HotWaterTemp = 55;
        EXPECT_TRUE(session->SaveAsFile(file));
        return test::FileBytes(file);
    }

    HotWaterSystemWindow* open() {
        QAction* a = window->item("MNUQtvv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* w = qobject_cast<HotWaterSystemWindow*>(window->programWindow("HotWater_II_Form"));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
        }
        return w;
    }

    void type(QWidget& w, const char* page, const char* box, const QString& text) {
        auto* tabs = w.findChild<QTabWidget*>("Flikar");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentWidget(w.findChild<QWidget*>(page));
        auto* e = w.findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box;
        ASSERT_TRUE(e->isVisible()) << box;
        ASSERT_TRUE(e->isEnabled()) << box;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    static void press(QWidget& w, const char* button) {
        auto* b = w.findChild<QAbstractButton*>(button);
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isVisible()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
};

TEST_F(HotWaterSystemMenu, CancelLeavesTheFileAndOkCarriesTapWaterAndLossesToTheResult) {
    KD7module& p = session->project();
    const float area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    const std::string saved = detailedProject(true);
    ASSERT_NEAR(HotWaterResult(p), 30.0, 0.05);

    // Changes on several tabs, then Cancel.
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    // Opening shows the stored accumulator UA as it is.
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Ack"));
    EXPECT_EQ(w->findChild<QLineEdit*>("UA_OfAcumulator")->text(), "3.5");
    type(*w, "Tab_Energy", "Consume", "900");
    type(*w, "Tab_Lossis", "HeatBalance_1", "12");
    type(*w, "Tab_Temp", "HotWatertemp", "65");
    type(*w, "Tab_Ack", "UA_OfAcumulator", "9");
    press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    EXPECT_FLOAT_EQ(p.loads.HotWaterModel.UA_OfAcumulator, 3.5f);
    EXPECT_FLOAT_EQ(p.loads.HotWaterModel.HotWaterTemp, 55.0f);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);
    EXPECT_NEAR(HotWaterResult(p), 30.0, 0.05);

    // 500 m³ of tap water a year, heated from 10 to 55 °C; the accumulator
    // loses 2 W/K and the pipes outside the heated zone 5 W/K, at 55 °C
    // against 20 °C all year round.
    w = open();
    ASSERT_NE(w, nullptr);
    auto* sort = w->findChild<QComboBox*>("ConsumeSort");
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Energy"));
    sort->setCurrentIndex(0);
    emit sort->activated(0);
    type(*w, "Tab_Energy", "Consume", "500");
    if (w->findChild<QCheckBox*>("DistributionOverTimeAuto_0")->isChecked()) press(*w, "DistributionOverTimeAuto_0");
    type(*w, "Tab_Energy", "NightShare", "30");
    EXPECT_EQ(w->findChild<QLabel*>("DistributionOverTimeCaption_4")->text(), "70");
    type(*w, "Tab_Ack", "UA_OfAcumulator", "2");
    type(*w, "Tab_Lossis", "HeatBalance_0", "0");
    type(*w, "Tab_Lossis", "HeatBalance_1", "5");
    auto* tabs = w->findChild<QTabWidget*>("Flikar");
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        Shot(*w, QString("hotwater-system-tab%1.png").arg(i));
    }
    press(*w, "ok");
    QCoreApplication::processEvents();

    const double tap = 500.0 * 1000 * 4.18 * (55 - 10) / 3600;  // kWh
    const double loss = (55 - 20) * (2.0 + 5.0) * 8760 / 1000;  // W · h → kWh
    const double expected = (tap + loss) / area;
    const HotWater_Class& m = p.loads.HotWaterModel;
    EXPECT_EQ(m.Model, 1);
    EXPECT_FLOAT_EQ(m.Consume, 500.0f);
    EXPECT_FLOAT_EQ(m.UA_ToUnheatedZone, 5.0f);
    EXPECT_FLOAT_EQ(m.UA_OfAcumulator, 2.0f);
    EXPECT_FLOAT_EQ(m.NightShare, 30.0f);
    const QVV_Class& q = p.loads.QVV;
    EXPECT_NEAR(q.Ene(0), expected, expected * 1e-3);
    EXPECT_NEAR(q.Ene(1), 0.7 * q.Ene(0), 1e-3);
    EXPECT_NEAR(q.Ene(2), 0.3 * q.Ene(0), 1e-3);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(HotWaterResult(p), expected, expected * 2e-3);

    // A further increase of the circulation loss follows at once.
    w = open();
    ASSERT_NE(w, nullptr);
    type(*w, "Tab_Lossis", "HeatBalance_1", "15");
    press(*w, "ok");
    QCoreApplication::processEvents();
    const double more = (tap + (55 - 20) * (2.0 + 15.0) * 8760 / 1000) / area;
    EXPECT_NEAR(HotWaterResult(p), more, more * 2e-3);
}

TEST_F(HotWaterSystemMenu, TheDetailedInputsSwitchAsksAndTheStandardValuesFollow) {
    KD7module& p = session->project();
    detailedProject(true);
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QCheckBox*>("DetaledInputs");
    ASSERT_TRUE(box->isChecked());

    // No: every value stays and the box stays ticked.
    ui.scriptAnswer(AnswerNo);
    press(*w, "DetaledInputs");
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(ui.saidContaining("standardvärden"));
    EXPECT_FLOAT_EQ(w->editor().Work().ColdWaterTempSummer, 10.0f);
    EXPECT_TRUE(w->editor().DetailedInputs());

    // Yes: the standard values, the detailed boxes hidden.
    ui.scriptAnswer(AnswerYes);
    press(*w, "DetaledInputs");
    EXPECT_FALSE(box->isChecked());
    const HotWater_Class& m = w->editor().Work();
    EXPECT_FLOAT_EQ(m.ColdWaterTempSummer, 8.0f);
    EXPECT_FLOAT_EQ(m.ColdWaterTempWinter, 8.0f);
    EXPECT_EQ(m.NightShareEqual, 1);
    EXPECT_EQ(m.SeasonShareEqual, 1);
    EXPECT_FLOAT_EQ(m.UA_ToHeatedZone, 0.0f);
    EXPECT_FLOAT_EQ(m.UA_ToUnheatedZone, 0.0f);
    EXPECT_FLOAT_EQ(m.HeatToBuildingShare, 0.0f);
    EXPECT_EQ(m.VVC, 0);
    EXPECT_EQ(m.MaxFlowAuto, 1);
    EXPECT_EQ(m.Dimensioneringstyp, 1);
    EXPECT_FALSE(w->findChild<QLineEdit*>("HeatBalance_1")->isVisibleTo(w));
    // The project's model is untouched until OK.
    EXPECT_FLOAT_EQ(p.loads.HotWaterModel.ColdWaterTempSummer, 10.0f);
    press(*w, "Cancel");
    QCoreApplication::processEvents();

    // A project with the detailed mode off opens with the standard values,
    // without a question.
    p.loads.HotWaterModel.ShowDetailedInputs = 0;
    ui.clear();
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ui.saidContaining("standardvärden"));
    EXPECT_FLOAT_EQ(w->editor().Work().ColdWaterTempSummer, 8.0f);
    EXPECT_FALSE(w->findChild<QCheckBox*>("DetaledInputs")->isChecked());
    press(*w, "Cancel");
}

TEST_F(HotWaterSystemMenu, WeekendSplitAutomaticVolumeAndDesignTips) {
    KD7module& p = session->project();
    detailedProject(true);
    auto weekend = [&](const char* share) {
        HotWaterSystemWindow* w = open();
        ASSERT_NE(w, nullptr);
        w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Energy"));
        if (w->findChild<QCheckBox*>("DistributionOverTimeAuto_2")->isChecked()) press(*w, "DistributionOverTimeAuto_2");
        type(*w, "Tab_Energy", "DistributionOverTime_1", share);
        press(*w, "ok");
        QCoreApplication::processEvents();
    };
    // 28.57 % is two days in seven as typed: the even split.
    weekend("28.57");
    EXPECT_EQ(p.loads.HotWaterModel.WeekendShareEqual, 1);
    EXPECT_NEAR(p.loads.HotWaterModel.WeekendShare, 200.0 / 7.0, 1e-4);
    weekend("28.60");
    EXPECT_EQ(p.loads.HotWaterModel.WeekendShareEqual, 0);
    EXPECT_FLOAT_EQ(p.loads.HotWaterModel.WeekendShare, 28.6f);

    // The automatic accumulator: 300 l for a year's hot-water energy below
    // 5000 kWh, 1000 l from there on; the volume box hides. The energy counts
    // the accumulator's losses, which outside the heated space come on top of
    // the use: 3.5 W/K × (55 − 20) K × 8760 h = 1073.1 kWh, so a use of
    // 3800 kWh makes 4873 kWh (300 l) and one of 4000 kWh 5073 kWh (1000 l).
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* sort = w->findChild<QComboBox*>("ConsumeSort");
    sort->setCurrentIndex(2);
    emit sort->activated(2);  // kWh/år
    type(*w, "Tab_Energy", "Consume", "3800");
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Ack"));
    press(*w, "VolumeOfAcumulatorAuto");
    EXPECT_FALSE(w->findChild<QLineEdit*>("VolumeOfAcumulator")->isVisible());
    EXPECT_FLOAT_EQ(w->editor().Work().VolumeOfAcumulator, 300.0f);
    type(*w, "Tab_Energy", "Consume", "4000");
    EXPECT_FLOAT_EQ(w->editor().Work().VolumeOfAcumulator, 1000.0f);

    // The design tips start from the building's flats: at least one; 25
    // flats draw 0.44 l/s.
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Dim"));
    press(*w, "Help1Command");
    EXPECT_EQ(w->findChild<QLineEdit*>("Help1_Flats")->text(),
              QString::number(p.loads.Pl_BuildingType(1)));
    auto* tips = w->findChild<QLabel*>("Help1_Result");
    type(*w, "Tab_Dim", "Help1_Flats", "0");
    EXPECT_EQ(tips->text(), "Skriv in antal lägenheter! Minst 1");
    type(*w, "Tab_Dim", "Help1_Flats", "25");
    EXPECT_EQ(tips->text(), "För 25 är dimensionerande flöde 26 l/minut");
    Shot(*w, "hotwater-system-tips.png");
    press(*w, "Help1_Klar");
    EXPECT_TRUE(w->findChild<QWidget*>("Dimensioneringstyp_0")->isVisible());
    press(*w, "Cancel");
}

TEST_F(HotWaterSystemMenu, MenuLeavesForTheClassicEditorKeepingTheChangesOnlyOnYes) {
    KD7module& p = session->project();
    const std::string saved = detailedProject(true);
    for (const int answer : {AnswerNo, AnswerYes}) {
        HotWaterSystemWindow* w = open();
        ASSERT_NE(w, nullptr);
        type(*w, "Tab_Temp", "HotWatertemp", "65");
        ui.scriptAnswer(answer);
        press(*w, "Menu");
        QCoreApplication::processEvents();
        EXPECT_TRUE(ui.saidContaining("Vill du spara eventuella ändringar?"));
        EXPECT_EQ(window->programWindow("HotWater_II_Form"), nullptr);
        QWidget* classic = window->programWindow("HotWater");
        ASSERT_NE(classic, nullptr);
        EXPECT_TRUE(classic->isVisible());
        classic->findChild<QPushButton*>("Cancel")->click();
        QCoreApplication::processEvents();
        if (answer == AnswerNo) {
            EXPECT_FALSE(session->Changed());
            ASSERT_TRUE(session->SaveAsFile(file));
            EXPECT_EQ(test::FileBytes(file), saved);
        } else {
            // Kept without a calculation; the model stays the detailed one.
            EXPECT_FLOAT_EQ(p.loads.HotWaterModel.HotWaterTemp, 65.0f);
            EXPECT_EQ(p.loads.HotWaterModel.Model, 1);
            EXPECT_TRUE(session->Changed());
        }
    }
}

TEST_F(HotWaterSystemMenu, TheYearLimitPanelItsGraphAndTheDistributionTable) {
    KD7module& p = session->project();
    detailedProject(true);
    p.loads.HotWaterModel.SummerTemp = 10;
    p.loads.HotWaterModel.WinterTemp = 0;
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Energy"));
    // 30 % at night leaves 70 % for the day.
    if (w->findChild<QCheckBox*>("DistributionOverTimeAuto_0")->isChecked()) press(*w, "DistributionOverTimeAuto_0");
    type(*w, "Tab_Energy", "NightShare", "30");
    EXPECT_EQ(w->findChild<QLabel*>("DistributionOverTimeCaption_4")->text(), "70");
    press(*w, "Define");
    auto* panel = w->findChild<QWidget*>("SetYearParts");
    ASSERT_TRUE(panel->isVisible());
    auto note = [&](int i) { return w->findChild<QLabel*>(QString("TempDefConseq_%1").arg(i))->text(); };
    // No hour of the climate is colder than -45 °C: all of them are summer.
    type(*w, "Tab_Energy", "TempDef_0", "-49");
    type(*w, "Tab_Energy", "TempDef_1", "-45");
    EXPECT_EQ(note(1), "Upptar alla årets timmar!");
    EXPECT_EQ(note(0), "Ingen del av årets timmar!");
    EXPECT_EQ(note(2), "Ingen del av årets timmar!");
    EXPECT_FALSE(w->findChild<QLabel*>("ErrorPic")->isVisible());
    type(*w, "Tab_Energy", "TempDef_1", "4");
    type(*w, "Tab_Energy", "TempDef_0", "4");
    EXPECT_EQ(note(2), "Området mellan sommar och vintertemp upptas inte av någon timme!");
    // A summer limit below the winter limit: the error picture, the graph drawn.
    type(*w, "Tab_Energy", "TempDef_1", "2");
    EXPECT_TRUE(w->findChild<QLabel*>("ErrorPic")->isVisible());
    const QImage graph = w->findChild<PictureBox*>("OutDoorTemp")->image();
    EXPECT_EQ(graph.pixelColor(2, 2), QColor(0xC0, 0x40, 0x00));
    Shot(*w, "hotwater-system-yearparts.png");
    // Avbryt: both limits as the panel found them.
    press(*w, "SetYearParts_OkCancel_1");
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(w->editor().Work().SummerTemp, 10.0f);
    EXPECT_FLOAT_EQ(w->editor().Work().WinterTemp, 0.0f);

    // All hours in summer, then the table: nothing in the model changes.
    press(*w, "Define");
    type(*w, "Tab_Energy", "TempDef_0", "-49");
    type(*w, "Tab_Energy", "TempDef_1", "-45");
    press(*w, "SetYearParts_OkCancel_0");
    EXPECT_FLOAT_EQ(w->editor().Work().SummerTemp, -45.0f);
    const HotWater_Class before = w->editor().Work();
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_First"));
    press(*w, "ShowCop");
    auto* table = w->findChild<QDialog*>("ShowHotwaterenergy");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isVisible());
    EXPECT_EQ(table->windowTitle(), "Varmvatten");
    EXPECT_EQ(table->findChild<QLabel*>("SuperHead_0")->text(),
              "Med mellanliggande del 0% består vinterhalvåret av0tim och sommarhalvåret av 8760tim ");
    auto cell = [&](const char* name) {
        auto* l = table->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l && l->isVisible() ? l->text().toStdString() : std::string("(hidden)");
    };
    // A row per quantity: its heading and unit; a column per year part, day type and day part.
    EXPECT_EQ(cell("Descrp_0"), "Fördelning");
    EXPECT_EQ(cell("Sort_0"), "[%]");
    EXPECT_EQ(cell("Descrp_9"), "Tid");
    EXPECT_EQ(cell("Sort_9"), "[tim]");
    EXPECT_EQ(cell("Descrp_7"), "(hidden)");
    // All hours in summer: the summer part of the year is 1 (summer, mean, whole day: column 9 + 6 + 3).
    EXPECT_EQ(cell("Data_18_6"), "1");
    EXPECT_EQ(cell("Data_9_6"), "0");  // winter, mean, whole day
    // The hours of (year, mean, whole day) are the distribution factor × 8760.
    const HotWater_Class& m = w->editor().Work();
    const double hours = std::round(m.GetDistrubFactors(0, 0, 0) * 8760);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%.0f", hours);
    if (hours < 100000) { EXPECT_EQ(cell("Data_27_9"), expected); }
    Shot(*table, "hotwater-system-table.png");
    table->close();
    HotWater_Class after;
    after.CopyOf(w->editor().Work());
    HotWater_Class same;
    same.CopyOf(before);
    EXPECT_FALSE(same.CopyOfCheck(after));
    press(*w, "Cancel");
}

TEST_F(HotWaterSystemMenu, EachLikaBoxShowsItsOwnFlagAndACustomWeekendSplitsTheDayTypes) {
    KD7module& p = session->project();
    detailedProject(true);
    HotWater_Class& m = p.loads.HotWaterModel;
    m.NightShareEqual = 0;
    m.NightShare = 40;
    m.SeasonShareEqual = 1;
    m.WeekendShareEqual = 0;
    m.WeekendShare = 35;
    p.loads.Pl_SplitHotWater = 0;  // the day types did not differ
    p.loads.Pl_SplitLoads = 0;
    p.ventilation.HVACDAY = 0;
    p.ventilation.Bv_MinFlow(1, 0) = 55;
    p.ventilation.Bv_MinFlow(2, 0) = 11;
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->findChild<QCheckBox*>("DistributionOverTimeAuto_0")->isChecked());
    EXPECT_TRUE(w->findChild<QCheckBox*>("DistributionOverTimeAuto_1")->isChecked());
    EXPECT_FALSE(w->findChild<QCheckBox*>("DistributionOverTimeAuto_2")->isChecked());
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Energy"));
    EXPECT_EQ(w->findChild<QLineEdit*>("DistributionOverTime_1")->text(), "35");
    EXPECT_EQ(w->findChild<QLabel*>("DistributionOverTimeCaption_2")->text(), "65");
    p.results.ResultsCurrent = false;
    press(*w, "ok");
    QCoreApplication::processEvents();
    // The second day type started as a copy of the first; the calculation ran.
    EXPECT_EQ(p.loads.Pl_SplitHotWater, 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_MinFlow(2, 0), 55.0f);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_MinFlow(1, 0), 55.0f);
    EXPECT_EQ(m.WeekendShareEqual, 0);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

TEST_F(HotWaterSystemMenu, DesignBoxesAndDistrictHeatingWithoutAnAccumulatorLeavesForTheClassicEditor) {
    KD7module& p = session->project();
    detailedProject(true);
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Dim"));
    auto* types = w->findChild<QComboBox*>("Dimensioneringstyp_0");
    ASSERT_EQ(types->count(), 7);
    EXPECT_EQ(types->itemText(4), "Bestäm effekt efter  Ackumulatorstorlek och vattenuttag");
    // A typed design flow and its duration are stored at once.
    if (w->findChild<QCheckBox*>("MaxFlowAuto")->isChecked()) press(*w, "MaxFlowAuto");
    type(*w, "Tab_Dim", "MaxFlow", "42");
    type(*w, "Tab_Dim", "DurationOfMaxflow", "12");
    EXPECT_EQ(w->editor().Work().DurationOfMaxflow, 12);
    ui.scriptAnswer(AnswerNo);
    types->setCurrentIndex(6);
    emit types->activated(6);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.saidContaining("Vill du spara eventuella ändringar?"));
    EXPECT_EQ(window->programWindow("HotWater_II_Form"), nullptr);
    QWidget* classic = window->programWindow("HotWater");
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(p.loads.HotWaterModel.DurationOfMaxflow, 0);
    classic->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
}

TEST_F(HotWaterSystemMenu, TheDetailedModeColoursTheWindowAndOkKeepsTheTabShown) {
    KD7module& p = session->project();
    detailedProject(true);
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto back = [&](const char* name) {
        return w->findChild<QWidget*>(name)->palette().color(QPalette::Window);
    };
    const QColor lightRed(0xFF, 0xC0, 0xC0), lightYellow(0xFF, 0xFF, 0xC0);
    EXPECT_EQ(back("Tab_Ack"), lightRed);
    EXPECT_EQ(back("Tab_First"), lightRed);
    // The share of heat returned to the building is the classic editors'.
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Lossis"));
    EXPECT_TRUE(w->findChild<QLineEdit*>("HeatBalance_1")->isVisible());
    EXPECT_FALSE(w->findChild<QLineEdit*>("HeatBalance_2")->isVisible());

    // A command outside the four is reported and changes nothing.
    auto* ua = w->findChild<QLineEdit*>("HeatBalance_1");
    ui.clear();
    w->DoCommandWhithOne("Blink", ua, false);
    EXPECT_TRUE(ui.saidContaining("Cant recognize command Blink"));
    EXPECT_TRUE(ua->isVisible());
    w->DoCommandWhithOne("RedText", ua, false);
    EXPECT_EQ(ua->palette().color(QPalette::Text), QColor(255, 0, 0));
    w->DoCommandWhithOne("BlackText", ua, false);
    EXPECT_EQ(ua->palette().color(QPalette::Text), QColor(0, 0, 0));

    // The standard values: the simple mode's light yellow.
    ui.scriptAnswer(AnswerYes);
    press(*w, "DetaledInputs");
    EXPECT_EQ(back("Tab_Ack"), lightYellow);
    EXPECT_EQ(back("Tab_Lossis"), lightYellow);
    EXPECT_EQ(w->findChild<QLabel*>("HeatBalance_0Label")->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    Shot(*w, "hotwater-system-simple.png");

    // OK keeps the tab it was pressed on.
    w->findChild<QTabWidget*>("Flikar")->setCurrentIndex(5);
    press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.loads.HotWaterModel.AlternativeMenu, 5);
    EXPECT_EQ(p.loads.HotWaterModel.ShowDetailedInputs, 0);
}

TEST_F(HotWaterSystemMenu, LimitsNeverSetOpenAtTheClimatesAndOkKeepsThem) {
    KD7module& p = session->project();
    detailedProject(true);
    p.loads.HotWaterModel.SummerTemp = p.loads.HotWaterModel.WinterTemp = HotWater_Class::kNotSet;
    HotWaterSystemWindow* w = open();
    ASSERT_NE(w, nullptr);
    const float winter = w->editor().Work().WinterTemp, summer = w->editor().Work().SummerTemp;
    // A Swedish climate: a fifth of the hours below a few degrees, four
    // fifths below the mid-teens.
    EXPECT_GT(winter, -15.0f);
    EXPECT_LT(winter, 5.0f);
    EXPECT_GT(summer, winter + 5.0f);
    EXPECT_LT(summer, 20.0f);
    w->findChild<QTabWidget*>("Flikar")->setCurrentWidget(w->findChild<QWidget*>("Tab_Energy"));
    press(*w, "Define");
    EXPECT_NE(w->findChild<QLineEdit*>("TempDef_0")->text(), "-999");
    EXPECT_FALSE(w->findChild<QLabel*>("ErrorPic")->isVisible());
    // The year parts follow: about a fifth of the year is winter.
    EXPECT_NEAR(w->editor().Work().WinterPart, 0.2, 0.02);
    EXPECT_NEAR(w->editor().Work().SummerPart, 0.2, 0.02);
    press(*w, "SetYearParts_OkCancel_0");
    press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.loads.HotWaterModel.WinterTemp, winter);
    EXPECT_FLOAT_EQ(p.loads.HotWaterModel.SummerTemp, summer);
}

TEST_F(HotWaterSystemMenu, TheClassicModelStillOpensTheClassicEditor) {
    ASSERT_EQ(session->project().loads.HotWaterModel.Model, 0);
    window->item("MNUQtvv")->trigger();
    EXPECT_EQ(window->programWindow("HotWater_II_Form"), nullptr);
    QWidget* classic = window->programWindow("HotWater");
    ASSERT_NE(classic, nullptr);
    classic->close();
}

}  // namespace
}  // namespace kd7
