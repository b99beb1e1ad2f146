/*
 * Drives the sketch editor for building bodies on a site plan: pointer input, edits, drawing,
 * sketch files, the printed description, the options and the transfer of results to the building
 * input. A press picks a body and copies its size, angle and points into working values, moves
 * change those copies, and the release writes them back to the body. The sketch tables inside the
 * drawing hold the picked body, the mode and the moved mark, which the pointer methods and the
 * drawing both read. Code that changes the stored bodies rebuilds the derived points and lines
 * before it returns. A calculation reaches the building input once the acceptance step has
 * answered 1.
 */
#include "model/envelope/gui/sketch/SketchPresenter.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "base/Texts.h"
#include "editors/StoredBounds.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/records/Printme.h"
#include "model/envelope/sketch/SketchFile.h"
#include "model/project/ModelContext.h"
#include "model/envelope/sketch/SketchGeometry.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "platform/DrawingSurface.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace kd7 {

namespace {

// Rounded to four decimals, so half a turn is about 0.000007 radians more than the library's
// value; the turns and the turn handle share this constant.
constexpr double kPi = 3.1416;

// Shifts by one so that index -1, which the sketch tables use for the pointer, would land on
// element 0.
std::size_t Slot(int index) { return static_cast<std::size_t>(index + 1); }

// The degrees typed into a box, with comma or point as decimal sign; 0 when
// the text is no number.
double Degrees(std::string text) {
    // stod expects a point in the default locale, so "12,5" is read as 12.5 instead of stopping at
    // 12.
    for (char& c : text)
        if (c == ',') c = '.';
    try {
        const double v = std::stod(text);
        // stod also accepts words such as "inf" and "nan"; those become 0 here, so no turn is made
        // with them.
        return std::isfinite(v) ? v : 0.0;
    } catch (const std::exception&) {
        return 0.0;
    }
}

// The plan as the bodies see it: the body's handles are sized in device
// units of the layout unit they were made for, a fifth of a pixel, so on a
// screen picture they come out about ten pixels wide, not fifty.
class HandleUnits final : public DrawingSurface {
public:
    explicit HandleUnits(DrawingSurface& s) : s_(s) {}
    void setScale(double l, double t, double r, double b) override {
        rememberScale(l, t, r, b);
        s_.setScale(l, t, r, b);
    }
    void resetScale() override { s_.resetScale(); }
    // A body that converts a fixed device size into plan units through these two values gets a
    // fifth of the length it would get from the real surface.
    double deviceWidth() const override { return s_.deviceWidth() * 5; }
    double deviceHeight() const override { return s_.deviceHeight() * 5; }
    void clear() override { s_.clear(); }
    void setBackColour(Colour c) override { s_.setBackColour(c); }
    void setForeColour(Colour c) override { s_.setForeColour(c); }
    void setLineWidth(double w) override { s_.setLineWidth(w); }
    void setLineStyle(LineStyle st) override { s_.setLineStyle(st); }
    double lineWidth() const override { return s_.lineWidth(); }
    void setFillPattern(FillPattern p) override { s_.setFillPattern(p); }
    void line(double a, double b, double c, double d) override { s_.line(a, b, c, d); }
    void box(double a, double b, double c, double d) override { s_.box(a, b, c, d); }
    void fillBox(double a, double b, double c, double d, Colour f) override { s_.fillBox(a, b, c, d, f); }
    void polyline(std::span<const SurfacePoint> p) override { s_.polyline(p); }
    void polygon(std::span<const SurfacePoint> p, Colour f) override { s_.polygon(p, f); }
    void circle(double x, double y, double r, Colour f = -1) override { s_.circle(x, y, r, f); }
    void arc(double x, double y, double r, double a, double b) override { s_.arc(x, y, r, a, b); }
    void setFont(const SurfaceFont& f) override { s_.setFont(f); }
    // The wrapper and the wrapped surface each have a current position. It is handed over before
    // the text is printed and fetched back afterwards, so that a following print continues where
    // this one ended.
    void print(std::string_view t) override {
        s_.setCurrent(currentX(), currentY());
        s_.print(t);
        setCurrent(s_.currentX(), s_.currentY());
    }
    double textWidth(std::string_view t) const override { return s_.textWidth(t); }
    double textHeight(std::string_view t) const override { return s_.textHeight(t); }
    void setEnabled(bool e) override { s_.setEnabled(e); }

private:
    // Held by reference, so the wrapped surface must outlive the wrapper; DrawAll creates the
    // wrapper on its own stack for one drawing.
    DrawingSurface& s_;
};

}  // namespace

SketchPresenter::SketchPresenter(KD7ArchFile& arch, BuildingInput& input, Services services)
    : arch_(arch), input_(input), s_(std::move(services)) {}

// Asks the drawing for its tables on each call instead of keeping a reference from construction
// time.
SketchTables& SketchPresenter::t() { return arch_.Sketch(); }

// Ends the pause that ModCube starts with each resize step; until this tick, further moves of a
// side handle are ignored.
void SketchPresenter::GraphTimerTick() { t().WaitFlag = 0; }

// Puts the editor into its starting state: no body picked, mode 0 and a step of 0.1 for the values
// that MouseUp stores. It has to run after the drawing has been read from a file or laid out anew,
// as a picked number could then point at another body.
void SketchPresenter::Load() {
    t().ValdFigur = 0;
    t().GraphicMode = 0;
    t().Udx = t().Udy = 0.1f;
    rebuild();
}

// Recomputes what the tables derive from the bodies. A method that changes a stored body must call
// this, or the picture and the hit tests work with the old points.
void SketchPresenter::rebuild() { t().Set_all_point_and_lines(worded_); }

// Snaps a coordinate to the nearest multiple of the site's grid; a grid of 0 means whole metres,
// which also avoids the division by zero.
float SketchPresenter::Trunc(float v) const {
    const float grid = arch_.Lot_Grid;
    // Halves go up: 2.5 snaps to 3, 2.4999 to 2.
    if (grid == 0) return std::floor(v + 0.5f);
    // With a grid of 0.5, 2.3 gives 4.6 + 0.5 = 5.1, floored to 5, and so 2.5.
    return std::floor(v / grid + 0.5f) * grid;
}

double SketchPresenter::RadOf(double degrees) { return degrees * kPi / 180; }

// Arc cosine by way of the arc tangent. The formula divides by the root of 1 - x², which is 0 at
// both ends, so values near -1 and 1 are answered first; this also catches a ratio that rounding
// has pushed just beyond 1.
double SketchPresenter::ArcCos(double x) {
    if (x <= -0.9999) return kPi;
    if (x > 0.9999) return 0;
    return std::atan(-x / std::sqrt(-x * x + 1)) + 2 * std::atan(1.0);
}

