#pragma once
// The fans' temperature rises of one class and day part kept per class for
// the plant status's duct parts: the air chain works them out per day part
// only, in the working values of the class.
#include "model/ventilation/VentilationState.h"
#include "simulation/yearloop/YearLoop.h"
#include "simulation/yearloop/YearLoopTables.h"

namespace kd7 {

// After the air chain of day part d of class n for user-day type u: the rise
// of the supply and the exhaust air in the fan (its loss heat), in the unit
// (the pressure-drop shares before and after the heat exchanger; for the
// exhaust air after it and at the last place) and in the duct (the supply's
// share at the last place, the extract's before the exchanger). An exhaust-
// air system has only its exhaust fan's rise; a system without fans none.
void KeepFanRises(const VentilationState& v, YearLoopTables& loop, const YearLoopAirValues& w, int u, int d, int n);

}  // namespace kd7
