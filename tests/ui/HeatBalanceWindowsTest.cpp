// The heat-balance windows offscreen, opened from the main window's menu
// over a calculated default project: the year window's figures against the
// balance kd7calc prints for the same project file, the rows added up by
// hand, the months added up to the year, the switching buttons, the redraw
// after a new calculation, and the export and printout from the window's
// buttons (the workbook and the PDF read back). Screenshots of each window,
// chart and table go to the test output.
#include "TestOutput.h"
#include "output/HeatBalanceByClass.h"
#include "results/balance/HeatBalance.h"
#include "results/gui/balance/HeatBalanceTempWindow.h"
#include "results/gui/balance/HeatBalanceWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "ui/mainwindow/MainWindow.h"

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "SheetCells.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QBarSet>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QBarCategoryAxis>
#include <QValueAxis>
#include <QDir>
#include <QEvent>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QRadioButton>
#include <QComboBox>
#include <QListWidget>

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <WindowHands.h>
#include <zip.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <regex>

namespace kd7 {
namespace {

using test::PressMark;

namespace fs = std::filesystem;

QString Out(const QString& name) {
    QDir().mkpath(kd7::test::TestOutputQDir());
    return kd7::test::TestOutputQDir() + "/" + name;
}

using test::ReadSheet;

struct BalanceWindows : test::DesktopOverSession {
    BalanceWindows() {
        windowSettings = false;
        showMain = false;
    }

    HeatBalanceWindow* open(const char* menuItem, const char* name) {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), menuItem), missing.end()) << menuItem;
        QAction* a = main->item(menuItem);
        EXPECT_NE(a, nullptr) << menuItem;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<HeatBalanceWindow*>(main->programWindow(name));
        EXPECT_NE(w, nullptr) << name;
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    // The balance by temperature, opened from its menu item.
    HeatBalanceTempWindow* openByTemperature() {
        QAction* a = main->item("MNUEnergyBalanceTemp");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        return qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp"));
    }
    // Both free-heat limits at `limit` °C (99: none below the classes),
    // calculated: the run must be current.
    ::testing::AssertionResult calculateWithFreeHeatLimits(float limit, const char* label) {
        KD7module& p = session->project();
        p.record.Pv_FreeSolarTemp = p.record.Pv_OptionLimitA = limit;
        p.record.Pv_FreePersonTemp = p.record.Pv_OptionLimitB = limit;
        session->SetChangeTime();
        if (!session->Calculate(label).ok) return ::testing::AssertionFailure() << label << ": the run failed";
        if (!p.results.ResultsCurrent) return ::testing::AssertionFailure() << label << ": " << p.results.NotCurrentReason;
        return ::testing::AssertionSuccess();
    }
    // Lets the deferred deletion of a closed window run.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// The value shown in a table cell ("–" as NaN).
double Cell(QTableWidget* t, int row, int column) {
    const QTableWidgetItem* item = t->item(row, column);
    EXPECT_NE(item, nullptr) << row << "," << column;
    bool ok = false;
    const double v = item ? item->text().toDouble(&ok) : NAN;
    return ok ? v : NAN;
}

int RowOf(QTableWidget* t, const QString& label) {
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0) && t->item(r, 0)->text() == label) return r;
    ADD_FAILURE() << label.toStdString();
    return 0;
}

// kd7calc's figure by its key in the JSON it prints.
double Figure(const std::string& json, const std::string& section, const std::string& key) {
    const auto at = json.find("\"" + section + "\"");
    if (at == std::string::npos) return NAN;
    const std::regex re("\"" + key + "\"\\s*:\\s*\\{\\s*\"value\"\\s*:\\s*(-?[0-9.eE+-]+)");
    std::smatch m;
    const std::string rest = json.substr(at);
    if (!std::regex_search(rest, m, re)) return NAN;
    return std::stod(m[1]);
}

TEST_F(BalanceWindows, YearWindowAgreesWithKd7calcAndItsRowsAddUp) {
    HeatBalanceWindow* w = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(w, nullptr);
    QTableWidget* t = w->tableWidget();
    ASSERT_EQ(t->rowCount(), 24);
    ASSERT_EQ(t->columnCount(), 5);  // label, day, night, total, unit
    EXPECT_EQ(t->horizontalHeaderItem(3)->text(), "Total");
    const int gainRow = RowOf(t, "Heat into the building"), lossRow = RowOf(t, "Heat out of the building");
    EXPECT_EQ(gainRow, 9);
    EXPECT_EQ(lossRow, 23);
    EXPECT_GT(Cell(t, RowOf(t, "Radiator heat"), 3), 1.0);  // a dwelling in Stockholm is heated

    // The same project through kd7calc.
    const fs::path file = tmp / "Balans.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         bin.string() + "' --json '" + file.string() + "' 2>/dev/null");
    const double gains = Figure(json, "balance", "gains"), losses = Figure(json, "balance", "losses");
    const double hotWater = Figure(json, "energy", "hot_water");
    ASSERT_FALSE(std::isnan(gains)) << json;
    ASSERT_FALSE(std::isnan(losses)) << json;
    ASSERT_FALSE(std::isnan(hotWater)) << json;
    // The tapped hot water is a gain and leaves again with the envelope and the drains.
    EXPECT_NEAR(Cell(t, gainRow, 3), gains + hotWater, 0.006);
    EXPECT_NEAR(Cell(t, lossRow, 3), -(losses + hotWater), 0.006);

    // Hand sums of the rows as shown, each rounded to 0.005.
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        double in = 0, out = 0;
        for (int r = 0; r < gainRow; ++r) in += Cell(t, r, c);
        for (int r = gainRow + 1; r < lossRow; ++r) out += Cell(t, r, c);
        EXPECT_NEAR(in, Cell(t, gainRow, c), 9 * 0.005 + 1e-9);
        // Heat leaves with the ventilation here, so the rows carry the whole loss total.
        ASSERT_LT(Cell(t, RowOf(t, "Ventilation"), c), 0.0);
        EXPECT_NEAR(out, Cell(t, lossRow, c), 12 * 0.005 + 1e-9);
        if (c < 3) { EXPECT_NEAR(Cell(t, lossRow, c), -Cell(t, gainRow, c), 0.011); }  // in = out
    }
    EXPECT_EQ(t->item(RowOf(t, "Storage"), 3)->text(), "0.00");
    // The totals are bold and carry no swatch; the items carry theirs.
    EXPECT_TRUE(t->item(gainRow, 0)->font().bold());
    EXPECT_TRUE(t->item(gainRow, 0)->icon().isNull());
    EXPECT_FALSE(t->item(0, 0)->icon().isNull());

    // The chart: three stacked bars of the 22 items.
    auto* bars = qobject_cast<QStackedBarSeries*>(w->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 22);
    EXPECT_EQ(bars->barSets().front()->count(), 3);
    EXPECT_EQ(bars->barSets().front()->label(), "Heat to drained water");  // item 1 by the zero line
    EXPECT_FALSE(w->chartView()->chart()->legend()->isVisible());
    w->resize(1100, 640);
    EXPECT_TRUE(w->grab().save(Out("heatbalance_year.png")));
    EXPECT_TRUE(w->chartView()->grab().save(Out("heatbalance_year_chart.png")));
    EXPECT_TRUE(t->grab().save(Out("heatbalance_year_table.png")));
}

