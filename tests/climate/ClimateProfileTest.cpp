// The month shape beside the own-climate grid: its temperature axis from the
// generated extremes, and the weights of the month last generated.
#include "climate/ClimateProfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace kd7 {
namespace {

TEST(ClimateProfile, AxisFromTheExtremesWithAtLeastThirtyDegreesEachWay) {
    const struct {
        float highDay, lowDay, highNight, lowNight;
        double left, right;
    } cases[] = {{25, -20, 20, -18, -35, 35}, {33, -10, 31, -41.5f, -46.5, 38}, {10, 0, 5, -5, -35, 35}};
    for (const auto& c : cases) {
        ClimateData2 gen;
        gen.MonthTable(1, -1) = c.highDay;
        gen.MonthTable(1, -2) = c.lowDay;
        gen.MonthTable(1, -3) = c.highNight;
        gen.MonthTable(1, -4) = c.lowNight;
        const ClimateMonthProfile p = MonthProfile(gen);
        EXPECT_DOUBLE_EQ(p.left, c.left);
        EXPECT_DOUBLE_EQ(p.right, c.right);
        // No month shown: no shape.
        EXPECT_TRUE(p.curve[0].empty() && p.curve[1].empty());
    }
}

TEST(ClimateProfile, TheShownMonthsWeightsAsPerCentOfTheLargest) {
    // Mode 1: every month a day mean of 5 and a night mean of 0, varying by 3.
    ClimateData2 gen;
    gen.Mode1 = ClimateData2::MeanAndVariation;
    for (int m = 1; m <= 12; ++m) gen.MonthTable(1, m) = 5, gen.MonthTable(2, m) = 0, gen.MonthTable(3, m) = 3;
    auto k = std::make_unique<ClimateTables>();
    gen.DOO(4, *k);
    ASSERT_EQ(gen.ShownMonth, 4);
    const ClimateMonthProfile p = MonthProfile(gen);
    for (std::size_t part = 0; part < 2; ++part) {
        const auto& c = p.curve[part];
        ASSERT_GT(c.size(), 2u) << part;
        EXPECT_EQ(c.front(), std::make_pair(p.left + 5, 0.0));
        const auto peak = std::max_element(c.begin(), c.end(), [](auto& a, auto& b) { return a.second < b.second; });
        EXPECT_DOUBLE_EQ(peak->second, 100.0);
        // The shape peaks at the part's mean and lies within the variation.
        EXPECT_NEAR(peak->first, part == 0 ? 5.0 : 0.0, 0.5) << part;
        for (const auto& [t, share] : c)
            if (share > 0) { EXPECT_LE(std::abs(t - (part == 0 ? 5.0 : 0.0)), 3.5) << part << " " << t; }
    }
}

}  // namespace
}  // namespace kd7
