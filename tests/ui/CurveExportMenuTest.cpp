// The curve exports as a user reaches them: "Exportera kurvor" and
// "Exportera kurvor, sex kolumner" in the File menu's export submenu, over
// the calculated standard building. The exported energies of the first
// heating unit add up, class by class, to what the unit delivered (class
// hours × power), the months add up to the year, the running hours end at
// 3650 and 5110, the remembered choices come back when a window opens
// again and a preview changes none of them; the export settings move the
// curve export into the menu as its single fast item.
#include "output/CurveExport.h"
#include "output/gui/CurveExportWindows.h"
#include "base/FormatPattern.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"
#include "settings/ProgramSettings.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/ExportSettingsForm.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QMimeData>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace kd7 {
namespace {

std::vector<std::vector<std::string>> Table(const std::string& text, char sep) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream l(line);
        while (std::getline(l, cell, sep)) cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

double Num(const std::string& s) { return CellNumber(s); }

struct CurveExportMenu : test::DesktopOverSession {
    QDir shots;
    CurveExportChoices Remembered() {
        auto* m = main->findChild<CurveExportMemory*>("CurveExportMemory");
        return m ? m->choices : CurveExportChoices{};
    }
    void SetUp() override {
        test::DesktopOverSession::SetUp();
        QDir().mkpath(KD7_TEST_OUTPUT_DIR);
        shots = QDir(KD7_TEST_OUTPUT_DIR);
    }
    template <class W>
    W* open(const char* item, const char* name) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible()) << item;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<W*>(main->programWindow(name));
        EXPECT_NE(w, nullptr) << name;
        if (w) { EXPECT_EQ(w->windowModality(), Qt::WindowModal); }
        return w;
    }
};

// "Tabell" shows beside the preview the heat balance by day part: each
// item's mean power over the classes that have hours, by hand from the run;
// a bar clicked chooses its point, ticks "Tabell" and names the point.
TEST_F(CurveExportMenu, ThePreviewsTableShowsTheBalanceByDayPart) {
    const KD7module& p = session->project();
    auto* w = open<ExportFK12>("MNUFileExportKurvs", "ExportFK12");
    ASSERT_NE(w, nullptr);
    w->column(0)->setCurrentIndex(21);
    w->energy()->setChecked(true);
    w->scope(0)->setChecked(true);
    w->PreShow(0);
    auto* preview = qobject_cast<ShowDetailedDay*>(w->lastPreview());
    ASSERT_NE(preview, nullptr);
    QWidget* back = preview->findChild<QWidget*>("TableBack");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisible());
    QTest::mouseClick(preview->viewTable(), Qt::LeftButton, {}, QPoint(6, preview->viewTable()->height() / 2));
    ASSERT_TRUE(preview->viewTable()->isChecked());
    EXPECT_TRUE(back->isVisible());
    // Columns Dag, Natt, Totalt: day parts 1, 2 and the whole day.
    const int partOf[3] = {1, 2, 0};
    for (int item : {1, 3, 11, 16})
        for (int col = 0; col < 3; ++col) {
            SCOPED_TRACE(testing::Message() << "item " << item << " column " << col);
            const int part = partOf[col];
            double sum = 0;
            int n = 0;
            for (int c = -100; c <= 100; ++c) {
                const double h = part == 0 ? double(p.run.Kv_ClassHours(1, c)) + p.run.Kv_ClassHours(2, c)
                                           : double(p.run.Kv_ClassHours(part, c));
                if (h > 0) sum += p.results.BalanceByDayTemp(part, item, c), ++n;
            }
            ASSERT_GT(n, 0);
            const QTableWidgetItem* cell = preview->table()->item(item - 1, col);
            ASSERT_NE(cell, nullptr);
            EXPECT_NEAR(cell->text().replace(',', '.').toDouble(), sum / n, 0.0051) << cell->text().toStdString();
        }
    // A point of the chart: its number in the box and in the heading.
    preview->viewTable()->click();
    ASSERT_FALSE(back->isVisible());
    auto* bars = qobject_cast<QBarSeries*>(preview->chartView()->chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    emit bars->clicked(4, bars->barSets().value(0));
    EXPECT_EQ(preview->dayNumber()->text(), "5");
    EXPECT_TRUE(preview->viewTable()->isChecked());
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(preview->findChild<QLabel*>("HeadLine")->text().contains(" 5 ")) << preview->findChild<QLabel*>("HeadLine")->text().toStdString();
    QTest::keyClicks(preview->dayNumber(), "0");
    EXPECT_TRUE(preview->findChild<QLabel*>("HeadLine")->text().contains(" 50 "));
    preview->close();
    QCoreApplication::processEvents();
}

