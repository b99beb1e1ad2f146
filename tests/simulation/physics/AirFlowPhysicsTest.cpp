// The night-cooling decision (window, start conditions, the falling latch,
// water-borne cooling switched off in the run's copy), the day-part flows
// and the system's lowest and highest flows, and the room's heat balance at
// a flow against hand calculations.
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/physics/RoomBalance.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Fixture {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    RoomBalanceExtras extras;
    ClassPhysics phys{p->building, p->ventilation, extras, p->run};
    Fixture() {
        auto& r = p->run;
        for (int c = -100; c <= 100; ++c) r.Kv_ClassTemp(1, c) = r.Kv_ClassTemp(2, c) = c / 2.0f;
        r.Bl_ForcedNightCoolRun(1) = 1;
        p->ventilation.Bv_Systemval(1) = 1;
        auto& nk = p->ventilation.AktivNattKyla;
        nk.MinTempUte = 10;
        nk.MaxTempUte = 17;
    }
};

TEST(NightCooling, OutdoorWindowIsOpenAtBothEnds) {
    Fixture f;
    f.p->ventilation.AktivNattKyla.IndoorTempStartSet = 0;
    EXPECT_FALSE(CoolingNeedHour(f.phys, 10.0f));
    EXPECT_FALSE(CoolingNeedHour(f.phys, 17.0f));
    EXPECT_EQ(f.p->run.Bv_NightCoolLatchTemp, 9999.0f);
    EXPECT_TRUE(CoolingNeedHour(f.phys, 10.5f));
    EXPECT_EQ(f.p->run.Bv_NightCoolLatchTemp, 10.5f);
    EXPECT_TRUE(CoolingNeedHour(f.phys, 12.0f, 0));  // the flag changes nothing
}

TEST(NightCooling, AHeatedNightIsNeverCooled) {
    // Night 12 °C, inside the window: cooled, unless its balance temperature
    // (its own, or the next colder class's) lies above the night, so that
    // the radiators heat it.
    Fixture f;
    f.p->ventilation.AktivNattKyla.IndoorTempStartSet = 0;
    auto& r = f.p->run;
    EXPECT_TRUE(CoolingNeedHour(f.phys, 12.0f));
    r.Lv_BalansTemp(1, 2, 24) = 13;
    EXPECT_FALSE(CoolingNeedHour(f.phys, 12.0f));
    r.Lv_BalansTemp(1, 2, 24) = 0;
    r.Lv_BalansTemp(1, 2, 23) = 12;  // above the colder class's 11.5 °C night
    EXPECT_FALSE(CoolingNeedHour(f.phys, 12.0f));
    r.Lv_BalansTemp(1, 2, 23) = 11;
    EXPECT_TRUE(CoolingNeedHour(f.phys, 12.0f));
}

TEST(NightCooling, SwitchedOffOrWaterBorneCoolingNeverCools) {
    Fixture f;
    f.p->ventilation.AktivNattKyla.IndoorTempStartSet = 0;
    f.p->run.Bl_ForcedNightCoolRun(1) = 0;
    EXPECT_FALSE(CoolingNeedHour(f.phys, 12.0f));
    EXPECT_EQ(f.p->run.Bv_NightCoolLatchTemp, 9999.0f);

    f.p->run.Bl_ForcedNightCoolRun(1) = 1;
    f.p->ventilation.Bl_ForcedNightCool(1) = 1;
    f.p->ventilation.Bv_Systemval(1) = 3;
    EXPECT_FALSE(CoolingNeedHour(f.phys, 12.0f));
    EXPECT_EQ(f.p->run.Bl_ForcedNightCoolRun(1), 0.0f);      // the run's copy
    EXPECT_EQ(f.p->ventilation.Bl_ForcedNightCool(1), 1.0f);  // the input stays
}

