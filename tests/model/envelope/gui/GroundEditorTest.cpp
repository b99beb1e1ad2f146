// The ground construction editor without its window: the summary of slab
// and basement walls (by hand), the store into the overview's draft with
// its change test and refusals, the wall groups of the extended layout,
// the basement box of the standard one and where the slab calculator's
// result goes.
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/constructions/GroundPresenter.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// The arguments are slab area, U-value and outdoor share, then area and U-value of the walls above
// ground and of those below. The mean U-value is the UA sum over the area sum. Walls above ground
// raise both sums but add nothing to the outdoor part, while walls below ground count there with
// their whole UA.
TEST(GroundSummary, SlabAndWallsByHand) {
    struct Case {
        const char* what;
        float A, U, f, Aa, Ua, Ab, Ub;
        float area, meanU, share;
    } cases[] = {
        {"slab only", 100, 0.2f, 0.3f, 0, 0, 0, 0, 100, 0.2f, 0.3f},
        // The two guard constants: 1e-11 / 1e-9.
        {"nothing at all", 0, 0.2f, 0.3f, 0, 0, 0, 0, 0, 0.01f, 0},
        // (20 + 25) / 150; nothing sees the outdoor air.
        {"walls above ground, f 0", 100, 0.2f, 0, 50, 0.5f, 0, 0, 150, 0.3f, 0},
        // Outdoor part 0.5·100·0.2 + 0.4·25 = 20 of 10 + 20 = 30.
        {"walls below ground", 100, 0.2f, 0.5f, 0, 0, 25, 0.4f, 125, 0.24f, 20.0f / 30.0f},
    };
    for (const Case& c : cases) {
        const GroundSummary s = SummariseGround(c.A, c.U, c.f, c.Aa, c.Ua, c.Ab, c.Ub);
        // The exact comparison with 0 in the empty case means the guard constants enter the
        // quotient only; a guard of 1e-9 left in the reported area would fail here.
        EXPECT_FLOAT_EQ(s.area, c.area) << c.what;
        EXPECT_NEAR(s.meanU, c.meanU, 1e-6) << c.what;
        EXPECT_NEAR(s.airShare, c.share, 1e-6) << c.what;
    }
}

// Shared ground for the editor tests: a project with a plain slab and scripted dialogs. The
// editors work on an overview's draft, so a test first shapes the project, then calls overview(),
// then opens a GroundPresenter on it.
struct Ground : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7module project;

    void SetUp() override {
        BuildingInput& b = project.building;
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        // The same slab is entered twice, here in the building's own ground values and below in
        // the ground model. The outdoor share 0.3 stands only in Slab1, and one test empties the
        // model to see these values take over.
        b.Bv_Base(0) = 100, b.Bv_Base(1) = 0.2f, b.Bv_Base(2) = 0.2f, b.Bv_Base(3) = 8;
        GroundSlab_Class& s = project.envelope.BuildingShield.BaseOfBuilding.GroundSlab;
        s.Slab1 = 0.3f, s.Slab2 = 100, s.Slab3 = 0.2f, s.Slab5 = 8;
    }
    std::unique_ptr<ConstructionOverview> overview() {
        auto o = std::make_unique<ConstructionOverview>(
            project, ConstructionOverview::Services{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, '.'});
        // Every part starts as standard, so a flag found false after ok() was cleared by that
        // store. Text lookups return the number in angle brackets, which lets tests check which
        // text was chosen and not its wording.
        o->fields.standard.fill(true);
        return o;
    }
    // This is the project's basement, not the draft's. The draft is filled when the overview is
    // built, so changes made here must come before overview().
    Basement_Class& basement() { return project.envelope.BuildingShield.BaseOfBuilding.Basement; }
};

