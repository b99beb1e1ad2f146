// The design heating power window as the user reaches it: "Dimensionerande
// effekt" in the building menu. Cancel keeps the project byte for byte; OK
// locks the powers the window shows and recalculates, and the run then takes
// the locked building power, also after the envelope changes; an own design
// outdoor temperature stays the user's; unlock hands the power back to the
// calculation.
#include "model/supply/gui/DimEffekt.h"
#include "platform/UserDialogs.h"
#include "results/ResultatClass.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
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
#include <WindowHands.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Press;

void Type(QWidget& w, const char* box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    ASSERT_TRUE(e->isVisible()) << box;
    e->selectAll();
    QTest::keyClicks(e, text);
    QCoreApplication::processEvents();
}

double Shown(QWidget& w, const char* label) {
    auto* l = w.findChild<QLabel*>(label);
    EXPECT_NE(l, nullptr) << label;
    return l ? l->text().toDouble() : -1e9;
}

struct DesignPowerMenu : test::DwellingDesktop {

    DimEffekt* open() {
        window->item("MNU_DimEff")->trigger();
        auto* w = qobject_cast<DimEffekt*>(window->programWindow("DimEffekt"));
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
        }
        return w;
    }
    std::string saved(const char* name) {
        const fs::path file = tmp.path() / name;
        EXPECT_TRUE(session->SaveAsFile(file));
        return test::FileBytes(file);
    }
};

TEST_F(DesignPowerMenu, CancelAndABadNumberKeepTheProjectAndOkLocksWhatIsShown) {
    KD7module& p = session->project();
    const std::string before = saved("a.kd7");
    const DesignPowerRecord stored = p.supply.DesignPowerSettings;

    // Opening, typing and Cancel: byte for byte as before.
    DimEffekt* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Beräkning av dimensionerande effekt");
    EXPECT_EQ(w->findChild<QPushButton*>("ok")->text(), "Lås till ovanstående värden");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/DimEffekt.png"));
    Type(*w, "UA", "0.9");
    EXPECT_FALSE(w->findChild<QCheckBox*>("UA_Kd")->isChecked());
    Press(*w, "Cancel");
    EXPECT_EQ(p.supply.DesignPowerSettings, stored);
    EXPECT_FALSE(session->Changed());
    EXPECT_EQ(saved("a.kd7"), before);

    // A letter in the indoor temperature: told, the window stays, nothing stored.
    w = open();
    ASSERT_NE(w, nullptr);
    Type(*w, "I_Temp", "2a");
    ui.clear();
    Press(*w, "ok");
    EXPECT_TRUE(ui.saidContaining("2a"));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(p.supply.DesignPowerSettings, stored);
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());

    // OK locks: the building's power is the shown transmission and leakage
    // less the shown slab, internal and solar gains (W/m², two decimals).
    w = open();
    ASSERT_NE(w, nullptr);
    const double building = Shown(*w, "DUT_Eff_2") - Shown(*w, "FreeEff_KdB_0") - Shown(*w, "FreeEff_KdI_0") -
                            Shown(*w, "FreeEff_KdU_0");
    const double coil = Shown(*w, "EUT_Eff_0");
    const double radiators = Shown(*w, "DUT_Eff_0");
    ASSERT_GT(building, 1);
    Press(*w, "ok");
    EXPECT_FALSE(window->programWindow("DimEffekt"));
    const DesignPowerRecord& s = p.supply.DesignPowerSettings;
    EXPECT_EQ(s.Locked, 1);
    EXPECT_EQ(s.GainFlags, 126 + 256);
    EXPECT_NEAR(s.LockedBuildingPower(0, 0), building, 0.02);
    EXPECT_NEAR(s.LockedBuildingPower(0, 1), building * p.building.Bv_Totalyta / 1000, 0.02 * p.building.Bv_Totalyta / 1000);
    EXPECT_NEAR(s.LockedCoilPower(0, 0), coil, 0.01);
    EXPECT_NEAR(s.LockedRadiatorPower(0, 0), radiators, 0.01);
    EXPECT_TRUE(session->Changed());
    // The recalculation took the locked power: the year's building heat is
    // the locked sum power.
    EXPECT_FLOAT_EQ(p.results.YearResultSet.BuildingHeat()->Eff(1), s.LockedRadiatorPower(0, 0));
    const std::string locked = saved("b.kd7");
    EXPECT_NE(locked, before);

    // The envelope loses twice as much through the walls: the lock holds.
    const DesignPowerRecord kept = s;
    const float yearBefore = p.results.YearResultSet.BuildingHeat()->Eff(1);
    for (int j = 0; j < 4; ++j) p.building.Bv_Wall(j, 2) *= 2;
    session->Calculate("Vägg");
    EXPECT_FLOAT_EQ(p.results.YearResultSet.BuildingHeat()->Eff(1), yearBefore);
    EXPECT_EQ(p.supply.DesignPowerSettings, kept);
}