// Derives the quadrant and angle class from PickAngle, brought into -45 up to 315 in a local copy.
// For 100 degrees, (100 + 45) / 90 floors to 1, giving quadrant 2; the remainder is 100 - 90 = 10,
// which is class 1. The result is left in the two fields; the return value is always 0.
int SketchPresenter::CalcAngleMode() {
    float a = PickAngle;
    while (a < -45) a += 360;
    while (a >= 315) a -= 360;
    quadrant_ = static_cast<int>(std::floor((a + 45) / 90)) + 1;
    const float r = a - static_cast<float>(quadrant_ - 1) * 90;
    angleMode_ = r < 15 ? 1 : r < 30 ? 2 : 3;
    return 0;
}

// Finds a body under the point by its number, 0 when there is none. Without shift the search
// begins after TempSelFig and does not wrap round; with shift it begins after the picked body and
// wraps, so that repeated calls can step through bodies lying on top of each other.
std::int16_t SketchPresenter::GetPointedObject(bool shift, float x, float y) {
    const int n = arch_.CubeNr;
    auto hit = [&](int i) { return arch_.Cube(i).InFigControl(t(), 0, x, y) > 0; };
    if (!shift) {
        for (int i = t().TempSelFig + 1; i <= n; ++i)
            if (hit(i)) return static_cast<std::int16_t>(i);
        return 0;
    }
    const int sel = t().ValdFigur;
    for (int i = sel + 1; i <= n; ++i)
        if (hit(i)) return static_cast<std::int16_t>(i);
    for (int i = 1; i <= std::min(n, sel + 1); ++i)
        if (hit(i)) return static_cast<std::int16_t>(i);
    for (int i = 1; i <= n; ++i)
        if (hit(i)) return static_cast<std::int16_t>(i);
    return 0;
}

// The index argument is not used: the body taken is the one in ValdFigur, so callers must set that
// first. With nothing picked the mode stays as it was.
void SketchPresenter::SelectCube(std::int16_t, float x, float y) {
    if (t().ValdFigur <= 0) return;
    t().GraphicMode = 5;
    PickUpCube(t().ValdFigur, x, y);
}

// Begins a possible drag by copying the body's size and angle into the Pick fields. The stored
// size, angle and centre stay as they are until MouseUp, which lets ModCube compare the working
// values with them.
void SketchPresenter::PickUpCube(std::int16_t index, float x, float y) {
    CubeClass& b = arch_.Cube(index);
    PickXL = b.XL;
    PickYL = b.YL;
    PickAngle = b.Angle;
    turnStarted_ = false;
    grabbed_ = false;
    CalcAngleMode();
    // Entry -1 is the pointer's last position, from which ModCube takes the length of the next
    // step.
    t().SetDrawX(-1, x);
    t().SetDrawY(-1, y);
    b.Pickup(t());
    // Taken after Pickup, so the copy holds this body's points. Each resize step is set from this
    // copy rather than from the step before, so rounding does not add up during a long drag.
    for (int i = 0; i <= 25; ++i) {
        origX_[Slot(i)] = t().DrawX(i);
        origY_[Slot(i)] = t().DrawY(i);
    }
}

// Decides what a press picks and which menu belongs to it: ShownMenu is 0 for none, 1 with a
// picked body and 2 for a right press that hits no body. A press with shift ignores the button and
// takes the nearest centre, however far away, so it finds a body whenever there is one.
void SketchPresenter::MouseDown(int button, bool shift, float x, float y) {
    ShownMenu = 0;
    // Resizing measures from this point during the whole drag, not from the last move.
    PressX = x;
    PressY = y;
    t().SetDrawX(-1, x);
    t().SetDrawY(-1, y);
    turnStarted_ = false;
    const int n = arch_.CubeNr;
    if (shift) {
        // The body whose centre is nearest; a tie keeps the lower number.
        int best = 0;
        double bestD = 0;
        for (int i = 1; i <= n; ++i) {
            const CubeClass& b = arch_.Cube(i);
            const double d = std::hypot(b.Xo - x, b.Yo - y);
            // Testing best == 0 lets the first body in without a made-up starting distance; the
            // strict comparison then keeps the earlier body on a tie.
            if (best == 0 || d < bestD) {
                best = i;
                bestD = d;
            }
        }
        t().ValdFigur = static_cast<std::int16_t>(best);
        SelectCube(t().ValdFigur, x, y);
        if (best > 0) ShownMenu = 1;
        return;
    }
    switch (t().GraphicMode) {
        // Nothing is picked yet. Either button picks the body under the pointer, and SelectCube
        // then changes the mode to 5.
        case 0:
            t().ValdFigur = GetPointedObject(false, x, y);
            if (t().ValdFigur > 0) SelectCube(t().ValdFigur, x, y);
            if (button == Right) ShownMenu = t().ValdFigur > 0 ? 1 : 2;
            t().Moved = 0;
            break;
        case 5:
            if (button == Left) {
                const int sel = t().ValdFigur;
                // Mode 1 of the hit test tells which part of the picked body lies under the
                // pointer, 0 for none. A left press outside just drops the body; picking another
                // one takes the next press.
                if (sel <= 0 || sel > n || arch_.Cube(sel).InFigControl(t(), 1, x, y) == 0) {
                    t().ValdFigur = 0;
                    t().GraphicMode = 0;
                } else {
                    // A new grab of the picked body: the drag starts here.
                    t().ValdFigurControl = arch_.Cube(sel).InFigControl(t(), 1, x, y);
                    PickUpCube(static_cast<std::int16_t>(sel), x, y);
                }
            } else if (button == Right) {
                t().ValdFigur = GetPointedObject(false, x, y);
                if (t().ValdFigur > 0) SelectCube(t().ValdFigur, x, y);
                ShownMenu = t().ValdFigur > 0 ? 1 : 2;
            }
            break;
        default:
            break;
    }
}

// With a button down this continues the drag. Without one it notes the part of the picked body
// under the pointer, or 0 when no body is picked.
void SketchPresenter::MouseMove(bool buttonDown, float x, float y) {
    if (buttonDown) {
        if (t().ValdFigur > 0 && t().GraphicMode == 5) ModCube(x, y);
        return;
    }
    const int sel = t().ValdFigur;
    t().ValdFigurControl = 0;
    if (sel > 0 && sel <= arch_.CubeNr) t().ValdFigurControl = arch_.Cube(sel).InFigControl(t(), 1, x, y);
}

