/*
 * Checks the sketch tables behind the fixture's t(): how entries appear on access, which indices
 * throw RangeError, and what reset, rebuild and copying leave behind. The tests fill the tables
 * directly or through L, P and AddBody, then read counts and entries back. Counts such as PunktNr
 * are kept apart from the entries, so touching entry 7 makes it but leaves the count at 0.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/SketchTables.h"

namespace kd7::test {
namespace {

using SketchTablesTest = SketchTest;

TEST_F(SketchTablesTest, EntriesAreMadeOnFirstAccessWithinTheirRange) {
    EXPECT_EQ(t().Punkt(7).MyNr, 7);
    EXPECT_EQ(t().PunktNr, 0);
    EXPECT_EQ(t().Streck(12).Nr, 12);
    EXPECT_EQ(t().Fasade(-5).Nr, -5);
    EXPECT_THROW(t().Streck(1000), RangeError);
    EXPECT_THROW(t().Punkt(-6), RangeError);
    kd7::Fasade f;
    f.OwnerCube = 3;
    // The stored facade takes its number from the index, 9, while OwnerCube comes from the record
    // passed in.
    t().SetFasade(9, f);
    EXPECT_EQ(t().Fasade(9).Nr, 9);
    EXPECT_EQ(t().Fasade(9).OwnerCube, 3);
}

TEST_F(SketchTablesTest, LevelHeightsAndIntervals) {
    t().SetHeigth(0, 2);
    t().SetHeigth(1, 5.5f);
    // An interval is the height of a level minus that of the level below: 5.5 - 2 = 3.5. Level 0
    // has none below it, so it throws.
    EXPECT_FLOAT_EQ(t().Heigth_interval(1), 3.5f);
    EXPECT_THROW(t().Heigth_interval(0), RangeError);
    EXPECT_THROW(t().Heigth(1000), RangeError);
}

TEST_F(SketchTablesTest, EveryIndexGivesTheSameComputedSummary) {
    EXPECT_EQ(&t().Results(1), &t().Results(99));
}

TEST_F(SketchTablesTest, ResetEmptiesTheStoreButKeepsThePointerPosition) {
    t().Udx = 0.1f;
    L(0, 0, 10, 0);
    t().SetDrawX(-1, 4.5f);
    t().SetDrawX(3, 2);
    t().SetHouseCorner(2, 1, 7);
    t().Katastrof = 1;
    t().reset();
    EXPECT_EQ(t().PunktNr, 0);
    EXPECT_EQ(t().StreckNr, 0);
    EXPECT_EQ(t().FasadeNr, 0);
    EXPECT_EQ(t().Udx, 0);
    EXPECT_EQ(t().Katastrof, 0);
    // Index -1 holds the pointer position and outlives reset, while index 3 of the same table is
    // cleared.
    EXPECT_FLOAT_EQ(t().DrawX(-1), 4.5f);
    EXPECT_EQ(t().DrawX(3), 0);
    EXPECT_EQ(t().HouseCorner(2, 1), 0);
    EXPECT_EQ(t().GraphCenterY, 50);
    EXPECT_THROW(t().DrawX(26), RangeError);
}

TEST_F(SketchTablesTest, GeometryWorkTablesAreEmptiedByReset) {
    t().SetPStreckX(256, 999, 4, 3.5f);
    t().SetLevelArea(-1, 256, 12);
    t().SetStreckX(0, 1, 2);
    t().SetPunktX(1999, 2, 5);
    t().SetPstrecknrX(3, 4, 7);
    t().Polygon(-1).SetPunktNr(3);
    t().PolygonNr = 1;
    t().lStreckNr = 1;
    EXPECT_EQ(t().PStreckX(256, 999, 4), 3.5f);
    EXPECT_EQ(t().PstrecknrX(3, 4), 7);
    EXPECT_EQ(t().PStreckX(0, 0, 1), 0);
    EXPECT_THROW(t().PStreckX(257, 0, 1), RangeError);
    EXPECT_THROW(t().SetLevelArea(-2, 0, 1), RangeError);
    EXPECT_THROW(t().PunktX(0, 3), RangeError);
    // The copy is taken before reset so that the last two checks can show it shares no storage
    // with the emptied tables.
    SketchTables copy = t();
    t().reset();
    EXPECT_EQ(t().PStreckX(256, 999, 4), 0);
    EXPECT_EQ(t().LevelArea(-1, 256), 0);
    EXPECT_EQ(t().StreckX(0, 1), 0);
    EXPECT_EQ(t().PunktX(1999, 2), 0);
    EXPECT_EQ(t().Polygon(-1).PunktNr(), 0);
    EXPECT_EQ(t().PolygonNr, 0);
    EXPECT_EQ(t().lStreckNr, 0);
    EXPECT_EQ(copy.PStreckX(256, 999, 4), 3.5f);
    EXPECT_EQ(copy.Polygon(-1).PunktNr(), 3);
}

TEST_F(SketchTablesTest, RebuildFromNoBodiesLeavesEmptyTables) {
    L(0, 0, 10, 0);
    // The line drawn above belongs to no body, so the rebuild drops it rather than adding to it.
    t().Set_all_point_and_lines(ui);
    EXPECT_EQ(t().PunktNr, 0);
    EXPECT_EQ(t().StreckNr, 0);
    EXPECT_EQ(t().FasadeNr, 0);
}

TEST_F(SketchTablesTest, RebuildLaysOutEveryBody) {
    AddBody(10, 10, 10, 10);
    AddBody(40, 10, 10, 10);
    t().Set_all_point_and_lines(ui);
    EXPECT_EQ(t().FasadeNr, 8);
    EXPECT_EQ(t().StreckNr, 8);
    EXPECT_EQ(t().PunktNr, 18);  // centre, 4 corners, 4 mid points each
}

TEST_F(SketchTablesTest, AddStreckNumbersLinesAndRegistersThemWithTheirPoints) {
    const std::int16_t a = P(0, 0), b = P(10, 0), c = P(10, 10);
    const std::int16_t l1 = t().AddStreck(ui, 1, a, b);
    const std::int16_t l2 = t().AddStreck(ui, 1, b, c);
    EXPECT_EQ(l1, 1);
    EXPECT_EQ(l2, 2);
    // Point b ends l1 and starts l2, so it lists both, numbered from 1 in the order they were
    // added.
    EXPECT_EQ(t().Punkt(b).LineOwnerNr(), 2);
    EXPECT_EQ(t().Punkt(b).LineOwner(1), 1);
    EXPECT_EQ(t().Punkt(b).LineOwner(2), 2);
    EXPECT_FLOAT_EQ(t().Streck(l2).Length, 10);
    EXPECT_THROW(t().AddStreck(ui, 1, a, 500), KD7Error);  // point 500 was never made
    // A refused line leaves no half-made entry: the count stays.
    EXPECT_EQ(t().StreckNr, 2);
}

TEST_F(SketchTablesTest, ACopiedBuildingHasItsOwnSketch) {
    AddBody(10, 10, 10, 10);
    arch.CalcMyBuilding(ui);
    KD7ArchFile copy(arch);
    // The copied sketch has to point back at its own building; a pointer carried over unchanged
    // would still name arch.
    EXPECT_EQ(copy.Sketch().Arch(), &copy);
    copy.Sketch().Punkt(1).x = 99;
    copy.Cube(1).Xo = 50;
    EXPECT_NE(t().Punkt(1).x, 99);
    EXPECT_EQ(arch.Cube(1).Xo, 10);
    EXPECT_EQ(copy.Sketch().PunktNr, t().PunktNr);
}

}  // namespace
}  // namespace kd7::test
