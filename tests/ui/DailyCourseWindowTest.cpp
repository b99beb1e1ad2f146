// The daily-course window offscreen over a calculated default project, opened
// from the results menu: the run's kept course against the class's day and
// night means, the class of a typed fictive temperature, the slider, the
// stored reference and the stepping run.
#include "results/gui/plant/ShowPattern.h"
#include "platform/gui/QtDrawingSurface.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/Register.h"
#include "simulation/project/KD7module.h"
#include "platform/UserDialogs.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "DesktopFixture.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kd7 {
namespace {

std::string Text(QWidget& w, const QString& name) {
    if (auto* l = w.findChild<QLabel*>(name)) return l->text().toStdString();
    if (auto* e = w.findChild<QLineEdit*>(name)) return e->text().toStdString();
    ADD_FAILURE() << name.toStdString();
    return {};
}

// The mean of a phase worked from its own figures: an exponential approach
// from the start toward the goal over the drawn length, T(s) = goal + (start
// - goal)·e^(-k·s), its mean goal + (start - goal)(1 - e^(-kL)) / (kL).
double PhaseMean(const DayCoursePhase& f) {
    const double L = std::min(f.firstLength, f.secondLength);
    const double start = f.mode > 0 ? f.tempB : f.tempA, goal = f.mode > 0 ? f.tempA : f.tempB;
    const double kL = f.curveFactor * L;
    if (f.mode == 99 || kL < 1e-9) return start;
    return goal + (start - goal) * (1 - std::exp(-kL)) / kL;
}

struct DailyCourseDesk : test::DesktopOverSession {
    DailyCourseDesk() {
        languageFile = "svenska.cod";
        mainWindowDialogs = true;
    }
    ShowPattern* open() {
        QAction* a = main->item("MNUVisaDag");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible());
        EXPECT_TRUE(a->isEnabled());
        a->trigger();
        return qobject_cast<ShowPattern*>(main->programWindow("ShowPattern"));
    }
};

TEST_F(DailyCourseDesk, KeptCourseAgreesWithTheClassMeans) {
    const RunState& r = session->project().run;
    const int u = r.USERDAY_I;
    const IndoorCourseTable& c = r.IndoorCourseByTemp(u);
    int classes = 0;
    for (int t = r.Kl_FtempMin(0); t <= r.Kl_FtempMax(0); ++t) {
        ASSERT_NE(c(t, 0).count, 0) << t;
        // Time-weighted means of each day part, each phase's own worked from
        // its start, goal and time constant; the phases fill the 10 day and
        // 14 night hours.
        double sum[3] = {0, 0, 0}, hours[3] = {0, 0, 0};
        for (int k = 0; k <= 3; ++k) {
            const DayCoursePhase& f = c(t, k);
            if (f.count <= 0) continue;
            const int part = f.startHour < 10 ? 1 : 2;
            const double L = std::min(f.firstLength, f.secondLength);
            sum[part] += PhaseMean(f) * L;
            hours[part] += L;
        }
        for (int part = 1; part <= 2; ++part) {
            EXPECT_NEAR(hours[part], part == 1 ? 10 : 14, 0.01) << t << " " << part;
            const double mean = sum[part] / hours[part];
            // The model's means come from the same drifts: they agree to the
            // single-precision storage.
            EXPECT_NEAR(mean, r.ReturnTemp_Room(u, part, t), 0.01) << t << " " << part;
        }
        ++classes;
    }
    EXPECT_GT(classes, 20);
}

