// The fans against hand calculations: the flow that holds the maximum indoor
// temperature (ρ·c·q·(Tmax − Ts) = gains − losses), the fan schedule scaled to
// it and the day-part flows that follow, the water-borne system's flow, the
// system's flow share by case, and the fan flow share of a class.
#include "simulation/physics/FanFlows.h"

#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

constexpr double kRhoC = 1.2156;  // W per (l/s · K)

// 100 m², no envelope, no leaks; the warmest class (25 °C, class 50) has a
// day gain of 24.312 W/m²; the room may reach 26 °C; a supply curve of 20 °C
// to 16 °C; the room is at 22 °C.
struct Fixture {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    RoomBalanceExtras extras;
    ClassPhysics phys{p->building, p->ventilation, extras, p->run};
    RunOptions options;
    FanFlowInputs in{p->envelope, options, {}};
    ScriptedRunContext ctx;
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
        v.Bv_NightFan(1) = 1;
        v.Bv_FlowSort(5) = 1;
        v.Bv_MinFlow(1, 1) = 1;
        r.Bv_SupplyAirFlow_DimRun(1) = 2;
        r.Bv_SupplyAirFlow_MaxRun(1) = 3;
        r.Bv_HygienFlowRun(1, 1) = r.Bv_HygienFlowRun(1, 2) = 0.35f;
        r.Kl_AllClassMin(0) = -40;
        r.Kl_AllClassMax(0) = 50;
        r.Kv_SmoothTempMax(1) = r.Kv_SmoothTempMax(2) = 25;
        r.Kl_FtempMax(1) = r.Kl_FtempMax(2) = 50;
        r.Kv_SmoothTempMin(1) = r.Kv_SmoothTempMin(2) = -20;
        r.Kl_FtempMin(1) = r.Kl_FtempMin(2) = -40;
        r.Lv_GainPerArea(1, 0, 1, 50) = 24.312f;
        for (int c = -100; c <= 100; ++c)
            for (int dp = 1; dp <= 2; ++dp) {
                r.Kv_ClassTemp(dp, c) = c / 2.0f;
                r.IntakeTemp(1, dp, c) = c / 2.0f;
                r.ReturnTemp_Room(1, dp, c) = 22;
                r.Lv_MinTempByClass(1, c, dp) = 20;
                r.Lv_SetTempByClass(1, c, dp) = 21;
                r.Lv_MaxTempByClass(1, c, dp) = 26;
                v.Lv_MaxTillatenTemp(1, dp) = 26;
            }
    }
    // Day 08-13 full flow, 13-18 half flow, the night at the hygiene flow.
    Shema Schedule() const {
        Shema s;
        s.Ntal = 3;
        const float rows[5][2] = {{0, 0}, {480, 1}, {780, 0.5f}, {1080, 0}, {1440, 0}};
        for (int i = 0; i < 5; ++i) {
            s.Mat(i, 0) = rows[i][0];
            s.Mat(i, 1) = rows[i][1];
        }
        return s;
    }
};

TEST(FlowForMaxTemp, HeatBalanceAtTheMaximum) {
    // q = 24.312 W/m² / (1.2156 × (26 − 16) K) = 2 l/s·m².
    Fixture f;
    EXPECT_NEAR(FlowForMaxTemp(f.phys, f.in, 16, 50, 1, 24.312), 24.312 / (kRhoC * 10), 1e-5);
    // Envelope 150 W/K at 26 °C against 25 °C outdoors takes 1.5 W/m².
    f.p->run.Bv_UA(6) = 150;
    EXPECT_NEAR(FlowForMaxTemp(f.phys, f.in, 16, 50, 1, 24.312), (24.312 - 1.5) / (kRhoC * 10), 1e-5);
    // Supply air at or within 0.01 K of the maximum: the balance alone.
    EXPECT_NEAR(FlowForMaxTemp(f.phys, f.in, 25.995, 50, 1, 24.312), (24.312 - 1.5) / kRhoC, 1e-4);
    // Losses above the gains: no flow.
    EXPECT_EQ(FlowForMaxTemp(f.phys, f.in, 16, 50, 1, 1.0), 0.0f);
}

