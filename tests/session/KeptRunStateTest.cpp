// A project's run state keeps its storage from one calculation to the next:
// the reset leaves the tables a run copies whole from the input to those
// steps, and the run's copies of the input slices are assigned into the
// storage the last run left. A calculation over the run state another
// project left behind must give exactly what a fresh session gives, in every
// number of the run state and the results, and leave the input as it was.
#include "session/ProjectSession.h"
#include "model/supply/PrimarEnergiUnits.h"
#include "platform/Errors.h"
#include "simulation/driver/Driver.h"

#include "QuietSession.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

namespace kd7 {
namespace {

// The input of `other` over p's run state and results, as a session reused
// for another project holds them.
void TakeInputOver(KD7module& p, const KD7module& other) {
    RunState run = p.run;
    ResultState results = p.results;
    p = other;
    p.run = std::move(run);
    p.results = std::move(results);
}

// p's run state, results and supply as `want`'s, made in a fresh session.
void ExpectAsFresh(const KD7module& p, const KD7module& want) {
    EXPECT_TRUE(p.run.SupplyRun == want.run.SupplyRun);
    EXPECT_TRUE(p.run == want.run);
    EXPECT_TRUE(p.results == want.results);
    EXPECT_TRUE(p.supply == want.supply);
}

// Two copies of the set's first unit, out of use, put before it: the unit
// that delivers moves to slot 3.
void PutTwoIdleUnitsFirst(KD7module& p) {
    auto& set = p.supply.EnergySupply;
    for (int slot = 1; slot <= 2; ++slot) {
        auto idle = std::make_shared<PrimärEnergiUnits>();
        idle->CopyOf(*set.Unit(1));
        idle->Use = 0;
        ASSERT_TRUE(set.Add_SpecItem(idle, 1));
    }
}

TEST(KeptRunState, ACalculationOverAnotherProjectsRunStateGivesWhatAFreshSessionGives) {
    // Each default set over each other one's leftovers: the sets differ in
    // user-day types, day parts, supply units and horizons.
    const std::pair<int, int> cases[] = {{2, 3}, {3, 2}, {0, 1}, {1, 0}, {3, 0}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(testing::Message() << before << " then " << after);
        const auto fresh = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*fresh, after));
        ASSERT_TRUE(fresh->Calculate("Recalc").ok);

        const auto reused = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*reused, before));
        KD7module& p = reused->project();
        TakeInputOver(p, fresh->project());
        ASSERT_FALSE(p.run == fresh->project().run);
        ASSERT_TRUE(reused->Calculate("Recalc").ok);

        const KD7module& want = fresh->project();
        EXPECT_TRUE(p.run == want.run);
        EXPECT_TRUE(p.results == want.results);
        EXPECT_TRUE(p.ventilation == want.ventilation);
        EXPECT_TRUE(p.supply == want.supply);
    }
}

TEST(KeptRunState, APlantOfMoreUnitsLeavesNoneOfItsUnitsToAProjectOfFewer) {
    // The dwelling's unit behind two units out of use: the third slot
    // delivers. Calculated over that run state, the plain dwelling (one unit)
    // must see nothing of slot 3 in the run's per-class supply tables.
    const auto fresh = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*fresh, 2));
    ASSERT_TRUE(fresh->Calculate("Recalc").ok);
    ASSERT_EQ(fresh->project().supply.EnergySupply.UnitNr, 1);

    const auto reused = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*reused, 2));
    KD7module& p = reused->project();
    ASSERT_NO_FATAL_FAILURE(PutTwoIdleUnitsFirst(p));
    ASSERT_TRUE(reused->Calculate("Recalc").ok);
    const SupplyState& left = p.run.SupplyRun;
    bool slot3Delivered = false;
    for (int t = -100; t <= 100 && !slot3Delivered; ++t)
        slot3Delivered = left.UnitClassResults(1, 1, 0, 3, t) != 0.0f &&
                         left.KVI_HEATGEN(3, SupplyState::HeatGenColumn(1, 1, 1), t) != 0.0f;
    ASSERT_TRUE(slot3Delivered);

    TakeInputOver(p, fresh->project());
    ASSERT_TRUE(reused->Calculate("Recalc").ok);
    ExpectAsFresh(p, fresh->project());
}

