// The cooling-limited indoor temperature as the user reaches it:
// "Inomhustemperatur" opens the dialog on the standard building, whose
// variable-air-volume system cools. "bestäm" searches in a worker while the
// window stays live; the project changes only on OK, which recalculates and
// then shows the cooling power of the search's last trial; "Avbryt", an
// early exit and "Stoppa" leave it as it was.
#include "model/ventilation/gui/calculators/CoolingLimitSearch.h"
#include "model/ventilation/gui/calculators/IndoorTempCalcWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace kd7 {
namespace {

struct IndoorTempCalcMenu : test::DesktopOverSession {
    IndoorTempCalcMenu() { mainWindowDialogs = true; }
    IndoorTempCalcWindow* open() {
        QAction* a = main->item("MNU_INdoortemp");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        auto* w = dynamic_cast<IndoorTempCalcWindow*>(main->programWindow("Indoortempcalc"));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(w->isModal());
        }
        return w;
    }
    static void Click(QWidget& w, const char* name) {
        auto* b = w.findChild<QPushButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        ASSERT_TRUE(b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Lets the window take the worker's reports until the search ends.
    static bool Wait(IndoorTempCalcWindow& w) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(5);
        while (w.searching() && std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        QCoreApplication::processEvents();
        return !w.searching();
    }
    static bool Enabled(QWidget& w, const char* name) { return w.findChild<QPushButton*>(name)->isEnabled(); }
};

TEST_F(IndoorTempCalcMenu, ASmallMachineRaisesTheMaximumOnlyOnOk) {
    KD7module& p = session->project();
    const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
    const double need0 = MaxKylaskin(p);
    ASSERT_GT(need0, 1) << "the standard building cools";
    const float max0 = p.ventilation.Lv_MaxTillatenTemp(u, 1);
    ASSERT_LT(max0, 40);
    const VentilationState before = p.ventilation;

    IndoorTempCalcWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "indoor temperatures");
    auto* kylmask = w->findChild<QLineEdit*>("kylmask");
    EXPECT_EQ(kylmask->text(), QString::number(need0, 'f', 2));
    EXPECT_EQ(w->findChild<QLabel*>("indoortemp")->text(), QString::number(max0, 'f', 2));
    EXPECT_FALSE(Enabled(*w, "ok"));
    // A letter is a message, and no search.
    kylmask->setText("tio");
    ui.clear();
    Click(*w, "opt1");
    EXPECT_TRUE(ui.saidContaining("\"tio\""));
    EXPECT_FALSE(w->searching());

    // A machine a little smaller than the need: a warmer building is allowed.
    const double available = need0 * 0.97;
    kylmask->setText(QString::number(available, 'f', 3));
    Click(*w, "opt1");
    EXPECT_TRUE(w->searching());
    // While it runs the other buttons wait and the window is live.
    EXPECT_FALSE(Enabled(*w, "opt1"));
    EXPECT_FALSE(Enabled(*w, "ok"));
    EXPECT_FALSE(Enabled(*w, "cancel"));
    EXPECT_TRUE(Enabled(*w, "stop"));
    ASSERT_TRUE(Wait(*w));
    const CoolingSearchResult r = w->lastResult();
    ASSERT_EQ(r.end, CoolingSearchEnd::Found) << static_cast<int>(r.end) << ": " << r.need << " kW at " << r.maxTemp;
    EXPECT_GT(r.maxTemp, max0);
    // Coming down by tenths, it stopped where the need reached the machine again.
    EXPECT_GE(r.need, available);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/indoor-temp-search.png"));
    EXPECT_TRUE(p.ventilation == before);  // nothing in the project yet
    EXPECT_NEAR(MaxKylaskin(p), need0, 1e-9);

    Click(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Indoortempcalc"), nullptr);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(u, 1), r.maxTemp);
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    // The project's own calculation gives what the last trial on the copy gave.
    EXPECT_NEAR(MaxKylaskin(p), r.need, 1e-6 * std::max(1.0, r.need));
}

TEST_F(IndoorTempCalcMenu, CancelAnEarlyExitAndTheStopLeaveTheProjectAsItWas) {
    KD7module& p = session->project();
    const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
    const double need0 = MaxKylaskin(p);
    ASSERT_GT(need0, 1);

    // A larger machine lowers the maximum (and set point and minimum with it
    // when it passes them); Cancel keeps none of it, flow choice included.
    const VentilationState before = p.ventilation;
    IndoorTempCalcWindow* w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("kylmask")->setText(QString::number(need0 * 1.5, 'f', 3));
    Click(*w, "opt1");
    ASSERT_TRUE(Wait(*w));
    const CoolingSearchResult r = w->lastResult();
    EXPECT_TRUE(r.end == CoolingSearchEnd::Found || r.end == CoolingSearchEnd::SupplyAirGuard ||
                r.end == CoolingSearchEnd::FineOutOfRange || r.end == CoolingSearchEnd::LowerOutOfRange)
        << static_cast<int>(r.end);
    EXPECT_LE(r.maxTemp, before.Lv_MaxTillatenTemp(u, 1));
    EXPECT_LE(r.setPoint, r.maxTemp);
    EXPECT_LE(r.minTemp, r.maxTemp);
    Click(*w, "cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Indoortempcalc"), nullptr);
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());

