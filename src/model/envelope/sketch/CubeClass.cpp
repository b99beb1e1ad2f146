/*
 * Turns a building body's centre, side lengths and angle into numbered points and facade outlines,
 * then draws, hit-tests, stores, copies and removes it. SetPunktsAndLines is the centre of this:
 * it needs Nr and the dimensions set, and fills the point numbers, corner tables and extents that
 * the other geometry methods read. Changing a dimension through SetData, Checkcube or FileWork
 * leaves that layout as it was until SetPunktsAndLines runs again. DrawRecs in mode 1 sets the
 * handle radius that InFigControl and InFig use as their tolerance. Corners and sides run 1 to 4
 * one way round, mid points the other way.
 */
#include "model/envelope/sketch/CubeClass.h"

#include "model/envelope/sketch/Fasade.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchHelpers.h"
#include "model/envelope/sketch/SketchTables.h"
#include "platform/DrawingSurface.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"
#include "settings/EqualObjects.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {
// Both bounds are inclusive. The test comes before the cast because a negative index would turn
// into a huge unsigned one.
std::size_t Checked(int i, int lo, int hi) {
    if (i < lo || i > hi) SubscriptOutOfRange();
    return static_cast<std::size_t>(i);
}
// Cells of the corner tables that hold corner (mid point) 1..4.
constexpr int kCellI[5] = {0, 1, 2, 2, 1};
// Read together with kCellI: corner 3 is cell (2, 2), corner 4 is cell (1, 2). Entry 0 is a filler
// that lets the index run from 1, and row 0 and column 0 of the tables are not used for corners.
constexpr int kCellJ[5] = {0, 1, 1, 2, 2};
std::string NrText(double v) { return NumberText(v); }
}  // namespace

CubeClass::CubeClass() : Name("Byggnadskropp 1") {}

// Heights, lines, corners and mid points are numbered from 1, so their slot 0 is out of reach
// here; the facade references use all of 0..5.
std::int16_t CubeClass::HeightRef(int i) const { return heightRef_[Checked(i, 1, 999)]; }
void CubeClass::SetHeightRef(int i, std::int16_t v) { heightRef_[Checked(i, 1, 999)] = v; }
std::int16_t CubeClass::FasadDataRef(int i) const { return fasadDataRef_[Checked(i, 0, 5)]; }
void CubeClass::SetFasadDataRef(int i, std::int16_t v) { fasadDataRef_[Checked(i, 0, 5)] = v; }
std::int16_t CubeClass::LineRef(int i) const { return lineRef_[Checked(i, 1, 999)]; }
std::int16_t CubeClass::Corner(int i) const { return corner_[Checked(i, 1, 4)]; }
// Gives a point number, not a coordinate; a 16-bit integer fits a float exactly.
float CubeClass::MittPunkt(int i) const { return mittPunkt_[Checked(i, 1, 4)]; }
float CubeClass::Steps(int i) const { return steps_[Checked(i, 0, 28)]; }
float CubeClass::Lows(int i) const { return lows_[Checked(i, 0, 28)]; }

// Places each corner at half the diagonal from the centre. Angles count from the y axis towards
// the x axis, so x takes the sine and y the cosine. For centre (10, 10), xl 6, yl 8 and angle 0, r
// is 5 and the corners are (7, 14), (13, 14), (13, 6) and (7, 6) before formatting. HalfDiagonal
// is set on the way, which is why the method is not const.
void CubeClass::CalcCorners(const SketchTables& t, Table3& xs, Table3& ys, float xo, float yo, float xl, float yl,
                            float angle) {
    const double a = sketch::DegToRad(angle);
    const double r = std::sqrt(static_cast<double>(xl) * xl + static_cast<double>(yl) * yl) / 2;
    HalfDiagonal = static_cast<float>(r);
    // The angle between the body's yl direction and a corner, about 36.87 degrees for 6 by 8. A yl
    // of 0 has to be caught before the division.
    const double d = yl == 0 ? 0.0 : std::atan(static_cast<double>(xl) / yl);
    const double cx[5] = {0, xo + r * std::sin(a - d), xo + r * std::sin(a + d), xo - r * std::sin(a - d),
                          xo - r * std::sin(a + d)};
    const double cy[5] = {0, yo + r * std::cos(a - d), yo + r * std::cos(a + d), yo - r * std::cos(a - d),
                          yo - r * std::cos(a + d)};
    for (int k = 1; k <= 4; ++k) {
        xs[kCellI[k]][kCellJ[k]] = sketch::FormatCoordinate(static_cast<float>(cx[k]), t.Udx);
        ys[kCellI[k]][kCellJ[k]] = sketch::FormatCoordinate(static_cast<float>(cy[k]), t.Udy);
    }
}

