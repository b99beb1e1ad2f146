/*
 * Starts from the economy's three prices and replaces only the heat price, with the supply's
 * yearly cost over its produced heat, when the last run's units give a usable quotient. Both
 * project functions read the supply of the run, not the project's input, and share one
 * calculation, so they agree on the heat price.
 */
#include "analysis/CarrierPrices.h"

#include "model/supply/Primarenergi.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

CarrierPrices CarrierPricesOf(const Primärenergi& supply, const EconomySettings& economy) {
    CarrierPrices c{economy.PriceHeat, economy.PriceEl, economy.PriceCool, false};
    double produced = 0, cost = 0;  // kWh, kr
    const int n = std::clamp<int>(supply.UnitNr, 0, Primärenergi::kMaxUnits);
    for (int i = 1; i <= n; ++i) {
        const auto u = supply.Unit(i);
        if (!u || u->FuelNr == -1) continue;
        const double heat = supply.Energy(0, 0, 2, i), bought = supply.Energy(0, 0, 3, i);
        // One non-finite energy drops the supply's price altogether: a mean over the remaining
        // units would look valid but be wrong.
        if (!std::isfinite(heat) || !std::isfinite(bought)) return c;
        produced += heat;
        if (u->Price.TaxeSystem == 0) cost += bought * static_cast<double>(u->Price.Value());
        else cost += u->Price.TaxeSystem == 1 ? u->Price.Taxa.TotalKostnad : u->Price.Taxa_man.TotalKostnad;
    }
    if (!(produced > 1e-6) || !std::isfinite(cost) || cost == 0) return c;
    c.heat = static_cast<float>(cost / produced);
    c.heatFromSupply = true;
    return c;
}

CarrierPrices CarrierPricesOf(const KD7module& p) {
    return CarrierPricesOf(p.run.SupplyRun.EnergySupply, EconomySettingsOf(p.economy));
}

EconomySettings PricedEconomySettingsOf(const KD7module& p) {
    EconomySettings s = EconomySettingsOf(p.economy);
    const CarrierPrices c = CarrierPricesOf(p.run.SupplyRun.EnergySupply, s);
    s.PriceHeat = c.heat;
    s.PriceEl = c.el;
    s.PriceCool = c.cool;
    return s;
}

}  // namespace kd7
