// The heat-pump data window: operating points with their editors and the
// built-in point model, the COP table with its use boxes and table model,
// and the chart's curves read as data. Opened offscreen from the developer
// launcher ("HEATPUMP"); the project is neither read nor changed.
#include "model/supply/gui/heatpump/HeatPumpDataSheet.h"
#include "model/supply/gui/heatpump/HeatPumpWindow.h"
#include "model/supply/gui/SystemWindow.h"

#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using F = HeatPumpDataSheet::Field;

// A new sheet already holds two points, both with the same name, so the model's ten names can only
// come from the load. The load also leaves nothing selected: Selected is -1 afterwards, and a
// caller must select a point again before editing.
TEST(HeatPumpDataSheetPoints, ANewSheetAndThePointModel) {
    HeatPumpDataSheet s;
    EXPECT_EQ(s.PointNames(), (std::vector<std::string>{"(B0/45)", "(B0/45)"}));
    EXPECT_EQ(s.PointCountText(), "2");
    EXPECT_EQ(s.Points().PowerControl, 1);
    EXPECT_EQ(s.Selected(), -1);
    // Cleared first because a new sheet has PowerControl 1. Only with 0 set beforehand does the
    // later check show that the load left the value alone rather than resetting it.
    s.SetPowerControlled(false);
    s.LoadPointModel(0);
    const std::vector<std::string> names = s.PointNames();
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names.front(), "30Hz(B0/35)");
    EXPECT_EQ(names[8], "90Hz(B0/55)");
    EXPECT_EQ(names[9], "20Hz(B0/45)");
    EXPECT_EQ(s.PointCountText(), "10");
    EXPECT_EQ(s.Points().PowerControl, 0);  // the model leaves it
    EXPECT_EQ(s.Selected(), -1);
    struct Case {
        int point;
        float hz, carrier, cop, heat, electric;
    };
    // The points checked here fit a grid of three frequencies (30, 60, 90 Hz) inside three carrier
    // temperatures (35, 45, 55 °C): point 4 = 3 × 1 + 1 is 60 Hz at 45 °C and point 5 is 90 Hz at
    // 45 °C. Point 9 stands outside the grid, at 20 Hz. A -1 is stored as such, not turned into 0.
    const Case cases[] = {{0, 30, 35, 3.8f, -1, -1}, {4, 60, 45, 3.2f, 11.7f, 3.6f}, {5, 90, 45, 3.1f, 17, -1},
                          {9, 20, 45, -1, 4.5f, -1}};
    for (const Case& c : cases) {
        // The floats are compared exactly. That holds because each expected value is a float
        // literal, so the same decimal figure gives the same bits on both sides.
        const HEATPUMP_EN_Class& p = *s.Points().Point(c.point);
        EXPECT_EQ(p.PowerControlLevel, c.hz) << c.point;
        EXPECT_EQ(p.HeatCarrierTemp, c.carrier) << c.point;
        EXPECT_EQ(p.COP, c.cop) << c.point;
        EXPECT_EQ(p.HeatPower, c.heat) << c.point;
        EXPECT_EQ(p.ElectricalPower, c.electric) << c.point;
        EXPECT_EQ(p.BrineTemp, 0) << c.point;
        EXPECT_EQ(p.Standard, "EN 14511") << c.point;
    }
    // Another index changes no point.
    s.LoadPointModel(3);
    EXPECT_EQ(s.PointNames().size(), 10u);
}

