// kd7calc prints the year balance item by item and carries every item by
// name in its JSON: the gains (the sun's among them) and the losses (the
// fans' heat that no air stream carries, the heat from the air intake and
// the surplus aired out among them), which add up to nothing in the closed
// year.
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

std::string Kd7calc(const fs::path& dir, const std::string& args, int& status) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + dir.string() + "' && '" + bin.string() + "' " + args + " > out.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(dir / "out.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The value of "key":{"value":…} inside the section's object.
double JsonValue(const std::string& json, const std::string& section, const std::string& key, bool& found) {
    found = false;
    const std::size_t s = json.find("\"" + section + "\":{");
    if (s == std::string::npos) return 0;
    const std::size_t end = json.find("}}", s);
    const std::size_t k = json.find("\"" + key + "\":{\"value\":", s);
    if (k == std::string::npos || k > end) return 0;
    found = true;
    return std::strtod(json.c_str() + k + key.size() + 12, nullptr);
}

TEST(Kd7calcBalance, TheYearBalanceItemsArePrintedAndCarriedByName) {
    test::TempDir tmp;
    const char* keys[] = {"radiators", "heating_coil", "solar",   "persons",      "fans",
                          "equipment", "lighting",     "cooling_supply_air", "cooling_rooms", "free_cooling",
                          "walls",     "windows",      "doors",   "roof",         "slab",
                          "ventilation", "leakage",    "fan_heat_out", "heat_aired_out", "heat_stored_day_night",
                          "heat_stored_in_mass", "heat_carried_by_store", "heat_from_intake_air"};
    for (const char* set : {"standard", "office", "school"}) {
        int status = -1;
        const std::string json = Kd7calc(tmp.path(), std::string("--json --new ") + set + " --save b.kd7", status);
        ASSERT_EQ(status, 0) << set;
        double sum = 0, losses = 0;
        for (const char* key : keys) {
            bool found = false;
            const double v = JsonValue(json, "balance_items", key, found);
            EXPECT_TRUE(found) << set << ": " << key;
            sum += v;
            if (v < 0) losses -= v;
        }
        bool found = false;
        // No intake-air curve in a new project: the intake's item is there, 0.
        EXPECT_EQ(JsonValue(json, "balance_items", "heat_from_intake_air", found), 0.0) << set;
        const double fanOut = JsonValue(json, "balance_items", "fan_heat_out", found);
        // The standard building, the office and the school all have supply
        // fans whose motors and losses are partly outside the air.
        EXPECT_LT(fanOut, -1.0) << set;
        EXPECT_NEAR(losses, JsonValue(json, "balance", "losses", found), 0.01 * losses) << set;
        EXPECT_NEAR(sum, 0.0, 0.001 * losses) << set;

        const std::string text = Kd7calc(tmp.path(), std::string("--new ") + set + " --save c.kd7", status);
        ASSERT_EQ(status, 0);
        for (const char* caption : {"Energy balance of the year by item", "Sun through windows",
                                    "Fan heat with the exhaust air / outside", "Excess heat aired out",
                                    "Heat from the air intake before the unit"})
            EXPECT_NE(text.find(caption), std::string::npos) << set << ": " << caption;
    }
}

}  // namespace
}  // namespace kd7
