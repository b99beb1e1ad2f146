// The heat pump's COP from source and sink temperatures, checked against
// hand calculations and the Carnot relation.
#include "model/supply/PrimarEnergiUnits.h"
#include "model/supply/PrimEnergyData.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace kd7;

namespace {

// A brine heat pump: source -5..+15 °C, heat circuit 20..60 °C; COP 5 at
// (+15, 20), 2 at (-5, 60), 4 at (-5, 20), 3 at (+15, 60). Source
// temperature 0 °C at -20 °C outdoors, 10 °C at +20 °C; radiators 55/25 °C,
// coil 40/20 °C, hot water 55 °C.
PrimärEnergiUnits BrinePump() {
    PrimärEnergiUnits u;
    u.Heater_TypeNr = 2;
    u.OutdoorTempMin = -30;
    u.OutdoorTempMax = 30;
    u.OutdoorTempLow = -20;
    u.OutdoorTempHigh = 20;
    u.SysTempBrineLow = 0;
    u.SysTempBrineHigh = 10;
    u.BrineLow = -5;
    u.BrineHigh = 15;
    u.BrineLowLimit = -10;
    u.BrineHighLimit = 20;
    u.HeatCircLow = 20;
    u.HeatCircHigh = 60;
    u.HeatCircLowLimit = 20;
    u.HeatCircHighLimit = 60;
    u.COPBrineLowHeatCircLow = 4;
    u.COPBrineHighHeatCircLow = 5;
    u.COPBrineLowHeatCircHigh = 2;
    u.COPBrineHighHeatCircHigh = 3;
    const float low[] = {55, 40, 55}, high[] = {25, 20, 55};
    for (int p = 1; p <= 3; ++p) {
        u.SysTempHeatCircLow(p) = low[p - 1];
        u.SysTempHeatCircHigh(p) = high[p - 1];
    }
    return u;
}

HeatDemand Need(float v) {
    HeatDemand q;
    q.fill(v);
    return q;
}

}  // namespace

TEST(HeatPumpCop, CarnotEfficiencyFactor) {
    PrimärEnergiUnits u;
    u.POwerR(3) = 35;  // sink
    u.POwerR(5) = 0;   // source
    u.POwerR(7) = 5;   // smallest lift
    u.SEffi = 3.5f;
    EXPECT_NEAR(u.GetHeatPumpDft(), 3.5 / (308.0 / 35.0), 1e-6);
    EXPECT_NEAR(u.GetHeatPumpDft(), 0.3977f, 5e-5);
    EXPECT_FLOAT_EQ(u.POwerR(11), u.GetHeatPumpDft());
    // At the rating point the model gives SEffi back.
    u.POwerR(4) = 35;
    u.POwerR(6) = 0;
    u.POwerR(9) = -10;
    u.POwerR(10) = 10;
    EXPECT_NEAR(u.GetHeatPumpVF(0), 3.5f, 1e-5);
    // A lift below the smallest one counts as the smallest.
    u.POwerR(3) = 2;
    u.GetHeatPumpDft();
    EXPECT_NEAR(u.POwerR(11), 3.5 / (275.0 / 5.0), 1e-6);
}

