// The 2017 climate-control dialog without its window: the records per
// user-day type and system code, the cooling boxes, the weekend view, the
// hand-over to the system editor, and OK: the losses, the commit of the
// editing model and what reaches the project.
#include "model/ventilation/gui/overview/ClimateControlDialog.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct ClimateControl : ::testing::Test {
    VentilationState v;
    BuildingInput b;
    ScriptedUserDialogs ui;
    int changes = 0, runs = 0;
    std::unique_ptr<ClimateSystemPresenter> model;

    void SetUp() override {
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        b.Bv_Leaking = 0.2f;
        b.Bv_Leaking2 = 0.2f;
        for (int u = 1; u <= 2; ++u) {
            v.Bv_Systemval(u) = 1;
            v.Bl_UserFlowSel(u) = 1;
            v.Bv_SupplyAirTemp_low(u) = 16;
            v.Bv_SupplyAirTemp_high(u) = 18;
            v.Bv_SupplyAirFlow_Max(u) = 2.5f;
            v.Bv_SupplyAirFlow_Dim(u) = 2.5f;
            for (int p = 1; p <= 2; ++p) {
                v.Lv_MinTillatenTemp(u, p) = 21;
                v.Lv_MaxTillatenTemp(u, p) = 26;
                v.Lv_BörTemp(u, p) = 24;
            }
        }
    }
    ClimateControlDialog open() {
        ClimateSystemPresenter::Services s;
        s.ui = &ui;
        s.hooks.inputChanged = [this](const std::string&) { ++changes; };
        s.hooks.recalculate = [this] { ++runs; };
        model = std::make_unique<ClimateSystemPresenter>(v, b, std::move(s));
        return ClimateControlDialog(*model, v);
    }
};

TEST_F(ClimateControl, WorkdayWithoutCoolingLimitsOpensWithCoolingOffAndTheRowsHidden) {
    for (int p = 1; p <= 2; ++p) v.Lv_MaxTillatenTemp(1, p) = v.Lv_BörTemp(1, p) = 999;
    auto d = open();
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(d.record(1, s).CoolOn, 0) << s;
    // The weekend keeps its limits.
    EXPECT_EQ(d.record(2, 1).CoolOn, 1);
    EXPECT_FALSE(d.coolOn());
    EXPECT_FALSE(d.coolingRowsShown());
    for (int i : {kMaxDay, kMaxNight, kSetDay, kSetNight}) EXPECT_EQ(d.box(i), "999") << i;
    EXPECT_EQ(d.box(kMinDay), "21");
}

TEST_F(ClimateControl, ChoosingASystemCarriesTheBoxesOverAndSetsTheCoolingBox) {
    v.Bv_Systemval(1) = 4;
    for (int p = 1; p <= 2; ++p) v.Lv_MaxTillatenTemp(1, p) = v.Lv_BörTemp(1, p) = 999;
    auto d = open();
    EXPECT_FALSE(d.coolEnabled());
    // 4 -> 1: cooling is enabled and on, "999" becomes 26 and 23.
    ASSERT_TRUE(d.ChooseSystem(1));
    EXPECT_TRUE(d.coolOn());
    EXPECT_TRUE(d.coolEnabled());
    EXPECT_TRUE(d.coolingRowsShown());
    EXPECT_EQ(d.box(kMaxDay), "26");
    EXPECT_EQ(d.box(kMaxNight), "26");
    EXPECT_EQ(d.box(kSetDay), "23");
    EXPECT_EQ(d.box(kSetNight), "23");
    EXPECT_EQ(d.box(kMinDay), "21");
    // 1 -> 5: cooling is off and disabled, the four boxes hold "999".
    ASSERT_TRUE(d.ChooseSystem(5));
    EXPECT_FALSE(d.coolOn());
    EXPECT_FALSE(d.coolEnabled());
    EXPECT_FALSE(d.coolingRowsShown());
    for (int i : {kMaxDay, kMaxNight, kSetDay, kSetNight}) EXPECT_EQ(d.box(i), "999") << i;
}

