// The primary-energy report's details picture, against sums by hand.
#include "model/regulation/BBRDetailsPicture.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(BBRDetails, SiteFactorOwnNearestAndLimits) {
    struct Case {
        float own, nearest, shown;
    };
    const Case cases[] = {{0.3f, 1, 0.5f}, {2.4f, 1, 2.0f}, {1.2f, 0.9f, 1.2f}, {999, 0.9f, 0.9f}, {0, 1.1f, 1.1f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DetailsSiteFactor(c.own, c.nearest), c.shown) << c.own;
}

TEST(BBRDetails, GroupsByWeightingFactorAndCorrectsHeatingOnly) {
    // District heating 40 + 10 + 20 kWh/m² at Fgeo 1.25; a pellet unit of the
    // same factor joins it; electricity (1.8) makes a second block.
    const std::vector<BBRDetailsUnit> units = {{"Fjärrvärme", 0.7, {40, 10, 20}},
                                               {"Pellets", 0.7, {10, 0, 0}},
                                               {"El", 1.8, {5, 0, 2}}};
    const auto blocks = MakeBBRDetails(units, 1.25f, true);
    ASSERT_EQ(blocks.size(), 2u);
    const BBRDetailsBlock& b = blocks[0];
    EXPECT_EQ(b.SpecH, "Fjärrvärme");
    EXPECT_EQ(b.rows[0].Pri1, "50.0");
    EXPECT_EQ(b.rows[0].Pri4, "1.25");
    EXPECT_EQ(b.rows[0].Pri5, "40.0");       // 50 / 1.25
    EXPECT_EQ(b.rows[0].Pri7, "28.0");       // 40 × 0.7
    EXPECT_EQ(b.rows[2].Pri4, "");           // hot water is not corrected
    EXPECT_EQ(b.rows[2].Pri5, "20.0");
    EXPECT_EQ(b.rows[3].Pri1, "80.0");
    EXPECT_EQ(b.rows[3].Pri5, "68.0");       // (50 + 10) / 1.25 + 20
    EXPECT_EQ(b.rows[3].Pri7, "47.6");
    EXPECT_EQ(blocks[1].SpecH, "El");
    EXPECT_EQ(blocks[1].rows[3].Pri5, "6.0");  // 5 / 1.25 + 2
    EXPECT_EQ(blocks[1].rows[3].Pri7, "10.8");
    // Five factors give five blocks; no floor area shows "-" rather than a quotient.
    std::vector<BBRDetailsUnit> five;
    for (int i = 0; i < 5; ++i) five.push_back({"F" + std::to_string(i), 1.0 + i, {1, 1, 1}});
    const auto many = MakeBBRDetails(five, 1, false);
    ASSERT_EQ(many.size(), 5u);
    EXPECT_EQ(many[4].rows[3].Pri7, "-");
    EXPECT_EQ(many[4].rows[0].Pri4, "1.00");
}

}  // namespace
}  // namespace kd7
