/*
 * Reads one figure from the run's table, once the results and the user-day type pass a guard.
 */
#include "simulation/project/RunDesignFlow.h"

#include "simulation/project/KD7module.h"

namespace kd7 {

std::optional<float> RunDesignSupplyAirFlow(const KD7module& p, int u) {
    const RunState& r = p.run;
    // With first and last both 1, u = 2 yields none.
    if (!p.results.ResultsCurrent || u < 1 || u > 2 || u < r.Pl_UserDayFirst || u > r.Pl_UserDayLast)
        return std::nullopt;
    return r.Bv_SupplyAirFlow_DimRun(u);
}

}  // namespace kd7
