// The indoor temperature table as the user reaches it: "Inomhustemperaturer"
// opens it; a letter is a message and keeps the window and the project;
// Cancel keeps the project; OK writes the limits and recalculates.
#include "model/ventilation/gui/calculators/IndoorTempWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <DesktopFixture.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Drives the limits window as a user would, by menu, typing and button clicks, and compares the
// project's ventilation limits with what was typed. The single test opens the window twice on one
// project: first a bad entry is refused and cancelled, then a valid one is accepted. Press and
// Type find widgets by object name. The order matters, since the first pass must leave the project
// unchanged for the second to prove anything.
struct IndoorTempMenu : test::DwellingDesktop {
    IndoorTempWindow* open() { return fromMenu<IndoorTempWindow>("MNU_INdoortemp_2", "KlomatTemperaturer"); }
};

// Events are processed after the click so that work it queued has run before the caller looks at
// the windows.
void Press(QWidget& w, const char* name) {
    QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton);
    QCoreApplication::processEvents();
}
// Selecting everything first makes the keys replace the old entry instead of adding to it. The
// assertion leaves only this helper, not the calling test.
void Type(QWidget& w, const char* box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, text);
}

TEST_F(IndoorTempMenu, LetterAndCancelKeepTheProjectOkStoresAndRecalculates) {
    KD7module& p = session->project();
    // Read before the window opens, as the value that must survive Cancel.
    const float lowest = p.ventilation.Lv_MinTillatenTemp(1, 1);
    IndoorTempWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Temperaturer på inneklimat");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/KlomatTemperaturer.png"));
    // The dwelling has no cooling: only the lowest-temperature row; no split: only the workday column.
    EXPECT_TRUE(w->findChild<QLabel*>("Label1_0")->isVisible());
    // One limit other than 999 among the four is enough to expect the row.
    EXPECT_EQ(w->findChild<QLabel*>("Label1_1")->isVisible(), p.ventilation.Lv_MaxTillatenTemp(1, 1) != 999 ||
                                                                  p.ventilation.Lv_MaxTillatenTemp(1, 2) != 999 ||
                                                                  p.ventilation.Lv_MaxTillatenTemp(2, 1) != 999 ||
                                                                  p.ventilation.Lv_MaxTillatenTemp(2, 2) != 999);
    EXPECT_EQ(w->findChild<QLineEdit*>("Value_2")->isVisible(), p.ventilation.HVACDAY != 0);

    Type(*w, "Value_0", "1x");
    // Emptied so that the message found below can only come from this OK.
    ui.clear();
    Press(*w, "Ok");
    EXPECT_TRUE(ui.saidContaining("1x"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(session->Changed());
    Press(*w, "Cancel");
    EXPECT_EQ(window->programWindow("KlomatTemperaturer"), nullptr);
    EXPECT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), lowest);

    w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "Value_0", "18.5");
    // Forced to false so that finding it true after OK proves a recalculation.
    p.results.ResultsCurrent = false;
    Press(*w, "Ok");
    EXPECT_EQ(window->programWindow("KlomatTemperaturer"), nullptr);
    EXPECT_FLOAT_EQ(p.ventilation.Lv_MinTillatenTemp(1, 1), 18.5f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(p.results.ResultsCurrent);
}

}  // namespace
}  // namespace kd7
