// The hygienic-flow calculator as the user reaches it: "Ventilation", the
// system editor, "Beräkna..." beside the hygiene flows. The rule chosen last
// fills the hygiene boxes in l/s m²; the editor's OK and the dialog's OK
// take them into the project. Cancel in the calculator hands nothing over.
#include "model/ventilation/gui/calculators/HygFlowCalcWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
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
    auto* b = w.findChild<QPushButton*>(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
    QCoreApplication::processEvents();
}

struct HygFlowCalcMenu : test::DwellingDesktop {
    SystemTypeWindow* dialog = nullptr;
    SystemEditorWindow* editor() {
        window->item("MNUVkv")->trigger();
        dialog = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        Press(*dialog, "WorkMode_0");
        return dialog->systemEditor();
    }
    HygFlowCalcWindow* calculator(SystemEditorWindow& e) {
        Press(e, "CalcHygFlow");
        auto* h = e.findChild<HygFlowCalcWindow*>("HygFlowCalcForm");
        EXPECT_NE(h, nullptr);
        if (h) { EXPECT_TRUE(h->isVisible()); }
        return h;
    }
};

TEST_F(HygFlowCalcMenu, TheLastRuleReachesTheHygieneFlows) {
    KD7module& p = session->project();
    // One room type with 6 persons by day and 3 by night in the working-day winter.
    p.loads.Ll_Max_rumstyper = 1;
    for (int b = 1; b <= 2; ++b) {
        p.loads.Lv_Load(1, 5, b, 1, 1) = b == 1 ? 6.0f : 3.0f;
        p.loads.Lv_SamEne(1, 2, b, 1, 1) = 1;
    }
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(area, 0);

    SystemEditorWindow* e = editor();
    ASSERT_NE(e, nullptr);
    const QString dayBefore = e->findChild<QLineEdit*>("HygDayExc_0")->text();
    HygFlowCalcWindow* h = calculator(*e);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->windowTitle().toStdString(), "Beräkna hygirnflöden");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(h->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/HygFlowCalcForm.png"));
    EXPECT_TRUE(h->findChild<QRadioButton*>("SelOption_2")->isChecked());
    Press(*h, "Cancel");
    EXPECT_EQ(e->findChild<QLineEdit*>("HygDayExc_0")->text(), dayBefore);

    h = calculator(*e);
    ASSERT_NE(h, nullptr);
    auto* rule = h->findChild<QRadioButton*>("SelOption_4");
    QTest::mouseClick(rule, Qt::LeftButton, {}, QPoint(6, rule->height() / 2));
    ASSERT_TRUE(rule->isChecked());
    // 15 l/s per person: 90 and 45 l/s over the floor.
    const double day = std::round(6 * 15 / area * 100) / 100;
    const double night = std::round(3 * 15 / area * 100) / 100;
    EXPECT_NE(h->findChild<QLabel*>("ResText_0")->text().indexOf(QString::number(day, 'f', 2)), -1);
    Press(*h, "Command1");
    EXPECT_EQ(e->findChild<QComboBox*>("SelSortHygDay_0")->currentIndex(), 0);
    EXPECT_EQ(e->findChild<QLineEdit*>("HygDayExc_0")->text().toStdString(), QString::number(day, 'f', 2).toStdString());
    EXPECT_EQ(e->findChild<QLineEdit*>("HygNightExc_0")->text().toStdString(),
              QString::number(night, 'f', 2).toStdString());
    Press(*e, "ok");
    Press(*dialog, "ok");
    EXPECT_NEAR(p.ventilation.Bv_HygienFlow(1, 1), day, 1e-4);
    EXPECT_NEAR(p.ventilation.Bv_HygienFlow(1, 2), night, 1e-4);
    EXPECT_TRUE(p.results.ResultsCurrent);
}

}  // namespace
}  // namespace kd7
