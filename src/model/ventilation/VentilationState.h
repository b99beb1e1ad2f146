#pragma once
// The climate-control system of the project as the system editors commit it:
// flows, fans and specific fan power, heat recovery, supply-air temperatures,
// cooling, night cooling, indoor-temperature limits, extra losses and window
// airing; most tables are per user-day type u = 1..2. Data only: the physics
// and the driver read it const& and write their run copies (RunState).
//
// Several readers index a table differently from how it is stored; they go
// through the accessors at the end instead of adding offsets by hand.
#include "base/BoundedArray.h"
#include "base/FilledArray.h"
#include "model/ventilation/CalculateMaxPFF_Class.h"
#include "model/ventilation/ExternalBuildingPart.h"
#include "model/ventilation/KD7_2012_HVAC.h"

#include <cstdint>
#include <string>

namespace kd7 {

// Active night cooling. Each "...Set" flag chooses between the system's value
// (its value field then holds -999) and the user's own.
struct NightCoolingSettings {
    int16_t IndoorTempStartSet = 3;  // 0..5
    float IndoorTempStart = 10;
    int16_t IndoorTempMinSet = 1;
    float IndoorTempMin = 20;
    float MinInAirTemp = 16;
    int16_t MinInAirTempSet = 1;
    float MaxInAirTemp = 16;
    int16_t MaxInAirTempSet = 1;
    float MinTempUte = 10;
    float MaxTempUte = 17;
    float UseCoolingset = 0;      // also `UseCooling` in the file
    int16_t Lowtempaction = 0;    // also `LowTempAction`
    bool operator==(const NightCoolingSettings&) const = default;
};

// The fan-detail record of one user-day type.
struct FanDetail {
    int16_t IsSet = 0;
    int16_t nr = 0;
    std::string Text;
    bool operator==(const FanDetail&) const = default;
};

// Window airing: mode, the two indoor temperatures that open and close, and
// the four opening values.
struct WindowAiring {
    int16_t Mode = 0;
    float TempHigh = 23;
    float TempLow = 21;
    float Opening1 = 0;
    float Opening2 = 0;
    float Opening3 = 0;
    float Opening4 = 0;
    bool operator==(const WindowAiring&) const = default;
};

struct VentilationState {
    // Active-night-cooling settings, one set per project (the file writes its fields in its own order). Also
    // `Bl_NightCoolLowAction`, `UseCooling`, `Bv_AktivNattkyla`, `Bv_NightCoolUseChiller`, `Bl_NightCoolStart`,
    // `Max`, `Bl_NightCoolMinBySystem`, `Bv_NightCoolMinSupplyTemp`, `Bv_NightCoolStartTemp`,
    // `Bl_NightCoolMaxSupplyBySystem`, `Bv_NightCoolMinTemp`, `LowTempAction`, `Bv_NightCoolOutMin`,
    // `Bv_NightCoolMaxSupplyTemp`, `AktivNattKyla.Lowtempaction`, `Bl_NightCoolMinSupplyBySystem`.
    NightCoolingSettings AktivNattKyla{};
    // A cooling machine serves the supply air; also at night. Also `Bl_ACNightOn`, `Blt_ACnight`, `Bl_ACOn`,
    // `Blt_AC`.
    FixedArray<int16_t, Dim<1, 2>> Bl_AC{};
    // A cooling machine serves the supply air; also at night. Also `Bl_ACNightOn`, `Blt_ACnight`, `Bl_ACOn`,
    // `Blt_AC`.
    FixedArray<int16_t, Dim<1, 2>> Bl_ACnight{};
    // Option switches: 0 intake-air curve on, 1 outdoor-temperature-controlled flow, 2
    // indoor-temperature-controlled flow, 3 supply-air temperature option and site correction. Also
    // `Bl_VentTableA`, `Bv_SpecialInairI`, `Bl_SiteOptions`, `Bl_FlowCtrl`, `AirControlWork`.
    FixedArray<int16_t, Dim<1, 2>, Dim<0, 3>> Bl_AirControlOptionProject{};
    // The supply-air temperature control of a CAV system ("Temperaturstyrning", `STemp`): its cooling rows
    // show as with comfort cooling. Kept apart from element 3 above, which the site window's temperature
    // correction holds. Also `Bl_AirControlOption`(u, 3) of the system editor.
    FixedArray<int16_t, Dim<1, 2>> Bl_SupplyTempControl{};
    // Night operation of the fans by the rules from 2017 (CAV, the system editor's second night box).
    FixedArray<int16_t, Dim<1, 2>> Bl_NightFan2017{};
    // Fan-detail record per user-day type (C52: 1..2). Also `Bl_DetaljFanCopy`.
    FixedArray<FanDetail, Dim<1, 2>> Bl_DetaljFan{};
    // Supply-air options (option, u): 0 demand-controlled supply temperature, 1 do not cool the supply air;
    // 1-based readers use InAirTempOption (C35). Also `Bv_VentExtra`, `Bv_DiffrentInAirTemp`,
    // `Bl_InAirTempOption`, `Bl_VentExtraPair`, `Bv_DiffrentInAirTempValue`, `Bv_DiffrentInAirTemp`,
    // `Bv_DiffrentInAirTempValue`, `Bv_DemandTempAddition`.
    FixedArray<int16_t, Dim<0, 1>, Dim<1, 2>> Bl_DiffInAirTempProject{};
    // Spreading of the absolute extra losses: 0 the same share all year (by hours), 1 by the indoor–outdoor
    // temperature difference (by degree-hours; not for hot water); any other value: no absolute losses. Also
    // `Bl_ExtraLossByTemp`, `Bl_LossDisturb`.
    int16_t Ll_ExtraLossDistrib = 0;
    // 1 = day and night part have values of their own. Also `Bl_ExtraLossDayNight`, `Bl_LossDaySet`.
    int16_t Ll_ExtraLossDaySplit = 0;
    // Extra energy losses activated (0 = off). Also `Bl_ExtraLossOn`, `Bl_LossActive`.
    int16_t Ll_ExtraLossOn = 0;
    // 1 = workday and weekend have values of their own. Also `Bl_ExtraLossWeek`, `Bl_LossWeekSet`.
    int16_t Ll_ExtraLossWeekSplit = 0;
    // No day ventilation for the type.
    FixedArray<int16_t, Dim<1, 2>> Bl_FanOffDay{};
    // Active/forced night cooling switch (filed as a Single); the night-cooling step sets 0 for system type 3.
    // Also `Bl_ANK`, `Bv_ANKTemp`.
    FixedArray<float, Dim<1, 2>> Bl_ForcedNightCool{};
    // Free cooling available. Also `Bl_FreeCooling`, `Bv_FreeCoolDiff`.
    FixedArray<int16_t, Dim<1, 2>> Bl_FreeCool{};
    // Intake-air temperature, not outdoor temperature, is the control reference. Also `≈
    // Bl_InairTempRefProject`.
    FixedArray<int16_t, Dim<1, 2>> Bl_IntakeTempAsRef{};
    // Keep the design flow: the driver skips its day/night design flows.
    bool Bl_KeepDesignFlow = false;
    // Switches of the supply-air heating power limit.
    FixedArray<int16_t, Dim<1, 2>, Dim<0, 1>> Bl_SupplyHeatLimit{};
    // Water-borne cooling system: cooling check switch.
    FixedArray<int16_t, Dim<1, 2>> Bl_Sys3CoolCheck{};
    // Water-borne cooling system: mode switch.
    FixedArray<int16_t, Dim<1, 2>> Bl_Sys3Mode{};
    // Two-flow operation; only the value 1 is "on" (a stored -1 is off, C49): read it through TwoFlowOn. Also
    // `Bl_FFnatt`, `Bl_CAVTwoFlow`, `Bv_CAVFlowParam`.
    FixedArray<int16_t, Dim<1, 2>> Bl_TwoFlow{};
    // Design-flow choice: −1 calculated flow defines the system, 0 calculated ≤ max, 1 the maximum. Also
    // `Bl_AutoFlow`.
    FixedArray<int16_t, Dim<1, 2>> Bl_UserFlowSel{};
    // Cooling factor of the cooling machine; exactly 1.0 = district cooling. Also `Bv_CAVCoolFactor`.
    FixedArray<float, Dim<1, 2>> Bv_CoolFactor{};
    // Design cooling power (0 = none).
    FixedArray<float, Dim<1, 2>> Bv_CoolingDimPower{};
    // Design cooling temperature °C.
    FixedArray<float, Dim<1, 2>> Bv_CoolingDimTemp{};
    // Cold recovery in the heat exchanger allowed. Also `Bl_CoolReGen`.
    FixedArray<int16_t, Dim<1, 2>> Bv_CoolRegen{};
    // Loss table of the climate-control system: rows 1/2 shares of the fan temperature rise (supply/exhaust),
    // rows 3/4 supply/exhaust fan (col 1 motor eff. %, 2 fan eff. %, 3 fan placement, 4 motor placement), row 5
    // sensor/switches, row 6 temperature-driven air change. Also `Bv_SystemParam`, `Bv_SysAdvanced`,
    // `Bv_Details`, `FanTable`, `KD7module.FanTable`.
    FixedArray<float, Dim<1, 2>, Dim<1, 6>, Dim<0, 6>> Bv_SysLossTable{};
    // Break temperature °C of two-flow operation (element 1 used for day and night). Also `Bl_FFnatt`,
    // `Bl_CAVTwoFlow`, `Bv_CAVFlowParam`.
    FixedArray<float, Dim<1, 2>, Dim<0, 1>> Bv_DFlowBreak{};
    // K added to the demand-controlled supply-air temperature. Also `Bv_VentExtra`, `Bv_DiffrentInAirTemp`,
    // `Bl_InAirTempOption`, `Bl_VentExtraPair`, `Bv_DiffrentInAirTempValue`, `Bv_DiffrentInAirTemp`,
    // `Bv_DiffrentInAirTempValue`, `Bv_DemandTempAddition`.
    FixedArray<float, Dim<1, 2>> Bv_DiffInAirTempValueProject{};
    // Extra energy losses (i, k, f): k 0/1 heating day/night, 2/3 cooling and hot water day/night; f the
    // absolute (kWh/m²·year) and relative (%) rows; i = input row - 1. Also `Bv_ExtraLoss`, `Bv_Loss`.
    FixedArray<float, Dim<0, 1>, Dim<0, 3>, Dim<0, 3>> Lv_ExtraLoss{};
    // Fan control type (element 0: 1..5 select the curves, other values the default curve). Also
    // `Bv_SFP_ExponentOn`, `Bv_SFP_Exponent`, `KD7module.FanCurveMode`, `Bv_SFPExponentType`.
    FixedArray<int16_t, Dim<1, 2>, Dim<0, 2>> Bv_FanControl{};
    // Break points V1 (element 1) and V2 (element 2) of the fan curve. Also `FanPowerHour`,
    // `KD7module.FanCurveValues`, `FanCurveValues`.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>> Bv_FanControlData{};
    // Minimum flow % of the fan curve.
    FixedArray<float, Dim<1, 2>> Bv_FanFlowPercent{};
    // Specific fan power. Also `Bv_CAVSFP`.
    FixedArray<float, Dim<1, 2>> Bv_Fantal{};
    // The thirteen air-flow items as typed, each in its own unit (1 maximum flow, 2 minimum flow, 3/4 hygiene
    // day/night, 5/6 hygiene day/night of natural draught). Also `Ps_VentText`, `Bv_FlowExcData`.
    FixedArray<std::string, Dim<1, 2>, Dim<0, 12>> Bs_FlowTextProject{};
    // Unit code of each flow item: an index 0..11 into the twelve air-flow units. Also `Bv_FlowExcSort`,
    // `Bl_VentCode`.
    FixedArray<int16_t, Dim<1, 2>, Dim<0, 12>> Bl_FlowSortProject{};
    // Unit/form switches of the flows: (5) VAV minimum flow 0 % / 1 absolute; (2) form of the minimum flow in
    // the CAV model.
    FixedArray<int16_t, Dim<0, 5>> Bv_FlowSort{};
    // Air temperature that switches forced night cooling off. Also `Bl_ANK`, `Bv_ANKTemp`.
    FixedArray<float, Dim<1, 2>> Bv_ForcedNightCool_OFF{};
    // Outdoor temperature that switches forced night cooling on. Also `Bl_ANK`, `Bv_ANKTemp`.
    FixedArray<float, Dim<1, 2>> Bv_ForcedNightCool_ON{};
    // Free cooling available up to this outdoor temperature °C. Also `Bl_FreeCooling`, `Bv_FreeCoolDiff`.
    FixedArray<float, Dim<1, 2>> Bv_FreeCoolTemp{};
    // Frequency-controlled fans (VAV fan exponent 1.5). Also `Bl_CAVFreqContr`.
    FixedArray<int16_t, Dim<1, 2>> Bv_FreqContr{};
    // 0 = exchanger throttled to the target.
    FixedArray<int16_t, Dim<1, 2>> Bv_HxControl{};
    // The lowest exhaust temperature applies.
    FixedArray<int16_t, Dim<1, 2>> Bv_HxExhaustLimitOn{};
    // Heat-recovery switches: 0 detailed data in use, 1 efficiency follows the curve, 2 cold-exhaust reduction,
    // 3 no heating after recovery, 4..9 duct-loss rows (compared with exactly 1). Also `Bv_SysHourValue_1`,
    // `SystemSwitches`, `≈ Bv_HxTableA`.
    FixedArray<float, Dim<1, 2>, Dim<0, 9>> Bv_HxOptions{};
    // Hygiene flow given. Also `Bl_HygienExistProject`, `≈ Bl_VentHygienSel`.
    FixedArray<int16_t, Dim<1, 2>> Bv_HygienExist{};
    // Hygiene (lowest) flow l/s·m² of day (1) and night (2); a run reads and writes its copy Bv_HygienFlowRun
    // (C27). Also `Bv_CAVHygFlow`, `Bv_HygienFlowRun`.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> Bv_HygienFlow{};
    // Extra cooling power besides the ventilation. Also `≈ Bv_AuxCoolPower`.
    FixedArray<float, Dim<1, 2>> Bv_KomCool{};
    // Maximum internal load of the system. Also `Bv_CAVMaxLoad`.
    FixedArray<float, Dim<1, 2>> Bv_Max_int_Belastning{};
    // Minimum flow: (u, 0) a percentage of the design flow, (u, 1) an absolute flow l/s·m²; Bv_FlowSort(5)
    // chooses (C25): read it through MinFlowOf. Also `Bv_CAVMinFlow`.
    FixedArray<float, Dim<1, 2>, Dim<0, 1>> Bv_MinFlow{};
    // Lowest supply-air temperature before the heat exchanger (pre-heating set point), -99 none; a run writes
    // -99 into its copy. Also `Bv_HXLowTemp`, `≈ Bv_SysValC`, `≈ PreheatTemp`.
    FixedArray<float, Dim<1, 2>> Bv_MinTempBeforeHX = Filled<FixedArray<float, Dim<1, 2>>>(-99.0f);
    // 0 = fans run only the hygiene flow at night; 99 stops the night flow. Also `Bl_NightFanOn`.
    FixedArray<int16_t, Dim<1, 2>> Bv_NightFan{};
    // Only low flow at night. Also `Bl_FFnatt`, `Bl_CAVTwoFlow`, `Bv_CAVFlowParam`.
    FixedArray<int16_t, Dim<1, 2>> Bv_NightOnlyLowFlow{};
    // Second flow level (VAV).
    FixedArray<float, Dim<1, 2>> Bv_SecondFlow{};
    // Specific-fan-power curve: own exponent ticked. Also `Bl_SFPExponent`, `≈ FanExponentGiven`.
    FixedArray<int16_t, Dim<1, 2>> Bv_SFP_ExponentOn{};
    // Specific-fan-power curve: power at zero flow (-999 when not ticked). Also `Bv_SFPZeroFlow`.
    FixedArray<float, Dim<1, 2>> Bv_SFP_ZeroFlow{};
    // Specific-fan-power curve: exponent (-999 when not ticked). Also `≈ FanExponent`.
    FixedArray<float, Dim<1, 2>> Bv_SFP_Exponent{};
    // Specific-fan-power curve: exponent type 0..3 (not the fan control type). Also `Bv_SFPExponentType`.
    FixedArray<int16_t, Dim<1, 2>> Bv_SFP_ExponentType{};
    // Specific fan power at the day hygiene flow.
    FixedArray<float, Dim<1, 2>> Bv_Sfp_HygDay{};
    // Specific fan power at the night hygiene flow.
    FixedArray<float, Dim<1, 2>> Bv_SFP_HygNight{};
    // Specific-fan-power curve value E.
    FixedArray<float, Dim<1, 2>> Bv_SFP_ValueE{};
    // Specific-fan-power curve value F.
    FixedArray<float, Dim<1, 2>> Bv_SFP_ValueF{};
    // Specific-fan-power curve value G.
    FixedArray<float, Dim<1, 2>> Bv_SFP_ValueG{};
    // Specific-fan-power curve value H.
    FixedArray<float, Dim<1, 2>> Bv_SFP_ValueH{};
    // Specific-fan-power curve flow data 1. Also `Bv_SFPFlowData1`.
    FixedArray<float, Dim<1, 2>> Bv_SFP_FlowData1{};
    // Specific-fan-power curve flow data 2. Also `Bv_SFPFlowData2`.
    FixedArray<float, Dim<1, 2>> Bv_SFP_FlowData2{};
    // Option values: 0..3 special intake-air curve, 4/5 control temperatures of the flow, 12 site temperature
    // correction °C. Also `Bv_SpecialInairV`, `Bv_VentTableB`, `Bv_SiteOptionValues`, `Bv_FlowCtrlTemp`.
    FixedArray<float, Dim<1, 2>, Dim<0, 12>> Bv_SpecialInairValueProject{};
    // Last calculated flow l/s·m² taken over by a VAV system. Also `Bv_CAVMaxFlow`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_Calc{};
    // Design supply-air flow l/s·m²; a run rewrites its copy Bv_SupplyAirFlow_DimRun. Also `Bv_CAVDimFlow`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_Dim{};
    // Maximum supply-air flow l/s·m². Also `Bv_CAVMaxFlow`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirFlow_Max{};
    // Highest supply-air temperature of the curve °C; ≤ -50 means no curve / no cooling battery (C38): test
    // with HasSupplyAirCurve. Also `Bv_SupplyTempWarm`, `Bv_SupplyTempCold`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirTemp_high{};
    // Lowest supply-air temperature of the curve °C. Also `Bv_SupplyTempWarm`, `Bv_SupplyTempCold`.
    FixedArray<float, Dim<1, 2>> Bv_SupplyAirTemp_low{};
    // Supply-air heating power limit (element 1 read).
    FixedArray<float, Dim<1, 2>, Dim<0, 1>> Bv_SupplyHeatLimit{};
    // Water-borne cooling system: cooling power kW.
    FixedArray<float, Dim<1, 2>> Bv_Sys3CoolPower{};
    // Per-type system values whose roles belong to the editors. Also `≈ Bv_SysValB`.
    FixedArray<int16_t, Dim<1, 2>> Bv_SystemFlagB{};
    // Per-type system values whose roles belong to the editors.
    FixedArray<float, Dim<1, 2>, Dim<0, 12>> Bv_SystemSeriesD{};
    // Area-share table of the system editor (divided by 100 by the CAV model). Also `Bvt_SystemTable`.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 6>> Bv_SystemTable{};
    // System type: 0 none, 1 CAV, 2 VAV, 3 water-borne cooling, 4 exhaust air, 5 natural draught. Also
    // `Bl_VentSystemType`.
    FixedArray<int16_t, Dim<1, 2>> Bv_Systemval{};
    // Per-type system values whose roles belong to the editors. Also `Bv_SysValA`.
    FixedArray<float, Dim<1, 2>> Bv_SystemValueA{};
    // Per-type system values whose roles belong to the editors. Also `Bv_SysValC`, `Bv_MinTempBeforeHX`.
    FixedArray<float, Dim<1, 2>> Bv_SystemValueC{};
    // Outdoor temperatures at which the supply-air curve reaches its highest / lowest value. Also
    // `Bv_OutTempCold`, `Bv_OutTempWarm`.
    FixedArray<float, Dim<1, 2>> Bv_UteTempMax_inblås{};
    // Outdoor temperatures at which the supply-air curve reaches its highest / lowest value. Also
    // `Bv_OutTempCold`, `Bv_OutTempWarm`.
    FixedArray<float, Dim<1, 2>> Bv_UteTempMin_inblås{};
    // Temperature efficiency % of the heat recovery; a run writes its copy Bv_VerkningsgradRun. Also
    // `Bv_CAVHeatRecovery`.
    FixedArray<float, Dim<1, 2>> Bv_Verkningsgrad{};
    // Fixed-efficiency switch of the heat recovery. Also `Bl_HXFullUseEdit`, `≈ Bl_HxFlags`.
    FixedArray<int16_t, Dim<1, 2>> Bv_VerkningsgradFull{};
    // Heat-recovery efficiency limit.
    FixedArray<float, Dim<1, 2>> Bv_VerkningsgradLimit{};
    // Heat-recovery efficiency variation.
    FixedArray<float, Dim<1, 2>> Bv_VerkningsgradVari{};
    // Heat-recovery value pairs (u, pair, b): b 1 outdoor temperatures T1/T2, 2 efficiencies, 3 cold-exhaust
    // threshold/reduction, 4 lowest exhaust temperature, 5..10 UA of the duct rows. Also
    // `Bv_VerkningsgradVariabel`, `Bv_HxData`, `SystemValues`, `≈ Bv_HxTableB`.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<1, 10>> Bv_SysHourValue_2{};
    // Heat-recovery variation in use (entries 1..4 copied between types). Also `Bv_HxTableA`.
    FixedArray<float, Dim<1, 2>, Dim<1, 10>> Bv_VerkningsgradVariUse{};
    // The one adjoining building part: Area/Uval/Temp(0..6), Heat/Cool(class); Uval(6)×Area(6) is Bv_UA(7).
    ExternalBuildingPart ExternalPart;
    // Climate-control settings split by workday/holiday ("Vardag/Helgdag uppdelning"), 0/1. Also
    // `Pl_VentWorkHoliSplit`, `WorkdayHolidaySplit`, `Bl_VentDayTypeSplit`.
    int16_t HVACDAY = 0;
    // Limits on the design power of the coils per user-day type: (u, 0) the
    // limits are used, (u, 1) heating coil, (u, 2) cooling coil, (u, 3)
    // cooling baffles limited (0/1); the limit values in kW (type 2: -1 or
    // less is no stored limit). Set by the system-values dialog.
    FixedArray<int16_t, Dim<1, 2>, Dim<0, 3>> Bl_PowerLimitOn{};
    FixedArray<float, Dim<1, 2>, Dim<0, 3>> Bv_PowerLimitValue{};
    // Climate-control settings object per user-day type (start times, day/night split, fan type). Also
    // `HVACSettings`, `HVAC2012`, `KD7_2012_HVAC`.
    FixedArray<KD7_2012_HVAC, Dim<1, 2>> HvacPerUserDay{};
    // Indoor set point °C (u, p): p 1 day, 2 night used.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>> Lv_BörTemp{};
    // Per-type extreme-temperature values. Also `≈ Bv_WarmTempTable`.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 6>> Lv_extrem{};
    // Highest allowed indoor temperature °C (u, p); ≥ 100 means no upper limit (the editor writes 999, C37):
    // test with HasMaxIndoorTemp.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>> Lv_MaxTillatenTemp{};
    // Lowest allowed indoor temperature °C (u, p): p 1 day, 2 night used.
    FixedArray<float, Dim<1, 2>, Dim<-2, 2>> Lv_MinTillatenTemp{};
    // Take person and solar powers straight from the gain table.
    int16_t Pl_UserPartMode = 0;
    // Night operation mode of the fans. Also `Bl_FanNightMode`.
    FixedArray<int16_t, Dim<1, 2>> Pv_BrytPunkt{};
    // Share of the solar day/night difference moved to the day.
    float Pv_UserPartShare = 0.0f;
    // Day-part flow flags.
    FixedArray<int16_t, Dim<0, 2>> Bl_DayPartFlow{};
    // Day-type flag (typed sets only).
    FixedArray<int16_t, Dim<1, 2>> Bl_DayTypeFlag{};
    // Cooling switch-on level (typed sets only).
    FixedArray<float, Dim<1, 2>> Bv_CoolOnLevel{};
    // Heat-exchanger flags. Also `Bv_VerkningsgradFull`.
    FixedArray<int16_t, Dim<1, 2>> Bl_HxFlags{};
    // Hygiene-flow selection for natural draught. Also `Bl_HygienExistProject`, `Bv_HygienExist`.
    FixedArray<int16_t, Dim<1, 2>> Bl_VentHygienSel{};
    // Second ventilation mode.
    FixedArray<int16_t, Dim<1, 2>> Bl_VentMode2{};
    // Second ventilation value.
    FixedArray<float, Dim<1, 2>> Bv_VentValue2{};
    // Frequency-control parameter flag.
    FixedArray<int16_t, Dim<1, 2>> Bl_VentParF{};
    // Climate-control switches.
    FixedArray<int16_t, Dim<1, 2>, Dim<0, 2>> Bl_VentSwitches{};
    // Climate-control limits.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>> Bv_VentLimits{};
    // System flags.
    FixedArray<int16_t, Dim<0, 1>> Bl_VentSystemFlags{};
    // Wind exposure.
    int16_t Bl_Vind = 0;
    // Heat-exchanger tables. Also `Bv_SysHourValue_2`, `Bv_SysHourValue_1`, `Bv_VerkningsgradVariUse`,
    // `Bv_VerkningsgradVariabel`, `Bv_HxOptions`.
    FixedArray<float, Dim<1, 2>, Dim<1, 10>> Bv_HxTableA{};
    // Heat-exchanger tables. Also `Bv_SysHourValue_2`, `Bv_SysHourValue_1`, `Bv_VerkningsgradVariUse`,
    // `Bv_VerkningsgradVariabel`, `Bv_HxOptions`.
    FixedArray<float, Dim<1, 4>, Dim<1, 10>> Bv_HxTableB{};
    // Specific fan power value A (written, never read).
    FixedArray<float, Dim<1, 2>> Bv_SfpValueA{};
    // Specific fan power value B (written, never read).
    FixedArray<float, Dim<1, 2>> Bv_SfpValueB{};
    // Specific fan power value C (written, never read).
    FixedArray<float, Dim<1, 2>> Bv_SfpValueC{};
    // Specific fan power value D (written, never read).
    FixedArray<float, Dim<1, 2>> Bv_SfpValueD{};
    // Specific fan power choice (written, never read).
    FixedArray<int16_t, Dim<1, 2>> Bl_SfpChoice{};
    // System values (C = -99 new). Also `≈ Bv_SystemValueA`.
    FixedArray<float, Dim<1, 2>> Bv_SysValA{};
    // System values (C = -99 new). Also `≈ Bv_SystemFlagB`.
    FixedArray<float, Dim<1, 2>> Bv_SysValB{};
    // System value C (-99 in new projects). Also `≈ Bv_SystemValueC`, `≈ Bv_MinTempBeforeHX`, `≈ PreheatTemp`.
    FixedArray<float, Dim<1, 2>> Bv_SysValC = Filled<FixedArray<float, Dim<1, 2>>>(-99.0f);
    // Fan parameter A (0.3).
    FixedArray<float, Dim<1, 2>> Bv_VentParA{};
    // Fan parameter C.
    FixedArray<float, Dim<1, 2>> Bv_VentParC{};
    // Fan parameter B.
    FixedArray<int16_t, Dim<1, 2>> Bl_VentParB{};
    // Fan powers; reset to Bv_Fantal on read/write.
    FixedArray<float, Dim<1, 2>> Bv_VentParD{};
    // Fan powers; reset to Bv_Fantal on read/write.
    FixedArray<float, Dim<1, 2>> Bv_VentParE{};
    // Ventilation parameter G (filed twice).
    FixedArray<float, Dim<1, 2>> Bv_VentParG{};
    // Warm-temperature table; (d, v) and (d+2, v). Also `Lv_extrem`.
    FixedArray<float, Dim<1, 4>, Dim<0, 6>> Bv_WarmTempTable{};
    // The airing percentages of user-day type u, p 0 day and 1 night, as the
    // warm-temperature table holds them (day in row u, night in row u + 2):
    // r 0..2 the increase in per cent of the given infiltration at outdoor
    // 10-15, 15-20 and above 20 °C; r 3..5 the share of machines, persons and
    // lighting switched off above 25 °C indoors.
    float& AiringPercent(int u, int p, int r) { return Bv_WarmTempTable(u + 2 * p, r); }
    float AiringPercent(int u, int p, int r) const { return Bv_WarmTempTable(u + 2 * p, r); }
    // The pressure-test window's remembered inputs (`Bl_ProvtryckSet`,
    // `Bs_Provtryck`, `Bv_Provtryck`, `Bl_Provtryck`): non-zero when kept.
    int16_t Ll_WindPartCount = 0;
    // Not used by the window; filed with the others.
    FixedArray<std::string, Dim<0, 10>> Ps_WindPart{};
    // 0 floor area, 1 volume, 2 measured flow, 3 its unit, 4 test pressure,
    // 5 own wind pressure, 6 envelope area, 7 height, 8 temperature difference.
    FixedArray<float, Dim<0, 10>> Bv_WindValue{};
    // 0..3 the location options (-1 chosen), 4..9 the envelope parts (0/1).
    FixedArray<int16_t, Dim<0, 10>> Bl_WindFlag{};
    // Copy of the set point derived by the reader (-999 in old files); not filed.
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> Lv_BörTempStd{};
    // The default fan curve's own exponent is given. Also `≈ Bv_SFP_ExponentOn`.
    FixedArray<int16_t, Dim<1, 2>> FanExponentGiven{};
    // The default fan curve's own exponent. Also `≈ Bv_SFP_Exponent`.
    FixedArray<float, Dim<1, 2>> FanExponent{};
    // Window airing record.
    WindowAiring Bv_Fonsteroppning{};

