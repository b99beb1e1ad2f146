// The BEN hot-water window as the user reaches it: the developer
// launcher's "Varmvatten version 2017", and the hot-water item once the
// project's BEN lock is on. Cancel leaves the saved file as it was; OK
// stores what the window shows and the recalculated hot-water energy is the
// one a hand calculation gives; the stored inputs survive saving and
// opening the project.
#include "model/loads/gui/HotWaterBenWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

void Type(QWidget& w, const char* box, const QString& text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    ASSERT_TRUE(e->isVisible()) << box;
    ASSERT_TRUE(e->isEnabled()) << box;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

double HotWaterResult(const KD7module& p) {
    const CalculationSummary s = test::SummaryOf(p, "hot water");
    const SummaryFigure* f = s.Find("energy", "hot_water");
    return f ? f->value : -1;
}

struct HotWaterBenMenu : test::DwellingDesktop {
    void SetUp() override {
        test::DwellingDesktop::SetUp();
        window->show();
    }
    HotWaterBenWindow* launch() {
        window->item("MNU_TESTNEW")->trigger();
        QDialog* d = window->programWindow("TestFunctionForm");
        EXPECT_NE(d, nullptr);
        if (!d) return nullptr;
        auto* b = d->findChild<QPushButton*>("Meny_26");
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        EXPECT_EQ(b->text(), "Varmvatten version 2017");
        QTest::mouseClick(b, Qt::LeftButton);
        auto* w = qobject_cast<HotWaterBenWindow*>(window->programWindow("HotWater_BEN"));
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }
    QDialog* menu() {
        window->item("MNUQtvv")->trigger();
        QCoreApplication::processEvents();
        if (QDialog* w = window->programWindow("HotWater_BEN"); w && w->isVisible()) return w;
        if (QDialog* w = window->programWindow("HotWater"); w && w->isVisible()) return w;
        return nullptr;
    }
};

TEST_F(HotWaterBenMenu, CancelLeavesTheFileAndOkStoresTheEnergyAndTheWeekSplit) {
    KD7module& p = session->project();
    const float area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    ASSERT_NEAR(HotWaterResult(p), 30.0, 0.05);
    const fs::path file = tmp.path() / "Bostad.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    const std::string saved = test::FileBytes(file);

    HotWaterBenWindow* w = launch();
    ASSERT_NE(w, nullptr);
    // Its texts: the language's caption and the Swedish labels.
    EXPECT_EQ(w->windowTitle().toStdString(), texts->Strings(818));
    EXPECT_EQ(w->findChild<QGroupBox*>("YearFrame")->title().toStdString(), "Årsfördelning");
    EXPECT_EQ(w->findChild<QComboBox*>("Minput_Combo")->itemText(7), "Augusti");
    // What is stored opens: the project's 30 kWh/m² over its area.
    EXPECT_NEAR(w->findChild<QLineEdit*>("Energy_Spec")->text().toDouble(), 30, 0.05);
    EXPECT_EQ(w->findChild<QLineEdit*>("ford_2")->text(), "50");
    Type(*w, "Energy_Building", "99");
    Type(*w, "ford_2", "10");
    Press(*w, "typval_2");
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_FALSE(session->Changed());
    ASSERT_TRUE(session->SaveAsFile(file));
    EXPECT_EQ(test::FileBytes(file), saved);

    // 12 MWh a year, 80 % on workdays.
    w = launch();
    ASSERT_NE(w, nullptr);
    Type(*w, "Energy_Building", "12");
    Type(*w, "ford_2", "80");
    EXPECT_EQ(w->findChild<QLineEdit*>("ford_3")->text(), "20.00");
    EXPECT_EQ(w->findChild<QLabel*>("Energi_4")->text().isEmpty(), false);
    Shot(*w, "hotwater-ben-unlocked.png");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    // 12 MWh over the floor area, shown with one decimal.
    const double perM2 = 12000.0 / area;
    EXPECT_NEAR(p.loads.QVV.Ene(0), perM2, 0.051);
    EXPECT_NEAR(p.loads.QVV.Ene(1) + p.loads.QVV.Ene(2), p.loads.QVV.Ene(0), 1e-3);
    EXPECT_NEAR(HotWaterResult(p), p.loads.QVV.Ene(0), 0.06);
    EXPECT_EQ(p.loads.BenHotWater.WorkdayShare, 80);

    // Saved and opened again: the window shows the same.
    ASSERT_TRUE(session->SaveAsFile(file));
    ASSERT_TRUE(session->OpenFile(file, false));
    w = launch();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLineEdit*>("Energy_Building")->text(), "12");
    EXPECT_EQ(w->findChild<QLineEdit*>("ford_2")->text(), "80");
    Press(*w, "Cancel");
}