TEST_F(Ground, OkStoresTheSlabAndTheSummaryIntoTheDraftOnly) {
    auto o = overview();
    // The second argument picks the layout: true for the extended one with two separately switched
    // wall groups, false for the standard one with a single basement box.
    GroundPresenter e(*o, true);
    EXPECT_EQ(e.bvarde[GroundPresenter::FloorArea], "100");
    EXPECT_EQ(e.bvarde[GroundPresenter::AirShare], "0.3");
    EXPECT_FALSE(e.upperWall);
    EXPECT_FALSE(e.lowerWall);
    e.bvarde[GroundPresenter::SlabU] = "0.25";
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(ui.messages().empty());
    const BuildingInput& b = o->draft.building;
    EXPECT_FLOAT_EQ(b.Bv_Base(0), 100);
    // With no walls the mean U-value of the ground equals the slab's own, so entries 1 and 2 both
    // become 0.25.
    EXPECT_FLOAT_EQ(b.Bv_Base(1), 0.25f);
    EXPECT_FLOAT_EQ(b.Bv_Base(2), 0.25f);
    EXPECT_FLOAT_EQ(b.Bv_Base(3), 8);
    EXPECT_FLOAT_EQ(b.Bv_BaseMixShare, 0.3f);
    EXPECT_FLOAT_EQ(o->draft.BuildingShield.BaseOfBuilding.GroundSlab.Slab3, 0.25f);
    EXPECT_TRUE(e.changed());
    // A real change clears the slab's standard flag and adds the part's name to the draft's list
    // of changed parts.
    EXPECT_FALSE(o->fields.standard[static_cast<std::size_t>(StandardPart::Slab)]);
    EXPECT_EQ(o->draft.changedParts, "Grund");
    // The project is the overview's to write.
    EXPECT_FLOAT_EQ(project.building.Bv_Base(2), 0.2f);
    EXPECT_FLOAT_EQ(project.envelope.BuildingShield.BaseOfBuilding.GroundSlab.Slab3, 0.2f);
}

TEST_F(Ground, TheBasementWallsCountOnceInTheLeakageEnvelope) {
    auto o = overview();
    GroundPresenter e(*o, true);
    // Switch the groups on before typing: switching on writes remembered texts into the fields and
    // would overwrite what was typed.
    e.setUpperWall(true);
    e.setLowerWall(true);
    e.bvarde[GroundPresenter::AboveArea] = "20", e.bvarde[GroundPresenter::AboveU] = "0.4";
    e.bvarde[GroundPresenter::BelowArea] = "30", e.bvarde[GroundPresenter::BelowU] = "0.3";
    ASSERT_TRUE(e.ok());
    // The stored ground area holds the slab and both wall groups already.
    EXPECT_FLOAT_EQ(o->draft.building.Bv_Base(0), 100 + 20 + 30);
    // No roof or facades: the envelope is the ground alone, 150 m².
    // 0.54 · 1000 / 150 / 3.6 = 1.00 (the wall below counted twice: 0.83).
    o->fields.voltext = "1000";
    o->fields.totyta = "100";
    o->fields.leaking = "0.54";
    o->fields.floorInEnvelope = true;
    // Both figures come from one flow, 0.54 · 1000 / 3.6 = 150 l/s: over the 150 m² envelope it
    // gives 1.00, over the 100 m² in totyta 1.50.
    EXPECT_EQ(o->leakageLines()[0], "motsvarar (1.00 l/s,m² omslutarea) eller (1.50 l/s,m² ATemp)");
}

TEST_F(Ground, ASlabChangeOfFiveThousandthsIsNoChange) {
    auto o = overview();
    GroundPresenter e(*o, false);
    e.bvarde[GroundPresenter::FloorArea] = "100.005";
    ASSERT_TRUE(e.ok());
    EXPECT_FALSE(e.changed());
    EXPECT_TRUE(o->fields.standard[static_cast<std::size_t>(StandardPart::Slab)]);
    GroundPresenter again(*o, false);
    again.bvarde[GroundPresenter::FloorArea] = "100.02";
    // Whether the draft now holds 100 or 100.005, the new area differs by at least 0.015, so the
    // limit for a change lies between 0.005 and 0.015.
    ASSERT_TRUE(again.ok());
    EXPECT_TRUE(again.changed());
}

