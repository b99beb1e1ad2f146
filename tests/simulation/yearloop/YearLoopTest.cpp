// The year loop's set-up, extra losses and air side against hand figures.
#include "simulation/yearloop/YearLoop.h"

#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/supply/Primarenergi.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultState.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"
#include "simulation/project/RunState.h"
#include "simulation/yearloop/YearLoopAirSide.h"

#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>

namespace kd7 {
namespace {

constexpr double kRhoC = 1.2156;  // W per (l/s) and K

// The slices of one year-loop call, with one class (n = 0) of 100 day and
// 140 night hours and a CAV system of type 1 by default.
struct LoopFixture {
    BuildingInput building;
    VentilationState vent;
    LoadState loads;
    ClimateState climate;
    std::unique_ptr<RunState> run = std::make_unique<RunState>();
    ResultState results;
    Primärenergi supply;
    ScriptedRunContext ctx;
    RunOptions options;
    YearLoopFrame f{building, vent, loads, climate, *run, results, supply, ctx, options};

    static constexpr int n = 0;

    explicit LoopFixture(Texts texts = {}) : ctx(Clock::time_point{}, std::move(texts)) {
        building.Bv_Totalyta = 100.0f;
        vent.Bv_Systemval(1) = 1;
        run->USERDAY_I = 1;
        run->Pl_UserDayFirst = run->Pl_UserDayLast = 1;
        run->Kl_FtempMin(0) = run->Kl_FtempMax(0) = n;
        run->Kv_ClassHours(1, n) = 100.0f;
        run->Kv_ClassHours(2, n) = 140.0f;
        f.w.FtempI = n;
        f.w.Dag_ = 1;
    }
    RunState& r() { return *run; }

