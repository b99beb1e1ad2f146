#pragma once
// The year loop's working tables of a run: the air chain of each class and
// day part, heat and cooling parts, plant powers, flow statistics, the
// demand handed to the energy-supply set by kind and class, the export
// table, and what the first user-day type saves for the second.
//
// A table lives with the room whose step fills it; where several rooms
// write it, with the room that fills it first in a run (its comment says
// who else writes). Putting a table back to its start value (the driver's
// pass reset ResetClassTables, the start values of HeatCoolParts) does not
// count as filling it. Data only: `RunState` is made of these tables.
//
// The per-class tables that only the year loop's class body writes, each at
// the class it is on, are apart (`YearLoopClassTables`): a run's reset puts
// back to new only the classes the year loops since the last reset walked
// (YearLoopClassesWritten), the rest of them is new already; the rest of
// the room (`YearLoopBlockTables`) the reset copies whole from a new state.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace kd7 {

// The year loop's tables by class (the last index, -100..100) that nothing
// but its class body writes (the class start, the air side, the building
// side, the fan rises, the close of a class and the closing steps' kept unit
// energies), and only at the class the loop is on: Kl_FtempMin(0) to
// Kl_FtempMax(0) of the pass, which the loop takes in (YearLoopClassesWritten)
// first. A table added here must be written so too, and named in ForEach.
struct YearLoopClassTables {
    // The seven air-chain temperatures kept per class (read by the repeated pass).
    FixedArray<float, Dim<1, 2>, Dim<0, 6>, Dim<0, 2>, Dim<-100, 100>> Bv_AirTempsByClass{};
    // Cooling-coil entry temperature (reset per type by the driver); cold and heat recovery rise (rows ±dp: K /
    // W/m²).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_CoolCoilTemp{};
    // Cooling-battery power; cooling parts (0 cold recovery, 1 battery, 2 "CoolBatt", 3 water-borne).
    FixedArray<float, Dim<0, 3>, Dim<0, 2>, Dim<-100, 100>> Bv_CoolParts{};
    // Fan power of the class (the second read by the regulation check).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_FanElPowerByClass{};
    // Fan power of the class (the second read by the regulation check).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_FanPowerByClass{};
    // Fan temperature rise; heat and cooling carried by the supply air (101 = hour-weighted total, scaled by
    // `Kv_AirYearScale`).
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_FanTempRise{};
    // Cooling-battery power; cooling parts (0 cold recovery, 1 battery, 2 "CoolBatt", 3 water-borne).
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_CoolBattPower{};
    // The fans' temperature rises of the air by user-day type, day part and
    // class (K), as the plant status's duct parts show them: in the fan (its
    // loss heat), in the unit (the pressure drops before and after the heat
    // exchanger) and in the duct (pressure drop and friction there), for the
    // supply and the exhaust air. Written with the air chain of a day part.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> SupplyFanHeating{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> SupplyUnitTemperatureRise{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> SupplyDuctFrictionHeating{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> ExhaustFanHeating{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> ExhaustUnitTemperatureRise{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> ExhaustDuctFrictionHeating{};
    // Heat powers: 0 heat recovery, 1 heating battery, 2 secondary heat, 3 room heat ("BuildingHeat"). Also
    // `KD7module.HeatFlowsByClass`.
    FixedArray<float, Dim<0, 3>, Dim<1, 2>, Dim<-100, 100>> Bv_HeatParts{};
    // Cooling-coil entry temperature (reset per type by the driver); cold and heat recovery rise (rows ±dp: K /
    // W/m²).
    FixedArray<float, Dim<-2, 2>, Dim<-100, 100>> Bv_HxCool{};
    // Cooling-coil entry temperature (reset per type by the driver); cold and heat recovery rise (rows ±dp: K /
    // W/m²).
    FixedArray<float, Dim<-2, 2>, Dim<-100, 100>> Bv_HxHeat{};
    // Plant power by (u, dp, class); the flat readers use PlantFlat (element = u + 3·dp + 9·(c + 100)).
    FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_PlantCoolBatt{};
    // Plant power by (u, dp, class); the flat readers use PlantFlat (element = u + 3·dp + 9·(c + 100)).
    FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_PlantCoolHX{};
    // Plant power by (u, dp, class); the flat readers use PlantFlat (element = u + 3·dp + 9·(c + 100)).
    FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_PlantCoolWater{};
    // Plant power by (u, dp, class); the flat readers use PlantFlat (element = u + 3·dp + 9·(c + 100)).
    FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_PlantHeatBatt{};
    // Plant power by (u, dp, class); the flat readers use PlantFlat (element = u + 3·dp + 9·(c + 100)).
    FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_PlantHeatHX{};
    // Plant power by (u, dp, class); the flat readers use PlantFlat (element = u + 3·dp + 9·(c + 100)).
    FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_PlantSecHeat{};
    // Supply-air temperature of the air chain, stage 1 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_1{};
    // Supply-air temperature of the air chain, stage 2 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_2{};
    // Supply-air temperature of the air chain, stage 3 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_3{};
    // Supply-air temperature of the air chain, stage 4 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_4{};
    // Demand per user-day type, period, kind and class (the first, only read field of the record).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_DemandByKind{};
    // Energy per user-day type, period, kind and class (the first, only read field of the record).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_EnergyByKind{};
    // Saved copy of UnitClassResults (kind, unit, class): only its block 0 of
    // day part 1 is ever read, so only that is kept (a whole copy was eight
    // times the size, reset every run). Also `UnitClassWorkSaved`.
    FixedArray<float, Dim<1, 3>, Dim<1, 25>, Dim<-100, 100>> Pv_SavedUnitClassEnergy{};
    // Return-air temperature of the air chain, stage 0 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_0{};
    // Return-air temperature of the air chain, stage 1 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_1{};
    // Return-air temperature of the air chain, stage 2 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_2{};
    // Return-air temperature of the air chain, stage 3 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_3{};

