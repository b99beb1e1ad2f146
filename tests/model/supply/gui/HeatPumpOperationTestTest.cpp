// The heat-pump operation test: the class of the daily temperature, the
// utilisation against the largest power, the combined radiator and
// ventilation circuit, the run order of the curves; and the window opened
// offscreen from a heat pump in the heat-supply editor, run, refused while
// running, stopped and closed during a run, with the editor's unit unchanged.
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "model/supply/gui/heatpump/HeatPumpOperationTest.h"
#include "model/supply/gui/heatpump/HeatPumpTestWindow.h"

#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QCheckBox>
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
#include "LanguageFiles.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

// COP 1 at every point: the largest power is the compressor power itself.
PrimärEnergiUnits UnitCop1() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.OutdoorTempLow = -20, u.OutdoorTempHigh = 20;
    u.BrineLowLimit = -50, u.BrineHighLimit = 50, u.HeatCircLowLimit = 0, u.HeatCircHighLimit = 100;
    u.BrineLow = -5, u.BrineHigh = 5, u.HeatCircLow = 30, u.HeatCircHigh = 60;
    u.COPBrineLowHeatCircLow = u.COPBrineHighHeatCircLow = u.COPBrineLowHeatCircHigh = u.COPBrineHighHeatCircHigh = 1;
    for (int p = 1; p <= 3; ++p) u.SysTempHeatCircLow(p) = u.SysTempHeatCircHigh(p) = 45;
    u.Connect = 1;
    u.DeTemp = 5;
    u.MaxTempHP = 65;
    u.LimitedPowerTypeData = 3;  // the standard factor from compressor to heat power
    return u;
}

TEST(HeatPumpOperationTestCells, TheDailyTemperatureGivesItsClass) {
    struct Case {
        const char* temp;
        int cls;
        bool refused;
    };
    const Case cases[] = {{"5", 10, false},  {"2.25", 4, false}, {"2,75", 6, false}, {"-50", -100, false},
                          {"50", 100, false}, {"60", 0, true},    {"-50.5", 0, true}};
    for (const Case& c : cases) {
        HeatPumpOperationTest t(UnitCop1(), std::nullopt, ".");
        t.TempText = "1";
        ASSERT_FALSE(t.TempChanged());
        ASSERT_EQ(t.TempClass(), 2);
        t.TempText = c.temp;
        int error = 0;
        t.TempChanged(&error);
        EXPECT_EQ(error, c.refused ? 9753 : 0) << c.temp;
        EXPECT_EQ(t.TempClass(), c.refused ? 2 : c.cls) << c.temp;
        // Without a calculation the class stands for its own temperature.
        if (!c.refused) { EXPECT_DOUBLE_EQ(std::stod(t.Powerneed(40)), c.cls / 2.0) << c.temp; }
    }
}

TEST(HeatPumpOperationTestCells, UtilisationAgainstTheLargestPower) {
    HeatPumpOperationTest t(UnitCop1(), std::nullopt, ".");
    ASSERT_FALSE(t.RadVent());
    t.CompressorText = "4";
    t.CellEdited(0, "5");    // radiators by day: 5 against 4
    t.CellEdited(3, "4");    // radiators by night: 4 against 4
    t.CellEdited(1, "1.2");  // ventilation, hot water by day
    t.CellEdited(2, "1.6");
    t.CellEdited(4, "1.2");
    t.CellEdited(5, "1.6");
    ASSERT_TRUE(t.CalcPowerneed(true));
    EXPECT_EQ(t.Powerneed(15), "4.000");
    EXPECT_EQ(t.Powerneed(23), "1.250");
    EXPECT_TRUE(t.PowerneedRed(23));
    EXPECT_EQ(t.Powerneed(26), "1.000");
    EXPECT_FALSE(t.PowerneedRed(26));
    EXPECT_EQ(t.Powerneed(21), "7.800");
    // Day sum 1.25 + 0.3 + 0.4; night 1 + 0.3 + 0.4.
    EXPECT_EQ(t.Powerneed(29), "1.950");
    t.CellEdited(0, "2");
    t.CalcPowerneed(false);
    EXPECT_EQ(t.Powerneed(29), "1.200");
    EXPECT_TRUE(t.PowerneedRed(29));
    // Heat carrier 45 °C, COP 1 in every cell.
    EXPECT_EQ(t.Powerneed(6), "45.00");
    EXPECT_EQ(t.Powerneed(37), "1.000");
    // Typing a need before any automatic fill evaluates nothing.
    EXPECT_FALSE(t.FillGuard());
    EXPECT_FALSE(t.CellEdited(0, "3"));
    EXPECT_EQ(t.Powerneed(23), "0.500");  // the grid as it stood
}