TEST_F(BalanceWindows, MonthsAddUpToTheYearAndTheSwitchesReopen) {
    // A climate that carries its temperature distribution.
    session->project().climate.tables.Kl_StaFileFound = 1;
    HeatBalanceWindow* year = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(year, nullptr);
    const HeatBalanceTable y = year->table();
    auto* toMonth = year->findChild<QPushButton*>("Month");
    ASSERT_NE(toMonth, nullptr);
    ASSERT_TRUE(toMonth->isVisible());
    toMonth->click();
    settle();
    EXPECT_EQ(main->programWindow("EnergyBalance"), nullptr);  // closed first
    auto* month = qobject_cast<HeatBalanceWindow*>(main->programWindow("EnergyBalanceMonth"));
    ASSERT_NE(month, nullptr);
    EXPECT_TRUE(month->isVisible());
    EXPECT_TRUE(month->isModal());
    QTableWidget* t = month->tableWidget();
    ASSERT_EQ(t->columnCount(), 14);
    EXPECT_EQ(t->horizontalHeaderItem(12)->text(), "Dec");
    const int gainRow = RowOf(t, "Heat into the building"), lossRow = RowOf(t, "Heat out of the building");
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(t->item(RowOf(t, "Storage"), m)->text(), "0.00");
        // The month's loss total is its rows, drained water included, while ventilation is not clipped.
        double out = 0;
        for (int r = gainRow + 1; r < lossRow; ++r) out += Cell(t, r, m);
        double in = 0;
        for (int r = 0; r < gainRow; ++r) in += Cell(t, r, m);
        EXPECT_NEAR(in, Cell(t, gainRow, m), 9 * 0.005 + 1e-9);
        if (Cell(t, RowOf(t, "Ventilation"), m) < 0) { EXPECT_NEAR(out, Cell(t, lossRow, m), 12 * 0.005 + 1e-9); }
    }
    // The months of each gain item add up to the year's total column.
    for (const char* item : {"Radiator heat", "Solar radiation", "Heat from people", "Heat from tap water",
                             "Heat to drained water", "Heat into the building"}) {
        SCOPED_TRACE(item);
        const int r = RowOf(t, item);
        double sum = 0;
        for (int m = 1; m <= 12; ++m) sum += Cell(t, r, m);
        EXPECT_NEAR(sum, std::stod(y.rows[static_cast<std::size_t>(r)].cells[2]), 12 * 0.005 + 0.006);
    }
    auto* bars = qobject_cast<QStackedBarSeries*>(month->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets().front()->count(), 12);
    month->resize(1500, 640);
    EXPECT_TRUE(month->grab().save(Out("heatbalance_month.png")));
    EXPECT_TRUE(month->chartView()->grab().save(Out("heatbalance_month_chart.png")));
    EXPECT_TRUE(t->grab().save(Out("heatbalance_month_table.png")));

    // Back to the year: the month window closes, the year window is new.
    month->findChild<QPushButton*>("Year")->click();
    settle();
    EXPECT_EQ(main->programWindow("EnergyBalanceMonth"), nullptr);
    auto* again = qobject_cast<HeatBalanceWindow*>(main->programWindow("EnergyBalance"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->table().rows[0].cells, y.rows[0].cells);
    // The views by temperature and by day are there too.
    EXPECT_TRUE(again->findChild<QPushButton*>("Temp")->isEnabled());
    EXPECT_TRUE(again->findChild<QPushButton*>("Day")->isEnabled());

    // "Temp" of the year leaves the program free; "Temp" of the months is modal.
    again->findChild<QPushButton*>("Temp")->click();
    settle();
    EXPECT_EQ(main->programWindow("EnergyBalance"), nullptr);
    auto* byTemp = qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp"));
    ASSERT_NE(byTemp, nullptr);
    EXPECT_TRUE(byTemp->isVisible());
    EXPECT_FALSE(byTemp->isModal());
    byTemp->findChild<QPushButton*>("Month")->click();
    settle();
    auto* month2 = qobject_cast<HeatBalanceWindow*>(main->programWindow("EnergyBalanceMonth"));
    ASSERT_NE(month2, nullptr);
    month2->findChild<QPushButton*>("Temp")->click();
    settle();
    byTemp = qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp"));
    ASSERT_NE(byTemp, nullptr);
    EXPECT_TRUE(byTemp->isVisible());
    EXPECT_TRUE(byTemp->isModal());
    byTemp->close();
    settle();
}

TEST_F(BalanceWindows, AnOpenWindowShowsTheNewBalanceWhenActivatedAfterACalculation) {
    HeatBalanceWindow* w = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(w, nullptr);
    const std::string before = w->table().rows[0].cells[2];
    // All the tap heat to the building, or none of it: the calculation and the balance both change.
    KD7module& p = session->project();
    p.loads.HotWaterModel.HeatToBuildingShare = p.loads.HotWaterModel.HeatToBuildingShare > 50 ? 0.0f : 100.0f;
    session->SetChangeTime();
    ASSERT_TRUE(session->Calculate("Test").ok);
    EXPECT_EQ(w->table().rows[0].cells[2], before);  // drawn only when activated
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(w, &activate);
    const HeatBalanceTable now = YearHeatBalance(p.results.YearResultSet, p.loads.HotWaterModel.HeatToBuildingShare);
    for (std::size_t r = 0; r < now.rows.size(); ++r)
        EXPECT_EQ(w->table().rows[r].cells, now.rows[r].cells) << now.rows[r].label;
    const int tap = RowOf(w->tableWidget(), "Heat from tap water");
    EXPECT_EQ(w->tableWidget()->item(tap, 3)->text().toStdString(), now.rows[static_cast<std::size_t>(tap)].cells[2]);
}