TEST(NightCooling, StartConditionsAndTheLatchThatOnlyFalls) {
    Fixture f;
    auto& r = f.p->run;
    auto& nk = f.p->ventilation.AktivNattKyla;
    // Condition 1: warmer than the day balance temperature of the next colder
    // class, strictly.
    nk.IndoorTempStartSet = 1;
    for (int c = -100; c <= 100; ++c) r.Lv_BalansTemp(1, 1, c) = 30;
    r.Lv_BalansTemp(1, 1, 23) = 12;  // class 24 (12 °C) reads class 23
    EXPECT_FALSE(CoolingNeedHour(f.phys, 12.0f));
    r.Lv_BalansTemp(1, 1, 29) = 20;
    EXPECT_FALSE(CoolingNeedHour(f.phys, 15.0f));
    r.Lv_BalansTemp(1, 1, 19) = 9;
    EXPECT_FALSE(CoolingNeedHour(f.phys, 10.0f));  // condition met, but outside the window
    EXPECT_EQ(r.Bv_NightCoolLatchTemp, 9999.0f);
    r.Lv_BalansTemp(1, 1, 21) = 9;
    EXPECT_TRUE(CoolingNeedHour(f.phys, 11.0f));  // met at class 22
    // Later, warmer classes cool whatever their own condition says;
    // colder ones do not.
    EXPECT_TRUE(CoolingNeedHour(f.phys, 15.0f));
    EXPECT_FALSE(CoolingNeedHour(f.phys, 10.5f));

    // Condition 4 holds at equality (≥), condition 3 does not (>).
    Fixture g;
    auto& gr = g.p->run;
    gr.ReturnTemp_Room(1, 2, 23) = 21;
    gr.Lv_SetTempByClass(1, 24, 2) = 21;
    gr.Lv_MinTempByClass(1, 24, 2) = 21;
    g.p->ventilation.AktivNattKyla.IndoorTempStartSet = 3;
    EXPECT_FALSE(CoolingNeedHour(g.phys, 12.0f));
    g.p->ventilation.AktivNattKyla.IndoorTempStartSet = 4;
    EXPECT_TRUE(CoolingNeedHour(g.phys, 12.0f));
    // Outside 0..5 the latch never moves; the earlier start still counts.
    g.p->ventilation.AktivNattKyla.IndoorTempStartSet = 9;
    EXPECT_TRUE(CoolingNeedHour(g.phys, 13.0f));
    EXPECT_FALSE(CoolingNeedHour(g.phys, 11.0f));
}

TEST(NightCooling, TheSameProjectGivesTheSameDecisionsEveryTime) {
    auto decisions = [] {
        Fixture f;
        f.p->ventilation.AktivNattKyla.IndoorTempStartSet = 2;
        for (int c = -100; c <= 100; ++c) f.p->run.Lv_BalansTemp(1, 2, c) = 14 - c / 10.0f;
        std::vector<bool> out;
        for (int c = 20; c <= 34; ++c) out.push_back(CoolingNeedHour(f.phys, c / 2.0f));
        return out;
    };
    EXPECT_EQ(decisions(), decisions());
}

TEST(DayPartFlows, TwoFlowBreakFanOffAndNightCooling) {
    Fixture f;
    auto& v = f.p->ventilation;
    auto& r = f.p->run;
    r.Bv_SupplyAirFlow_DimRun(1) = 2;
    v.Bv_FlowSort(5) = 1;
    r.Bv_FlowSortRun(5) = 1;  // the run's copy, as the driver sets it
    v.Bv_MinFlow(1, 1) = 0.5f;
    r.Bv_FanRunShare(0) = 0.5f;
    r.Bv_FanRunShare(1) = 0.25f;
    r.Bv_HygienFlowRun(1, 2) = 0.35f;
    v.Bl_TwoFlow(1) = 1;
    v.Bv_DFlowBreak(1, 1) = 0;
    v.Bv_NightFan(1) = 1;
    r.Bl_ForcedNightCoolRun(1) = 0;
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 1, -5.0f, false), 0.5);  // below the break: low flow
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 1, 0.0f, false), 2);     // at the break: design flow
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 1, 5.0f, true), 1);      // scaled by the day's fan share
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 2, 5.0f, true), 0.5);
    v.Bv_NightFan(1) = 0;
    EXPECT_FLOAT_EQ(static_cast<float>(DayPartFlow(f.phys, 2, 5.0f, true)), 0.35f);  // the night hygiene flow
    r.Bl_ForcedNightCoolRun(1) = 1;
    v.AktivNattKyla.IndoorTempStartSet = 0;
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 2, 12.0f, true), 2);  // night cooling: the design flow
    v.Bl_FanOffDay(1) = 1;
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 1, 12.0f, true), 0);
    EXPECT_DOUBLE_EQ(DayPartMaxFlow(f.phys, 1, 12.0f, true), 0);
}