// An edit goes through the selection: SetField and SetStandardOption write to the point that
// Select last named. Point 0 is read before and after the edits to point 1, to show that a
// neighbour is not touched.
TEST(HeatPumpDataSheetPoints, EditorsStoreIntoTheSelectedPointOnly) {
    HeatPumpDataSheet s(",");
    s.SetField(F::HeatCarrierTemp, "99");  // no selection: nothing stored
    EXPECT_EQ(s.Points().Point(0)->HeatCarrierTemp, 45);
    s.Select(1);
    // Comma and dot are both read as the decimal sign, although the sheet was made with a comma.
    // Empty and unreadable text store 0 instead of keeping the old number: "abc" follows -2, so
    // the 0 it gives cannot be a leftover.
    for (const auto& [text, value] : {std::pair{"3,5", 3.5f}, std::pair{"3.5", 3.5f}, std::pair{"", 0.0f},
                                      std::pair{"-2", -2.0f}, std::pair{"abc", 0.0f}}) {
        s.SetField(F::HeatCarrierTemp, text);
        EXPECT_EQ(s.Points().Point(1)->HeatCarrierTemp, value) << text;
    }
    EXPECT_EQ(s.Points().Point(0)->HeatCarrierTemp, 45);
    EXPECT_EQ(s.StandardOption(), 1);  // "EN 255"
    s.SetStandardOption(0);
    EXPECT_EQ(s.Points().Point(1)->Standard, "EN 14511");
    EXPECT_EQ(s.StandardOption(), 0);
    // Loading the model replaces the points and drops the selection, so Select(9) has to come
    // after it. The -1 figures reach the editors as the text "-1", not as an empty box.
    s.LoadPointModel(0);
    s.Select(9);
    EXPECT_EQ(s.FieldText(F::COP), "-1");
    s.Select(5);
    EXPECT_EQ(s.FieldText(F::ElectricalPower), "-1");
    EXPECT_EQ(s.FieldText(F::HeatPower), "17");
}

// Curves() turns the table into one curve for each row in use. The use boxes ticked at the start
// must be gone after the model is applied, which leaves the first three rows and columns: three
// curves with three brine temperatures each.
TEST(HeatPumpDataSheetTable, TheTableModelGivesThreeCurves) {
    HeatPumpDataSheet s;
    s.ClickHeatCarrierUse(2, true);
    s.ClickBrineUse(1, true);
    s.ApplyTableModel(1);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(s.BrineUse(k));
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(s.HeatCarrierUse(k));
    const HeatPumpDataSheet::Chart c = s.Curves();
    ASSERT_EQ(c.curves.size(), 3u);
    const double carriers[3] = {70, 60, 50};
    // A cell is a factor on the shared COP, which the model sets to 3. A cell of 2 is thus drawn
    // as 2 × 3 = 6, as the last check of this test shows with a typed 2.
    const std::vector<double> cops[3] = {{3, 3, 9}, {3, 3, 6}, {3, 3, 6}};
    const std::uint32_t colours[3] = {0xFF0000, 0x00FF00, 0x0000FF};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(c.curves[r].heatCarrierTemp, carriers[r]);
        EXPECT_EQ(c.curves[r].brine, (std::vector<double>{-10, 0, 10}));
        EXPECT_EQ(c.curves[r].cop, cops[r]) << r;
        EXPECT_EQ(c.curves[r].rgb, colours[r]);
    }
    EXPECT_EQ(c.xMin, -10);
    EXPECT_EQ(c.xMax, 10);
    // With a point selected the shared COP box sets its COP too.
    HeatPumpDataSheet p;
    // The selection must be made before the model is applied, since the COP goes to the point
    // selected at that moment. Point 1 is not selected and keeps the COP of a new point, 17.3 /
    // 3.6, or about 4.8.
    p.Select(0);
    p.ApplyTableModel(1);
    EXPECT_EQ(p.Points().Point(0)->COP, 3);
    EXPECT_EQ(p.Points().Point(1)->COP, 17.3f / 3.6f);
    // The prompt fills nothing, clears the use boxes and keeps rows and columns 0..2.
    s.Cell(0, 0) = "2";
    s.ClickBrineUse(0, true);
    s.ApplyTableModel(0);
    EXPECT_EQ(s.Cell(0, 0), "2");
    EXPECT_FALSE(s.BrineUse(0));
    EXPECT_EQ(s.LastCol(), 2);
    EXPECT_EQ(s.LastRow(), 2);
    EXPECT_EQ(s.Curves().curves.size(), 3u);
    EXPECT_EQ(s.Curves().curves[0].cop[0], 6);
}

