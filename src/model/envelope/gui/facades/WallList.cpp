/*
 * Moves wall data between the draft's wall records and its facade input. Walls and solar slots are
 * numbered one higher than their rows in the input, so each function shifts the index.
 * SyncWallsWithInput brings the records up to date from the input, and the Store functions write
 * an edited wall or slot back; the two wall functions also report whether the input changed.
 */
#include "model/envelope/gui/facades/WallList.h"

#include "model/envelope/BuildingInput.h"

#include <algorithm>

namespace kd7 {

std::vector<std::string> WallListEntries(const XX_Walls_Class& walls, const Texts& text) {
    std::vector<std::string> l;
    // With six walls the list still ends at wall 4; with none it is empty.
    for (int i = 1; i <= std::min<int>(walls.NrOfWall(), 4); ++i)
        l.push_back(TextWith(text, 16927, "Fasad nr %1: %2", {std::to_string(i), walls.Wall(i).Name}));
    return l;
}

namespace {
// Compares the input's values exactly. WallHeavyIndex is not among them, so a different class
// alone does not make two walls differ.
bool SameValues(const XX_WallSimple_Class& a, const XX_WallSimple_Class& b) {
    return a.WallArea == b.WallArea && a.WallHeavy == b.WallHeavy && a.WallUval == b.WallUval &&
           a.WindowArea == b.WindowArea && a.WindowSolarfactor == b.WindowSolarfactor &&
           a.WindowUval == b.WindowUval && a.WindowGlasArea == b.WindowGlasArea &&
           a.WindowIndCur == b.WindowIndCur && a.WindowShade == b.WindowShade && a.PortArea == b.PortArea &&
           a.PortUVal == b.PortUVal;
}
}  // namespace

void SyncWallsWithInput(XX_Walls_Class& walls, const BuildingInput& in) {
    for (int i = 1; i <= 4; ++i) {
        XX_Wall_Class& w = walls.Wall(i);
        XX_Wall_Class fresh;
        fresh.SetFromOldData(walls, i, in);
        // Complex walls are left alone, since their values come from their parts.
        if (!w.SimpleData || SameValues(w.Wall_Simple(), fresh.Wall_Simple())) continue;
        XX_WallSimple_Class& s = w.Wall_Simple();
        const XX_WallSimple_Class& f = fresh.Wall_Simple();
        // Must come before WallHeavy is overwritten below. With an equal mass the chosen class
        // stays, even if the input alone would give another.
        if (s.WallHeavy != f.WallHeavy) s.WallHeavyIndex = f.WallHeavyIndex;
        s.WallArea = f.WallArea;
        s.WallHeavy = f.WallHeavy;
        s.WallUval = f.WallUval;
        s.WindowArea = f.WindowArea;
        s.WindowSolarfactor = f.WindowSolarfactor;
        s.WindowUval = f.WindowUval;
        s.WindowGlasArea = f.WindowGlasArea;
        s.WindowIndCur = f.WindowIndCur;
        s.WindowShade = f.WindowShade;
        s.PortArea = f.PortArea;
        s.PortUVal = f.PortUVal;
    }
}

SolarProtectionTables SolarTablesOf(const BuildingInput& in) {
    SolarProtectionTables t;
    for (int s = 0; s < SolarProtectionTables::kSlots; ++s)
        for (int k = 0; k <= 1; ++k) {
            t.Direct(s, k) = in.Bv_ShadeFaktorDir(s - 1, k);
            t.Diffuse(s, k) = in.Bv_ShadeFaktorDiff(s - 1, k);
            t.Temp(s, k) = in.Bv_ShadeOnTemp(s - 1, k);
        }
    return t;
}

void StoreSolarSlot(const SolarProtectionTables& t, int slot, BuildingInput& in) {
    // Slot 0 stands for row -1, which is read above but not written back.
    if (slot < 1 || slot >= SolarProtectionTables::kSlots) return;
    for (int k = 0; k <= 1; ++k) {
        in.Bv_ShadeFaktorDir(slot - 1, k) = t.Direct(slot, k);
        in.Bv_ShadeFaktorDiff(slot - 1, k) = t.Diffuse(slot, k);
        in.Bv_ShadeOnTemp(slot - 1, k) = t.Temp(slot, k);
    }
}

bool StoreSimpleWall(XX_Walls_Class& walls, int i, float heavyIndexBefore, BuildingInput& in) {
    const BuildingInput before = in;
    const int j = i - 1;
    // Read before PutThisToOldData, which may replace it with the fixed mass of the class. If the
    // facade has mass 130 and the class is the same as before, 130 is put back in both input and
    // record, so the next sync finds no difference.
    const float mass = in.Bv_Wall(j, 1);
    walls.Wall(i).PutThisToOldData(walls, i, in);
    if (walls.Wall(i).Wall_Simple().WallHeavyIndex == heavyIndexBefore) {
        in.Bv_Wall(j, 1) = mass;
        walls.Wall(i).Wall_Simple().WallHeavy = mass;
    }
    return !(in == before);
}

bool StoreComplexWall(XX_Walls_Class& walls, int i, BuildingInput& in) {
    XX_Wall_Class& w = walls.Wall(i);
    const int j = i - 1;
    // Parts of 10 m² at 0.2 and 30 m² at 0.4 give area 40 and U-value (2 + 12) / 40 = 0.35. The
    // simple record takes the same pair, but only a change in the input counts for the result.
    const float area = static_cast<float>(w.PartsArea()), u = static_cast<float>(w.PartsUValue());
    const bool changed = in.Bv_Wall(j, 0) != area || in.Bv_Wall(j, 2) != u;
    in.Bv_Wall(j, 0) = area;
    in.Bv_Wall(j, 2) = u;
    w.Wall_Simple().WallArea = area;
    w.Wall_Simple().WallUval = u;
    return changed;
}

}  // namespace kd7
