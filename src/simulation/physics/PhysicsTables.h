#pragma once
// The physics' working tables of a run: the climate classes of the
// building, the loss coefficients, the air flows and fan flows of the
// set-up, the supply air, the daily indoor-temperature model (balance and
// indoor temperatures, day courses, flow-level hours) and active cooling.
//
// A table lives with the room whose step fills it; where several rooms
// write it, with the room that fills it first in a run (its comment says
// who else writes). Putting a table back to its start value (the driver's
// pass reset ResetClassTables, the start values of HeatCoolParts) does not
// count as filling it. Data only: `RunState` is made of these tables.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"

#include <cstddef>
#include <cstdint>
#include <tuple>
#include <utility>

namespace kd7 {

// One segment of the daily indoor-temperature course of a class, for the
// day-course window: the eleven values of the drift that produced it (a held
// temperature has direction 99 and itself as upper and lower), its start on
// the model's 24-hour clock (the night starts at 10), its length, the number
// of the branch that wrote it (-1 for none; 0 not written by the last
// model call), in slot 1 only whether active night cooling runs at the class,
// and in slots 1 and 2 the static temperature of the day and of the night.
struct DayCourseRecord {
    FixedArray<float, Dim<1, 11>> drift{};
    float startHour = 0.0f;
    float duration = 0.0f;
    int16_t identifier = 0;
    int16_t nightCooling = 0;
    float staticTemp = 0.0f;
    bool operator==(const DayCourseRecord&) const = default;
};

// One phase of the indoor daily course of a class as the daily-course window
// draws it: from `tempB` toward `tempA` when `mode` > 0, from `tempA` toward
// `tempB` otherwise (99: a jump at the start), at `curveFactor` per hour over
// the shorter of the two lengths, starting at `startHour` (0..24, the night
// from 10). `count` is the number of the model branch that wrote it (0: the
// class was not computed, below 0: an empty phase). In phase 0 `flag` is 1
// when active night cooling runs; the static temperature of phase 0 is the
// day's, of phase 1 the night's.
struct DayCoursePhase {
    float mode = 0.0f;
    float tempA = 0.0f;
    float tempB = 0.0f;
    float stopTemp = 0.0f;
    float firstLength = 0.0f;
    float averageTemp = 0.0f;
    float secondLength = 0.0f;
    float curveFactor = 0.0f;
    float startHour = 0.0f;
    float endTemp = 0.0f;
    float duration = 0.0f;
    float integral = 0.0f;
    float stopTime = 0.0f;  // when the stop temperature is met (< 0 never)
    int16_t count = 0;
    int16_t flag = 0;
    float staticTemp = 0.0f;
    bool operator==(const DayCoursePhase&) const = default;
};

// The daily course of one user-day type: eight phases per class, phases 1..4
// in records 0..3.
using IndoorCourseTable = FixedArray<DayCoursePhase, Dim<-100, 100>, Dim<0, 7>>;

// The physics' tables a run's start copies whole from a new state.
struct PhysicsBlockTables {
    // Base flows of the day parts from the fan set-up.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> Bv_DayPartBaseFlow{};
    // Flow last assumed by the low/high-flow helpers.
    FixedArray<float, Dim<0, 1>> Bv_DayPartFlowUsed{};
    // Average share of the design flow that the fan schedule runs in the day (0) and night (1). Also
    // `DayPartFlowFactor`, `FlowFactor`.
    // Filled by the fan set-up; the year loop's set-up takes it again from the fan schedule.
    FixedArray<float, Dim<0, 1>> Bv_FanRunShare{};
    // UA of the floor against ground (`UmClass.Total_UA`(5)). Also `GroundSlabUA`, `KD7module.GroundSlabUA`, `≈
    // Bv_BaseUA`.
    float Bv_GroundUA = 0.0f;
    // (envelope UA + leakage)/area per day part and class. Also `Bv_Totalyta`, `Lv_ClassLossFactor`.
    // Lowest outdoor temperature at which the night-cooling start condition held in this run (9999 = not
    // started).
    float Bv_NightCoolLatchTemp = 9999.0f;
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
    // Hour-weighted mean radiation per facade direction; hour sums; cleared set table.
    FixedArray<float, Dim<0, 2>, Dim<0, 5>> Kv_ClassSolar{};
    // 1 first class temperature with hours, 2 last, 0 their mean Tmid (centre of the moving-factor term). Also
    // `Kv_SolarMoveTemp`.
    FixedArray<float, Dim<0, 2>> Kv_ClassTempSpan{};
    // Heat-recovery efficiency used (fraction); climate-diagram marker lines (101 = none); users' warm-weather
    // share.
    FixedArray<float, Dim<4, 7>> Kv_DiagramMarks{};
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
    // Outdoor temperature where the cumulative share passes 20 % (-999 not found); element 1 is the solar
    // step's winter break temperature. Also `Kv_WinterLimit`.
    FixedArray<float, Dim<0, 2>> Kv_Temp20 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Outdoor temperature where the cumulative share passes 80 % (-999 not found); element 1 is the solar
    // step's summer break temperature. Also `Kv_SummerLimit`.
    FixedArray<float, Dim<0, 2>> Kv_Temp80 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Air temperature where the cumulative share passes 20 % (-999 not found). Also `Kv_WinterLimit`,
    // `Kv_SummerLimit`.
    FixedArray<float, Dim<0, 2>> Kv_AirTemp20 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Air temperature where the cumulative share passes 80 % (-999 not found). Also `Kv_WinterLimit`,
    // `Kv_SummerLimit`.
    FixedArray<float, Dim<0, 2>> Kv_AirTemp80 = Filled<FixedArray<float, Dim<0, 2>>>(-999.0f);
    // Factors 3650/hours and 5110/hours of the smoothed hours. Also `YearHourFactor`, `YearFactorClassHours`.
    FixedArray<float, Dim<0, 2>> Kv_YearScale{};
    // Users' warm-weather share % (u, 0, step 0..2).
    FixedArray<float, Dim<1, 2>, Dim<0, 0>, Dim<0, 2>> Lv_WarmWeatherShare{};
    // The climate error was shown in this run.
    bool Pl_ClimateErrorShown = false;
    // Missing-fan-schedule warnings shown (≤ 2). Also `Pl_MessageCount`.
    // Counted first by the fan set-up; the year loop's set-up counts on.
    int16_t Pl_FanScheduleWarnings = 0;
    // Day part being worked on (shown in error texts).
    // Set first by the climate-class set-up; PreTemp, active cooling and the year loop set it too.
    int16_t Pv_DayPart = 0;
    // Heat-loss factor of the ventilation, W/K. Also `KD7module.VentLossFactor`.
    float VentLossFactor = 0.0f;
    // (The daily course of the indoor temperature per user-day type and class,
    // `IndoorCourseByTemp`, is RunState's own: a run's reset leaves it to the
    // run, which writes it whole.)
    // Passes active cooling ran for each class in the last user-day type (at most 50).
    FixedArray<int16_t, Dim<-100, 100>> CoolingPassesByClass{};

