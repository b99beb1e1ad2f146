// The controlled-area grid's logic: periods not enabled mirror the edited
// column, the column commands, the boxes the check boxes lock, and OK
// reading the part once and recalculating once.
#include "model/ventilation/gui/overview/ControlledAreaPresenter.h"

#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct AreaGrid : ::testing::Test {
    ScriptedUserDialogs ui;
    NumericInputContext numbers{ui, {}, ".", ",", ".", ",", {}};
    ExternalBuildingPart part;
    std::vector<std::string> changes;
    int calculations = 0;
    std::unique_ptr<ControlledAreaPresenter> ed;

    // Every period as the first, so that they open not enabled.
    void SamePeriods() {
        for (auto* c : {&part.Flow, &part.FlowTemp, &part.LowTemp, &part.StartAirtempcooltemp, &part.StopAirtempcooltemp,
                        &part.MaxTemp, &part.AirCooling, &part.Internalload, &part.InternalloadE})
            for (int m = 1; m <= 3; ++m) (*c)(m) = (*c)(0);
    }
    void Open() {
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        hooks.recalculate = [this] { ++calculations; };
        ed = std::make_unique<ControlledAreaPresenter>(part, ControlledAreaPresenter::Services{ui, numbers, hooks, {}});
    }
};

TEST_F(AreaGrid, PeriodsNotEnabledMirrorTheEditedColumn) {
    SamePeriods();
    Open();
    ASSERT_TRUE(ed->Visil(0));
    for (int k = 1; k <= 3; ++k) ASSERT_FALSE(ed->Visil(k));
    ed->SetText("LowTemp", 0, "18");
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(ed->Text("LowTemp", k), "18") << k;
    EXPECT_FALSE(ed->Available("LowTemp", 3));
    // Enabled, "Night winter" keeps its values and takes its own.
    ed->SetVisil(3, true);
    EXPECT_EQ(ed->Text("LowTemp", 3), "18");
    ed->SetText("LowTemp", 3, "12");
    ed->SetText("InternalloadE", 3, "7");
    ed->SetText("LowTemp", 0, "19");
    EXPECT_EQ(ed->Text("LowTemp", 3), "12");
    EXPECT_EQ(ed->Text("LowTemp", 1), "19");
    // Disabled again: the first period's values in all nine rows.
    ed->SetVisil(3, false);
    EXPECT_EQ(ed->Text("LowTemp", 3), "19");
    EXPECT_EQ(ed->Text("InternalloadE", 3), ed->Text("InternalloadE", 0));
}

TEST_F(AreaGrid, APeriodWithItsOwnStoredValuesOpensEnabled) {
    SamePeriods();
    part.LowTemp(2) = part.LowTemp(0) - 10;
    Open();
    EXPECT_TRUE(ed->Visil(2));
    EXPECT_FALSE(ed->Visil(1));
    // OK without an edit leaves the part as it was.
    const ExternalBuildingPart before = part;
    ASSERT_TRUE(ed->Ok());
    EXPECT_TRUE(part == before);
    EXPECT_TRUE(changes.empty());
}

TEST_F(AreaGrid, TheColumnCommands) {
    Open();
    ed->SetText("Area", 1, "12");
    ed->SetText("Uval", 1, "0.3");
    ed->SetText("Temp", 1, "4");
    // Set before any Copy: told, nothing changes.
    const std::string area2 = ed->Text("Area", 2);
    ed->Set(2);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Copy a column first"});
    EXPECT_EQ(ed->Text("Area", 2), area2);
    ed->Copy(1);
    ed->Set(2);
    EXPECT_EQ(ed->Text("Area", 2), "12");
    EXPECT_EQ(ed->Text("Uval", 2), "0.3");
    EXPECT_NE(ed->Text("Temp", 2), "4");
    EXPECT_EQ(ed->CopyMark(), 1);
    // Zero on the roof.
    ed->SetText("Area", 0, "40");
    ed->SetText("ShadeWarm", 0, "0.4");
    ed->Zero(0);
    for (const char* f : {"Area", "Uval", "GlasPart"}) EXPECT_EQ(ed->Text(f, 0), "0");
    for (const char* f : {"ShadeWarm", "ShadeCold"}) EXPECT_EQ(ed->Text(f, 0), "1");
    ASSERT_TRUE(ed->Ok());
    EXPECT_EQ(part.Area(0), 0);
    EXPECT_EQ(part.Uval(0), 0);
    EXPECT_EQ(part.GlasPart(0), 0);
    EXPECT_EQ(part.ShadeWarm(0), 1);
    EXPECT_EQ(part.ShadeCold(0), 1);
    EXPECT_FLOAT_EQ(part.Area(2), 12);
    EXPECT_EQ(calculations, 1);
    EXPECT_EQ(changes, std::vector<std::string>{"Byggnadsyta"});
}

TEST_F(AreaGrid, TheCheckBoxesLockTheirBoxes) {
    Open();
    ed->SetCheck("BuildingtempLoc", true);
    EXPECT_FALSE(ed->Available("Temp", 5));
    EXPECT_FALSE(ed->Available("Temp", 6));
    EXPECT_TRUE(ed->Available("Temp", 4));
    ed->SetCheck("BuildingtempLoc", false);
    EXPECT_TRUE(ed->Available("Temp", 5));
    ed->SetCheck("FlowTempLoc", true);
    EXPECT_FALSE(ed->Available("FlowTemp", 0));
    ed->SetCheck("FlowTempLoc", false);
    EXPECT_TRUE(ed->Available("FlowTemp", 0));
}

TEST_F(AreaGrid, ABoxThatIsNotANumberIsToldAndReadsNothing) {
    Open();
    const ExternalBuildingPart before = part;
    ed->SetText("Area", 3, "stor");
    ed->SetText("Uval", 3, "2");
    EXPECT_FALSE(ed->Ok());
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(part == before);
    EXPECT_EQ(calculations, 0);
}

}  // namespace
}  // namespace kd7
