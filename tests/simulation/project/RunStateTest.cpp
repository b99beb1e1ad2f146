// The run's working state, the run options, the project record and the
// window state (plain data, tested here without Qt).
#include "platform/Errors.h"
#include "simulation/project/ProjectRecord.h"
#include "simulation/project/RunOptions.h"
#include "simulation/project/RunState.h"
#include "ui/mainwindow/UiState.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace kd7 {
namespace {

TEST(RunState, ResetGivesTheDefaultsOfANewRun) {
    auto r = std::make_unique<RunState>();
    r->USERDAY_I = 2;
    r->Lv_GainPerArea(2, 4, 2, 100) = 3;
    r->ReturnTemp_Room(1, -2, -100) = 21;
    r->Kl_ColdClassLow(1) = 5;
    r->Bv_NightCoolLatchTemp = 3;
    r->Bv_MinTempBeforeHXRun(2) = 12;
    r->Ps_LastMessage = "x";
    r->Pl_PassRepeated = -1;
    r->Reset();
    EXPECT_EQ(r->USERDAY_I, 1);
    EXPECT_EQ(r->Lv_GainPerArea(2, 4, 2, 100), 0);
    EXPECT_EQ(r->ReturnTemp_Room(1, -2, -100), 0);
    EXPECT_EQ(r->Kl_ColdClassLow(1), -999);  // "none"
    EXPECT_EQ(r->Bv_NightCoolLatchTemp, 9999.0f);  // "not started"
    EXPECT_EQ(r->Bv_MinTempBeforeHXRun(2), -99.0f);
    EXPECT_EQ(r->Kv_Temp20(0), -999.0f);
    EXPECT_EQ(r->Bv_Sys3SupplyTemp, 16.0f);
    EXPECT_TRUE(r->Ps_LastMessage.empty());
    EXPECT_EQ(r->Pl_PassRepeated, 0);
    EXPECT_TRUE(*r == RunState{});
}

// The driver's reset leaves the energy-supply copy to the run, which copies
// the project's set into it; everything else is as new, and a whole Reset
// gives the new state again. Each reset twice: the second starts from the
// storage the first left.
TEST(RunState, ResetWithoutTheSupplyCopyClearsEverythingElse) {
    auto r = std::make_unique<RunState>();
    for (int round = 0; round < 2; ++round) {
        r->SupplyRun.BrineTempByClass(-3) = 17.5f;
        r->Lv_GainPerArea(1, 0, 1, -100) = 4;
        r->Kv_Temp20(1) = 3;
        r->Pv_SavedClassEnergy = {1.0f};
        r->Feby12.designTemp = 12;
        r->Feby12Building.floorArea = 5;
        r->ResetAllButSupply();
        EXPECT_EQ(r->SupplyRun.BrineTempByClass(-3), 17.5f);
        EXPECT_EQ(r->Lv_GainPerArea(1, 0, 1, -100), 0);
        EXPECT_EQ(r->Kv_Temp20(1), -999.0f);
        EXPECT_TRUE(r->Pv_SavedClassEnergy.empty());
        EXPECT_FALSE(*r == RunState{});
        r->SupplyRun = SupplyState{};
        EXPECT_TRUE(*r == RunState{});  // nothing but the supply copy was kept

        r->SupplyRun.BrineTempByClass(-3) = 17.5f;
        r->Reset();
        EXPECT_TRUE(*r == RunState{});
    }
}

// The run state is made of each room's tables: a step that takes one room's
// struct is handed the run state, and Reset clears every room's tables.
TEST(RunState, ResetClearsTheTablesOfEveryRoom) {
    static_assert(std::is_base_of_v<DriverTables, RunState>);
    static_assert(std::is_base_of_v<PhysicsTables, RunState>);
    static_assert(std::is_base_of_v<YearLoopTables, RunState>);
    static_assert(std::is_base_of_v<AccumulationTables, RunState>);
    auto r = std::make_unique<RunState>();
    DriverTables& driver = *r;
    PhysicsTables& physics = *r;
    YearLoopTables& yearLoop = *r;
    AccumulationTables& accumulation = *r;
    driver.Bv_HygienFlowRun(2, 1) = 1.5f;
    driver.USERDAY_I = 2;
    physics.Kv_ClassTemp(1, -20) = -10.0f;
    physics.Kv_Temp80(1) = 12.0f;
    yearLoop.Bv_HeatParts(3, 2, 7) = 40.0f;
    yearLoop.Pv_SavedClassEnergy = {1.0f, 2.0f};
    yearLoop.Bv_MinTempBeforeHXRun(1) = 5.0f;
    accumulation.Bv_CoolMachElWeek(2) = 3.0f;
    accumulation.Lv_MeanIndoorTempWeight(2, 14) = 30.0f;
    // What a step writes through its room's struct is the run state's.
    EXPECT_EQ(r->Kv_ClassTemp(1, -20), -10.0f);
    EXPECT_FALSE(*r == RunState{});

    r->Reset();
    EXPECT_EQ(r->Bv_HygienFlowRun(2, 1), 0.0f);
    EXPECT_EQ(r->USERDAY_I, 1);
    EXPECT_EQ(r->Kv_ClassTemp(1, -20), 0.0f);
    EXPECT_EQ(r->Kv_Temp80(1), -999.0f);  // "not found"
    EXPECT_EQ(r->Bv_HeatParts(3, 2, 7), 0.0f);
    EXPECT_TRUE(r->Pv_SavedClassEnergy.empty());
    EXPECT_EQ(r->Bv_MinTempBeforeHXRun(1), -99.0f);
    EXPECT_EQ(r->Bv_CoolMachElWeek(2), 0.0f);
    EXPECT_EQ(r->Lv_MeanIndoorTempWeight(2, 14), 0.0f);
    EXPECT_TRUE(static_cast<const DriverTables&>(*r) == DriverTables{});
    EXPECT_TRUE(static_cast<const PhysicsTables&>(*r) == PhysicsTables{});
    EXPECT_TRUE(static_cast<const YearLoopTables&>(*r) == YearLoopTables{});
    EXPECT_TRUE(static_cast<const AccumulationTables&>(*r) == AccumulationTables{});
}

// The run start's reset clears the year loop's class tables over the classes
// the year loops since the last reset took in (their union, bounded to the
// class range), in every row; a whole Reset clears them whatever wrote them.
TEST(RunState, TheRunStartClearsTheYearLoopsClassTablesOverTheClassesWalked) {
    struct Case {
        int first1, last1, first2, last2;  // the classes of two passes
        int low, high;                     // what the reset must clear
    };
    const Case cases[] = {{-30, 20, -30, 20, -30, 20}, {-10, 5, -30, 0, -30, 5},
                          {3, 3, 10, 12, 3, 12},       {-150, 150, 1, 0, -100, 100}};
    auto r = std::make_unique<RunState>();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.low << ".." << c.high);
        r->YearLoopClassesWritten.Take(c.first1, c.last1);
        r->YearLoopClassesWritten.Take(c.first2, c.last2);
        EXPECT_EQ(r->YearLoopClassesWritten.low, c.low);
        EXPECT_EQ(r->YearLoopClassesWritten.high, c.high);
        for (int t : {c.low, (c.low + c.high) / 2, c.high}) {
            r->Pv_SavedUnitClassEnergy(3, 25, t) = 1;
            r->ReturnTemp_3(2, -2, t) = 2;
            r->Bv_HxHeat(2, t) = 3;
            r->Bv_CoolBattPower(0, t) = 4;
            r->Lv_DemandByKind(2, 2, 2, t) = 5;
            r->ExhaustDuctFrictionHeating(2, 2, t) = 6;
        }
        r->ResetAllButSupply();
        EXPECT_TRUE(*r == RunState{});
    }
    // No pass writes outside its classes: the run start leaves them; Reset
    // is new whatever was written.
    r->YearLoopClassesWritten.Take(-5, 5);
    r->Bv_PlantHeatHX(1, 1, 6) = 7;
    r->ResetAllButSupply();
    EXPECT_EQ(r->Bv_PlantHeatHX(1, 1, 6), 7);
    r->Reset();
    EXPECT_TRUE(*r == RunState{});
}