// A solar-cell unit added to the project's energy-supply set.
void AddSolarCellUnit(KD7module& p) {
    Primärenergi& set = p.supply.EnergySupply;
    test::AppendDefaultUnit(set);
    auto u = set.Unit(set.UnitNr);
    u->Name = "Solceller";
    u->Heater_Nr = 14;
    u->SolarArea = 25.0f;
    u->SolarDirection = 0;
    u->SolarInClin = 30;
}

// Only a set with solar cells writes the run's hourly solar-cell tables, so
// the reset leaves them while no run has written them: a set without solar
// cells, calculated over what a set with them left, finds them new, and a
// set with them calculated over a plain set's state gives its fresh tables.
TEST(KeptRunState, TheSolarCellTablesOfOneSetAreNotLeftToTheNext) {
    for (const bool cellsFirst : {true, false}) {
        SCOPED_TRACE(cellsFirst ? "solar cells, then none" : "none, then solar cells");
        const auto fresh = test::QuietSession();
        ASSERT_TRUE(fresh->NewProject(KindDwelling));
        if (!cellsFirst) AddSolarCellUnit(fresh->project());
        ASSERT_TRUE(fresh->Calculate("Recalc").ok);
        ASSERT_TRUE(fresh->Calculate("Recalc").ok);
        ASSERT_EQ(fresh->project().run.SolarCells.UnitCount, cellsFirst ? 0 : 1);

        const auto reused = test::QuietSession();
        ASSERT_TRUE(reused->NewProject(KindDwelling));
        if (cellsFirst) AddSolarCellUnit(reused->project());
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        KD7module& p = reused->project();
        SolarCellsTables& cells = p.run.SolarCells;
        if (cellsFirst) {
            ASSERT_EQ(cells.UnitCount, 1);
            // The session has no hourly climate, so the run collects zeros:
            // a noon's power and a day's temperature as a site's hours give.
            cells.COLLECTED_Pos(6, 15, 12) = 1800.0f;
            cells.OutdoorTemp(0, 6, 15) = 16.5f;
        }
        TakeInputOver(p, fresh->project());
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        EXPECT_TRUE(p.run.SolarCells == fresh->project().run.SolarCells);
        ExpectAsFresh(p, fresh->project());
        EXPECT_TRUE(p.results == fresh->project().results);
    }
}

// The run's copy of the loads is taken whole from the input: the type-2
// levels of a project with its loads split are not left to a project whose
// second type copies type 1, nor the other way round.
TEST(KeptRunState, OneProjectsTypeTwoLoadsAreNotLeftToTheNext) {
    auto split = [](KD7module& p) {
        p.loads.Pl_SplitLoads = 1;
        for (int k = 1; k <= 3; ++k)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    for (int n = 0; n <= 100; ++n) p.loads.Lv_Load(2, k, a, b, n) *= 0.5f;
    };
    for (const bool splitFirst : {true, false}) {
        SCOPED_TRACE(splitFirst ? "split then plain" : "plain then split");
        const auto fresh = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*fresh, KindDwelling));
        if (!splitFirst) split(fresh->project());
        ASSERT_TRUE(fresh->Calculate("Recalc").ok);

        const auto reused = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*reused, KindDwelling));
        KD7module& p = reused->project();
        if (splitFirst) split(p);
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        TakeInputOver(p, fresh->project());
        ASSERT_FALSE(p.run == fresh->project().run);
        ASSERT_TRUE(reused->Calculate("Recalc").ok);

        const KD7module& want = fresh->project();
        EXPECT_TRUE(p.run.SliceCopies == want.run.SliceCopies);
        EXPECT_TRUE(p.run == want.run);
        // The results of a type the later run does not pass are not the
        // copy's to clear: compared where the later run passes both.
        if (!splitFirst) { EXPECT_TRUE(p.results == want.results); }
        EXPECT_TRUE(p.loads.Lv_Load == want.loads.Lv_Load);
    }
}

