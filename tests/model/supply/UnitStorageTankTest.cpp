// The heat-pump operation test through a storage volume: the volume and
// heat capacity, the quick answers, the cycle of a heat pump against a hand
// energy balance, the cut at the highest stop temperature and a pump too
// small for its circuit.
#include "model/supply/UnitStorageTank.h"

#include "RecordingSurface.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kd7 {
namespace {

struct TestWindow : HeatPumpTestView {
    std::map<int, std::string> boxes;
    bool running = true;
    int yields = 0;
    void SetEnergyneed(int box, std::string_view text) override { boxes[box] = std::string(text); }
    bool Running() const override { return running; }
    void Yield() override { ++yields; }
};

struct CurveSurface : test::RecordingSurface {
    int polylines = 0;
    double lastX = 0;
    void polyline(std::span<const SurfacePoint> p) override {
        ++polylines;
        if (!p.empty()) lastX = p.back().x;
    }
};

// A heat pump with a constant COP of 3 and the volume given per kW.
PrimärEnergiUnits Pump() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.OutdoorTempLow = -20;
    u.OutdoorTempHigh = 20;
    u.SysTempBrineLow = u.SysTempBrineHigh = 0;
    for (int p = 1; p <= 3; ++p) u.SysTempHeatCircLow(p) = u.SysTempHeatCircHigh(p) = 45;
    u.BrineLow = -5;
    u.BrineHigh = 5;
    u.HeatCircLow = 35;
    u.HeatCircHigh = 55;
    u.COPBrineHighHeatCircHigh = u.COPBrineLowHeatCircHigh = u.COPBrineHighHeatCircLow =
        u.COPBrineLowHeatCircLow = 3;
    u.LimitedPowerType = 0;
    u.LimitedPowerTypeData = 3;
    u.DeTemp = 5;
    return u;
}

TEST(StorageTankTest, VolumePerKilowattAndHeatCapacity) {
    PrimärEnergiUnits u = Pump();
    ASSERT_EQ(u.StorageTankVolume(-1), -3);
    u.StorageTankVolume(-3) = 10;
    EXPECT_NEAR(TestStorageVolume(u, 1, -3, 2), 0.06, 1e-7);
    EXPECT_NEAR(TestStorageHeatCapacity(TestStorageVolume(u, 1, -3, 2)), 247.87, 0.005);
    // Given as heat power, the compressor power does not enter.
    u.LimitedPowerType = 1;
    EXPECT_NEAR(TestStorageVolume(u, 1, -3, 2), 0.03, 1e-7);
    // Volumes per part in litres.
    u.StorageTankVolume(-1) = 0;
    u.StorageTankVolume(3) = 300;
    EXPECT_NEAR(TestStorageVolume(u, 3, -3, 2), 0.3, 1e-7);
}

TEST(StorageTankTest, ResultBoxesOfEachColumn) {
    EXPECT_EQ(EnergyneedBox(1, 1, 1), 0);
    EXPECT_EQ(EnergyneedBox(1, 2, 2), 8);
    EXPECT_EQ(EnergyneedBox(2, 3, 9), 53);
    EXPECT_EQ(EnergyneedBox(2, 1, 4), 21);
    EXPECT_THROW(EnergyneedBox(3, 1, 1), RangeError);
}

TEST(StorageTankTest, NoNeedWritesNoFigure) {
    PrimärEnergiUnits u = Pump();
    TestWindow w;
    w.boxes[EnergyneedBox(1, 3, 1)] = "old";
    ScriptedUserDialogs ui;
    EXPECT_EQ(TempIncrease(u, w, ui, 3, 0, 1, 55, -2, -3, 2, 0), 55);
    for (int row = 1; row <= 6; ++row) EXPECT_EQ(w.boxes[EnergyneedBox(1, 3, row)], "") << row;
    EXPECT_FALSE(w.boxes.contains(EnergyneedBox(1, 3, 8)));
}

TEST(StorageTankTest, PumpBelowTheNeedWritesOnlyTheEnergies) {
    PrimärEnergiUnits u = Pump();
    u.IntegradPower = 1500;  // left by an earlier call
    u.IntegradCool = 2500;
    TestWindow w;
    ScriptedUserDialogs ui;
    EXPECT_EQ(TempIncrease(u, w, ui, 1, 0, 2, 45, -2, -3, 1, 4), 45);
    EXPECT_EQ(w.boxes[EnergyneedBox(2, 1, 8)], "1.500");
    EXPECT_EQ(w.boxes[EnergyneedBox(2, 1, 9)], "2.500");
    EXPECT_EQ(w.boxes[EnergyneedBox(2, 1, 1)], "");
}

