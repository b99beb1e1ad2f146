// The system-values dialog as the user reaches it: "Ventilation" opens the
// system-type dialog, whose "Systemvärden..." switches to the system-values
// dialog (and the menu item keeps showing it). OK writes the project and
// recalculates; Cancel and a letter in a box leave it as it was.
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/system/SystemValuesWindow.h"
#include "model/ventilation/gui/overview/VentilationUnitListWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <LanguageWords.h>
#include <QuietSession.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace kd7 {
namespace {

using test::Press;
using test::Shot;
using test::Type;

struct SystemValuesMenu : test::DwellingDesktop {
    SystemValuesWindow* open() {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        if (auto* older = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
            older && older->isVisible()) {
            Press(*older, "Command_2018_0");
            QCoreApplication::processEvents();
        }
        auto* w = qobject_cast<SystemValuesWindow*>(window->programWindow("V_VAL_II"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
};

TEST_F(SystemValuesMenu, OkWritesTheProjectAndRecalculates) {
    KD7module& p = session->project();
    p.ventilation.HVACDAY = 1;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Shot(*w, "system-values-split.png");
    // CAV with cooling for the workday, a limit on its heating coil.
    Press(*w, "SYSTEMVAL_1_1");
    if (!w->findChild<QCheckBox*>("CoolDemand_Day_1")->isChecked()) Press(*w, "CoolDemand_Day_1");
    ASSERT_TRUE(w->editor().coolDay(1));
    Type(*w, "Temp_Lowest_Day_1", "20");
    Type(*w, "Temp_Highest_Day_1", "27");
    Type(*w, "Temp_CoolSet_Day_1", "25");
    Press(*w, "PowerLimit_0");
    Press(*w, "PowerLimit_On_1_0");
    Type(*w, "PowerLimit_Value_1_0", "4");
    // The limits are the user's own record: the frame says they do not
    // change the result.
    const QLabel* info = w->findChild<QLabel*>("PowerLimit_Info_1");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_NE(info->text().indexOf(QString::fromUtf8("påverkar inte beräkningen")), -1);
    Shot(*w, "system-values-limits.png");
    EXPECT_EQ(w->editor().widthTwips(), 16020);
    p.results.ResultsCurrent = false;
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_II"), nullptr);
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 20);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 27);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_BörTemp(1, 1), 25);
    EXPECT_EQ(p.ventilation.Bl_PowerLimitOn(1, 0), 1);
    EXPECT_EQ(p.ventilation.Bl_PowerLimitOn(1, 1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_PowerLimitValue(1, 1), 4);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    // The menu item keeps to the newer dialog.
    SystemValuesWindow* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->findChild<QLineEdit*>("Temp_Lowest_Day_1")->text(), "20");
    Press(*again, "SplitWorkdayAndHoloday");
    EXPECT_FALSE(again->findChild<QGroupBox*>("DayType_1")->isVisible());
    Shot(*again, "system-values-no-split.png");
    Press(*again, "Cancel");
}

TEST_F(SystemValuesMenu, CancelAndALetterLeaveTheProject) {
    KD7module& p = session->project();
    const VentilationState before = p.ventilation;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "Temp_Lowest_Day_1", "2x");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.saidContaining("2x"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p.ventilation == before);
    Type(*w, "Temp_Lowest_Day_1", "19");
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_II"), nullptr);
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());
}

// OK sets the design flow up anew from the last run: a workday without a
// highest temperature is designed for the highest flow the user gave (3.2
// l/s m²), which with the automatic flow choice is the design flow, whatever
// an older set-up had left.
TEST_F(SystemValuesMenu, OkSetsTheDesignFlowUpAnewFromTheLastRun) {
    KD7module& p = session->project();
    VentilationState& v = p.ventilation;
    v.HVACDAY = 0;
    v.Bv_Systemval(1) = 1;
    v.Lv_MaxTillatenTemp(1, 1) = v.Lv_MaxTillatenTemp(1, 2) = 999;
    v.Lv_BörTemp(1, 1) = v.Lv_BörTemp(1, 2) = 999;
    v.Bv_SupplyAirFlow_Max(1) = 3.2f;
    v.Bl_UserFlowSel(1) = -1;
    ASSERT_TRUE(session->Calculate("test").ok);
    v.Bv_SupplyAirFlow_Calc(1) = v.Bv_SupplyAirFlow_Dim(1) = 9.9f;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "Temp_Lowest_Day_1", "20");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_II"), nullptr);
    EXPECT_NEAR(v.Bv_SupplyAirFlow_Calc(1), 3.2, 1e-4);
    EXPECT_NEAR(v.Bv_SupplyAirFlow_Dim(1), 3.2, 1e-4);
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 20);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