    // The stages as the loop calls them, on the fixture's slices, the run
    // state's tables and the frame's working values and services.
    YearLoopSinks Sinks() { return {ctx, f.monthPart, f.monthPartMax, f.monthPartCost, f.hourCells}; }
    YearLoopSupply Supply() { return {supply, f.supplyState, f.solarProduction}; }
    void YearLoopSetUp() {
        YearLoopSupply s = Supply();
        kd7::YearLoopSetUp(building, vent, loads, options, f.fanSchedule, f.fanScheduleListed, r(), r(), r(), results, s,
                           ctx, f.w);
    }
    void ClassAirFlows() {
        kd7::ClassAirFlows(building, vent, options, f.fanSchedule, f.diagnosticMode, r(), ctx, f.w);
    }
    void FanPowerAndAirChain() { kd7::FanPowerAndAirChain(building, vent, r(), r(), r(), ctx, f.w); }
    bool SupplyAirCoolOrHeat() {
        YearLoopSinks s = Sinks();
        return kd7::SupplyAirCoolOrHeat(building, climate, vent, r(), r(), r(), results.YearResultSet, s, f.w);
    }
    void HeatRecovery() {
        YearLoopSinks s = Sinks();
        kd7::HeatRecovery(vent, r(), r(), r(), results.YearResultSet, s, f.w);
    }
    void HeatingBattery() {
        YearLoopSinks s = Sinks();
        kd7::HeatingBattery(building, vent, r(), r(), results.YearResultSet, s, f.w);
    }
};

// ---------------------------------------------------------------- extra losses

// A climate of 3650 day hours and 5110 night hours over twenty classes.
void SpreadYearHours(RunState& r) {
    r.Kl_FtempMin(0) = -10;
    r.Kl_FtempMax(0) = 9;
    for (int n = -10; n <= 9; ++n) {
        r.Kv_ClassHours(1, n) = 3650.0f / 20;
        r.Kv_ClassHours(2, n) = 5110.0f / 20;
    }
}

TEST(YearLoopExtraLosses, YearlyLossSpreadByHoursGivesTheMeanPowerOfEachDayPart) {
    LoopFixture x;
    SpreadYearHours(x.r());
    x.vent.Ll_ExtraLossOn = 1;
    x.vent.Ll_ExtraLossDistrib = 0;
    x.vent.ExtraLossFlat(0) = 10.0f;   // radiator circuit, kWh/m² and year
    x.vent.ExtraLossFlat(16) = 10.0f;  // ventilation heating
    ExtraLossWeights(x.vent, x.r(), x.r(), x.r());
    for (int circuit = 1; circuit <= 2; ++circuit)
        for (int n : {-10, 0, 9}) {
            // 500 × 10 / 3650 and 500 × 10 / 5110.
            EXPECT_NEAR(ExtraLossPower(x.vent, x.r(), x.r(), 1, circuit, n, 1, 1), 1.37, 0.005);
            EXPECT_NEAR(ExtraLossPower(x.vent, x.r(), x.r(), 1, circuit, n, 1, 2), 0.98, 0.005);
        }
    // Summed over the classes with their hours the yearly input comes back (Wh/m²).
    double sum = 0;
    for (int n = -10; n <= 9; ++n)
        for (int p = 1; p <= 2; ++p)
            sum += ExtraLossPower(x.vent, x.r(), x.r(), 1, 1, n, 1, p) * x.r().Kv_ClassHours(p, n);
    EXPECT_NEAR(sum, 10000.0, 1.0);
}

TEST(YearLoopExtraLosses, DegreeHourSpreadFollowsTheTemperatureDifference) {
    LoopFixture x;
    // Two day classes: 0 °C and 10 °C, 100 hours each, minimum indoor 20 °C;
    // the degree-hours are 20 × 100 + 10 × 100 = 3000.
    x.r().Kl_FtempMin(0) = 0;
    x.r().Kl_FtempMax(0) = 20;
    x.r().Kv_ClassHours(1, 0) = 100.0f;
    x.r().Kv_ClassHours(1, 20) = 100.0f;
    x.r().Kv_ClassHours(2, 0) = 0.0f;
    x.vent.Lv_MinTillatenTemp(1, 1) = 20.0f;
    x.vent.Ll_ExtraLossOn = 1;
    x.vent.Ll_ExtraLossDistrib = 1;
    x.vent.ExtraLossFlat(0) = 6.0f;
    ExtraLossWeights(x.vent, x.r(), x.r(), x.r());
    EXPECT_FLOAT_EQ(x.r().Kv_ExtraLossWeight(0 + 3 * 1), 3000.0f);
    // Half of 6 kWh/m² to the day part: 20 K × 6 / 3000 × 500 = 20 W/m² at 0 °C.
    EXPECT_NEAR(ExtraLossPower(x.vent, x.r(), x.r(), 1, 1, 0, 1, 1), 20.0, 1e-4);
    EXPECT_NEAR(ExtraLossPower(x.vent, x.r(), x.r(), 1, 1, 20, 1, 1), 10.0, 1e-4);
    // Warmer than the minimum indoor temperature: no loss.
    EXPECT_EQ(ExtraLossPower(x.vent, x.r(), x.r(), 1, 1, 50, 1, 1), 0.0f);
    // Hot water is never spread: the yearly input itself.
    x.vent.ExtraLossFlat(20) = 4.0f;
    EXPECT_EQ(ExtraLossPower(x.vent, x.r(), x.r(), 2, 1, 0, 1, 1), 4.0f);
}

TEST(YearLoopExtraLosses, SwitchedOffOrUnknownModeGivesNothing) {
    LoopFixture x;
    SpreadYearHours(x.r());
    x.vent.ExtraLossFlat(0) = 10.0f;
    x.vent.ExtraLossFlat(8) = 50.0f;
    ExtraLossWeights(x.vent, x.r(), x.r(), x.r());
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(x.r().Kv_ExtraLossWeight(k), 1.0f);
    EXPECT_EQ(ExtraLossPower(x.vent, x.r(), x.r(), 1, 1, 0, 1, 1), 0.0f);
    EXPECT_EQ(ExtraLossRelative(x.vent, x.r(), 1, 1, 100.0f, 1, 1), 0.0f);

    x.vent.Ll_ExtraLossOn = 1;
    x.vent.Ll_ExtraLossDistrib = 2;
    ExtraLossWeights(x.vent, x.r(), x.r(), x.r());
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(x.r().Kv_ExtraLossWeight(k), 0.0f);
    EXPECT_EQ(ExtraLossPower(x.vent, x.r(), x.r(), 1, 1, 0, 1, 1), 0.0f);
    // Relative losses do not depend on the spreading.
    EXPECT_FLOAT_EQ(ExtraLossRelative(x.vent, x.r(), 1, 1, 100.0f, 1, 1), 50.0f);
}

TEST(YearLoopExtraLosses, OneKindOfDayAlignsTheSecondTypeInTheRunCopy) {
    LoopFixture x;
    SpreadYearHours(x.r());
    x.vent.Ll_ExtraLossOn = 1;
    x.vent.Lv_MinTillatenTemp(1, 1) = 21.0f;
    x.vent.Lv_BörTemp(1, 2) = 19.0f;
    const VentilationState input = x.vent;
    ExtraLossWeights(x.vent, x.r(), x.r(), x.r());
    EXPECT_EQ(x.vent.Lv_MinTillatenTemp(2, 1), 21.0f);
    EXPECT_EQ(x.vent.Lv_BörTemp(2, 2), 19.0f);
    EXPECT_EQ(input.Lv_MinTillatenTemp(2, 1), 0.0f);
}

// ---------------------------------------------------------------- set-up

TEST(YearLoopSetUp, DesignFlowHotWaterAndRunningShares) {
    LoopFixture x;
    x.r().Bv_SupplyAirFlow_DimRun(1) = 0.2f;
    x.r().Bv_HygienFlowRun(1, 1) = 0.35f;  // the design flow is raised to it
    x.r().Bv_HygienFlowRun(1, 2) = 0.1f;
    x.vent.Bv_FanFlowPercent(1) = 40.0f;
    x.loads.QVV.DayShare = 60.0f;
    x.loads.QVV.Ene(0) = 25.0f;  // kWh/m² and year
    x.YearLoopSetUp();
    EXPECT_FLOAT_EQ(x.r().Bv_SupplyAirFlow_DimRun(1), 0.35f);
    EXPECT_FLOAT_EQ(x.f.w.DesignFlow(1), 0.35f);
    EXPECT_FLOAT_EQ(x.f.w.DesignFlow(2), 0.35f);
    EXPECT_FLOAT_EQ(x.f.w.MinFlow, 0.14f);
    EXPECT_FALSE(x.f.w.NoFlowDefined);
    EXPECT_EQ(x.r().Pl_YearLoopRuns, 1);
    // 25 kWh/m² × 100 m² over 8760 h, 60 % in 10 of 24 hours: kW.
    EXPECT_NEAR(x.f.w.HotWaterPower(1), 0.6 * 2.4 * 2500.0 / 8760.0, 1e-5);
    EXPECT_NEAR(x.f.w.HotWaterPower(2), 0.4 * 24.0 / 14.0 * 2500.0 / 8760.0, 1e-5);
}

TEST(YearLoopSetUp, StudyFactorOfAVariableAirVolumeSystemOnTheRunCopyOnly) {
    LoopFixture x;
    x.vent.Bv_Systemval(1) = 2;
    x.vent.Bv_SupplyAirFlow_Dim(1) = 1.0f;
    x.r().Bv_SupplyAirFlow_DimRun(1) = 1.0f;
    x.options.Pl_ParamStudy = 1;
    x.options.Pv_ParamFlowFactor = 1.5f;
    const VentilationState project = x.vent;
    x.YearLoopSetUp();
    EXPECT_FLOAT_EQ(x.r().Bv_SupplyAirFlow_DimRun(1), 1.5f);
    EXPECT_FLOAT_EQ(project.Bv_SupplyAirFlow_Dim(1), 1.0f);
    // No flows at all: the design flow becomes 0.001, and the schedule-less
    // day design flow is not 0.
    LoopFixture y;
    y.YearLoopSetUp();
    EXPECT_FLOAT_EQ(y.r().Bv_SupplyAirFlow_DimRun(1), 0.001f);
    EXPECT_FALSE(y.f.w.NoFlowDefined);
}

// A system with water-borne cooling: the set-up works out no class's fan
// flow ahead of the class loop, so it writes no class's flow or case and
// tells nothing; each class's flow is the year loop's own.
TEST(YearLoopSetUp, WaterBorneCoolingLeavesTheClassFlowsToTheClassLoop) {
    LoopFixture x;
    x.vent.Bv_Systemval(1) = 3;
    x.r().Bv_SupplyAirFlow_DimRun(1) = 1.0f;
    x.r().Bv_HygienFlowRun(1, 1) = 0.35f;
    x.YearLoopSetUp();
    EXPECT_FLOAT_EQ(x.r().Bv_SupplyAirFlow_DimRun(1), 1.0f);
    EXPECT_EQ(x.ctx.NoticeCount(), 0);
    for (int t = -100; t <= 100; ++t) {
        ASSERT_EQ(x.r().Bv_FlowCaseByClass(t), 0.0f) << t;
        for (int dp = 0; dp <= 2; ++dp) ASSERT_EQ(x.r().Bv_DayPartFlowByClass(dp, t), 0.0f) << t;
    }
}

TEST(YearLoopSetUp, MissingFanScheduleWarnsTwiceAtMost) {
    LoopFixture x;
    x.r().Bv_SupplyAirFlow_DimRun(1) = 1.0f;
    x.f.fanScheduleListed = true;  // listed, but not found
    for (int i = 0; i < 3; ++i) x.YearLoopSetUp();
    EXPECT_EQ(x.ctx.NoticeCount("FanScheduleMissing"), 2);
    EXPECT_EQ(x.r().Pl_FanScheduleWarnings, 3);
    EXPECT_EQ(x.r().Bv_FanRunShare(0), 1.0f);
    EXPECT_FLOAT_EQ(x.f.w.DesignFlow(1), 1.0f);
}

// ---------------------------------------------------------------- the air chain

// A CAV unit: supply fan before the heat exchanger, exhaust fan at the end,
// lossless fans and motors (all fan power heats the air), specific fan power
// 2 W per l/s for the system, 1 l/s·m², a heat exchanger of 80 %, intake
// air -10 °C, room 21 °C, supply air 18 °C into the room.
void HeatingCase(LoopFixture& x) {
    RunState& r = x.r();
    const int n = LoopFixture::n;
    x.vent.Bv_Fantal(1) = 2.0f;
    x.vent.Bv_SupplyAirTemp_high(1) = 20.0f;  // a cooling battery exists
    x.vent.Bv_SupplyAirTemp_low(1) = 16.0f;
    for (int row = 3; row <= 4; ++row) {
        x.vent.Bv_SysLossTable(1, row, 1) = 100.0f;
        x.vent.Bv_SysLossTable(1, row, 2) = 100.0f;
    }
    x.vent.Bv_SysLossTable(1, 1, 1) = 50.0f;  // half of the rise in the supply air before the exchanger
    x.vent.Bv_SysLossTable(1, 2, 3) = 50.0f;  // half in the exhaust leaving the unit
    x.f.w.DesignFlow(1) = 1.0f;
    r.Bv_FlowByClass(1, 1, n) = 1.0f;
    r.Bv_FlowShareByClass(1, n) = 1.0f;
    r.IntakeTemp(1, 1, n) = -10.0f;
    x.f.w.DayPartAirTemp(1) = -10.0f;
    r.ReturnTemp_Room(1, 1, n) = 21.0f;
    r.InAirTemp_Room(1, 1, n) = 18.0f;
    r.Bv_HxEffByClass(1, n) = 80;
    r.Bv_VerkningsgradRun(1) = 80.0f;
    r.Bv_SupplyTempLimit(1, 1, n) = 18.0f;
}

TEST(YearLoopAirChain, HeatExchangerFanAndCoilOfOneClassByHand) {
    LoopFixture x;
    HeatingCase(x);
    RunState& r = x.r();
    const int n = LoopFixture::n;
    x.FanPowerAndAirChain();
    // The fans use 2 W/m²; all of it heats the air: 2 / 1.2156 K, half in each stream.
    const double fanRise = 2.0 / kRhoC;
    EXPECT_FLOAT_EQ(x.f.w.FanFlow(1), 1.0f);
    EXPECT_NEAR(r.Bv_FanTempRise(1, n), fanRise, 1e-5);
    EXPECT_NEAR(x.f.w.SupplyRiseBeforeHX(1), fanRise / 2, 1e-5);
    EXPECT_NEAR(x.f.w.ExhaustRiseLast(1), fanRise / 2, 1e-5);
    const double in1 = -10.0 + fanRise / 2;  // after the supply fan
    EXPECT_NEAR(r.InAirTemp_1(1, 1, n), in1, 1e-5);
    EXPECT_FLOAT_EQ(r.InAirTemp_3(1, 1, n), 18.0f);

    EXPECT_FALSE(x.SupplyAirCoolOrHeat());
    // The exchanger gives 80 % of the difference between extract and supply air.
    const double hxRise = 0.8 * (21.0 - in1);
    EXPECT_NEAR(r.InAirTemp_2(1, 1, n), in1 + hxRise, 1e-4);
    EXPECT_NEAR(r.Bv_HxHeat(-1, n), hxRise * kRhoC, 1e-3);
    // The coil heats the rest of the way to 18 °C: (18 − 14.965) × 1.2156 = 3.690 W/m².
    const double coil = (18.0 - (in1 + hxRise)) * kRhoC;
    EXPECT_NEAR(coil, 3.690, 0.001);
    EXPECT_NEAR(r.Bv_HeatParts(1, 1, n), coil, 1e-3);
    EXPECT_NEAR(x.f.w.HeatPowerKW(1, 1), coil * 100 / 1000, 1e-4);
    EXPECT_NEAR(x.results.YearResultSet.HeatBatt()->Ene(1), coil * 100, 0.1);
    EXPECT_NEAR(x.results.YearResultSet.HeatHX()->Ene(1), hxRise * kRhoC * 100, 0.1);
    // The exhaust: cooled by what the supply air gained, then the exhaust fan.
    EXPECT_NEAR(r.ReturnTemp_3(1, 1, n), 21.0 - hxRise + fanRise / 2, 1e-4);
}

TEST(YearLoopAirChain, ThrottledExchangerStopsAtTheTarget) {
    LoopFixture x;
    HeatingCase(x);
    RunState& r = x.r();
    const int n = LoopFixture::n;
    r.IntakeTemp(1, 1, n) = 10.0f;  // 80 % would pass 18 °C
    x.FanPowerAndAirChain();
    x.SupplyAirCoolOrHeat();
    const double in1 = 10.0 + 1.0 / kRhoC;
    EXPECT_FLOAT_EQ(r.InAirTemp_2(1, 1, n), 18.0f);
    EXPECT_NEAR(r.Bv_HxEffActual(1, n), (18.0 - in1) / (21.0 - in1), 1e-5);
    EXPECT_NEAR(r.Bv_HeatParts(1, 1, n), 0.0, 1e-6);
}

TEST(YearLoopAirChain, FlowBelowTheFanLimitHasNoFanPower) {
    LoopFixture x;
    HeatingCase(x);
    x.r().Bv_FlowByClass(1, 1, LoopFixture::n) = 0.005f;
    x.FanPowerAndAirChain();
    EXPECT_EQ(x.f.w.FanFlow(1), 0.0f);
    EXPECT_EQ(x.r().Bv_FanTempRise(1, LoopFixture::n), 0.0f);
}

TEST(YearLoopAirChain, NegativeFlowShareIsToldAndTheCalculationGoesOn) {
    LoopFixture x;
    HeatingCase(x);
    x.r().Bv_FlowShareByClass(1, LoopFixture::n) = -0.5f;
    x.FanPowerAndAirChain();
    EXPECT_EQ(x.ctx.NoticeCount(), 1);
    EXPECT_GT(x.r().Bv_FanTempRise(1, LoopFixture::n), 0.0f);
}

TEST(YearLoopAirChain, ExhaustAirSystemTakesOutdoorAirAndNoPreheating) {
    LoopFixture x;
    HeatingCase(x);
    x.vent.Bv_Systemval(1) = 4;
    x.vent.Bv_MinTempBeforeHX(1) = 5.0f;
    x.r().Kv_ClassTemp(1, LoopFixture::n) = -9.0f;
    x.FanPowerAndAirChain();
    EXPECT_EQ(x.vent.Bv_MinTempBeforeHX(1), -99.0f);
    EXPECT_EQ(x.r().InAirTemp_Room(1, 1, LoopFixture::n), -9.0f);
    EXPECT_NEAR(x.f.w.ExhaustRiseLast(1), 2.0 / kRhoC, 1e-5);
    EXPECT_EQ(x.r().ReturnTemp_3(1, 1, LoopFixture::n), x.r().ReturnTemp_2(1, 1, LoopFixture::n));
    x.HeatingBattery();
    EXPECT_EQ(x.r().Bv_HeatParts(1, 1, LoopFixture::n), 0.0f);
}

// The exhaust fan's heat is its power FanFlow × Bv_Fantal carried off by the
// flow: at half the flow the rise stays the same, it does not double.
TEST(YearLoopAirChain, ExhaustFanRiseCarriesTheFanPowerAtAnyFlow) {
    for (float q : {1.0f, 0.5f, 2.0f}) {
        LoopFixture x;
        HeatingCase(x);
        x.vent.Bv_Systemval(1) = 4;
        x.r().Bv_FlowByClass(1, 1, LoopFixture::n) = q;
        x.FanPowerAndAirChain();
        const double power = double(x.f.w.FanFlow(1)) * x.vent.Bv_Fantal(1);  // W/m2
        ASSERT_GT(power, 0.0);
        EXPECT_NEAR(x.f.w.ExhaustRiseLast(1) * q * kRhoC, power, 1e-4 * power) << "q " << q;
    }
}

// ---------------------------------------------------------------- fan power curves

TEST(YearLoopFanPower, ControlTypeCurves) {
    VentilationState v;
    v.Bv_Systemval(1) = 1;
    // The default curve of a CAV system is the flow itself.
    EXPECT_FLOAT_EQ(FanPowerHour(v, 1, 0.7f, 1.0f, 2.0f, 0.2f), 0.7f);
    // A VAV system without frequency control: linear between the low and the design flow.
    v.Bv_Systemval(1) = 2;
    EXPECT_FLOAT_EQ(FanPowerHour(v, 1, 0.5f, 1.0f, 2.0f, 0.2f), 0.2f + 0.8f * 0.5f);
    // Mode 4 at a quarter of the design flow: 0.25^2.5 without the low-flow term.
    v.Bv_FanControl(1, 0) = 4;
    v.Bv_FanControlData(1, 1) = 100.0f;
    EXPECT_NEAR(FanPowerHour(v, 1, 0.25f, 1.0f, 2.0f, 0.0f), 0.25 * 0.03125, 1e-7);
    // Mode 1 (its flat part bounded by the break flow) is checked with the fan curves' own tests.
}

TEST(YearLoopFanPower, ControlType4AboveTenTimesTheDesignFlowIsReplaced) {
    LoopFixture x;
    HeatingCase(x);
    x.vent.Bv_FanControl(1, 0) = 4;
    x.vent.Bv_FanControlData(1, 1) = 100.0f;
    // Five times the design flow: 5^2.5 is held at V1 / S = 50, so the curve
    // gives 250, more than ten times the design flow.
    x.r().Bv_FlowByClass(1, 1, LoopFixture::n) = 5.0f;
    EXPECT_FLOAT_EQ(FanPowerHour(x.vent, 1, 5.0f, 1.0f, 2.0f, 0.0f), 250.0f);
    x.FanPowerAndAirChain();
    EXPECT_FLOAT_EQ(x.f.w.FanFlow(1), 100.0f * 1.0f / 2.0f);
}

// ---------------------------------------------------------------- cooling

// Warm intake air 28 °C, supply 16 °C, no cold recovery, no latent load: the
// battery cools 12 K at 1 l/s·m².
void CoolingCase(LoopFixture& x, float coolFactor) {
    HeatingCase(x);
    RunState& r = x.r();
    const int n = LoopFixture::n;
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col) x.vent.Bv_SysLossTable(1, row, col) = 0.0f;
    x.climate.tables.MyClimate.Fuktkompensering = 0.0f;
    x.vent.Bl_AC(1) = 1;
    x.vent.Bv_CoolFactor(1) = coolFactor;
    r.IntakeTemp(1, 1, n) = 28.0f;
    r.ReturnTemp_Room(1, 1, n) = 26.0f;
    r.InAirTemp_Room(1, 1, n) = 16.0f;
    x.FanPowerAndAirChain();
    EXPECT_TRUE(x.SupplyAirCoolOrHeat());
}

TEST(YearLoopCooling, CoolingFactorThresholds) {
    EXPECT_TRUE(IsDistrictCooling(1.0f));
    EXPECT_TRUE(IsDistrictCooling(1.0005f));
    EXPECT_FALSE(IsDistrictCooling(1.002f));
    const double battery = 12.0 * kRhoC;  // W/m²
    struct Case {
        float factor;
        double district, electric;
    };
    for (const Case c : {Case{1.0005f, battery * 100, 0.0}, Case{1.002f, 0.0, battery / 1.002 * 100},
                         Case{3.0f, 0.0, battery / 3.0 * 100}, Case{0.005f, 0.0, 0.0}}) {
        SCOPED_TRACE(c.factor);
        LoopFixture x;
        CoolingCase(x, c.factor);
        EXPECT_NEAR(x.f.w.CoolBattDayPower(1), battery, 1e-3);
        EXPECT_NEAR(x.results.YearResultSet.CoolMachDi()->Ene(1), c.district, 0.05);
        EXPECT_NEAR(x.results.YearResultSet.CoolMachEl()->Ene(1), c.electric, 0.05);
        EXPECT_NEAR(x.results.YearResultSet.CoolBatt()->Ene(1), battery * 100, 0.05);
        // The class keeps the part's energy too, in its day part and whole day;
        // the machine's electricity keeps power in its class table (set by the
        // gains stage, which has not run here), never energy.
        EXPECT_NEAR(x.results.YearResultSet.CoolBatt()->Energy(1, LoopFixture::n), battery * 100, 0.05);
        EXPECT_NEAR(x.results.YearResultSet.CoolBatt()->Energy(0, LoopFixture::n), battery * 100, 0.05);
        EXPECT_EQ(x.results.YearResultSet.CoolBatt()->Energy(2, LoopFixture::n), 0.0f);
        EXPECT_EQ(x.results.YearResultSet.CoolMachEl()->Energy(1, LoopFixture::n), 0.0f);
        EXPECT_EQ(x.r().Bv_HeatParts(3, 1, LoopFixture::n), 0.0f);
    }
}

// The latent load of the cooling need: the coil works below the supply
// temperature by the latent share of the sensible drop, so the battery
// cools (1 + share) times the 12 K. The share of the latent-cooling window
// (0.3 standard, 0.7 humid, the user's own value) is kept within 0..1; a
// share that is no number works as the standard.
TEST(YearLoopCooling, LatentShareRaisesTheBatteryPower) {
    struct Case {
        float share;
        double used;
    };
    for (const Case c : {Case{0.0f, 0.0}, Case{0.3f, 0.3}, Case{0.7f, 0.7}, Case{1.0f, 1.0}, Case{2.5f, 1.0},
                         Case{-0.4f, 0.0}, Case{std::numeric_limits<float>::quiet_NaN(), 0.3}}) {
        SCOPED_TRACE(c.share);
        LoopFixture x;
        HeatingCase(x);
        RunState& r = x.r();
        const int n = LoopFixture::n;
        for (int row = 1; row <= 2; ++row)
            for (int col = 1; col <= 3; ++col) x.vent.Bv_SysLossTable(1, row, col) = 0.0f;
        x.climate.tables.MyClimate.Fuktkompensering = c.share;
        x.vent.Bl_AC(1) = 1;
        x.vent.Bv_CoolFactor(1) = 3.0f;
        r.IntakeTemp(1, 1, n) = 28.0f;
        r.ReturnTemp_Room(1, 1, n) = 26.0f;
        r.InAirTemp_Room(1, 1, n) = 16.0f;
        x.FanPowerAndAirChain();
        ASSERT_TRUE(x.SupplyAirCoolOrHeat());
        EXPECT_NEAR(x.f.w.CoolBattDayPower(1), 12.0 * (1.0 + c.used) * kRhoC, 1e-3);
        EXPECT_NEAR(x.results.YearResultSet.CoolMachEl()->Ene(1), 12.0 * (1.0 + c.used) * kRhoC / 3.0 * 100, 0.05);
    }
}

// Cold recovery of 80 % before a battery of cooling factor 3, no system
// losses, no latent load; the day part's intake, return and supply air.
void ColdRecoveryCase(LoopFixture& x, float intake, float ret, float supply) {
    HeatingCase(x);
    RunState& r = x.r();
    const int n = LoopFixture::n;
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col) x.vent.Bv_SysLossTable(1, row, col) = 0.0f;
    x.climate.tables.MyClimate.Fuktkompensering = 0.0f;
    x.vent.Bl_AC(1) = 1;
    x.vent.Bv_CoolFactor(1) = 3.0f;
    x.vent.Bv_CoolRegen(1) = 1;
    r.IntakeTemp(1, 1, n) = intake;
    r.ReturnTemp_Room(1, 1, n) = ret;
    r.InAirTemp_Room(1, 1, n) = supply;
}

