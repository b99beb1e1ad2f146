// The roof and storey editors without their windows: the heaviness class a
// factor loads as, the class choice, the change marks, the refusals and the
// storey editor's total floor area.
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/constructions/RoofPresenter.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

// Takes the roof and storey presenters through load, edit and ok(), and checks what reaches the
// draft. The values start in the project, ConstructionOverview carries them in its draft and
// fields, and a presenter shows them as text. A successful ok() writes back to the overview; the
// project changes only at Commit. A presenter is built on a reference to the overview, so the
// overview is created first and outlives it. Refusals are read from the scripted dialogs, which
// the fixture shares with the overviews it makes.
struct Roof : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7module project;

    void SetUp() override {
        BuildingInput& b = project.building;
        for (int k = 0; k < 4; ++k) b.Bv_Wall(k, 0) = 50;
        b.Bv_Roof(0) = 100;
        b.Bv_Roof(1) = 0.02f;
        b.Bv_Roof(2) = 0.2f;
        b.Bv_Roof(3) = 4;
        b.Bv_Roof(6) = 1.5f;
        // Area 100 and volume 250 give the room height of 2.5 m that the storey test relies on.
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        b.Bv_Floor(0) = 100;
        b.Bv_Floor(1) = 0.3f;
        b.Bv_Floor(3) = 1;
    }
    // The text lookup returns its number in angle brackets, so an expected message such as "<436>"
    // names the text asked for, independent of language.
    std::unique_ptr<ConstructionOverview> overview() {
        return std::make_unique<ConstructionOverview>(
            project, ConstructionOverview::Services{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, '.'});
    }
};

TEST(RoofClass, AFactorLoadsAsTheClassOfItsSideOfTheMidpoints) {
    // The limits lie halfway between the class factors: (0.05 + 0.02) / 2 = 0.035 and (0.02 +
    // 0.0075) / 2 = 0.01375. Both limits themselves load as class 1, while 0.1 and 0 fall in the
    // outer classes.
    struct Case {
        float factor;
        int cls;
    } cases[] = {{0.035f, 1}, {0.0351f, 0}, {0.01375f, 1}, {0.0137f, 2}, {0.1f, 0},
                 {0.05f, 0},  {0.02f, 1},   {0.0075f, 2},  {0.0f, 2}};
    for (const Case& c : cases) EXPECT_EQ(RoofClassOf(c.factor), c.cls) << c.factor;
}

TEST_F(Roof, AFactorOfNoClassIsKeptUnlessAClassIsPressed) {
    project.building.Bv_Roof(1) = 0.1f;
    auto o = overview();
    {
        RoofPresenter e(*o);
        EXPECT_EQ(e.heavyClass, 0);
        // A keyboard choice moves the selection and writes nothing.
        e.classSelected(2);
        ASSERT_TRUE(e.ok());
        EXPECT_FLOAT_EQ(o->draft.building.Bv_Roof(1), 0.1f);
        EXPECT_FALSE(e.changed());
        // ok() notes the roof as handled even when changed() is false.
        EXPECT_EQ(o->draft.changedParts, "Tak");
    }
    // The second editor opens on the same overview, so it starts from the kept 0.1 and its ok()
    // appends another "Tak" to the first.
    RoofPresenter e(*o);
    e.classPressed(2);
    ASSERT_TRUE(e.ok());
    EXPECT_FLOAT_EQ(o->draft.building.Bv_Roof(1), 0.0075f);
    EXPECT_TRUE(e.changed());
    EXPECT_EQ(o->draft.changedParts, "Tak - Tak");
}

TEST_F(Roof, LeavingAFieldMarksTheRoofChanged) {
    auto o = overview();
    o->fields.standard[3] = true;
    RoofPresenter e(*o);
    // No text is edited here: leaving the field is enough for the mark.
    e.left(0);
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(e.changed());
    EXPECT_FALSE(o->fields.standard[3]);
}

TEST_F(Roof, OkStoresEveryFieldAndTheRoofWindows) {
    auto o = overview();
    RoofPresenter e(*o);
    e.rvarde = {"120", "0.05", "0.15", "6", "70", "0.6", "1.1"};
    e.shade = true;
    e.intshade = "0.8";
    e.special = {"7", "0.1", "0.2"};
    ASSERT_TRUE(e.ok());
    const BuildingInput& b = o->draft.building;
    // Rows 0 to 6 come from rvarde in order; row 7 is the shade flag as 1 and row 8 is intshade.
    const float want[] = {120, 0.05f, 0.15f, 6, 70, 0.6f, 1.1f, 1, 0.8f};
    for (int i = 0; i <= 8; ++i) EXPECT_FLOAT_EQ(b.Bv_Roof(i), want[i]) << i;
    EXPECT_FLOAT_EQ(b.Bv_Roofalfa, 7);
    EXPECT_FLOAT_EQ(b.Bv_Roofdeep, 0.1f);
    EXPECT_FLOAT_EQ(b.Bv_Roofsunheat, 0.2f);
    EXPECT_TRUE(e.changed());
    // The project has none of it before the overview's OK.
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(0), 100);
}

