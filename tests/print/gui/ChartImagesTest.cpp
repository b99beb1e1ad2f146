// A bar picture whose page writes the value axis' numbers: its grid lines
// stand inside the plot area the page asked for, one a step, so that each
// number the page writes is beside its line.
#include "print/gui/ChartImages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kd7 {
namespace {

bool Inked(std::uint32_t argb) {
    const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r < 248 || g < 248 || b < 248;
}

TEST(ChartImages, TheGridOfAFixedPlotAreaStaysInsideIt) {
    PageChartPlan plan;
    plan.type = PageChartPlan::Type::StackedBars;
    plan.barNames = {"Panna"};
    plan.seriesNames = {"Radiatorer", "Ventilation"};
    plan.values = {{50000, 20000}};
    plan.colours = {0xFFC060, 0x80C0FF};
    plan.valueMin = 0, plan.valueMax = 80000, plan.valueStep = 10000;
    plan.legend = true;
    plan.plotArea = {0.13, 0.04, 0.98, 0.70};
    const int w = 600, h = 800;
    const auto img = RenderChartPlan(plan, w, h);
    ASSERT_TRUE(img);
    ASSERT_EQ(img->pixels.size(), static_cast<std::size_t>(w * h));
    // A column just right of the value axis, left of the bar: the grid lines
    // cross it; below the plot area it is blank down to the legend.
    const int x = static_cast<int>(0.16 * w);
    std::vector<int> lines;
    for (int y = 0; y < h; ++y)
        if (Inked(img->pixels[static_cast<std::size_t>(y * w + x)]) &&
            (lines.empty() || y > lines.back() + 2))
            lines.push_back(y);
    for (int y : lines) EXPECT_LE(y, 0.70 * h + 2) << "a grid line below the plot area at " << y;
    // 0 to 80000 in steps of 10000: nine lines from the top of the plot to its bottom.
    ASSERT_GE(lines.size(), 8u);
    EXPECT_NEAR(lines.front(), 0.04 * h, 3);
    EXPECT_NEAR(lines.back(), 0.70 * h, 3);
}

}  // namespace
}  // namespace kd7
