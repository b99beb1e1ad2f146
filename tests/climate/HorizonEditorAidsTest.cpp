#include "climate/horizon/HorizonEditorAids.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kd7;
using kd7::test::RecordingSurface;

TEST(HorizonEditorAids, AngleHelpFromHeightsAndDistance) {
    // atan(0.75), atan(0.5), atan(1) in degrees with pi taken as 3.14.
    auto t = HorizonEditorAids::AngleHelpTexts(10, 20, 20);
    EXPECT_EQ(t[0], "Vinkel är 36.9 grader");
    EXPECT_EQ(t[1], "Vinkel är 26.6 grader");
    EXPECT_EQ(t[2], "Vinkel är 45.0 grader");
    EXPECT_NEAR(HorizonEditorAids::ElevationAngle(20, 0, 20), std::atan(1.0) * 360 / 6.28, 1e-5);
    for (const auto& s : HorizonEditorAids::AngleHelpTexts(10, 20, 0)) EXPECT_EQ(s, "Vinkel är 90.0 grader");
    // An obstacle lower than half the building looks downwards.
    EXPECT_LT(HorizonEditorAids::ElevationAngle(3, 5, 10), 0);
    EXPECT_EQ(HorizonEditorAids::AngleHelpTexts(10, 20, 20, ',')[0], "Vinkel är 36,9 grader");
}

TEST(HorizonEditorAids, ColFShadesFromTheSmallerToTheLargerDensity) {
    EXPECT_EQ(HorizonEditorAids::ColF(5, 5, 5, 0.2, 1), 0);
    // Lower density 1, upper 0.2: still light (0.2) at a1, black at a2.
    const int light = 255 - static_cast<int>(std::lround(255 * 0.2));
    EXPECT_EQ(RedOf(HorizonEditorAids::ColF(0, 0, 1, 1, 0.2)), light);
    EXPECT_EQ(HorizonEditorAids::ColF(1, 0, 1, 1, 0.2), RGB(0, 0, 0));
    const Colour mid = HorizonEditorAids::ColF(0.3, 0, 1, 0.5, 0.5);
    EXPECT_EQ(mid, HorizonEditorAids::ColF(0.9, 0, 1, 0.5, 0.5));
    EXPECT_NEAR(RedOf(mid), 127.5, 1);
    EXPECT_EQ(HorizonEditorAids::ColF(0, 0, 1, 0, 0), RGB(255, 255, 255));
}

TEST(HorizonEditorAids, PreviewDrawsRaysOnlyForARisingRange) {
    RecordingSurface a, b, c;
    std::map<int, double> v{{0, 30}, {1, 10}, {2, 20}, {3, 40}, {4, 20}, {5, 10}};
    HorizonEditorAids::Draw({&a, &b, &c}, v);
    EXPECT_EQ(c.lines.size(), 2u);  // start above stop: only the cross
    ASSERT_EQ(a.lines.size(), 3u);  // equal angles: one black ray and the axes
    EXPECT_EQ(a.lines[0].colour, 0);
    EXPECT_EQ(a.lines[0].width, 2);
    EXPECT_GT(b.lines.size(), 30u);  // 10 to 40 degrees in 0.01 rad steps
    // A ray of the sector from above: direction 0 points up.
    RecordingSurface d, e, f;
    HorizonEditorAids::Draw({&d, &e, &f}, {{0, 0}, {1, 0}});
    ASSERT_EQ(f.lines.size(), 3u);
    EXPECT_NEAR(f.lines[0].x2, 50, 1e-9);
    EXPECT_NEAR(f.lines[0].y2, 10, 1e-9);
}

TEST(HorizonEditorAids, APreviewOfAHugeTypedRangeEndsAfterOneTurn) {
    // 1e20 degrees: adding 0.01 rad no longer changes the angle.
    RecordingSurface a, b, c;
    HorizonEditorAids::Draw({&a, &b, &c}, {{0, 0}, {1, 1e20}, {2, 1e20}, {3, 1e20}, {4, 0}, {5, 0}});
    for (const RecordingSurface* s : {&a, &b, &c}) {
        EXPECT_GT(s->lines.size(), 600u);  // a full turn of rays and the two axes
        EXPECT_LE(s->lines.size(), 631u);
    }
}