// Steps half of yl along the turned y direction and half of xl along the direction 90 degrees
// before it. For centre (10, 10), xl 6, yl 8 and angle 0 the mid points are (10, 14), (7, 10),
// (10, 6) and (13, 10). Mid point 2 therefore lies on side 4, and mid point 4 on side 2.
void CubeClass::CalcMittPoints(const SketchTables& t, Table3& xs, Table3& ys, float xo, float yo, float xl, float yl,
                               float angle) const {
    const double b = sketch::DegToRad(angle);
    const double g = sketch::DegToRad(static_cast<double>(angle) - 90);
    const double mx[5] = {0, xo + std::sin(b) * yl / 2, xo + std::sin(g) * xl / 2, xo - std::sin(b) * yl / 2,
                          xo - std::sin(g) * xl / 2};
    const double my[5] = {0, yo + std::cos(b) * yl / 2, yo + std::cos(g) * xl / 2, yo - std::cos(b) * yl / 2,
                          yo - std::cos(g) * xl / 2};
    for (int k = 1; k <= 4; ++k) {
        xs[kCellI[k]][kCellJ[k]] = sketch::FormatCoordinate(static_cast<float>(mx[k]), t.Udx);
        ys[kCellI[k]][kCellJ[k]] = sketch::FormatCoordinate(static_cast<float>(my[k]), t.Udy);
    }
}

// Lays the body out from its current values. The numbers that AddNewCubePunkt and Fasade::Add
// return are kept here for drawing, hit tests and Remove, so Nr must be set before the call.
void CubeClass::SetPunktsAndLines(SketchTables& t, UserDialogs& ui) {
    Table3 xs{}, ys{};
    CalcMittPoints(t, xs, ys, Xo, Yo, XL, YL, Angle);
    for (int k = 1; k <= 4; ++k)
        mittPunkt_[static_cast<std::size_t>(k)] =
            PointClass::AddNewCubePunkt(t, ui, Nr, xs[kCellI[k]][kCellJ[k]], ys[kCellI[k]][kCellJ[k]]);
    // Uses the same two tables again, so the mid points must already be registered by now.
    CalcCorners(t, xs, ys, Xo, Yo, XL, YL, Angle);
    CenterPoint = PointClass::AddNewCubePunkt(t, ui, Nr, Xo, Yo);
    for (int k = 1; k <= 4; ++k)
        corner_[static_cast<std::size_t>(k)] =
            PointClass::AddNewCubePunkt(t, ui, Nr, xs[kCellI[k]][kCellJ[k]], ys[kCellI[k]][kCellJ[k]]);
    // InSideMe and the y searches work on these computed corners, while drawing reads the
    // registered points.
    cornerX_ = xs;
    cornerY_ = ys;
    // The extents of the body as typed: a corner that joined a nearby point
    // already in the sketch must not stretch the body's floor area.
    PlanPoint c[5];
    for (int k = 1; k <= 4; ++k) c[k] = {xs[kCellI[k]][kCellJ[k]], ys[kCellI[k]][kCellJ[k]]};
    MaxX = EqualObjects::MaxCoordOf4(1, c[1], c[2], c[3], c[4]);
    MaxY = EqualObjects::MaxCoordOf4(2, c[1], c[2], c[3], c[4]);
    MinX = EqualObjects::MinCoordOf4(1, c[1], c[2], c[3], c[4]);
    MinY = EqualObjects::MinCoordOf4(2, c[1], c[2], c[3], c[4]);
    for (int side = 1; side <= 4; ++side) {
        const std::int16_t a = corner_[static_cast<std::size_t>(side)];
        // The remainder closes the ring: side 1 joins corners 1 and 2, side 4 joins corners 4 and
        // 1.
        const std::int16_t b = corner_[static_cast<std::size_t>(side % 4 + 1)];
        const std::int16_t f = Fasade::Add(t, ui, Nr, a, b);
        lineRef_[static_cast<std::size_t>(side)] = f;
        // The outline is told which side it stands for, the counterpart of lineRef_, which leads
        // from side to outline.
        t.Fasade(f).SideNr = static_cast<std::int16_t>(side);
    }
    LineRefNr = 4;
}

