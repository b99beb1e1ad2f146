// The older reference stations: the two reference-file readers, the
// quantity descriptions and the label line.
#include "climate/NyClimate.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(NyClimate, ClimateStationLines) {
    auto c = std::make_unique<NyClimate>();
    c->ReadClimatRefText("1\theader\t5\n2\tStockholm\t23\t59.65\t17.95\t61\t101.6\n3\tskipped\t1\n"
                         "2.2\tKiruna\t20 44\t67.8\t20.4\t7.5 kPa\t99\t1\n");
    ASSERT_EQ(c->StationNumber, 2);
    EXPECT_EQ(c->StationName(1), "Stockholm");
    const float want[] = {0, 23, 59.65f, 17.95f, 61, 101.6f};
    for (int k = 1; k <= 6; ++k) EXPECT_FLOAT_EQ(c->Data(1, k), want[k - 1]) << k;
    EXPECT_EQ(std::get<std::int32_t>(c->WMO("v", 1)), 0);
    EXPECT_FLOAT_EQ(std::get<float>(c->STdP("v", 1)), 61);
    // Blanks inside a number are ignored, reading stops at another character.
    EXPECT_FLOAT_EQ(c->Data(2, 2), 2044);
    EXPECT_FLOAT_EQ(c->Data(2, 5), 7.5f);
    EXPECT_FLOAT_EQ(c->Data(2, 7), 1);
    EXPECT_FLOAT_EQ(c->Data(2, 8), 0);
}

// Numbers beyond the number range or beyond a single (a damaged file) read
// as 0, as fields without a number do.
TEST(NyClimate, NumbersThatDoNotFitReadAsZero) {
    const std::string huge(400, '9');
    auto c = std::make_unique<NyClimate>();
    EXPECT_NO_THROW(c->ReadClimatRefText("2\t" + huge + "\t" + huge + "\t1" + std::string(45, '0') + "\t12\n"));
    ASSERT_EQ(c->StationNumber, 1);
    EXPECT_FLOAT_EQ(c->Data(1, 1), 0);
    EXPECT_FLOAT_EQ(c->Data(1, 2), 0);
    EXPECT_FLOAT_EQ(c->Data(1, 3), 0);
    EXPECT_FLOAT_EQ(c->Data(1, 4), 12);
    auto wmo = std::make_unique<NyClimate>();
    EXPECT_NO_THROW(wmo->ReadClimatRefText("2\t30000000000\t5\n"));
    EXPECT_EQ(std::get<std::int32_t>(wmo->WMO("v", 1)), 0);  // a float, beyond a Long
    auto e = std::make_unique<NyClimate>();
    EXPECT_NO_THROW(e->ReadEnergyRefText("Gävle\t" + huge + "\t3\nlast\n"));
    EXPECT_EQ(e->EnergyData(1, 2), "0");
    EXPECT_EQ(e->EnergyData(1, 3), "3");
}

TEST(NyClimate, EnergyStationLines) {
    auto c = std::make_unique<NyClimate>();
    c->ReadEnergyRefText("'comment line\nGävle\t12\t\t3.5\t\nab\nLuleå\t1\t2\nlast line is never read\t9\n");
    ASSERT_EQ(c->EnergyStationNr, 2);
    EXPECT_EQ(c->EnergySationName(1), "Gävle");
    EXPECT_EQ(c->EnergyData(1, 1), "0");      // the name field again
    EXPECT_EQ(c->EnergyData(1, 2), "12");
    EXPECT_EQ(c->EnergyData(1, 3), "-999");   // empty between two tabs
    EXPECT_EQ(c->EnergyData(1, 4), "3.5");
    EXPECT_EQ(c->EnergyData(1, 5), "0");      // empty last field
    EXPECT_EQ(c->EnergySationName(2), "Luleå");

    auto one = std::make_unique<NyClimate>();
    one->ReadEnergyRefText("Only\t1\t2");
    EXPECT_EQ(one->EnergyStationNr, 0);
}

TEST(NyClimate, QuantityDescriptions) {
    NyClimate c;
    auto text = [](int n) { return n == 513 ? std::string("Beskrivning") : "T" + std::to_string(n); };
    EXPECT_EQ(std::get<std::string>(c.STdP("s")), "[kPa]");
    EXPECT_EQ(std::get<std::string>(c.WMO("s")), "-");
    EXPECT_EQ(std::get<std::string>(c.STdP("l")), "STdP");
    EXPECT_EQ(std::get<std::string>(c.WMO("l")), "WMO#");
    EXPECT_EQ(std::get<std::string>(c.STdP("L", {}, text)), "T2060");
    EXPECT_EQ(std::get<std::string>(c.WMO("Beskrivning", {}, text)), "T2065");
    EXPECT_FLOAT_EQ(std::get<float>(c.STdP("v")), -999);
    EXPECT_EQ(std::get<std::string>(c.WMO("x")), "");
}

}  // namespace
}  // namespace kd7