    // No maximum (999) and a machine too small: exit 1 at once, its message, nothing kept.
    p.ventilation.Lv_MaxTillatenTemp(u, 1) = 999;
    const VentilationState unlimited = p.ventilation;
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("indoortemp")->text(), QString::fromUtf8("–"));
    w->findChild<QLineEdit*>("kylmask")->setText(QString::number(need0 / 2, 'f', 3));
    ui.clear();
    Click(*w, "opt1");
    ASSERT_TRUE(Wait(*w));
    EXPECT_EQ(w->lastResult().end, CoolingSearchEnd::AboveFifty);
    EXPECT_TRUE(ui.saidContaining("(MaxTemp > 50)"));
    EXPECT_FALSE(Enabled(*w, "ok"));
    EXPECT_FALSE(Enabled(*w, "opt1"));
    // No maximum is shown as none, never as the 999 that stands for it.
    EXPECT_EQ(w->findChild<QLabel*>("indoortemp")->text(), QString::fromUtf8("–"));
    EXPECT_TRUE(p.ventilation == unlimited);
    Click(*w, "cancel");
    QCoreApplication::processEvents();
    // The dwelling set's 99 stands for no maximum too.
    p.ventilation.Lv_MaxTillatenTemp(u, 1) = 99;
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("indoortemp")->text(), QString::fromUtf8("–"));
    Click(*w, "cancel");
    QCoreApplication::processEvents();
    p.ventilation = before;

    // "Stoppa" as soon as the search runs: it ends after the calculation running.
    w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("kylmask")->setText("0.001");
    Click(*w, "opt1");
    Click(*w, "stop");
    ASSERT_TRUE(Wait(*w));
    EXPECT_EQ(w->lastResult().end, CoolingSearchEnd::Stopped);
    EXPECT_LE(w->lastResult().maxTemp, before.Lv_MaxTillatenTemp(u, 1) + 1.0f + 1e-4f);
    EXPECT_FALSE(Enabled(*w, "ok"));
    EXPECT_TRUE(Enabled(*w, "opt1"));
    // Closing while a search runs ends it; nothing is kept.
    Click(*w, "opt1");
    w->close();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == before);
}

// The figures carry the program's decimal sign. A machine box left as it
// opened searches with the need itself, not its text rounded to hundredths;
// a typed power is read in either sign.
TEST_F(IndoorTempCalcMenu, TheFiguresCarryTheProgramsSignAndAnUntouchedBoxIsTheNeedItself) {
    KD7module& p = session->project();
    const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
    const double need0 = MaxKylaskin(p);
    ASSERT_GT(need0, 1);
    ASSERT_NE(QString::number(need0, 'f', 2).toDouble(), need0);  // the shown text is rounded
    const float max0 = p.ventilation.Lv_MaxTillatenTemp(u, 1);
    p.ventilation.Lv_MaxTillatenTemp(u, 1) = 26.5f;
    const struct {
        const char* sign;
        const char* typed;
    } cases[] = {{",", "0.001"}, {".", "0,001"}, {",", "0,001"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sign) + " typed " + c.typed);
        session->services().settings.DecimalSign = c.sign;
        auto inSign = [&](QString t) { return t.replace('.', c.sign); };
        IndoorTempCalcWindow* w = open();
        ASSERT_NE(w, nullptr);
        auto* kylmask = w->findChild<QLineEdit*>("kylmask");
        auto* indoor = w->findChild<QLabel*>("indoortemp");
        EXPECT_EQ(kylmask->text(), inSign(QString::number(need0, 'f', 2)));
        EXPECT_EQ(indoor->text(), inSign("26.50"));
        EXPECT_EQ(w->findChild<QLabel*>("aktuell_coolm")->text(), inSign(QString::number(need0, 'f', 2)));

        Click(*w, "opt1");
        Click(*w, "stop");
        ASSERT_TRUE(Wait(*w));
        EXPECT_EQ(w->availablePower(), need0);
        // A stopped search shows the maximum it started from again.
        EXPECT_EQ(indoor->text(), inSign("26.5"));

        kylmask->setText(c.typed);
        Click(*w, "opt1");
        Click(*w, "stop");
        ASSERT_TRUE(Wait(*w));
        EXPECT_DOUBLE_EQ(w->availablePower(), 0.001);
        Click(*w, "cancel");
        QCoreApplication::processEvents();
    }
    p.ventilation.Lv_MaxTillatenTemp(u, 1) = max0;
}

}  // namespace
}  // namespace kd7
