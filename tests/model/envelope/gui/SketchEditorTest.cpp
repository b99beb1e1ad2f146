// The sketch editor's logic without its window: snapping, picking, dragging
// centres, sides and the turning figure, turning the house, and the
// transfer of the accepted summary.
#include "model/envelope/gui/sketch/SketchPresenter.h"

#include "model/envelope/BuildingInput.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchFile.h"
#include "model/envelope/sketch/SketchGeometry.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"

#include "platform/gui/PageSurfaces.h"

#include <RecordingSurface.h>
#include <SketchBodies.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kd7 {
namespace {

struct SketchEditing : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7ArchFile arch;
    BuildingInput input;
    int asked = 0, answer = 1, calculations = 0;
    std::vector<std::string> changes;
    GraphResultClass shown;
    std::unique_ptr<SketchPresenter> ed;

    SketchEditing() {
        arch.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        EditorCommitHooks hooks;
        hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        hooks.recalculate = [this] { ++calculations; };
        SketchPresenter::Services s{ui, [](int n) { return "T" + std::to_string(n); },
                                 [this](const GraphResultClass& calc, GraphResultClass& rev) {
                                     ++asked;
                                     shown = calc;
                                     // As the acceptance window does on OK: the values to use.
                                     rev.CopyFrom(calc);
                                     return answer;
                                 },
                                 hooks, [] { return true; }};
        ed = std::make_unique<SketchPresenter>(arch, input, std::move(s));
    }
    CubeClass& Body(float xo, float yo, float xl, float yl, float angle = 0) {
        CubeClass& b = test::AddBody(arch, xo, yo, xl, yl, angle, "Del");
        b.Nr = arch.CubeNr;
        return b;
    }
    // Loads the editor and draws once, as the window does: the handles get
    // their size from the drawing.
    void Start() {
        ed->Load();
        draw();
    }
    void draw() {
        test::RecordingSurface s;
        s.devW = 1000;
        s.devH = 620;
        ed->DrawAll(s);
    }
    // Picks body `nr` and hovers over (x, y) so the figure there is grabbed.
    void Grab(float bx, float by, float x, float y) {
        ed->MouseDown(SketchPresenter::Left, false, bx, by);
        ed->MouseUp(bx, by);
        draw();
        ed->MouseMove(false, x, y);
        ed->MouseDown(SketchPresenter::Left, false, x, y);
    }
    void Drag(float x, float y) {
        ed->MouseMove(true, x, y);
        ed->GraphTimerTick();
    }
};

TEST_F(SketchEditing, ThePlanShowsTheNorthArrowInItsUpperLeftCorner) {
    arch.Lot_Width = 100;
    arch.Lot_Length = 60;
    ed->Load();
    test::RecordingSurface s;
    s.devW = 1000;
    s.devH = 600;
    ed->DrawAll(s);
    // By hand: S = 0.1 · 100 = 10 m at x = 10, y = 0.9 · 60 = 54; the head
    // from (9, 54) to its point (10, 58), the shaft 1 m wide down to y = 49.
    auto has = [&](double x1, double y1, double x2, double y2) {
        for (const auto& l : s.lines)
            if (std::fabs(l.x1 - x1) < 1e-9 && std::fabs(l.y1 - y1) < 1e-9 && std::fabs(l.x2 - x2) < 1e-9 &&
                std::fabs(l.y2 - y2) < 1e-9 && l.colour == RGB(0, 0, 0))
                return true;
        return false;
    };
    EXPECT_TRUE(has(9, 54, 10, 58));
    EXPECT_TRUE(has(11, 54, 10, 58));
    EXPECT_TRUE(has(9.5, 54, 9.5, 49));
    EXPECT_TRUE(has(10.5, 49, 9.5, 49));
    EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), "N"), s.texts.end());
}

