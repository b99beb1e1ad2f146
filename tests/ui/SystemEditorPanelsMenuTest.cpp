// The system editor's side parts as the user reaches them from the main
// window's "Ventilation": the panel of fans and losses and its printout,
// the supply-air diagram, the cooling machine, the leakage of natural
// draught, the fan schedule's name and removal, the fan table and the help
// buttons. What they change reaches the project through the system-type
// dialog's OK and the calculation.
#include "model/ventilation/gui/system/LossPanelWindow.h"
#include "model/ventilation/gui/system/SystemEditorExtras.h"
#include "model/ventilation/gui/system/SystemEditorDrawings.h"
#include "model/ventilation/gui/system/SystemEditorHelp.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "platform/UserDialogs.h"
#include "platform/gui/PageSurfaces.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <PageChecker.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <RecordingSurface.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;
using test::Shot;
using test::Type;

QString Text(QWidget& w, const char* name) {
    if (auto* e = w.findChild<QLineEdit*>(name)) return e->text();
    if (auto* l = w.findChild<QLabel*>(name)) return l->text();
    ADD_FAILURE() << name;
    return {};
}

double Figure(const KD7module& p, const char* section, const char* key) {
    const CalculationSummary s = test::SummaryOf(p, "climate");
    const SummaryFigure* f = s.Find(section, key);
    return f ? f->value : -1e9;
}

struct SystemEditorPanels : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }
    SystemTypeWindow* open() {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    SystemEditorWindow* openEditor(SystemTypeWindow& w) {
        Press(w, "WorkMode_0");
        SystemEditorWindow* e = w.systemEditor();
        EXPECT_NE(e, nullptr);
        if (e) {
            EXPECT_TRUE(e->isVisible());
        }
        return e;
    }
    struct Opened {
        SystemTypeWindow* w = nullptr;
        SystemEditorWindow* e = nullptr;
    };
    // The system-type dialog and its first system's editor; no editor where
    // either did not open (each says so).
    Opened openBoth() {
        Opened o;
        o.w = open();
        if (o.w) o.e = openEditor(*o.w);
        return o;
    }
    // A system kind with its standard values, stored and calculated.
    void choose(const char* kind) {
        SystemTypeWindow* w = open();
        ASSERT_NE(w, nullptr);
        Press(*w, kind);
        Press(*w, "ok");
        QCoreApplication::processEvents();
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        // Saved, so that only what follows counts as a change.
        ASSERT_TRUE(session->SaveAsFile(tmp.path() / "Bostad.kd7"));
        ASSERT_FALSE(session->Changed());
    }
};

TEST_F(SystemEditorPanels, TheLossPanelsOkReachesTheProjectAndTheFanElectricity) {
    KD7module& p = session->project();
    choose("SYSTEMVAL_1");
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);
    const double sfp0 = p.ventilation.Bv_Fantal(1);
    ASSERT_GT(sfp0, 0.1);
    const double fans0 = Figure(p, "energy", "fans");
    ASSERT_GT(fans0, 0);

    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    Press(*e, "Detalx");
    LossPanelWindow* l = e->extras()->lossPanel();
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->isVisible());
    // The standard values of a CAV system: 0 + 5 + 35 and 25 + 5 + 0 of the
    // pressure loss in the six shares leave 30 %.
    Press(*l, "AdvancedDefault");
    EXPECT_EQ(Text(*l, "Lees_2"), "35");
    EXPECT_EQ(Text(*l, "Lees_6"), "30.0");
    EXPECT_EQ(Text(*l, "InFan_EngEff"), "90");
    Shot(*l, "system-editor-loss-panel.png");
    // The loss-free values, and an SFP typed in the panel.
    Press(*l, "AdvancedZero");
    EXPECT_EQ(Text(*l, "InFan_EngEff"), "100");
    EXPECT_EQ(Text(*l, "ExhaustFan_FanEff"), "100");
    EXPECT_EQ(Text(*l, "Lees_0"), "0");
    // No lowest temperature before the exchanger: a dash, not the marker -99.
    EXPECT_EQ(Text(*l, "LowLimit"), "–");
    EXPECT_EQ(Text(*l, "DiffTemp_6"), "0.00°C");
    EXPECT_EQ(Text(*l, "DiffTemp_7"), "0.00°C");
    const double sfp1 = sfp0 / 2;
    Type(*l, "Lees_8", QString::number(sfp1));
    Press(*l, "AdvancedOk");
    QCoreApplication::processEvents();
    EXPECT_EQ(e->extras()->lossPanel(), nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("fantal")->text(), QString::number(sfp1));
    // Nothing in the project before the dialog's OK.
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Fantal(1), sfp0);
    EXPECT_FLOAT_EQ(w->editor().draft().Bv_SysLossTable(1, 3, 1), 100);
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_I"), nullptr);
    EXPECT_TRUE(session->Changed());
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysLossTable(1, 3, 1), 100);  // supply motor
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysLossTable(1, 4, 2), 100);  // exhaust fan
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysLossTable(1, 1, 3), 0);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysValC(1), -99);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Fantal(1), static_cast<float>(sfp1));
    ASSERT_TRUE(p.results.ResultsCurrent);
    // Fan electricity is SFP × flow × time: half the SFP, half the energy.
    EXPECT_NEAR(Figure(p, "energy", "fans"), fans0 / 2, 0.01 * fans0);
}

