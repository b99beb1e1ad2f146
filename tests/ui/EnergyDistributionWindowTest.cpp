// The energy-distribution window offscreen, opened from the main window's
// menu over a calculated default project: its shares against a hand sum of
// the year set's losses, the options and what they redraw, the rows a bar
// or slice marks, the text copy read back from the clipboard, the printout
// read back with pdftotext, and the project left as it was. Screenshots of
// the summary and the detailed view go to the test output.
#include "TestOutput.h"
#include "results/balance/EnergyBalance.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "results/gui/balance/EnergyDistributionWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "ui/mainwindow/MainWindow.h"

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "ShellCommand.h"
#include "TempDir.h"

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLegendMarker>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QMimeData>
#include <QImage>
#include <QPieSeries>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QTableWidget>
#include <QValueAxis>

#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

QString Out(const QString& name) {
    QDir().mkpath(kd7::test::TestOutputQDir());
    return kd7::test::TestOutputQDir() + "/" + name;
}

struct DistributionWindow : test::DesktopOverSession {
    DistributionWindow() {
        windowSettings = false;
        showMain = false;
    }
    EnergyDistributionWindow* open() {
        const auto& missing = main->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUEnergyDistribution"), missing.end());
        QAction* a = main->item("MNUEnergyDistribution");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<EnergyDistributionWindow*>(main->programWindow("EnergyDistribution"));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
        }
        return w;
    }
    // The number a shown cell holds ("12.3%", "0450 *").
    static double Shown(EnergyDistributionWindow* w, int row, int column) {
        const int g = w->gridRowOf(row);
        EXPECT_GE(g, 0) << row;
        const QTableWidgetItem* item = g >= 0 ? w->tableWidget()->item(g, column) : nullptr;
        return item ? std::strtod(item->text().replace(',', '.').toUtf8().constData(), nullptr) : NAN;
    }
    static void Save(QWidget* w, const char* name) { w->grab().save(Out(name)); }
    static int Positive(const std::vector<double>& v) {
        return static_cast<int>(std::count_if(v.begin(), v.end(), [](double x) { return x > 0; }));
    }
    static QString Q(const std::string& s) { return QString::fromStdString(s); }
};

