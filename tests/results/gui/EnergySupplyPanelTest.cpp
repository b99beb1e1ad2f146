// The result window's system view as a user meets it: the "System" button
// puts the energy-supply tables where the numbers stood, "Visa CO2 data" and
// the per-m² choice change what they show, and bought fuel that cannot be
// added up takes its diagram choice away. Expected texts are worked out by
// hand from the figures put into the last run's set.
#include "output/ResultPresenter.h"
#include "platform/UserDialogs.h"
#include "results/gui/ResultWindow.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"
#include "SupplyUnits.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTest>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace kd7 {
namespace {

HeadlessOptions Quiet() {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    return o;
}

void Put(Primärenergi& set, int unit, int kind, float rad, float vent, float tap) {
    set.Energy(0, 1, kind, unit, rad);
    set.Energy(0, 2, kind, unit, vent);
    set.Energy(0, 3, kind, unit, tap);
    set.Energy(0, 0, kind, unit, rad + vent + tap);
}

class EnergySupplyPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session->NewProject(0));
        KD7module& p = session->project();
        p.building.Bv_Totalyta = 200;
        // An oil boiler: m³ of 10 000 kWh at 9000 kr, 0.27 kg CO2 per kWh.
        Primärenergi set;
        test::AppendDefaultUnit(set);
        auto& oil = *set.Unit(1);
        oil.Name = "Panna";
        oil.Sort = "m3";
        oil.Energy = 10'000;
        oil.FuelCO2 = 0.27f;
        oil.Fuel.NameShort = "olja";
        oil.Price.SetValue(9000);
        Put(set, 1, 1, 32'000, 10'000, 10'000);
        Put(set, 1, 2, 30'000, 10'000, 10'000);
        Put(set, 1, 3, 3.4f, 1.2f, 1.3f);
        set.OkCalc = 1;
        p.run.SupplyRun.EnergySupply = set;
        settings().Precentation_Mode_G = 1;
        settings().Precentation_Mode_D = 1;
        settings().Precentation_Mode_PE = 1;
        settings().DecimalSign = ".";
    }
    ProgramSettings& settings() { return session->services().settings; }
    std::string text(const char* name) const {
        const QLabel* l = window->findChild<QLabel*>(name);
        return l ? l->text().toStdString() : std::string("(no ") + name + ")";
    }
    bool shown(const char* name) const {
        const QWidget* w = window->findChild<QWidget*>(name);
        return w && w->isVisible();
    }
    void open() {
        presenter = std::make_unique<ResultPresenter>(*session);
        window = std::make_unique<ResultWindow>(*presenter);
        window->resize(1366, 740);
        window->show();
    }
    void press(const char* name) {
        auto* b = window->findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        QApplication::processEvents();  // laid out, as on screen
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << name;
        // On the box itself: a check box answers only over its box and text.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
    }
    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(Quiet());
    std::unique_ptr<ResultPresenter> presenter;
    std::unique_ptr<ResultWindow> window;
};

