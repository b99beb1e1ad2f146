/*
 * Builds a fresh drawing from the building input and copies figures of a body into a result
 * record. NewSet empties the KD7ArchFile, writes roof and base, walls, windows, facades, leakage
 * and one body, and then has the building calculated. The order matters: windows are numbered on
 * from the construction count that the wall step leaves, and the facades need the record numbers
 * that both steps put in W and G.
 */
#include "model/envelope/sketch/NewSet.h"

#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "platform/Numerics.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/EditingState.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace kd7 {

// Values above 0.035 give class 0, those above 0.01375 up to 0.035 class 1, and the rest class 2;
// 0.02 is class 1.
std::int16_t HeavinessClassOf(float v) {
    // The stored single is compared in double precision, as the project
    // file's class code of a wall value is.
    const double x = v;
    if (x > 0.07 / 2) return 0;
    // Written as a negation so that a value that is not a number also ends in class 2.
    if (!(x > 0.0275 / 2)) return 2;
    return 1;
}

namespace {

// A share of a facade's area; a facade of no area is all wall.
float Share(float part, float whole) { return whole != 0 ? part / whole : 0.0f; }

// Clears up to the table limits and not just up to the counts, because records can exist beyond a
// count, as facade records 5 and 6 do after FacadeRecords.
void ReleaseAll(KD7ArchFile& arch) {
    for (int i = 1; i <= KD7ArchFile::kMaxFasadeData; ++i) arch.SetFasadeData(i, nullptr);
    for (int i = 1; i <= KD7ArchFile::kMaxConstructs; ++i) arch.ReleaseConstruct(i);
    for (int i = 1; i <= KD7ArchFile::kMaxLeakages; ++i) arch.ReleaseLeakage(i);
    // Runs up to CubeNr, so it has to come before CubeNr is set to 0.
    for (int i = 1; i <= arch.CubeNr; ++i) arch.SetCube(i, CubeClass());
    arch.ConstructNrInternt(0);
    arch.FasadeDataNrInternt(0);
    arch.SetLeakageNr(0);
    arch.CubeNr = 0;
    arch.Levels = LevelClass();
}

// Roof and base.
void RoofAndBase(const BuildingInput& p, KD7ArchFile& arch, const ModelContext& ctx) {
    // Roof and base take numbers 1 and 2 in both the facade and the construction table; walls and
    // facades are numbered from 3 on the strength of that.
    FasadeData& roof = FasadeDataOf(arch, 1, ctx.ui);
    roof.Nr = 1;
    roof.SetName(ctx.text(4037));
    roof.MenuType = 0;
    ConstructData& roofC = arch.Construct(1);
    roofC.MenuType = 0;
    roofC.UVal = p.Bv_Roof(2);
    roofC.Nr = 1;
    roofC.Name = ctx.text(4087);
    // The first construction slot of the facade record holds the number of a construction record,
    // here the one just filled.
    roof.ConstructRef(1) = 1;
    roof.ConstructPart(1) = 1.0f;

    FasadeData& base = FasadeDataOf(arch, 2, ctx.ui);
    base.Nr = 2;
    base.SetName(ctx.text(4039));
    base.MenuType = 2;
    base.Temp = p.Bv_Base(3);
    base.TempType = 2;
    ConstructData& baseC = arch.Construct(2);
    baseC.MenuType = 2;
    baseC.Nr = 2;
    baseC.UVal = p.Bv_Base(2);
    baseC.Name = ctx.text(4088);
    base.ConstructRef(1) = 2;
}

// Wall construction records by the wall-kind count; W(f) of column f.
void WallRecords(const BuildingInput& p, KD7ArchFile& arch, const ModelContext& ctx, int (&W)[4]) {
    // Fills construction record nr from one column of the wall input; column entry 1 decides the
    // heaviness and entry 2 is the U-value.
    auto wallRecord = [&](int nr, int column, const std::string& name) {
        ConstructData& c = arch.Construct(nr);
        c.Nr = static_cast<std::int16_t>(nr);
        c.MenuType = 1;
        c.Name = name;
        c.UVal = p.Bv_Wall(column, 2);
        c.heavyness = HeavinessClassOf(p.Bv_Wall(column, 1));
    };
    const std::string wallText = ctx.text(4091);
    const int wallKinds = p.Bl_Wall(2);
    // Counts roof and base first. If the number of wall kinds is not 1, 2 or 4, this count stands
    // and W stays 0, which FacadeRecords takes as no wall record.
    arch.ConstructNrInternt(2);
    if (wallKinds == 1) {
        wallRecord(3, 0, wallText);
        W[0] = W[1] = W[2] = W[3] = 3;
        arch.ConstructNrInternt(3);
    } else if (wallKinds == 2) {
        wallRecord(3, 0, wallText + " Nr1");
        wallRecord(4, 1, wallText + " Nr2");
        // With two kinds, columns 0 and 3 share record 3 while columns 1 and 2 share record 4.
        // WindowRecords pairs its columns the same way.
        W[0] = 3;
        W[1] = W[2] = 4;
        W[3] = 3;
        arch.ConstructNrInternt(4);
    } else if (wallKinds == 4) {
        for (int i = 0; i < 4; ++i) {
            wallRecord(3 + i, i, wallText + " Nr" + std::to_string(i + 1));
            W[i] = 3 + i;
        }
        arch.ConstructNrInternt(6);
    }
}

// Window construction records, numbered on; G(f) of column f.
void WindowRecords(const BuildingInput& p, KD7ArchFile& arch, const ModelContext& ctx, int (&G)[4]) {
    // The count left by WallRecords: with two wall kinds it is 4, and the first window becomes
    // record 5.
    const int c = arch.ConstructNr();
    // Two counts describe the windows; the larger one decides how many records are made. As with
    // walls, other results than 1, 2 or 4 make none and leave G at 0.
    const int k = std::max(p.Bl_Window(1), p.Bl_Window(2));
    auto windowRecord = [&](int nr, int column, int direction, const std::string& name, std::int16_t shades) {
        ConstructData& w = arch.Construct(nr);
        w.Nr = static_cast<std::int16_t>(nr);
        w.MenuType = 3;
        w.heavyness = 0;
        w.Name = name;
        w.InternalShades = CInt(p.Lv_InternalShade);
        w.solarParDir1 = p.Bv_ShadeFaktorDir(direction, 0);
        w.solarParDir2 = p.Bv_ShadeFaktorDir(direction, 1);
        w.solarParDiff1 = p.Bv_ShadeFaktorDiff(direction, 0);
        w.solarParDiff2 = p.Bv_ShadeFaktorDiff(direction, 1);
        w.solarParTemp1 = p.Bv_ShadeOnTemp(direction, 0);
        w.solarParTemp2 = p.Bv_ShadeOnTemp(direction, 1);
        w.UVal = p.Bv_Window(column, 2);
        w.SolarFactor = p.Bv_Window(column, 1);
        // The input is in percent and the record holds a fraction: 80 becomes 0.8.
        w.GlasPart = p.Bv_Window(column, 3) / 100;
        w.Shades = shades;
    };
    const std::string windowText = ctx.text(4092);
    if (k == 1) {
        // One window kind takes the solar values of the second column.
        windowRecord(c + 1, 0, 1, windowText, p.Bl_Avskuggning(1));
        // The record was filled from column 0. The solar factor and glass part are replaced here,
        // while the U-value stays that of column 0.
        ConstructData& w = arch.Construct(c + 1);
        w.SolarFactor = p.Bv_Window(1, 1);
        w.GlasPart = p.Bv_Window(1, 3) / 100;
        G[0] = G[1] = G[2] = G[3] = c + 1;
        arch.ConstructNrInternt(static_cast<std::int16_t>(c + 1));
    } else if (k == 2) {
        for (int i = 0; i < 2; ++i)
            windowRecord(c + 1 + i, i, i + 1, windowText + " Nr" + std::to_string(i + 1), p.Bl_Avskuggning(1));
        G[0] = c + 1;
        G[1] = G[2] = c + 2;
        G[3] = c + 1;
        arch.ConstructNrInternt(static_cast<std::int16_t>(c + 2));
    } else if (k == 4) {
        for (int i = 0; i < 4; ++i) {
            // Here each window has its own shading entry; with one or two kinds they all take
            // entry 1.
            windowRecord(c + 1 + i, i, i + 1, windowText + " Nr" + std::to_string(i + 1), p.Bl_Avskuggning(i));
            G[i] = c + 1 + i;
        }
        arch.ConstructNrInternt(static_cast<std::int16_t>(c + 4));
    }
}

