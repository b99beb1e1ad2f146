// Joined bodies worked on the sketch's lines, against hand calculations:
// the plan area of the bodies of a level (overlaps counted once) and the
// length of their outer walls, for boxes apart, overlapping, sharing a
// whole wall, sharing part of a wall and standing in an L.
#include "model/envelope/sketch/JoinedBodies.h"

#include "SketchFixture.h"

#include <array>
#include <memory>
#include <numeric>
#include <vector>

namespace kd7 {
namespace {

// A drawn building of boxes (centre x, y, length, width) on level 1, with
// the lines of its sketch split.
struct Boxes {
    ScriptedUserDialogs ui;
    KD7ArchFile arch;
    std::unique_ptr<JoinedBodies> joined;
    explicit Boxes(const std::vector<std::array<float, 4>>& boxes) {
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        std::vector<int> order;
        for (const auto& b : boxes) {
            arch.CubeNr = static_cast<std::int16_t>(arch.CubeNr + 1);
            CubeClass& c = arch.Cube(arch.CubeNr);
            c.Xo = b[0], c.Yo = b[1], c.XL = b[2], c.YL = b[3], c.Angle = 0;
            c.SetHeightRef(1, 1);
            order.push_back(arch.CubeNr);
        }
        joined = std::make_unique<JoinedBodies>(arch, ui, order);
        joined->PreSet_MultiCubes();
    }
    double OuterWallLength() {
        joined->SetInOrOutOnAllLinesSurr(1, 1, arch.CubeNr, arch.CubeNr);
        double l = 0;
        for (int line : joined->MarkedLines(1)) l += arch.Sketch().Streck(line).Length;
        return l;
    }
};

using JoinedPolygons = test::SketchTest;

TEST(JoinedBodiesOnLines, PlanAreaAndOuterWallsOfJoinedBoxes) {
    struct Case {
        const char* name;
        std::vector<std::array<float, 4>> boxes;
        double area, outerWalls;
    };
    const Case cases[] = {
        {"one 10 x 10", {{5, 5, 10, 10}}, 100, 40},
        {"apart", {{5, 5, 10, 10}, {50, 5, 10, 10}}, 200, 80},
        // 15 x 10 in all.
        {"overlapping by 5 x 10", {{5, 5, 10, 10}, {10, 5, 10, 10}}, 150, 50},
        // 20 x 10 in all: the shared wall is inside on both sides.
        {"sharing a whole wall", {{5, 5, 10, 10}, {15, 5, 10, 10}}, 200, 60},
        // A 5 x 5 box against the middle of a 10 m wall: 40 + 20 − 2 × 5.
        {"sharing part of a wall", {{5, 5, 10, 10}, {12.5f, 5, 5, 5}}, 125, 50},
        // Three 10 x 10 boxes in an L: 20 x 20 less a 10 x 10 corner.
        {"an L of three", {{5, 5, 10, 10}, {15, 5, 10, 10}, {5, 15, 10, 10}}, 300, 80},
        // Coincident walls all round: the first body's walls are inside.
        {"on one footprint", {{5, 5, 10, 10}, {5, 5, 10, 10}}, 100, 40},
        {"a small box inside a large one", {{10, 10, 20, 20}, {10, 10, 10, 10}}, 400, 80},
        // Crossing bars 30 x 10: 300 + 300 − 100, and 4 × (10 + 2 × 10).
        {"a cross", {{0, 0, 30, 10}, {0, 0, 10, 30}}, 500, 120},
    };
    for (const Case& c : cases) {
        Boxes b(c.boxes);
        EXPECT_NEAR(b.joined->LevelArea(1), c.area, 0.05) << c.name;  // the sketch holds single-precision points
        EXPECT_NEAR(b.OuterWallLength(), c.outerWalls, 0.01) << c.name;
        EXPECT_TRUE(b.ui.messages().empty()) << c.name;
    }
}

TEST(JoinedBodiesOnLines, TwoBoxesCountTheirOverlapOnce) {
    Boxes overlapping({{5, 5, 10, 10}, {10, 5, 10, 10}});
    EXPECT_NEAR(overlapping.joined->CalcAreaForTwoCube(1, 1, 2), 150, 0.01);
    // One polygon: the 5 x 10 overlap.
    EXPECT_EQ(overlapping.arch.Sketch().PolygonNr, 1);
    // Touching walls fold back on themselves and count nothing.
    Boxes touching({{5, 5, 10, 10}, {15, 5, 10, 10}});
    EXPECT_NEAR(touching.joined->CalcAreaForTwoCube(1, 1, 2), 200, 0.01);
}

TEST_F(JoinedPolygons, PolygonAreas) {
    const std::int16_t a = P(0, 0), b = P(10, 0), c = P(10, 10), d = P(0, 10), e = P(20, 0);
    JoinedBodies j(arch, ui, {});
    auto area = [&](std::vector<std::int16_t> points) {
        Polynomclass& poly = t().Polygon(1);
        poly.SetPunktNr(static_cast<double>(points.size()));
        for (std::size_t k = 0; k < points.size(); ++k) poly.SetPunkt(static_cast<int>(k + 1), points[k]);
        return j.CalcAreaForPolygon(1);
    };
    // A square of side 10 stored with its start point again at the end.
    EXPECT_NEAR(area({a, b, c, d, a}), 100, 1e-4);
    EXPECT_NEAR(area({a, b, c, d}), 100, 1e-4);
    EXPECT_NEAR(area({a, e, c}), 100, 1e-4);  // a triangle of base 20 and height 10
    EXPECT_EQ(area({a, b}), 0);
    // Two edges folding back onto each other count nothing.
    EXPECT_EQ(area({a, e, b, c}), 0);
    EXPECT_EQ(t().Polygon(1).PunktNr(), 0);  // the polygon is used up
}

}  // namespace
}  // namespace kd7