TEST_F(SketchEditing, SnappingFollowsTheSiteGrid) {
    arch.Lot_Grid = 0;
    EXPECT_FLOAT_EQ(ed->Trunc(2.4999f), 2);
    EXPECT_FLOAT_EQ(ed->Trunc(2.5f), 3);
    EXPECT_FLOAT_EQ(ed->Trunc(-0.6f), -1);
    arch.Lot_Grid = 0.5f;
    EXPECT_FLOAT_EQ(ed->Trunc(1.3f), 1.5f);
    EXPECT_FLOAT_EQ(ed->Trunc(1.2f), 1.0f);
    EXPECT_NEAR(SketchPresenter::RadOf(180), 3.1416, 1e-12);
    EXPECT_NEAR(SketchPresenter::ArcCos(0), 3.1416 / 2, 1e-4);
    EXPECT_DOUBLE_EQ(SketchPresenter::ArcCos(-1), 3.1416);
    EXPECT_DOUBLE_EQ(SketchPresenter::ArcCos(1), 0);
}

TEST_F(SketchEditing, AngleQuadrantsAndModes) {
    struct Case {
        float angle;
        int quadrant, mode;
    } cases[] = {{0, 1, 1}, {14, 1, 1}, {20, 1, 2}, {40, 1, 3}, {-40, 1, 1}, {50, 2, 1}, {330, 1, 1},
                 {315, 1, 1}, {200, 3, 2}, {215, 3, 3}, {-60, 4, 3}};
    for (const Case& c : cases) {
        ed->PickAngle = c.angle;
        ed->CalcAngleMode();
        EXPECT_EQ(ed->Quadrant(), c.quadrant) << c.angle;
        EXPECT_EQ(ed->AngleMode(), c.mode) << c.angle;
    }
}

