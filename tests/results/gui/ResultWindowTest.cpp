// The result window over a calculated default project: the numbers panel
// shows the presenter's figures, three stored sets draw as bars, the
// duration view draws a curve; screenshots of each go to the test output.
#include "session/HeadlessSession.h"
#include "platform/UserDialogs.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "output/ResultPresenter.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/BarPanels.h"
#include "results/StoredResultSets.h"
#include "results/gui/charts/OptionRes.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <QDir>
#include <QToolButton>
#include <QRadioButton>
#include <QEnterEvent>
#include <QClipboard>
#include <QCheckBox>
#include <QFrame>
#include <QAbstractButton>
#include <QTimer>
#include <QListWidget>
#include <QLineEdit>
#include <QDialog>
#include <QComboBox>
#include <QApplication>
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
#include <QtCharts/QValueAxis>
#include <QtCharts/QStackedBarSeries>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

// The legend of the bar chart names the uses the bars draw: with the
// setting "always show the cooling" on and no stored set holding any
// cooling, "Cool" had an entry and no segment. Each entry's bar set holds
// a figure other than 0, and a use with one is never left out.
TEST_F(ResultWindowTest, TheBarLegendNamesOnlyTheUsesTheBarsDraw) {
    settings().StaplesPropNrOfCol = 2;
    settings().StaplesPropAutoStore = 1;
    settings().StaplesPropShowInternalElec = 0;
    settings().StaplesPropCool = -1;
    ResultPresenter presenter(*session);
    for (int bar = 1; bar <= 2; ++bar) {
        settings().StaplesPropAutoStoreInCol = bar;
        presenter.CalculationFinished();
    }
    const std::string cool = presenter.texts().Strings(7018), heat = presenter.texts().Strings(7016);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    auto legend = [&] {
        w.refresh();
        std::vector<std::string> names;
        auto* bars = qobject_cast<QAbstractBarSeries*>(ChartOf(w)->series().value(0));
        EXPECT_NE(bars, nullptr);
        if (!bars) return names;
        for (QBarSet* set : bars->barSets()) {
            names.push_back(set->label().toStdString());
            bool drawn = false;
            for (int i = 0; i < set->count(); ++i) drawn = drawn || set->at(i) != 0;
            EXPECT_TRUE(drawn) << names.back();
        }
        return names;
    };
    // Both sets hold 3 kWh/m² of cooling shown as cooling: it is drawn and named.
    for (int bar = 1; bar <= 2; ++bar) {
        presenter.bars().StoredData(bar, 6) = 1;
        presenter.bars().StoredData(bar, 8) = 3000;
    }
    std::vector<std::string> names = legend();
    EXPECT_NE(std::find(names.begin(), names.end(), cool), names.end());
    // A set shown as cooling-machine electricity (factor 2.5) and one
    // without a cooling share: no cooling bar, no entry for it.
    presenter.bars().StoredData(1, 6) = 2.5f;
    presenter.bars().StoredData(2, 6) = 0;
    names = legend();
    EXPECT_EQ(std::find(names.begin(), names.end(), cool), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), heat), names.end());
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
    auto* durationButton = w.findChild<QPushButton*>("ViewDurationSelect");
    const int viewBefore = settings().Precentation_Mode_G;
    ASSERT_NE(viewBefore, 3);
    // The pointer over the button offers the curves as its click does.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), durationButton->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(durationButton, &enter);
    EXPECT_TRUE(panel->isVisible());
    panel->hide();
    QTest::mouseClick(durationButton, Qt::LeftButton);
    EXPECT_TRUE(panel->isVisible());
    // Only offered: the view changes when a curve is chosen.
    EXPECT_EQ(settings().Precentation_Mode_G, viewBefore);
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
        EXPECT_EQ(settings().Precentation_Mode_G, 3);
    }
    Save(&w, "ResultWindow_DurationChoice.png");

    auto* type = w.findChild<QComboBox*>("DiagramType");
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->currentData().toInt(), codes[0]);
    QTest::mouseClick(w.findChild<QPushButton*>("ViewEnergyStapleSelect"), Qt::LeftButton);
    ASSERT_EQ(settings().Precentation_Mode_G, 1);
    // Over the bars the diagram-type box names the chart, no diagram (it said the last one chosen).
    EXPECT_EQ(type->currentData().toInt(), 99) << type->currentText().toStdString();
    EXPECT_FALSE(w.showsDiagram());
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
    // The bar's figure with four significant digits and at least the result
    // decimals, then the unit of the view: never the chart's six decimals.
    const std::string sign = settings().DecimalSign;
    const std::string expected = FigureUnderPointer(set->at(0), presenter.View().ResDecimals, sign.empty() ? '.' : sign[0]) +
                                 " " + presenter.Numbers().unitText;
    EXPECT_EQ(w.findChild<QLabel*>("DescriptionBox_text_2")->text().toStdString(), expected);
    // Within four significant digits of the bar's figure.
    const QString shown = w.findChild<QLabel*>("DescriptionBox_text_2")->text().section(' ', 0, 0).replace(',', '.');
    EXPECT_NEAR(shown.toDouble(), set->at(0), 5e-4 * std::abs(set->at(0)) + 1e-6) << shown.toStdString();
    EXPECT_NE(presenter.Numbers().unitText, "");
    emit bars->hovered(false, 0, set);
    EXPECT_FALSE(box->isVisible());
    // With the help box in diagrams not chosen, the pointer over a bar shows none.
    presenter.showHelpGraph = false;
    emit bars->hovered(true, 0, set);
    EXPECT_FALSE(box->isVisible());
    presenter.showHelpGraph = true;
    emit bars->hovered(true, 0, set);
    EXPECT_TRUE(box->isVisible());
}

