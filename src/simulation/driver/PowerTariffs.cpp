/*
 * Prices one user-day pass by handing each unit's tariff the power, hours and month shares per
 * outdoor class. They are passed as functions that read the run's tables on demand, so the tables
 * must hold this pass's values when the call is made.
 */
#include "simulation/driver/PowerTariffs.h"

#include <algorithm>

namespace kd7 {

void PricePowerTariffs(SupplyState& runSupply, const RunState& r, int userDay, bool twoDayTypes) {
    Primärenergi& set = runSupply.EnergySupply;
    const HeatGenTable& kvi = runSupply.KVI_HEATGEN;
    // The power (kW) a unit takes in day part d at class t: its three heat parts used.
    auto used = [&kvi](int unit, int d, int t) {
        float w = 0;
        for (int use = 1; use <= 3; ++use) w += kvi(unit, SupplyState::HeatGenColumn(d, 1, use), t);
        return w;
    };
    TariffYearData year;
    // These functions refer to locals and arguments of this call, so `year` must not be used after
    // it returns.
    year.dayPower = [&](int unit, int t) { return used(unit, 1, t); };
    year.nightPower = [&](int unit, int t) { return used(unit, 2, t); };
    year.dayHours = [&r](int t) { return r.Kv_ClassHours(1, t); };
    year.nightHours = [&r](int t) { return r.Kv_ClassHours(2, t); };
    year.share = [&r](int m, int t) { return r.Kv_MonthShareRun(m, t); };
    year.twoDayTypes = twoDayTypes;
    year.workdays = r.DaysPerWeek(1);
    year.otherDays = r.DaysPerWeek(2);
    // At most the first 25 units are priced.
    const int units = std::min<int>(set.NrOfUnits, 25);
    for (int u = 1; u <= units; ++u) {
        const auto unit = set.Unit(u);
        // Empty places and units on another price system are passed over.
        if (!unit || unit->Price.TaxeSystem != 1) continue;
        unit->Price.Taxa.Calc(static_cast<std::int16_t>(u), static_cast<std::int16_t>(userDay), year);
    }
}

}  // namespace kd7
