// The construction overview's house picture: the storey bands by hand, the
// counts held to what the picture can show.
#include "model/envelope/gui/sketch/HousePicture.h"

#include <RecordingSurface.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kd7 {
namespace {

std::vector<double> RedLines(const test::RecordingSurface& s) {
    std::vector<double> y;
    for (const auto& l : s.lines)
        if (l.colour == RGB(255, 0, 0)) y.push_back(l.y1);
    return y;
}

TEST(HousePicture, StoreysAboveAndBelowGroundByHand) {
    struct Case {
        double above, below;
        int n, m;
        double ground, band;
    } cases[] = {
        // 3 + 1 storeys: 4 · 200 + 100 = 900 is held to 750; (750 − 100) / 4.
        {3, 1, 3, 1, 100 + 162.5, 162.5},
        // 2 storeys on the ground: 2 · 200 + 210 = 610, bands of 200.
        {2, 0, 2, 0, 210, 200},
        // Below one storey counts as one, a negative basement as none.
        {0, -2, 1, 0, 210, 200},
        // At most 25 above and 5 below: (750 − 100) / 30.
        {40, 9, 25, 5, 100 + 5 * 650.0 / 30, 650.0 / 30},
        {std::numeric_limits<double>::quiet_NaN(), 0, 1, 0, 210, 200},
        {1e30, 0, 25, 0, 210, (750 - 210) / 25.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.above);
        test::RecordingSurface s;
        const HousePictureFigure f = DrawHousePicture(s, c.above, c.below);
        EXPECT_EQ(f.above, c.n);
        EXPECT_EQ(f.below, c.m);
        EXPECT_NEAR(f.ground, c.ground, 1e-9);
        EXPECT_NEAR(f.band, c.band, 1e-9);
        const auto red = RedLines(s);
        ASSERT_EQ(red.size(), static_cast<std::size_t>(c.n));
        for (int k = 0; k < c.n; ++k) EXPECT_NEAR(red[static_cast<std::size_t>(k)], c.ground + k * c.band, 1e-9);
    }
}

}  // namespace
}  // namespace kd7
