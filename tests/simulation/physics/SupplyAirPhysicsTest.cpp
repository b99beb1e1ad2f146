// The supply air of a class against hand calculations: the outdoor-
// compensated curve with and without a cooling machine, the indoor limit, the
// heat balance of the required supply temperature (ρ·c·q·ΔT = P), the air
// after the heat exchanger, the do-not-cool option and the pass limits of the
// demand-controlled search.
#include "simulation/physics/SupplyAirPhysics.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

constexpr double kRhoC = 1.2156;  // W per (l/s · K)

// A constant-air-volume system with a supply curve of 20 °C at -10 °C
// outdoors and 16 °C at +10 °C, the intake at the class temperature, a room
// at 22 °C that may not fall below 20 °C; no leaks, no envelope.
struct Fixture {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    RoomBalanceExtras extras;
    ClassPhysics phys{p->building, p->ventilation, extras, p->run};
    Fixture() {
        auto& r = p->run;
        auto& v = p->ventilation;
        p->building.Bv_Totalyta = 100;
        p->building.Bv_VOLYM = 250;
        v.Bv_Systemval(1) = 1;
        v.Bv_SupplyAirTemp_high(1) = 20;
        v.Bv_SupplyAirTemp_low(1) = 16;
        v.Bv_UteTempMin_inblås(1) = -10;
        v.Bv_UteTempMax_inblås(1) = 10;
        v.AirControlOption(1, 4) = 1;
        r.Bv_SupplyAirFlow_DimRun(1) = 2;
        r.Bv_HygienFlowRun(1, 1) = r.Bv_HygienFlowRun(1, 2) = 0.35f;
        for (int c = -100; c <= 100; ++c)
            for (int dp = 1; dp <= 2; ++dp) {
                r.Kv_ClassTemp(dp, c) = c / 2.0f;
                r.IntakeTemp(1, dp, c) = c / 2.0f;
                r.ReturnTemp_Room(1, dp, c) = 22;
                r.Lv_MinTempByClass(1, c, dp) = 20;
                r.Lv_SetTempByClass(1, c, dp) = 21;
            }
    }
    float S(int dp, int t) const { return p->run.InAirTemp_Room(1, dp, t); }
};

TEST(SupplyAirCalc, CurveWithoutCoolingMachineNeverBelowIntakeNorAboveRoom) {
    // class, curve value by hand, final supply temperature
    struct Case { int t; float curve; float supply; };
    const Case cases[] = {
        {-40, 20, 20},  // -20 °C: the cold end of the curve
        {0, 18, 18},    // 0 °C: half-way, 20 - 4 × 10/20
        {30, 16, 16},   // 15 °C: the warm end, still above the intake
        {40, 16, 20},   // 20 °C: no machine cools below the intake of 20 °C
        {50, 16, 22},   // 25 °C: the intake is cut to the room's 22 °C
    };
    for (const auto& c : cases) {
        Fixture f;
        SupplyAirCalc(f.phys, c.t);
        for (int dp = 1; dp <= 2; ++dp) {
            SCOPED_TRACE(c.t);
            EXPECT_NEAR(f.S(dp, c.t), c.supply, 1e-5);
            EXPECT_NEAR(f.p->run.Bv_SupplyTempLimit(1, dp, c.t), c.supply, 1e-5);
            // Before the indoor limit: at least the intake.
            EXPECT_NEAR(f.p->run.InAirTemp_Room(1, -dp, c.t), std::max(c.curve, c.t / 2.0f), 1e-5);
        }
    }
}

TEST(SupplyAirCalc, EveryClassLiesBetweenTheIntakeAndTheCoilSetValue) {
    // With the curve's coil set value Tc(To) and no cooling machine, the unit
    // can give no air colder than the outdoor air (heat recovery bypassed)
    // and the coil heats no further than Tc or the room's 22 °C.
    Fixture f;
    for (int t = -97; t <= 100; ++t) {
        SupplyAirCalc(f.phys, t);
        const float to = t / 2.0f;
        const float coil = to <= -10 ? 20 : to >= 10 ? 16 : 20 - 4 * (to + 10) / 20;
        for (int dp = 1; dp <= 2; ++dp) {
            SCOPED_TRACE(t);
            EXPECT_GE(f.S(dp, t), std::min(to, 22.0f) - 1e-5);
            EXPECT_LE(f.S(dp, t), std::min(std::max(coil, to), 22.0f) + 1e-5);
        }
    }
}

