#pragma once
// The project's program-wide state: the building input, loads and schedules
// per user-day type, options, climate selection, the drawn building, the
// energy-supply set and the result sets. It is an object, not globals:
// the calculation takes it by reference, and a copy is an independent
// project that can be calculated in another thread.
//
// Each subsystem adds the state it owns here, named and typed as that
// subsystem defines it.
#include "climate/ShadingFactor.h"

#include "files/TypedValueIO.h"

#include "climate/ClimateTables.h"

#include "model/KD7ArchFile.h"

namespace kd7 {

// The climate tables and `MyClimate` are the climate loaders' members.
class KD7module : public ClimateTables {
public:
    KD7module() = default;

    // One value of a system file in the typed value stream: written when
    // `write` is true, else read; false on "Unsynk in file!".
    template <typename T>
    static bool TypedValueIO(TypedValueStream& file, bool write, T& value) {
        return kd7::TypedValueIO(file, write, value);
    }

    // Horizons: the building's (read by the solar step), the solar units'
    // own, and the working copy the horizon windows edit. The project file
    // holds the first two.
    ShadingFactor BuildingHorizon;
    ShadingFactor CollectorHorizon;
    ShadingFactor EditHorizon;
    // The drawn building with its sketch.
    KD7ArchFile BuildingArch;
};

}  // namespace kd7
