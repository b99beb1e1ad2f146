/*
 * Checks the conversion of results per m² into a chosen energy or power unit, and the texts that
 * name those units. The unit code decides both the prefix and whether the floor area is multiplied
 * in. A code given in the call goes before the one in the settings.
 */
#include "results/ResultUnits.h"

#include <gtest/gtest.h>

using namespace kd7;

TEST(ResultUnits, ValuesInEveryEnergyAndPowerUnit) {
    ResultUnits u;
    u.Bv_Totalyta = 600;
    // Codes 0 to 3 stay per m² and 4 to 7 cover the whole area: code 5 gives 150 × 600 / 1000 =
    // 90. A code between two units, such as 1.5, gives 0.
    struct { double code; float expect; } energy[] = {
        {0, 150}, {1, 0.15f}, {2, 150e-6f}, {3, 150e-9f}, {4, 90000}, {5, 90}, {6, 0.09f}, {7, 90e-6f},
        {1.0, 0.15f}, {8, 0}, {-1, 0}, {1.5, 0},
    };
    for (const auto& c : energy) EXPECT_FLOAT_EQ(EnergyInUnit(u, 150, c.code), c.expect) << c.code;
    // Power has only two units per m², so the whole area starts at code 2, not 4; energy and power
    // codes are not interchangeable.
    struct { double code; float expect; } power[] = {
        {0, 150}, {1, 0.15f}, {2, 90000}, {3, 90}, {4, 0.09f}, {5, 90e-6f}, {6, 0},
    };
    for (const auto& c : power) EXPECT_FLOAT_EQ(PowerInUnit(u, 150, c.code), c.expect) << c.code;
    EXPECT_EQ(EnergyInUnit(u, 0.1, 0), 0.1f);  // narrowed to single precision
}

TEST(ResultUnits, TheSettingAppliesWhereNoUnitIsNamed) {
    ResultUnits u;
    u.Bv_Totalyta = 600;
    u.StaplesPropESort = 5;
    u.StaplesPropPSort = 3;
    EXPECT_FLOAT_EQ(EnergyInUnit(u, 150), 90);
    EXPECT_FLOAT_EQ(PowerInUnit(u, 150), 90);
    EXPECT_EQ(EnergyUnitText(u), "kWh/Year");
    EXPECT_FLOAT_EQ(EnergyInUnit(u, 150, 1), 0.15f);
    u.StaplesPropESort = 1;
    EXPECT_FLOAT_EQ(EnergyInUnit(u, 150), 0.15f);
    u.Bv_Totalyta = 300;  // the area of the moment
    EXPECT_FLOAT_EQ(EnergyInUnit(u, 150, 5), 45);
}

TEST(ResultUnits, UnitTextsPerM2MarksAndPriceUnits) {
    ResultUnits u;
    EXPECT_EQ(EnergyUnitText(u, 1), "kWh/m²,Year");
    u.Ps_YearWord = "år";
    EXPECT_EQ(EnergyUnitText(u, 3), "GWh/m²,år");
    EXPECT_EQ(EnergyUnitText(u, 6), "MWh/år");
    EXPECT_EQ(EnergyUnitText(u, 8), "???");
    EXPECT_EQ(PowerUnitText(u, 1), "kW/m²");
    EXPECT_EQ(PowerUnitText(u, 5), "GW");
    EXPECT_EQ(PowerUnitText(u, 6), "???");
    EXPECT_EQ(EnergyPerM2Text(u, "Energi", 2), "Energi/m²");
    EXPECT_EQ(EnergyPerM2Text(u, "Energi", 4), "Energi");
    EXPECT_EQ(EnergyPerM2Text(u, "Energi", 8), "Energi/???");
    EXPECT_EQ(PowerPerM2Text(u, "Effekt", 1), "Effekt/m²");
    EXPECT_EQ(PowerPerM2Text(u, "Effekt", 2), "Effekt");
    EXPECT_EQ(PowerPerM2Text(u, "Effekt", 6), "Effekt/???");
    // A price is per amount of energy, so codes 0 and 4 give the same text, without m².
    EXPECT_EQ(EnergyCostUnitText(u, "Pris", 0), "Pris/Wh");
    EXPECT_EQ(EnergyCostUnitText(u, "Pris", 4), "Pris/Wh");
    EXPECT_EQ(EnergyCostUnitText(u, "Pris", 1), "Pris/kWh");
    EXPECT_EQ(EnergyCostUnitText(u, "Pris", 8), "Pris/???");
    EXPECT_EQ(PowerCostUnitText(u, "Pris", 1), "Pris/kW");
    EXPECT_EQ(PowerCostUnitText(u, "Pris", 3), "Pris/kW");
    EXPECT_EQ(PowerCostUnitText(u, "Pris", 6), "Pris/???");
}
