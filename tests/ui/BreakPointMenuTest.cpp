// The break-point window as the user reaches it: the heat-supply editor's
// "calculation help" beside the source power of a heat pump. Cancel leaves
// the project as it was; OK stores the edited set, marks the project changed
// and recalculates; the set is saved with the project and read back.
#include "model/supply/gui/BreakPointWindow.h"
#include "model/supply/gui/EnergiTillforsel_2.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::Child;

void Type(QWidget& w, const char* box, const char* text) {
    auto* e = Child<QLineEdit>(w, box);
    ASSERT_TRUE(e->isVisible()) << box;
    e->selectAll();
    QTest::keyClicks(e, text);
    QCoreApplication::processEvents();
}

struct BreakPointMenu : test::DesktopOverSession {
    EnergiTillforsel_2* editor = nullptr;

    BreakPointWindow* open() {
        if (!editor) {
            main->item("MNU_HeatGeneration")->trigger();
            editor = qobject_cast<EnergiTillforsel_2*>(main->programWindow("EnergiTillforsel_2"));
            EXPECT_NE(editor, nullptr);
            if (!editor) return nullptr;
            // A heat pump limited by its source: the source power fields and their help.
            QComboBox* power = Child<QComboBox>(*editor, "PowerMenyLista");
            power->setCurrentIndex(2);
            emit power->activated(2);
            QCheckBox* source = Child<QCheckBox>(*editor, "LimetedSourcePower");
            EXPECT_TRUE(source->isVisible());
            if (!source->isChecked()) source->click();
        }
        QPushButton* help = Child<QPushButton>(*editor, "Command2");
        EXPECT_TRUE(help->isVisible());
        EXPECT_TRUE(help->isEnabled());
        help->click();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<BreakPointWindow*>(main->programWindow("CalculateMaxPower_fromFluid"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
};

TEST_F(BreakPointMenu, CancelLeavesTheSetAndOkStoresItAndRecalculates) {
    KD7module& p = session->project();
    const CalculateMaxPFF_Class before = p.ventilation.BreakPoints;
    ASSERT_TRUE(before == CalculateMaxPFF_Class{});
    const bool changed = session->Changed();

    BreakPointWindow* w = open();
    ASSERT_NE(w, nullptr);
    // The default: one point the year round, its power from the point model.
    EXPECT_TRUE(Child<QRadioButton>(*w, "Option1_0")->isChecked());
    // The set is kept, not calculated with, and the window says so.
    EXPECT_NE(Child<QLabel>(*w, "BreakPoints_Info")->text().indexOf("do not affect the calculation"), -1);
    EXPECT_EQ(Child<QLabel>(*w, "Result_1")->text(),
              QString::number(w->editor().Calc.Point(0).Result, 'f', 2));
    Child<QRadioButton>(*w, "Option1_2")->click();
    EXPECT_EQ(Child<QListWidget>(*w, "Brytpunktlista")->count(), 4);
    Type(*w, "Flow_1", "0.5");
    Child<QPushButton>(*w, "Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.ventilation.BreakPoints == before);
    EXPECT_EQ(session->Changed(), changed);

    // The results as if stale, so that OK's recalculation shows.
    p.results.ResultsCurrent = false;
    w = open();
    ASSERT_NE(w, nullptr);
    Child<QRadioButton>(*w, "Option1_2")->click();
    QListWidget* list = Child<QListWidget>(*w, "Brytpunktlista");
    list->item(1)->setSelected(true);
    list->item(2)->setSelected(true);
    list->item(0)->setSelected(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLabel>(*w, "Label5")->text(), "Break point 2, 3: outdoor temp = -10, 10 [°C]");
    Type(*w, "Flow_1", "0.7");
    // An out-of-order temperature holds OK until sorted.
    list->clearSelection();
    list->item(3)->setSelected(true);
    QCoreApplication::processEvents();
    Type(*w, "DefUteTEmpText", "-20");
    EXPECT_FALSE(Child<QPushButton>(*w, "ok")->isEnabled());
    EXPECT_FALSE(Child<QLabel>(*w, "InfoLabel")->text().isEmpty());
    Child<QPushButton>(*w, "Sort_Command")->click();
    EXPECT_TRUE(Child<QPushButton>(*w, "ok")->isEnabled());
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/CalculateMaxPower_fromFluid.png"));
    // The drawn result is the new calculation: 0.7 l/s·m² over the floor, 37 K, 57 of 60 minutes.
    const double A = p.building.Bv_Totalyta;
    EXPECT_NEAR(w->drawnLargest()[0], 1.293 * 1.005 * 0.7 * A / 1000 * 37 * 57 / 60, 1e-4 * A);
    Child<QPushButton>(*w, "ok")->click();
    QCoreApplication::processEvents();

    const CalculateMaxPFF_Class& set = p.ventilation.BreakPoints;
    EXPECT_EQ(set.Mode, 2);
    ASSERT_EQ(set.NrOfPoint(), 4);
    std::vector<float> temps, flows;
    for (int i = 0; i < 4; ++i) temps.push_back(set.Point(i).OutDoorTemp), flows.push_back(set.Point(i).Flow);
    EXPECT_EQ(temps, (std::vector<float>{-50, -20, -10, 10}));
    EXPECT_EQ(flows, (std::vector<float>{0.35f, 0.35f, 0.7f, 0.7f}));
    EXPECT_NEAR(set.Point(2).Result, 1.293 * 1.005 * 0.7 * A / 1000 * 37 * 57 / 60, 1e-4 * A);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);

    // Saved with the project and read back.
    const CalculateMaxPFF_Class stored = set;
    const auto file = tmp.path() / "brytpunkter.kd7";
    ASSERT_TRUE(session->SaveAsFile(file));
    session->project().ventilation.BreakPoints = CalculateMaxPFF_Class{};
    ASSERT_TRUE(session->OpenFile(file, false));
    EXPECT_TRUE(session->project().ventilation.BreakPoints == stored);
}

}  // namespace
}  // namespace kd7
