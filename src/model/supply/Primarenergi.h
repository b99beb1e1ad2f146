#pragma once
// The program's energy-supply set `Primärenergi` over its heat-supply units
// `PrimärEnergiUnits` (the set's logic is in EnergySupplySet.h).
#include "model/supply/EnergySupplySet.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <cstdint>

namespace kd7 {

class Primärenergi : public EnergySupplySet<Primärenergi, PrimärEnergiUnits> {
public:
    using EnergySupplySet::EnergySupplySet;

    // The distribution of one class's demand. The units draw on this set's own
    // electric allowance, whatever `ctx` held for it; the rest of `ctx` (class
    // temperatures, base data, the plant-status tables) comes from the run.
    void AddEnergy(UnitRunContext ctx, SupplyClassTables& tables, const DistributionHours& hours,
                   EnergyMatrix& Demand, std::int16_t t, float& Remaining, float Factor = 1,
                   const Primärenergi* mainSet = nullptr) {
        AddEnergyOn(ctx, tables, hours, Demand, t, Remaining, Factor, mainSet);
    }
    // As AddEnergy, on the caller's context itself (not a copy of it): it is
    // left holding this set's electric allowance and switch.
    void AddEnergyOn(UnitRunContext& ctx, SupplyClassTables& tables, const DistributionHours& hours,
                     EnergyMatrix& Demand, std::int16_t t, float& Remaining, float Factor = 1,
                     const Primärenergi* mainSet = nullptr) {
        ctx.MaxPower_Electric_Acc = &MaxPower_Electric_AccTable();
        ctx.IncludeSolarcell = IncludeSolarcell;
        EnergySupplySet::AddEnergy(ctx, tables, hours, Demand, t, Remaining, Factor, mainSet);
    }
};

}  // namespace kd7