// Box k stands for column or row k + 3, as the first three are in use without a box. Ticking box 2
// ticks boxes 0 and 1 as well and gives LastCol 2 + 3 = 5. Unticking box 0 clears the later ones
// too, so no gap can arise in the range drawn.
TEST(HeatPumpDataSheetTable, UseBoxesFormAPrefixAndSetWhatIsDrawn) {
    HeatPumpDataSheet s;
    s.ApplyTableModel(1);
    s.ClickBrineUse(2, true);
    EXPECT_TRUE(s.BrineUse(0) && s.BrineUse(1) && s.BrineUse(2));
    EXPECT_FALSE(s.BrineUse(3));
    EXPECT_EQ(s.LastCol(), 5);
    s.Brine(5) = "25";
    EXPECT_EQ(s.Curves().xMax, 25);
    // The arguments are column, then row. A cell is enabled when both are in use: column 5 is
    // within LastCol 5 and column 6 is not.
    EXPECT_TRUE(s.CellEnabled(5, 1));
    EXPECT_FALSE(s.CellEnabled(6, 1));
    // A used column in an unused row stays disabled.
    EXPECT_FALSE(s.CellEnabled(4, 3));
    s.ClickHeatCarrierUse(4, true);
    // Row box 4 gives row 4 + 3 = 7, and rows 0 to 7 make eight curves.
    EXPECT_EQ(s.LastRow(), 7);
    EXPECT_EQ(s.Curves().curves.size(), 8u);
    EXPECT_TRUE(s.CellEnabled(4, 3));
    s.ClickHeatCarrierUse(0, false);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(s.HeatCarrierUse(k)) << k;
    EXPECT_EQ(s.Curves().curves.size(), 3u);
    // All nine rows: the ninth curve keeps the chart's colour.
    s.ClickHeatCarrierUse(5, true);
    const auto all = s.Curves();
    ASSERT_EQ(all.curves.size(), 9u);
    EXPECT_TRUE(all.curves[7].ownColour);
    EXPECT_EQ(all.curves[7].rgb, 0xFFFFFFu);
    EXPECT_FALSE(all.curves[8].ownColour);
    // Falling brine temperatures draw as typed; an empty cell is COP 0.
    s.ClickBrineUse(0, false);
    // xMin and xMax come from the first and the last column in use, not from sorting. With 10, 0,
    // -10 the axis therefore runs from 10 down to -10, and the points keep the order of the
    // columns.
    s.Brine(0) = "10", s.Brine(1) = "0", s.Brine(2) = "-10";
    s.Cell(1, 0) = "";
    const auto falling = s.Curves();
    EXPECT_EQ(falling.xMin, 10);
    EXPECT_EQ(falling.xMax, -10);
    EXPECT_EQ(falling.curves[0].brine, (std::vector<double>{10, 0, -10}));
    EXPECT_EQ(falling.curves[0].cop[1], 0);
}

// Finds a descendant by object name and type. A miss is recorded with the name but does not end
// the test, and the null pointer is returned; a caller that wants a clean stop asserts the result
// itself, as is done for the launcher's button.
template <class W>
W* Child(QWidget& w, const QString& name) {
    auto* c = w.findChild<W*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

// The Swedish language file is chosen here because the tests compare shown texts such as
// "VÄRMEPUMP". BeforeWindow sets the Developer value in the session's settings; both tests then go
// in through MNU_TESTNEW and its launcher.
struct HeatPumpWindowFixture : test::DesktopOverSession {
    HeatPumpWindowFixture() { languageFile = "svenska.cod"; }
    void BeforeWindow() override {
        session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey,
                                                      "Developer", 1);
    }
};