TEST_F(BalanceWindows, AClimateWithoutItsDistributionHidesTheSwitches) {
    KD7module& p = session->project();
    for (int distribution : {1, 0}) {
        SCOPED_TRACE(distribution);
        p.climate.tables.Kl_StaFileFound = static_cast<std::int16_t>(distribution);
        p.climate.tables.MyClimate.DetaljedTemp = false;
        HeatBalanceWindow w(HeatBalanceWindow::View::Year, *session);
        w.show();
        for (const char* name : {"Label5", "Month", "Temp"}) {
            QWidget* c = w.findChild<QWidget*>(name);
            ASSERT_NE(c, nullptr) << name;
            EXPECT_EQ(c->isVisible(), distribution == 1) << name;
        }
        EXPECT_FALSE(w.findChild<QWidget*>("Day")->isVisible());  // no daily values
        // The table is whole all the same.
        EXPECT_EQ(w.tableWidget()->rowCount(), 24);
    }
}

TEST_F(BalanceWindows, TheYearWindowsExportAndPrintFromItsButtons) {
    HeatBalanceWindow* w = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(w, nullptr);
    const fs::path book = tmp / "balans.xlsx";
    ui.scriptText(book.string());
    w->findChild<QPushButton*>("EXCEL_Command")->click();
    ASSERT_TRUE(fs::exists(book));
    const auto cells = ReadSheet(book);
    EXPECT_EQ(cells.size(), 99u);  // 3 headings and 24 × 4 table cells
    EXPECT_EQ(cells.count("A1") + cells.count("B1"), 0u);
    for (const auto& [ref, v] : cells) EXPECT_NE(ref[0], 'A') << ref;
    EXPECT_EQ(cells.at("C1"), "Day");
    EXPECT_EQ(cells.at("E1"), "Total");
    EXPECT_EQ(cells.at("B2"), "Radiator heat");
    EXPECT_EQ(cells.at("B25"), "Heat out of the building");
    const HeatBalanceTable& t = w->table();
    EXPECT_NEAR(std::stod(cells.at("E11")), std::stod(t.rows[9].cells[2]), 1e-9);
    EXPECT_NEAR(std::stod(cells.at("C2")), std::stod(t.rows[0].cells[0]), 1e-9);

    const fs::path pdf = tmp / "balans.pdf";
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("Print")->click();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    const std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* s : {"Heat balance", "Radiator heat", "Heat into the building", "Heat out of the building", "Total"})
        EXPECT_NE(text.find(s), std::string::npos) << s;
    EXPECT_NE(text.find(t.rows[9].cells[2]), std::string::npos);
}

TEST_F(BalanceWindows, TheMonthlyPrintoutsColumnsStandOnePointZeroOneCentimetresApart) {
    HeatBalanceWindow* w = open("MNUEnergyBalanceMonth", "EnergyBalanceMonth");
    ASSERT_NE(w, nullptr);
    const fs::path pdf = tmp / "manad.pdf";
    ASSERT_TRUE(w->printTo(pdf));
    const fs::path book = tmp / "manad.xlsx";
    ASSERT_TRUE(w->exportTo(book));
    const auto cells = ReadSheet(book);
    EXPECT_EQ(cells.size(), 12u + 24u * 14u);
    EXPECT_EQ(cells.at("N1"), "Dec");
    EXPECT_EQ(cells.at("O25"), "kWh/m²");
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    // Word boxes in points: January's heading at 6.01 cm (plus a character), December's 11 × 1.01 cm further.
    const std::string html = test::Shell("pdftotext -bbox '" + pdf.string() + "' -");
    auto xMin = [&](const std::string& word) {
        const std::regex re("<word xMin=\"([0-9.]+)\"[^>]*>" + word + "</word>");
        std::smatch m;
        return std::regex_search(html, m, re) ? std::stod(m[1]) : NAN;
    };
    const double jan = xMin("Jan"), dec = xMin("Dec");
    ASSERT_FALSE(std::isnan(jan)) << html.substr(0, 2000);
    ASSERT_FALSE(std::isnan(dec));
    constexpr double ptPerCm = 72 / 2.54;
    EXPECT_NEAR(dec - jan, 11 * 1.01 * ptPerCm, 1.5);
    EXPECT_NEAR(jan, 6.01 * ptPerCm, 0.5 * ptPerCm);
}

// The balance by temperature's bars over the classes from −20 to +20 °C:
// eighty-one class names do not fit under their bars, so a temperature
// scale reads them. By hand: 81 classes of 0.5 °C, each bar centred on its
// class, span −20.25 … +20.25 °C (40.5 °C); steps of 5 °C (8.1 steps; 2 °C
// would give 20), labelled in whole degrees, and the scale says what it is
// in the chosen language.
TEST_F(BalanceWindows, TheBalanceByTemperatureReadsItsTemperaturesOnAScale) {
    HeatBalanceTempWindow* w = openByTemperature();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QChart* chart = w->chartView()->chart();
    ASSERT_NE(chart, nullptr);
    QValueAxis* scale = nullptr;
    QBarCategoryAxis* classes = nullptr;
    for (QAbstractAxis* a : chart->axes(Qt::Horizontal)) {
        if (auto* v = qobject_cast<QValueAxis*>(a)) scale = v;
        if (auto* c = qobject_cast<QBarCategoryAxis*>(a)) classes = c;
    }
    ASSERT_NE(scale, nullptr);
    ASSERT_NE(classes, nullptr);
    EXPECT_EQ(classes->count(), 81);
    EXPECT_FALSE(classes->labelsVisible());
    EXPECT_DOUBLE_EQ(scale->min(), -20.25);
    EXPECT_DOUBLE_EQ(scale->max(), 20.25);
    EXPECT_EQ(scale->tickType(), QValueAxis::TicksDynamic);
    EXPECT_DOUBLE_EQ(scale->tickAnchor(), 0);
    EXPECT_DOUBLE_EQ(scale->tickInterval(), 5);
    EXPECT_EQ(scale->labelFormat(), "%.0f");
    const std::string title = scale->titleText().toStdString();
    EXPECT_TRUE(title == "Utetemperatur [°C]" || title == "Outdoor temperature [°C]") << title;
    EXPECT_TRUE(w->chartView()->grab().save(Out("heatbalance_temperature_scale.png")));
}

