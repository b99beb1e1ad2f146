// The sketch geometry over hand-checked drawings: levels, plan areas counted
// once, outer walls, roof and base, storeys.
#include "model/envelope/SketchGeometry.h"

#include "model/envelope/GraphResultClass.h"

#include "SketchFixture.h"

#include <cmath>

namespace kd7 {
namespace {

using sketch::Footprint;
using sketch::FootprintOf;
using sketch::UnionArea;

struct SketchGeometry : test::SketchTest {
    SketchGeometry() { arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>()); }
    CubeClass& Body(float xo, float yo, float xl, float yl, float top, float base = 0, float angle = 0) {
        CubeClass& b = AddBody(xo, yo, xl, yl, angle);
        b.Height = top;
        b.BaseLevel = base;
        return b;
    }
    GraphResultClass Calc() {
        GraphResultClass r;
        EXPECT_EQ(sketch::CalcSketch(arch, r, ui), "");
        return r;
    }
    double Walls() {
        double s = 0;
        for (int k = 1; k <= t().HeigthNr; ++k) {
            std::vector<Footprint> shapes;
            for (int i = 1; i <= arch.CubeNr; ++i)
                if (arch.Cube(i).HeightRef(k) == 1) {
                    const CubeClass& b = arch.Cube(i);
                    shapes.push_back(FootprintOf(b.Xo, b.Yo, b.XL, b.YL, b.Angle));
                }
            for (const auto& w : sketch::ExposedWalls(shapes)) s += w.length * t().Heigth_interval(k);
        }
        return s;
    }
};

TEST_F(SketchGeometry, LevelsComeFromBasesAndTops) {
    CubeClass& a = Body(5, 4, 10, 8, 6);
    sketch::CalcHeights(arch);
    EXPECT_EQ(t().HeigthNr, 1);
    EXPECT_FLOAT_EQ(t().Heigth(0), 0);
    EXPECT_FLOAT_EQ(t().Heigth(1), 6);
    EXPECT_EQ(a.HeightRef(1), 1);
    EXPECT_EQ(a.HeightRef(2), 0);

    CubeClass& b = Body(20, 4, 10, 8, 3);
    sketch::CalcHeights(arch);
    ASSERT_EQ(t().HeigthNr, 2);
    EXPECT_FLOAT_EQ(t().Heigth(1), 3);
    EXPECT_FLOAT_EQ(t().Heigth(2), 6);
    EXPECT_EQ(arch.Cube(1).HeightRef(1), 1);
    EXPECT_EQ(arch.Cube(1).HeightRef(2), 1);
    EXPECT_EQ(b.HeightRef(1), 1);
    EXPECT_EQ(b.HeightRef(2), 0);

    // A base below ground becomes the lowest level.
    b.BaseLevel = -2;
    sketch::CalcHeights(arch);
    EXPECT_FLOAT_EQ(t().Heigth(0), -2);
    EXPECT_FLOAT_EQ(t().Heigth(1), 0);
    EXPECT_EQ(arch.Cube(1).HeightRef(1), 0);
    EXPECT_EQ(b.HeightRef(1), 1);
}

TEST_F(SketchGeometry, SideNumbersTranslateBothWays) {
    EXPECT_EQ(sketch::NormToKD7(1), 4);
    EXPECT_EQ(sketch::NormToKD7(2), 2);
    EXPECT_EQ(sketch::NormToKD7(3), 1);
    EXPECT_EQ(sketch::NormToKD7(4), 3);
    EXPECT_EQ(sketch::NormToKD7(7), 0);
    EXPECT_EQ(sketch::NormToKD7(-1), 0);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(sketch::KD7ToNorm(sketch::NormToKD7(k)), k) << k;
}

TEST_F(SketchGeometry, PlanAreasCountOverlapsOnce) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 5>> bodies;  // xo, yo, xl, yl, angle
        double area;
    };
    const Case cases[] = {
        {"one 10 x 8", {{5, 4, 10, 8, 0}}, 80},
        {"turned 30 degrees", {{5, 4, 10, 8, 30}}, 80},
        {"overlapping by 5 x 10", {{5, 5, 10, 10, 0}, {10, 5, 10, 10, 0}}, 150},
        {"side by side", {{5, 5, 10, 10, 0}, {15, 5, 10, 10, 0}}, 200},
        {"apart", {{5, 5, 10, 10, 0}, {50, 5, 10, 10, 0}}, 200},
        {"nested", {{10, 10, 20, 20, 0}, {10, 10, 10, 10, 0}}, 400},
        {"nested, small one first", {{10, 10, 10, 10, 0}, {10, 10, 20, 20, 0}}, 400},
        {"same footprint", {{5, 5, 10, 10, 0}, {5, 5, 10, 10, 0}}, 100},
        {"seven on one footprint", std::vector<std::array<double, 5>>(7, {5, 5, 10, 10, 0}), 100},
        {"L-shape", {{10, 2.5, 20, 5, 0}, {2.5, 12.5, 5, 15, 0}}, 100 + 75},
        {"cross", {{0, 0, 30, 10, 0}, {0, 0, 10, 30, 0}}, 300 + 300 - 100},
        // The turned square sticks out as four right triangles of height 5(√2 − 1).
        {"square turned 45 over one", {{0, 0, 10, 10, 0}, {0, 0, 10, 10, 45}}, 100 + 4 * std::pow(5 * (std::sqrt(2.0) - 1), 2)},
        {"zero extent", {{5, 5, 0, 10, 0}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Footprint> shapes;
        for (const auto& b : c.bodies) shapes.push_back(FootprintOf(b[0], b[1], b[2], b[3], b[4]));
        EXPECT_NEAR(UnionArea(shapes), c.area, 0.02) << c.name;
    }
}

TEST_F(SketchGeometry, OuterWallsFaceTheirSidesAndInnerWallsAreHidden) {
    // One body 10 x 8: the +Y and -Y walls are 10 long, the +X and -X 8.
    {
        const auto walls = sketch::ExposedWalls({FootprintOf(5, 4, 10, 8, 0)});
        ASSERT_EQ(walls.size(), 4u);
        double len[5] = {};
        for (const auto& w : walls) len[w.side] += w.length;
        EXPECT_NEAR(len[1], 10, 1e-9);
        EXPECT_NEAR(len[2], 8, 1e-9);
        EXPECT_NEAR(len[3], 10, 1e-9);
        EXPECT_NEAR(len[4], 8, 1e-9);
        for (const auto& w : walls) EXPECT_EQ(w.side, w.bodySide);
    }
    // Turned by 90 degrees (clockwise), the body's side 1 faces +X.
    for (const auto& w : sketch::ExposedWalls({FootprintOf(5, 4, 10, 8, 90)}))
        EXPECT_EQ(w.side, w.bodySide % 4 + 1);
    auto total = [](const std::vector<Footprint>& s) {
        double l = 0;
        for (const auto& w : sketch::ExposedWalls(s)) l += w.length;
        return l;
    };
    // Side by side the shared wall is inside; coincident walls count once.
    EXPECT_NEAR(total({FootprintOf(5, 5, 10, 10, 0), FootprintOf(15, 5, 10, 10, 0)}), 60, 1e-9);
    EXPECT_NEAR(total({FootprintOf(5, 5, 10, 10, 0), FootprintOf(5, 5, 10, 10, 0)}), 40, 1e-9);
    EXPECT_NEAR(total({FootprintOf(5, 5, 10, 10, 0), FootprintOf(10, 5, 10, 10, 0)}), 50, 1e-9);
    EXPECT_NEAR(total({FootprintOf(10, 10, 20, 20, 0), FootprintOf(10, 10, 10, 10, 0)}), 80, 1e-9);
    // Walls that touch over less than a millimetre hide nothing.
    EXPECT_NEAR(total({FootprintOf(5, 5, 10, 10, 0), FootprintOf(15, 14.9995, 10, 10, 0)}), 80, 1e-6);
}

TEST_F(SketchGeometry, TwoOverlappingBodiesOfHeightsSixAndThree) {
    Body(5, 5, 10, 10, 6).NrFloor = 2;
    Body(10, 5, 10, 10, 3).NrFloor = 1;
    const GraphResultClass r = Calc();
    // Level 0..3 holds both (150 m²), level 3..6 the tall one (100 m²).
    EXPECT_NEAR(r.FloorArea, 150, 0.01);
    EXPECT_NEAR(r.Volume, 150 * 3 + 100 * 3, 0.05);
    // Roof: 100 on the tall body, 50 on the low one; base 100 and 50.
    EXPECT_NEAR(r.RoofArea, 150, 0.01);
    EXPECT_NEAR(r.BaseArea, 150, 0.01);
    // Walls: a 15 x 10 outline 3 high, then a 10 x 10 outline 3 high.
    EXPECT_NEAR(r.WallArea, 50 * 3 + 40 * 3, 0.05);
    EXPECT_NEAR(Walls(), 270, 0.05);
    // Storeys: 100·2·3/6 + 50·1·3/3 on level 1, 100·2·3/6 on level 2.
    EXPECT_NEAR(r.UserArea, 250, 0.05);
    EXPECT_NEAR(r.NrFloor, 250.0 / 150, 1e-3);
    EXPECT_NEAR(t().HouseExtentX, 15, 1e-4);
    EXPECT_NEAR(t().HouseExtentY, 10, 1e-4);
}

TEST_F(SketchGeometry, ABodyInsideATallerOneAddsNoFloorRoofOrBase) {
    Body(10, 10, 20, 20, 6);
    Body(10, 10, 10, 10, 3);
    const GraphResultClass r = Calc();
    EXPECT_NEAR(r.FloorArea, 400, 0.01);
    EXPECT_NEAR(r.RoofArea, 400, 0.01);
    EXPECT_NEAR(r.BaseArea, 400, 0.01);
    EXPECT_NEAR(r.Volume, 400 * 6, 0.1);
    EXPECT_NEAR(r.WallArea, 80 * 6, 0.05);
}

TEST_F(SketchGeometry, AnEmptyLowestLevelGivesAStoreyCountNotADivisionError) {
    CubeClass& b = Body(5, 4, 10, 8, 6);
    b.NrFloor = 2;
    Calc();
    // The level list keeps its ground level: raised on 2 m, level 0..2 is empty.
    b.BaseLevel = 2;
    const GraphResultClass r = Calc();
    ASSERT_EQ(t().HeigthNr, 2);
    EXPECT_EQ(b.HeightRef(1), 0);
    EXPECT_NEAR(r.FloorArea, 80, 0.01);
    EXPECT_NEAR(r.Volume, 80 * 4, 0.05);
    EXPECT_NEAR(r.UserArea, 80 * 2, 0.05);
    EXPECT_TRUE(std::isfinite(r.NrFloor));
    EXPECT_NEAR(r.NrFloor, 2, 1e-4);
}

TEST_F(SketchGeometry, NoBodiesIsNoCalculation) {
    GraphResultClass r;
    EXPECT_NE(sketch::CalcSketch(arch, r, ui), "");
}

}  // namespace
}  // namespace kd7