TEST_F(Ground, AFieldThatIsNoNumberIsToldByItsStepAndNothingIsStored) {
    struct Case {
        int field;
        int textNumber;
    } cases[] = {{GroundPresenter::FloorArea, 423}, {GroundPresenter::SlabU, 427}, {GroundPresenter::GroundTemp, 428},
                 {GroundPresenter::AirShare, 9850}, {GroundPresenter::BelowU, 9851}};
    for (const Case& c : cases) {
        ui.clear();
        // A fresh overview for each case, so that a value stored in one round cannot hide or fake
        // a result in the next.
        auto o = overview();
        const BuildingInput before = o->draft.building;
        GroundPresenter e(*o, false);
        // The boxes and the upper wall's valid figures differ from the draft on purpose: a store
        // that wrote field by field before meeting the bad one would leave them behind.
        e.basementEnabled = true;
        e.ownZone = true;
        e.floorHeat = true;
        e.bvarde[GroundPresenter::AboveArea] = "40";
        e.bvarde[GroundPresenter::AboveU] = "0.5";
        e.bvarde[static_cast<std::size_t>(c.field)] = "abc";
        EXPECT_FALSE(e.ok()) << c.field;
        // One message only: the reading stops at the first field that fails. The next check is a
        // prefix test, since more text may follow the looked-up one.
        ASSERT_EQ(ui.messages().size(), 1u) << c.field;
        EXPECT_EQ(ui.messages().front().rfind("<" + std::to_string(c.textNumber) + ">", 0), 0u) << c.field;
        // Neither the walls typed before the bad field nor the boxes.
        EXPECT_TRUE(o->draft.building == before) << c.field;
        const BaseOfBuilding_Class& base = o->draft.BuildingShield.BaseOfBuilding;
        EXPECT_FLOAT_EQ(base.Basement.Area3.Area, 0) << c.field;
        EXPECT_EQ(base.Basement.BasementFlag, 0) << c.field;
        EXPECT_EQ(base.Basement.BasementType, 0) << c.field;
        EXPECT_EQ(base.Floorheat.FloorHeatType, 0) << c.field;
        EXPECT_TRUE(o->draft.changedParts.empty());
    }
}

TEST_F(Ground, LeavingAFieldWritesItsNumber) {
    auto o = overview();
    GroundPresenter e(*o, true);
    for (const char* t : {"abc", ""}) {
        e.bvarde[GroundPresenter::GroundTemp] = t;
        // Leaving a field is milder than ok(): text that is no number becomes 0 without a refusal.
        // A decimal comma is accepted and rewritten with the program's sign, here a point.
        e.fieldLeft(GroundPresenter::GroundTemp);
        EXPECT_EQ(e.bvarde[GroundPresenter::GroundTemp], "0") << t;
    }
    e.bvarde[GroundPresenter::FloorArea] = "120,5";
    e.fieldLeft(GroundPresenter::FloorArea);
    EXPECT_EQ(e.bvarde[GroundPresenter::FloorArea], "120.5");
}

TEST_F(Ground, ClearingTheBasementInTheStandardLayoutStoresWallAreasZeroAndKeepsTheirU) {
    basement().BasementType = 1;
    // Area3 holds the walls above ground and Area1 those below; SetValue takes the area first,
    // then the U-value.
    basement().Area3.SetValue(20, 0.4f);
    basement().Area1.SetValue(30, 0.3f);
    auto o = overview();
    GroundPresenter e(*o, false);
    EXPECT_TRUE(e.basementEnabled);
    EXPECT_EQ(e.bvarde[GroundPresenter::AboveArea], "20");
    EXPECT_EQ(e.bvarde[GroundPresenter::BelowU], "0.3");
    // Clearing the box is enough, the wall texts need not be emptied: ok() stores the areas as 0,
    // and with them UA, while the U-values survive.
    e.basementEnabled = false;
    ASSERT_TRUE(e.ok());
    const Basement_Class& bm = o->draft.BuildingShield.BaseOfBuilding.Basement;
    EXPECT_EQ(bm.BasementType, 0);
    EXPECT_FLOAT_EQ(bm.Area3.Area, 0);
    EXPECT_FLOAT_EQ(bm.Area3.U, 0.4f);
    EXPECT_FLOAT_EQ(bm.Area3.UA, 0);
    EXPECT_FLOAT_EQ(bm.Area1.Area, 0);
    EXPECT_FLOAT_EQ(bm.Area1.U, 0.3f);
    EXPECT_TRUE(e.changed());
    // Only the slab is left of the ground.
    EXPECT_FLOAT_EQ(o->draft.building.Bv_Base(0), 100);
}

