#pragma once
// The building's demand as the heat-pump test on the building reads it from
// the last calculation: power per day part, part and class, the class hours,
// the class temperatures and the climate's class range.
#include "model/supply/PrimarEnergiUnits.h"

namespace kd7 {

// The building's side of the test, from the last calculation.
struct HeatPumpBuildingDemand {
    // Power demand in kW by day part (1 day, 2 night), part (1 radiators,
    // 2 ventilation coil, 3 hot water) and class.
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<-100, 100>> Power{};
    // Hours of the year by day part (1 day, 2 night) and class.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Hours{};
    // Outdoor temperature by day part and class, as the heat pump sees it.
    DayPartClassTable ClassTemp{};
    int LowClass = 0, HighClass = 0;
};

}  // namespace kd7
