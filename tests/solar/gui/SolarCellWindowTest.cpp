// The solar-cell results window offscreen, opened from the main window's
// menu item over a calculated project: no solar-cell unit is said and the
// window closes; the production of a unit whose class powers and the
// climate's class hours are set by hand (kWh, MWh, Wh/m²); the exported
// workbook read back holds what the window shows. Screenshots go to the output.
#include "solar/gui/SolarCellWindow.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include "QuietSession.h"
#include "TempDir.h"
#include "SupplyUnits.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct Fixture {
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    Fixture() {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        session = MakeHeadlessSession(o);
    }
    // Adds a solar-cell unit to the run's set with 100 W/m² in class 0 of
    // the whole day, and gives the run's class 0 10 hours, all in January.
    void SolarUnit() {
        KD7module& p = session->project();
        Primärenergi& set = p.run.SupplyRun.EnergySupply;
        test::AppendDefaultUnit(set);
        auto u = set.Unit(set.UnitNr);
        u->Heater_Nr = 14;
        u->Solceller_Export = 1;
        u->SolCellEnergy.fill(0);
        u->SolCellEnergy(0, 0) = 100;
        u->SolarCellEnergy(0) = 1234;
        // The run's hours of the class and its months: class 0 only in January.
        p.run.Kv_ClimateClassHours(1, 0) = 10;
        p.run.Kv_ClimateClassHours(2, 0) = 0;
        for (int m = 1; m <= 12; ++m) p.run.Kv_MonthShareRun(m, 0) = m == 1 ? 1.0f : 0.0f;
        p.building.Bv_Totalyta = 150;
    }
};

std::string Text(const XlsxReader& x, int r, int c) {
    const XlsxValue v = x.Cell(r, c);
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string("?");
}
double Number(const XlsxReader& x, int r, int c) {
    const XlsxValue v = x.Cell(r, c);
    return std::holds_alternative<double>(v) ? std::get<double>(v) : -999.0;
}

void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name);
}

TEST(SolarCellWindow, WithoutSolarCellsItSaysSoAndCloses) {
    Fixture f;
    ASSERT_TRUE(test::NewCalculated(*f.session, KindDwelling));
    MainWindowServices services;
    services.session = f.session.get();
    MainWindow main(services);
    const auto& missing = main.missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUSolarcells"), missing.end());
    QAction* a = main.item("MNUSolarcells");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* w = qobject_cast<SolarCellWindow*>(main.programWindow("SolarCell_Form"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(f.ui.saidContaining("There are no solar cells to show"));
    QApplication::processEvents();
    EXPECT_FALSE(w->isVisible());
}

// On a climate without the standard year's hours the window says why its
// production is 0; with the hours there is no such note.
TEST(SolarCellWindow, ANoteSaysWhenTheClimateHasNoHourlyData) {
    Fixture f;
    ASSERT_TRUE(test::NewCalculated(*f.session, KindDwelling));
    f.SolarUnit();
    for (const bool without : {true, false}) {
        f.session->project().run.SolarCells.WithoutHourlyClimate = without;
        SolarCellWindow w(f.session->project(), SolarCellWindowServices{});
        auto* note = w.findChild<QLabel*>("NoHourlyClimate");
        EXPECT_EQ(note != nullptr, without);
        if (note) {
            EXPECT_TRUE(note->text().contains(QString::fromUtf8("timvärden")));
        }
    }
}

TEST(SolarCellWindow, UnitsOfTheProductionAndTheExportedWorkbook) {
    Fixture f;
    ASSERT_TRUE(test::NewCalculated(*f.session, KindDwelling));
    f.SolarUnit();
    test::TempDir tmp;
    SolarCellWindowServices s;
    s.ui = &f.ui;
    s.exportFile = [&] { return tmp.path() / "sol.xlsx"; };
    SolarCellWindow w(f.session->project(), s);
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    ASSERT_EQ(w.results().SolarUnitCount(), 1);
    // January: 10 h × 100 W/m² = 1000 Wh/m², × 150 m² = 150 kWh.
    EXPECT_NEAR(w.results().GetMonthValue(1, 1, 1), 150.0, 1e-3);
    EXPECT_EQ(w.results().sorttext(), " kWh");
    Shot(w, "solar_cells_kwh.png");
    w.findChild<QRadioButton*>("Sort_1")->setChecked(true);
    EXPECT_NEAR(w.results().GetMonthValue(1, 1, 1), 0.150, 1e-6);
    EXPECT_EQ(w.results().sorttext(), " MWh");
    w.findChild<QRadioButton*>("Sort_2")->setChecked(true);
    EXPECT_NEAR(w.results().GetMonthValue(1, 1, 1), 1000.0, 1e-3);
    w.findChild<QRadioButton*>("Sort_0")->setChecked(true);
    EXPECT_FLOAT_EQ(w.results().GetMonthValue(1, 1, 2), 0.0f);

    ASSERT_TRUE(w.exportTo(tmp.path() / "sol.xlsx"));
    const XlsxReader x = XlsxReader::Open(tmp.path() / "sol.xlsx");
    EXPECT_EQ(Text(x, 2, 2), "kWh");
    EXPECT_EQ(Text(x, 2, 3), "Solceller");
    EXPECT_EQ(Text(x, 3, 2), "År");
    EXPECT_NEAR(Number(x, 4, 3), 150.0, 1e-3);  // January
    EXPECT_NEAR(Number(x, 5, 3), 0.0, 1e-9);    // February
    // The year is the unit's twelve months (January only), not its stored
    // year total, which the calculation does not keep.
    EXPECT_NEAR(Number(x, 3, 3), 150.0, 1e-3);
    EXPECT_EQ(Text(x, 2, 4), "Fastighetsbelysning");
    EXPECT_NEAR(Number(x, 4, 4), w.results().GetMonthValue(2, 1, 1), 1e-3);
    Shot(w, "solar_cells.png");
    // The outdoor-temperature view: class 0 holds the year's 10 hours of
    // 100 W/m²: 1000 Wh/m², 150 kWh.
    w.findChild<QRadioButton*>("DiagramType_1")->setChecked(true);
    EXPECT_NEAR(w.results().GetTempValue(1, 0), 150.0, 1e-3);
    EXPECT_FLOAT_EQ(w.results().GetTempValue(1, 10), 0.0f);
    Shot(w, "solar_cells_temperature.png");
}

}  // namespace
}  // namespace kd7
