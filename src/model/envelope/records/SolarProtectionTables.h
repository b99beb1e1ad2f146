#pragma once
// The solar-protection parameters of the construction editor (slot 0) and
// of the simple walls (slot wall + 1): direct and diffuse factors and the
// two limit temperatures, each a winter value (0) and a summer value (1).
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

struct SolarProtectionTables {
    static constexpr int kSlots = 6;
    FixedArray<float, Dim<0, 5>, Dim<0, 1>> Direct, Diffuse, Temp;
    // The limits of the fixed standard protections (winter, summer).
    float FixedLimitWinter = 10, FixedLimitSummer = 25;
    // Which window wrote last: 0 the construction editor, a wall number, -1.
    std::int16_t Caller = 0;

    SolarProtectionTables() {
        for (int s = 0; s < kSlots; ++s) {
            Direct(s, 0) = Direct(s, 1) = Diffuse(s, 0) = Diffuse(s, 1) = 1;
            Temp(s, 0) = 0;
            Temp(s, 1) = 10;
        }
    }
    bool operator==(const SolarProtectionTables&) const = default;
};

}  // namespace kd7