// The driver's set-up tables are left by the run start's reset (the run's
// set-up writes them whole); the run's end puts them back to new unless the
// run's hot-water set-up wrote them, and a whole Reset clears them whatever
// wrote them.
TEST(RunState, TheSetUpTablesOutliveTheRunStartAndAreNewAfterARunThatDidNotWriteThem) {
    const DriverSetUpTables none{};
    auto r = std::make_unique<RunState>();
    auto write = [&r] {
        r->Lv_HotWaterPower(2, 12, 100) = 1;
        r->Lv_HotWaterHeatToHouse(0, 0, -100) = 2;
        r->Lv_PeriodClassFactor(1, 6, 0) = 3;
        r->Lv_PeriodClassWeight(2, 0, -7) = 4;
        r->Lv_MinTempByClass(2, 100, 2) = 5;
        r->Lv_ExtractTempByClass(1, -100, 1) = 6;
    };
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "written" : "not written");
        write();
        r->SetUpTablesWritten = true;
        r->ResetAllButSupply();
        EXPECT_FALSE(r->SetUpTablesWritten);
        EXPECT_EQ(r->Lv_PeriodClassWeight(2, 0, -7), 4);
        r->SetUpTablesWritten = written;
        r->EndRun();
        EXPECT_EQ(static_cast<const DriverSetUpTables&>(*r) == none, !written);
        r->SetUpTablesWritten = false;
        EXPECT_EQ(*r == RunState{}, !written);
    }
    write();
    r->SetUpTablesWritten = true;
    r->Reset();
    EXPECT_TRUE(*r == RunState{});
}