// "Skriv ut" prints the drawing on one page under the page form every
// printout has (the program's head and the page number), into the PDF file
// the user names; the shares as typed, the chosen fan options black and
// the others grey.
TEST_F(SystemEditorPanels, TheLossPanelPrintsItsDrawingOnOnePageUnderThePageForm) {
    choose("SYSTEMVAL_1");
    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    Press(*e, "Detalx");
    LossPanelWindow* l = e->extras()->lossPanel();
    ASSERT_NE(l, nullptr);
    Press(*l, "AdvancedDefault");
    Type(*l, "Lees_0", "12.50");
    Press(*l, "InFan_position_0");
    const fs::path pdf = tmp.path() / "loss-panel.pdf";
    ui.scriptText(pdf.string());
    Press(*l, "PrintL");
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_FALSE(fs::exists(pdf.string() + ".part"));
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    fs::copy_file(pdf, fs::path(KD7_TEST_OUTPUT_DIR) / "system-editor-loss-panel-print.pdf",
                  fs::copy_options::overwrite_existing);
    const std::string title = texts->Strings(7335).empty() ? "Fördelning av förluster i ventilationssystemet"
                                                            : texts->Strings(7335);
    if (test::Have("pdftotext")) {
        const std::vector<test::PrintedPage> pages = test::PrintedPages(pdf.string());
        ASSERT_EQ(pages.size(), 1u);
        std::string words;
        for (const test::PrintedWord& x : pages[0].words) words += x.text + " ";
        for (const std::string& f : test::PageFaults(pages[0]))
            if (f == "no head" || f == "no page number" || f.rfind("outside", 0) == 0) ADD_FAILURE() << f;
        EXPECT_NE(words.find(title.substr(0, title.find(' '))), std::string::npos) << words;
        EXPECT_NE(words.find("12.50"), std::string::npos) << words;
    }

    // The same page drawn by the engine onto a recording printer.
    test::RecordingSurface recorded;
    {
        SetUpPage(session->services().settings.prints(), 10, 10, false);
        Printing engine{session->services().settings, &ui};
        engine.SetPrinter(&recorded);
        Blankett(engine, title, 1, std::string(), 0, PageFormSources{});
        PrintLossPanel(engine, l->picture());
    }
    const auto printedIn = [&](const std::string& text, Colour c) {
        for (const auto& call : recorded.of("text", c))
            if (call.text == text) return true;
        return false;
    };
    EXPECT_TRUE(printedIn("12.50 [%]", RGB(0, 0, 0)));
    EXPECT_TRUE(printedIn("före", RGB(0, 0, 0)));
    EXPECT_TRUE(printedIn("efter värmeväxlare", RGB(192, 192, 192)));
    // The motor heat goes into the duct for both fans.
    EXPECT_TRUE(printedIn("i kanal", RGB(0, 0, 0)));
    EXPECT_TRUE(printedIn("i uppvärmt utrymme", RGB(192, 192, 192)));
    // Printing leaves the panel and the project as they were.
    EXPECT_TRUE(l->isVisible());
    Press(*l, "AdvancedCancel");
    Press(*e, "Cancel");
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());
}

