#include "simulation/driver/Driver.h"

#include "base/BoundedArray.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ShemaGrupp.h"

#include "SmallBuilding.h"
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// Records every step with the user-day type it ran for; can make one step fail.
class RecordingSteps : public DriverSteps {
public:
    void Run(DriverStep step, RunFrame& f) override {
        log.push_back(std::string(DriverStepName(step)) + "/" + std::to_string(f.run.USERDAY_I));
        names.emplace_back(DriverStepName(step));
        if (step == failAt) throw std::runtime_error("Division by zero");
        DriverSteps::Run(step, f);
    }
    int count(std::string_view name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
    int index(std::string_view name, int nth = 0) const {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == name && nth-- == 0) return static_cast<int>(i);
        return -1;
    }
    std::vector<std::string> log, names;
    DriverStep failAt = DriverStep::Count;
};

// A small project: a box of 10 × 10 m on two storeys with windows and a
// door, a foundation coupled to the outdoor air and the ground, a CAV
// system, day and night minima.
KD7module SmallProject() {
    KD7module p;
    BuildingInput& b = p.building;
    test::FillSmallBuilding(b);
    b.Bv_PortArea(0) = 2;
    b.Bv_PortUVal(0) = 1.5f;
    for (int u = 1; u <= 2; ++u) {
        p.ventilation.Bv_Systemval(u) = 1;
        p.ventilation.Lv_MinTillatenTemp(u, 1) = 20;
        p.ventilation.Lv_MinTillatenTemp(u, 2) = 16;
        p.ventilation.Lv_MaxTillatenTemp(u, 1) = 26;
        p.ventilation.Lv_MaxTillatenTemp(u, 2) = 999;
        p.ventilation.Lv_BörTemp(u, 1) = 21;
        p.ventilation.Lv_BörTemp(u, 2) = 18;
        p.ventilation.Bv_Verkningsgrad(u) = 60;
        p.ventilation.Bv_HygienFlow(u, 1) = 0.35f;
        p.ventilation.Bv_HygienFlow(u, 2) = 0.1f;
        p.ventilation.Bv_SupplyAirFlow_Max(u) = 1.2f;
    }
    p.building.Lv_MaxStoreEffekt = 0.5f;  // raised to 1 in the run copy
    return p;
}

TEST(Driver, EveryStepHasItsOwnName) {
    std::vector<std::string_view> seen;
    for (int i = 0; i < static_cast<int>(DriverStep::Count); ++i) {
        const std::string_view name = DriverStepName(static_cast<DriverStep>(i));
        EXPECT_FALSE(name.empty()) << i;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 0) << name;
        seen.push_back(name);
    }
    EXPECT_TRUE(DriverStepConnected(DriverStep::WindowAiring));
    EXPECT_TRUE(DriverStepConnected(DriverStep::YearLoop));
    EXPECT_TRUE(DriverStepConnected(DriverStep::SolarCells));
    EXPECT_EQ(DriverStepLabel(DriverStep::YearLoop), "0.950531");
}

// Only the steps of subsystems not built yet (the hot-water pre-set of the
// later regulation editions) and the steps that have no
// table of this system to act on do nothing; every other step the driver
// names does its work.
TEST(Driver, OnlyTheStepsOfUnbuiltSubsystemsDoNothing) {
    const std::vector<std::string_view> idle = {"PeriodSwitch", "AirFlowTableMarks", "DiagramCopies", "HotWaterPreSet"};
    std::vector<std::string_view> notConnected;
    for (int i = 0; i < static_cast<int>(DriverStep::Count); ++i)
        if (!DriverStepConnected(static_cast<DriverStep>(i))) notConnected.push_back(DriverStepName(static_cast<DriverStep>(i)));
    EXPECT_EQ(notConnected, idle);
}

// Every pass, the weekend's too, starts its classes' day courses and balance
// copies from nothing: what the pass before left at a class is gone before
// the pass's set-up.
TEST(Driver, EveryPassClearsTheDayCoursesOfThePassBefore) {
    struct Marking : DriverSteps {
        void Run(DriverStep step, RunFrame& f) override {
            RunState& r = f.run;
            if (step == DriverStep::ClearClassPairs) {
                r.DayCourseRecords(3, 100).identifier = 7;
                r.DayCourseRecords(3, 100).staticTemp = 21.5f;
                r.DayCourseClassesWritten.Take(100);
                r.DayCourseSlotCode(3, 100) = -3;
                r.Lv_BalansTempByClass(2, 100) = 21.5f;
            }
            DriverSteps::Run(step, f);
            if (step == DriverStep::ClearClassPairs)
                cleared.push_back(r.DayCourseRecords(3, 100) == DayCourseRecord{} && r.DayCourseSlotCode(3, 100) == 0 &&
                                  r.Lv_BalansTempByClass(2, 100) == 0.0f && r.DayCourseClassesWritten.empty());
        }
        std::vector<bool> cleared;
    };
    KD7module p = SmallProject();
    p.loads.Pl_SplitLoads = 1;  // a workday and a weekend pass
    ScriptedRunContext ctx;
    Marking steps;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &steps).ok);
    EXPECT_EQ(steps.cleared, (std::vector<bool>{true, true}));
}