// A row's help button opens the help panel with that row's text; the
// net-need rows explain energy or power as the panel shows; Close, or a
// click on the panel, puts it away.
TEST_F(ResultWindowTest, RowHelpButtonsOpenTheHelpPanel) {
    settings().ShowBuildingNetNeed = 1;
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    const TextTable& t = presenter.texts();
    auto* panel = w.findChild<QWidget*>("HelpMenu");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->isVisible());
    auto text = [&w] { return w.findChild<QLabel*>("HelpText_0")->text().toStdString(); };
    const struct {
        const char* button;
        std::string expected;
    } cases[] = {{"HelpE_3", t.Strings(2895) + "\n" + t.Strings(3230)},
                 {"HelpE_2", t.Strings(2912)},
                 {"HelpE_37", t.Strings(7598)},
                 {"HelpE_21", t.Strings(19651)},  // the regulation row, once "No help text for this field."
                 {"Help_N_0", t.Strings(2905) + "\n" + t.Strings(3230)}};  // the energy view
    for (const auto& k : cases) {
        SCOPED_TRACE(k.button);
        auto* b = w.findChild<QToolButton*>(k.button);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(b->isVisible());
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(w.findChild<QLabel*>("HelpText_1")->text().toStdString(), t.Strings(7046));
        EXPECT_EQ(text(), k.expected);
        QTest::mouseClick(w.findChild<QPushButton*>("HelpCancel"), Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
    }
    // The button stands right of the row's figures, within the panel.
    auto* help = w.findChild<QToolButton*>("HelpE_3");
    const QWidget* total = w.findChild<QLabel*>("Restot_E_3");
    EXPECT_GT(help->geometry().left(), total->geometry().right());
    EXPECT_LE(help->geometry().right(), help->parentWidget()->width());
    // A row without help of its own says so.
    EXPECT_EQ(RowHelpText(20, t), t.Strings(302));
    QTest::mouseClick(w.findChild<QToolButton*>("HelpE_0"), Qt::LeftButton);
    ASSERT_TRUE(panel->isVisible());
    QTest::mouseClick(w.findChild<QLabel*>("HelpText_0"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
}

// The system view's diagram is chosen with its options: produced heat,
// bought fuel, cost or CO2, for the whole building or per m².
TEST_F(ResultWindowTest, TheSystemViewsDiagramFollowsItsOptions) {
    KD7module& p = session->project();
    p.building.Bv_Totalyta = 200;
    auto& set = p.run.SupplyRun.EnergySupply;
    ASSERT_GE(set.UnitNr, 1);
    for (int i = 1; i <= set.UnitNr; ++i) set.Unit(i)->Use = i == 1 ? 1 : 0;
    const float produced[] = {20'000, 10'000, 5'000};  // kWh radiators, ventilation, hot water
    for (int j = 1; j <= 3; ++j) set.Energy(0, j, 2, 1, produced[j - 1]);
    settings().Precentation_Mode_PE = 1;
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    auto* options = w.findChild<QWidget*>("HeatProductionOptions");
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->isVisible());
    QTest::mouseClick(w.findChild<QPushButton*>("ViewSystemSelect"), Qt::LeftButton);
    ASSERT_EQ(settings().Precentation_Mode_G, 6);
    EXPECT_TRUE(options->isVisible());
    auto button = [&w](const char* name) { return w.findChild<QRadioButton*>(name); };
    const TextTable& t = presenter.texts();
    EXPECT_TRUE(button("Graf_1")->isChecked());
    EXPECT_EQ(button("Graf_1")->text().toStdString(), t.Strings(4343));
    EXPECT_EQ(button("Graf_4")->text(), QString("CO2 [kg]"));
    auto axisTitle = [&w] {
        const auto axes = ChartOf(w)->axes(Qt::Vertical);
        return axes.isEmpty() ? std::string() : axes.front()->titleText().toStdString();
    };
    auto firstBar = [&w] {
        auto* bars = qobject_cast<QAbstractBarSeries*>(ChartOf(w)->series().value(0));
        return bars && !bars->barSets().isEmpty() && bars->barSets().front()->count() > 0 ? bars->barSets().front()->at(0)
                                                                                         : -1.0;
    };
    EXPECT_EQ(axisTitle(), t.Strings(4340) + " [kWh]");
    EXPECT_DOUBLE_EQ(firstBar(), 20'000);
    QTest::mouseClick(button("PerM2_1"), Qt::LeftButton);
    EXPECT_TRUE(presenter.heatProductionPerM2);
    EXPECT_EQ(axisTitle(), t.Strings(4340) + " [kWh/m²]");
    EXPECT_DOUBLE_EQ(firstBar(), 100);  // 20 000 kWh / 200 m²
    EXPECT_TRUE(button("Graf_1")->text().contains("kWh/m²"));
    EXPECT_TRUE(button("Graf_3")->text().contains("kr/m²"));
    EXPECT_EQ(button("Graf_4")->text(), QString("CO2 [kg/m²]"));
    QTest::mouseClick(button("Graf_3"), Qt::LeftButton);
    EXPECT_EQ(settings().Precentation_Mode_PE, 3);
    EXPECT_EQ(axisTitle(), t.Strings(4342) + " [kr/m²]");
    QTest::mouseClick(button("PerM2_0"), Qt::LeftButton);
    EXPECT_EQ(axisTitle(), t.Strings(4342) + " [kr]");
    EXPECT_EQ(button("Graf_3")->text().toStdString(), t.Strings(4345));
    QApplication::processEvents();
    Save(&w, "ResultWindow_SystemView.png");
    // Another view puts the options away.
    QTest::mouseClick(w.findChild<QPushButton*>("ViewEnergyStapleSelect"), Qt::LeftButton);
    EXPECT_FALSE(options->isVisible());
}

// A fill or refresh that fails is told with the reason, once, and the
// window keeps what it had shown.
TEST(ResultWindowFailures, AFailedFillIsToldAndTheRowsStay) {
    ScriptedUserDialogs ui;
    HeadlessOptions o = Quiet();
    o.dialogs = &ui;
    const auto session = MakeHeadlessSession(o);
    ASSERT_TRUE(session->NewProject(0));
    session->services().settings.Precentation_Mode_G = 1;
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    ASSERT_TRUE(ui.said().empty());
    const TextTable& t = presenter.texts();
    // A list entry beyond the stored sets (there are 25): its bar cannot be read.
    auto* list = w.findChild<QComboBox*>("SERIE");
    ASSERT_NE(list, nullptr);
    while (list->count() < 40) list->addItem(QStringLiteral("x"));
    const QString shown = w.valueLabel(3, 2)->text();
    ASSERT_FALSE(shown.isEmpty());
    ASSERT_TRUE(ui.said().empty());
    list->setCurrentIndex(39);
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said().front().title, t.Strings(15167));
    EXPECT_EQ(ui.said().front().text.rfind(t.Strings(1307), 0), 0u) << ui.said().front().text;
    EXPECT_GT(ui.said().front().text.size(), t.Strings(1307).size());  // the reason follows
    EXPECT_EQ(w.valueLabel(3, 2)->text(), shown);
    // The next refresh goes through without a word.
    w.refresh();
    EXPECT_EQ(ui.said().size(), 1u);
}

// "Copy bars" puts the figure table on the clipboard straight away: no
// message box stands before it.
TEST(ResultWindowFailures, CopyBarsCopiesWithoutAMessage) {
    ScriptedUserDialogs ui;
    HeadlessOptions o = Quiet();
    o.dialogs = &ui;
    const auto session = MakeHeadlessSession(o);
    ASSERT_TRUE(session->NewProject(0));
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    QApplication::clipboard()->clear();
    QTest::mouseClick(w.findChild<QPushButton*>("CopyFigures"), Qt::LeftButton);
    EXPECT_TRUE(ui.said().empty());
    const std::string copied = QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(copied.rfind(presenter.texts().Strings(2786) + "\n", 0), 0u) << copied.substr(0, 80);
}

// Clicks, in the bar-choice panel once it is up, the buttons named; a panel
// that does not come up fails the test and closes whatever dialog is open.
void PressInBarChoice(std::vector<QString> names) {
    QTimer::singleShot(0, [names] {
        QWidget* panel = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == "witchsaple" && t->isVisible()) panel = t;
        if (!panel) {
            ADD_FAILURE() << "no bar-choice panel";
            for (QWidget* t : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(t); d && d->isVisible()) d->reject();
            return;
        }
        for (const QString& n : names) {
            auto* b = panel->findChild<QAbstractButton*>(n);
            if (!b || !b->isVisible()) {
                ADD_FAILURE() << "no button " << n.toStdString();
                qobject_cast<QDialog*>(panel)->reject();
                return;
            }
            QTest::mouseClick(b, Qt::LeftButton);
        }
    });
}

// After a load with three bars and no automatic bar the run asks: a name
// button stores into its bar; with the box ticked, a name button marks the
// bar and OK makes it the automatic one; a panel closed with the box ticked
// and nothing marked stores nothing and says so.
TEST_F(ResultWindowTest, TheBarChoicePanelStoresWhereTheUserPoints) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropAutoStore = 0;
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    const float heat = 75'000;  // 49 000 + 26 000 Wh/m²
    PressInBarChoice({"StapleName_1"});
    w.calculationFinished();
    EXPECT_FLOAT_EQ(presenter.bars().StoredData(2, 7), heat);
    EXPECT_EQ(presenter.Pl_ProjectBar, 2);
    EXPECT_EQ(settings().StaplesPropAutoStore, 0);

    PressInBarChoice({"AutoGraphSelect", "StapleName_2", "witchsaple_ok"});
    w.calculationFinished();
    EXPECT_FLOAT_EQ(presenter.bars().StoredData(3, 7), heat);
    EXPECT_EQ(settings().StaplesPropAutoStore, 1);
    EXPECT_EQ(settings().StaplesPropAutoStoreInCol, 3);
    // From now on bar 3 without a question (a question would fail: no one answers).
    presenter.bars().StoredData(3, 7) = 0;
    w.calculationFinished();
    EXPECT_FLOAT_EQ(presenter.bars().StoredData(3, 7), heat);

    settings().StaplesPropAutoStore = 0;
    presenter.ProjectLoaded();
    presenter.bars().StoredData(1, 7) = 0;
    PressInBarChoice({"AutoGraphSelect", "witchsaple_ok"});
    w.calculationFinished();
    EXPECT_EQ(presenter.bars().StoredData(1, 7), 0);
    EXPECT_EQ(presenter.Pl_ProjectBar, -1);
}