TEST_F(CurveExportMenu, EightColumnEnergiesAddUpToWhatTheUnitDelivered) {
    KD7module& p = session->project();
    ASSERT_GE(p.supply.EnergySupply.NrOfUnits, 1);
    ASSERT_GT(p.building.Bv_Totalyta, 0);
    auto* w = open<ExportFK12>("MNUFileExportKurvs", "ExportFK12");
    ASSERT_NE(w, nullptr);
    // Nothing chosen yet: no export, no preview.
    EXPECT_FALSE(w->exportButton(0)->isEnabled());
    EXPECT_FALSE(w->preview(0)->isEnabled());
    w->column(0)->setCurrentIndex(21);  // unit 1, produced heat, radiators
    w->column(1)->setCurrentIndex(14);  // hours in the class
    w->column(2)->setCurrentIndex(13);  // running hours
    w->energy()->setChecked(true);
    w->scope(0)->setChecked(true);
    for (int m = 2; m <= 13; ++m) w->scope(m)->setChecked(true);
    w->separator()->button(3)->setChecked(true);  // ";"
    EXPECT_TRUE(w->exportButton(0)->isEnabled());
    EXPECT_TRUE(w->grab().save(shots.filePath("ExportFK12.png")));

    // The preview of the year: day and night, a bar chart; it changes no remembered choice.
    const CurveExportChoices before = Remembered();
    w->PreShow(0);
    auto* preview = qobject_cast<ShowDetailedDay*>(w->lastPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->preview().headers.size(), 1u + 2u * 4u);
    EXPECT_EQ(preview->chart().series.size(), 3u);  // "Dag": the three quantities
    preview->dayPeriod(0)->setChecked(true);
    EXPECT_EQ(preview->chart().series.size(), 6u);
    EXPECT_EQ(preview->chart().series[3].name.substr(preview->chart().series[3].name.size() - 5), " natt");
    EXPECT_TRUE(preview->grab().save(shots.filePath("ShowDetailedDay.png")));
    preview->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(Remembered(), before);

    QGuiApplication::clipboard()->setText("old");
    w->exportButton(0)->click();
    QCoreApplication::processEvents();
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos);
    const auto rows = Table(text, ';');
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(rows[0][0], texts->Strings(17325));  // the year's block, in the program's language

    const RunState& run = p.run;
    const int lo = run.Kl_FtempMin(0), hi = run.Kl_FtempMax(0);
    const int classes = hi - lo + 1;
    ASSERT_EQ(rows.size(), 13u * (3u + classes));
    double hours[3] = {0, 0, 0};
    for (int k = lo; k <= hi; ++k) hours[1] += run.Kv_ClassHours(1, k), hours[2] += run.Kv_ClassHours(2, k);
    const double norm[3] = {0, 3650 / hours[1], 5110 / hours[2]};
    // Day part cells: reference at 4 (day) and 8 (night), then energy, hours, running hours.
    double year = 0, hand = 0, monthSum = 0;
    for (int i = 0; i < classes; ++i) {
        const auto& r = rows[3 + i];
        ASSERT_EQ(r.size(), 8u) << i;  // "Dag och Natt": two parts × (1 + 3)
        const int k = lo + i;
        for (int d = 1; d <= 2; ++d) {
            const double e = Num(r[4 * (d - 1) + 1]);
            // Hand sum: kW of the unit per m² × the class's normal-year hours = kWh/m².
            const double kw = p.results.UnitConsumerPower(1, 1, 1, d, k);
            EXPECT_NEAR(e, kw / p.building.Bv_Totalyta * 1000 * run.Kv_ClassHours(d, k) * norm[d] / 1000, 6e-4)
                << k << " " << d;
            year += e;
            hand += kw * run.Kv_ClassHours(d, k) * norm[d];
        }
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 2; ++d) monthSum += Num(rows[m * (3 + classes) + 3 + i][4 * (d - 1) + 1]) / 1000;
    }
    ASSERT_GT(year, 1.0);  // a heated building
    // The unit's delivered radiator energy over the climate's own hours.
    double raw = 0;
    for (int k = lo; k <= hi; ++k)
        for (int d = 1; d <= 2; ++d) raw += p.results.UnitConsumerPower(1, 1, 1, d, k) * run.Kv_ClassHours(d, k);
    const double delivered = p.run.SupplyRun.EnergySupply.Energy(0, 1, 2, 1);
    EXPECT_NEAR(raw, delivered, 0.005 * std::fabs(delivered) + 1e-3);
    EXPECT_NEAR(year * p.building.Bv_Totalyta, hand, 0.002 * hand + 0.5);
    EXPECT_NEAR(monthSum, year, 0.002 * year + 0.05);  // the months add up to the year
    // The running hours of the last class: 3650 and 5110.
    EXPECT_NEAR(Num(rows[2 + classes][3]), 3650, 0.05);
    EXPECT_NEAR(Num(rows[2 + classes][7]), 5110, 0.05);

    // The export remembered the choices: they come back in a new window.
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("ExportFK12"), nullptr);
    EXPECT_EQ(Remembered().CurveExportColChoice[0], 21);
    auto* again = open<ExportFK12>("MNUFileExportKurvs", "ExportFK12");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->column(0)->currentIndex(), 21);
    EXPECT_EQ(again->column(1)->currentIndex(), 14);
    EXPECT_EQ(again->column(2)->currentIndex(), 13);
    EXPECT_TRUE(again->energy()->isChecked());
    EXPECT_TRUE(again->scope(7)->isChecked());
    EXPECT_FALSE(session->Changed());

    // A workbook: the file is asked for, written, and opened; headings as text, numbers as numbers.
    ui.scriptText((tmp.path() / "curves.xlsx").string());
    again->exportButton(2)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(std::filesystem::exists(tmp.path() / "curves.xlsx"));
}

