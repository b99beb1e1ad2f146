#pragma once
// The building input the envelope editors write: surface properties, heat
// storage depths, building-body values, the surroundings and the switches
// filed with the project. Data only.
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

struct BuildingInput {
    // Solar absorption of walls, floor, roof and base.
    float Bv_Wallalfa = 0, Bv_Flooralfa = 0, Bv_Roofalfa = 0, Bv_Basealfa = 0;
    // Depth of the heat-storing layer and the sun's heat share of walls and roof.
    float Bv_Walldeep = 0, Bv_Wallsunheat = 0, Bv_Roofdeep = 0, Bv_Roofsunheat = 0;
    // Cooling limit switch (filed as a Single).
    int16_t Bl_CoolLimit = 0;
    int16_t Bl_BaseArea = 0;
    int16_t Bl_VolChange = 0;
    // Standard components in use.
    FixedArray<int16_t, Dim<0, 4>> Pl_stdkomp{};
    // Temperature of the moved heat, °C.
    float Lv_FlyttTemp = 0;
    int16_t Bl_ShadeInput = 0;
    // Building-body values.
    FixedArray<float, Dim<0, 3>> Bv_BodyValueA{};
    FixedArray<float, Dim<0, 3>> Bv_BodyValueB{};
    FixedArray<int16_t, Dim<0, 3>> Bl_BodyFlags{};
    float Bv_ConstructionOption = 0;
    int16_t Bl_ConstructionFlagA = 0;
    int16_t Bl_ConstructionFlagB = 0;
    // Surroundings: the surroundings object's value 5, the table per facade, the area switches.
    float Bv_SurroundValue = 0;
    FixedArray<float, Dim<0, 4>> Bv_SurroundTable{};
    int16_t Bl_AreaPerPlane = 0;
    int16_t Bl_FloorAsSurround = 0;
    int16_t Bl_SunEditMode = 0;
    int16_t Bl_TwoZone = 0;
    // Keep flags of the file.
    int16_t Bl_FileKeep1 = 0;
    int16_t Bl_FileKeep2 = 0;
    // The surroundings area as filed (the driver recomputes its own in the run state).
    float Bv_TotalOmgivningsyta = 0;
    // The building was entered on the sketch (0/1).
    int32_t Pl_GraphicInput = 0;

    bool operator==(const BuildingInput&) const = default;
};

}  // namespace kd7
