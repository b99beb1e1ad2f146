#pragma once
// A construction record of the drawn building: one kind of facade element,
// most often a window type, with its glass part, solar factor, shading,
// solar parameters, heaviness, U-value, thickness and area, and the number
// of the air-leakage description it uses.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <string>

namespace kd7 {

class KD7ArchFile;
struct ModelContext;
class UserDialogs;

class ConstructData {
public:
    std::int16_t LeakageRef = 0;
    std::string Name;
    std::int16_t Nr = 0;
    float GlasPart = 0;
    float SolarFactor = 0.67f;
    std::int16_t InternalShades = 0;
    float solarParDir1 = 1;
    float solarParDir2 = 0;
    float solarParDiff1 = 1;
    float solarParDiff2 = 1;
    float solarParTemp1 = 10;
    float solarParTemp2 = 25;
    std::int16_t Shades = 0;
    std::int16_t heavyness = 1;
    float UVal = 1;
    float Thickness = 0;
    std::int16_t MenuType = 0;
    float Area = 0;

    // The values an editor exchanges, in the order of SetData.
    struct Values {
        std::string name;
        std::int16_t leakageRef = 0;
        float glasPart = 0, solarFactor = 0;
        std::int16_t internalShades = 0;
        double solarParDir1 = 0, solarParDir2 = 0, solarParDiff1 = 0, solarParDiff2 = 0, solarParTemp1 = 0,
               solarParTemp2 = 0;
        std::int16_t heavyness = 0, shades = 0;
        float uVal = 0, thickness = 0, area = 0;
        std::int16_t menuType = 0;
    };

    // Appends a new record to the drawn building; returns its number.
    static std::int16_t Add(KD7ArchFile& arch, const ModelContext& ctx);
    static void Del(KD7ArchFile& arch, int i);
    void SetData(int direction, Values& v);
    bool FormIsSameAsMe(const Values& v) const;
    void FileWork(BinaryWriter& w) const;
    void FileWork(BinaryReader& r, UserDialogs& ui);
};

}  // namespace kd7