TEST_F(BalanceWindows, TheBalanceByTemperatureAddsUpToTheYearAndOpensFromTheYearWindow) {
    HeatBalanceTempWindow* w = openByTemperature();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    const KD7module& p = session->project();
    // The table at the fictive temperature shows that class's radiator power.
    const int cls = w->table().cls;
    EXPECT_NEAR(w->tableWidget()->item(0, 2)->text().toDouble(), p.results.BalanceByDayTemp(0, 1, cls), 0.006);
    // In Wh/m², summed over the classes by their hours, the radiator heat of
    // every class adds up to the year's radiator heat.
    w->findChild<QComboBox*>("Unit")->setCurrentIndex(1);
    PressMark(w->findChild<QRadioButton*>("Mode1"));
    const double summed = w->tableWidget()->item(0, 2)->text().toDouble();
    const double year = p.results.YearResultSet.HeatRad()->Ene(0);
    ASSERT_GT(year, 1000);
    EXPECT_NEAR(summed, year, 0.01 * year) << summed << " " << year;
    // And the difference against the year is near nothing.
    PressMark(w->findChild<QRadioButton*>("Mode3"));
    const QString pct = w->tableWidget()->item(0, 2)->text();
    EXPECT_TRUE(pct.endsWith('%')) << pct.toStdString();
    EXPECT_LT(std::abs(pct.chopped(1).toDouble()), 1.0) << pct.toStdString();
    // The chart has one column per half degree of the range.
    EXPECT_EQ(w->chart().columns.size(), 81u);  // −20 … +20 °C
    // Every series drawn has its legend entry, in the order drawn: the
    // chart's own legend showed only what its height held.
    {
        QStringList drawn;
        for (QAbstractSeries* series : w->chartView()->chart()->series())
            if (auto* bars = qobject_cast<QStackedBarSeries*>(series))
                for (const QBarSet* set : bars->barSets()) drawn << set->label();
        ASSERT_GE(drawn.size(), 22);
        auto* legend = w->findChild<QListWidget*>("Legend");
        ASSERT_NE(legend, nullptr);
        QStringList listed;
        for (int i = 0; i < legend->count(); ++i) listed << legend->item(i)->text();
        EXPECT_EQ(listed, drawn);
        EXPECT_TRUE(legend->isVisible());
        EXPECT_FALSE(w->chartView()->chart()->legend()->isVisible());
    }
    w->grab().save(Out("heatbalance_temp.png"));
    // "År" closes it and opens the year window; its "Temp" button comes back here.
    w->findChild<QPushButton*>("Year")->click();
    settle();
    auto* year1 = qobject_cast<HeatBalanceWindow*>(main->programWindow("EnergyBalance"));
    ASSERT_NE(year1, nullptr);
    QPushButton* temp = year1->findChild<QPushButton*>("Temp");
    ASSERT_NE(temp, nullptr);
    EXPECT_TRUE(temp->isEnabled());
    temp->click();
    settle();
    auto* again = qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp"));
    ASSERT_NE(again, nullptr);
    // The settings outlive the window: the unit chosen before.
    EXPECT_EQ(again->findChild<QComboBox*>("Unit")->currentIndex(), 1);
    again->close();
    settle();
}

// A range without a column leaves the chart as it was, while the table
// still follows the chosen unit: it does not depend on the range.
TEST_F(BalanceWindows, AnEmptyRangeKeepsTheChartAndTheTableFollowsTheUnit) {
    main->item("MNUEnergyBalanceTemp")->trigger();
    auto* w = qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp"));
    ASSERT_NE(w, nullptr);
    w->findChild<QComboBox*>("Unit")->setCurrentIndex(0);
    auto type = [&](const char* box, const char* text) {
        auto* e = w->findChild<QLineEdit*>(box);
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Return);
    };
    type("From", "5");  // 5 … 20 °C
    const std::vector<std::string> columns = w->chart().columns;
    ASSERT_EQ(columns.size(), 31u);
    QChart* drawn = w->findChild<QChartView*>()->chart();
    type("To", "-5");
    EXPECT_EQ(w->chart().columns, columns);
    EXPECT_EQ(w->findChild<QChartView*>()->chart(), drawn);
    // kW of the whole building: the W/m² of the class times the floor area.
    const KD7module& p = session->project();
    const double perM2 = p.results.BalanceByDayTemp(0, 1, w->table().cls);
    w->findChild<QComboBox*>("Unit")->setCurrentIndex(2);
    EXPECT_EQ(w->findChild<QChartView*>()->chart(), drawn);
    EXPECT_TRUE(w->findChild<QLabel*>("Headline")->text().endsWith("kW")) << w->findChild<QLabel*>("Headline")->text().toStdString();
    EXPECT_NEAR(w->tableWidget()->item(0, 2)->text().replace(',', '.').toDouble(), perM2 * p.building.Bv_Totalyta / 1000,
                0.006);
    w->close();
    settle();
}

// "Dag" of the view by temperature leads to the balance by day, which needs
// the climate's daily values: without them the button is not offered.
TEST_F(BalanceWindows, TheViewByTemperatureOffersTheDaysOnlyWithDailyValues) {
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily);
        session->project().climate.tables.MyClimate.DetaljedTemp = daily;
        main->item("MNUEnergyBalanceTemp")->trigger();
        auto* w = qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp"));
        ASSERT_NE(w, nullptr);
        auto* day = w->findChild<QPushButton*>("Day");
        ASSERT_NE(day, nullptr);
        EXPECT_EQ(day->isVisible(), daily);
        EXPECT_TRUE(w->findChild<QPushButton*>("Month")->isVisible());
        w->close();
        settle();
    }
}

