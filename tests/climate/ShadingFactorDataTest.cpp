/*
 * Checks how an obstruction part lowers the cells of a sky matrix, and how it is edited, stored
 * and reset. The sky tests fill a matrix with 1 for open sky, let SetSky take the part's cover off
 * it and read single cells back. A column is the direction plus 180, so south at 0 is column 180,
 * and a row is a whole degree of altitude. SetSky changes both the matrix and the part, so a test
 * that needs a clean start builds a new matrix.
 */
#include "climate/horizon/ShadingFactorData.h"

#include "HorizonFakes.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kd7 {
namespace {

using test::FakePointEditor;

// Both ends of each edge get the same value, so the edges are level and the density is even. Tests
// that need a gradient overwrite the fields afterwards.
ShadingFactorData MakePart(float angleLow, float angleHigh, float bottom, float top, float opacity = 1) {
    ShadingFactorData p;
    p.AngleLow = angleLow;
    p.AngleHigh = angleHigh;
    p.BottomAngleLow = p.BottomAngleHigh = bottom;
    p.TopAngleLow = p.TopAngleHigh = top;
    p.OpacBottomAngleLow = p.OpacBottomAngleHigh = p.OpacTopAngleLow = p.OpacTopAngleHigh = opacity;
    return p;
}

// Columns whose cells differ from open sky.
std::vector<int> MarkedColumns(const SkyViewMatrix& sky) {
    std::vector<int> cols;
    for (int k = 0; k < SkyViewMatrix::Azimuths; ++k)
        for (int r = 0; r < SkyViewMatrix::Altitudes; ++r)
            if (sky.at(k, r) != 1.0f) {
                cols.push_back(k);
                // One changed cell is enough. Leaving the column here lists it once and keeps the
                // result in ascending order, so it can be compared with a literal list.
                break;
            }
    return cols;
}

TEST(ShadingFactorDataTest, BaseOfAResetHorizonMarksNothing) {
    SkyViewMatrix sky(1);
    // The edges coincide at 0, so the part has no height and even density 1 takes nothing away.
    auto base = MakePart(-180, 180, 0, 0, 1);
    base.SetSky(sky);
    EXPECT_TRUE(MarkedColumns(sky).empty());
}

TEST(ShadingFactorDataTest, FullColumnsAreBlockedFromLowerToUpperEdge) {
    SkyViewMatrix sky(1);
    auto p = MakePart(-10, 10, 0, 20);
    p.SetSky(sky);
    // Whole-degree ends are inclusive: -10 to 10 fills columns 170 to 190, 21 in all, and the
    // upper edge at 20 fills row 20 as well.
    for (int k = 170; k <= 190; ++k)
        for (int r = 0; r <= 20; ++r) ASSERT_EQ(sky.at(k, r), 0.0f) << k << "," << r;
    EXPECT_EQ(sky.at(170, 21), 1.0f);
    EXPECT_EQ(sky.at(169, 0), 1.0f);
    EXPECT_EQ(sky.at(191, 0), 1.0f);
}

TEST(ShadingFactorDataTest, PartialColumnsAtHalfDegreeEnds) {
    SkyViewMatrix sky(1);
    // The ends fall at 169.5 and 190.5. Columns 169 and 190 are each half covered, and 189 is the
    // last full one.
    auto p = MakePart(-10.5f, 10.5f, 0, 20);
    p.SetSky(sky);
    EXPECT_FLOAT_EQ(sky.at(169, 5), 0.5f);
    EXPECT_FLOAT_EQ(sky.at(190, 5), 0.5f);
    EXPECT_EQ(sky.at(170, 5), 0.0f);
    EXPECT_EQ(sky.at(189, 5), 0.0f);
    EXPECT_EQ(MarkedColumns(sky), (std::vector<int>{169, 170, 171, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181,
                                                    182, 183, 184, 185, 186, 187, 188, 189, 190}));
}

TEST(ShadingFactorDataTest, NarrowAndEmptyRanges) {
    SkyViewMatrix sky(1);
    // Both ends lie in column 190, at 190.2 and 190.7, so the cover is the difference, 0.5, and
    // not the sum of two partial ends.
    auto narrow = MakePart(10.2f, 10.7f, 0, 20);
    narrow.SetSky(sky);
    EXPECT_EQ(MarkedColumns(sky), std::vector<int>{190});
    EXPECT_NEAR(sky.at(190, 3), 0.5f, 1e-5);

    SkyViewMatrix sky2(1);
    auto none = MakePart(30, 30, 0, 20);
    none.SetSky(sky2);
    EXPECT_TRUE(MarkedColumns(sky2).empty());
}

TEST(ShadingFactorDataTest, RangeAcrossNorthMarksOnlyPartialEnds) {
    SkyViewMatrix sky(1);
    auto whole = MakePart(170, -170, 0, 20);
    whole.SetSky(sky);
    EXPECT_TRUE(MarkedColumns(sky).empty());

    // The ends become 350.5 and 9.5, so half of column 350 and half of column 9 are covered.
    auto half = MakePart(170.5f, -170.5f, 0, 20);
    half.SetSky(sky);
    EXPECT_EQ(MarkedColumns(sky), (std::vector<int>{9, 350}));
    EXPECT_FLOAT_EQ(sky.at(350, 4), 0.5f);
    EXPECT_FLOAT_EQ(sky.at(9, 4), 0.5f);
}

TEST(ShadingFactorDataTest, EdgesInsideARow) {
    struct Case {
        float bottom, top;
        int row;
        float expected;
    };
    // Row r spans r to r + 1 degrees. An upper edge at exactly 20 blocks the whole of row 20,
    // while one at 20.4 leaves 0.6 of it open, so the cover does not grow steadily with the edge.
    const Case cases[] = {
        {2.5f, 20, 2, 0.5f}, {2.5f, 20, 3, 0.0f},  {2.5f, 20, 1, 1.0f},   // lower edge half-way up row 2
        {0, 20.4f, 19, 0.0f}, {0, 20.4f, 20, 0.6f}, {0, 20.4f, 21, 1.0f}, // upper edge 0.4 into row 20
        {0, 20, 20, 0.0f},    {0, 20, 21, 1.0f},                          // whole degree: row 20 blocked too
        {2.2f, 2.8f, 2, 1.0f},                                            // one row: ignored
    };
    for (const Case& c : cases) {
        SkyViewMatrix sky(1);
        auto p = MakePart(-10, 10, c.bottom, c.top);
        p.SetSky(sky);
        EXPECT_NEAR(sky.at(180, c.row), c.expected, 1e-5) << c.bottom << ".." << c.top << " row " << c.row;
    }
}

TEST(ShadingFactorDataTest, DensityBetweenEdgesIsInterpolatedAndCoverAddsUp) {
    SkyViewMatrix sky(1);
    auto p = MakePart(-10, 10, 0, 10);
    p.OpacBottomAngleLow = p.OpacBottomAngleHigh = 1;
    p.OpacTopAngleLow = p.OpacTopAngleHigh = 0;
    p.SetSky(sky);
    // Density 1 at the horizon, 0 at 10 degrees: row r keeps (r + 0.5) / 10.
    EXPECT_NEAR(sky.at(180, 0), 0.05f, 1e-6);
    EXPECT_NEAR(sky.at(180, 7), 0.75f, 1e-6);
    // A second part over the first lowers further, never below 0.
    auto q = MakePart(-10, 10, 0, 10, 0.5f);
    q.SetSky(sky);
    // Cover is subtracted, not multiplied: 0.75 - 0.5 gives 0.25, where a product would give
    // 0.375. Row 0 had only 0.05 left and stops at 0.
    EXPECT_NEAR(sky.at(180, 7), 0.25f, 1e-6);
    EXPECT_EQ(sky.at(180, 0), 0.0f);
}

TEST(ShadingFactorDataTest, SetSkyLimitsValuesForGood) {
    SkyViewMatrix sky(1);
    // Directions are cut off at the limits, not turned around the circle: -200 becomes -180,
    // whereas NoNegAngle would make it 160.
    auto p = MakePart(-200, 250, -5, 120, 3);
    p.SetSky(sky);
    EXPECT_EQ(p.AngleLow, -180);
    EXPECT_EQ(p.AngleHigh, 180);
    EXPECT_EQ(p.BottomAngleLow, 0);
    EXPECT_EQ(p.TopAngleHigh, 90);
    EXPECT_EQ(p.OpacTopAngleLow, 1);
    // The whole sky is blocked.
    EXPECT_EQ(sky.at(0, 0), 0.0f);
    EXPECT_EQ(sky.at(360, 90), 0.0f);
}

TEST(ShadingFactorDataTest, NotANumberInAStoredPartIsAnErrorNotACrash) {
    SkyViewMatrix sky(1);
    auto p = MakePart(-10, 10, 0, 20);
    // NaN fails every ordered comparison, so limiting by < and > alone would let it through to the
    // cell index.
    p.AngleLow = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(p.SetSky(sky), RangeError);
}

TEST(ShadingFactorDataTest, NoNegAngleAndLineRegression) {
    EXPECT_FLOAT_EQ(ShadingFactorData::NoNegAngle(-190, 0, 360), 170);
    EXPECT_FLOAT_EQ(ShadingFactorData::NoNegAngle(370, 0, 360), 10);
    // Both 0 and 360 stay as they are, since the matrix has a column for each; only values beyond
    // the range are shifted by a full turn.
    EXPECT_FLOAT_EQ(ShadingFactorData::NoNegAngle(360, 0, 360), 360);
    EXPECT_FLOAT_EQ(ShadingFactorData::NoNegAngle(0, 0, 360), 0);
    // At this size a float cannot resolve a step of 360, so repeated subtraction would never reach
    // the range.
    EXPECT_TRUE(std::isfinite(ShadingFactorData::NoNegAngle(3e30f, 0, 360)));
    EXPECT_FLOAT_EQ(ShadingFactorData::LineRegression(5, 0, 10, 0, 20), 10);
    EXPECT_FLOAT_EQ(ShadingFactorData::LineRegression(15, 0, 10, 0, 20), 30);
    // Equal x values would mean a division by zero; the first y value is returned instead. The
    // line before shows that values outside the interval are extrapolated.
    EXPECT_FLOAT_EQ(ShadingFactorData::LineRegression(15, 3, 3, 7, 20), 7);
    EXPECT_FLOAT_EQ(ShadingFactorData::LineRegression(15, 0, 10, 7, 7), 7);
}

TEST(ShadingFactorDataTest, PointEditorRoundTrip) {
    FakePointEditor w;
    auto p = MakePart(-45, 45.5f, 0, 30, 0.25f);
    p.Name = "Granne";
    p.WriteData(w, "Del 2", 2, ',');
    EXPECT_EQ(w.names, "Granne");
    EXPECT_TRUE(w.namesEnabled);
    EXPECT_EQ(w.descript, "Del 2");
    EXPECT_TRUE(w.descriptVisible);
    EXPECT_TRUE(w.editorVisible);
    EXPECT_EQ(w.values[0], "-45");
    EXPECT_EQ(w.values[1], "45,5");
    EXPECT_EQ(w.values[3], "30");
    EXPECT_EQ(w.values[11], "0,25");
    EXPECT_TRUE(w.enabled[0]);

    ShadingFactorData back;
    // The number parser is passed in and must accept the decimal comma written above, or 45,5
    // would not come back as 45.5.
    back.ReadData(w, [](std::string_view t) { return ShadingFactor::NumValue(t); });
    EXPECT_EQ(back.Name, "Granne");
    EXPECT_EQ(back.AngleHigh, 45.5f);
    EXPECT_EQ(back.TopAngleLow, 30);
    EXPECT_EQ(back.OpacTopAngleHigh, 0.25f);
    EXPECT_EQ(back.OpacBottomAngleLow, 0.25f);

    // The base part keeps its name and direction range.
    FakePointEditor base;
    // The same part is written again with number 0. That argument, not anything in the part, locks
    // the name and the two directions, while the edges stay editable.
    p.WriteData(base, "Bas", 0);
    EXPECT_FALSE(base.namesEnabled);
    EXPECT_FALSE(base.descriptVisible);
    EXPECT_FALSE(base.enabled[0]);
    EXPECT_FALSE(base.enabled[1]);
    EXPECT_TRUE(base.enabled[2]);
}

TEST(ShadingFactorDataTest, ResetAndRecordRoundTrip) {
    ShadingFactorData p = MakePart(-45, 45, 1, 30, 0.5f);
    p.PartNo = 7;
    p.Name = "Skog åt söder";
    BinaryWriter w;
    p.Save(w);
    ShadingFactorData q;
    BinaryReader r(w.data());
    q.load(r);
    // Load must consume exactly what Save wrote; a leftover byte would shift whatever is read next
    // from the same stream.
    EXPECT_TRUE(r.atEnd());
    EXPECT_EQ(q, p);

    // At this point q holds part number 7 and non-zero angles, so the zeros below come from the
    // reset. The new name is built from the given text and the cleared number.
    q.reset("Horisontdel");
    EXPECT_EQ(q.PartNo, 0);
    EXPECT_EQ(q.Name, "Horisontdel - 0");
    EXPECT_EQ(q.AngleHigh, 0);
    EXPECT_EQ(q.OpacTopAngleLow, 0);
}

}  // namespace
}  // namespace kd7
