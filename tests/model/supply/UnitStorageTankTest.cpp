// The heat-pump operation test through a storage volume: the volume and
// heat capacity, the quick answers, the cycle of a heat pump against a hand
// energy balance and the closed-form solution of a hot-water volume, the cut
// at the highest stop temperature and a pump too small for its circuit.
#include "model/supply/UnitStorageTank.h"

#include "RecordingSurface.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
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
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(w.boxes[EnergyneedBox(1, 3, row)], "") << row;
}

// The sums an earlier circuit's cycle left in the unit are not this
// circuit's energies: where no cycle runs they read "–".
TEST(StorageTankTest, PumpBelowTheNeedShowsNoEnergies) {
    PrimärEnergiUnits u = Pump();
    u.IntegradPower = 1500;  // left by an earlier call
    u.IntegradCool = 2500;
    TestWindow w;
    ScriptedUserDialogs ui;
    EXPECT_EQ(TempIncrease(u, w, ui, 1, 0, 2, 45, -2, -3, 1, 4), 45);
    EXPECT_EQ(w.boxes[EnergyneedBox(2, 1, 8)], "–");
    EXPECT_EQ(w.boxes[EnergyneedBox(2, 1, 9)], "–");
    EXPECT_EQ(w.boxes[EnergyneedBox(2, 1, 1)], "");
    EXPECT_TRUE(ui.said().empty());
}

// A heat pump given no storage volume has nothing to heat: no cycle is run
// (it would divide by a heat capacity of 0) and no energies are shown.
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
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 8)], "–");
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 9)], "–");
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
    EXPECT_EQ(ui.messages()[0], "För liten värmepump");
    // Stopped in its first pass: rows 1..6 empty but the pass, no energies.
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 4)], "1");
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 1)], "");
    EXPECT_EQ(w.boxes[EnergyneedBox(1, 1, 8)], "");
}

int Seconds(const std::string& clock) {
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6, 2));
}

// A hot-water volume of 200 litres heated at a constant 6 kW (COP 3 × 2 kW)
// and drawn from in proportion to T − 8: dT/dt = (H − a(T − 8)) / W while
// running, −a(T − 8) / W while off, a = 3 kW / 42 K. The running and cycle
// times follow the closed form, the energies in and out are each the
// volume's heat over the band (W × 5 K), and the mean electric power in
// row 3 is what the mean draw asks of a COP of 3.
TEST(StorageTankTest, HotWaterCycleFollowsTheClosedForm) {
    PrimärEnergiUnits u = Pump();
    for (int p = 1; p <= 3; ++p) u.SysTempHeatCircLow(p) = u.SysTempHeatCircHigh(p) = 50;
    u.StorageTankVolume(-1) = 0;
    u.StorageTankVolume(3) = 200;
    u.DeadTime = 0;
    test::RecordingSurface pic;
    u.mPicW = &pic;
    struct CommaWindow : TestWindow {
        char DecimalSign() const override { return ','; }
    } w;
    ScriptedUserDialogs ui;
    const float mean = TempIncrease(u, w, ui, 3, 0, 1, 50, -2, -3, 2, 3);
    ASSERT_TRUE(ui.said().empty());
    const auto figure = [&](int row) {
        std::string t = w.boxes[EnergyneedBox(1, 3, row)];
        EXPECT_NE(t.find(','), std::string::npos) << row << ": " << t;
        for (char& c : t)
            if (c == ',') c = '.';
        return std::stod(t);
    };
    const double W = 4131.246 * 0.2, a = 3.0 / (50 - 8 + 1e-5), H = 6;
    const double Ts = figure(4), Tp = figure(5);
    EXPECT_NEAR(Tp - Ts, 5, 1e-3);
    EXPECT_NEAR(mean, 50, 0.35);
    EXPECT_NEAR(figure(1), mean, 5e-4);
    const int run = Seconds(w.boxes[EnergyneedBox(1, 3, 2)]);
    const int cycle = Seconds(w.boxes[EnergyneedBox(1, 3, 7)]);
    const double heating = W / a * std::log((H - a * (Ts - 8)) / (H - a * (Tp - 8)));
    const double cooling = W / a * std::log((Tp - 8) / (Ts - 8));
    EXPECT_NEAR(run, heating, 0.01 * heating + 3);
    EXPECT_NEAR(cycle - run, cooling, 0.01 * cooling + 3);
    // Row 3: 2 kW × the share running; the heat it gives, × 3, meets the mean draw.
    EXPECT_NEAR(figure(3), 2.0 * run / cycle, 5e-4);
    EXPECT_NEAR(3 * figure(3), a * (mean - 8), 0.02);
    EXPECT_NEAR(figure(6), 3 / figure(3), 2e-3);
    // Rows 8 and 9 in MJ: W × 5 K = 4.131 MJ each, within a step's overshoot.
    EXPECT_NEAR(figure(8), W * 5 / 1000, 0.015);
    EXPECT_NEAR(figure(9), W * 5 / 1000, 0.015);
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
