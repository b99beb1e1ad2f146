#pragma once
// Forced night cooling of the constant/variable air-volume model: the
// switch, the start criterion with its limits, and the activation
// temperature `Starttemp`, the lowest outdoor temperature so far at which
// the climate's outdoor temperature lay between the two outdoor limits and
// the criterion held. The model asks `Active` per outdoor-temperature class.
#include <cstdint>

namespace kd7 {

// What the test reads of the model: the climate's outdoor temperature of day
// part d (1 day, 2 night) and the building's balance and mean indoor
// temperatures, per half-degree index n (n/2 °C).
class NightCoolingSource {
public:
    virtual ~NightCoolingSource() = default;
    virtual float OutDoorTemp(int n, int d) const = 0;
    virtual float BalanceTemp(int n, int d) const = 0;
    virtual float IndoorTempAverage(int n, int d) const = 0;
};

// The building's limits that criteria 3 and 4 compare with (day part 1).
struct NightCoolingLimits {
    float LimitTemp_Min = 0;
    float LimitTemp_Set = 0;
};

class ForcedNightCool {
public:
    std::int16_t Enabled = 0;
    std::int16_t Alive = 0;
    // 0 none, 1 T above the day's balance temperature, 2 above the night's,
    // 3 mean indoor temperature above the building's lower limit, 4 at or
    // above its set point, 5 above IndoorTempStart.
    std::int16_t IndoorTempStartSet = 0;
    float IndoorTempStart = 0;
    std::int16_t IndoorTempMinSet = 0;
    float IndoorTempMin = 0;  // lowest indoor temperature of a cooled night, read by the model
    float MinInAirTemp = 0;
    std::int16_t MinInAirTempSet = 0;
    float MaxInAirTemp = 0;
    std::int16_t MaxInAirTempSet = 0;
    float OutdoorTempLimitMin = 0;
    float OutdoorTempLimitMax = 0;
    float UseCoolingset = 0;
    std::int16_t Lowtempaction = 0;
    float Starttemp = 0;  // only ever lowered

    // Whether forced night cooling acts at the outdoor temperature T: the
    // switch is on, the climate's outdoor temperature of T's class lies
    // strictly between the outdoor limits and the criterion holds. Lowers
    // Starttemp to T then. (The model's second argument selects nothing.)
    // A class outside the 16-bit range throws RangeError.
    bool Active(float T, const NightCoolingSource& mainUnit, const NightCoolingLimits& building, int = 1);
    // The same through the owner's own tables.
    bool PreActive(float T, const NightCoolingSource& parent, const NightCoolingLimits& building);
};

}  // namespace kd7