TEST(DesignCoolingLoad, LargestGainAndLaterEqualSituationsDoNotReplace) {
    Fixture f;
    int situation = -1;
    double gain = 0;
    EXPECT_NEAR(DesignCoolingLoad(f.phys, f.in, situation, gain), 24.312, 1e-5);
    EXPECT_EQ(situation, 0);
    EXPECT_NEAR(gain, 24.312, 1e-5);
    f.p->run.Lv_DesignGains(5) = 30;  // the summer night design day
    EXPECT_NEAR(DesignCoolingLoad(f.phys, f.in, situation, gain), 30, 1e-5);
    EXPECT_EQ(situation, 2);
}

TEST(FanFlowSetUp, ScheduleScaledToTheFullFlowGivesTheDayPartFlows) {
    Fixture f;
    f.p->run.Bv_FlowSortRun(5) = 1;  // the run's copy of the unit choice, as the driver sets it
    Shema schedule = f.Schedule();
    const double full = FanFlowSetUp(f.phys, f.in, {true, &schedule}, 16, 25, 50, 1, f.ctx);
    ASSERT_NEAR(full, 2.0, 1e-5);
    // Day: 5 h at 2.0 and 5 h at the 1.0 minimum flow; night: the hygiene flow.
    EXPECT_NEAR(schedule.Avg(1), 1.5, 1e-5);
    EXPECT_NEAR(schedule.Avg(2), 0.35, 1e-5);
    EXPECT_NEAR(f.p->run.Bv_FanRunShare(0), 1.5 / 2.0001, 1e-6);
    EXPECT_NEAR(f.p->run.Bv_FanRunShare(1), 0.35 / 2.0001, 1e-6);
    // The design flow set to the full flow, as the driver does: the fans of
    // every class run the schedule's mean flow.
    f.p->run.Bv_SupplyAirFlow_DimRun(1) = static_cast<float>(full);
    for (int t : {-20, 0, 30}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(DayPartFlow(f.phys, 1, t / 2.0f, true), 1.5, 1e-3);
        EXPECT_NEAR(DayPartFlow(f.phys, 2, t / 2.0f, true), 0.35, 1e-3);
    }
}

TEST(FanFlowSetUp, NoMaximumNegativeFlowAndMissingSchedules) {
    Fixture f;
    for (int dp = 1; dp <= 2; ++dp) f.p->run.Lv_MaxTempByClass(1, 50, dp) = 999;
    EXPECT_NEAR(FanFlowSetUp(f.phys, f.in, {}, 16, 25, 50, 1, f.ctx), 3.0, 1e-6);  // the maximum flow
    EXPECT_EQ(f.p->run.Bv_FanRunShare(0), 1.0f);

    Fixture g;
    for (int i = 0; i < 3; ++i) FanFlowSetUp(g.phys, g.in, {true, nullptr}, 16, 25, 50, 1, g.ctx);
    EXPECT_EQ(g.p->run.Pl_FanScheduleWarnings, 3);
    EXPECT_EQ(g.ctx.NoticeCount("FanSchedule"), 2);  // shown at most twice per run
    EXPECT_EQ(g.p->run.Bv_FanRunShare(1), 1.0f);
}

TEST(FanFlowSetUp, WaterBorneFlowHoldsTheMaximumAtTheDesignClass) {
    // The system supplies the warmest day class's 22 °C (the curve's intake
    // of 25 °C cut to the room): q = 24.312 / (1.2156 × (26 − 22)) = 5.
    Fixture f;
    f.p->ventilation.Bv_Systemval(1) = 3;
    f.p->ventilation.Bv_NightFan(1) = 0;
    FanFlowSetUp(f.phys, f.in, {}, 16, 25, 50, 1, f.ctx);
    EXPECT_FLOAT_EQ(f.p->run.Bv_Sys3SupplyTemp, 22);
    // Not a hundredfold: the room at this flow and supply air is at its
    // maximum, (24.312 × 100 + 5 × 121.56 × 22) / (5 × 121.56) = 26 °C.
    EXPECT_NEAR(f.p->run.Bv_Sys3Flow, 5.0, 1e-4);
    const double room = IndoorTempAtFlow(f.phys, 1, 50, f.p->run.Bv_Sys3Flow, 22, 26, 25);
    EXPECT_NEAR(room, 26, 1e-3);
}

