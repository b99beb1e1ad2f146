#pragma once
// The solar-load distribution at the site: from the load table, the site
// latitude, the building's heat storage and each direction's share of
// radiation on negligible mass (internal shading), the share of the direct
// and of the diffuse solar heat that loads the day part, per direction and
// for summer and winter, which the solar step interpolates between the
// break temperatures; and the per-direction solar-load factor that the
// solar-radiation view shows. Run once before every calculation, after a
// project is activated and when the solar-load window is accepted.
#include "climate/SolarTables.h"

#include <array>

namespace kd7 {

struct SolLastInput {
    float Latitude = 0;           // MyClimate.Latitude, degrees north
    float Lv_MaxStoreEffekt = 0;  // the building's heat-storage figure
    // Share of each direction's radiation (0 roof .. 5 horizontal) that falls
    // on negligible mass.
    std::array<float, 6> Lv_InternalShadeDir{};
};

// Rewrites Kv_SolarLoadAtSite, Kv_SolarDayShare and Kv_SolarLoadFactor of
// `tables` from its Kl_SolarLoadTable.
void SolLastSetup(SolarTables& tables, const SolLastInput& in);

}  // namespace kd7