// The day-course records are cleared over the classes the last run wrote:
// a colder site's climate, with classes a milder one does not reach, leaves
// none of them behind in the run state.
TEST(KeptRunState, AColderSitesClassesLeaveNothingToAMilderSitesRun) {
    const auto mild = test::QuietSession(0);  // Malmö
    ASSERT_TRUE(test::NewCalculated(*mild, KindDwelling));
    ASSERT_TRUE(mild->Calculate("Recalc").ok);
    const auto cold = test::QuietSession(5);
    ASSERT_TRUE(test::NewCalculated(*cold, KindDwelling));
    ASSERT_LT(cold->project().run.DayCourseClassesWritten.low, mild->project().run.DayCourseClassesWritten.low);
    ASSERT_LE(mild->project().run.DayCourseClassesWritten.high, cold->project().run.DayCourseClassesWritten.high);
    ASSERT_LE(cold->project().run.DayCourseClassesWritten.low, cold->project().run.DayCourseClassesWritten.high);

    KD7module& p = cold->project();
    TakeInputOver(p, mild->project());
    ASSERT_TRUE(cold->Calculate("Recalc").ok);
    const KD7module& want = mild->project();
    EXPECT_TRUE(p.run.DayCourseRecords == want.run.DayCourseRecords);
    EXPECT_TRUE(p.run == want.run);
    EXPECT_TRUE(p.results.UserElectricityByClass == want.results.UserElectricityByClass);
    EXPECT_TRUE(p.results == want.results);
}

// The run state keeps the classes of its last run where every bit they read
// is the same: a project whose site shift moves its classes, calculated over
// the run state of the same project without the shift, gives what a fresh
// session gives, and so does the project without the shift after it.
TEST(KeptRunState, TheClassesOfAnotherSiteShiftAreNotTakenFromTheLastRun) {
    for (const bool shifted : {true, false}) {
        SCOPED_TRACE(shifted ? "shifted after plain" : "plain after shifted");
        auto shift = [](KD7module& p, bool on) {
            p.ventilation.AirControlOption(1, 4) = on ? 1 : 0;
            p.ventilation.Bv_SpecialInairValueProject(1, 12) = on ? 1.5f : 0.0f;
        };
        const auto fresh = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*fresh, KindDwelling));
        shift(fresh->project(), shifted);
        fresh->project().run.Keeps = RunKeeps{};
        ASSERT_TRUE(fresh->Calculate("Recalc").ok);

        const auto reused = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*reused, KindDwelling));
        KD7module& p = reused->project();
        shift(p, !shifted);
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        ASSERT_FALSE(p.run.Kv_ClimateClassHours == fresh->project().run.Kv_ClimateClassHours);
        TakeInputOver(p, fresh->project());
        ASSERT_TRUE(reused->Calculate("Recalc").ok);

        const KD7module& want = fresh->project();
        EXPECT_TRUE(p.run.Kv_ClimateClassHours == want.run.Kv_ClimateClassHours);
        EXPECT_TRUE(p.run == want.run);
        EXPECT_TRUE(p.results == want.results);
    }
}

// The balance table by class bit for bit (== takes -0 for +0).
bool SameBits(const FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>>& a,
              const FixedArray<float, Dim<0, 2>, Dim<0, 25>, Dim<-100, 101>>& b) {
    return std::memcmp(a.begin(), b.begin(), sizeof(float) * a.size) == 0;
}

// The year loop's set-up clears the balance table by class only over the
// classes and rows the runs since its last clear may have written: a colder
// site's classes, and the rows the energy balance wrote whole, leave nothing
// to a milder site's run, with one user-day type or two (the second type's
// week weighting writes back the first type's classes).
TEST(KeptRunState, TheBalanceTableByClassOfAColderSiteLeavesNothingToAMilderSitesRun) {
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split ? "two user-day types" : "one user-day type");
        const auto mild = test::QuietSession(0);  // Malmö
        ASSERT_TRUE(test::NewCalculated(*mild, KindDwelling));
        if (split) mild->project().loads.Pl_SplitLoads = 1;
        ASSERT_TRUE(mild->Calculate("Recalc").ok);
        const auto cold = test::QuietSession(5);
        ASSERT_TRUE(test::NewCalculated(*cold, KindDwelling));
        if (split) cold->project().loads.Pl_SplitLoads = 1;
        ASSERT_TRUE(cold->Calculate("Recalc").ok);

        const KD7module& want = mild->project();
        KD7module& p = cold->project();
        const BalanceTableMark& left = p.results.BalanceWritten;
        ASSERT_LT(left.low, want.results.BalanceWritten.low);
        // The colder classes hold values the milder run does not write.
        bool colderValues = false;
        for (int T = left.low; T < want.results.BalanceWritten.low; ++T)
            colderValues = colderValues || p.results.BalanceByDayTemp(1, 11, T) != 0.0f;
        ASSERT_TRUE(colderValues);

        TakeInputOver(p, want);
        ASSERT_TRUE(cold->Calculate("Recalc").ok);
        EXPECT_TRUE(SameBits(p.results.BalanceByDayTemp, want.results.BalanceByDayTemp));
        EXPECT_TRUE(p.results.BalanceWritten == want.results.BalanceWritten);
        EXPECT_TRUE(p.results == want.results);
    }
}

