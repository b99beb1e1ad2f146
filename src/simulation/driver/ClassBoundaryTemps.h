#pragma once
// Per-class set-up of a pass after the climate classes exist: the operated
// share of each class's occurrence under monthly operating periods, the
// temperatures on the outer side of the foundation and the temperature of
// the ventilation's intake air. They read the input slices and the run's
// class tables and write only the run state.
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// `KD7module.PeriodClassFactors`: for rows k 0..6, per class the months'
// parts of the class's occurrence (`Kv_MonthShareRun`, also
// `Kv_ClassMonthShare`(0, m, t)) weighted by the whole building's monthly
// operating share, over their sum (a class of weight 0.01 or less keeps the
// sum); the monthly weight of operation by row 6; and the plain 12-month
// mean of each row's share into the run copy `Lv_MonthFractionMean`
// (`Lv_MonthOperatingShare`(k, 0); the input keeps its sum).
void PeriodClassFactors(const LoadState& loads, RunState& run);

// `KD7module.FoundationAndIntakeTemps`: the three foundation variants
// `Lv_BaseTemp`(i, dp − 1, t) mixed from the class temperature and the
// foundation's fixed temperature `Bv_Base`(3), their values at the class of
// each day part's highest smoothed temperature, the foundation UA
// `Bv_BaseUA` = `Bv_Base`(0) × `Bv_Base`(2), and the intake-air temperature
// of the pass's user-day type (the special curve, or the class
// temperature). A foundation without any coupling and without UA is a
// calculation error ("Division by zero").
void FoundationAndIntakeTemps(const BuildingInput& building, const VentilationState& ventilation, RunState& run);

// The special intake-air curve at outdoor temperature `to`: v2 at and below
// v0, v3 at and above v1, a straight line between.
float IntakeCurve(float to, float v0, float v1, float v2, float v3);

}  // namespace kd7