// The run start fills the rooms' all-zero tables with zero instead of
// copying them from a new state: every cell of each, first, middle and last.
TEST(RunState, TheRunStartClearsTheAllZeroTablesWhole) {
    auto r = std::make_unique<RunState>();
    const auto dirty = [](auto&... table) {
        ((*table.begin() = 1, *(table.begin() + (table.end() - table.begin()) / 2) = 2, *(table.end() - 1) = 3), ...);
    };
    for (int round = 0; round < 2; ++round) {
        std::apply(dirty, static_cast<DriverZeroTables&>(*r).Tables());
        std::apply(dirty, static_cast<PhysicsZeroTables&>(*r).Tables());
        std::apply(dirty, static_cast<YearLoopZeroTables&>(*r).Tables());
        std::apply(dirty, static_cast<PhysicsZeroInlineTables&>(*r).Tables());
        std::apply(dirty, static_cast<YearLoopZeroInlineTables&>(*r).Tables());
        // The export table is cleared over the classes its writers took in.
        r->ExportRowsWritten.Take(-100, 100);
        EXPECT_EQ(r->Lv_GainPerArea(2, 4, 2, 100), 3);
        EXPECT_EQ(r->PreTempByClass(5, 100), 3);
        EXPECT_EQ(r->Pv_ExportTable(-100, 1), 1);
        EXPECT_EQ(r->DayCourseSlotCode(8, 100), 3);
        EXPECT_EQ(r->Lv_SolarCellEnergyByClass(100), 3);
        EXPECT_FALSE(static_cast<const DriverTables&>(*r) == DriverTables{});
        EXPECT_FALSE(static_cast<const PhysicsTables&>(*r) == PhysicsTables{});
        EXPECT_FALSE(static_cast<const YearLoopTables&>(*r) == YearLoopTables{});
        r->ResetAllButSupply();
        EXPECT_TRUE(*r == RunState{});
    }
}

// The export table's rows are cleared over every class one of its writers
// took in since the last reset (the gain set-up and the year loop their
// pass's classes, the daily model its class), alone or together, at the
// first and last class and across a gap between spans; a span beyond the
// classes is bounded to them.
TEST(RunState, TheRunStartClearsTheExportRowsOfEverySpanTakenIn) {
    struct Case {
        std::vector<std::pair<int, int>> taken;
        std::vector<int> written;
    };
    const Case cases[] = {
        {{{-100, -90}}, {-100, -90}},
        {{{95, 100}}, {95, 100}},
        {{{-3, -3}, {0, 0}, {3, 3}}, {-3, 0, 3}},
        {{{-20, -10}, {0, 5}, {40, 41}}, {-20, -15, 0, 5, 20, 41}},
        {{{-130, -95}}, {-100, -95}},
        {{{90, 140}, {-140, -99}}, {-100, -99, 0, 90, 100}},
    };
    auto r = std::make_unique<RunState>();
    for (const Case& c : cases) {
        for (const auto& [first, last] : c.taken) r->ExportRowsWritten.Take(first, last);
        for (int cls : c.written)
            for (int col : {1, 20, 40}) r->Pv_ExportTable(cls, col) = static_cast<float>(cls + col) + 0.5f;
        r->ResetAllButSupply();
        EXPECT_TRUE(r->ExportRowsWritten.empty());
        EXPECT_TRUE(*r == RunState{}) << c.taken.front().first;
    }
}