TEST_F(ClimateControl, ABoxThatIsNoNumberIsAMessageAndChangesNothing) {
    auto d = open();
    d.TypeBox(kMinDay, "tjugo");
    EXPECT_FALSE(d.ChooseSystem(2));
    EXPECT_EQ(d.selectedCode(), 1);
    EXPECT_EQ(model->kind(1), 1);
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_FALSE(d.Ok());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(v.Lv_MinTillatenTemp(1, 1), 21);
}

TEST_F(ClimateControl, CodeZeroHasNoRecordItsBoxesAreDisabledAndItStoresNoTemperatures) {
    auto d = open();
    d.TypeBox(kMinDay, "19");
    ASSERT_TRUE(d.ChooseSystem(0));
    EXPECT_FALSE(d.boxesEnabled());
    // The values on screen went into no record.
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(d.record(1, s).MinTemp_Day, 21) << s;
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(v.Bv_Systemval(1), 0);
    EXPECT_EQ(v.Lv_MinTillatenTemp(1, 1), 21);
}

TEST_F(ClimateControl, TheWeekendViewKeepsTheShownValuesAndTurnsLightYellow) {
    v.HVACDAY = 1;
    auto d = open();
    EXPECT_EQ(d.dayCaption(), "VARDAG");
    EXPECT_EQ(d.dayColour(), 0xF0F0FFu);
    d.TypeBox(kMinDay, "20");
    ASSERT_TRUE(d.ShowUserDay(2));
    EXPECT_EQ(d.dayCaption(), "HELGDAG");
    EXPECT_EQ(d.dayColour(), 0xFFFFF0u);
    EXPECT_EQ(d.box(kMinDay), "20");
    // The workday's record took what was typed before the switch.
    EXPECT_EQ(d.record(1, 1).MinTemp_Day, 20);
}

TEST_F(ClimateControl, UntickingTheSplitOnTheWeekendKeepsWhatIsTypedForEveryDay) {
    // Typed on the weekend, then the split off: the day buttons go, and the
    // boxes on screen are what every day gets, not a hidden weekend's.
    v.HVACDAY = 1;
    auto d = open();
    ASSERT_TRUE(d.ShowUserDay(2));
    d.TypeBox(kMinDay, "19");
    d.SetSplit(false);
    EXPECT_EQ(d.currentUserDay(), 1);
    EXPECT_EQ(d.dayCaption(), "VARDAG");
    EXPECT_EQ(d.dayColour(), 0u);  // neutral
    EXPECT_EQ(d.box(kMinDay), "19");
    EXPECT_FALSE(d.ShowUserDay(2));
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(v.HVACDAY, 0);
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 1), 19);
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(2, 1), 19);
    EXPECT_FLOAT_EQ(v.Lv_MinTillatenTemp(1, 2), 21);
}

TEST_F(ClimateControl, TheSystemEditorReceivesTheChosenCodeAndTheProjectCodesTemperatures) {
    auto d = open();
    ASSERT_TRUE(d.ChooseSystem(2));
    d.TypeBox(kMaxDay, "28");  // into the record of code 2
    ASSERT_TRUE(d.PrepareSystemEditor());
    EXPECT_EQ(model->kind(1), 2);
    EXPECT_EQ(model->shownDayType(), 1);
    // The record of the project's code 1 is handed over, not what code 2 holds.
    EXPECT_EQ(model->TempText(1, kHighestDay), "26");
    EXPECT_EQ(model->TempText(1, kSetpointDay), "24");
    EXPECT_EQ(model->TempText(1, kLowestDay), "21");
    // A variable-volume system brings its two flows to the editor.
    EXPECT_EQ(model->draft().Bl_TwoFlow(1), 1);
    // Nothing reached the project.
    EXPECT_EQ(v.Bv_Systemval(1), 1);

    // Exhaust air: no forced night cooling; water-borne cooling: its cooling.
    model->draft().Bl_ForcedNightCool(1) = 1;
    ASSERT_TRUE(d.ChooseSystem(4));
    ASSERT_TRUE(d.PrepareSystemEditor());
    EXPECT_EQ(model->draft().Bl_ForcedNightCool(1), 0);
    ASSERT_TRUE(d.ChooseSystem(3));
    ASSERT_TRUE(d.PrepareSystemEditor());
    EXPECT_EQ(model->draft().Bl_AC(1), 1);

    // Code 0: no editor, a message.
    ui.clear();
    ASSERT_TRUE(d.ChooseSystem(0));
    EXPECT_FALSE(d.PrepareSystemEditor());
    EXPECT_FALSE(ui.messages().empty());
}