    // Every table of the struct, once.
    template <typename F>
    void ForEach(F&& f) {
        f(Bv_AirTempsByClass,
          Bv_CoolCoilTemp,
          Bv_CoolParts,
          Bv_FanElPowerByClass,
          Bv_FanPowerByClass,
          Bv_FanTempRise,
          Bv_CoolBattPower,
          SupplyFanHeating,
          SupplyUnitTemperatureRise,
          SupplyDuctFrictionHeating,
          ExhaustFanHeating,
          ExhaustUnitTemperatureRise,
          ExhaustDuctFrictionHeating,
          Bv_HeatParts,
          Bv_HxCool,
          Bv_HxHeat,
          Bv_PlantCoolBatt,
          Bv_PlantCoolHX,
          Bv_PlantCoolWater,
          Bv_PlantHeatBatt,
          Bv_PlantHeatHX,
          Bv_PlantSecHeat,
          InAirTemp_1,
          InAirTemp_2,
          InAirTemp_3,
          InAirTemp_4,
          Lv_DemandByKind,
          Lv_EnergyByKind,
          Pv_SavedUnitClassEnergy,
          ReturnTemp_0,
          ReturnTemp_1,
          ReturnTemp_2,
          ReturnTemp_3);
    }
    // Classes lo..hi of every table back to new.
    void ClearClasses(int lo, int hi) {
        ForEach([lo, hi](auto&... table) {
            // The tables are laid without padding, so a table not named in
            // ForEach shows in the size.
            static_assert((sizeof(table) + ...) == sizeof(YearLoopClassTables), "a table not named in ForEach");
            (ClearClassSpan(table, lo, hi), ...);
        });
    }

    bool operator==(const YearLoopClassTables&) const = default;
};

// The rest of the room: the reset copies it whole from a new state.
struct YearLoopBlockTables {
    // Mean air flows of six kinds (0 always, 1 Tout < 10 °C, 2 balance temp > class temp, 3 min. temp > class
    // temp): the year loop sums q·h into (·, ·, `USERDAY_I`) and h into (·, ·, 0). Also `Lv_FlowAverage`,
    // `Bv_FlowHours`, `AverageFlowTable`.
    // Cleared by the driver at the start of a run (ResetAverageFlow); the year loop fills it.
    FixedArray<float, Dim<0, 5>, Dim<0, 2>, Dim<0, 2>> Bv_AverageFlow{};
    // Pairs Σq·h / Σh for Tout < 10 °C [0,1], balance temp > class temp [3,4], min. temp > class temp [6,7];
    // [0],[3],[6] become means. Also `Bv_RegFlows`.
    FixedArray<float, Dim<0, 8>> Bv_FlowStats{};
    // Hour or degree-hour sums that spread the extra losses.
    FixedArray<float, Dim<0, 8>> Kv_ExtraLossWeight{};
    // Cooling need of the current class/day part and its maximum in the type's calculation; reset per type,
    // kept over the repeated pass.
    // Cleared by the driver at the start of each user-day type; the year loop fills it.
    float Lv_CoolNeedHour = 0.0f;
    // Cooling need of the current class/day part and its maximum in the type's calculation; reset per type,
    // kept over the repeated pass.
    // Cleared by the driver at the start of each user-day type; the year loop fills it.
    float Lv_CoolNeedMax = 0.0f;
    // Month sums of weights and weighted indoor, class and outdoor temperatures (months 1..12 written);
    // `DailyMeans` turns them into means. Also `MonthTemperatures (month 0..12 × field 0..11)`.
    FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 12>> Lv_MonthTempSums{};
    // Year-loop calls since start; uncovered-heat warning shown once per program run.
    int16_t Pl_UncoveredWarned = 0;
    // Year-loop calls since start; uncovered-heat warning shown once per program run.
    int16_t Pl_YearLoopRuns = 0;
    // Captions of the export columns. Also `ExportColumn`, `ClassTable (-100..100`, `1..40)`,
    // `ClassTableCaptions (0..39)`, `ExportColumnTitle`, `KD7module.ClassTable`,
    // `KD7module.ClassTableCaptions`.
    // Filled first by the gain set-up (InternalGains); the daily model writes labels 7..10.
    FixedArray<std::string, Dim<1, 40>> Ps_ExportLabel{};
    // The per-class energies of the year result set's quantities after the
    // first user-day type, put back when the second starts (empty in a run
    // of one type); see ClassEnergies.h.
    std::vector<float> Pv_SavedClassEnergy;
    // The run's copy of the lowest supply-air temperature before the heat exchanger (-99 for system types 0, 4,
    // 5). Also `Bv_MinTempBeforeHX`.
    FixedArray<float, Dim<1, 2>> Bv_MinTempBeforeHXRun = Filled<FixedArray<float, Dim<1, 2>>>(-99.0f);

