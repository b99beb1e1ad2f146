#pragma once
// Window airing of a user-day pass and the type's indoor-temperature
// frequency: after the year loop of the current user-day type, the day and
// night indoor temperatures of each class are drawn towards the class's
// outdoor temperature by an opening degree that grows with the indoor
// temperature, kept non-decreasing over the classes, and then matched by
// rank against the outdoor classes (rows -1 day and -2 night of
// `Lv_IndoorTempFreq`).
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// Opening degree at indoor temperature x: `atHigh` above `high`, rising from
// `atLow` over a 5 K ramp above `low`, `atLow` at and below `low`. The ramp
// does not depend on `high`.
float AiringOpeningDegree(float x, float high, float low, float atHigh, float atLow);

// Airs the indoor temperatures of the current user-day type (`USERDAY_I`) and
// builds its frequency columns. Throws on a count beyond the 32-bit range.
void AiringAndIndoorTempFrequency(const VentilationState& vent, RunState& run);

}  // namespace kd7
