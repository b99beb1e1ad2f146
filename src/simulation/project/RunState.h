#pragma once
// The working state of one calculation run: the driver's tables, the hourly
// physics per class and the year loop's per-class results, plus the run's
// copies of input values that a run overwrites (`Bv_HygienFlowRun`,
// `Bv_SupplyAirFlow_DimRun`, ...), so that the project's input stays as the
// user left it. Data only. The driver resets it at the start of every run
// (Reset), so a run never depends on an earlier one.
//
// Readers that index a table differently from how it is stored go through the
// accessors at the end. Two tables the driver reads live in ClimateState
// under their code names: `SolLastTable` is `Kl_SolarLoadTable` (kind and
// season stored 0-based) and `SolarStorageFactor` is `Kv_SolarMoveFactor`.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"
#include "model/supply/SupplyState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

// One segment of the daily indoor-temperature course of a class, for the
// day-course window: the eleven values of the drift that produced it (a held
// temperature has direction 99 and itself as upper and lower), its start on
// the model's 24-hour clock (the night starts at 10), its length, the number
// of the branch that wrote it (-1 for none) and, in slot 1 only, whether
// active night cooling runs at the class.
struct DayCourseRecord {
    FixedArray<float, Dim<1, 11>> drift{};
    float startHour = 0.0f;
    float duration = 0.0f;
    int16_t identifier = 0;
    int16_t nightCooling = 0;
    bool operator==(const DayCourseRecord&) const = default;
};