// Applies one move to the working points according to the part that was grabbed: 5 shifts the body
// freely, 11 to 14 drag a side, 25 turns it and -1 shifts it in grid steps. ValdFigur must be a
// valid body number; MouseMove checks that it is above 0.
void SketchPresenter::ModCube(float x, float y) {
    const float dx = x - t().DrawX(-1), dy = y - t().DrawY(-1);
    const int figure = t().ValdFigurControl;
    CubeClass& b = arch_.Cube(t().ValdFigur);
    if (figure == 5) {
        // The centre (0), the corners (1 to 4) and the side handles (11 to 14) get the same step,
        // so the shape is kept.
        for (int i : {0, 1, 2, 3, 4, 11, 12, 13, 14}) {
            t().SetDrawX(i, t().DrawX(i) + dx);
            t().SetDrawY(i, t().DrawY(i) + dy);
        }
        if (dx != 0 || dy != 0) t().Moved = 1;
    } else if (figure >= 11 && figure <= 14) {
        // Leaving here skips a move but loses no distance, because the size is worked out from the
        // press position when the next move is let through.
        if (t().WaitFlag != 0) return;
        timerWanted_ = true;
        // Set before the resize and cleared by GraphTimerTick, so at most one resize runs per
        // tick; timerWanted_ marks that the tick is needed.
        t().WaitFlag = 1;
        ChangeSizePickedFigure(figure, x, y);
        t().Moved = 1;
    } else if (figure == 25) {
        // The direction from the centre to the pointer. The plan's y grows upwards and atan2
        // counts anticlockwise, so the minus sign below makes clockwise positive: a pointer due
        // south gives 90.
        const double deg = std::atan2(static_cast<double>(y) - t().DrawY(0), static_cast<double>(x) - t().DrawX(0)) *
                           180 / kPi;
        const float p = static_cast<float>(-deg);
        // The first move only records where the turn starts, so the body does not jump to the
        // pointer's direction.
        if (!turnStarted_) {
            turnStarted_ = true;
            turnA0_ = PickAngle;
            turnP0_ = p;
        } else {
            // Whole degrees counted from the start of the turn: from 30, a pointer turned by 12.7
            // gives 42. When the pointer crosses from 180 to -180 the difference jumps by 360,
            // which is the same direction for the body.
            PickAngle = turnA0_ + std::floor(p - turnP0_);
            CalcAngleMode();
        }
        // Less than one degree does not count as a turn, so a slight tremble on the handle leaves
        // the body unmoved at release.
        const bool turned = std::fabs(p - turnP0_) >= 1;
        const bool changed = std::fabs(PickXL - b.XL) >= 0.1f || std::fabs(PickYL - b.YL) >= 0.1f ||
                             std::fabs(t().DrawX(0) - b.Xo) >= 0.1f || std::fabs(t().DrawY(0) - b.Yo) >= 0.1f;
        if (turned || changed) t().Moved = 1;
    } else if (figure == -1) {
        // From inside the body: the centre follows the pointer, snapped to
        // the grid, and is kept at release.
        if (!grabbed_) {
            grabbed_ = true;
            // The distance from the centre to the grabbed spot is kept for the whole drag; without
            // it the centre would jump to the pointer.
            grabDX_ = x - t().DrawX(0);
            grabDY_ = y - t().DrawY(0);
        }
        // The centre is snapped, not the pointer. As long as the snapped place stays the same, the
        // steps are 0 and the body is not marked as moved.
        const float nx = Trunc(x - grabDX_), ny = Trunc(y - grabDY_);
        const float sx = nx - t().DrawX(0), sy = ny - t().DrawY(0);
        for (int i : {0, 1, 2, 3, 4, 11, 12, 13, 14}) {
            t().SetDrawX(i, t().DrawX(i) + sx);
            t().SetDrawY(i, t().DrawY(i) + sy);
        }
        if (sx != 0 || sy != 0) t().Moved = 1;
    }
    t().SetDrawX(-1, x);
    t().SetDrawY(-1, y);
    t().NotFigur = 0;
    t().TreatMovement = 0;
}

// Resizes the picked body along one plan axis, from the distance between the press and the
// pointer. The angle is first brought into -45 to 315, so that the column below is one of four
// quarter turns.
void SketchPresenter::ChangeSizePickedFigure(int mode, float changeX, float changeY) {
    while (PickAngle > 315) PickAngle -= 360;
    while (PickAngle < -45) PickAngle += 360;
    const float a = PickAngle;
    const int col = a < 45 ? 0 : a < 135 ? 1 : a < 225 ? 2 : 3;
    const float dX = changeX - PressX, dY = changeY - PressY;
    const CubeClass& b = arch_.Cube(t().ValdFigur);
    // Width sides (11, 13) follow Y in the first and third column, length
    // sides (12, 14) follow X there; the other columns swap them.
    const bool widthSide = mode == 11 || mode == 13;
    const bool useY = widthSide == (col % 2 == 0);
    const float sign = (mode == 11 || mode == 12) == (col < 2) ? 1.0f : -1.0f;
    // The stored side, which is unchanged during the drag. For an upright body with YL 8, handle
    // 11 drawn 1.5 upwards gives 9.5, and the centre moves up by 0.75.
    const float base = widthSide ? b.YL : b.XL;
    float d = useY ? dY : dX;
    float size = base + sign * d;
    if (size < 0.2f) {
        // Never thinner than 0.2 m; the far side stays where it is.
        size = 0.2f;
        // The distance is worked back from the limited size, so the points stop with it: a side of
        // 8 with sign 1 gives 0.2 - 8 = -7.8, however much further the pointer goes.
        d = (size - base) / sign;
    }
    if (widthSide) PickYL = size;
    else PickXL = size;
    // The dragged side follows fully, the centre by half.
    const float xd = useY ? 0 : d, yd = useY ? d : 0;
    // One row for each handle 11 to 14: the dragged side's three points first, then the two
    // neighbouring handles, which lie halfway along the adjoining sides. The mode indexes this
    // table, so no other value may come in.
    static const std::array<int, 5> kPoints[4] = {
        {1, 11, 2, 12, 14}, {2, 12, 3, 11, 13}, {4, 13, 3, 12, 14}, {4, 14, 1, 11, 13}};
    setFivePoints(xd, yd, kPoints[mode - 11]);
}