TEST_F(EnergySupplyPanelTest, TheSystemViewShowsTheSupplyTablesInsteadOfTheNumbers) {
    open();
    EXPECT_FALSE(shown("EnergySupplyInSiff"));
    EXPECT_TRUE(shown("ViewResInSiff"));
    press("ViewSystemSelect");
    ASSERT_EQ(settings().Precentation_Mode_G, 6);
    EXPECT_TRUE(shown("EnergySupplyInSiff"));
    EXPECT_FALSE(shown("ViewResInSiff"));
    const TextTable& t = presenter->texts();
    EXPECT_EQ(text("DescriptLab1_0"), "Panna");
    EXPECT_EQ(text("ValueR1_0"), "30000 (32000) kWh");
    EXPECT_EQ(text("ValueSum1_0"), "50000 (52000) kWh");
    EXPECT_EQ(text("ValueR2_0"), "3.4 m3 olja");
    EXPECT_EQ(text("ValueR3_0"), "30 600 kr");  // 3.4 m³ × 9000 kr
    EXPECT_EQ(text("ValueSum3s"), "53 100 kr");  // 5.9 m³ × 9000 kr
    EXPECT_EQ(text("HeadLable_0"), t.Strings(4330));
    EXPECT_EQ(text("PrimEnergyMessage"), t.Strings(4331));
    for (const char* warning : {"Underprod_0", "Underprod_1", "Underprod_2"}) EXPECT_FALSE(shown(warning));
    EXPECT_TRUE(shown("ValueR2s"));
    QApplication::processEvents();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(window->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/ResultWindow_SupplyPanel.png"));
    // Another view brings the numbers back.
    press("ViewEnergyStapleSelect");
    EXPECT_FALSE(shown("EnergySupplyInSiff"));
    EXPECT_TRUE(shown("ViewResInSiff"));
}

// The system view's produced-heat bars stand on a value axis of round steps
// (1, 2 or 5 times a power of ten) from 0 to the first step above the
// highest bar: Qt's own five ticks once read 8929.9 and 17859.8.
TEST_F(EnergySupplyPanelTest, TheSystemViewsValueAxisHasRoundSteps) {
    open();
    press("ViewSystemSelect");
    ASSERT_EQ(settings().Precentation_Mode_G, 6);
    QChartView* view = window->chartView();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->chart(), nullptr);
    const auto axes = view->chart()->axes(Qt::Vertical);
    ASSERT_EQ(axes.size(), 1);
    auto* y = qobject_cast<QValueAxis*>(axes.front());
    ASSERT_NE(y, nullptr);
    double highest = 0;
    for (QAbstractSeries* s : view->chart()->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
            for (int i = 0; i < bars->barSets().front()->count(); ++i) {
                double sum = 0;
                for (QBarSet* set : bars->barSets()) sum += set->at(i);
                highest = std::max(highest, sum);
            }
    ASSERT_GT(highest, 0);
    EXPECT_EQ(y->min(), 0);
    ASSERT_GE(y->tickCount(), 2);
    const double step = (y->max() - y->min()) / (y->tickCount() - 1);
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-9 || std::fabs(mantissa - 2) < 1e-9 || std::fabs(mantissa - 5) < 1e-9)
        << step;
    EXPECT_GE(y->max(), highest);
    EXPECT_LT(y->max() - step, highest);
}

// In the result window at the size the program's main window first gives
// it, and on a small laptop screen, the system view's tables, its choice of
// figure and its chart lie side by side: none covers another, and no choice
// is cut short.
TEST_F(EnergySupplyPanelTest, TheSystemViewsTablesChoicesAndChartDoNotOverlap) {
    open();
    press("ViewSystemSelect");
    ASSERT_EQ(settings().Precentation_Mode_G, 6);
    for (const QSize size : {QSize(900, 640), QSize(1000, 640), QSize(1340, 640)}) {
        SCOPED_TRACE(std::to_string(size.width()));
        window->resize(size);
        QApplication::processEvents();
        const auto at = [this](const QWidget* w) { return QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()); };
        auto* tables = window->findChild<QWidget*>("EnergySupplyInSiff");
        auto* options = window->findChild<QWidget*>("HeatProductionOptions");
        ASSERT_TRUE(tables && options);
        ASSERT_TRUE(tables->isVisible() && options->isVisible());
        EXPECT_FALSE(at(tables).intersects(at(options))) << at(tables).right() << " " << at(options).left();
        EXPECT_FALSE(at(tables).intersects(at(window->chartView())));
        const auto radios = options->findChildren<QRadioButton*>();
        ASSERT_EQ(radios.size(), 6);
        for (QRadioButton* r : radios) {
            EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
            for (QRadioButton* other : radios) {
                if (other != r) {
                    EXPECT_FALSE(at(r).intersects(at(other))) << r->text().toStdString();
                }
            }
        }
    }
}

