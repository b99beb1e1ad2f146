#pragma once
// The result accumulation's working tables of a run: the week's cooling
// electricity, the mean indoor temperatures and the week shares. The
// design power reads the class set-up's tables: the one-hour temperature
// of a damped class is `Kv_ClassTemp`, the per-cent weights by class
// (`FanHoursPercent`) are `Bv_HxEffByClass`.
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

    bool operator==(const AccumulationTables&) const = default;
};

}  // namespace kd7
