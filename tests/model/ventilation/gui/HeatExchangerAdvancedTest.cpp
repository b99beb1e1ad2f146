// The heat exchanger's detailed settings: the two options' resets, the
// flat line OK stores without the varying efficiency, the duct rows'
// temperature drops against hand figures, and the exhaust temperature
// after the exhaust ducts.
#include "model/ventilation/gui/system/HeatExchangerAdvanced.h"

#include "model/envelope/BuildingInput.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(HeatExchangerAdvanced, WithoutTheVaryingEfficiencyOkStoresAFlatLineThroughMinusTenAndTen) {
    VentilationState v;
    v.Bv_SysHourValue_2(1, 2, 4) = 70;  // nominal
    v.Bv_SysHourValue_2(1, 1, 2) = 60;
    v.Bv_SysHourValue_2(1, 2, 2) = 80;
    v.HxOptionStored(1, 2) = 1;
    HxAdvancedFields f = FillHxAdvanced(v, 1, {});
    EXPECT_EQ(f.vgrad[0], "60");
    EXPECT_EQ(f.vgrad[7], "70");
    SetVariVerk(f, false);
    EXPECT_EQ(f.vgrad[0], "70");
    EXPECT_EQ(f.vgrad[1], "70");
    EXPECT_EQ(f.vgrad[2], "0");
    EXPECT_EQ(f.vgrad[3], "20");
    StoreHxAdvanced(f, v, 1);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(1, 1, 1), -10);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(1, 2, 1), 10);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(1, 1, 2), 70);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(1, 2, 2), 70);
    EXPECT_FLOAT_EQ(v.HxOptionStored(1, 2), 0);
    // User-day type 2 is not touched.
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(2, 1, 1), 0);
}

TEST(HeatExchangerAdvanced, WithoutTheReductionTheThresholdIsMinus99AndTheReductionZero) {
    VentilationState v;
    v.Bv_SysHourValue_2(1, 1, 3) = -5;
    v.Bv_SysHourValue_2(1, 2, 3) = 12;
    v.HxOptionStored(1, 3) = 1;
    HxAdvancedFields f = FillHxAdvanced(v, 1, {});
    EXPECT_EQ(f.vgrad[4], "-5");
    SetDesi(f, false);
    EXPECT_EQ(f.vgrad[4], "-99");
    EXPECT_EQ(f.vgrad[5], "0");
    StoreHxAdvanced(f, v, 1);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(1, 1, 3), -99);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(1, 2, 3), 0);
}

TEST(HeatExchangerAdvanced, EachIncludedDuctRowDropsByItsUaOverTheAirsHeatFlow) {
    HxAdvancedFields f;
    f.test.flow = "1";  // l/s·m², on 100 m²: 121.56 W/K
    f.test.temps = {"-10", "18", "8", "21"};
    f.transIf = {true, false, true, true, true, false};
    f.transVal = {"12.156", "99", "6.078", "24.312", "12.156", "99"};
    f.transTemp[2] = "8";
    const HxDuctDrops d = HxDuctTemperatureDrops(f, 100);
    EXPECT_EQ(d.drop[0], "2.80");  // 28 K × 0.1
    EXPECT_EQ(d.drop[1], "0");     // not included
    EXPECT_FALSE(d.shown[1]);
    EXPECT_EQ(d.drop[2], "0.50");  // (18 − 8) × 0.05
    EXPECT_EQ(d.drop[3], "6.20");  // 31 K × 0.2
    EXPECT_EQ(d.drop[4], "1.30");  // (21 − 8) × 0.1
    EXPECT_EQ(d.supply, "3.30");
    EXPECT_EQ(d.exhaust, "7.50");
    // No flow: every included row shows 0.00.
    f.test.flow = "";
    const HxDuctDrops none = HxDuctTemperatureDrops(f, 100);
    EXPECT_EQ(none.drop[0], "0.00");
    EXPECT_EQ(none.exhaust, "0.00");
}

TEST(HeatExchangerAdvanced, TheExhaustTemperatureLosesOnlyThroughIncludedExhaustDucts) {
    VentilationState v;
    BuildingInput b;
    v.Bv_SysLossTable(1, 2, 1) = 20;  // X
    v.Bv_SysHourValue_2(1, 1, 8) = 12.156f;
    v.HxOptionStored(1, 8) = 1;
    // Duct transmission off: X as it is.
    EXPECT_DOUBLE_EQ(Calc_ExhausteTemp(v, b, 1, 100, -10, 1), 20);
    v.Bv_SysHourValue_2(1, 2, 5) = 1;
    // Tm = 20/2 + 1 = 11; 100 l/s is 121.56 W/K: 20 − 21 × 0.1.
    EXPECT_NEAR(Calc_ExhausteTemp(v, b, 1, 100, -10, 1), 17.9, 1e-5);
}

TEST(HeatExchangerAdvanced, TickingAdvancedStartsTheTypeFromNothing) {
    VentilationState v;
    for (int k = 1; k <= 10; ++k) v.HxOptionStored(1, k) = 1;
    v.Bv_SysHourValue_2(1, 2, 4) = 75;
    v.Bv_SysHourValue_2(2, 2, 4) = 55;
    ClearHxAdvanced(v, 1);
    for (int k = 1; k <= 10; ++k) EXPECT_FLOAT_EQ(v.HxOptionStored(1, k), 0);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(1, 2, 4), 0);
    EXPECT_FLOAT_EQ(v.Bv_SysHourValue_2(2, 2, 4), 55);
}

}  // namespace
}  // namespace kd7