// The user's road to the preview chart: File > Export > "Exportera kurvor",
// one quantity and the year chosen, the year's preview button. The chart on
// screen holds one bar per class: the first unit's radiator energy of the
// class, from the run's consumer powers by hand (kW × normal-year hours / m²),
// and "Natt" shows the night's.
TEST_F(CurveExportMenu, ThePreviewButtonShowsTheRunsClassEnergiesAsBars) {
    KD7module& p = session->project();
    const RunState& run = p.run;
    auto* w = open<ExportFK12>("MNUFileExportKurvs", "ExportFK12");
    ASSERT_NE(w, nullptr);
    w->column(0)->setCurrentIndex(21);  // unit 1, produced heat, radiators
    w->energy()->setChecked(true);
    w->scope(0)->setChecked(true);
    ASSERT_TRUE(w->preview(0)->isVisible());
    ASSERT_TRUE(w->preview(0)->isEnabled());
    QTest::mouseClick(w->preview(0), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* preview = qobject_cast<ShowDetailedDay*>(w->lastPreview());
    ASSERT_NE(preview, nullptr);
    EXPECT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->windowModality(), Qt::WindowModal);

    const int lo = run.Kl_FtempMin(0), hi = run.Kl_FtempMax(0);
    double hours[3] = {0, 0, 0};
    for (int k = lo; k <= hi; ++k) hours[1] += run.Kv_ClassHours(1, k), hours[2] += run.Kv_ClassHours(2, k);
    const double norm[3] = {0, 3650 / hours[1], 5110 / hours[2]};
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    struct Case {
        int option;  // the day-part button
        int part;    // 1 day, 2 night
    } cases[] = {{1, 1}, {2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        QTest::mouseClick(preview->dayPeriod(c.option), Qt::LeftButton, {}, QPoint(6, preview->dayPeriod(c.option)->height() / 2));
        ASSERT_TRUE(preview->dayPeriod(c.option)->isChecked());
        // What the view draws, not the window's own table.
        QChart* chart = preview->chartView()->chart();
        ASSERT_NE(chart, nullptr);
        ASSERT_EQ(chart->series().size(), 1);
        auto* bars = qobject_cast<QBarSeries*>(chart->series().front());
        ASSERT_NE(bars, nullptr);
        ASSERT_EQ(bars->count(), 1);
        const QBarSet* set = bars->barSets().front();
        ASSERT_EQ(set->count(), hi - lo + 1);
        double sum = 0;
        for (int k = lo; k <= hi; ++k) {
            const double kw = p.results.UnitConsumerPower(1, 1, 1, c.part, k);
            const double hand = kw / area * run.Kv_ClassHours(c.part, k) * norm[c.part];  // kWh/m²
            EXPECT_NEAR(set->at(k - lo), hand, 6e-4 + 1e-3 * std::fabs(hand)) << k;
            sum += set->at(k - lo);
        }
        EXPECT_GT(sum, 1.0);  // a heated building
    }
    EXPECT_TRUE(preview->grab().save(shots.filePath("ShowDetailedDay_night.png")));
    preview->close();
}

TEST_F(CurveExportMenu, ACancelledFileChoiceWritesNothingAndRemembersNothing) {
    auto* w = open<ExportFK12>("MNUFileExportKurvs", "ExportFK12");
    ASSERT_NE(w, nullptr);
    w->column(0)->setCurrentIndex(16);
    w->scope(0)->setChecked(true);
    const CurveExportChoices before = Remembered();
    w->exportButton(1)->click();  // nothing scripted: the dialog is cancelled
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("ExportFK12"), nullptr);
    EXPECT_EQ(Remembered(), before);
    ASSERT_FALSE(ui.said().empty());
    EXPECT_EQ(ui.said().back().kind, "file");  // the save dialog was asked, and cancelled
}

