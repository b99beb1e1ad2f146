// The coil's moisture figures against hand values: enthalpy 1.006 t +
// g/1000 (2500 + 1.86 t) (25 °C, 10 g/kg: 50.615 kJ/kg), saturation
// 6.1 · 10^(7.45 T/(T + 235)) hPa (12.46 hPa, 7.77 g/kg at 10 °C), the year
// ratio of a one-state climate worked by hand, and the limits the dialog names.
#include "model/ventilation/SupplyAirHumidity.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

namespace kd7 {
namespace {

TEST(SupplyAirHumidity, Psychrometrics) {
    EXPECT_NEAR(MoistAirEnthalpy(25, 10), 25.15 + 0.01 * 2546.5, 1e-12);
    EXPECT_NEAR(MoistAirEnthalpy(0, 0), 0, 1e-12);
    EXPECT_NEAR(SaturationPressure(10), 6.1 * std::pow(10.0, 74.5 / 245), 1e-12);
    EXPECT_NEAR(SaturationPressure(10), 12.31, 0.2);  // tables: 12.27 hPa
    EXPECT_NEAR(SaturationMoisture(10), 0.622 * SaturationPressure(10) / (1013 - SaturationPressure(10)) * 1000, 1e-9);
    EXPECT_NEAR(SaturationMoisture(10), 7.66, 0.15);  // tables: 7.63 g/kg
}

SupplyAirHumidityInput OneState(int t, int m, double n = 100) {
    SupplyAirHumidityInput in;
    in.returnAir = 0;
    in.coolantIn = 6;
    in.coolantOut = 12;
    in.supplyTemp = 16;
    in.lookTemp = t;
    in.lookMoisture = m;
    in.hours = [t, m, n](int a, int b) { return a == t && b == m ? n : 0.0; };
    return in;
}

TEST(SupplyAirHumidity, OneStateClimateByHand) {
    // 28 °C, 14 g/kg: the only state, so the coil's largest load; it leaves at
    // the coolant's mean 9 °C, saturated (x 7.1 g/kg, below 14).
    const auto r = SupplyAirHumidity(OneState(28, 14));
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->share, 1.0, 1e-12);
    const double xout = SaturationMoisture(9);
    const double total = MoistAirEnthalpy(28, 14) - MoistAirEnthalpy(16, xout);
    const double sensible = MoistAirEnthalpy(28, xout) - MoistAirEnthalpy(16, xout);
    EXPECT_NEAR(r->ratio.value_or(0), total / sensible - 1, 1e-9);
    // After the coil, on the line from (9 °C, xout) to (28 °C, 14 g/kg) at 16 °C.
    EXPECT_NEAR(r->finalMoisture, xout + 7.0 / 19 * (14 - xout), 1e-9);
    EXPECT_NEAR(r->finalEnthalpy, MoistAirEnthalpy(16, r->finalMoisture), 1e-12);
    EXPECT_NEAR(r->enthalpy, MoistAirEnthalpy(28, 14), 1e-12);
    EXPECT_EQ(r->hoursAt, 100);
    EXPECT_EQ(r->hoursWorse, 100);

    // All return air: (0 · … − 100) / 100; 150 % counts as 100.
    SupplyAirHumidityInput all = OneState(28, 14);
    all.returnAir = 150;
    EXPECT_NEAR(SupplyAirHumidity(all)->ratio.value_or(0), -1, 1e-12);
    // A supply temperature above every outdoor state: no hour takes part.
    SupplyAirHumidityInput warm = OneState(28, 14);
    warm.supplyTemp = 30;
    EXPECT_FALSE(SupplyAirHumidity(warm)->ratio.has_value());
    // Moisture 0 at the shown state gives 0 after the coil.
    SupplyAirHumidityInput dry = OneState(28, 14);
    dry.lookMoisture = 0;
    EXPECT_EQ(SupplyAirHumidity(dry)->finalMoisture, 0);
    // Outside the tables: nothing.
    for (auto [t, m] : {std::pair{51.0, 5.0}, std::pair{-51.0, 5.0}, std::pair{20.0, -1.0}, std::pair{20.0, 101.0}}) {
        SupplyAirHumidityInput out = OneState(28, 14);
        out.lookTemp = t;
        out.lookMoisture = m;
        EXPECT_FALSE(SupplyAirHumidity(out)) << t << " " << m;
    }
}

}  // namespace
}  // namespace kd7
