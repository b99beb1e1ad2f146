// The result window over a calculated default project: the numbers panel
// shows the presenter's figures, three stored sets draw as bars, the
// duration view draws a curve; screenshots of each go to the test output.
#include "session/HeadlessSession.h"
#include "output/ResultPresenter.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/charts/OptionRes.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QtCharts/QChart>
#include <QtCharts/QBarSet>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QBarSeries>
#include <QtCharts/QStackedBarSeries>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace kd7 {
namespace {

HeadlessOptions Quiet() {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    return o;
}

void Save(QWidget* w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

QChart* ChartOf(ResultWindow& w) { return w.chartArea()->findChild<QChartView*>()->chart(); }

// Year figures put into the calculated project (Wh/m², W/m²), and a heating
// power that grows by 1.2 W/m² per degree below 20 °C in every outdoor class.
void PutFigures(KD7module& p) {
    ResultatClass& y = p.results.YearResultSet;
    struct Item {
        const ResultatClass::ItemRef& item;
        double day, night, peak;
    };
    const Item items[] = {{y.HeatRad(), 30'000, 15'000, 21.5}, {y.HeatBatt(), 4'000, 1'000, 6.25},
                          {y.HotWater(), 15'000, 10'000, 3.5}, {y.TotalHeat(), 49'000, 26'000, 31.25},
                          {y.FanPart(), 5'500, 2'500, 1.75},   {y.LightPart(), 6'000, 1'000, 2.5},
                          {y.AuxPart(), 9'000, 3'000, 3.25},   {y.ExtraEl(), 2'000, 1'000, 0.5},
                          {y.ElTotal(), 22'500, 7'500, 8.0},   {y.CoolTotal(), 3'000, 0, 9.5}};
    for (const Item& i : items) {
        i.item->Ene(1, i.day);
        i.item->Ene(2, i.night);
        i.item->Ene(0, i.day + i.night);
        i.item->MaxEff(1, i.peak);
        i.item->MaxEff(2, i.peak / 2);
        i.item->MaxEff(0, i.peak);
    }
    for (int t = -100; t <= 100; ++t) {
        const double h = p.run.Kv_ClassHours(0, t);
        if (h > 0) y.TotalHeat()->Energy(0, t, std::max(0.0, 20.0 - t) * 1.2 * h);
    }
}

class ResultWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session->NewProject(0));
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        PutFigures(session->project());
        settings().StaplesPropESort = 1;
        settings().ResDecimals = 1;
        settings().Precentation_Mode_G = 1;
        settings().Precentation_Mode_D = 1;
    }
    ProgramSettings& settings() { return session->services().settings; }
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(Quiet());
};

TEST_F(ResultWindowTest, NumbersPanelShowsThePresentersFigures) {
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    QSignalSpy refreshed(&w, &ResultWindow::refreshed);
    w.calculationFinished();
    EXPECT_EQ(refreshed.count(), 1);
    const NumbersPanel panel = presenter.Numbers();
    for (int row : {0, 2, 3, 9, 11, 14}) {
        const QLabel* total = w.valueLabel(row, 2);
        ASSERT_NE(total, nullptr);
        EXPECT_EQ(total->text().toStdString(), panel.Find(row)->total) << "row " << row;
    }
    EXPECT_EQ(w.valueLabel(3, 2)->text(), QString("75.0"));  // 75 000 Wh/m² in kWh/m²
    Save(w.numbersPanel(), "ResultWindow_Numbers.png");
    // G 0 comes to an end in the energy bars.
    w.setView(0, 1);
    EXPECT_EQ(settings().Precentation_Mode_G, 1);
}

TEST_F(ResultWindowTest, ThreeStoredSetsDrawAsBars) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropAutoStore = 1;
    ResultPresenter presenter(*session);
    const char* names[] = {"Base", "Better windows", "Heat pump"};
    for (int bar = 1; bar <= 3; ++bar) {
        presenter.bars().SetStaplename(bar, names[bar - 1]);
        settings().StaplesPropAutoStoreInCol = bar;
        presenter.CalculationFinished();
    }
    // Make the variants differ so the picture shows three different bars.
    presenter.bars().StoredData(2, 7) *= 0.8f;
    presenter.bars().StoredData(3, 7) *= 0.45f;
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.refresh();
    auto* bars = qobject_cast<QStackedBarSeries*>(ChartOf(w)->series().value(0));
    ASSERT_NE(bars, nullptr);
    ASSERT_GT(bars->count(), 0);
    EXPECT_EQ(bars->barSets().front()->count(), 3);
    Save(&w, "ResultWindow_Bars.png");

