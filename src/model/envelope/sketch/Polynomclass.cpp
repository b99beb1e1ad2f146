#include "model/envelope/sketch/Polynomclass.h"
#include "model/envelope/sketch/SketchHelpers.h"

#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/SketchTables.h"
#include "platform/Numerics.h"
#include "platform/UserDialogs.h"

namespace kd7 {

Polynomclass::PlanXY Polynomclass::PointAt(SketchTables& t, int point) {
    const PointClass& p = t.Punkt(point);
    return {p.x, p.Y};
}

bool Polynomclass::CalcSurrounding(SketchTables& t, UserDialogs& ui, int heightIndex, Surrounding& out) const {
    out.G_SolarFactor = out.G_GlasPart = out.G_Shades = out.G_WUval = 0;
    float area = 0, uSum = 0, heavySum = 0, leak1 = 0, leak2 = 0, glass = 0;
    KD7ArchFile* arch = t.Arch();
    if (!arch) throw KD7Error("The sketch has no building");
    const int n = streckNr_;
    for (int i = 1; i <= n; ++i) {
        const LineClass& line = t.Streck(streck_[Slot(i)]);
        const kd7::Fasade& outline = t.Fasade(line.Owner());
        CubeClass& body = arch->Cube(outline.OwnerCube);
        int r = body.FasadDataRef(outline.SideNr);
        for (int k = 1; k < 5 && r < 5; ++k) r = body.FasadDataRef(r);
        if (r < 5) {
            sketch::Tell(ui, 11146, "The facades of building part %1 refer to each other in a circle.",
                 {NumberText(outline.OwnerCube)});
            // The caller adds the totals after every call: a wall that cannot
            // be resolved adds nothing, rather than the previous polygon's totals.
            out.TotalWallArea = out.AverageUVal = out.AverageHeavyness = 0;
            out.AverageLeakage1 = out.AverageLeakage2 = 0;
            return true;
        }
        FacadeFigures* d = arch->FasadeData(r - 4).Figures();
        if (!d) throw KD7Error("Facade data record " + NumberText(r - 4) + " has no figures");
        const float a = t.Heigth_interval(heightIndex) * line.Length;
        area += a;
        uSum += d->AverageUValue(a) * a;
        heavySum += d->AverageHeavyness(a) * a;
        leak1 += d->AverageLeakage(a, 0) * a;
        leak2 += d->AverageLeakage(a, 1) * a;
        const float g = d->GlasArea(a);
        if (g > 0) {
            out.G_SolarFactor += d->WindowSolarfactor() * g;
            out.G_GlasPart += d->WindowGlasPart() * g;
            out.G_Shades += d->WindowShades() * g;
            out.G_WUval += d->WindowUval() * g;
            glass += g;
        }
    }
    out.TotalWallArea = area;
    out.AverageUVal = uSum;
    out.AverageHeavyness = heavySum;
    out.AverageLeakage1 = leak1;
    out.AverageLeakage2 = leak2;
    if (glass > 0) {
        out.G_SolarFactor /= glass;
        out.G_GlasPart /= glass;
        out.G_Shades /= glass;
        out.G_WUval /= glass;
    }
    return true;
}

}  // namespace kd7
