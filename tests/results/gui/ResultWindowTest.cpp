// The result window over a calculated default project: the numbers panel
// shows the presenter's figures, three stored sets draw as bars, the
// duration view draws a curve; screenshots of each go to the test output.
#include "output/HeadlessSession.h"
#include "output/ResultPresenter.h"
#include "results/gui/ResultWindow.h"
#include "settings/ProgramSettings.h"
#include "simulation/KD7module.h"

#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QSignalSpy>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QStackedBarSeries>

#include <gtest/gtest.h>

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

class ResultWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.NewProject(0));
        settings().StaplesPropESort = 1;
        settings().ResDecimals = 1;
        settings().Precentation_Mode_G = 1;
        settings().Precentation_Mode_D = 1;
    }
    ProgramSettings& settings() { return session.session().services().settings; }
    HeadlessSession session{Quiet()};
};

TEST_F(ResultWindowTest, NumbersPanelShowsThePresentersFigures) {
    ResultPresenter presenter(session.session());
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
    EXPECT_NE(w.valueLabel(3, 2)->text(), QString("0.0"));
    Save(w.numbersPanel(), "ResultWindow_Numbers.png");
    // G 0 comes to an end in the energy bars.
    w.setView(0, 1);
    EXPECT_EQ(settings().Precentation_Mode_G, 1);
}

TEST_F(ResultWindowTest, ThreeStoredSetsDrawAsBars) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropAutoStore = 1;
    ResultPresenter presenter(session.session());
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
}

TEST_F(ResultWindowTest, DurationViewDrawsTheHeatingCurve) {
    ResultPresenter presenter(session.session());
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.setView(3, 1);
    auto* line = qobject_cast<QLineSeries*>(ChartOf(w)->series().value(0));
    ASSERT_NE(line, nullptr);
    EXPECT_GT(line->count(), 4);
    // Falling from the highest power.
    EXPECT_GE(line->at(0).y(), line->at(line->count() - 1).y());
    Save(&w, "ResultWindow_Duration.png");
}

}  // namespace
}  // namespace kd7
