/*
 * Pins down the record of one wall part through its fields. One test merges a second part into the
 * first and checks how the U-values are weighted, another checks what SetData derives from area
 * and U, and the last writes the record, reads single fields at fixed byte positions and loads it
 * again.
 */
#include "model/envelope/records/XX_WallPart_Class.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(XX_WallPart_ClassTest, MergingWeighsByAreaUnlessTooSmall) {
    struct Case {
        float a1, u1, a2, u2, u;
    };
    // Weighting the first row would give 0.038 / 0.09 = 0.422, not 0.4, so the rows tell both
    // rules apart.
    const Case cases[] = {
        {0.04f, 0.2f, 0.05f, 0.6f, 0.4f},                        // 0.09 m²: the plain mean
        {0.06f, 0.2f, 0.05f, 0.6f, (0.012f + 0.03f) / 0.11f},   // area-weighted
        {10, 0.3f, 30, 0.1f, 0.15f},
    };
    for (const Case& c : cases) {
        XX_WallPart_Class a, b;
        a.SetData(c.a1, c.u1);
        b.SetData(c.a2, c.u2);
        a.SetAverage(b);
        EXPECT_NEAR(a.Uval, c.u, 1e-6) << c.a1;
        EXPECT_FLOAT_EQ(a.Area, c.a1 + c.a2);
        EXPECT_FLOAT_EQ(a.UA, a.Area * a.Uval);
    }
}

TEST(XX_WallPart_ClassTest, SetDataSetsTheInnerValues) {
    XX_WallPart_Class p;
    p.SetData(12.5f, 0.3f);
    EXPECT_FLOAT_EQ(p.UA, 3.75f);
    // Here UVal_In is twice the given U, and UA_In is 12.5 * 0.6.
    EXPECT_FLOAT_EQ(p.UVal_In, 0.6f);
    EXPECT_FLOAT_EQ(p.UA_In, 7.5f);
}

TEST(XX_WallPart_ClassTest, RecordIs150BytesAndRoundTrips) {
    XX_WallPart_Class p;
    p.SetData(20, 0.25f);
    p.indoortemp = 18;
    p.WindowShadeProp(2) = 0.5f;
    p.WindowShadePropRev(5) = 9;
    p.WindowIndCurRev = 3;
    p.WindowUvalRev = -1;
    BinaryWriter w;
    p.Save(w);
    ASSERT_EQ(w.size(), 150u);
    // WindowShadeProp(2) lies at 76 + 2 * 8; the last Integer at 148.
    BinaryReader at(w.data());
    at.seek(92);
    EXPECT_FLOAT_EQ(at.f32(), 0.5f);
    at.seek(148);
    EXPECT_EQ(at.i16(), -1);

    XX_WallPart_Class back;
    BinaryReader r(w.data());
    back.load(r);
    EXPECT_FLOAT_EQ(back.Area, 20);
    EXPECT_FLOAT_EQ(back.UA, 5);
    EXPECT_FLOAT_EQ(back.indoortemp, 18);
    EXPECT_FLOAT_EQ(back.WindowShadeProp(2), 0.5f);
    EXPECT_FLOAT_EQ(back.WindowShadePropRev(5), 9);
    EXPECT_FLOAT_EQ(back.WindowIndCurRev, 3);
    EXPECT_EQ(back.WindowUvalRev, -1);

    // One byte short cuts the last Integer in half, and load must throw.
    BinaryReader cut(w.data().data(), 149);
    EXPECT_THROW(back.load(cut), FormatError);
}

}  // namespace
}  // namespace kd7
