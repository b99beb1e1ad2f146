#pragma once
// The envelope's objects: the drawn building, the U-value model, the simple
// walls, the ground and basement envelope, the surroundings and the
// horizons. Plain data held by value: a copy is an independent envelope.
// What only the windows need while the program runs lives in
// `EditingState`, beside the project.
#include "climate/horizon/ShadingFactor.h"
#include "model/envelope/records/BuildingSheild_Class.h"
#include "model/envelope/sketch/GraphResultClass.h"
#include "model/envelope/sketch/KD7ArchFile.h"
#include "model/envelope/Omgivning.h"
#include "model/envelope/uvalue/UmClass.h"
#include "model/envelope/records/XX_Walls_Class.h"
#include "base/BoundedArray.h"

#include <cstdint>
#include <memory>

namespace kd7 {

struct EnvelopeState {
    // The drawn building keeps its facade data records and summaries as the
    // envelope's own records.
    EnvelopeState() { BuildingArch.SetRecordMaker(std::make_shared<EnvelopeRecordMaker>()); }

    KD7ArchFile BuildingArch;  // the drawn building with its sketch
    // The U-value model of the envelope, filed with the project; editors
    // work on copies. Other name: UmModel.
    UmClass MyUm;
    // The four simple walls, renewed from the input when a project is read
    // or made.
    XX_Walls_Class SimpleWalls;
    BuildingSheild_Class BuildingShield;  // ground and basement envelope
    OmgivningClass Omgivning;

    // Horizons: the building's (read by the solar step; other name
    // ShadingFactorA) and the solar units' own (ShadingFactorB). The
    // project file holds both.
    ShadingFactor BuildingHorizon;
    ShadingFactor CollectorHorizon;
    // Shading input: mode (1 new), sun-edit mode (2), shading parameters
    // (-999 = not set).
    std::int16_t Bl_ShadeInput = 1;
    std::int16_t Bl_SunEditMode = 2;
    FixedArray<float, Dim<0, 2>> Bv_ShadeParA = NotSet();
    FixedArray<float, Dim<0, 2>> Bv_ShadeParB = NotSet();

private:
    static FixedArray<float, Dim<0, 2>> NotSet() {
        FixedArray<float, Dim<0, 2>> a;
        a.fill(-999.0f);
        return a;
    }
};

}  // namespace kd7