// Places points relative to their position at pick-up. The first three move by the full distance
// and then, after the halving, the fourth, the centre and the fifth by half, so the order of the
// entries matters. The opposite side is not touched and stays in place.
void SketchPresenter::setFivePoints(float xd, float yd, const std::array<int, 5>& p) {
    auto put = [&](int i, float ox, float oy) {
        t().SetDrawX(i, origX_[Slot(i)] + ox);
        t().SetDrawY(i, origY_[Slot(i)] + oy);
    };
    put(p[0], xd, yd);
    put(p[1], xd, yd);
    put(p[2], xd, yd);
    xd /= 2;
    yd /= 2;
    put(p[3], xd, yd);
    put(0, xd, yd);
    put(p[4], xd, yd);
}

// Ends a drag. If something moved, the working values are written to the body and the selection is
// dropped; after a mere click the body stays picked and can be grabbed by a handle.
void SketchPresenter::MouseUp(float, float) {
    if (t().GraphicMode == 5) {
        turnStarted_ = false;
        if (t().Moved == 1 && t().ValdFigur > 0) {
            CubeClass& b = arch_.Cube(t().ValdFigur);
            // The centre and the sides are stored with a step of 0.1, as set in Load, and the
            // angle with a step of 1.
            b.Xo = sketch::FormatCoordinate(t().DrawX(0), t().Udx);
            b.Yo = sketch::FormatCoordinate(t().DrawY(0), t().Udy);
            b.XL = sketch::FormatCoordinate(PickXL, t().Udx);
            b.YL = sketch::FormatCoordinate(PickYL, t().Udy);
            b.Angle = sketch::FormatCoordinate(PickAngle, 1);
            rebuild();
            if (s_.hooks.inputChanged) s_.hooks.changed("Graph_Menu");
            t().Moved = 0;
            t().ValdFigur = 0;
        }
        t().GraphicMode = 5;
    }
    t().Moved = 0;
    grabbed_ = false;
    timerWanted_ = false;
}

// Turns one body about the point (xm, ym): its own angle grows by the given degrees and its centre
// moves along a circle. A body 10 east of the point, turned by 90, ends up 10 south of it.
void SketchPresenter::Turn_MyCube(int index, double xm, double ym, double angle) {
    CubeClass& b = arch_.Cube(index);
    const double r = std::hypot(b.Xo - xm, b.Yo - ym);
    b.Angle = static_cast<float>(b.Angle + angle);
    // The body lies on the turning point, so its centre stays, and the division by r below would
    // have no meaning.
    if (r == 0) return;
    double phi = ArcCos((b.Xo - xm) / r);
    // The arc cosine covers only the upper half circle; a centre below the turning point needs the
    // negative angle.
    if (b.Yo < ym) phi = -phi;
    // Positive angles turn clockwise on the plan, as the bodies' own turn does.
    b.Xo = static_cast<float>(xm + r * std::cos(phi - RadOf(angle)));
    b.Yo = static_cast<float>(ym + r * std::sin(phi - RadOf(angle)));
}

// Turns the whole sketch by the typed degrees, clockwise for index 0 and the other way for any
// other index. Text that is no number counts as 0 degrees.
void SketchPresenter::Turnx(int index, const std::string& degrees) {
    const double theta = Degrees(degrees) * (index == 0 ? 1 : -1);
    if (arch_.CubeNr == 0) return;
    // About the mean of the bodies' centres: a turn leaves it in place, so
    // a turn back restores every body.
    double cx = 0, cy = 0;
    for (int i = 1; i <= arch_.CubeNr; ++i) {
        cx += arch_.Cube(i).Xo;
        cy += arch_.Cube(i).Yo;
    }
    cx /= arch_.CubeNr;
    cy /= arch_.CubeNr;
    // The mean has to be complete before the first body is turned, since each turn moves a centre.
    for (int i = 1; i <= arch_.CubeNr; ++i) Turn_MyCube(i, cx, cy, theta);
    rebuild();
    if (s_.hooks.inputChanged) s_.hooks.changed("Graph_Menu");
}

// Applies the difference between two settings of the angle control, so from 10 to 25 turns by 15,
// whatever angles the bodies already have. A picked body turns by itself; otherwise the whole
// sketch turns.
void SketchPresenter::TurnAngleChanged(int from, int to) {
    if (from == to || arch_.CubeNr == 0) return;
    const int sel = t().ValdFigur;
    if (sel > 0 && sel <= arch_.CubeNr) {
        CubeClass& b = arch_.Cube(sel);
        // With its own centre as the turning point the distance is 0, so only the body's angle
        // changes.
        Turn_MyCube(sel, b.Xo, b.Yo, to - from);
        rebuild();
        if (s_.hooks.inputChanged) s_.hooks.changed("Graph_Menu");
    } else {
        Turnx(0, std::to_string(to - from));
    }
}

// Adds a body at the end of the list; at the limit of kMaxCubes nothing happens and no change is
// reported.
void SketchPresenter::NewSquar() {
    if (arch_.CubeNr >= KD7ArchFile::kMaxCubes) return;
    if (s_.hooks.inputChanged) s_.hooks.changed("Graph_Menu");
    // The count is raised first, as it is also the new body's number: bodies are numbered from 1
    // without gaps.
    arch_.CubeNr = static_cast<std::int16_t>(arch_.CubeNr + 1);
    CubeClass& b = arch_.Cube(arch_.CubeNr);
    b.Nr = arch_.CubeNr;
    b.Name = (s_.text ? s_.text(4070) : std::string()) + " " + std::to_string(arch_.CubeNr);
    rebuild();
}

// Adds a copy of a body at the end of the list. An index outside 1 to the count, or a full list,
// leaves the sketch unchanged.
void SketchPresenter::CopyBody(int index) {
    if (index < 1 || index > arch_.CubeNr || arch_.CubeNr >= KD7ArchFile::kMaxCubes) return;
    if (s_.hooks.inputChanged) s_.hooks.changed("Graph_Menu");
    arch_.CubeNr = static_cast<std::int16_t>(arch_.CubeNr + 1);
    const std::int16_t nr = arch_.CubeNr;
    const std::string name = arch_.Cube(index).Name;
    arch_.Cube(index).CopyTo(arch_, nr);
    CubeClass& b = arch_.Cube(nr);
    // Number and name are set after the copy, so that the new body does not keep those of its
    // source; the source's name ends the new one.
    b.Nr = nr;
    b.Name = (s_.text ? s_.text(4070) : std::string()) + " " + std::to_string(nr) + " " +
             (s_.text ? s_.text(4099) : std::string()) + " " + name;
    rebuild();
}