TEST(DayPartFlows, TemperatureControlledFlowAndItsLowEnd) {
    Fixture f;
    auto& v = f.p->ventilation;
    auto& r = f.p->run;
    r.Bv_SupplyAirFlow_DimRun(1) = 2;
    v.Bv_FlowSort(5) = 1;
    r.Bv_FlowSortRun(5) = 1;  // the run's copy, as the driver sets it
    v.Bv_MinFlow(1, 1) = 0.5f;
    r.Bv_FanRunShare(0) = 1;
    v.AirControlOption(1, 2) = 1;
    v.Bv_SpecialInairValueProject(1, 4) = 0;   // T4: low flow
    v.Bv_SpecialInairValueProject(1, 5) = 20;  // T5: design flow
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 1, -10.0f, false), 0.5);
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 1, 10.0f, false), 1.25);
    EXPECT_DOUBLE_EQ(DayPartFlow(f.phys, 1, 30.0f, false), 2);
    // The low end runs from the caller's flow at T4 to the low flow at T5,
    // and the night is controlled by the day temperature of the class.
    r.Kv_ClassTemp(2, 20) = -40;
    v.Bv_NightFan(1) = 1;
    EXPECT_DOUBLE_EQ(DayPartLowFlow(f.phys, 2, 10.0f, 3.0, 1.5), 1.0);
    v.Bv_NightFan(1) = 0;
    v.Bv_NightOnlyLowFlow(1) = 1;
    EXPECT_DOUBLE_EQ(DayPartLowFlow(f.phys, 2, 10.0f, 3.0, 1.5), 1.5);  // night fan off: the caller's flow
}

TEST(DayPartFlows, LowestAndHighestFlowBySystemType) {
    Fixture f;
    auto& v = f.p->ventilation;
    auto& r = f.p->run;
    r.Bv_HygienFlowRun(1, 1) = 0.35f;
    r.Bv_HygienFlowRun(1, 2) = 0.1f;
    r.Bl_ForcedNightCoolRun(1) = 0;
    v.Bv_Systemval(1) = 0;
    EXPECT_DOUBLE_EQ(DayPartHygieneFlow(f.phys, 1, 5.0f), 0);
    EXPECT_DOUBLE_EQ(DayPartMaxFlow(f.phys, 1, 5.0f, true), 10000);
    v.Bv_Systemval(1) = 5;
    EXPECT_FLOAT_EQ(static_cast<float>(DayPartHygieneFlow(f.phys, 1, 5.0f)), 0.35f);
    r.Bv_HygienFlowRun(1, 1) = -0.2f;  // 0 is not at or below a negative hygiene flow
    EXPECT_DOUBLE_EQ(DayPartMaxFlow(f.phys, 1, 5.0f, true), 0);
    v.Bv_Systemval(1) = 7;
    EXPECT_DOUBLE_EQ(DayPartHygieneFlow(f.phys, 1, 5.0f), 0);
    // VAV: the design flow by the fan share, at night 0 without the night fan.
    v.Bv_Systemval(1) = 2;
    r.Bv_SupplyAirFlow_DimRun(1) = 2;
    r.Bv_FanRunShare(1) = 0.5f;
    v.Bv_NightFan(1) = 1;
    EXPECT_DOUBLE_EQ(DayPartMaxFlow(f.phys, 2, 5.0f, true), 1);
    v.Bv_NightFan(1) = 0;
    EXPECT_FLOAT_EQ(static_cast<float>(DayPartMaxFlow(f.phys, 2, 5.0f, true)), 0.1f);
}

