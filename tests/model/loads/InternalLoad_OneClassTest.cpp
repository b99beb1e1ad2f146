/*
 * Checks one load source: its default profile, copying, index bounds and the diagram it draws. Row
 * k of the profile runs from Klockslag(k-1) to Klockslag(k) with the height MatrisValue(k), so
 * four points make three rows. DrawShema picks a scale top from the highest value, keeps it for
 * ScaleTop, and sends its drawing calls to a surface. The tests use a recording surface and pick
 * calls out by kind and colour, so they depend on the colours and on the order of drawing.
 */
#include "model/loads/InternalLoad_OneClass.h"
#include "platform/Errors.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kd7;

namespace {

using test::RecordingSurface;
using Call = RecordingSurface::Call;

// Texts half a unit a character wide and a tenth high.
struct RecordingPicture : RecordingSurface {
    RecordingPicture() {
        charWidth = 0.5;
        lineHeight = 0.1;
    }
};

}  // namespace

TEST(InternalLoad_OneClass, NewSource) {
    InternalLoad_OneClass s;
    EXPECT_FLOAT_EQ(s.Power_Average(0), 38.0f / 24);
    EXPECT_FLOAT_EQ(s.NrOfPoints, 4);
    EXPECT_FLOAT_EQ(s.Klockslag(2), 18);
    EXPECT_FLOAT_EQ(s.MatrisValue(2), 2);
    EXPECT_EQ(s.LoadKind, 0);
    // The first index past each end: the tables end at 255 for times, 6 for options and 2 for
    // averages.
    EXPECT_THROW(s.Klockslag(256), RangeError);
    EXPECT_THROW(s.Options(7), RangeError);
    EXPECT_THROW(s.Avg(3), RangeError);
}

TEST(InternalLoad_OneClass, CopyOfLeavesTheProfileFiguresOut) {
    InternalLoad_OneClass a;
    a.LoadKind = 4;
    a.ValueMode = 3;
    a.PersonHeat = 100;
    a.Options(5) = 1;
    a.Sammanlagring_Power(2) = 0.8f;
    // Three points are the times 0, 12 and 24, so two rows of the profile are in use.
    a.NrOfPoints = 3;
    a.Klockslag(1) = 12;
    a.Klockslag(2) = 24;
    a.MatrisValue(2) = 7;
    a.Avg(1) = 5;
    a.max(2) = 6;
    InternalLoad_OneClass b;
    b.CopyOf(a);
    EXPECT_EQ(b.LoadKind, 4);
    EXPECT_EQ(b.Options(5), 1);
    EXPECT_FLOAT_EQ(b.Sammanlagring_Power(2), 0.8f);
    EXPECT_FLOAT_EQ(b.Klockslag(1), 12);
    EXPECT_FLOAT_EQ(b.MatrisValue(2), 7);
    EXPECT_FLOAT_EQ(b.Klockslag(3), 24);  // point 3 of the new source: beyond the copied ones
    EXPECT_EQ(b.Avg(1), 0);
    EXPECT_EQ(b.max(2), 0);

    a.NrOfPoints = 300;  // more points than the table holds
    EXPECT_THROW(b.CopyOf(a), RangeError);
}

TEST(InternalLoad_OneClass, DiagramOfANewSource) {
    InternalLoad_OneClass s;
    // The averages feed the labels, not the bars: they come out below as the texts "1.00" and
    // "2.00".
    s.Avg(1) = 1;
    s.Avg(2) = 2;
    RecordingPicture pic;
    s.DrawShema(pic);
    EXPECT_FLOAT_EQ(s.ScaleTop(), 2);
    ASSERT_FALSE(pic.calls.empty());
    const Call& scale = pic.calls.front();
    EXPECT_EQ(scale.what, "scale");
    // The scale leaves an hour free on each side of 0 to 24. The first y is larger than the
    // second, so values grow upwards.
    EXPECT_DOUBLE_EQ(scale.x1, -1);
    EXPECT_NEAR(scale.y1, 2.1, 1e-12);
    EXPECT_DOUBLE_EQ(scale.x2, 25);
    EXPECT_NEAR(scale.y2, -0.3, 1e-12);
    // f = 2: seven grid lines at 0.25 .. 1.75.
    const auto grid = pic.of("line", RGB(128, 128, 128));
    std::vector<double> levels;
    // Only level lines count here. They stand at eighths of the top, 2 / 8 = 0.25 apart, with none
    // at 0 or at 2 itself.
    for (const Call& c : grid)
        if (c.y1 == c.y2) levels.push_back(c.y1);
    ASSERT_EQ(levels.size(), 7u);
    EXPECT_DOUBLE_EQ(levels.front(), 0.25);
    EXPECT_DOUBLE_EQ(levels.back(), 1.75);
    const auto bars = pic.of("fill", RGB(0, 255, 0));
    // The default rows are 0 to 8 h at 1, 8 to 18 h at 2 and 18 to 24 h at 1.
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_DOUBLE_EQ(bars[0].x2, 8);
    EXPECT_DOUBLE_EQ(bars[0].y2, 1);
    EXPECT_DOUBLE_EQ(bars[1].y2, 2);
    EXPECT_DOUBLE_EQ(bars[2].x1, 18);
    EXPECT_DOUBLE_EQ(bars[2].y2, 1);
    // Hour boxes: the row that starts at 8 h gives hour 8 its value.
    const auto hours = pic.of("box", RGB(0, 238, 0));
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_DOUBLE_EQ(hours[7].y2, 1);
    EXPECT_DOUBLE_EQ(hours[8].y2, 2);
    EXPECT_DOUBLE_EQ(hours[18].y2, 1);
    const auto texts = pic.of("text", 0);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "1.00");
    EXPECT_DOUBLE_EQ(texts[0].x1, 4 - 1.0);  // centred: width 2
    EXPECT_NEAR(texts[0].y1, -0.03, 1e-12);
    EXPECT_EQ(texts[2].text, "2.00");
    // The label is centred on its row: the middle of 8 and 18 is 13, less half the text width.
    EXPECT_DOUBLE_EQ(texts[2].x1, 13 - 1.0);
}

TEST(InternalLoad_OneClass, DiagramScaleTops) {
    struct Case {
        // Each top is the nearest 1, 2 or 5 times a power of ten that is not below the value: 3.7
        // gives 5, 12 gives 20, and 1 stays 1.
        float value, top;
    } cases[] = {{3.7f, 5}, {12, 20}, {60, 100}, {0.5f, 0.5f}, {1, 1}};
    for (const Case& c : cases) {
        InternalLoad_OneClass s;
        // The other rows are zeroed so that this value alone decides the top.
        s.MatrisValue(1) = c.value;
        s.MatrisValue(2) = 0;
        s.MatrisValue(3) = 0;
        RecordingPicture pic;
        s.DrawShema(pic);
        EXPECT_NEAR(s.ScaleTop(), c.top, 1e-6) << c.value;
    }
    // A flat zero profile still gets a scale with height.
    InternalLoad_OneClass zero;
    zero.MatrisValue(1) = zero.MatrisValue(2) = zero.MatrisValue(3) = 0;
    RecordingPicture pic;
    zero.DrawShema(pic);
    EXPECT_EQ(zero.ScaleTop(), 0);
    EXPECT_GT(pic.calls.front().y1, pic.calls.front().y2);
}