// Asks first and returns false, with nothing changed, when the answer is no or the index names no
// body.
bool SketchPresenter::DeleteBody(int index) {
    if (index < 1 || index > arch_.CubeNr) return false;
    const CubeClass& b = arch_.Cube(index);
    const std::string q = (s_.text ? s_.text(4048) : std::string()) + std::to_string(index) + " " + b.Name +
                          (s_.text ? s_.text(4049) : std::string());
    if (!worded_.yes(q, s_.text ? s_.text(4050) : std::string(), false)) return false;
    if (s_.hooks.inputChanged) s_.hooks.changed("Graph_Menu");
    // Closes the gap by moving the later bodies down: of four bodies with the second deleted, 3
    // becomes 2 and 4 becomes 3. Each moved body brings its old number along, so Nr is set again.
    for (int i = index; i < arch_.CubeNr; ++i) {
        arch_.SetCube(i, arch_.Cube(i + 1));
        arch_.Cube(i).Nr = static_cast<std::int16_t>(i);
    }
    arch_.CubeNr = static_cast<std::int16_t>(arch_.CubeNr - 1);
    // The picked number may now mean another body, or none.
    t().ValdFigur = 0;
    t().GraphicMode = 0;
    rebuild();
    return true;
}

// The outline follows the working values, not the stored body, so it shows where a drag would put
// it.
std::array<std::array<double, 2>, 4> SketchPresenter::PickedOutline() const {
    const SketchTables& s = arch_.Sketch();
    const sketch::Footprint f = sketch::FootprintOf(s.DrawX(0), s.DrawY(0), PickXL, PickYL, PickAngle);
    return f.p;
}

// Works out which part of the site the picture shows and how large picture and overview are.
// Without fill the width is given and the height follows from the site. With fill the picture
// takes the whole area, the site fits one direction exactly and scrolls in the other, so a metre
// is equally long both ways.
SketchPresenter::PlanLayout SketchPresenter::FitPlan(bool fill, int normalWidth, int areaWidth, int areaHeight,
                                               double scroll, int overviewSide) {
    const double w = arch_.Lot_Width > 0 ? arch_.Lot_Width : 100;
    const double l = arch_.Lot_Length > 0 ? arch_.Lot_Length : 62;
    const double hbk = l / w;
    t().HBK = static_cast<float>(hbk);
    PlanLayout p;
    p.fill = fill;
    p.x1 = w;
    p.y1 = l;
    if (!fill || areaWidth < 1 || areaHeight < 1) {
        p.width = std::max(1, normalWidth);
        p.height = std::max(1, static_cast<int>(std::lround(p.width * hbk)));
        return p;
    }
    p.width = areaWidth;
    p.height = areaHeight;
    // Above 1 when the site is relatively longer than the area.
    const double r = hbk / (static_cast<double>(areaHeight) / areaWidth);
    if (r > 1) {
        t().ScrollDirectionX = 0;
        t().ScrollValue = static_cast<float>((1 - 1 / r) * l);
    } else {
        // The length fits and the width scrolls: in an area of 800 by 800 the ratio is 0.62, so 62
        // of the 100 metres show and 38 remain. At a ratio of exactly 1 nothing remains.
        t().ScrollDirectionX = 1;
        t().ScrollValue = static_cast<float>((1 - r) * w);
    }
    p.scrollDirectionX = t().ScrollDirectionX;
    p.scrollValue = t().ScrollValue;
    p.scrollMax = static_cast<int>(std::lround(p.scrollValue));
    // The bar's whole metres: its end reaches the site's end.
    p.scroll = scroll >= p.scrollMax ? p.scrollValue : std::clamp(scroll, 0.0, static_cast<double>(p.scrollValue));
    if (p.scrollDirectionX == 0) {
        p.y0 = p.scroll;
        p.y1 = p.scroll + l - p.scrollValue;
    } else {
        p.x0 = p.scroll;
        p.x1 = p.scroll + w - p.scrollValue;
    }
    // The overview has the site's proportions, its longer side given.
    if (hbk > 1) {
        p.overviewHeight = overviewSide;
        p.overviewWidth = std::max(1, static_cast<int>(std::lround(overviewSide / hbk)));
    } else {
        p.overviewWidth = overviewSide;
        p.overviewHeight = std::max(1, static_cast<int>(std::lround(overviewSide * hbk)));
    }
    return p;
}

// Draws the whole site small, with a red frame round the part that the layout shows. The bodies
// come from their stored values, so one being dragged stays at its old place here until release.
void SketchPresenter::DrawOverview(DrawingSurface& pic, const PlanLayout& layout) {
    const float w = arch_.Lot_Width > 0 ? arch_.Lot_Width : 100;
    const float l = arch_.Lot_Length > 0 ? arch_.Lot_Length : 62;
    // The top is given as the site's length and the bottom as 0, so y grows upwards, as on the
    // main plan.
    pic.setScale(0, l, w, 0);
    pic.setBackColour(RGB(255, 255, 255));
    pic.clear();
    pic.setLineWidth(1);
    pic.setForeColour(RGB(0, 0, 0));
    for (int i = 1; i <= arch_.CubeNr; ++i) {
        const CubeClass& b = arch_.Cube(i);
        const sketch::Footprint f = sketch::FootprintOf(b.Xo, b.Yo, b.XL, b.YL, b.Angle);
        for (std::size_t k = 0; k < 4; ++k)
            pic.line(f.p[k][0], f.p[k][1], f.p[(k + 1) % 4][0], f.p[(k + 1) % 4][1]);
    }
    pic.setForeColour(RGB(255, 0, 0));
    pic.box(layout.x0, layout.y0, layout.x1, layout.y1);
}

// The point (x, y) is the middle of the head's base, and size is in plan units: with 10 the tip
// lies 4 above it and the shaft ends 5 below.
void DrawNorthArrow(DrawingSurface& pic, double x, double y, double size, std::int32_t colour) {
    const double s = size;
    pic.setForeColour(colour);
    pic.setLineWidth(1);
    // The head, its base and the shaft, pointing up the plan (north).
    pic.line(x - s / 10, y, x, y + s / 2.5);
    pic.line(x + s / 10, y, x, y + s / 2.5);
    pic.line(x - s / 10, y, x - s / 20, y);
    pic.line(x + s / 10, y, x + s / 20, y);
    pic.line(x - s / 20, y, x - s / 20, y - s / 2);
    pic.line(x + s / 20, y, x + s / 20, y - s / 2);
    pic.line(x + s / 20, y - s / 2, x - s / 20, y - s / 2);
    // The letter grows with the arrow, within what a screen shows readably.
    SurfaceFont f;
    // A size of 10 gives 20; below 3 the letter stays at 6, and above 24 at 48. The font must be
    // set before the width is measured for centring.
    f.size = std::clamp(2 * s, 6.0, 48.0);
    pic.setFont(f);
    pic.printAt(x - pic.textWidth("N") / 2, y + s / 4 - 1.5 * pic.textHeight("N"), "N", colour);
}

