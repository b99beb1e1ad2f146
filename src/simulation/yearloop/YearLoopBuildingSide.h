#pragma once
// The building side of the year loop: the stages of each day part after the
// air side (secondary heat, water-borne cooling, the fan and user parts, the
// envelope and the energy balance, gains and maxima, the heat demand by
// kind), the close of each class (solar cells, the demand handed to the
// energy-supply set) and the closing steps of the call (means, sums, the
// uncovered-heat check, the heat-production diagram). `Df_MainFlowCalc`
// (YearLoop.h) calls them in this order; each reads and writes the frame's
// slices and its working values `f.w`.
#include "simulation/yearloop/YearLoop.h"

namespace kd7 {

// ---- the day part f.w.Dag_ of class f.w.FtempI, after the air side ----

// Building-heat maximum, the extra ventilation losses, secondary heat
// ("BuildingHeat", "SecHeat").
void BuildingHeatAndSecondaryHeat(YearLoopFrame& f);
// Water-borne cooling and free cooling ("CoolMachWaterDi", "CoolMachWaterEl",
// "CoolMachWater", "CoolMachWaterFree").
void WaterBorneCooling(YearLoopFrame& f);
// The fan and user-defined parts of the class, the building heat and the
// cooling need ("CoolCh").
void FanAndUserParts(YearLoopFrame& f);
// Envelope (leakage, transmission by building part), ventilation and the
// energy balance of the day part ("Transmission", "OfriVent", "Vent",
// `BalanceByDayTemp`).
void EnvelopeAndBalance(YearLoopFrame& f);
// Export cells, the internal parts, the maxima and costs of the parts, the
// night-cooling decision and the cooling machines.
void GainsMaximaAndCoolingMachines(YearLoopFrame& f);
// Heat demand by kind (radiators, heating battery, hot water), the flow
// statistics of the class and the month sums.
void HeatDemandAndStatistics(YearLoopFrame& f);

// ---- once per class, after both day parts ----

// Whole-day means of the class's balance, the solar-cell production per
// unit, the class's heat demand handed to the energy-supply set (sets
// f.w.Uncovered) and the electric maxima of the set.
void CloseOfClass(YearLoopFrame& f);

// ---- once per call, after the last class ----

// Daily means, weighted means, the energy-supply set's sums and `OkCalc`,
// the uncovered-heat warning, the heat-production diagram, the solar-cell and
// year sums, the saved unit energies (first user-day type), the tariffs.
void YearLoopClosingSteps(YearLoopFrame& f);

}  // namespace kd7