TEST_F(HotWaterBenMenu, TheLockedLayoutAndTheHotWaterItemUnderTheLock) {
    KD7module& p = session->project();
    // Without the lock the hot-water item opens the classic window.
    QDialog* classic = menu();
    ASSERT_NE(classic, nullptr);
    EXPECT_EQ(classic->objectName(), "HotWater");
    classic->close();
    QCoreApplication::processEvents();

    HotWaterBenWindow* w = launch();
    ASSERT_NE(w, nullptr);
    Press(*w, "UseBen");
    // Only the area and the two powers are left in the power frame; the
    // energy is the BEN figure of a Småhus, locked.
    EXPECT_FALSE(w->findChild<QComboBox*>("Power_DataType")->isVisible());
    EXPECT_FALSE(w->findChild<QLineEdit*>("NrOfUnits")->isVisible());
    EXPECT_TRUE(w->findChild<QLineEdit*>("Power_Building")->isVisible());
    EXPECT_FALSE(w->findChild<QComboBox*>("Energy_DataType")->isEnabled());
    EXPECT_EQ(w->findChild<QComboBox*>("Energy_DataType")->currentIndex(), 3);
    EXPECT_FALSE(w->findChild<QLineEdit*>("Energy_Spec")->isEnabled());
    EXPECT_EQ(w->findChild<QLineEdit*>("Energy_Spec")->text(), "20");
    EXPECT_TRUE(w->findChild<QRadioButton*>("DistSTAR_Option_2")->isChecked());
    EXPECT_FALSE(w->findChild<QRadioButton*>("DistSTAR_Option_0")->isEnabled());
    Shot(*w, "hotwater-ben-locked.png");
    // The design panel and the help calculator cover the window.
    Press(*w, "Command1");
    EXPECT_EQ(w->findChild<QStackedWidget*>("Panels")->currentIndex(), 1);
    Press(*w, "ok_p");
    Press(*w, "Wizard");
    Type(*w, "HelpTT_0", "40");
    EXPECT_EQ(w->findChild<QLineEdit*>("HelpTT_2")->text(), "4000.0");
    Press(*w, "EHelpOk");
    EXPECT_EQ(w->findChild<QStackedWidget*>("Panels")->currentIndex(), 0);
    Press(*w, "ok");
    QCoreApplication::processEvents();
    // The BEN figure of a Småhus: 20 kWh/m² a year.
    EXPECT_FLOAT_EQ(p.loads.QVV.Ene(0), 20.0f);
    EXPECT_NEAR(HotWaterResult(p), 20.0, 0.05);
    EXPECT_EQ(p.loads.BenHotWater.UseBen, 1);

    // Under the lock the hot-water item opens the BEN window, locked.
    QDialog* ben = menu();
    ASSERT_NE(ben, nullptr);
    EXPECT_EQ(ben->objectName(), "HotWater_BEN");
    EXPECT_TRUE(ben->findChild<QCheckBox*>("UseBen")->isChecked());
    EXPECT_FALSE(ben->findChild<QComboBox*>("Power_DataType")->isVisible());
    // Unlocked again: the input-type lists come back.
    Press(*ben, "UseBen");
    EXPECT_TRUE(ben->findChild<QComboBox*>("Power_DataType")->isVisible());
    EXPECT_TRUE(ben->findChild<QComboBox*>("Energy_DataType")->isEnabled());
    EXPECT_FALSE(ben->findChild<QRadioButton*>("DistSTAR_Option_3")->isEnabled());
    Press(*ben, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.loads.BenHotWater.UseBen, 1);
}

