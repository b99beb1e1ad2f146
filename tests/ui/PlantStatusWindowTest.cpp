// The plant status window offscreen, opened from the main window's menu over
// a calculated default project: the shown values against the run's class
// tables at the typed temperature, a hand check of the recovered heat
// against ρ·c·q·ΔT, the range ends and the demo sweep.
#include "TestOutput.h"
#include "model/supply/PrimEnergyData.h"
#include "output/PlantStatus.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "results/gui/plant/PlantSchematic.h"
#include "results/gui/plant/PlantStatusWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace kd7 {
namespace {

std::string Label(QWidget& w, const char* name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name;
    return l ? l->text().toStdString() : std::string();
}

double Number(const std::string& s) { return std::atof(s.c_str()); }

struct PlantStatusDesk : test::DesktopOverSession {
    PlantStatusDesk() {
        languageFile = "svenska.cod";
        mainWindowDialogs = true;
    }
    PlantStatusWindow* open() {
        QAction* a = main->item("mnuShowSystem");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        auto* w = qobject_cast<PlantStatusWindow*>(main->programWindow("ShowData"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    void type(QWidget& w, const char* text) { w.findChild<QLineEdit*>("Temperature")->setText(text); }
};

TEST_F(PlantStatusDesk, ShowsTheRunsClassTablesAtTheTypedTemperature) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    const KD7module& p = session->project();
    const RunState& r = p.run;
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    for (const char* typed : {"-10", "15"}) {
        type(*w, typed);
        const PlantStatusPoint& pt = w->point();
        ASSERT_FALSE(pt.noData) << typed;
        // The typed temperature lies between the two classes the window chose.
        // The test climate is mild: -10 °C lies below its coldest class and is taken as Tmin.
        const double T = std::clamp(std::atof(typed), double(pt.tMin), double(pt.tMax));
        EXPECT_FLOAT_EQ(pt.temperature, float(T)) << typed;
        const int c = pt.classIndex;
        ASSERT_LE(r.Kv_ClassTemp(1, c), T + 1e-4) << typed;
        ASSERT_GT(r.Kv_ClassTemp(1, c + 1) + 1e-4, T) << typed;
        const double w0 = pt.weight;
        auto at = [&](auto&& f) { return f(c) * w0 + (1 - w0) * f(c + 1); };
        const double tsup = at([&](int k) { return double(r.InAirTemp_Room(1, 1, k)); });
        EXPECT_NEAR(Number(Label(*w, "Temp_3")), tsup, 0.051) << typed;
        EXPECT_EQ(Label(*w, "Temp_3"), Label(*w, "Temp_4"));
        const double coil = at([&](int k) { return double(r.Bv_PlantHeatBatt(1, 1, k)); }) * area / 1000;
        EXPECT_NEAR(Number(Label(*w, "HeatingValue_0")), coil, 0.051) << typed;
        const double q = at([&](int k) { return double(r.Bv_FlowByClass(1, 1, k)); });
        EXPECT_NEAR(Number(Label(*w, "AirflowValue_0")), q, 0.051) << typed;
        QDir().mkpath(kd7::test::TestOutputQDir());
        EXPECT_TRUE(w->grab().save(kd7::test::TestOutputQDir() + "/plant_status_" + typed + ".png"));
    }

    // At a cold class's own temperature the recovered heat is the supply
    // air's rise over the exchanger: ρ·c·q·ΔT with ρ·c = 1.2156 kJ/(m³·K).
    type(*w, "-10");
    const int k = w->point().classIndex;
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", r.Kv_ClassTemp(1, k));
    type(*w, text);
    ASSERT_EQ(w->point().classIndex, k);
    ASSERT_FLOAT_EQ(w->point().weight, 1.0f);
    const double dT = double(r.InAirTemp_2(1, 1, k)) - r.InAirTemp_1(1, 1, k);
    const double byHand = 1.2156 * r.Bv_FlowByClass(1, 1, k) / 1000 * dT * area;  // kW
    EXPECT_GT(w->status().recoveredHeat, 0.1);
    EXPECT_NEAR(w->status().recoveredHeat, byHand, 0.02 * byHand + 0.05);
    const std::string shown = Label(*w, "EfficencyValue_2");
    char kw[32];
    std::snprintf(kw, sizeof kw, " %.1f kW", w->status().recoveredHeat);
    EXPECT_NE(shown.find(kw), std::string::npos) << shown;
    EXPECT_EQ(shown.rfind("Återvunnen värme", 0), 0u) << shown;  // the language file's word
}

// Pointing at a duct part fills its view at the operating point; the view
// closes 2 s after the pointer stops. The supply duct after the unit shows
// the fans' rises that the run keeps per class, and its loss to the outdoor
// air by hand: (supply − outdoor) × UA / (A·q·1.2156 + 0.01).
TEST_F(PlantStatusDesk, DuctPartViewAndItsPrintout) {
    KD7module& p = session->project();
    VentilationState& v = p.ventilation;
    v.HxDataFlat(1, 9) = 1;
    v.HxDataFlat(1, 8) = 200;  // UA to the outdoor air, W/°C
    v.Bv_HxOptions(1, 4) = 1;
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    type(*w, "-5");
    auto* frame = w->findChild<QWidget*>("SeePart_Frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->isVisible());
    auto* part = w->findChild<QLabel*>("SeePart_1");
    ASSERT_NE(part, nullptr);
    QTest::mouseMove(part, QPoint(5, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), part->mapToGlobal(QPointF(6, 6)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(part, &move);
    // Counted from the pointer's last move, which starts the view's timer:
    // the checks below take their time on a loaded machine.
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(Label(*w, "SeePart_Label1"), "Tilluftskanal efter aggregat");

    const PlantStatusPoint& pt = w->point();
    const RunState& r = p.run;
    auto at = [&](const auto& table) {
        return table(1, 1, pt.classIndex) * pt.weight + (1 - pt.weight) * table(1, 1, pt.classIndex + 1);
    };
    const std::string fan = Label(*w, "Heating_1");
    EXPECT_EQ(fan.rfind("Uppvärmning av luften i fläkten = ", 0), 0u) << fan;
    EXPECT_NEAR(Number(fan.substr(fan.find('=') + 1)), at(r.SupplyFanHeating), 0.051) << fan;
    EXPECT_NEAR(Number(Label(*w, "Heating_2").substr(Label(*w, "Heating_2").find('=') + 1)),
                at(r.SupplyUnitTemperatureRise), 0.051);
    const double q = w->status().airFlow;
    const double byHand = (Number(Label(*w, "Temp_3")) - (-5)) * 200 / (p.building.Bv_Totalyta * q * 1.2156 + 0.01);
    const std::string loss = Label(*w, "Lossis_UA_1");
    EXPECT_NEAR(Number(loss.substr(loss.find('=') + 1)), byHand, 0.051) << loss;
    EXPECT_TRUE(Label(*w, "Lossis_UA_2").empty());
    QDir().mkpath(kd7::test::TestOutputQDir());
    EXPECT_TRUE(w->grab().save(kd7::test::TestOutputQDir() + "/plant_status_duct_part.png"));

    // The view closes after the pointer stops.
    QElapsedTimer wait;
    wait.start();
    while (frame->isVisible() && wait.elapsed() < 5000) QTest::qWait(50);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_GE(clock.elapsed(), PlantStatusWindow::kDuctPartShownMs - 200);

    // The printout fills the four frames as the view does.
    const std::filesystem::path pdf = tmp.path() / "status_ducts.pdf";
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("Print")->click();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
    // The PDF's fonts join "fl" into one glyph.
    for (std::size_t at; (at = text.find("\xEF\xAC\x82")) != std::string::npos;) text.replace(at, 3, "fl");
    const std::vector<std::string> expected{"Tilluftskanal före aggregat", "Tilluftskanal efter aggregat",
                                            "Frånluftskanal före aggregat", "Frånluftskanal efter aggregat", fan, loss};
    for (const std::string& s : expected)
        EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
}

// The paper shows the window's operating point: a temperature typed beyond
// the coldest class prints the coldest class the window shows, never
// another class's values.
TEST_F(PlantStatusDesk, PrintsTheOperatingPointToPdf) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    for (const char* typed : {"-10", "-80"}) {
        SCOPED_TRACE(typed);
        type(*w, typed);
        const std::filesystem::path pdf = tmp.path() / ("status" + std::string(typed) + ".pdf");
        ui.scriptText(pdf.string());
        w->findChild<QPushButton*>("Print")->click();
        ASSERT_TRUE(std::filesystem::exists(pdf));
        if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
        const std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
        const std::string airFlow = Label(*w, "AirflowValue_0");
        // The operating point in the program's decimal sign, as the window shows its figures.
        std::string used = FormatOneDecimal(w->point().temperature, "°C");
        std::replace(used.begin(), used.end(), '.', session->services().settings.DecimalSign.at(0));
        for (const std::string& s : {std::string("Status Klimatanl"), "Utetemperatur " + used, airFlow,
                                     Label(*w, "HeatingValue_0"), Label(*w, "Temp_3"), Label(*w, "Temp_5")})
            EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
        // The window is left as it was.
        EXPECT_EQ(Label(*w, "AirflowValue_0"), airFlow);
        EXPECT_EQ(w->findChild<QLineEdit*>("Temperature")->text().toStdString(), typed);
    }
    EXPECT_FLOAT_EQ(w->point().temperature, w->point().tMin);
}

TEST_F(PlantStatusDesk, SystemTypesZeroAndFourPrintTheirCovers) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    type(*w, "-10");
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    for (int system : {0, 4}) {
        PlantStatusPrintout pr = w->printout();
        pr.systemType = system;
        const std::filesystem::path pdf = tmp.path() / ("cover" + std::to_string(system) + ".pdf");
        const std::string failed = PrintToPdf(session->services().settings, session->services().ui, pdf, "KD7 Status",
                                              [&](Printing& e) { PrintPlantStatus(e, pr, PageFormSources{}); });
        ASSERT_EQ(failed, "") << system;
        const std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
        const bool cover = text.find("Ingen luftbehandling") != std::string::npos;
        const bool coil = text.find("Värmebatteri") != std::string::npos;
        EXPECT_EQ(cover, system == 4) << text;
        EXPECT_EQ(coil, system == 0) << text;
        EXPECT_NE(text.find("Radiatorer"), std::string::npos) << text;
    }
}

TEST_F(PlantStatusDesk, OutOfRangeUsesTheNearestEndAndKeepsTheText) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    type(*w, "80");
    EXPECT_EQ(w->findChild<QLineEdit*>("Temperature")->text(), "80");
    EXPECT_FLOAT_EQ(w->point().temperature, w->point().tMax);
    EXPECT_EQ(w->point().weatherPicture, 0);
    type(*w, "-80");
    EXPECT_FLOAT_EQ(w->point().temperature, w->point().tMin);
    EXPECT_EQ(w->point().weatherPicture, 9);
    // A comma reads as the decimal sign.
    type(*w, "2,5");
    EXPECT_FLOAT_EQ(w->point().temperature, 2.5f);
}

// A project made while the window stays open replaces the session's
// project; the window reads the new one, never the one it replaced.
TEST_F(PlantStatusDesk, ReadsTheProjectThatReplacedItsOwn) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    const KD7module* before = &session->project();
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    ASSERT_NE(&session->project(), before);
    type(*w, "5");
    ASSERT_FALSE(w->point().noData);
    const RunState& r = session->project().run;
    const int c = w->point().classIndex;
    const double q = r.Bv_FlowByClass(1, 1, c) * w->point().weight + (1 - w->point().weight) * r.Bv_FlowByClass(1, 1, c + 1);
    EXPECT_NEAR(Number(Label(*w, "AirflowValue_0")), q, 0.051);
}

TEST_F(PlantStatusDesk, CtrlBOpensTheLanguageFileToolForTheWindow) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    QTest::keyClick(w, Qt::Key_B);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Formhandler"), nullptr);
    QTest::keyClick(w, Qt::Key_B, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QDialog* f = main->programWindow("Formhandler");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Label(*f, "FormName"), "ShowData");
}

// In either decimal sign the typed temperature is read, and the figures,
// the range and the demo's temperature show the program's sign; the supply
// temperature against the run's class tables, by hand.
TEST_F(PlantStatusDesk, FiguresInTheProgramsDecimalSign) {
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        const char other = sign == ',' ? '.' : ',';
        session->services().settings.DecimalSign = std::string(1, sign);
        PlantStatusWindow* w = open();
        ASSERT_NE(w, nullptr);
        type(*w, sign == ',' ? "12.5" : "12,5");
        const PlantStatusPoint& pt = w->point();
        ASSERT_FALSE(pt.noData);
        const double T = std::clamp(12.5, double(pt.tMin), double(pt.tMax));
        EXPECT_FLOAT_EQ(pt.temperature, float(T));
        const RunState& r = session->project().run;
        const int c = pt.classIndex;
        const double tsup = r.InAirTemp_Room(1, 1, c) * pt.weight + (1 - pt.weight) * r.InAirTemp_Room(1, 1, c + 1);
        for (const char* label : {"Temp_3", "HeatingValue_0", "MaxTemp", "MinTemp", "Max_Value_0"}) {
            const std::string t = Label(*w, label);
            EXPECT_NE(t.find(sign), std::string::npos) << label << ": " << t;
            EXPECT_EQ(t.find(other), std::string::npos) << label << ": " << t;
        }
        // The air flow's unit "l/s,m²" has a comma of its own: its figure is the first word.
        const std::string flow = Label(*w, "AirflowValue_0");
        EXPECT_NE(flow.substr(0, flow.find(' ')).find(sign), std::string::npos) << flow;
        std::string supply = Label(*w, "Temp_3");
        std::replace(supply.begin(), supply.end(), ',', '.');
        EXPECT_NEAR(Number(supply), tsup, 0.051);
        // The printout writes the window's figures, in the same sign.
        if (test::Have("pdftotext")) {
            const std::filesystem::path pdf =
                tmp.path() / (std::string("status-") + (sign == ',' ? "komma" : "punkt") + ".pdf");
            ui.scriptText(pdf.string());
            w->findChild<QPushButton*>("Print")->click();
            ASSERT_TRUE(std::filesystem::exists(pdf));
            const std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
            std::string used = FormatOneDecimal(pt.temperature, "°C");
            std::replace(used.begin(), used.end(), '.', sign);
            for (const std::string& s :
                 {"Utetemperatur " + used, Label(*w, "Temp_3"), Label(*w, "HeatingValue_0"), flow, Label(*w, "Temp_5")})
                EXPECT_NE(text.find(s), std::string::npos) << s << "\n" << text;
            std::string wrong = Label(*w, "Temp_3");
            std::replace(wrong.begin(), wrong.end(), sign, other);
            EXPECT_EQ(text.find(wrong), std::string::npos) << wrong << "\n" << text;
        }
        // The demo steps whole degrees: no decimal sign.
        w->findChild<QPushButton*>("Demo")->click();
        QElapsedTimer clock;
        clock.start();
        const QString before = w->findChild<QLineEdit*>("Temperature")->text();
        while (w->findChild<QLineEdit*>("Temperature")->text() == before && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        w->findChild<QPushButton*>("Demo")->click();
        EXPECT_FALSE(w->demoRunning());
        const std::string demo = w->findChild<QLineEdit*>("Temperature")->text().toStdString();
        EXPECT_EQ(demo.find(sign), std::string::npos) << demo;
        w->close();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The two info labels say the chosen day part and user-day type in words;
// the user-day one only where the project has a weekend to choose.
TEST_F(PlantStatusDesk, TheInfoLabelsNameTheChosenDayPartAndDay) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Label(*w, "DayType_Info"), "Dagtid");
    auto* night = w->findChild<QRadioButton*>("DayPart_2");
    ASSERT_NE(night, nullptr);
    ASSERT_TRUE(night->isVisible());
    // On the button's indicator: only it and its caption take the click.
    QTest::mouseClick(night, Qt::LeftButton, {}, QPoint(6, night->height() / 2));
    ASSERT_TRUE(night->isChecked());
    EXPECT_EQ(Label(*w, "DayType_Info"), "Nattetid");
    EXPECT_EQ(Label(*w, "Week_Info"), "Arbetsdag");
    EXPECT_EQ(w->findChild<QLabel*>("Week_Info")->isVisible(), session->project().run.Pl_SplitAny != 0);
}

// The weekend choice follows the project at every update: a split made
// after the window opened offers the weekend, and a split taken away again
// hides it and shows the workday, whatever was chosen before.
TEST_F(PlantStatusDesk, TheWeekendChoiceFollowsTheProjectsSplit) {
    KD7module& p = session->project();
    p.loads.Pl_SplitLoads = 0;
    p.loads.Pl_SplitHotWater = 0;
    p.ventilation.HVACDAY = 0;
    ASSERT_TRUE(session->Calculate("no split").ok);
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QWidget*>("UserDayBox");
    auto* weekend = w->findChild<QRadioButton*>("UserDay_2");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(weekend, nullptr);
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(w->findChild<QLabel*>("Week_Info")->isVisible());

    p.loads.Pl_SplitLoads = 1;
    ASSERT_TRUE(session->Calculate("split").ok);
    type(*w, "-5");
    ASSERT_TRUE(box->isVisible());
    QTest::mouseClick(weekend, Qt::LeftButton, {}, QPoint(6, weekend->height() / 2));
    ASSERT_TRUE(weekend->isChecked());
    EXPECT_EQ(w->point().userDay, 2);
    EXPECT_TRUE(w->findChild<QLabel*>("Week_Info")->isVisible());

    p.loads.Pl_SplitLoads = 0;
    ASSERT_TRUE(session->Calculate("no split").ok);
    type(*w, "-6");
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(w->findChild<QLabel*>("Week_Info")->isVisible());
    EXPECT_TRUE(w->findChild<QRadioButton*>("UserDay_1")->isChecked());
    EXPECT_EQ(w->point().userDay, 1);
    EXPECT_TRUE(w->printout().userDayText.empty());
}

// From the typed 0 °C the demo runs up by whole degrees to the warm end of
// the range, back down to the cold end and up again, until it is switched off.
TEST_F(PlantStatusDesk, DemoSweepsUpAndDownBetweenTheEndsOfTheRange) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QLineEdit*>("Temperature");
    auto* demo = w->findChild<QPushButton*>("Demo");
    box->setText("0");
    const int cold = static_cast<int>(std::nearbyint(w->point().tMin));
    const int warm = static_cast<int>(std::nearbyint(w->point().tMax));
    ASSERT_LT(cold, 0);
    ASSERT_GT(warm, 0);
    const QString off = demo->text();
    demo->click();
    EXPECT_TRUE(w->demoRunning());
    EXPECT_NE(demo->text(), off);
    std::vector<int> seen{0};
    QElapsedTimer clock;
    clock.start();
    // Up to warm, down to cold, one step up again.
    const std::size_t steps = static_cast<std::size_t>(warm + (warm - cold) + 1);
    const QMetaObject::Connection c =
        QObject::connect(box, &QLineEdit::textChanged, [&seen](const QString& t) { seen.push_back(t.toInt()); });
    while (seen.size() <= steps && clock.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QObject::disconnect(c);
    demo->click();
    EXPECT_FALSE(w->demoRunning());
    EXPECT_EQ(demo->text(), off);
    ASSERT_GT(seen.size(), steps);
    for (std::size_t i = 1; i < seen.size(); ++i) {
        const int expected = i <= static_cast<std::size_t>(warm)               ? static_cast<int>(i)
                             : i <= static_cast<std::size_t>(warm + warm - cold) ? 2 * warm - static_cast<int>(i)
                                                                                : cold + 1;
        EXPECT_EQ(seen[i], expected) << i;
        if (seen[i] != expected) break;
    }
    // The scroll bar spans the range, warm end at the top: its ends write
    // their whole degrees into the box; a typed temperature leaves it be.
    auto* bar = w->findChild<QScrollBar*>("VScrollTemp");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), cold);
    EXPECT_EQ(bar->maximum(), warm);
    QTest::keyClick(bar, Qt::Key_Home);
    EXPECT_EQ(box->text(), QString::number(cold));
    QTest::keyClick(bar, Qt::Key_End);
    EXPECT_EQ(box->text(), QString::number(warm));
    box->setText("100");
    EXPECT_EQ(bar->value(), warm);
}