    bool operator==(const YearLoopBlockTables&) const = default;
};

// The year loop's large tables whose new value is all zero: a run's start
// fills them with zero rather than copying a new state's (half the memory
// moved), the export table only over the classes its writers took in since
// the last reset (YearLoopTables::ExportRowsWritten). Every member is listed in Tables(); the
// size check below the struct fails for a member added without.
struct YearLoopZeroTables {
    // Export table by class and column. Also `ExportColumn`, `ClassTable (-100..100`, `1..40)`,
    // `ClassTableCaptions (0..39)`, `ExportColumnTitle`, `KD7module.ClassTable`,
    // `KD7module.ClassTableCaptions`.
    // Filled first by the gain set-up (InternalGains); the daily model writes columns 7..10.
    FixedArray<float, Dim<-100, 100>, Dim<1, 40>> Pv_ExportTable{};
    // Unit energies of user-day type 1, written back at the start of type 2 (kinds 0..3). Also
    // `KeptUnitEnergy`, `SavedSetEnergy`.
    FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 4>, Dim<0, 25>> Pv_SavedUnitEnergy{};

    auto Tables() { return std::tie(Pv_ExportTable, Pv_SavedUnitEnergy); }
    void Clear() { FillTablesNew(Tables()); }

    bool operator==(const YearLoopZeroTables&) const = default;
};
// Each member a table on the heap (a pointer's size), each one in Tables().
static_assert(sizeof(YearLoopZeroTables) ==
              std::tuple_size_v<decltype(std::declval<YearLoopZeroTables&>().Tables())> * sizeof(void*));

// The same for the year loop's all-zero tables held inline (up to 4 kB
// each): their sizes add up to the struct's, so a member added without
// being listed in Tables() fails the check below.
struct YearLoopZeroInlineTables {
    // Air flow of the class and its share of the design flow.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> Bv_FlowByClass{};
    // Air flow of the class and its share of the design flow.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_FlowShareByClass{};
    // The air-flow profile of the run, l/s·m² by class and (0 day workday, 1 day weekend, 2 night workday,
    // 3 night weekend): the class's flow as the air-flow step leaves it (`Bv_FlowByClass` of each user-day
    // type). The air-flow chart reads it.
    FixedArray<float, Dim<-100, 100>, Dim<0, 3>> Bv_FlowByOutTemp{};
    // Fan temperature rise; heat and cooling carried by the supply air (101 = hour-weighted total, scaled by
    // `Kv_AirYearScale`).
    FixedArray<float, Dim<0, 2>, Dim<-100, 101>> Bv_SupplyCoolGain{};
    // Fan temperature rise; heat and cooling carried by the supply air (101 = hour-weighted total, scaled by
    // `Kv_AirYearScale`).
    FixedArray<float, Dim<0, 2>, Dim<-100, 101>> Bv_SupplyHeatGain{};
    // Radiator demand kW by day part 1..2 and class. Also `Lv_RadNeedByClass`, `Lv_WaterNeedByClass`,
    // `Lv_VentNeedByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Lv_RadiatorDemandByClass{};
    // Heating-battery demand kW by day part 1..2 and class. Also `Lv_RadNeedByClass`, `Lv_WaterNeedByClass`,
    // `Lv_VentNeedByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Lv_BatteryDemandByClass{};
    // Hot-water demand kW by day part 1..2 and class. Also `Lv_RadNeedByClass`, `Lv_WaterNeedByClass`,
    // `Lv_VentNeedByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Lv_HotWaterDemandByClass{};
    // Solar-cell production of all units in the class (day + night). Also `SolarCellClassEnergy`,
    // `SolarCellEnergyByClass`.
    // Cleared per class by the year loop; the combined heat calculation (driver) adds to it.
    FixedArray<float, Dim<-100, 100>> Lv_SolarCellEnergyByClass{};

