#pragma once
// Two small records of the air-handling unit:
//  - `CalculatePointMaxPFF_Class`: one design point of the maximum power
//    taken from a fluid: the power a coil (or liquid circuit) transfers at a
//    flow, temperature difference, moisture and defrosting, ρ·c·q·ΔT;
//  - `fanDetalj_Class`: the detailed fan time control of one user-day type
//    (`Bl_DetaljFan`(u)), filed in the project file.
#include "platform/BinaryIO.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kd7 {

class CalculatePointMaxPFF_Class {
public:
    // Held for the dialog's list; the point itself does not use it.
    std::shared_ptr<void> Mother;
    std::int16_t Index = 0;
    float OutDoorTemp = 0;
    float Flow = 0.35f;
    float High_temp = 22;
    float High_temp_moister = 30;
    float Low_temp = -15;
    float Low_temp_moister = 100;
    float Defrosting = 3;  // minutes per hour, or a share of the time
    float Effichency = 1;
    float Result = 0;
    std::int16_t Use_HighTemp_moister = 0;
    std::int16_t Use_LowTemp_moister = 0;
    std::int16_t Use_moister_calc = 0;
    std::int16_t Selected = 0;

    std::int16_t Use_Temp_moister() const { return Use_HighTemp_moister; }
    void setUse_Temp_moister(std::int16_t v) {
        Use_HighTemp_moister = v;
        Use_LowTemp_moister = v;
        Use_moister_calc = 0;
    }

    // The power of the point as text ("0.00"), also stored in Result.
    // medium 0 air, 1 water; flowUnit 0 l/s per m² floor area, 1 m³/h;
    // timeMode 0 defrost in minutes per hour, 1 as a share; resultMode 0 kW,
    // 1 W per m² floor area. An argument of -999 takes the point's own value
    // and gets it back.
    std::string Calculate(std::int16_t medium, std::int16_t flowUnit, std::int16_t timeMode, std::int16_t resultMode,
                          float& flow, float& defrost, float& tempDiff, float& efficiency, float& moistureDiff,
                          float Bv_Totalyta);

    // other empty: a new point is made first. pointNumber -1 keeps other's Index.
    void CopyOf(std::shared_ptr<CalculatePointMaxPFF_Class>& other, std::int16_t pointNumber);
};

class fanDetalj_Class {
public:
    // Project files from this stamp on hold `text` as a coded string, which
    // carries its own end; older ones hold its bare bytes with no length.
    static constexpr float kTextWithLengthStamp = 202401;

    std::int16_t IsSet = 0;
    std::int16_t nr = 0;
    std::string text;
    float DayValue = 0, Nightvalue = 0;  // not filed, not used

    void PutToFile(BinaryWriter& out, float stamp) const;
    // The record of a file with that stamp, whole or not at all (FormatError).
    // The old form gives back as many characters as `text` holds when called:
    // its length is nowhere in the file.
    void GetFromFile(BinaryReader& in, float stamp);
};

}  // namespace kd7
