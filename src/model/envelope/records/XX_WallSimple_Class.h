#pragma once
// The values of one facade: wall area, heaviness and U-value, windows
// (area, glass, solar factor, U-value, shading, curtains, reflection, six
// shading properties) and doors. It is the data of one simple wall and the
// per-direction record of the building summary, which adds records as
// weighted sums and then averages them.
#include "platform/BinaryIO.h"

#include <array>
#include <cstdint>
#include <string>

namespace kd7 {

class UserDialogs;

class XX_WallSimple_Class {
public:
    std::int16_t SameAs_A = 0, SameAs_F = 0, SameAs_W = 0, SameAs_P = 0;
    float PortArea = 0;
    float PortUVal = 0;
    float SolarArea = 0;
    float SolarShade = 0;
    float WallArea = 0;
    float WallHeavy = 0;
    float WallHeavyIndex = 0;  // 1 light, 2 medium heavy, 3 heavy
    float WallUval = 0;
    float WindowArea = 0;
    float WindowGlasArea = 0;
    float WindowProp = 0;
    float WindowSolarfactor = 0;
    float WindowUval = 0;
    float WindowShade = 0;
    float WindowShadeRev = 0;
    float WindowIndCur = 0;
    float WindowIndCurRev = 0;
    std::int16_t SolarAreaRev = 0, SolarShadeRev = 0, WallAreaRev = 0, WallHeavyRev = 0, WallUvalRev = 0,
                 WindowAreaRev = 0, WindowPropRev = 0, WindowSolarfactorRev = 0, WindowUvalRev = 0;

    // i 0..5: direct and diffuse factor of the first period, the same of the
    // second, the two break temperatures. Other indexes throw RangeError.
    float& WindowShadeProp(int i);

    void Clear();
    void CopyFrom(const XX_WallSimple_Class& o);
    void NoRevFrom(const XX_WallSimple_Class& o) { CopyFrom(o); }
    void AddResult(const XX_WallSimple_Class& o);
    void CalcAverageMe();

    // The tagged section under the caller's name.
    void FileWork(BinaryWriter& w, const std::string& name) const;
    // Reads a section up to "GPCversEnd" or the end of the data; an unknown
    // tag is reported and ends the reading. Returns the name read (or the
    // name given when the section has none).
    std::string FileWork(BinaryReader& r, std::string name, UserDialogs& ui);

private:
    std::array<float, 6> shadeProp_{};
};

}  // namespace kd7
