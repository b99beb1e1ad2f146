// The extra energy losses as the user reaches them: "Energiförluster" opens
// the dialog with its inputs covered while the losses are off; a letter
// keeps the project; Cancel keeps it; OK stores and recalculates, also
// without a change.
#include "model/ventilation/gui/calculators/LossisWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct LossisMenu : test::DwellingDesktop {
    LossisWindow* open() { return fromMenu<LossisWindow>("MNU_EnergyLossis", "LossisForm"); }
};

void Press(QWidget& w, const char* name) {
    QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
    QCoreApplication::processEvents();
}

TEST_F(LossisMenu, CoveredUntilActivatedAndOkAlwaysRecalculates) {
    KD7module& p = session->project();
    p.ventilation.Ll_ExtraLossOn = 0;
    LossisWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Extra energiåtgång");
    auto* heat = w->findChild<QLineEdit*>("Forlost_1_0");
    EXPECT_FALSE(heat->isEnabled());
    EXPECT_TRUE(w->findChild<QLabel*>("Actvating_Label")->isVisible());
    auto* on = w->findChild<QCheckBox*>("Lossis_Aktivated");
    on->setChecked(true);
    EXPECT_TRUE(heat->isEnabled());
    EXPECT_FALSE(w->findChild<QLabel*>("Actvating_Label")->isVisible());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/LossisForm.png"));
    heat->setText("5q");
    ui.clear();
    Press(*w, "OK");
    EXPECT_TRUE(ui.saidContaining("5q"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.ventilation.Ll_ExtraLossOn, 0);
    Press(*w, "Cancel");
    EXPECT_EQ(window->programWindow("LossisForm"), nullptr);
    EXPECT_FALSE(session->Changed());

    // OK with nothing changed still recalculates.
    w = open();
    ASSERT_NE(w, nullptr);
    p.results.ResultsCurrent = false;
    Press(*w, "OK");
    EXPECT_TRUE(p.results.ResultsCurrent);

    w = open();
    ASSERT_NE(w, nullptr);
    w->findChild<QCheckBox*>("Lossis_Aktivated")->setChecked(true);
    w->findChild<QLineEdit*>("Forlost_1_0")->setText("5");
    Press(*w, "OK");
    EXPECT_EQ(window->programWindow("LossisForm"), nullptr);
    EXPECT_EQ(p.ventilation.Ll_ExtraLossOn, 1);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_ExtraLoss(0, 0, 0), 5);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

}  // namespace
}  // namespace kd7