TEST_F(Ground, WallGroupsKeepTheirTextsWhileSwitchedOff) {
    basement().Area3.SetValue(50, 0.5f);
    // Area without U-value: the group opens switched off, its fields hold
    // the stored values and OK stores them as they are.
    basement().Area1.SetValue(30, 0);
    auto o = overview();
    GroundPresenter e(*o, true);
    EXPECT_TRUE(e.upperWall);
    EXPECT_FALSE(e.lowerWall);
    EXPECT_EQ(e.bvarde[GroundPresenter::BelowArea], "30");
    EXPECT_EQ(e.bvarde[GroundPresenter::AboveArea], "50");

    // Typed but not stored, so the text remembered at switching off must be 0.45 and not the
    // loaded 0.5.
    e.bvarde[GroundPresenter::AboveU] = "0.45";
    e.setUpperWall(false);
    EXPECT_EQ(e.bvarde[GroundPresenter::AboveU], "0");
    EXPECT_EQ(e.bvarde[GroundPresenter::AboveArea], "0");
    e.setUpperWall(true);
    EXPECT_EQ(e.bvarde[GroundPresenter::AboveU], "0.45");
    EXPECT_EQ(e.bvarde[GroundPresenter::AboveArea], "50");

    {
        // A second editor on the same draft, which still holds the loaded values because the first
        // has not run ok(). Its lower group is off, yet its area must be stored as 30 and not as
        // 0.
        GroundPresenter kept(*o, true);
        ASSERT_TRUE(kept.ok());
        EXPECT_FLOAT_EQ(o->draft.BuildingShield.BaseOfBuilding.Basement.Area1.Area, 30);
        EXPECT_FALSE(kept.changed());
    }
    // Switching it on brings the texts it had when switched off at load.
    e.setLowerWall(true);
    // The 30 shown since loading is replaced here, because switching on overwrites both fields
    // with the remembered texts.
    EXPECT_EQ(e.bvarde[GroundPresenter::BelowArea], "0");
    EXPECT_EQ(e.bvarde[GroundPresenter::BelowU], "0");
}

TEST_F(Ground, TheSlabCalculatorsResultGoesToTheFieldOfItsButtonOnly) {
    basement().Area1.SetValue(30, 0.3f);
    auto o = overview();
    GroundPresenter e(*o, true);
    // The first argument is the button's number: 0 fills the slab's U-value, 1 that of the walls
    // below ground. The result is only field text until ok() stores it.
    e.slabResult(0, "0.123");
    EXPECT_EQ(e.bvarde[GroundPresenter::SlabU], "0.123");
    EXPECT_EQ(e.bvarde[GroundPresenter::BelowU], "0.3");
    e.slabResult(1, "0.456");
    EXPECT_EQ(e.bvarde[GroundPresenter::SlabU], "0.123");
    EXPECT_EQ(e.bvarde[GroundPresenter::BelowU], "0.456");
    ASSERT_TRUE(e.ok());
    EXPECT_FLOAT_EQ(o->draft.BuildingShield.BaseOfBuilding.Basement.Area1.U, 0.456f);
}

