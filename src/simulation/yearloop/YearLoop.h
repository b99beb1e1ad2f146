#pragma once
// The year loop `Df_MainFlowCalc`: for one user-day type it walks the
// outdoor-temperature classes of the climate (Kl_FtempMin..Kl_FtempMax) and,
// in each, the day part and the night part, and turns the physics of the
// class into energy: first the air side (flows by system type, fans, heat
// and cold recovery, cooling and heating coils), then the building side
// (secondary heat, water-borne cooling, envelope and gains, heat demand to
// the energy-supply set). The driver calls it once per user-day type.
//
// The stages meet through the run state's tables and through
// `YearLoopClass`, the working values of the call, the class and the day
// part. Each stage takes the slices and the run-state tables it reads
// (const&) and writes (&), the working values and the services it uses;
// only `Df_MainFlowCalc` takes `YearLoopFrame`, the whole of one call.
#include "base/BoundedArray.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace kd7 {

struct GainInputs;

struct BuildingInput;
struct ClimateState;
struct DriverTables;
struct HeatProductionDiagram;
struct LoadState;
struct PhysicsTables;
struct ResultState;
struct RunOptions;
struct RunState;
struct SupplyState;
struct VentilationState;
struct YearLoopTables;
class Primärenergi;
class PrimärEnergiUnits;
class FysikalClass;
class ResultatClass;
class RunContext;
class Shema;

// The working values of one year-loop call, grouped by the stage that
// writes them; later stages read them. `YearLoopClass` joins the groups, so
// `w.FtempI` reads as one struct and a stage that needs one group only can
// take it alone.

// The set-up of the call (`YearLoopSetUp`).
struct YearLoopCallValues {
    // Design supply flow of the day part (1 day, 2 night; 0 unused) l/s·m².
    FixedArray<float, Dim<0, 2>> DesignFlow{};
    // Reference flow of the fan-power curve: `Bv_FanFlowPercent` × design flow / 100.
    float MinFlow = 0.0f;
    // The day design flow and both hygiene flows are 0.
    bool NoFlowDefined = false;
    // The fan schedule of the user-day type was found (its averages were taken).
    bool FanScheduleFound = false;
    // Schedule's average day and night flows of a water-borne cooling system (S(1), S(2)).
    FixedArray<float, Dim<1, 2>> ScheduleAverageFlow{};
    // Temperature rise over the fans per day part handed to the supply-air step (both 0).
    FixedArray<float, Dim<1, 2>> FanRiseTable{};
    // Mean hot-water power of the day part, kW for the building; the base loads may replace it per class.
    FixedArray<float, Dim<1, 2>> HotWaterPower{};
};

// The class and day part being worked on (the loop and `ClassBaseLoads`).
struct YearLoopClassValues {
    int FtempI = 0;           // class n: n / 2 °C
    int Dag_ = 1;             // day part being worked on: 1 day, 2 night
    float ClassOutTemp = 0;   // FtempI / 2
    int PreviousClass = 0;    // class before FtempI (base loads)
    // Air temperature of the day part the stages start from: `Kv_ClassTemp`(d, n) unless the system stage
    // changes it.
    FixedArray<float, Dim<1, 2>> DayPartAirTemp{};
    // Base loads of the class: internal gains per m² of the day part, leakage factor, room-temperature
    // difference of day and night, the extra value of the temperature-difference energy.
    FixedArray<float, Dim<1, 2>> InternalGain{};
    FixedArray<float, Dim<1, 2>> LeakFactor{};
    float RoomTempDiff = 0.0f;
    float ExtraValue = 0.0f;
    // How far the call got (shown in the error message as "  nivo = ").
    std::int32_t Step = 0;
};

// The air side of the day part, indexed by day part (`YearLoopAirSide`).
struct YearLoopAirValues {
    // Flow equivalent of the fan power; the fan electric power is FanFlow × `Bv_Fantal` W/m².
    FixedArray<float, Dim<1, 2>> FanFlow{};
    FixedArray<float, Dim<1, 2>> FanTempRise{};
    FixedArray<float, Dim<1, 2>> SupplyRiseBeforeHX{};
    FixedArray<float, Dim<1, 2>> SupplyRiseAfterHX{};
    FixedArray<float, Dim<1, 2>> SupplyRiseAfterCoils{};
    FixedArray<float, Dim<1, 2>> ExtractRiseBeforeHX{};
    FixedArray<float, Dim<1, 2>> ExhaustRiseAfterHX{};
    FixedArray<float, Dim<1, 2>> ExhaustRiseLast{};
    FixedArray<float, Dim<1, 2>> SupplyFanLossRise{};
    FixedArray<float, Dim<1, 2>> ExhaustFanLossRise{};
    // Temperature difference across the heat exchanger, then the drop across the cooling battery.
    float HxTempDiff = 0.0f;
    // Cooling-battery power of the day part W/m².
    FixedArray<float, Dim<1, 2>> CoolBattDayPower{};
    // The day part took a cooling path (no heating battery, no heat recovery).
    FixedArray<bool, Dim<1, 2>> CoolingPath{};
    // Demand of the day part by kind, kW for the building: 0 radiator side, 1 heating battery, 2 hot water.
    FixedArray<float, Dim<1, 2>, Dim<0, 2>> HeatPowerKW{};
    // The cold-exhaust reduction of the heat-recovery efficiency happened in the class (once per call).
    FixedArray<bool, Dim<-100, 101>> ReducedOnce{};
};

