#pragma once
// One heat-supply unit of the energy-supply set: a boiler, an electric
// heater, district heating, a heat pump, a solar collector or a solar-cell
// plant. It carries its identity and kind, the heater, fuel and price it was
// built from, which system parts it serves at which priority, its power and
// efficiency curves, heat-pump COP points, storage and system temperatures,
// solar data and the result tables the year loop fills.
//
// `CalcForTemp` runs the unit at one outdoor-temperature class: it covers
// what it can of the remaining demand it is handed, records what it was
// offered, delivered and bought, and leaves the rest for the next unit.
//
// Index conventions: day part 1 day (10 h), 2 night (14 h), 0 both; system
// part 1 radiators, 2 ventilation coil, 3 hot water, 0 their sum; class t
// -100..100 stands for the outdoor temperature t/2 °C.
#include "base/BoundedArray.h"
#include "model/supply/HeatDistribution.h"
#include "model/supply/PriceAdvanced.h"
#include "model/supply/PrimEnergyDataFuel.h"
#include "model/supply/StringCells.h"
#include "model/supply/TouchedSpanTable.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kd7 {

struct HeatPumpCops;

class PrimEnergyData;
class UserDialogs;
class DrawingSurface;
class PrimärEnergiUnits;

// Per-class table of a run: (day part 0..2, class -100..100).
using DayPartClassTable = FixedArray<float, Dim<0, 2>, Dim<-100, 100>>;

// What a unit's operation reads and writes outside the unit. The
// energy-supply set fills one per run and hands it to every unit.
struct UnitRunContext {
    // The run's outdoor temperature per day part and class (`ClassTempTable`,
    // `Kv_ClassTemp`). nullptr: no table; a solar unit then always runs and a
    // heat pump sees the class temperature t/2.
    const DayPartClassTable* ClassTempTable = nullptr;
    // The heat-plant base data (a heat pump takes its electricity's CO2 factor
    // from it). nullptr: the unit keeps its own `FuelCO2`.
    const PrimEnergyData* BaseData = nullptr;
    // The set's electric power capacity per day part that electric units use
    // up in priority order (`Primärenergi.MaxPower_Electric_Acc`), and its
    // switch `IncludeSolarcell`. nullptr: no capacity to use up.
    FixedArray<float, Dim<0, 2>>* MaxPower_Electric_Acc = nullptr;
    std::int16_t IncludeSolarcell = 0;
    // Tables of the heat pump's last COP calculation per class, for the plant
    // status view (SupplyState::BrineTempByClass, HeatCircTempByClass).
    // nullptr: not kept.
    FixedArray<float, Dim<-100, 100>>* BrineTempByClass = nullptr;
    FixedArray<float, Dim<0, 5>, Dim<-100, 100>>* HeatCircTempByClass = nullptr;
    // A solar unit's mean net production at class t in W (`SolarProdFast`).
    // Empty: solar units produce nothing.
    std::function<float(const PrimärEnergiUnits&, int t)> SolarProduction;
    // A diagnostic of the run (key, text); the run's notices show each key
    // once. Empty: not reported.
    std::function<void(std::string_view key, std::string_view text)> Notice;
};

class PrimärEnergiUnits {
public:
    // A new unit with the creation defaults.
    PrimärEnergiUnits();