// Daily values (a cold spring at −5 °C, a mild rest of the year at 8 °C)
// and the balance by day opened from its menu item.
HeatBalanceDayWindow* OpenDayWindow(ProjectSession& session, MainWindow& main) {
    ClimateClass& c = session.project().climate.tables.MyClimate;
    c.DetaljedTemp = true;
    for (int d = 0; d <= 370; ++d) c.SetOutdoorTempDay(1, d, c.ActHeavy, d < 90 ? -5.0f : 8.0f);
    main.MDIForm_Activate();  // as after the climate was loaded
    QAction* a = main.item("MNUEnergyBalanceDay");
    EXPECT_NE(a, nullptr);
    if (!a) return nullptr;
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(a->isEnabled());
    a->trigger();
    return qobject_cast<HeatBalanceDayWindow*>(main.programWindow("EnergybalanceDay"));
}

TEST_F(BalanceWindows, TheBalanceByDayPutsEachDayInItsClassAndShowsTheDaysTable) {
    auto* w = OpenDayWindow(*session, *main);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->chart().columns.size(), 366u);
    const KD7module& p = session->project();
    // Day 10 lies in class −10 (−5 °C): its radiator power, whole day.
    auto* box = w->findChild<QLineEdit*>("DayNumber");
    box->setText("10");
    w->RefreshTable();
    EXPECT_EQ(w->table().cls, -10);
    EXPECT_NEAR(w->tableWidget()->item(0, 2)->text().toDouble(), p.results.BalanceByDayTemp(0, 1, -10), 0.006);
    // The chart's column of day 10 holds the same, and its storage closes it.
    const auto& col = w->chart().values[10];
    double sum = 0;
    for (int item = 1; item <= 17; ++item) sum += col[static_cast<std::size_t>(item)];
    EXPECT_NEAR(col[18], -sum, 1e-9);
    EXPECT_NEAR(col[1], p.results.BalanceByDayTemp(0, 1, -10), 1e-6);
    w->grab().save(Out("heatbalance_day.png"));
    // "Temperatur" closes it and opens the view by temperature.
    w->findChild<QPushButton*>("View2")->click();
    settle();
    EXPECT_NE(qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp")), nullptr);
    EXPECT_EQ(main->programWindow("EnergybalanceDay"), nullptr);
}

// The day's table and the table by temperature write their figures with
// the program's decimal sign, whichever it is; the hours and the radiator
// power keep their value.
TEST_F(BalanceWindows, TheClassTablesShowTheProgramsDecimalSign) {
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        const QChar other = sign[0] == ',' ? QLatin1Char('.') : QLatin1Char(',');
        auto* w = OpenDayWindow(*session, *main);
        ASSERT_NE(w, nullptr);
        w->findChild<QLineEdit*>("DayNumber")->setText("10");
        w->RefreshTable();
        auto* day = w->tableWidget();
        // Radiator power of class −10, whole day; the class's hours with one decimal.
        QString radiator = day->item(0, 2)->text();
        EXPECT_TRUE(radiator.contains(QLatin1Char(sign[0]))) << radiator.toStdString();
        EXPECT_NEAR(radiator.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                    session->project().results.BalanceByDayTemp(0, 1, -10), 0.006);
        EXPECT_TRUE(day->item(20, 2)->text().endsWith(QString(sign) + "0")) << day->item(20, 2)->text().toStdString();
        for (int r = 0; r < day->rowCount(); ++r)
            for (int c = 0; c < day->columnCount(); ++c)
                if (day->item(r, c)) { EXPECT_FALSE(day->item(r, c)->text().contains(other)) << r << "," << c; }
        w->findChild<QPushButton*>("View2")->click();
        settle();
        auto* temp = qobject_cast<HeatBalanceTempWindow*>(main->programWindow("EnergybalanceTemp"));
        ASSERT_NE(temp, nullptr);
        QTableWidget* grid = temp->tableWidget();
        ASSERT_NE(grid, nullptr);
        int figures = 0;
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (const QTableWidgetItem* i = grid->item(r, c)) {
                    EXPECT_FALSE(i->text().contains(other)) << r << "," << c << " " << i->text().toStdString();
                    figures += i->text().contains(QLatin1Char(sign[0]));
                }
        EXPECT_GT(figures, 10);
        temp->close();
        settle();
    }
}

// The temperature boxes of the balance by temperature show the program's
// sign. A box left as shown keeps the stored setting (2.24 °C shows "2,2"
// and stays 2.24, not 2.2); a typed 1,5 or 1.5 both read as 1.5 °C, class 3.
TEST_F(BalanceWindows, TheTemperatureBoxesShowTheProgramsSignAndKeepAnUntouchedValue) {
    const struct {
        const char* sign;
        const char* from;
        const char* to;
        const char* fictive;
        const char* typed;
    } kCases[] = {{",", "-20,0", "20,0", "2,2", "1,5"}, {",", "-20,0", "20,0", "2,2", "1.5"},
                  {".", "-20.0", "20.0", "2.2", "1.5"}, {".", "-20.0", "20.0", "2.2", "1,5"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.sign) + " typed " + c.typed);
        session->services().settings.DecimalSign = c.sign;
        BalanceViewSettings view;
        view.v[3] = 2.24f;
        HeatBalanceTempWindow w(*session, view);
        // Shown, so that the mode is changed with the mouse on its option.
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        auto* from = w.findChild<QLineEdit*>("From");
        auto* to = w.findChild<QLineEdit*>("To");
        auto* fictive = w.findChild<QLineEdit*>("Fictive");
        ASSERT_TRUE(from && to && fictive);
        EXPECT_EQ(from->text().toStdString(), c.from);
        EXPECT_EQ(to->text().toStdString(), c.to);
        EXPECT_EQ(fictive->text().toStdString(), c.fictive);
        // Untouched: leaving the boxes and a mode change keep the stored values.
        emit from->editingFinished();
        emit fictive->editingFinished();
        PressMark(w.findChild<QRadioButton*>("Mode1"));
        EXPECT_FLOAT_EQ(view.v[1], -20);
        EXPECT_FLOAT_EQ(view.v[3], 2.24f);
        EXPECT_EQ(w.table().cls, 4);

        fictive->setText(c.typed);
        emit fictive->editingFinished();
        EXPECT_FLOAT_EQ(view.v[3], 1.5f);
        EXPECT_EQ(w.table().cls, 3);
        from->setText(c.sign[0] == ',' ? "-10,5" : "-10.5");
        emit from->editingFinished();
        EXPECT_FLOAT_EQ(view.v[1], -10.5f);
        // Half a degree a column from −10.5 to +20 °C.
        EXPECT_EQ(w.chart().columns.size(), 62u);
    }
}

