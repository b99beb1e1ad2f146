// The temperature-curve panel without its window, and what the system
// editor's OK makes of the curves.
#include "model/ventilation/gui/system/ClimateSystemPresenter.h"
#include "model/ventilation/gui/system/TemperatureCurve.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(TemperatureCurve, TheOutdoorFlowShowsTheLowerTemperatureAsCAndSwapsForHigherFlowInWinter) {
    ClimateCurveState s;
    s.work[4] = 20;  // the minimum flow's temperature above the full flow's: more flow in winter
    s.work[5] = 10;
    TemperatureCurve c(s);
    c.Open(TemperatureCurve::OutdoorFlow, "2.5 l/s m²", "40 %");
    EXPECT_EQ(c.box(0), "10");
    EXPECT_EQ(c.box(1), "20");
    EXPECT_EQ(c.box(3), "2.5 l/s m²");
    EXPECT_EQ(c.box(2), "40 %");
    EXPECT_TRUE(c.moreFlowWinter());
    EXPECT_TRUE(c.moreFlowWinterShown());
    EXPECT_FALSE(c.boxEnabled(2));
    EXPECT_FALSE(c.boxEnabled(3));
    // Opening stores nothing.
    EXPECT_EQ(s.work[4], 20);
    EXPECT_EQ(s.work[5], 10);
    // Typed C belongs to the full flow while the box is checked.
    c.EditPoint(0, "12");
    EXPECT_EQ(s.work[5], 12);
    EXPECT_EQ(s.work[4], 20);
    // Unchecked, C is the minimum flow's temperature again.
    c.SetMoreFlowWinter(false);
    EXPECT_EQ(s.work[4], 12);
    EXPECT_EQ(s.work[5], 20);
    c.EditPoint(1, "22,5");
    EXPECT_EQ(s.work[5], 22.5f);
    // The flows are shown, never read back.
    c.EditPoint(3, "9");
    EXPECT_EQ(s.work[7], 0);
}

TEST(TemperatureCurve, TheIndoorFlowAndTheIntakeAirKeepTheStoredOrder) {
    ClimateCurveState s;
    s.work[8] = 24;
    s.work[9] = 21;
    for (int i = 0; i < 4; ++i) s.work[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    TemperatureCurve c(s);
    c.Open(TemperatureCurve::OutdoorFlow, "", "");
    c.SetMoreFlowWinter(true);
    // A checked winter box of the outdoor panel does not turn the indoor pair.
    c.Open(TemperatureCurve::IndoorFlow, "a", "b");
    EXPECT_EQ(c.box(0), "24");
    EXPECT_EQ(c.box(1), "21");
    EXPECT_FALSE(c.moreFlowWinterShown());
    c.EditPoint(0, "23");
    EXPECT_EQ(s.work[8], 23);
    EXPECT_EQ(s.work[9], 21);
    c.Open(TemperatureCurve::IntakeAir, "", "");
    EXPECT_TRUE(c.tempRefShown());
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(c.boxEnabled(i)) << i;
    EXPECT_EQ(c.box(3), "4");
    c.EditPoint(3, "15x");  // its leading number, as every box of the panel reads
    c.EditPoint(0, "");
    EXPECT_EQ(s.work[3], 15);
    EXPECT_EQ(s.work[0], 0);
}

TEST(TemperatureCurve, TheControlledFlowsExcludeEachOther) {
    ClimateCurveState s;
    TemperatureCurve c(s);
    c.SetOn(0, true);
    EXPECT_FALSE(s.othersOff);
    c.SetOn(1, true);
    c.SetOn(2, true);
    EXPECT_FALSE(c.on(1));
    EXPECT_TRUE(c.on(2));
    EXPECT_TRUE(c.on(0));
    EXPECT_TRUE(s.othersOff);
    c.SetOn(1, true);
    EXPECT_FALSE(c.on(2));
}

TEST(TemperatureCurve, TheEditorsOkStoresTheCurveAndSwitchesTheOtherFlowVariationsOff) {
    VentilationState v;
    BuildingInput b;
    b.Bv_Totalyta = 100;
    for (int u = 1; u <= 2; ++u) {
        v.Bv_Systemval(u) = 1;
        v.Bv_UteTempMin_inblås(u) = 10;
        v.Bv_UteTempMax_inblås(u) = 16;
        v.Bl_TwoFlow(u) = 1;
        v.Bv_NightOnlyLowFlow(u) = 1;
        v.Bl_DiffInAirTempProject(0, u) = 1;
        v.Bv_SpecialInairValueProject(u, 12) = 3;  // carried along
        for (int p = 1; p <= 2; ++p) {
            v.Lv_MinTillatenTemp(u, p) = 21;
            v.Lv_MaxTillatenTemp(u, p) = 26;
            v.Lv_BörTemp(u, p) = 24;
        }
    }
    ScriptedUserDialogs ui;
    int changes = 0;
    ClimateSystemPresenter::Services s;
    s.ui = &ui;
    s.hooks.inputChanged = [&](const std::string&) { ++changes; };
    ClimateSystemPresenter e(v, b, std::move(s));
    const VentilationState before = v;

    // Stored without a switch turned on: the stored variations stay.
    ASSERT_TRUE(e.StoreEditor(e.EditorValues()));
    EXPECT_EQ(e.draft().Bl_TwoFlow(1), 1);
    EXPECT_EQ(e.draft().Bv_NightOnlyLowFlow(1), 1);

    ClimateEditorValues values = e.EditorValues();
    TemperatureCurve c(values.curve);
    c.SetOn(1, true);
    c.Open(TemperatureCurve::OutdoorFlow, "", "");
    c.EditPoint(0, "0");
    c.EditPoint(1, "10");
    ASSERT_TRUE(e.StoreEditor(values));
    EXPECT_TRUE(v == before);  // the copy only, until the commit
    ASSERT_TRUE(e.Commit());
    EXPECT_GE(changes, 1);
    EXPECT_EQ(v.Bl_AirControlOptionProject(1, 1), 1);
    EXPECT_EQ(v.Bv_SpecialInairValueProject(1, 4), 0);
    EXPECT_EQ(v.Bv_SpecialInairValueProject(1, 5), 10);
    EXPECT_EQ(v.Bv_SpecialInairValueProject(1, 12), 3);
    EXPECT_EQ(v.Bl_TwoFlow(1), 0);
    EXPECT_EQ(v.Bv_NightOnlyLowFlow(1), 0);
    EXPECT_EQ(v.Bl_DiffInAirTempProject(0, 1), 0);
    // Type 2 is its own.
    EXPECT_EQ(v.Bl_AirControlOptionProject(2, 1), 0);
    EXPECT_EQ(v.Bl_TwoFlow(2), 1);
}

}  // namespace
}  // namespace kd7