TEST(SupplyAirCalc, CoolingMachineKeepsTheCurveBelowTheIntake) {
    Fixture f;
    f.p->ventilation.Bl_AC(1) = 1;
    f.p->ventilation.Bl_ACnight(1) = 1;
    SupplyAirCalc(f.phys, 40);  // 20 °C outdoors, curve 16 °C
    EXPECT_FLOAT_EQ(f.S(1, 40), 16);
    EXPECT_FLOAT_EQ(f.S(2, 40), 16);
    f.p->ventilation.Bl_ACnight(1) = 0;  // night machine off, control on: the intake
    SupplyAirCalc(f.phys, 40);
    EXPECT_FLOAT_EQ(f.S(2, 40), 20);
}

TEST(SupplyAirCalc, NoCurveAndExhaustAir) {
    Fixture f;
    f.p->ventilation.Bv_SupplyAirTemp_high(1) = -999;
    SupplyAirCalc(f.phys, 40);  // 20 °C: the intake plus 1
    EXPECT_FLOAT_EQ(f.S(1, 40), 21);
    SupplyAirCalc(f.phys, -20);  // -10 °C: -9 is below the low set point
    EXPECT_FLOAT_EQ(f.S(1, -20), 16);

    Fixture g;
    g.p->ventilation.Bv_Systemval(1) = 4;
    g.p->run.Bv_SupplyTempLimit(1, 1, 10) = -5;
    SupplyAirCalc(g.phys, 10);
    EXPECT_FLOAT_EQ(g.S(1, 10), 5);  // not raised by 1
    EXPECT_FLOAT_EQ(g.p->run.Bv_SupplyTempLimit(1, 1, 10), -5);  // not touched
}

// Envelope 150 W/K, 100 m², gains 5 W/m² in day part dp, room 20 °C, outdoors
// 0 °C, supply air available at 16 °C: at 1 l/s·m² = 121.56 W/K,
// ρ·c·q·(Ts − 20) = 150 × 20 − 500 gives Ts = 20 + 2500 / 121.56 = 40.566 °C.
void HandCaseOfTheSupplyAir(RunState& r, int dp) {
    r.Bv_UA(6) = 100;
    r.Bv_UA(8) = 50;
    r.Lv_GainPerArea(1, 0, dp, 0) = 5;
    r.ReturnTemp_Room(1, 1, 0) = r.ReturnTemp_Room(1, 2, 0) = 20;
    r.InAirTemp_Room(1, dp, 0) = 16;
    r.Bv_InvLossPerArea(dp, 0) = 1;
}

TEST(RequiredSupplyTemp, HeatBalanceOfTheSupplyAir) {
    Fixture f;
    auto& r = f.p->run;
    HandCaseOfTheSupplyAir(r, 1);
    r.ReturnTemp_Room(1, -1, 0) = 18;
    r.Lv_MinTempByClass(1, 0, 1) = 45;
    float to = 3;
    RequiredSupplyTemp(f.phys, to, 0, 1, 1.0f, 0.0f);
    EXPECT_NEAR(r.Bv_SupplyAirTempNeed(1, 1, 0), 20 + 2500 / (100 * kRhoC), 1e-3);
    EXPECT_EQ(to, 0.0f);

    r.Lv_MinTempByClass(1, 0, 1) = 20;  // cut to the lowest allowed temperature
    RequiredSupplyTemp(f.phys, to, 0, 1, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.Bv_SupplyAirTempNeed(1, 1, 0), 20);

    // Gains that leave 0.05 K above the available 16 °C: the available air.
    r.Lv_MinTempByClass(1, 0, 1) = 45;
    r.Lv_GainPerArea(1, 0, 1, 0) = static_cast<float>((3000 - 121.56 * -3.95) / 100);
    RequiredSupplyTemp(f.phys, to, 0, 1, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.Bv_SupplyAirTempNeed(1, 1, 0), 16);

    to = 3;
    RequiredSupplyTemp(f.phys, to, 0, 1, 0.0f, 0.0f);  // no flow: nothing to lift
    EXPECT_FLOAT_EQ(r.Bv_SupplyAirTempNeed(1, 1, 0), 16);
    EXPECT_EQ(to, 3.0f);

    f.p->building.Bv_Totalyta = 0;
    EXPECT_THROW(RequiredSupplyTemp(f.phys, to, 0, 1, 1.0f, 0.0f), KD7Error);
}