TEST_F(ClimateControl, OkWithTheLossesPanelShownStoresNothingAndRunsNothing) {
    auto d = open();
    d.losses().forlost[0][0] = "2,5";
    ASSERT_TRUE(d.ChooseSystem(2));
    d.ShowLossPanel();
    EXPECT_TRUE(d.Ok());
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(v.Lv_ExtraLoss(0, 0, 0), 0);
    EXPECT_EQ(v.Bv_Systemval(1), 1);
}

TEST_F(ClimateControl, OkStoresTheLossesAndTheChosenCodeAndCalculates) {
    auto d = open();
    d.losses().forlost[0][0] = "2,5";
    d.losses().forlost[1][0] = "10";
    d.losses().forlost[2][0] = "7";  // not read
    d.losses().active = true;
    d.losses().distrib = 1;
    ASSERT_TRUE(d.ChooseSystem(2));
    d.TypeBox(kMaxDay, "27");
    ASSERT_TRUE(d.Ok());
    EXPECT_FLOAT_EQ(v.Lv_ExtraLoss(0, 0, 0), 2.5f);
    EXPECT_FLOAT_EQ(v.Lv_ExtraLoss(0, 0, 1), 10.0f);
    EXPECT_EQ(v.Lv_ExtraLoss(0, 0, 2), 0);
    EXPECT_EQ(v.Ll_ExtraLossOn, 1);
    EXPECT_EQ(v.Ll_ExtraLossDistrib, 1);
    EXPECT_EQ(v.Bv_Systemval(1), 2);
    // What was typed after the choice is the chosen code's and is kept.
    EXPECT_EQ(v.Lv_MaxTillatenTemp(1, 1), 27);
    // Without the split the weekend follows the workday.
    EXPECT_EQ(v.Bv_Systemval(2), 2);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ClimateControl, ATypeWithoutCoolingCommitsNoLimitAsMaximumAndSetPoint) {
    v.HVACDAY = 1;
    auto d = open();
    ASSERT_TRUE(d.ShowUserDay(2));
    d.SetCoolOn(false);
    ASSERT_TRUE(d.Ok());
    for (int p = 1; p <= 2; ++p) {
        EXPECT_EQ(v.Lv_MaxTillatenTemp(2, p), 999) << p;
        EXPECT_EQ(v.Lv_BörTemp(2, p), 999) << p;
        // The workday keeps its limits.
        EXPECT_EQ(v.Lv_MaxTillatenTemp(1, p), 26) << p;
    }
    EXPECT_EQ(v.Bl_AC(2), 0);
}

TEST_F(ClimateControl, NaturalDraughtWithASmallLeakageGivesNoLeakageFactor) {
    b.Bv_Leaking = 0.005f;
    b.Bv_Leaking2 = 0.05f;
    b.Bv_Leakfakt = 3;
    auto d = open();
    ASSERT_TRUE(d.ChooseSystem(5));
    ASSERT_TRUE(d.Ok());
    EXPECT_EQ(v.Bv_Systemval(1), 5);
    EXPECT_EQ(b.Bv_Leakfakt, 0);
}

TEST_F(ClimateControl, DroppingTheDialogLeavesTheProjectAsItWas) {
    const VentilationState before = v;
    {
        auto d = open();
        ASSERT_TRUE(d.ChooseSystem(3));
        d.TypeBox(kMinDay, "18");
        d.losses().forlost[0][0] = "4";
    }
    EXPECT_EQ(v.Bv_Systemval(1), before.Bv_Systemval(1));
    EXPECT_EQ(v.Lv_MinTillatenTemp(1, 1), 21);
    EXPECT_EQ(v.Lv_ExtraLoss(0, 0, 0), 0);
    EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace kd7
