#pragma once
// The driver's working tables of a run: the pre-run set-up (set-point
// tables, monthly operating factors, envelope figures, foundation and
// intake temperatures, gains and hot water by class), the run's copies of
// the input values the driver's steps change (`Bv_HygienFlowRun`,
// `Bv_SupplyAirFlow_DimRun`, ...), the pass counters and `USERDAY_I`.
//
// A table lives with the room whose step fills it; where several rooms
// write it, with the room that fills it first in a run (its comment says
// who else writes). Putting a table back to its start value (the driver's
// pass reset ResetClassTables, the start values of HeatCoolParts) does not
// count as filling it. Data only: `RunState` is made of these tables.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"
#include "climate/horizon/ShadingFactor.h"
#include "climate/sun/SolarTables.h"
#include "model/supply/SupplyState.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>

namespace kd7 {

// The driver's per-class tables that a step of the run's set-up writes whole
// (the cells it leaves are never written) before any step reads them: the
// set-point tables (SetPointTables, the run's first step), and in every pass
// the period-class factors (PeriodClassFactors) and the hot-water tables
// (HotWaterSetUp, a few steps later). A run's start leaves them, 135 kB, to
// those steps; a run that ends before its first pass's hot-water set-up puts
// them back to new (DriverTables::EndRun), so that what a run leaves is its
// own or new.
struct DriverSetUpTables {
    // Per-class highest allowed indoor temperature (u, class, p 1..2 used). Also `MinTempByClass`,
    // `MaxTempByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<-2, 2>> Lv_MaxTempByClass{};
    // Per-class lowest allowed indoor temperature (u, class, p 1..2 used). Also `MinTempByClass`,
    // `MaxTempByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<-2, 2>> Lv_MinTempByClass{};
    // Per-class set-point indoor temperature (u, class, p 1..2 used); night minimum adjusted by
    // LimitDayNightSetPoints. Also `MinTempByClass`, `MaxTempByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<-2, 2>> Lv_SetTempByClass{};
    // Room-air temperature the heat recovery works with.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<0, 2>> Lv_ExtractTempByClass{};
    // Part of `Lv_HotWaterPower` that heats the building (share × power / 100). Also `HotWaterGainByClass`,
    // `KD7module.HotWaterGainByClass`.
    FixedArray<float, Dim<0, 2>, Dim<0, 12>, Dim<-100, 100>> Lv_HotWaterHeatToHouse{};
    // Mean hot-water power per m² per day part, month and class (0 where the class does not occur). Also
    // `HotWaterPowerByClass`, `Lv_HotWaterHeatByClass`.
    FixedArray<float, Dim<0, 2>, Dim<0, 12>, Dim<-100, 100>> Lv_HotWaterPower{};
    // Operated share of each class's occurrence.
    FixedArray<float, Dim<0, 2>, Dim<0, 8>, Dim<-100, 100>> Lv_PeriodClassFactor{};
    // Operated share of each class's occurrence; its weight; monthly operation weight.
    FixedArray<float, Dim<0, 2>, Dim<0, 8>, Dim<-100, 100>> Lv_PeriodClassWeight{};

    // The classes of the hot-water and period-class tables their last set-up
    // wrote (none while low > high; new: all). Outside them the tables hold
    // +0, so a span wider than what was written only costs a clear.
    int16_t HotWaterClassLow = -100, HotWaterClassHigh = 100, PeriodClassLow = -100, PeriodClassHigh = 100;
    // The tables are this run's: set by the hot-water set-up, the last of
    // them, once it has written its tables; the run's start clears it.
    bool SetUpTablesWritten = false;