TEST(Driver, OnePassRunsTheStepsInOrder) {
    KD7module p = SmallProject();
    ScriptedRunContext ctx;
    RecordingSteps rec;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &rec).ok);

    const std::vector<std::string> start(rec.names.begin(), rec.names.begin() + 5);
    EXPECT_EQ(start, (std::vector<std::string>{"SetPointTables", "MonthOperatingFactors", "CheckSchedules", "SplitFlags",
                                                "SolarLoadSetUp"}));
    EXPECT_EQ(rec.count("PassStart"), 1);
    EXPECT_EQ(rec.count("YearLoop"), 1);
    EXPECT_EQ(rec.count("LimitDayNightSetPoints"), 0);
    EXPECT_EQ(rec.count("WindowAiring"), 1);  // CAV airs its windows
    EXPECT_EQ(rec.count("VentPartsCost"), 0);  // one pass only
    EXPECT_LT(rec.index("PassBounds"), rec.index("PassStart"));
    EXPECT_LT(rec.index("ResetClassTables"), rec.index("ColdClasses"));
    // The classes of the pass come after the transmission UA and before the
    // mean U-value, which reads their lowest temperature.
    EXPECT_LT(rec.index("EnvelopeAreas"), rec.index("TransmissionUA"));
    EXPECT_LT(rec.index("TransmissionUA"), rec.index("IndoorTempLoop"));
    EXPECT_LT(rec.index("IndoorTempLoop"), rec.index("MeanUValue"));
    EXPECT_LT(rec.index("MeanUValue"), rec.index("PeriodClassFactors"));
    EXPECT_LT(rec.index("ColdClasses"), rec.index("FoundationAndIntakeTemps"));
    EXPECT_LT(rec.index("HeatStorageShare"), rec.index("DayTypeCopies"));
    EXPECT_LT(rec.index("DesignPower"), rec.index("SetDesignAirFlow"));
    EXPECT_LT(rec.index("ScheduleLoads"), rec.index("HotWaterSetUp"));
    EXPECT_LT(rec.index("HotWaterSetUp"), rec.index("DesignPower"));
    EXPECT_LT(rec.index("YearLoop"), rec.index("WindowAiring"));
    EXPECT_LT(rec.index("WindowAiring"), rec.index("MeanIndoorTemp"));
    EXPECT_EQ(rec.names.back(), "SolarCells");
    EXPECT_EQ(p.run.USERDAY_I, 1);
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.run.Lv_MaxStoreEffektRun, 1.0f);
}

TEST(Driver, SplitSettingsRunTwoUserDayPasses) {
    KD7module p = SmallProject();
    p.loads.Pl_SplitLoads = 1;
    ScriptedRunContext ctx;
    RecordingSteps rec;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &rec).ok);
    EXPECT_EQ(rec.count("YearLoop"), 2);
    EXPECT_NE(std::find(rec.log.begin(), rec.log.end(), "YearLoop/1"), rec.log.end());
    EXPECT_NE(std::find(rec.log.begin(), rec.log.end(), "YearLoop/2"), rec.log.end());
    EXPECT_EQ(rec.count("VentPartsCost"), 2);
    EXPECT_EQ(p.run.Pl_SplitAny, -1);
    EXPECT_EQ(p.run.USERDAY_I, 1);

    // A hot-water split alone weighs the week but runs one pass.
    KD7module q = SmallProject();
    q.loads.Pl_SplitHotWater = 1;
    RecordingSteps one;
    ASSERT_TRUE(D____M_A_I_N(q, ctx, {}, &one).ok);
    EXPECT_EQ(one.count("YearLoop"), 1);
    EXPECT_EQ(q.run.Pl_SplitAny, -1);
}

struct RepeatCase {
    int systemType;
    float noHeatingAfterRecovery;  // Bv_HxOptions(u, 3)
    int demandControlledSupply;    // Bl_InAirTempOption(1, u)
    bool repeated;
};

class DriverRepeat : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(DriverRepeat, SecondPassOfTheType) {
    const RepeatCase c = GetParam();
    KD7module p = SmallProject();
    p.ventilation.Bv_Systemval(1) = static_cast<int16_t>(c.systemType);
    p.ventilation.Bv_HxOptions(1, 3) = c.noHeatingAfterRecovery;
    p.ventilation.InAirTempOption(1, 1) = static_cast<int16_t>(c.demandControlledSupply);
    ScriptedRunContext ctx;
    RecordingSteps rec;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &rec).ok);
    const int n = c.repeated ? 2 : 1;
    EXPECT_EQ(rec.count("YearLoop"), n);
    EXPECT_EQ(rec.count("PassReset"), n);
    EXPECT_EQ(rec.count("PassStart"), 1);  // a repeat starts after the pass's first step
    EXPECT_EQ(rec.count("MonthResults"), n);
    EXPECT_EQ(rec.count("MeanIndoorTemp"), 1);
    EXPECT_EQ(p.run.Pl_PassRepeated, c.repeated ? -1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DriverRepeat,
                         ::testing::Values(RepeatCase{1, 0.0f, 0, false}, RepeatCase{1, 1.0f, 0, true},
                                           RepeatCase{1, 0.5f, 0, false}, RepeatCase{3, 0.0f, 1, true},
                                           RepeatCase{3, 0.0f, 0, false}, RepeatCase{2, 0.0f, 1, false}));