// A right click on the bar list opens the name panel over the window: an
// entry chosen is told by number, what is typed renames it at once, OK
// gives the bars their new names and Cancel keeps the old ones; bar 0 keeps
// its own name.
TEST_F(ResultWindowTest, RightClickOnTheBarListRenamesTheBars) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropAutoStore = 1;
    ResultPresenter presenter(*session);
    const char* names[] = {"Zero", "A", "B", "C"};
    for (int bar = 0; bar <= 3; ++bar) presenter.bars().SetStaplename(bar, names[bar]);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    auto* list = w.findChild<QComboBox*>("SERIE");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    QFrame* panel = w.barPanels().namePanel();
    auto* entries = panel->findChild<QListWidget*>("EditName_List");
    auto* text = panel->findChild<QLineEdit*>("EditName_Text");
    auto* desc = panel->findChild<QLabel*>("EditName_Desc");
    ASSERT_TRUE(entries && text && desc);
    for (const char* button : {"EditName_Cancel", "EditName_Ok"}) {
        EXPECT_FALSE(panel->isVisible());
        QTest::mouseClick(list, Qt::RightButton);
        ASSERT_TRUE(panel->isVisible()) << button;
        ASSERT_EQ(entries->count(), 3);
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, entries->visualItemRect(entries->item(1)).center());
        EXPECT_EQ(desc->text(), "Rename bar no. 2");
        EXPECT_EQ(text->text(), "B");
        text->setFocus();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(text, "Better windows");
        EXPECT_EQ(entries->item(1)->text(), "Better windows");
        QTest::mouseClick(panel->findChild<QPushButton*>(button), Qt::LeftButton);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(presenter.bars().Staplename(2), std::string(button) == "EditName_Ok" ? "Better windows" : "B");
    }
    EXPECT_EQ(list->itemText(1), "Better windows");
    EXPECT_EQ(presenter.bars().Staplename(1), "A");
    EXPECT_EQ(presenter.bars().Staplename(0), "Zero");
}