    bool operator==(const PhysicsBlockTables&) const = default;
};

// The physics' large tables whose new value is all zero: a run's start
// fills them with zero rather than copying a new state's (half the memory
// moved). Every member is listed in Tables(); the size check below the
// struct fails for a member added without.
struct PhysicsZeroTables {
    // Hours at flow levels 0/1.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>, Dim<0, 1>> Bv_FlowLevelHours{};
    // Required supply temperature after the heating coil.
    // Filled by the supply-air physics; the year loop's air flows of a class also set it.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_SupplyAirTempNeed{};
    // Copy of the final supply temperature (heat recovery ceiling).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Bv_SupplyTempLimit{};
    // Supply-air temperature into the room: rows 1/2 day/night, −1/−2 before the indoor limit. Also
    // `ClassAirValues`, `SupplyAirTempTable`, `Bv_AirTempsByClass`.
    // Filled by the supply-air physics; the year loop's air side rewrites it.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> InAirTemp_Room{};
    // Row 0 of the month weights in force during the run (month m 0..12, class; 101 the sums): the climate
    // loader's row 0 of `Kv_MonthPartOfClass`, or, when the climate has month tables, the weights formed
    // from the month hours and the smoothed class hours. Readers of row 0 read this copy. Also
    // `Kv_MonthShare`(0, m, c), `ClassMonthShare`, `Kv_ClassMonthShare`.
    FixedArray<float, Dim<0, 12>, Dim<-100, 101>> Kv_MonthShareRun{};
    // The run's working copy of the class hours (shape of Kl_ClassHours). Also `Kl_ClassHoursYear`.
    FixedArray<int16_t, Dim<0, 2>, Dim<0, 12>, Dim<-100, 100>> Kv_LevelHours{};
    // Balance temperature (outdoor temperature above which gains give a surplus); companion value; smoothed
    // per-class copy.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_BalansTempAlt{};
    // Indoor temperature rise from gains; net loss per area at the balance temperature (drawn by the building
    // energy graph).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_GainTempRise{};
    // Indoor-temperature frequency: rows 1/2 hours per indoor class (day/night), rows −1/−2 indoor temperature
    // matched to outdoor class.
    // Filled by the daily model's frequency count; window airing (driver) writes rows -1/-2 after the year loop.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> Lv_IndoorTempFreq{};
    // Indoor temperature rise from gains; net loss per area at the balance temperature (drawn by the building
    // energy graph).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> Lv_TotalLossPerArea{};
    // Indoor temperatures of the class (u, row, class): rows 1/2 day/night, 0 highest, -1 lowest, -2 regime;
    // item readers use IndoorTempItem, item k = row k - 2 (C20). Also `IndoorTempByClass`,
    // `Lv_IndoorTempClass`, `Lv_ClassIndoorTemp (rows 0..4)`, `KD7module.IndoorTempByClass`,
    // `Lv_ClassIndoorTemp`, `Lv_IndoorTemp`, `Lv_IndoorTemp (items 0..4)`.
    // Filled by the daily model; the year loop's air side reads and limits it.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>> ReturnTemp_Room{};
    // Per-class supply flow/temperature and power. Also `Bv_FlowByClass`.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> SupplyFlowByClass{};
    // Per-class supply flow/temperature and power. Also `Bv_FlowByClass`.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> SupplyTempByClass{};
    // Per-class supply flow/temperature and power. Also `Bv_FlowByClass`.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>, Dim<-100, 100>> BalancePowerByClass{};
    // Temperature after the pre-heating step by class (row 0 read by the class start values). Also
    // `KD7module.PreTempByClass`.
    FixedArray<float, Dim<0, 5>, Dim<-100, 100>> PreTempByClass{};