TEST(Driver, FanHeatIntoTheRoomRepeatsTheBlockAroundTheYearLoop) {
    KD7module p = SmallProject();
    // Supply fan motor heat counted (switch 26) with a motor efficiency of 80 %.
    p.ventilation.LossTableFlat(1, 26) = 1.0f;
    p.ventilation.LossTableFlat(1, 8) = 80.0f;
    ScriptedRunContext ctx;
    RecordingSteps rec;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &rec).ok);
    EXPECT_FLOAT_EQ(p.run.Bv_LossShare, 0.1f);
    EXPECT_EQ(rec.count("YearLoop"), 2);
    EXPECT_EQ(rec.count("LimitDayNightSetPoints"), 1);
    EXPECT_GT(rec.index("LimitDayNightSetPoints"), rec.index("YearLoop", 0));
    EXPECT_LT(rec.index("LimitDayNightSetPoints"), rec.index("YearLoop", 1));
}

TEST(Driver, NoAiringForVavWaterBorneCoolingOrNoSystem) {
    for (int type : {0, 2, 3}) {
        KD7module p = SmallProject();
        p.ventilation.Bv_Systemval(1) = static_cast<int16_t>(type);
        ScriptedRunContext ctx;
        RecordingSteps rec;
        ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &rec).ok);
        EXPECT_EQ(rec.count("WindowAiring"), 0) << type;
    }
}

TEST(Driver, AFailingStepEndsTheRunWithItsStep) {
    KD7module p = SmallProject();
    ScriptedRunContext ctx(Clock::time_point{}, [](int n) { return n == 2715 ? std::string("Calculation error") : std::string(); });
    RecordingSteps ok;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &ok).ok);
    ASSERT_TRUE(p.results.ResultsCurrent);

    RecordingSteps rec;
    rec.failAt = DriverStep::YearLoop;
    const RunOutcome out = D____M_A_I_N(p, ctx, {}, &rec);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.step, "YearLoop");
    EXPECT_EQ(rec.names.back(), "YearLoop");  // nothing ran after the failure
    EXPECT_FALSE(p.results.ResultsCurrent);
    EXPECT_EQ(p.run.USERDAY_I, 1);
    const auto said = ctx.dialogs().messages();
    ASSERT_FALSE(said.empty());
    EXPECT_NE(said.back().find("Calculation error : Division by zero\n  Step = 0.950531"), std::string::npos) << said.back();
}

// The driver writes no file and its results do not depend on the clock: a
// run a second after the last and one an hour later leave the same tables
// (the run backups are the session's, tests/session).
TEST(Driver, TheClockDoesNotChangeTheResults) {
    using namespace std::chrono_literals;
    ScriptedRunContext ctx(Clock::time_point{} + 1000h);
    KD7module p = SmallProject();
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    const RunState first = p.run;
    const ResultState results = p.results;
    ctx.fixedClock().advance(1s);
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    EXPECT_EQ(p.run, first);
    ctx.fixedClock().advance(1h);
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    EXPECT_EQ(p.run, first);
    EXPECT_TRUE(p.results == results);
}

// A calculation's listener hears the end of each user-day type's year loop,
// in pass order, and then the detail collection of the year results.
TEST(Driver, ListenersHearEachYearLoopEndAndTheDetailCollection) {
    KD7module p = SmallProject();
    p.loads.Pl_SplitLoads = 1;
    ScriptedRunContext ctx;
    std::vector<RunNotification> heard;
    ctx.Listen([&](const RunNotification& n) { heard.push_back(n); });
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    std::vector<int> loops;
    int lastLoop = -1, started = -1, ended = -1;
    for (int i = 0; i < static_cast<int>(heard.size()); ++i) {
        const RunNotification& n = heard[static_cast<std::size_t>(i)];
        if (n.kind == RunNotification::Kind::YearLoopFinished) {
            loops.push_back(n.userDayType);
            lastLoop = i;
        }
        if (n.kind == RunNotification::Kind::DetailCollectionStarted) started = i;
        if (n.kind == RunNotification::Kind::DetailCollectionEnded) ended = i;
    }
    ASSERT_GE(loops.size(), 2u);
    EXPECT_EQ(loops.front(), 1);
    EXPECT_EQ(loops.back(), 2);
    EXPECT_TRUE(std::is_sorted(loops.begin(), loops.end()));
    EXPECT_GT(started, lastLoop);
    EXPECT_GT(ended, started);
}

