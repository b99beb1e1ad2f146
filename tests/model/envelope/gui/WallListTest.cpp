// The wall list over the overview's draft: the entries, the walls brought
// up to date with facades a part editor changed, the write of a wall into
// its facade (the facade's own mass kept while the class is untouched) and
// the solar-protection slots as the input's shading rows.
#include "model/envelope/gui/facades/WallList.h"

#include "model/envelope/BuildingInput.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

BuildingInput Facades() {
    BuildingInput in;
    for (int j = 0; j < 4; ++j) {
        in.Bv_Wall(j, 0) = 100.0f + 10 * j;
        in.Bv_Wall(j, 1) = 0.031f;  // a mass no heaviness class gives
        in.Bv_Wall(j, 2) = 0.2f;
        in.Bv_Window(j, 0) = 12.0f;
        in.Bv_PortArea(j) = 2.0f;
        in.Bv_PortUVal(j) = 1.5f;
    }
    return in;
}

TEST(WallList, EntriesNameEachWallByNumber) {
    XX_Walls_Class walls;
    const auto e = WallListEntries(walls);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0], "Fasad nr 1: Söderfasad");
    EXPECT_EQ(e[3], "Fasad nr 4: Norrfasad");
    // In the language's words the number and the name go where it puts them,
    // and a name holding a place mark stays as typed.
    walls.Wall(2).Name = "A%1";
    const auto en = WallListEntries(walls, [](int n) { return n == 16927 ? std::string("%2 (facade %1)") : ""; });
    EXPECT_EQ(en[0], "Söderfasad (facade 1)");
    EXPECT_EQ(en[1], "A%1 (facade 2)");
}

TEST(WallList, SyncTakesChangedFacadesAndKeepsNamesAndBorrowing) {
    // A list made without values (a new project's) and one renamed wall
    // that borrows its doors from wall 3.
    XX_Walls_Class walls;
    walls.Wall(2).Name = "Gavel";
    walls.Wall(2).Wall_Simple().SameAs_P = 3;
    const BuildingInput in = Facades();
    SyncWallsWithInput(walls, in);
    EXPECT_FLOAT_EQ(walls.Wall(1).Wall_Simple().WallArea, 100.0f);
    EXPECT_FLOAT_EQ(walls.Wall(4).Wall_Simple().WallArea, 130.0f);
    EXPECT_FLOAT_EQ(walls.Wall(2).Wall_Simple().PortUVal, 1.5f);
    EXPECT_EQ(walls.Wall(2).Name, "Gavel");
    EXPECT_EQ(walls.Wall(2).Wall_Simple().SameAs_P, 3);
}

TEST(WallList, StoringAnUntouchedWallChangesNothing) {
    BuildingInput in = Facades();
    XX_Walls_Class walls(in);
    const float index = walls.Wall(1).Wall_Simple().WallHeavyIndex;
    EXPECT_FALSE(StoreSimpleWall(walls, 1, index, in));
    EXPECT_TRUE(in == Facades());
}

TEST(WallList, AStoredWallGoesIntoItsFacadeOnly) {
    BuildingInput in = Facades();
    XX_Walls_Class walls(in);
    const float index = walls.Wall(3).Wall_Simple().WallHeavyIndex;
    walls.Wall(3).Wall_Simple().WallUval = 0.35f;
    walls.Wall(3).Wall_Simple().PortArea = 4.0f;
    EXPECT_TRUE(StoreSimpleWall(walls, 3, index, in));
    EXPECT_FLOAT_EQ(in.Bv_Wall(2, 2), 0.35f);
    EXPECT_FLOAT_EQ(in.Bv_PortArea(2), 4.0f);
    EXPECT_FLOAT_EQ(in.Bv_Wall(2, 1), 0.031f);  // the class was not touched
    EXPECT_FLOAT_EQ(in.Bv_Wall(1, 2), 0.2f);
    EXPECT_FLOAT_EQ(in.Bv_PortArea(1), 2.0f);

    // A new class gives the class's mass (heavy: 0.0075).
    walls.Wall(3).Wall_Simple().WallHeavyIndex = 3;
    EXPECT_TRUE(StoreSimpleWall(walls, 3, index, in));
    EXPECT_FLOAT_EQ(in.Bv_Wall(2, 1), 0.0075f);
}

TEST(WallList, SolarSlotsAreTheShadingRowsOneUp) {
    BuildingInput in;
    in.Bv_ShadeOnTemp(1, 0) = 3;
    in.Bv_ShadeFaktorDir(-1, 1) = 0.7f;
    SolarProtectionTables t = SolarTablesOf(in);
    EXPECT_FLOAT_EQ(t.Temp(2, 0), 3.0f);
    EXPECT_FLOAT_EQ(t.Direct(0, 1), 0.7f);

    // Slot 2 (wall 1, the south facade) goes back to row 1 only.
    t.Temp(2, 0) = 15;
    t.Temp(2, 1) = 17;
    t.Diffuse(2, 1) = 0.46f;
    t.Temp(3, 0) = 99;
    StoreSolarSlot(t, 2, in);
    EXPECT_FLOAT_EQ(in.Bv_ShadeOnTemp(1, 0), 15.0f);
    EXPECT_FLOAT_EQ(in.Bv_ShadeOnTemp(1, 1), 17.0f);
    EXPECT_FLOAT_EQ(in.Bv_ShadeFaktorDiff(1, 1), 0.46f);
    EXPECT_NE(in.Bv_ShadeOnTemp(2, 0), 99.0f);
    // No slot 0 or 6 through a wall.
    const BuildingInput before = in;
    StoreSolarSlot(t, 0, in);
    StoreSolarSlot(t, 6, in);
    EXPECT_TRUE(in == before);
}

}  // namespace
}  // namespace kd7
