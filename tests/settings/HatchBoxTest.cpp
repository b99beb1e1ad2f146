#include "settings/HatchBox.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kd7;
using kd7::test::RecordingSurface;

namespace {

bool Inside(const RecordingSurface::Line& l, double x1, double y1, double x2, double y2) {
    const double e = 1e-3;
    auto in = [&](double x, double y) {
        return x >= std::min(x1, x2) - e && x <= std::max(x1, x2) + e && y >= std::min(y1, y2) - e &&
               y <= std::max(y1, y2) + e;
    };
    return in(l.x1, l.y1) && in(l.x2, l.y2);
}

}  // namespace

TEST(HatchBox, OtherPatternsDrawTheFilledFramedBoxOnlyAndKeepTheLineWidth) {
    RecordingSurface s;
    s.setScale(0, 100, 100, 0);
    Global::HatchBox(s, 1, 10, 20, 30, 40, 5, RGB(0, 255, 0), RGB(255, 0, 0), 2.6f);
    ASSERT_EQ(s.boxes.size(), 1u);
    EXPECT_EQ(s.boxes[0].fill, RGB(0, 255, 0));
    EXPECT_DOUBLE_EQ(s.boxes[0].x1, 30);
    EXPECT_DOUBLE_EQ(s.boxes[0].y2, 30);
    ASSERT_EQ(s.outlines.size(), 1u);
    EXPECT_EQ(s.outlines[0].fill, 0);  // black frame
    EXPECT_TRUE(s.lines.empty());
    EXPECT_DOUBLE_EQ(s.lineWidth(), 3);
}

TEST(HatchBox, HatchLinesStayInsideTheBoxAndShowNearly45Degrees) {
    for (int pattern : {4, 5}) {
        RecordingSurface s;
        s.devW = 400;
        s.devH = 200;
        // y grows upwards; one unit is 4 pixels across and 1 pixel up.
        s.setScale(0, 200, 100, 0);
        Global::HatchBox(s, static_cast<std::int16_t>(pattern), 20, 100, 10, 50, 10, RGB(255, 255, 255), 255, 1);
        ASSERT_GT(s.lines.size(), 5u) << pattern;
        for (const auto& l : s.lines) {
            EXPECT_TRUE(Inside(l, 10, 20, 60, 120)) << pattern;
            EXPECT_EQ(l.colour, 255);
            // On the device: dy_pixels / dx_pixels = (dy * 1) / (dx * 4).
            const double dx = (l.x2 - l.x1) * 4, dy = (l.y2 - l.y1) * 1;
            if (std::abs(dx) > 1) {
                EXPECT_NEAR(std::abs(dy / dx), 0.985, 1e-6) << pattern;
            }
        }
        // The two patterns lean opposite ways.
        const auto& l = s.lines[s.lines.size() / 2];
        const double slope = (l.y2 - l.y1) / (l.x2 - l.x1);
        if (pattern == 5) {
            EXPECT_LT(slope, 0);
        } else {
            EXPECT_GT(slope, 0);
        }
    }
}

TEST(HatchBox, ABoxLowerThanTheSpacingGetsAtMostTwoLinesAndZeroSpacingNone) {
    RecordingSurface s;
    s.setScale(0, 0, 400, 200);  // one unit a pixel, y down: k = -0.985
    Global::HatchBox(s, 5, 0, 8, 0, 100, 10, 0, 0, 1);
    EXPECT_LE(s.lines.size(), 2u);
    RecordingSurface z;
    z.setScale(0, 0, 400, 200);
    Global::HatchBox(z, 4, 0, 50, 0, 100, 0, 0, 0, 1);
    EXPECT_TRUE(z.lines.empty());
    EXPECT_EQ(z.boxes.size(), 1u);
}
