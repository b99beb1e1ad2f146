#pragma once
// The solar-load distribution at the site: from the load table, the site
// latitude, the building's heat storage and each direction's share of
// radiation on negligible mass (internal shading), the share of the direct
// and of the diffuse solar heat that loads the day part, per direction and
// for summer and winter, which the solar step interpolates between the
// break temperatures; and the per-direction solar-load factor that the
// solar-radiation view shows. Run once before every calculation, after a
// project is activated and when the solar-load window is accepted.
#include "climate/ClimateTables.h"
#include "climate/sun/SolarTables.h"
#include "model/envelope/BuildingInput.h"

#include <array>

namespace kd7 {

// Share of each direction's radiation (0 roof .. 5 horizontal) that falls
// on negligible mass.
using InternalShadeByDirection = std::array<float, 6>;

// Rewrites Kv_SolarLoadAtSite, Kv_SolarDayShare and Kv_SolarLoadFactor of
// `tables` from its Kl_SolarLoadTable, at the latitude of the loaded climate
// (`climate.MyClimate.Latitude`) and the building's heat-storage figure
// (`building.Lv_MaxStoreEffekt`).
void SolLastSetup(SolarTables& tables, const ClimateTables& climate, const BuildingInput& building,
                  const InternalShadeByDirection& Lv_InternalShadeDir);

}  // namespace kd7
