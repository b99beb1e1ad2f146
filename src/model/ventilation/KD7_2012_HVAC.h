#pragma once
// The climate-control settings of one user-day type (`HvacPerUserDay`(u)):
// the ventilation's day period, fan type and two-part operation, and per
// day and night the maximum, minimum and hygienic flows with their units,
// the automatic flow and the temperature control of the flow. The project
// file holds it in its late section "HvacSettings"; files up to 201009 build
// it from the older settings with `SetFromOld`.
#include <cstdint>

namespace kd7 {

class KD7_2012_HVAC {
public:
    std::int16_t StartTimeHour1 = 0, StartTimeMinute1 = 0;
    float MaxFlow1 = 0, MinFlow1 = 0, MinFlowBreakPoint1 = 0, HygFlow1 = 0;
    std::int16_t SelSortMaxFlow1 = 0, SelSortMinFlow1 = 0, SelSortHygFlow1 = 0;
    std::int16_t Auto_flow1 = 0, OutdoorTempFlow1 = 0, IndoorTempFlow1 = 0, OnlyNightLowFlow1 = 0;
    std::int16_t StartTimeHour2 = 0, StartTimeMinute2 = 0;
    float MaxFlow2 = 0, MinFlow2 = 0, MinFlowBreakPoint2 = 0, HygFlow2 = 0;
    std::int16_t SelSortMaxFlow2 = 0, SelSortMinFlow2 = 0, SelSortHygFlow2 = 0;
    std::int16_t Auto_flow2 = 0, OutdoorTempFlow2 = 0, IndoorTempFlow2 = 0, OnlyNightLowFlow2 = 0;
    float ControlPoints1_1 = 0, ControlPoints1_2 = 0, ControlPoints2_1 = 0, ControlPoints2_2 = 0;
    std::int16_t DiffDayAndNight = 0;
    std::int16_t Fantype = 0;  // 0 one flow, 1 two flows (constant-flow system), 2 variable flow

    void CopyOf(const KD7_2012_HVAC& source) { *this = source; }
    bool operator==(const KD7_2012_HVAC&) const = default;

    // Defaults (day 8:00 to 18:00, control points -20/20 °C) and the fan type
    // from the two-flow switch `Bl_TwoFlow`(u) (-1 or 1 on) and the system
    // type `Bv_Systemval`(u) of the same user-day type u (1 or 2; another u
    // throws RangeError and changes nothing).
    void SetFromOld(int u, std::int16_t twoFlow, std::int16_t systemType);
    // Writes the fan type back into the two-flow switch `Bl_TwoFlow`(u).
    void SetOldData(std::int16_t& twoFlow) const;
};

}  // namespace kd7