TEST(YearLoopCooling, ColdRecoveryBeforeTheCoolingBattery) {
    LoopFixture x;
    ColdRecoveryCase(x, 30.0f, 26.0f, 16.0f);
    RunState& r = x.r();
    const int n = LoopFixture::n;
    x.FanPowerAndAirChain();
    EXPECT_TRUE(x.SupplyAirCoolOrHeat());
    // 80 % of 4 K by the exchanger, the battery the remaining 10.8 K.
    EXPECT_NEAR(r.InAirTemp_2(1, 1, n), 26.8, 1e-5);
    EXPECT_NEAR(r.Bv_HxCool(1, n), 3.2, 1e-5);
    EXPECT_NEAR(r.ReturnTemp_2(1, 1, n), 29.2, 1e-5);
    EXPECT_NEAR(r.Bv_HxCool(-1, n), 3.2 * kRhoC / 3.0, 1e-5);
    EXPECT_NEAR(x.f.w.CoolBattDayPower(1), 10.8 * kRhoC, 1e-4);
    EXPECT_NEAR(x.results.YearResultSet.CoolMachEl()->Ene(1), 10.8 * kRhoC / 3.0 * 100, 0.01);
    EXPECT_NEAR(x.results.YearResultSet.CoolHX()->Ene(1), 3.2 * kRhoC / 3.0 * 100, 0.01);
    // The night part without night cooling: no battery, the recovery still runs.
    x.f.w.Dag_ = 2;
    r.Bv_FlowByClass(1, 2, n) = 1.0f;
    r.IntakeTemp(1, 2, n) = 30.0f;
    r.ReturnTemp_Room(1, 2, n) = 26.0f;
    r.InAirTemp_Room(1, 2, n) = 16.0f;
    x.f.w.DesignFlow(2) = 1.0f;
    x.FanPowerAndAirChain();
    EXPECT_TRUE(x.SupplyAirCoolOrHeat());
    EXPECT_EQ(x.f.w.CoolBattDayPower(2), 0.0f);
    EXPECT_NEAR(r.Bv_HxCool(2, n), 3.2, 1e-5);
}