    bool operator==(const DriverSetUpTables&) const = default;
};

// The rest of the driver's tables: a run's start copies them whole from a
// new state.
struct DriverBlockTables {
    // Foundation UA B used for the foundation-temperature mix. Also `TransmissionUA`, `Bv_GroundUA`.
    float Bv_BaseUA = 0.0f;
    // Heat-recovery efficiency % per class (curve or constant); lowered by the cold-exhaust step. Also
    // `KD7module.FanHoursPercent`.
    // Filled by the driver's HeatRecoveryByClass; the year loop's heat recovery lowers it.
    FixedArray<int16_t, Dim<1, 2>, Dim<-100, 100>> Bv_HxEffByClass{};
    // Run copy of `Bv_HygienFlow` that the fan-flow step and the year loop read. Also `Bv_HygienFlow`.
    // Copied by the driver (HygieneFlowCopy); the fan set-up rescales it for system type 1.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> Bv_HygienFlowRun{};
    // Share of the fans' motor heat that enters the heated room (from the loss table); abs(value) > 0.01
    // repeats the block around the year loop. Also `Bv_MotorRoomShare`.
    float Bv_LossShare = 0.0f;
    // Mean U of roof and facades raised by the air-loss share.
    float Bv_MeanUValue = 0.0f;
    // Minimum flow of the run (system printout).
    float Bv_MinFlowRun = 0.0f;
    // Enclosing area: roof + four gross walls.
    float Bv_TotalOmgivningsyta = 0.0f;
    // Four gross wall areas + 2 × floor area per storey (heat-storing surfaces). Also `Bv_StorageArea`.
    float Bv_WallFloorArea = 0.0f;
    // K = the storage share (0.72, 0.70, 0.67): part of a day–night difference not evened out by storage. Also
    // `KD7module.StorageShiftShare`, `KD7module.StorageKeepShare`.
    float StorageKeepShare = 0.0f;
    // 1 - k: the part of a day–night difference that storage moves. Also `KD7module.StorageShiftShare`,
    // `KD7module.StorageKeepShare`.
    float StorageShiftShare = 0.0f;
    // First class whose cumulative share passes 80 % (both, day, night); -999 none.
    FixedArray<int16_t, Dim<0, 2>> Kl_ColdClassHigh = Filled<FixedArray<int16_t, Dim<0, 2>>>(-999);
    // First class whose cumulative share passes 20 % (both, day, night); -999 none.
    FixedArray<int16_t, Dim<0, 2>> Kl_ColdClassLow = Filled<FixedArray<int16_t, Dim<0, 2>>>(-999);
    // Hours of the year in class c and day part d that the year loop weights with (× operated share under
    // monthly periods). Also `ClassDayPartHours`, `KD7module.ClassHoursByType`, `ClassHoursByType`,
    // `LoopClassHours`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_ClassHours{};
    // `Lv_BaseTemp` at the class of the day part's highest outdoor temperature.
    FixedArray<float, Dim<0, 2>, Dim<0, 1>> Lv_BaseDesignTemp{};
    // Design-day gains: 4/5 summer day/night, 3 their max; 7/8 winter day/night, 6 their max. Also
    // `Lv_ExtremeGain`.
    FixedArray<float, Dim<3, 8>> Lv_DesignGains{};
    // Least-squares line of the monthly water-temperature profile over the mean class of each month:
    // coefficient A.
    float Lv_HotWaterFitA = 0.0f;
    // Least-squares line of the monthly water-temperature profile: coefficient B.
    float Lv_HotWaterFitB = 0.0f;
    // Highest mean class of the months (class index units) of the water-temperature fit.
    float Lv_HotWaterFitTmax = 0.0f;
    // Lowest mean class of the months (class index units) of the water-temperature fit.
    float Lv_HotWaterFitTmin = 0.0f;
    // Day/night indoor temperatures of the loss coefficients; driver sets `Lv_MinTempByClass`(u, 0, 1 and 2),
    // active cooling moves them.
    // Set by the driver's LossCoefTemps; active cooling moves it.
    FixedArray<float, Dim<0, 1>> Lv_LossCoefTemp{};
    // Mean class of each month (class index units).
    FixedArray<float, Dim<1, 12>> Lv_MonthMeanTemp{};
    // F(k, m) = min(1, 1 − P(0, m) + P(k, m)); (k, 0) the plain 12-month mean (rows 1..6 written).
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> Lv_MonthOperatingFactor{};
    // Monthly operation weight. Also `Lv_MonthExtra`.
    FixedArray<float, Dim<0, 12>, Dim<0, 12>> Lv_PeriodMonthWeight{};
    // Low-temperature table (u, class, day part 1..2): the minimum below class 10, the set point (or the
    // minimum) above; replaced by the previous run's day/night indoor temperatures. Read by active cooling and
    // the supply-air helpers, is `Lv_ExtractTempByClass` (also `LowT`).
    // 0 after SetPointTables, -1 after LimitDayNightSetPoints (the low-temperature table holds a run's
    // indoor temperatures).
    int16_t Pl_LowTempFromRun = 0;
    // The run's copy of the building's heat-storage value, raised to at least 1. Also `Lv_MaxStoreEffekt`.
    // Copied by the driver (StorageValue); the daily model raises it to its floor.
    float Lv_MaxStoreEffektRun = 0.0f;
    // The run's copy of the flow-unit switches; the driver forces element 5 to 1 every pass. Also
    // `Bv_FlowSort`.
    FixedArray<int16_t, Dim<0, 5>> Bv_FlowSortRun{};
    // The run's copy of the design-flow choice (1 for system types 3, 4, 5). Also `Bl_UserFlowSel`.
    FixedArray<int16_t, Dim<1, 2>> Bl_UserFlowSelRun{};
    // Design flow of each user-day type from the fan-flow step (ten times its result).
    FixedArray<float, Dim<1, 2>> Bv_DesignFlowRun{};
    // Keep the previous key figures.
    int16_t Pl_KeepPreviousKeyValues = 0;
    // Missing-schedule messages met in this run (at most 2 shown); reset at run start. Also
    // `Pl_FanScheduleWarnings`.
    int16_t Pl_MessageCount = 0;
    // -1 while the user-day pass is repeated (the second pass reads first-pass air-chain values and the
    // cooling-need maximum). Also `Pl_SecondPass`.
    int16_t Pl_PassRepeated = 0;
    // -1 when HVACDAY, Pl_SplitLoads or Pl_SplitHotWater is 1: weight the week by `DaysPerWeek`; recomputed
    // every run. Also `TwoDayTypes`, `Pl_TwoUserDays`, `CombineFlag`, `UserDayWeighting`,
    // `Pl_AnyWorkHoliSplit`, `Pl_SecondDayTypeUsed`.
    int16_t Pl_SplitAny = 0;
    // The project's days per week of user-day type 1 and 2 (5 and 2 in a new
    // project); the week weighs the two types by them / 7. Recomputed every
    // run. Also `UserDayDays`.
    FixedArray<float, Dim<1, 2>> DaysPerWeek = [] {
        FixedArray<float, Dim<1, 2>> d{};
        d(1) = 5.0f;
        d(2) = 2.0f;
        return d;
    }();
    // First user-day type of the pass loop.
    int16_t Pl_UserDayFirst = 0;
    // Last user-day type of the pass loop (2 when loads or climate control are split).
    int16_t Pl_UserDayLast = 0;
    // End of the previous run in days (the 3-second quick-repeat rule). Also `Pv_LastRunEnd`.
    double Pv_LastRunTime = 0.0;
    // Key figures of this and the previous run.
    FixedArray<float, Dim<0, 5>, Dim<0, 40>> RunKeyValues{};
    // User-day type 1..2 being calculated; the driver's pass loop variable, left at 1 after a run.
    int16_t USERDAY_I = 1;
    // Last notice given through `ShowMessageUnlessQuiet`.
    std::string Ps_LastMessage{};
    // 1 once a solar-cell unit took part; never reset. Also `SolarCellFlag`, `Pl_SolarCellsUsed`,
    // `SolarCellsInRun`.
    int16_t Pl_SolarCellsFound = 0;
    // "Passed" at the end of an automatic run.
    std::string Ps_AutoCalcStatus{};
    // The run's copy of the design supply-air flow l/s·m². Also `Bv_SupplyAirFlow_Dim`.
    // Set by the driver (FlowLimits, SetDesignAirFlow); the year loop's set-up raises it to the hygiene flow.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_DimRun{};
    // The run's copy of the maximum supply-air flow l/s·m². Also `Bv_SupplyAirFlow_Max`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_MaxRun{};
    // The run's copy of the heat-recovery efficiency % (the curve maximum; 0 for exhaust air and natural
    // draught). Also `Bv_Verkningsgrad`.
    // Set by the driver (HeatRecoveryByClass); the year loop clears it for system types 4 and 5.
    FixedArray<float, Dim<1, 2>> Bv_VerkningsgradRun{};
    // The run's copy of the frequency-control switch (0 for system type 3). Also `Bv_FreqContr`.
    FixedArray<int16_t, Dim<1, 2>> Bv_FreqContrRun{};
    // The run's copy of the forced night cooling switch (0 for system type 3). Also `Bl_ForcedNightCool`.
    // Copied by the driver (DayTypeCopies); the night-cooling decision clears it.
    FixedArray<float, Dim<1, 2>> Bl_ForcedNightCoolRun{};
    // The run's copy of the forced night cooling switch-on temperature (51 from active cooling). Also
    // `Bv_ForcedNightCool_ON`.
    // Copied by the driver (DayTypeCopies); active cooling raises it.
    FixedArray<float, Dim<1, 2>> Bv_ForcedNightCool_ONRun{};
    // 12-month mean of the monthly operating fractions per row; the input keeps the sum in column 0. Also
    // `Lv_MonthFraction`.
    FixedArray<float, Dim<0, 10>> Lv_MonthFractionMean{};
    // (The run's copy of the energy-supply set, `SupplyRun`, is RunState's
    // own: a run's reset leaves it to the copy the run starts with.)
    // (The run's copies of the solar tables and of the horizons, `SolarRun`,
    // `BuildingHorizonRun` and `CollectorHorizonRun`, are RunState's own as
    // well: their steps copy them whole from the project first thing.)
    // Which horizon the solar units need (UnitFlags): 0 none, 1 the
    // building's, 2 their own as well.
    int16_t Pl_UnitHorizonMode = 0;

