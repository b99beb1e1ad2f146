/*
 * Tests a building body of the sketch: a rectangle given by its centre, lengths and clockwise
 * angle, laid out as corner points, mid points and side lines in shared tables. AddBody puts the
 * body in the drawing and CalcMyBuilding lays it out; only then do the point numbers in the body
 * lead to coordinates. Hit tests on handles also need a drawing first, since DrawRecs sets the
 * handle radius. Notices go to the fixture's dialogs, where the tests read them back.
 */
#include "SketchFixture.h"

#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/sketch/LineClass.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/DrawingSurface.h"
#include "RecordingSurface.h"
#include "WordedFaults.h"

#include <cmath>

namespace kd7::test {
namespace {

using CubeClassTest = SketchTest;

// Corner k of a body after layout.
std::pair<float, float> CornerAt(SketchTables& t, const CubeClass& b, int k) {
    const PointClass& p = t.Punkt(b.Corner(k));
    return {p.x, p.Y};
}

TEST_F(CubeClassTest, ANewBodyIsATenMetreCube) {
    CubeClass b;
    EXPECT_EQ(b.Name, "Byggnadskropp 1");
    EXPECT_EQ(b.Xo, 10);
    EXPECT_EQ(b.Yo, 10);
    EXPECT_EQ(b.XL, 10);
    EXPECT_EQ(b.YL, 10);
    EXPECT_EQ(b.Height, 10);
    EXPECT_EQ(b.NrFloor, 3);
    EXPECT_EQ(b.Heavyness, 1);
    EXPECT_EQ(b.FasadDataRef(0), 1);
    EXPECT_EQ(b.FasadDataRef(1), 7);
    EXPECT_EQ(b.FasadDataRef(5), 2);
}

// The centre (10, 10) with lengths 20 and 10 gives x from 0 to 20 and y from 5 to 15; corners run
// clockwise from the upper left.
TEST_F(CubeClassTest, CornersAndMidPointsOfAnUnturnedBody) {
    CubeClass& b = AddBody(10, 10, 20, 10);
    arch.CalcMyBuilding(ui);
    using P2 = std::pair<float, float>;
    EXPECT_EQ(CornerAt(t(), b, 1), (P2{0, 15}));
    EXPECT_EQ(CornerAt(t(), b, 2), (P2{20, 15}));
    EXPECT_EQ(CornerAt(t(), b, 3), (P2{20, 5}));
    EXPECT_EQ(CornerAt(t(), b, 4), (P2{0, 5}));
    auto mid = [&](int k) {
        const PointClass& p = t().Punkt(static_cast<int>(b.MittPunkt(k)));
        return P2{p.x, p.Y};
    };
    // MittPunkt goes the other way round from the sides: 2 is the left and 4 the right, while side
    // 2 is the right one in the handle test below. One number cannot be used for the other.
    EXPECT_EQ(mid(1), (P2{10, 15}));
    EXPECT_EQ(mid(2), (P2{0, 10}));
    EXPECT_EQ(mid(3), (P2{10, 5}));
    EXPECT_EQ(mid(4), (P2{20, 10}));
    EXPECT_EQ(b.MinX, 0);
    EXPECT_EQ(b.MaxY, 15);
    EXPECT_FLOAT_EQ(b.HalfDiagonal, static_cast<float>(std::sqrt(500.0) / 2));
    EXPECT_EQ(b.LineRefNr, 4);
    for (int side = 1; side <= 4; ++side) EXPECT_EQ(t().Fasade(b.LineRef(side)).SideNr, side);
}

TEST_F(CubeClassTest, PositiveAnglesTurnClockwise) {
    CubeClass& b = AddBody(10, 10, 20, 10, 30);
    // By hand: R = 11.1803, d = atan(2) = 63.435 deg; corner 1 lies at
    // 30 - 63.435 deg from +y: (10 + R sin(-33.435), 10 + R cos(-33.435)).
    CubeClass::Table3 xs{}, ys{};
    // The grid is made so fine that it cannot hide an error in the raw corners; the layout
    // afterwards works to a tenth of a metre and turns (3.8397, 19.3301) into (3.8, 19.3).
    t().Udx = t().Udy = 0.00001f;
    b.CalcCorners(t(), xs, ys, b.Xo, b.Yo, b.XL, b.YL, b.Angle);
    EXPECT_NEAR(xs[1][1], 3.8397, 2e-3);
    EXPECT_NEAR(ys[1][1], 19.3301, 2e-3);
    arch.CalcMyBuilding(ui);
    EXPECT_EQ(CornerAt(t(), b, 1), (std::pair<float, float>{3.8f, 19.3f}));
}

TEST_F(CubeClassTest, HalfATurnSwapsTheCorners) {
    CubeClass& b = AddBody(10, 10, 20, 10, 180);
    arch.CalcMyBuilding(ui);
    using P2 = std::pair<float, float>;
    EXPECT_EQ(CornerAt(t(), b, 3), (P2{0, 15}));
    EXPECT_EQ(CornerAt(t(), b, 4), (P2{20, 15}));
    EXPECT_EQ(CornerAt(t(), b, 1), (P2{20, 5}));
    EXPECT_EQ(CornerAt(t(), b, 2), (P2{0, 5}));
}

TEST_F(CubeClassTest, ABodyWithoutDepthHasCoincidingCorners) {
    CubeClass& b = AddBody(10, 10, 20, 0);
    CubeClass::Table3 xs{}, ys{};
    b.CalcCorners(t(), xs, ys, b.Xo, b.Yo, b.XL, b.YL, b.Angle);
    // The first index picks the upper or lower edge, the second left or right. With no depth the
    // two edges must agree exactly, not just nearly.
    EXPECT_EQ(xs[1][1], xs[2][1]);
    EXPECT_EQ(ys[1][1], ys[2][1]);
    EXPECT_EQ(xs[2][2], xs[1][2]);
}

TEST_F(CubeClassTest, TheRecordEndsWithItsNumberedEndTag) {
    CubeClass b;
    b.Nr = 12;
    b.Name = "Hus";
    b.Angle = 12.5f;
    b.SetFasadDataRef(3, 9);
    BinaryWriter w;
    b.FileWork(w);
    w.i16(4242);  // what follows the record
    BinaryWriter endTag;
    kd7::sketch::WriteTagString(endTag, "BPEnd12");
    const Bytes& all = w.data();
    ASSERT_GE(all.size(), endTag.size() + 2);
    EXPECT_TRUE(std::equal(endTag.data().begin(), endTag.data().end(), all.end() - 2 - static_cast<long>(endTag.size())));

    BinaryReader r(all);
    CubeClass back;
    back.FileWork(r, ui);
    EXPECT_EQ(back.Nr, 12);
    EXPECT_EQ(back.Name, "Hus");
    EXPECT_EQ(back.Angle, 12.5f);
    EXPECT_EQ(back.FasadDataRef(3), 9);
    // Gives 4242 only if the reader stopped exactly behind the end tag; one byte more or less
    // would spoil whatever follows a body in a file.
    EXPECT_EQ(r.i16(), 4242);
    EXPECT_TRUE(ui.said().empty());
}

TEST_F(CubeClassTest, ARecordCutShortIsReported) {
    CubeClass b;
    BinaryWriter w;
    b.FileWork(w);
    // Three bytes off the end damage only the end tag. The reader then tells the user and returns;
    // it does not throw.
    Bytes cut(w.data().begin(), w.data().end() - 3);
    BinaryReader r(cut);
    CubeClass back;
    back.FileWork(r, ui);
    EXPECT_TRUE(ui.saidContaining("ends before its end mark (") && ui.saidContaining("of at most 500 entries"));
}

TEST_F(CubeClassTest, TidyingToAGridOrToDecimals) {
    CubeClass b;
    b.Xo = 27.3f;
    b.Angle = 33.33f;
    // A grid cuts down instead of rounding: 27.3 becomes 20, not 30. With grid 0 the values are
    // rounded, to three decimals for Xo and one for the angle.
    b.Checkcube(10);
    EXPECT_EQ(b.Xo, 20);
    EXPECT_EQ(b.Angle, 30);
    b.Xo = 1.23456f;
    b.Angle = 12.345f;
    b.Checkcube(0);
    EXPECT_FLOAT_EQ(b.Xo, 1.235f);
    EXPECT_FLOAT_EQ(b.Angle, 12.3f);
}

TEST_F(CubeClassTest, ACopyStandsOneMetreFurther) {
    CubeClass& b = AddBody(10, 10, 12, 8, 15);
    b.Name = "Hus";
    b.SetFasadDataRef(2, 11);
    b.CopyTo(arch, 2);
    const CubeClass& c = arch.Cube(2);
    EXPECT_EQ(c.Name, "Kopia av Hus");
    EXPECT_EQ(c.Xo, 11);
    EXPECT_EQ(c.Yo, 11);
    EXPECT_EQ(c.XL, 12);
    EXPECT_EQ(c.Angle, 15);
    EXPECT_EQ(c.FasadDataRef(2), 11);
    EXPECT_EQ(c.CenterPoint, 0);
}

// A sketch picture 600 by 400 device units.
struct RecordingPicture : RecordingSurface {
    RecordingPicture() {
        devW = 600;
        devH = 400;
    }
    std::vector<Colour> lineColours() const {
        std::vector<Colour> out;
        for (const Line& l : lines) out.push_back(l.colour);
        return out;
    }
};

TEST_F(CubeClassTest, HitTestsUseTheControlRadiusOfTheLastDrawing) {
    CubeClass& b = AddBody(10, 10, 10, 10);
    arch.CalcMyBuilding(ui);
    EXPECT_EQ(b.InFigControl(t(), 1, 10, 10), -1);  // not drawn yet: radius 0
    RecordingPicture pic;
    b.DrawRecs(t(), pic, 1, 0);
    // 50 picture units in plan metres: 50 * (62 + 100) / (400 + 600).
    EXPECT_FLOAT_EQ(b.ControlRadius(), 8.1f);
    EXPECT_EQ(pic.lineColours(), (std::vector<Colour>{RGB(255, 0, 0), RGB(0, 0, 255), RGB(192, 192, 192), RGB(0, 192, 0)}));
    for (const RecordingSurface::Line& l : pic.lines) {
        EXPECT_EQ(l.width, 5);
        EXPECT_EQ(l.style, LineStyle::Solid);
    }
    // The turning circle, the centre and corner handles, the mid-point handles.
    ASSERT_EQ(pic.circles.size(), 1u + 1 + 4 + 4);
    const RecordingSurface::Circle& turn = pic.circles[0];
    EXPECT_FLOAT_EQ(static_cast<float>(turn.r), b.HalfDiagonal);
    EXPECT_EQ(turn.outline, RGB(224, 224, 224));
    EXPECT_EQ(turn.fill, RGB(176, 176, 176));
    EXPECT_EQ(turn.pattern, FillPattern::DownwardDiagonal);
    EXPECT_EQ(turn.style, LineStyle::Dot);
    EXPECT_EQ(turn.width, 1);
    for (std::size_t k = 1; k < pic.circles.size(); ++k) {
        const RecordingSurface::Circle& h = pic.circles[k];
        EXPECT_FLOAT_EQ(static_cast<float>(h.r), 8.1f) << k;
        EXPECT_EQ(h.outline, 0) << k;
        EXPECT_EQ(h.fill, k <= 5 ? RGB(0, 255, 0) : RGB(0, 0, 255)) << k;
        EXPECT_EQ(h.pattern, FillPattern::Solid) << k;
        EXPECT_EQ(h.style, LineStyle::Solid) << k;
    }
    // Mode 1 asks for the handle: 5 is the centre, and -1 means a point of the body off the
    // handles. Mode 0 answers with the body's number instead. A point far outside gives 0 and sets
    // RotateFromAct to 1.
    EXPECT_EQ(b.InFigControl(t(), 1, 10, 10), 5);
    EXPECT_EQ(b.InFigControl(t(), 0, 10, 10), b.Nr);
    EXPECT_EQ(b.RotateFromAct, 0);
    EXPECT_EQ(b.InFigControl(t(), 1, 200, 200), 0);
    EXPECT_EQ(b.RotateFromAct, 1);
}

TEST_F(CubeClassTest, MidPointHandlesAreNumberedBySide) {
    CubeClass& b = AddBody(50, 50, 40, 40);
    // The radius follows the lot's size: 50 * (1 + 1) / 1000 = 0.1. At the 8.1 of the test before,
    // (30.05, 35) would be within reach of the corner handle at (30, 30), 5 m away.
    arch.Lot_Length = 1;
    arch.Lot_Width = 1;
    arch.CalcMyBuilding(ui);
    RecordingPicture pic;
    b.DrawRecs(t(), pic, 1, 0);  // radius 0.1
    EXPECT_EQ(b.InFigControl(t(), 1, 50, 70), 11);  // side 1, the top
    EXPECT_EQ(b.InFigControl(t(), 1, 70, 50), 12);  // side 2, the right
    EXPECT_EQ(b.InFigControl(t(), 1, 50, 30), 13);
    EXPECT_EQ(b.InFigControl(t(), 1, 30, 50), 14);
    EXPECT_EQ(b.InFigControl(t(), 1, 40, 40), -1);
    EXPECT_EQ(b.InFigControl(t(), 1, 30.05f, 35), 25);
}

TEST_F(CubeClassTest, InsideTestOfTurnedBodies) {
    CubeClass& b = AddBody(10, 10, 10, 4, 45);
    CubeClass& r = AddBody(40, 10, 10, 4, 90);
    arch.CalcMyBuilding(ui);
    EXPECT_TRUE(b.InSideMe(t(), 10, 10));
    // Turned clockwise, the long sides run from upper left to lower right.
    EXPECT_TRUE(b.InSideMe(t(), 12, 8));
    // (12, 12) is 2.83 m from the centre across the body, whose half depth is 2; (12, 8) is as far
    // off along the body, where the half length is 5.
    EXPECT_FALSE(b.InSideMe(t(), 12, 12));  // in the box, off the body
    // A quarter turn: the long sides run along y.
    EXPECT_TRUE(r.InSideMe(t(), 40, 14));
    EXPECT_FALSE(r.InSideMe(t(), 43, 10));
}

TEST_F(CubeClassTest, ExtentInYAtAnX) {
    CubeClass& b = AddBody(10, 10, 10, 10, 45);
    arch.CalcMyBuilding(ui);
    // An x the body does not reach gives -1. At x = 10 the square stands on its corner, half a
    // diagonal or 7.07 m up and down; the tolerance covers the rounding of the laid-out corners.
    EXPECT_EQ(b.MaxY_forMyX(t(), 100), -1);
    EXPECT_NEAR(b.MaxY_forMyX(t(), 10), 10 + std::sqrt(50.0), 0.1);
    EXPECT_NEAR(b.MinY_forMyX(t(), 10), 10 - std::sqrt(50.0), 0.1);
}

// A corner that joins a point already in the sketch (laid out on a finer
// grid before) does not stretch the body: its extents stay the typed 20 x 10.
TEST_F(CubeClassTest, ExtentsAreTheBodysOwnWhenACornerJoinsAPoint) {
    CubeClass& b = AddBody(10, 10, 20, 10);
    PointClass earlier;
    earlier.MyNr = 1;
    earlier.x = 0.4f;
    earlier.Y = 15.3f;
    t().SetPunkt(1, earlier);
    t().PunktNr = 1;
    t().Udx = t().Udy = 1;  // joins points closer than 1 / 1.1 m
    // The typed corner (0, 15) is 0.5 m from the earlier point, inside the joining distance of
    // 0.91 m. The layout is called directly because CalcMyBuilding does not keep a grid set
    // beforehand, as the test of the clockwise turn shows.
    b.SetPunktsAndLines(t(), ui);
    ASSERT_EQ(b.Corner(1), 1);
    EXPECT_EQ(CornerAt(t(), b, 1), (std::pair<float, float>{0.4f, 15.3f}));
    EXPECT_EQ(b.MinX, 0);
    EXPECT_EQ(b.MaxX, 20);
    EXPECT_EQ(b.MinY, 5);
    EXPECT_EQ(b.MaxY, 15);
    EXPECT_EQ(b.MaxY_forMyX(t(), 10) - b.MinY_forMyX(t(), 10), 10);
}

TEST_F(CubeClassTest, SidesFollowTheirReferences) {
    CubeClass b;
    // A reference of 1 to 4 names another side to follow, a higher one a facade: side 1 holds 7,
    // which gives 7 - 4 = 3. A chain that never reaches a facade ends in facade 1 and, for a
    // circle, a notice.
    EXPECT_EQ(b.WallFasad(1, ui), 3);
    EXPECT_EQ(b.WallFasad(2, ui), 4);
    EXPECT_EQ(b.WallFasad(3, ui), 3);  // same as side 1
    EXPECT_EQ(b.WallFasad(4, ui), 4);
    b.Nr = 7;
    b.SetFasadDataRef(1, 2);
    b.SetFasadDataRef(2, 1);
    EXPECT_EQ(b.WallFasad(1, ui), 1);
    // The notice names the building part, not the side asked for.
    EXPECT_TRUE(ui.saidContaining("The facades of building part 7 refer to each other in a circle."));
    // A reference to no side ends the chain the same way, without a look-up.
    b.SetFasadDataRef(3, -1);
    EXPECT_EQ(b.WallFasad(3, ui), 1);
}

// The editor's notices of the drawing, said through its worded dialogs.
TEST_F(CubeClassTest, TheDrawingsNoticesAreToldInTheChosenLanguage) {
    CubeClass b;
    b.Nr = 1;
    b.SetFasadDataRef(1, 2);
    b.SetFasadDataRef(2, 1);
    const auto said = [&](auto act) {
        // act is copied, since the inner function is called after said has returned and its
        // parameter is gone. Clearing ui first keeps the sentences of one language run out of the
        // next.
        return [&, act](const Texts& texts) {
            ui.clear();
            sketch::WordedDialogs worded(ui, texts);
            act(worded);
            std::string all;
            for (const auto& s : ui.said()) all += s.text + "\n";
            return all;
        };
    };
    test::ExpectSaidInBothLanguages(said([&](UserDialogs& d) { EXPECT_EQ(b.WallFasad(1, d), 1); }),
                                    "The facades of building part 1 refer to each other in a circle.",
                                    "Fasaderna i byggnadsdel 1 hänvisar till varandra i en ring.");
    const std::int16_t point = L(1, 1, 1, 1);
    test::ExpectSaidInBothLanguages(said([&](UserDialogs& d) { EXPECT_EQ(t().Streck(point).LineStyle(t(), d), -99); }),
                                    "seems to be a point.", "verkar vara en punkt.");
}

TEST_F(CubeClassTest, RemovingABodyFreesItsPointsAndDetachesItsLines) {
    CubeClass& b = AddBody(10, 10, 10, 10);
    arch.CalcMyBuilding(ui);
    // A piece added by splitting belongs to the side as well.
    t().Streck(t().Fasade(b.LineRef(1)).Streck(1)).SplitMeInTwoLineXY(t(), ui, 8, 15);
    b.Remove(t(), ui, b.Nr);
    for (int i = 1; i <= t().StreckNr; ++i) EXPECT_TRUE(t().Streck(i).Removed) << i;
    for (int i = 1; i <= t().PunktNr; ++i) EXPECT_TRUE(t().Punkt(i).free) << i;
    EXPECT_FALSE(ui.saidContaining("cannot be removed"));
}

TEST_F(CubeClassTest, EditorExchange) {
    CubeClass b;
    CubeClass::Values v;
    b.SetData(2, v);
    EXPECT_TRUE(b.SameAsMe(v));
    v.xo = 3;
    EXPECT_FALSE(b.SameAsMe(v));
    b.SetData(1, v);
    EXPECT_EQ(b.Xo, 3);
    EXPECT_TRUE(b.SameAsMe(v));
}

TEST_F(CubeClassTest, PickupCopiesTheControlPoints) {
    CubeClass& b = AddBody(10, 10, 20, 10);
    arch.CalcMyBuilding(ui);
    // Slot 0 is the centre; slot 12 agrees with the handle number that InFigControl gives for side
    // 2.
    b.Pickup(t());
    EXPECT_EQ(t().DrawX(0), 10);
    EXPECT_EQ(t().DrawX(2), 0);   // corner 4
    EXPECT_EQ(t().DrawY(2), 5);
    EXPECT_EQ(t().DrawX(12), 20);  // mid point of side 2
}

}  // namespace
}  // namespace kd7::test