TEST(FanFlowSetUp, WaterBorneCoolingCheck) {
    // 2 kW of cooling, the hygiene air cooled from 30 to 22 °C costs
    // 8 × 100 × 1.2156 × 0.35 = 340.4 W; the rest cools air from 26 to 22 °C:
    // 1659.6 / 100 / 4 / 1.2156 = 3.413 l/s·m², below the 5 of the balance.
    Fixture f;
    auto& v = f.p->ventilation;
    v.Bv_Systemval(1) = 3;
    v.Bl_Sys3CoolCheck(1) = 1;
    v.Bv_Sys3CoolPower(1) = 2;
    v.Bv_CoolFactor(1) = 1;
    f.p->run.Bv_CoolCoilTemp(1, 1, 50) = 30;
    FanFlowSetUp(f.phys, f.in, {}, 16, 25, 50, 1, f.ctx);
    EXPECT_EQ(f.ctx.NoticeCount("Sys3CoolPower"), 1);
    EXPECT_NEAR(f.p->run.Bv_Sys3Flow, 5.0, 1e-4);
    v.Bv_Sys3CoolPower(1) = 0.1f;  // below the hygiene air's need
    FanFlowSetUp(f.phys, f.in, {}, 16, 25, 50, 1, f.ctx);
    EXPECT_EQ(f.ctx.NoticeCount("Sys3CoolPower"), 2);
}