    auto Tables() {
        return std::tie(Bv_FlowLevelHours, Bv_SupplyAirTempNeed, Bv_SupplyTempLimit, InAirTemp_Room, Kv_MonthShareRun,
                        Kv_LevelHours, Lv_BalansTempAlt, Lv_GainTempRise, Lv_IndoorTempFreq, Lv_TotalLossPerArea,
                        ReturnTemp_Room, SupplyFlowByClass, SupplyTempByClass, BalancePowerByClass, PreTempByClass);
    }
    void Clear() { FillTablesNew(Tables()); }

    bool operator==(const PhysicsZeroTables&) const = default;
};
// Each member a table on the heap (a pointer's size), each one in Tables().
static_assert(sizeof(PhysicsZeroTables) ==
              std::tuple_size_v<decltype(std::declval<PhysicsZeroTables&>().Tables())> * sizeof(void*));

// The same for the physics' all-zero tables held inline (up to 4 kB
// each): their sizes add up to the struct's, so a member added without
// being listed in Tables() fails the check below.
struct PhysicsZeroInlineTables {
    // Absolute flow of the day part by class.
    // Filled by the fan set-up; the year loop's air flows of a class rewrite it.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_DayPartFlowByClass{};
    // Fan-flow case number by class.
    FixedArray<float, Dim<-100, 100>> Bv_FlowCaseByClass{};
    // Hours at the upper flow (reset to 10/14 before a run).
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_HighFlowHours{};
    // Heat-recovery efficiency used (fraction), p 1..2.
    // Filled by PreTemp; the year loop's air side rewrites it per class and day part.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_HxEffActual{};
    // Reciprocal of the loss per area (1E15/1E-15 sentinels), p 1..2. Also `Bv_Totalyta`, `Lv_ClassLossFactor`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_InvLossPerArea{};
    // The day's leakage coefficient. Also `Bv_Totalyta`, `Lv_ClassLossFactor`.
    FixedArray<float, Dim<0, 3>, Dim<-100, 100>> Bv_LeakLoss{};
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Bv_LossPerArea{};
    // Fan motors' heat into the room, p 1..2: W/m² from the physics, then K from the year loop.
    // Filled by active cooling; the year loop's air side rewrites it.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Bv_MotorRoomHeat{};
    // Share in class % of the air-temperature hours. Also `Kv_OutPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_AirClassShare{};
    // Cumulative share % of the air-temperature hours. Also `Kv_OutPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_AirCumShare{};
    // Share of the class: 0 of 8760 h, 1 of the day hours, 2 of the night hours. Also `Kv_ClassPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_ClassShare{};
    // Mean outdoor air temperature of the day part (1 day, 2 night) of each smoothed class. Also
    // `KD7module.ClassOutdoorTemp`, `ClassOutdoorTemp`, `ClassTempTable`, `ClassDayPartTemp`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_ClassTemp{};
    // Hours of day (1) and night (2) per class of the building's smoothed (inertia-weighted) outdoor
    // temperature; 0 = their sum. Also `ClassHours`, `Kv_MonthClassShare`, `ClassHoursYear`,
    // `ClimateClassHours`, `Kv_HoursByClass`, `KD7module.ClassHoursYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_ClimateClassHours{};
    // Cumulative share of the day part's hours in this or a colder class. Also `ClassDayPartFictiveTemp`,
    // `Kv_CumPartOfYear`.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Kv_FikPartOfYear{};
    // Balance temperature (outdoor temperature above which gains give a surplus); companion value; smoothed
    // per-class copy.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>> Lv_BalansTemp{};
    // Balance temperature (outdoor temperature above which gains give a surplus); companion value; smoothed
    // per-class copy.
    FixedArray<float, Dim<0, 2>, Dim<-100, 100>> Lv_BalansTempByClass{};
    // The night temperature the heating holds a class at where a setback
    // night stays warmer than its minimum (the daily model's settled night
    // mean); 0 where the night is held at its minimum or floats.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Lv_NightHeldTemp{};
    // The day's counterpart: a heated day set back below a heated night
    // that the store keeps warmer than its minimum (the day's settled mean);
    // 0 where the day is held at its minimum or floats.
    FixedArray<float, Dim<1, 2>, Dim<-100, 100>> Lv_DayHeldTemp{};
    // The signed slot code of the last record written to each slot 1..8 of the day-course records
    // (`DayCourseRecords`, whose reset clears only the classes the daily model wrote).
    FixedArray<int16_t, Dim<1, 8>, Dim<-100, 100>> DayCourseSlotCode{};

