/*
 * Repacks the solar yield estimate's input and the run's class temperatures into the demand
 * record, by outdoor class and day part, or returns nothing when that estimate is unavailable.
 */
#include "simulation/accumulation/HeatPumpBuildingDemandOfRun.h"

#include "simulation/accumulation/SolarUnitEstimate.h"
#include "simulation/project/RunState.h"

namespace kd7 {

std::optional<HeatPumpBuildingDemand> HeatPumpBuildingDemandOfRun(const RunState& r) {
    if (!SolarEstimateAvailable(r)) return std::nullopt;
    // The same classes, hours and needs the yield estimate reads.
    const SolarYearInput y = SolarYearInputOfRun(r);
    HeatPumpBuildingDemand b;
    for (int t = -100; t <= 100; ++t) {
        for (int d = 0; d <= 2; ++d) {
            b.Hours(d, t) = y.Kv_HoursByClass(d, t);
            b.ClassTemp(d, t) = r.Kv_ClassTemp(d, t);
        }
        // Needs are set for parts 1 and 2 only; part 0 keeps the record's initial power.
        for (int d = 1; d <= 2; ++d) {
            b.Power(d, 1, t) = y.Lv_RadNeedByClass(d, t);
            b.Power(d, 2, t) = y.Lv_VentNeedByClass(d, t);
            b.Power(d, 3, t) = y.Lv_WaterNeedByClass(d, t);
        }
    }
    // The bounds don't limit the filling above, which covers all 201 classes.
    b.LowClass = y.FirstClimateClass;
    b.HighClass = y.LastClimateClass;
    return b;
}

}  // namespace kd7
