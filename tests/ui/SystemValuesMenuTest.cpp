// The system-values dialog as the user reaches it: "Ventilation" opens the
// system-type dialog, whose "Systemvärden..." switches to the system-values
// dialog (and the menu item keeps showing it). OK writes the project and
// recalculates; Cancel and a letter in a box leave it as it was.
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/system/SystemValuesWindow.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

void Type(QWidget& w, const char* box, const QString& text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    ASSERT_TRUE(e->isVisible()) << box;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    const bool mark = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, mark ? QPoint(6, b->height() / 2) : QPoint());
}

void Shot(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name));
}

struct SystemValuesMenu : test::DwellingDesktop {
    SystemValuesWindow* open() {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        if (auto* older = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
            older && older->isVisible()) {
            Press(*older, "Command_2018_0");
            QCoreApplication::processEvents();
        }
        auto* w = qobject_cast<SystemValuesWindow*>(window->programWindow("V_VAL_II"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
};

TEST_F(SystemValuesMenu, OkWritesTheProjectAndRecalculates) {
    KD7module& p = session->project();
    p.ventilation.HVACDAY = 1;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Shot(*w, "system-values-split.png");
    // CAV with cooling for the workday, a limit on its heating coil.
    Press(*w, "SYSTEMVAL_1_1");
    if (!w->findChild<QCheckBox*>("CoolDemand_Day_1")->isChecked()) Press(*w, "CoolDemand_Day_1");
    ASSERT_TRUE(w->editor().coolDay(1));
    Type(*w, "Temp_Lowest_Day_1", "20");
    Type(*w, "Temp_Highest_Day_1", "27");
    Type(*w, "Temp_CoolSet_Day_1", "25");
    Press(*w, "PowerLimit_0");
    Press(*w, "PowerLimit_On_1_0");
    Type(*w, "PowerLimit_Value_1_0", "4");
    // The limits are the user's own record: the frame says they do not
    // change the result.
    const QLabel* info = w->findChild<QLabel*>("PowerLimit_Info_1");
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->isVisible());
    EXPECT_NE(info->text().indexOf(QString::fromUtf8("påverkar inte beräkningen")), -1);
    Shot(*w, "system-values-limits.png");
    EXPECT_EQ(w->editor().widthTwips(), 16020);
    p.results.ResultsCurrent = false;
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_II"), nullptr);
    EXPECT_EQ(p.ventilation.Bv_Systemval(1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 20);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MaxTillatenTemp(1, 1), 27);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_BörTemp(1, 1), 25);
    EXPECT_EQ(p.ventilation.Bl_PowerLimitOn(1, 0), 1);
    EXPECT_EQ(p.ventilation.Bl_PowerLimitOn(1, 1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_PowerLimitValue(1, 1), 4);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
    // The menu item keeps to the newer dialog.
    SystemValuesWindow* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->findChild<QLineEdit*>("Temp_Lowest_Day_1")->text(), "20");
    Press(*again, "SplitWorkdayAndHoloday");
    EXPECT_FALSE(again->findChild<QGroupBox*>("DayType_1")->isVisible());
    Shot(*again, "system-values-no-split.png");
    Press(*again, "Cancel");
}

TEST_F(SystemValuesMenu, CancelAndALetterLeaveTheProject) {
    KD7module& p = session->project();
    const VentilationState before = p.ventilation;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "Temp_Lowest_Day_1", "2x");
    Press(*w, "ok");
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.saidContaining("2x"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(p.ventilation == before);
    Type(*w, "Temp_Lowest_Day_1", "19");
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("V_VAL_II"), nullptr);
    EXPECT_TRUE(p.ventilation == before);
    EXPECT_FALSE(session->Changed());
}

TEST_F(SystemValuesMenu, SystemDetailsOpenTheSystemEditorOnTheChosenType) {
    KD7module& p = session->project();
    p.ventilation.HVACDAY = 1;
    const VentilationState before = p.ventilation;
    SystemValuesWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Setting_2");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->isVisible());
    EXPECT_EQ(w->editor().model().shownDayType(), 2);
    EXPECT_EQ(e->windowTitle().toStdString(), texts->Strings(2436));  // exhaust air
    e->reject();
    QCoreApplication::processEvents();
    Press(*w, "Cancel");
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation == before);
}

}  // namespace
}  // namespace kd7