TEST_F(SystemEditorPanels, TheSupplyAirDiagramFollowsTheBoxesAndTheCoolingFactorIsStored) {
    KD7module& p = session->project();
    choose("SYSTEMVAL_1");
    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    QWidget* pic = e->findChild<QWidget*>("pic");
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->isVisible());
    // One supply temperature whatever the outdoor temperature: one line, one label.
    Type(*e, "invalue_1", "17");
    Type(*e, "invalue_3", "17");
    const SupplyAirDiagram& d = e->extras()->supplyDiagram();
    EXPECT_TRUE(d.lin[2] && d.lin[7]);
    EXPECT_TRUE(d.tn[3]);
    EXPECT_EQ(d.tnText[3], "17 [°C]");
    EXPECT_FALSE(d.tg[0] || d.tg[1] || d.tg[2]);
    // Equal outdoor temperatures: the step.
    Type(*e, "invalue_3", "20");
    Type(*e, "invalue_2", "8");
    Type(*e, "invalue_4", "8");
    EXPECT_TRUE(d.lm[2]);
    EXPECT_TRUE(d.tg[2]);
    Shot(*e, "system-editor-supply-air.png");
    // Demand control writes -99 into both outdoor boxes and, switched off,
    // gives back what they held when the mouse went down on the box.
    Press(*e, "DiffrentInAirTemp_0");
    EXPECT_EQ(Text(*e, "invalue_2"), " -99");
    EXPECT_EQ(Text(*e, "invalue_4"), " -99");
    EXPECT_TRUE(d.lin[2]);
    EXPECT_FALSE(d.lm[2]);
    EXPECT_EQ(d.tnText[0], Text(*e, "invalue_0").toStdString());
    e->findChild<QLineEdit*>("invalue_2")->setText("3");
    Press(*e, "DiffrentInAirTemp_0");
    EXPECT_EQ(Text(*e, "invalue_2"), "8");
    EXPECT_EQ(Text(*e, "invalue_4"), "8");
    EXPECT_TRUE(d.lm[2]);

    // The cooling machine, where the system cools.
    const bool cools = w->editor().coolingOn(1);
    EXPECT_EQ(e->findChild<QWidget*>("CoolingFrame")->isVisible(), cools);
    if (cools) {
        Press(*e, "kylmaskin_0");
        Type(*e, "kylfaktor", "3.1");
        Press(*e, "kylmaskin_1");
        EXPECT_FALSE(e->findChild<QLineEdit*>("kylfaktor")->isVisible());
        Press(*e, "kylmaskin_0");
        EXPECT_EQ(Text(*e, "kylfaktor"), "3.1");
    }
    Type(*e, "invalue_2", "-5");
    Type(*e, "invalue_4", "10");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_low(1), 17);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_high(1), 20);
    EXPECT_EQ(p.ventilation.Bl_DiffInAirTempProject(0, 1), 0);
    if (cools) {
        EXPECT_FLOAT_EQ(p.ventilation.Bv_CoolFactor(1), 3.1f);
    }
}

TEST_F(SystemEditorPanels, DemandControlOnReachesTheProjectWithoutAQuestion) {
    KD7module& p = session->project();
    choose("SYSTEMVAL_2");
    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    Press(*e, "DiffrentInAirTemp_0");
    ui.clear();
    Press(*e, "ok");
    QCoreApplication::processEvents();
    // The outdoor temperatures no longer apply: no question about their order.
    EXPECT_TRUE(ui.said().empty());
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.ventilation.Bl_DiffInAirTempProject(0, 1), 1);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
}