// A span of written classes: the union of what is taken in, within the
// classes -100..100; an empty or wholly outside span adds nothing.
TEST(RunState, WrittenClassesAreTheUnionOfWhatIsTakenInWithinTheClasses) {
    struct Case {
        std::vector<std::pair<int, int>> taken;
        int low, high;  // low > high: none
    };
    const Case cases[] = {
        {{}, 1, 0},
        {{{5, 4}}, 1, 0},
        {{{101, 130}}, 1, 0},
        {{{-130, -101}}, 1, 0},
        {{{7, 7}}, 7, 7},
        {{{-10, 5}, {-30, 0}}, -30, 5},
        {{{3, 3}, {10, 12}}, 3, 12},
        {{{-150, 150}, {1, 0}}, -100, 100},
        {{{50, 60}, {200, 300}, {-5, -6}}, 50, 60},
    };
    for (const Case& c : cases) {
        WrittenClasses w;
        for (const auto& [first, last] : c.taken) w.Take(first, last);
        EXPECT_EQ(w.empty(), c.low > c.high);
        if (c.low <= c.high) {
            EXPECT_EQ(w.low, c.low);
            EXPECT_EQ(w.high, c.high);
        }
    }
}

// The regulation copies (the check, the edition-24 summary, the FEBY12
// criteria with their figures and facts) are new after every run start,
// whatever an earlier run wrote into them.
TEST(RunState, TheRegulationCopiesAreNewAfterEveryRunStart) {
    auto r = std::make_unique<RunState>();
    for (int round = 0; round < 2; ++round) {
        r->RegulationCheckRun.UM_Ärvärde = 0.4f;
        r->Bbr24Check = BBR24{};
        r->Feby12.designTemp = 12;
        r->Feby12Building.floorArea = 5;
        r->Feby12Run = FEBY12_class{};
        r->ResetAllButSupply();
        EXPECT_TRUE(r->RegulationCheckRun == RunState{}.RegulationCheckRun);
        EXPECT_TRUE(*r == RunState{});
    }
}

// What the solar steps keep is not part of the run state's value: two run
// states compare equal whatever they keep, and no reset forgets a keep. Two
// keeps compare by what they hold, in each of their parts.
TEST(RunState, KeepsCompareByWhatTheyHoldAndAreNotPartOfTheStatesValue) {
    const RunKeeps none{};
    std::vector<RunKeeps> keeps(6);
    keeps[0].solarSetUp.read = {1, 2};
    keeps[1].solarSetUp.facade = {0.5f};
    keeps[2].solarSetUp.polyWritten = 3;
    keeps[3].classStage.wrote = {7};
    keeps[4].classSolar.hourSums[2] = 1.5f;
    keeps[5].classSolar.movingFactorNotice = "";
    for (std::size_t i = 0; i < keeps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(keeps[i] == none);
        RunKeeps copy = keeps[i];
        EXPECT_TRUE(copy == keeps[i]);
        for (std::size_t j = 0; j < keeps.size(); ++j) {
            if (j != i) {
                EXPECT_FALSE(keeps[i] == keeps[j]);
            }
        }
    }
    auto r = std::make_unique<RunState>();
    r->Keeps = keeps[3];
    EXPECT_TRUE(*r == RunState{});
    r->Reset();
    EXPECT_TRUE(r->Keeps == keeps[3]);
    r->ResetAllButSupply();
    EXPECT_TRUE(r->Keeps == keeps[3]);
}