TEST(HeatPumpOperationTestCells, CombinedCircuitsAndTheRunOrder) {
    HeatPumpOperationTest t(UnitCop1(), std::nullopt, ".");
    // Right after start-up no curve is ticked: all 54 dynamic cells are hidden.
    for (int i = 0; i < 54; ++i) EXPECT_FALSE(t.EnergyneedVisible(i)) << i;
    for (int k = 0; k < 6; ++k) t.SetDraw(k, true);
    std::vector<int> order;
    for (const auto& j : t.StartRun()) order.push_back(j.curve);
    EXPECT_EQ(order, (std::vector<int>{0, 3, 1, 4, 2, 5}));
    t.CellEdited(42, "250");
    t.SetRadVent(true);
    EXPECT_TRUE(t.RadVent());
    EXPECT_EQ(t.Unit().Connect, 12);
    for (int i : {1, 4, 7, 10, 13, 16, 19, 24, 27, 32, 35, 38, 43}) {
        EXPECT_FALSE(t.PowerneedVisible(i)) << i;
        EXPECT_EQ(t.Powerneed(i), "0") << i;
    }
    EXPECT_FALSE(t.Draw(1));
    EXPECT_FALSE(t.Draw(4));
    t.SetDraw(1, true);  // hidden boxes stay unticked
    order.clear();
    for (const auto& j : t.StartRun()) order.push_back(j.curve);
    EXPECT_EQ(order, (std::vector<int>{0, 3, 2, 5}));
    t.SetRadVent(false);
    EXPECT_FALSE(t.RadVent());
    EXPECT_TRUE(t.PowerneedVisible(43));
    EXPECT_EQ(t.Powerneed(43), "250");
    // A unit that serves radiators and ventilation together opens combined.
    PrimärEnergiUnits twelve = UnitCop1();
    twelve.Connect = 12;
    EXPECT_TRUE(HeatPumpOperationTest(twelve, std::nullopt).RadVent());
}

