// "Eget klimat" as the user reaches it: "Användarbaserat klimat" over the
// calculated standard building. A fixed level of 20 °C for day and night
// and "Verkställ" make the project's climate all class 40 and recalculate:
// the run's class hours are the period's hours in that class alone; a
// letter in the level box is a message; "Lämna menyn" after a level leaves
// the climate as it was.
#include "climate/gui/climatedata/UserClimate.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct UserClimateMenu : test::DesktopOverSession {
    UserClimate* open() {
        QAction* a = main->item("MNUKlimatOwn");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        auto* w = qobject_cast<UserClimate*>(main->programWindow("UserClimate"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void Click(QWidget* w, const char* name) {
        auto* b = w->findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(UserClimateMenu, AFixedLevelBecomesTheClimateOfTheRun) {
    KD7module& p = session->project();
    UserClimate* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "User-defined climate");  // in the program's language
    auto* level = w->findChild<QLineEdit*>("OneLevelTemp");
    ASSERT_NE(level, nullptr);
    ui.clear();
    level->setText("2x");
    Click(w, "DoOneLevel");
    EXPECT_EQ(ui.messages().size(), 1u);
    level->setText("20");
    Click(w, "DoOneLevel");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/UserClimate.png"));
    QPointer<UserClimate> guard(w);
    Click(w, "Aktivate");
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(p.climate.tables.Kl_ClassHours(1, 1, 40), 3650);
    EXPECT_EQ(p.climate.tables.Kl_ClassHours(2, 1, 40), 5110);
    // The run's classes: every hour of the year at 20 °C.
    double hours = 0, at20 = 0;
    for (int c = -100; c <= 100; ++c) {
        hours += p.run.Kv_ClassHours(1, c) + p.run.Kv_ClassHours(2, c);
        if (c == 40) at20 = p.run.Kv_ClassHours(1, c) + p.run.Kv_ClassHours(2, c);
    }
    EXPECT_NEAR(hours, 8760, 1);
    EXPECT_NEAR(at20, 8760, 1);
}

TEST_F(UserClimateMenu, LeavingTheMenuKeepsTheClimate) {
    KD7module& p = session->project();
    const ClimateTables before = p.climate.tables;
    UserClimate* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("OneLevelColdTemp")->setText("5");
    w->findChild<QWidget*>("Mode_2")->setProperty("checked", true);
    Click(w, "DoOneLevelCold");
    Click(w, "Cancel");
    EXPECT_EQ(p.climate.tables.Kl_ClassHours, before.Kl_ClassHours);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
