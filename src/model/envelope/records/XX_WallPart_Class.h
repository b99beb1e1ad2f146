#pragma once
// One part of the envelope against ground or basement: area, U-value and a
// block of further values, with its 150-byte record in the project file.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>

namespace kd7 {

class XX_WallPart_Class {
public:
    static constexpr std::size_t kRecordBytes = 150;

    float Area = 0;
    float Uval = 0;
    float UA = 0;
    float indoortemp = 0, OutDoorTemp = 0, Heating_DTemp = 0;
    float UVal_In = 0;
    float UA_In = 0;
    float SolarArea = 0, SolarShade = 0, WallArea = 0, WallHeavy = 0, WallUval = 0, WindowArea = 0,
          WindowProp = 0, WindowSolarfactor = 0, WindowUval = 0, WindowShade = 0, WindowShadeRev = 0,
          WindowIndCur = 0, WindowIndCurRev = 0;
    std::int16_t SolarAreaRev = 0, SolarShadeRev = 0, WallAreaRev = 0, WallHeavyRev = 0, WallUvalRev = 0,
                 WindowAreaRev = 0, WindowPropRev = 0, WindowSolarfactorRev = 0, WindowUvalRev = 0;

    // i 0..5; other indexes throw RangeError.
    float& WindowShadeProp(int i);
    float& WindowShadePropRev(int i);

    void Zero() { *this = XX_WallPart_Class(); }
    void SetData(float area, float uvalue);
    void CopyOf(const XX_WallPart_Class& source) { *this = source; }
    // Merges another part into this one: areas add, U-values by area (or
    // their plain mean for parts too small to weigh).
    void SetAverage(const XX_WallPart_Class& o);

    void Save(BinaryWriter& w) const;
    // Throws FormatError when the data ends inside the record.
    void load(BinaryReader& r);

private:
    std::array<float, 6> shadeProp_{};
    std::array<float, 6> shadePropRev_{};
};

}  // namespace kd7