TEST_F(DesignPowerMenu, AnOwnDesignTemperatureStaysTheUsersAndUnlockKeepsIt) {
    KD7module& p = session->project();
    DimEffekt* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "DUT_1");
    Type(*w, "TempDUT_Eg_0", "-18");
    Type(*w, "TempDUT_Eg_1", "-18");
    EXPECT_EQ(w->findChild<QLineEdit*>("TempDUT_Eg_3")->text(), "-18");
    EXPECT_DOUBLE_EQ(Shown(*w, "TempDUT_Kd_0"), -18);
    Press(*w, "ok");
    EXPECT_EQ(p.supply.DesignPowerSettings.DUTChoice, 1);
    EXPECT_FLOAT_EQ(p.supply.DesignPowerSettings.DUTOwn(0, 0), -18);
    EXPECT_FLOAT_EQ(p.supply.DesignPowerSettings.DUTOwn(1, 1), -18);

    // Opened again after the recalculation it still shows −18; Cancel keeps it.
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->findChild<QRadioButton*>("DUT_1")->isChecked());
    EXPECT_EQ(w->findChild<QLineEdit*>("TempDUT_Eg_0")->text(), "-18");
    const std::string before = saved("c.kd7");
    Press(*w, "Cancel");
    EXPECT_EQ(saved("c.kd7"), before);

    // Unlock: the program's powers again, the own temperature kept.
    w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "Use_st");
    const DesignPowerRecord& s = p.supply.DesignPowerSettings;
    EXPECT_EQ(s.Locked, 0);
    EXPECT_EQ(s.DUTChoice, 0);
    EXPECT_EQ(s.GainFlags, 0);
    EXPECT_FLOAT_EQ(s.DUTOwn(0, 0), -18);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// Each "?" stands by its control and tells that control's language text;
// the window and the project stay as they were.
TEST_F(DesignPowerMenu, EachHelpButtonTellsItsText) {
    const DesignPowerRecord stored = session->project().supply.DesignPowerSettings;
    DimEffekt* w = open();
    ASSERT_NE(w, nullptr);
    for (int k = 0; k <= 12; ++k) {
        const std::string name = "hlp_" + std::to_string(k);
        ui.clear();
        Press(*w, name.c_str());
        const std::string expected = texts->Strings(5299 + k);
        ASSERT_FALSE(expected.empty());
        EXPECT_TRUE(ui.saidContaining(expected.substr(0, 40))) << name;
        EXPECT_TRUE(w->isVisible());
    }
    // Button 1 explains the indoor temperature, 12 the way back to the program's powers.
    EXPECT_NE(texts->Strings(5300).find("inomhustemperatur"), std::string::npos);
    EXPECT_NE(texts->Strings(5311).find("standardläget"), std::string::npos);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/DimEffekt-help.png"));
    Press(*w, "Cancel");
    EXPECT_EQ(session->project().supply.DesignPowerSettings, stored);
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// "Dimensionerande utetemperatur" opens the design outdoor temperatures of
// the run: damping can only lift the coldest temperature, and the whole day
// is as cold as its colder part.
TEST_F(DesignPowerMenu, DesignTemperatureButtonShowsTheRunsTemperatures) {
    DimEffekt* w = open();
    ASSERT_NE(w, nullptr);
    Press(*w, "DUT_Command");
    QDialog* t = window->programWindow("DimUtetemp_Form");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_TRUE(w->isVisible());
    auto value = [&](const char* name) {
        auto* l = t->findChild<QLabel*>(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text().split(' ').front().toDouble() : 1e9;
    };
    const double day = value("OneHour_1"), night = value("OneHour_2"), both = value("OneHour_0");
    EXPECT_DOUBLE_EQ(both, std::min(day, night));
    EXPECT_LT(both, 0.0);  // a Swedish site's coldest hour
    for (const char* d : {"0", "1", "2"})
        EXPECT_GE(value(("Damped_" + std::string(d)).c_str()), value(("OneHour_" + std::string(d)).c_str()));
    const RunState& run = session->project().run;
    EXPECT_NEAR(both, run.Kv_AirTempMin(0), 0.05);
    EXPECT_TRUE(t->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/DimUtetemp_Form.png"));
    Press(*t, "Close");
    QCoreApplication::processEvents();
    EXPECT_EQ(window->programWindow("DimUtetemp_Form"), nullptr);
    Press(*w, "Cancel");
    EXPECT_FALSE(session->Changed());
}

}  // namespace
}  // namespace kd7