TEST(Driver, TwoRunsGiveTheSameResultsAndLeaveTheInputAsItWas) {
    KD7module p = SmallProject();
    p.loads.Pl_SplitLoads = 1;
    p.ventilation.HVACDAY = 1;          // type 2 keeps its own system
    p.ventilation.Bv_Systemval(2) = 3;  // water-borne cooling: flow limits rewrite the run copy
    p.ventilation.Bl_UserFlowSel(2) = 0;
    p.ventilation.Bv_FreqContr(2) = 1;
    p.ventilation.Bv_HxOptions(1, 1) = 1;  // efficiency from the curve
    p.ventilation.Bv_SysHourValue_2(1, 1, 1) = -40;
    p.ventilation.Bv_SysHourValue_2(1, 2, 1) = 20;
    p.ventilation.Bv_SysHourValue_2(1, 1, 2) = 80;
    p.ventilation.Bv_SysHourValue_2(1, 2, 2) = 60;
    p.ventilation.Bv_Fonsteroppning = {1, 25, 22, 0.2f, 0.1f, 0.2f, 0.1f};
    p.loads.Lv_MonthFraction(0, 1) = 0.5f;
    p.loads.QVV.Ene(0) = 25;
    for (int t = -20; t <= 20; ++t) p.run.Kv_ClassShare(0, t) = 1;  // left by an earlier run: must not matter
    const KD7module before = p;

    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    const RunState run1 = p.run;
    const ResultState res1 = p.results;
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    EXPECT_EQ(p.run, run1);
    EXPECT_EQ(p.results, res1);

    EXPECT_EQ(p.building.Lv_MaxStoreEffekt, before.building.Lv_MaxStoreEffekt);
    EXPECT_EQ(p.ventilation, before.ventilation);
    EXPECT_EQ(p.loads.Lv_MonthFraction, before.loads.Lv_MonthFraction);
    EXPECT_EQ(p.loads.Pl_SplitLoads, before.loads.Pl_SplitLoads);
    EXPECT_EQ(p.supply, before.supply);
    EXPECT_EQ(p.record, before.record);
    // The run's copies took the run's values.
    EXPECT_EQ(p.run.Bv_VerkningsgradRun(1), 80.0f);
    EXPECT_EQ(p.run.Bl_UserFlowSelRun(2), 1);
    EXPECT_EQ(p.run.Bv_FlowSortRun(5), 1);
    EXPECT_EQ(p.ventilation.Bv_Verkningsgrad(1), 60.0f);
    EXPECT_EQ(p.ventilation.Bl_UserFlowSel(2), 0);
}

TEST(Driver, ExhaustAirYearLoopWritesTheRunCopiesOnly) {
    KD7module p = SmallProject();
    for (int u = 1; u <= 2; ++u) {
        p.ventilation.Bv_Systemval(u) = 4;
        p.ventilation.Bv_SysLossTable(u, 3, 1) = 60;
    }
    // A climate of classes -10 to +10 °C.
    for (int dp = 1; dp <= 2; ++dp)
        for (int k = 1; k <= 5; ++k)
            for (int c = -20; c <= 20; ++c) p.climate.tables.Kl_ClassHours(dp, k, c) = 5;
    const KD7module before = p;
    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    const RunState run1 = p.run;
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    // A second calculation starts from the user's settings again.
    EXPECT_EQ(p.run, run1);
    EXPECT_EQ(p.ventilation, before.ventilation);
    EXPECT_EQ(p.run.Bv_VerkningsgradRun(1), 0.0f);
    EXPECT_FLOAT_EQ(p.run.Bv_FlowByClass(1, 1, 0), 0.35f);
    EXPECT_GE(p.run.Pl_YearLoopRuns, 1);
    EXPECT_EQ(ctx.NoticeCount("Module:GLOBAL-Df_MainFlowCalc"), 0);
}

TEST(Driver, SetUpStepsFillTheRunState) {
    KD7module p = SmallProject();
    // A night maximum too: with no gains neither day part needs any flow.
    p.ventilation.Lv_MaxTillatenTemp(1, 2) = 26;
    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(p, ctx).ok);
    const RunState& r = p.run;
    EXPECT_FLOAT_EQ(r.Bv_TotalOmgivningsyta, 340.0f);
    EXPECT_FLOAT_EQ(r.Bv_WallFloorArea, 240.0f + 2 * 2 * 100);
    // Roof 15, walls 4 × (50 × 0.2 + 10 × 1.2), door replaces 2 m² of wall:
    // (15 + 88 − 0.4 + 3) / 340, raised by the leakage over the UA sums.
    EXPECT_GT(r.Bv_MeanUValue, 105.6f / 340);
    EXPECT_GT(r.Bv_UA(6), 0.0f);
    EXPECT_FLOAT_EQ(r.StorageKeepShare, 0.72f);  // storage raised to 1
    EXPECT_FLOAT_EQ(r.StorageShiftShare, 1.0f - 0.72f);
    EXPECT_FLOAT_EQ(r.Bv_BaseUA, 25.0f);
    for (int t = -100; t <= 100; t += 50) EXPECT_EQ(r.IntakeTemp(1, 1, t), r.Kv_ClassTemp(1, t));
    // CAV with a calculated design flow below the hygiene flows.
    EXPECT_FLOAT_EQ(r.Bv_SupplyAirFlow_DimRun(1), 0.35f);
}

