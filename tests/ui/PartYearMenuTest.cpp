// "Drift del av år" as the user reaches it: the Building menu's item over a
// new dwelling. The window opens with the days of every month; a month with
// more days than it has is told and nothing is stored; OK with half of
// every month's days stores the part-year operation and recalculates; as
// hot water and the supply units are not yet calculated for part of the
// year, that run fails with its reason in the desktop and in kd7calc (exit
// 4) rather than show half-scaled figures; unticked, the whole year comes
// back.
#include "model/loads/gui/TimeDefWindow.h"
#include "output/CalculationSummary.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <JsonFigure.h>
#include <QuietSession.h>
#include <ShellCommand.h>
#include <TempDir.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;
using test::Type;

constexpr int kMonthDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// A figure of the energy by part, kWh/m² a year, as kd7calc reports it.
double Energy(const KD7module& p, const char* key) {
    const CalculationSummary s = test::SummaryOf(p, "part year");
    const SummaryFigure* f = s.Find("energy", key);
    return f ? f->value : -1;
}

QString Box(QWidget& w, int i) { return w.findChild<QLineEdit*>(QString("TPart_%1").arg(i))->text(); }
bool Ticked(QWidget& w) { return w.findChild<QCheckBox*>("TimeDefUse")->isChecked(); }

struct PartYearMenu : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }
    TimeDefWindow* open() {
        QAction* a = window->item("MNUTimeDef");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled());
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUTimeDef"), missing.end());
        a->trigger();
        auto* w = qobject_cast<TimeDefWindow*>(window->programWindow("TimeDef"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    // Half of every month's days typed in, the way the user types them.
    void typeHalfMonths(QWidget& w) {
        for (int m = 1; m <= 12; ++m)
            Type(w, QString("TPart_%1").arg(m).toUtf8().constData(), QString::number(kMonthDays[m] / 2.0, 'f', 1));
    }
};

TEST_F(PartYearMenu, HalfOfEveryMonthIsAFailedRunThatSaysWhyAndKd7calcRefusesTheSame) {
    KD7module& p = session->project();
    // A new dwelling's fans run the same every day: 10.95 kWh/m² over 365
    // days is 0.03 kWh/m² a day.
    ASSERT_NEAR(Energy(p, "fans"), 10.95, 0.005);
    const double yearHeating = Energy(p, "heating");
    ASSERT_GT(yearHeating, 10);
    ASSERT_EQ(p.results.PartYearMode, 0);

    TimeDefWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(Ticked(*w));
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(Box(*w, m), QString::number(kMonthDays[m])) << m;
    EXPECT_TRUE(w->findChild<QLineEdit*>("TPart_0")->isReadOnly());  // the months' sum

    // Typed, then Cancel: nothing stored, nothing calculated.
    typeHalfMonths(*w);
    EXPECT_TRUE(Ticked(*w));
    EXPECT_EQ(Box(*w, 0), "182.5");
    Press(*w, "Cancel");
    EXPECT_EQ(window->programWindow("TimeDef"), nullptr);
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.results.PartYearMode, 0);

    // A January of 40 days is told and the window stays, nothing stored.
    w = open();
    ASSERT_NE(w, nullptr);
    typeHalfMonths(*w);
    Type(*w, "TPart_1", "40");
    ui.clear();
    Press(*w, "ok");
    EXPECT_TRUE(ui.saidContaining("40")) << ::testing::PrintToString(ui.messages());
    EXPECT_TRUE(ui.saidContaining("Jan")) << ::testing::PrintToString(ui.messages());
    ASSERT_EQ(window->programWindow("TimeDef"), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(p.results.PartYearMode, 0);

    // Put right: OK stores the days and recalculates.
    Type(*w, "TPart_1", "15.5");
    EXPECT_EQ(Box(*w, 0), "182.5");
    Press(*w, "ok");
    EXPECT_EQ(window->programWindow("TimeDef"), nullptr);
    EXPECT_TRUE(session->Changed());
    EXPECT_EQ(p.results.PartYearMode, 1);
    for (int m = 1; m <= 12; ++m) EXPECT_FLOAT_EQ(p.results.OperatingDays(m), kMonthDays[m] / 2.0f) << m;
    // Hot water and the supply units' bought energy are not yet scaled to
    // the days of operation: the run is a failed run that says why, never
    // half-scaled figures shown as current.
    EXPECT_FALSE(p.results.ResultsCurrent);
    // The desktop runs in Swedish.
    EXPECT_NE(p.results.NotCurrentReason.find("drift del av år"), std::string::npos) << p.results.NotCurrentReason;
    EXPECT_FALSE(test::SummaryOf(p, "part year").current);

    // kd7calc on the saved file refuses the same way: exit 4, "current":false.
    const fs::path file = tmp.path() / "Halvar.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const fs::path kd7calc = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string json = test::Shell("cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                         kd7calc.string() + "' --json '" + file.string() + "' 2>/dev/null; echo rc=$?");
    EXPECT_NE(json.find("\"current\":false"), std::string::npos) << json;
    EXPECT_NE(json.find("part of the year"), std::string::npos) << json;  // kd7calc answers in English
    EXPECT_NE(json.find("rc=4"), std::string::npos) << json;

    // Opened again it shows what was stored; unticked, the whole year is back.
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Ticked(*w));
    EXPECT_EQ(Box(*w, 1), "15.5");
    EXPECT_EQ(Box(*w, 0), "182.5");
    Press(*w, "TimeDefUse");
    EXPECT_FALSE(Ticked(*w));
    Press(*w, "ok");
    EXPECT_EQ(p.results.PartYearMode, 0);
    EXPECT_FLOAT_EQ(p.results.OperatingDays(2), 28.0f);
    EXPECT_NEAR(Energy(p, "fans"), 10.95, 0.005);
    EXPECT_NEAR(Energy(p, "heating"), yearHeating, 0.01);
}

}  // namespace
}  // namespace kd7
