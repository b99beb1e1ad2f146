/*
 * Checks how Graphic turns a copy of a laid-out sketch. Bodies are laid out with CalcMyBuilding,
 * CopyFrom takes over the sketch's points, and RotatePic or Turn fills a second set, read through
 * PointT, while Point keeps giving the unturned ones. The tests compare the two sets: no turn
 * leaves them equal, and a turn keeps areas and distances from the centre.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/Graphic.h"
#include "base/Trigmetric.h"

#include <cmath>

namespace kd7::test {
namespace {

using GraphicTest = SketchTest;

// Shoelace area of the polygon of points 1..4 in a table.
template <typename Get>
double Area(Get point, const std::int16_t (&corners)[4]) {
    double sum = 0;
    for (int k = 0; k < 4; ++k) {
        const PointClass& a = point(corners[k]);
        const PointClass& b = point(corners[(k + 1) % 4]);
        sum += static_cast<double>(a.x) * b.Y - static_cast<double>(b.x) * a.Y;
    }
    return std::fabs(sum) / 2;
}

TEST_F(GraphicTest, NoTurnGivesThePointsThemselves) {
    AddBody(10, 10, 10, 10);
    arch.CalcMyBuilding(ui);
    Graphic g;
    g.CopyFrom(t());
    g.RotatePic(0, arch);
    for (int i = 1; i <= g.NrOfPoints; ++i) {
        EXPECT_EQ(g.PointT(i).x, g.Point(i).x);
        EXPECT_EQ(g.PointT(i).Y, g.Point(i).Y);
    }
}

TEST_F(GraphicTest, ATurnedCopyKeepsAreasAndDistancesFromTheCentre) {
    CubeClass& a = AddBody(10, 10, 20, 8);
    CubeClass& b = AddBody(30, 14, 6, 12, 25);
    arch.CalcMyBuilding(ui);
    Graphic g;
    g.CopyFrom(t());
    g.RotatePic(37, arch);
    // The expected centre agrees with the mean of the two body centres: (10 + 30) / 2 = 20 and (10
    // + 14) / 2 = 12.
    EXPECT_FLOAT_EQ(g.CentreX, 20);
    EXPECT_FLOAT_EQ(g.CentreY, 12);
    for (CubeClass* body : {&a, &b}) {
        const std::int16_t corners[4] = {body->Corner(1), body->Corner(2), body->Corner(3), body->Corner(4)};
        const double before = Area([&](int i) -> const PointClass& { return g.Point(i); }, corners);
        const double after = Area([&](int i) -> const PointClass& { return g.PointT(i); }, corners);
        EXPECT_NEAR(after, before, 1e-3 * before);
        EXPECT_NEAR(before, body->XL * body->YL, 2.0);  // corners on the 0.1 m grid
    }
    for (int i = 1; i <= g.NrOfPoints; ++i) {
        const double r0 = std::hypot(g.Point(i).x - 20.0, g.Point(i).Y - 12.0);
        const double r1 = std::hypot(g.PointT(i).x - 20.0, g.PointT(i).Y - 12.0);
        EXPECT_NEAR(r1, r0, 1e-4) << i;
    }
    // A quarter turn (of the program's pi) moves a point east of the centre to the north.
    g.Point(1).x = 25;
    g.Point(1).Y = 12;
    g.Turn(1, Trigmetric::Pi / 2);
    EXPECT_NEAR(g.PointT(1).x, 20, 1e-4);
    EXPECT_NEAR(g.PointT(1).Y, 17, 1e-4);
}

TEST_F(GraphicTest, AnglesAreBroughtIntoOneTurn) {
    Graphic g;
    g.NrOfPoints = 1;
    g.Point(1).x = 3;
    g.Point(1).Y = 0;
    g.Turn(1, 7);
    // Seven radians is more than one turn, so 7 − 6.2832 = 0.7168 is left and the point lands near
    // (2.26, 1.97). The tolerance is tight enough to tell 6.2832 from the exact 2π, which would
    // shift each coordinate by about 3e-5.
    const double a = 7 - 6.2832;
    EXPECT_NEAR(g.PointT(1).x, 3 * std::cos(a), 1e-5);
    EXPECT_NEAR(g.PointT(1).Y, 3 * std::sin(a), 1e-5);
    EXPECT_THROW(g.Point(1000), RangeError);
    g.reset();
    EXPECT_EQ(g.NrOfPoints, 0);
}

}  // namespace
}  // namespace kd7::test