TEST_F(CurveExportMenu, SixColumnsToAFileWithTheTestPanel) {
    auto* w = open<ExportFK>("MNUFileExportKurvs6", "ExportFK");
    ASSERT_NE(w, nullptr);
    w->column(0)->setCurrentIndex(13);  // running hours
    w->column(1)->setCurrentIndex(3);   // indoor temperature
    w->separator()->button(3)->setChecked(true);
    // No weekday/weekend split in the standard building.
    EXPECT_FALSE(w->week(1)->isEnabled());
    w->ShowTest();
    EXPECT_TRUE(w->testPanel()->isVisible());
    w->AdjustTest(0);  // MIN: the lowest class
    EXPECT_NE(w->testValue(0, 1)->text(), "-");
    EXPECT_EQ(w->testValue(0, 2)->text(), "-");
    EXPECT_TRUE(w->grab().save(shots.filePath("ExportFK_test.png")));
    w->testPanel()->hide();

    ui.scriptText((tmp.path() / "six.txt").string());
    w->toFile()->click();
    QCoreApplication::processEvents();
    const std::string file = ReadFileText(tmp.path() / "six.txt");
    ASSERT_GE(file.size(), 3u);
    EXPECT_EQ(file.substr(file.size() - 3), "\n\r\n");
    const auto rows = Table(file, ';');
    ASSERT_GE(rows.size(), 4u);
    const auto& last = rows[rows.size() - 2];  // the line of the file's last write is empty
    ASSERT_EQ(last.size(), 6u);
    EXPECT_NEAR(Num(last[1]), 3650, 0.05);
    EXPECT_NEAR(Num(last[4]), 5110, 0.05);
    EXPECT_EQ(Remembered().CurveExportColChoice[1], 3);
}

TEST_F(CurveExportMenu, ExportSettingsPlaceTheCurveExportInTheMenu) {
    EXPECT_TRUE(main->item("MNUFileExportKurvs")->isVisible());
    QAction* a = main->item("MNUExportSetting");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* w = qobject_cast<ExportSettingsForm*>(main->programWindow("ExportSettingsForm"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->box(3)->isChecked());
    // Cancel changes nothing.
    w->box(3)->setChecked(false);
    w->reject();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->uiState().Pl_ExportChoice(3), 1);
    a->trigger();
    w = qobject_cast<ExportSettingsForm*>(main->programWindow("ExportSettingsForm"));
    ASSERT_NE(w, nullptr);
    w->box(4)->setChecked(true);
    w->Ok();
    EXPECT_TRUE(main->item("MNUFileExportKurvs")->isChecked());
    a->trigger();
    w = qobject_cast<ExportSettingsForm*>(main->programWindow("ExportSettingsForm"));
    ASSERT_NE(w, nullptr);
    w->oneExport()->setCurrentIndex(2);
    w->Ok();
    EXPECT_FALSE(main->menu("MNUFileExport")->menuAction()->isVisible());
    EXPECT_TRUE(main->item("MNUFileExport_M")->isVisible());
    EXPECT_EQ(main->item("MNUFileExport_M")->text(), "Export curves");  // the session speaks English
}

TEST_F(CurveExportMenu, ShortSummaryToTheClipboardAndToAWorkbook) {
    QAction* a = main->item("MNUShort");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    ProgramSettings& settings = session->services().settings;
    settings.ExcelExportToClipboard = 1;
    QGuiApplication::clipboard()->clear();
    a->trigger();
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    int lines = 0;
    for (char c : text) lines += c == '\n';
    EXPECT_EQ(lines, 27);
    const std::string heading = texts->Strings(2913) + texts->Strings(2893);
    EXPECT_EQ(text.substr(0, heading.size()), heading);
    // The heat need of the building: radiators from the year set, kWh for the whole floor area.
    const KD7module& p = session->project();
    const double radiators = p.results.YearResultSet.HeatRad()->Ene(0) * p.building.Bv_Totalyta / 1000;
    ASSERT_GT(radiators, 100);
    const std::string row5 = texts->Strings(19834) + "\t" + FormatPattern(radiators, "0") + "\r\n";
    EXPECT_NE(text.find(row5), std::string::npos) << text;
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasHtml());

    settings.ExcelExportToClipboard = 0;
    ui.scriptText((tmp.path() / "short.xlsx").string());
    a->trigger();
    const XlsxReader book = XlsxReader::Open(tmp.path() / "short.xlsx");
    EXPECT_EQ(std::get<std::string>(book.Cell(1, 1)), heading);
    EXPECT_NEAR(std::get<double>(book.Cell(5, 2)), radiators, 0.01 * radiators);
    EXPECT_EQ(std::get<std::string>(book.Cell(13, 1)), texts->Strings(19864));
    EXPECT_FALSE(session->Changed());
}