TEST_F(Roof, AFieldThatIsNoNumberIsToldByItsStepAndNothingIsStored) {
    // Field -1 stands for intshade and -2 for a special value; the others index rvarde.
    struct Case {
        int field;
        std::string first;
    } cases[] = {{0, "<436>\n<424>13"}, {1, "<21001>\n<424>13"}, {2, "<427>\n<424>13"},
                 {5, "<427>\n<424>13"}, {-1, "<427>\n<424>13"}, {-2, "13Pr="}};
    for (const Case& c : cases) {
        ui.clear();
        auto o = overview();
        RoofPresenter e(*o);
        // A valid edit beside the bad one: row 3 must still be 4 afterwards, which shows that a
        // refusal stores no part of the input.
        e.rvarde[3] = "9";
        if (c.field >= 0) e.rvarde[static_cast<std::size_t>(c.field)] = "tio";
        else if (c.field == -1) e.intshade = "x";
        else e.special[1] = "?";
        EXPECT_FALSE(e.ok()) << c.field;
        ASSERT_EQ(ui.said().size(), 1u) << c.field;
        EXPECT_EQ(ui.said()[0].text, c.first) << c.field;
        EXPECT_FLOAT_EQ(o->draft.building.Bv_Roof(3), 4) << c.field;
        EXPECT_TRUE(o->draft.changedParts.empty());
    }
}

TEST_F(Roof, TheStoreyEditorSetsTheTotalFloorAreaFromAllStoreys) {
    auto o = overview();
    o->fields.standard[2] = true;
    FloorPresenter e(*o);
    EXPECT_EQ(e.fvarde[0], "100");
    EXPECT_EQ(e.fvarde[3], "1");
    e.fvarde[0] = "100";
    e.fvarde[3] = "2";
    e.fvarde[4] = "1";
    e.keyPressed();
    ASSERT_TRUE(e.ok());
    // 100 m² × (2 storeys + 1 below) = 300.
    EXPECT_EQ(o->fields.totyta, "300");
    EXPECT_EQ(o->fields.storeys, "2");
    EXPECT_EQ(o->fields.storeysBelow, "1");
    EXPECT_FALSE(o->fields.standard[2]);
    EXPECT_EQ(o->draft.changedParts, "Plan");
    // The volume follows the new area at the room height kept (300 m² × 2.5 m).
    EXPECT_EQ(o->fields.hpp, "2.5");
    EXPECT_EQ(o->fields.voltext, "750");

    // With the overview's OK the project holds it.
    ASSERT_TRUE(o->Commit(project));
    EXPECT_FLOAT_EQ(project.building.Bv_Totalyta, 300);
    EXPECT_FLOAT_EQ(project.building.Bv_Floor(3), 2);
    // The storeys below are typed in fvarde[4] but stored in row 2.
    EXPECT_FLOAT_EQ(project.building.Bv_Floor(2), 1);
    EXPECT_FLOAT_EQ(project.building.Bv_VOLYM, 750);
}

TEST_F(Roof, TheStoreyEditorRefusesWhatIsNoNumberAndStoresNothing) {
    struct Case {
        std::size_t field;
        std::string first;
    } cases[] = {{0, "<1918>\n<424>13"}, {1, "<1919>\n<424>13"}, {3, "<1920>\n<424>13"}, {4, "<1921>\n<424>13"}};
    for (const Case& c : cases) {
        ui.clear();
        auto o = overview();
        const auto before = o->fields.totyta;
        FloorPresenter e(*o);
        e.fvarde[c.field] = "två";
        EXPECT_FALSE(e.ok());
        ASSERT_EQ(ui.said().size(), 1u);
        EXPECT_EQ(ui.said()[0].text, c.first);
        EXPECT_EQ(o->fields.totyta, before);
        EXPECT_TRUE(o->draft.changedParts.empty());
    }
    // Storeys typed with the comma are taken as typed, and counted by value.
    auto o = overview();
    FloorPresenter e(*o);
    e.fvarde[3] = "2,0";
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(o->fields.storeys, "2,0");
    // 100 m² × 2 = 200, though the overview's own decimal sign is the point.
    EXPECT_EQ(o->fields.totyta, "200");
}

}  // namespace
}  // namespace kd7
