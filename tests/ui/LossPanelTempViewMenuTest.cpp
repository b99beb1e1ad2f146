// The loss panel's temperature view ("Se temp") as the user reaches it:
// for the advanced user, "Ventilation" → system editor → "Fläktar och
// förluster..." shows the last run's temperatures along the unit at an
// outdoor temperature. The coil's heat is the flow times the air's heat
// capacity times the coil's rise, whatever the code between; looking
// changes nothing.
#include "model/ventilation/gui/system/LossPanelWindow.h"
#include "model/ventilation/gui/system/SystemEditorExtras.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

void Press(QWidget& w, const char* button) {
    auto* b = w.findChild<QAbstractButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isVisible()) << button;
    const bool mark = qobject_cast<QRadioButton*>(b) != nullptr;
    QTest::mouseClick(b, Qt::LeftButton, {}, mark ? QPoint(6, b->height() / 2) : QPoint());
    QCoreApplication::processEvents();
}

double Label(QWidget& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text().toDouble() : std::nan("");
}

struct LossPanelTempView : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }
    SystemTypeWindow* open() {
        window->item("MNUVkv")->trigger();
        return qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
    }
    LossPanelWindow* panel(SystemTypeWindow& w) {
        Press(w, "WorkMode_0");
        SystemEditorWindow* e = w.systemEditor();
        EXPECT_NE(e, nullptr);
        if (!e) return nullptr;
        Press(*e, "Detalx");
        return e->extras()->lossPanel();
    }
};

TEST_F(LossPanelTempView, TheAdvancedUserSeesTheRunsTemperaturesAndLookingChangesNothing) {
    KD7module& p = session->project();
    SystemTypeWindow* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "SYSTEMVAL_1");  // supply and exhaust air with heat recovery
    Press(*w, "ok");
    ASSERT_TRUE(p.results.ResultsCurrent);
    ASSERT_LT(p.ventilation.Bv_SysValC(1), -50);  // no lowest temperature before the exchanger

    // Not for every user.
    w = open();
    ASSERT_NE(w, nullptr);
    LossPanelWindow* l = panel(*w);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->findChild<QGroupBox*>("SeFrame"), nullptr);
    Press(*l, "AdvancedCancel");
    Press(*w, "Cancel");

    window->uiState().Pl_AdvanceUser = 1;
    const VentilationState before = p.ventilation;
    w = open();
    ASSERT_NE(w, nullptr);
    l = panel(*w);
    ASSERT_NE(l, nullptr);
    auto* frame = l->findChild<QGroupBox*>("SeFrame");
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(frame->isVisible());
    auto* ftemp = l->findChild<QLineEdit*>("FtempT");
    ASSERT_NE(ftemp, nullptr);
    // The coldest class of the climate where the coil heats by day.
    int found = 0;
    for (int t = p.run.Kl_FtempMin(0); t <= 0 && !found; ++t)
        if (p.run.Kv_ClassHours(1, t) > 0 && p.run.Bv_HeatParts(1, 1, t) > 1) found = t;
    ASSERT_NE(found, 0);
    ftemp->setText(QString::number(found / 2.0, 'f', 1));
    QCoreApplication::processEvents();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(l->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/loss-panel-temperatures.png"));

    // The heading colours and the day part's outdoor temperature of the class.
    EXPECT_EQ(l->findChild<QLabel*>("ChTemp_4")->text(), "Temperatur");
    EXPECT_EQ(l->findChild<QLabel*>("ChTemp_7")->text(), "dT");
    EXPECT_NEAR(Label(*l, "Intemp_0"), p.run.Kv_ClassTemp(1, found), 0.006);
    // The coil: W/m² = l/s·m² × 1.2156 J/(l·K) × its rise (labels to two decimals).
    const double q = p.run.Bv_FlowByClass(1, 1, found);
    ASSERT_GT(q, 0.1);
    const double rise = Label(*l, "Intemp_12");
    EXPECT_GT(rise, 0.5);
    EXPECT_NEAR(Label(*l, "Intemp_7"), q * 1.2156 * rise, 0.01 + q * 1.2156 * 0.005);
    // Each step of the path is the difference of the points on either side.
    EXPECT_NEAR(Label(*l, "Intemp_12"), Label(*l, "Intemp_3") - Label(*l, "Intemp_2"), 0.011);
    EXPECT_NEAR(Label(*l, "Intemp_10"), Label(*l, "Intemp_1") - Label(*l, "Intemp_0"), 0.011);
    EXPECT_EQ(l->findChild<QLabel*>("ChTemp_3")->text(), "25%=" + QString::number(q * 0.25, 'f', 2));
    // The exhaust leaves the rooms warmer than the outdoor air it is cooled toward.
    EXPECT_GT(Label(*l, "Uttemp_0"), Label(*l, "Uttemp_3"));

    // "+" a degree up; "Natt" the night part of the class.
    const QString day0 = l->findChild<QLabel*>("Intemp_0")->text();
    Press(*l, "st_1");
    EXPECT_EQ(ftemp->text(), QString::number(found / 2.0 + 1, 'f', 1));
    Press(*l, "st_0");
    Press(*l, "DayS_1");
    EXPECT_NEAR(Label(*l, "Intemp_0"), p.run.Kv_ClassTemp(2, found), 0.006);
    Press(*l, "DayS_0");
    EXPECT_EQ(l->findChild<QLabel*>("Intemp_0")->text(), day0);

    Press(*l, "AdvancedCancel");
    Press(*w->systemEditor(), "ok");
    Press(*w, "ok");
    EXPECT_TRUE(p.ventilation == before);
}

}  // namespace
}  // namespace kd7