TEST_F(Ground, ThePartitionsUaIsFormedAndTheBasementTemperatureFollows) {
    Basement_Class& bm = basement();
    bm.BasementType = 1;
    bm.Area1.SetValue(40, 0.3f);
    bm.Area4.SetValue(100, 0.2f);
    bm.Area2.Area = 100;
    // Area and U are set directly, without SetValue, so UA stays unformed and the partition
    // carries no heat in the first calculation.
    bm.Area2.U = 1;  // partition to the building above, its UA never formed
    auto o = overview();
    // Free temperature at −10 °C, ground side at 0 °C: walls below ground
    // 12 W/K at −10, floor 20 W/K at 0, partition 100 W/K at 20.
    BuildingSheild_Class before = o->draft.BuildingShield;
    // Walls and floor alone: (12 · −10 + 20 · 0) / (12 + 20) = −3.75 °C. Class −20 stands for −10
    // °C, as classes are half degrees.
    EXPECT_NEAR(before.TempOfBasement_NoFloorHeat(1, 1, -20, 20).FreeTemp, -120.0 / 32, 1e-4);
    GroundPresenter e(*o, false);
    ASSERT_TRUE(e.ok());
    BuildingSheild_Class& after = o->draft.BuildingShield;
    EXPECT_FLOAT_EQ(after.BaseOfBuilding.Basement.Area2.UA, 100);
    EXPECT_FLOAT_EQ(after.BaseOfBuilding.Basement.Area4.UA, 20);
    // Nothing was typed, yet ok() formed the partition's UA as 100 · 1. Its 100 W/K at 20 °C add
    // 2000 above and 100 below the line: 1880 / 132 ≈ 14.2 °C.
    EXPECT_NEAR(after.TempOfBasement_NoFloorHeat(1, 1, -20, 20).FreeTemp, (-120.0 + 2000) / 132, 1e-4);
}

TEST_F(Ground, AGroundModelWithoutASlabLoadsTheBuildingsGroundValues) {
    project.envelope.BuildingShield.BaseOfBuilding.GroundSlab.Zero();
    // Entry 1 keeps its 0.2 from SetUp, so the 0.05 shown below proves that the slab's U-value is
    // read from entry 2.
    project.building.Bv_Base(0) = 237, project.building.Bv_Base(2) = 0.05f;
    auto o = overview();
    GroundPresenter e(*o, false);
    EXPECT_EQ(e.bvarde[GroundPresenter::FloorArea], "237");
    EXPECT_EQ(e.bvarde[GroundPresenter::SlabU], "0.05");
    EXPECT_EQ(e.bvarde[GroundPresenter::GroundTemp], "8");
    ASSERT_TRUE(e.ok());
    EXPECT_FLOAT_EQ(o->draft.building.Bv_Base(0), 237);
    EXPECT_NEAR(o->draft.building.Bv_Base(2), 0.05, 1e-7);
}

TEST_F(Ground, HelpButtonsWithoutATextOfTheirOwnShowText302) {
    auto o = overview();
    GroundPresenter ext(*o, true), std(*o, false);
    EXPECT_EQ(ext.helpText(0), "<1914>");
    EXPECT_EQ(ext.helpText(9), "<4434>");
    for (int i : {10, 11, 12, 13}) EXPECT_EQ(ext.helpText(i), "<302>") << i;
    // The same button number means different things in the two layouts: number 3 has a written-out
    // text in the extended one and a looked-up text in the standard one.
    EXPECT_NE(ext.helpText(3).find("källarväggar under mark"), std::string::npos);
    EXPECT_EQ(std.helpText(3), "<7585>");
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST_F(Ground, TheEditorsThermalBridgesGoToTheOverviewWithOkOnly) {
    auto o = overview();
    const std::int16_t exist = o->draft.MyUm.Exist;
    {
        GroundPresenter e(*o, false);
        UmClass edited = e.bridgeModel();
        // Flipped against the draft's value, so the edited model differs whatever the default is.
        edited.Exist = static_cast<std::int16_t>(exist == 1 ? 0 : 1);
        e.takeBridgeModel(edited);
        e.bvarde[GroundPresenter::FloorArea] = "abc";
        // The refused ok() must leave the draft's model alone but keep the edited one in the
        // editor, since the next ok() stores it without a new takeBridgeModel().
        ASSERT_FALSE(e.ok());
        EXPECT_EQ(o->draft.MyUm.Exist, exist);
        e.bvarde[GroundPresenter::FloorArea] = "100";
        ASSERT_TRUE(e.ok());
    }
    EXPECT_NE(o->draft.MyUm.Exist, exist);
}

}  // namespace
}  // namespace kd7