    // The simple layout follows the stacking setting; the detailed one stays stacked.
    settings().StaplesPropShowInternalElec = 0;
    settings().StaplesPropStacking = 0;
    w.refresh();
    auto* side = qobject_cast<QBarSeries*>(ChartOf(w)->series().value(0));
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->barSets().front()->count(), 3);
    settings().StaplesPropStacking = -1;
    w.refresh();
    EXPECT_NE(qobject_cast<QStackedBarSeries*>(ChartOf(w)->series().value(0)), nullptr);
    settings().StaplesPropShowInternalElec = 1;
    settings().StaplesPropStacking = 0;
    w.refresh();
    EXPECT_NE(qobject_cast<QStackedBarSeries*>(ChartOf(w)->series().value(0)), nullptr);
}

TEST_F(ResultWindowTest, DurationViewDrawsTheHeatingCurve) {
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.setView(3, 1);
    auto* line = qobject_cast<QLineSeries*>(ChartOf(w)->series().value(0));
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->count(), 4);
    // Falling from the highest power; the coldest class has the highest.
    EXPECT_GT(line->at(0).y(), line->at(line->count() - 1).y());
    for (int i = 1; i < line->count(); ++i) EXPECT_LE(line->at(i).y(), line->at(i - 1).y());
    double hours = 0;
    for (int t = -100; t <= 100; ++t) hours += session->project().run.Kv_ClassHours(0, t);
    EXPECT_NEAR(line->at(line->count() - 1).x(), hours, 1e-6 * hours);
    Save(&w, "ResultWindow_Duration.png");
}