    // Facade data records of the facades, named in the chosen language like
    // the wall construction records.
void FacadeRecords(const BuildingInput& p, KD7ArchFile& arch, const ModelContext& ctx, const int (&W)[4],
                   const int (&G)[4]) {
    const std::string wallText = ctx.text(4091);
    // Slot 1 of a facade is its wall and slot 2 its window, each with a share of the facade area.
    // For a wall area of 100 with 20 of window, the shares are 0.8 and 0.2; for an area of 0 they
    // are 1 and 0.
    auto facadeRecord = [&](int n, int column) {
        FasadeData& f = FasadeDataOf(arch, n, ctx.ui);
        f.Nr = static_cast<std::int16_t>(n);
        f.SetName(wallText + " Nr" + std::to_string(n));
        f.MenuType = 1;
        const float wall = p.Bv_Wall(column, 0);
        const float window = p.Bv_Window(column, 0);
        f.SetConstructNr(2);
        // A 0 means that no construction record was made for this column, so the slot is not
        // filled in.
        if (W[column] != 0) {
            f.ConstructRef(1) = static_cast<std::int16_t>(W[column]);
            f.ConstructMeasureType(1) = 1;
            f.ConstructPart(1) = wall != 0 ? Share(wall - window, wall) : 1.0f;
        }
        if (G[column] != 0) {
            f.ConstructRef(2) = static_cast<std::int16_t>(G[column]);
            f.ConstructMeasureType(2) = 1;
            f.ConstructPart(2) = Share(window, wall);
        }
    };
    // One count of 4 is enough to need a facade for every column; otherwise the first two columns
    // do, as records 3 and 4.
    const bool four = p.Bl_Wall(0) == 4 || p.Bl_Window(0) == 4 || p.Bl_Window(1) == 4 || p.Bl_Window(2) == 4;
    for (int column = 0; column < (four ? 4 : 2); ++column) facadeRecord(3 + column, column);
    // Records 5 and 6 lie beyond the count: they are neither listed nor saved.
    arch.FasadeDataNrInternt(4);
}

// The building body of the input's floor and wall areas.
CubeClass FirstBody(const BuildingInput& p, const ModelContext& ctx) {
    // Works back from areas to a box: the floor area is XL * YL and the wall areas are XL and YL
    // times the height. Without storeys in the input the body keeps its default size and storey
    // count.
    CubeClass body;
    body.Nr = 1;
    body.Name = ctx.text(4093) + " 1";
    if (p.Bv_Floor(3) > 0) {
        const double F = p.Bv_Floor(0);
        double A[4];
        for (int f = 0; f < 4; ++f) A[f] = p.Bv_Wall(f, 0);
        double h = 0, xl = 0, yl = 0;
        switch (p.Bl_Wall(0)) {
            case 1:
                // A square plan with equal walls: for a floor of 100 and a wall of 30, h =
                // sqrt(900 / 100) = 3 and both sides are 10.
                h = std::sqrt(A[0] * A[0] / F);
                xl = A[0] / h;
                yl = xl;
                break;
            case 2:
                // The two walls multiply to XL * YL * h * h, so dividing by the floor area leaves
                // h squared: walls 60 and 30 on a floor of 200 give h = 3, XL = 20 and YL = 10.
                h = std::sqrt(A[1] * A[0] / F);
                xl = A[0] / h;
                yl = A[1] / h;
                break;
            case 4:
                // Opposite walls, 0 with 3 and 1 with 2, are averaged first, which is where the 4
                // and the 2s come from; then it works like the case of two.
                h = std::sqrt((A[2] + A[1]) * (A[3] + A[0]) / 4 / F);
                xl = (A[3] + A[0]) / h / 2;
                yl = (A[2] + A[1]) / h / 2;
                break;
            // The sizes stay 0 and fail the test below.
            default: break;
        }
        // Areas of 0 give no size: the body keeps its default one.
        if (std::isfinite(h) && std::isfinite(xl) && std::isfinite(yl) && h > 0 && xl > 0 && yl > 0) {
            body.Height = static_cast<float>(h);
            body.XL = static_cast<float>(xl);
            body.YL = static_cast<float>(yl);
            body.Xo = body.XL;
            body.Yo = body.YL;
        }
        // The body has the input's storeys, so that its floor area comes back.
        if (p.Bv_Floor(3) < 32767) body.NrFloor = std::max<std::int16_t>(1, CInt(p.Bv_Floor(3)));
    }
    return body;
}

}  // namespace

