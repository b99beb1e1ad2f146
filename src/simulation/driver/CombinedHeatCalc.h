#pragma once
// The combined heat calculation `SammanslagenVärmeberäkning` of a combined
// run of several project files: for one user-day type it redoes the
// bookkeeping of the year loop around the project's energy-supply set
// without distributing demand. It prepares the set's energy store as the year
// loop does at the start of the type, counts each solar-cell unit's
// production per outdoor-temperature class and area zone into the unit, the
// year result set's solar-cell item and the per-class table, and has the set
// recompute its maximum powers.
#include "model/supply/PrimarEnergiUnits.h"

#include <functional>

namespace kd7 {

struct BuildingInput;
struct DriverTables;
struct PhysicsTables;
struct ResultState;
struct SupplyState;
struct YearLoopTables;

// What the calculation asks of the run beyond the project.
struct CombinedHeatServices {
    // A solar-cell unit's mean production at class t (`SolarProdFast`).
    std::function<float(const PrimärEnergiUnits&, int t)> SolarProdFast;
    // The counted solar-cell energy of day part d (1, 2) in class t from the production x of
    // the class per m² (`KD7module.AddPrimEnergyHour`); `limit` counts only what the building
    // uses, `used` receives the used part.
    std::function<float(float x, int unit, int d, int t, bool limit, float& used)> AddPrimEnergyHour;
};

class SammanslagenVärmeberäkning {
public:
    // Works on the main set `supply.EnergySupply` (the project's) with the run-state tables a
    // run of the year loop leaves (`USERDAY_I`, `Pv_SavedUnitEnergy`, the class bounds
    // `Kl_FtempMin`/`Kl_FtempMax`(0), `Kv_ClimateClassHours`), the results' `AreaZoneCount` and
    // the building's `Bv_Totalyta`. Adds to `Lv_SolarCellEnergyByClass` and the year result set's
    // solar-cell item, which it never clears, and marks `Pl_SolarCellsFound`. A solar-cell unit
    // met with a floor area of 0 throws RangeError; what was done before stays done.
    void Calc(const BuildingInput& building, SupplyState& supply, DriverTables& driver, const PhysicsTables& physics,
              YearLoopTables& loop, ResultState& results, const CombinedHeatServices& services) const;
};

}  // namespace kd7