// The heat pump half over a project calculated with a heat pump as its first
// unit: the circuits' numbers against the supply's class tables worked out
// here, the heat factor against heat over electricity.
TEST_F(PlantStatusDesk, HeatPumpHalfShowsTheSupplysClassTables) {
    auto& set = session->project().supply.EnergySupply;
    ASSERT_GE(set.UnitNr, 1);
    // The ground-source heat pump of the shipped heat-plant data, with its
    // compressor power: a unit only switched to the heat-pump kind keeps a
    // power of 0 and covers nothing.
    ASSERT_NE(session->services().heatPlants, nullptr);
    set.Unit(1)->SetStandardValues(*session->services().heatPlants, 3, ui);
    ASSERT_EQ(set.Unit(1)->Heater_TypeNr, 2);
    session->Calculate("");
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QPushButton*>("ShowALL")->click();
    ASSERT_TRUE(w->findChild<QWidget*>("HeatPumpBox")->isVisible());
    for (const char* typed : {"-10", "15"}) {
        type(*w, typed);
        const PlantStatusPoint& pt = w->point();
        ASSERT_FALSE(pt.noData) << typed;
        ASSERT_FALSE(w->heatPump().noData) << typed;
        ASSERT_EQ(w->heatPump().heatPumpUnit, 1);
        const int c = pt.classIndex;
        const double k = pt.weight;
        const ResultState& res = session->project().results;
        auto at = [&](int unit, int group, int use) {
            const auto& t = group == 0 ? res.UnitConsumerPower : res.UnitConsumerUsed;
            return t(1, unit, use, 1, c) * k + (1 - k) * t(1, unit, use, 1, c + 1);
        };
        double heat = 0, el = 0;
        for (int use = 1; use <= 3; ++use) {
            heat += at(1, 0, use);
            el += at(1, 1, use);
        }
        const double rad = std::max(0.0, at(1, 0, 1)), radEl = std::max(0.0, at(1, 1, 1));
        EXPECT_NEAR(Number(Label(*w, "RadValue_4")), radEl, 0.051) << typed;
        EXPECT_NEAR(Number(Label(*w, "RadValue_6")), rad - radEl, 0.051) << typed;
        double others = 0;
        for (int unit = 2; unit <= 25; ++unit) others += at(unit, 0, 1);
        EXPECT_NEAR(Number(Label(*w, "RadValue_2")), std::max(0.0, others), 0.051) << typed;
        // At −10 °C and +15 °C the building still takes heat (hot water at least).
        ASSERT_GT(heat, 0.01) << typed;
        ASSERT_GT(el, 0.0) << typed;
        EXPECT_NEAR(Number(Label(*w, "HPFValue_0")), heat / el, 0.0051) << typed;
        EXPECT_GT(heat / el, 1.0) << typed;  // a heat pump gives more heat than it buys
        // The circuit's total is the heat pump's heat and the supplement together.
        EXPECT_NEAR(w->heatPump().circuits[0].total, rad + std::max(0.0, others), 1e-4) << typed;
        EXPECT_EQ(Label(*w, "Label4").rfind("Radiatorkrets\nVärmebärartemperatur = ", 0), 0u) << typed;
        // The radiator circuit's supply temperature of the run, not 0.
        EXPECT_GT(w->heatPump().circuitTemps[0], 15.0) << typed;
        QDir().mkpath(kd7::test::TestOutputQDir());
        EXPECT_TRUE(w->grab().save(kd7::test::TestOutputQDir() + "/plant_status_heat_pump_" + typed + ".png"));
    }
}