// Every row of the balance table by class, as the energy balance of a run
// leaves it, over a table of which the rows are written whole: what a fresh
// session gives, bit for bit, for each default set over each other one.
TEST(KeptRunState, TheBalanceTableByClassIsAFreshSessionsBitForBit) {
    const std::pair<int, int> cases[] = {{2, 3}, {3, 2}, {0, 1}, {1, 0}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(testing::Message() << before << " then " << after);
        const auto fresh = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*fresh, after));
        const auto reused = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*reused, before));
        KD7module& p = reused->project();
        // Every row written whole, as a run whose factors were negative
        // leaves them: -0 in every class without a value.
        for (int i = 0; i <= 2; ++i)
            for (int k = 1; k <= 25; ++k) {
                p.results.BalanceWritten.MarkWhole(i, k);
                for (int T = -100; T <= 101; ++T) {
                    float& v = p.results.BalanceByDayTemp(i, k, T);
                    if (v == 0.0f) v = -0.0f;
                }
            }
        TakeInputOver(p, fresh->project());
        ASSERT_TRUE(reused->Calculate("Recalc").ok);
        EXPECT_TRUE(SameBits(p.results.BalanceByDayTemp, fresh->project().results.BalanceByDayTemp));
        EXPECT_TRUE(p.results == fresh->project().results);
    }
}

// A run stopped at a given step, before it runs or once it has run.
class StoppedAt : public DriverSteps {
public:
    StoppedAt(DriverStep at, bool after) : at_(at), after_(after) {}
    void Run(DriverStep step, RunFrame& f) override {
        if (step == at_ && !after_) throw Cancelled();
        DriverSteps::Run(step, f);
        if (step == at_ && after_) throw Cancelled();
    }

private:
    DriverStep at_;
    bool after_;
};

// A run stopped at the start of its first pass, before any course is kept.
class StoppedAtFirstPass : public DriverSteps {
public:
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::PassStart) throw Cancelled();
        DriverSteps::Run(step, f);
    }
};

// The indoor courses are not cleared at a run's start (a run writes them
// over its classes and clears what an earlier run kept outside them): the end of every run, a failed one too, leaves none of an earlier
// run's courses in a user-day type it did not write.
TEST(KeptRunState, NoIndoorCourseOfAnEarlierRunOutlivesARunThatDidNotWriteIt) {
    const IndoorCourseTable none{};
    // The dwelling with its loads split: two user-day types, two courses.
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    s->project().loads.Pl_SplitLoads = 1;
    ASSERT_TRUE(s->Calculate("two user-day types").ok);
    ASSERT_TRUE(s->project().run.IndoorCourseKept(1));
    ASSERT_TRUE(s->project().run.IndoorCourseKept(2));
    ASSERT_FALSE(s->project().run.IndoorCourseByTemp(2) == none);

    // The plain dwelling (one user-day type) over that run state.
    const auto fresh = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*fresh, KindDwelling));
    ASSERT_EQ(fresh->project().run.Pl_UserDayLast, 1);
    KD7module want = fresh->project();
    ASSERT_TRUE(D____M_A_I_N(want, fresh->run(), {}, nullptr).ok);
    KD7module p = fresh->project();
    p.run = s->project().run;
    ASSERT_TRUE(D____M_A_I_N(p, fresh->run(), {}, nullptr).ok);
    EXPECT_TRUE(p.run.IndoorCourseByTemp(2) == none);
    EXPECT_TRUE(p.run == want.run);

    // A failed run writes none.
    KD7module failed = s->project();
    StoppedAtFirstPass stopped;
    ASSERT_FALSE(D____M_A_I_N(failed, s->run(), {}, &stopped).ok);
    for (int u = 1; u <= 2; ++u) {
        EXPECT_TRUE(failed.run.IndoorCourseByTemp(u) == none) << "type " << u;
        EXPECT_FALSE(failed.run.IndoorCourseKept(u));
    }
    // And the next run over it gives what a run over a good one gives.
    KD7module again = s->project();
    ASSERT_TRUE(D____M_A_I_N(again, s->run(), {}, nullptr).ok);
    ASSERT_TRUE(D____M_A_I_N(failed, s->run(), {}, nullptr).ok);
    EXPECT_TRUE(failed.run == again.run);
}