TEST_F(SketchEditing, DraggingTheTopSideWidensTheBodyAndMovesItsCentreByHalf) {
    CubeClass& b = Body(50, 30, 10, 8);
    Start();
    Grab(50, 30, 50, 34);
    ASSERT_EQ(arch.Sketch().ValdFigurControl, 11);
    Drag(50, 36);
    ed->MouseUp(50, 36);
    EXPECT_FLOAT_EQ(b.YL, 10);
    EXPECT_FLOAT_EQ(b.XL, 10);
    EXPECT_FLOAT_EQ(b.Yo, 31);
    EXPECT_FLOAT_EQ(b.Xo, 50);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(SketchEditing, ASideDragNeverMakesTheBodyThinnerThanTwentyCentimetres) {
    CubeClass& b = Body(50, 30, 10, 8);
    Start();
    Grab(50, 30, 55, 30);
    ASSERT_EQ(arch.Sketch().ValdFigurControl, 12);
    Drag(20, 30);
    ed->MouseUp(20, 30);
    EXPECT_FLOAT_EQ(b.XL, 0.2f);
    // The far side stays where it was.
    EXPECT_NEAR(b.Xo - b.XL / 2, 45, 1e-4);
}

TEST_F(SketchEditing, TwoMovesWithinOneTimerTickGiveOneStep) {
    CubeClass& b = Body(50, 30, 10, 8);
    Start();
    Grab(50, 30, 50, 34);
    ed->MouseMove(true, 50, 35);
    ed->MouseMove(true, 50, 40);  // the timer has not ticked: ignored
    ed->MouseUp(50, 40);
    EXPECT_FLOAT_EQ(b.YL, 9);
}

TEST_F(SketchEditing, ASideDragOfABodyTurnedTo330UsesMinusThirty) {
    CubeClass& b = Body(50, 30, 10, 8, 330);
    Start();
    ed->MouseDown(SketchPresenter::Left, false, 50, 30);
    ed->ChangeSizePickedFigure(11, ed->PressX, ed->PressY + 1);
    EXPECT_FLOAT_EQ(ed->PickAngle, -30);
    // In the first column the top side follows Y.
    EXPECT_FLOAT_EQ(ed->PickYL, 9);
    (void)b;
}

TEST_F(SketchEditing, ATurnBelowOneDegreeIsNoMoveAndAnglesAreWholeDegrees) {
    CubeClass& b = Body(50, 30, 10, 8);
    Start();
    // Just outside the body near a corner: the turning figure.
    const float r = std::hypot(5.0f, 4.0f);
    const float px = 50 + r * std::cos(0.5f), py = 30 + r * std::sin(0.5f);
    Grab(50, 30, px, py);
    ASSERT_EQ(arch.Sketch().ValdFigurControl, 25);
    Drag(px, py);
    const float q = 0.5f - 0.5f * 3.1416f / 180;  // half a degree clockwise
    Drag(50 + r * std::cos(q), 30 + r * std::sin(q));
    ed->MouseUp(50 + r * std::cos(q), 30 + r * std::sin(q));
    EXPECT_FLOAT_EQ(b.Angle, 0);
    EXPECT_TRUE(changes.empty());

    Grab(50, 30, px, py);
    Drag(px, py);
    const float q2 = 0.5f - 10.6f * 3.1416f / 180;
    Drag(50 + r * std::cos(q2), 30 + r * std::sin(q2));
    ed->MouseUp(0, 0);
    EXPECT_FLOAT_EQ(b.Angle, 10);
    EXPECT_FLOAT_EQ(b.Xo, 50);
    EXPECT_FLOAT_EQ(b.Yo, 30);
}

TEST_F(SketchEditing, AReleaseWithoutAMoveWritesNothing) {
    CubeClass& b = Body(50, 30, 10, 8);
    Start();
    Grab(50, 30, 50, 30);
    ASSERT_EQ(arch.Sketch().ValdFigurControl, 5);
    ed->MouseUp(50, 30);
    EXPECT_FLOAT_EQ(b.Xo, 50);
    EXPECT_TRUE(changes.empty());
    // With a move the centre follows.
    Grab(50, 30, 50, 30);
    Drag(53, 28);
    ed->MouseUp(53, 28);
    EXPECT_FLOAT_EQ(b.Xo, 53);
    EXPECT_FLOAT_EQ(b.Yo, 28);
}

TEST_F(SketchEditing, TheGridStepsInWholeMetresWithThickEdgesAndEveryThickthLine) {
    arch.Lot_Width = 100;
    arch.Lot_Length = 60;
    arch.Lot_GridDraw = 10.4f;  // drawn every 10 m
    ed->Load();
    const auto vertical = [&](int thick) {
        arch.Lot_GridDrawThick = static_cast<std::int16_t>(thick);
        test::RecordingSurface s;
        s.devW = 1000;
        s.devH = 600;
        ed->DrawAll(s);
        std::vector<std::pair<double, double>> v;  // x and width of each grey line along y
        for (const auto& l : s.lines)
            if (l.colour == RGB(224, 224, 224) && l.x1 == l.x2) v.emplace_back(l.x1, l.width);
        return v;
    };
    // Thick 2: the edge at 0, then lines 0..10 at 0, 10, … 100, lines 2, 4, … thick.
    const auto two = vertical(2);
    ASSERT_EQ(two.size(), 12u);
    EXPECT_EQ(two[0], std::make_pair(0.0, 3.0));
    for (std::size_t i = 1; i < two.size(); ++i) {
        const int line = static_cast<int>(i) - 1;
        EXPECT_DOUBLE_EQ(two[i].first, 10.0 * line);
        EXPECT_DOUBLE_EQ(two[i].second, line > 0 && line % 2 == 0 ? 3 : 1) << line;
    }
    // Thick 0: the edge and line 0 only; below 0: no thick line and no edge.
    const auto zero = vertical(0);
    ASSERT_EQ(zero.size(), 12u);
    EXPECT_DOUBLE_EQ(zero[1].second, 3);
    for (std::size_t i = 2; i < zero.size(); ++i) EXPECT_DOUBLE_EQ(zero[i].second, 1);
    const auto none = vertical(-1);
    ASSERT_EQ(none.size(), 11u);
    for (const auto& l : none) EXPECT_DOUBLE_EQ(l.second, 1);
}

TEST_F(SketchEditing, ADraggedBodyShowsAsADashedOutlineWithACircleAtItsCentre) {
    Body(50, 30, 20, 16);
    arch.Lot_Grid = 1;
    Start();
    Grab(50, 30, 47, 27);
    Drag(47, 27);
    Drag(51.3f, 29.2f);
    test::RecordingSurface s;
    s.devW = 1000;
    s.devH = 620;
    ed->DrawAll(s);
    ASSERT_EQ(s.circles.size(), 1u);
    EXPECT_DOUBLE_EQ(s.circles[0].r, 0.3);
    EXPECT_DOUBLE_EQ(s.circles[0].x, arch.Sketch().DrawX(0));
    EXPECT_DOUBLE_EQ(s.circles[0].y, arch.Sketch().DrawY(0));
    EXPECT_EQ(s.circles[0].style, LineStyle::Dash);
    int dashed = 0;
    for (const auto& l : s.lines)
        if (l.style == LineStyle::Dash && l.width == 2) ++dashed;
    EXPECT_EQ(dashed, 4);
    ed->MouseUp(51.3f, 29.2f);
}

TEST_F(SketchEditing, ADragFromInsideMovesTheCentreOnTheGridAndKeepsIt) {
    CubeClass& b = Body(50, 30, 20, 16);
    arch.Lot_Grid = 1;
    Start();
    Grab(50, 30, 47, 27);
    ASSERT_EQ(arch.Sketch().ValdFigurControl, -1);
    Drag(47, 27);
    Drag(51.3f, 29.2f);
    ed->MouseUp(51.3f, 29.2f);
    EXPECT_FLOAT_EQ(b.Xo, 54);
    EXPECT_FLOAT_EQ(b.Yo, 32);
}

TEST_F(SketchEditing, ShiftSelectsTheNearestCentreAndTiesKeepTheLowerNumber) {
    Body(40, 30, 4, 4);
    Body(60, 30, 4, 4);
    Start();
    ed->MouseDown(SketchPresenter::Left, true, 50, 30);
    EXPECT_EQ(arch.Sketch().ValdFigur, 1);
    EXPECT_EQ(ed->ShownMenu, 1);
    ed->MouseDown(SketchPresenter::Left, true, 51, 30);
    EXPECT_EQ(arch.Sketch().ValdFigur, 2);
}

// The angle box turns the chosen body about its own centre, or with none
// chosen the whole house; the sketch points alone are never moved.
TEST_F(SketchEditing, TheAngleBoxTurnsTheChosenBodyOrTheWholeHouse) {
    Body(5, 5, 10, 10);
    Body(30, 5, 10, 10);
    Start();
    arch.Sketch().ValdFigur = 2;
    ed->TurnAngleChanged(0, 15);
    EXPECT_FLOAT_EQ(arch.Cube(2).Angle, 15);
    EXPECT_FLOAT_EQ(arch.Cube(2).Xo, 30);
    EXPECT_FLOAT_EQ(arch.Cube(2).Yo, 5);
    EXPECT_FLOAT_EQ(arch.Cube(1).Angle, 0);
    EXPECT_FALSE(changes.empty());
    arch.Sketch().ValdFigur = 0;
    ed->TurnAngleChanged(15, 20);
    EXPECT_FLOAT_EQ(arch.Cube(1).Angle, 5);
    EXPECT_FLOAT_EQ(arch.Cube(2).Angle, 20);
    EXPECT_EQ(asked, 0);
}

TEST_F(SketchEditing, TurningTheHouseThereAndBackRestoresEveryCentreAndKeepsItWhole) {
    Body(5, 5, 10, 10);
    Body(15, 5, 10, 10);
    Body(12, 20, 6, 4, 30);
    Start();
    std::vector<std::array<float, 3>> before;
    for (int i = 1; i <= arch.CubeNr; ++i) before.push_back({arch.Cube(i).Xo, arch.Cube(i).Yo, arch.Cube(i).Angle});
    ed->Turnx(0, "37,5");
    ed->Turnx(1, "37.5");
    for (int i = 1; i <= arch.CubeNr; ++i) {
        EXPECT_NEAR(arch.Cube(i).Xo, before[i - 1][0], 1e-3) << i;
        EXPECT_NEAR(arch.Cube(i).Yo, before[i - 1][1], 1e-3) << i;
        EXPECT_NEAR(arch.Cube(i).Angle, before[i - 1][2], 1e-4) << i;
    }
    // The bodies turn with their centres: two bodies standing wall to wall
    // still do after a quarter turn.
    ed->Turnx(0, "90");
    std::vector<sketch::Footprint> two;
    for (int i = 1; i <= 2; ++i) {
        const CubeClass& b = arch.Cube(i);
        two.push_back(sketch::FootprintOf(b.Xo, b.Yo, b.XL, b.YL, b.Angle));
    }
    EXPECT_NEAR(sketch::UnionArea(two), 200, 0.05);
    double walls = 0;
    for (const auto& w : sketch::OutlinePieces(two)) walls += std::hypot(w[2] - w[0], w[3] - w[1]);
    EXPECT_NEAR(walls, 60, 0.05);
}

TEST_F(SketchEditing, NewCopyAndDeleteRenumberTheBodies) {
    Body(10, 10, 4, 4).Name = "Hus";
    Start();
    ed->NewSquar();
    ASSERT_EQ(arch.CubeNr, 2);
    EXPECT_EQ(arch.Cube(2).Name, "T4070 2");
    ed->CopyBody(1);
    ASSERT_EQ(arch.CubeNr, 3);
    EXPECT_EQ(arch.Cube(3).Name, "T4070 3 T4099 Hus");
    EXPECT_FLOAT_EQ(arch.Cube(3).XL, 4);
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(ed->DeleteBody(1));
    EXPECT_EQ(arch.CubeNr, 3);
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(ed->DeleteBody(1));
    ASSERT_EQ(arch.CubeNr, 2);
    EXPECT_EQ(arch.Cube(1).Name, "T4070 2");
    EXPECT_EQ(arch.Cube(1).Nr, 1);
    EXPECT_EQ(arch.Cube(2).Nr, 2);
}

// Filling the screen: the site across the area, the rest reached by
// scrolling along the longer direction, the overview at the site's shape.
TEST_F(SketchEditing, TheFillScreenPlanScrollsAlongTheDirectionThatDoesNotFit) {
    arch.Lot_Width = 100;
    arch.Lot_Length = 50;
    struct Case {
        int w, h;
        int direction;
        float hidden;  // metres out of sight
    };
    // r = (50 / 100) / (h / w): 2 scrolls along Y by (1 - 1/2) 50 = 25 m;
    // 1 scrolls along X by nothing; 1/2 along X by (1 - 1/2) 100 = 50 m.
    for (const Case c : {Case{1000, 250, 0, 25}, Case{1000, 500, 1, 0}, Case{1000, 1000, 1, 50}}) {
        const auto p = ed->FitPlan(true, 800, c.w, c.h, 10, 120);
        EXPECT_EQ(p.scrollDirectionX, c.direction) << c.h;
        EXPECT_NEAR(p.scrollValue, c.hidden, 1e-4) << c.h;
        EXPECT_EQ(p.scrollMax, static_cast<int>(c.hidden));
        EXPECT_EQ(arch.Sketch().ScrollDirectionX, c.direction);
        EXPECT_EQ(p.width, c.w);
        EXPECT_EQ(p.height, c.h);
        // The same metres to a pixel both ways, the site across.
        EXPECT_NEAR((p.x1 - p.x0) / c.w, (p.y1 - p.y0) / c.h, 1e-9) << c.h;
        // The offset stops where the site ends.
        EXPECT_NEAR(c.direction == 0 ? p.y0 : p.x0, std::min(10.f, c.hidden), 1e-9);
        EXPECT_EQ(p.overviewWidth, 120);
        EXPECT_EQ(p.overviewHeight, 60);
    }
    // Normally the whole site, 800 pixels wide.
    const auto n = ed->FitPlan(false, 800, 1000, 250, 10, 120);
    EXPECT_EQ(n.width, 800);
    EXPECT_EQ(n.height, 400);
    EXPECT_EQ(n.x0, 0);
    EXPECT_EQ(n.x1, 100);
    EXPECT_EQ(n.y1, 50);
    EXPECT_FLOAT_EQ(arch.Sketch().HBK, 0.5f);
}

TEST_F(SketchEditing, AcceptingTransfersTheSummaryAndRecalculatesOnce) {
    CubeClass& b = Body(5, 4, 10, 8);
    b.Height = 6;
    b.NrFloor = 2;
    Start();
    const float volumeBefore = input.Bv_VOLYM;
    answer = 2;
    EXPECT_EQ(ed->Calculate(), 0);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(input.Bv_VOLYM, volumeBefore);
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(arch.Sketch().StatusFlag, 2);

    answer = 1;
    EXPECT_EQ(ed->Calculate(), 1);
    EXPECT_EQ(calculations, 1);
    EXPECT_NEAR(input.Bv_VOLYM, 480, 0.01);
    EXPECT_NEAR(input.Bv_Floor(0), 80, 0.01);
    EXPECT_NEAR(input.Bv_Totalyta, 160, 0.01);
    EXPECT_NEAR(input.Bv_Roof(0), 80, 0.01);
    // 36 m of wall 6 m high, split by the extents 10 and 8: the ±Y walls
    // take 10/18 of half of it each, the ±X walls 8/18.
    const double wall = 36 * 6;
    EXPECT_NEAR(input.Bv_Wall(sketch::NormToKD7(1) - 1, 0), wall / 2 * 10 / 18, 0.01);
    EXPECT_NEAR(input.Bv_Wall(sketch::NormToKD7(2) - 1, 0), wall / 2 * 8 / 18, 0.01);
    ASSERT_NE(arch.Sketch().Rev, nullptr);
}

TEST_F(SketchEditing, TwoJoinedBoxesGiveTheOuterWallsOfAHandCalculation) {
    // Two 10 x 8 m boxes, 6 m high, side by side along x: the 8 m wall they
    // share is inside. By hand: 20 m + 20 m of ±Y wall and 8 m + 8 m of ±X
    // wall, 56 m × 6 m = 336 m²; the ±Y facades 120 m² each, ±X 48 m².
    for (float x : {5.0f, 15.0f}) {
        CubeClass& b = Body(x, 4, 10, 8);
        b.Height = 6;
        b.NrFloor = 2;
    }
    Start();
    answer = 1;
    ASSERT_EQ(ed->Calculate(), 1);
    double all = 0;
    for (int k = 0; k < 4; ++k) all += input.Bv_Wall(k, 0);
    EXPECT_NEAR(all, 336, 0.01);
    EXPECT_NEAR(input.Bv_Wall(sketch::NormToKD7(1) - 1, 0), 120, 0.01);
    EXPECT_NEAR(input.Bv_Wall(sketch::NormToKD7(3) - 1, 0), 120, 0.01);
    EXPECT_NEAR(input.Bv_Wall(sketch::NormToKD7(2) - 1, 0), 48, 0.01);
    EXPECT_NEAR(input.Bv_Wall(sketch::NormToKD7(4) - 1, 0), 48, 0.01);
    EXPECT_NEAR(input.Bv_Floor(0), 160, 0.01);
    EXPECT_NEAR(input.Bv_VOLYM, 960, 0.01);
}

TEST_F(SketchEditing, AFailureInTheCalculationIsAMessageAndTransfersNothing) {
    CubeClass& b = Body(5, 4, 10, 8);
    b.Height = 6;
    // A roof record number outside the drawing's list.
    b.SetFasadDataRef(0, 2000);
    Start();
    const float volume = input.Bv_VOLYM;
    EXPECT_EQ(ed->Calculate(), 0);
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(calculations, 0);
    EXPECT_EQ(input.Bv_VOLYM, volume);
    EXPECT_TRUE(ui.saidContaining("T8850"));
}

TEST_F(SketchEditing, BodiesWithoutExtentShareTheWallsHalfAndHalf) {
    arch.Sketch().HouseExtentX = 0;
    arch.Sketch().HouseExtentY = 0;
    auto& calc = static_cast<GraphResultClass&>(arch.Sketch().Results(1));
    calc.WallArea = 100;
    EXPECT_EQ(ed->SetKD7_Data(), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_NEAR(shown.Fasade(k).WallArea, 25, 1e-4) << k;
}

TEST_F(SketchEditing, TheDescriptionPrintsFortyLinesAPage) {
    test::TempDir tmp;
    auto lines = [](int n) {
        std::vector<std::string> v;
        for (int i = 1; i <= n; ++i) v.push_back("rad " + std::to_string(i));
        return v;
    };
    auto pdfPages = [](const std::filesystem::path& f) {
        const Bytes b = ReadFileBytes(f);
        const std::string s(b.begin(), b.end());
        int n = 0;
        for (std::size_t at = s.find("/Type /Page"); at != std::string::npos; at = s.find("/Type /Page", at + 1))
            if (s.compare(at, 12, "/Type /Pages") != 0) ++n;
        return n;
    };
    const auto one = SketchPresenter::PaginateDescription(lines(40), "Beskrivning av byggnaden");
    EXPECT_EQ(one.title, "Beskrivning av byggnaden");
    ASSERT_EQ(one.pages.size(), 1u);
    EXPECT_EQ(one.pages[0].back(), "rad 40");
    const auto two = SketchPresenter::PaginateDescription(lines(41), "Beskrivning av byggnaden");
    EXPECT_EQ(two.title, "Beskrivning av byggnaden, 2sidor");
    ASSERT_EQ(two.pages.size(), 2u);
    EXPECT_EQ(two.pages[1][0], "rad 41");
    EXPECT_EQ(two.pages[1][1], "");
    EXPECT_EQ(two.pages[1].size(), 40u);
    EXPECT_EQ(SketchPresenter::PaginateDescription({}, "T").pages.size(), 1u);
    // The page count as the language puts it: 81 lines are three pages.
    EXPECT_EQ(SketchPresenter::PaginateDescription(lines(81), "Description", "%1, %2 pages").title,
              "Description, 3 pages");

    for (const auto& [d, count] : {std::pair{one, 1}, std::pair{two, 2}}) {
        const auto file = tmp.path() / ("beskrivning" + std::to_string(count) + ".pdf");
        {
            PdfPageSurface pdf(file, d.title, 72);
            ASSERT_TRUE(SketchPresenter::PrintDescription(d, pdf, pdf.unitsPerCm()));
        }
        EXPECT_EQ(pdfPages(file), count);
    }
    // The drawn building's own description goes the same way.
    Body(50, 30, 10, 8).Name = "Hus";
    const auto d = ed->Description();
    EXPECT_EQ(d.title.rfind("T7102", 0), 0u);
    EXPECT_FALSE(d.pages.empty());
}

TEST_F(SketchEditing, ASavedSketchOpensAgainAndARefusedOneChangesNothing) {
    test::TempDir tmp;
    Body(50, 30, 10, 8).Name = "Hus";
    Body(70, 30, 6, 6, 30);
    Start();
    const auto file = tmp.path() / "Hus";
    ui.scriptText(file.string());
    ASSERT_TRUE(ed->SaveSketchFile());
    const auto written = file.parent_path() / "Hus.kd7_graph";
    ASSERT_TRUE(std::filesystem::exists(written));
    // One section from the first byte: another building reads it whole.
    {
        KD7ArchFile other;
        other.SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
        other.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        ASSERT_TRUE(ReadSketchFile(ReadFileBytes(written), other, ui));
        EXPECT_EQ(other.CubeNr, 2);
    }

    arch.Cube(1).XL = 99;
    arch.CubeNr = 1;
    ui.scriptText(written.string());
    ASSERT_TRUE(ed->OpenSketchFile());
    ASSERT_EQ(arch.CubeNr, 2);
    EXPECT_FLOAT_EQ(arch.Cube(1).XL, 10);
    EXPECT_EQ(arch.Cube(1).Name, "Hus");
    EXPECT_FLOAT_EQ(arch.Cube(2).Angle, 30);
    EXPECT_FLOAT_EQ(arch.Sketch().Udx, 0.1f);

    // A damaged file: the building stays as it was.
    const Bytes before = SketchFileBytes(arch);
    Bytes damaged = ReadFileBytes(written);
    damaged.resize(damaged.size() / 2);
    const auto bad = tmp.path() / "Trasig.kd7_graph";
    WriteFileAtomic(bad, damaged);
    ui.scriptText(bad.string());
    ui.clear();
    EXPECT_FALSE(ed->OpenSketchFile());
    EXPECT_EQ(SketchFileBytes(arch), before);
    // Told once, by the editor in the language, with the file's name and,
    // below it, what stopped the reading in the same language.
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].rfind("T8851 Trasig.kd7_graph\n", 0), 0u) << ui.messages()[0];
    EXPECT_TRUE(ui.saidContaining("T11767")) << ui.messages()[0];
    EXPECT_FALSE(ui.saidContaining("KD7Arch")) << ui.messages()[0];
    ui.scriptText((tmp.path() / "saknas.kd7_graph").string());
    EXPECT_FALSE(ed->OpenSketchFile());
    EXPECT_EQ(SketchFileBytes(arch), before);
    // Cancelling the dialog changes nothing either.
    ui.scriptCancel();
    EXPECT_FALSE(ed->OpenSketchFile());
    EXPECT_EQ(arch.CubeNr, 2);
}

}  // namespace
}  // namespace kd7
