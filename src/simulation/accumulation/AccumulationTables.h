#pragma once
// The result accumulation's working tables of a run: the week's cooling
// electricity, the mean indoor temperatures, the week shares and the
// design-power tables of the last run.
//
// A table lives with the room whose step fills it; where several rooms
// write it, with the room that fills it first in a run (its comment says
// who else writes). Putting a table back to its start value (the driver's
// pass reset ResetClassTables, the start values of HeatCoolParts) does not
// count as filling it. Data only: `RunState` is made of these tables.
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

struct AccumulationTables {
    // Cooling-machine electricity of each type, weighted 5/7 and 2/7. Also `CoolElByDayType`.
    FixedArray<float, Dim<1, 2>> Bv_CoolMachElWeek{};
    // Air flows for the regulation check: elements 0, 3, 6 the week means. Also `Bv_FlowStats`.
    FixedArray<float, Dim<0, 8>> Bv_RegFlows{};
    // Mean indoor temperature by week/workday/weekend, year/months/two cold periods, day part; its weights.
    // Also `Lv_IndoorTempAverage`.
    FixedArray<float, Dim<0, 2>, Dim<0, 14>, Dim<0, 2>> Lv_MeanIndoorTemp{};
    // Weights of Lv_MeanIndoorTemp.
    FixedArray<float, Dim<1, 2>, Dim<0, 14>> Lv_MeanIndoorTempWeight{};
    // Days per week of type 1 and 2 (5, 2). Also `UserDayDays`.
    FixedArray<float, Dim<1, 2>> DaysPerWeek{};
    // Per-cent weights by class of the fans (16-bit). Also `≈ Bv_HxEffByClass`.
    FixedArray<int16_t, Dim<1, 2>, Dim<-100, 100>> FanHoursPercent{};
    // One-hour temperature belonging to damped class c.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> HourTempOfDampedClass{};

    bool operator==(const AccumulationTables&) const = default;
};

}  // namespace kd7