// Direction 1 takes the editor's values; any other direction fills v. The body's number, points,
// extents and outlines are not exchanged.
void CubeClass::SetData(int direction, Values& v) {
    if (direction == 1) {
        Name = v.name;
        for (int i = 0; i <= 5; ++i) SetFasadDataRef(i, v.fasadDataRef[static_cast<std::size_t>(i)]);
        Height = v.height;
        BaseLevel = v.baseLevel;
        UndergroundLevel = v.undergroundLevel;
        Xo = v.xo;
        Yo = v.yo;
        XL = v.xl;
        YL = v.yl;
        Angle = v.angle;
        NrFloor = v.nrFloor;
        Heavyness = v.heavyness;
        HeavynessValue = v.heavynessValue;
    } else {
        v.name = Name;
        v.fasadDataRef = fasadDataRef_;
        v.height = Height;
        v.baseLevel = BaseLevel;
        v.undergroundLevel = UndergroundLevel;
        v.xo = Xo;
        v.yo = Yo;
        v.xl = XL;
        v.yl = YL;
        v.angle = Angle;
        v.nrFloor = NrFloor;
        v.heavyness = Heavyness;
        v.heavynessValue = HeavynessValue;
    }
}

bool CubeClass::SameAsMe(const Values& v) const {
    Values mine;
    // The cast holds only because direction 2 writes to mine and leaves the body alone. The
    // comparison is then exact for each member of Values, floats included.
    const_cast<CubeClass*>(this)->SetData(2, mine);
    return mine == v;
}

// The number comes first, since the reader builds the end tag from it: body 3 ends with "BPEnd3".
// Point numbers, corner tables and extents are not stored; they come from a layout.
void CubeClass::FileWork(BinaryWriter& w) const {
    using sketch::WriteTagString;
    const std::string nr = NumberText(Nr);
    WriteTagString(w, nr);
    WriteTagString(w, "Cube filer " + nr);
    // An upper limit on the tags the reader accepts, not the number that follow.
    w.i16(500);
    WriteTagString(w, "Name");
    WriteTagString(w, Name);
    auto single = [&](const char* tag, float v) {
        WriteTagString(w, tag);
        w.f32(v);
    };
    auto integer = [&](const char* tag, std::int16_t v) {
        WriteTagString(w, tag);
        w.i16(v);
    };
    single("Height", Height);
    single("Xo", Xo);
    single("Yo", Yo);
    single("XL", XL);
    single("YL", YL);
    integer("LineRefNr", LineRefNr);
    single("Angle", Angle);
    integer("RotateFromAct", RotateFromAct);
    single("BaseLevel", BaseLevel);
    integer("NrFloor", NrFloor);
    single("UndergroundLevel", UndergroundLevel);
    integer("Heavyness", Heavyness);
    single("HeavynessValue", HeavynessValue);
    // A table goes out as its lowest index, its highest index and then one value for each index
    // between them, here six.
    WriteTagString(w, "Multi-Steps,FasadDataRef");
    w.i16(0);
    w.i16(5);
    for (std::int16_t v : fasadDataRef_) w.i16(v);
    WriteTagString(w, "BPEnd" + nr);
}