struct RunState {
    // Mean air flows of six kinds (0 always, 1 Tout < 10 °C, 2 balance temp > class temp, 3 min. temp > class
    // temp): the year loop sums q·h into (·, ·, `USERDAY_I`) and h into (·, ·, 0). Also `Lv_FlowAverage`,
    // `Bv_FlowHours`, `AverageFlowTable`.
    FixedArray<float, Dim<0, 5>, Dim<0, 2>, Dim<0, 2>> Bv_AverageFlow{};
    // Foundation UA B used for the foundation-temperature mix. Also `TransmissionUA`, `Bv_GroundUA`.
    float Bv_BaseUA = 0.0f;
    // Cooling-machine electricity of each type, weighted 5/7 and 2/7. Also `CoolElByDayType`.
    FixedArray<float, Dim<1, 2>> Bv_CoolMachElWeek{};
    // Heat-recovery efficiency % per class (curve or constant); lowered by the cold-exhaust step. Also
    // `KD7module.FanHoursPercent`.
    FixedArray<int16_t, Dim<1, 2>, Dim<-100, 100>> Bv_HxEffByClass{};
    // Run copy of `Bv_HygienFlow` that the fan-flow step and the year loop read. Also `Bv_HygienFlow`.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> Bv_HygienFlowRun{};
    // Share of the fans' motor heat that enters the heated room (from the loss table); abs(value) > 0.01
    // repeats the block around the year loop. Also `Bv_MotorRoomShare`.
    float Bv_LossShare = 0.0f;
    // Mean U of roof and facades raised by the air-loss share.
    float Bv_MeanUValue = 0.0f;
    // Minimum flow of the run (system printout).
    float Bv_MinFlowRun = 0.0f;
    // Air flows for the regulation check: elements 0, 3, 6 the week means. Also `Bv_FlowStats`.
    FixedArray<float, Dim<0, 8>> Bv_RegFlows{};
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
    // Three variants i of the temperature on the outer side of the foundation (variant 0 the ground-side
    // temperature of the balance), p = day part - 1: day-part readers use GroundSideTemp (C15). Also
    // `Kv_UnheatedTemp`, `Kv_GroundSideTemp`.
    FixedArray<float, Dim<0, 2>, Dim<0, 1>, Dim<-100, 100>> Lv_BaseTemp{};
    // Design-day gains: 4/5 summer day/night, 3 their max; 7/8 winter day/night, 6 their max. Also
    // `Lv_ExtremeGain`.
    FixedArray<float, Dim<3, 8>> Lv_DesignGains{};
    // Gains per m² floor area (u, kind, day part 1..2, class): kind 0 total (incl. hot-water heat and sun), 1
    // lighting, 2 persons, 3 machines, 4 solar. Also `GainByClass (c`, `k) record`, `GainByClass`,
    // `GainPerArea`, `SolarGainRows`, `KD7module.GainByClass`, `Lv_GainByClass`, `Lv_InternalGains`,
    // `Lv_DesignPowerClass`.
    FixedArray<float, Dim<1, 2>, Dim<0, 4>, Dim<1, 2>, Dim<-100, 100>> Lv_GainPerArea{};
    // Least-squares line of the monthly water-temperature profile over the mean class of each month:
    // coefficient A.
    float Lv_HotWaterFitA = 0.0f;
    // Least-squares line of the monthly water-temperature profile: coefficient B.
    float Lv_HotWaterFitB = 0.0f;
    // Highest mean class of the months (class index units) of the water-temperature fit.
    float Lv_HotWaterFitTmax = 0.0f;
    // Lowest mean class of the months (class index units) of the water-temperature fit.
    float Lv_HotWaterFitTmin = 0.0f;
    // Part of `Lv_HotWaterPower` that heats the building (share × power / 100). Also `HotWaterGainByClass`,
    // `KD7module.HotWaterGainByClass`.
    FixedArray<float, Dim<0, 2>, Dim<0, 12>, Dim<-100, 100>> Lv_HotWaterHeatToHouse{};
    // Mean hot-water power per m² per day part, month and class (0 where the class does not occur). Also
    // `HotWaterPowerByClass`, `Lv_HotWaterHeatByClass`.
    FixedArray<float, Dim<0, 2>, Dim<0, 12>, Dim<-100, 100>> Lv_HotWaterPower{};
    // Intake-air temperature: the outdoor class temperature or the special intake curve, p = day part - 1:
    // day-part readers use IntakeTemp (C16). Also `Bv_IntakeTemp`.
    FixedArray<float, Dim<0, 2>, Dim<0, 1>, Dim<-100, 100>> Lv_IntakeAirTemp{};
    // Day/night indoor temperatures of the loss coefficients; driver sets `Lv_MinTempByClass`(u, 0, 1 and 2),
    // active cooling moves them.
    FixedArray<float, Dim<0, 1>> Lv_LossCoefTemp{};
    // Per-class highest allowed indoor temperature (u, class, p 1..2 used). Also `MinTempByClass`,
    // `MaxTempByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<-2, 2>> Lv_MaxTempByClass{};
    // Mean indoor temperature by week/workday/weekend, year/months/two cold periods, day part; its weights.
    // Also `Lv_IndoorTempAverage`.
    FixedArray<float, Dim<0, 2>, Dim<0, 14>, Dim<0, 2>> Lv_MeanIndoorTemp{};
    // Weights of Lv_MeanIndoorTemp.
    FixedArray<float, Dim<1, 2>, Dim<0, 14>> Lv_MeanIndoorTempWeight{};
    // Per-class lowest allowed indoor temperature (u, class, p 1..2 used). Also `MinTempByClass`,
    // `MaxTempByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<-2, 2>> Lv_MinTempByClass{};
    // Mean class of each month (class index units).
    FixedArray<float, Dim<1, 12>> Lv_MonthMeanTemp{};
    // F(k, m) = min(1, 1 − P(0, m) + P(k, m)); (k, 0) the plain 12-month mean (rows 1..6 written).
    FixedArray<float, Dim<0, 10>, Dim<0, 12>> Lv_MonthOperatingFactor{};
    // Operated share of each class's occurrence.
    FixedArray<float, Dim<0, 2>, Dim<0, 8>, Dim<-100, 100>> Lv_PeriodClassFactor{};
    // Operated share of each class's occurrence; its weight; monthly operation weight.
    FixedArray<float, Dim<0, 2>, Dim<0, 8>, Dim<-100, 100>> Lv_PeriodClassWeight{};
    // Monthly operation weight. Also `Lv_MonthExtra`.
    FixedArray<float, Dim<0, 12>, Dim<0, 12>> Lv_PeriodMonthWeight{};
    // Per-class set-point indoor temperature (u, class, p 1..2 used); night minimum adjusted by
    // LimitDayNightSetPoints. Also `MinTempByClass`, `MaxTempByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<-2, 2>> Lv_SetTempByClass{};
    // Low-temperature table (u, class, day part 1..2): the minimum below class 10, the set point (or the
    // minimum) above; replaced by the previous run's day/night indoor temperatures. Read by active cooling and
    // the supply-air helpers, is `Lv_ExtractTempByClass` (also `LowT`).
    // 0 after SetPointTables, -1 after LimitDayNightSetPoints (the low-temperature table holds a run's
    // indoor temperatures).
    int16_t Pl_LowTempFromRun = 0;
    // The run's copy of the building's heat-storage value, raised to at least 1. Also `Lv_MaxStoreEffekt`.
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
    // -1 when HVACDAY, Pl_SplitLoads or Pl_SplitHotWater is 1: take the 5/7–2/7 week weighting; recomputed
    // every run. Also `TwoDayTypes`, `Pl_TwoUserDays`, `CombineFlag`, `UserDayWeighting`,
    // `Pl_AnyWorkHoliSplit`, `Pl_SecondDayTypeUsed`.
    int16_t Pl_SplitAny = 0;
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
    // Base flows of the day parts from the fan set-up.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> Bv_DayPartBaseFlow{};
    // Absolute flow of the day part by class.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_DayPartFlowByClass{};
    // Flow last assumed by the low/high-flow helpers.
    FixedArray<float, Dim<0, 1>> Bv_DayPartFlowUsed{};
    // Average share of the design flow that the fan schedule runs in the day (0) and night (1). Also
    // `DayPartFlowFactor`, `FlowFactor`.
    FixedArray<float, Dim<0, 1>> Bv_FanRunShare{};
    // Fan-flow case number by class.
    FixedArray<float, Dim<-100, 100>> Bv_FlowCaseByClass{};
    // Hours at flow levels 0/1.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>, Dim<0, 1>> Bv_FlowLevelHours{};
    // UA of the floor against ground (`UmClass.Total_UA`(5)). Also `GroundSlabUA`, `KD7module.GroundSlabUA`, `≈
    // Bv_BaseUA`.
    float Bv_GroundUA = 0.0f;
    // Hours at the upper flow (reset to 10/14 before a run).
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_HighFlowHours{};
    // Heat-recovery efficiency used (fraction), p 1..2.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_HxEffActual{};
    // Reciprocal of the loss per area (1E15/1E-15 sentinels), p 1..2. Also `Bv_Totalyta`, `Lv_ClassLossFactor`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_InvLossPerArea{};
    // The day's leakage coefficient. Also `Bv_Totalyta`, `Lv_ClassLossFactor`.
    FixedArray<float, Dim<0, 3>, Dim<-100, 100>> Bv_LeakLoss{};
    // (envelope UA + leakage)/area per day part and class. Also `Bv_Totalyta`, `Lv_ClassLossFactor`.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Bv_LossPerArea{};
    // Fan motors' heat into the room, p 1..2: W/m² from the physics, then K from the year loop.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_MotorRoomHeat{};
    // Lowest outdoor temperature at which the night-cooling start condition held in this run (9999 = not
    // started).
    float Bv_NightCoolLatchTemp = 9999.0f;
    // Required supply temperature after the heating coil.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_SupplyAirTempNeed{};
    // Copy of the final supply temperature (heat recovery ceiling).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_SupplyTempLimit{};
    // The do-not-cool option fixed the supply temperature (never cleared).
    FixedArray<bool, Dim<0, 2>, Dim<-100, 100>> Bv_SupplyTempSet{};
    // Flow of a water-borne cooling system.
    float Bv_Sys3Flow = 0.0f;
    // Supply temperature of a water-borne cooling system (16 °C at start).
    float Bv_Sys3SupplyTemp = 16.0f;
    // 0–3 walls per facade, 4 roof, 5 floor/ground, 6 = Σ0..4 (walls+roof, study factors applied), 7 adjoining
    // part, 8 = Σ9..12, 9–12 windows+doors per facade. Also `Bv_TransUA`, `BuildingValues`.
    FixedArray<float, Dim<0, 12>> Bv_UA{};
    // Net UA of the U-value model by its directions (0 net roof, 1..4 net walls of facades 0..3, 5 base), W/K;
    // the year loop's transmission by building part. Also `UmClass.Net_Direction_UA`.
    FixedArray<float, Dim<0, 5>> Bv_NetDirectionUA{};
    // Supply-air temperature into the room: rows 1/2 day/night, −1/−2 before the indoor limit. Also
    // `ClassAirValues`, `SupplyAirTempTable`, `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_Room{};
    // Classes of Kv_AirTempMax. Also `Pl_LastClimateClass`, `LowestHourClass`, `Pl_FirstClimateClass`.
    FixedArray<int16_t, Dim<0, 2>> Kl_AirClassMax{};
    // Classes of Kv_AirTempMin. Also `Pl_LastClimateClass`, `LowestHourClass`, `Pl_FirstClimateClass`.
    FixedArray<int16_t, Dim<0, 2>> Kl_AirClassMin{};
    // Class of the higher of air and smoothed extremes (0), the air classes of day/night (1/2).
    FixedArray<int16_t, Dim<0, 2>> Kl_AllClassMax{};
    // Class of the lower of air and smoothed extremes (0), the air classes of day/night (1/2).
    FixedArray<int16_t, Dim<0, 2>> Kl_AllClassMin{};
    // Highest class of the smoothed extremes; element 0 bounds every class loop of the year loop. Also
    // `Kl_ClassMax`, `KD7module.LowestClass`, `Kl_ClassMin`, `Kl_ClassMax`, `ClimateLowestClass`,
    // `Kl_MinClass`, `Pl_LastHourClass`, `LowestClass`, `HighestClass`, `Kl_ClassMin`, `LowestDampedClass`,
    // `HighestDampedClass`, `HighestClass`, `ClimateHighestClass`, `Kl_MaxClass`, `Pl_FirstHourClass`.
    FixedArray<int16_t, Dim<0, 2>> Kl_FtempMax{};
    // Lowest class of the smoothed extremes; element 0 bounds every class loop of the year loop. Also
    // `Kl_ClassMax`, `KD7module.LowestClass`, `Kl_ClassMin`, `Kl_ClassMax`, `ClimateLowestClass`,
    // `Kl_MinClass`, `Pl_LastHourClass`, `LowestClass`, `HighestClass`, `Kl_ClassMin`, `LowestDampedClass`,
    // `HighestDampedClass`, `HighestClass`, `ClimateHighestClass`, `Kl_MaxClass`, `Pl_FirstHourClass`.
    FixedArray<int16_t, Dim<0, 2>> Kl_FtempMin{};
    // The chosen smoothing step 0..39.
    int16_t Kl_SmoothStep = 0;
    // Row 1..3 of the moving-factor table in use: 1 below 300 000, 3 above 1 250 000, else 2. Also
    // `Pl_SolarMoveRow`.
    int16_t Kl_SolarSet = 0;
    // Share in class % of the air-temperature hours. Also `Kv_OutPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_AirClassShare{};
    // Cumulative share % of the air-temperature hours. Also `Kv_OutPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_AirCumShare{};
    // Counted air-temperature hours per day part.
    FixedArray<float, Dim<0, 2>> Kv_AirPartHours{};
    // Warmest air temperature with hours: 1 day, 2 night, 0 the higher. Also `IndoorTempLoop`,
    // `LowestHourTemp`, `HighestHourTemp`.
    FixedArray<float, Dim<0, 2>> Kv_AirTempMax{};
    // Coldest air temperature with hours: 1 day, 2 night, 0 the lower. Also `IndoorTempLoop`, `LowestHourTemp`,
    // `HighestHourTemp`.
    FixedArray<float, Dim<0, 2>> Kv_AirTempMin{};
    // Factors 3650/hours and 5110/hours of the air-temperature hours. Also `YearFactorClimate`.
    FixedArray<float, Dim<0, 2>> Kv_AirYearScale{};
    // Higher of air and smoothed extremes °C (element 0 read).
    FixedArray<float, Dim<0, 2>> Kv_AllTempMax{};
    // Lower of air and smoothed extremes °C (element 0 read).
    FixedArray<float, Dim<0, 2>> Kv_AllTempMin{};
    // Hour-weighted mean radiation per facade direction; hour sums; cleared set table.
    FixedArray<float, Dim<0, 2>> Kv_ClassHourSums{};
    // Share of the class: 0 of 8760 h, 1 of the day hours, 2 of the night hours. Also `Kv_ClassPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_ClassShare{};
    // Hour-weighted mean radiation per facade direction; hour sums; cleared set table.
    FixedArray<float, Dim<0, 2>, Dim<0, 5>> Kv_ClassSolar{};
    // Mean outdoor air temperature of the day part (1 day, 2 night) of each smoothed class. Also
    // `KD7module.ClassOutdoorTemp`, `ClassOutdoorTemp`, `ClassTempTable`, `ClassDayPartTemp`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_ClassTemp{};
    // 1 first class temperature with hours, 2 last, 0 their mean Tmid (centre of the moving-factor term). Also
    // `Kv_SolarMoveTemp`.
    FixedArray<float, Dim<0, 2>> Kv_ClassTempSpan{};
    // Hours of day (1) and night (2) per class of the building's smoothed (inertia-weighted) outdoor
    // temperature; 0 = their sum. Also `ClassHours`, `Kv_MonthClassShare`, `ClassHoursYear`,
    // `ClimateClassHours`, `Kv_HoursByClass`, `KD7module.ClassHoursYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_ClimateClassHours{};
    // Heat-recovery efficiency used (fraction); climate-diagram marker lines (101 = none); users' warm-weather
    // share.
    FixedArray<float, Dim<4, 7>> Kv_DiagramMarks{};
    // Cumulative share of the day part's hours in this or a colder class. Also `ClassDayPartFictiveTemp`,
    // `Kv_CumPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_FikPartOfYear{};
    // Row 0 of the month weights in force during the run (month m 0..12, class; 101 the sums): the climate
    // loader's row 0 of `Kv_MonthPartOfClass`, or, when the climate has month tables, the weights formed
    // from the month hours and the smoothed class hours. Readers of row 0 read this copy. Also
    // `Kv_MonthShare`(0, m, c), `ClassMonthShare`, `Kv_ClassMonthShare`.
    FixedArray<float, Dim<0, 12>, Dim<-100, 101>> Kv_MonthShareRun{};
    // The run's working copy of the class hours (shape of Kl_ClassHours). Also `Kl_ClassHoursYear`.
    FixedArray<int16_t, Dim<0, 2>, Dim<0, 12>, Dim<-100, 100>> Kv_LevelHours{};
    // Warm and cold extremes at the chosen smoothing step.
    FixedArray<float, Dim<1, 6>> Kv_PartExtremes{};
    // Counted smoothed hours per day part. Also `ClassHoursTotal`.
    FixedArray<float, Dim<0, 2>> Kv_PartHours{};
    // Coldest / warmest smoothed class temperature with hours. Also `Lv_LowestClassTemp`,
    // `Lv_HighestClassTemp`, `LowestDampedTemp`, `HighestDampedTemp`, `Lv_HighestClassTemp`,
    // `Lv_LowestClassTemp`.
    FixedArray<float, Dim<0, 2>> Kv_SmoothTempMax{};
    // Coldest / warmest smoothed class temperature with hours. Also `Lv_LowestClassTemp`,
    // `Lv_HighestClassTemp`, `LowestDampedTemp`, `HighestDampedTemp`, `Lv_HighestClassTemp`,
    // `Lv_LowestClassTemp`.
    FixedArray<float, Dim<0, 2>> Kv_SmoothTempMin{};
    // Hour-weighted mean radiation per facade direction; hour sums; cleared set table.
    FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 4>> Kv_SolarSetTable{};
    // Summer limit temperature (element 1 used), written by the indoor-temperature loop. Also `Kv_Temp80`,
    // `Kv_Temp20`.
    FixedArray<float, Dim<0, 2>> Kv_SummerLimit{};
    // Outdoor temperature where the cumulative share passes 20 % (-999 not found). Also `Kv_WinterLimit`,
    // `Kv_SummerLimit`.
    FixedArray<float, Dim<0, 2>> Kv_Temp20 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Outdoor temperature where the cumulative share passes 80 % (-999 not found). Also `Kv_WinterLimit`,
    // `Kv_SummerLimit`.
    FixedArray<float, Dim<0, 2>> Kv_Temp80 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Air temperature where the cumulative share passes 20 % (-999 not found). Also `Kv_WinterLimit`,
    // `Kv_SummerLimit`.
    FixedArray<float, Dim<0, 2>> Kv_AirTemp20 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Air temperature where the cumulative share passes 80 % (-999 not found). Also `Kv_WinterLimit`,
    // `Kv_SummerLimit`.
    FixedArray<float, Dim<0, 2>> Kv_AirTemp80 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Winter limit temperature (element 1 used), written by the indoor-temperature loop. Also `Kv_Temp80`,
    // `Kv_Temp20`.
    FixedArray<float, Dim<0, 2>> Kv_WinterLimit{};
    // Factors 3650/hours and 5110/hours of the smoothed hours. Also `YearHourFactor`, `YearFactorClassHours`.
    FixedArray<float, Dim<0, 2>> Kv_YearScale{};
    // Balance temperature (outdoor temperature above which gains give a surplus); companion value; smoothed
    // per-class copy.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> Lv_BalansTemp{};
    // Balance temperature (outdoor temperature above which gains give a surplus); companion value; smoothed
    // per-class copy.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_BalansTempAlt{};
    // Balance temperature (outdoor temperature above which gains give a surplus); companion value; smoothed
    // per-class copy.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Lv_BalansTempByClass{};
    // Room-air temperature the heat recovery works with.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>, Dim<0, 2>> Lv_ExtractTempByClass{};
    // Indoor temperature rise from gains; net loss per area at the balance temperature (drawn by the building
    // energy graph).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_GainTempRise{};
    // Indoor-temperature frequency: rows 1/2 hours per indoor class (day/night), rows −1/−2 indoor temperature
    // matched to outdoor class.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> Lv_IndoorTempFreq{};
    // Indoor temperature rise from gains; net loss per area at the balance temperature (drawn by the building
    // energy graph).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_TotalLossPerArea{};
    // Users' warm-weather share % (u, 0, step 0..2).
    FixedArray<float, Dim<1, 2>, Dim<0, 0>, Dim<0, 2>> Lv_WarmWeatherShare{};
    // The climate error was shown in this run.
    bool Pl_ClimateErrorShown = false;
    // Missing-fan-schedule warnings shown (≤ 2). Also `Pl_MessageCount`.
    int16_t Pl_FanScheduleWarnings = 0;
    // Last notice given through `ShowMessageUnlessQuiet`.
    std::string Ps_LastMessage{};
    // Day part being worked on (shown in error texts).
    int16_t Pv_DayPart = 0;
    // Indoor temperatures of the class (u, row, class): rows 1/2 day/night, 0 highest, -1 lowest, -2 regime;
    // item readers use IndoorTempItem, item k = row k - 2 (C20). Also `IndoorTempByClass`,
    // `Lv_IndoorTempClass`, `Lv_ClassIndoorTemp (rows 0..4)`, `KD7module.IndoorTempByClass`,
    // `Lv_ClassIndoorTemp`, `Lv_IndoorTemp`, `Lv_IndoorTemp (items 0..4)`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_Room{};
    // The seven air-chain temperatures kept per class (read by the repeated pass).
    FixedArray<float, Dim<1, 2>, Dim<0, 6>, Dim<0, 2>, Dim<-100, 100>> Bv_AirTempsByClass{};
    // Cooling-battery power; cooling parts (0 cold recovery, 1 battery, 2 "CoolBatt", 3 water-borne).
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_CoolBattPower{};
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
    // Air flow of the class and its share of the design flow.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> Bv_FlowByClass{};
    // Air flow of the class and its share of the design flow.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_FlowShareByClass{};
    // Pairs Σq·h / Σh for Tout < 10 °C [0,1], balance temp > class temp [3,4], min. temp > class temp [6,7];
    // [0],[3],[6] become means. Also `Bv_RegFlows`.
    FixedArray<float, Dim<0, 8>> Bv_FlowStats{};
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
    // Fan temperature rise; heat and cooling carried by the supply air (101 = hour-weighted total, scaled by
    // `Kv_AirYearScale`).
    FixedArray<float, Dim<0, 2>, Dim<-100, 101>> Bv_SupplyCoolGain{};
    // Fan temperature rise; heat and cooling carried by the supply air (101 = hour-weighted total, scaled by
    // `Kv_AirYearScale`).
    FixedArray<float, Dim<0, 2>, Dim<-100, 101>> Bv_SupplyHeatGain{};
    // Supply-air temperature of the air chain, stage 1 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_1{};
    // Supply-air temperature of the air chain, stage 2 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_2{};
    // Supply-air temperature of the air chain, stage 3 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_3{};
    // Supply-air temperature of the air chain, stage 4 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_4{};
    // Hour or degree-hour sums that spread the extra losses.
    FixedArray<float, Dim<0, 8>> Kv_ExtraLossWeight{};
    // Cooling need of the current class/day part and its maximum in the type's calculation; reset per type,
    // kept over the repeated pass.
    float Lv_CoolNeedHour = 0.0f;
    // Cooling need of the current class/day part and its maximum in the type's calculation; reset per type,
    // kept over the repeated pass.
    float Lv_CoolNeedMax = 0.0f;
    // Demand per user-day type, period, kind and class (the first, only read field of the record).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_DemandByKind{};
    // Energy per user-day type, period, kind and class (the first, only read field of the record).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_EnergyByKind{};
    // Month sums of weights and weighted indoor, class and outdoor temperatures (months 1..12 written);
    // `DailyMeans` turns them into means. Also `MonthTemperatures (month 0..12 × field 0..11)`.
    FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 12>> Lv_MonthTempSums{};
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
    FixedArray<float, Dim<-100, 100>> Lv_SolarCellEnergyByClass{};
    // 1 once a solar-cell unit took part; never reset. Also `SolarCellFlag`, `Pl_SolarCellsUsed`,
    // `SolarCellsInRun`.
    int16_t Pl_SolarCellsFound = 0;
    // Year-loop calls since start; uncovered-heat warning shown once per program run.
    int16_t Pl_UncoveredWarned = 0;
    // Year-loop calls since start; uncovered-heat warning shown once per program run.
    int16_t Pl_YearLoopRuns = 0;
    // Captions of the export columns. Also `ExportColumn`, `ClassTable (-100..100`, `1..40)`,
    // `ClassTableCaptions (0..39)`, `ExportColumnTitle`, `KD7module.ClassTable`,
    // `KD7module.ClassTableCaptions`.
    FixedArray<std::string, Dim<1, 40>> Ps_ExportLabel{};
    // Export table by class and column. Also `ExportColumn`, `ClassTable (-100..100`, `1..40)`,
    // `ClassTableCaptions (0..39)`, `ExportColumnTitle`, `KD7module.ClassTable`,
    // `KD7module.ClassTableCaptions`.
    FixedArray<float, Dim<-100, 100>, Dim<1, 40>> Pv_ExportTable{};
    // Saved copy of UnitClassResults; only block 0 at day part 1 used. Also `UnitClassWorkSaved`.
    FixedArray<float, Dim<1, 2>, Dim<1, 3>, Dim<0, 3>, Dim<1, 25>, Dim<-100, 100>> Pv_SavedUnitClassEnergy{};
    // The per-class energies of the year result set's quantities after the
    // first user-day type, put back when the second starts (empty in a run
    // of one type); see ClassEnergies.h.
    std::vector<float> Pv_SavedClassEnergy;
    // Return-air temperature of the air chain, stage 0 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_0{};
    // Return-air temperature of the air chain, stage 1 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_1{};
    // Return-air temperature of the air chain, stage 2 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_2{};
    // Return-air temperature of the air chain, stage 3 (u, dp -2..2, class). Also `Bv_AirTempsByClass`.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_3{};
    // Unit energies of user-day type 1, written back at the start of type 2 (kinds 0..3). Also
    // `KeptUnitEnergy`, `SavedSetEnergy`.
    FixedArray<float, Dim<0, 2>, Dim<0, 3>, Dim<0, 4>, Dim<0, 25>> Pv_SavedUnitEnergy{};
    // "Passed" at the end of an automatic run.
    std::string Ps_AutoCalcStatus{};
    // Days per week of type 1 and 2 (5, 2). Also `UserDayDays`.
    FixedArray<float, Dim<1, 2>> DaysPerWeek{};
    // Per-cent weights by class of the fans (16-bit). Also `≈ Bv_HxEffByClass`.
    FixedArray<int16_t, Dim<1, 2>, Dim<-100, 100>> FanHoursPercent{};
    // One-hour temperature belonging to damped class c.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> HourTempOfDampedClass{};
    // Loss factor per m² and K; item 0 read. Also `≈ Bv_InvLossPerArea`, `≈ Bv_LossPerArea`.
    FixedArray<float, Dim<0, 1>, Dim<-100, 100>> Lv_ClassLossFactor{};
    // Per-class supply flow/temperature and power. Also `Bv_FlowByClass`.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> SupplyFlowByClass{};
    // Per-class supply flow/temperature and power. Also `Bv_FlowByClass`.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> SupplyTempByClass{};
    // Per-class supply flow/temperature and power. Also `Bv_FlowByClass`.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> BalancePowerByClass{};
    // The run's copy of the design supply-air flow l/s·m². Also `Bv_SupplyAirFlow_Dim`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_DimRun{};
    // The run's copy of the maximum supply-air flow l/s·m². Also `Bv_SupplyAirFlow_Max`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_MaxRun{};
    // The run's copy of the heat-recovery efficiency % (the curve maximum; 0 for exhaust air and natural
    // draught). Also `Bv_Verkningsgrad`.
    FixedArray<float, Dim<1, 2>> Bv_VerkningsgradRun{};
    // The run's copy of the lowest supply-air temperature before the heat exchanger (-99 for system types 0, 4,
    // 5). Also `Bv_MinTempBeforeHX`.
    FixedArray<float, Dim<1, 2>> Bv_MinTempBeforeHXRun = Filled<FixedArray<float, Dim<1, 2>>>(-99.0f);
    // The run's copy of the frequency-control switch (0 for system type 3). Also `Bv_FreqContr`.
    FixedArray<int16_t, Dim<1, 2>> Bv_FreqContrRun{};
    // The run's copy of the forced night cooling switch (0 for system type 3). Also `Bl_ForcedNightCool`.
    FixedArray<float, Dim<1, 2>> Bl_ForcedNightCoolRun{};
    // The run's copy of the forced night cooling switch-on temperature (51 from active cooling). Also
    // `Bv_ForcedNightCool_ON`.
    FixedArray<float, Dim<1, 2>> Bv_ForcedNightCool_ONRun{};
    // 12-month mean of the monthly operating fractions per row; the input keeps the sum in column 0. Also
    // `Lv_MonthFraction`.
    FixedArray<float, Dim<0, 10>> Lv_MonthFractionMean{};

