#pragma once
// The design supply-air flow a run calculated with, per user-day type, as
// every page and output that names it shows it: the run's own figure (its
// system type's rule, the design-flow choice, raised to the hygiene flow),
// which the run keeps in its copy, never the input's.
#include <optional>

namespace kd7 {

struct KD7module;

// l/s·m² of the pass of user-day type u (1..2), the float the run held;
// none while the results are not current or when the run did not pass
// that type.
std::optional<float> RunDesignSupplyAirFlow(const KD7module& project, int u);

}  // namespace kd7