void CubeClass::FileWork(BinaryReader& r, UserDialogs& ui) {
    using sketch::ReadTagString;
    const std::string nr = ReadTagString(r);
    // Nr is the numeric value of the text, but the end tag below uses the text itself, so it
    // matches whatever form the number was stored in.
    Nr = CInt(Val(nr));
    ReadTagString(r);
    const int guard = r.i16();
    const std::string endTag = "BPEnd" + nr;
    sketch::UnknownTagNotice unknown(ui);
    int count = 0;
    for (;;) {
        // Checked before each tag, so a body cut off before its end mark is reported and keeps the
        // fields read so far. Because count may equal guard, a stored 500 admits 501 tags.
        if (r.atEnd() || count > guard) {
            sketch::Tell(ui, 11060, "The body %1 of the drawn building ends before its end mark (%2 of at most %3 entries).",
                         {nr, NrText(count), NrText(guard)});
            return;
        }
        const std::string tag = ReadTagString(r);
        ++count;
        if (tag == endTag) return;
        if (tag == "Name") Name = ReadTagString(r);
        else if (tag == "Height") Height = r.f32();
        else if (tag == "Xo") Xo = r.f32();
        else if (tag == "Yo") Yo = r.f32();
        else if (tag == "XL") XL = r.f32();
        else if (tag == "YL") YL = r.f32();
        else if (tag == "LineRefNr") LineRefNr = r.i16();
        else if (tag == "Angle") Angle = r.f32();
        else if (tag == "RotateFromAct") RotateFromAct = r.i16();
        else if (tag == "BaseLevel") BaseLevel = r.f32();
        else if (tag == "NrFloor") NrFloor = r.i16();
        else if (tag == "UndergroundLevel") UndergroundLevel = r.f32();
        else if (tag == "Heavyness") Heavyness = r.i16();
        else if (tag == "HeavynessValue") HeavynessValue = r.f32();
        else if (tag == "Multi-Steps,FasadDataRef") {
            const int lo = r.i16();
            const int hi = r.i16();
            // Checked before anything is stored, as the loop below indexes the array directly. A
            // table covering only part of 0..5 leaves the other references as they were.
            if (lo < 0 || hi > 5) throw WordedFormatError(11066, "The table \"%1\" of the drawn building has indexes outside its bounds.", {tag});
            for (int i = lo; i <= hi; ++i) fasadDataRef_[static_cast<std::size_t>(i)] = r.i16();
        } else {
            unknown.report(tag);
        }
    }
}

// Snaps the dimensions and the turn before use. Grid 0 means no grid, and also keeps the division
// below away from zero: lengths are then rounded to three decimals and the angle to one.
void CubeClass::Checkcube(float grid) {
    float* fields[] = {&Height, &Xo, &Yo, &XL, &YL, &BaseLevel, &UndergroundLevel};
    if (grid == 0) {
        for (float* f : fields) *f = CSng(RoundTo(*f, 3));
        Angle = CSng(RoundTo(Angle, 1));
        return;
    }
    // Takes the whole number of grid steps rather than the nearest one. On a grid of 0.5 a length
    // of 7.9 is 15.8 steps, so it becomes 15 steps or 7.5, and a length of 0.4 becomes 0.
    for (float* f : fields) *f = CSng(Int(*f / static_cast<double>(grid)) * grid);
    Angle = CSng(Int(Angle / static_cast<double>(grid)) * grid);
}

// Takes the body out of the sketch: centre, corners, mid points, then lines. A refusal is reported
// and the work goes on, so one point that cannot go does not hold back the rest.
void CubeClass::Remove(SketchTables& t, UserDialogs& ui, std::int16_t a) {
    if (!t.Punkt(CenterPoint).CubeRemove(a)) sketch::Tell(ui, 11142, "The centre point cannot be removed.");
    for (int i = 1; i <= 4; ++i)
        if (!t.Punkt(corner_[static_cast<std::size_t>(i)]).CubeRemove(a))
            sketch::Tell(ui, 11143, "Corner point %1 cannot be removed.", {NrText(i)});
    for (int i = 1; i <= 4; ++i)
        if (!t.Punkt(mittPunkt_[static_cast<std::size_t>(i)]).CubeRemove(a))
            sketch::Tell(ui, 11144, "Control point %1 cannot be removed.", {NrText(i)});
    // Each side's outline gives up every line it owns, also the pieces that
    // splitting added after the layout.
    for (int i = 1; i <= LineRefNr; ++i) {
        const std::int16_t outline = lineRef_[static_cast<std::size_t>(i)];
        bool ok = true;
        // The search runs over all lines of the sketch by owner, because lineRef_ knows the
        // outline but not its lines.
        for (int n = 1; n <= t.StreckNr; ++n) {
            LineClass& line = t.Streck(n);
            // Remove stands before ok in the condition on purpose: the other way round, the first
            // failure would short-circuit and leave the remaining lines in place. The test for 0
            // keeps a side without an outline from claiming lines whose owner is 0.
            if (!line.Removed && line.Owner() == outline && outline != 0) ok = line.Remove(t, ui, outline) && ok;
        }
        if (!ok) sketch::Tell(ui, 11145, "Line %1 cannot be removed.", {NrText(i)});
    }
}