    // ---- readers that index differently from the stored tables ----

    // Option switch k = 1..4 of the 1-based readers (the file's `Bl_VentTableA`,
    // `Bv_SpecialInairI`, `Bl_SiteOptions`): element k - 1. The site temperature
    // correction is k = 4, element 3.
    int16_t& AirControlOption(int u, int k) { return Bl_AirControlOptionProject(u, k - 1); }
    int16_t AirControlOption(int u, int k) const { return Bl_AirControlOptionProject(u, k - 1); }

    // Supply-air option k = 1..2 of the 1-based readers (`Bl_InAirTempOption`): option k - 1.
    int16_t& InAirTempOption(int k, int u) { return Bl_DiffInAirTempProject(k - 1, u); }
    int16_t InAirTempOption(int k, int u) const { return Bl_DiffInAirTempProject(k - 1, u); }

    // Heat-recovery switch k = 1..10 as stored (`Bv_SysHourValue_1`): element k - 1.
    float& HxOptionStored(int u, int k) { return Bv_HxOptions(u, k - 1); }
    float HxOptionStored(int u, int k) const { return Bv_HxOptions(u, k - 1); }

    // Heat-recovery values as one flat row `Bv_HxData`(u, 0..19): k = 2(b - 1) + (pair - 1).
    float& HxDataFlat(int u, int k) { return Bv_SysHourValue_2(u, FlatPair(k), FlatB(k)); }
    float HxDataFlat(int u, int k) const { return Bv_SysHourValue_2(u, FlatPair(k), FlatB(k)); }