// Mode 0 by hand at 0 °C outdoors: source 5 °C, midway between -5 and 15,
// so the COP lines are 4.5 (20 °C) and 2.5 (60 °C); radiators at 40 °C give
// 3.5, the coil at 30 °C 4.0, hot water at 55 °C 2.75.
TEST(HeatPumpCop, ModeZeroByHand) {
    PrimärEnergiUnits u = BrinePump();
    PrimEnergyData base;
    base.Fuels.reset(1, 3);
    base.Fuels.Unit(3).SetRaw(8, "0.04");
    base.Fuels.Unit(2).SetRaw(8, "0.01");
    UnitRunContext ctx;
    ctx.BaseData = &base;
    FixedArray<float, Dim<-100, 100>> brine{};
    ctx.BrineTempByClass = &brine;
    u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(1));
    EXPECT_FLOAT_EQ(u.BrineTemp, 5);
    EXPECT_FLOAT_EQ(brine(0), 5);
    EXPECT_FLOAT_EQ(u.HeatCircTempMinCOPRes, 4.5f);
    EXPECT_FLOAT_EQ(u.HeatCircTempMaxCOPRes, 2.5f);
    for (int d = 1; d <= 2; ++d) {
        EXPECT_FLOAT_EQ(u.COPResAll(d, 1), 3.5f);
        EXPECT_FLOAT_EQ(u.COPResAll(d, 2), 4.0f);
        EXPECT_FLOAT_EQ(u.COPResAll(d, 3), 2.75f);
        EXPECT_FLOAT_EQ(u.ElectricPowerLimit(d), 1e25f);
    }
    // Electricity's factor, not district cooling's.
    EXPECT_FLOAT_EQ(u.FuelCO2, 0.04f);

    // Below the lowest outdoor temperature: COP 0, nothing else changes.
    u.OutdoorTempMin = 1;
    u.FuelCO2 = 7;
    u.ElectricPowerLimit(1) = 3;
    u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(1));
    EXPECT_FLOAT_EQ(u.COPResAll(1, 1), 0);
    EXPECT_FLOAT_EQ(u.FuelCO2, 7);
    EXPECT_FLOAT_EQ(u.BrineTemp, 5);
    EXPECT_FLOAT_EQ(u.ElectricPowerLimit(1), 3);
}

// The heat-circuit limit takes values up to 0.05 beyond it.
TEST(HeatPumpCop, ModeZeroToleranceAtTheLimits) {
    struct Case {
        float supply;
        bool runs;
    };
    const Case cases[] = {{19.95f, true}, {19.94f, false}, {60.05f, true}, {60.06f, false}, {40, true}};
    for (const Case& c : cases) {
        PrimärEnergiUnits u = BrinePump();
        u.SysTempHeatCircLow(1) = u.SysTempHeatCircHigh(1) = c.supply;
        UnitRunContext ctx;
        u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(1));
        EXPECT_EQ(u.COPResAll(1, 1) > 0, c.runs) << c.supply;
    }
    // The same for the source: 5 °C source with the limits just around it.
    for (float lowLimit : {5.05f, 5.06f}) {
        PrimärEnergiUnits u = BrinePump();
        u.BrineLowLimit = lowLimit;
        UnitRunContext ctx;
        u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(1));
        EXPECT_EQ(u.COPResAll(1, 1) > 0, lowLimit < 5.055f) << lowLimit;
    }
}

// Over the source temperature the COP rises, over the sink temperature it falls.
TEST(HeatPumpCop, CopRisesWithTheSourceAndFallsWithTheSink) {
    PrimärEnergiUnits u = BrinePump();
    UnitRunContext ctx;
    DayPartClassTable temps{};
    ctx.ClassTempTable = &temps;
    float previous = 0;
    for (int t = -20; t <= 40; t += 4) {  // source -5..10 °C, inside the COP points
        temps(1, t) = temps(2, t) = 0;  // the same sink for every class
        u.SysTempBrineLow = u.SysTempBrineHigh = t / 4.0f;  // only the source moves
        u.CalcHeatPumpCOPAll(ctx, 0, t, Need(1));
        for (int p = 1; p <= 3; ++p) EXPECT_GT(u.COPResAll(1, p), 0) << t;
        EXPECT_GT(u.COPResAll(1, 1), previous) << "source " << t / 4.0f;
        EXPECT_GT(u.COPResAll(1, 2), u.COPResAll(1, 1));  // the coil's 30 °C against the radiators' 40 °C
        previous = u.COPResAll(1, 1);
    }
    // Sinks at 20, 30, ... 60 °C at one source temperature: falling.
    float last = 1e9f;
    for (float sink = 20; sink <= 60; sink += 10) {
        PrimärEnergiUnits v = BrinePump();
        v.SysTempHeatCircLow(1) = v.SysTempHeatCircHigh(1) = sink;
        v.CalcHeatPumpCOPAll(ctx, 0, 0, Need(1));
        EXPECT_LT(v.COPResAll(1, 1), last) << sink;
        last = v.COPResAll(1, 1);
    }
}

