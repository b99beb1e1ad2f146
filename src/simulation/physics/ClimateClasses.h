#pragma once
// The outdoor-temperature classes of a run as the building's heat storage
// sees them: the climate's class hours regrouped by the building's thermal
// inertia, the class statistics (ranges, shares, cumulative shares, the
// 20 % / 80 % temperatures, the mean outdoor air temperature of each class
// and day part), the solar means over the classes and the month weights.
// The driver calls ClimateClassSetup once per user-day type, after
// TransmissionUA and before the year loop. Everything it writes is run
// state; the climate and the building input are only read.
#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/envelope/EnvelopeState.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"

#include <cstdint>

namespace kd7 {

// The level and smoothing step of a building's inertia index X (weighted
// inertia coefficient per m² of gross envelope). level 0: lighter than the
// air-temperature distribution can show (X > 0.2, the air temperature
// itself); level 5: heavier than the heaviest step (X <= 0.0029, level 5
// itself). Otherwise level 1..4 and step 0..39 between the levels' own
// steps 10·(level − 1).
struct SmoothingChoice {
    int level = 1;
    int step = 0;
};
SmoothingChoice SmoothingStepOfIndex(float x);

// The inertia index X of the building envelope: roof and net walls weighted
// by their inertia coefficients, windows, roof windows and doors by 0.069,
// over the gross area of walls and roof. NaN for an envelope without area.
double BuildingInertiaIndex(const BuildingInput& building);

// The solar set 1..3 (`Kl_SolarSet`) of a storage figure: 1 below 300 000,
// 3 above 1 250 000, else 2.
int16_t SolarSetOfStorage(float storage);

// The largest moving factor that keeps the solar term 1 − (T − Tmid)²·F/1000
// non-negative over the class span first..last (Tmid their mean).
double MovingFactorLimit(double first, double last);

// The tables of the classes of the run (`KD7module.ClimateClassSetup`).
// Reads the climate's class hours and extremes, the building's envelope
// areas and inertia coefficients, the average-year and site corrections;
// writes into `run`: Kv_LevelHours, Kv_ClimateClassHours, Kv_PartExtremes,
// Kl_SmoothStep, the statistics (Kv_AirTempMin … Kv_ClassTemp), the solar
// means (Kl_SolarSet, Kv_ClassTempSpan, Kv_ClassSolar, Kv_ClassHourSums) and
// the month weights (Kv_MonthShareRun). `averageYearTemp` is the project's
// average-year target temperature (`Kv_AverageYearTemp`), read only when the
// climate's average-year correction is on. Notices go through `ctx`; a
// failure is reported once per run (`Pl_ClimateErrorShown`) and leaves the
// tables as far as they came.
void ClimateClassSetup(const ClimateState& climate, const BuildingInput& building, const EnvelopeState& envelope,
                       const VentilationState& ventilation, float averageYearTemp, RunState& run, RunContext& ctx);

// The stages after the class-hour table, each on its own (ClimateClassSetup
// runs them in this order): the statistics, and the solar means with the
// month weights.
// `classAt`, when given, follows the class under work (for a failure's report).
void ClimateClassStatistics(RunState& run, int* classAt = nullptr);
void ClimateClassSolarAndMonths(const ClimateState& climate, const BuildingInput& building,
                                const EnvelopeState& envelope, RunState& run, RunContext& ctx,
                                int* classAt = nullptr);

}  // namespace kd7
