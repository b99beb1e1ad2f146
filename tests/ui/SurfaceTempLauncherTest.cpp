// The facade surface-temperature window from the developer launcher
// ("Ytvärme på fasad"): the published figures for clear glass, the year's
// energy and the library's lists, with a screenshot.
#include "model/materials/gui/CalcSheildTempWindow.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Opens the surface-temperature window as a user does, through a menu item and a button of the
// launcher, and compares its nine result fields with fixed figures. open() walks that path and
// hands the window to the test, which types a value, switches to the year's energy and changes the
// material list. The steps share one window, so each starts from the state the last one left.
struct SurfaceTempLauncher : test::DwellingDesktop {
    void SetUp() override {
        decimalPoint = true;
        DwellingDesktop::SetUp();
    }
    // Returns null as soon as a step finds nothing, and the test stops on that.
    CalcSheildTempWindow* open() {
        QAction* a = window->item("MNU_TESTNEW");
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QDialog* launcher = window->programWindow("TestFunctionForm");
        if (!launcher) return nullptr;
        auto* b = launcher->findChild<QPushButton*>("Meny_44");
        if (!b) return nullptr;
        EXPECT_EQ(b->text().toStdString(), "Ytvärme på fasad");
        b->click();
        QCoreApplication::processEvents();
        return qobject_cast<CalcSheildTempWindow*>(window->programWindow("CalcSheildTemp"));
    }
};

// A missing field is recorded as a failure and read as empty text, so the loop can go on.
std::string Text(QWidget& w, int k) {
    auto* e = w.findChild<QLineEdit*>(QString("ResText_%1").arg(k));
    EXPECT_NE(e, nullptr) << k;
    return e ? e->text().toStdString() : std::string();
}

TEST_F(SurfaceTempLauncher, ClearGlassFiguresTheYearAndTheLists) {
    CalcSheildTempWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    const char* power[] = {"10.87", "10.81", "10.00", "10.34", "10.31", "10.00", "0.53", "0.50", "0.00"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(Text(*w, k), power[k]) << k;
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/CalcSheildTemp.png"));
    // Typing recalculates at once.
    w->findChild<QLineEdit*>("OutDoorTemp_4")->setText("0");
    EXPECT_EQ(Text(*w, 0), "10.34");
    w->findChild<QLineEdit*>("OutDoorTemp_4")->setText("500");

    w->findChild<QRadioButton*>("Option1_1")->click();
    // In the yearly mode fields 0 to 5 are emptied and 6 to 8 carry energies.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Text(*w, k), "") << k;
    for (int k = 6; k < 9; ++k) EXPECT_NE(Text(*w, k).find(" kWh/m2"), std::string::npos) << Text(*w, k);

    auto* list = w->findChild<QListWidget*>("List1");
    w->findChild<QRadioButton*>("Basmaterial_1")->click();
    EXPECT_EQ(list->count(), 133);
    w->findChild<QRadioButton*>("Basmaterial_2")->click();
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "Spruce Tangential");
    // Calculating and browsing here must not mark the project as changed.
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