// The day window's buttons: the day's table into a workbook and chart and
// table onto a page; day 10 lies in class −10 (−5 °C), so the radiator
// figure of both is that class's radiator power over the whole day.
TEST_F(BalanceWindows, TheBalanceByDayExportsAndPrintsTheDayShown) {
    auto* w = OpenDayWindow(*session, *main);
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("DayNumber")->setText("10");
    w->RefreshTable();
    ASSERT_EQ(w->table().cls, -10);
    const double radiator = session->project().results.BalanceByDayTemp(0, 1, -10);
    ASSERT_GT(radiator, 0);
    const bool changed = session->Changed();
    for (const char* name : {"EXCEL_Command", "Print"}) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        EXPECT_TRUE(b->isEnabled()) << name;
    }
    const fs::path book = tmp / "dag.xlsx";
    ui.scriptText(book.string());
    w->findChild<QPushButton*>("EXCEL_Command")->click();
    ASSERT_TRUE(fs::exists(book));
    const auto cells = ReadSheet(book);
    ASSERT_TRUE(cells.count("D2"));
    EXPECT_NEAR(std::stod(cells.at("D2")), radiator, 0.006);
    EXPECT_EQ(cells.at("A2"), ClassBalanceItemText(1, session->services().text));

    const fs::path pdf = tmp / "dag";  // without extension: ".pdf" is added
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("Print")->click();
    const fs::path written = tmp / "dag.pdf";
    ASSERT_TRUE(fs::exists(written));
    EXPECT_GT(fs::file_size(written), 1000u);
    // Nothing of the project changed by either.
    EXPECT_EQ(session->Changed(), changed);
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    std::string text = test::PdfRawText(written.string());
    // The program's font draws "ff" as one glyph too.
    for (std::size_t at; (at = text.find("\xEF\xAC\x80")) != std::string::npos;) text.replace(at, 3, "ff");
    EXPECT_NE(text.find(w->windowTitle().toStdString()), std::string::npos) << text;
    EXPECT_NE(text.find(ClassBalanceItemText(1, session->services().text)), std::string::npos);
    EXPECT_NE(text.find(w->table().cells[1][2]), std::string::npos) << w->table().cells[1][2];
    EXPECT_NE(text.find(w->table().headline), std::string::npos) << w->table().headline;
}

// The built-in climate has no daily values and no temperature-distribution
// tables: the menu offers neither the balance by day (it would be empty)
// nor the item that says the site has detailed information, also with
// every menu shown.
TEST_F(BalanceWindows, ABuiltInClimateOffersNoBalanceByDayNorDetailedInformation) {
    const ClimateTables& k = session->project().climate.tables;
    ASSERT_FALSE(k.MyClimate.DetaljedTemp);
    ASSERT_EQ(k.Kl_StaFileFound, 0);
    QAction* day = main->item("MNUEnergyBalanceDay");
    QAction* info = main->item("Climate_1");
    ASSERT_TRUE(day && info);
    EXPECT_FALSE(day->isVisible());
    QAction* all = main->item("MNU_ShowAllMenu");
    ASSERT_NE(all, nullptr);
    all->trigger();
    ASSERT_TRUE(all->isChecked());
    EXPECT_FALSE(info->isVisible());
    EXPECT_FALSE(day->isVisible());
    // The year balance, which needs neither, stays.
    EXPECT_TRUE(main->item("MNUEnergyBalance")->isVisible());
}

// Under a free-heat limit of 0 °C the year window, opened from its menu item,
// shows the person and solar heat above the limit as a gain of its own, with
// the figure kd7calc prints, and the year still closes: what comes in goes
// out, as the rows show it. Without a limit the row is not there.
TEST_F(BalanceWindows, TheYearWindowShowsTheFreeHeatALimitLeavesUnbooked) {
    ASSERT_TRUE(calculateWithFreeHeatLimits(0, "limit"));
    HeatBalanceWindow* w = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(w, nullptr);
    QTableWidget* t = w->tableWidget();
    ASSERT_EQ(t->rowCount(), 25);
    const int row = RowOf(t, "Free heat not booked (above the limits)");
    const int gainRow = RowOf(t, "Heat into the building"), lossRow = RowOf(t, "Heat out of the building");
    EXPECT_EQ(row, gainRow - 1);
    EXPECT_GT(Cell(t, row, 3), 1.0);
    EXPECT_NEAR(Cell(t, row, 1) + Cell(t, row, 2), Cell(t, row, 3), 0.011);
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        double in = 0;
        for (int r = 0; r < gainRow; ++r) in += Cell(t, r, c);
        EXPECT_NEAR(in, Cell(t, gainRow, c), 10 * 0.005 + 1e-9);
        EXPECT_NEAR(Cell(t, lossRow, c), -Cell(t, gainRow, c), 0.011);  // in = out
    }
    auto* bars = qobject_cast<QStackedBarSeries*>(w->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 23);

    // kd7calc prints the same heat in its balance.
    const fs::path file = tmp / "Limit.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         bin.string() + "' --json '" + file.string() + "' 2>/dev/null");
    EXPECT_NEAR(Cell(t, row, 3), Figure(json, "balance", "free_heat_not_booked"), 0.006) << json;
    w->close();
    settle();

    // Without a limit: no such row.
    ASSERT_TRUE(calculateWithFreeHeatLimits(99, "no limit"));
    HeatBalanceWindow* again = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tableWidget()->rowCount(), 24);
}