    // ---- public fields, in declaration order ----
    std::int16_t DayTimeControlPatternNr = 0;
    bool HeatCircHighLimit_Flag = false, HeatCircLowLimit_Flag = false, BrineLowLimit_Flag = false,
         BrineHighLimit_Flag = false, NoLoEff_Flag = false, UMinDt_Flag = false;
    std::int16_t LimetedPowerOfAir = 0;
    float LimetedSourceHeatPowerValue_V = 0, LimetedSourceHeatPowerValue_S = 0;
    float LimetedSourcePower_AirFlowPart = 0;
    float LimetedSourcePower_ExhaustTemp = 0;
    std::int16_t CompressorPower = 1;
    std::string Name;
    std::int16_t ID = 0;
    std::int16_t TypeNr = 1;
    float BrineLowLimit = 1, BrineHighLimit = 1, HeatCircLowLimit = 1, HeatCircHighLimit = 1;
    float BrineLow = 1, BrineHigh = 1, HeatCircLow = 1, HeatCircHigh = 1;
    float COPBrineHighHeatCircHigh = 1, COPBrineLowHeatCircHigh = 1, COPBrineHighHeatCircLow = 1,
          COPBrineLowHeatCircLow = 1;
    float BrineTemp = 0;
    std::int16_t UseHorisont = 0;
    std::int16_t NoLimitSolarCell = 0;
    // Solar-cell settings, also reached through Solceller_Use(0..11).
    std::int16_t Solceller_Export = 1, Solceller_YearAcumulate = 0, Solceller_UseForLight_U = 3,
                 Solceller_UseForLight_B = 1, Solceller_UseForAux_U = 3, Solceller_UseForAux_B = 1,
                 Solceller_UseForExtra_U = 3, Solceller_UseForExtra_B = 1, Solceller_UseForCool_A = 1,
                 Solceller_UseForCool_W = 1, Solceller_UseForFan = 1, Solceller_UseAllHeater = 1;
    // CO2 factor of a heat pump's electricity (kg/kWh).
    float FuelCO2 = 0;
    // The parts the unit's heater can serve (1 radiators, 2 coil, 3 hot water), and electricity.
    std::int16_t DoRad = 1, DoVent = 1, DoWater = 1;
    std::int16_t DoEl = 0;
    float DeTemp = 0;
    float OutdoorTempMin = -999, OutdoorTempMax = 1;
    float OutdoorTempLow = 1, OutdoorTempHigh = 1;
    float SysTempBrineHigh = 0, SysTempBrineLow = 0;
    float HeatCircTempMaxCOPRes = 0, HeatCircTempMinCOPRes = 0;
    std::int16_t FuelsMenyNr = 0;
    std::int16_t FuelNr = 0;  // the unit's energy carrier (fuel record number)
    std::int16_t SortNr = 0;
    std::string Sort = "kWh";
    std::int16_t OptionsMenyNr = 0, IStartOptions = 0, IStopOptions = 0;
    std::int16_t NrOfOptions = 0;  // upper index of OptionData held by a file (-4..50)
    std::int16_t OptionVALUE = 0;
    std::int16_t COPMenyNr = 0;
    std::int16_t IStartCOP = 0, IStopCOP = 0;
    std::int16_t NrOfCOP = 0;  // upper index of COPData held by a file (-4..50)
    std::int16_t COPVALUE = 0;
    std::int16_t SysTempMenyNr = 0;
    std::int16_t SysTempNr = 0;
    std::int16_t IStartSysTemp = 0, IStopSysTemp = 0;
    std::int16_t NrOfSysTemp = 0;  // upper index of SysTempData held by a file (-4..50)
    std::int16_t SysTempVALUE = 0;
    std::int16_t ShowAllSort = 0, UseEnergy = 0;
    float Energy = 9960;  // kWh per unit of `Sort`
    std::int16_t Advance = 0;
    float Efficiency = 0;
    std::int16_t AckTank = 0;
    std::int16_t Limited = 0;
    float LimitedPower = 0;      // kW
    float LimitedPowerTemp = 0;  // the limit worked out before a run
    std::int16_t LimitedPowerType = 0;
    float LimitedPowerTypeData = 0;
    float CapitalCost = 0;
    float LifeTime = 0;
    std::int16_t Heater_Nr = 0;
    bool Heater_is_electric = false;
    std::int16_t Heater_FuelNr = 0;
    // 0 and 1 fuel, electric or district-heat units, 2 heat pumps, 3 solar units.
    std::int16_t Heater_TypeNr = 1;
    std::int16_t TestFlag = 0;
    float SolarCirkPumpCap = 0, SolarCirkPumpEff = 1;
    float SolarEfficiencyDiffuse = 0.8f, SolarEfficiencyDirect = 0.8f, SolarMediaTemp = 0, SolarUValue = 0,
          SolarMediaMass = 0, SolarOptimation = 0;
    float SolarArea = 1;  // m²
    std::int16_t SolarDirection = 15;
    std::int16_t SolarInClin = 45;
    float SolarVariation = 0;
    std::int16_t SolarModes = 0;
    float SolarOutTempLowLimit = 0;
    std::int16_t UseOwnHeater = 0, UseOwnFuel = 0, UseOwnSort = 0;
    float TPower = 0;
    std::int16_t Use = 1;  // 0: the set passes over the unit
    std::int16_t UseDispName = 0;
    std::string DispName;
    std::int16_t Complexity = 1;
    std::int16_t PowerType = 0;
    std::int16_t EffiType = 0;
    std::int16_t MaxPowerCH = 0;
    float MaxPower = 1;
    float MaxXPower = 1e25f;
    std::int16_t MinPowerCH = 0;
    float MinPower = 1;
    std::int16_t MaxPowerTempCH = 0, MinPowerTempCH = 0;
    std::int16_t MaxEffiCH = 0;
    float MaxEffi = 1;
    std::int16_t MinEffiCH = 0;
    float MinEffi = 1;
    std::int16_t MaxEffiTempCH = 0, MinEffiTempCH = 0;
    float SPower = 1;
    float SEffi = 0;
    // Curve point counts held by a file (0..255).
    std::int16_t NrOfSetPointP = 0;
    std::int16_t NrOfSetPointE = 0;
    std::int16_t NrOfSetPointV = 0;
    std::int16_t NrOfSetPointPW = 0;
    std::int16_t NrOfSetPointEf = 0;
    float MinCOP = 0.8f;
    float MaxTempP = 20, MaxTempE = 20;
    float MinTempP = -20, MinTempE = -20;
    float MaxTempPP = 1, MaxTempEE = 1;
    float MinTempPP = 1, MinTempEE = 0;
    float MaxTempHP = 65;
    float DeadTime = 60;
    // How the system parts are grouped: 0 the unit delivers nothing (heat
    // pumps), 1 each part on its own, 12 radiators and ventilation coil as one
    // group, 123 all three as one group. The distribution's name for it is
    // `HeatPumpMode`: the editor stores its work mode here, and the two are one field.
    std::int16_t Connect = 12;
    std::int16_t HeatPumpMode() const { return Connect; }
    std::int16_t HighPointOfPowerCurve = 0, LowPointOfPowerCurve = 0, NrPointsOfPowerCurve = 0,
                 HighPointOfEffiCurve = 0, LowPointOfEffiCurve = 0, NrPointsOfEffiCurve = 0;
    float AcumulatedEnergyLimit = 0, AcumulatedEnergy = 0;
    float InclinationPart2 = 0, InclinationPart3 = 0, InclinationFak5s = 0, InclinationWork = 0,
          DirectionWork = 0;
    std::int16_t ReadMax = 0;  // lines held in ReadM (-1..800)
    std::string DPSt;
    std::string NDPSt;
    std::int16_t PreTextNr = 0;  // upper index of PreText and PreTextSort (-1..255)
    float UMinDt = 0;
    std::int16_t NoLoEff = 0;
    DrawingSurface* mPicW = nullptr;  // not owned
    std::int32_t PicWc = 0;
    float IntegradPower = 0, IntegradCool = 0;
    std::int16_t LimetedSourcePower = 0;
    float LimetedSourcePowerValue = 0;  // the source limit at the current class
    float LimetedSourcePowerValue_v = 0, LimetedSourcePowerValue_s = 0;  // at -10 °C and +10 °C
    // COP input of a heat pump: 0 by source and heat-circuit temperature, 1 by
    // source temperature and delivered power, 2 both; other values act as 1.
    std::int16_t EfficencyMode = 0;
    float PartOfSourceHeat = 0, HeatFromSourceNeed = 0, HeatFromSourceMax = 0;

