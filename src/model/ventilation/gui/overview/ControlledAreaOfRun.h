#pragma once
// The controlled area's power diagram from the project's last run.
#include "model/ventilation/ControlledAreaDiagram.h"

#include <optional>

namespace kd7 {

struct KD7module;
class UserDialogs;

// Draws the diagram of `part` (the window's edited copy) over the classes,
// temperatures, hours and radiation of the project's last run. Without a
// run (no class has hours) only the axes are drawn and nothing is returned.
std::optional<ControlledAreaEnergies> DrawControlledAreaOfRun(const KD7module& p, ExternalBuildingPart& part,
                                                              DrawingSurface& surface, UserDialogs& ui);

}  // namespace kd7