TEST_F(DistributionWindow, TheSharesAreTheYearSetsLossesByHandAndAddUpToAHundred) {
    EnergyDistributionWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->KindIndex(), 1);
    EXPECT_EQ(w->findChild<QComboBox*>("TypeD")->currentIndex(), 1);
    EXPECT_EQ(w->findChild<QComboBox*>("TypeD")->count(), 3);
    Save(w, "energy_distribution_summary.png");

    // The hand sum of the losses of kind 1 for the whole day.
    const ResultatClass& y = session->project().results.YearResultSet;
    const double T = y.Transmission(1, 0)->Ene(0), L = y.OfriVent(1)->Ene(0), V = y.Vent(1)->Ene(0),
                 D = y.HeatWaterWaist()->Ene(0);
    const double all = T + L + V + D;
    ASSERT_GT(T, 1000.0);  // a dwelling in Stockholm loses heat through its envelope
    EXPECT_NEAR(Shown(w, 4, 3), 100 * T / all, 0.051);
    EXPECT_NEAR(Shown(w, 5, 3), 100 * L / all, 0.051);
    EXPECT_NEAR(Shown(w, 6, 3), 100 * V / all, 0.051);
    EXPECT_NEAR(Shown(w, 4, 3) + Shown(w, 5, 3) + Shown(w, 6, 3) + Shown(w, 29, 3), 100, 0.21);
    // The walls' share of all losses, and its day and night making the total.
    EXPECT_NEAR(Shown(w, 0, 3), 100 * y.Transmission(1, 6)->Ene(0) / all, 0.051);
    EXPECT_NEAR(Shown(w, 0, 1) + Shown(w, 0, 2), Shown(w, 0, 3), 0.11);

    // Three stacked bars, seven series, the axis 0 to 100 by 5; a pie of four.
    auto* bars = qobject_cast<QStackedBarSeries*>(w->barChart()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 7);
    EXPECT_EQ(bars->barSets().front()->count(), 3);
    auto* axis = qobject_cast<QValueAxis*>(w->barChart()->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_EQ(axis->max(), 100);
    EXPECT_EQ(axis->tickCount(), 21);
    auto* pie = qobject_cast<QPieSeries*>(w->pieChart()->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(w->figures().pie.seriesNames.size(), 4u);
    EXPECT_EQ(pie->count(), Positive(w->figures().pie.values[0]));  // a part of no size gets no slice
    // The pie's legend names each slice's group, in its colour (it once had none).
    QLegend* pieLegend = w->pieChart()->chart()->legend();
    EXPECT_TRUE(pieLegend->isVisible());
    const auto pieMarkers = pieLegend->markers(pie);
    ASSERT_EQ(pieMarkers.size(), pie->count());
    for (int s = 0; s < pie->count(); ++s) {
        const std::string name = pieMarkers.at(s)->label().toStdString();
        EXPECT_NE(std::find(w->figures().pie.seriesNames.begin(), w->figures().pie.seriesNames.end(), name),
                  w->figures().pie.seriesNames.end()) << name;
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(pieMarkers.at(s)->brush().color(), pie->slices().at(s)->brush().color());
    }
    Save(w->pieChart(), "energy_distribution_pie.png");

    // Selecting the walls' bars marks the walls' row; a slice its summary row.
    emit bars->barSets().at(6)->clicked(0);
    EXPECT_TRUE(w->marked(0));
    EXPECT_EQ(w->tableWidget()->item(w->gridRowOf(0), 1)->background().color(), QColor(0xFF, 0xC0, 0x80));
    emit pie->slices().at(0)->clicked();
    EXPECT_TRUE(w->marked(4));
    EXPECT_FALSE(w->marked(0));
}

TEST_F(DistributionWindow, TheOptionsRedrawOnTheirClicksOnly) {
    EnergyDistributionWindow* w = open();
    ASSERT_NE(w, nullptr);
    const double transmission = Shown(w, 4, 3);
    // The ventilation option alone changes nothing until the next redraw.
    auto* vent = w->findChild<QCheckBox*>("Vent");
    vent->click();
    EXPECT_FALSE(vent->isChecked());
    EXPECT_DOUBLE_EQ(Shown(w, 4, 3), transmission);
    EXPECT_GE(w->gridRowOf(6), 0);
    // Day and night off: one bar "Total"; the ventilation option now counts.
    w->findChild<QCheckBox*>("DayP")->click();
    auto* bars = qobject_cast<QStackedBarSeries*>(w->barChart()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->barSets().front()->count(), 1);
    auto* x = qobject_cast<QBarCategoryAxis*>(w->barChart()->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->categories(), QStringList{"Total"});
    EXPECT_EQ(w->gridRowOf(6), -1);  // the ventilation row hidden
    EXPECT_TRUE(w->tableWidget()->isColumnHidden(1));
    EXPECT_NEAR(Shown(w, 4, 3) + Shown(w, 5, 3) + Shown(w, 29, 3), 100, 0.16);
    auto* pie = qobject_cast<QPieSeries*>(w->pieChart()->chart()->series().value(0));
    ASSERT_NE(pie, nullptr);
    ASSERT_EQ(w->figures().pie.seriesNames.size(), 3u);
    EXPECT_EQ(pie->count(), Positive(w->figures().pie.values[0]));

    // The detailed view, by direction; its shown shares add up as well.
    w->findChild<QCheckBox*>("Detail")->click();
    EXPECT_FALSE(w->pieChart()->isVisible());
    EXPECT_EQ(w->gridRowOf(0), -1);
    EXPECT_EQ(w->gridRowOf(7), -1);
    // Every section title shows, whatever the summary view hid before.
    QStringList titles;
    for (int i = 0; i < w->tableWidget()->rowCount(); ++i)
        if (!w->tableWidget()->isRowHidden(i) && w->tableWidget()->item(i, 0)->font().bold())
            titles << w->tableWidget()->item(i, 0)->text();
    EXPECT_EQ(titles.size(), 4) << titles.join(", ").toStdString();
    EXPECT_NEAR(Shown(w, 9, 3) + Shown(w, 8, 3) + Shown(w, 30, 3), 100, 0.16);
    EXPECT_NEAR(Shown(w, 14, 3) + Shown(w, 15, 3) + Shown(w, 16, 3) + Shown(w, 17, 3), Shown(w, 13, 3), 0.21);
    bars = qobject_cast<QStackedBarSeries*>(w->barChart()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 8);
    // The bars' legend names every part by the name the figures give it (it once had none).
    QLegend* legend = w->barChart()->chart()->legend();
    EXPECT_TRUE(legend->isVisible());
    ASSERT_EQ(legend->markers(bars).size(), bars->count());
    for (int s = 0; s < bars->count(); ++s)
        EXPECT_EQ(legend->markers(bars).at(s)->label().toStdString(), w->figures().bars.seriesNames.at(static_cast<std::size_t>(s)));
    emit bars->barSets().at(5)->clicked(0);
    EXPECT_TRUE(w->marked(23));
    Save(w, "energy_distribution_detailed.png");

    // Wh/m²: the energies themselves, the unit note shown.
    w->findChild<QCheckBox*>("ABS_CH")->click();
    EXPECT_TRUE(w->findChild<QWidget*>("EnergySort")->isVisible());
    const ResultatClass& y = session->project().results.YearResultSet;
    EXPECT_NEAR(Shown(w, 9, 3), y.Transmission(1, 0)->Ene(0), 0.51);
    EXPECT_TRUE(w->tableWidget()->item(w->gridRowOf(9), 3)->text().endsWith(" *"));

    // Another kind changes every value.
    const double heating = Shown(w, 9, 3);
    w->findChild<QComboBox*>("TypeD")->setCurrentIndex(0);
    EXPECT_EQ(w->KindIndex(), 0);
    EXPECT_NEAR(Shown(w, 9, 3), y.Transmission(0, 0)->Ene(0), 0.51);
    EXPECT_NE(Shown(w, 9, 3), heating);
}

TEST_F(DistributionWindow, TheChoicesAreTheProjectsAndReopenAsTheyWereLeft) {
    EnergyDistributionWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QCheckBox*>("Vent")->click();
    w->findChild<QCheckBox*>("Detail")->click();
    w->findChild<QComboBox*>("TypeD")->setCurrentIndex(2);
    w->close();
    const fs::path file = tmp / "val.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const auto other = MakeHeadlessSession(test::QuietOptions());
    ASSERT_TRUE(other->OpenFile(file, false));
    const ProjectRecord& r = other->project().record;
    EXPECT_EQ(r.Pl_DistributionKind, 2);
    EXPECT_EQ(r.Pl_DistributionVent, 0);
    EXPECT_EQ(r.Pl_DistributionDetail, 1);
    EXPECT_EQ(r.Pl_DistributionDayParts, 1);
    EXPECT_EQ(r.Pl_DistributionAbsolute, 0);
    // The window over the reopened project shows them.
    EnergyDistributionWindow again(*other);
    EXPECT_EQ(again.KindIndex(), 2);
    EXPECT_EQ(again.findChild<QComboBox*>("TypeD")->currentIndex(), 2);
    EXPECT_FALSE(again.findChild<QCheckBox*>("Vent")->isChecked());
    EXPECT_TRUE(again.findChild<QCheckBox*>("Detail")->isChecked());
    EXPECT_TRUE(again.findChild<QCheckBox*>("DayP")->isChecked());
    EXPECT_FALSE(again.findChild<QCheckBox*>("ABS_CH")->isChecked());
    EXPECT_EQ(again.gridRowOf(0), -1);  // the detailed view
}

TEST_F(DistributionWindow, CopiesAndPrintsWithoutChangingTheProject) {
    // The project file before and after, saved under one name.
    const fs::path file = tmp / "project.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string before = test::FileBytes(file);
    const ProjectRecord recordBefore = session->project().record;
    EnergyDistributionWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QCheckBox*>("ABS_CH")->click();

    w->findChild<QPushButton*>("copytext")->click();
    const QString text = QApplication::clipboard()->text();
    ASSERT_FALSE(text.isEmpty());
    const auto& heads = w->figures().headings;
    EXPECT_TRUE(text.startsWith("\t" + Q(heads[0]) + "\t" + Q(heads[1]) + "\t" + Q(heads[2]) + "\r\n"))
        << text.toStdString();
    for (const QString& line : text.split("\r\n", Qt::SkipEmptyParts))
        if (!line.startsWith('\t')) {
            EXPECT_TRUE(line.endsWith("\t[%]")) << line.toStdString();
        }
    EXPECT_TRUE(text.contains(w->tableWidget()->item(w->gridRowOf(0), 3)->text()));

    // "Kopiera" shows the chart alone; "kopiera" puts it on the clipboard and leaves.
    QApplication::clipboard()->clear();
    w->findChild<QPushButton*>("CopyGraph")->click();
    EXPECT_TRUE(w->inCopyMode());
    w->findChild<QPushButton*>("CopyGraphOk")->click();
    EXPECT_FALSE(w->inCopyMode());
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    // The chart as a bitmap file, and a folder that does not exist reported.
    const fs::path bmp = tmp / "graf.bmp";
    ui.scriptText(bmp.string());
    w->findChild<QPushButton*>("CopyGraphFile")->click();
    ASSERT_TRUE(fs::exists(bmp));
    EXPECT_EQ(test::FileBytes(bmp).substr(0, 2), "BM");
    EXPECT_FALSE(QImage(QString::fromStdString(bmp.string())).isNull());
    EXPECT_FALSE(w->saveChartTo(tmp / "none" / "graf.png"));

    const fs::path pdf = tmp / "fordelning.pdf";
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("Printme")->click();
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_GT(fs::file_size(pdf), 1000u);
    w->findChild<QCheckBox*>("Detail")->click();
    const fs::path detailed = tmp / "vaderstreck.pdf";
    ASSERT_TRUE(w->printTo(detailed));

    // The window's choices are the project's and are filed with it; put
    // back, with the change time they set, the file is the same again.
    ProjectRecord& r = session->project().record;
    EXPECT_EQ(r.Pl_DistributionAbsolute, 1);
    EXPECT_EQ(r.Pl_DistributionDetail, 1);
    r.Pl_DistributionAbsolute = recordBefore.Pl_DistributionAbsolute;
    r.Pl_DistributionDetail = recordBefore.Pl_DistributionDetail;
    r.Pv_ChangeTime = recordBefore.Pv_ChangeTime;
    EXPECT_TRUE(r == recordBefore);
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_TRUE(test::FileBytes(file) == before);

    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    // The pages speak the program's language, as the window does.
    const DistributionFigures& f = w->figures();
    const std::string page = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
    for (const std::string& s : {f.names[0], f.names[5], f.names[6], f.headings[0], f.headings[1]})
        EXPECT_NE(page.find(s), std::string::npos) << s << "\n" << page;
    EXPECT_NE(page.find("Energy distribution"), std::string::npos) << page;
    const std::string byDirection = test::Shell("pdftotext -layout '" + detailed.string() + "' -");
    for (const std::string& s : {f.names[12], f.names[28], f.sections[2]})
        EXPECT_NE(byDirection.find(s), std::string::npos) << s << "\n" << byDirection;
}

// "> excel (eng)": a fresh calculation of a copy writes one row per class.
// The hours columns hold the year's 8760 hours, the class rows add up to the
// year set's losses, the lowest class is row 4, and the open project, its
// results and its saved file stay as they were.
TEST_F(DistributionWindow, TheExportWritesEveryClassOfAFreshCalculation) {
    KD7module& p = session->project();
    const ResultatClass& y = p.results.YearResultSet;
    const double T = y.Transmission(1, 0)->Ene(0), L = y.OfriVent(1)->Ene(0), V = y.Vent(1)->Ene(0);
    const int lowest = p.run.Kl_FtempMin(0), highest = p.run.Kl_FtempMax(0);
    ASSERT_LT(lowest, highest);
    EnergyDistributionWindow* w = open();
    ASSERT_NE(w, nullptr);
    const fs::path book = tmp / "fordelning.xlsx";
    ui.scriptText(book.string());
    w->findChild<QPushButton*>("EXCEL")->click();
    ASSERT_TRUE(fs::exists(book));
    const XlsxReader r = XlsxReader::Open(book);
    auto text = [&](int row, int col) {
        const XlsxValue v = r.Cell(row, col);
        return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : std::string();
    };
    auto number = [&](int row, int col) {
        const XlsxValue v = r.Cell(row, col);
        return std::holds_alternative<double>(v) ? std::get<double>(v) : 0.0;
    };
    // Not saved yet: the project line says so.
    EXPECT_EQ(text(1, 1), session->services().text(2913) + session->services().text(2893));
    // A project never changed has no change time: "–", not its marker 999999999999.
    EXPECT_EQ(p.record.Pv_ChangeTime, 999999999999.0);
    EXPECT_EQ(text(1, 2), session->services().text(2914) + "–");
    EXPECT_EQ(text(2, 1), "FTemp [°C]");
    // The heads in the program's language.
    const Texts& language = session->services().text;
    EXPECT_EQ(text(2, 2), language(19800));
    EXPECT_EQ(text(2, 46), language(19822));
    EXPECT_EQ(text(2, 48), language(19823));
    EXPECT_EQ(text(2, 49), language(19823));
    for (int i = 1; i <= 24; ++i) {
        EXPECT_EQ(text(3, 2 * i), language(481));
        EXPECT_EQ(text(3, 2 * i + 1), language(480));
    }
    // One row per class of the run, the lowest first.
    EXPECT_DOUBLE_EQ(number(4, 1), lowest / 2.0);
    EXPECT_DOUBLE_EQ(number(highest - lowest + 4, 1), highest / 2.0);
    double hours = 0, trans = 0, leak = 0, vent = 0;
    for (int row = 4; row <= highest - lowest + 4; ++row) {
        hours += number(row, 48) + number(row, 49);
        trans += number(row, 40) + number(row, 41);
        leak += number(row, 42) + number(row, 43);
        vent += number(row, 44) + number(row, 45);
    }
    EXPECT_NEAR(hours, 8760, 0.5);
    // Energies per class (Wh/m²) over the year: the year set's losses as the
    // classes gave them, before the year's closure spread its residual r
    // over the seven envelope-and-air items in proportion (S before, S + r
    // after). r is what the run left open less the heat entering in warm
    // classes, which the closure does not count.
    double entering = 0, closed = 0;
    for (int k = 11; k <= kBalanceParts; ++k) {
        entering += BalancePart(y, k, 2).Ene(0);
        closed += BalancePart(y, k, 1).Ene(0);
    }
    const double residual = p.results.YearBalanceResidual - entering;
    const double before = (closed - residual) / closed;
    EXPECT_NEAR(trans, T * before, 1e-3 * std::fabs(T));
    EXPECT_NEAR(leak, L * before, 1e-3 * std::fabs(L) + 1e-3);
    EXPECT_NEAR(vent, V * before, 1e-3 * std::fabs(V) + 1e-3);
    // The open project is as it was.
    EXPECT_EQ(y.Transmission(1, 0)->Ene(0), T);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_FALSE(session->Changed());

    // A file that cannot be written is told.
    ui.clear();
    EXPECT_FALSE(w->exportTo(tmp / "none" / "x.xlsx"));
    EXPECT_FALSE(ui.messages().empty());
}

// Copy mode's options: a legend and a font size reach the copied chart; the
// picture object is a vector picture; the bitmap file is a BMP; "cancel"
// copies nothing. The direct print carries the table's names and values.
TEST_F(DistributionWindow, TheCopyModeOptionsReachTheCopyAndTheGraphPrintsWithTheTable) {
    EnergyDistributionWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto click = [w](const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
    };
    click("CopyGraph");
    ASSERT_TRUE(w->inCopyMode());
    EXPECT_TRUE(w->findChild<QWidget*>("CopyHolder")->geometry() == w->rect());
    click("CopyGraphOption");
    EXPECT_TRUE(w->findChild<QWidget*>("OptionScreen")->isVisible());
    w->findChild<QCheckBox*>("Showlegends")->setChecked(false);
    w->findChild<QComboBox*>("FontSizes")->setCurrentText("14");
    click("Command1");
    QChart* chart = w->copyChart()->chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_FALSE(chart->legend()->isVisible());
    for (QAbstractAxis* a : chart->axes()) EXPECT_EQ(a->labelsFont().pointSize(), 14);
    Save(w, "energy_distribution_copy_mode.png");

    // Cancel: nothing copied, the window as it was.
    QApplication::clipboard()->clear();
    click("CopyGraphCancel");
    EXPECT_FALSE(w->inCopyMode());
    EXPECT_TRUE(QApplication::clipboard()->image().isNull());

    // The picture object: an SVG beside the bitmap.
    click("CopyGraph");
    w->findChild<QComboBox*>("CopyOption")->setCurrentIndex(1);
    click("CopyGraphOk");
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_TRUE(data->data("image/svg+xml").startsWith("<?xml"));
    // The file: a bitmap under the name chosen.
    const fs::path bmp = tmp / "kopia.bmp";
    ui.scriptText(bmp.string());
    click("CopyGraph");
    w->findChild<QComboBox*>("CopyOption")->setCurrentIndex(2);
    click("CopyGraphOk");
    ASSERT_TRUE(fs::exists(bmp));
    EXPECT_EQ(test::FileBytes(bmp).substr(0, 2), "BM");
    EXPECT_FALSE(w->inCopyMode());

    const fs::path pdf = tmp / "graf.pdf";
    ui.scriptText(pdf.string());
    click("mnuPrintgraph");
    ASSERT_TRUE(fs::exists(pdf));
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    const std::string text = test::Shell("pdftotext -layout '" + pdf.string() + "' -");
    if (test::Have("pdftoppm"))
        test::Shell("pdftoppm -png -r 50 -singlefile '" + pdf.string() + "' '" + Out("energy_distribution_graph_page").toStdString() + "'");
    const DistributionFigures& f = w->figures();
    EXPECT_NE(text.find(f.names[4]), std::string::npos) << text;
    EXPECT_NE(text.find(f.cells[4][2]), std::string::npos) << text;
    EXPECT_NE(text.find(f.headings[0]), std::string::npos);
}

}  // namespace
}  // namespace kd7