// A set taken over from a run carries the run's per-class and month results
// in its units and stores: a run over it copies those, and over a run state
// a colder site's plant of three units left, takes nothing of that plant's.
TEST(KeptRunState, ASetCarryingAnEarlierRunsResultsIsCopiedWithNothingOfThePlantBefore) {
    const auto fresh = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*fresh, KindDwelling));
    fresh->project().supply.EnergySupply = fresh->project().run.SupplyRun.EnergySupply;
    ASSERT_TRUE(fresh->Calculate("Recalc").ok);

    const auto reused = test::QuietSession(5);
    ASSERT_TRUE(test::NewCalculated(*reused, KindDwelling));
    KD7module& p = reused->project();
    ASSERT_NO_FATAL_FAILURE(PutTwoIdleUnitsFirst(p));
    ASSERT_TRUE(reused->Calculate("Recalc").ok);

    TakeInputOver(p, fresh->project());
    ASSERT_TRUE(reused->Calculate("Recalc").ok);
    ExpectAsFresh(p, fresh->project());

    // And the plain dwelling over what that left.
    const auto plain = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*plain, KindDwelling));
    ASSERT_TRUE(plain->Calculate("Recalc").ok);
    TakeInputOver(p, plain->project());
    ASSERT_TRUE(reused->Calculate("Recalc").ok);
    ExpectAsFresh(p, plain->project());
}

// A run stopped once its first year loop has written its classes.
class StoppedAfterYearLoop : public DriverSteps {
public:
    void Run(DriverStep step, RunFrame& f) override {
        DriverSteps::Run(step, f);
        if (step == DriverStep::YearLoop) throw Cancelled();
    }
};

// A milder site's dwelling with its run, and a colder site's dwelling whose
// run was stopped once `step` had run (its run state from new when `fromNew`).
struct ColderRunStopped {
    std::unique_ptr<ProjectSession> mild;
    KD7module want;
    KD7module stopped;
};
ColderRunStopped ColderRunStoppedAfter(DriverStep step, bool fromNew) {
    ColderRunStopped c{test::QuietSession(0), KD7module(), KD7module()};  // Malmö
    EXPECT_TRUE(test::NewCalculated(*c.mild, KindDwelling));
    c.want = c.mild->project();
    EXPECT_TRUE(D____M_A_I_N(c.want, c.mild->run(), {}, nullptr).ok);
    const auto cold = test::QuietSession(5);
    EXPECT_TRUE(test::NewCalculated(*cold, KindDwelling));
    c.stopped = cold->project();
    if (fromNew) c.stopped.run = RunState{};
    StoppedAt at(step, true);
    EXPECT_FALSE(D____M_A_I_N(c.stopped, cold->run(), {}, &at).ok);
    return c;
}

// The mild project's run over the stopped run's state.
KD7module MildOverStopped(const ColderRunStopped& c) {
    KD7module p = c.mild->project();
    p.run = c.stopped.run;
    EXPECT_TRUE(D____M_A_I_N(p, c.mild->run(), {}, nullptr).ok);
    return p;
}

// The year loop's class tables are cleared at a run's start over the classes
// the year loops since the last reset walked: a colder site's run, stopped
// after its year loop, leaves none of its classes to a milder site's run.
TEST(KeptRunState, AStoppedColderRunLeavesNoneOfItsYearLoopClassesToAMilderRun) {
    const ColderRunStopped c = ColderRunStoppedAfter(DriverStep::YearLoop, false);
    ASSERT_FALSE(::testing::Test::HasFailure());
    const RunState& s = c.stopped.run;
    ASSERT_LT(s.YearLoopClassesWritten.low, c.want.run.YearLoopClassesWritten.low);
    ASSERT_LE(c.want.run.YearLoopClassesWritten.high, s.YearLoopClassesWritten.high);
    ASSERT_NE(s.ReturnTemp_3(1, 1, s.YearLoopClassesWritten.low), 0.0f);

    const KD7module p = MildOverStopped(c);
    EXPECT_TRUE(static_cast<const YearLoopClassTables&>(p.run) ==
                static_cast<const YearLoopClassTables&>(c.want.run));
    EXPECT_TRUE(p.run == c.want.run);
    EXPECT_TRUE(p.results == c.want.results);
}

