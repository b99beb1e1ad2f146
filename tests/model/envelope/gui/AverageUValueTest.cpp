// The average U-value window's own envelope: Um = (ΣnUA − area bridges'
// share at the surfaces' mean U + their own UA + Σnψl + Σnχ) / ΣnA, checked
// against hand sums; "–" while there is no area to divide by.
#include "model/envelope/gui/bridges/AverageUValue.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

using T = AverageUValue;

TEST(AverageUValue, AnEmptyModelHasNoUm) {
    T m;
    EXPECT_FALSE(m.um());
    EXPECT_EQ(m.umText(','), "–");
    m.add(T::Surfaces);  // count 1, area 0: still nothing to divide by
    EXPECT_EQ(m.umText('.'), "–");
}

TEST(AverageUValue, AnAreaBridgeTakesThePlaceOfPartOfTheWall) {
    // 10 m² at 0.2 with 2 m² at 1.0: (8·0.2 + 2·1.0)/10 = 0.36.
    T m;
    m.rows[T::Surfaces].push_back({"Vägg", {"1", "0,2", "10"}});
    m.rows[T::AreaBridges].push_back({"Pelare", {"1", "1.0", "2"}});
    ASSERT_TRUE(m.um());
    EXPECT_NEAR(*m.um(), 0.36, 1e-12);
    EXPECT_EQ(m.umText(','), "0,360");
}

TEST(AverageUValue, CountsLinearAndPointBridgesAddTheirUa) {
    T m;
    // Two groups: 2 × 5 m² at 0.3 and 1 × 10 m² at 0.1 → UA 4, A 20.
    m.rows[T::Surfaces].push_back({"a", {"2", "0.3", "5"}});
    m.rows[T::Surfaces].push_back({"b", {"1", "0.1", "10"}});
    EXPECT_DOUBLE_EQ(m.surfaceArea(), 20);
    EXPECT_NEAR(*m.um(), 0.2, 1e-12);
    // 3 joints of ψ 0.05 × 4 m → 0.6 W/K; 10 anchors of χ 0.01 → 0.1 W/K.
    m.rows[T::Linear].push_back({"fog", {"3", "0,05", "4"}});
    m.rows[T::Point].push_back({"ankare", {"10", "0,01", ""}});
    EXPECT_NEAR(*m.um(), (4 + 0.6 + 0.1) / 20, 1e-12);
    // An area bridge at the surfaces' mean U changes nothing.
    m.rows[T::AreaBridges].push_back({"lika", {"2", "0.2", "1.5"}});
    EXPECT_NEAR(*m.um(), (4 + 0.6 + 0.1) / 20, 1e-12);
    // Text that is no number counts as 0.
    m.rows[T::Point][0].value[1] = "x";
    EXPECT_NEAR(*m.um(), 4.6 / 20, 1e-12);
}

TEST(AverageUValue, AreaBridgesLargerThanTheSurfacesGiveNoUm) {
    T m;
    m.rows[T::Surfaces].push_back({"Vägg", {"1", "0,2", "10"}});
    m.rows[T::AreaBridges].push_back({"för stor", {"3", "1", "4"}});
    EXPECT_FALSE(m.um());
}

TEST(AverageUValue, AddAndDeleteActOnTheTabsOwnRows) {
    T m;
    m.add(T::Linear);
    m.add(T::Linear);
    m.rows[T::Linear][0].name = "första";
    m.remove(T::Linear, 0);
    ASSERT_EQ(m.rows[T::Linear].size(), 1u);
    EXPECT_NE(m.rows[T::Linear][0].name, "första");
    m.remove(T::Linear, 5);  // no such row
    m.remove(T::Linear, -1);
    EXPECT_EQ(m.rows[T::Linear].size(), 1u);
    EXPECT_TRUE(m.rows[T::Surfaces].empty());
    EXPECT_EQ(m.rows[T::Linear][0].value[0], "1");
}

TEST(AverageUValue, TheAreaSumIsCountTimesAreaPerSurface) {
    T m;
    EXPECT_EQ(m.areaText(','), "0");
    m.rows[T::Surfaces].push_back({"Vägg", {"3", "0,2", "12,5"}});
    m.rows[T::Surfaces].push_back({"Tak", {"1", "0,1", "0,134"}});
    // 3 · 12.5 + 0.134 = 37.634, shown to two decimals.
    EXPECT_EQ(m.areaText(','), "37,63");
    EXPECT_EQ(m.areaText('.'), "37.63");
}

}  // namespace
}  // namespace kd7
