#include "simulation/accumulation/DesignHeatPower.h"

#include "model/envelope/BuildingInput.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunState.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

// A box of 100 m² and 300 m³ after a run on a climate whose coldest hour and
// coldest damped class are both -18 °C: a CAV system blowing air at room
// temperature, no heat recovery, no fan power, 0.1 air changes of leakage.
struct Box {
    BuildingInput building;
    VentilationState vent;
    RunState run;
    ResultatClass year;
    DesignPowerData data;

    Box() {
        building.Bv_Totalyta = 100;
        building.Bv_VOLYM = 300;
        building.Bv_Leaking = 0.1f;
        building.Bv_Base(3) = 8;
        for (int u = 1; u <= 2; ++u) {
            vent.Bv_Systemval(u) = 1;
            run.Bv_SupplyAirFlow_DimRun(u) = 0.35f;
            for (int d = 1; d <= 2; ++d)
                for (int c = -100; c <= 100; ++c) {
                    run.Bv_FlowByClass(u, d, c) = 0.35f;
                    run.InAirTemp_Room(u, d, c) = 20;
                }
        }
        for (int k = 0; k <= 2; ++k) {
            run.Kl_AirClassMin(k) = -36;
            run.Kl_FtempMin(k) = -36;
            run.Kv_AirTempMin(k) = -18;
            run.Kv_SmoothTempMin(k) = -14;
            run.Kv_AirTempMax(k) = 30;
            run.Kv_SmoothTempMax(k) = 26;
        }
        data.IndoorTemp = 20;
        data.UA = 0.05f;  // 50 W/K
        data.DUTChoice(0) = 1;
        data.EUTChoice(0) = -1;
        data.WholeBuilding = 1;
    }
    DesignPowerSources Sources() const { return {building, vent, run, year}; }
    void Run() { DesignPower(data, Sources()); }
};

}  // namespace

TEST(DesignHeatPower, BoxWithoutGainsByHand) {
    Box box;
    box.Run();
    // UA 50 W/K; ventilation 35 l/s × 1.2156 = 42.546 W/K; leakage
    // 0.1 × 300 m³ / 3600 × 1215.6 = 10.13 W/K; 20 − (−18) = 38 K.
    const float transmissionAndLeak = (50 + 10.13f) * 38 / 1000;
    const float ventilation = 42.546f * 38 / 1000;
    for (int i = 0; i <= 1; ++i) {
        EXPECT_NEAR(box.data.BuildingPower(i), transmissionAndLeak, 1e-4) << i;
        EXPECT_NEAR(box.data.BuildingPower(i + 2), transmissionAndLeak, 1e-4) << i;
        EXPECT_NEAR(box.data.CoilPower(i), ventilation, 1e-4) << i;
        EXPECT_NEAR(box.data.TotalPower(i), (50 + 42.546f + 10.13f) * 38 / 1000, 1e-4) << i;
        EXPECT_EQ(box.data.GainSum(i), 0.0f);
        EXPECT_FLOAT_EQ(box.data.DesignTemp(i), -18);
        EXPECT_FLOAT_EQ(box.data.AirFlow(i), 35);
        EXPECT_FLOAT_EQ(box.data.CoilInletTemp(i), -18);
    }

    // Per m² of floor: the same power over 100 m².
    Box area;
    area.data.WholeBuilding = 0;
    area.Run();
    EXPECT_NEAR(area.data.TotalPower(0), (50 + 42.546f + 10.13f) * 38 / 100, 1e-3);
    EXPECT_FLOAT_EQ(area.data.AirFlow(0), 0.35f);
}

