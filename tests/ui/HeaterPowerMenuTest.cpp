// "Max värmeeffekter" over a calculated dwelling: each use's largest power
// of the heating unit, and the powers the table is built from, which over
// the classes' hours give back the energy the unit delivered to each use;
// the total row is the largest simultaneous sum, never above the sum of the
// three maxima; without a workday/weekend split only the whole-day, day and
// night columns show, with one the weekday and weekend columns too.
#include "results/gui/balance/Power_show.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <DesktopFixture.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

struct HeaterPowerMenu : test::DesktopOverSession {
    Power_show* open() {
        QAction* a = main->item("MNUMaxHeatPower");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<Power_show*>(main->programWindow("Power_show"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_FALSE(w->isModal()); }
        return w;
    }
    double Shown(Power_show* w, int row, int column) {
        QLabel* l = w->cell(row, column);
        EXPECT_NE(l, nullptr) << row << " " << column;
        return l ? l->text().toDouble() : std::nan("");
    }
};

TEST_F(HeaterPowerMenu, TheUnitsLargestPowersComeFromWhatItDeliveredInEachClass) {
    KD7module& p = session->project();
    ASSERT_GE(p.supply.EnergySupply.NrOfUnits, 1);
    const auto& power = p.results.UnitConsumerPower;
    const auto& set = p.run.SupplyRun.EnergySupply;
    // Over the classes' hours the powers give the energy the unit delivered to each use.
    double largest[4] = {0, 0, 0, 0};
    for (int use = 1; use <= 3; ++use) {
        double energy = 0;
        for (int d = 1; d <= 2; ++d)
            for (int t = -100; t <= 100; ++t) {
                energy += power(1, 1, use, d, t) * p.run.Kv_ClassHours(d, t);
                largest[use] = std::max<double>(largest[use], power(1, 1, use, d, t));
            }
        const double delivered = set.Energy(0, use, 2, 1);
        EXPECT_NEAR(energy, delivered, 0.005 * std::fabs(delivered) + 1e-3) << use;
    }
    ASSERT_GT(largest[1], 0.5);  // a dwelling in Stockholm is heated by radiators

    Power_show* w = open();
    ASSERT_NE(w, nullptr);
    // Unit 1: rows 5 radiators, 6 ventilation, 7 hot water, 4 total; column 1 the whole year.
    for (int use = 1; use <= 3; ++use) EXPECT_NEAR(Shown(w, 4 + use, 1), largest[use], 0.051) << use;
    const double total = Shown(w, 4, 1);
    EXPECT_GE(total + 0.051, std::max({largest[1], largest[2], largest[3]}));
    EXPECT_LE(total, largest[1] + largest[2] + largest[3] + 0.051);
    // One unit: the sum row is its total row.
    EXPECT_EQ(w->cell(0, 1)->text(), w->cell(4, 1)->text());
    // Named as what it is beside the design-power window's figure.
    EXPECT_EQ(w->cell(0, 0)->text(), "Sum of the heaters' largest powers (not the design heating power)");
    EXPECT_TRUE(w->cell(5, 0)->text().endsWith(" Radiators"));
    EXPECT_EQ(w->cell(5, 11)->text(), "kW");
    // The day and night columns, the whole day the larger.
    EXPECT_NEAR(Shown(w, 5, 1), std::max(Shown(w, 5, 2), Shown(w, 5, 3)), 1e-9);
    // Without a split only the row text, "Totalt", "Dag" and "Natt" show.
    EXPECT_FALSE(p.ventilation.HVACDAY == 1 || p.loads.Pl_SplitLoads == 1 || p.loads.Pl_SplitHotWater == 1);
    EXPECT_TRUE(w->cell(5, 3)->isVisible());
    EXPECT_FALSE(w->cell(5, 4)->isVisible());
    EXPECT_FALSE(w->cell(5, 10)->isVisible());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Power_show.png"));
    w->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());

    // A split project shows the weekday and weekend columns, each the larger of its day and night.
    p.loads.Pl_SplitLoads = 1;
    ASSERT_TRUE(session->Calculate("split").ok);
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->cell(5, 10)->isVisible());
    EXPECT_NEAR(Shown(w, 5, 7), std::max(Shown(w, 5, 5), Shown(w, 5, 6)), 1e-9);
    EXPECT_NEAR(Shown(w, 5, 10), std::max(Shown(w, 5, 8), Shown(w, 5, 9)), 1e-9);
    EXPECT_NEAR(Shown(w, 5, 2), std::max(Shown(w, 5, 5), Shown(w, 5, 8)), 1e-9);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Power_show_split.png"));
}

// With workdays and weekends apart, each user-day type's table holds what
// its pass delivered: weighted by the week's shares they give the unit's
// energies of the year.
TEST_F(HeaterPowerMenu, EachUserDayTypeKeepsWhatItsPassDelivered) {
    KD7module& p = session->project();
    p.loads.Pl_SplitLoads = 1;
    ASSERT_TRUE(session->Calculate("split").ok);
    const auto& power = p.results.UnitConsumerPower;
    const auto& set = p.run.SupplyRun.EnergySupply;
    for (int use = 1; use <= 3; ++use) {
        double energy = 0;
        for (int u = 1; u <= 2; ++u)
            for (int d = 1; d <= 2; ++d)
                for (int t = -100; t <= 100; ++t)
                    energy += power(u, 1, use, d, t) * p.run.Kv_ClassHours(d, t) * (u == 1 ? 5.0 / 7 : 2.0 / 7);
        const double delivered = set.Energy(0, use, 2, 1);
        EXPECT_NEAR(energy, delivered, 0.005 * std::fabs(delivered) + 1e-3) << use;
    }
}

}  // namespace
}  // namespace kd7