    bool operator==(const DriverBlockTables&) const = default;
};

// The driver's large tables whose new value is all zero: a run's start
// fills them with zero rather than copying a new state's (half the memory
// moved). Every member is listed in Tables(); the size check below the
// struct fails for a member added without.
struct DriverZeroTables {
    // Gains per m² floor area (u, kind, day part 1..2, class): kind 0 total (incl. hot-water heat and sun), 1
    // lighting, 2 persons, 3 machines, 4 solar. Also `GainByClass (c`, `k) record`, `GainByClass`,
    // `GainPerArea`, `SolarGainRows`, `KD7module.GainByClass`, `Lv_GainByClass`, `Lv_InternalGains`,
    // `Lv_DesignPowerClass`.
    // Filled by the driver's DesignPower; the gain set-up (GainParts) and active cooling rewrite it.
    FixedArray<float, Dim<1, 2>, Dim<0, 4>, Dim<1, 2>, Dim<-100, 100>> Lv_GainPerArea{};
    // Three variants i of the temperature on the outer side of the foundation (variant 0 the ground-side
    // temperature of the balance), p = day part - 1: day-part readers use GroundSideTemp (C15). Also
    // `Kv_UnheatedTemp`, `Kv_GroundSideTemp`.
    FixedArray<float, Dim<0, 2>, Dim<0, 1>, Dim<-100, 100>> Lv_BaseTemp{};
    // Intake-air temperature: the outdoor class temperature or the special intake curve, p = day part - 1:
    // day-part readers use IntakeTemp (C16). Also `Bv_IntakeTemp`.
    FixedArray<float, Dim<0, 2>, Dim<0, 1>, Dim<-100, 100>> Lv_IntakeAirTemp{};