// "Varaktighet" shows the curve choice; a curve button draws its curve for
// its kind of day and puts the choice away. One kind of day offers the
// workday row only, without the day-type word. A right click on the bar
// chart opens the chart options; a bar under the pointer is described.
TEST_F(ResultWindowTest, TheDurationChoiceAndTheBarChartsMouse) {
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    ASSERT_NE(session->project().run.Pl_UserDayLast, 2);
    auto* panel = w.findChild<QWidget*>("TypeOfDuration");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    QTest::mouseClick(w.findChild<QPushButton*>("ViewDurationSelect"), Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(settings().Precentation_Mode_G, 3);
    const int curves[] = {544, 5370, 3336, 1050, 1010}, codes[] = {-1, 1, 0, -2, 4};
    int chosen = 99;
    QObject::connect(&w, &ResultWindow::durationCurveChosen, &w, [&chosen](int day, int type) {
        EXPECT_EQ(day, 1);
        chosen = type;
    });
    for (int i = 0; i < 5; ++i) {
        auto* v = w.findChild<QPushButton*>(QStringLiteral("TypeOfDurSelV_%1").arg(i));
        auto* h = w.findChild<QPushButton*>(QStringLiteral("TypeOfDurSelH_%1").arg(i));
        ASSERT_NE(v, nullptr);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(v->text().toStdString(), presenter.texts().Strings(curves[i]));
        EXPECT_FALSE(h->isVisible());
    }
    for (int i : {2, 4, 0}) {
        if (!panel->isVisible()) QTest::mouseClick(w.findChild<QPushButton*>("ViewDurationSelect"), Qt::LeftButton);
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("TypeOfDurSelV_%1").arg(i)), Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible()) << i;
        EXPECT_EQ(w.diagrams().Pl_DiagramType, codes[i]) << i;
        EXPECT_EQ(chosen, codes[i]) << i;
        EXPECT_EQ(w.diagrams().USERDAY_I, 1);
        EXPECT_TRUE(w.showsDiagram());
    }
    Save(&w, "ResultWindow_DurationChoice.png");

    QTest::mouseClick(w.findChild<QPushButton*>("ViewEnergyStapleSelect"), Qt::LeftButton);
    ASSERT_EQ(settings().Precentation_Mode_G, 1);
    QChartView* view = w.chartArea()->findChild<QChartView*>();
    EXPECT_EQ(w.findChild<OptionRes*>(), nullptr);
    QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->viewport()->rect().center());
    EXPECT_NE(w.findChild<OptionRes*>(), nullptr);

    auto* bars = qobject_cast<QAbstractBarSeries*>(ChartOf(w)->series().value(0));
    ASSERT_NE(bars, nullptr);
    QBarSet* set = bars->barSets().front();
    emit bars->hovered(true, 0, set);
    auto* box = w.findChild<QWidget*>("DescriptionBox");
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(w.findChild<QLabel*>("DescriptionBox_text_1")->text(), set->label());
    const QString value = w.findChild<QLabel*>("DescriptionBox_text_2")->text().replace(',', '.');
    EXPECT_TRUE(value.startsWith(QString::number(set->at(0), 'f', set->at(0) >= 100 ? 0 : 1))) << value.toStdString();
    emit bars->hovered(false, 0, set);
    EXPECT_FALSE(box->isVisible());
}

// A project whose climate file is missing: the session refuses to
// calculate, the window says why in its header and stores no bar, and once
// a calculation completes the line is gone.
TEST(ResultWindowFailedClimate, TheWindowSaysWhyTheResultsAreNotCurrent) {
    namespace fs = std::filesystem;
    const fs::path tmp = fs::temp_directory_path() / ("kd7-result-window-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    fs::create_directories(tmp);
    fs::copy(fs::path(KD7_SOURCE_DIR) / "data", tmp / "data", fs::copy_options::recursive);
    ASSERT_TRUE(fs::remove(tmp / "data" / "climate" / "klm" / "Stokholm.klm"));
    HeadlessOptions o = Quiet();
    o.dataDir = tmp / "data";
    o.site = 3;
    const auto session = MakeHeadlessSession(o);
    session->NewProject(KindDwelling);
    ASSERT_FALSE(session->project().results.ResultsCurrent);

    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    EXPECT_EQ(presenter.CalculationFinished(), -1);
    w.calculationFinished();
    const QLabel* why = w.findChild<QLabel*>("NotCurrentLabel");
    ASSERT_NE(why, nullptr);
    EXPECT_TRUE(why->isVisible());
    EXPECT_TRUE(why->text().contains("Stokholm.klm")) << why->text().toStdString();
    // The fixed part in the window's language, the reason after it.
    const std::string fixed = presenter.texts().Strings(14688);
    ASSERT_FALSE(fixed.empty());
    EXPECT_TRUE(why->text().startsWith(QString::fromStdString(fixed.substr(0, fixed.find("%1")))))
        << why->text().toStdString();
    Save(&w, "ResultWindow_FailedClimate.png");

    // The climate is there again: a new project calculates, and the line goes.
    fs::copy_file(fs::path(KD7_SOURCE_DIR) / "data" / "climate" / "klm" / "Stokholm.klm",
                  tmp / "data" / "climate" / "klm" / "Stokholm.klm");
    ASSERT_TRUE(session->NewProject(KindDwelling));
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    w.calculationFinished();
    EXPECT_FALSE(why->isVisible());
    fs::remove_all(tmp);
}

}  // namespace
}  // namespace kd7
