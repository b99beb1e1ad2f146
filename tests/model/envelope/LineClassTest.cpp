/*
 * Checks the sketch's lines: their cached extremes, interpolation, ownership, splitting and the
 * recognition of walls that coincide. A line refers to its ends by point number, and each end
 * lists the lines that use it, so splitting or removing a line has to update both tables. The
 * tests therefore look at the points' owner lists as well as at the lines. JoinedBodiesTest gets
 * its lines from whole bodies instead of single calls to L.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/LineClass.h"

namespace kd7::test {
namespace {

// The grid is much finer than the distances used here, so points meant to be separate are neither
// merged nor visibly moved.
class LineClassTest : public SketchTest {
protected:
    void SetUp() override {
        t().Udx = 0.01f;
        t().Udy = 0.01f;
    }
};

TEST_F(LineClassTest, CacheFollowsThePoints) {
    LineClass& l = t().Streck(L(10, 0, 4, 8));
    EXPECT_FLOAT_EQ(l.Xmax, 10);
    EXPECT_FLOAT_EQ(l.Xmin, 4);
    // XmaxP and YmaxP hold point numbers, not coordinates. The largest x is at the first end (10,
    // 0) and the largest y at the second (4, 8).
    EXPECT_EQ(l.XmaxP, l.P1);
    EXPECT_EQ(l.YmaxP, l.P2);
    EXPECT_FLOAT_EQ(l.MidX, 7);
    EXPECT_FLOAT_EQ(l.MidY, 4);
    // The ends differ by 6 in x and 8 in y, so the length is sqrt(36 + 64) = 10.
    EXPECT_FLOAT_EQ(l.Length, 10);
    EXPECT_FLOAT_EQ(l.XmaxY(t()), 0);
    EXPECT_FLOAT_EQ(l.XminY(t()), 8);
    EXPECT_FLOAT_EQ(l.YminX(t()), 4);  // the X of the same point as XminY's
}

TEST_F(LineClassTest, VerticalLine) {
    LineClass& l = t().Streck(L(3, 0, 3, 6));
    EXPECT_EQ(l.LineStyle(t(), ui), 1);
    EXPECT_EQ(l.Vinkelfak(1).value(), 1.0);
    EXPECT_FLOAT_EQ(*l.Vinkelfak(2), 1.0f);
    EXPECT_FALSE(l.Vinkelfak(5).has_value());
    // Clamped at the ends before the vertical case is reached.
    EXPECT_FLOAT_EQ(l.Yv(t(), 3), 6);
    EXPECT_FLOAT_EQ(l.Yv(t(), 8), 6);
    EXPECT_FLOAT_EQ(l.Yv(t(), -5), 0);
}

TEST_F(LineClassTest, XAtYIsClampedToTheExtremes) {
    LineClass& l = t().Streck(L(0, 10, 10, 0));
    EXPECT_EQ(l.LineStyle(t(), ui), 0);
    EXPECT_FLOAT_EQ(l.Xv(t(), 10), 10);
    EXPECT_FLOAT_EQ(l.Xv(t(), 5), 5);
    EXPECT_FLOAT_EQ(l.Xv(t(), 0), 0);
    // Between the ends the line follows x + y = 10, so 2 gives 8 in both directions.
    EXPECT_FLOAT_EQ(l.Xv(t(), 2), 8);
    EXPECT_FLOAT_EQ(l.Yv(t(), 2), 8);
}

TEST_F(LineClassTest, RangeTests) {
    LineClass& l = t().Streck(L(2, 1, 8, 5));
    // The plain range test leaves out the ends and the "AndOn" one includes them; x = 2 is the
    // left end itself.
    EXPECT_FALSE(l.InLine_Xvalue(t(), 2));
    EXPECT_TRUE(l.InLineAndOn_Xvalue(t(), 2));
    EXPECT_TRUE(l.InLine_Yvalue(t(), 3));
    EXPECT_FALSE(l.InLineAndOn_Yvalue(t(), 5.5f));
    // The ends match in either order, while ConnectionLineP is satisfied by one shared end.
    EXPECT_TRUE(l.SameAsP(l.P2, l.P1));
    EXPECT_TRUE(l.ConnectionLineP(l.P2, 77));
    EXPECT_FALSE(l.ConnectionLineP(76, 77));
    EXPECT_EQ(l.OtherPunkt(l.P1), l.P2);
    // 0 can mean "not an end of this line" because point numbers start at 1.
    EXPECT_EQ(l.OtherPunkt(99), 0);
}

TEST_F(LineClassTest, OrientationClasses) {
    // The classes seen in these tests are 0 for sloping, 1 for vertical, 2 for horizontal and -99
    // for a line without extent, which is also reported to the user.
    EXPECT_EQ(t().Streck(L(0, 0, 5, 0)).LineStyle(t(), ui), 2);
    LineClass& point = t().Streck(L(1, 1, 1, 1));
    EXPECT_EQ(point.LineStyle(t(), ui), -99);
    EXPECT_TRUE(ui.saidContaining("seems to be a point."));
}

TEST_F(LineClassTest, AddNewLineRefusesAPoint) {
    const std::int16_t a = P(5, 5);
    EXPECT_EQ(LineClass::AddNewLine(t(), ui, 1, a, a), 0);
    EXPECT_EQ(t().StreckNr, 0);
    const std::int16_t b = P(9, 5);
    EXPECT_EQ(LineClass::AddNewLine(t(), ui, 1, a, b), 1);
    // A line that is accepted enters its own number in the owner list of its end point.
    EXPECT_EQ(t().Punkt(a).LineOwner(1), 1);
}

TEST_F(LineClassTest, SplittingAtAnEndOnlyRegistersThePoint) {
    LineClass& l = t().Streck(L(0, 0, 10, 0));
    const std::int16_t end = l.P2;
    EXPECT_EQ(l.SplitMeInTwoLineP(t(), ui, end), 0);
    EXPECT_EQ(t().StreckNr, 1);
}

TEST_F(LineClassTest, SplittingKeepsTheFirstHalfAndAddsTheSecond) {
    const std::int16_t n = L(0, 0, 10, 0, 3);
    const std::int16_t oldEnd = t().Streck(n).P2;
    t().Streck(n).SplitMeInTwoLineXY(t(), ui, 4, 0);
    LineClass& first = t().Streck(n);
    LineClass& second = t().Streck(2);
    EXPECT_FLOAT_EQ(first.Length, 4);
    EXPECT_FLOAT_EQ(second.Length, 6);
    // The cut at x = 4 leaves 0..4 in the old line and puts 4..10 in a new one, which inherits
    // owner 3 and starts at the point where the first half now ends.
    EXPECT_EQ(second.Owner(), 3);
    EXPECT_EQ(second.P1, first.P2);
    EXPECT_EQ(second.P2, oldEnd);
    // The old end now belongs to the second half only.
    EXPECT_EQ(t().Punkt(oldEnd).LineOwnerNr(), 1);
    EXPECT_EQ(t().Punkt(oldEnd).LineOwner(1), 2);
    EXPECT_EQ(t().Punkt(first.P2).LineOwnerNr(), 2);
}

TEST_F(LineClassTest, ASplitWhileSplittingIsStoppedAddsNothing) {
    const std::int16_t n = L(0, 0, 10, 0);
    // A Katastrof other than 0 stops the split before a line is added; cancelling the question
    // about a duplicate line owner is one way it gets set.
    t().Katastrof = 1;
    EXPECT_EQ(t().Streck(n).SplitMeInTwoLineXY(t(), ui, 5, 0), 0);
    EXPECT_EQ(t().StreckNr, 1);
    EXPECT_EQ(t().PunktNr, 3);  // the point was made and registered all the same
}

TEST_F(LineClassTest, OnlyTheOwnerRemovesALine) {
    LineClass& l = t().Streck(L(0, 0, 10, 0, 4));
    EXPECT_FALSE(l.Remove(t(), ui, 5));
    EXPECT_TRUE(ui.saidContaining("cant remove another Line myid=4 demand from 5"));
    EXPECT_TRUE(l.Remove(t(), ui, 4));
    EXPECT_EQ(l.Owner(), 0);
    EXPECT_TRUE(l.Removed);
    // Removal also takes the line out of its points. These points have no body owners, so losing
    // their last line frees them for reuse.
    EXPECT_EQ(t().Punkt(l.P1).LineOwnerNr(), 0);
    EXPECT_TRUE(t().Punkt(l.P1).free);
    // The owner is now 0, so the same request no longer matches; SetOwner brings the line back
    // into use.
    EXPECT_FALSE(l.Remove(t(), ui, 4));
    l.SetOwner(4);
    EXPECT_FALSE(l.Removed);
}

TEST_F(LineClassTest, LinesSharingAnEndAreNotSplit) {
    const std::int16_t a = L(0, 0, 10, 10);
    const std::int16_t b = t().AddStreck(ui, 1, t().Streck(a).P2, P(0, 10));
    EXPECT_EQ(t().Streck(a).LineSherPoints(t(), ui, b), 0);
    EXPECT_EQ(t().StreckNr, 2);
}

TEST_F(LineClassTest, LineSherPointsSendsEachPairToItsRoutine) {
    // A vertical and a horizontal wall crossing in their middles.
    const std::int16_t v = L(5, 0, 5, 10);
    const std::int16_t h = L(0, 5, 10, 5);
    // Both lines are cut at (5, 5): each keeps one half of length 5 under its old number and two
    // new lines are added, so 2 become 4.
    EXPECT_EQ(t().Streck(v).LineSherPoints(t(), ui, h), 1);
    EXPECT_EQ(t().StreckNr, 4);
    EXPECT_FLOAT_EQ(t().Streck(v).Length, 5);
    EXPECT_FLOAT_EQ(t().Streck(h).Length, 5);
}

TEST_F(LineClassTest, TablesOfExposedAreasAndHeights) {
    LineClass l;
    EXPECT_EQ(l.ExposedArea(4, 999), 0);
    l.SetExposedArea(2, 3, 12.5f);
    EXPECT_EQ(l.ExposedArea(2, 3), 12.5f);
    // The first index ends at 4, and height references start at 1.
    EXPECT_THROW(l.SetExposedArea(5, 1, 1), RangeError);
    EXPECT_THROW(l.HeightRef(0), RangeError);
    // The copy has a table of its own, so changing it leaves the original's 12.5 alone.
    LineClass copy = l;
    copy.SetExposedArea(2, 3, 1);
    EXPECT_EQ(l.ExposedArea(2, 3), 12.5f);
}

TEST_F(LineClassTest, NeighboursWithinABody) {
    CubeClass& b = AddBody(5, 5, 10, 10);
    arch.CalcMyBuilding(ui);
    // Side 2 of the body: its neighbours are sides 1 and 3.
    const std::int16_t side2 = t().Fasade(b.LineRef(2)).Streck(1);
    const std::int16_t side1 = t().Fasade(b.LineRef(1)).Streck(1);
    const std::int16_t side3 = t().Fasade(b.LineRef(3)).Streck(1);
    // The second argument is a line to pass over. With 0 either neighbour may be found; with side
    // 3 excluded only side 1 is left.
    const std::int16_t found = t().Streck(side2).ConnectLine(t(), 0);
    EXPECT_TRUE(found == side1 || found == side3);
    EXPECT_EQ(t().Streck(side2).ConnectLine(t(), side3), side1);
}

class JoinedBodiesTest : public SketchTest {
protected:
    // The shared wall of two bodies: side 2 of body 1 and side 4 of body 2.
    std::int16_t Wall(int body, int side) { return t().Fasade(arch.Cube(body).LineRef(side)).Streck(1); }
    // Places the bodies' points and lines on an emptied sketch without running CalcMyBuilding. The
    // grid is set before the first point because placing points depends on it.
    void Layout() {
        t().reset();
        t().Udx = t().Udy = 0.1f;
        for (int i = 1; i <= arch.CubeNr; ++i) arch.Cube(i).SetPunktsAndLines(t(), ui);
    }
};

TEST_F(JoinedBodiesTest, SideBySideBodiesShareTheirWall) {
    AddBody(5, 5, 10, 10);
    AddBody(15, 5, 10, 10);
    Layout();
    const std::int16_t mine = Wall(1, 2), theirs = Wall(2, 4);
    // The bodies cover x 0..10 and 10..20, so side 2 of the first and side 4 of the second both
    // lie at x = 10.
    ASSERT_TRUE(t().Streck(mine).SameAsLineNr(t(), theirs));
    EXPECT_EQ(t().Streck(mine).TypeOfSameLines(t(), theirs), 1);
    EXPECT_FALSE(t().Streck(theirs).InsideCubeNr(t(), 1));
}

TEST_F(JoinedBodiesTest, CoincidingBodiesRunOnBeyondTheLine) {
    AddBody(5, 5, 10, 10);
    AddBody(5, 5, 10, 10);
    Layout();
    EXPECT_EQ(t().Streck(Wall(1, 2)).TypeOfSameLines(t(), Wall(2, 2)), 2);
}

}  // namespace
}  // namespace kd7::test