// Writes the description into an existing slot of the building. Nr, the point numbers and the
// extents are not copied, so the target keeps its own until it is laid out with SetPunktsAndLines.
void CubeClass::CopyTo(KD7ArchFile& arch, std::int16_t target) const {
    CubeClass& c = arch.Cube(target);
    c.Name = "Kopia av " + Name;
    c.Angle = Angle;
    c.BaseLevel = BaseLevel;
    c.LevelOffset = LevelOffset;
    c.Heavyness = Heavyness;
    c.HeavynessValue = HeavynessValue;
    c.Height = Height;
    c.LineRefNr = LineRefNr;
    // LineRefNr can come from a stored project, so the second bound keeps the index inside the
    // array of 1000.
    for (int i = 1; i <= LineRefNr && i <= 999; ++i) c.lineRef_[static_cast<std::size_t>(i)] = lineRef_[static_cast<std::size_t>(i)];
    c.NrFloor = NrFloor;
    c.SetTopLevel(TopLevel());
    c.UndergroundLevel = UndergroundLevel;
    c.XL = XL;
    c.YL = YL;
    // Moved by 1 both ways, so a copy of a body at (10, 10) stands at (11, 11) and does not cover
    // the original.
    c.Xo = Xo + 1;
    c.Yo = Yo + 1;
    c.fasadDataRef_ = fasadDataRef_;
}

// Mode 1 draws the body for editing, with turning circle and handles; other modes draw only the
// four sides. The circle is filled and therefore comes first, or it would cover the sides and
// handles.
void CubeClass::DrawRecs(SketchTables& t, DrawingSurface& pic, int mode, std::int32_t colour) {
    auto pointAt = [&](std::int16_t p) -> const PointClass& { return t.Punkt(p); };
    // A circle outlined in `outline` and filled with `fill` in the current pattern.
    auto circle = [&](std::int16_t p, double radius, Colour outline, Colour fill) {
        const PointClass& pt = pointAt(p);
        pic.setForeColour(outline);
        pic.circle(pt.x, pt.Y, radius, fill);
    };
    if (mode == 1) {
        // The turning circle: dotted, hatched in grey.
        pic.setFillPattern(FillPattern::DownwardDiagonal);
        pic.setLineWidth(1);
        pic.setLineStyle(LineStyle::Dot);
        circle(CenterPoint, HalfDiagonal, RGB(224, 224, 224), RGB(176, 176, 176));
        // Puts the pen back to solid, as the sides below set only width and colour.
        pic.setForeColour(0);
        pic.setLineWidth(1);
        pic.setLineStyle(LineStyle::Solid);
    }
    pic.setLineWidth(5);
    static constexpr Colour kSideColours[5] = {0, RGB(255, 0, 0), RGB(0, 0, 255), RGB(192, 192, 192), RGB(0, 192, 0)};
    for (int side = 1; side <= 4; ++side) {
        const PointClass& a = pointAt(corner_[static_cast<std::size_t>(side)]);
        const PointClass& b = pointAt(corner_[static_cast<std::size_t>(side % 4 + 1)]);
        pic.setForeColour(kSideColours[side]);
        pic.line(a.x, a.Y, b.x, b.Y);
    }
    pic.setLineWidth(1);
    if (mode == 1) {
        KD7ArchFile* arch = t.Arch();
        // Without a building the lot counts as 0, which makes the handle radius 0.
        const double lot = arch ? static_cast<double>(arch->Lot_Length) + arch->Lot_Width : 0.0;
        // Handles of about 50 device units radius when the lot fills the picture.
        const double size = pic.deviceHeight() + pic.deviceWidth();
        // Turns 50 device units into plan units. A lot of 60 by 40 in a picture of 1000 by 1000
        // gives 50 * 100 / 2000 = 2.5. The value is kept for the hit tests, so until a first mode
        // 1 drawing their tolerance is 0.
        controlRadius_ = size > 0 ? static_cast<float>(50 * lot / size) : 0.0f;
        pic.setFillPattern(FillPattern::Solid);
        circle(CenterPoint, controlRadius_, colour, RGB(0, 255, 0));
        // Corner handles appear only on an unturned body; the mid point handles below appear at
        // any angle.
        if (Angle == 0)
            for (int k = 1; k <= 4; ++k)
                circle(corner_[static_cast<std::size_t>(k)], controlRadius_, colour, RGB(0, 255, 0));
        for (int k = 1; k <= 4; ++k)
            circle(mittPunkt_[static_cast<std::size_t>(k)], controlRadius_, colour, RGB(0, 0, 255));
    }
}