TEST_F(HotWaterBenMenu, TheEvenDayFoldsItsFrameAndReachesTheCalculation) {
    KD7module& p = session->project();
    HotWaterBenWindow* w = launch();
    ASSERT_NE(w, nullptr);
    // A new dwelling's day share is the even one: the box opens ticked and
    // the frame open; unticking opens nothing new, ticking folds.
    auto* even = w->findChild<QCheckBox*>("Same_DayDistrub");
    ASSERT_NE(even, nullptr);
    EXPECT_TRUE(even->isChecked());
    EXPECT_TRUE(w->findChild<QLineEdit*>("ford_0")->isVisible());
    Press(*w, "Same_DayDistrub");
    EXPECT_FALSE(even->isChecked());
    EXPECT_TRUE(w->findChild<QLineEdit*>("ford_0")->isVisible());
    Press(*w, "Same_DayDistrub");
    EXPECT_TRUE(even->isChecked());
    EXPECT_FALSE(w->findChild<QLineEdit*>("ford_0")->isVisible());
    EXPECT_FALSE(w->findChild<QLabel*>("Visu")->isVisible());
    EXPECT_EQ(w->findChild<QLineEdit*>("ford_0")->text(), "41.67");
    EXPECT_EQ(w->findChild<QLineEdit*>("ford_1")->text(), "58.33");
    Press(*w, "Same_WeekDistrub");
    EXPECT_EQ(w->findChild<QLineEdit*>("ford_2")->text(), "71.43");
    // A right click offers the closing buttons; "Spara ändringar" is OK.
    QTest::mouseClick(w, Qt::RightButton, {}, QPoint(3, 3));
    Press(*w, "ok_2");
    QCoreApplication::processEvents();
    EXPECT_FLOAT_EQ(p.loads.QVV.DayShare, 41.67f);
    EXPECT_NEAR(p.loads.QVV.Ene(1), p.loads.QVV.Ene(0) * 0.4167, 1e-3);
    EXPECT_NEAR(p.loads.BenHotWater.WorkdayShare, 71.43, 1e-4);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

TEST_F(HotWaterBenMenu, MenuKeepsTheEditsWhenAskedAndOpensTheDetailedWindow) {
    KD7module& p = session->project();
    HotWaterBenWindow* w = launch();
    ASSERT_NE(w, nullptr);
    Type(*w, "ford_2", "60");
    ui.scriptAnswer(AnswerYes);
    Press(*w, "Menu");
    QCoreApplication::processEvents();
    EXPECT_EQ(p.loads.HotWaterModel.Model, 1);
    EXPECT_EQ(p.loads.BenHotWater.WorkdayShare, 60);
    QDialog* detailed = window->programWindow("HotWater_II_Form");
    ASSERT_NE(detailed, nullptr);
    EXPECT_TRUE(detailed->isVisible());
    detailed->close();
}

// Pixels of the picture's colour 808080 in row y, within three pixels of x.
int GreyNear(const QImage& im, double x, double y) {
    int n = 0;
    const int row = static_cast<int>(y);
    for (int c = static_cast<int>(x) - 3; c <= static_cast<int>(x) + 3; ++c)
        if (c >= 0 && c < im.width() && row >= 0 && row < im.height() && im.pixel(c, row) == qRgb(0x80, 0x80, 0x80))
            ++n;
    return n;
}

TEST_F(HotWaterBenMenu, ThePicturesMarkNoonAndTheStartOfTheWeekend) {
    HotWaterBenWindow* w = launch();
    ASSERT_NE(w, nullptr);
    Press(*w, "Same_DayDistrub");  // a new dwelling opens with the even day
    Type(*w, "ford_0", "100");
    auto* day = w->findChild<QLabel*>("Visu");
    ASSERT_TRUE(day && day->isVisible());
    const QImage d = day->pixmap().toImage();
    // Hours -1..25 across, heights 12..-1 down: the use fills the day box,
    // a thin tick stands at 9, the thick line at noon.
    const double hx = d.width() / 26.0, hy = d.height() / 13.0;
    EXPECT_EQ(d.pixel(static_cast<int>(14.5 * hx), static_cast<int>(7 * hy)), qRgb(255, 0, 0));
    EXPECT_GE(GreyNear(d, 13 * hx, 9 * hy), 3);  // noon, at height 3
    EXPECT_LE(GreyNear(d, 10 * hx, 9 * hy), 1);  // 9 o'clock
    EXPECT_GE(GreyNear(d, 1 * hx, 9 * hy), 2);   // midnight, the picture's left edge
    auto* week = w->findChild<QLabel*>("Visw");
    ASSERT_TRUE(week && week->isVisible());
    const QImage k = week->pixmap().toImage();
    // Days -0.5..7.5 across: above the day ticks (8) only the line at day 5.
    const double dx = k.width() / 8.0, dy = k.height() / 13.0;
    EXPECT_GE(GreyNear(k, 5.5 * dx, 1.5 * dy), 3);
    EXPECT_EQ(GreyNear(k, 4.5 * dx, 1.5 * dy), 0);
    Shot(*day, "ben-day-picture.png");
    Shot(*week, "ben-week-picture.png");
    w->close();
}

}  // namespace
}  // namespace kd7