    // ---- arrays and objects ----
    using PartArray = FixedArray<float, Dim<1, 3>>;
    using CurveArray = FixedArray<float, Dim<1, 255>>;
    using ExtendedCurveArray = FixedArray<float, Dim<-5, 260>>;
    using RecordData = FixedArray<float, Dim<-3, 50>>;

    FixedArray<float, Dim<0, 2>> SolarCellEnergy{};
    FixedArray<float, Dim<0, 2>> SolarCellEnergysVärme{};
    FixedArray<float, Dim<0, 2>, Dim<0, 4>> LimetedSourceHeatPowerValue_n{};
    FixedArray<float, Dim<0, 2>, Dim<0, 4>> LimetedSourceHeatPowerValue_Def_n{};
    FixedArray<std::int16_t, Dim<0, 12>> DaysPerMonth{};
    FixedArray<std::int16_t, Dim<0, 25>> Solceller_UseForRad{}, Solceller_UseForVent{}, Solceller_UseForHotWater{};
    FixedArray<std::int16_t, Dim<1, 3>> PartsUsed{};
    PartArray HeatCircTemp{};  // also `HeatCircutTemp`
    PartArray SysTempHeatCircLow{};
    PartArray SysTempHeatCircHigh{};
    PartArray COPres{};  // also `ResultingCOP`
    FixedArray<float, Dim<1, 2>, Dim<1, 3>> COPResAll{};
    FixedArray<std::int16_t, Dim<1, 3>> DayAcc{};
    RecordData OptionData{}, COPData{}, SysTempData{};
    PriceAdvanced Price;
    PriorMatrix Prior{};
    CurveArray TempP{};
    ExtendedCurveArray TempPR{};
    CurveArray TempE{};
    ExtendedCurveArray TempER{};  // the efficiency-curve temperatures with guard points
    CurveArray TempV{};
    CurveArray POwer{};
    ExtendedCurveArray POwerR{};
    CurveArray Effi{};
    ExtendedCurveArray Effir{};
    FixedArray<float, Dim<-2, 3>> DtSet{};
    FixedArray<float, Dim<-3, 3>> StorageTankVolume{};
    // Mostly empty: a unit copy passes over the cells empty on both sides.
    StringCells<Dim<0, 800>> ReadM{};
    StringCells<Dim<0, 255>> PreText{};
    StringCells<Dim<0, 255>> PreTextSort{};  // also `PostText`
    // Solar accumulators, cleared before a run.
    FixedArray<float, Dim<0, 2>, Dim<0, 3>> AccA{}, AccB{}, AccC{};
    FixedArray<float, Dim<0, 2>> AccD{}, AccE{}, AccF{};
    // Running maxima: (1 demand offered, 2 cover, 3 bought energy; day part; system part).
    FixedArray<float, Dim<1, 3>, Dim<0, 2>, Dim<0, 3>> PowerMaxTable{};
    FixedArray<std::int16_t, Dim<0, 2>> PartSwitches{};
    PrimEnergyDataFuel Fuel;
    // Hours of use (day part, system part), whole hours.
    FixedArray<std::int16_t, Dim<0, 2>, Dim<0, 3>> UseTimeTable{};
    DayPartClassTable SolCellEnergy{};
    DayPartClassTable SolCellEnergysVärme{};
    // (quantity 1 offered, 2 cover, 3 bought, 4 cover/bought, 5 heat-pump
    // source heat; day part 0..2; system part 0..3; class). Day part 0 holds
    // the larger of the two day parts, system part 0 the sum (the ratio of the
    // sums for quantity 4). A run writes it at the classes it hands the unit
    // only, so it keeps the span of classes written (see TouchedSpanTable).
    TouchedSpanTable<float, 3, Dim<1, 5>, Dim<0, 2>, Dim<0, 3>, Dim<-100, 100>> DayPower{};
    FixedArray<float, Dim<0, 2>> MaxPower_Electric{};
    FixedArray<float, Dim<0, 2>, Dim<0, 3>> MaxPower_Tot{};
    FixedArray<float, Dim<1, 12>> MontUsage{};
    FixedArray<float, Dim<0, 8>> AdvancedCOP{};
    // A heat pump's largest electric power per day part (1e25: no limit), left by the COP model.
    FixedArray<float, Dim<1, 2>> ElectricPowerLimit{};