TEST_F(SystemEditorPanels, NaturalDraughtShowsItsLeakageCurveAndFlows) {
    KD7module& p = session->project();
    choose("SYSTEMVAL_5");
    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QWidget*>("pic")->isVisible());
    ASSERT_TRUE(e->findChild<QWidget*>("LeakingPicture")->isVisible());
    Type(*e, "leaking", "0.5");
    Type(*e, "leakfakt", "1.0");
    const double v = p.building.Bv_VOLYM, a = p.building.Bv_Totalyta;
    ASSERT_GT(a, 0);
    // n air changes of the volume over the floor area, l/s m².
    const double q = 0.5 * v / a / 3.6;
    EXPECT_EQ(Text(*e, "leakingexpl"), QString("(= %1 l/s,m²)").arg(q, 0, 'f', 2));
    const LeakageCurve& c = e->extras()->leakageCurve();
    EXPECT_NEAR(c.n[20 + 25], 0.5, 1e-3);
    EXPECT_NEAR(c.n[0 + 25], 1.0, 1e-3);
    Shot(*e, "system-editor-leakage.png");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.building.Bv_Leaking, 0.5f);
    EXPECT_FLOAT_EQ(p.building.Bv_Leaking2, 1.0f);
    ASSERT_TRUE(p.results.ResultsCurrent);
}

TEST_F(SystemEditorPanels, TheFanScheduleIsRenamedAndRemovedOnlyThroughTheDialogsOk) {
    choose("SYSTEMVAL_1");
    const ShemaGrupp& program = session->services().settings.GS();
    ASSERT_EQ(program.FindShema(1, 0, 1, 1), nullptr);
    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QLineEdit*>("NamnSh")->isVisible());
    Press(*e, "EditSh");
    auto* s = e->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(s, nullptr);
    Press(*s, "OK_knapp");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    // Opened again, the editor shows the working schedule's name.
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->findChild<QLineEdit*>("NamnSh")->isVisible());
    Type(*e, "NamnSh", "Kontor");
    // No to the question keeps the schedule.
    ui.scriptAnswer(AnswerNo);
    Press(*e, "DelSh");
    EXPECT_TRUE(e->findChild<QLineEdit*>("NamnSh")->isVisible());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    // Cancel drops the new name and the schedule with the working group.
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(program.FindShema(1, 0, 1, 1), nullptr);
    EXPECT_FALSE(session->Changed());

    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Press(*e, "EditSh");
    s = e->findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
    ASSERT_NE(s, nullptr);
    Press(*s, "OK_knapp");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    Type(*e, "NamnSh", "Kontor");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    const Shema* stored = program.FindShema(1, 0, 1, 1);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Namn, "Kontor");

    // Yes removes it; the dialog's OK makes that permanent.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->findChild<QLineEdit*>("NamnSh")->isVisible());
    EXPECT_EQ(Text(*e, "NamnSh"), "Kontor");
    ui.scriptAnswer(AnswerYes);
    Press(*e, "DelSh");
    EXPECT_FALSE(e->findChild<QLineEdit*>("NamnSh")->isVisible());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(program.FindShema(1, 0, 1, 1), nullptr);
}

TEST_F(SystemEditorPanels, HelpButtonsShowTheirTextsAndTheFanTableItsRises) {
    choose("SYSTEMVAL_1");
    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    ui.clear();
    Press(*e, "hlp_9");
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().back().text, texts->Strings(3296));
    EXPECT_EQ(ui.said().back().title, "Information");
    Press(*e, "hlp_35");
    EXPECT_EQ(ui.said().back().title, "Verkningsgrad värmeåtervinnare");
    Press(*e, "hlp_28");
    EXPECT_EQ(ui.said().back().text, texts->Strings(302));
    Press(*e, "hlp_29");
    QDialog* x = e->extras()->examples();
    ASSERT_NE(x, nullptr);
    ASSERT_TRUE(x->isVisible());
    EXPECT_EQ(x->findChild<QLabel*>("Beskrfan_5")->text().toStdString(), SystemEditorExampleCaptions()[5]);
    Shot(*x, "system-editor-examples.png");
    Press(*x, "CancelBeskrfan");

    Press(*e, "Look");
    QDialog* t = e->extras()->fanTable();
    ASSERT_NE(t, nullptr);
    Type(*t, "ViewTempSFPI", "1.5");
    Type(*t, "ViewTempPart", "100");
    // The whole fan power of 1.5 kW/(m³/s) into air of 1215.6 J/(m³·K).
    EXPECT_EQ(Text(*t, "ViewTempTemp_0"), "1.234");
    Shot(*t, "system-editor-fan-table.png");
    Press(*t, "ViewTempCancel");
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

