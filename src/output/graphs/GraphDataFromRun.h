#pragma once
// The diagrams' tables from a calculated project: the run's per-class
// tables under the names the diagrams read. Classes and duration shares
// come from the day parts' class hours; a project without a calculation
// gives empty tables (every class at x = 0).
#include "output/graphs/GraphData.h"

#include <memory>

namespace kd7 {

struct KD7module;

std::unique_ptr<GraphData> GraphDataFromRun(const KD7module& project);

}  // namespace kd7