TEST(RunState, CopyIsIndependent) {
    auto a = std::make_unique<RunState>();
    a->Kv_ClassHours(2, -3) = 14;
    a->Pv_SavedUnitClassEnergy(1, 25, 100) = 2;
    auto b = std::make_unique<RunState>(*a);
    b->Kv_ClassHours(2, -3) = 1;
    b->Pv_SavedUnitClassEnergy(1, 25, 100) = 7;
    b->Ps_ExportLabel(40) = "label";
    EXPECT_EQ(a->Kv_ClassHours(2, -3), 14);
    EXPECT_EQ(a->Pv_SavedUnitClassEnergy(1, 25, 100), 2);
    EXPECT_TRUE(a->Ps_ExportLabel(40).empty());
}

TEST(RunState, HighRiskBoundsAreTheOwners) {
    using R = RunState;
    // Gains per m²: (u 1..2, kind 0..4, day part 1..2, class).
    EXPECT_EQ(decltype(R::Lv_GainPerArea)::lows, (std::array<int, 4>{1, 0, 1, -100}));
    EXPECT_EQ(decltype(R::Lv_GainPerArea)::highs, (std::array<int, 4>{2, 4, 2, 100}));
    // Indoor temperatures of the class: rows -2..2.
    EXPECT_EQ(decltype(R::ReturnTemp_Room)::lower(1), -2);
    EXPECT_EQ(decltype(R::ReturnTemp_Room)::upper(1), 2);
    // Foundation and intake temperatures: p = day part - 1, 0..1.
    EXPECT_EQ(decltype(R::Lv_BaseTemp)::upper(1), 1);
    EXPECT_EQ(decltype(R::Lv_IntakeAirTemp)::upper(1), 1);
    // Cumulative share and class hours (0..2, class).
    EXPECT_EQ(decltype(R::Kv_FikPartOfYear)::lower(1), -100);
    EXPECT_EQ(decltype(R::Kv_ClassHours)::upper(0), 2);
    // Balance of supply gains reaches class 101.
    EXPECT_EQ(decltype(R::Bv_SupplyHeatGain)::upper(1), 101);
    RunState r;
    EXPECT_THROW(r.Lv_GainPerArea(1, 5, 1, 0), RangeError);
    EXPECT_THROW(r.Lv_BaseTemp(0, 2, 0), RangeError);
}

// C20: item k of the 0..4 readers is row k - 2 (3 day, 4 night, 1 lowest, 2 highest).
TEST(RunState, C20_IndoorItemIsRowPlusTwo) {
    RunState r;
    r.ReturnTemp_Room(1, 1, 5) = 21;   // day
    r.ReturnTemp_Room(1, 2, 5) = 19;   // night
    r.ReturnTemp_Room(1, -1, 5) = 18;  // lowest
    r.ReturnTemp_Room(1, 0, 5) = 23;   // highest
    EXPECT_EQ(r.IndoorTempItem(1, 3, 5), 21);
    EXPECT_EQ(r.IndoorTempItem(1, 4, 5), 19);
    EXPECT_EQ(r.IndoorTempItem(1, 1, 5), 18);
    EXPECT_EQ(r.IndoorTempItem(1, 2, 5), 23);
    EXPECT_THROW(r.IndoorTempItem(1, 5, 5), RangeError);
}

// TempDiffEnergy subtracts the highest from the lowest indoor temperature of the
// class (items 1 and 2 = rows -1 and 0) times the loss factor, over 2.4.
TEST(RunState, TempDiffEnergyFromLowestAndHighest) {
    RunState r;
    r.USERDAY_I = 2;
    r.Bv_LossPerArea(1, -10) = 1.2f;  // the loss factor of the day part
    r.ReturnTemp_Room(2, -1, -10) = 20;
    r.ReturnTemp_Room(2, 0, -10) = 20;
    EXPECT_EQ(r.TempDiffEnergy(-10), 0.0);
    r.ReturnTemp_Room(2, 0, -10) = 23;  // highest above lowest: negative
    EXPECT_NEAR(r.TempDiffEnergy(-10), (20.0 - 23.0) * 1.2 / 2.4, 1e-6);
    EXPECT_THROW(r.TempDiffEnergy(101), RangeError);
}