    // ---- plain accessors ----
    float UseTime(int i, int j) const { return UseTimeTable(i, j); }
    void SetUseTime(int i, int j, double v);  // stored rounded to whole hours
    float PowerMax(int k, int b, int c) const { return PowerMaxTable(k, b, c); }
    float LimetedSourceHeatPowerValue_Def(int i, int j) const;
    void SetLimetedSourceHeatPowerValue_Def(int i, int j, float v);
    // Flat view of the solar-cell use settings: 0..11 the twelve settings, 12..36
    // Solceller_UseForRad(1..25), 37..61 ..Vent, 62..86 ..HotWater; other i: -1.
    std::int16_t Solceller_Use(int i) const;
    void Solceller_Use_(int i, double value);  // rounded to a whole number
    void SolarCellEnergy_Add(int i, float v) { SolarCellEnergy(i) += v; }
    void SolarCellEnergysVärme_Add(int i, float v) { SolarCellEnergysVärme(i) += v; }
    void MaxPower_Electric_Zero();
    void PowerMaxZero();
    // Completes the maxima after a calculation: day part 0 and system part 0.
    void PowerMaxSet();

    // Dormant zone model: the accessors read 0 and write nothing.
    std::int16_t Zone_NrOf(int, int, int) const { return 0; }
    float Zone_Data(int, int, int, int) const { return 0; }
    std::string Zone_Name(int) const { return {}; }
    std::int16_t Zones() const { return 0; }
    void SetZones(double count);
    std::int16_t ZoneCount() const { return zoneCount_; }
    std::int16_t ZoneFlag(int i, int j, int k) const { return zoneFlags_(i, j, k); }
    float ZoneShare(int i, int j, int k, int zone) const { return zoneShares_(zone, i, j, k); }

