// What a change of site does to the regulation data: the zone and the
// geographic factor of a standard-climate site (BBR's published factors:
// Kiruna 1.9, Malmö 0.8), and the 2008 zones of the numbered climate files
// with the project's regulation zone and its older field.
#include "simulation/regulation/SiteEnergyFactors.h"

#include "climate/standardyear/SVEBY16_DataClass.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

constexpr float kFromSite = 1.0001f;

int SiteNamed(const SVEBY16_DataClass& sites, const std::string& name) {
    for (int i = 1; i <= sites.NrOfSite; ++i)
        if (sites.SiteName(i, 0) == name) return i;
    return 0;
}

TEST(SiteEnergyFactors, AStandardClimateSiteGivesItsZoneAndReplacesAnOwnFactor) {
    struct Case {
        const char* site;
        float factorBefore;
        std::int16_t zone;
        float factorAfter;
    } cases[] = {
        {"Kiruna", 1.2f, 1, 1.9f},
        {"Malmö", 1.2f, 4, 0.8f},
        {"Malmö", kFromSite, 4, kFromSite},  // taken from the site at each run already
        {"Abisko", 1.2f, 1, kFromSite},      // no factor of its own: none borrowed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.site) + " " + std::to_string(c.factorBefore));
        auto climate = std::make_unique<ClimateState>();
        const int site = SiteNamed(climate->standardYear.SvebySites, c.site);
        ASSERT_GT(site, 0);
        climate->tables.Kl_SvebyNr = static_cast<std::int16_t>(site);
        RegulationInput regulation;
        regulation.Pl_RegulationZone = 3;
        auto check = std::make_unique<BBR_Class>();
        check->zon = 3;
        check->Primärenergifaktor_Ort = c.factorBefore;
        ApplySiteEnergyFactors(*climate, regulation, *check);
        EXPECT_EQ(check->zon, c.zone);
        EXPECT_FLOAT_EQ(check->Primärenergifaktor_Ort, c.factorAfter);
        EXPECT_EQ(regulation.Pl_RegulationZone, 3);  // the numbered files' zone is not touched
    }
}

TEST(SiteEnergyFactors, ANumberedClimateFileSetsTheProjectsZoneByTheTable) {
    struct Case {
        std::int32_t site;
        std::int16_t fileZone;
        std::int16_t climateZone;
        std::int16_t projectZone;
        float legacy;  // the older field: 2 zone 1, 1 zone 2, 0 zone 3
    } cases[] = {
        {37411, 0, 1, 1, 2}, {37403, 3, 2, 2, 1}, {37449, 0, 3, 3, 0},
        {37443, 2, 0, 4, -1},  // zone 0 by the table: the project keeps its zone
        {37404, 2, 2, 2, 1},   // the table leaves the file's own zone
        {40001, 0, 0, 4, -1},  // no zone anywhere: nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        auto climate = std::make_unique<ClimateState>();
        climate->tables.Kl_SiteNr = c.site;
        climate->tables.Kl_BBR2008Zone = c.fileZone;
        RegulationInput regulation;
        regulation.Pl_RegulationZone = 4;
        regulation.Pv_RegulationLegacy(6) = -1;
        auto check = std::make_unique<BBR_Class>();
        const std::int16_t zone = check->zon;
        ApplySiteEnergyFactors(*climate, regulation, *check);
        EXPECT_EQ(climate->tables.Kl_BBR2008Zone, c.climateZone);
        EXPECT_EQ(regulation.Pl_RegulationZone, c.projectZone);
        EXPECT_EQ(regulation.Pv_RegulationLegacy(6), c.legacy);
        EXPECT_EQ(check->zon, zone);
    }
}

}  // namespace
}  // namespace kd7