TEST_F(DailyCourseDesk, OpensFromTheResultsMenuAndDrawsAClass) {
    ShowPattern* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle().toStdString(), "Dygnsförlopp vid ett visst utetemperaturtillstånd");
    const RunState& r = session->project().run;
    const int u = r.USERDAY_I;
    // The axis holds every class's swing, in whole tens.
    const double top = std::atof(Text(*w, "max").c_str()), bottom = std::atof(Text(*w, "min").c_str());
    for (int t = r.Kl_FtempMin(0); t <= r.Kl_FtempMax(0); ++t) {
        EXPECT_LT(r.ReturnTemp_Room(u, 0, t), top);
        EXPECT_GT(r.ReturnTemp_Room(u, -1, t), bottom);
    }
    EXPECT_EQ(std::fmod(top, 10), 0);
    EXPECT_EQ(std::fmod(bottom, 10), 0);

    // A fictive temperature between the night and day temperatures of a
    // class in the middle of the climate finds the first such class.
    int middle = (r.Kl_FtempMin(0) + r.Kl_FtempMax(0)) / 2;
    while (middle < r.Kl_FtempMax(0) && r.Kv_ClassTemp(1, middle) < r.Kv_ClassTemp(2, middle) + 0.2f) ++middle;
    const double q = (r.Kv_ClassTemp(1, middle) + r.Kv_ClassTemp(2, middle)) / 2.0;
    ASSERT_LT(r.Kv_ClassTemp(2, middle), q);
    w->findChild<QLineEdit*>("Qtemp")->setText(QString::number(q, 'f', 3));
    const double value = std::atof(Text(*w, "Ftempiin").c_str());
    const int t = static_cast<int>(std::lround(2 * value));
    EXPECT_LE(t, middle);
    EXPECT_LT(r.Kv_ClassTemp(2, t), q);
    EXPECT_GT(r.Kv_ClassTemp(1, t), q);
    EXPECT_FALSE(w->findChild<QFrame*>("showit")->isVisible());
    EXPECT_NEAR(std::atof(Text(*w, "Medel_0").c_str()), r.ReturnTemp_Room(u, 1, t), 0.05 + 1e-6);  // shown to the tenth
    EXPECT_NEAR(std::atof(Text(*w, "Medel_1").c_str()), r.ReturnTemp_Room(u, 2, t), 0.05 + 1e-6);
    EXPECT_FALSE(Text(*w, "nrtex_0").empty());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/daily_course.png"));

    // "+" one degree up.
    QTest::mouseClick(w->findChild<QPushButton*>("oka"), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(std::atof(Text(*w, "Ftempiin").c_str()), value + 1);

    // The slider's left edge is -50.
    auto* slider = w->findChild<QFrame*>("Picture1");
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(0, slider->height() / 2));
    EXPECT_EQ(Text(*w, "Qtemp"), "-50");

    // The view only reads the run.
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

// Opened, the window draws a class at once: the shown 25 °C, or the nearest
// class the built-in climate reaches (it was empty until a number was typed).
TEST_F(DailyCourseDesk, OpensWithAClassOfTheClimateDrawn) {
    ShowPattern* w = open();
    ASSERT_NE(w, nullptr);
    const RunState& r = session->project().run;
    const int u = r.USERDAY_I;
    const int t = static_cast<int>(std::lround(2 * std::atof(Text(*w, "Ftempiin").c_str())));
    EXPECT_EQ(t, std::min(50, static_cast<int>(r.Kl_FtempMax(0))));
    EXPECT_FALSE(w->findChild<QFrame*>("showit")->isVisible());
    EXPECT_NEAR(std::atof(Text(*w, "Medel_0").c_str()), r.ReturnTemp_Room(u, 1, t), 0.05 + 1e-6);  // shown to the tenth
    EXPECT_NEAR(std::atof(Text(*w, "Medel_1").c_str()), r.ReturnTemp_Room(u, 2, t), 0.05 + 1e-6);
    EXPECT_FALSE(Text(*w, "nrtex_0").empty());
}

TEST_F(DailyCourseDesk, ReferenceAndSteppingRun) {
    ShowPattern* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("Ftempiin")->setText("-5");
    QTest::mouseClick(w->findChild<QPushButton*>("Store1"), Qt::LeftButton);
    // A later calculation with the room held 3 degrees warmer.
    VentilationState& v = session->project().ventilation;
    for (int p = 1; p <= 2; ++p) {
        v.Lv_BörTemp(1, p) += 3;
        v.Lv_MinTillatenTemp(1, p) += 3;
    }
    session->Calculate("");
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    w->findChild<QCheckBox*>("DrawRef")->setChecked(true);
    w->findChild<QLineEdit*>("Ftempiin")->setText("0");
    // The reference's course is drawn in yellow beside the current one.
    const QImage img = w->diagram()->image();
    int yellow = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == QColor(255, 255, 0)) ++yellow;
    EXPECT_GT(yellow, img.width());  // more than the set-point line alone
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/daily_course_reference.png"));

    // The reference outlives the window.
    w->close();
    ShowPattern* again = open();
    ASSERT_NE(again, nullptr);

    // Stepping 25..35 °C ends at 35 °C, warmer than the climate's classes.
    const RunState& r = session->project().run;
    ASSERT_LT(r.Kl_FtempMax(0), 70);
    QTest::mouseClick(again->findChild<QPushButton*>("stega"), Qt::LeftButton);
    EXPECT_TRUE(again->findChild<QFrame*>("showit")->isVisible());
}

}  // namespace
}  // namespace kd7
