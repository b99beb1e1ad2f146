#pragma once
// The project's program-wide state: the building input, loads and schedules
// per user-day type, options, climate selection, the drawn building, the
// energy-supply set and the result sets. It is an object, not globals:
// the calculation takes it by reference, and a copy is an independent
// project that can be calculated in another thread.
//
// Each subsystem adds the state it owns here, named and typed as that
// subsystem defines it.

#include "model/KD7ArchFile.h"

namespace kd7 {

class KD7module {
public:
    KD7module() = default;

    // The drawn building with its sketch.
    KD7ArchFile BuildingArch;
};

}  // namespace kd7