void SketchPresenter::DrawAll(DrawingSurface& pic) {
    PlanLayout whole;
    whole.x1 = arch_.Lot_Width > 0 ? arch_.Lot_Width : 100;
    whole.y1 = arch_.Lot_Length > 0 ? arch_.Lot_Length : 62;
    DrawAll(pic, whole);
}

// Draws from back to front: background, grid, north arrow, bodies and last the outline of a
// dragged body. The scale must be set first, since all that follows is given in site metres.
void SketchPresenter::DrawAll(DrawingSurface& pic, const PlanLayout& layout) {
    const float w = arch_.Lot_Width > 0 ? arch_.Lot_Width : 100;
    const float l = arch_.Lot_Length > 0 ? arch_.Lot_Length : 62;
    pic.setScale(layout.x0, layout.y1, layout.x1, layout.y0);
    pic.setBackColour(RGB(255, 255, 255));
    pic.clear();
    // A grid distance of 0 or less turns the grid off.
    if (arch_.Lot_GridDraw > 0) DrawGrid(pic, 0, w, 0, l);
    DrawNorthArrow(pic, 0.1 * w, 0.9 * l, 0.1 * w, RGB(0, 0, 0));
    // While a body is dragged it shows only as its outline where it goes.
    const bool dragged = t().GraphicMode == 5 && t().ValdFigur > 0 && t().Moved == 1;
    HandleUnits bodies(pic);
    for (int i = 1; i <= arch_.CubeNr; ++i)
        if (!(dragged && i == t().ValdFigur))
            arch_.Cube(i).DrawRecs(t(), bodies, i == t().ValdFigur ? 1 : 0, RGB(0, 0, 0));
    if (dragged) {
        const auto c = PickedOutline();
        pic.setForeColour(RGB(0, 0, 0));
        pic.setLineWidth(2);
        pic.setLineStyle(LineStyle::Dash);
        pic.circle(t().DrawX(0), t().DrawY(0), 0.3);
        for (int k = 0; k < 4; ++k)
            pic.line(c[static_cast<std::size_t>(k)][0], c[static_cast<std::size_t>(k)][1],
                     c[static_cast<std::size_t>((k + 1) % 4)][0], c[static_cast<std::size_t>((k + 1) % 4)][1]);
        // The surface keeps its pen between calls, so the dashes and the double width are taken
        // back for whatever is drawn next.
        pic.setLineStyle(LineStyle::Solid);
        pic.setLineWidth(1);
    }
}

void SketchPresenter::DrawGrid(DrawingSurface& pic, double minX, double maxX, double minY, double maxY) const {
    // Whole metres; a grid finer than half a metre keeps its own step.
    double step = RoundHalfEven(arch_.Lot_GridDraw);
    if (!(step > 0)) step = arch_.Lot_GridDraw;
    // A step of 0 would make the loop below endless.
    if (!(step > 0)) return;
    const int thick = arch_.Lot_GridDrawThick;
    pic.setForeColour(RGB(224, 224, 224));
    // With thick lines the plan's two edges are thick too; counting the first
    // line as 0, lines thick, 2 thick, … are (line 0 alone when thick is 0).
    const auto lines = [&](double from, double to, const auto& draw) {
        // A negative thickness count means no thick lines at all.
        if (thick >= 0) {
            pic.setLineWidth(3);
            draw(from);
        }
        int c = thick;
        // The small margin keeps the last line when repeated adding of a step such as 0.1 ends
        // slightly above the edge.
        for (double v = RoundHalfEven(from); v <= RoundHalfEven(to) + 1e-6; v += step) {
            if (thick >= 0 && c == 0) {
                c = thick;
                pic.setLineWidth(3);
            } else {
                pic.setLineWidth(1);
            }
            draw(v);
            --c;
        }
    };
    lines(minX, maxX, [&](double x) { pic.line(x, minY, x, maxY); });
    lines(minY, maxY, [&](double y) { pic.line(minX, y, maxX, y); });
    pic.setLineWidth(1);
}

namespace {
constexpr const char* kSketchFilter = "KD7 drawings (*.kd7_graph)|*.kd7_graph|All files (*.*)|*.*";
}

// Reads a sketch chosen by the user into the drawing. It returns false when the question about
// unsaved changes or the file dialog is cancelled, both before anything is read, and when reading
// fails.
bool SketchPresenter::OpenSketchFile() {
    if (s_.askSaveChanges && !s_.askSaveChanges()) return false;
    FileChoice c;
    c.mode = FileChoice::Mode::Open;
    c.title = s_.text ? s_.text(220) : std::string();
    c.filter = TextOrDefault(s_.text, 11782, kSketchFilter);
    c.suggestedName = "*.kd7_graph";
    const auto file = worded_.chooseFile(c);
    if (!file) return false;
    worded_.busyPointer(true);
    std::string why;
    const bool read = LoadSketchFile(*file, arch_, worded_, s_.text, &why);
    // The normal pointer comes back before the result is looked at, so a failure message is not
    // shown under the busy pointer.
    worded_.busyPointer(false);
    if (!read) {
        worded_.message((s_.text ? s_.text(8851) : std::string()) + " " + file->filename().string() +
                            (why.empty() ? std::string() : "\n" + why),
                        "KD7", MessageIcon::Warning);
        return false;
    }
    Load();
    if (s_.hooks.inputChanged) s_.hooks.changed("Graph_Menu");
    return true;
}

// Returns false on a cancelled dialog and on a failed write; the latter is logged and shown with
// the full path.
bool SketchPresenter::SaveSketchFile() {
    FileChoice c;
    c.mode = FileChoice::Mode::Save;
    c.title = s_.text ? s_.text(8854) : std::string();
    c.filter = TextOrDefault(s_.text, 11782, kSketchFilter);
    c.suggestedName = "Skiss.kd7_graph";
    auto file = worded_.chooseFile(c);
    if (!file) return false;
    // Only a name without any extension gets one: "house" becomes "house.kd7_graph", while
    // "house.v2" stays as typed.
    if (!file->has_extension()) file->replace_extension(".kd7_graph");
    try {
        WriteSketchFile(*file, arch_);
    } catch (const std::exception& e) {
        worded_.logError("Graph_Menu.SaveSketchFile", e.what());
        worded_.message((s_.text ? s_.text(8855) : std::string()) + " " + file->string(), "KD7", MessageIcon::Warning);
        return false;
    }
    // Writing the section lays the sketch out anew: the editor's state follows.
    Load();
    return true;
}

