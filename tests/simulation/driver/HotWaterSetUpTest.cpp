#include "simulation/driver/HotWaterSetUp.h"
#include "simulation/yearloop/ClassStepHelpers.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

DynArray<std::int16_t, 2> MonthHours() { return DynArray<std::int16_t, 2>{{{{0, 12}, {-100, 101}}}}; }

TEST(HotWaterSetUp, WholeYearPowerWhereTheClassOccurs) {
    LoadState l;
    l.QVV.Ene(0) = 8.765f;  // kWh/m² over 8765 h: 1 W/m²
    l.QVV.Ene(1) = 3.65f;
    l.QVV.Ene(2) = 5.115f;
    l.HotWaterModel.HeatToBuildingShare = 40;
    RunState r;
    for (int t = -100; t <= 100; ++t) r.Kv_ClimateClassHours(0, t) = 1;
    for (int k = 0; k <= 2; ++k) r.Kv_ClassShare(k, 4) = 2.0f;
    auto hours = MonthHours();
    for (int m = 1; m <= 12; ++m) hours(m, 4) = 10;
    HotWaterSetUp(l, hours, false, r);
    for (int k = 0; k <= 2; ++k) {
        EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(k, 0, 4), 1.0f) << k;
        EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(k, 7, 4), 1.0f);
        EXPECT_FLOAT_EQ(r.Lv_HotWaterHeatToHouse(k, 3, 4), 0.4f);
        EXPECT_EQ(r.Lv_HotWaterPower(k, 0, 5), 0.0f);  // a class that does not occur
    }
    EXPECT_FLOAT_EQ(r.Lv_MonthMeanTemp(1), 4.0f);
}

TEST(HotWaterSetUp, MonthByMonthFitsTheProfileLine) {
    LoadState l;
    l.Bl_HotWaterRealYear = 1;
    l.QVV.Ene(0) = 8.76f;
    l.HotWaterModel.HeatToBuildingShare = 100;
    // Month m lies wholly in class 4m; the profile is 10 + 0.5 × class.
    auto hours = MonthHours();
    RunState r;
    for (int m = 1; m <= 12; ++m) {
        hours(m, 4 * m) = 100;
        r.Kv_ClimateClassHours(0, 4 * m) = 1;
        l.Kv_ColdWaterTempMonth[static_cast<std::size_t>(m)] = 10.0f + 0.5f * static_cast<float>(4 * m);
    }
    HotWaterSetUp(l, hours, true, r);
    EXPECT_NEAR(r.Lv_HotWaterFitA, 10.0f, 1e-3f);
    EXPECT_NEAR(r.Lv_HotWaterFitB, 0.5f, 1e-4f);
    EXPECT_NEAR(HotWaterTempFactor(r, 20), 20.0f, 1e-3f);
    EXPECT_NEAR(HotWaterTempFactor(r, -50), 12.0f, 1e-3f);  // held at the coldest month's mean
    EXPECT_NEAR(HotWaterTempFactor(r, 100), 34.0f, 1e-3f);  // and at the warmest
    EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(0, 5, 8), 1.0f);
    EXPECT_FLOAT_EQ(r.Lv_HotWaterPower(0, 0, 8), 1.0f);
    EXPECT_FLOAT_EQ(r.Lv_HotWaterHeatToHouse(0, 5, 8), 1.0f);
    EXPECT_EQ(r.Lv_HotWaterPower(0, 5, 9), 0.0f);

    // Without the monthly option the profile line is not renewed.
    RunState plain;
    l.Bl_HotWaterRealYear = 0;
    HotWaterSetUp(l, hours, true, plain);
    EXPECT_EQ(plain.Lv_HotWaterFitB, 0.0f);
}

TEST(HotWaterSetUp, EqualMonthMeansAreReported) {
    LoadState l;
    auto hours = MonthHours();
    RunState r;
    r.Kv_ClimateClassHours(0, 0) = 1;
    for (int m = 1; m <= 12; ++m) hours(m, 0) = 10;
    EXPECT_THROW(FitHotWaterTempProfile(l, (MonthMeanClassTemperatures(hours, r), r)), KD7Error);
}

}  // namespace
}  // namespace kd7