TEST_F(SystemEditorPanels, ComfortCoolingOffLeavesTheCoilOutOfTheRunAndOnBringsItBack) {
    KD7module& p = session->project();
    choose("SYSTEMVAL_1");
    ASSERT_EQ(p.ventilation.Bl_AC(1), 1);
    const auto coil = [&p] { return double(p.results.YearResultSet.CoolBatt()->Ene(0)); };
    ASSERT_GT(coil(), 0);

    // Opened and closed untouched: nothing changes.
    {
        auto [w, e] = openBoth();
        ASSERT_NE(e, nullptr);
        auto* ac = e->findChild<QCheckBox*>("AC");
        ASSERT_NE(ac, nullptr);
        EXPECT_TRUE(ac->isVisible());
        EXPECT_TRUE(ac->isChecked());
        ui.clear();
        Press(*e, "hlp_11");
        ASSERT_FALSE(ui.said().empty());
        EXPECT_EQ(ui.said().back().text, texts->Strings(3298));
        Press(*e, "ok");
        QCoreApplication::processEvents();
        Press(*w, "ok");
        QCoreApplication::processEvents();
        EXPECT_FALSE(session->Changed());
    }

    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    const QString upper = Text(*e, "invalue_4");
    Press(*e, "AC");
    // Nothing cools: the supply air is one temperature, the lower rows and
    // the cooling machine go.
    EXPECT_EQ(Text(*e, "invalue_3"), "-999");
    EXPECT_EQ(Text(*e, "invalue_0"), "-999");
    EXPECT_FALSE(e->findChild<QWidget*>("invalue_3")->isVisible());
    EXPECT_FALSE(e->findChild<QWidget*>("invalue_4")->isVisible());
    EXPECT_FALSE(e->findChild<QWidget*>("CoolingFrame")->isVisible());
    QLabel* caption = e->findChild<QLabel*>("airtemptext_0");
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    // The one temperature follows the box as it is typed.
    const QString warm = "15";
    Type(*e, "invalue_1", warm);
    EXPECT_TRUE(caption->text().endsWith("15°C")) << caption->text().toStdString();
    const SupplyAirDiagram& d = e->extras()->supplyDiagram();
    EXPECT_TRUE(d.vv[0] && d.vv[3]);
    EXPECT_EQ(d.tnText[3], "15 [°C]");
    Shot(*e, "system-editor-no-comfort-cooling.png");
    Press(*e, "ok");
    QCoreApplication::processEvents();
    // The editor's OK fills the dialog's copy only.
    EXPECT_EQ(p.ventilation.Bl_AC(1), 1);
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(p.ventilation.Bl_AC(1), 0);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_high(1), -50);  // no lower supply temperature
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_low(1), 15);
    // Without the coil nothing cools the supply air.
    EXPECT_EQ(coil(), 0);

    // Opened again: still without, and ticking it gives the rows back with
    // the upper outdoor temperature as it was and the lower supply
    // temperature equal to the upper one.
    w = open();
    ASSERT_NE(w, nullptr);
    e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    auto* ac = e->findChild<QCheckBox*>("AC");
    EXPECT_FALSE(ac->isChecked());
    EXPECT_FALSE(e->findChild<QWidget*>("invalue_3")->isVisible());
    Press(*e, "AC");
    EXPECT_TRUE(e->findChild<QWidget*>("invalue_3")->isVisible());
    EXPECT_EQ(Text(*e, "invalue_3"), warm);
    EXPECT_EQ(Text(*e, "invalue_4"), upper);
    EXPECT_TRUE(e->findChild<QWidget*>("CoolingFrame")->isVisible());
    EXPECT_FALSE(e->findChild<QWidget*>("airtemptext_0")->isVisible());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.ventilation.Bl_AC(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_high(1), warm.toFloat());
    EXPECT_GT(coil(), 0);
}