TEST(Driver, SplitLoadsCopyTheClimateControlOfType1IntoTheRunCopy) {
    KD7module p = SmallProject();
    p.loads.Pl_SplitLoads = 1;
    p.ventilation.HVACDAY = 0;
    p.ventilation.Bv_Systemval(2) = 3;
    p.ventilation.Bl_UserFlowSel(1) = -1;
    p.ventilation.Bl_UserFlowSel(2) = 0;
    const VentilationState before = p.ventilation;
    ScriptedRunContext ctx;
    RecordingSteps rec;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &rec).ok);
    EXPECT_EQ(rec.count("YearLoop"), 2);
    EXPECT_EQ(p.run.Bl_UserFlowSelRun(2), -1);  // type 1's choice: type 2 is CAV now
    EXPECT_TRUE(p.ventilation == before);
}

// The fans of type 1 run a schedule: full flow 08-13, half flow 13-18, the
// hygiene flow at night.
ShemaGrupp FanScheduleGroup() {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    ShemaGrupp group;
    Shema& fan = group.LShema(1, 0, 1, 1, msg);
    fan.Ntal = 3;
    const float rows[5][2] = {{0, 0}, {480, 1}, {780, 0.5f}, {1080, 0}, {1440, 0}};
    for (int i = 0; i < 5; ++i) {
        fan.Mat(i, 0) = rows[i][0];
        fan.Mat(i, 1) = rows[i][1];
    }
    return group;
}

TEST(Driver, FanFlowsFillTheRunTablesFromACopyOfTheFanSchedule) {
    // Without a night maximum the fans are sized to the system's maximum flow,
    // 1.2 l/s·m²; the schedule is scaled to it. Day: 5 h at 1.2 and 5 h at the
    // minimum flow (0), a share of 0.6 / 1.2; night: the hygiene flow, 0.1 / 1.2.
    // With the loads split alone the weekend fans run the workday schedule.
    for (const bool splitLoads : {false, true}) {
        SCOPED_TRACE(splitLoads);
        KD7module p = SmallProject();
        p.loads.Pl_SplitLoads = splitLoads ? 1 : 0;
        const ShemaGrupp group = FanScheduleGroup();
        const Shema scheduleBefore = *group.FindShema(1, 0, 1, 1);
        const VentilationState ventBefore = p.ventilation;
        DriverArguments args;
        args.schedules = &group;
        ScriptedRunContext ctx;
        ASSERT_TRUE(D____M_A_I_N(p, ctx, args).ok);
        const RunState& r = p.run;
        const int u = splitLoads ? 2 : 1;  // the last pass leaves its tables
        EXPECT_NEAR(r.Bv_DesignFlowRun(u), 1.2f, 1e-6);
        EXPECT_NEAR(r.Bv_SupplyAirFlow_DimRun(u), 1.2f, 1e-6);
        EXPECT_NEAR(r.Bv_FanRunShare(0), 0.6 / 1.2, 1e-4);
        EXPECT_NEAR(r.Bv_FanRunShare(1), 0.1 / 1.2, 1e-4);
        EXPECT_FLOAT_EQ(r.Bv_DayPartBaseFlow(u, 1), 0.35f);
        EXPECT_FLOAT_EQ(r.Bv_DayPartBaseFlow(u, 2), 0.1f);
        EXPECT_EQ(ctx.NoticeCount("CalcFanFlows_error"), 0);
        EXPECT_EQ(ctx.NoticeCount("FanSchedule"), 0);
        // The project's schedules and climate control are as they were.
        EXPECT_EQ(*group.FindShema(1, 0, 1, 1), scheduleBefore);
        EXPECT_EQ(group.ExistShema(2, 0, 1, 1), 0);
        EXPECT_TRUE(p.ventilation == ventBefore);
    }
}

TEST(Driver, FanFlowsWithoutAScheduleRunTheFansFull) {
    KD7module p = SmallProject();
    const ShemaGrupp none;
    DriverArguments args;
    args.schedules = &none;
    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, args).ok);
    EXPECT_EQ(p.run.Bv_FanRunShare(0), 1.0f);
    EXPECT_EQ(p.run.Bv_FanRunShare(1), 1.0f);
    EXPECT_EQ(p.run.Bv_DayPartBaseFlow(1, 1), 0.0f);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A stand-in for the year loop that leaves the same loss parts and heat in
// every pass, and snapshots of the year set after the steps under test.
class EqualPassesSteps : public DriverSteps {
public:
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::YearLoop) {
            ResultState& r = f.results;
            const int u = f.run.USERDAY_I;
            for (int m = 0; m <= 12; ++m) {
                ResultatClass& s = m == 0 ? r.YearResultSet : r.MonthResultSets(u, m);
                for (int p = 0; p <= 2; ++p) {
                    for (int j = 0; j <= 24; ++j) s.Transmission(1, j)->Ene(p, 3.1 * (j + 1));
                    s.Vent(1)->Ene(p, 11.3);
                    s.OfriVent(1)->Ene(p, 1.7);
                }
                s.BuildingHeat()->Ene(1, 310.0);
            }
            for (int t = -100; t <= 100; ++t) r.BalanceByDayTemp(1, 5, t) = 0.37f * t;
            return;
        }
        DriverSteps::Run(step, f);
        if (step == DriverStep::MonthResults) heatAfterMonths = f.results.YearResultSet.BuildingHeat()->Ene(1);
        if (step == DriverStep::WeekWeighting) {
            lossAfterWeek.clear();
            const ResultatClass& y = f.results.YearResultSet;
            for (int p = 0; p <= 2; ++p) {
                for (int j = 0; j <= 24; ++j) lossAfterWeek.push_back(y.Transmission(1, j)->Ene(p));
                lossAfterWeek.push_back(y.Vent(1)->Ene(p));
                lossAfterWeek.push_back(y.OfriVent(1)->Ene(p));
            }
            lossAfterWeek.push_back(f.results.BalanceByDayTemp(1, 5, -60));
        }
    }
    float heatAfterMonths = -1.0f;
    std::vector<float> lossAfterWeek;
};