// Intake 30 °C, return 20 °C, supply wanted at 25 °C: the 80 % recovery
// would give 22 °C, colder than wanted, so it is throttled to the 5 K
// down to 25 °C. The air leaves the exchanger at the target; the battery
// has nothing left to cool and the exchanger's cold is counted once.
TEST(YearLoopCooling, AThrottledColdRecoveryLeavesTheBatteryNothingToCool) {
    LoopFixture x;
    ColdRecoveryCase(x, 30.0f, 20.0f, 16.0f);
    x.vent.Bv_HxControl(1) = 0;
    RunState& r = x.r();
    const int n = LoopFixture::n;
    x.FanPowerAndAirChain();
    // The target above the return air, as fan heat after the coils can
    // leave it.
    r.InAirTemp_Room(1, 1, n) = 25.0f;
    EXPECT_TRUE(x.SupplyAirCoolOrHeat());
    EXPECT_NEAR(r.Bv_HxCool(1, n), 5.0, 1e-5);
    EXPECT_NEAR(r.InAirTemp_2(1, 1, n), 25.0, 1e-5);
    EXPECT_NEAR(r.ReturnTemp_2(1, 1, n), 25.0, 1e-5);
    EXPECT_NEAR(x.f.w.CoolBattDayPower(1), 0.0, 1e-6);
    EXPECT_NEAR(x.results.YearResultSet.CoolHX()->Ene(1), 5.0 * kRhoC / 3.0 * 100, 0.01);
    EXPECT_NEAR(x.results.YearResultSet.CoolMachEl()->Ene(1), 0.0, 1e-6);
}