// Tells what lies at a position. Mode 0 gives Nr within the widened extents, else 0. Mode 1 gives
// 5 for the centre, 11 to 14 for the handle of side 1 to 4, -1 for the interior, 25 for the
// turning circle and 0 for a miss. Other modes give 0.
std::int16_t CubeClass::InFigControl(SketchTables& t, int mode, float x, float y) {
    const float r = controlRadius_;
    auto distanceTo = [&](std::int16_t p) {
        const PointClass& pt = t.Punkt(p);
        return std::sqrt((x - pt.x) * (x - pt.x) + (y - pt.Y) * (y - pt.Y));
    };
    if (mode == 0)
        return (MinX - r <= x && x <= MaxX + r && MinY - r <= y && y <= MaxY + r) ? Nr : std::int16_t{0};
    if (mode != 1) return 0;
    // The handles are tested before the interior, since the centre lies inside it and would
    // otherwise be reported as -1. Where handles overlap, the centre wins.
    if (distanceTo(CenterPoint) < r) return 5;
    // Mid points by side: side 1, 2, 3, 4 are MittPunkt 1, 4, 3, 2.
    static constexpr int kMidOfSide[5] = {0, 1, 4, 3, 2};
    for (int side = 1; side <= 4; ++side)
        if (distanceTo(mittPunkt_[static_cast<std::size_t>(kMidOfSide[side])]) < r)
            return static_cast<std::int16_t>(10 + side);
    // Measured on the extents, narrowed by the handle radius. For a turned body this is the
    // surrounding box, not the rectangle itself.
    if (x > MinX + r && x < MaxX - r && y > MinY + r && y < MaxY - r) return -1;
    RotateFromAct = 1;
    // The corners lie on a circle of radius HalfDiagonal. For a 10 by 10 body and a handle radius
    // of 2.5, positions closer than about 9.57 to the centre count.
    return distanceTo(CenterPoint) < HalfDiagonal + r ? 25 : 0;
}

// The same test as mode 0 of InFigControl, without needing the sketch tables. It uses the box
// around a turned body, so a position beside a slanted side can still count; InSideMe is the exact
// test.
std::int16_t CubeClass::InFig(int, float x, float y) const {
    const float r = controlRadius_;
    return (MinX - r <= x && x <= MaxX + r && MinY - r <= y && y <= MaxY + r) ? Nr : std::int16_t{0};
}