TEST(FanFlowSetUp, WaterBorneSupplyAirIsWorkedOutBeforeTheCoolingCheckReadsIt) {
    // The warmest day class (25 °C, class 50) supplies its intake of 25 °C
    // cut to the 22 °C room, so the system's supply air is 22 °C whatever the
    // class of the set-up and whether or not the room has a cap. With 1 kW of
    // cooling the hygiene air cooled from the 30 °C coil to 22 °C costs
    // 8 × 100 × 1.2156 × 0.35 = 340.4 W, within the power, so the check
    // raises the flow to the hygiene flow of 0.35 l/s·m². Supply air read
    // before it is worked out (0 °C) would cost 30 × 100 × 1.2156 × 0.35 =
    // 1276.4 W, above the power, and leave the flow of the balance instead.
    struct Case {
        const char* what;
        float cap;  // °C, every class and day part
        int t, dp;
        double flow;  // l/s·m², by hand
    };
    const Case cases[] = {
        // No cap: the balance gives 24.312 / 1.2156 / (999 − 22) = 0.0205,
        // the check's own (1000 − 340.4) / 100 / 977 / 1.2156 = 0.0056; the
        // hygiene flow is the larger.
        {"no cap, the warmest day class", 999, 50, 1, 0.35},
        {"no cap, the warmest night class", 999, 40, 2, 0.35},
        // Capped at 26 °C, the night's set-up first: the balance's flow
        // 24.312 / 1.2156 / 4 = 5 stays, above the check's
        // 659.6 / 100 / 4 / 1.2156 = 1.357.
        {"capped, the warmest night class", 26, 40, 2, 5.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        auto& v = f.p->ventilation;
        auto& r = f.p->run;
        v.Bv_Systemval(1) = 3;
        v.Bl_Sys3CoolCheck(1) = 1;
        v.Bv_Sys3CoolPower(1) = 1;
        v.Bv_CoolFactor(1) = 1;
        r.Bv_CoolCoilTemp(1, 1, 50) = 30;
        for (int k = -100; k <= 100; ++k)
            for (int dp = 1; dp <= 2; ++dp) r.Lv_MaxTempByClass(1, k, dp) = c.cap;
        FanFlowSetUp(f.phys, f.in, {}, 16, 25, c.t, c.dp, f.ctx);
        EXPECT_FLOAT_EQ(r.InAirTemp_Room(1, 1, 50), 22);
        EXPECT_FLOAT_EQ(r.Bv_Sys3SupplyTemp, 22);
        EXPECT_NEAR(r.Bv_Sys3Flow, c.flow, 1e-4);
        EXPECT_EQ(f.ctx.NoticeCount("Sys3CoolPower"), 1);
    }
}

TEST(HourAirFlowSystem, SharesByCase) {
    // A variable-air-volume system: hygiene flow 0.35, highest flow the fan
    // share 0.6 of the design flow 2.
    Fixture f;
    auto& r = f.p->run;
    f.p->ventilation.Bv_Systemval(1) = 2;
    r.Bv_FanRunShare(0) = 0.6f;
    r.Bv_HighFlowHours(1, 0) = 4;
    r.ReturnTemp_Room(1, 0, 0) = 20;
    r.ReturnTemp_Room(1, -1, 0) = 19;
    // B: the day's swing stays below the limit: the hygiene share 0.35 / 2.
    EXPECT_NEAR(HourAirFlowSystem(f.phys, 1, 0, 22, false, 0), 0.175, 1e-6);
    EXPECT_NEAR(r.Bv_DayPartFlowByClass(1, 0), 0.35, 1e-6);
    // D: the swing lies above the limit: the highest flow 0.6 × 2 = 1.2, and
    // stored the 4-hour mix (4 × 1.2 + 6 × 0.35) / 10 = 0.69.
    EXPECT_NEAR(HourAirFlowSystem(f.phys, 1, 0, 18, false, 0), 0.6, 1e-6);
    EXPECT_NEAR(r.Bv_DayPartFlowByClass(1, 0), 0.69, 1e-6);
    // E: the limit inside the swing, the room's mean above it: the share is
    // the mix 0.69 / 2 where the room at the highest flow stays at or below
    // the limit, else the highest flow's 0.6. Without envelope, leaks and
    // gains that room is at the supply air's temperature.
    const struct {
        float supply;
        double share;
    } straddling[] = {{19, 0.345}, {20, 0.6}};
    for (const auto& c : straddling) {
        r.InAirTemp_Room(1, 1, 0) = c.supply;
        EXPECT_NEAR(HourAirFlowSystem(f.phys, 1, 0, 19.5, false, 0), c.share, 1e-6) << c.supply;
        EXPECT_NEAR(r.Bv_DayPartFlowByClass(1, 0), 0.35, 1e-6) << c.supply;
    }
    // A hygiene flow above the design flow gives a share of 1.
    r.Bv_HygienFlowRun(1, 1) = 5;
    EXPECT_EQ(HourAirFlowSystem(f.phys, 1, 0, 22, false, 0), 1.0);
}

TEST(ClassFanFlowShare, EntryTestsAndUncontrolledSupply) {
    Fixture f;
    auto& r = f.p->run;
    r.Bv_FanRunShare(0) = r.Bv_FanRunShare(1) = 1;
    r.InAirTemp_Room(1, -1, 0) = r.InAirTemp_Room(1, -2, 0) = 18;
    f.p->ventilation.Bv_Systemval(1) = 0;
    EXPECT_EQ(ClassFanFlowShare(f.phys, 18, 0, 0, 1, f.ctx), 0.0);
    f.p->ventilation.Bv_Systemval(1) = 1;
    f.p->ventilation.Bv_NightFan(1) = 99;  // the night flow stopped
    EXPECT_EQ(ClassFanFlowShare(f.phys, 18, 0, 0, 2, f.ctx), 0.0);
    r.InAirTemp_Room(1, -1, 0) = 22;  // supply air as warm as the room
    EXPECT_EQ(ClassFanFlowShare(f.phys, 18, 0, 0, 1, f.ctx), 0.0);
    // Not temperature-controlled, set point 21 at or below the supply 21.5 <
    // room 22: the full design flow.
    r.InAirTemp_Room(1, -1, 0) = 18;
    f.p->ventilation.Bv_SupplyAirTemp_high(1) = -999;
    EXPECT_EQ(ClassFanFlowShare(f.phys, 21.5, 0, 0, 1, f.ctx), 1.0);
    EXPECT_EQ(r.Bv_FlowCaseByClass(0), 2.0f);
    EXPECT_FLOAT_EQ(r.Bv_DayPartFlowByClass(1, 0), 2);
    EXPECT_EQ(ClassFanFlowShare(f.phys, 23, 0, 0, 1, f.ctx), 0.0);  // room not warmer than the supply
    EXPECT_EQ(r.Bv_FlowCaseByClass(0), 3.0f);
}

TEST(ClassFanFlowShare, HygieneShareBelowTheBalanceTemperature) {
    // Controlled supply, a room at its free-running temperature not below the
    // set point and not above the supply air: the hygiene share
    // 0.35 / 2 / 0.5 = 0.35, kept below the balance temperature.
    Fixture f;
    auto& r = f.p->run;
    f.p->ventilation.Bv_Systemval(1) = 2;
    r.Bv_FanRunShare(0) = 0.5f;
    r.InAirTemp_Room(1, -1, 0) = 18;
    r.InAirTemp_Room(1, 1, 0) = 22;
    r.Lv_GainPerArea(1, 0, 1, 0) = 1000;  // a room far above its set point without air
    r.Lv_BalansTemp(1, 1, 0) = 5;
    r.Lv_BalansTemp(1, 1, 50) = 10;
    EXPECT_NEAR(ClassFanFlowShare(f.phys, 22, 0, 0, 1, f.ctx), 0.35, 1e-6);
    EXPECT_EQ(r.Bv_FlowCaseByClass(0), 5.0f);
}

TEST(ClassFanFlowShare, ANightWithNothingToCoolKeepsAVariableSystemsLowestFlow) {
    // The night's supply air is as warm as the room: a constant system stops
    // at 0; a variable one whose fans run at night keeps its boxes at the
    // hygiene flow, 0.35 / 2 / 0.5 = 0.35 of the design flow.
    Fixture f;
    auto& r = f.p->run;
    f.p->ventilation.Bv_MinFlow(1, 1) = 0;
    r.Bv_FanRunShare(0) = 1;
    r.Bv_FanRunShare(1) = 0.5f;
    r.InAirTemp_Room(1, -2, 0) = 22;
    EXPECT_EQ(ClassFanFlowShare(f.phys, 22, 0, 0, 2, f.ctx), 0.0);
    f.p->ventilation.Bv_Systemval(1) = 2;
    EXPECT_NEAR(ClassFanFlowShare(f.phys, 22, 0, 0, 2, f.ctx), 0.35, 1e-6);
    f.p->ventilation.Bv_NightFan(1) = 0;  // no night fans: nothing
    EXPECT_EQ(ClassFanFlowShare(f.phys, 22, 0, 0, 2, f.ctx), 0.0);
}

TEST(CalcFanFlows, ErrorBecomesANoticeAndZero) {
    Fixture f;
    // A class outside the tables.
    EXPECT_EQ(CalcFanFlows(1, f.phys, f.in, {}, 16, 0, 150, 1, f.ctx), 0.0);
    EXPECT_EQ(f.ctx.NoticeCount("CalcFanFlows_error"), 1);
    EXPECT_NEAR(CalcFanFlows(0, f.phys, f.in, {}, 16, 25, 50, 1, f.ctx), 2.0, 1e-5);
    // The class share without the set-up's inputs fails the same way.
    EXPECT_EQ(CalcFanFlowShare(f.phys, 16, 0, 150, 1, f.ctx), 0.0);
    EXPECT_EQ(f.ctx.NoticeCount("CalcFanFlows_error"), 2);
}

}  // namespace
}  // namespace kd7