TEST_F(SystemValuesMenu, SystemDetailsOpenTheSystemEditorOnTheChosenType) {
    KD7module& p = session->project();
    p.ventilation.HVACDAY = 1;
    const VentilationState before = p.ventilation;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Setting_2");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(w->editor().model().shownDayType(), 2);
    EXPECT_EQ(e->windowTitle().toStdString(), texts->Strings(2436));  // exhaust air
    e->reject();
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == before);
}

// A variable-air-volume system keeps the fan schedule the program holds for
// it: opening its system editor and pressing OK in both windows leaves the
// schedule as it was.
TEST_F(SystemValuesMenu, AVariableAirVolumeSystemKeepsItsFanScheduleThroughItsEditor) {
    KD7module& p = session->project();
    ShemaGrupp& program = session->services().settings.GS();
    {
        ShemaGruppMessages msg{session->services().ui, {}};
        Shema& s = program.LShema(1, 0, 1, 1, msg);
        s.Namn = "Kontor";
        s.Ntal = 1;  // rows 0..2: off, full speed from 07:00, off from 19:00
        s.Mat(0, 0) = 0;
        s.Mat(0, 1) = 0;
        s.Mat(1, 0) = 420;
        s.Mat(1, 1) = 1;
        s.Mat(2, 0) = 1140;
        s.Mat(2, 1) = 0;
    }
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1_2");
    Press(*w, "Setting_1");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->isVisible());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 2);
    const Shema* kept = program.FindShema(1, 0, 1, 1);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Namn, "Kontor");
    EXPECT_EQ(kept->Ntal, 1);
    EXPECT_EQ(kept->Mat(1, 0), 420);
}