    auto Tables() {
        return std::tie(Bv_DayPartFlowByClass, Bv_FlowCaseByClass, Bv_HighFlowHours, Bv_HxEffActual, Bv_InvLossPerArea,
                        Bv_LeakLoss, Bv_LossPerArea, Bv_MotorRoomHeat, Kv_AirClassShare, Kv_AirCumShare, Kv_ClassShare,
                        Kv_ClassTemp, Kv_ClimateClassHours, Kv_FikPartOfYear, Lv_BalansTemp, Lv_BalansTempByClass,
                        Lv_NightHeldTemp, Lv_DayHeldTemp, DayCourseSlotCode);
    }
    void Clear() { FillTablesNew(Tables()); }

    bool operator==(const PhysicsZeroInlineTables&) const = default;
};
static_assert(sizeof(PhysicsZeroInlineTables) ==
              TableBytes(static_cast<decltype(std::declval<PhysicsZeroInlineTables&>().Tables())*>(nullptr)));

// The daily model's course tables: the records of each class's day course,
// which the model writes at the class it runs (and takes in first), and the
// courses by user-day type kept from them once a class's last pass is done.
struct PhysicsCourseTables {
    // Segments of the daily indoor-temperature course per slot 1..8 and class
    // (the daily model's, RunModel, which writes only its own class's). Also
    // "the model's per-class record table". 96 kB, of which a run writes only
    // the classes of its climate.
    FixedArray<DayCourseRecord, Dim<1, 8>, Dim<-100, 100>> DayCourseRecords{};
    // The classes of the records the daily model wrote since the last reset.
    WrittenClasses DayCourseClassesWritten;