TEST_F(EnergySupplyPanelTest, CarbonDioxideAndPerSquareMetreChoicesRefillTheTables) {
    open();
    press("ViewSystemSelect");
    const TextTable& t = presenter->texts();
    press("CO2show");
    // 3.4 m³ × 10 000 kWh/m³ × 0.27 kg/kWh = 9180 kg.
    EXPECT_EQ(text("ValueR2_0"), "9.18 ton co²");
    EXPECT_EQ(text("HeadLable_1"), t.Strings(15624));
    EXPECT_EQ(text("DescriptLab2Sum"), t.Strings(15625));
    press("PerM2_1");
    EXPECT_EQ(text("ValueR2_0"), "46 kg co²/m²");  // 9180 / 200 m²
    EXPECT_EQ(text("ValueR1_0"), "150.0 (160.0) kWh/m²");
    EXPECT_EQ(text("ValueR1s"), "150 kWh/m²");
    press("CO2show");
    EXPECT_EQ(text("ValueR2_0"), "0.0170 m3 olja/m²");
    EXPECT_EQ(text("HeadLable_1"), t.Strings(4341));
    press("PerM2_0");
    EXPECT_EQ(text("ValueR1_0"), "30000 (32000) kWh");
}

TEST_F(EnergySupplyPanelTest, FuelInTwoQuantityUnitsTakesAwayTheFuelDiagram) {
    auto& set = session->project().run.SupplyRun.EnergySupply;
    test::AppendDefaultUnit(set);
    auto& pellets = *set.Unit(2);
    pellets.Name = "Pelletspanna";
    pellets.Sort = "ton";
    pellets.Price.SetValue(2500);
    Put(set, 2, 2, 1000, 0, 0);
    Put(set, 2, 3, 0.2f, 0, 0);
    settings().Precentation_Mode_PE = 2;
    open();
    press("ViewSystemSelect");
    auto* fuel = window->findChild<QRadioButton*>("Graf_2");
    ASSERT_NE(fuel, nullptr);
    EXPECT_FALSE(fuel->isEnabled());
    EXPECT_TRUE(window->findChild<QRadioButton*>("Graf_3")->isChecked());
    EXPECT_EQ(settings().Precentation_Mode_PE, 3);
    EXPECT_FALSE(shown("ValueR2s"));
    EXPECT_FALSE(shown("DescriptLab2Sum"));
    EXPECT_EQ(text("DescriptLab2_1"), "Pelletspanna");
    EXPECT_EQ(text("ValueR3_1"), "500 kr");  // 0.2 ton × 2500 kr
    EXPECT_EQ(text("ValueR3s"), "31 100 kr");
    // The same quantity unit again: the fuel diagram can be chosen once more.
    set.Unit(2)->Sort = "m3";
    window->refresh();
    EXPECT_TRUE(fuel->isEnabled());
    EXPECT_TRUE(shown("ValueR2s"));
    EXPECT_EQ(text("ValueR2s"), "3.6 m3");
}

// A row for every unit, beyond nine too; rows of units that are gone are put away.
TEST_F(EnergySupplyPanelTest, ARowForEachUnitOfTheLastRun) {
    auto& set = session->project().run.SupplyRun.EnergySupply;
    while (set.UnitNr < 12) test::AppendDefaultUnit(set);
    set.Unit(12)->Name = "Tolfte";
    open();
    press("ViewSystemSelect");
    for (const char* row : {"DescriptLab1_11", "DescriptLab2_11", "DescriptLab3_11", "ValueSum3_11"})
        EXPECT_TRUE(shown(row)) << row;
    EXPECT_EQ(text("DescriptLab3_11"), "Tolfte");
    EXPECT_EQ(text("ValueSum1_11"), "- - -");  // it produced nothing
    set.UnitNr = 1;
    window->refresh();
    EXPECT_TRUE(shown("DescriptLab1_0"));
    for (const char* row : {"DescriptLab1_1", "ValueR2_1", "DescriptLab3_11", "ValueSum3_11"})
        EXPECT_FALSE(shown(row)) << row;
    EXPECT_EQ(text("ValueSum1s"), "50000 kWh");
}