    auto Tables() {
        return std::tie(Bv_FlowByClass, Bv_FlowShareByClass, Bv_FlowByOutTemp, Bv_SupplyCoolGain, Bv_SupplyHeatGain,
                        Lv_RadiatorDemandByClass, Lv_BatteryDemandByClass, Lv_HotWaterDemandByClass,
                        Lv_SolarCellEnergyByClass);
    }
    void Clear() { FillTablesNew(Tables()); }

    bool operator==(const YearLoopZeroInlineTables&) const = default;
};
static_assert(sizeof(YearLoopZeroInlineTables) ==
              TableBytes(static_cast<decltype(std::declval<YearLoopZeroInlineTables&>().Tables())*>(nullptr)));

struct YearLoopTables : YearLoopBlockTables, YearLoopZeroTables, YearLoopZeroInlineTables, YearLoopClassTables {
    // A plant table as its flat element e = u + 3·dp + 9·(c + 100), e = 0..1808.
    using PlantTable = FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>>;
    static float& PlantFlat(PlantTable& t, int e) { return t(PlantU(e), PlantDp(e), PlantC(e)); }
    static float PlantFlat(const PlantTable& t, int e) { return t(PlantU(e), PlantDp(e), PlantC(e)); }

    // The classes the year loops since the last reset walked: each call of
    // the year loop takes in its classes before it writes any of the class
    // tables (YearLoopClassTables).
    WrittenClasses YearLoopClassesWritten;
    // The export table's rows its writers may have written since the last
    // reset: the gain set-up and the year loop take in the classes of their
    // pass, the daily model its class.
    WrittenClasses ExportRowsWritten;

    // The solar-cell figures of user-day type 1, written back at the start
    // of type 2 as the unit energies are (a repeated pass then adds its
    // share once): per solar-cell unit by its slot the booked and the used
    // energy (Wh/m², 0 whole day, 1 day, 2 night) and their power by class
    // (W/m²), and the set's two sums.
    struct SavedSolarCell {
        int slot = 0;
        FixedArray<float, Dim<0, 2>> booked{}, used{};
        FixedArray<float, Dim<0, 2>, Dim<-100, 100>> power{}, powerUsed{};
        bool operator==(const SavedSolarCell&) const = default;
    };
    std::vector<SavedSolarCell> Pv_SavedSolarCells;
    FixedArray<float, Dim<0, 2>> Pv_SavedSetSolarCell{}, Pv_SavedSetSolarCellUsed{};

    // The room's tables as a new run's: the block copied from a new room,
    // the all-zero tables filled with zero, the tables by class cleared over
    // the classes their writers took in (the rest is new already).
    void Reset() {
        static const YearLoopBlockTables fresh{};
        static_cast<YearLoopBlockTables&>(*this) = fresh;
        static_assert(sizeof(YearLoopZeroTables) == 2 * sizeof(void*), "a table added to YearLoopZeroTables");
        Pv_SavedUnitEnergy.fill(0.0f);
        Pv_SavedSolarCells.clear();
        Pv_SavedSetSolarCell.fill(0.0f);
        Pv_SavedSetSolarCellUsed.fill(0.0f);
        // Each class's columns lie side by side, the classes one after another.
        if (!ExportRowsWritten.empty())
            std::fill(&Pv_ExportTable(ExportRowsWritten.low, 1), &Pv_ExportTable(ExportRowsWritten.high, 40) + 1, 0.0f);
        ExportRowsWritten = {};
        static_cast<YearLoopZeroInlineTables&>(*this).Clear();
        ClearClasses(YearLoopClassesWritten.low, YearLoopClassesWritten.high);
        YearLoopClassesWritten = {};
    }

    bool operator==(const YearLoopTables&) const = default;

private:
    static int PlantCheck(int e) {
        if (e < 0 || e > 1808) detail::SubscriptOutOfRange();
        return e;
    }
    static int PlantU(int e) { return PlantCheck(e) % 3; }
    static int PlantDp(int e) { return (PlantCheck(e) / 3) % 3; }
    static int PlantC(int e) { return PlantCheck(e) / 9 - 100; }
};

}  // namespace kd7
