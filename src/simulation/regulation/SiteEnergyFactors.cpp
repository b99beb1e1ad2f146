#include "simulation/regulation/SiteEnergyFactors.h"

#include "climate/sites/SetSiteEnergyFactors.h"
#include "climate/standardyear/SVEBY16_DataClass.h"
#include "platform/Errors.h"

namespace kd7 {

namespace {

constexpr float kFromSite = 1.0001f;  // the check takes the factor from the site at each run

// The zones of the 2008 map; another value leaves the project's zone as it was.
bool ZoneOnTheMap(int zone) { return zone >= 1 && zone <= 3; }

}  // namespace

void ApplySiteEnergyFactors(ClimateState& climate, RegulationInput& regulation, BBR_Class& check) {
    ClimateTables& k = climate.tables;
    SiteRegulationData site;
    site.Primärenergifaktor_Ort = check.Primärenergifaktor_Ort;
    site.zon = check.zon;
    site.zoneCode = regulation.Pv_RegulationLegacy(6);
    std::int16_t flag = 0;
    if (k.Kl_SvebyNr > 0) {
        const SVEBY16_DataClass& sites = climate.standardYear.SvebySites;
        try {
            const float own = sites.PrimEnergyFaktor(k.Kl_SvebyNr);
            SetSiteEnergyFactors(flag, k, site, &sites);
            if (site.zon >= 1) check.zon = site.zon;
            // A factor taken from the site at each run already follows it. A
            // site without a factor of its own gets none borrowed from a
            // neighbour: each run then says that the site has none.
            if (check.Primärenergifaktor_Ort != kFromSite)
                check.Primärenergifaktor_Ort = own == 999 ? kFromSite : site.Primärenergifaktor_Ort;
        } catch (const RangeError&) {
            // A site number the table does not hold: the check keeps its data.
        }
        return;
    }
    SetSiteEnergyFactors(flag, k, site, nullptr);
    if (!ZoneOnTheMap(k.Kl_BBR2008Zone)) return;
    regulation.Pl_RegulationZone = k.Kl_BBR2008Zone;
    regulation.Pv_RegulationLegacy(6) = site.zoneCode;
}

}  // namespace kd7
