// The orientation dialog's steps, picture and facade swap, by table.
#include "model/envelope/BuildingInput.h"
#include "model/envelope/gui/sketch/Orientation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

TEST(Orientation, TheStepsStopAt45) {
    const struct {
        double from;
        int step;
        const char* to;
    } cases[] = {{-45, -1, "-45"}, {-44.5, -1, "-45"}, {-44, -1, "-45"}, {-43.5, -1, "-44.5"}, {0, -1, "-1"},
                 {45, 1, "45"},    {44.5, 1, "45"},    {44, 1, "45"},    {43.5, 1, "44.5"},    {-1, 1, "0"},
                 // A typed angle beyond the range is not held back by a step the other way.
                 {60, -1, "59"},   {-60, 1, "-59"}};
    for (const auto& c : cases) EXPECT_EQ(OrientationStep(c.from, c.step), c.to) << c.from << " " << c.step;
}

TEST(Orientation, ThePictureFollowsAnglesWithin45DegreesOfSouth) {
    const auto upright = OrientationOutlineOf(0);
    ASSERT_TRUE(upright);
    // Corner 0 top right, the north side (0 to 1) at the top, the south side (2 to 3) at the bottom.
    EXPECT_NEAR(upright->corner[0][0], 400 * std::cos(3.1416 / 4), 1e-9);
    EXPECT_GT(upright->corner[0][1], 0);
    EXPECT_GT(upright->corner[1][1], 0);
    EXPECT_LT(upright->corner[2][1], 0);
    EXPECT_LT(upright->corner[3][1], 0);
    EXPECT_NEAR(upright->northLabel[1], 550, 1e-3);
    EXPECT_NEAR(upright->southLabel[1], -500, 1e-3);
    // Turned 30 degrees towards east the south side's middle lies right of the axis.
    const auto east = OrientationOutlineOf(30);
    ASSERT_TRUE(east);
    EXPECT_GT(east->corner[2][0] + east->corner[3][0], 0);
    EXPECT_NEAR(east->southLabel[0], 500 * std::cos(30 / 180.0 * 3.1416 - 3.1416 / 2), 1e-6);
    for (double a : {45.0, -45.0, 315.0, 360.0, -360.0}) EXPECT_TRUE(OrientationOutlineOf(a)) << a;
    for (double a : {46.0, 60.0, -46.0, 180.0, 314.0}) EXPECT_FALSE(OrientationOutlineOf(a)) << a;
}

BuildingInput Numbered() {
    BuildingInput b;
    for (int j = 0; j < 4; ++j) {
        for (int row = 0; row < 4; ++row) {
            b.Bv_Window(j, row) = static_cast<float>(10 * j + row);
            b.Bv_Wall(j, row) = static_cast<float>(100 + 10 * j + row);
        }
        b.Bv_PortArea(j) = static_cast<float>(200 + j);
        b.Bv_PortUVal(j) = static_cast<float>(300 + j);
    }
    b.Bv_Window(0, 4) = 77;  // the shade row is not a facade value the swap moves
    return b;
}

TEST(Orientation, TheFacadeSwapMovesEveryValueAsTheTableSays) {
    // new south, east, west, north take the old facade shown (0 S, 1 E, 2 W, 3 N)
    const struct {
        int choice;
        std::array<int, 4> from;
    } table[] = {{1, {2, 0, 3, 1}}, {2, {1, 3, 0, 2}}, {3, {3, 2, 1, 0}}};
    for (const auto& t : table) {
        BuildingInput b = Numbered();
        SwapFacades(b, t.choice);
        for (int j = 0; j < 4; ++j) {
            const int s = t.from[static_cast<std::size_t>(j)];
            for (int row = 0; row < 4; ++row) {
                EXPECT_EQ(b.Bv_Window(j, row), 10 * s + row) << t.choice << " facade " << j;
                EXPECT_EQ(b.Bv_Wall(j, row), 100 + 10 * s + row);
            }
            EXPECT_EQ(b.Bv_PortArea(j), 200 + s);
            EXPECT_EQ(b.Bv_PortUVal(j), 300 + s);
        }
        EXPECT_EQ(b.Bv_Window(0, 4), 77);
    }
    // North twice, and east then west, bring every value back.
    for (const auto& pair : {std::array<int, 2>{3, 3}, std::array<int, 2>{1, 2}, std::array<int, 2>{2, 1}}) {
        BuildingInput b = Numbered();
        SwapFacades(b, pair[0]);
        SwapFacades(b, pair[1]);
        EXPECT_TRUE(b == Numbered()) << pair[0] << " then " << pair[1];
    }
}

}  // namespace
}  // namespace kd7
