// The heat exchanger's detailed settings as the user reaches them:
// "Ventilation" → system editor → "advanced" → "set" opens "Advanced Heat
// exchanger" on the editing copy; its OK puts the nominal efficiency into
// the editor's box; the editor's and the dialog's OK store it in the
// project and recalculate; CANCEL keeps nothing.
#include "model/ventilation/gui/system/HeatExchangerAdvancedWindow.h"
#include "model/ventilation/gui/system/SystemEditorExtras.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    const bool mark = qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, mark ? QPoint(6, b->height() / 2) : QPoint());
    QCoreApplication::processEvents();
}

void Type(QWidget& w, const char* box, const QString& text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

struct HeatExchangerMenu : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }
    SystemTypeWindow* open() {
        window->item("MNUVkv")->trigger();
        return qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
    }
};

TEST_F(HeatExchangerMenu, TheDetailedSettingsReachTheProjectThroughTheEditorsOk) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");
    Press(*w, "ok");
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 1);

    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "WorkMode_0");
    SystemEditorWindow* e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->findChild<QPushButton*>("AdvancedVVX_Set")->isVisible());
    Press(*e, "AdvancedVVX");
    ASSERT_TRUE(e->findChild<QPushButton*>("AdvancedVVX_Set")->isVisible());
    Type(*e, "invalue_5", "72");
    Press(*e, "AdvancedVVX_Set");
    HeatExchangerAdvancedWindow* h = e->extras()->heatExchanger();
    ASSERT_NE(h, nullptr);
    ASSERT_TRUE(h->isVisible());
    EXPECT_EQ(h->windowTitle().toStdString(), "Avancerad värmeväxlare");  // the Swedish session
    EXPECT_EQ(h->findChild<QLineEdit*>("VGRAD_7")->text(), "72");  // the page's efficiency
    // Ticking "advanced" started from nothing: no varying efficiency, no ducts.
    EXPECT_FALSE(h->findChild<QCheckBox*>("VariVerk")->isChecked());
    EXPECT_EQ(h->findChild<QLineEdit*>("VGRAD_2")->text(), "0");
    EXPECT_EQ(h->findChild<QLineEdit*>("VGRAD_4")->text(), "-99");
    Type(*h, "VGRAD_7", "65");
    // The exhaust duct to outdoor air: 31 K over UA 0.1 × the air's heat flow.
    Press(*h, "HeatLossings");
    Press(*h, "Trans_If_3");
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    Type(*h, "V2u", "1");
    Type(*h, "V1u_0", "-10");
    Type(*h, "V1u_3", "21");
    Type(*h, "V1u_2", "5");  // the ground, no ground duct included
    Type(*h, "Trans_Val_3", QString::number(0.1 * area * 1.2156, 'f', 4));
    EXPECT_EQ(h->findChild<QLabel*>("V1_3")->text(), "3.10");
    EXPECT_EQ(h->findChild<QLabel*>("V2_1")->text(), "3.10");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(h->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/heat-exchanger-advanced.png"));
    Press(*h, "ok");
    EXPECT_EQ(e->extras()->heatExchanger(), nullptr);
    EXPECT_EQ(e->findChild<QLineEdit*>("invalue_5")->text(), "65");
    EXPECT_FLOAT_EQ(p.ventilation.HxOptionStored(1, 8), 0);  // nothing in the project yet

    // CANCEL keeps nothing of a second opening.
    Press(*e, "AdvancedVVX_Set");
    h = e->extras()->heatExchanger();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->findChild<QLineEdit*>("V1u_3")->text(), "21");  // the test case kept
    Type(*h, "VGRAD_7", "10");
    Press(*h, "Cancel");
    EXPECT_EQ(e->findChild<QLineEdit*>("invalue_5")->text(), "65");

    Press(*e, "ok");
    Press(*w, "ok");
    EXPECT_TRUE(session->Changed());
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_FLOAT_EQ(p.ventilation.HxOptionStored(1, 1), 1);
    EXPECT_FLOAT_EQ(p.ventilation.HxOptionStored(1, 8), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysHourValue_2(1, 2, 5), 1);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysHourValue_2(1, 2, 4), 65);
    // A flat line at the nominal efficiency.
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysHourValue_2(1, 1, 1), -10);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_SysHourValue_2(1, 1, 2), 65);
    EXPECT_FLOAT_EQ(p.ventilation.Bv_Verkningsgrad(1), 65);

    // The test case outlives the editor: a new one shows it again.
    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "WorkMode_0");
    e = w->systemEditor();
    ASSERT_NE(e, nullptr);
    Press(*e, "AdvancedVVX_Set");
    h = e->extras()->heatExchanger();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->findChild<QLineEdit*>("V1u_2")->text(), "5");
    Press(*h, "Cancel");
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

}  // namespace
}  // namespace kd7