// A building that loses heat to an adjoining building part shows that heat
// as a loss of its own in the year's window, opened from its menu item: the
// loss rows still add up to the heat out of the building, which is the heat
// into it, and the row holds kd7calc's figure. Without a part, no such row.
TEST_F(BalanceWindows, TheYearWindowShowsTheHeatToTheAdjoiningBuildingPart) {
    KD7module& p = session->project();
    auto& part = p.ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = part.Temp(1) = 10;
    session->SetChangeTime();
    ASSERT_TRUE(session->Calculate("adjoining part").ok);
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    HeatBalanceWindow* w = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(w, nullptr);
    QTableWidget* t = w->tableWidget();
    ASSERT_EQ(t->rowCount(), 25);
    const int row = RowOf(t, "Transmission to the adjoining building part");
    const int gainRow = RowOf(t, "Heat into the building"), lossRow = RowOf(t, "Heat out of the building");
    EXPECT_GT(row, gainRow);
    EXPECT_LT(row, lossRow);
    EXPECT_LT(Cell(t, row, 3), -0.5);  // heat leaves the warmer building
    EXPECT_NEAR(Cell(t, row, 1) + Cell(t, row, 2), Cell(t, row, 3), 0.011);
    for (int c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        double out = 0;
        for (int r = gainRow + 1; r < lossRow; ++r) out += Cell(t, r, c);
        EXPECT_NEAR(out, Cell(t, lossRow, c), 16 * 0.005 + 1e-9);
        EXPECT_NEAR(Cell(t, lossRow, c), -Cell(t, gainRow, c), 0.011);  // in = out
    }
    auto* bars = qobject_cast<QStackedBarSeries*>(w->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 23);

    const fs::path file = tmp / "Adjoining.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         bin.string() + "' --json '" + file.string() + "' 2>/dev/null");
    EXPECT_NEAR(Cell(t, row, 3), Figure(json, "balance_items", "heat_to_adjoining_part"), 0.006) << json;
    w->close();
    settle();

    part.Area(6) = 0;
    session->SetChangeTime();
    ASSERT_TRUE(session->Calculate("no adjoining part").ok);
    HeatBalanceWindow* again = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tableWidget()->rowCount(), 24);
}

// Under limits of 0 °C the balance by temperature, opened from its menu
// item, shows the free heat the limits leave unbooked as a row of its own
// after the seventh item; storage closes the class with it, summed over the
// classes by their hours it is kd7calc's year figure, and the workbook from
// the window's button holds it. Without a limit there is no such row.
TEST_F(BalanceWindows, TheBalanceByTemperatureShowsTheFreeHeatALimitLeavesUnbookedClassByClass) {
    ASSERT_TRUE(calculateWithFreeHeatLimits(0, "limit"));
    HeatBalanceTempWindow* w = openByTemperature();
    ASSERT_NE(w, nullptr);
    QTableWidget* grid = w->tableWidget();
    const QString label = "Free heat not booked (above the limits)";
    ASSERT_EQ(grid->rowCount(), 25);
    ASSERT_NE(grid->verticalHeaderItem(7), nullptr);
    EXPECT_EQ(grid->verticalHeaderItem(7)->text(), label);
    const int row = 7, storage = 18;
    EXPECT_EQ(grid->verticalHeaderItem(storage)->text(), "Storage");
    // A class above the limits: 15 °C typed in the fictive temperature.
    auto* fictive = w->findChild<QLineEdit*>("Fictive");
    fictive->clear();
    QTest::keyClicks(fictive, "15");
    QTest::keyClick(fictive, Qt::Key_Return);
    ASSERT_TRUE(w->isVisible()) << "Return in the fictive temperature box closed the window";
    ASSERT_EQ(w->table().cls, 30);
    const HeatBalanceByClass b(session->project(), session->services().text);
    const double shown = Cell(grid, row, 2);
    EXPECT_GT(shown, 0.1);
    EXPECT_NEAR(shown, b.SetDataForTemp(kUnbookedFreeHeatItem, 30, 0, 0), 0.006);
    // The class closes with it: the items, the unbooked heat and storage.
    for (int c = 0; c < 3; ++c) {
        double sum = 0;
        for (int r = 0; r <= storage; ++r) sum += Cell(grid, r, c);
        EXPECT_NEAR(sum, 0.0, 19 * 0.005 + 1e-9) << c;
    }
    // Summed over the classes in Wh/m²: the year's unbooked heat kd7calc prints.
    auto* unit = w->findChild<QComboBox*>("Unit");
    QTest::keyClick(unit, Qt::Key_Down);
    ASSERT_EQ(unit->currentIndex(), 1);
    PressMark(w->findChild<QRadioButton*>("Mode1"));
    const double summed = Cell(grid, row, 2);
    const fs::path file = tmp / "Limit.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         bin.string() + "' --json '" + file.string() + "' 2>/dev/null");
    const double year = Figure(json, "balance", "free_heat_not_booked");
    ASSERT_GT(year, 1.0) << json;
    EXPECT_NEAR(summed / 1000, year, 0.002 * year + 0.006) << json;
    PressMark(w->findChild<QRadioButton*>("Mode3"));
    const QString pct = grid->item(row, 2)->text();
    EXPECT_TRUE(pct.endsWith('%')) << pct.toStdString();
    EXPECT_LT(std::abs(pct.chopped(1).toDouble()), 0.5) << pct.toStdString();
    // The workbook from the window's button: the row after the seventh item.
    PressMark(w->findChild<QRadioButton*>("Mode0"));
    const double energy = Cell(grid, row, 2);
    const fs::path book = tmp / "klasser.xlsx";
    ui.scriptText(book.string());
    w->findChild<QPushButton*>("Excel")->click();
    ASSERT_TRUE(fs::exists(book));
    const auto cells = ReadSheet(book);
    EXPECT_EQ(cells.at("A9"), label.toStdString());
    EXPECT_NEAR(std::stod(cells.at("D9")), energy, 0.006);
    EXPECT_EQ(cells.at("A24"), "Storage");
    auto* bars = qobject_cast<QStackedBarSeries*>(w->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 23);
    w->close();
    settle();

    ASSERT_TRUE(calculateWithFreeHeatLimits(99, "no limit"));
    HeatBalanceTempWindow* again = openByTemperature();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tableWidget()->rowCount(), 24);
    for (int r = 0; r < again->tableWidget()->rowCount(); ++r)
        EXPECT_NE(again->tableWidget()->verticalHeaderItem(r)->text(), label);
    again->close();
    settle();
}

