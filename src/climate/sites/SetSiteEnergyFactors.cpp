/*
 * Fills the site-dependent regulation data from one of two sources. A standard-year site
 * (Kl_SvebyNr above 0) takes its factor and zone from the site table and ends there, whatever the
 * flag says. Otherwise a flag of 0 lets the 2008 zone be settled from the file number and turned
 * into zoneCode.
 */
#include "climate/sites/SetSiteEnergyFactors.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <array>

namespace kd7 {

namespace {

constexpr std::array<std::int32_t, 9> kZone1 = {37411, 37417, 37419, 37428, 37435, 37436, 37437, 37444, 37445};
constexpr std::array<std::int32_t, 7> kZone2 = {37403, 37410, 37434, 37438, 37439, 37440, 37441};
constexpr std::array<std::int32_t, 19> kZone3 = {37405, 37412, 37413, 37416, 37420, 37421, 37422,
                                                 37424, 37425, 37429, 37430, 37431, 37432, 37433,
                                                 37442, 37446, 37447, 37448, 37449};
constexpr std::array<std::int32_t, 11> kUnchanged = {37404, 37406, 37407, 37408, 37409, 37414,
                                                     37415, 37418, 37423, 37426, 37427};

template <std::size_t N>
bool In(const std::array<std::int32_t, N>& list, std::int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

int BBR2008ZoneOfSite(std::int32_t site) {
    if (In(kZone1, site)) return 1;
    if (In(kZone2, site)) return 2;
    if (In(kZone3, site)) return 3;
    if (site == 37443) return 0;
    if (In(kUnchanged, site)) return -1;
    return -2;
}

void SetSiteEnergyFactors(std::int16_t& flag, ClimateTables& k, SiteRegulationData& bbr,
                          const StandardSiteFactors* standardSites) {
    if (k.Kl_SvebyNr > 0) {
        if (!standardSites) return;  // no site table: nothing to take over
        const int site = k.Kl_SvebyNr;
        float f = standardSites->PrimEnergyFaktor(site);
        // A factor of 999 is not used as such: the near site's factor replaces it, or 1 when the
        // near site's number is 0 or less.
        if (f == 999) {
            std::int16_t near = CInt(standardSites->NearPrimEnergyFaktorOrt(site));
            bbr.Primärenergifaktor_Ort = near > 0 ? standardSites->PrimEnergyFaktor(near) : 1.0f;
        } else {
            bbr.Primärenergifaktor_Ort = f;
        }
        bbr.zon = CInt(standardSites->BBR(site));
        return;
    }
    if (flag != 0) return;
    // The four lists and 37443 cover this whole range without overlap, so z is -1 to 3 here; -1
    // keeps the zone already in the tables.
    if (k.Kl_SiteNr >= 37403 && k.Kl_SiteNr <= 37449) {
        int z = BBR2008ZoneOfSite(k.Kl_SiteNr);
        if (z >= 0) k.Kl_BBR2008Zone = static_cast<std::int16_t>(z);
    }
    // The code runs against the zone: zone 1 gives 2, zone 3 gives 0. Zone 0, as for 37443, leaves
    // zoneCode unchanged.
    switch (k.Kl_BBR2008Zone) {
    case 1: bbr.zoneCode = 2; break;
    case 2: bbr.zoneCode = 1; break;
    case 3: bbr.zoneCode = 0; break;
    default: break;
    }
}

}  // namespace kd7