TEST(YearLoopCooling, AtMinusFiftyThereIsNoCoolingBattery) {
    LoopFixture x;
    HeatingCase(x);
    x.vent.Bv_SupplyAirTemp_high(1) = -50.0f;
    RunState& r = x.r();
    const int n = LoopFixture::n;
    r.IntakeTemp(1, 1, n) = 28.0f;
    r.ReturnTemp_Room(1, 1, n) = 26.0f;
    r.Bv_SupplyTempSet(1, n) = true;
    r.InAirTemp_Room(1, 1, n) = 16.0f;
    x.FanPowerAndAirChain();
    EXPECT_TRUE(x.SupplyAirCoolOrHeat());
    EXPECT_EQ(x.f.w.CoolBattDayPower(1), 0.0f);
    EXPECT_EQ(x.results.YearResultSet.CoolBatt()->Ene(1), 0.0f);
}

TEST(YearLoopCooling, ColdRecoveryWithoutCoolingBatteryCoolsTheSupplyAir) {
    LoopFixture x;
    HeatingCase(x);
    RunState& r = x.r();
    const int n = LoopFixture::n;
    for (int row = 1; row <= 2; ++row)
        for (int col = 1; col <= 3; ++col) x.vent.Bv_SysLossTable(1, row, col) = 0.0f;
    x.vent.Bv_SupplyAirTemp_high(1) = -999.0f;
    x.vent.Bv_CoolRegen(1) = 1;
    x.vent.Bv_CoolFactor(1) = 1.0f;
    r.Bv_HxEffByClass(1, n) = 50;
    r.Bv_VerkningsgradRun(1) = 50.0f;
    r.Bv_SupplyTempSet(1, n) = true;
    r.IntakeTemp(1, 1, n) = 28.0f;
    r.ReturnTemp_Room(1, 1, n) = 22.0f;
    r.InAirTemp_Room(1, 1, n) = 16.0f;
    x.FanPowerAndAirChain();
    EXPECT_TRUE(x.SupplyAirCoolOrHeat());
    // Half of the 6 K between supply and extract air: 28 → 25 °C, the exhaust 22 → 25 °C.
    EXPECT_FLOAT_EQ(r.InAirTemp_2(1, 1, n), 25.0f);
    EXPECT_FLOAT_EQ(r.InAirTemp_Room(1, 1, n), 25.0f);
    EXPECT_FLOAT_EQ(r.ReturnTemp_2(1, 1, n), 25.0f);
    EXPECT_NEAR(r.Bv_HxCool(-1, n), 3.0 * kRhoC, 1e-5);
    EXPECT_FLOAT_EQ(r.Bv_HxEffActual(1, n), 0.5f);
}