    auto Tables() { return std::tie(Lv_GainPerArea, Lv_BaseTemp, Lv_IntakeAirTemp); }
    void Clear() { FillTablesNew(Tables()); }

    bool operator==(const DriverZeroTables&) const = default;
};
// Each member a table on the heap (a pointer's size), each one in Tables().
static_assert(sizeof(DriverZeroTables) ==
              std::tuple_size_v<decltype(std::declval<DriverZeroTables&>().Tables())> * sizeof(void*));

struct DriverTables : DriverBlockTables, DriverZeroTables, DriverSetUpTables {
    // ---- readers that index differently from the stored tables ----

    // Foundation outer-side temperature by day part dp = 1..2 (`Kv_GroundSideTemp`): p = dp - 1.
    float& GroundSideTemp(int i, int dp, int c) { return Lv_BaseTemp(i, dp - 1, c); }
    float GroundSideTemp(int i, int dp, int c) const { return Lv_BaseTemp(i, dp - 1, c); }

    // Intake-air temperature by day part dp = 1..2 (`Bv_IntakeTemp`): p = dp - 1.
    float& IntakeTemp(int u, int dp, int c) { return Lv_IntakeAirTemp(u, dp - 1, c); }
    float IntakeTemp(int u, int dp, int c) const { return Lv_IntakeAirTemp(u, dp - 1, c); }

    // Gains by part q = 1..5 (`GainPerArea`(u, part, d, t)): kind q - 1.
    float& GainPart(int u, int q, int d, int c) { return Lv_GainPerArea(u, q - 1, d, c); }
    float GainPart(int u, int q, int d, int c) const { return Lv_GainPerArea(u, q - 1, d, c); }
    // Solar gains (kind 4) by the solar writer's day-part rows p = 0..1: day part p + 1.
    float& SolarGain(int u, int p, int c) { return Lv_GainPerArea(u, 4, p + 1, c); }
    float SolarGain(int u, int p, int c) const { return Lv_GainPerArea(u, 4, p + 1, c); }

    // A run's start: the block copied from a new room, the all-zero tables
    // filled with zero; the set-up tables are left to the set-up, which
    // writes them before any step reads them.
    void Reset() {
        static const DriverBlockTables fresh{};
        static_cast<DriverBlockTables&>(*this) = fresh;
        DriverZeroTables::Clear();
        SetUpTablesWritten = false;
    }
    // A run's end, whichever way it ends: the set-up tables are new unless
    // this run wrote them (it failed or stopped before its first pass's
    // hot-water set-up, or did not pass at all).
    void EndRun() noexcept {
        if (SetUpTablesWritten) return;
        static const DriverSetUpTables fresh{};
        static_cast<DriverSetUpTables&>(*this) = fresh;
    }

    bool operator==(const DriverTables&) const = default;
};

}  // namespace kd7
