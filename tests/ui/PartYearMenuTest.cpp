// "Drift del av år" as the user reaches it: the Building menu's item over a
// new dwelling. The window opens with the days of every month; a month with
// more days than it has is told and nothing is stored; OK with half of
// every month's days stores the part-year operation and recalculates: the
// run is current, its year half the whole year's, and the month table the
// main menu shows holds what kd7calc reports for the saved file; unticked,
// the whole year comes back.
#include "model/loads/gui/TimeDefWindow.h"
#include "output/CalculationSummary.h"
#include "output/MonthTable.h"
#include "results/gui/balance/MonthData.h"
#include "settings/ProgramSettings.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <JsonFigure.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <TempDir.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;
using test::Type;

constexpr int kMonthDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A figure of the energy by part, kWh/m² a year, as kd7calc reports it.
double Energy(const KD7module& p, const char* key) {
    const CalculationSummary s = test::SummaryOf(p, "part year");
    const SummaryFigure* f = s.Find("energy", key);
    return f ? f->value : -1;
}

QString Box(QWidget& w, int i) { return w.findChild<QLineEdit*>(QString("TPart_%1").arg(i))->text(); }
bool Ticked(QWidget& w) { return w.findChild<QCheckBox*>("TimeDefUse")->isChecked(); }

struct PartYearMenu : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }
    TimeDefWindow* open() {
        QAction* a = window->item("MNUTimeDef");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUTimeDef"), missing.end());
        a->trigger();
        auto* w = qobject_cast<TimeDefWindow*>(window->programWindow("TimeDef"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Half of every month's days typed in, the way the user types them.
    void typeHalfMonths(QWidget& w) {
        for (int m = 1; m <= 12; ++m)
            Type(w, QString("TPart_%1").arg(m).toUtf8().constData(), QString::number(kMonthDays[m] / 2.0, 'f', 1));
    }
};

TEST_F(PartYearMenu, HalfOfEveryMonthHalvesTheYearAndTheMonthTableShowsWhatKd7calcReports) {
    KD7module& p = session->project();
    // A new dwelling's fans run the same every day: 10.95 kWh/m² over 365
    // days is 0.03 kWh/m² a day.
    ASSERT_NEAR(Energy(p, "fans"), 10.95, 0.005);
    const double yearHeating = Energy(p, "heating");
    ASSERT_GT(yearHeating, 10);
    const double yearHotWater = Energy(p, "hot_water");
    ASSERT_GT(yearHotWater, 10);
    const CalculationSummary whole = test::SummaryOf(p, "whole year");
    const SummaryFigure* wholeDistrict = whole.Find("bought", "district_heating");
    ASSERT_NE(wholeDistrict, nullptr);
    const double yearDistrict = wholeDistrict->value;
    ASSERT_EQ(p.results.PartYearMode, 0);

    TimeDefWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Ticked(*w));
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(Box(*w, m), QString::number(kMonthDays[m])) << m;
    EXPECT_TRUE(w->findChild<QLineEdit*>("TPart_0")->isReadOnly());  // the months' sum

    // Typed, then Cancel: nothing stored, nothing calculated.
    typeHalfMonths(*w);
    EXPECT_TRUE(Ticked(*w));
    EXPECT_EQ(Box(*w, 0), "182.5");
    Press(*w, "Cancel");
    EXPECT_EQ(window->programWindow("TimeDef"), nullptr);
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.results.PartYearMode, 0);

    // A January of 40 days is told and the window stays, nothing stored.
    w = open();
    ASSERT_NE(w, nullptr);
    typeHalfMonths(*w);
    Type(*w, "TPart_1", "40");
    ui.clear();
    Press(*w, "ok");
    EXPECT_TRUE(ui.saidContaining("40")) << ::testing::PrintToString(ui.messages());
    EXPECT_TRUE(ui.saidContaining("Jan")) << ::testing::PrintToString(ui.messages());
    ASSERT_EQ(window->programWindow("TimeDef"), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.results.PartYearMode, 0);

    // Put right: OK stores the days and recalculates.
    Type(*w, "TPart_1", "15.5");
    EXPECT_EQ(Box(*w, 0), "182.5");
    Press(*w, "ok");
    EXPECT_EQ(window->programWindow("TimeDef"), nullptr);
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(p.results.PartYearMode, 1);
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(p.results.OperatingDays(m), kMonthDays[m] / 2.0f) << m;
    // A current run of the days of operation: every month at half its days
    // halves the year (the whole year's figures by hand, times 1/2).
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    const CalculationSummary half = test::SummaryOf(p, "part year");
    ASSERT_TRUE(half.current) << half.reason;
    EXPECT_NEAR(Energy(p, "fans"), 10.95 / 2, 0.005);
    EXPECT_NEAR(Energy(p, "heating"), yearHeating / 2, 0.01);
    EXPECT_NEAR(Energy(p, "hot_water"), yearHotWater / 2, 0.005);
    const SummaryFigure* district = half.Find("bought", "district_heating");
    ASSERT_NE(district, nullptr);
    EXPECT_NEAR(district->value, yearDistrict / 2, 0.01);

    // kd7calc on the saved file calculates the same part of the year.
    const fs::path file = tmp.path() / "Halvar.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         kd7calc.string() + "' --json '" + file.string() + "' 2>/dev/null; echo rc=$?");
    EXPECT_NE(json.find("\"current\":true"), std::string::npos) << json;
    EXPECT_NE(json.find("rc=0"), std::string::npos) << json;
    EXPECT_NEAR(test::JsonFigure(json, "district_heating"), district->value, 1e-3);

    // The month table from its menu item shows kd7calc's figures: the
    // year column and January (half of its 31 days), two decimals.
    session->services().settings.ResDecimals = 2;
    QAction* table = window->item("mnuMonthValues");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->isEnabled());
    table->trigger();
    auto* months = qobject_cast<MonthData*>(window->programWindow("MonthData"));
    ASSERT_NE(months, nullptr);
    ASSERT_TRUE(months->isVisible());
    auto cell = [months](int row, int column) { return MonthCellNumber(months->cellText(row, column)); };
    EXPECT_NEAR(cell(0, 0) + cell(1, 0), test::JsonFigure(json, "heating"), 0.011);
    EXPECT_NEAR(cell(2, 0), test::JsonFigure(json, "hot_water"), 0.006);
    EXPECT_NEAR(cell(9, 0), test::JsonFigure(json, "fans"), 0.006);
    EXPECT_NEAR(cell(0, 1) + cell(1, 1), test::JsonFigure(json, "heating_01"), 0.011);
    EXPECT_NEAR(cell(2, 1), test::JsonFigure(json, "hot_water_01"), 0.006);
    EXPECT_NEAR(cell(2, 1), yearHotWater * 15.5 / 365, 0.006);
    months->close();

    // Opened again it shows what was stored; unticked, the whole year is back.
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Ticked(*w));
    EXPECT_EQ(Box(*w, 1), "15.5");
    EXPECT_EQ(Box(*w, 0), "182.5");
    Press(*w, "TimeDefUse");
    EXPECT_FALSE(Ticked(*w));
    Press(*w, "ok");
    EXPECT_EQ(p.results.PartYearMode, 0);
    EXPECT_FLOAT_EQ(p.results.OperatingDays(2), 28.0f);
    EXPECT_NEAR(Energy(p, "fans"), 10.95, 0.005);
    EXPECT_NEAR(Energy(p, "heating"), yearHeating, 0.01);
}

}  // namespace
}  // namespace kd7
