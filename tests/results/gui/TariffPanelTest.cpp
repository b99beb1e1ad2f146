// The system view's tariff panel: the pointer on a unit's cost tells its
// district-heating tariff for five seconds; "Ändra taxa" edits the
// project's tariff and calculates again, "Kopiera" copies the tariff's
// calculation.
#include "analysis/gui/Fjarrvarmetaxa_man.h"
#include "output/ResultPresenter.h"
#include "output/SupplyTariffInfo.h"
#include "platform/UserDialogs.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/TariffPanel.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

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

void PointAt(QWidget* cell) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(cell, &enter);
}

// Unit 1 priced by the power tariff with figures of a run, unit 2 (when
// the default set has one) by a fixed price.
class TariffPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session->NewProject(0));
        session->services().settings.DecimalSign = ",";
        for (Primärenergi* set : {&project(), &run()}) {
            ASSERT_GE(set->UnitNr, 1);
            set->Unit(1)->Price.TaxeSystem = 1;
            for (int i = 2; i <= set->UnitNr; ++i) set->Unit(i)->Price.TaxeSystem = 0;
        }
        Taxesystem_man_Class& t = run().Unit(1)->Price.Taxa;
        t.HögstaEffekt = 12.34f;
        t.FastKostnad = 1500;
        t.EffektKostnad = 2400.4f;
        t.EnergiKostnad = 9876.5f;
        presenter = std::make_unique<ResultPresenter>(*session);
        w = std::make_unique<ResultWindow>(*presenter);
        w->resize(1100, 760);
        w->show();
        QTest::mouseClick(w->findChild<QPushButton*>("ViewSystemSelect"), Qt::LeftButton);
        ASSERT_EQ(session->services().settings.Precentation_Mode_G, 6);
        // The supply panel's cost cells of units 1 and 2.
        auto* supply = w->findChild<QWidget*>("EnergySupplyInSiff");
        ASSERT_NE(supply, nullptr);
        ASSERT_TRUE(supply->isVisible());
        for (int i = 0; i < 2; ++i) cells[i] = supply->findChild<QLabel*>(QStringLiteral("ValueSum3_%1").arg(i));
        ASSERT_NE(cells[0], nullptr);
    }
    Primärenergi& project() { return session->project().supply.EnergySupply; }
    Primärenergi& run() { return session->project().run.SupplyRun.EnergySupply; }
    TariffPanel& panel() { return w->tariffPanel(); }

    std::unique_ptr<ProjectSession> session = MakeHeadlessSession(Quiet());
    std::unique_ptr<ResultPresenter> presenter;
    std::unique_ptr<ResultWindow> w;
    QLabel* cells[2] = {};
};

TEST_F(TariffPanelTest, ThePointerOnATariffUnitsCostTellsTheTariffForFiveSeconds) {
    PointAt(cells[0]);
    ASSERT_TRUE(panel().isVisible());
    EXPECT_EQ(panel().tariffUnit(), 1);
    // 12.34 kW to one decimal, the fees in whole kronor, the decimal comma of the settings.
    const TextTable& t = presenter->texts();
    EXPECT_EQ(panel().findChild<QLabel*>("DescribeTaxa_Label")->text().toStdString(),
              t.Strings(15648) + " = 12,3 kW " + t.Strings(15649) + " = 1500 kr  " + t.Strings(15650) + " = 2400 kr  " +
                  t.Strings(15651) + " = 9877 kr ");
    // Below the cell.
    EXPECT_GT(panel().mapTo(w.get(), QPoint(0, 0)).y(), cells[0]->mapTo(w.get(), QPoint(0, 0)).y());
    QTimer* timer = panel().hideTimer();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 5000);
    EXPECT_TRUE(timer->isSingleShot());
    timer->start(1);
    QTRY_VERIFY(!panel().isVisible());
}

TEST_F(TariffPanelTest, APriceOrAUnitWithoutATariffShowsNothing) {
    if (run().UnitNr >= 2) {
        ASSERT_NE(cells[1], nullptr);
        PointAt(cells[1]);
        EXPECT_FALSE(panel().isVisible());
        EXPECT_EQ(panel().tariffUnit(), 2);
    }
    // No such unit, and unit 0.
    for (int unit : {0, run().UnitNr + 1, 99}) {
        SCOPED_TRACE(unit);
        EXPECT_FALSE(TariffDescription(run(), unit, {}, ',').has_value());
        EXPECT_EQ(UnitTariff(run(), unit), nullptr);
    }
    run().Unit(1)->Price.TaxeSystem = 2;  // the manual tariff tells its own figures
    run().Unit(1)->Price.Taxa_man.FastKostnad = 700;
    EXPECT_NE(TariffDescription(run(), 1, {}, '.')->find("Fast avgift = 700 kr"), std::string::npos);
}

TEST_F(TariffPanelTest, AnotherViewPutsThePanelAway) {
    PointAt(cells[0]);
    ASSERT_TRUE(panel().isVisible());
    QTest::mouseClick(w->findChild<QPushButton*>("ViewEnergyStapleSelect"), Qt::LeftButton);
    EXPECT_FALSE(panel().isVisible());
}

TEST_F(TariffPanelTest, CopyPutsTheTariffsCalculationOnTheClipboard) {
    PointAt(cells[0]);
    QApplication::clipboard()->clear();
    QTest::mouseClick(panel().findChild<QPushButton*>("COPY"), Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith("Max effekt")) << copied.toStdString();
    EXPECT_TRUE(copied.contains("FastAvgift\t1500")) << copied.toStdString();
}

// The tariff window over a copy of the project's tariff: Cancel and an OK
// without a change leave the project alone; an OK with a change stores it,
// marks the project changed and calculates again.
TEST_F(TariffPanelTest, EditingTheTariffReachesTheProjectOnlyOnAnOkThatChangesIt) {
    struct Case {
        const char* name;
        bool ok;
        const char* fixedFee;  // typed into the first row's fixed fee, null: nothing typed
        bool stored;
    };
    const Case cases[] = {
        {"cancel after typing", false, "4321", false},
        {"ok without a change", true, nullptr, false},
        {"ok with a new fixed fee", true, "4321", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PriceAdvanced before = project().Unit(1)->Price;
        const bool changedBefore = session->Changed();
        ASSERT_FALSE(changedBefore);
        session->options().Ps_ChangedInput.clear();
        PointAt(cells[0]);
        ASSERT_TRUE(panel().isVisible());
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<Fjarrvarmetaxa_man*>(QApplication::activeModalWidget());
            if (!d) return;
            shown = true;
            if (c.fixedFee) d->DTextBox(1, 3)->setText(c.fixedFee);
            if (c.ok) d->accept();
            else d->reject();
        });
        QTest::mouseClick(panel().findChild<QPushButton*>("EditTaxa"), Qt::LeftButton);
        ASSERT_TRUE(shown);
        EXPECT_FALSE(panel().isVisible());
        EXPECT_EQ(!(project().Unit(1)->Price == before), c.stored);
        EXPECT_EQ(session->Changed(), c.stored);
        EXPECT_EQ(session->options().Ps_ChangedInput, c.stored ? "Taxeändring" : "");
        if (c.stored) {
            EXPECT_FLOAT_EQ(project().Unit(1)->Price.Taxa.Fastavgift(1), 4321);
            EXPECT_FLOAT_EQ(run().Unit(1)->Price.Taxa.Fastavgift(1), 4321);  // the run priced with it
        }
    }
}

}  // namespace
}  // namespace kd7