// The export table is cleared at a run's start over the classes the gain
// set-ups, year loops and daily models since the last reset wrote: a colder
// site's run, stopped after its gain set-up (so that only the gain set-up
// took in its classes), leaves none of its rows to a milder site's run.
TEST(KeptRunState, AColderRunStoppedAfterItsGainsLeavesNoneOfItsExportRowsToAMilderRun) {
    const ColderRunStopped c = ColderRunStoppedAfter(DriverStep::InternalGains, true);
    ASSERT_FALSE(::testing::Test::HasFailure());
    const RunState& s = c.stopped.run;
    ASSERT_GT(s.YearLoopClassesWritten.low, s.YearLoopClassesWritten.high);  // no year loop took in its classes
    ASSERT_GT(s.DayCourseClassesWritten.low, s.DayCourseClassesWritten.high);
    ASSERT_LT(s.ExportRowsWritten.low, c.want.run.ExportRowsWritten.low);
    const int coldest = s.ExportRowsWritten.low;
    ASSERT_NE(s.Pv_ExportTable(coldest, 1), 0.0f);  // the class's outdoor temperature

    const KD7module p = MildOverStopped(c);
    EXPECT_EQ(p.run.Pv_ExportTable(coldest, 1), 0.0f);
    EXPECT_TRUE(p.run.Pv_ExportTable == c.want.run.Pv_ExportTable);
    EXPECT_TRUE(p.run == c.want.run);
    EXPECT_TRUE(p.results == c.want.results);
}

// The driver's set-up tables (the set points, the period-class factors and
// the hot-water tables) are left by a run's start: the run's set-up writes
// them before a step reads them (the hot-water and period-class tables over
// the classes that occur, clearing what the last set-up wrote outside them). A run that ends before its first pass
// wrote them (stopped at its first pass, or told the program ends) leaves
// them new, one stopped after its year loop leaves its own; and the next run
// gives what a fresh session gives. The dwelling's hot water, month by month
// over the real year, over a colder site's office, and the other way round.
TEST(KeptRunState, TheSetUpTablesAreTheRunsOwnOrNewWhicheverWayItEnds) {
    const DriverSetUpTables none{};
    auto monthly = [](KD7module& p) {
        p.record.Pl_MonthByMonth = 1;
        p.loads.Bl_HotWaterRealYear = 1;
    };
    for (const bool monthlyFirst : {false, true}) {
        SCOPED_TRACE(monthlyFirst ? "monthly dwelling, then the office" : "office, then the monthly dwelling");
        const auto first = test::QuietSession(monthlyFirst ? 3 : 5);
        ASSERT_TRUE(test::NewCalculated(*first, monthlyFirst ? KindDwelling : KindOffice));
        if (monthlyFirst) monthly(first->project());
        ASSERT_TRUE(first->Calculate("Recalc").ok);
        ASSERT_FALSE(static_cast<const DriverSetUpTables&>(first->project().run) == none);

        const auto fresh = test::QuietSession(monthlyFirst ? 5 : 3);
        ASSERT_TRUE(test::NewCalculated(*fresh, monthlyFirst ? KindOffice : KindDwelling));
        if (!monthlyFirst) monthly(fresh->project());
        KD7module want = fresh->project();
        want.run.Reset();
        ASSERT_TRUE(D____M_A_I_N(want, fresh->run(), {}, nullptr).ok);
        ASSERT_FALSE(static_cast<const DriverSetUpTables&>(want.run) ==
                     static_cast<const DriverSetUpTables&>(first->project().run));

        // Over the first run's state: a run stopped before it wrote them,
        // one the program's end stops, one stopped after its year loop.
        StoppedAtFirstPass atFirstPass;
        KD7module p = fresh->project();
        p.run = first->project().run;
        ASSERT_FALSE(D____M_A_I_N(p, fresh->run(), {}, &atFirstPass).ok);
        EXPECT_TRUE(static_cast<const DriverSetUpTables&>(p.run) == none);

        p.run = first->project().run;
        DriverArguments ending;
        ending.shutdown = true;
        static_cast<void>(D____M_A_I_N(p, fresh->run(), ending, nullptr));
        EXPECT_TRUE(static_cast<const DriverSetUpTables&>(p.run) == none);

        // Stopped after its year loop, it leaves what the same run leaves
        // over a new run state.
        StoppedAfterYearLoop afterYearLoop;
        KD7module overNew = fresh->project();
        overNew.run.Reset();
        ASSERT_FALSE(D____M_A_I_N(overNew, fresh->run(), {}, &afterYearLoop).ok);
        ASSERT_FALSE(static_cast<const DriverSetUpTables&>(overNew.run) == none);
        p.run = first->project().run;
        ASSERT_FALSE(D____M_A_I_N(p, fresh->run(), {}, &afterYearLoop).ok);
        EXPECT_TRUE(static_cast<const DriverSetUpTables&>(p.run) == static_cast<const DriverSetUpTables&>(overNew.run));

        // And whole runs over the first run's state and over the stopped one's.
        for (const bool overStopped : {false, true}) {
            SCOPED_TRACE(overStopped ? "over the stopped run" : "over the first run");
            if (!overStopped) p.run = first->project().run;
            ASSERT_TRUE(D____M_A_I_N(p, fresh->run(), {}, nullptr).ok);
            EXPECT_TRUE(static_cast<const DriverSetUpTables&>(p.run) == static_cast<const DriverSetUpTables&>(want.run));
            EXPECT_TRUE(p.run == want.run);
            EXPECT_TRUE(p.results == want.results);
            if (!overStopped) { ASSERT_FALSE(D____M_A_I_N(p, fresh->run(), {}, &afterYearLoop).ok); }
        }
    }
}