// The room also loses to an adjoining building part at the part's own
// temperature: 25 W/K to a part at 10 °C by day and 5 °C by night adds
// 25 × (20 − 10) = 250 W and 25 × 15 = 375 W to the box's transmission
// where the conductance is the program's (day and night told apart; as one,
// both take the colder night's case); one's own conductance is taken as
// given.
TEST(DesignHeatPower, TheAdjoiningPartLosesAtItsOwnTemperature) {
    const float without = (50 + 10.13f) * 38 / 1000;
    for (const int16_t byProgram : {0, 1}) {
        SCOPED_TRACE(byProgram);
        // 25 W/K to the part at 10 °C by day and 5 °C by night.
        const auto withPart = [byProgram](Box& b) {
            b.data.UAByProgram = byProgram;
            b.run.Bv_UA(7) = 25;
            b.vent.ExternalPart.Temp(0) = 10;
            b.vent.ExternalPart.Temp(1) = 5;
            b.Run();
        };
        Box box;
        box.data.DayNightDiffer = 1;
        withPart(box);
        EXPECT_NEAR(box.data.BuildingPower(2), without + (byProgram ? 0.25f : 0.0f), 1e-4);
        EXPECT_NEAR(box.data.BuildingPower(3), without + (byProgram ? 0.375f : 0.0f), 1e-4);
        Box area;
        area.data.WholeBuilding = 0;
        withPart(area);
        // W/m² of the 100 m²; the night's case for both day parts.
        EXPECT_NEAR(area.data.BuildingPower(2), without * 10 + (byProgram ? 3.75f : 0.0f), 1e-3);
        EXPECT_NEAR(area.data.BuildingPower(3), without * 10 + (byProgram ? 3.75f : 0.0f), 1e-3);
    }
}

TEST(DesignHeatPower, PresentationConversions) {
    Box box;
    box.building.Bv_Totalyta = 200;
    box.building.Bv_Base(3) = 30;  // the ground 10 K warmer than the room
    box.run.Bv_GroundUA = 100;
    for (int d = 1; d <= 2; ++d)
        for (int c = -100; c <= 100; ++c) box.run.Bv_FlowByClass(1, d, c) = 1.5f;
    box.run.Bv_SupplyAirFlow_DimRun(1) = 1.5f;
    box.data.GainOptions = 1 << 1;  // the ground slab counts

    Box area = box;
    area.data.WholeBuilding = 0;
    box.Run();
    area.Run();
    EXPECT_FLOAT_EQ(area.data.GainGround(0), 5);
    EXPECT_FLOAT_EQ(box.data.GainGround(0), 1);
    EXPECT_FLOAT_EQ(area.data.AirFlow(0), 1.5f);
    EXPECT_FLOAT_EQ(box.data.AirFlow(0), 300);
    // Coil power: W/m² × 200 m² / 1000 = kW (40 W/m² would be 8 kW).
    EXPECT_NEAR(box.data.CoilPower(0), area.data.CoilPower(0) * 0.2f, 1e-4);
    EXPECT_FLOAT_EQ(area.data.GainSum(0), 5);
    EXPECT_NEAR(area.data.BuildingPower(0), area.data.BuildingPower(2) - 5, 1e-4);
}

TEST(DesignHeatPower, FanPartLoadFactor) {
    EXPECT_EQ(FanPartLoadFactor(0, 2), 0.0f);
    EXPECT_EQ(FanPartLoadFactor(2, 2), 1.0f);
    EXPECT_EQ(FanPartLoadFactor(3, 2), 1.0f);
    EXPECT_NEAR(FanPartLoadFactor(1, 2), 0.4237f, 1e-4);
}

TEST(DesignHeatPower, TempClass) {
    struct Case {
        float t;
        int c;
    } cases[] = {{49.5f, 99}, {49.6f, 100}, {-49.5f, -99}, {-60, -100}, {0.25f, 0}, {0.75f, 2}, {-21.3f, -43}};
    for (const Case& c : cases) EXPECT_EQ(TempClass(c.t), c.c) << c.t;
}

TEST(DesignHeatPower, OwnDesignTemperature) {
    Box box;
    box.data.DUTChoice(0) = 0;
    box.data.DUTChoice(1) = 1;
    box.data.OwnDUT(0) = -21.3f;
    box.data.OwnDUT(1) = -21.3f;
    box.Run();
    EXPECT_FLOAT_EQ(box.data.DesignTemp(2), -21.3f);  // one-hour, one decimal
    EXPECT_FLOAT_EQ(box.data.DesignTemp(4), -21.5f);  // damped: class -43
    EXPECT_FLOAT_EQ(box.data.DesignTemp(0), -21.5f);
    EXPECT_NEAR(box.data.BuildingPower(2), (50 + 10.13f) * 41.5f / 1000, 2e-4);
}

