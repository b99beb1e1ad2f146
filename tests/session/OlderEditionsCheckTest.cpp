// The regulation check of a new project at the editions on the zone map and
// at a primary-energy edition, run as a user runs kd7calc: the zone the check
// judges by is the site's, the limits are the edition's table values for that
// zone and building type, and the text's heading names the check's edition,
// its figure the one the result prints, in English and in Swedish.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct OlderEditions : ::testing::Test {
    test::TempDir tmp;
    int Run(const std::string& args, std::string* out) {
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const fs::path o = tmp.path() / "out.txt";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args + " > '" +
                                o.string() + "' 2> '" + (tmp.path() / "err.txt").string() + "'";
        const int rc = std::system(cmd.c_str());
        std::ifstream in(o);
        std::stringstream ss;
        ss << in.rdbuf();
        *out = ss.str();
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

// The text of `key` in the JSON's regulation object ("III"), empty for null.
std::string JsonText(const std::string& json, const std::string& key) {
    std::smatch m;
    if (std::regex_search(json, m, std::regex("\"" + key + "\":\"([^\"]*)\""))) return m[1].str();
    return {};
}

// A number `key` inside the object `object` of the regulation ("limits").
std::optional<double> JsonNumber(const std::string& json, const std::string& object, const std::string& key) {
    const std::size_t at = json.find("\"" + object + "\":{");
    if (at == std::string::npos) return std::nullopt;
    std::smatch m;
    const std::string rest = json.substr(at);
    // The object's own member, also where it is null (an addition the edition lacks).
    if (!std::regex_search(rest, m, std::regex("\"" + key + "\":(null|-?[0-9.eE+-]+)")) || m[1] == "null")
        return std::nullopt;
    return std::stod(m[1].str());
}

// The figure printed after `caption` on its line, as text.
std::string FigureAfter(const std::string& text, const std::string& caption, std::size_t from = 0) {
    const std::size_t at = text.find(caption, from);
    if (at == std::string::npos) return {};
    std::istringstream line(text.substr(at + caption.size(), text.find('\n', at) - at - caption.size()));
    std::string figure;
    line >> figure;
    return figure;
}

TEST_F(OlderEditions, EachEditionJudgesTheSitesZoneByItsTableAndTheHeadingNamesTheEdition) {
    // From the editions' tables: zone III of the three-zone map (Malmö and
    // Stockholm both lie in it; on the four-zone map from 22 on Malmö is IV),
    // a building of normal size, not electrically heated. Edition 16 has
    // "Bostad" (1xx) and "Lokal", whose rows are 3xx; 19 to 21 and 22 to 24
    // judge a multi-dwelling building by 210 and premises by 310; from 29 on
    // the primary-energy number has no zones (210: 75, 310: 70).
    struct Case {
        int edition;
        const char* set;
        const char* site;
        const char* zone;  // empty: no zone
        double energyBase;
        std::optional<double> um;
        bool flowAddition;  // the row may add for a large air flow (premises; from 29 small apartments)
    };
    const Case cases[] = {
        {16, "dwelling", "Malmö", "III", 110, 0.5, false},
        {16, "dwelling", "Stockholm", "III", 110, 0.5, false},
        {16, "office", "Malmö", "III", 90, 0.7, true},
        {16, "office", "Stockholm", "III", 90, 0.7, true},
        {20, "dwelling", "Malmö", "III", 90, 0.4, false},
        {20, "dwelling", "Stockholm", "III", 90, 0.4, false},
        {20, "office", "Malmö", "III", 80, 0.6, true},
        {20, "office", "Stockholm", "III", 80, 0.6, true},
        {24, "dwelling", "Malmö", "IV", 75, 0.4, false},
        {24, "dwelling", "Stockholm", "III", 80, 0.4, false},
        {24, "office", "Malmö", "IV", 65, 0.6, true},
        {24, "office", "Stockholm", "III", 70, 0.6, true},
        // From 29 on a multi-dwelling building with small apartments adds for its air flow too.
        {33, "dwelling", "Malmö", "", 75, std::nullopt, true},
        {33, "dwelling", "Stockholm", "", 75, std::nullopt, true},
        {33, "office", "Malmö", "", 70, std::nullopt, true},
        {33, "office", "Stockholm", "", 70, std::nullopt, true},
    };
    for (const Case& c : cases) {
        const std::string call = std::string("--new ") + c.set + " --site " + c.site + " --edition " +
                                 std::to_string(c.edition) + " --save p.kd7";
        SCOPED_TRACE(call);
        std::string json, text;
        ASSERT_EQ(Run("--json " + call, &json), 0) << json;
        ASSERT_EQ(Run(call, &text), 0) << text;
        const std::size_t reg = json.find("\"regulation\":{");
        ASSERT_NE(reg, std::string::npos) << json;
        const std::string r = json.substr(reg);

        EXPECT_EQ(JsonText(r, "zone"), c.zone);
        // The zone judged by is the site's: no "chosen" anywhere.
        if (*c.zone) {
            EXPECT_EQ(JsonText(r, "site_zone"), c.zone);
        }
        const auto base = JsonNumber(r, "limit_parts", "base");
        const auto flow = JsonNumber(r, "energy_kwh_m2", "air_flow");
        const auto limit = JsonNumber(r, "limits", "energy_kwh_m2");
        ASSERT_TRUE(base && limit);
        EXPECT_NEAR(*base, c.energyBase, 1e-4);
        // The limit is the base and the air-flow addition, none for dwellings.
        const double added = flow.value_or(0);
        EXPECT_NEAR(*limit, c.energyBase + added, 1e-3);
        if (!c.flowAddition) {
            EXPECT_NEAR(added, 0, 1e-6);
        } else {
            EXPECT_GE(added, 0);
        }
        if (c.um) {
            EXPECT_NEAR(*JsonNumber(r, "limits", "mean_u"), *c.um, 1e-6);
        }

        // The text says the same zone and names no other edition.
        const std::size_t result = text.find("Regulation result:");
        ASSERT_NE(result, std::string::npos) << text;
        EXPECT_EQ(FigureAfter(text, "  Zone ", result), *c.zone ? c.zone : "–");
        EXPECT_EQ(text.find(", chosen"), std::string::npos) << text.substr(result);
        const std::string heading = "Edition " + std::to_string(c.edition) + ": specific energy";
        if (c.edition <= 24) {
            // One figure for the specific energy: the heading's is the result's.
            const std::string figure = FigureAfter(text, heading);
            ASSERT_FALSE(figure.empty()) << text;
            EXPECT_EQ(figure, FigureAfter(text, "  Specific energy ", result));
            char limitText[32];
            std::snprintf(limitText, sizeof limitText, "(limit %.1f kWh/m²)", *limit);
            EXPECT_NE(text.find(heading + std::string(34 - heading.size() + 1, ' ')), std::string::npos);
            EXPECT_NE(text.find(limitText, text.find(heading)), std::string::npos) << text.substr(text.find(heading), 80);
            // Only the result's block prints it again, at the same decimals.
            EXPECT_EQ(text.find("  Specific energy "), result + text.substr(result).find("  Specific energy "));
        }
        if (c.edition != 24) {
            EXPECT_EQ(text.find("Edition 24"), std::string::npos) << text;
        }
        if (c.edition > 24) {
            EXPECT_EQ(text.find(": specific energy "), std::string::npos) << text;
        }
    }
}

// The same heading in Swedish names the check's edition too.
TEST_F(OlderEditions, TheSwedishHeadingNamesTheEditionOfTheCheck) {
    for (int edition : {16, 20, 24}) {
        SCOPED_TRACE(edition);
        std::string text;
        ASSERT_EQ(Run("--language sv --new dwelling --site Malmö --edition " + std::to_string(edition) + " --save p.kd7",
                      &text),
                  0);
        const std::string heading = "Utgåva " + std::to_string(edition) + ": specifik energi";
        EXPECT_NE(text.find(heading), std::string::npos) << text;
        if (edition != 24) {
            EXPECT_EQ(text.find("Utgåva 24"), std::string::npos) << text;
        }
    }
}

// A project saved at an older edition keeps the zone it stores: read back,
// it is judged by that zone again.
TEST_F(OlderEditions, ASavedOlderEditionKeepsItsZone) {
    std::string made, again;
    ASSERT_EQ(Run("--json --new dwelling --site Malmö --edition 20 --save dm20.kd7", &made), 0);
    ASSERT_EQ(Run("--json dm20.kd7", &again), 0);
    const std::string r = again.substr(again.find("\"regulation\":{"));
    EXPECT_EQ(JsonText(r, "zone"), "III");
    EXPECT_NEAR(*JsonNumber(r, "limit_parts", "base"), 90, 1e-4);
}

}  // namespace
}  // namespace kd7