// "Schema..." of the system editor opened from this dialog edits the fan
// schedule with the dialog: its Cancel keeps nothing, its OK puts the
// schedule into the program's schedules and the run takes it.
TEST_F(SystemValuesMenu, TheFanScheduleEditedFromTheSystemDetailsGoesWithTheDialog) {
    KD7module& p = session->project();
    auto fans = [&] {
        const CalculationSummary s = test::SummaryOf(p, "fans");
        const SummaryFigure* f = s.Find("balance_items", "fans");
        return f ? f->value : -1e9;
    };
    auto stored = [&]() -> std::optional<Shema> {
        const Shema* s = session->services().settings.GS().FindShema(1, 0, 1, 1);
        return s ? std::optional<Shema>(*s) : std::nullopt;
    };
    // A constant-air-volume system with a design flow of 4 l/s m² as typed
    // and its lowest flow at the design flow: the fans run 4 l/s m² all year.
    {
        SystemValuesWindow* w = open();
        ASSERT_NE(w, nullptr);
        Press(*w, "SYSTEMVAL_1_1");
        Press(*w, "Setting_1");
        SystemEditorWindow* e = w->systemEditor();
        ASSERT_NE(e, nullptr);
        e->findChild<QLineEdit*>("MaxFlowExc")->setText("4");
        e->findChild<QComboBox*>("SelSortMaxFlow")->setCurrentIndex(0);
        e->findChild<QLineEdit*>("invalueMinFlow")->setText("100");
        e->findChild<QCheckBox*>("Auto_flow")->setChecked(false);
        Press(*e, "ok");
        QCoreApplication::processEvents();
        Press(*w, "ok");
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);
    ASSERT_FLOAT_EQ(p.ventilation.Bv_SupplyAirFlow_Dim(1), 4);
    ASSERT_TRUE(session->SaveAsFile(tmp.path() / "Fläktar.kd7"));
    ASSERT_FALSE(session->Changed());
    const std::optional<Shema> before = stored();
    const double allDay = fans();
    ASSERT_GT(allDay, 0);
    // The schedule editor of the workday's system.
    auto edit = [&](const char* close) {
        SystemValuesWindow* w = open();
        if (!w) return;
        Press(*w, "Setting_1");
        SystemEditorWindow* e = w->systemEditor();
        ASSERT_NE(e, nullptr);
        Press(*e, "EditSh");
        auto* s = e->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->isVisible());
        // Full speed from 06:00, the new schedule's 08:00 and 18:00 gone,
        // then off from 22:00.
        auto add = [&](const char* time, int fanState) {
            s->findChild<QLineEdit*>("Tid")->setText(time);
            auto* state = s->findChild<QComboBox*>("FanState");
            ASSERT_TRUE(state->isVisible());
            state->setCurrentIndex(fanState);
            Press(*s, "LaggTill");
        };
        add("6:00", 1);
        for (int twice = 0; twice < 2; ++twice) {
            s->findChild<QTableWidget*>("Lista")->setCurrentCell(2, 0);
            Press(*s, "TaBort");
        }
        add("22:00", 0);
        ASSERT_EQ(s->model().Ntal(), 2);
        Press(*s, "OK_knapp");
        Press(*e, "ok");
        QCoreApplication::processEvents();
        Press(*w, close);
        QCoreApplication::processEvents();
        EXPECT_EQ(window->programWindow("V_VAL_II"), nullptr);
    };
    edit("Cancel");
    const std::optional<Shema> afterCancel = stored();
    ASSERT_EQ(afterCancel.has_value(), before.has_value());
    if (before) {
        EXPECT_EQ(afterCancel->Ntal, before->Ntal);
    }
    EXPECT_FALSE(session->Changed());

    edit("ok");
    const std::optional<Shema> kept = stored();
    ASSERT_TRUE(kept.has_value());
    bool off22 = false;
    for (int i = 0; i <= kept->Ntal + 1; ++i)
        if (kept->Mat(i, 0) == 22 * 60) off22 = true;
    EXPECT_TRUE(off22);
    EXPECT_TRUE(session->Changed());
    // Of the night part's hours (18-08) the 8 from 22:00 on run the night's
    // hygiene flow instead of the design flow: SFP x (4 - hygiene) x 8 h x
    // 365 less.
    const double sfp = p.ventilation.Bv_Fantal(1);
    const double hygieneNight = p.ventilation.Bv_HygienFlow(1, 2);
    ASSERT_GT(4, hygieneNight);
    EXPECT_NEAR(allDay - fans(), sfp * (4 - hygieneNight) * 8 * 365 / 1000, 0.3);
}

// "Specifiera flera aggregat" opens the ventilation units' list over the
// dialog, which keeps what was typed; the menu item stays with the dialog.
TEST_F(SystemValuesMenu, SeveralUnitsOpenTheUnitListOverTheDialog) {
    KD7module& p = session->project();
    const VentilationState before = p.ventilation;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "Temp_Lowest_Day_1", "19");
    auto* units = w->findChild<QPushButton*>("Command_2018_1");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->text().toStdString(), texts->Strings(17700));
    Press(*w, "Command_2018_1");
    QCoreApplication::processEvents();
    auto* l = qobject_cast<VentilationUnitListWindow*>(window->programWindow("VENT_2017"));
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->isVisible());
    EXPECT_GE(l->findChild<QListWidget*>("AgregatSelection_List")->count(), 1);
    Press(*l, "Cancel");
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->findChild<QLineEdit*>("Temp_Lowest_Day_1")->text(), "19");
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == before);
    // The menu item still opens the system-values dialog.
    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Cancel");
}