// The regulation copies of the run state: the check, the edition-24
// summary, the FEBY12 criteria with their figures and facts.
bool RegulationCopiesEqual(const RunState& a, const RunState& b) {
    return a.RegulationCheckRun == b.RegulationCheckRun && a.Bbr24Check == b.Bbr24Check &&
           a.Feby12Run == b.Feby12Run && a.Feby12 == b.Feby12 && a.Feby12Building == b.Feby12Building;
}

// The run's start leaves the regulation copies the last run wrote: a run
// that ends without writing them (stopped before the primary-energy step,
// told the program ends, an automatic run that skips the check) leaves them
// new, one stopped after the step leaves its own; whichever way it ends, it
// leaves what the same run leaves over a new run state, and the next whole
// run gives what a fresh session gives. The dwelling's copies under the
// office's runs, and the other way round.
TEST(KeptRunState, TheRegulationCopiesAreTheRunsOwnOrNewWhicheverWayItEnds) {
    const RunState none{};
    for (const bool dwellingFirst : {true, false}) {
        SCOPED_TRACE(dwellingFirst ? "dwelling, then the office" : "office, then the dwelling");
        const auto first = test::QuietSession(dwellingFirst ? 3 : 5);
        ASSERT_TRUE(test::NewCalculated(*first, dwellingFirst ? KindDwelling : KindOffice));
        ASSERT_TRUE(first->Calculate("Recalc").ok);
        ASSERT_FALSE(RegulationCopiesEqual(first->project().run, none));

        const auto fresh = test::QuietSession(dwellingFirst ? 5 : 3);
        ASSERT_TRUE(test::NewCalculated(*fresh, dwellingFirst ? KindOffice : KindDwelling));
        KD7module want = fresh->project();
        want.run.Reset();
        ASSERT_TRUE(D____M_A_I_N(want, fresh->run(), {}, nullptr).ok);
        ASSERT_FALSE(RegulationCopiesEqual(want.run, first->project().run));

        struct Ending {
            const char* name;
            DriverStep at;
            bool after;
            bool shutdown, automatic;
            bool own;  // the run wrote its copies
        };
        const Ending endings[] = {
            {"stopped before the primary-energy step", DriverStep::PrimaryEnergy, false, false, false, false},
            {"stopped after the primary-energy step", DriverStep::PrimaryEnergy, true, false, false, true},
            {"stopped at the solar cells", DriverStep::SolarCells, false, false, false, true},
            {"stopped at the first pass", DriverStep::PassStart, false, false, false, false},
            {"told the program ends", DriverStep::Count, false, true, false, false},
            {"an automatic run", DriverStep::Count, false, false, true, false},
        };
        for (const Ending& e : endings) {
            SCOPED_TRACE(e.name);
            DriverArguments args;
            args.shutdown = e.shutdown;
            if (e.automatic) {
                args.autoCalcMode = true;
                args.resultBranch = 0;
            }
            StoppedAt stopped(e.at, e.after);
            KD7module overNew = fresh->project();
            overNew.run.Reset();
            const bool ok = D____M_A_I_N(overNew, fresh->run(), args, &stopped).ok;
            KD7module p = fresh->project();
            p.run = first->project().run;
            EXPECT_EQ(D____M_A_I_N(p, fresh->run(), args, &stopped).ok, ok);
            EXPECT_TRUE(RegulationCopiesEqual(p.run, e.own ? want.run : none));
            EXPECT_TRUE(p.run == overNew.run);
            EXPECT_TRUE(p.results == overNew.results);

            // The next whole run, over what this one left.
            ASSERT_TRUE(D____M_A_I_N(p, fresh->run(), {}, nullptr).ok);
            EXPECT_TRUE(p.run == want.run);
            EXPECT_TRUE(p.results == want.results);
        }
    }
}