TEST(HeatPumpOperationTestCells, AutomaticModeFillsTheBuildingsNeeds) {
    HeatPumpBuildingDemand b;
    for (int t = -100; t <= 100; ++t) b.ClassTemp(1, t) = t / 2.0f + 1, b.ClassTemp(2, t) = t / 2.0f - 1;
    b.Power(1, 1, 10) = 3.5f, b.Power(2, 1, 10) = 4.5f;
    b.Power(1, 2, 10) = 1, b.Power(2, 2, 10) = 2;
    b.Power(1, 3, 10) = 0.5f, b.Power(2, 3, 10) = 0.25f;
    HeatPumpOperationTest t(UnitCop1(), b, ".");
    t.Autos = true;
    t.TempText = "5";
    EXPECT_TRUE(t.TempChanged());
    EXPECT_EQ(t.Powerneed(40), "6.00");
    EXPECT_EQ(t.Powerneed(41), "4.00");
    const char* want[6] = {"3.500", "1.000", "0.500", "4.500", "2.000", "0.250"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(t.Powerneed(i), want[i]) << i;
    EXPECT_TRUE(t.FillGuard());
    // Combined: radiators carry the ventilation's need too.
    t.SetRadVent(true);
    EXPECT_EQ(t.Powerneed(0), "4.500");
    EXPECT_EQ(t.Powerneed(3), "6.500");
}

TEST(HeatPumpOperationTestCells, StoppEndsTheRunningCurveAndSkipsTheRest) {
    PrimärEnergiUnits u = UnitCop1();
    HeatPumpOperationTest t(u, std::nullopt, ".");
    for (int i = 42; i <= 44; ++i) t.CellEdited(i, "100");
    for (int i = 0; i < 6; ++i) t.CellEdited(i, "2");
    t.CalcPowerneed(true);
    for (int k = 0; k < 6; ++k) t.SetDraw(k, true);
    const auto jobs = t.StartRun();
    ASSERT_EQ(jobs.size(), 6u);
    // Stopped in the first pass of the first curve: that pass's figures stand.
    bool running = true;
    std::vector<std::string> passes;
    std::vector<int> done;
    const int passBox = HeatPumpOperationTest::CurveCells(0)[3];
    const auto cell = [&](int box, const std::string& text) {
        if (box == passBox && !text.empty() && text.find_first_not_of("0123456789") == std::string::npos) {
            passes.push_back(text);
            running = false;
        }
    };
    RunOperationJobs(t.RunUnit(), jobs, [&] { return running; }, '.', {}, cell,
                     [&](int k, OperationCurve&& c) {
                         done.push_back(k);
                         EXPECT_FALSE(c.points.empty());
                     });
    EXPECT_EQ(passes, (std::vector<std::string>{"1"}));
    EXPECT_EQ(done, (std::vector<int>{0}));
    // Not stopped: all six, in order.
    running = true;
    done.clear();
    RunOperationJobs(t.RunUnit(), jobs, [&] { return running; }, '.', {}, {},
                     [&](int k, OperationCurve&&) { done.push_back(k); });
    EXPECT_EQ(done, (std::vector<int>{0, 3, 1, 4, 2, 5}));
}

struct HeatPumpOperationWindowFixture : test::DesktopOverSession {
    HeatPumpOperationWindowFixture() { languageFile = "svenska.cod"; }
};

template <class W>
W* Child(QWidget& w, const QString& name) {
    auto* c = w.findChild<W*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

bool RunDone(HeatPumpTestWindow& t) {
    QElapsedTimer clock;
    clock.start();
    while (t.running() && clock.elapsed() < 60000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(5);
    }
    QCoreApplication::processEvents();
    return !t.running();
}

TEST_F(HeatPumpOperationWindowFixture, FromTheEditorRunStopAndCloseLeaveTheUnitAsItWas) {
    main->item("MNU_HeatGeneration")->trigger();
    auto* w = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
    ASSERT_NE(w, nullptr);
    QPushButton* open = Child<QPushButton>(*w, "HeatPumpOperationTest");
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->isEnabled());  // district heating is no heat pump
    Child<QPushButton>(*w, "AddUnit")->click();
    Child<QListWidget>(*w, "SelectANewUnitTypelist")->setCurrentRow(2);  // Bergvärmepump
    Child<QPushButton>(*w, "SelectANewUnitPicOk")->click();
    ASSERT_TRUE(open->isEnabled());
    const PrimärEnergiUnits before = w->editor().CurrentUnit;

    open->click();
    QCoreApplication::processEvents();
    auto* t = w->findChild<HeatPumpTestWindow*>("HeatPumpTest");
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->isVisible());
    // Start-up: the 24-hour frame and no dynamic cell shown.
    for (int i = 0; i < 54; ++i) EXPECT_FALSE(Child<QLineEdit>(*t, QString("Energyneed_%1").arg(i))->isVisible()) << i;

    // Two curves: radiators by day and by night, with the building's needs.
    Child<QCheckBox>(*t, "Autos")->click();
    auto* temp = Child<QLineEdit>(*t, "Temp");
    temp->selectAll();
    QTest::keyClicks(temp, "-5");
    ASSERT_TRUE(RunDone(*t));
    Child<QCheckBox>(*t, "Draw_0")->click();
    Child<QCheckBox>(*t, "Draw_3")->click();
    EXPECT_TRUE(Child<QLineEdit>(*t, "Energyneed_0")->isVisible());
    const std::string need0 = t->test().Powerneed(0);
    Child<QPushButton>(*t, "Calc")->click();
    // A second start while the run goes on is refused.
    const std::size_t said = ui.messages().size();
    if (t->running()) {
        EXPECT_FALSE(t->startRun());
        EXPECT_EQ(ui.messages().size(), said + 1);
    }
    ASSERT_TRUE(RunDone(*t));
    const bool ran = !t->curves()[0].empty();
    if (ran) {
        EXPECT_FALSE(t->curves()[3].empty());
        EXPECT_NE(t->test().Energyneed(0), "");
        EXPECT_NE(t->test().Energyneed(0), "5");
    } else {
        // The shipped heat pump may not run at this temperature; then the curve or a message says so.
        EXPECT_TRUE(t->test().CurveNotRun(0) || ui.messages().size() > said) << need0;
    }
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(t->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/heat-pump-operation-test.png"));

    // Stopp during a run: the run ends and the window takes a new start.
    Child<QPushButton>(*t, "Calc")->click();
    Child<QPushButton>(*t, "Stopp")->click();
    ASSERT_TRUE(RunDone(*t));
    // Stopped at any moment of a run (before its first figures come, among
    // them, after its end): each run ends and the window is free again.
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        Child<QPushButton>(*t, "Calc")->click();
        for (int i = 0; i < round % 5; ++i) QCoreApplication::processEvents();
        Child<QPushButton>(*t, "Stopp")->click();
        ASSERT_TRUE(RunDone(*t));
        EXPECT_FALSE(t->running());
    }
    EXPECT_TRUE(t->startRun());
    // Closing during a run ends it first and the window goes.
    QPointer<HeatPumpTestWindow> guard(t);
    Child<QPushButton>(*t, "Cancel")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(w->editor().CurrentUnit == before);
    Child<QPushButton>(*w, "Cancel")->click();
}