void NewSet(const BuildingInput& p, KD7ArchFile& arch, EditingState& editing, const ModelContext& ctx) {
    // The drawing's facade data records and summaries are the envelope's own.
    arch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
    arch.UserRights = 1;
    arch.HeadFlag = 1;
    arch.Lot_Length = 62;
    arch.Lot_Width = 100;
    arch.Lot_Direction = 0;
    editing.Pl_GraphicActive = 1;
    // Must come before the first record is written, since it wipes the tables and their counts.
    ReleaseAll(arch);

    RoofAndBase(p, arch, ctx);

    // Wall construction records by the wall-kind count; W(f) of column f.
    int W[4] = {0, 0, 0, 0};
    WallRecords(p, arch, ctx, W);

    // Window construction records, numbered on; G(f) of column f.
    int G[4] = {0, 0, 0, 0};
    WindowRecords(p, arch, ctx, G);
    FacadeRecords(p, arch, ctx, W, G);

    // The record is reset to its defaults before its two values are set, so nothing else in it
    // carries over.
    LeakageData& leak = arch.Leakage(1);
    leak = LeakageData();
    leak.Data1 = p.Bv_Leaking;
    leak.Data2 = p.Bv_Leaking2;
    arch.SetLeakageNr(1);

    arch.CubeNr = 1;
    arch.SetCube(1, FirstBody(p, ctx));

    // Each pair is a description line and the number of the text for it.
    const std::pair<int, int> lines[] = {{9, 4103}, {7, 4104}, {1, 4105}, {3, 4106}, {2, 4107}, {4, 4108}, {0, 4109}};
    for (const auto& [line, text] : lines) arch.SetDescription(line, ctx.text(text));

    // Last, so that the calculation finds the records, the body and the lot data in place.
    arch.CalcMyBuilding(ctx.ui);
}

