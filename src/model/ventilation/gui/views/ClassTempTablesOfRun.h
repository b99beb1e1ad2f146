#pragma once
// The loss panel's temperature view read from a run: per class and day
// part, the outdoor air, the four points of the supply path (intake,
// after the exchanger, after the coils, into the rooms), the four of the
// exhaust path (the rooms, before the exchanger, after it, out), the heat
// and cooling of recovery and coil (W/m²) and the class's air flow
// (l/s·m²), whose shares the view shows.
#include "model/ventilation/gui/system/LossPanel.h"

namespace kd7 {

struct RunState;

ClassTempTables ClassTempTablesOf(const RunState& run, int u);

}  // namespace kd7