// A project checked against BEN notes its 21 °C floor in both climate
// dialogs; without BEN neither shows it.
TEST_F(SystemValuesMenu, ABenProjectNotesItsLowestIndoorTemperature) {
    KD7module& p = session->project();
    for (int ben : {0, 1}) {
        SCOPED_TRACE(ben);
        p.RegulationCheck.BEN.ByggnadsIndex = static_cast<decltype(p.RegulationCheck.BEN.ByggnadsIndex)>(ben);
        ASSERT_EQ(p.RegulationCheck.BEN.Active(), ben == 1);
        SystemValuesWindow* w = open();
        ASSERT_NE(w, nullptr);
        auto* note = w->findChild<QLabel*>("BenLabel_0");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->isVisible(), ben == 1);
        EXPECT_NE(note->text().indexOf("21"), -1);
        // Back to the system-type dialog through "2016".
        Press(*w, "Command_2018_0");
        QCoreApplication::processEvents();
        auto* older = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        ASSERT_NE(older, nullptr);
        ASSERT_TRUE(older->isVisible());
        auto* picture = older->findChild<QLabel*>("BEN_Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->isVisible(), ben == 1);
        Press(*older, "Cancel");
        QCoreApplication::processEvents();
    }
}

// A row of a list in the file panel, clicked as a user clicks it.
void ClickRow(QWidget& w, const char* list, int row) {
    auto* l = w.findChild<QListWidget*>(list);
    ASSERT_NE(l, nullptr) << list;
    ASSERT_TRUE(l->isVisible()) << list;
    ASSERT_LT(row, l->count()) << list;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
}

std::vector<std::string> Rows(QWidget& w, const char* list) {
    std::vector<std::string> rows;
    auto* l = w.findChild<QListWidget*>(list);
    for (int i = 0; l && i < l->count(); ++i) rows.push_back(l->item(i)->text().toStdString());
    return rows;
}

// The dialog's tool tips, as it shows them when it comes up: the system
// kinds, the airing button and the set-point row explain themselves in the
// chosen language, CAV with its note on demand-controlled supply air; no
// control shows a bare text number. Choosing another kind renames the
// details button's tip and leaves the others.
struct EnglishSystemValuesMenu : SystemValuesMenu {
    EnglishSystemValuesMenu() { languageFile = "english.cod"; }
};

struct ToolTips {
    const char* none;      // the start of the no-system kind's tip
    const char* cav;       // CAV's, then on the next line its note
    const char* cavNote;
    const char* airing;
    const char* setpoint;
    const char* vavDetails;  // the details button's tip with VAV chosen
};

void CheckToolTips(SystemValuesWindow& w, const ToolTips& want) {
    const auto tip = [&w](const char* name) {
        QWidget* c = w.findChild<QWidget*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c ? c->toolTip().toStdString() : std::string();
    };
    for (int d : {1, 2}) {
        SCOPED_TRACE(d);
        const std::string n = std::to_string(d);
        EXPECT_EQ(tip(("SYSTEMVAL_" + n + "_0").c_str()).rfind(want.none, 0), 0u);
        const std::string cav = tip(("SYSTEMVAL_" + n + "_1").c_str());
        EXPECT_EQ(cav.rfind(want.cav, 0), 0u) << cav;
        EXPECT_NE(cav.find(std::string("\n") + want.cavNote), std::string::npos) << cav;
        EXPECT_EQ(tip(("SettingWindows_" + n).c_str()).rfind(want.airing, 0), 0u);
        EXPECT_EQ(tip(("SetLabel_" + n).c_str()), want.setpoint);
    }
    EXPECT_EQ(tip("SystemFrame_1"), "");
    for (QWidget* c : w.findChildren<QWidget*>()) {
        const QString t = c->toolTip().trimmed();
        bool number = false;
        t.toInt(&number);
        EXPECT_FALSE(number) << c->objectName().toStdString() << ": " << t.toStdString();
    }
    // A change of kind: the details button names the new kind.
    Press(w, "SYSTEMVAL_1_2");
    EXPECT_EQ(tip("Setting_1").find(want.vavDetails), 1u) << tip("Setting_1");
    EXPECT_EQ(tip("SYSTEMVAL_1_0").rfind(want.none, 0), 0u);
}

TEST_F(SystemValuesMenu, TheToolTipsExplainTheKindsAndButtonsInSwedish) {
    session->project().ventilation.HVACDAY = 1;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    CheckToolTips(*w, {"Inget klimathållningssystem: ingen mekanisk", "CAV-system: konstant luftflöde",
                       "Väljs Behovstyrd temperatur kommer inblåsningstemperaturen varieras",
                       "Ange när fönster öppnas för vädring", "Börvärde för kyla", "Ändra detaljer i VAV"});
    Press(*w, "Cancel");
}