TEST(RequiredSupplyTemp, ASetbackNightTheStoreHoldsWarmIsCutAtThatTemperature) {
    // The hand case above by night: 40.57 °C needed, cut to the lowest
    // temperature of the night, which is the 22 °C the store holds, not the
    // setback minimum of 20 °C.
    Fixture f;
    auto& r = f.p->run;
    HandCaseOfTheSupplyAir(r, 2);
    r.Lv_MinTempByClass(1, 0, 2) = 20;
    float to = 0;
    RequiredSupplyTemp(f.phys, to, 0, 2, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.Bv_SupplyAirTempNeed(1, 2, 0), 20);
    r.Lv_NightHeldTemp(1, 0) = 22;
    RequiredSupplyTemp(f.phys, to, 0, 2, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(r.Bv_SupplyAirTempNeed(1, 2, 0), 22);
}

TEST(RequiredSupplyTemp, AKeptFlowFreePartGivesWhatEachCallAloneGives) {
    // The hand case above with leaks, asked at several flows in a row with one
    // keep: flows the lowest allowed temperature cuts and flows it does not,
    // no flow, and a change of leakage air, supply air or day part, which
    // starts the keep afresh (2 l/s·m² needs 33.76 °C with the leakage air at
    // 0 °C, 32.89 °C at 5 °C).
    Fixture f;
    auto& r = f.p->run;
    f.p->building.Bv_Leaking = 0.5f;  // leaks that depend on the leakage air
    r.Bv_UA(6) = 100;
    r.Bv_UA(8) = 50;
    for (int dp = 1; dp <= 2; ++dp) {
        r.Lv_GainPerArea(1, 0, dp, 0) = 5;
        r.Lv_MinTempByClass(1, 0, dp) = 60;
        r.Bv_InvLossPerArea(dp, 0) = 1;
        r.InAirTemp_Room(1, dp, 0) = 16;
    }
    r.ReturnTemp_Room(1, 1, 0) = r.ReturnTemp_Room(1, 2, 0) = 20;
    r.ReturnTemp_Room(1, -1, 0) = r.ReturnTemp_Room(1, -2, 0) = 18;
    struct Ask {
        int dp;
        float flow, leakTemp, supply;
    };
    const Ask asks[] = {{1, 1.0f, 0.0f, 16}, {1, 0.5f, 0.0f, 16}, {1, 50.0f, 0.0f, 16}, {1, 0.0f, 0.0f, 16},
                        {1, 2.0f, 0.0f, 16},  {1, 2.0f, 5.0f, 16}, {1, 1.0f, 5.0f, 17}, {2, 1.0f, 5.0f, 16},
                        {1, 1.0f, 5.0f, 17}};
    SupplyTempNeedKeep keep;
    for (const Ask& a : asks) {
        r.InAirTemp_Room(1, a.dp, 0) = a.supply;
        float toPlain = 3, toKept = 3;
        RequiredSupplyTemp(f.phys, toPlain, 0, a.dp, a.flow, a.leakTemp);
        const float plain = r.Bv_SupplyAirTempNeed(1, a.dp, 0);
        r.Bv_SupplyAirTempNeed(1, a.dp, 0) = -1;
        RequiredSupplyTemp(f.phys, toKept, 0, a.dp, a.flow, a.leakTemp, keep);
        EXPECT_EQ(r.Bv_SupplyAirTempNeed(1, a.dp, 0), plain) << a.dp << " " << a.flow << " " << a.leakTemp;
        EXPECT_EQ(toKept, toPlain);
    }
    // Without leaks the 1 l/s·m² of the hand case needs 40.566 °C and 50 l/s·m²
    // 20 + 2500 / 6078 = 20.411 °C; 0.5 l/s·m² (61.1 °C) is cut to the lowest
    // allowed 30 °C.
    f.p->building.Bv_Leaking = 0;
    r.InAirTemp_Room(1, 1, 0) = 16;
    r.Lv_MinTempByClass(1, 0, 1) = 45;
    SupplyTempNeedKeep fresh;
    const std::pair<float, double> flows[] = {{1.0f, 20 + 2500 / (100 * kRhoC)}, {50.0f, 20 + 2500 / (5000 * kRhoC)}};
    for (const auto& [flow, expected] : flows) {
        float to = 3;
        RequiredSupplyTemp(f.phys, to, 0, 1, flow, 0.0f, fresh);
        EXPECT_NEAR(r.Bv_SupplyAirTempNeed(1, 1, 0), expected, 1e-3) << flow;
    }
    r.Lv_MinTempByClass(1, 0, 1) = 30;
    SupplyTempNeedKeep cut;
    for (const float flow : {50.0f, 0.5f}) {
        float to = 3;
        RequiredSupplyTemp(f.phys, to, 0, 1, flow, 0.0f, cut);
    }
    EXPECT_FLOAT_EQ(r.Bv_SupplyAirTempNeed(1, 1, 0), 30);
}

TEST(HourAirFlowStep, NoHeatingAfterRecoveryGivesTheExchangerAir) {
    // Intake -10 °C, extract side at the lowest allowed 20 °C, efficiency
    // 80 %: -10 + (20 - -10) × 0.8 = 14 °C, between the outdoor air and the
    // room.
    Fixture f;
    auto& r = f.p->run;
    f.p->ventilation.Bv_HxOptions(1, 3) = 1;
    r.Bv_HxEffByClass(1, -20) = 80;
    const DayPartValues air{}, rise{};
    HourAirFlowStep(f.phys, -20, air, rise);
    EXPECT_NEAR(f.S(1, -20), 14, 1e-5);
    EXPECT_NEAR(f.S(2, -20), 14, 1e-5);
    // The repeated pass works towards the first pass's extract air (23 °C).
    r.Pl_PassRepeated = -1;
    r.Bv_AirTempsByClass(1, 4, 1, -20) = 23;
    HourAirFlowStep(f.phys, -20, air, rise);
    EXPECT_NEAR(f.S(1, -20), -10 + 33 * 0.8, 1e-5);
}

TEST(HourAirFlowStep, DoNotCoolAboveTheBalanceTemperature) {
    Fixture f;
    auto& r = f.p->run;
    f.p->ventilation.InAirTempOption(2, 1) = 1;
    f.p->ventilation.Bv_SupplyAirTemp_low(1) = 17;
    r.Lv_BalansTemp(1, 1, 30) = 14;  // 15 - 1 = 14: at the balance temperature counts
    r.Lv_BalansTemp(1, 2, 30) = 20;
    r.InAirTemp_Room(1, 2, 30) = 12;
    DayPartValues air;
    air(1) = 15;
    air(2) = 14;
    HourAirFlowStep(f.phys, 30, air, DayPartValues{});
    EXPECT_FLOAT_EQ(f.S(1, 30), 17);  // 16, raised to the low limit
    EXPECT_TRUE(r.Bv_SupplyTempSet(1, 30));
    EXPECT_FLOAT_EQ(f.S(2, 30), 12);
    EXPECT_FALSE(r.Bv_SupplyTempSet(2, 30));
}

TEST(DemandSupplyTemp, SearchStopsAtTheLowestAllowedTemperatureAndAtItsPassLimit) {
    // A room that never reaches its set point: the search raises the supply
    // air to the lowest allowed 20 °C.
    Fixture f;
    auto& r = f.p->run;
    for (int dp = 1; dp <= 2; ++dp) r.Lv_SetTempByClass(1, 0, dp) = 100;
    r.InAirTemp_Room(1, 1, 0) = 7;
    EXPECT_NEAR(DemandSupplyTemp(f.phys, 2.0f, 0.0f, 0, 1), 20, 1e-3);
    EXPECT_FLOAT_EQ(r.InAirTemp_Room(1, 1, 0), 7);  // the table as it was

    // From -500 °C each of the three searches stops after its 200 passes:
    // -500 + 200 - 1 + 200 × 0.1 - 0.1 + 200 × 0.01 = -279.1.
    f.p->ventilation.Bv_SupplyAirTemp_low(1) = -500;
    EXPECT_NEAR(DemandSupplyTemp(f.phys, 2.0f, 0.0f, 0, 1), -279.1, 0.05);
}

TEST(DemandSupplyTemp, WarmRoomTakesTheLowSupplyPlusTheAddition) {
    Fixture f;
    auto& r = f.p->run;
    for (int dp = 1; dp <= 2; ++dp) r.Lv_SetTempByClass(1, 0, dp) = -50;
    f.p->ventilation.Bv_DiffInAirTempValueProject(1) = 2;
    EXPECT_FLOAT_EQ(DemandSupplyTemp(f.phys, 2.0f, 0.0f, 0, 1), 18);
    f.p->ventilation.Bv_DiffInAirTempValueProject(1) = 9;  // held at the high 20 °C
    EXPECT_FLOAT_EQ(DemandSupplyTemp(f.phys, 2.0f, 0.0f, 0, 1), 20);
}

}  // namespace
}  // namespace kd7
