#pragma once
// The building side of the year loop: the stages of each day part after the
// air side (secondary heat, water-borne cooling, the fan and user parts, the
// envelope and the energy balance, gains and maxima, the heat demand by
// kind), the close of each class (solar cells, the demand handed to the
// energy-supply set) and the closing steps of the call (means, sums, the
// uncovered-heat check, the heat-production diagram). `Df_MainFlowCalc`
// (YearLoop.h) calls them in this order; each takes the slices and run-state
// tables it reads (const&) and writes (&), the working values `w` and the
// sinks it posts to.
#include "simulation/yearloop/YearLoop.h"

namespace kd7 {

// ---- the class part of the day part w.Dag_ of class w.FtempI ----

// AddYearLoopPart of an item with a slot, its month additions through the
// stage's class part (the class's months found once for all items of the
// part): the same additions in the same order. An item without a slot goes
// to AddYearLoopPart. (In YearLoop.cpp.)
void AddClassPart(ResultatClass& year, YearLoopSinks& sinks, const DriverTables& driver, const YearLoopClass& w,
                  YearLoopItem item, float power);

// ---- the day part w.Dag_ of class w.FtempI, after the air side ----

// Building-heat maximum, the extra ventilation losses, secondary heat
// ("BuildingHeat", "SecHeat").
void BuildingHeatAndSecondaryHeat(const BuildingInput& building, const VentilationState& vent,
                                  const DriverTables& driver, const PhysicsTables& physics, YearLoopTables& loop,
                                  ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w);
// Water-borne cooling and free cooling ("CoolMachWaterDi", "CoolMachWaterEl",
// "CoolMachWater", "CoolMachWaterFree").
void WaterBorneCooling(const VentilationState& vent, const DriverTables& driver, const PhysicsTables& physics,
                       YearLoopTables& loop, ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w);
// The fan and user-defined parts of the class, the building heat and the
// cooling need ("CoolCh").
void FanAndUserParts(const BuildingInput& building, const VentilationState& vent, const DriverTables& driver,
                     const PhysicsTables& physics, YearLoopTables& loop, ResultatClass& year, YearLoopSinks& sinks,
                     YearLoopClass& w);
// Envelope (leakage, transmission by building part), ventilation and the
// energy balance of the day part ("Transmission", "OfriVent", "Vent",
// `BalanceByDayTemp`).
void EnvelopeAndBalance(const BuildingInput& building, const VentilationState& vent, const DriverTables& driver,
                        const PhysicsTables& physics, const YearLoopTables& loop, ResultState& results,
                        YearLoopSinks& sinks, YearLoopClass& w);
// Export cells, the internal parts, the maxima and costs of the parts, the
// night-cooling decision and the cooling machines. The decision is the
// physics' (`CoolingNeedHour` on the whole run state, with the run's fan
// schedule of the user-day type); the tariffs price the cooling power (null:
// no power cost).
void GainsMaximaAndCoolingMachines(const BuildingInput& building, const VentilationState& vent,
                                   const Shema* fanSchedule, const ElTariffs* elTariff, RunState& run,
                                   ResultatClass& year, YearLoopSinks& sinks, YearLoopClass& w);
// Heat demand by kind (radiators, heating battery, hot water), the flow
// statistics of the class and the month sums. A negative radiator demand
// in an automatic analysis run is notified through the run context.
void HeatDemandAndStatistics(const LoadState& loads, const DriverTables& driver, const PhysicsTables& physics,
                             YearLoopTables& loop, const RunOptions& options, RunContext& ctx, YearLoopClass& w);

// ---- once per class, after both day parts ----

// Whole-day means of the class's balance, the solar-cell production per
// unit, the class's heat demand handed to the energy-supply set (sets
// w.Uncovered) and the electric maxima of the set.
void CloseOfClass(const ClimateState& climate, const LoadState& loads, const DriverTables& driver,
                  const PhysicsTables& physics, YearLoopTables& loop, ResultState& results, YearLoopSupply& supply,
                  YearLoopClass& w);

// ---- once per call, after the last class ----

// Daily means, weighted means, the energy-supply set's sums and `OkCalc`,
// the uncovered-heat warning, the heat-production diagram, the solar-cell and
// year sums, the saved unit energies (first user-day type), the tariffs.
// Heat left uncovered in an automatic analysis run and the end of the
// classes are notified through the run context; an ordinary run gives the
// uncovered-heat notice.
void YearLoopClosingSteps(const ClimateState& climate, const VentilationState& vent, const RunOptions& options,
                          const DriverTables& driver, const PhysicsTables& physics, YearLoopTables& loop,
                          ResultState& results, YearLoopSupply& supply, const HeatProductionDiagramMode& diagram,
                          const ElTariffs* elTariff, RunContext& ctx, const YearLoopClass& w);

}  // namespace kd7