TEST(DesignHeatPower, DampedClassOfHourTemp) {
    RunState run;
    for (int k = 0; k <= 2; ++k) {
        run.Kv_AirTempMin(k) = -18;
        run.Kv_SmoothTempMin(k) = -14;
        run.Kv_AirTempMax(k) = 30;
        run.Kv_SmoothTempMax(k) = 26;
    }
    // Above the warmest hour: never shifted down, never past 50 °C.
    EXPECT_EQ(DampedClassOfHourTemp(run, 32, 1), 64);
    run.Kv_SmoothTempMax(1) = 34;
    EXPECT_EQ(DampedClassOfHourTemp(run, 32, 1), 72);
    EXPECT_EQ(DampedClassOfHourTemp(run, 49, 1), 100);
    // Below the coldest hour: shifted up by the damping (4 K).
    EXPECT_EQ(DampedClassOfHourTemp(run, -25, 1), -42);
    // Inside: the first damped class whose hour temperature lies above t.
    for (int c = -100; c <= 100; ++c) run.Kv_ClassTemp(1, c) = c / 2.0f - 3;
    EXPECT_EQ(DampedClassOfHourTemp(run, -10, 1), -13);
}

TEST(DesignHeatPower, OwnVentilationTemperatureOutOfRangeStops) {
    Box box;
    box.data.EUTChoice(0) = 0;
    box.data.OwnEUT(0) = -60;
    box.data.TotalPower(0) = 123;
    box.data.BuildingPower(1) = 7;
    box.Run();
    EXPECT_EQ(box.data.CoilPower(0), -999.0f);
    EXPECT_EQ(box.data.TotalPower(0), 123.0f);
    EXPECT_EQ(box.data.BuildingPower(1), 7.0f);
    EXPECT_EQ(box.data.CoilPower(1), 0.0f);
}

TEST(DesignHeatPower, OwnVentilationTemperatureColderThanTheClimate) {
    Box box;
    box.run.Kl_AirClassMin(0) = 0;  // a coldest hour class of 0 must not divide
    box.run.Kl_AirClassMin(1) = 0;
    box.run.Kl_AirClassMin(2) = 0;
    box.data.EUTChoice(0) = 0;
    box.data.OwnEUT(0) = -25;
    box.data.OwnEUT(1) = -25;
    box.Run();
    // Supply at room temperature, 35 l/s from -25 °C.
    EXPECT_NEAR(box.data.CoilPower(0), 42.546f * 45 / 1000, 1e-4);
}

TEST(DesignHeatPower, ColderDayPartDecidesWhenDayAndNightAreOne) {
    Box box;
    box.run.Kl_AirClassMin(1) = -40;  // the day is colder
    box.run.Kl_FtempMin(1) = -40;
    box.Run();
    EXPECT_FLOAT_EQ(box.data.DesignTemp(0), -20);
    EXPECT_FLOAT_EQ(box.data.DesignTemp(1), -20);
    box.data.DayNightDiffer = 1;
    box.Run();
    EXPECT_FLOAT_EQ(box.data.DesignTemp(0), -20);
    EXPECT_FLOAT_EQ(box.data.DesignTemp(1), -18);
}

TEST(DesignHeatPower, CoilAgreesWithTheRunWithinATenthOfAKelvin) {
    // No recovery, no fan: the coil heats 0.35 l/s·m² from -18 to 20 °C.
    const float byHand = 38 * 0.35f * 1.2156f;
    struct Case {
        float gap;
        int options;
        float coil;
    } cases[] = {{0.05f, 0x30, byHand - 0.05f * 0.35f * 1.2156f},  // options 4 and 5: the run's coil
                 {0.2f, 0x30, byHand},                                     // gap above 0.1 K: the own figure
                 {0.05f, 0x20, byHand}};                                   // option 4 off
    for (const Case& c : cases) {
        Box box;
        box.data.WholeBuilding = 0;
        box.data.GainOptions = static_cast<int16_t>(c.options << 1);
        const float runCoil = byHand - c.gap * 0.35f * 1.2156f;
        box.year.HeatBatt()->Eff(1, runCoil);
        box.year.HeatBatt()->Eff(2, runCoil);
        box.Run();
        EXPECT_NEAR(box.data.CoilPower(0), c.coil, 1e-4) << c.gap << " " << c.options;
    }
}

