#pragma once
// Which window a horizon opens in: a simplified horizon (one angle all
// around) in the simple dialog, any other in the editor. The climate menu's
// horizon and the heat-supply window's collector horizon choose alike.
#include "climate/horizon/ShadingFactor.h"

namespace kd7 {

inline bool OpensInSimpleDialog(const ShadingFactor& horizon) { return horizon.HorizonType == 1; }

}  // namespace kd7