// ---------------------------------------------------------------- heat-recovery limits

TEST(YearLoopHeatRecovery, ReductionSteps) {
    EXPECT_EQ(ReducedEfficiency(73, 0.8), 58);  // 58.4
    int e = 80;
    for (int expected : {76, 72, 68}) {
        e = ReducedEfficiency(e, 0.95);
        EXPECT_EQ(e, expected);
    }
    // At 10 % and below 95 % rounds back to the same whole number.
    EXPECT_EQ(ReducedEfficiency(10, 0.95), 10);
    EXPECT_EQ(ReducedEfficiency(9, 0.95), 9);
}

// Always-running exchanger, intake -10 °C, extract 20 °C, no fans: the
// exhaust leaves at 20 − 0.3 × e.
void LimitCase(LoopFixture& x, int efficiency) {
    RunState& r = x.r();
    const int n = LoopFixture::n;
    x.vent.Bv_Systemval(1) = 1;
    x.vent.Bv_HxControl(1) = 1;
    x.vent.Bv_HxOptions(1, 0) = 1.0f;
    r.Bv_FlowByClass(1, 1, n) = r.Bv_FlowByClass(1, 2, n) = 1.0f;
    r.Bv_HxEffByClass(1, n) = static_cast<int16_t>(efficiency);
    r.Bv_VerkningsgradRun(1) = static_cast<float>(efficiency);
    for (int d = 1; d <= 2; ++d) {
        r.InAirTemp_1(1, d, n) = -10.0f;
        r.InAirTemp_3(1, d, n) = 18.0f;
        r.InAirTemp_Room(1, d, n) = 18.0f;
        r.ReturnTemp_1(1, d, n) = r.ReturnTemp_2(1, d, n) = 20.0f;
        r.Bv_SupplyTempLimit(1, d, n) = 18.0f;
    }
}