// Exhaust air and natural draught run one flow, and so does a constant-flow
// system whose fans run the whole part while no night cooling is forced: the
// daily model takes their lowest flow from the room at the highest, so the
// two must agree in every such setting, to the bit.
TEST(DayPartFlows, SystemsWithOneFlowGiveTheSameLowestAndHighest) {
    Fixture f;
    auto& v = f.p->ventilation;
    auto& r = f.p->run;
    r.Bl_ForcedNightCoolRun(1) = 0;
    r.Bv_HygienFlowRun(1, 1) = 0.35f;
    r.Bv_HygienFlowRun(1, 2) = 0.1f;
    r.Bv_SupplyAirFlow_DimRun(1) = 2;
    v.Bv_FlowSort(5) = 1;
    r.Bv_FlowSortRun(5) = 1;
    v.Bv_MinFlow(1, 1) = 0.5f;
    v.Bv_SpecialInairValueProject(1, 4) = 0;
    v.Bv_SpecialInairValueProject(1, 5) = 20;
    v.Bv_DFlowBreak(1, 1) = 8;
    v.Bl_TwoFlow(1) = 1;  // below the break the constant-flow system runs its low flow
    struct Case { int16_t system, control, fanOffDay, nightFan; float share; };
    const Case cases[] = {{4, 0, 0, 1, 0.8f}, {4, 1, 0, 1, 0.8f}, {4, 1, 1, 0, 0.8f}, {5, 0, 0, 1, 0.8f},
                          {5, 1, 1, 1, 0.8f}, {1, 0, 0, 1, 1.0f}, {1, 1, 0, 1, 1.0f}, {1, 0, 1, 0, 1.0f}};
    for (const Case& k : cases) {
        v.Bv_Systemval(1) = k.system;
        v.AirControlOption(1, 2) = k.control;
        v.Bl_FanOffDay(1) = k.fanOffDay;
        v.Bv_NightFan(1) = k.nightFan;
        r.Bv_FanRunShare(0) = r.Bv_FanRunShare(1) = k.share;
        for (int dp = 1; dp <= 2; ++dp)
            for (float to : {-20.0f, 5.5f, 12.0f, 30.0f})
                EXPECT_EQ(DayPartHygieneFlow(f.phys, dp, to), DayPartMaxFlow(f.phys, dp, to, true))
                    << k.system << " " << k.control << " " << k.fanOffDay << " dp " << dp << " at " << to;
    }
    // The controlled exhaust flow by hand: half way from T4 to T5 the flow is
    // half way from the lowest (0.5) to the hygiene flow (0.35), by the share.
    v.Bv_Systemval(1) = 4;
    v.AirControlOption(1, 2) = 1;
    v.Bl_FanOffDay(1) = 0;
    r.Bv_FanRunShare(0) = 0.8f;
    EXPECT_NEAR(DayPartMaxFlow(f.phys, 1, 10.0f, true), 0.425 * 0.8, 1e-6);
}

TEST(RoomBalance, HandCalculationOfTheIndoorTemperature) {
    Fixture f;
    auto& r = f.p->run;
    auto& b = f.p->building;
    b.Bv_Totalyta = 100;
    b.Bv_VOLYM = 0;  // no leakage
    r.Bv_UA(6) = 50;
    r.Bv_UA(8) = 30;
    r.Bv_UA(5) = 20;  // floor: far side at the ground's 0 °C
    r.Lv_GainPerArea(1, 0, 1, 0) = 5;
    // 1 l/s·m² over 100 m² = 121.56 W/K at 18 °C supply; outdoor 0 °C.
    const double g = 121.56 + 50 + 30 + 20;
    EXPECT_NEAR(IndoorTempAtFlow(f.phys, 1, 0, 1.0, 18, 20, 0), (121.56 * 18 + 500) / g, 1e-9);
    // The flow that holds that temperature is the flow given.
    r.Bv_GroundUA = 20;
    EXPECT_NEAR(room_detail::FlowForTemp(f.phys, 1, 0, (121.56 * 18 + 500) / g, 18, 0), 1.0, 1e-6);
    // Target equal to the supply temperature: the fixed 1000 W/K.
    EXPECT_NEAR(room_detail::FlowForTemp(f.phys, 1, 0, 18, 18, 0), 1000 / 1215.6 * 1000 / 100, 1e-9);
    // With the ground at 8 °C the floor loses to 8 °C, in the free
    // temperature as in the flow that holds it; a far side at 0 °C left a
    // floating room 20 · 8 / g colder than its gains make it.
    r.GroundSideTemp(0, 1, 0) = 8;
    const double warm = (121.56 * 18 + 20 * 8 + 500) / g;
    EXPECT_NEAR(IndoorTempAtFlow(f.phys, 1, 0, 1.0, 18, 20, 0), warm, 1e-9);
    EXPECT_NEAR(room_detail::FlowForTemp(f.phys, 1, 0, warm, 18, 0), 1.0, 1e-6);
    r.GroundSideTemp(0, 1, 0) = 0;
    // Nothing conducts: 1 °C.
    Fixture e;
    e.p->building.Bv_Totalyta = 100;
    EXPECT_EQ(IndoorTempAtFlow(e.phys, 1, 0, 0, 18, 20, 0), 1);
}

