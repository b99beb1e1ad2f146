// The opening degrees as the user reaches them: "Ventilation", then
// "Fönstervädring" in the system-type dialog, which stays disabled while the
// window is open. A refused text keeps the window and the project; Cancel
// keeps the project byte for byte; OK stores the new degrees at once.
#include "model/ventilation/gui/airing/FonsteroppningarForm.h"
#include "model/ventilation/gui/airing/OpeningSketch.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/system/SystemValuesWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;
using test::Set;

struct WindowAiringMenu : test::DwellingDesktop {
    FonsteroppningarForm* open(SystemTypeWindow*& w) {
        window->item("MNUVkv")->trigger();
        w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        Press(*w, "extrem_knapp");
        auto* f = w->findChild<FonsteroppningarForm*>("FonsteroppningarForm");
        EXPECT_NE(f, nullptr);
        if (f) {
            EXPECT_TRUE(f->isVisible());
            // Modal, so the dialog beneath takes no click while it is up.
            EXPECT_EQ(f->windowModality(), Qt::ApplicationModal);
        }
        return f;
    }
    std::string saved() {
        const fs::path file = tmp.path() / "x.kd7";
        EXPECT_TRUE(session->SaveAsFile(file));
        return test::FileBytes(file);
    }
};

TEST_F(WindowAiringMenu, RefusedAndCancelledKeepTheProjectAndOkStoresTheDegrees) {
    KD7module& p = session->project();
    const std::string before = saved();
    const WindowAiring stored = p.ventilation.Bv_Fonsteroppning;

    SystemTypeWindow* w = nullptr;
    FonsteroppningarForm* f = open(w);
    ASSERT_NE(f, nullptr);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(f->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/FonsteroppningarForm.png"));
    Set(*f, "TempHigh", "23");
    Set(*f, "TempLow", "23");
    ui.clear();
    Press(*f, "ok");
    EXPECT_FALSE(ui.said().empty());
    EXPECT_TRUE(f->isVisible());
    Set(*f, "TempLow", "21");
    Set(*f, "fod_0", "0.4a");
    ui.clear();
    Press(*f, "ok");
    EXPECT_FALSE(ui.said().empty());
    EXPECT_EQ(p.ventilation.Bv_Fonsteroppning, stored);
    Press(*f, "avbryt");
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(saved(), before);

    f = open(w);
    ASSERT_NE(f, nullptr);
    Set(*f, "TempHigh", "25");
    Set(*f, "TempLow", "22");
    Set(*f, "fod_0", "1");
    Set(*f, "fod_1", "0");
    Set(*f, "fod_2", "0.5");
    Set(*f, "fod_3", "0.25");
    Press(*f, "ok");
    const WindowAiring& a = p.ventilation.Bv_Fonsteroppning;
    EXPECT_FLOAT_EQ(a.TempHigh, 25);
    EXPECT_FLOAT_EQ(a.TempLow, 22);
    EXPECT_FLOAT_EQ(a.Opening1, 1);
    EXPECT_FLOAT_EQ(a.Opening2, 0);
    EXPECT_FLOAT_EQ(a.Opening3, 0.5f);
    EXPECT_FLOAT_EQ(a.Opening4, 0.25f);
    EXPECT_TRUE(session->Changed());
    // The system dialog's Cancel leaves the stored degrees.
    Press(*w, "Cancel");
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Fonsteroppning.TempHigh, 25);
}

// The degree of an indoor temperature x on the sketch's line.
double DegreeOn(const std::vector<std::pair<double, double>>& line, double x) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const auto [x0, y0] = line[i - 1];
        const auto [x1, y1] = line[i];
        if (x0 < x && x < x1) return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
    }
    return -1;
}

// Each day part's sketch follows the boxes as the user types: the low
// degree up to the low temperature, then 1/5 of the rise per kelvin, and
// the high degree beyond the high temperature.
TEST_F(WindowAiringMenu, TheSketchesFollowTheBoxesAsTheCalculationTakesThem) {
    SystemTypeWindow* w = nullptr;
    FonsteroppningarForm* f = open(w);
    ASSERT_NE(f, nullptr);
    auto* day = f->findChild<OpeningSketch*>("Sketch_0");
    auto* night = f->findChild<OpeningSketch*>("Sketch_1");
    ASSERT_NE(day, nullptr);
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(day->isVisible());
    Set(*f, "TempLow", "21");
    Set(*f, "TempHigh", "24");
    Set(*f, "fod_0", "0.6");
    Set(*f, "fod_1", "0.1");
    Set(*f, "fod_2", "1");
    Set(*f, "fod_3", "0");
    // Day: 0.1 + (x - 21) / 5 x 0.5 up to 24 °C, then 0.6.
    struct Case {
        const OpeningSketch* sketch;
        double x, degree;
    } cases[] = {{day, 19, 0.1}, {day, 22.5, 0.25}, {day, 23.5, 0.35}, {day, 26, 0.6},
                 {night, 19, 0}, {night, 22, 0.2}, {night, 26, 1}};
    for (const Case& c : cases) EXPECT_NEAR(DegreeOn(c.sketch->points(), c.x), c.degree, 1e-6) << c.x;
    // The jump at the high temperature stands upright.
    const auto& line = day->points();
    const auto jump = std::find_if(line.begin(), line.end(), [](const auto& p) { return p.first == 24; });
    ASSERT_NE(jump, line.end());
    EXPECT_NEAR(jump->second, 0.4, 1e-6);
    ASSERT_NE(jump + 1, line.end());
    EXPECT_EQ((jump + 1)->first, 24);
    EXPECT_NEAR((jump + 1)->second, 0.6, 1e-6);
    EXPECT_TRUE(f->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/FonsteroppningarForm-sketch.png"));
    // The ramp is 5 K whatever the high temperature: 7 K apart, the degree
    // rises past its high value until the high temperature, then falls to it.
    Set(*f, "TempLow", "20");
    Set(*f, "TempHigh", "27");
    Set(*f, "fod_0", "0.5");
    Set(*f, "fod_1", "0");
    EXPECT_NEAR(DegreeOn(day->points(), 26), 0.6, 1e-6);
    EXPECT_NEAR(DegreeOn(day->points(), 28), 0.5, 1e-6);
    // A text that is no number leaves only the axes.
    Set(*f, "fod_1", "x");
    EXPECT_TRUE(day->points().empty());
    EXPECT_FALSE(night->points().empty());
    Press(*f, "avbryt");
    Press(*w, "Cancel");
}

// "Fönstervädring" of the system-values dialog opens the same window over it.
TEST_F(WindowAiringMenu, TheSystemValuesDialogOpensItToo) {
    window->item("MNUVkv")->trigger();
    auto* older = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
    ASSERT_NE(older, nullptr);
    Press(*older, "Command_2018_0");
    auto* w = qobject_cast<SystemValuesWindow*>(window->programWindow("V_VAL_II"));
    ASSERT_NE(w, nullptr);
    Press(*w, "SettingWindows_1");
    auto* f = w->findChild<FonsteroppningarForm*>("FonsteroppningarForm");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisible());
    Set(*f, "TempHigh", "26");
    Set(*f, "TempLow", "22");
    Press(*f, "ok");
    EXPECT_FLOAT_EQ(session->project().ventilation.Bv_Fonsteroppning.TempHigh, 26);
    EXPECT_TRUE(session->Changed());
    Press(*w, "Cancel");
    EXPECT_FLOAT_EQ(session->project().ventilation.Bv_Fonsteroppning.TempHigh, 26);
}

}  // namespace
}  // namespace kd7