TEST(DesignHeatPower, CoilHeatsTheLargerOfTheDayAndNightFlows) {
    // One design day for both day parts: the coil must heat the larger of the
    // two flows from -18 °C to the supply temperature of 20 °C, ρ·c·q·ΔT, over
    // 100 m²; day parts designed apart take their own flows.
    struct Case {
        float day, night;
        int16_t differ;
        float q1, q2;
    } cases[] = {{0.35f, 0.6f, 0, 0.6f, 0.6f}, {0.6f, 0.35f, 0, 0.6f, 0.6f}, {0.35f, 0.6f, 1, 0.35f, 0.6f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.day << " by day, " << c.night << " by night, apart " << c.differ);
        Box box;
        for (int cl = -100; cl <= 100; ++cl) {
            box.run.Bv_FlowByClass(1, 1, cl) = c.day;
            box.run.Bv_FlowByClass(1, 2, cl) = c.night;
        }
        box.data.DayNightDiffer = c.differ;
        box.Run();
        const float q[2] = {c.q1, c.q2};
        for (int i = 0; i <= 1; ++i) {
            const double coil = 1.2156 * q[i] * 100 * 38 / 1000;  // kW
            EXPECT_NEAR(box.data.CoilPower(i), coil, 1e-4) << i;
            EXPECT_FLOAT_EQ(box.data.AirFlow(i), q[i] * 100) << i;
            EXPECT_NEAR(box.data.TotalPower(i), (50 + 10.13) * 38 / 1000 + coil, 2e-4) << i;
        }
    }
}

// Supply air at 0 °C behind a heat recovery of 80 %: the recovery alone
// brings the outdoor air from -18 °C to -18 + 0.8 × 38 = 12.4 °C, above the
// supply temperature, so the coil has nothing to heat. It delivers 0, never
// a negative power that the design power would take off the building's.
TEST(DesignHeatPower, AHeatingCoilDeliversNoNegativePower) {
    Box box;
    for (int u = 1; u <= 2; ++u) {
        box.run.Bv_VerkningsgradRun(u) = 80;
        for (int d = 1; d <= 2; ++d)
            for (int c = -100; c <= 100; ++c) box.run.InAirTemp_Room(u, d, c) = 0;
    }
    box.data.GainOptions = 1 << 5;  // the heat-recovery rise counted, no gain
    box.Run();
    const float transmissionAndLeak = (50 + 10.13f) * 38 / 1000;
    for (int i = 0; i <= 1; ++i) {
        EXPECT_NEAR(box.data.RecoveryRise(i), 0.8f * 38, 1e-3) << i;
        EXPECT_EQ(box.data.CoilPower(i), 0.0f) << i;
        EXPECT_NEAR(box.data.TotalPower(i), transmissionAndLeak, 1e-4) << i;
    }
}

// Gains above the losses at the design temperature leave the building
// needing no heat: its power after gains is 0, never a negative power that
// takes from the coil's, and the design power is the coil's alone.
TEST(DesignHeatPower, GainsAboveTheLossesLeaveTheBuildingNeedingNoHeat) {
    // By hand (the box above): transmission and leakage (50 + 10.13) W/K ×
    // 38 K = 2.28494 kW; the coil 42.546 W/K × 38 K = 1.61675 kW.
    const float building = (50 + 10.13f) * 38 / 1000, coil = 42.546f * 38 / 1000;
    struct Case {
        float ownGain, internal;  // kW; W/m² over the 100 m²
        float building;           // kW after gains
    } cases[] = {
        {0, 0, building},
        {1, 0, building - 1},
        {building, 0, 0},
        {5, 0, 0},         // 2.7 kW more than the losses
        {0, 30, 0},        // 30 W/m² of equipment, 3 kW
        {0, 10, building - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "own " << c.ownGain << " kW, internal " << c.internal << " W/m²");
        Box box;
        box.data.GainOptions = 1 | (1 << 4);  // the own gain and the internal gains
        for (int d = 1; d <= 2; ++d)
            for (int cl = -100; cl <= 100; ++cl) box.run.Lv_GainPerArea(1, 3, d, cl) = c.internal;
        box.data.OwnGain(0) = box.data.OwnGain(1) = c.ownGain;
        box.Run();
        for (int i = 0; i <= 1; ++i) {
            EXPECT_NEAR(box.data.BuildingPower(i), c.building, 1e-4) << i;
            EXPECT_GE(box.data.BuildingPower(i), 0.0f) << i;
            EXPECT_NEAR(box.data.BuildingPower(i + 2), building, 1e-4) << i;  // before gains, unchanged
            EXPECT_NEAR(box.data.TotalPower(i), coil + c.building, 1e-4) << i;
        }
    }
}
