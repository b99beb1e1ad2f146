#pragma once
// The indoor-temperature frequency of the run's user-day type after active
// cooling (`Dr_IndoorTempFreq`): rows 1 (day) and 2 (night) of
// `Lv_IndoorTempFreq` get the hours of the year in each half-degree indoor
// class (class of a temperature: TempToClass, base/ClassConversion.h); rows
// -1 and -2 the indoor temperature matched to each outdoor class by
// cumulative share of the hours. The graphs, the extreme-value views and the
// exports read it. A failure is reported as "Dr_IndoorTempFreq_error".
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// The histogram alone (rows 1 and 2), for the classes of the climate.
void IndoorTempHistogram(RunState& run);

void Dr_IndoorTempFreq(const VentilationState& vent, RunState& run, RunContext& ctx);

}  // namespace kd7
