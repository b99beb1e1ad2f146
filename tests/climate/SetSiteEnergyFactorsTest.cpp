// The site's regulation data: standard-year factors and zones, and the
// 2008 zones of the numbered climate files.
#include "climate/sites/SetSiteEnergyFactors.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace kd7 {
namespace {

// Answers the site lookups from three maps. `at` throws for a site that is not listed, so an
// unexpected query fails the test instead of returning a default.
class Sites : public StandardSiteFactors {
public:
    std::map<int, float> factor;
    std::map<int, double> nearest;
    std::map<int, float> zone;
    float PrimEnergyFaktor(int s) const override { return factor.at(s); }
    double NearPrimEnergyFaktorOrt(int s) const override { return nearest.at(s); }
    float BBR(int s) const override { return zone.at(s); }
};

TEST(SetSiteEnergyFactors, StandardYearSiteTakesItsFactorOrTheNearestOne) {
    auto k = std::make_unique<ClimateTables>();
    Sites sites;
    sites.factor = {{10, 1.2f}, {11, 999}, {12, 999}, {13, 0.9f}};
    // Sites 11 and 12 carry 999 and so go by their nearest site. For 11 that is 13, whose factor
    // is 0.9; for 12 it is 0, which gives 1.0.
    sites.nearest = {{11, 13.0}, {12, 0.0}};
    sites.zone = {{10, 3.0f}, {11, 2.0f}, {12, 4.0f}};
    SiteRegulationData bbr;
    std::int16_t flag = 1;  // not used for standard-year sites
    k->Kl_SvebyNr = 10;
    SetSiteEnergyFactors(flag, *k, bbr, &sites);
    EXPECT_FLOAT_EQ(bbr.Primärenergifaktor_Ort, 1.2f);
    EXPECT_EQ(bbr.zon, 3);
    k->Kl_SvebyNr = 11;
    SetSiteEnergyFactors(flag, *k, bbr, &sites);
    EXPECT_FLOAT_EQ(bbr.Primärenergifaktor_Ort, 0.9f);
    k->Kl_SvebyNr = 12;
    SetSiteEnergyFactors(flag, *k, bbr, &sites);
    EXPECT_FLOAT_EQ(bbr.Primärenergifaktor_Ort, 1.0f);
    EXPECT_EQ(bbr.zon, 4);
}

TEST(SetSiteEnergyFactors, NumberedClimateFilesByTheBuiltInZoneTable) {
    struct Case {
        std::int32_t site;
        std::int16_t fileZone;
        std::int16_t zone;
        // In the rows that end with a non-zero zone the code is 3 minus that zone: zone 1 gives 2,
        // zone 3 gives 0.
        float code;
    } cases[] = {
        {37411, 0, 1, 2}, {37403, 0, 2, 1}, {37449, 0, 3, 0},
        {37443, 2, 0, 7},  // zone 0: the code stays as it was
        {37404, 2, 2, 1},  // the file's own zone stays and sets the code
        {12345, 3, 3, 0},  // outside the table
    };
    for (auto c : cases) {
        // Fresh tables for each row, because the call writes the zone it finds back into
        // `Kl_BBR2008Zone`, and a later row would take it for the file's own.
        auto k = std::make_unique<ClimateTables>();
        k->Kl_SiteNr = c.site;
        k->Kl_BBR2008Zone = c.fileZone;
        SiteRegulationData bbr;
        // No zone in the table yields 7, so a 7 afterwards proves that the code was not written.
        bbr.zoneCode = 7;
        std::int16_t flag = 0;
        SetSiteEnergyFactors(flag, *k, bbr, nullptr);
        EXPECT_EQ(k->Kl_BBR2008Zone, c.zone) << c.site;
        EXPECT_FLOAT_EQ(bbr.zoneCode, c.code) << c.site;
    }
}

TEST(SetSiteEnergyFactors, NonZeroFlagWithoutStandardYearSiteChangesNothing) {
    auto k = std::make_unique<ClimateTables>();
    // With flag 0 this same site gets zone 1 and code 2, as the table above shows, so unchanged
    // values here come from the flag alone.
    k->Kl_SiteNr = 37411;
    SiteRegulationData bbr;
    bbr.zoneCode = 7;
    std::int16_t flag = 1;
    SetSiteEnergyFactors(flag, *k, bbr, nullptr);
    EXPECT_EQ(k->Kl_BBR2008Zone, 0);
    EXPECT_FLOAT_EQ(bbr.zoneCode, 7);
}

}  // namespace
}  // namespace kd7