    // Solar-cell energy of day part i in month m: the class sum of
    // hoursByMonth(m, t) × SolCellEnergy(i, t), scaled by the month's
    // operating share when the production is not exported.
    float SolCellMonthEnergy(int i, int m, const FixedArray<float, Dim<0, 12>, Dim<-100, 100>>& hoursByMonth,
                             const FixedArray<float, Dim<0, 12>>& monthOperatingShare) const;
    // Fills column k (0..4) of the limited-source value table.
    void start(int k);

    // Count fields a file holds, checked against the tables they index; the
    // name of the first one out of bounds, empty when all are inside.
    std::string_view CountOutOfRange() const;

    // Defaults of a unit built from heater record `heaterNr` of the base data.
    // Missing parameter names are told through `ui`; a record the base data
    // lacks leaves the step's fields as they are.
    void SetStandardValues(const PrimEnergyData& baseData, std::int16_t heaterNr, UserDialogs& ui);

    // Takes the filed values of `source`; the unit keeps its own fuel and
    // price objects (copied into), its working values and result tables.
    // nullptr: nothing happens.
    void CopyOf(const PrimärEnergiUnits* source);
    void CopyOf(const PrimärEnergiUnits& source) { CopyOf(&source); }

    // ---- operation at an outdoor temperature ----
    // A unit that buys what it delivers (fuel, electric or district heat, heat
    // pump) with an efficiency × energy content of 0: the heat it delivers
    // would be bought many times over, so it runs not at all.
    bool BuysWithoutEfficiency() const {
        return Heater_TypeNr >= 0 && Heater_TypeNr <= 2 && std::fabs(Efficiency * Energy) < 1e-7f;
    }
    // Runs the unit at class t (-100..100) on the remaining demand R, writing
    // its cover C and bought energy F; R is left for the next unit. A solar
    // unit adds the production left over after hot water to `surplus`. A unit
    // that buys without efficiency covers nothing and leaves R whole.
    void CalcForTemp(UnitRunContext& ctx, int t, HeatDemand& R, HeatDemand& C, HeatDemand& F, float& surplus);
    void CalcForTempx(UnitRunContext& ctx, int t, HeatDemand& R, HeatDemand& C, HeatDemand& F, float& surplus) {
        CalcForTemp(ctx, t, R, C, F, surplus);
    }

