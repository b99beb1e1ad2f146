// "Skärmvisning" in the program's settings menu: the bar-diagram options
// over the result window, modal for the main window; OK stores the energy
// axis and the result window's bars are drawn on it.
#include "results/gui/charts/OptionRes.h"
#include "results/gui/ResultWindow.h"
#include "settings/ProgramSettings.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct ScreenOptionsMenu : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        test::DwellingDesktop::SetUp();
    }
};

TEST_F(ScreenOptionsMenu, OkRedrawsTheResultWindowsBarsOnTheTypedAxis) {
    ProgramSettings& settings = session->services().settings;
    settings.StaplesPropEAuto = 1;
    settings.Precentation_Mode_G = 1;
    QAction* a = window->item("MNUScreenOptions");
    ASSERT_NE(a, nullptr);
    a->trigger();
    QApplication::processEvents();
    ResultWindow* results = window->resultWindow();
    ASSERT_NE(results, nullptr);
    auto* o = results->findChild<OptionRes*>();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_TRUE(o->isModal());  // the main window waits for it
    auto* autoBox = o->findChild<QCheckBox*>("StaplesPropEAutoT");
    auto* max = o->findChild<QLineEdit*>("StaplesPropEMaxT");
    auto* min = o->findChild<QLineEdit*>("StaplesPropEMinT");
    ASSERT_TRUE(autoBox && max && min);
    ASSERT_TRUE(autoBox->isChecked());
    autoBox->click();
    max->setText("500");
    emit max->textEdited("500");
    min->setText("0");
    emit min->textEdited("0");
    o->findChild<QPushButton*>("StaplesProbOk")->click();
    QApplication::processEvents();
    EXPECT_EQ(settings.StaplesPropEAuto, 0);
    EXPECT_EQ(settings.StaplesPropEMax, 500.f);
    auto* y = qobject_cast<QValueAxis*>(results->chartView()->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->max(), 500);
    EXPECT_EQ(y->min(), 0);
}

// OK starts the result window again from its bars, as after a project is
// opened: a duration diagram shown before is put away and the caption is the
// project's ("Nytt projekt" before the project is first changed).
TEST_F(ScreenOptionsMenu, OkShowsTheResultWindowsBarsAgainUnderTheProjectsCaption) {
    session->services().settings.Precentation_Mode_G = 1;
    ASSERT_EQ(session->project().record.Pv_ChangeTime, 999999999999.0);
    window->item("MNUScreenOptions")->trigger();
    QApplication::processEvents();
    ResultWindow* results = window->resultWindow();
    ASSERT_NE(results, nullptr);
    auto* o = results->findChild<OptionRes*>();
    ASSERT_NE(o, nullptr);
    // Behind the options: a duration diagram in place of the bars, and another caption.
    results->showDiagramType(1);
    QApplication::processEvents();
    ASSERT_FALSE(results->chartView()->isVisibleTo(results));
    results->setWindowTitle("an earlier caption");
    o->findChild<QPushButton*>("StaplesProbOk")->click();
    QApplication::processEvents();
    EXPECT_TRUE(results->chartView()->isVisibleTo(results));
    EXPECT_EQ(results->windowTitle().toStdString(), "Nytt projekt");
}

}  // namespace
}  // namespace kd7