// Follows one window through its whole use: the point list, the editors, the table and the chart,
// each checked both in the widgets and in sheet() or drawn(). The steps build on each other; point
// 4 stays selected from the first edit until the table model sets its COP.
TEST_F(HeatPumpWindowFixture, FromTheLauncherPointsAndTableReachTheChartAndTheProjectStays) {
    const Primärenergi before = session->project().supply.EnergySupply;
    QAction* a = main->item("MNU_TESTNEW");
    ASSERT_NE(a, nullptr);
    a->trigger();
    QDialog* launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    QPushButton* b = Child<QPushButton>(*launcher, "Meny_41");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "VÄRMEPUMP");  // the launcher speaks the run's Swedish
    b->click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<HeatPumpWindow*>(main->programWindow("HeatPump"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ui.messages().size(), 0u);

    auto* list = Child<QListWidget>(*w, "IndataPoints_List");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "(B0/45)");
    // OK in the model list needs a chosen entry.
    Child<QPushButton>(*w, "SelectFromList")->click();
    auto* ok = Child<QPushButton>(*w, "SelectFromList_OK");
    EXPECT_FALSE(ok->isEnabled());
    auto* models = Child<QListWidget>(*w, "SelectFromList_L");
    ASSERT_EQ(models->count(), 1);
    EXPECT_EQ(models->item(0)->text(), "Punktmodell 1");
    models->setCurrentRow(0);
    // Setting the row from code does not emit itemClicked, which Qt sends for a mouse click. It is
    // emitted by hand so that the window handles the choice as it would a user's.
    emit models->itemClicked(models->item(0));
    ASSERT_TRUE(ok->isEnabled());
    ok->click();
    ASSERT_EQ(list->count(), 10);
    EXPECT_EQ(Child<QLineEdit>(*w, "IndataPoints_Nr_TB")->text(), "10");

    // Selecting a point fills the editors; "EN 14511" selects the first option.
    list->setCurrentRow(4);
    // The comma is replaced so that the check does not depend on the decimal sign the window
    // shows.
    EXPECT_EQ(Child<QLineEdit>(*w, "PowerIn")->text().replace(',', '.'), "3.6");
    EXPECT_TRUE(Child<QRadioButton>(*w, "Standard_Option_0")->isChecked());
    // Renaming changes the entry and keeps the selection.
    auto* name = Child<QLineEdit>(*w, "Name_TB");
    name->selectAll();
    // With the old text selected, the first key replaces it and each later key is one more edit.
    // The list entry must follow every one of them without the selection moving.
    QTest::keyClicks(name, "Egen punkt");
    EXPECT_EQ(list->item(4)->text(), "Egen punkt");
    EXPECT_EQ(list->currentRow(), 4);
    EXPECT_EQ(w->sheet().Points().Point(4)->Name, "Egen punkt");
    auto* hc = Child<QLineEdit>(*w, "HC_TB");
    hc->selectAll();
    QTest::keyClicks(hc, "3,5");
    EXPECT_EQ(w->sheet().Points().Point(4)->HeatCarrierTemp, 3.5f);

    // The table model: three curves, and the shared COP box sets point 4's COP.
    auto* pump = Child<QComboBox>(*w, "SelectPump");
    ASSERT_EQ(pump->count(), 2);
    EXPECT_EQ(pump->itemText(1), "Tabellmodell 1");
    pump->setCurrentIndex(1);
    // As with the list, setCurrentIndex does not emit activated, which Qt keeps for a user's
    // choice.
    emit pump->activated(1);
    EXPECT_EQ(w->sheet().Points().Point(4)->COP, 3);
    EXPECT_EQ(Child<QLineEdit>(*w, "COP")->text(), "3");
    ASSERT_EQ(w->drawn().curves.size(), 3u);
    EXPECT_EQ(w->drawn().curves[0].cop, (std::vector<double>{3, 3, 9}));
    EXPECT_TRUE(Child<QWidget>(*w, "SetCurve")->isVisible());
    // Ticking column box 2 ticks 0 and 1; the fourth column is enabled.
    auto* use2 = Child<QCheckBox>(*w, "BrainUse_2");
    use2->click();
    EXPECT_TRUE(Child<QCheckBox>(*w, "BrainUse_0")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(*w, "BrainUse_1")->isChecked());
    // The boxes are numbered row by row with seven to a row, so Data_3 is column 3 of row 0,
    // Data_6 column 6 of row 0 and Data_7 column 0 of row 1. Column box 2 opens columns up to 5,
    // which leaves Data_6 disabled.
    EXPECT_TRUE(Child<QLineEdit>(*w, "Data_3")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(*w, "Data_6")->isEnabled());
    EXPECT_EQ(w->drawn().curves[0].brine.size(), 6u);
    // Typing a cell redraws.
    auto* cell = Child<QLineEdit>(*w, "Data_7");  // column 0, row 1
    cell->selectAll();
    QTest::keyClicks(cell, "2");
    EXPECT_EQ(w->drawn().curves[1].cop[0], 6);
    // Row box 0 brings in row 3, so a fourth curve and its colour label appear together; unticking
    // it takes both away.
    Child<QCheckBox>(*w, "varmUse_0")->click();
    EXPECT_EQ(w->drawn().curves.size(), 4u);
    EXPECT_TRUE(Child<QLabel>(*w, "Colo_3")->isVisible());
    Child<QCheckBox>(*w, "varmUse_0")->click();
    EXPECT_EQ(w->drawn().curves.size(), 3u);
    EXPECT_FALSE(Child<QLabel>(*w, "Colo_3")->isVisible());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/heat-pump-cop-chart.png"));
    Child<QPushButton>(*w, "OKSetCurve")->click();
    EXPECT_FALSE(Child<QWidget>(*w, "SetCurve")->isVisible());

    w->close();
    // Carries out deletions still waiting in the event queue, so that the window's teardown is
    // over before the project is compared with the copy taken at the start.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(session->Changed());
    EXPECT_TRUE(session->project().supply.EnergySupply == before);
}