    // The plain distribution of a unit that is not a heat pump.
    void Distrub(std::int16_t limited, float capacity, float totalDemand, float fuelDivisor, float& ratio,
                 HeatDemand& R, HeatDemand& C, HeatDemand& F) const;
    void HeatPumpProdFast(float) const {}

    // Heat pump: the COP of each day part and system part at class t for the
    // demand Q, and the electric power limit of a limited source.
    void CalcHeatPumpCOPAll(UnitRunContext& ctx, std::int16_t mode, int t, const HeatDemand& Q);
    // Heat pump, the editor's check at outdoor temperature T (°C): BrineTemp,
    // HeatCircTemp(1..3), the two COP lines and COPres(1..3).
    void CalcHeatPumpCOP(float T);
    // Heat pump, the operation test's variant for day part d at class t.
    void CalcHeatPumpCOPone(const UnitRunContext& ctx, int d, int t);
    // Carnot-type model over POwerR(3..11): the efficiency factor (also kept
    // in POwerR(11)) and the COP at outdoor temperature x.
    float GetHeatPumpDft();
    float GetHeatPumpVF(float x) const;
    // Heat pump: covers R with electric capacity K(d) per day part.
    void DistrubHeatPump(UnitRunContext& ctx, std::int16_t mode, const FixedArray<float, Dim<1, 2>>& K,
                         float totalDemand, float fuelDivisor, HeatDemand& R, HeatDemand& C, HeatDemand& F);

    bool operator==(const PrimärEnergiUnits&) const = default;

private:
    void RunSolar(UnitRunContext& ctx, int t, float S, float V, HeatDemand& R, HeatDemand& C, HeatDemand& F,
                  float& surplus);
    void RunHeatPump(UnitRunContext& ctx, int t, float S, float V, HeatDemand& R, HeatDemand& C, HeatDemand& F);
    // The steps of `CalcHeatPumpCOPAll` and `DistrubHeatPump`.
    void ZeroCOPs(int d);
    bool WithinHeatCircLimits(float v) const;
    void COPByPowerAndParts(int d, const HeatDemand& Need, float S);
    void COPByPower(int d, const HeatDemand& Need, float S);
    void EvenOutStored(std::int16_t mode, HeatDemand& Q, FixedArray<float, Dim<1, 2>>& L);
    void ShareShortPower(UnitRunContext& ctx, std::int16_t mode, int d, float S, float fuelDivisor,
                         const FixedArray<std::int16_t, Dim<1, 3>>& usable, const FixedArray<float, Dim<1, 2>>& L,
                         FixedArray<float, Dim<1, 2>>& K, HeatDemand& Q, HeatDemand& Cl, HeatDemand& Fl);
    bool SpendByLevels(const HeatPumpCops& hp, std::int16_t mode, int d, float fuelDivisor, FixedArray<float, Dim<1, 2>>& K,
                       HeatDemand& Q, HeatDemand& Cl, HeatDemand& Fl);

    std::int16_t zoneCount_ = 0;
    FixedArray<std::int16_t, Dim<0, 2>, Dim<0, 2>, Dim<0, 3>> zoneFlags_{};
    // (zone; day part, part, system part), written at the first few zones
    // only: copied to the span of zones written, which lie side by side.
    TouchedSpanTable<float, 0, Dim<1, 255>, Dim<0, 2>, Dim<0, 2>, Dim<0, 3>> zoneShares_{};
};

}  // namespace kd7
