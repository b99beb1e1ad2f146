/*
 * Checks the sketch's shared table of points: placing a point returns a near one that exists, else
 * takes a free slot, else adds a new number. Bodies and lines that use a point are kept in
 * separate owner lists, and removing the last owner frees the slot. Point numbers and owner places
 * start at 1. The remaining tests cover distances, copying and the test for lying inside a body.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/PointClass.h"

namespace kd7::test {
namespace {

class PointClassTest : public SketchTest {
protected:
    void SetUp() override {
        t().Udx = 0.1f;
        t().Udy = 0.1f;
    }
};

TEST_F(PointClassTest, FirstPointKeepsItsPlaceLaterPointsSnapToTheGrid) {
    EXPECT_EQ(P(3.14159f, 2.71828f), 1);
    EXPECT_FLOAT_EQ(t().Punkt(1).x, 3.14159f);
    EXPECT_FLOAT_EQ(t().Punkt(1).Y, 2.71828f);
    // x is exactly 10 from the first point, yet it lands on 13.1, so the grid counts from 0 and
    // not from the first point.
    const std::int16_t n = P(13.14159f, 2.0f);
    EXPECT_EQ(n, 2);
    EXPECT_FLOAT_EQ(t().Punkt(n).x, 13.1f);
    EXPECT_FLOAT_EQ(t().Punkt(n).Y, 2.0f);
    EXPECT_EQ(t().PunktNr, 2);
}

TEST_F(PointClassTest, APointCloserThanTheGridToleranceIsShared) {
    P(5, 5);
    EXPECT_EQ(P(5.05f, 5.0f), 1);  // 0.05 < 0.1 / 1.1
    // 0.095 is more than 0.1 / 1.1 = 0.0909, so a new point is made, and it then snaps to 5.1.
    const std::int16_t far = P(5.095f, 5.0f);
    EXPECT_EQ(far, 2);
    EXPECT_FLOAT_EQ(t().Punkt(far).x, 5.1f);
}

TEST_F(PointClassTest, ALastOwnerGoneFreesTheSlotForTheNextPoint) {
    const std::int16_t a = PointClass::AddNewCubePunkt(t(), ui, 1, 0, 0);
    const std::int16_t b = PointClass::AddNewCubePunkt(t(), ui, 1, 10, 0);
    const std::int16_t c = PointClass::AddNewCubePunkt(t(), ui, 1, 20, 0);
    ASSERT_EQ(c, 3);
    EXPECT_TRUE(t().Punkt(b).CubeRemove(1));
    EXPECT_TRUE(t().Punkt(b).free);
    // A free point is not matched by place, and the middle slot is reused first.
    EXPECT_EQ(P(10, 0), b);
    EXPECT_FALSE(t().Punkt(b).free);
    // The only free slot was taken again just above, so this point gets a new number.
    EXPECT_EQ(P(30, 0), 4);
    EXPECT_EQ(t().PunktNr, 4);
    (void)a;
}

TEST_F(PointClassTest, DuplicateOwners) {
    const std::int16_t p = P(1, 1);
    PointClass& pt = t().Punkt(p);
    pt.AddCubeOwner(3, t(), ui);
    pt.AddCubeOwner(3, t(), ui);
    // A repeated body owner is reported but still entered, whereas a repeated line owner is not.
    EXPECT_EQ(pt.OwnerNr(), 2);
    EXPECT_TRUE(ui.saidContaining("there are already Cube owner 3 regestrated for point 1"));

    pt.AddLineOwner(7, t(), ui);
    // The duplicate line owner raises a question, so the answer must be scripted before the call.
    // Retry lets the work go on; cancel sets Katastrof.
    ui.scriptAnswer(AnswerRetry);
    pt.AddLineOwner(7, t(), ui);
    EXPECT_EQ(pt.LineOwnerNr(), 1);
    EXPECT_TRUE(ui.saidContaining("There are already Line owner 7 regestrated for point 1"));
    EXPECT_EQ(t().Katastrof, 0);
    ui.scriptAnswer(AnswerCancel);
    pt.AddLineOwner(7, t(), ui);
    EXPECT_EQ(t().Katastrof, 1);
}

TEST_F(PointClassTest, DeletingAndRemovingOwners) {
    PointClass p;
    p.AddCubeOwner(4, t(), ui);
    EXPECT_TRUE(p.DelOwner(4));
    EXPECT_EQ(p.OwnerNr(), 0);
    EXPECT_FALSE(p.free);  // deleting never frees

    PointClass q;
    q.AddCubeOwner(1, t(), ui);
    q.AddCubeOwner(2, t(), ui);
    EXPECT_TRUE(q.CubeRemove(9));  // still has body owners
    q.AddLineOwner(5, t(), ui);
    EXPECT_FALSE(q.RemoveLineOwner(6));
    EXPECT_TRUE(q.RemoveLineOwner(5));
    EXPECT_FALSE(q.free);  // body owners remain

    PointClass r;
    r.AddCubeOwner(1, t(), ui);
    r.AddCubeOwner(2, t(), ui);
    r.AddCubeOwner(1, t(), ui);
    // Body 1 was entered twice and both entries go, which moves body 2 to the first place.
    EXPECT_TRUE(r.CubeRemove(1));
    EXPECT_EQ(r.OwnerNr(), 1);
    EXPECT_EQ(r.Owner(1), 2);
}

TEST_F(PointClassTest, OwnerListsHoldNineHundredNinetyNine) {
    PointClass p;
    for (int i = 1; i <= 999; ++i) p.AddCubeOwner(static_cast<std::int16_t>(i), t(), ui);
    // The refused owner leaves the count at 999.
    EXPECT_THROW(p.AddCubeOwner(1000, t(), ui), RangeError);
    EXPECT_EQ(p.OwnerNr(), 999);
    EXPECT_THROW(p.Owner(0), RangeError);
}

TEST_F(PointClassTest, FindingAndMeasuring) {
    const std::int16_t a = P(1, 1);
    const std::int16_t b = P(4, 5);
    EXPECT_EQ(PointClass::ExsistPunkt(t(), 1.05f, 0.95f), a);
    EXPECT_EQ(PointClass::ExsistPunkt(t(), 1.1f, 1.0f), 0);  // exactly 0.1 away
    EXPECT_EQ(PointClass::ExsistPunktP(t(), b), b);
    // The points differ by 3 and 4, which makes the distance 5.
    EXPECT_FLOAT_EQ(t().Punkt(a).PunktDistance(t(), b), 5.0f);
    EXPECT_FLOAT_EQ(t().Punkt(a).PunktDistance(t(), a), 0.0f);
}

TEST_F(PointClassTest, InsideTestsTheTrianglesCentroidAgainstTheBodies) {
    AddBody(10, 10, 10, 10);
    arch.CalcMyBuilding(ui);  // bodies span 5..15
    // The centroid is (7, 7), well within 5..15.
    EXPECT_TRUE(PointClass::InSide(t(), 6, 6, 9, 6, 6, 9));
    // Centroid (5, 8): on the body's edge.
    EXPECT_FALSE(PointClass::InSide(t(), 4, 8, 5, 8, 6, 8));
}

TEST_F(PointClassTest, CopyTakesPlaceAndOwnersButKeepsNumber) {
    PointClass from;
    from.x = 3;
    from.Y = 4;
    from.AddCubeOwner(2, t(), ui);
    from.AddLineOwner(8, t(), ui);
    PointClass to;
    to.MyNr = 9;
    // The object called is the source and the argument is the one filled in.
    from.COPY(to);
    EXPECT_EQ(to.MyNr, 9);
    EXPECT_EQ(to.x, 3);
    EXPECT_EQ(to.Owner(1), 2);
    EXPECT_EQ(to.LineOwner(1), 8);
}

}  // namespace
}  // namespace kd7::test