TEST_F(EnglishSystemValuesMenu, TheToolTipsExplainTheKindsAndButtonsInEnglish) {
    session->project().ventilation.HVACDAY = 1;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    CheckToolTips(*w, {"No climate-control system: no mechanical", "CAV system: constant air flow",
                       "With demand-controlled temperature chosen, the supply-air temperature",
                       "Set when windows are opened for airing", "Setpoint for cooling", "Change the details of VAV"});
    Press(*w, "Cancel");
}

struct SystemTemplates : SystemValuesMenu {
    std::filesystem::path folder;
    void SetUp() override {
        SystemValuesMenu::SetUp();
        folder = tmp.path() / "klimat";
        std::filesystem::create_directories(folder);
        session->services().settings.Adress().ClimateControl()->Dir = folder.string();
    }
    SystemValuesWindow* openFiles() {
        SystemValuesWindow* w = open();
        if (!w) return nullptr;
        Press(*w, "ShowFileHandeling");
        EXPECT_TRUE(w->findChild<QGroupBox*>("FileHandeling")->isVisible());
        return w;
    }
    double fans() {
        const CalculationSummary s = test::SummaryOf(session->project(), "fans");
        const SummaryFigure* f = s.Find("balance_items", "fans");
        return f ? f->value : -1e9;
    }
};