// Splits the description into pages of exactly 40 lines, the last one filled up with empty lines.
// The title names the number of pages when there is more than one.
SketchPresenter::DescriptionPages SketchPresenter::PaginateDescription(const std::vector<std::string>& lines,
                                                                const std::string& title,
                                                                const std::string& pagesTitle) {
    constexpr std::size_t kLines = 40;
    DescriptionPages d;
    const std::size_t n = lines.size();
    // 40 lines make one page, 41 give 40 / 40 + 1 = 2 and 80 give 79 / 40 + 1 = 2. No lines still
    // make one blank page.
    const std::size_t pages = n <= kLines ? 1 : (n - 1) / kLines + 1;
    d.title = pages > 1 ? FilledText(pagesTitle, {title, std::to_string(pages)}) : title;
    for (std::size_t p = 0; p < pages; ++p) {
        std::vector<std::string> page(kLines);
        for (std::size_t j = 0; j < kLines && p * kLines + j < n; ++j) page[j] = lines[p * kLines + j];
        d.pages.push_back(std::move(page));
    }
    return d;
}

SketchPresenter::DescriptionPages SketchPresenter::Description() {
    std::vector<std::string> lines;
    const int n = Printme(arch_, lines, ModelContext{worded_, s_.text});
    // Cuts the list to the count that Printme returned; a negative count gives an empty
    // description.
    lines.resize(static_cast<std::size_t>(std::max(0, n)));
    return PaginateDescription(lines, s_.text ? s_.text(7102) : std::string(),
                               TextOrDefault(s_.text, 13890, "%1, %2sidor"));
}

// Prints at positions given in centimetres, with cm as the number of surface units in one. The
// result is false when a further page cannot be started or the document cannot be ended.
bool SketchPresenter::PrintDescription(const DescriptionPages& d, DrawingSurface& page, double cm) {
    for (std::size_t p = 0; p < d.pages.size(); ++p) {
        if (p > 0 && !page.newPage()) return false;
        page.setFont(SurfaceFont{"Arial", 14, true, false, false});
        page.printAt(3 * cm, 2 * cm, d.title, RGB(0, 0, 0));
        page.setFont(SurfaceFont{"Arial", 10, false, false, false});
        // The first line lies at 7 + 0.4 - 4 = 3.4 cm and the fortieth at 19 cm.
        for (std::size_t j = 0; j < d.pages[p].size(); ++j)
            page.printAt(3 * cm, (7 + 0.4 * static_cast<double>(j + 1) - 4) * cm, d.pages[p][j], RGB(0, 0, 0));
    }
    return page.endDocument();
}

// Sorts a stored figure into the class whose figure is nearest: (2000000 + 500000) / 2 is 1250000
// and (500000 + 100000) / 2 is 300000. Both limits themselves belong to class 1.
int SketchPresenter::MassClass(float v) {
    // The midpoints between the three class figures.
    if (v > 1250000) return 0;
    if (v >= 300000) return 1;
    return 2;
}

// The figure for a class, as text for the options box. Each of the three figures leads back to its
// own class in MassClass, and an unknown class gets the middle one.
const char* SketchPresenter::MassFigure(int massClass) {
    switch (massClass) {
        case 0: return "2000000";
        case 2: return "100000";
        default: return "500000";
    }
}

SketchPresenter::SketchOptions SketchPresenter::OpenOptions(const NumericInputContext& numbers) {
    // Opening changes nothing: the project counts as changed when OK stores.
    const std::string sign = numbers.decimalSign.empty() ? "." : numbers.decimalSign;
    auto text = [&sign](float v) { return GeneralText(v, sign[0]); };
    SketchOptions o;
    o.lotLength = text(arch_.Lot_Length);
    o.lotWidth = text(arch_.Lot_Width);
    o.lotAngle = text(arch_.Lot_Direction);
    o.grid = text(arch_.Lot_Grid);
    o.gridDraw = text(arch_.Lot_GridDraw);
    o.gridDrawThick = std::to_string(arch_.Lot_GridDrawThick);
    o.lockValues = arch_.GraphicRights == 1;
    o.mass = MassClass(input_.Lv_MaxStoreEffekt);
    // This is the class's figure, not the value the project holds, which is why ApplyOptions
    // stores it only when the mass was actually chosen.
    o.fleffekt = MassFigure(o.mass);
    // The leakage as the project holds it, so that OK keeps it.
    o.leaking = text(input_.Bv_Leaking);
    o.leakfakt = text(input_.Bv_Leaking2);
    return o;
}