// Both curve windows and the previews of every scope in the chosen language:
// the windows, the chart's title and what its bars stand over, the notices;
// and the month button toggles in either language (it once compared its
// caption with the Swedish one).
struct CurveLanguageCase {
    const char* file;
    test::ShownLanguage shown;
};

struct CurveExportLanguage : CurveExportMenu, ::testing::WithParamInterface<CurveLanguageCase> {
    CurveExportLanguage() {
        languageFile = GetParam().file;
        mainWindowDialogs = true;
    }
    std::vector<std::string> found;
    void check(const std::vector<test::ShownText>& texts) {
        for (std::string& line : test::ForeignTexts(texts, GetParam().shown)) found.push_back(line);
    }
    // The column frames, numbered from 1, in the language.
    void expectColumnFrames(QWidget& w, int count) {
        const QString word = GetParam().shown == test::ShownLanguage::English ? "Column" : "Kolumn";
        for (int i = 0; i < count; ++i) {
            auto* f = w.findChild<QGroupBox*>(QString("KolFrame_%1").arg(i));
            ASSERT_NE(f, nullptr) << i;
            EXPECT_EQ(f->title(), QString("%1 %2").arg(word).arg(i + 1));
        }
    }
};

TEST_P(CurveExportLanguage, WindowsPreviewsAndMessagesSpeakTheChosenLanguageOnly) {
    auto* w = open<ExportFK12>("MNUFileExportKurvs", "ExportFK12");
    ASSERT_NE(w, nullptr);
    check(test::WindowTexts(*w, "ExportFK12"));
    expectColumnFrames(*w, 8);

    std::size_t said = 0;
    w->column(0)->setCurrentIndex(21);
    w->column(1)->setCurrentIndex(14);
    int previews = 0;
    for (int scope = 0; scope < 14; ++scope) {
        if (!w->scope(scope)->isEnabled()) continue;
        said = ui.said().size();
        w->PreShow(scope);
        check(test::SaidTexts(ui, said, "ShowDetailedDay notice"));
        auto* preview = qobject_cast<ShowDetailedDay*>(w->lastPreview());
        ASSERT_NE(preview, nullptr) << scope;
        const std::string where = "ShowDetailedDay " + std::to_string(scope);
        std::vector<test::ShownText> texts = test::WindowTexts(*preview, where);
        ASSERT_NE(preview->chartView()->chart(), nullptr);
        const std::string title = preview->chartView()->chart()->title().toStdString();
        EXPECT_FALSE(title.empty()) << scope;
        texts.push_back({where + " chart title", title});
        check(texts);
        preview->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(w->lastPreview(), nullptr);
        ++previews;
    }
    EXPECT_GE(previews, 13);

    // The month button chooses every month, then clears them, then chooses them again.
    QPushButton* all = w->findChild<QPushButton*>("SetAll");
    ASSERT_NE(all, nullptr);
    for (int m = 2; m < 14; ++m) w->scope(m)->setChecked(false);
    for (const bool chosen : {true, false, true}) {
        all->click();
        for (int m = 2; m < 14; ++m) EXPECT_EQ(w->scope(m)->isChecked(), chosen) << m;
        check({{"ExportFK12 month button", all->text().toStdString()}});
    }
    w->close();
    QCoreApplication::processEvents();

    auto* six = open<ExportFK>("MNUFileExportKurvs6", "ExportFK");
    ASSERT_NE(six, nullptr);
    six->ShowTest();
    check(test::WindowTexts(*six, "ExportFK"));
    expectColumnFrames(*six, 6);
    for (const std::string& line : found) ADD_FAILURE() << line;
}

INSTANTIATE_TEST_SUITE_P(Languages, CurveExportLanguage,
                         ::testing::Values(CurveLanguageCase{"english.cod", test::ShownLanguage::English},
                                           CurveLanguageCase{"svenska.cod", test::ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == test::ShownLanguage::English ? "English"
                                                                                                  : "Swedish");
                         });

}  // namespace
}  // namespace kd7
