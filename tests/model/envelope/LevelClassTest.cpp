/*
 * Checks how body heights become a rising list of whole-number levels starting at 0, and which
 * bodies reach into the interval above each level. SetAll rebuilds the list from the bodies in
 * arch, while AddHeight enters one base and top directly.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/LevelClass.h"

namespace kd7::test {
namespace {

using LevelClassTest = SketchTest;

TEST_F(LevelClassTest, BodiesOfTenAndSixMetresGiveThreeLevels) {
    AddBody(10, 10, 10, 10).Height = 10;
    AddBody(30, 10, 10, 10).Height = 6;
    arch.Levels.SetAll(arch, ui);
    ASSERT_EQ(arch.Levels.LevelCount, 3);
    EXPECT_EQ(arch.Levels.Level(1), 0);
    EXPECT_EQ(arch.Levels.Level(2), 6);
    EXPECT_EQ(arch.Levels.Level(3), 10);
    EXPECT_TRUE(arch.Levels.Created);
    // The second argument names the interval above a level: 1 is 0..6 and 2 is 6..10, so the 6 m
    // body is only in the first.
    EXPECT_TRUE(arch.Levels.Exist(1, 1));
    EXPECT_TRUE(arch.Levels.Exist(1, 2));
    EXPECT_TRUE(arch.Levels.Exist(2, 1));
    EXPECT_FALSE(arch.Levels.Exist(2, 2));
}

TEST_F(LevelClassTest, HeightsAreWholeNumbersRoundedHalfToEven) {
    LevelClass levels;
    EXPECT_TRUE(levels.AddHeight(0, 6.4f, ui));
    EXPECT_EQ(levels.Level(2), 6);
    // 2.5 goes to the even 2 and sorts in below the 6, giving 0, 2, 6.
    EXPECT_TRUE(levels.AddHeight(0, 2.5f, ui));
    EXPECT_EQ(levels.Level(2), 2);
    EXPECT_EQ(levels.LevelCount, 3);
}

TEST_F(LevelClassTest, ZeroAndNegativeHeights) {
    LevelClass levels;
    EXPECT_TRUE(levels.AddHeight(0, 0, ui));
    EXPECT_TRUE(ui.saidContaining("A unit with the height 0"));
    EXPECT_EQ(levels.Level(1), 0);
    // Base 5 with top 3 makes a height of -2, which is refused.
    EXPECT_FALSE(levels.AddHeight(5, 3, ui));
    EXPECT_TRUE(ui.saidContaining("Error: a unit with a negative height"));
}

TEST_F(LevelClassTest, RebuildingForgetsRemovedBodies) {
    AddBody(10, 10, 10, 10).Height = 12;
    arch.Levels.SetAll(arch, ui);
    arch.Cube(1).Height = 8;
    arch.Levels.SetAll(arch, ui);
    EXPECT_EQ(arch.Levels.LevelCount, 2);
    EXPECT_EQ(arch.Levels.Level(2), 8);
}

TEST_F(LevelClassTest, MoreThanNinetyNineBodiesAreAllCovered) {
    for (int i = 0; i < 120; ++i) AddBody(10.0f * i, 0, 5, 5).Height = 3;
    arch.Levels.SetAll(arch, ui);
    EXPECT_TRUE(arch.Levels.Exist(120, 1));
}

}  // namespace
}  // namespace kd7::test
