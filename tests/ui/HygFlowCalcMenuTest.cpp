// The hygienic-flow calculator as the user reaches it: "Ventilation", the
// system editor, "Beräkna..." beside the hygiene flows. The rule chosen last
// fills the hygiene boxes in l/s m²; the editor's OK and the dialog's OK
// take them into the project. Cancel in the calculator hands nothing over.
#include "model/ventilation/gui/calculators/HygFlowCalcWindow.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "model/ventilation/gui/system/SystemValuesWindow.h"
#include "model/ventilation/gui/views/AverageFlowWindow.h"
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
    // One room type with 6 persons by day and 3 by night in the working-day
    // winter; the floor area the flows are over.
    double sixAndThreePersons() {
        KD7module& p = session->project();
        p.loads.Ll_Max_rumstyper = 1;
        for (int b = 1; b <= 2; ++b) {
            p.loads.Lv_Load(1, 5, b, 1, 1) = b == 1 ? 6.0f : 3.0f;
            p.loads.Lv_SamEne(1, 2, b, 1, 1) = 1;
        }
        return p.building.Bv_Totalyta;
    }
    SystemTypeWindow* dialog = nullptr;
    SystemEditorWindow* editor() {
        window->item("MNUVkv")->trigger();
        dialog = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        Press(*dialog, "WorkMode_0");
        return dialog->systemEditor();
    }
    // The same editor behind the system-values dialog's "Ändra Parametrar i systemet".
    SystemValuesWindow* values = nullptr;
    SystemEditorWindow* editorOfSystemValues() {
        window->item("MNUVkv")->trigger();
        if (auto* older = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
            older && older->isVisible())
            Press(*older, "Command_2018_0");
        values = qobject_cast<SystemValuesWindow*>(window->programWindow("V_VAL_II"));
        EXPECT_NE(values, nullptr);
        if (!values) return nullptr;
        Press(*values, "Setting_1");
        return values->systemEditor();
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
    const double area = sixAndThreePersons();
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

TEST_F(HygFlowCalcMenu, FromTheSystemValuesDialogItGivesTheSameHygieneAndAverageFlows) {
    KD7module& p = session->project();
    const double area = sixAndThreePersons();
    ASSERT_GT(area, 0);
    // 15 l/s per person over the floor, by hand.
    const QString day = QString::number(std::round(6 * 15 / area * 100) / 100, 'f', 2);
    const QString night = QString::number(std::round(3 * 15 / area * 100) / 100, 'f', 2);
    // The flows "Beräkna..." hands to the editor `e` under the per-person rule.
    auto calculated = [this](SystemEditorWindow& e) {
        std::pair<QString, QString> out;
        HygFlowCalcWindow* h = calculator(e);
        if (!h) return out;
        auto* rule = h->findChild<QRadioButton*>("SelOption_4");
        QTest::mouseClick(rule, Qt::LeftButton, {}, QPoint(6, rule->height() / 2));
        EXPECT_TRUE(rule->isChecked());
        Press(*h, "Command1");
        return std::pair{e.findChild<QLineEdit*>("HygDayExc_0")->text(), e.findChild<QLineEdit*>("HygNightExc_0")->text()};
    };

    // The nine average flows the fan-flow picture of the editor `e` shows.
    auto averageFlows = [](SystemEditorWindow& e) {
        QStringList shown;
        Press(e, "FanPic");
        AverageFlowWindow* a = e.averageFlow();
        EXPECT_NE(a, nullptr);
        if (!a) return shown;
        for (int i = 0; i < 9; ++i)
            if (auto* l = a->findChild<QLabel*>(QString("Value_%1").arg(i))) shown << l->text();
        Press(*a, "Cancel");
        return shown;
    };

    SystemEditorWindow* fromClimate = editor();
    ASSERT_NE(fromClimate, nullptr);
    const QStringList climateFlows = averageFlows(*fromClimate);
    ASSERT_EQ(climateFlows.size(), 9);
    const auto climate = calculated(*fromClimate);
    Press(*fromClimate, "Cancel");
    dialog->reject();
    QCoreApplication::processEvents();

    SystemEditorWindow* fromValues = editorOfSystemValues();
    ASSERT_NE(fromValues, nullptr);
    // The run's average flows reach its fan-flow picture.
    EXPECT_EQ(averageFlows(*fromValues), climateFlows);
    const auto valuesRoute = calculated(*fromValues);
    EXPECT_EQ(climate.first.toStdString(), day.toStdString());
    EXPECT_EQ(climate.second.toStdString(), night.toStdString());
    EXPECT_EQ(valuesRoute, climate);
    Press(*fromValues, "ok");
    Press(*values, "ok");
    EXPECT_NEAR(p.ventilation.Bv_HygienFlow(1, 1), day.toDouble(), 1e-4);
    EXPECT_NEAR(p.ventilation.Bv_HygienFlow(1, 2), night.toDouble(), 1e-4);
}

// The figures carry the program's decimal sign, in the rule's caption, the
// result lines and what reaches the hygiene boxes, and the project gets the
// same flow either way.
TEST_F(HygFlowCalcMenu, FiguresFollowTheDecimalSign) {
    KD7module& p = session->project();
    const double area = sixAndThreePersons();
    ASSERT_GT(area, 0);
    // 15 l/s per person over the floor, by hand.
    const double day = std::round(6 * 15 / area * 100) / 100;
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        const QString shown = QString::number(day, 'f', 2).replace('.', sign);
        SystemEditorWindow* e = editor();
        ASSERT_NE(e, nullptr);
        HygFlowCalcWindow* h = calculator(*e);
        ASSERT_NE(h, nullptr);
        EXPECT_NE(h->findChild<QRadioButton*>("SelOption_0")->text().indexOf(QString("0") + sign + "35"), -1);
        auto* rule = h->findChild<QRadioButton*>("SelOption_4");
        QTest::mouseClick(rule, Qt::LeftButton, {}, QPoint(6, rule->height() / 2));
        ASSERT_TRUE(rule->isChecked());
        EXPECT_NE(h->findChild<QLabel*>("ResText_0")->text().indexOf(shown + " l/s,m²"), -1)
            << h->findChild<QLabel*>("ResText_0")->text().toStdString();
        Press(*h, "Command1");
        EXPECT_EQ(e->findChild<QLineEdit*>("HygDayExc_0")->text().toStdString(), shown.toStdString());
        Press(*e, "ok");
        Press(*dialog, "ok");
        EXPECT_NEAR(p.ventilation.Bv_HygienFlow(1, 1), day, 1e-4);
        p.ventilation.Bv_HygienFlow(1, 1) = 0;
    }
}

}  // namespace
}  // namespace kd7