TEST_F(EnergySupplyPanelTest, AHeatDeficitIsToldInRedOverEveryTable) {
    session->project().run.SupplyRun.EnergySupply.OkCalc = 0;
    open();
    press("ViewSystemSelect");
    EXPECT_EQ(text("PrimEnergyMessage"), presenter->texts().Strings(4335));
    EXPECT_TRUE(window->findChild<QLabel*>("PrimEnergyMessage")->styleSheet().contains("#c00000"));
    for (const char* warning : {"Underprod_0", "Underprod_1", "Underprod_2"}) {
        EXPECT_TRUE(shown(warning)) << warning;
        EXPECT_EQ(text(warning), presenter->texts().Strings(4350));
    }
    EXPECT_EQ(text("ValueR1s"), "30000 (32000) kWh");
}

// A unit missing from the set ends the fill: told once with the reason,
// and the tables keep what they showed.
TEST(EnergySupplyPanelFailure, AFailedFillIsToldAndTheTablesStay) {
    ScriptedUserDialogs ui;
    HeadlessOptions o = Quiet();
    o.dialogs = &ui;
    const auto session = MakeHeadlessSession(o);
    ASSERT_TRUE(session->NewProject(0));
    session->services().settings.Precentation_Mode_G = 6;
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.show();
    const QLabel* name = w.findChild<QLabel*>("DescriptLab1_0");
    ASSERT_NE(name, nullptr);
    const QString before = name->text();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_TRUE(ui.said().empty());
    auto& set = session->project().run.SupplyRun.EnergySupply;
    set.Unit(1)->Name = "changed";
    set.Unit(1, nullptr);
    w.refresh();
    ASSERT_EQ(ui.said().size(), 1u);
    const TextTable& t = presenter.texts();
    EXPECT_EQ(ui.said().front().title, t.Strings(15167));
    EXPECT_EQ(ui.said().front().text.rfind(t.Strings(1307), 0), 0u) << ui.said().front().text;
    EXPECT_GT(ui.said().front().text.size(), t.Strings(1307).size());  // the reason follows
    EXPECT_EQ(name->text(), before);
}

// Over a real calculation the units together produced what the building
// needed: the heat the year's results give for the floor area.
TEST(EnergySupplyPanelRun, TheProducedHeatAddsUpToTheBuildingsHeatNeed) {
    auto session = MakeHeadlessSession(Quiet());
    ASSERT_TRUE(session->NewProject(0));
    const KD7module& p = session->project();
    ASSERT_TRUE(p.results.ResultsCurrent);
    session->services().settings.Precentation_Mode_G = 6;
    ResultPresenter presenter(*session);
    ResultWindow w(presenter);
    w.show();
    const QLabel* total = w.findChild<QLabel*>("ValueSum1s");
    ASSERT_NE(total, nullptr);
    ASSERT_TRUE(total->isVisible());
    // Year heat need in Wh/m² times the floor area, in kWh.
    const double need = p.results.YearResultSet.TotalHeat()->Ene(0) * p.building.Bv_Totalyta / 1000;
    ASSERT_GT(need, 0);
    const QString shown = total->text().section(' ', 0, 0);
    bool ok = false;
    const double produced = shown.toDouble(&ok);
    ASSERT_TRUE(ok) << total->text().toStdString();
    EXPECT_NEAR(produced, need, 0.005 * need) << total->text().toStdString();
    // The run covered the need, and the panel says so.
    ASSERT_TRUE(presenter.HeatProductionSufficient());
    EXPECT_EQ(w.findChild<QLabel*>("PrimEnergyMessage")->text().toStdString(), presenter.texts().Strings(4331));
    EXPECT_FALSE(w.findChild<QLabel*>("Underprod_0")->isVisible());
}

}  // namespace
}  // namespace kd7