// The building side of the day part, indexed by day part (`YearLoopBuildingSide`).
struct YearLoopBuildingValues {
    // Hot-water share that heats the building, per cent (`HotWater_Class.HeatSharePct`); from the set-up.
    float HotWaterHeatSharePct = 0.0f;
    // Balance temperature minus class temperature (`HeatNeedDiff`).
    FixedArray<float, Dim<1, 2>> HeatNeedDiff{};
    // Secondary heat W/m² (`SecHeatPower`).
    FixedArray<float, Dim<1, 2>> SecHeatPower{};
    // Water-borne cooling: heat above the balance, what the supply air cools, machine and free cooling W/m².
    FixedArray<float, Dim<1, 2>> CoolNeedGain{};
    FixedArray<float, Dim<1, 2>> VentCoolPower{};
    FixedArray<float, Dim<1, 2>> CoolWaterMach{};
    FixedArray<float, Dim<1, 2>> CoolWaterFree{};
    // Fan and user parts W/m² (G3, G5, G2, G4, G1 of the balance).
    FixedArray<float, Dim<1, 2>> FanPartPower{};
    FixedArray<float, Dim<1, 2>> LightPartPower{};
    FixedArray<float, Dim<1, 2>> PersonPartPower{};
    FixedArray<float, Dim<1, 2>> AuxPartPower{};
    FixedArray<float, Dim<1, 2>> SolarPartPower{};
    // Negative building heat of a warm class, recorded as "CoolCh" W/m².
    FixedArray<float, Dim<1, 2>> CoolChPower{};
    // Transmission by building part (sign 1 loss, 2 gain; day part; entry 0..24) W/m² and leakage (sign,
    // day part).
    FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 24>> Trans{};
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> LeakTrans{};
    // Ventilation air stream (sign 1 loss, 2 gain; day part) W/m².
    FixedArray<float, Dim<1, 2>, Dim<1, 2>> VentTrans{};
    // Leakage loss coefficient of the day part W/K.
    FixedArray<float, Dim<1, 2>> LeakUA{};
    // Sum of balance rows 1..17 of the day part (0 unused): what the balance leaves open.
    FixedArray<float, Dim<0, 2>> BalanceResidual{};
    // Hot-water energy of the day part by kind (only kind 2 written).
    FixedArray<float, Dim<1, 2>, Dim<0, 2>> HotWaterEnergy{};
};

// The close of the class and of the call (`CloseOfClass`).
struct YearLoopCloseValues {
    // Running sum handed to the energy-supply set's AddEnergy.
    double SupplyRunningSum = 0.0;
    // Heat the energy-supply set left uncovered for the class.
    float Uncovered = 0.0f;
    // Some class left more than 1e-5 uncovered.
    bool UncoveredHeat = false;
};

// Working values shared by the stages of one year-loop call.
struct YearLoopClass : YearLoopCallValues,
                       YearLoopClassValues,
                       YearLoopAirValues,
                       YearLoopBuildingValues,
                       YearLoopCloseValues {};

// A part of the energy balance offered to the month result sets of the
// user-day type: name, power W/m², hours, class, day part, index 1, index 2.
// The monthly accumulation provides it; without one only the year set is
// raised.
class MonthPartAccumulator;
class MonthClassPart;

using MonthPartSink =
    std::function<void(std::string_view name, float power, float hours, int t, int dp, int i, int j)>;

// The same for an item whose result-set slot the loop has found
// (`ResultatClass::UnitSlotOf`): slot, power, hours, class, day part. When
// it is given the loop offers found items here and only the others by name.
using MonthSlotPartSink = std::function<void(int slot, float power, float hours, int t, int dp)>;

using MonthPartMaxSink = std::function<void(std::string_view name, float power, int t, int dp, int i, int j)>;
// The maximum of a found slot: slot, power, class, day part.
using MonthSlotMaxSink = std::function<void(int slot, float power, int t, int dp)>;
using MonthPartCostSink = std::function<void(std::string_view name, float price, int t, int dp, int i, int j)>;