// A position on the border counts as outside. The cheap test against the extents comes first and
// settles most positions far from the body.
bool CubeClass::InSideMe(SketchTables&, float x, float y) const {
    if (!(MinX < x && x < MaxX && MinY < y && y < MaxY)) return false;
    auto cx = [&](int k) { return static_cast<double>(cornerX_[kCellI[k]][kCellJ[k]]); };
    auto cy = [&](int k) { return static_cast<double>(cornerY_[kCellI[k]][kCellJ[k]]); };
    // With sides along the axes the extents are the body itself, so the box test was enough. This
    // catches turns of 0 and 180 degrees; a turn of 90 goes on to the test below and gets its
    // answer there.
    if (std::fabs(cx(4) - cx(1)) < 0.01 || std::fabs(cy(1) - cy(2)) < 0.01) return true;
    // A turned body: inside when the position lies strictly on the inner side
    // of all four sides. This holds for every turn, also where a side runs
    // along the axis it would be evaluated on.
    int sign = 0;
    for (int side = 1; side <= 4; ++side) {
        const int next = side % 4 + 1;
        // The sign tells on which side of the line through this side the position lies. A 6 by 8
        // body at (10, 10) turned by 90 degrees has corners (14, 13), (14, 7), (6, 7) and (6, 13);
        // its centre gives -24 for all four sides, so it is inside.
        const double cross = (cx(next) - cx(side)) * (y - cy(side)) - (cy(next) - cy(side)) * (x - cx(side));
        if (cross == 0) return false;
        const int s = cross > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

bool CubeClass::IsThePunktInMe(SketchTables& t, std::int16_t p) const {
    (void)t.Punkt(p);
    return false;
}

namespace {
// The y values where the vertical line at x meets the body's sides.
template <typename Pick>
float SideY(const CubeClass::Table3& xs, const CubeClass::Table3& ys, float x, Pick pick, float start) {
    // Start is returned only if no side spans x; it does not compete with values that are found.
    float best = start;
    bool any = false;
    for (int side = 1; side <= 4; ++side) {
        const int next = side % 4 + 1;
        const double xa = xs[kCellI[side]][kCellJ[side]], ya = ys[kCellI[side]][kCellJ[side]];
        const double xb = xs[kCellI[next]][kCellJ[next]], yb = ys[kCellI[next]][kCellJ[next]];
        if (x < std::min(xa, xb) || x > std::max(xa, xb)) continue;
        double candidates[2];
        int n = 0;
        // A side parallel to the y axis meets the line along its whole length, so both ends are
        // candidates. The slope below would divide by zero here.
        if (xa == xb) {
            candidates[n++] = ya;
            candidates[n++] = yb;
        } else {
            // Interpolates along the side: from (10, 4) to (14, 8), x = 11 gives 4 + 1 * 4 / 4 =
            // 5.
            candidates[n++] = ya + (x - xa) * (yb - ya) / (xb - xa);
        }
        for (int i = 0; i < n; ++i) {
            const float v = static_cast<float>(candidates[i]);
            // The first value replaces start, and later ones go through pick, which keeps the
            // larger or the smaller.
            best = any ? pick(best, v) : v;
            any = true;
        }
    }
    return best;
}
}  // namespace

// The highest y of the body at x, or -1 when x lies outside the extents. Angle is read as it is
// now but the corners are those of the last layout, so the two agree only after SetPunktsAndLines.
float CubeClass::MaxY_forMyX(SketchTables&, float x) const {
    if (x < MinX || x > MaxX) return -1;
    if (Angle == 0) return MaxY;
    return SideY(cornerX_, cornerY_, x, [](float a, float b) { return std::max(a, b); }, MaxY);
}

// The counterpart of MaxY_forMyX. For the 6 by 8 body at (10, 10) turned by 90 degrees, x = 10
// gives 7 here and 13 there.
float CubeClass::MinY_forMyX(SketchTables&, float x) const {
    if (x < MinX || x > MaxX) return -1;
    if (Angle == 0) return MinY;
    return SideY(cornerX_, cornerY_, x, [](float a, float b) { return std::min(a, b); }, MinY);
}

// Copies the registered points into the drawing slots. Corners go in as 1, 4, 3, 2, against their
// own order. Slots 11 to 14 hold the mid points of sides 1 to 4, the same numbers InFigControl
// returns for these handles. Slots 5 to 10 are left alone.
void CubeClass::Pickup(SketchTables& t) const {
    auto put = [&](int index, std::int16_t p) {
        const PointClass& pt = t.Punkt(p);
        t.SetDrawX(index, pt.x);
        t.SetDrawY(index, pt.Y);
    };
    put(0, CenterPoint);
    put(1, corner_[1]);
    put(2, corner_[4]);
    put(3, corner_[3]);
    put(4, corner_[2]);
    put(11, mittPunkt_[1]);
    put(12, mittPunkt_[4]);
    put(13, mittPunkt_[3]);
    put(14, mittPunkt_[2]);
}

// Finds the facade data number for a side. A reference of 5 or more means number reference - 4;
// one of 0 to 4 points to another entry of the same table. With the initial table, side 1 holds 7
// and gives 3, while side 3 holds 1, follows it to 7 and also gives 3.
std::int16_t CubeClass::WallFasad(int side, UserDialogs& ui) const {
    int code = FasadDataRef(side);
    // The step limit ends a chain that never reaches 5, such as side 1 naming 2 and side 2 naming
    // 1. A negative reference leaves the loop before it can be used as an index. Both cases end in
    // the message and facade data 1.
    for (int step = 0; step < 4 && code < 5; ++step) {
        if (code < 0) break;
        code = FasadDataRef(code);
    }
    if (code >= 5) return static_cast<std::int16_t>(code - 4);
    sketch::Tell(ui, 11146, "The facades of building part %1 refer to each other in a circle.", {NrText(Nr)});
    return 1;
}

}  // namespace kd7