TEST(DriverAccumulation, EqualUserDayTypesGiveTheSameWeekResultAsOneType) {
    ScriptedRunContext ctx;
    KD7module one = SmallProject();
    EqualPassesSteps single;
    ASSERT_TRUE(D____M_A_I_N(one, ctx, {}, &single).ok);
    KD7module two = SmallProject();
    two.loads.Pl_SplitLoads = 1;  // two passes, weighted into the week
    EqualPassesSteps split;
    ASSERT_TRUE(D____M_A_I_N(two, ctx, {}, &split).ok);
    ASSERT_EQ(single.lossAfterWeek.size(), split.lossAfterWeek.size());
    for (std::size_t i = 0; i < single.lossAfterWeek.size(); ++i)
        EXPECT_NEAR(split.lossAfterWeek[i], single.lossAfterWeek[i], 1e-5 * std::abs(single.lossAfterWeek[i]) + 1e-6)
            << i;
}

// A stand-in for the year loop that sums known average flows: day q =
// 0.1 (i + 1) u l/s m² over 100 h, night 0.05 (i + 1) u over 50 h, for each
// kind i of the pass's user-day type u.
class KnownFlowSteps : public DriverSteps {
public:
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::YearLoop) {
            const int u = f.run.USERDAY_I;
            auto& a = f.run.Bv_AverageFlow;
            for (int i = 0; i <= 5; ++i) {
                a(i, 1, u) += static_cast<float>(Day(i, u) * 100);
                a(i, 1, 0) += 100;
                a(i, 2, u) += static_cast<float>(Night(i, u) * 50);
                a(i, 2, 0) += 50;
            }
            return;
        }
        DriverSteps::Run(step, f);
    }
    static double Day(int i, int u) { return 0.1 * (i + 1) * u; }
    static double Night(int i, int u) { return 0.05 * (i + 1) * u; }
};

TEST(DriverAccumulation, AverageFlowsBecomeHourWeightedMeansOfTheWeek) {
    ScriptedRunContext ctx;
    using S = KnownFlowSteps;
    auto day24 = [](double d, double n) { return (10 * d + 14 * n) / 24; };
    // One user-day type stands for the whole week.
    KD7module one = SmallProject();
    S single;
    ASSERT_TRUE(D____M_A_I_N(one, ctx, {}, &single).ok);
    for (int i = 0; i <= 5; ++i)
        for (int g = 0; g <= 2; ++g) {
            EXPECT_NEAR(one.run.Bv_AverageFlow(i, 1, g), S::Day(i, 1), 1e-6) << i << g;
            EXPECT_NEAR(one.run.Bv_AverageFlow(i, 2, g), S::Night(i, 1), 1e-6) << i << g;
            EXPECT_NEAR(one.run.Bv_AverageFlow(i, 0, g), day24(S::Day(i, 1), S::Night(i, 1)), 1e-6) << i << g;
        }
    // Workdays and weekends: the week is 5/7 of the one and 2/7 of the other.
    KD7module two = SmallProject();
    two.loads.Pl_SplitLoads = 1;
    S split;
    ASSERT_TRUE(D____M_A_I_N(two, ctx, {}, &split).ok);
    for (int i = 0; i <= 5; ++i) {
        for (int u = 1; u <= 2; ++u) {
            EXPECT_NEAR(two.run.Bv_AverageFlow(i, 1, u), S::Day(i, u), 1e-6) << i << u;
            EXPECT_NEAR(two.run.Bv_AverageFlow(i, 2, u), S::Night(i, u), 1e-6) << i << u;
        }
        const double d = (5 * S::Day(i, 1) + 2 * S::Day(i, 2)) / 7, n = (5 * S::Night(i, 1) + 2 * S::Night(i, 2)) / 7;
        EXPECT_NEAR(two.run.Bv_AverageFlow(i, 1, 0), d, 1e-6) << i;
        EXPECT_NEAR(two.run.Bv_AverageFlow(i, 2, 0), n, 1e-6) << i;
        EXPECT_NEAR(two.run.Bv_AverageFlow(i, 0, 0), day24(d, n), 1e-6) << i;
    }
    // The regulation check reads the week's means of outdoor air below 10 °C
    // (kind 1), heating needed (2) and the room at its minimum (3).
    for (auto [element, kind] : {std::pair{0, 1}, {3, 2}, {6, 3}}) {
        const double d = (5 * S::Day(kind, 1) + 2 * S::Day(kind, 2)) / 7;
        const double n = (5 * S::Night(kind, 1) + 2 * S::Night(kind, 2)) / 7;
        EXPECT_NEAR(two.run.Bv_RegFlows(element), day24(d, n), 1e-6) << element;
        EXPECT_NEAR(one.run.Bv_RegFlows(element), day24(S::Day(kind, 1), S::Night(kind, 1)), 1e-6) << element;
    }
}