// A bar clicked in the chart opens the copy panel: one button a bar, its
// own disabled; a button copies the bar's figures onto that bar, whose name
// stays; untouched, the panel goes after five seconds.
TEST_F(ResultWindowTest, AClickedBarCopiesOntoAnother) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropAutoStore = 1;
    settings().StaplesPropAutoStoreInCol = 1;
    ResultPresenter presenter(*session);
    presenter.CalculationFinished();
    const char* names[] = {"A", "B", "C"};
    for (int bar = 1; bar <= 3; ++bar) presenter.bars().SetStaplename(bar, names[bar - 1]);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    QFrame* panel = w.barPanels().copyPanel();
    auto clickBar = [&](int index) {
        auto* bars = qobject_cast<QAbstractBarSeries*>(ChartOf(w)->series().value(0));
        ASSERT_NE(bars, nullptr);
        emit bars->clicked(index, bars->barSets().front());
    };
    clickBar(0);
    ASSERT_TRUE(panel->isVisible());
    for (int i = 0; i < 12; ++i) {
        auto* b = panel->findChild<QPushButton*>(QStringLiteral("Flytta_%1").arg(i));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isVisible(), i < 3) << i;
        EXPECT_EQ(b->isEnabled(), i == 1 || i == 2) << i;
        if (i < 3) { EXPECT_EQ(b->text().toStdString(), names[i]); }
    }
    QTest::mouseClick(panel->findChild<QPushButton*>("Flytta_2"), Qt::LeftButton);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(presenter.bars().StoredData(3, 7), 75'000);
    EXPECT_FLOAT_EQ(presenter.bars().StoredDataMem(3, 3, 4), 49'000);
    EXPECT_EQ(presenter.bars().Staplename(3), "C");

    clickBar(1);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_FALSE(panel->findChild<QPushButton*>("Flytta_1")->isEnabled());
    QTest::qWait(4000);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 2500));
    EXPECT_EQ(StapelValue(presenter.bars(), 2), 0);
}