// "Temperaturstyrning" of a CAV system lays the page out as comfort cooling
// does: with the coil off, ticking it brings the cooling rows back. OK files
// it in its own switch, and the site window's temperature correction stays
// as it was; Cancel keeps the stored switch. Other kinds have no such box.
TEST_F(SystemEditorPanels, TheSupplyTempControlShowsTheCoolingRowsAndIsFiledOnItsOwn) {
    KD7module& p = session->project();
    choose("SYSTEMVAL_1");
    const std::int16_t correction = p.ventilation.Bl_AirControlOptionProject(1, 3);
    ASSERT_EQ(p.ventilation.Bl_SupplyTempControl(1), 0);
    {
        auto [w, e] = openBoth();
        ASSERT_NE(e, nullptr);
        auto* stemp = e->findChild<QCheckBox*>("STemp");
        ASSERT_NE(stemp, nullptr);
        EXPECT_TRUE(stemp->isVisible());
        EXPECT_FALSE(stemp->isChecked());
        EXPECT_EQ(stemp->text(), QString::fromStdString(texts->Strings(17800)));
        Press(*e, "AC");
        EXPECT_FALSE(e->findChild<QWidget*>("invalue_3")->isVisible());
        Press(*e, "STemp");
        EXPECT_TRUE(e->findChild<QWidget*>("invalue_3")->isVisible());
        EXPECT_TRUE(e->findChild<QWidget*>("CoolingFrame")->isVisible());
        // The lower supply temperature comes back equal to the upper one.
        EXPECT_EQ(Text(*e, "invalue_3"), Text(*e, "invalue_1"));
        Press(*e, "ok");
        QCoreApplication::processEvents();
        EXPECT_EQ(p.ventilation.Bl_SupplyTempControl(1), 0);  // the dialog's copy only
        Press(*w, "ok");
        QCoreApplication::processEvents();
    }
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(p.ventilation.Bl_SupplyTempControl(1), 1);
    EXPECT_EQ(p.ventilation.Bl_AC(1), 0);
    EXPECT_EQ(p.ventilation.Bl_AirControlOptionProject(1, 3), correction);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SupplyAirTemp_high(1), p.ventilation.Bv_SupplyAirTemp_low(1));

    // Opened again it shows the rows; unticked and cancelled, it stays on.
    {
        auto [w, e] = openBoth();
        ASSERT_NE(e, nullptr);
        auto* stemp = e->findChild<QCheckBox*>("STemp");
        ASSERT_NE(stemp, nullptr);
        EXPECT_TRUE(stemp->isChecked());
        EXPECT_TRUE(e->findChild<QWidget*>("invalue_3")->isVisible());
        Press(*e, "STemp");
        EXPECT_FALSE(e->findChild<QWidget*>("invalue_3")->isVisible());
        Press(*e, "Cancel");
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(p.ventilation.Bl_SupplyTempControl(1), 1);

    choose("SYSTEMVAL_2");
    auto [w, e] = openBoth();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QWidget*>("STemp")->isVisible());
    e->reject();
    w->reject();
    QCoreApplication::processEvents();
}

TEST_F(SystemEditorPanels, OnlyACavSystemWithACoolingRequirementOffersComfortCooling) {
    KD7module& p = session->project();
    choose("SYSTEMVAL_2");
    {
        auto [w, e] = openBoth();
        ASSERT_NE(e, nullptr);
        EXPECT_FALSE(e->findChild<QWidget*>("AC")->isVisible());
        EXPECT_TRUE(e->findChild<QWidget*>("CoolingFrame")->isVisible());
        e->reject();
        w->reject();
        QCoreApplication::processEvents();
    }
    choose("SYSTEMVAL_1");
    // The dialog's cooling requirement switched off takes the coil with it.
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "coolon");
    SystemEditorWindow* e = openEditor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QWidget*>("AC")->isVisible());
    EXPECT_FALSE(e->findChild<QCheckBox*>("AC")->isChecked());
    EXPECT_FALSE(e->findChild<QWidget*>("CoolingFrame")->isVisible());
    Press(*e, "ok");
    QCoreApplication::processEvents();
    Press(*w, "ok");
    QCoreApplication::processEvents();
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.ventilation.Bl_AC(1), 0);
    EXPECT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 999);
}

}  // namespace
}  // namespace kd7
