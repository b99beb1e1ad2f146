// The built-in climates' cold spells reach the design heating power: a new
// dwelling at Stockholm, calculated by kd7calc as a user runs it, is
// dimensioned at a coldest class of a measured typical year's order, and its
// design power per kelvin is the building's heat-loss factor that the
// FEBY12 heat-loss number gives by its own formula from the building data.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

double JsonValue(const std::string& json, const std::string& section, const std::string& key) {
    const std::size_t s = json.find("\"" + section + "\":{");
    if (s == std::string::npos) return -1e9;
    const std::size_t k = json.find("\"" + key + "\":{\"value\":", s);
    if (k == std::string::npos) return -1e9;
    return std::strtod(json.c_str() + k + key.size() + 12, nullptr);
}

TEST(WinterWeatherDesignPower, TheDwellingAtStockholmIsDimensionedForItsColdSpells) {
    test::TempDir tmp;
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() +
                            "' --json --site Stockholm --new dwelling --save d.kd7 > out.json 2> err.txt";
    const int rc = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << cmd;
    std::stringstream ss;
    ss << std::ifstream(tmp.path() / "out.json").rdbuf();
    const std::string json = ss.str();
    // A measured typical year at Stockholm: coldest hour -17.0 C, 99.6 %
    // design temperature -17.8 C.
    const double outdoor = JsonValue(json, "design", "outdoor_temp");
    EXPECT_GE(outdoor, -20.0);
    EXPECT_LE(outdoor, -15.0);
    const double indoor = JsonValue(json, "design", "indoor_temp");
    const double power = JsonValue(json, "design", "power");
    // The heat-loss number: the loss factor times (20 C - the FEBY12 site's
    // design temperature), per m2. The design power counts some gains, so it
    // lies a little below the loss factor's power.
    const double perKelvin = JsonValue(json, "feby12", "passive_heat_loss") /
                             (20.0 - JsonValue(json, "feby12", "design_temperature"));
    ASSERT_GT(perKelvin, 0.1);
    EXPECT_GT(power, 0.85 * perKelvin * (indoor - outdoor)) << json.substr(0, 600);
    EXPECT_LT(power, 1.05 * perKelvin * (indoor - outdoor)) << json.substr(0, 600);
}

}  // namespace
}  // namespace kd7