    // Extra losses as the flat `Bv_ExtraLoss`(0..31): e = i + 2k + 8f.
    float& ExtraLossFlat(int e) { return Lv_ExtraLoss(ExtraI(e), ExtraK(e), ExtraF(e)); }
    float ExtraLossFlat(int e) const { return Lv_ExtraLoss(ExtraI(e), ExtraK(e), ExtraF(e)); }

    // The loss table as the flat `FanTable`(u, 0..41): n = (row - 1) + 6 * column.
    float& LossTableFlat(int u, int n) { return Bv_SysLossTable(u, LossRow(n), LossColumn(n)); }
    float LossTableFlat(int u, int n) const { return Bv_SysLossTable(u, LossRow(n), LossColumn(n)); }

    // Two-flow operation is on only for the value 1; a stored -1 is off.
    bool TwoFlowOn(int u) const { return Bl_TwoFlow(u) == 1; }
    // The supply-air curve exists unless its highest temperature is -50 or lower
    // (the editors write -999 for "none").
    bool HasSupplyAirCurve(int u) const { return Bv_SupplyAirTemp_high(u) > -50.0f; }
    // A highest allowed indoor temperature of 100 or more means no upper limit.
    bool HasMaxIndoorTemp(int u, int p) const { return Lv_MaxTillatenTemp(u, p) < 100.0f; }
    // The minimum flow in l/s·m²: the absolute entry when Bv_FlowSort(5) is 1,
    // else the percentage entry of the given design flow.
    float MinFlowAbsolute(int u, float designFlow) const { return MinFlowAbsolute(u, designFlow, Bv_FlowSort(5)); }
    // The same with the unit choice given: a run takes the minimum flow by its
    // own copy of the choice, not by the input's.
    float MinFlowAbsolute(int u, float designFlow, int unitChoice) const {
        return unitChoice == 1 ? Bv_MinFlow(u, 1) : Bv_MinFlow(u, 0) * designFlow / 100.0f;
    }

    // The break-point set of power from fluid or air (filed in a late
    // section of its own; files without it give the default set).
    CalculateMaxPFF_Class BreakPoints{};

    bool operator==(const VentilationState&) const = default;

private:
    static void CheckFlat(int v, int hi) {
        if (v < 0 || v > hi) detail::SubscriptOutOfRange();
    }
    static int FlatPair(int k) { return CheckFlat(k, 19), k % 2 + 1; }
    static int FlatB(int k) { return CheckFlat(k, 19), k / 2 + 1; }
    static int ExtraI(int e) { return CheckFlat(e, 31), e % 2; }
    static int ExtraK(int e) { return CheckFlat(e, 31), (e / 2) % 4; }
    static int ExtraF(int e) { return CheckFlat(e, 31), e / 8; }
    static int LossRow(int n) { return CheckFlat(n, 41), n % 6 + 1; }
    static int LossColumn(int n) { return CheckFlat(n, 41), n / 6; }
};

}  // namespace kd7