TEST(YearLoopHeatRecovery, ColdExhaustReducesOncePerClass) {
    LoopFixture x;
    LimitCase(x, 73);
    x.vent.Bv_HxOptions(1, 2) = 1.0f;
    x.vent.HxDataFlat(1, 4) = 50.0f;  // always cold
    x.vent.HxDataFlat(1, 5) = 20.0f;
    x.HeatRecovery();
    EXPECT_EQ(x.r().Bv_HxEffByClass(1, LoopFixture::n), 58);
    EXPECT_NEAR(x.r().Bv_HxHeat(1, LoopFixture::n), 0.58 * 30.0, 1e-4);
    // The night part starts from 58 and does not reduce again.
    x.f.w.Dag_ = 2;
    x.HeatRecovery();
    EXPECT_EQ(x.r().Bv_HxEffByClass(1, LoopFixture::n), 58);
}

TEST(YearLoopHeatRecovery, ExhaustLimitLowersUntilTheExhaustIsWarmEnough) {
    LoopFixture x;
    LimitCase(x, 80);
    x.vent.Bv_HxExhaustLimitOn(1) = 1;
    // 80 % gives −4 °C, 76 % −2.8, 72 % −1.6, 68 % −0.4 °C.
    x.vent.HxDataFlat(1, 6) = -1.0f;
    x.HeatRecovery();
    EXPECT_EQ(x.r().Bv_HxEffByClass(1, LoopFixture::n), 68);
    EXPECT_NEAR(x.r().ReturnTemp_3(1, 1, LoopFixture::n), -0.4, 1e-4);
    EXPECT_NEAR(x.r().Bv_HxHeat(-1, LoopFixture::n), 0.68 * 30.0 * kRhoC, 1e-3);
}

TEST(YearLoopHeatRecovery, ExhaustLimitThatCannotBeMetEnds) {
    LoopFixture x;
    LimitCase(x, 20);
    x.vent.Bv_HxExhaustLimitOn(1) = 1;
    x.vent.HxDataFlat(1, 6) = 100.0f;  // never warm enough
    x.HeatRecovery();
    // 20 → 19 → 18 → … → 11 → 10, where 95 % rounds back to 10.
    EXPECT_EQ(x.r().Bv_HxEffByClass(1, LoopFixture::n), 10);
    LoopFixture y;
    LimitCase(y, 9);
    y.vent.Bv_HxExhaustLimitOn(1) = 1;
    y.vent.HxDataFlat(1, 6) = 100.0f;
    y.HeatRecovery();
    EXPECT_EQ(y.r().Bv_HxEffByClass(1, LoopFixture::n), 9);
}