// A unit saved with twice the fan power and a cooler night comes back from
// the template list; OK brings it into the project. The fans then use twice
// the electricity (SFP x flow x hours, with the flows unchanged).
TEST_F(SystemTemplates, ASavedUnitComesBackFromTheListAndOkBringsItIntoTheProject) {
    KD7module& p = session->project();
    const double sfp = p.ventilation.Bv_Fantal(1);
    ASSERT_GT(sfp, 0);
    ASSERT_FLOAT_EQ(p.ventilation.Bv_Fantal(2), sfp);
    const double fansBefore = fans();
    ASSERT_GT(fansBefore, 0);
    for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Fantal(u) = static_cast<float>(2 * sfp);
    // Values no box of the dialog shows, which the template carries too.
    VentilationState carried = p.ventilation;
    carried.Bv_Sys3CoolPower(1) = 40;
    carried.Bv_ForcedNightCool_OFF(1) = 17;
    carried.Bv_SystemSeriesD(1, 3) = 2.5f;
    carried.Bv_MinTempBeforeHX(1) = 12;
    const VentilationState original = p.ventilation;
    p.ventilation.Bv_Sys3CoolPower(1) = carried.Bv_Sys3CoolPower(1);
    p.ventilation.Bv_ForcedNightCool_OFF(1) = carried.Bv_ForcedNightCool_OFF(1);
    p.ventilation.Bv_SystemSeriesD(1, 3) = carried.Bv_SystemSeriesD(1, 3);
    p.ventilation.Bv_MinTempBeforeHX(1) = carried.Bv_MinTempBeforeHX(1);
    {
        SystemValuesWindow* w = openFiles();
        ASSERT_NE(w, nullptr);
        Type(*w, "Temp_Lowest_Night_1", "17");
        Type(*w, "FilName", "Kontor");
        Type(*w, "FileNameT", "Kontor.kds");
        Press(*w, "Command1");
        EXPECT_EQ(Rows(*w, "SystemFromFile_0"), std::vector<std::string>{"Kontor.kds"});
        EXPECT_EQ(Rows(*w, "SystemFromFile_1"), std::vector<std::string>{"Kontor"});
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(std::filesystem::exists(folder / "Kontor.kds"));
    p.ventilation = original;
    for (int u = 1; u <= 2; ++u) p.ventilation.Bv_Fantal(u) = static_cast<float>(sfp);
    const VentilationState before = p.ventilation;
    ASSERT_NE(before.Bv_Sys3CoolPower(1), 40);
    const float nightBefore = p.ventilation.Lv_MinTillatenTemp(1, 2);
    ASSERT_NE(nightBefore, 17);

    // The list asks first: No changes nothing, Cancel keeps nothing.
    {
        SystemValuesWindow* w = openFiles();
        ASSERT_NE(w, nullptr);
        ui.scriptAnswer(AnswerNo);
        ClickRow(*w, "SystemFromFile_0", 0);
        EXPECT_TRUE(ui.saidContaining("Kontor.kds"));
        EXPECT_FLOAT_EQ(w->editor().draft().Bv_Fantal(1), sfp);
        ui.scriptAnswer(AnswerYes);
        ClickRow(*w, "SystemFromFile_0", 0);
        EXPECT_FLOAT_EQ(w->editor().draft().Bv_Fantal(1), 2 * sfp);
        EXPECT_EQ(w->findChild<QLineEdit*>("Temp_Lowest_Night_1")->text(), "17");
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());

    // The named unit, and OK.
    SystemValuesWindow* w = openFiles();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(Rows(*w, "SystemFromFile_1"), std::vector<std::string>{"Kontor"});
    ui.scriptAnswer(AnswerYes);
    ClickRow(*w, "SystemFromFile_1", 0);
    EXPECT_EQ(w->findChild<QLineEdit*>("Temp_Lowest_Night_1")->text(), "17");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_II"), nullptr);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Fantal(1), 2 * sfp);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 2), 17);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Sys3CoolPower(1), 40);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_ForcedNightCool_OFF(1), 17);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SystemSeriesD(1, 3), 2.5f);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_MinTempBeforeHX(1), 12);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_NEAR(fans(), 2 * fansBefore, 1e-6 * fansBefore);
}

// "Spara" and "Hämta" go through the file dialog; "Hämta ett
// klimathållningsaggregat" names the unit by the name its file holds, and
// a name already listed only gets the new file.
TEST_F(SystemTemplates, TheFileDialogsSaveAndLoadAndTheUnitListKeepsOneRowAName) {
    KD7module& p = session->project();
    SystemValuesWindow* w = openFiles();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1_1");
    if (!w->editor().split()) Press(*w, "SplitWorkdayAndHoloday");
    ASSERT_TRUE(w->findChild<QGroupBox*>("DayType_1")->isVisible());
    ui.scriptText((folder / "Cav.kds").string());
    Press(*w, "Adm_0");
    ASSERT_TRUE(std::filesystem::exists(folder / "Cav.kds"));
    EXPECT_EQ(Rows(*w, "SystemFromFile_0"), std::vector<std::string>{"Cav.kds"});
    Shot(*w, "system-values-files.png");
    // Saving onto it asks; No writes nothing.
    const auto size = std::filesystem::file_size(folder / "Cav.kds");
    std::filesystem::resize_file(folder / "Cav.kds", 3);
    ui.scriptText((folder / "Cav.kds").string());
    ui.scriptAnswer(AnswerNo);
    Press(*w, "Adm_0");
    EXPECT_EQ(std::filesystem::file_size(folder / "Cav.kds"), 3u);
    ui.scriptText((folder / "Cav.kds").string());
    ui.scriptAnswer(AnswerYes);
    Press(*w, "Adm_0");
    EXPECT_EQ(std::filesystem::file_size(folder / "Cav.kds"), size);
    // Exhaust air and no split in the dialog, then the file back: CAV, whose
    // cooling box is the user's again, and the weekend half.
    Press(*w, "SYSTEMVAL_1_4");
    Press(*w, "SplitWorkdayAndHoloday");
    ASSERT_EQ(w->editor().system(1), 4);
    ASSERT_FALSE(w->findChild<QCheckBox*>("CoolDemand_Day_1")->isEnabled());
    ASSERT_FALSE(w->findChild<QGroupBox*>("DayType_1")->isVisible());
    ui.scriptText((folder / "Cav.kds").string());
    Press(*w, "Adm_1");
    EXPECT_EQ(w->editor().system(1), 1);
    EXPECT_TRUE(w->findChild<QRadioButton*>("SYSTEMVAL_1_1")->isChecked());
    EXPECT_TRUE(w->findChild<QCheckBox*>("CoolDemand_Day_1")->isEnabled());
    EXPECT_TRUE(w->findChild<QGroupBox*>("DayType_1")->isVisible());
    EXPECT_TRUE(w->findChild<QCheckBox*>("SplitWorkdayAndHoloday")->isChecked());
    // Named by the name in the file: the path "Spara" wrote.
    ui.scriptText((folder / "Cav.kds").string());
    Press(*w, "Command3");
    EXPECT_EQ(Rows(*w, "SystemFromFile_1"), std::vector<std::string>{(folder / "Cav.kds").string()});
    ui.scriptText((folder / "Cav.kds").string());
    Press(*w, "Command3");
    EXPECT_EQ(Rows(*w, "SystemFromFile_1").size(), 1u);
    // "Bläddra..." fills the file box; a cancelled dialog leaves it.
    ui.scriptText((folder / "Annan.kds").string());
    Press(*w, "Filesearch");
    EXPECT_EQ(w->findChild<QLineEdit*>("FileNameT")->text().toStdString(), (folder / "Annan.kds").string());
    ui.scriptCancel();
    Press(*w, "Filesearch");
    EXPECT_EQ(w->findChild<QLineEdit*>("FileNameT")->text().toStdString(), (folder / "Annan.kds").string());
    Press(*w, "AdmCancel");
    EXPECT_FALSE(w->findChild<QGroupBox*>("FileHandeling")->isVisible());
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
    EXPECT_EQ(p.ventilation.HVACDAY, 1);
}

// A damaged or missing template is told and changes nothing; neither does
// a cancelled file dialog.
TEST_F(SystemTemplates, AFileThatDoesNotReadIsToldAndChangesNothing) {
    KD7module& p = session->project();
    const VentilationState before = p.ventilation;
    {
        std::ofstream bad(folder / "Trasig.kds", std::ios::binary);
        bad << "inte ett system";
    }
    SystemValuesWindow* w = openFiles();
    ASSERT_NE(w, nullptr);
    const std::string lowest = w->findChild<QLineEdit*>("Temp_Lowest_Day_1")->text().toStdString();
    ui.scriptAnswer(AnswerYes);
    ClickRow(*w, "SystemFromFile_0", 0);
    EXPECT_TRUE(ui.saidContaining("Ej tolkbar fil"));
    ui.clear();
    ui.scriptText((folder / "Borta.kds").string());
    Press(*w, "Adm_1");
    EXPECT_TRUE(ui.saidContaining("Filen kunde inte läsas"));
    EXPECT_TRUE(ui.saidContaining("Borta.kds"));
    ui.clear();
    ui.scriptCancel();
    Press(*w, "Adm_1");
    ui.scriptCancel();
    Press(*w, "Command3");
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_EQ(w->findChild<QLineEdit*>("Temp_Lowest_Day_1")->text().toStdString(), lowest);
    EXPECT_EQ(w->editor().system(1), before.Bv_Systemval(1));
    EXPECT_FALSE(w->editor().changed());
    EXPECT_TRUE(Rows(*w, "SystemFromFile_1").empty());
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());
}

// In English the template's faults are English, with the reason below them.
struct EnglishSystemTemplates : SystemTemplates {
    EnglishSystemTemplates() { languageFile = "english.cod"; }
};

TEST_F(EnglishSystemTemplates, AFileThatDoesNotReadIsToldInEnglish) {
    {
        std::ofstream bad(folder / "Trasig.kds", std::ios::binary);
        bad << "inte ett system";
    }
    SystemValuesWindow* w = openFiles();
    ASSERT_NE(w, nullptr);
    ui.clear();
    ui.scriptAnswer(AnswerYes);
    ClickRow(*w, "SystemFromFile_0", 0);
    EXPECT_TRUE(ui.saidContaining("Not a readable file!"));
    ui.scriptText((folder / "Borta.kds").string());
    Press(*w, "Adm_1");
    EXPECT_TRUE(ui.saidContaining("The file could not be read"));
    for (const auto& s : ui.said()) {
        if (s.kind == "log" || s.kind == "pointer") continue;
        EXPECT_TRUE(test::ForeignWords(s.text, test::ShownLanguage::English).empty()) << s.text;
        EXPECT_TRUE(test::ForeignWords(s.title, test::ShownLanguage::English).empty()) << s.title;
    }
}

}  // namespace
}  // namespace kd7
