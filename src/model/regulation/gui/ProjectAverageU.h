#pragma once
// The average U-value window's tables filled with the project's envelope:
// per part (roof, the four facades, base) its opaque area less windows,
// doors and area-type bridges, its windows and its doors, the area-type
// bridges as a surface of their own conductance, and the linear and point
// bridges as one row per part. Its Um is the one the regulation check
// counts (`CalcUmWithBridges`).
#include "base/Texts.h"
#include "model/envelope/gui/bridges/AverageUValue.h"
#include "model/regulation/UmWithBridges.h"

namespace kd7 {

// The rows' names are in the language of `text` (Swedish without one).
AverageUValue ProjectAverageUValue(const BuildingInput& b, const BridgeTotals& bridges, char decimalSign = '.',
                                   const Texts& text = {});

}  // namespace kd7
