#pragma once
// The building input of the calculation: the envelope arrays that the
// building dialog, the simple-wall list and the building summary
// (`SetKD7_Data`) write, and the solar step, the U-value model and the
// driver read. Plain data: a copy is an independent input.
//
// Facades j: 0 south, 1 east, 2 west, 3 north. Shading directions d -1..4
// (0 roof, 1 south, 2 east, 3 west, 4 north), set 0..1 (cold and warm end).
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

struct BuildingInput {
    // Walls per facade: (j, 0) gross area m2, (j, 1) heaviness (inertia
    // coefficient per m2), (j, 2) U-value, (j, 3) further value. Also read
    // as a flat 0..11 table by the input grid.
    FixedArray<float, Dim<0, 3>, Dim<0, 3>> Bv_Wall;
    // Wall class counts (a 0 is read as 1); filed 0..2.
    FixedArray<std::int16_t, Dim<0, 2>> Bl_Wall;
    // Windows per facade: (j, 0) area with frame m2, (j, 1) solar factor,
    // (j, 2) U-value, (j, 3) glass part %, (j, 4) shade. Facade 4 and
    // property 4 are not filed; some readers stop at property 3.
    FixedArray<float, Dim<0, 4>, Dim<0, 4>> Bv_Window;
    // Window class counts; filed 0..2.
    FixedArray<std::int16_t, Dim<0, 3>> Bl_Window;
    // Sun protection in use per facade (0..3 filed; element d - 1 for
    // direction d in the solar step).
    FixedArray<std::int16_t, Dim<0, 4>> Bl_Avskuggning;
    // Per direction: the outdoor temperatures at which the sun protection
    // starts (0) and has fully changed (1), and its factors for direct and
    // diffuse radiation at the cold (0) and warm (1) end. Factors 1 = no
    // shading.
    FixedArray<float, Dim<-1, 4>, Dim<0, 1>> Bv_ShadeOnTemp;
    FixedArray<float, Dim<-1, 4>, Dim<0, 1>> Bv_ShadeFaktorDir = Filled<Dim<-1, 4>, Dim<0, 1>>(1.0f);
    FixedArray<float, Dim<-1, 4>, Dim<0, 1>> Bv_ShadeFaktorDiff = Filled<Dim<-1, 4>, Dim<0, 1>>(1.0f);
    float Lv_InternalShade = 0;  // internal shade
    // Roof: 0 area, 1 heaviness, 2 U-value, 3 roof-window area m2, 4 roof
    // glass %, 5 roof solar factor, 6 roof-window U, 7 roof sun protection in
    // use (non-zero), 8 shades. Records 17 (0..3) and 106 (4..8).
    FixedArray<float, Dim<0, 8>> Bv_Roof;
    // Base (slab): 0 area, 2 U-value, 3 ground-side temperature degrees C
    // (8 in a new project); 1 and 4 not written by the summary.
    FixedArray<float, Dim<0, 4>> Bv_Base;
    // Floors: 0 floor area per storey, 3 storeys above ground (2 below).
    FixedArray<float, Dim<0, 4>> Bv_Floor;
    // Doors per facade (0..3 the facades): area m2, U-value, flag.
    // Other name: Bv_DoorArea (facade 0..3).
    FixedArray<float, Dim<0, 5>> Bv_PortArea;
    FixedArray<float, Dim<0, 5>> Bv_PortUVal;
    FixedArray<std::int16_t, Dim<0, 3>> Bv_PortFlag;
    float Bv_Leaking = 0;   // air changes per hour at the reference condition
    float Bv_Leaking2 = 0;  // leakage at 20 K (checked against Bv_Leaking on read)
    // Temperature factor of leakage, (Leaking2/Leaking - 1)/sqrt(20) x 100,
    // per cent per sqrt(K).
    float Bv_Leakfakt = 0;
    // Heated floor area m2, divisor of every per-m2 value; 600 in a new
    // project. Other name: Bv_TotalYta.
    float Bv_Totalyta = 0;
    float Bv_VOLYM = 0;  // heated air volume m3
    // Building heat-storage figure (500000 in a new project; the summary's
    // IndoorHeavy): selects storage steps, solar set and day-night limit.
    float Lv_MaxStoreEffekt = 0;
    // How the storage was entered; 3 = chosen as a storage step.
    // Other name (probable): Bl_StorageClass.
    std::int16_t Bl_StorageInputMode = 0;
    // How the construction overview's internal mass was chosen: 0 heavy,
    // 1 medium, 2 light, 3 own value in hours (Bv_InternalMassOwn); -1 not
    // chosen here (the class follows Lv_MaxStoreEffekt). The calculation
    // reads only Lv_MaxStoreEffekt; the project file does not carry these.
    std::int16_t Bl_InternalMassKind = -1;
    std::int32_t Bv_InternalMassOwn = 0;
    // Foundation couplings Eo = (0) x (1), Ef = (2) x (3) W/K, and the
    // outdoor share of foundation variant 1.
    FixedArray<float, Dim<0, 3>> Bv_BaseCoupling;
    float Bv_BaseMixShare = 0;

    // Further input filed with the project.
    std::int16_t Bl_AreaPerPlane = 0;  // areas entered per storey (0/1)
    std::int16_t Bl_BaseArea = 0;      // base-area choice
    std::int16_t Bl_ConstructionFlagA = 0;
    std::int16_t Bl_ConstructionFlagB = 0;
    float Bv_ConstructionOption = 0;
    float Bl_CoolLimit = 0;  // filed as a float although named as an integer
    std::int16_t Bl_FloorAsSurround = 0;  // floor counted as surroundings (1 in old files)
    std::int16_t Bl_VolChange = 0;        // volume entered by the user
    // Building-body values; filed 0..3, written 0..5 by the default input.
    FixedArray<float, Dim<0, 5>> Bv_BodyValueA;
    FixedArray<float, Dim<0, 5>> Bv_BodyValueB;
    FixedArray<std::int16_t, Dim<0, 5>> Bl_BodyFlags;
    FixedArray<float, Dim<0, 4>> Bv_SurroundTable;
    // Surface coefficients (6.2, 7.1, 6.5, 6.4 in a new project).
    float Bv_Wallalfa = 6.2f;
    float Bv_Flooralfa = 7.1f;
    float Bv_Roofalfa = 6.5f;
    float Bv_Basealfa = 6.4f;
    // Construction depth and sun-heat values.
    float Bv_Walldeep = 0;
    float Bv_Wallsunheat = 0;
    float Bv_Roofdeep = 0;
    float Bv_Roofsunheat = 0;
    float Lv_FlyttTemp = 25;  // construction-editor temperature (25 at start, 17 in a new project)
    // Building entered on the sketch (0/1). Other name: building-input choice.
    std::int32_t Pl_GraphicInput = 0;
    FixedArray<std::int16_t, Dim<0, 4>> Pl_stdkomp;  // standard-component flags
    // Two keep flags the project file carries (records 48 and 144); kept so
    // that they travel unchanged.
    std::int16_t Bl_FileKeep1 = 0;
    std::int16_t Bl_FileKeep2 = 0;

    bool operator==(const BuildingInput&) const = default;

private:
    template <typename... D>
    static FixedArray<float, D...> Filled(float v) {
        FixedArray<float, D...> a;
        a.fill(v);
        return a;
    }
};

}  // namespace kd7