TEST_F(PlantStatusDesk, ShowHeatThenShowAllRestoresEveryControl) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QPushButton*>("ShowALL")->click();
    QCoreApplication::processEvents();
    std::vector<std::pair<QWidget*, QRect>> before;
    for (QWidget* c : w->findChildren<QWidget*>()) before.emplace_back(c, c->geometry());
    const QSize size = w->size();
    w->findChild<QPushButton*>("ShowHP")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->view(), PlantStatusView::Heat);
    EXPECT_FALSE(w->findChild<QWidget*>("AirHalf")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("HeatPumpBox")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("Temperature")->isVisible());
    w->findChild<QPushButton*>("ShowVent")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->findChild<QWidget*>("HeatPumpBox")->isVisible());
    w->findChild<QPushButton*>("ShowALL")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), size);
    for (const auto& [c, g] : before) EXPECT_EQ(c->geometry(), g) << c->objectName().toStdString();
}

TEST_F(PlantStatusDesk, BarsAndWeatherPictureFollowTheOperatingPoint) {
    PlantStatusWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* bars = w->findChild<PlantBars*>("AirBars");
    auto* weather = w->findChild<WeatherPicture*>("Whether");
    ASSERT_NE(bars, nullptr);
    ASSERT_NE(weather, nullptr);
    type(*w, "-80");
    EXPECT_EQ(weather->picture(), 9);
    ASSERT_EQ(bars->columns().size(), 6u);
    // The heating coil's bar is its share of the year's largest coil power.
    EXPECT_NEAR(bars->columns()[2].bands[0].top, std::clamp(w->status().heatingCoilShare, 0.0, 1.0), 1e-12);
    EXPECT_GT(bars->columns()[0].bands[0].top, 0.0);
    type(*w, "80");
    EXPECT_EQ(weather->picture(), 0);
    EXPECT_TRUE(bars->isVisible());
    EXPECT_TRUE(weather->isVisible());

    // At a class's own temperature the air flow's and the heating coil's bars
    // are that class's figures of the run over the year's largest.
    const RunState& r = session->project().run;
    double maxFlow = 0, maxCoil = 0;
    for (int c = -100; c <= 100; ++c) {
        maxFlow = std::max(maxFlow, double(r.Bv_FlowByClass(1, 1, c)));
        maxCoil = std::max(maxCoil, double(r.Bv_PlantHeatBatt(1, 1, c)));
    }
    ASSERT_GT(maxFlow, 0);
    const int k = r.Kl_FtempMin(1) + 1;  // a cold class: the coil heats
    char text[32];
    std::snprintf(text, sizeof text, "%.6f", r.Kv_ClassTemp(1, k));
    type(*w, text);
    ASSERT_EQ(w->point().classIndex, k);
    ASSERT_FLOAT_EQ(w->point().weight, 1.0f);
    EXPECT_NEAR(bars->columns()[0].bands[0].top, r.Bv_FlowByClass(1, 1, k) / maxFlow, 1e-6);
    EXPECT_NEAR(bars->columns()[2].bands[0].top, maxCoil > 0 ? r.Bv_PlantHeatBatt(1, 1, k) / maxCoil : 0.0, 1e-6);
    EXPECT_GT(weather->picture(), 4);  // nearer the coldest picture than the warmest
}

}  // namespace
}  // namespace kd7
