#pragma once
// One layer of a construction (which material, how thick) as the U-value
// editor's two layer lists in the settings hold it, with its 10-byte record.
#include "platform/BinaryIO.h"

#include <cstdint>

namespace kd7 {

class LagerMaterialTyp {
public:
    std::int16_t MaterialNr = 0;
    float Thickness = 0;  // mm
    std::int16_t ThicknessFixed = 0;
    std::int16_t UserSet = 0;

    void Initialize() { *this = LagerMaterialTyp(); }
    void Save(BinaryWriter& out) const {
        out.i16(MaterialNr);
        out.f32(Thickness);
        out.i16(ThicknessFixed);
        out.i16(UserSet);
    }
    void load(BinaryReader& in) {
        MaterialNr = in.i16();
        Thickness = in.f32();
        ThicknessFixed = in.i16();
        UserSet = in.i16();
    }
};

}  // namespace kd7
