/*
 * Checks the functions that cut two sketch lines where they cross or overlap, one for each pairing
 * of horizontal, vertical and oblique, and the SegmentsCross test for whether two segments meet.
 * The fixture draws lines with L, whose last argument is the owning outline, and the split
 * functions then change the tables in place. A cut line keeps its number for one piece and new
 * lines are added for the rest, so the tests follow StreckNr, piece lengths and the points made.
 * Random rounds with fixed seeds back up the worked cases.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/TrigmetricLines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>

namespace kd7::test {
namespace {

class TrigmetricLinesTest : public SketchTest {
protected:
    // A step of 0.01 keeps ends such as 4.08 and 7.92 as given; tests that need coarser snapping
    // call Grid again.
    void SetUp() override { Grid(0.01f); }
    void Grid(float step) {
        t().Udx = step;
        t().Udy = step;
    }
    // Looks through the counted points, numbered from 1, and accepts a difference below 0.0001 on
    // each axis, so float rounding does not hide a match.
    bool HasPoint(float x, float y) {
        for (int i = 1; i <= t().PunktNr; ++i)
            if (std::fabs(t().Punkt(i).x - x) < 1e-4f && std::fabs(t().Punkt(i).Y - y) < 1e-4f) return true;
        return false;
    }
    // Lengths of the live lines per owning outline.
    std::map<int, double> LengthByOwner() {
        // Pieces keep the owner of the line they were cut from, so an owner's sum has to equal the
        // length of its line before the split.
        std::map<int, double> sum;
        for (int i = 1; i <= t().StreckNr; ++i) sum[t().Streck(i).Owner()] += t().Streck(i).Length;
        return sum;
    }
};

using namespace Trigmetric;

TEST_F(TrigmetricLinesTest, ObliqueLinesAreCutAtTheCrossingRoundedToADecimal) {
    // The two diagonals cross at (2.04, 3.96), which rounds to (2.0, 4.0), the end that both lines
    // get below.
    const std::int16_t a = L(0, 0, 4.08f, 7.92f, 1);
    const std::int16_t b = L(0, 7.92f, 4.08f, 0, 2);
    EXPECT_EQ(SplitCrossingLines(t(), ui, a, b), 1);
    EXPECT_EQ(t().StreckNr, 4);
    EXPECT_FLOAT_EQ(t().Streck(a).P2_X(t()), 2.0f);
    EXPECT_FLOAT_EQ(t().Streck(a).P2_Y(t()), 4.0f);
    EXPECT_EQ(t().Streck(b).P2, t().Streck(a).P2);  // one shared crossing point

    // Beside them, y = 2x ends at (2.02, 4.04), within 0.05 of its crossing
    // (2, 4) with y = 8 - 2x (both moved 20 m along x): a cut there would
    // leave a piece of 0.04 m, so only the other line is cut.
    const std::int16_t c = L(20, 0, 22.02f, 4.04f, 3);
    const std::int16_t d = L(20, 8, 24, 0, 4);
    EXPECT_EQ(SplitCrossingLines(t(), ui, c, d), 1);
    // Four lines from the first pair, two new ones, and one more from cutting d make 7.
    EXPECT_EQ(t().StreckNr, 7);
    EXPECT_FLOAT_EQ(t().Streck(c).P2_X(t()), 22.02f);
    EXPECT_TRUE(HasPoint(22, 4));
    EXPECT_NEAR(t().Streck(d).Length, std::hypot(2.0, 4.0), 1e-4);
}

TEST_F(TrigmetricLinesTest, VerticalAndObliqueCrossing) {
    const std::int16_t v = L(5, 0, 5, 10);
    const std::int16_t o = L(0, 0, 10, 10, 2);
    EXPECT_EQ(SplitVerticalOblique(t(), ui, v, o), 1);
    EXPECT_EQ(t().StreckNr, 4);
    EXPECT_TRUE(HasPoint(5, 5));
    // The line keeps its number for the part from its first end to the cut, here y 0 to 5.
    EXPECT_FLOAT_EQ(t().Streck(v).Length, 5);
}

TEST_F(TrigmetricLinesTest, AnObliqueLineEndingNearTheVerticalIsNotCut) {
    Grid(0.1f);
    const std::int16_t v = L(5, 0, 5, 10);
    const std::int16_t o = L(5.03f, 5, 10, 10, 2);  // snapped to (5, 5) on the grid
    // The result is 1 although just the vertical is cut: it tells that something was split, not
    // how many lines were. Two lines become 3.
    EXPECT_EQ(SplitVerticalOblique(t(), ui, v, o), 1);
    EXPECT_EQ(t().StreckNr, 3);
    EXPECT_FLOAT_EQ(t().Streck(v).Length, 5);
}

TEST_F(TrigmetricLinesTest, AHorizontalLineShortOfTheVerticalIsNotCut) {
    const std::int16_t h = L(0, 2, 10, 2);
    // The vertical stands 0.02 beyond the horizontal's end, so the two never meet and neither is
    // changed.
    const std::int16_t v = L(10.02f, 0, 10.02f, 5, 2);
    EXPECT_EQ(SplitHorizontalVertical(t(), ui, h, v), 0);
    EXPECT_EQ(t().StreckNr, 2);
}

TEST_F(TrigmetricLinesTest, HorizontalAndObliqueCrossing) {
    const std::int16_t h = L(0, 5, 10, 5);
    // At y = 5 this line is halfway up, so x = 2 + 6 / 2 = 5.
    const std::int16_t o = L(2, 0, 8, 10, 2);
    EXPECT_EQ(SplitHorizontalOblique(t(), ui, h, o), 1);
    EXPECT_TRUE(HasPoint(5, 5));
    EXPECT_EQ(t().StreckNr, 4);
}

TEST_F(TrigmetricLinesTest, AShortHorizontalInsideALongOneCutsItTwice) {
    const std::int16_t a = L(0, 0, 10, 0, 1);
    // The 0.03 offset in height is small enough for the two to count as lying on one line. The
    // long one is cut at 4 and 6 into three pieces, which with this one makes 4 lines.
    const std::int16_t b = L(4, 0.03f, 6, 0.03f, 2);
    EXPECT_EQ(SplitHorizontalHorizontal(t(), ui, a, b), 1);
    EXPECT_EQ(t().StreckNr, 4);
    EXPECT_FLOAT_EQ(t().Streck(b).Length, 2);  // the shorter line stays whole
    auto sums = LengthByOwner();
    EXPECT_NEAR(sums[1], 10, 1e-3);
    // The piece between the other's ends is a line of its own.
    bool middle = false;
    for (int i = 1; i <= t().StreckNr; ++i) {
        const LineClass& l = t().Streck(i);
        if (l.Owner() == 1 && std::fabs(l.Xmin - 4) < 1e-4 && std::fabs(l.Xmax - 6) < 1e-4) middle = true;
    }
    EXPECT_TRUE(middle);
}

TEST_F(TrigmetricLinesTest, PartlyOverlappingHorizontalsAreEachCutAtTheOthersEnd) {
    const std::int16_t a = L(0, 0, 10, 0, 1);
    // Drawn from right to left on purpose: the overlap 6..10 must be found whichever way a line
    // runs. The pieces are 0..6 and 6..10 for the first line, 6..10 and 10..14 for this one.
    const std::int16_t b = L(14, 0, 6, 0, 2);
    EXPECT_EQ(SplitHorizontalHorizontal(t(), ui, a, b), 1);
    // Each line now has the piece 6..10 of its own.
    int overlapPieces = 0;
    for (int i = 1; i <= t().StreckNr; ++i) {
        const LineClass& l = t().Streck(i);
        if (std::fabs(l.Xmin - 6) < 1e-4 && std::fabs(l.Xmax - 10) < 1e-4) ++overlapPieces;
    }
    EXPECT_EQ(overlapPieces, 2);
    auto sums = LengthByOwner();
    EXPECT_NEAR(sums[1], 10, 1e-3);
    EXPECT_NEAR(sums[2], 8, 1e-3);
}

TEST_F(TrigmetricLinesTest, VerticalsMeetingEndToEndAreLeftAlone) {
    const std::int16_t a = L(3, 0, 3, 5);
    // This line starts 0.03 above the top of the other and 0.02 beside it, so there is no shared
    // stretch to cut.
    const std::int16_t b = L(3.02f, 5.03f, 3.02f, 9, 2);
    EXPECT_EQ(SplitVerticalVertical(t(), ui, a, b), 0);
    EXPECT_EQ(t().StreckNr, 2);
}

TEST_F(TrigmetricLinesTest, OverlappingVerticalsAreCutAtTheHigherLowerEnd) {
    const std::int16_t a = L(3, 0, 3, 6);
    const std::int16_t b = L(3, 2, 3, 9, 2);
    EXPECT_EQ(SplitVerticalVertical(t(), ui, a, b), 1);
    // The lower ends are at 0 and 2; the cut goes at the higher one, and a keeps the piece 0..2.
    EXPECT_FLOAT_EQ(t().Streck(a).Ymax, 2);
}

// Splitting keeps each line's total length and its end points, and each line
// ends up cut at every end of the other that lies strictly inside it.
TEST_F(TrigmetricLinesTest, SplittingHorizontalsKeepsLengthAndCoversTheLine) {
    // The fixed seed gives the same sequence of lines on each run, so the round number printed on
    // failure is enough to find the case again.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> tenth(0, 200);
    for (int round = 0; round < 300; ++round) {
        t().reset();
        // Has to follow reset, which sets the grid step back to 0.
        Grid(0.1f);
        float e[4];
        // Ends are whole tenths from 0 to 20, so they already lie on the 0.1 grid and snapping
        // should not move them.
        for (float& v : e) v = tenth(rng) / 10.0f;
        if (e[0] == e[1] || e[2] == e[3]) continue;
        const std::set<float> ends(std::begin(e), std::end(e));
        if (ends.size() < 4) continue;  // lines sharing an end never come here
        const std::int16_t a = L(e[0], 1, e[1], 1, 1);
        const std::int16_t b = L(e[2], 1, e[3], 1, 2);
        SplitHorizontalHorizontal(t(), ui, a, b);
        auto sums = LengthByOwner();
        EXPECT_NEAR(sums[1], std::fabs(e[0] - e[1]), 1e-3) << round;
        EXPECT_NEAR(sums[2], std::fabs(e[2] - e[3]), 1e-3) << round;
        for (int owner = 1; owner <= 2; ++owner) {
            // Owner 1 has its ends in e[0] and e[1], owner 2 in e[2] and e[3]. The olo and ohi
            // indices pick the opposite pair: for owner 1 they are 4 - 2 = 2 and 5 - 2 = 3.
            const float lo = std::min(e[owner * 2 - 2], e[owner * 2 - 1]);
            const float hi = std::max(e[owner * 2 - 2], e[owner * 2 - 1]);
            const float olo = std::min(e[4 - owner * 2], e[5 - owner * 2]);
            const float ohi = std::max(e[4 - owner * 2], e[5 - owner * 2]);
            std::set<float> cuts;
            float minX = 1e9f, maxX = -1e9f;
            for (int i = 1; i <= t().StreckNr; ++i) {
                const LineClass& l = t().Streck(i);
                if (l.Owner() != owner) continue;
                cuts.insert(l.Xmin);
                cuts.insert(l.Xmax);
                minX = std::min(minX, l.Xmin);
                maxX = std::max(maxX, l.Xmax);
            }
            EXPECT_FLOAT_EQ(minX, lo) << round;
            EXPECT_FLOAT_EQ(maxX, hi) << round;
            for (float other : {olo, ohi}) {
                if (lo < other && other < hi) {
                    // The set lookup is exact, so the cut must carry the same float as the other
                    // line's end, not merely one close to it.
                    EXPECT_TRUE(cuts.count(other)) << round << " owner " << owner;
                }
            }
        }
    }
}

// Zero means the segments do not cross; a positive code tells which kinds of segment do. Touching
// at a single end point, as at (5, 5) or (3, 6), counts as no crossing.
TEST(SegmentsCrossTest, Codes) {
    EXPECT_EQ(SegmentsCross(5, 0, 5, 10, 0, 5, 10, 5), 2);        // vertical and horizontal
    EXPECT_EQ(SegmentsCross(0, 0, 10, 10, 0, 10, 10, 0), 8);      // two obliques
    EXPECT_EQ(SegmentsCross(0, 0, 10, 10, 1, 0, 11, 10), 0);      // parallel obliques
    EXPECT_EQ(SegmentsCross(0, 0, 5, 5, 5, 5, 10, 0), 0);         // boxes touching at a corner
    EXPECT_EQ(SegmentsCross(0, 5, 10, 5, 2, 0, 8, 10), 4);        // horizontal and oblique
    EXPECT_EQ(SegmentsCross(3, 0, 3, 6, 3, 4, 3, 9), 1);          // one vertical, overlapping
    EXPECT_EQ(SegmentsCross(3, 0, 3, 6, 3, 6, 3, 9), 0);          // end to end
    EXPECT_EQ(SegmentsCross(0, 2, 6, 2, 4, 2, 9, 2), 1);          // one horizontal, overlapping
    EXPECT_EQ(SegmentsCross(0, 2, 6, 2, 4, 2.5, 9, 2.5), 0);      // two horizontals apart
}

TEST(SegmentsCrossTest, WhetherSegmentsMeetDoesNotDependOnTheirOrder) {
    std::mt19937 rng(11);
    // The small whole-number range makes parallel, overlapping and touching segments frequent,
    // which are the cases where order could matter.
    std::uniform_int_distribution<int> coord(0, 12);
    int crossings = 0;
    for (int i = 0; i < 20000; ++i) {
        double c[8];
        for (double& v : c) v = coord(rng);
        // Skips segments that have shrunk to a point, since they have no direction.
        if ((c[0] == c[2] && c[1] == c[3]) || (c[4] == c[6] && c[5] == c[7])) continue;
        const int ab = SegmentsCross(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]);
        const int ba = SegmentsCross(c[4], c[5], c[6], c[7], c[0], c[1], c[2], c[3]);
        // Compares just whether each order reports a crossing, not the codes themselves.
        ASSERT_EQ(ab > 0, ba > 0) << c[0] << "," << c[1] << " " << c[2] << "," << c[3] << " / " << c[4] << ","
                                  << c[5] << " " << c[6] << "," << c[7];
        crossings += ab > 0;
    }
    // Guards against a hollow pass: if nearly all pairs gave 0, the comparison above would hold
    // without testing much.
    EXPECT_GT(crossings, 1000);
}

}  // namespace
}  // namespace kd7::test
