// "Eget klimat" as the user reaches it: "Användarbaserat klimat" over the
// calculated standard building. A fixed level of 20 °C for day and night
// and "Verkställ" make the project's climate all class 40 and recalculate:
// the run's class hours are the period's hours in that class alone; a
// letter in the level box is a message; "Lämna menyn" after a level leaves
// the climate as it was. The day's curves exported, moved to −10 °C in the
// file and imported make the run's day hours all class −20; a file that is
// none is told and changes nothing.
#include "climate/gui/climatedata/UserClimate.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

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

int DayTotal(const ClimateTables& t, int column) {
    int sum = 0;
    for (int k = -100; k <= 100; ++k) sum += t.Kl_ClassHours(1, column, k);
    return sum;
}

TEST_F(UserClimateMenu, TheDaysCurvesGoOutToAFileAndComeBackMoved) {
    KD7module& p = session->project();
    UserClimate* w = open();
    ASSERT_NE(w, nullptr);
    for (const char* b : {"load", "store", "ImpK", "ExpK"}) EXPECT_TRUE(w->findChild<QPushButton*>(b)->isEnabled()) << b;
    // "exportera tempkurvor": the panel, then the day's two curves.
    Click(w, "ExpK");
    ASSERT_TRUE(w->curvePanel()->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("PeriodF")->isEnabled());
    EXPECT_FALSE(w->findChild<QWidget*>("seldiagram")->isEnabled());
    w->findChild<QCheckBox*>("ImpExportChois_0")->setChecked(true);
    w->findChild<QCheckBox*>("ImpExportChois_1")->setChecked(true);
    const std::filesystem::path out = tmp.path() / "kurvor";
    ui.scriptText(out.string());
    Click(w, "ImpExportOk");
    EXPECT_FALSE(w->curvePanel()->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("PeriodF")->isEnabled());
    const std::filesystem::path written = tmp.path() / "kurvor.txt";
    ASSERT_TRUE(std::filesystem::exists(written));
    std::ifstream in(written);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(text.find("Natt"), std::string::npos);
    // The file's outdoor hours are the climate's, class by class.
    int listed = 0;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("Dag ute\t", 0) == 0) {
            const auto tab = line.find('\t', 8);
            const int k = static_cast<int>(2 * std::stod(line.substr(8, tab - 8)));
            EXPECT_EQ(std::stoi(line.substr(tab + 1)), p.climate.tables.Kl_ClassHours(1, 1, k)) << line;
            listed += std::stoi(line.substr(tab + 1));
        }
    EXPECT_EQ(listed, DayTotal(p.climate.tables, 1));
    ASSERT_GT(listed, 0);

    // A file of its own: every day hour at −10 °C, fictive and outdoor.
    const std::filesystem::path moved = tmp.path() / "kall.txt";
    {
        std::ofstream f(moved);
        f << "KD7 temperaturkurvor 1\nDag ute\t-10\t" << DayTotal(p.climate.tables, 1) << "\nDag fiktiv\t-10";
        for (int c = 2; c <= 5; ++c) f << '\t' << DayTotal(p.climate.tables, c);
        f << "\n";
    }
    Click(w, "ImpK");
    w->findChild<QCheckBox*>("ImpExportChois_0")->setChecked(true);
    w->findChild<QCheckBox*>("ImpExportChois_1")->setChecked(true);
    ui.scriptText(moved.string());
    Click(w, "ImpExportOk");
    EXPECT_EQ(w->editor().Hours(1, 1, -20), listed);
    EXPECT_NE(p.climate.tables.Kl_ClassHours(1, 1, -20), listed);  // the copy only, until "Verkställ"
    Click(w, "Aktivate");
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(p.climate.tables.Kl_ClassHours(1, 1, -20), listed);
    double day = 0, dayAtMinus10 = 0;
    for (int c = -100; c <= 100; ++c) {
        day += p.run.Kv_ClassHours(1, c);
        if (c == -20) dayAtMinus10 = p.run.Kv_ClassHours(1, c);
    }
    EXPECT_GT(day, 0);
    EXPECT_NEAR(dayAtMinus10, day, 1);
}

TEST_F(UserClimateMenu, AFileThatIsNoCurveFileIsToldAndChangesNothing) {
    KD7module& p = session->project();
    const ClimateTables before = p.climate.tables;
    UserClimate* w = open();
    ASSERT_NE(w, nullptr);
    const std::filesystem::path bad = tmp.path() / "annat.txt";
    std::ofstream(bad) << "Dag ute\t5\t3650\n";
    ui.clear();
    ui.scriptText(bad.string());
    Click(w, "load");
    EXPECT_EQ(ui.messages().size(), 1u);
    // Cancelling the file choice does nothing at all.
    ui.clear();
    ui.scriptCancel();
    Click(w, "store");
    EXPECT_TRUE(ui.messages().empty());
    Click(w, "Aktivate");
    EXPECT_EQ(p.climate.tables.Kl_ClassHours, before.Kl_ClassHours);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
