// The heat pump's on/off cycle, second by second, against the closed-form
// solution of a water volume heated at a constant power and drawn from in
// proportion to its temperature, and against the energy balance of the volume.
#include "model/supply/HeatPumpCycle.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

// COP 3 everywhere; 200 litres of hot-water circuit; no dead time.
PrimärEnergiUnits FlatPump(float litres, float deadTime) {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.OutdoorTempLow = -20, u.OutdoorTempHigh = 20;
    u.BrineLow = -5, u.BrineHigh = 5;
    u.HeatCircLow = 30, u.HeatCircHigh = 60;
    u.COPBrineLowHeatCircLow = u.COPBrineHighHeatCircLow = 3;
    u.COPBrineLowHeatCircHigh = u.COPBrineHighHeatCircHigh = 3;
    u.StorageTankVolume(-1) = 0;
    for (int p = 1; p <= 3; ++p) u.StorageTankVolume(p) = litres;
    u.DeTemp = 5;
    u.DeadTime = deadTime;
    u.MaxTempHP = 65;
    return u;
}

TEST(HeatPumpCycle, HotWaterCycleFollowsTheClosedFormAndTheEnergyBalance) {
    const PrimärEnergiUnits u = FlatPump(200, 0);
    HeatPumpCycleInput in;
    in.Part = 3;
    in.Target = 50;
    in.CompressorPower = 2;  // 6 kW of heat
    in.Need = 3;             // kW at 50 °C, drawn in proportion to T − 8
    const HeatPumpCycleResult r = RunHeatPumpCycle(u, in);
    ASSERT_EQ(r.outcome, HeatPumpCycleResult::Outcome::Done);
    const double W = 4131.24609375 * 0.2;  // kJ/K
    const double a = 3.0 / (50 - 8 + 1e-5);  // kW/K
    const double H = 6, Ts = r.StartTemp, Tp = r.StopTemp;
    EXPECT_NEAR(Tp - Ts, 5, 1e-4);
    // dT/dt = (H − a(T − 8)) / W while running, −a(T − 8) / W while off.
    const double heating = W / a * std::log((H - a * (Ts - 8)) / (H - a * (Tp - 8)));
    const double cooling = W / a * std::log((Tp - 8) / (Ts - 8));
    EXPECT_NEAR(r.RunSeconds, heating, 0.01 * heating + 3);
    EXPECT_NEAR(r.CycleSeconds - r.RunSeconds, cooling, 0.01 * cooling + 3);
    // The mean meets the wanted temperature within the band's last move.
    EXPECT_NEAR(r.MeanTemp, 50, 0.35);
    // Over one cycle the volume ends where it started: in equals out.
    EXPECT_NEAR(r.EnergyIn, r.EnergyOut, W * 0.2 / 3600 + 1e-3);
    EXPECT_NEAR(r.EnergyIn, H * r.RunSeconds / 3600.0, 1e-3 * r.EnergyIn);
    EXPECT_NEAR(r.Utilisation, static_cast<double>(r.RunSeconds) / r.CycleSeconds, 1e-6);
    // The heat delivered over the cycle is about the need: H × share ≈ mean draw.
    EXPECT_NEAR(H * r.Utilisation, a * (r.MeanTemp - 8), 0.05);
    EXPECT_EQ(static_cast<int>(r.Temps.size()), r.CycleSeconds);
    EXPECT_EQ(HeatPumpCycleResult::Clock(3725), "01:02:05");
    EXPECT_EQ(HeatPumpCycleResult::Number(1.25f, ","), "1,250");
}

TEST(HeatPumpCycle, CasesThatDoNotRunAndAStop) {
    struct Case {
        const char* what;
        float litres, compressor, need;
        HeatPumpCycleResult::Outcome outcome;
    };
    using O = HeatPumpCycleResult::Outcome;
    const Case cases[] = {
        {"no need", 200, 2, 0, O::NoNeed},
        {"no volume", 0, 2, 3, O::NoVolume},
        {"pump too small for the need", 200, 0.5f, 3, O::TooSmall},
        {"radiators with power to spare", 200, 2, 3, O::Done},
    };
    for (const Case& c : cases) {
        HeatPumpCycleInput in;
        in.Part = 1;
        in.Target = 45;
        in.CompressorPower = c.compressor;
        in.Need = c.need;
        EXPECT_EQ(RunHeatPumpCycle(FlatPump(c.litres, 30), in).outcome, c.outcome) << c.what;
    }
    // The running flag cleared: the pass ends and no further pass starts.
    HeatPumpCycleInput in;
    in.Part = 1, in.Target = 45, in.CompressorPower = 2, in.Need = 3;
    int passes = 0;
    const HeatPumpCycleResult r = RunHeatPumpCycle(FlatPump(200, 30), in, [] { return false; }, [&](int) { ++passes; });
    EXPECT_EQ(r.outcome, O::Stopped);
    EXPECT_EQ(passes, 1);
}

}  // namespace
}  // namespace kd7