TEST(RoomBalance, NoSystemAndTheLowerBound) {
    Fixture f;
    auto& r = f.p->run;
    f.p->building.Bv_Totalyta = 100;
    r.Bv_UA(6) = 100;
    r.Lv_MinTempByClass(1, 0, 1) = 18;
    f.p->ventilation.Bv_Systemval(1) = 0;
    EXPECT_EQ(IndoorTempAtHighFlow(f.phys, 1, 0, 0), -999);
    EXPECT_EQ(IndoorTempAtHighFlowMin(f.phys, 1, 0, 0), 18);
    EXPECT_NEAR(IndoorTempAtLowFlow(f.phys, 1, 0, 15, 0), 0, 1e-9);  // not raised to the bound
    f.p->ventilation.Bv_Systemval(1) = 5;
    EXPECT_EQ(IndoorTempAtLowFlow(f.phys, 1, 0, 15, 0), 15);
    EXPECT_EQ(r.Bv_DayPartFlowUsed(0), 0.0f);
}

TEST(RoomBalance, SupplyHeatLimitOfZeroLeavesOnlyTheHeatRecoveryRise) {
    Fixture f;
    auto& r = f.p->run;
    auto& v = f.p->ventilation;
    f.p->building.Bv_Totalyta = 100;
    r.Bv_SupplyAirFlow_DimRun(1) = 1;
    r.Bv_FanRunShare(0) = 1;
    r.InAirTemp_Room(1, 1, 0) = 18;
    r.Lv_ExtractTempByClass(1, 0, 1) = 20;
    r.Bv_VerkningsgradRun(1) = 50;
    r.Bl_ForcedNightCoolRun(1) = 0;
    v.Bl_SupplyHeatLimit(1, 0) = v.Bl_SupplyHeatLimit(1, 1) = 1;
    v.Bv_SupplyHeatLimit(1, 1) = 0;
    // With nothing else conducting the room settles at the supply air:
    // 0 °C outdoor + 50 % of 20 K = 10 °C.
    EXPECT_NEAR(IndoorTempAtHighFlow(f.phys, 1, 0, 0), 10, 1e-6);
    EXPECT_EQ(r.Bv_DayPartFlowUsed(0), 1.0f);
}

TEST(DayPartFlows, TheScheduleFlowLeavesTheUsersScheduleAsItIs) {
    // A schedule without break points runs at its level-1 flow all day: the
    // larger of the two hygiene flows. The project's schedule keeps its levels.
    Shema schedule;
    schedule.VagHel = 5.0f;
    schedule.VagHygDag = schedule.VagHygNatt = 0.5f;
    schedule.MaxEVärdeAuto = 1;
    EXPECT_FLOAT_EQ(ScheduleFanFlow(1, 1.2f, 0.8f, schedule), 1.2f);
    EXPECT_FLOAT_EQ(ScheduleFanFlow(2, 1.2f, 0.8f, schedule), 1.2f);
    EXPECT_FLOAT_EQ(schedule.VagHel, 5.0f);
    EXPECT_FLOAT_EQ(schedule.VagHygDag, 0.5f);
    EXPECT_EQ(schedule.MaxEVärdeAuto, 1);
}

}  // namespace
}  // namespace kd7