// A heat pump given no storage volume has nothing to heat: no cycle is run
// (it would divide by a heat capacity of 0), only the energies are written.
TEST(StorageTankTest, NoStorageVolumeRunsNoCycle) {
    PrimärEnergiUnits u = Pump();
    u.StorageTankVolume(-3) = 0;
    u.IntegradPower = 1500;
    u.IntegradCool = 2500;
    TestWindow w;
    ScriptedUserDialogs ui;
    // COP 3 x 2 kW covers the need of 4 kW: no quick answer.
    EXPECT_EQ(TempIncrease(u, w, ui, 1, 0, 1, 45, -2, -3, 2, 4), 0);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(w.yields, 0);
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 1)], "");
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 8)], "1.500");
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 9)], "2.500");
}

TEST(StorageTankTest, RadiatorCycleBalancesItsEnergy) {
    PrimärEnergiUnits u = Pump();
    CurveSurface pic;
    u.mPicW = &pic;
    u.PicWc = RGB(255, 0, 0);
    TestWindow w;
    ScriptedUserDialogs ui;
    // 2 kW compressor × COP 3 = 6 kW heat for a 4 kW circuit at 45 °C.
    const float mean = TempIncrease(u, w, ui, 1, 0, 1, 45, -2, -3, 2, 4);
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_NEAR(mean, 45, 0.35);
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 1)].size(), std::string("45.000").size());
    // The pump runs about 4/6 of the time, so the mean electric power is
    // near 4/3 kW and the effective COP near the COP of 3 (a little below
    // it: the pump runs its dead time without delivering).
    const float electric = std::stof(w.boxes[EnergyneedBox(1, 1, 3)]);
    EXPECT_NEAR(electric, 4.0 / 3.0, 0.15);
    EXPECT_NEAR(std::stof(w.boxes[EnergyneedBox(1, 1, 6)]), 4 / electric, 0.01);
    // Over one cycle from start back to start temperature the heat put in
    // equals the heat drawn, within the last step's overshoot.
    const float W = TestStorageHeatCapacity(0.06f);
    EXPECT_NEAR(u.IntegradPower, u.IntegradCool, W * 0.1);
    EXPECT_NE(w.boxes[EnergyneedBox(1, 1, 2)].find(':'), std::string::npos);
    // The repeated cycle fills the day.
    EXPECT_GT(pic.polylines, 1);
    EXPECT_GT(pic.lastX, 24.0);
}

TEST(StorageTankTest, StopTemperatureIsCutToTheHighest) {
    PrimärEnergiUnits u = Pump();
    for (int p = 1; p <= 3; ++p) u.SysTempHeatCircLow(p) = u.SysTempHeatCircHigh(p) = 64;
    CurveSurface pic;
    u.mPicW = &pic;
    TestWindow w;
    ScriptedUserDialogs ui;
    (void)TempIncrease(u, w, ui, 1, 0, 1, 64, -2, -3, 2, 4);
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 4)], "60.000");  // 65 less the dead band
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 5)], "66.500");  // target + half the band
}

TEST(StorageTankTest, TooSmallPumpIsReported) {
    PrimärEnergiUnits u = Pump();
    u.COPBrineHighHeatCircHigh = u.COPBrineLowHeatCircHigh = u.COPBrineHighHeatCircLow =
        u.COPBrineLowHeatCircLow = 2;
    u.LimitedPowerType = 1;  // the power given is heat power
    TestWindow w;
    ScriptedUserDialogs ui;
    // 1.5 × COP 2 = 3 kW against a circuit drawing about 3.5 kW at its start temperature.
    EXPECT_EQ(TempIncrease(u, w, ui, 1, 0, 1, 45, -2, -3, 1.5f, 4), 45);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "to small pump");
}

TEST(StorageTankTest, HotWaterUsesItsLinearDraw) {
    PrimärEnergiUnits u = Pump();
    for (int p = 1; p <= 3; ++p) u.SysTempHeatCircLow(p) = u.SysTempHeatCircHigh(p) = 55;
    u.mPicW = nullptr;
    TestWindow w;
    w.running = false;  // one pass only
    ScriptedUserDialogs ui;
    EXPECT_EQ(TempIncrease(u, w, ui, 3, 0, 1, 55, -2, -3, 2, 4), 0);  // no picture: the step-3 result
    EXPECT_GT(u.IntegradCool, 0);
    EXPECT_EQ(w.yields, 1);
}

}  // namespace
}  // namespace kd7
