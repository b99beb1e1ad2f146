#pragma once
// Balance temperatures of the classes: the outdoor temperature at which the
// gains, less the heat to the ground, just hold the room at its temperature
// (below it the building needs heat). PreTemp fills preliminary values and
// indoor temperatures for every class of the climate before active cooling;
// the daily model closes every class with ClassBalanceTemps.
#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"

#include <algorithm>

namespace kd7 {

// The balance temperatures of class c for the run's user-day type
// (`KD7module.ClassBalanceTemps`): `Lv_BalansTemp` at the controlled
// temperatures ctlDay/ctlNight, `Lv_BalansTempAlt` at the means
// dayMean/nightMean, the copy `Lv_BalansTempByClass` and
// `Lv_TotalLossPerArea`. The heat to the ground and to the adjoining
// building part (its conductance `Bv_UA`(7), its far side at
// adjoiningDay/adjoiningNight) at the means is taken off the gains, so the
// heating makes up for both. A floor area of 0 throws before anything is
// written.
void ClassBalanceTemps(const BuildingInput& building, RunState& run, int c, double dayMean, double nightMean,
                       double ctlDay, double ctlNight, double adjoiningDay, double adjoiningNight);

// The lowest temperature the heating holds day part dp of class t at for
// user-day type u: the part's minimum, or, in a heated night set back below
// the day's minimum that the building's store keeps warmer, the night's mean
// the daily model balanced it at (`Lv_NightHeldTemp`), and so for a heated
// day set back below the night's minimum (`Lv_DayHeldTemp`). The supply air and the
// secondary heat of the part follow it.
// Inline: the supply air and the extrapolation read it for every class.
inline float HeldMinTemp(const DriverTables& driver, const PhysicsTables& physics, int u, int t, int dp) {
    const float tmin = driver.Lv_MinTempByClass(u, t, dp);
    return std::max(tmin, dp == 2 ? physics.Lv_NightHeldTemp(u, t) : physics.Lv_DayHeldTemp(u, t));
}

// The preliminary step of every class of the climate (`KD7module.PreTemp`):
// heat-recovery efficiency, loss coefficients at the run's loss
// temperatures, the gains' temperature rise `Lv_GainTempRise` (every class),
// the balance temperature and the indoor temperature (rows 1/0 day, 2/-1
// night of `ReturnTemp_Room`) by heating, free-floating or too warm. A
// failure is reported as "PreTemp_error" and the tables keep what was
// written; the driver goes on.
void PreTemp(const BuildingInput& building, const VentilationState& vent, RunState& run, RunContext& ctx);

}  // namespace kd7