TEST(DriverAccumulation, PartYearOperationRebuildsTheYearFromTheMonths) {
    ScriptedRunContext ctx;
    KD7module p = SmallProject();
    p.results.PartYearMode = 1;
    for (int m = 1; m <= 12; ++m) p.results.OperatingDays(m) = m <= 6 ? float(FysikalClass::DaysOfMonth(m)) : 0.0f;
    EqualPassesSteps steps;
    ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &steps).ok);
    EXPECT_FLOAT_EQ(steps.heatAfterMonths, 6 * 310.0f);
    EXPECT_EQ(p.results.PartYearMode, 1);  // the setting is input and stays
}

// Writes one month share of one class just before the mean indoor
// temperatures are formed.
class ShareBeforeMeans : public DriverSteps {
public:
    ShareBeforeMeans(int month, int cls, float value) : month_(month), cls_(cls), value_(value) {}
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::MeanIndoorTemp) f.run.Kv_MonthShareRun(month_, cls_) = value_;
        DriverSteps::Run(step, f);
    }

private:
    int month_, cls_;
    float value_;
};

// A class with no hours adds nothing to the mean indoor temperatures, unless
// one of its month shares is not finite: inf × 0 hours and NaN × 0 are NaN,
// so that month's weight and mean are NaN and every other stays as without.
// The first and last class, the first and last month, a class of the climate.
TEST(Driver, ANonFiniteMonthShareMakesItsMonthsMeanIndoorTempNaN) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    KD7module clean = SmallProject();
    ScriptedRunContext ctx;
    ASSERT_TRUE(D____M_A_I_N(clean, ctx, {}, nullptr).ok);
    const struct {
        int month, cls;
        float value;
    } cases[] = {{1, -100, inf}, {12, 100, nan}, {6, 100, -inf}, {7, 0, 1.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << ", class " << c.cls);
        KD7module p = SmallProject();
        ShareBeforeMeans steps(c.month, c.cls, c.value);
        ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &steps).ok);
        const bool withHours = clean.run.Kv_ClimateClassHours(1, c.cls) > 0;
        const bool poisoned = !std::isfinite(c.value);
        for (int i = 0; i <= 14; ++i)
            for (int d = 1; d <= 2; ++d) {
                const float weight = p.run.Lv_MeanIndoorTempWeight(d, i);
                if (poisoned && i == c.month) {
                    EXPECT_TRUE(std::isnan(weight)) << i << " " << d;
                } else if (!withHours) {
                    EXPECT_EQ(std::bit_cast<std::uint32_t>(weight),
                              std::bit_cast<std::uint32_t>(clean.run.Lv_MeanIndoorTempWeight(d, i)))
                        << i << " " << d;
                }
            }
        if (withHours) { EXPECT_FALSE(p.run == clean.run); }  // a class of the climate counts its share
    }
}

// Just before the first pass's mean indoor temperatures are formed: the
// cold period's classes of both day parts, and the class hours (10 h a class
// by day, 14 h by night over the classes -30..30, none outside) and indoor
// temperatures (20 °C + class / 10) of a climate of its own. Keeps what the
// step left.
class ColdClassesBeforeMeans : public DriverSteps {
public:
    ColdClassesBeforeMeans(int low, int high) : low_(low), high_(high) {}
    void Run(DriverStep step, RunFrame& f) override {
        const bool means = step == DriverStep::MeanIndoorTemp && !kept;
        if (means) {
            const int u = f.run.USERDAY_I;
            for (int p = 1; p <= 2; ++p) {
                f.run.Kl_ColdClassLow(p) = static_cast<std::int16_t>(low_);
                f.run.Kl_ColdClassHigh(p) = static_cast<std::int16_t>(high_);
                for (int t = -100; t <= 100; ++t) {
                    f.run.Kv_ClimateClassHours(p, t) = t >= -30 && t <= 30 ? (p == 1 ? 10.0f : 14.0f) : 0.0f;
                    f.run.IndoorTempItem(u, p + 2, t) = 20.0f + static_cast<float>(t) / 10.0f;
                }
            }
        }
        DriverSteps::Run(step, f);
        if (!means) return;
        kept = true;
        const int u = f.run.USERDAY_I;
        for (int d = 1; d <= 2; ++d) {
            for (int i = 0; i <= 14; ++i) {
                sum[d][i] = f.run.Lv_MeanIndoorTemp(u, i, d);
                weight[d][i] = f.run.Lv_MeanIndoorTempWeight(d, i);
            }
            for (int t = -100; t <= 100; ++t) {
                hours[d][t + 100] = f.run.Kv_ClimateClassHours(d, t);
                temp[d][t + 100] = f.run.IndoorTempItem(u, d + 2, t);
            }
        }
    }
    bool kept = false;
    std::array<std::array<float, 15>, 3> sum{}, weight{};
    std::array<std::array<double, 201>, 3> hours{}, temp{};

private:
    int low_, high_;
};

