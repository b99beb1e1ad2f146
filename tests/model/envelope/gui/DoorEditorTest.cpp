// The door editor without its window: equal-for-all areas and U-values,
// the question before going equal, and a store that marks only a change.
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "model/envelope/gui/constructions/DoorPresenter.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Doors : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7module project;

    void SetUp() override {
        BuildingInput& b = project.building;
        for (int k = 0; k < 4; ++k) {
            b.Bv_Wall(k, 0) = 50;
            b.Bv_PortArea(k) = 2.0f + static_cast<float>(k);
            b.Bv_PortUVal(k) = 1.2f;
        }
        b.Bv_Roof(0) = 100;
        b.Bv_Totalyta = 100;
        b.Bv_VOLYM = 250;
        b.Bv_Floor(0) = 100;
        b.Bv_Floor(3) = 1;
    }
    std::unique_ptr<ConstructionOverview> overview() {
        return std::make_unique<ConstructionOverview>(
            project, ConstructionOverview::Services{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, '.'});
    }
};

TEST_F(Doors, EqualAreasStoreTheSouthAreaForAllFour) {
    auto o = overview();
    DoorPresenter e(*o);
    EXPECT_FALSE(e.equalArea);
    e.equalAreaClicked();
    EXPECT_EQ(e.pending, 1);
    EXPECT_FALSE(e.equalArea);  // only the answer switches
    e.answer(false);
    EXPECT_FALSE(e.equalArea);
    EXPECT_EQ(e.area[1], "3");
    e.equalAreaClicked();
    e.answer(true);
    EXPECT_TRUE(e.equalArea);
    EXPECT_EQ(e.area[1], "2");  // the hidden fields take the south text
    e.area[0] = "4,5";
    e.area[3] = "9";  // hidden: not what is stored
    ASSERT_TRUE(e.ok());
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(o->draft.building.Bv_PortArea(k), 4.5f) << k;
    EXPECT_EQ(o->draft.building.Bv_PortFlag(0), 1);
    EXPECT_EQ(o->draft.changedParts, "Portar");
    // Back to per facade at once, with the copied texts.
    e.equalAreaClicked();
    EXPECT_FALSE(e.equalArea);
    EXPECT_EQ(e.pending, 0);
    EXPECT_FLOAT_EQ(project.building.Bv_PortArea(3), 5.0f);  // the project waits for the overview's OK
}

TEST_F(Doors, OkWithoutAChangeMarksNothing) {
    auto o = overview();
    DoorPresenter e(*o);
    ASSERT_TRUE(e.ok());
    EXPECT_FALSE(e.changed);
    EXPECT_TRUE(o->draft.changedParts.empty());
    // A thousandth or less is no change; more is.
    e.uval[2] = "1.2005";
    ASSERT_TRUE(e.ok());
    EXPECT_FALSE(e.changed);
    e.uval[2] = "1.202";
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(e.changed);
    o->draft.changedParts = "Fasader";
    e.uval[2] = "1.5";
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(o->draft.changedParts, "Fasader - Port");
}

TEST_F(Doors, ANonNumberIsToldAndStoresNothing) {
    project.building.Bv_PortFlag(1) = 1;
    auto o = overview();
    DoorPresenter e(*o);
    EXPECT_TRUE(e.equalU);
    EXPECT_EQ(e.uval[3], "1.2");
    e.area[1] = "7";
    e.uval[0] = "1,x";
    EXPECT_FALSE(e.ok());
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_FLOAT_EQ(o->draft.building.Bv_PortArea(1), 3.0f);
}

}  // namespace
}  // namespace kd7