// The run leaves its copy of the project's facade table to the solar step,
// which takes it from its keep or from the project's: a run that ends before
// that step (stopped, told the program ends, run without the solar set-up)
// leaves the project's table, not the one an earlier run worked out, and
// whichever way it ends it leaves what the same run leaves over a new run
// state; the next whole run gives what a fresh session gives.
TEST(KeptRunState, TheFacadeTableIsTheProjectsOrTheSolarStepsWhicheverWayItEnds) {
    const auto first = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*first, KindDwelling));
    ASSERT_TRUE(first->Calculate("Recalc").ok);

    const auto fresh = test::QuietSession(5);
    ASSERT_TRUE(test::NewCalculated(*fresh, KindOffice));
    const auto& projects = fresh->project().climate.solar.Kv_SolarFacade;
    ASSERT_FALSE(first->project().run.SolarRun.Kv_SolarFacade == projects);
    KD7module want = fresh->project();
    want.run.Reset();
    ASSERT_TRUE(D____M_A_I_N(want, fresh->run(), {}, nullptr).ok);

    struct Ending {
        const char* name;
        DriverStep at;
        bool after;
        bool shutdown, noSolarSetUp;
        bool solarStep;  // the solar step ran
    };
    const Ending endings[] = {
        {"stopped at the first pass", DriverStep::PassStart, false, false, false, false},
        {"stopped before the solar step", DriverStep::SolarGains, false, false, false, false},
        {"stopped after the solar step", DriverStep::SolarGains, true, false, false, true},
        {"told the program ends", DriverStep::Count, false, true, false, false},
        {"run without the solar set-up", DriverStep::Count, false, false, true, false},
    };
    for (const Ending& e : endings) {
        SCOPED_TRACE(e.name);
        DriverArguments args;
        args.shutdown = e.shutdown;
        args.solarSetUp = !e.noSolarSetUp;
        StoppedAt stopped(e.at, e.after);
        KD7module overNew = fresh->project();
        overNew.run.Reset();
        const bool ok = D____M_A_I_N(overNew, fresh->run(), args, &stopped).ok;
        KD7module p = fresh->project();
        p.run = first->project().run;
        EXPECT_EQ(D____M_A_I_N(p, fresh->run(), args, &stopped).ok, ok);
        EXPECT_EQ(p.run.SolarRun.Kv_SolarFacade == projects, !e.solarStep);
        EXPECT_TRUE(p.run.SolarRun == overNew.run.SolarRun);
        EXPECT_TRUE(p.run.SolarFacadeOwed == nullptr);

        // The next whole run, over what this one left.
        ASSERT_TRUE(D____M_A_I_N(p, fresh->run(), {}, nullptr).ok);
        EXPECT_TRUE(p.run == want.run);
        EXPECT_TRUE(p.results == want.results);
    }
}

}  // namespace
}  // namespace kd7