// The two cold periods weigh a class's hours along the straight line through
// their classes, cut off below zero: 13 rising from 0 at the low class to the
// full hours at the high one, 14 falling the other way; with both classes the
// same the line is flat, and 13 weighs nothing while 14 weighs every hour.
// Checked against sums of the class hours along that line.
TEST(Driver, TheColdPeriodWeightsFollowTheLineThroughTheirClasses) {
    const struct {
        int low, high;
    } cases[] = {{-20, 10}, {6, 6}, {30, -10}, {-100, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "classes " << c.low << ".." << c.high);
        KD7module p = SmallProject();
        ScriptedRunContext ctx;
        ColdClassesBeforeMeans steps(c.low, c.high);
        ASSERT_TRUE(D____M_A_I_N(p, ctx, {}, &steps).ok);
        ASSERT_TRUE(steps.kept);
        for (int d = 1; d <= 2; ++d) {
            double all = 0, rising = 0, falling = 0, allTemp = 0, risingTemp = 0, fallingTemp = 0, size = 0;
            for (int t = -100; t <= 100; ++t) {
                const double h = steps.hours[d][t + 100], temp = steps.temp[d][t + 100];
                if (h == 0) continue;
                const double x = c.high == c.low ? 0.0 : double(t - c.low) / (c.high - c.low);
                const double up = std::max(0.0, h * x), down = std::max(0.0, h * (1 - x));
                all += h;
                rising += up;
                falling += down;
                allTemp += temp * h;
                risingTemp += temp * up;
                fallingTemp += temp * down;
                size += std::fabs(temp) * (h + up + down);
            }
            ASSERT_GT(all, 0) << d;
            const double hoursTolerance = 1e-5 * (all + rising + falling);
            EXPECT_NEAR(steps.weight[d][0], all, hoursTolerance) << d;
            EXPECT_NEAR(steps.weight[d][13], rising, hoursTolerance) << d;
            EXPECT_NEAR(steps.weight[d][14], falling, hoursTolerance) << d;
            EXPECT_NEAR(steps.sum[d][0], allTemp, 1e-5 * size) << d;
            EXPECT_NEAR(steps.sum[d][13], risingTemp, 1e-5 * size) << d;
            EXPECT_NEAR(steps.sum[d][14], fallingTemp, 1e-5 * size) << d;
            if (c.low == c.high) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(steps.weight[d][13]), 0u) << d;
            }
        }
    }
}

// A step that fails with a fault the program words itself: the user reads
// the failure under the calculation's caption with the reason in the run's
// language; the routine goes to the error log, and the series (which shows
// the outcome's message after its own words) gets the worded reason too.
class OutOfRangeStep : public DriverSteps {
public:
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::YearLoop) SubscriptOutOfRange();
        DriverSteps::Run(step, f);
    }
};

TEST(Driver, AFailedRunIsToldInTheRunsLanguage) {
    test::ExpectSaidInBothLanguages(
        [](const Texts& texts) {
            KD7module p = SmallProject();
            ScriptedRunContext ctx(Clock::time_point{}, texts);
            OutOfRangeStep steps;
            const RunOutcome out = D____M_A_I_N(p, ctx, {}, &steps);
            EXPECT_FALSE(out.ok);
            const auto& said = ctx.dialogs().said();
            // The run's last message is the failure (the project's climate has notices of its own).
            const auto shown = std::find_if(said.rbegin(), said.rend(), [](const auto& s) { return s.kind == "message"; });
            const auto logged = std::find_if(said.rbegin(), said.rend(), [](const auto& s) { return s.kind == "log"; });
            if (shown == said.rend() || logged == said.rend()) return std::string("nothing shown or logged");
            EXPECT_EQ(logged->title, "Module:GLOBAL-D____M_A_I_N");
            EXPECT_EQ(logged->text, "Subscript out of range");
            EXPECT_EQ(shown->title.find("GLOBAL"), std::string::npos);
            EXPECT_EQ(p.results.NotCurrentReason, shown->text);
            return shown->title + "\n" + shown->text + "\n" + out.message;
        },
        "Calculation\nError in the calculation : Subscript out of range\n  Step = 0.950531\nSubscript out of range",
        "Beräkning\nFel i beräkningen : Index utanför sitt område\n  Steg = 0.950531\nIndex utanför sitt område");
}

// A quiet run (batch, analysis) shows nothing and logs nothing.
TEST(Driver, AQuietFailedRunSaysNothing) {
    KD7module p = SmallProject();
    ScriptedRunContext ctx;
    ctx.SetQuiet(true);
    OutOfRangeStep steps;
    EXPECT_FALSE(D____M_A_I_N(p, ctx, {}, &steps).ok);
    EXPECT_TRUE(ctx.dialogs().said().empty());
    EXPECT_EQ(ctx.NoticeCount("Module:GLOBAL-D____M_A_I_N"), 1);
}

}  // namespace
}  // namespace kd7
