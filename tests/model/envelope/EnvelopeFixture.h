#pragma once
// A drawn building with envelope records, and the per-side transfer of its
// bodies into building summaries that the sketch editor makes: each side's
// exposed area (length of its sketch lines times the body's height) with the
// opaque U-value and heaviness and the window averages of its facade data
// record; roofs through their records; the horizontal values per body.
#include "model/envelope/records/FasadeData.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/sketch/NewSet.h"
#include "platform/UserDialogs.h"
#include "model/envelope/EditingState.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

namespace kd7::test {

class EnvelopeTest : public ::testing::Test {
protected:
    EnvelopeTest() {
        arch().SetRecordMaker(std::make_shared<EnvelopeRecordMaker>());
        arch().NewConstructName = "T76";
        arch().SetPasswordLimits(KD7ArchFile::PasswordLimits::Minimal());
    }
    KD7ArchFile& arch() { return project.envelope.BuildingArch; }

    // Body sides 1..4 face south, east, north, west: summary slots 1, 2, 4, 3.
    static int SlotOfSide(int side) { return side == 3 ? 4 : side == 4 ? 3 : side; }

    // The facade data record of a side: a reference below 5 names another side.
    FasadeData& SideRecord(CubeClass& body, int side) {
        int ref = body.FasadDataRef(side);
        for (int guard = 0; ref >= 1 && ref <= 4 && guard < 4; ++guard) ref = body.FasadDataRef(ref);
        return FasadeDataOf(arch(), ref - 4, ui);
    }

    float SideLength(CubeClass& body, int side) {
        kd7::Fasade& outline = arch().Sketch().Fasade(body.LineRef(side));
        float length = 0;
        for (int i = 1; i <= outline.LineCount; ++i) length += arch().Sketch().Streck(outline.Streck(i)).Length;
        return length;
    }

    // One body's summary: the four sides and the horizontal values.
    GraphResultClass BodySummary(int b) {
        CubeClass& body = arch().Cube(b);
        GraphResultClass s;
        s.Clear();
        float uSum = 0, hSum = 0;
        for (int side = 1; side <= 4; ++side) {
            FasadeData& rec = SideRecord(body, side);
            const float area = SideLength(body, side) * body.Height;
            XX_WallSimple_Class f;
            f.WallArea = area;
            rec.GlasAreaEffective(arch(), area);
            float opaque = 0, uOpaque = 0, hOpaque = 0;
            for (int j = 1; j <= rec.ConstructNr(); ++j) {
                const ConstructData& c = arch().Construct(rec.ConstructRef(j));
                if (c.MenuType >= 3) continue;
                opaque += rec.PartArea(j);
                uOpaque += c.UVal * rec.PartArea(j);
                hOpaque += FasadeData::Heaviness(c.heavyness) * rec.PartArea(j);
            }
            f.WallUval = opaque > 0 ? uOpaque / opaque : 0;
            f.WallHeavy = opaque > 0 ? hOpaque / opaque : 0.02f;
            f.WindowArea = rec.WindowArea;
            f.WindowUval = rec.WindowUval;
            f.WindowSolarfactor = rec.WindowSolarfactor;
            f.WindowProp = rec.WindowGlasPart;
            f.WindowShade = rec.WindowShades;
            f.WindowIndCur = rec.WindowInternalShades;
            for (int k = 0; k < 6; ++k) f.WindowShadeProp(k) = rec.G_ShadesProp(k);
            s.Fasade(SlotOfSide(side)).CopyFrom(f);
            s.WallArea += area;
            uSum += f.WallUval * area;
            hSum += f.WallHeavy * area;
            s.WallLeakage1 += rec.AverageLeakage(arch(), area, 0) * area;
            s.WallLeakage2 += rec.AverageLeakage(arch(), area, 1) * area;
        }
        s.WallUval = uSum / s.WallArea;
        s.WallHeavy = hSum / s.WallArea;
        s.WallLeakage1 /= s.WallArea;
        s.WallLeakage2 /= s.WallArea;
        SetForKD7_Hor(s, arch(), b, body.XL * body.YL, body.Height, ui);
        return s;
    }

    // The building total, averaged.
    GraphResultClass Total() {
        arch().CalcMyBuilding(ui);
        GraphResultClass total;
        total.Clear();
        for (int b = 1; b <= arch().CubeNr; ++b) {
            CubeClass& body = arch().Cube(b);
            const GraphResultClass s = BodySummary(b);
            total.AddResult(s);
            FasadeDataOf(arch(), body.FasadDataRef(0), ui).AddRoofData(arch(), total, body.XL * body.YL);
            total.BaseTemp += s.BaseTemp * s.BaseArea;
        }
        total.CalcAverageMe();
        return total;
    }

    ScriptedUserDialogs ui;
    ModelContext ctx{ui, [](int nr) { return "T" + std::to_string(nr); }};
    KD7module project;
    EditingState editing;
};

}  // namespace kd7::test