TEST(YearLoopHeatRecovery, NoRecoveryWhenTheExtractIsNotWarmer) {
    LoopFixture x;
    LimitCase(x, 80);
    x.r().ReturnTemp_1(1, 1, LoopFixture::n) = -10.0f;
    x.HeatRecovery();
    EXPECT_EQ(x.r().Bv_HxHeat(1, LoopFixture::n), 0.0f);
    EXPECT_EQ(x.r().Bv_HxEffActual(1, LoopFixture::n), 0.0f);
    EXPECT_EQ(x.r().InAirTemp_2(1, 1, LoopFixture::n), -10.0f);
    EXPECT_EQ(x.results.YearResultSet.HeatHX()->Ene(1), 0.0f);
}

// ---------------------------------------------------------------- heating battery

TEST(YearLoopHeatingBattery, PreheatingToTheLowestTemperatureBeforeTheExchanger) {
    LoopFixture x;
    RunState& r = x.r();
    const int n = LoopFixture::n;
    r.Bv_FlowByClass(1, 1, n) = 2.0f;
    r.IntakeTemp(1, 1, n) = -20.0f;
    x.f.w.DayPartAirTemp(1) = -20.0f;
    x.vent.Bv_MinTempBeforeHX(1) = -5.0f;
    // The exchanger reached the target: only the pre-heating of 15 K remains.
    r.InAirTemp_2(1, 1, n) = r.InAirTemp_3(1, 1, n) = 18.0f;
    x.HeatingBattery();
    EXPECT_NEAR(r.Bv_HeatParts(1, 1, n), 2.0 * 15.0 * kRhoC, 1e-4);
}

// ---------------------------------------------------------------- the loop

TEST(YearLoopCall, SystemTypeOutsideTheRangeEndsTheCallWithAMessage) {
    LoopFixture x;
    x.vent.Bv_Systemval(1) = 7;
    Df_MainFlowCalc(x.f);
    EXPECT_EQ(x.ctx.NoticeCount("YearLoopSystemType"), 1);
}

// A class beyond the tables ends the call: the user reads it under the
// calculation's caption with the reason in the run's language and the
// class and step it stopped at; the routine goes to the error log.
TEST(YearLoopCall, AFailureIsToldInTheRunsLanguage) {
    test::ExpectSaidInBothLanguages(
        [](const Texts& texts) {
            LoopFixture x(texts);
            x.vent.Bv_Systemval(1) = 0;
            x.r().Kl_FtempMin(0) = 100;
            x.r().Kl_FtempMax(0) = 101;
            Df_MainFlowCalc(x.f);
            const auto& said = x.ctx.dialogs().said();
            const auto shown = std::find_if(said.begin(), said.end(), [](const auto& s) { return s.kind == "message"; });
            const auto logged = std::find_if(said.begin(), said.end(), [](const auto& s) { return s.kind == "log"; });
            if (shown == said.end() || logged == said.end()) return std::string("nothing shown or logged");
            EXPECT_EQ(logged->title, "Module:GLOBAL-Df_MainFlowCalc");
            EXPECT_EQ(logged->text, "Subscript out of range");
            return shown->title + "\n" + shown->text;
        },
        "Calculation\nError in the calculation : Subscript out of range\nTemperature class = ",
        "Beräkning\nFel i beräkningen : Index utanför sitt område\nTemperaturklass = ");
}

TEST(YearLoopCall, NoSystemRunsEveryClassOfTheClimate) {
    LoopFixture x;
    x.vent.Bv_Systemval(1) = 0;
    x.r().Kl_FtempMin(0) = -4;
    x.r().Kl_FtempMax(0) = 4;
    for (int n = -4; n <= 4; ++n) {
        x.r().Kv_ClassTemp(1, n) = n / 2.0f;
        x.r().Kv_ClassTemp(2, n) = n / 2.0f - 1.0f;
    }
    Df_MainFlowCalc(x.f);
    EXPECT_EQ(x.ctx.NoticeCount(), 0);
    for (int n = -4; n <= 4; ++n) EXPECT_EQ(x.r().Bv_FlowByClass(1, 1, n), 0.0f);
    EXPECT_EQ(x.f.w.FtempI, 4);
    EXPECT_EQ(x.r().Pl_YearLoopRuns, 1);
    // A lowest class above the highest runs no class and no error.
    LoopFixture y;
    y.vent.Bv_Systemval(1) = 0;
    y.r().Kl_FtempMin(0) = 3;
    y.r().Kl_FtempMax(0) = 2;
    Df_MainFlowCalc(y.f);
    EXPECT_EQ(y.ctx.NoticeCount(), 0);
}

TEST(YearLoopCall, ExhaustAirSystemClearsTheSupplyFanAndRecoveryInTheRunCopy) {
    LoopFixture x;
    x.vent.Bv_Systemval(1) = 4;
    x.vent.Bv_Verkningsgrad(1) = 80.0f;
    x.r().Bv_VerkningsgradRun(1) = 80.0f;
    x.vent.Bv_SysLossTable(1, 3, 1) = 60.0f;
    x.r().Bv_HygienFlowRun(1, 1) = 0.35f;
    x.r().Bv_HygienFlowRun(1, 2) = 0.2f;
    x.r().Bv_SupplyAirFlow_DimRun(1) = 0.35f;
    const VentilationState project = x.vent;
    x.YearLoopSetUp();
    x.ClassAirFlows();
    EXPECT_EQ(x.r().Bv_FlowShareByClass(1, 0), 1.0f);
    EXPECT_FLOAT_EQ(x.r().Bv_FlowByClass(1, 1, 0), 0.35f);
    EXPECT_FLOAT_EQ(x.r().Bv_FlowByClass(1, 2, 0), 0.2f);
    EXPECT_EQ(x.r().Bv_VerkningsgradRun(1), 0.0f);
    EXPECT_EQ(x.vent.Bv_SysLossTable(1, 3, 1), 100.0f);
    EXPECT_EQ(project.Bv_SysLossTable(1, 3, 1), 60.0f);
    EXPECT_EQ(x.f.w.Step, 14);
}

}  // namespace
}  // namespace kd7