// The energy and power buttons store the results anew into the automatic
// bar; the system view stores nothing.
TEST_F(ResultWindowTest, TheBarViewButtonsStoreTheResultsAnew) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropAutoStore = 1;
    settings().StaplesPropAutoStoreInCol = 2;
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    for (const char* button : {"ViewSystemSelect", "ViewPowerStapleSelect", "ViewEnergyStapleSelect"}) {
        presenter.bars().StoredData(2, 7) = 0;
        QTest::mouseClick(w.findChild<QPushButton*>(button), Qt::LeftButton);
        EXPECT_FLOAT_EQ(presenter.bars().StoredData(2, 7), std::string(button) == "ViewSystemSelect" ? 0 : 75'000)
            << button;
    }
}

// "Show stored heat" runs the project again with the sun's and the
// persons' gains shown as stored heat: the plain presentation moves s × d
// of the solar gain from the night part into the day part, the stored-heat
// one does not, so the day's solar energy falls and the night's rises;
// unticked, the run gives the plain figures again.
TEST_F(ResultWindowTest, TheStoredHeatBoxRunsTheProjectAgain) {
    session->Calculate("test", 1);
    const auto& totals = session->project().results.PersonSolarTotals;
    const float plainDay = totals(1, 8, 1), plainNight = totals(1, 8, 2);
    ASSERT_GT(plainDay, 0);
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.resize(1100, 760);
    w.show();
    auto* box = w.findChild<QCheckBox*>("ViewInput");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisibleTo(&w));
    EXPECT_EQ(box->text(), "Show stored heat");
    EXPECT_FALSE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));  // on the tick box
    EXPECT_EQ(session->project().results.ShowStoredHeat, 1);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_LT(totals(1, 8, 1), plainDay * 0.99f);
    EXPECT_GT(totals(1, 8, 2), plainNight * 1.01f);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    EXPECT_EQ(session->project().results.ShowStoredHeat, 0);
    EXPECT_FLOAT_EQ(totals(1, 8, 1), plainDay);
    EXPECT_FLOAT_EQ(totals(1, 8, 2), plainNight);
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
