// "Solbelastning" in the internal-heat window is the run's solar-load
// switch: cleared and OK, the year's solar gain is gone and the project files
// the switch off; set again, the gain comes back; Cancel keeps it.
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QCheckBox>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

using test::Press;

struct SolarLoadBox : test::DwellingDesktop {
    RoomTypeLoadWindow* open() { return fromMenu<RoomTypeLoadWindow>("MNUBuilding_user", "user"); }
    double solarGain() const { return session->project().results.YearResultSet.SolarPart()->Ene(0); }
};

TEST_F(SolarLoadBox, TheBoxSwitchesTheRunsSolarGain) {
    const double before = solarGain();
    ASSERT_GT(before, 0);
    ASSERT_TRUE(session->project().climate.tables.SOLBELASTNING);

    RoomTypeLoadWindow* w = open();
    ASSERT_NE(w, nullptr);
    auto* box = w->findChild<QCheckBox*>("Sollast");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    Press(*w, "Sollast");
    Press(*w, "cancel_knapp");
    EXPECT_TRUE(session->project().climate.tables.SOLBELASTNING) << "Cancel keeps the switch";
    EXPECT_EQ(solarGain(), before);

    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Sollast");
    Press(*w, "OK_knapp");
    EXPECT_FALSE(session->project().climate.tables.SOLBELASTNING);
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    EXPECT_EQ(solarGain(), 0);

    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->findChild<QCheckBox*>("Sollast")->isChecked()) << "opened again, it shows what was stored";
    Press(*w, "Sollast");
    Press(*w, "OK_knapp");
    EXPECT_TRUE(session->project().climate.tables.SOLBELASTNING);
    EXPECT_EQ(solarGain(), before);
}

}  // namespace
}  // namespace kd7