// The energy-distribution export's rows: one per class (row = class − the
// run's lowest class + 4), offered once a class's night part is done, with
// the class's powers W/m²; the sink multiplies them by the class's hours.
class HourCellSink {
public:
    virtual ~HourCellSink() = default;
    // trans(sign, day part, entry), leak(sign, day part), vent(sign, day part).
    virtual void Row(int row, int t, const FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<0, 24>>& trans,
                     const FixedArray<float, Dim<1, 2>, Dim<1, 2>>& leak,
                     const FixedArray<float, Dim<1, 2>, Dim<1, 2>>& vent) = 0;
};

// Electricity tariffs by period (`Pv_ElTariff`, 0..5).
using ElTariffs = FixedArray<float, Dim<0, 5>>;

// Where the stages post what they find: the run context (notices, texts,
// notifications), the month result sets of the user-day type (maxima and
// power costs too; an empty sink leaves them alone, and only the year set
// is raised) and the hourly spreadsheet rows (null: the export is off).
struct YearLoopSinks {
    RunContext& ctx;
    MonthPartSink monthPart{};
    MonthPartMaxSink monthPartMax{};
    MonthPartCostSink monthPartCost{};
    HourCellSink* hourCells = nullptr;
    MonthSlotPartSink monthSlotPart{};
    MonthSlotMaxSink monthSlotMax{};
    // The month accumulator of the run: when given, the month additions and
    // maxima go to it directly (MonthOffers.h), not through the functions.
    MonthPartAccumulator* months = nullptr;
    // The class parts of the current class by day part (1, 2), made by the
    // loop for its stages (MonthOffers.h); null where a stage makes its own.
    MonthClassPart* classParts[3] = {nullptr, nullptr, nullptr};
};


// The run's energy-supply set that the loop hands the heat demand to, the
// supply tables beside it (uncovered demand, per-class unit results; null
// in tests of single stages) and the solar-cell production of a unit at a
// class W (`SolarProdFast`; empty: none).
struct YearLoopSupply {
    Primärenergi& set;
    SupplyState* tables = nullptr;
    std::function<float(const PrimärEnergiUnits&, int t)> solarProduction{};
};

// What the heat-production diagram is drawn for: `ShowPrimHeatTemp` (0 off,
// 1 duration, 2 outdoor temperature) and whether results were collected into
// the result window (`Pl_ResultsCollected`).
struct HeatProductionDiagramMode {
    int16_t showPrimHeatTemp = 0;
    bool resultsCollected = false;
    // What the free-heat step after the last class reads (the options'
    // free-heat limits among it); null in tests of single stages: no step.
    const GainInputs* gains = nullptr;
};

// What one year-loop call reads and writes. The input slices are the run's
// copies (a run never changes the project).
struct YearLoopFrame {
    const BuildingInput& building;
    VentilationState& vent;  // run copy: types 4/5 clear the supply-fan row
    const LoadState& loads;
    const ClimateState& climate;
    RunState& run;
    ResultState& results;
    Primärenergi& supply;  // the energy-supply set of the run
    RunContext& ctx;
    const RunOptions& options;
    // The fan schedule of the user-day type (run copy): `fanScheduleListed` when the schedule group
    // lists it, `fanSchedule` null when the listed schedule cannot be found.
    Shema* fanSchedule = nullptr;
    bool fanScheduleListed = false;
    MonthPartSink monthPart{};
    MonthSlotPartSink monthSlotPart{};
    MonthSlotMaxSink monthSlotMax{};
    // The run's month accumulator, called directly instead of the sinks above; null: the sinks.
    MonthPartAccumulator* months = nullptr;
    YearLoopClass w{};
    // The run's supply tables (uncovered demand, per-class unit results) beside the set; null in tests
    // of single stages.
    SupplyState* supplyState = nullptr;
    // The program runs in its diagnostic mode (operating-mode text = language text 1202).
    bool diagnosticMode = false;

    // ---- services of the building side (all optional) ----
    // Maxima and power costs offered to the month result sets (`SetPartMax`, `CalcPartCost`).
    MonthPartMaxSink monthPartMax{};
    MonthPartCostSink monthPartCost{};
    // Electricity tariffs by period; null: no power cost.
    const ElTariffs* elTariff = nullptr;
    // Hourly spreadsheet rows; null: the export is off (`Pl_HourExport` = 0).
    HourCellSink* hourCells = nullptr;
    // Solar-cell production of a unit at a class W (`SolarProdFast`); empty: none.
    std::function<float(const PrimärEnergiUnits&, int t)> solarProduction{};
    // Diagram mode of the heat-production diagram (`ShowPrimHeatTemp`: 0 off, 1 duration, 2 outdoor
    // temperature) and whether results were collected into the result window (`Pl_ResultsCollected`).
    int16_t showPrimHeatTemp = 0;
    bool resultsCollected = false;
    // What the free-heat step after the last class reads (the options'
    // free-heat limits among it); null in tests of single stages: no step.
    const GainInputs* gains = nullptr;
};