// Mode 1: the COP follows the delivered power (4.5 at 20 kW, 2.5 at 60 kW at
// a 5 °C source); with a limited source the power is what the source allows.
TEST(HeatPumpCop, ModeOneByDeliveredPower) {
    PrimärEnergiUnits u = BrinePump();
    u.EfficencyMode = 1;
    UnitRunContext ctx;
    u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(10));  // 30 kW per day part: COP 4.0
    for (int p = 1; p <= 3; ++p) EXPECT_FLOAT_EQ(u.COPResAll(1, p), 4.0f);
    EXPECT_FLOAT_EQ(u.ElectricPowerLimit(1), 30 / 4.0f);
    u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(21));  // 63 kW, above the limit
    EXPECT_FLOAT_EQ(u.COPResAll(2, 3), 2.5f);
    EXPECT_FLOAT_EQ(u.ElectricPowerLimit(2), 1e25f);
    u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(5));  // 15 kW, below the lowest
    EXPECT_FLOAT_EQ(u.COPResAll(1, 1), 0);

    // Source limited to 18 kW: at 30 kW it would need 22.5. The fixed point
    // Q = 18 / (1 - 1/COP(Q)) with COP(Q) = 5.5 - Q/20 lies near Q = 23.41.
    u.LimetedSourcePower = 1;
    u.LimetedSourcePowerValue = 18;
    u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(10));
    const float Q = u.HeatFromSourceMax;
    const float cop = 5.5f - Q / 20;
    EXPECT_NEAR(Q, 18 / (1 - 1 / cop), 0.05f);
    EXPECT_NEAR(Q, 23.41f, 0.01f);
    EXPECT_NEAR(u.COPResAll(1, 1), cop, 1e-4f);
    EXPECT_NEAR(u.ElectricPowerLimit(1), Q / u.COPResAll(1, 1), 1e-4f);
}

TEST(HeatPumpCop, AZeroCopByPowerMeansTheHeatPumpDoesNotRun) {
    // A unit whose COP table is all 0 (not filled in): at 30 kW inside the
    // power range there is no COP to divide the demand by, in both modes that
    // read the power. The heat pump takes nothing; nothing is infinite.
    for (const std::int16_t mode : {1, 2}) {
        PrimärEnergiUnits u = BrinePump();
        u.EfficencyMode = mode;
        u.DoRad = u.DoVent = u.DoWater = 1;
        u.COPBrineLowHeatCircLow = u.COPBrineHighHeatCircLow = 0;
        u.COPBrineLowHeatCircHigh = u.COPBrineHighHeatCircHigh = 0;
        for (int i = 1; i <= 6; ++i) u.AdvancedCOP(i) = 0;
        UnitRunContext ctx;
        u.CalcHeatPumpCOPAll(ctx, 0, 0, Need(10));
        for (int d = 1; d <= 2; ++d) {
            for (int p = 1; p <= 3; ++p) EXPECT_EQ(u.COPResAll(d, p), 0.0f) << mode;
            EXPECT_EQ(u.ElectricPowerLimit(d), 1e25f) << mode;
        }
    }
}

TEST(HeatPumpCop, EditorCheckAtOneTemperature) {
    PrimärEnergiUnits u = BrinePump();
    u.CalcHeatPumpCOP(0);  // source 5 °C (BrineLow..BrineHigh at -20..20)
    EXPECT_FLOAT_EQ(u.BrineTemp, 5);
    EXPECT_FLOAT_EQ(u.COPres(1), 3.5f);
    u.CalcHeatPumpCOP(35);  // above OutdoorTempMax
    for (int p = 1; p <= 3; ++p) {
        EXPECT_FLOAT_EQ(u.COPres(p), 0);
        EXPECT_FLOAT_EQ(u.HeatCircTemp(p), 0);
    }
    u.BrineLowLimit = 6;  // source below its limit
    u.CalcHeatPumpCOP(0);
    EXPECT_FLOAT_EQ(u.BrineTemp, 6);
    EXPECT_FLOAT_EQ(u.HeatCircTempMaxCOPRes, u.COPBrineLowHeatCircHigh);
    EXPECT_FLOAT_EQ(u.COPres(2), 0);
}
