/*
 * Checks that a polygon kept as point numbers is drawn as rows of segments in a table the caller
 * supplies, and that its entries are stored as whole numbers.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/Polynomclass.h"

#include <map>
#include <tuple>

namespace kd7::test {
namespace {

using PolynomclassTest = SketchTest;

// Draw reaches the table through this call operator; a cell not yet written starts at 0.
struct Cells {
    float& operator()(int h, int j, int k) { return cells[{h, j, k}]; }
    std::map<std::tuple<int, int, int>, float> cells;
};

TEST_F(PolynomclassTest, DrawWritesTheSegmentsAndWidensTheExtents) {
    const std::int16_t a = P(0, 0), b = P(4, 0), c = P(4, 3);
    Polynomclass poly;
    poly.SetPunktNr(3);
    poly.SetPunkt(1, a);
    poly.SetPunkt(2, b);
    poly.SetPunkt(3, c);
    Cells s;
    // Row (0, 0) holds the smallest x and y, then the largest. These starting values lose to the
    // first point drawn.
    s(0, 0, 1) = 1e9f;
    s(0, 0, 2) = 1e9f;
    s(0, 0, 3) = -1e9f;
    s(0, 0, 4) = -1e9f;
    EXPECT_EQ(poly.Draw(t(), 2, 1, s), 4);
    // Row 1 runs from the first point to itself, row 4 closes the polygon.
    EXPECT_EQ(s(2, 1, 3), 0);
    EXPECT_EQ(s(2, 2, 3), 4);
    EXPECT_EQ(s(2, 3, 4), 3);
    EXPECT_EQ(s(2, 4, 1), 4);
    EXPECT_EQ(s(2, 4, 3), 0);
    EXPECT_EQ(s(0, 0, 1), 0);
    EXPECT_EQ(s(0, 0, 3), 4);
    EXPECT_EQ(s(0, 0, 4), 3);
}

TEST_F(PolynomclassTest, EntriesAreWholeNumbers) {
    Polynomclass poly;
    // Halves go to the even number: 2.5 to 2, but 3.5 to 4.
    poly.SetStreckNr(2.5);
    EXPECT_EQ(poly.StreckNr(), 2);
    poly.SetStreck(-1, 3.5);
    EXPECT_EQ(poly.Streck(-1), 4);
    EXPECT_THROW(poly.SetPunkt(1000, 1), RangeError);
}

}  // namespace
}  // namespace kd7::test
