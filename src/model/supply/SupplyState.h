#pragma once
// The project's heat supply: the energy-supply set (its priority list of
// units and their results), the design-power settings, and the supply
// distribution's per-class tables of the last run (the plant status view and
// the year loop read them). Data only.
//
// The heat-plant base data `PrimEnergyData` (fuels, heaters, COP records, the
// standard unit) is read at start-up and is not per project: it is a
// read-only library beside ProgramSettings that callers pass in, never copied
// into this slice.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"
#include "model/supply/EnergyMatrix.h"
#include "model/supply/Primarenergi.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace kd7 {

// Design-power settings with the lock of the design powers. Tables (p, u):
// p 0..1 the period, u 0 per m² (W/m²), 1 the whole building (kW).
struct DesignPowerRecord {
    using PeriodUnit = FixedArray<float, Dim<0, 1>, Dim<0, 1>>;
    int16_t IndoorTempAuto = 1;  // 1: the lowest allowed indoor temperature of the type; 0: IndoorTemp
    float IndoorTemp = 20;       // °C
    int16_t UAAuto = 1;          // 1: the program's UA; 0: UAValue
    float UAValue = 0;           // kW/°C
    int16_t WholeBuilding = 0;   // 1: powers shown and typed for the whole building in kW
    int16_t Locked = 0;          // 1: design powers locked to the Locked... tables
    int16_t DUTChoice = 0;       // building design outdoor temperature: 0 program's, 1 own, 2 own lowest 1-hour
    PeriodUnit DUTOwn = Filled<PeriodUnit>(-9.0f);
    PeriodUnit GainOwn{};        // own heat gain to count
    int16_t EUTChoice = 0;       // ventilation-air design outdoor temperature: 0 program's, 1 own
    PeriodUnit EUTOwn = Filled<PeriodUnit>(-26.0f);
    int16_t GainFlags = 0;       // bit set of the counted gains
    PeriodUnit LockedRadiatorPower{};
    PeriodUnit LockedBuildingPower{};
    PeriodUnit LockedCoilPower{};
    PeriodUnit LockedRecoveryPower{};
    int16_t DayNightSeparate = 1;
    int16_t StaticOutdoorTemp = 0;
    // Two whole numbers the project file carries in the record (its fields 40 and 41) whose use the
    // design-power window does not give; kept so that they travel unchanged.
    int16_t FileField40 = 0;
    int16_t FileField41 = 0;
    bool operator==(const DesignPowerRecord&) const = default;
};

struct SupplyState {
    // ---- the energy-supply set (class `Primärenergi`, filed by its own section) ----
    // The project's energy-supply set: the priority list of heat-supply units
    // (`UnitNr`, `NrOfUnits`), the energy stores `EnergyStore`/`EnergyMonthStore`
    // (period 0..2, use 0..3, kind 0..4, unit 0..25[, month 0..12]) read through
    // `Energy`/`EnergyMonth`, `Combined`(-2..25, 0..5, 0..5, 0..5), the electric
    // allowance `MaxPower_Electric_Acc`(0..2), `IncludeSolarcell`, `OkCalc`,
    // `SolarCellEnergy`(0..2), `SolarCellEnergysVärme`(0..2) and the
    // `Solceller_*` settings (e.g. `Solceller_Export`). Also `Primärenergi`
    // (as a variable name), "the energy-supply set"; the editor and scenario
    // working sets (`ScenarioPrimEnergy`(0..4)) are working copies of it.
    Primärenergi EnergySupply{};

    // Default price object of the units (value 1, mode 0).
    // PriceAdvanced DefaultPrice;  (comes with its own class)

    // ---- design power ----
    // Design-power settings incl. the lock. Also `Bv_DimEffekt` (D01..D41 in the
    // file), `DesignPowerLocked`, `LockedBuildingHeat`, `LockedHeatRad`,
    // `LockedHeatBatt`, `LockedHeatHX`.
    DesignPowerRecord DesignPowerSettings{};

    // ---- per-class results of the supply distribution (last run) ----
    // Heat pump source temperature of the last COP calculation per class (plant status view).
    FixedArray<float, Dim<-100, 100>> BrineTempByClass{};
    // Heat pump supply temperatures p 0..5 of the last COP calculation per class (plant status view).
    FixedArray<float, Dim<0, 5>, Dim<-100, 100>> HeatCircTempByClass{};
    // Power delivered (group 0) and used (group 1) per unit 1..25, column and class;
    // column = 6(d - 1) + 3·group + use (see HeatGenColumn).
    HeatGenTable KVI_HEATGEN{};
    // Demand that no unit covered, summed over the classes of a run (period 0..2, use 0..3).
    UncoveredTable UncoveredDemand{};
    // Unit results per class (d 1..2, use 1..3, block 0..3, unit 1..25, class): block 0
    // delivered, 1 demand left, 2 used, 3 delivered/(used + 1E-20). Also
    // `Pv_UnitClassEnergy`(s, kind, plane 1..4, u, n) with plane = block + 1: see UnitClassPlane.
    UnitClassTable UnitClassResults{};

    // `Pv_UnitClassEnergy`(d, use, plane 1..4, unit, class): plane = block + 1.
    float& UnitClassPlane(int d, int use, int plane, int unit, int c) {
        return UnitClassResults(d, use, plane - 1, unit, c);
    }
    float UnitClassPlane(int d, int use, int plane, int unit, int c) const {
        return UnitClassResults(d, use, plane - 1, unit, c);
    }
    // The three per-class tables as the distribution takes them.
    SupplyClassTables ClassTables() { return SupplyClassTables{KVI_HEATGEN, UnitClassResults, UncoveredDemand}; }
    // Column of KVI_HEATGEN for day part d 1..2, group 0 delivered / 1 used, use 1..3.
    static constexpr int HeatGenColumn(int d, int group, int use) { return 6 * (d - 1) + 3 * group + use; }

    // Makes this, a run's copy, the project's set `input` at the start of a
    // run without copying the per-class tables whole (0.7 MB). Only a run
    // writes them (the project's own stay as made: zero), and a run writes
    // other than zero only for the units of its set; so only the units the
    // last run over this copy may have written (`unitsWritten`, or the
    // copy's own count if larger) are cleared, the others are zero already.
    // Returns the count to hand to the next start.
    int StartRunCopy(const SupplyState& input, int unitsWritten) {
        // Units are KVI_HEATGEN's first and UnitClassResults' fourth index,
        // classes the last of both; the tables are stored row by row.
        constexpr int kUnits = 25;
        constexpr std::size_t classes = 201;
        static_assert(HeatGenTable::size == kUnits * 12 * classes);
        static_assert(UnitClassTable::size == 2 * 3 * 4 * kUnits * classes);
        const int units = std::clamp(std::max<int>(unitsWritten, EnergySupply.UnitNr), 0, kUnits);
        const auto written = static_cast<std::size_t>(units);
        std::fill(KVI_HEATGEN.begin(), KVI_HEATGEN.begin() + written * 12 * classes, 0.0f);
        for (float* block = UnitClassResults.begin(); block != UnitClassResults.end(); block += kUnits * classes)
            std::fill(block, block + written * classes, 0.0f);
        BrineTempByClass.fill(0.0f);
        HeatCircTempByClass.fill(0.0f);
        UncoveredDemand = input.UncoveredDemand;
        EnergySupply = input.EnergySupply;
        DesignPowerSettings = input.DesignPowerSettings;
        return std::clamp<int>(EnergySupply.UnitNr, 0, kUnits);
    }

    bool operator==(const SupplyState&) const = default;
};

}  // namespace kd7