TEST_F(HeatPumpOperationWindowFixture, TheCombinedSwitchAndACancelledColourDialog) {
    PrimärEnergiUnits u = UnitCop1();
    for (int p = 1; p <= 3; ++p) u.StorageTankVolume(p) = 100;
    std::optional<std::uint32_t> answer;
    HeatPumpTestWindow::Services svc;
    svc.chooseColour = [&](std::uint32_t) { return answer; };
    HeatPumpTestWindow t(u, std::nullopt, ".", svc);
    t.show();
    auto* radVent = Child<QCheckBox>(t, "RadVent");
    radVent->click();
    EXPECT_FALSE(Child<QLineEdit>(t, "Powerneed_1")->isVisible());
    EXPECT_EQ(Child<QLineEdit>(t, "Powerneed_1")->text(), "0");
    EXPECT_FALSE(Child<QCheckBox>(t, "Draw_1")->isVisible());
    bool renamed = false;
    for (QLabel* l : t.findChildren<QLabel*>())
        if (l->text() == "Radiator o Ventilation") renamed = true;
    EXPECT_TRUE(renamed);
    radVent->click();
    EXPECT_TRUE(Child<QLineEdit>(t, "Powerneed_1")->isVisible());
    EXPECT_EQ(Child<QLineEdit>(t, "Powerneed_43")->text(), Child<QLineEdit>(t, "Powerneed_42")->text());
    // The colour dialog: cancelled keeps the swatch, a choice takes it.
    t.colourClicked(2);
    EXPECT_EQ(t.test().Colour(2), 0x0000FFu);
    answer = 0x123456;
    t.colourClicked(2);
    EXPECT_EQ(t.test().Colour(2), 0x123456u);
    // Two curves at 5 °C drawn over the day in their colours.
    Child<QCheckBox>(t, "Draw_0")->click();
    Child<QCheckBox>(t, "Draw_2")->click();
    Child<QLineEdit>(t, "Kompressoreffekt")->setText("5");
    for (int i : {0, 2, 3, 5}) {
        auto* e = Child<QLineEdit>(t, QString("Powerneed_%1").arg(i));
        e->selectAll();
        QTest::keyClicks(e, "2");
    }
    Child<QPushButton>(t, "Calc")->click();
    ASSERT_TRUE(RunDone(t));
    ASSERT_FALSE(t.curves()[0].empty());
    ASSERT_FALSE(t.curves()[2].empty());
    EXPECT_LE(t.curves()[0].back().first, 24.0);
    EXPECT_GT(t.curves()[0].back().first, 23.0);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(t.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/heat-pump-operation-test-two-curves.png"));
    t.close();
}

double Figure(const HeatPumpTestWindow& t, int box) {
    std::string s = t.test().Energyneed(box);
    for (char& c : s)
        if (c == ',') c = '.';
    return std::stod(s);
}

int Seconds(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
}

// Pressing "Beräkna" runs the unit's storage-tank day for the ticked curve:
// radiators by day, 2 kW at 45 °C, from a pump of COP 1 and 5 kW through
// 100 litres (W = 413.1 kJ/K), 30 s dead time. By hand: over a cycle the
// pump's heat (5 kW for all but the 29 dead seconds) meets the mean draw,
// 2 kW × ((M − 20) / 25)^1.3, so row 3, the mean electric power 5 kW × m/n,
// is that draw plus 5 kW × 29 s / n; rows 8 and 9 are the net heat put in
// and the heat drawn, in MJ, each W × 5 K plus the draw of the dead time.
TEST_F(HeatPumpOperationWindowFixture, CalcShowsTheMeanElectricPowerAndTheNetEnergies) {
    HeatPumpTestWindow::Services svc;
    svc.text = test::LanguageFile("english.cod");
    std::vector<std::string> said;
    svc.message = [&](const std::string& m) { said.push_back(m); };
    HeatPumpTestWindow t(UnitCop1(), std::nullopt, ",", svc);
    t.show();
    Child<QCheckBox>(t, "Draw_0")->click();
    auto* need = Child<QLineEdit>(t, "Powerneed_0");
    need->selectAll();
    QTest::keyClicks(need, "2");
    QTest::mouseClick(Child<QPushButton>(t, "Calc"), Qt::LeftButton);
    ASSERT_TRUE(RunDone(t));
    ASSERT_TRUE(said.empty()) << said.front();
    ASSERT_EQ(t.test().Powerneed(6), "45,00");
    const auto cells = HeatPumpOperationTest::CurveCells(0);
    const double M = Figure(t, cells[0]), Ts = Figure(t, cells[3]);
    const int n = Seconds(t.test().Energyneed(cells[6]));
    EXPECT_NEAR(M, 45, 0.35);
    ASSERT_GT(n, 0);
    const double draw = 2 * std::pow((M - 20) / 25, 1.3);
    EXPECT_NEAR(Figure(t, cells[2]), draw + 5.0 * 29 / n, 0.04);
    const double W = 4131.246 * 0.1, dead = 29 * 2 * std::pow((Ts - 20) / 25, 1.3);
    EXPECT_NEAR(Figure(t, cells[7]), (W * 5 + dead) / 1000, 0.012);
    EXPECT_NEAR(Figure(t, cells[8]), (W * 5 + dead) / 1000, 0.012);
    // The day's curve as the simulation drew it, within the 24 hours shown.
    ASSERT_FALSE(t.curves()[0].empty());
    EXPECT_GT(t.curves()[0].back().first, 23.0);
    EXPECT_LE(t.curves()[0].back().first, 24.0);
    EXPECT_TRUE(t.curves()[3].empty());

    // A pump of 4 kW against 5 kW: the circuit cools while the pump runs.
    need->selectAll();
    QTest::keyClicks(need, "5");
    auto* power = Child<QLineEdit>(t, "Kompressoreffekt");
    power->selectAll();
    QTest::keyClicks(power, "4");
    ASSERT_TRUE(RunDone(t));
    QTest::mouseClick(Child<QPushButton>(t, "Calc"), Qt::LeftButton);
    ASSERT_TRUE(RunDone(t));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], test::LanguageFile("english.cod")(19734));
    // Nothing of the earlier run stands in the column but the pass under way.
    EXPECT_EQ(t.test().Energyneed(cells[0]), "");
    EXPECT_EQ(t.test().Energyneed(cells[7]), "");
    EXPECT_EQ(t.test().Energyneed(cells[8]), "");
    EXPECT_TRUE(t.curves()[0].empty());
    t.close();
}

}  // namespace
}  // namespace kd7
