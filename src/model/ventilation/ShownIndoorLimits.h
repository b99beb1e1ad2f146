#pragma once
// What the printouts and exports show of the indoor-temperature limits.
#include "model/ventilation/VentilationState.h"

namespace kd7 {

// No room is held at 99 °C, and the dwelling set writes 99 for "no highest
// temperature", so from 99 on the outputs show none. The calculation keeps
// HasMaxIndoorTemp.
inline bool ShowsMaxIndoorTemp(double highest) { return highest < 99.0; }
inline bool ShowsMaxIndoorTemp(const VentilationState& v, int u, int p) {
    return ShowsMaxIndoorTemp(v.Lv_MaxTillatenTemp(u, p));
}

}  // namespace kd7
