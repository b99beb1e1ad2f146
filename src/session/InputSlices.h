#pragma once
// The input slices of a project (KD7module) as bits: what a step of an
// analysis may have changed in a worker's project since it was last made the
// base, so the next reset copies only those (AssignInputs).
#include <cstdint>

namespace kd7 {

enum InputSlice : std::uint32_t {
    kSliceBuilding = 1u << 0,
    kSliceEnvelope = 1u << 1,
    kSliceClimate = 1u << 2,
    kSliceLoads = 1u << 3,
    kSliceVentilation = 1u << 4,
    kSliceSupply = 1u << 5,
    kSliceRecord = 1u << 6,
    kSliceRegulation = 1u << 7,
    kSliceRegulationCheck = 1u << 8,
    kSlicePeFactors = 1u << 9,
    kSliceFeby12 = 1u << 10,
    kSliceEconomy = 1u << 11,
    kSliceMeasuresAnalysis = 1u << 12,
    kAllInputSlices = (1u << 13) - 1,
};
using InputSlices = std::uint32_t;

}  // namespace kd7