    // The daily course of the indoor temperature per user-day type and class
    // (`KD7module.IndoorCourseByTemp`), kept from the day-course records once a
    // class's last pass is done (KeepIndoorCourses, which writes a type's
    // table whole, 96 kB, and marks it in IndoorCourseKept). Nothing in a run
    // reads a table before it writes it, so a run's reset leaves them; the
    // run's end (EndRun, whichever way the run ends) puts back to new the
    // tables an earlier run wrote and this one did not.
    FixedArray<IndoorCourseTable, Dim<1, 2>> IndoorCourseByTemp{};
    // Per user-day type: this run wrote its course.
    FixedArray<bool, Dim<1, 2>> IndoorCourseKept{};
    // Per user-day type: an earlier run wrote its course, and this one has
    // not yet finished (set by the reset, cleared by EndRun).
    FixedArray<bool, Dim<1, 2>> IndoorCourseEarlier{};

    // A run's start: the records over the classes written, the courses left
    // to the run (marked as an earlier run's where one was kept).
    void Reset() {
        for (int u = 1; u <= 2; ++u) {
            IndoorCourseEarlier(u) = IndoorCourseEarlier(u) || IndoorCourseKept(u);
            IndoorCourseKept(u) = false;
        }
        // A slot's records lie side by side by class.
        ClearDayCourseRecords();
    }
    // A pass's start: the records of the pass before (another user-day type,
    // or the same type's first pass) are gone, so a class the daily model
    // does not run in this pass keeps no other pass's course.
    void ClearDayCourseRecords() {
        const WrittenClasses span = DayCourseClassesWritten;
        for (int k = 1; k <= 8; ++k) {
            DayCourseRecord* const records = &DayCourseRecords(k, -100);
            for (int c = span.low; c <= span.high; ++c) records[c + 100] = DayCourseRecord{};
        }
        DayCourseClassesWritten = {};
    }
    // A run's end: the courses it did not write are new.
    void EndRun() noexcept {
        for (int u = 1; u <= 2; ++u) {
            if (IndoorCourseEarlier(u) && !IndoorCourseKept(u)) IndoorCourseByTemp(u).fill(DayCoursePhase{});
            IndoorCourseEarlier(u) = false;
        }
    }

    bool operator==(const PhysicsCourseTables&) const = default;
};

struct PhysicsTables : PhysicsBlockTables, PhysicsZeroTables, PhysicsZeroInlineTables, PhysicsCourseTables {
    // The loss factor per m² and K of the class (`Lv_ClassLossFactor`(j, c),
    // j = day part - 1) is the envelope-and-leakage loss per area.
    float ClassLossFactor(int j, int c) const { return Bv_LossPerArea(j + 1, c); }

    // Indoor-temperature item k = 0..4 (`Lv_IndoorTemp`, `Lv_ClassIndoorTemp`):
    // row k - 2 of ReturnTemp_Room (item 3 day, 4 night, 1 lowest, 2 highest, 0 regime).
    float& IndoorTempItem(int u, int k, int c) { return ReturnTemp_Room(u, k - 2, c); }
    float IndoorTempItem(int u, int k, int c) const { return ReturnTemp_Room(u, k - 2, c); }

    // The room's tables as a new run's (the courses as PhysicsCourseTables
    // says): the block copied from a new room, the all-zero tables filled
    // with zero.
    void Reset() {
        static const PhysicsBlockTables fresh{};
        static_cast<PhysicsBlockTables&>(*this) = fresh;
        PhysicsZeroTables::Clear();
        PhysicsZeroInlineTables::Clear();
        PhysicsCourseTables::Reset();
    }

    bool operator==(const PhysicsTables&) const = default;
};

}  // namespace kd7