// Fills the horizontal figures of body b for a part with the given floor area and height. The base
// comes from facade reference 5 of the body.
void SetForKD7_Hor(GraphResultClass& s, KD7ArchFile& arch, int b, float area, float height, UserDialogs& ui) {
    CubeClass& body = arch.Cube(b);
    FasadeData& rec = FasadeDataOf(arch, body.FasadDataRef(5), ui);
    s.BaseArea = rec.FormFactor * area;
    s.BaseUval = rec.AverageUValue(arch, area);
    // The base temperature is taken from body 1 whatever b is, unlike the form factor and U-value
    // above.
    s.BaseTemp = FasadeDataOf(arch, arch.Cube(1).FasadDataRef(5), ui).Temp;
    s.FloorArea = area;
    // A body without height has no storeys to share out.
    s.NrFloor = body.Height != 0 ? body.NrFloor * height / body.Height : 0.0f;
    // Uses the storeys just shared out: a body of 3 storeys and height 9, cut at height 6, gives 2
    // storeys, so an area of 100 makes a user area of 200 and a volume of 600.
    s.UserArea = s.NrFloor * area;
    s.Volume = area * height;
    // Another heaviness class leaves IndoorHeavy as the caller had it.
    switch (body.Heavyness) {
        case 0: s.IndoorHeavy = 2000000; break;
        case 1: s.IndoorHeavy = 500000; break;
        case 2: s.IndoorHeavy = 100000; break;
        default: break;
    }
}

// Writes only wall fields, which SetForKD7_Hor does not touch, so the two can be called in either
// order on the same record.
void SetForKD7_Ver(GraphResultClass& s, float, float wallArea, float wallUval, float wallHeavy) {
    s.WallArea = wallArea;
    s.WallUval = wallUval;
    s.WallHeavy = wallHeavy;
}

}  // namespace kd7
