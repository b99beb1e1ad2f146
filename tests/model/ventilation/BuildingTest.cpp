/*
 * Checks a building's indexed tables and its air leakage, a heat conductance in W/K held for each
 * day part and outdoor class. AirLeakage_Calc works out one class and stores it,
 * AirLeakage_CalcAll fills the climate classes -100 to 100, and AirLeakage_Clear zeroes the same
 * range. Classes step by half a degree, so class 10 is 5 °C.
 */
#include "model/ventilation/Building.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

TEST(BuildingTest, TablesKeepTheirBounds) {
    Building b;
    b.IndoorTempMax(5) = 22;
    EXPECT_EQ(b.IndoorTempMax(5), 22);
    EXPECT_EQ(b.IndoorTempMax(6), 0);
    b.IndoorTempMin(5) = 18;
    EXPECT_EQ(b.IndoorTempMin(6), 0);
    EXPECT_THROW(b.LimitTemp_Set(3), RangeError);
    EXPECT_THROW(b.LoadCurv(0, 1, 0), RangeError);
    EXPECT_THROW(b.LoadCurv(7, 1, 0), RangeError);
    EXPECT_THROW(b.AirLeakage_Calc(3, 0, 20), RangeError);
    EXPECT_THROW(b.AirLeakage_Calc(1, 501, 20), RangeError);
    EXPECT_FALSE(b.FNC);
}

TEST(BuildingTest, LeakageConductanceByHand) {
    // 500 m³ at 0.1 air changes an hour: 500 × 0.1 / 3600 × 1215.6 = 16.883 W/K;
    // 20 % more per √K: at 20 °C inside and 5 °C outside (class 10) × (1 + 0.2 × √15).
    Building b;
    b.LeakageVolume = 500;
    b.AirLeakageConst_Fix = 0.1f;
    // 500 × 0.1 is 50 m³ of air an hour; dividing by 3600 makes it m³/s, and 1215.6 J/K per m³
    // turns it into W/K.
    const double base = 500 * 0.1 / 3600 * 1215.6;
    EXPECT_NEAR(b.AirLeakage_Calc(1, 10, 20), base, 1e-3);
    float tout = -30;
    // While the variable share is still 0, an outdoor temperature passed in makes no difference.
    EXPECT_NEAR(b.AirLeakage_Calc(2, 10, 20, &tout), base, 1e-3);
    b.AirLeakageConst_Variab = 20;
    EXPECT_NEAR(b.AirLeakage_Calc(1, 10, 20), base * (1 + 0.2 * std::sqrt(15.0)), 1e-3);
    // The calculation also writes its result to the table, where the latest call replaces the
    // earlier ones.
    EXPECT_NEAR(b.AirLeakage(1, 10), base * (1 + 0.2 * std::sqrt(15.0)), 1e-3);
}

TEST(BuildingTest, AllAndClearCoverTheClimateClassesOnly) {
    Building b;
    b.LeakageVolume = 300;
    b.AirLeakageConst_Fix = 0.2f;
    b.AirLeakageConst_Variab = 10;
    // Only day part 1 gets a set point, yet both parts must come out equal below. At 21 °C, class
    // 42, the root term vanishes and leaves 300 × 0.2 / 3600 × 1215.6 = 20.26 W/K.
    b.LimitTemp_Set(1) = 21;
    // Marker values just outside and well outside the climate classes. They must survive the
    // filling, and the one at 200 the clearing as well.
    b.AirLeakage(1, 200) = 7;
    b.AirLeakage(2, -101) = 8;
    b.AirLeakage_CalcAll();
    for (int j = -100; j <= 100; ++j) {
        ASSERT_EQ(b.AirLeakage(2, j), b.AirLeakage(1, j)) << j;
        ASSERT_GT(b.AirLeakage(1, j), 0) << j;
    }
    EXPECT_EQ(b.AirLeakage(1, 200), 7);
    EXPECT_EQ(b.AirLeakage(2, -101), 8);
    // Smallest at the set point: class 42 is 21 °C.
    EXPECT_NEAR(b.AirLeakage(1, 42), 300 * 0.2 / 3600 * 1215.6, 1e-3);
    b.AirLeakage_Clear();
    EXPECT_EQ(b.AirLeakage(1, 42), 0);
    EXPECT_EQ(b.AirLeakage(2, -100), 0);
    EXPECT_EQ(b.AirLeakage(1, 200), 7);
}

}  // namespace
}  // namespace kd7