// Reads and checks all boxes before it stores the first value, so a false return leaves drawing
// and project as they were, with the dialog's texts still to be corrected.
bool SketchPresenter::ApplyOptions(const SketchOptions& o, const NumericInputContext& numbers) {
    // Each box is named by its label's text, as the window shows it.
    const std::pair<const std::string*, int> boxes[] = {
        {&o.lotLength, 3553}, {&o.lotWidth, 3554}, {&o.lotAngle, 3558}, {&o.grid, 3548},  {&o.gridDraw, 3549},
        {&o.gridDrawThick, 16490}, {&o.fleffekt, 16010}, {&o.leaking, 366}, {&o.leakfakt, 367}};
    // In the order of the boxes above: 0 length, 1 width, 2 direction, 3 grid, 4 drawn grid, 5
    // thick lines, 6 mass, 7 and 8 the two leakages. The code below picks the values by these
    // positions.
    double v[9] = {};
    for (std::size_t k = 0; k < 9; ++k) {
        const auto n = Global::LocaleNumber(*boxes[k].first, numbers);
        if (!n || !std::isfinite(*n)) {
            const auto said = [this](int t) { return s_.text ? s_.text(t) : std::string(); };
            worded_.message(said(9600) + " " + said(boxes[k].second) + ": " + *boxes[k].first,
                          "KD7", MessageIcon::Warning);
            return false;
        }
        v[k] = *n;
    }
    // Written as a negation, so that anything not above 0 is refused.
    if (!(v[0] > 0) || !(v[1] > 0)) {
        // The plan is fitted by both lengths: a plot without extent cannot be drawn.
        worded_.message(std::string(s_.text ? s_.text(9601) : std::string()), "KD7", MessageIcon::Warning);
        return false;
    }
    // The leakage and the heat-storage figure within the bounds the project
    // reader reads them within: a saved project holding one beyond them
    // could not be opened again.
    {
        const StoredBounds bounded{s_.text, &worded_,
                                   numbers.decimalSign.empty() ? '.' : numbers.decimalSign[0], "KD7"};
        const auto said = [this](int t, const char* fallback) { return TextOrDefault(s_.text, t, fallback); };
        if (!bounded.within("building.Bv_Leaking", said(366, "Luftläckage i byggnads stommen uttryckt i [oms/tim]"),
                            v[7]) ||
            (o.massChosen && !bounded.within("building.Lv_MaxStoreEffekt", said(16010, "Inre massa"), v[6])))
            return false;
    }
    arch_.GraphicRights = o.lockValues ? 1 : 0;
    // Rounded to a whole number and limited to what 16 bits hold, as a larger number would not
    // survive the conversion.
    arch_.Lot_GridDrawThick = static_cast<std::int16_t>(std::clamp(std::lround(v[5]), -32768L, 32767L));
    arch_.Lot_GridDraw = static_cast<float>(v[4]);
    arch_.Lot_Grid = static_cast<float>(v[3]);
    arch_.Lot_Length = static_cast<float>(v[0]);
    arch_.Lot_Width = static_cast<float>(v[1]);
    arch_.Lot_Direction = static_cast<float>(v[2]);
    // Bodies beyond the plot are moved back, never resized.
    for (int i = 1; i <= arch_.CubeNr; ++i) {
        CubeClass& b = arch_.Cube(i);
        // The corners are needed because a turned body reaches further than half its side: a 10 by
        // 10 body at 45 degrees reaches about 7.07 from its centre.
        double maxX = -1e30, maxY = -1e30;
        for (const auto& p : sketch::FootprintOf(b.Xo, b.Yo, b.XL, b.YL, b.Angle).p) {
            maxX = std::max(maxX, p[0]);
            maxY = std::max(maxY, p[1]);
        }
        if (maxX > arch_.Lot_Width) b.Xo = arch_.Lot_Width - b.XL;
        if (maxY > arch_.Lot_Length) b.Yo = arch_.Lot_Length - b.YL;
    }
    input_.Bv_Leaking = static_cast<float>(v[7]);
    // The leakage at 20 K, and the factor by which it grows with the root
    // of the temperature difference.
    input_.Bv_Leaking2 = static_cast<float>(v[8]);
    // The percentage per root of a degree that leads from the first leakage to the second at 20 K:
    // 0.5 and 0.6 give 100 * 0.2 / 4.472, about 4.47. A first leakage of 0.01 or less gives 0, as
    // the quotient would be meaningless or undefined.
    input_.Bv_Leakfakt = std::fabs(input_.Bv_Leaking) > 0.01f
                             ? static_cast<float>(100.0 * (v[8] / input_.Bv_Leaking - 1) / std::sqrt(20.0))
                             : 0.0f;
    if (o.massChosen) input_.Lv_MaxStoreEffekt = static_cast<float>(v[6]);
    rebuild();
    // Reported after all values are stored and the sketch is rebuilt, so that the calculation
    // started next works with the new ones.
    s_.hooks.changed("OptionsGraf");
    s_.hooks.calculate();
    return true;
}

// Splits the calculated result between the facades, lets the user accept it and then writes it to
// the building input. Returns 1 when the input was written and 0 otherwise; StatusFlag keeps the
// answer, 1 accepted or 2 not.
int SketchPresenter::SetKD7_Data() {
    SketchTables& s = t();
    s.StatusFlag = 0;
    const float ex = s.HouseExtentX, ey = s.HouseExtentY;
    // The shares follow the house's extents: 12 by 8 gives 0.6 and 0.4. Without any extent each
    // gets half, which avoids dividing by 0.
    const float shareX = ex + ey == 0 ? 0.5f : ex / (ex + ey);
    const float shareY = ex + ey == 0 ? 0.5f : ey / (ex + ey);
    auto* calc = dynamic_cast<GraphResultClass*>(&s.Results(1));
    if (!calc) return 0;
    calc->SplitFasade(shareX, shareY, *calc, [](int k) { return sketch::NormToKD7(k); });
    // The acceptance works on a copy of the revised summary: a cancel
    // leaves the stored one (filed with the drawing) as it was.
    GraphResultClass rev;
    if (auto* kept = dynamic_cast<GraphResultClass*>(s.Rev.get())) rev = *kept;
    // Without an acceptance hook the answer counts as a cancel, so nothing is transferred unasked.
    const int answer = s_.accept ? s_.accept(*calc, rev) : 2;
    s.StatusFlag = static_cast<std::int16_t>(answer == 1 ? 1 : 2);
    if (s.StatusFlag == 2) return 0;
    // The accepted summary is stored as a copy of its own, before the transfer works with the
    // local one.
    s.Rev = std::make_unique<GraphResultClass>(rev);
    rev.SetKD7_Data(input_);
    return 1;
}

// Calculates the sketch and offers the result for transfer. It returns 1 only when the input was
// written and the project's own calculation started; an empty sketch, a stopped calculation, a
// cancel or an exception gives 0.
int SketchPresenter::Calculate() {
    try {
        if (arch_.CubeNr == 0) return 0;
        SketchTables& s = t();
        // Puts a result object of the right type in place when there is none, which the unchecked
        // cast on the next line relies on.
        if (!dynamic_cast<GraphResultClass*>(&s.Results(1))) s.SetResults(1, std::make_unique<GraphResultClass>());
        auto& calc = static_cast<GraphResultClass&>(s.Results(1));
        const std::string why = sketch::CalcSketch(arch_, calc, worded_);
        if (!why.empty()) return 0;
        if (SetKD7_Data() != 1) return 0;
        // Reached after acceptance only, so a cancelled transfer does not mark the project as
        // changed.
        s_.hooks.changed("Grafisk meny 1");
        s_.hooks.calculate();
        return 1;
    } catch (const std::exception& e) {
        // A failure is a message and the editor stays; the input is left
        // as far as the transfer got, which is not at all before it.
        worded_.logError("Graph_Menu.Calculate", e.what());
        worded_.message(std::string(s_.text ? s_.text(8850) : std::string()) + " " + e.what(), "KD7",
                      MessageIcon::Warning);
        return 0;
    }
}

}  // namespace kd7