// A single item of the result sets by its slot (`ResultatClass::Slot`) and
// its name (for the sinks by name).
struct YearLoopItem {
    int slot;
    std::string_view name;
};
// Adds a part of class w.FtempI and day part w.Dag_: to the month sets
// through the sink, and Ene(dp) of the year set's part `item` by
// power × hours. The part's per-class energy (`Energy`(dp, class) and the
// whole day's) is raised by the same energy, weighted by `ClassEnergyWeight`,
// except for CoolMachEl and CoolMachWaterEl, whose class tables hold
// electric power. An item without a slot goes by its name; an unknown name
// is told once per run.
void AddYearLoopPart(ResultatClass& year, YearLoopSinks& sinks, const DriverTables& driver, const YearLoopClass& w,
                     YearLoopItem item, float power);
// The year set's share of AddYearLoopPart for its item `part` of `slot`:
// Ene(dp) raised by power × hours, and the weighted per-class energies
// (none for the cooling machines' electricity).
void AddYearPartEnergy(FysikalClass& part, int slot, const DriverTables& driver, int t, int dp, float power,
                       float hours);
// The weight of the pass's user-day type in the year's per-class energies:
// 5/7 and 2/7 when the two types are combined, else 1.
double ClassEnergyWeight(const DriverTables& driver);

// ---- the stages of the loop (the air side; the building side is in YearLoopBuildingSide.h) ----

// Extra energy losses: the weights of the call, and the absolute (W/m²) and
// relative losses. (system, circuit) = (1, 1) radiator, (1, 2) ventilation,
// (2, 1) hot water (its absolute loss is the yearly input kWh/m²).
// Without separate workdays and weekends the weights align the temperatures
// of type 2 with type 1 in `vent` (the run's copy).
void ExtraLossWeights(VentilationState& vent, const DriverTables& driver, const PhysicsTables& physics,
                      YearLoopTables& loop);
float ExtraLossPower(const VentilationState& vent, const DriverTables& driver, const YearLoopTables& loop, int system,
                     int circuit, int t, int u, int p);
float ExtraLossRelative(const VentilationState& vent, const DriverTables& driver, int system, int circuit, float base,
                        int u, int p);

// Set-up of the call (design flow, result sets, fan running shares from the
// run's fan schedule of the user-day type, hot water, cleared class tables,
// unit energies). `fanScheduleListed` when the schedule group lists the
// schedule, `fanSchedule` null when the listed schedule cannot be found; the
// set-up takes its averages, which rescales it.
void YearLoopSetUp(const BuildingInput& building, VentilationState& vent, const LoadState& loads,
                   const RunOptions& options, Shema* fanSchedule, bool fanScheduleListed, DriverTables& driver,
                   PhysicsTables& physics, YearLoopTables& loop, ResultState& results, YearLoopSupply& supply,
                   RunContext& ctx, YearLoopClass& w);
// Air flows, flow shares and required supply-air temperatures of both day
// parts of class w.FtempI by system type. It hands the whole run state to the
// physics of the class (flows, supply air, the fan-flow share on
// `fanSchedule`).
void ClassAirFlows(const BuildingInput& building, VentilationState& vent, const RunOptions& options,
                   Shema* fanSchedule, bool diagnosticMode, RunState& run, RunContext& ctx, YearLoopClass& w);
// Fan power, fan heat and the air chain of day part w.Dag_.
void FanPowerAndAirChain(const BuildingInput& building, VentilationState& vent, const DriverTables& driver,
                         PhysicsTables& physics, YearLoopTables& loop, RunContext& ctx, YearLoopClass& w);
// The choice between cooling and heating of the supply air, then cooling
// (cold recovery, cooling battery and machine) or heat recovery and the
// heating battery. Returns true when a cooling path was taken.
bool SupplyAirCoolOrHeat(const BuildingInput& building, const ClimateState& climate, VentilationState& vent,
                         DriverTables& driver, PhysicsTables& physics, YearLoopTables& loop, ResultatClass& year,
                         YearLoopSinks& sinks, YearLoopClass& w);
// Heat recovery with its frost and exhaust-temperature limits (which lower
// the class's efficiency `Bv_HxEffByClass`).
void HeatRecovery(const VentilationState& vent, DriverTables& driver, PhysicsTables& physics, YearLoopTables& loop,
                  ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w);
// Heating battery and pre-heating.
void HeatingBattery(const BuildingInput& building, const VentilationState& vent, const DriverTables& driver,
                    YearLoopTables& loop, ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w);

// The whole year loop of the user-day type run.USERDAY_I.
void Df_MainFlowCalc(YearLoopFrame& f);

}  // namespace kd7
