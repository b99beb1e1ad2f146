#include "climate/sun/SolLastSetup.h"

#include "simulation/driver/SolLastData.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

class SolLastSetupTest : public ::testing::Test {
protected:
    SolLastSetupTest() { SolLastData::FillTable(tables.Kl_SolarLoadTable, tables.Kv_SolarMoveFactor); }
    void run(float latitude, float storage, float shade) {
        ClimateTables climate;
        climate.MyClimate.Latitude = latitude;
        BuildingInput building;
        building.Lv_MaxStoreEffekt = storage;
        InternalShadeByDirection shares;
        shares.fill(shade);
        SolLastSetup(tables, climate, building, shares);
    }
    SolarTables tables;
};

// East facade at 55 degrees north, light building, 30 % of the radiation on
// negligible mass. Summer, direct: negligible mass 57 % at 50 and 50 % at
// 60 degrees gives 53.5 %; light 80 and 75 % gives 77.5 %. The day share is
// 0.7 * 0.775 + 0.3 * 0.535 = 0.703. In winter both are 100 %.
TEST_F(SolLastSetupTest, DayShareByHandAtFiftyFiveDegrees) {
    run(55, 200000, 0.3f);
    EXPECT_NEAR(tables.Kv_SolarLoadAtSite(0, 2, 0, 0), 53.5, 1e-4);
    EXPECT_NEAR(tables.Kv_SolarLoadAtSite(0, 2, 0, 1), 77.5, 1e-4);
    EXPECT_NEAR(tables.Kv_SolarDayShare(0, 2, 1), 0.703, 1e-6);
    EXPECT_NEAR(tables.Kv_SolarDayShare(0, 2, 2), 1.0, 1e-6);
    EXPECT_NEAR(tables.Kv_SolarDayShare(0, 2, 0), 0.297, 1e-6);
    // North, summer, diffuse, light: 76 and 72 % give 74 %; negligible mass
    // 83 and 78 % give 80.5 %: 0.7 * 0.74 + 0.3 * 0.805 = 0.7595.
    EXPECT_NEAR(tables.Kv_SolarDayShare(1, 4, 1), 0.7595, 1e-6);
}

TEST_F(SolLastSetupTest, LatitudeEdges) {
    run(80, 200000, 0);  // the 70..80 band, at its top
    EXPECT_FLOAT_EQ(tables.Kv_SolarLoadAtSite(1, 2, 0, 1), 58);
    run(95, 200000, 0);  // beyond the table: the 90 degree value
    EXPECT_FLOAT_EQ(tables.Kv_SolarLoadAtSite(1, 2, 0, 1), 49);
    run(0, 200000, 0.5f);  // at or south of the equator: 1 %
    for (int d = 0; d <= 5; ++d)
        for (int p = 0; p <= 1; ++p) {
            EXPECT_FLOAT_EQ(tables.Kv_SolarLoadAtSite(p, d, 1, 3), 1);
            EXPECT_NEAR(tables.Kv_SolarDayShare(p, d, 1), 0.01, 1e-7);
        }
    run(-10, 5000000, 0);
    EXPECT_FLOAT_EQ(tables.Kv_SolarDayShare(0, 1, 2), 0.5f);
}

// South, summer, direct at 40 degrees: light 96, medium 87, heavy 62 %.
TEST_F(SolLastSetupTest, StorageClassLimits) {
    const struct {
        float storage;
        double share;
    } cases[] = {{299999, 0.96}, {300000, 0.87}, {1250000, 0.87}, {1250001, 0.62}, {4000000, 0.62}, {4000001, 0.5}};
    for (const auto& c : cases) {
        run(40, c.storage, 0);
        EXPECT_NEAR(tables.Kv_SolarDayShare(0, 1, 1), c.share, 1e-6) << c.storage;
    }
    // All radiation on negligible mass: the storage class does not count.
    run(40, 3000000, 1);
    EXPECT_NEAR(tables.Kv_SolarDayShare(0, 1, 1), 0.96, 1e-6);
}

TEST_F(SolLastSetupTest, RoofTakesTheHorizontalValues) {
    run(58, 800000, 0.2f);
    for (int p = 0; p <= 1; ++p) {
        for (int k = 0; k <= 2; ++k) EXPECT_EQ(tables.Kv_SolarDayShare(p, 0, k), tables.Kv_SolarDayShare(p, 5, k));
        for (int s = 0; s <= 3; ++s) EXPECT_EQ(tables.Kv_SolarLoadAtSite(p, 0, 1, s), tables.Kv_SolarLoadAtSite(p, 5, 1, s));
    }
}

TEST_F(SolLastSetupTest, SolarLoadFactorByStorage) {
    const struct {
        float storage;
        float shade;
        int d;
        double factor;
    } cases[] = {
        {50000, 1, 1, 0.1 - 0.05 + 0.75 + 0.08},  // very light, south
        {10, 1, 3, 0.9},                          // limited to 0.9
        {200000, 0.5f, 3, 0.60 + 0.21 * 0.5},     // light, west
        {300000, 0.5f, 2, 0.64 + 0.07 * 0.5},     // medium from 300 000
        {2020000, 1, 4, 0.59 + 0.13},             // heavy up to 2 020 000
        {3000000, 0, 1, 0.66 - 0.03 * 1.5},       // very heavy
        {1e8f, 0, 1, 0.5},                        // not below 0.5
    };
    for (const auto& c : cases) {
        run(58, c.storage, c.shade);
        EXPECT_NEAR(tables.Kv_SolarLoadFactor(c.d), c.factor, 1e-6) << c.storage << " direction " << c.d;
    }
}

}  // namespace
}  // namespace kd7