    // Temperature after the pre-heating step by class (row 0 read by the class start values). Also
    // `KD7module.PreTempByClass`.
    FixedArray<float, Dim<0, 5>, Dim<-100, 100>> PreTempByClass{};
    // Heat-loss factor of the ventilation, W/K. Also `KD7module.VentLossFactor`.
    float VentLossFactor = 0.0f;
    // Segments of the daily indoor-temperature course per slot 1..8 and class, and the signed slot code of
    // the last record written to each slot. Also "the model's per-class record table".
    FixedArray<DayCourseRecord, Dim<1, 8>, Dim<-100, 100>> DayCourseRecords{};
    FixedArray<int16_t, Dim<1, 8>, Dim<-100, 100>> DayCourseSlotCode{};

    // Passes active cooling ran for each class in the last user-day type (at most 50).
    FixedArray<int16_t, Dim<-100, 100>> CoolingPassesByClass{};

    // The run's copy of the energy-supply set: the year loop hands it the
    // heat demand, so after a run it holds the units' energies of that run
    // (the project's own set is never written by a calculation).
    SupplyState SupplyRun;

    // The state of a new run: every table back to its default.
    void Reset() { *this = RunState{}; }

    // ---- readers that index differently from the stored tables ----

    // Indoor-temperature item k = 0..4 (`Lv_IndoorTemp`, `Lv_ClassIndoorTemp`):
    // row k - 2 of ReturnTemp_Room (item 3 day, 4 night, 1 lowest, 2 highest, 0 regime).
    float& IndoorTempItem(int u, int k, int c) { return ReturnTemp_Room(u, k - 2, c); }
    float IndoorTempItem(int u, int k, int c) const { return ReturnTemp_Room(u, k - 2, c); }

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

    // A plant table as its flat element e = u + 3·dp + 9·(c + 100), e = 0..1808.
    using PlantTable = FixedArray<float, Dim<0, 2>, Dim<0, 2>, Dim<-100, 100>>;
    static float& PlantFlat(PlantTable& t, int e) { return t(PlantU(e), PlantDp(e), PlantC(e)); }
    static float PlantFlat(const PlantTable& t, int e) { return t(PlantU(e), PlantDp(e), PlantC(e)); }

    // The energy term of class t for the current user-day type: the difference
    // of the class's lowest and highest indoor temperature (items 1 and 2) times
    // its loss factor per m², over 2.4.
    double TempDiffEnergy(int t) const {
        const int u = USERDAY_I;
        return (static_cast<double>(IndoorTempItem(u, 1, t)) - IndoorTempItem(u, 2, t)) *
               Lv_ClassLossFactor(0, t) / 2.4;
    }

    bool operator==(const RunState&) const = default;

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
