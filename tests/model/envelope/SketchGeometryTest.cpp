// The sketch geometry over hand-checked drawings: levels, plan areas counted
// once, outer walls, roof and base, storeys.
#include "model/envelope/sketch/SketchGeometry.h"

#include "model/envelope/sketch/ConstructData.h"
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/SketchHelpers.h"

#include "SketchFixture.h"

#include <cmath>

namespace kd7 {
namespace {

using sketch::Footprint;
using sketch::FootprintOf;
using sketch::UnionArea;

struct SketchGeometry : test::SketchTest {
    SketchGeometry() { arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>()); }
    // Facade record 1: wall record 1, a quarter of it windows of solar factor 0.5.
    FasadeData& QuarterWindowedFacade() {
        ConstructData& wall = arch.Construct(1);
        wall.MenuType = 1;
        wall.UVal = 0.2f;
        ConstructData& window = arch.Construct(2);
        window.MenuType = 3;
        window.UVal = 1.2f;
        window.GlasPart = 0.8f;
        window.SolarFactor = 0.5f;
        FasadeData& f = FasadeDataOf(arch, 1, ui);
        f.SetConstructNr(2);
        f.ConstructRef(1) = 1;
        f.ConstructMeasureType(1) = 0;
        f.ConstructRef(2) = 2;
        f.ConstructMeasureType(2) = 1;
        f.ConstructPart(2) = 0.25f;
        return f;
    }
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
    auto edge = [](const Footprint& f, int k) {
        const auto& p = f.p[static_cast<std::size_t>(k)];
        const auto& q = f.p[static_cast<std::size_t>((k + 1) % 4)];
        return std::hypot(q[0] - p[0], q[1] - p[1]);
    };
    // One body 10 x 8: the +Y and -Y walls are 10 long, the +X and -X 8.
    {
        const Footprint f = FootprintOf(5, 4, 10, 8, 0);
        double len[5] = {};
        for (int k = 0; k < 4; ++k) len[f.side[static_cast<std::size_t>(k)]] += edge(f, k);
        EXPECT_NEAR(len[1], 10, 1e-9);
        EXPECT_NEAR(len[2], 8, 1e-9);
        EXPECT_NEAR(len[3], 10, 1e-9);
        EXPECT_NEAR(len[4], 8, 1e-9);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(f.side[static_cast<std::size_t>(k)], f.bodySide[static_cast<std::size_t>(k)]);
    }
    // Turned by 90 degrees (clockwise), the body's side 1 faces +X.
    {
        const Footprint f = FootprintOf(5, 4, 10, 8, 90);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(f.side[static_cast<std::size_t>(k)], f.bodySide[static_cast<std::size_t>(k)] % 4 + 1);
    }
    // The outline of the union, as the acceptance window draws it.
    auto total = [](const std::vector<Footprint>& s) {
        double l = 0;
        for (const auto& w : sketch::OutlinePieces(s)) l += std::hypot(w[2] - w[0], w[3] - w[1]);
        return l;
    };
    EXPECT_NEAR(total({FootprintOf(5, 4, 10, 8, 0)}), 36, 1e-9);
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
    // Storeys: 100·2·3/6 + 50·1·3/3 on level 1, 100·2·3/6 on level 2.
    EXPECT_NEAR(r.UserArea, 250, 0.05);
    EXPECT_NEAR(r.NrFloor, 250.0 / 150, 1e-3);
    EXPECT_NEAR(t().HouseExtentX, 15, 1e-4);
    EXPECT_NEAR(t().HouseExtentY, 10, 1e-4);
}

TEST_F(SketchGeometry, ALevelsSharedFloorIsTheTallestBodysWhateverTheBodyOrder) {
    // The low body drawn first: 1 storey in 3 m; the tall one 3 storeys in 6 m.
    Body(10, 5, 10, 10, 3).NrFloor = 1;
    Body(5, 5, 10, 10, 6).NrFloor = 3;
    const GraphResultClass r = Calc();
    EXPECT_NEAR(r.FloorArea, 150, 0.01);
    // Level 1: the tall body's 100 m² at 3·3/6, the low body's 50 at 1·3/3;
    // level 2: the tall body's 100 at 3·3/6 — 150 + 50 + 150.
    EXPECT_NEAR(r.UserArea, 350, 0.05);
    EXPECT_NEAR(r.RoofArea, 150, 0.01);
}

TEST_F(SketchGeometry, ABodyStandingOnAnotherAddsNoBaseUnderItself) {
    // The upper body stands on the lower one over the same plan: one slab.
    Body(5, 5, 10, 10, 3);
    Body(5, 5, 10, 10, 6, 3);
    const GraphResultClass r = Calc();
    EXPECT_NEAR(r.BaseArea, 100, 0.01);
    EXPECT_NEAR(r.RoofArea, 100, 0.01);
    EXPECT_NEAR(r.FloorArea, 100, 0.01);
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

// What each side sees of each wall: rows of (shape, edge, side, length).
// Edges run counter-clockwise from the footprint's first corner; for an
// unturned body edge 0 faces -X, 1 -Y, 2 +X, 3 +Y.
TEST_F(SketchGeometry, EachSideSeesOnlyTheWallsNothingStandsInFrontOf) {
    using sketch::CalcProjcting;
    struct Seen {
        const char* what;
        std::vector<Footprint> shapes;
        int side;
        std::vector<std::array<double, 4>> want;
    };
    const double r2 = std::sqrt(2.0);
    const Seen cases[] = {
        // One body 10 x 8: the near wall shows whole, the far one is behind
        // it, the walls across the axis show nothing.
        {"one body from +Y", {FootprintOf(5, 4, 10, 8, 0)}, 1, {{0, 0, 0, 10}}},
        {"one body from +X", {FootprintOf(5, 4, 10, 8, 0)}, 2, {{0, 0, 8, 0}}},
        {"one body from -Y", {FootprintOf(5, 4, 10, 8, 0)}, 3, {{0, 10, 0, 0}}},
        {"one body from -X", {FootprintOf(5, 4, 10, 8, 0)}, 4, {{8, 0, 0, 0}}},
        // A narrow body 4 m south of a wide one hides the middle 4 m of the
        // wide one's south wall: two pieces of 8 m are left.
        {"a body in front, in the middle",
         {FootprintOf(10, 5, 20, 10, 0), FootprintOf(10, -8, 4, 4, 0)},
         3,
         {{0, 16, 0, 0}, {0, 4, 0, 0}}},
        // Seen from the north the small body is behind the wide one.
        {"a body behind", {FootprintOf(10, 5, 20, 10, 0), FootprintOf(10, -8, 4, 4, 0)}, 1, {{0, 0, 0, 20}, {0, 0, 0, 0}}},
        // A body south and to the east overlaps 3 m of the south wall.
        {"a body in front, at one end",
         {FootprintOf(5, 5, 10, 10, 0), FootprintOf(12, -5, 10, 4, 0)},
         3,
         {{0, 3 + 4, 0, 0}, {0, 10, 0, 0}}},
        // Same footprint twice: the first body's walls show, the second's not.
        {"coincident walls", {FootprintOf(5, 5, 10, 10, 0), FootprintOf(5, 5, 10, 10, 0)}, 1, {{0, 0, 0, 10}, {0, 0, 0, 0}}},
        // Overlapping along a common north wall: the shared 5 m counts once.
        {"partly coincident walls",
         {FootprintOf(5, 5, 10, 10, 0), FootprintOf(10, 5, 10, 10, 0)},
         1,
         {{0, 0, 0, 10}, {0, 0, 0, 5}}},
        // Side by side: the touching walls are inside, each north wall shows.
        {"side by side from +Y", {FootprintOf(5, 5, 10, 10, 0), FootprintOf(15, 5, 10, 10, 0)}, 1, {{0, 0, 0, 10}, {0, 0, 0, 10}}},
        {"side by side from +X", {FootprintOf(5, 5, 10, 10, 0), FootprintOf(15, 5, 10, 10, 0)}, 2, {{0, 0, 0, 0}, {0, 0, 10, 0}}},
        // A hider that overlaps by half a millimetre changes nothing.
        {"under a millimetre", {FootprintOf(5, 5, 10, 10, 0), FootprintOf(15.0995, -5, 10, 4, 0)}, 3, {{0, 10, 0, 0}, {0, 10, 0, 0}}},
        // A square turned 45 degrees: the two walls facing +Y each show
        // 10 cos 45 along X, together the width of its silhouette.
        {"turned 45 degrees", {FootprintOf(0, 0, 10, 10, 45)}, 1, {{10 / r2, 0, 0, 10 / r2}}},
    };
    for (const Seen& c : cases) {
        const auto got = CalcProjcting(c.shapes, c.side);
        ASSERT_EQ(got.size(), c.want.size()) << c.what;
        for (std::size_t i = 0; i < got.size(); ++i)
            for (std::size_t e = 0; e < 4; ++e)
                EXPECT_NEAR(got[i][e], c.want[i][e], 1e-4) << c.what << ", shape " << i << ", edge " << e;
    }
}

// A low body in front shades only the storey slice it stands in: the walls
// of a body not in a level take no part there.
TEST_F(SketchGeometry, ALowBodyInFrontShadesTheSouthWindowsOfItsLevelOnly) {
    QuarterWindowedFacade();
    auto walls = [](CubeClass& b) {
        for (int s = 1; s <= 4; ++s) b.SetFasadDataRef(s, 5);
    };
    walls(Body(10, 5, 20, 10, 6));
    const GraphResultClass alone = Calc();
    const float south = alone.Fasade(sketch::NormToKD7(3)).WindowArea;
    ASSERT_GT(south, 0);
    EXPECT_NEAR(south, 0.25 * 20 * 6, 1e-3);
    const double perM2 = 0.25;
    // 3 m high, 8 m wide, 6 m south; it covers x 4..12 of the 20 m wall.
    walls(Body(8, -5, 8, 4, 3));
    const GraphResultClass both = Calc();
    const double want = perM2 * (20 * 3 - 8 * 3 + 8 * 3 + 20 * 3);
    EXPECT_NEAR(both.Fasade(sketch::NormToKD7(3)).WindowArea, want, want * 1e-3);
    // From the north the low body is behind: the north windows stay.
    EXPECT_NEAR(both.Fasade(sketch::NormToKD7(1)).WindowArea, alone.Fasade(sketch::NormToKD7(1)).WindowArea, 1e-3);
    // The window solar factor is the glazing's, not the 1 of the plain glass area.
    EXPECT_NEAR(both.Fasade(sketch::NormToKD7(3)).WindowSolarfactor, 0.5, 1e-4);
}

// A body whose facades refer to each other in a circle is told and drawn
// with the first facade record: the side keeps its windows and its sun,
// its neighbours' included.
TEST_F(SketchGeometry, AFacadeChainInACircleIsToldAndTheSideKeepsItsSun) {
    QuarterWindowedFacade();
    Body(10, 5, 20, 10, 6);
    Body(30, 5, 20, 10, 6);
    CubeClass& b = arch.Cube(2);
    for (int s = 1; s <= 4; ++s) arch.Cube(1).SetFasadDataRef(s, 5), b.SetFasadDataRef(s, 5);
    const int south = sketch::NormToKD7(3);
    const GraphResultClass sound = Calc();
    // Two 20 m south walls, 6 m high, a quarter windows.
    ASSERT_NEAR(sound.Fasade(south).WindowArea, 0.25 * 40 * 6, 1e-3);
    ASSERT_GT(sound.Fasade(south).SolarArea, 0);

    b.Nr = 2;
    b.SetFasadDataRef(3, 1);  // south as north, north as south
    b.SetFasadDataRef(1, 3);
    ui.clear();
    const GraphResultClass circle = Calc();
    EXPECT_TRUE(ui.saidContaining("The facades of building part 2 refer to each other in a circle."));
    EXPECT_NEAR(circle.Fasade(south).WindowArea, sound.Fasade(south).WindowArea, 1e-3);
    EXPECT_NEAR(circle.Fasade(south).SolarArea, sound.Fasade(south).SolarArea, 1e-3);
    EXPECT_NEAR(circle.Fasade(south).WindowSolarfactor, 0.5, 1e-4);
}

// The acceptance window's drawing of one body 10 x 8, 6 high: x is drawn
// as x + y/5 and the height as h + y/5.
TEST_F(SketchGeometry, TheObliqueViewAndTheLevelOutlines) {
    Body(5, 4, 10, 8, 6);
    const sketch::AcceptanceDrawing d = sketch::SetPointForDrawing(arch);
    // The bounds, four walls at the top with their edges, four at the ground.
    ASSERT_EQ(d.view.size(), 1u + 8 + 4);
    const std::array<float, 4> bounds{0, 0, 10 + 8 / 5.f, 6 + 8 / 5.f};
    for (std::size_t c = 0; c < 4; ++c) EXPECT_NEAR(d.view[0][c], bounds[c], 1e-4) << c;
    // The first wall runs from the corner (0, 8) down to (0, 0).
    const std::array<float, 4> top{8 / 5.f, 6 + 8 / 5.f, 0, 6};
    const std::array<float, 4> edge{8 / 5.f, 6 + 8 / 5.f, 8 / 5.f, 8 / 5.f};
    const std::array<float, 4> ground{8 / 5.f, 8 / 5.f, 0, 0};
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_NEAR(d.view[1][c], top[c], 1e-4) << c;
        EXPECT_NEAR(d.view[2][c], edge[c], 1e-4) << c;
        EXPECT_NEAR(d.view[9][c], ground[c], 1e-4) << c;
    }
    // One level, its outline 2 (10 + 8) long.
    ASSERT_EQ(d.levels.size(), 1u);
    double around = 0;
    for (const auto& l : d.levels[0]) around += std::hypot(l[2] - l[0], l[3] - l[1]);
    EXPECT_NEAR(around, 36, 1e-4);
}

TEST_F(SketchGeometry, NoBodiesIsNoCalculation) {
    GraphResultClass r;
    EXPECT_NE(sketch::CalcSketch(arch, r, ui), "");
}

}  // namespace
}  // namespace kd7
