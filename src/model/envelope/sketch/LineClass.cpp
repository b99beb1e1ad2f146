/*
 * Keeps the lines of the sketch consistent while they are made, split, removed and compared with
 * the lines of other bodies. Lines, points and facades refer to each other by number through
 * SketchTables, so a change of P1 or P2 must go together with a change in the points' lists of
 * line owners. Coordinates live in the points and are cached in the line; Set_myPrimValues has to
 * run after an end changes and before Xv, Yv, Vinkelfak, Drawline or InsideCube use the cache.
 * LineStyle sorts lines by direction, and LineSherPoints uses that to pick a split routine.
 */
#include "model/envelope/sketch/LineClass.h"
#include "model/envelope/sketch/SketchHelpers.h"

#include "model/envelope/sketch/CubeClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchTables.h"
#include "model/envelope/sketch/TrigmetricLines.h"
#include "platform/DrawingSurface.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

#include <cmath>

namespace kd7 {

namespace {
// Levels count from 1 but the vectors from 0, so a bad level is reported before an index is formed
// from it.
void CheckLevel(int level) {
    if (level < 1 || level > 999) SubscriptOutOfRange();
}
void CheckSide(int side) {
    if (side < 1 || side > 4) SubscriptOutOfRange();
}
// Lays the sides out one after another, 999 levels each: side 1 level 1 is entry 0, side 2 level 1
// is entry 999, and side 4 level 999 is entry 3995, the last of the 4 * 999 made in
// SetExposedArea.
std::size_t AreaIndex(int side, int level) { return static_cast<std::size_t>((side - 1) * 999 + (level - 1)); }
}  // namespace

LineClass::LineClass(const LineClass& other) { *this = other; }

// Written out by hand because the two unique_ptr members cannot be copied by default. A field
// added to the class must be added here too, or copies silently miss it.
LineClass& LineClass::operator=(const LineClass& other) {
    if (this == &other) return *this;
    XCenter = other.XCenter;
    YCenter = other.YCenter;
    Removed = other.Removed;
    Nr = other.Nr;
    P1 = other.P1;
    P2 = other.P2;
    EditMark = other.EditMark;
    EditMark2 = other.EditMark2;
    X1 = other.X1;
    X2 = other.X2;
    Y1 = other.Y1;
    Y2 = other.Y2;
    Xmax = other.Xmax;
    Ymax = other.Ymax;
    Xmin = other.Xmin;
    Ymin = other.Ymin;
    XmaxP = other.XmaxP;
    YmaxP = other.YmaxP;
    XminP = other.XminP;
    YminP = other.YminP;
    MidX = other.MidX;
    MidY = other.MidY;
    Spare1 = other.Spare1;
    Length = other.Length;
    Spare2 = other.Spare2;
    SetNr = other.SetNr;
    SetA = other.SetA;
    SetB = other.SetB;
    owner_ = other.owner_;
    // The table itself is duplicated, so writing to the copy leaves the source alone. A source
    // without a table also drops the one held here.
    exposedArea_ = other.exposedArea_ ? std::make_unique<std::vector<float>>(*other.exposedArea_) : nullptr;
    heightRef_ = other.heightRef_ ? std::make_unique<std::vector<std::int16_t>>(*other.heightRef_) : nullptr;
    return *this;
}

// A line that never got an area reads as 0 everywhere, but the subscripts are checked even then.
float LineClass::ExposedArea(int side, int level) const {
    CheckSide(side);
    CheckLevel(level);
    return exposedArea_ ? (*exposedArea_)[AreaIndex(side, level)] : 0.0f;
}
void LineClass::SetExposedArea(int side, int level, float value) {
    CheckSide(side);
    CheckLevel(level);
    if (!exposedArea_) exposedArea_ = std::make_unique<std::vector<float>>(4 * 999, 0.0f);
    (*exposedArea_)[AreaIndex(side, level)] = value;
}
std::int16_t LineClass::HeightRef(int level) const {
    CheckLevel(level);
    return heightRef_ ? (*heightRef_)[static_cast<std::size_t>(level - 1)] : 0;
}

// The choice of end dates from the last Set_myPrimValues, while the coordinate is read from the
// point at the time of the call.
float LineClass::XmaxY(SketchTables& t) const { return t.Punkt(XmaxP).Y; }
float LineClass::XminY(SketchTables& t) const { return t.Punkt(XminP).Y; }
float LineClass::YmaxX(SketchTables& t) const { return t.Punkt(XmaxP).x; }
float LineClass::YminX(SketchTables& t) const { return t.Punkt(XminP).x; }
// Read from the point and not from X1, so the value is current even when the cache has not been
// renewed.
float LineClass::P1_X(SketchTables& t) const { return t.Punkt(P1).x; }
float LineClass::P1_Y(SketchTables& t) const { return t.Punkt(P1).Y; }
float LineClass::P2_X(SketchTables& t) const { return t.Punkt(P2).x; }
float LineClass::P2_Y(SketchTables& t) const { return t.Punkt(P2).Y; }

// Gives 0 when p is not an end of this line; SetAllConnectionsOnaLine tests for that.
std::int16_t LineClass::OtherPunkt(std::int16_t p) const {
    if (p == P1) return P2;
    if (p == P2) return P1;
    return 0;
}

float LineClass::Xv(SketchTables& t, double y) const {
    if (y >= Ymax) return Xmax;
    if (y <= Ymin) return Xmin;
    // A height span this small would make the divisor below nearly zero, so no interpolation is
    // tried.
    if (std::fabs(Ymax - Ymin) < 0.01f) return Xmax;
    // The ends are picked by their Y, not by their X, so falling lines come out right too: from
    // (0, 10) to (10, 0) at y = 4, xa is 10 and xb is 0, giving 10 - 10 * 4 / 10 = 6.
    const double xa = t.Punkt(YminP).x;
    const double xb = t.Punkt(YmaxP).x;
    return static_cast<float>(xa + (xb - xa) * (y - Ymin) / (Ymax - Ymin));
}

float LineClass::Yv(SketchTables& t, double x) const {
    if (x >= Xmax) return Ymax;
    if (x <= Xmin) return Ymin;
    if (std::fabs(Xmax - Xmin) < 0.01f) return Ymax;
    const double ya = t.Punkt(XminP).Y;
    const double yb = t.Punkt(XmaxP).Y;
    return static_cast<float>(ya + (yb - ya) * (x - Xmin) / (Xmax - Xmin));
}

// Stores the three values and measures the line from its points, not from the cache. XCenter and
// YCenter are renewed here; Set_myPrimValues fills MidX and MidY instead.
void LineClass::SetLine(SketchTables& t, double a, double b, double c) {
    SetNr = CInt(a);
    SetA = CSng(b);
    SetB = CSng(c);
    const PointClass& p1 = t.Punkt(P1);
    const PointClass& p2 = t.Punkt(P2);
    const double dx = static_cast<double>(p1.x) - p2.x;
    const double dy = static_cast<double>(p1.Y) - p2.Y;
    Length = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    XCenter = (p1.x + p2.x) / 2;
    YCenter = (p1.Y + p2.Y) / 2;
}

// Ratio of the line's length to its extent along x (sides 1 and 3) or y (sides 2 and 4). With
// extents 3 and 4 and length 5, side 1 gives about 1.67 and side 2 gives 1.25. An extent of 0
// gives 1 instead of a division by zero.
std::optional<double> LineClass::Vinkelfak(int side) const {
    const float dx = static_cast<float>(std::fabs(X1 - X2));
    const float dy = static_cast<float>(std::fabs(Y1 - Y2));
    if (side == 1 || side == 3) return dx == 0 ? 1.0 : static_cast<double>(Length / dx);
    if (side == 2 || side == 4) return dy == 0 ? 1.0 : static_cast<double>(Length / dy);
    return std::nullopt;
}

bool LineClass::SameAsLineNr(SketchTables& t, std::int16_t line) const {
    const LineClass& o = t.Streck(line);
    return SameAsP(o.P1, o.P2);
}

// Without a drawing behind the tables there is no body to look in, and the answer is false.
bool LineClass::InsideCubeNr(SketchTables& t, std::int16_t body) const {
    KD7ArchFile* arch = t.Arch();
    if (!arch) return false;
    return InsideCube(t, arch->Cube(body));
}

// A line on the body's own outline does not count as inside it. For other bodies only the cached
// midpoint is tested, so a line that merely pokes into the body with one end is not inside.
bool LineClass::InsideCube(SketchTables& t, const CubeClass& body) const {
    if (body.Nr == t.Fasade(owner_).OwnerCube) return false;
    return body.InSideMe(t, MidX, MidY);
}

// Keeps the last match, so the highest-numbered touching line of the same body wins; -1 means
// none. Passing the first answer as except yields the next one, and 0 excludes nothing because
// numbers start at 1.
std::int16_t LineClass::ConnectLine(SketchTables& t, std::int16_t except) const {
    const std::int16_t f = t.Fasade(owner_).OwnerCube;
    std::int16_t found = -1;
    for (int i = 1; i <= t.StreckNr; ++i) {
        if (i == except || i == Nr) continue;
        const LineClass& other = t.Streck(i);
        if (t.Fasade(other.owner_).OwnerCube == f && ConnectionLine(t, static_cast<std::int16_t>(i)))
            found = static_cast<std::int16_t>(i);
    }
    return found;
}

// Lines connect by sharing a point number; two points with equal coordinates but different numbers
// do not connect them.
bool LineClass::ConnectionLine(SketchTables& t, std::int16_t line) const {
    const LineClass& o = t.Streck(line);
    return ConnectionLineP(o.P1, o.P2);
}

// Returns the new line's number, or 0 without making anything when both ends are the same point.
std::int16_t LineClass::AddNewLine(SketchTables& t, UserDialogs& ui, std::int16_t owner, std::int16_t a, std::int16_t b) {
    if (a == b) return 0;
    // Checked before the count is raised, so that StreckNr does not run past the table.
    NumberedTable<LineClass>::Check(t.StreckNr + 1);
    const std::int16_t n = static_cast<std::int16_t>(t.StreckNr + 1);
    t.StreckNr = n;
    LineClass& line = t.Streck(n);
    line.SetOwner(owner);
    line.P1 = a;
    line.P2 = b;
    t.Punkt(a).AddLineOwner(n, t, ui);
    t.Punkt(b).AddLineOwner(n, t, ui);
    // Comes last because the cached values are worked out from P1 and P2; the line is fetched
    // again by its number.
    t.Streck(n).Set_myPrimValues(t, ui);
    return n;
}

std::int16_t LineClass::SplitMeInTwoLineXY(SketchTables& t, UserDialogs& ui, float x, float y) {
    const std::int16_t q = PointClass::AddNewLinePunkt(t, ui, Nr, x, y);
    // With Katastrof set, the line is left whole and the new point is not used as a cut.
    if (t.Katastrof != 0) return 0;
    return SplitMeInTwoLinePost(t, ui, q);
}

std::int16_t LineClass::SplitMeInTwoLineP(SketchTables& t, UserDialogs& ui, std::int16_t q) {
    t.Punkt(q).AddLineOwner(Nr, t, ui);
    return SplitMeInTwoLinePost(t, ui, q);
}

std::int16_t LineClass::SplitMeInTwoLinePost(SketchTables& t, UserDialogs& ui, std::int16_t q) {
    if (q == P1 || q == P2) return 0;
    const std::int16_t oldP2 = P2;
    t.AddStreck(ui, owner_, q, oldP2);
    // The old end now belongs to the new line, so this line's number is taken off its list before
    // P2 moves.
    t.Punkt(oldP2).RemoveLineOwner(Nr);
    P2 = q;
    Set_myPrimValues(t, ui);
    return 0;
}

void LineClass::Drawline(DrawingSurface& picture, std::int32_t colour) const {
    picture.setForeColour(colour);
    picture.line(X1, Y1, X2, Y2);
}

namespace {
// The ends themselves do not count, and a and b may come in either order. When a equals b nothing
// is between them.
bool Strict(float v, float a, float b) { return (a < v && v < b) || (b < v && v < a); }
bool OnOrIn(float v, float a, float b) { return (a <= v && v <= b) || (b <= v && v <= a); }
}  // namespace

// This and the tests below look at one coordinate only: for a line from (0, 0) to (10, 10), the
// point (5, 99) passes InLine_X although it is far from the line.
bool LineClass::InLine_Xvalue(SketchTables& t, float v) const { return Strict(v, P1_X(t), P2_X(t)); }
bool LineClass::InLine_X(SketchTables& t, std::int16_t p) const { return InLine_Xvalue(t, t.Punkt(p).x); }
bool LineClass::InLineAndOn_Xvalue(SketchTables& t, float v) const { return OnOrIn(v, P1_X(t), P2_X(t)); }
bool LineClass::InLineAndOn_X(SketchTables& t, std::int16_t p) const { return InLineAndOn_Xvalue(t, t.Punkt(p).x); }
bool LineClass::InLine_Yvalue(SketchTables& t, float v) const { return Strict(v, P1_Y(t), P2_Y(t)); }
bool LineClass::InLine_Y(SketchTables& t, std::int16_t p) const { return InLine_Yvalue(t, t.Punkt(p).Y); }
bool LineClass::InLineAndOn_Yvalue(SketchTables& t, float v) const { return OnOrIn(v, P1_Y(t), P2_Y(t)); }
bool LineClass::InLineAndOn_Y(SketchTables& t, std::int16_t p) const { return InLineAndOn_Yvalue(t, t.Punkt(p).Y); }

// Codes: 0 oblique, 1 vertical, 2 horizontal, -99 a line without extent, which is also reported to
// the user. The point test must come first, since such a line would otherwise pass as vertical.
std::int16_t LineClass::LineStyle(SketchTables& t, UserDialogs& ui) const {
    const float dx = std::fabs(P1_X(t) - P2_X(t));
    const float dy = std::fabs(P1_Y(t) - P2_Y(t));
    if (dx < 0.00001f && dy < 0.00001f) {
        sketch::Tell(ui, 11147, "Line %1 seems to be a point.", {NumberText(Nr)});
        return -99;
    }
    // Spans beyond 1e35 get codes above 2, which LineSherPoints refuses to split.
    if (dx < 0.00001f) return dy > 1e35f ? 3 : 1;
    if (dy < 0.00001f) return dx > 1e35f ? 4 : 2;
    if (dx > 1e35f) return dy > 1e35f ? 12 : 10;
    return dy > 1e35f ? 11 : 0;
}

void LineClass::Set_myPrimValues(SketchTables& t, UserDialogs& ui) {
    // Compares point numbers, not positions: two different points in the same place take the
    // normal path below and get length 0 without a message.
    if (P1 == P2) {
        ui.message("This line is a point! (Light Error)", {}, MessageIcon::None);
        const PointClass& p = t.Punkt(P1);
        X1 = X2 = p.x;
        Y1 = Y2 = p.Y;
        Xmax = Xmin = MidX = p.x;
        Ymax = Ymin = MidY = p.Y;
        XmaxP = XminP = YmaxP = YminP = P1;
        Length = 0;
        return;
    }
    const PointClass& a = t.Punkt(P1);
    X1 = a.x;
    Y1 = a.Y;
    const PointClass& b = t.Punkt(P2);
    X2 = b.x;
    Y2 = b.Y;
    // On a tie P1 becomes the max end and P2 the min end, so a vertical line still has two
    // different end numbers in XmaxP and XminP.
    if (X1 >= X2) {
        Xmax = static_cast<float>(X1);
        Xmin = static_cast<float>(X2);
        XmaxP = P1;
        XminP = P2;
    } else {
        Xmax = static_cast<float>(X2);
        Xmin = static_cast<float>(X1);
        XmaxP = P2;
        XminP = P1;
    }
    if (Y1 >= Y2) {
        Ymax = static_cast<float>(Y1);
        Ymin = static_cast<float>(Y2);
        YmaxP = P1;
        YminP = P2;
    } else {
        Ymax = static_cast<float>(Y2);
        Ymin = static_cast<float>(Y1);
        YmaxP = P2;
        YminP = P1;
    }
    MidX = static_cast<float>((X2 + X1) / 2);
    MidY = static_cast<float>((Y2 + Y1) / 2);
    Length = static_cast<float>(std::sqrt((Y2 - Y1) * (Y2 - Y1) + (X2 - X1) * (X2 - X1)));
}

// Only the facade that owns the line may detach it; another one gets a message and false. P1 and
// P2 keep their numbers afterwards, so searches by point must look at Removed as well.
bool LineClass::Remove(SketchTables& t, UserDialogs& ui, std::int16_t owner) {
    if (owner_ == owner) {
        t.Punkt(P1).RemoveLineOwner(Nr);
        t.Punkt(P2).RemoveLineOwner(Nr);
        owner_ = 0;
        Removed = true;
        return true;
    }
    ui.message("cant remove another Line myid=" + NumberText(owner_) + " demand from " + NumberText(owner), {},
                   MessageIcon::None);
    return false;
}

std::int16_t LineClass::LineSherPoints(SketchTables& t, UserDialogs& ui, std::int16_t otherNr) {
    LineClass& other = t.Streck(otherNr);
    // Lines that already share an end point need no split.
    if (P1 == other.P1 || P1 == other.P2 || P2 == other.P1 || P2 == other.P2) return 0;
    const std::int16_t mine = LineStyle(t, ui);
    const std::int16_t theirs = other.LineStyle(t, ui);
    const std::int16_t me = Nr;
    if (mine < 0 || mine > 2) {
        ui.message("Unhandebly error in LineSherPoints Me.Linestyle=" + NumberText(LineStyle(t, ui)), {},
                       MessageIcon::None);
        return 0;
    }
    if (theirs < 0 || theirs > 2) {
        if (mine == 2)
            ui.message("Unhandebly error in LineSherPoints " + NumberText(other.Nr) + ".Linestyle=" +
                               NumberText(other.LineStyle(t, ui)),
                           {}, MessageIcon::None);
        else
            ui.message("Unhandebly error in LineSherPoints TheOtherLine.Linestyle=" +
                               NumberText(other.LineStyle(t, ui)),
                           {}, MessageIcon::None);
        return 0;
    }
    using namespace Trigmetric;
    const std::int16_t you = otherNr;
    // Gives each pair of styles its own case: mine = 2 (horizontal) and theirs = 1 (vertical) make
    // 7. For mixed pairs the arguments follow the routine's name, for instance the horizontal line
    // first in SplitHorizontalVertical, which is why me and you change places.
    switch (mine * 3 + theirs) {
    case 0: return SplitCrossingLines(t, ui, me, you);
    case 1: return SplitVerticalOblique(t, ui, you, me);
    case 2: return SplitHorizontalOblique(t, ui, you, me);
    case 3: return SplitVerticalOblique(t, ui, me, you);
    case 4: return SplitVerticalVertical(t, ui, you, me);
    case 5: return SplitHorizontalVertical(t, ui, you, me);
    case 6: return SplitHorizontalOblique(t, ui, me, you);
    case 7: return SplitHorizontalVertical(t, ui, me, you);
    default: return SplitHorizontalHorizontal(t, ui, you, me);
    }
}

// Serves callers mostly as a yes or no test: above 0 when p is an end of this line.
std::int16_t LineClass::HaveAPoint(std::int16_t p) const {
    std::int16_t r = 0;
    if (p == P1) r = P2;
    if (p == P2) r = P1;
    return r;
}

// Finds the neighbours of this line in its own body (a, b) and of the other line in its body (c,
// d). A neighbour that is not found is passed on as -1.
void LineClass::SetAllConnections(SketchTables& t, std::int16_t otherNr, std::int16_t& a, std::int16_t& b,
                                  std::int16_t& c, std::int16_t& d) const {
    const std::int16_t j1 = ConnectLine(t, 0);
    const std::int16_t j2 = ConnectLine(t, j1 >= 0 ? t.Streck(j1).Nr : j1);
    if (j1 >= 0 && t.Streck(j1).HaveAPoint(P1) >= 1) {
        a = j1;
        b = j2;
    } else {
        b = j1;
        a = j2;
    }
    const LineClass& other = t.Streck(otherNr);
    const std::int16_t m1 = other.ConnectLine(t, 0);
    const std::int16_t m2 = other.ConnectLine(t, m1 >= 0 ? t.Streck(m1).Nr : m1);
    // Sorted by this line's P1, not the other line's, so a and c start from the same point even
    // when the two lines run in opposite directions.
    if (m1 >= 0 && t.Streck(m1).HaveAPoint(P1) != 0) {
        c = m1;
        d = m2;
    } else {
        d = m1;
        c = m2;
    }
}

namespace {
// The line of the same body as `l`, other than `l`, that ends in point p.
std::int16_t NextAt(SketchTables& t, const LineClass& l, std::int16_t p) {
    const std::int16_t body = t.Fasade(l.Owner()).OwnerCube;
    for (int i = 1; i <= t.StreckNr; ++i) {
        if (i == l.Nr) continue;
        const LineClass& other = t.Streck(i);
        // Removed lines still hold their old end points and would otherwise be followed.
        if (other.Removed || (other.P1 != p && other.P2 != p)) continue;
        if (t.Fasade(other.Owner()).OwnerCube == body) return static_cast<std::int16_t>(i);
    }
    return -1;
}
}  // namespace

std::int16_t LineClass::SetAllConnectionsOnaLine(SketchTables& t, Chain& a, Chain& b, Chain& c, Chain& d,
                                                 std::int16_t p) const {
    // Walks both chains away from this line's end p. A(i) and C(i) are the
    // lines of this body's and the other body's chain at step i; when they
    // coincide they share both ends, so both chains go on from the same far
    // point, each to the next line of its own body there.
    (void)b;
    (void)d;
    // Entry 0 of the chains is not used; the caller must have filled entry 1 of a and c. The
    // result is the step where the walk stops: 1 if the first pair already differs, 3 if pairs 1
    // and 2 coincide and pair 3 does not.
    int i = 1;
    std::int16_t at = p;
    for (;;) {
        const std::int16_t la = a[static_cast<std::size_t>(i)];
        const std::int16_t lc = c[static_cast<std::size_t>(i)];
        if (la <= 0 || lc <= 0) return static_cast<std::int16_t>(i);
        const LineClass& lineA = t.Streck(la);
        const LineClass& lineC = t.Streck(lc);
        if (!lineA.SameAs(lineC)) return static_cast<std::int16_t>(i);
        const std::int16_t farPoint = lineA.OtherPunkt(at) != 0 ? lineA.OtherPunkt(at) : lineA.P2;
        const std::int16_t nextA = NextAt(t, lineA, farPoint);
        const std::int16_t nextC = NextAt(t, lineC, farPoint);
        if (nextA <= 0 || nextC <= 0) return static_cast<std::int16_t>(i);
        // The next line leads back to the starting point, so the walk has gone round the outline
        // and must end.
        if (t.Streck(nextA).HaveAPoint(p) > 0) return static_cast<std::int16_t>(i);
        if (i + 1 > 256) SubscriptOutOfRange();
        ++i;
        a[static_cast<std::size_t>(i)] = nextA;
        c[static_cast<std::size_t>(i)] = nextC;
        at = farPoint;
    }
}

// Tells how two coinciding lines of two bodies go on at their ends: 2 when a neighbouring pair
// coincides too, 0 when the other body's line turns into this body, 1 otherwise. Without a drawing
// it is also 0.
std::int16_t LineClass::TypeOfSameLines(SketchTables& t, std::int16_t otherNr) {
    KD7ArchFile* arch = t.Arch();
    if (!arch) return 0;
    const LineClass& other = t.Streck(otherNr);
    CubeClass& myBody = arch->Cube(t.Fasade(owner_).OwnerCube);
    (void)arch->Cube(t.Fasade(other.owner_).OwnerCube);
    Chain r1{}, r2{}, r3{}, r4{};
    SetAllConnections(t, otherNr, r1[1], r2[1], r3[1], r4[1]);
    const std::int16_t s = SetAllConnectionsOnaLine(t, r1, r2, r3, r4, P1);
    // The chains change places so that b and d are walked, this time from P2.
    const std::int16_t r = SetAllConnectionsOnaLine(t, r2, r1, r4, r3, P2);
    // Each walk returns at least 1, so a sum of 2 means that neither got past its first pair; 1 +
    // 2 = 3 means one neighbouring pair coincided.
    if (s + r > 2) return 2;
    auto inside = [&](std::int16_t line) {
        // A missing neighbour is -1 and must not be looked up in the table.
        if (line <= 0) return false;
        const LineClass& l = t.Streck(line);
        return myBody.InSideMe(t, l.MidX, l.MidY);
    };
    if (inside(r3[static_cast<std::size_t>(s)]) || inside(r4[static_cast<std::size_t>(r)])) return 0;
    return 1;
}

}  // namespace kd7