// C15, C16: day-part readers (dp 1..2) read p = dp - 1.
TEST(RunState, C15_C16_DayPartReadersUseDpMinusOne) {
    RunState r;
    r.Lv_BaseTemp(0, 0, 3) = 8;         // day
    r.Lv_BaseTemp(0, 1, 3) = 6;         // night
    r.Lv_IntakeAirTemp(1, 1, -40) = -19;
    EXPECT_EQ(r.GroundSideTemp(0, 1, 3), 8);
    EXPECT_EQ(r.GroundSideTemp(0, 2, 3), 6);
    EXPECT_EQ(r.IntakeTemp(1, 2, -40), -19);
    EXPECT_THROW(r.GroundSideTemp(0, 0, 3), RangeError);
}

// C7: the part readers use kind = part - 1; the solar writer's rows 0/1 are day parts 1/2.
TEST(RunState, C7_GainPartsAndSolarRows) {
    RunState r;
    r.GainPart(1, 2, 1, 0) = 4;   // part 2 = lighting
    r.SolarGain(2, 1, -5) = 7;    // solar row 1 = night
    EXPECT_EQ(r.Lv_GainPerArea(1, 1, 1, 0), 4);
    EXPECT_EQ(r.Lv_GainPerArea(2, 4, 2, -5), 7);
    EXPECT_THROW(r.GainPart(1, 6, 1, 0), RangeError);
}

TEST(RunState, PlantTablesFlatElement) {
    RunState r;
    r.Bv_PlantHeatHX(2, 1, -100) = 3;  // e = 2 + 3 + 0
    r.Bv_PlantHeatHX(0, 2, 100) = 9;   // e = 0 + 6 + 9·200
    EXPECT_EQ(RunState::PlantFlat(r.Bv_PlantHeatHX, 5), 3);
    EXPECT_EQ(RunState::PlantFlat(r.Bv_PlantHeatHX, 1806), 9);
    EXPECT_THROW(RunState::PlantFlat(r.Bv_PlantHeatHX, 1809), RangeError);
}

TEST(RunOptions, CopyIsIndependentAndFactorsDefaultToOne) {
    RunOptions a;
    a.Pl_ScenarioSet(6) = 1;
    RunOptions b = a;
    b.Pl_ScenarioSet(6) = 0;
    b.Pv_ScenarioFactor(6) = 0.5f;
    b.Ps_ChangedInput = "Bv_Wall";
    EXPECT_EQ(a.Pl_ScenarioSet(6), 1);
    EXPECT_EQ(a.Pv_ScenarioFactor(6), 1.0f);
    EXPECT_TRUE(a.Ps_ChangedInput.empty());
    EXPECT_EQ(a.Pv_ParamFlowFactor, 1.0f);
    EXPECT_EQ(a.Pv_StudySolarFactor, 1.0f);
}

TEST(ProjectRecord, CopyIsIndependent) {
    ProjectRecord a;
    a.Bs_beskriv(10) = "Kontor";
    a.StapleData(12, 12) = 4;
    a.Bv_SysStdTable.ReDim({{{0, 9}, {0, 3}, {0, 6}}});
    a.Bv_SysStdTable(9, 3, 6) = 2;
    ProjectRecord b = a;
    b.Bs_beskriv(10) = "Skola";
    b.StapleData(12, 12) = 1;
    b.Bv_SysStdTable(9, 3, 6) = 5;
    EXPECT_EQ(a.Bs_beskriv(10), "Kontor");
    EXPECT_EQ(a.StapleData(12, 12), 4);
    EXPECT_EQ(a.Bv_SysStdTable(9, 3, 6), 2);
    EXPECT_EQ(a.Pv_ChangeTime, 999999999999.0);  // "none"
    EXPECT_EQ(a.Pv_OptionLimitA, 99.0f);
}

TEST(UiState, CopyIsIndependent) {
    UiState a;
    a.PrinterList = {"PDF"};
    a.Pl_ShowHelpBox(3) = true;
    UiState b = a;
    b.PrinterList.push_back("Laser");
    b.Pl_ShowHelpBox(3) = false;
    b.RunMode = -99;
    EXPECT_EQ(a.PrinterList.size(), 1u);
    EXPECT_TRUE(a.Pl_ShowHelpBox(3));
    EXPECT_EQ(a.RunMode, 0);
}

}  // namespace
}  // namespace kd7
