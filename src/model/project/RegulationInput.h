#pragma once
// What the building-regulation check needs of the project besides the
// results: the chosen regulation, its climate zone and the older settings.
// Data only; the check itself lives above and takes this const&.
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

struct RegulationInput {
    // FEBY12 criteria (own section of the project file).
    // FEBY12_class Feby12;  (comes with its own class)
    // Primary-energy factors (own section of the project file).
    // PE_Faktorer_Class PeFactors;  (comes with its own class)
    // The shared regulation-check object (own section of the project file)
    // is `KD7module::RegulationCheck` (model/regulation/BBR_Class.h): a data
    // slice of this room cannot hold a class of a room above it.

    // Climate zone of the regulation, derived from Pv_RegulationLegacy(6) when a file is read.
    int16_t Pl_RegulationZone = 0;  // also `SiteZone2008`, the site's zone on the three-zone map
    // The site's zone on the two-zone map of 2006 (0 none); asked for by the
    // climate-zone question, not filed.
    int16_t SiteZone2006 = 0;
    // Older regulation settings.
    FixedArray<float, Dim<1, 15>> Pv_RegulationLegacy{};
    // Regulation settings of part F.
    FixedArray<float, Dim<0, 1>> Pv_RegulationPartF{};
    // Regulation choices.
    FixedArray<int16_t, Dim<0, 2>> Pl_RegulationChoice{};

    bool operator==(const RegulationInput&) const = default;
};

}  // namespace kd7