// The second way in: the window belongs to the unit panel opened from the system editor, so it is
// looked up among that panel's children instead of through the main window.
TEST_F(HeatPumpWindowFixture, TheSystemEditorsHeatPumpButtonOpensTheWindow) {
    main->item("MNU_TESTNEW")->trigger();
    QDialog* launcher = main->programWindow("TestFunctionForm");
    ASSERT_NE(launcher, nullptr);
    Child<QPushButton>(*launcher, "Meny_21")->click();
    QCoreApplication::processEvents();
    auto* editor = qobject_cast<SystemWindow*>(main->programWindow("System"));
    ASSERT_NE(editor, nullptr);
    // The editor may still have a trial under way after opening. qWait handles events while
    // waiting, so the trial can finish, and the clock ends the wait after 120 seconds, so that a
    // trial that hangs fails the assertion below instead of blocking the run.
    QElapsedTimer clock;
    clock.start();
    while (editor->editor().TrialPending() && clock.elapsed() < 120000) QTest::qWait(10);
    ASSERT_FALSE(editor->editor().TrialPending());
    Child<QPushButton>(*editor, "UnitOptionSet_2")->click();
    QDialog* system = editor->unitPanel();
    ASSERT_NE(system, nullptr);
    QPushButton* b = Child<QPushButton>(*system, "selectheatpump");
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->isEnabled());
    b->click();
    QCoreApplication::processEvents();
    auto* w = system->findChild<HeatPumpWindow*>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "VÄRMEPUMP");
    // A second click while the window is open must not create another; the count of children shows
    // this, where a lookup would find just one either way.
    b->click();  // one window at a time
    EXPECT_EQ(system->findChildren<HeatPumpWindow*>().size(), 1);
    w->close();
    // Gives the closed window time to be deleted before the panel that is its parent is closed.
    QTest::qWait(50);
    system->reject();
    editor->close();
}

}  // namespace
}  // namespace kd7
