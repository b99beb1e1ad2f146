/*
 * Checks how result figures become text: two number formatters first, then the wrappers that add
 * units, prices and the "- - -" placeholder. The expected strings are compared exactly, so
 * spacing, decimals and the exponent form all count.
 */
#include "results/ResultFormat.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct FstrCase {
    double value;
    int step;
    const char* text;
};

// The size sets a base number of decimals and the step adds to it: -0.05 has three, so step 1
// gives "-0.0500". Steps -1 and 4 give an empty text.
TEST(ResultFormat, FstrChoosesDecimalsBySize) {
    const FstrCase cases[] = {
        {0.0005, 0, "0"},        {0.05, 0, "0.050"},     {0.5, 0, "0.50"},      {5, 0, "5.0"},
        {50, 0, "50"},           {1'000'000, 0, "1000000"}, {2'000'000, 0, "2.0E+06"},
        {0.1, 0, "0.10"},        {1, 0, "1.0"},          {10, 0, "10"},         {-0.05, 1, "-0.0500"},
        {0.0005, 3, "0.001"},    {12.345, 2, "12.35"},   {2'500'000, 3, "2.5000E+06"},
        {5, 4, ""},              {5, -1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Fstr(c.value, c.step), c.text) << c.value << " step " << c.step;
    EXPECT_EQ(Fstr(5, 0, ','), "5,0");
}

// The step gives 12.345 a decimal but leaves 1234567 whole, and 2e12 is written with an exponent
// instead of groups.
TEST(ResultFormat, FstrKrGroupsThreeDigits) {
    const FstrCase cases[] = {
        {0.004, 3, "0"},           {12.345, 1, "12.3"},          {1'234'567, 2, "1 234 567"},
        {-45'678, 0, "-45 678"},   {2e12, 0, "2.0E+12"},         {999, 0, "999"},
        {1000, 3, "1 000"},        {987'654'321'098, 0, "987 654 321 098"}, {12.5, 7, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FstrKr(c.value, c.step), c.text) << c.value << " step " << c.step;
}

TEST(ResultFormat, HeatProductionWrappers) {
    EXPECT_EQ(AFstr(0, 15), "- - -");
    EXPECT_EQ(AFstr(12, 12), "12 kWh");
    EXPECT_EQ(AFstr(12, 15), "12 (15) kWh");
    EXPECT_EQ(AFstrM2(12, 15), "12.0 (15.0) kWh/m²");
    EXPECT_EQ(DFstr(0, 0), "- - -");
    // The second figure loses its sign, and a zero first figure becomes dashes without hiding the
    // second.
    EXPECT_EQ(DFstr(0, -30), "- - - (30) kWh");
    EXPECT_EQ(DFstr(40, -30), "40 (30) kWh");
    EXPECT_EQ(DFstr(40, 40), "40 kWh");
    EXPECT_EQ(CO2Fstr(1000, false), "1000 kg co²");
    EXPECT_EQ(CO2Fstr(1500, false), "1.50 ton co²");
    EXPECT_EQ(CO2Fstr(1500, true), "1.50 ton co²/m²");
    EXPECT_EQ(CO2Fstr(0, true), "- - -");
    EXPECT_EQ(BFstr(250, "m3", "Gas"), "250 m3 Gas");
    EXPECT_EQ(BFstrM2(2.5, "m3", "Gas"), "2.50 m3 Gas/m²");
    // 12 345 kWh at 0.8 kr/kWh
    EXPECT_EQ(CFstr(12'345, 0.8), "9 876 kr");
    EXPECT_EQ(CFstrM2(10, 0.85), "8.5 kr/m²");
    EXPECT_EQ(CFstr(0, 1), "- - -");
}

}  // namespace
}  // namespace kd7
