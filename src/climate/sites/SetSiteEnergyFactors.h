#pragma once
// The regulation data that depend on the chosen site: the geographic
// primary-energy factor and climate zone of a standard-year site, and the
// 2008 climate zone of the numbered climate files 37403..37449.
#include "climate/ClimateTables.h"

#include <cstdint>

namespace kd7 {

// What the regulation check keeps of the site (its members by their names).
struct SiteRegulationData {
    float Primärenergifaktor_Ort = 1;
    std::int16_t zon = 0;
    float zoneCode = 0;  // element 5 of the older regulation-data array
};

// The standard-climate site table's answers for a site number.
class StandardSiteFactors {
public:
    virtual ~StandardSiteFactors() = default;
    virtual float PrimEnergyFaktor(int site) const = 0;
    virtual double NearPrimEnergyFaktorOrt(int site) const = 0;
    virtual float BBR(int site) const = 0;
};

// Zone of a numbered climate file by the 2008 edition: 0..3, or -1 when the
// table leaves the file's own zone, or -2 when the site is not in the table.
int BBR2008ZoneOfSite(std::int32_t site);

void SetSiteEnergyFactors(std::int16_t& flag, ClimateTables& tables, SiteRegulationData& bbr,
                          const StandardSiteFactors* standardSites);

}  // namespace kd7