// A part behind 50 m² at U 0.5 W/(m²·K) at 10 °C: the balance by temperature,
// opened from its menu item, shows the heat to it as a row of its own after
// the base, by hand 25 W/K × (room − 10 °C) over the floor area in each day
// part of the 0 °C class typed in (0.42 W/m² for 20 °C on 600 m²); the
// class closes with it and storage, and summed over the classes by their
// hours it is kd7calc's year figure. Without a part there is no such row.
TEST_F(BalanceWindows, TheBalanceByTemperatureShowsTheHeatToTheAdjoiningPartAsARowOfItsOwn) {
    KD7module& p = session->project();
    auto& part = p.ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = part.Temp(1) = 10;
    session->SetChangeTime();
    ASSERT_TRUE(session->Calculate("adjoining part").ok);
    ASSERT_TRUE(p.results.ResultsCurrent) << p.results.NotCurrentReason;
    HeatBalanceTempWindow* w = openByTemperature();
    ASSERT_NE(w, nullptr);
    QTableWidget* grid = w->tableWidget();
    const QString label = "Transmission to the adjoining building part";
    ASSERT_EQ(grid->rowCount(), 25);
    const int row = 15, storage = 18;
    ASSERT_NE(grid->verticalHeaderItem(row), nullptr);
    EXPECT_EQ(grid->verticalHeaderItem(row)->text(), label);
    EXPECT_EQ(grid->verticalHeaderItem(storage)->text(), "Storage");
    auto* fictive = w->findChild<QLineEdit*>("Fictive");
    fictive->clear();
    QTest::keyClicks(fictive, "0");
    QTest::keyClick(fictive, Qt::Key_Return);
    ASSERT_EQ(w->table().cls, 0);
    for (int c = 0; c < 3; ++c) {
        SCOPED_TRACE(c);
        if (c < 2) {
            const double room = p.run.ReturnTemp_Room(1, c + 1, 0);
            EXPECT_GE(room, 20.0);
            EXPECT_NEAR(Cell(grid, row, c), -25.0 * (room - 10) / p.building.Bv_Totalyta, 0.006);
        }
        double sum = 0;
        for (int r = 0; r <= storage; ++r) sum += Cell(grid, r, c);
        EXPECT_NEAR(sum, 0.0, 19 * 0.005 + 1e-9);
    }
    auto* bars = qobject_cast<QStackedBarSeries*>(w->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 23);
    // Summed over the classes in Wh/m²: the year's heat to the part kd7calc prints.
    auto* unit = w->findChild<QComboBox*>("Unit");
    QTest::keyClick(unit, Qt::Key_Down);
    ASSERT_EQ(unit->currentIndex(), 1);
    PressMark(w->findChild<QRadioButton*>("Mode1"));
    const double summed = Cell(grid, row, 2);
    const fs::path file = tmp / "Adjoining.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         bin.string() + "' --json '" + file.string() + "' 2>/dev/null");
    const double year = Figure(json, "balance_items", "heat_to_adjoining_part");
    ASSERT_LT(year, -3.0) << json;
    EXPECT_NEAR(summed / 1000, year, 0.005 * std::fabs(year) + 0.006) << json;
    w->close();
    settle();

    part.Area(6) = 0;
    session->SetChangeTime();
    ASSERT_TRUE(session->Calculate("no adjoining part").ok);
    HeatBalanceTempWindow* again = openByTemperature();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tableWidget()->rowCount(), 24);
    for (int r = 0; r < again->tableWidget()->rowCount(); ++r)
        EXPECT_NE(again->tableWidget()->verticalHeaderItem(r)->text(), label);
    again->close();
    settle();
}

// The month window, reached by its button from the year window, shows the
// free heat a limit of 0 °C leaves unbooked as a month gain of its own: its
// twelve months add up to the year window's figure, each month's gains add
// up to its total, and its facade, windows and roof lose over the twelve months
// what the year window shows them losing (before, the months spread that
// heat into them).
TEST_F(BalanceWindows, TheMonthWindowShowsTheFreeHeatALimitLeavesUnbookedMonthByMonth) {
    KD7module& p = session->project();
    p.climate.tables.Kl_StaFileFound = 1;
    ASSERT_TRUE(calculateWithFreeHeatLimits(0, "limit"));
    HeatBalanceWindow* year = open("MNUEnergyBalance", "EnergyBalance");
    ASSERT_NE(year, nullptr);
    QTableWidget* yt = year->tableWidget();
    const QString item = "Free heat not booked (above the limits)";
    const double yearUnbooked = Cell(yt, RowOf(yt, item), 3);
    ASSERT_GT(yearUnbooked, 1.0);
    std::map<std::string, double> yearLoss;
    for (const char* loss : {"Transmission facade", "Transmission windows", "Transmission roof"})
        yearLoss[loss] = Cell(yt, RowOf(yt, QString::fromStdString(loss)), 3);
    year->findChild<QPushButton*>("Month")->click();
    settle();
    auto* month = qobject_cast<HeatBalanceWindow*>(main->programWindow("EnergyBalanceMonth"));
    ASSERT_NE(month, nullptr);
    QTableWidget* t = month->tableWidget();
    const int row = RowOf(t, item), gainRow = RowOf(t, "Heat into the building");
    EXPECT_EQ(row, gainRow - 1);
    double sum = 0;
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_GE(Cell(t, row, m), 0.0);
        sum += Cell(t, row, m);
        double in = 0;
        for (int r = 0; r < gainRow; ++r) in += Cell(t, r, m);
        EXPECT_NEAR(in, Cell(t, gainRow, m), 10 * 0.005 + 1e-9);
    }
    EXPECT_NEAR(sum, yearUnbooked, 12 * 0.005 + 0.006);
    for (const auto& [loss, y] : yearLoss) {
        SCOPED_TRACE(loss);
        double months = 0;
        for (int m = 1; m <= 12; ++m) months += Cell(t, RowOf(t, QString::fromStdString(loss)), m);
        EXPECT_NEAR(months, y, 0.01 * std::fabs(y) + 0.1);
    }
}

}  // namespace
}  // namespace kd7
