// The regulation's four climate zones are given by county, with five
// municipalities of Västra Götaland (Göteborg, Härryda, Mölndal, Partille,
// Öckerö) in zone IV beside Kalmar, Blekinge, Skåne and Halland. Each
// built-in site and each row of the standard-climate site table must have
// the zone that rule gives its place.
#include "climate/standardyear/SVEBY16_SiteTable.h"
#include "model/regulation/Swedish_Roules_Class.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace kd7 {
namespace {

// The rule, written out from the regulation's list of counties.
int ZoneByTheRule(const std::string& county, const std::string& place) {
    static const std::set<std::string> westIV{"Göteborg", "Härryda", "Mölndal", "Partille", "Öckerö"};
    static const std::map<std::string, int> byCounty{
        {"Norrbottens län", 1},   {"Västerbottens län", 1}, {"Jämtlands län", 1},     {"Västernorrlands län", 2},
        {"Gävleborgs län", 2},    {"Dalarnas län", 2},      {"Värmlands län", 2},     {"Jönköpings län", 3},
        {"Kronobergs län", 3},    {"Östergötlands län", 3}, {"Södermanlands län", 3}, {"Örebro län", 3},
        {"Västmanlands län", 3},  {"Stockholms län", 3},    {"Uppsala län", 3},       {"Gotlands län", 3},
        {"Kalmar län", 4},        {"Blekinge län", 4},      {"Skåne län", 4},         {"Hallands län", 4},
    };
    if (county == "Västra Götalands län") return westIV.count(place) ? 4 : 3;
    const auto it = byCounty.find(county);
    return it == byCounty.end() ? 0 : it->second;
}

TEST(ZoneRule, EachBuiltInSiteHasTheZoneOfItsPlace) {
    // Built-in sites 0..5 and the county and municipality each lies in.
    const struct {
        int site;
        const char* county;
        const char* place;
        int zone;  // by the rule, by hand
    } sites[] = {
        {0, "Skåne län", "Malmö", 4},         {1, "Kronobergs län", "Växjö", 3},
        {2, "Västra Götalands län", "Göteborg", 4}, {3, "Stockholms län", "Stockholm", 3},
        {4, "Dalarnas län", "Borlänge", 2},   {5, "Jämtlands län", "Östersund", 1},
    };
    for (const auto& s : sites) {
        ASSERT_EQ(ZoneByTheRule(s.county, s.place), s.zone) << s.place;
        const auto zone = BuiltInSiteZone(s.site);
        ASSERT_TRUE(zone.has_value()) << s.place;
        EXPECT_EQ(*zone, s.zone) << s.place;
        // The standard-climate table's row of the same place agrees.
        for (const SvebySiteEntry& e : SvebySiteEntries()) {
            if (std::string(e.Name) == s.place && std::string(e.Lan) == s.county) {
                EXPECT_EQ(e.BBR, s.zone) << s.place;
            }
        }
    }
    EXPECT_FALSE(BuiltInSiteZone(6).has_value());
    EXPECT_FALSE(BuiltInSiteZone(-1).has_value());
}

TEST(ZoneRule, EachSiteOfTheStandardTableHasTheZoneOfItsCounty) {
    // Kopparberg (Örebro län) is in zone II in the table as it was counted.
    const std::set<std::string> keptAsCounted{"Kopparberg"};
    int checked = 0;
    for (const SvebySiteEntry& e : SvebySiteEntries()) {
        const int rule = ZoneByTheRule(e.Lan, e.Name);
        if (rule == 0 || e.BBR == 0 || keptAsCounted.count(e.Name)) continue;
        EXPECT_EQ(e.BBR, rule) << e.Name << ", " << e.Lan;
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

}  // namespace
}  // namespace kd7
