#pragma once
// The details picture of the primary-energy report: how the heating units'
// bought energy becomes primary energy, one block per group of units whose
// fuels share a weighting factor. Each row: bought − solar cells = net,
// / geographic factor = corrected, × weighting factor = primary energy;
// radiators and supply-air heating are corrected for the site, hot water
// is not.
#include "base/Texts.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct BBRDetailsUnit {
    std::string fuel;              // the unit's fuel name
    double weight = 0;             // its fuel's weighting factor
    std::array<double, 3> energy{};  // bought, kWh/m²: radiators, supply-air heating, hot water
};

struct BBRDetailsRow {
    std::string Pri1, Pri2, Pri3, Pri4, Pri5, Pri6, Pri7;  // Pri4 empty for hot water and the sum
};
struct BBRDetailsBlock {
    std::string SpecH;  // the group's fuel
    std::array<BBRDetailsRow, 4> rows;  // radiators, supply air, hot water, sum
};

// The site's geographic factor: its own, else (0 or 999) the nearest site's,
// kept within 0.5 and 2.0.
float DetailsSiteFactor(float own, float nearest);

// One block per weighting factor, in the order the units first use it.
// `areaKnown` false (no floor area) shows "-" for every energy.
std::vector<BBRDetailsBlock> MakeBBRDetails(const std::vector<BBRDetailsUnit>& units, float fgeo, bool areaKnown,
                                            char sign = '.');

// The name of a block's row `r` (0..3: radiators, supply air, hot water,
// sum) in the language of `texts` (none: Swedish).
std::string BBRDetailsPart(std::size_t r, const Texts& texts = {});

// The calculation basis ("Beräkningsunderlag") as list lines: per block its
// fuel, then one line a part, "Radiatorvärme: 12.0 - 0.0 = 12.0 / 1.10 =
// 10.9 * 1.8 = 19.6 kWh/m²" (hot water and the sum without the site factor).
std::vector<std::string> BBRDetailsLines(const std::vector<BBRDetailsBlock>& blocks, const Texts& texts = {});

}  // namespace kd7
