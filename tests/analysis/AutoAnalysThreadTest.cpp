// The automatic measures analysis with the real calculation on a default
// office: the candidates of a pass calculated at the same time give the
// result lists of a run on one thread, bit for bit; the reference is the
// project's own bought energy; the open project and its file are untouched.
#include "analysis/AnalysisSteps.h"
#include "analysis/MeasureVariants.h"
#include "QuietSession.h"
#include "TempDir.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

TotalAnalysClass Measures() {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    for (const char* spec : {"type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg",
                             "type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=Tak",
                             "type=2,sub=3,data=0.2;0,cost=5000,facades=1;0;0;0,name=Södervägg"}) {
        const auto bad = ReadMeasureSpec(spec, a.Add());
        EXPECT_FALSE(bad) << *bad;
    }
    return a;
}

AutoAnalysResult Analyse(ProjectSession& s, unsigned threads) {
    TotalAnalysClass a = Measures();
    ParallelOptions o;
    o.threads = threads;
    ProjectStepCalculator steps(s.project(), s.services().settings.GS(), a, HeadlessJobSessions(test::QuietOptions()),
                                o);
    return AutoAnalys(a, steps, AutoAnalysOptionsOf(s.project()));
}

bool SameRow(const StepRow& x, const StepRow& y) {
    auto same = [](const KindTable& a, const KindTable& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    return x.measure == y.measure && same(x.EnergiResult, y.EnergiResult) && same(x.EffektResult, y.EffektResult) &&
           same(x.Besparing, y.Besparing) && same(x.BesparingTot, y.BesparingTot) && x.kostnad == y.kostnad &&
           x.IntRänta == y.IntRänta && x.IntRäntaTot == y.IntRäntaTot && x.Lönsamhet == y.Lönsamhet;
}

TEST(AutoAnalysThread, AParallelRunListsWhatARunOnOneThreadLists) {
    test::TempDir tmp;
    const fs::path file = tmp.path() / "kontor.kd7";
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    ASSERT_TRUE(s->SaveAsFile(file));
    ASSERT_TRUE(s->OpenFile(file, false));
    ASSERT_TRUE(s->project().results.ResultsCurrent || s->Calculate("test", 2).ok);
    const Bytes onDisk = ReadFileBytes(file);
    const auto written = fs::last_write_time(file);
    // The file names itself: both saves go to one name.
    const fs::path saved = tmp.path() / "saved.kd7";
    ASSERT_TRUE(s->SaveAsFile(saved));
    const Bytes before = ReadFileBytes(saved);

    const AutoAnalysResult serial = Analyse(*s, 1);
    const AutoAnalysResult parallel = Analyse(*s, 4);
    ASSERT_TRUE(serial.ran) << serial.message;
    ASSERT_TRUE(parallel.ran) << parallel.message;
    EXPECT_EQ(serial.ValdÅtgärd, parallel.ValdÅtgärd);
    ASSERT_EQ(serial.candidates.size(), parallel.candidates.size());
    for (std::size_t i = 0; i < serial.candidates.size(); ++i)
        EXPECT_TRUE(SameRow(serial.candidates[i].row, parallel.candidates[i].row)) << "candidate " << i;
    ASSERT_EQ(serial.finals.size(), parallel.finals.size());
    for (std::size_t i = 0; i < serial.finals.size(); ++i) {
        EXPECT_EQ(serial.finals[i].reason, parallel.finals[i].reason);
        EXPECT_TRUE(SameRow(serial.finals[i].row, parallel.finals[i].row)) << "final " << i;
    }
    EXPECT_EQ(serial.summary, parallel.summary);
    // Three measures: the reference and at most 3 + 2 + 1 candidates.
    EXPECT_GE(serial.candidates.size(), 3u);
    EXPECT_LE(serial.ActualSimulations, 7);

    // The reference is the project's own bought energy: its electricity and
    // district heating as the summary of the calculated project gives them.
    const CalculationSummary sum = test::SummaryOf(s->project(), "kontor");
    double el = -1, heat = -1;
    for (const SummarySection& sec : sum.sections)
        if (sec.key == "bought")
            for (const SummaryFigure& f : sec.figures) {
                if (f.key == "electricity_total") el = f.value;
                if (f.key == "district_heating_total") heat = f.value;
            }
    ASSERT_GT(heat, 0);
    EXPECT_NEAR(serial.steps[0].EnergiResult[1], el, 0.001 * el + 1);
    EXPECT_NEAR(serial.steps[0].EnergiResult[2], heat, 0.001 * heat + 1);
    // Each step saves on the step before it; a better envelope saves heat
    // and lowers the mean U-value, which starts at the regulation check's.
    const float um = s->project().run.RegulationCheckRun.UM_Ärvärde;
    ASSERT_GT(um, 0);
    EXPECT_NEAR(serial.steps[0].EnergiResult[17], um, 1e-4 * um);
    for (std::size_t i = 1; i < serial.steps.size(); ++i) {
        EXPECT_LT(serial.steps[i].EnergiResult[2], serial.steps[i - 1].EnergiResult[2]) << "step " << i;
        EXPECT_LT(serial.steps[i].EnergiResult[17], serial.steps[i - 1].EnergiResult[17]) << "step " << i;
    }

    // The open project and its file are as they were.
    ASSERT_TRUE(s->SaveAsFile(saved));
    EXPECT_TRUE(ReadFileBytes(saved) == before);
    EXPECT_EQ(ReadFileBytes(file), onDisk);
    EXPECT_EQ(fs::last_write_time(file), written);
}

// The automatic analysis's solar-cell step on a calculated office: half the
// electricity of the step before it comes off, the heat stays, and the
// investment is the panels' area by the reference's year electricity E:
// E × 50 % / 100 kWh/m² × 4 500 kr/m².
TEST(AutoAnalysThread, ASolarCellStepSavesItsShareAndCostsItsPanels) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    for (const char* spec : {"type=14,sub=2,data=50,cost=4500,unit=10,life=2,name=Solceller",
                             "type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=Vägg"}) {
        const auto bad = ReadMeasureSpec(spec, a.Add());
        EXPECT_FALSE(bad) << *bad;
    }
    a.UseAllMeasure = 1;
    ParallelOptions o;
    o.threads = 2;
    ProjectStepCalculator steps(s->project(), s->services().settings.GS(), a, HeadlessJobSessions(test::QuietOptions()),
                                o);
    const AutoAnalysResult r = AutoAnalys(a, steps, AutoAnalysOptionsOf(s->project()));
    ASSERT_TRUE(r.ran) << r.message;
    ASSERT_EQ(r.steps.size(), 3u);
    const KD7module& p = s->project();
    const ResultatClass& y = p.results.YearResultSet;
    const double E = (y.ElTotal()->Ene(1) + y.ElTotal()->Ene(2)) * p.building.Bv_Totalyta / 1000.0;
    for (std::size_t i = 1; i < r.steps.size(); ++i) {
        const StepRow& step = r.steps[i];
        const StepRow& before = r.steps[i - 1];
        if (r.ValdÅtgärd[i] != 1) continue;
        EXPECT_NEAR(step.EnergiResult[1], 0.5 * before.EnergiResult[1], 1e-3 * before.EnergiResult[1]);
        EXPECT_NEAR(step.EnergiResult[2], before.EnergiResult[2], 1e-3 * before.EnergiResult[2] + 1);
        EXPECT_NEAR(step.kostnad, E * 0.5 / 100 * 4500, 1e-3 * E * 0.5 / 100 * 4500);
    }
    // Whichever came first, the last step holds half the reference's electricity.
    EXPECT_LT(r.steps[2].EnergiResult[1], 0.51 * r.steps[0].EnergiResult[1]);
}

TEST(AutoAnalysThread, AStopBetweenCalculationsKeepsTheStepsSoFar) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    TotalAnalysClass a = Measures();
    ParallelOptions o;
    o.threads = 2;
    int asked = 0;
    // The reference runs; the first pass is stopped before its calculations begin.
    std::atomic<bool> stop{false};
    o.stopFlag = &stop;
    ProjectStepCalculator steps(s->project(), s->services().settings.GS(), a, HeadlessJobSessions(test::QuietOptions()),
                                o);
    AutoAnalysOptions ao = AutoAnalysOptionsOf(s->project());
    ao.progress = [&](int, int) {
        ++asked;
        stop = true;
    };
    const AutoAnalysResult r = AutoAnalys(a, steps, ao);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.steps.size(), 1u);
    EXPECT_TRUE(r.candidates.empty());
    EXPECT_EQ(asked, 2);
}

// Calculations prepared by one call for the next: a request of the next
// call for the same building takes the result made beside the call before,
// bit for bit what a calculation of its own gives, without being calculated
// again; the same measure on another step's building is calculated; after a
// stop nothing prepared is handed out.
TEST(AutoAnalysThread, APreparedCalculationIsTheCalculationOfItsOwnBuilding) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const TotalAnalysClass a = Measures();
    std::atomic<bool> stop{false};
    std::size_t jobs = 0;  // the calculations of the last call, as the runner counts them
    ParallelOptions o;
    o.threads = 2;
    o.stopFlag = &stop;
    o.progress = [&jobs](std::size_t, std::size_t total) { jobs = total; };
    ProjectStepCalculator steps(s->project(), s->services().settings.GS(), a, HeadlessJobSessions(test::QuietOptions()),
                                o);
    ProjectStepCalculator alone(s->project(), s->services().settings.GS(), a, HeadlessJobSessions(test::QuietOptions()));
    steps.SetUtgångsData();
    alone.SetUtgångsData();
    auto same = [](const StepCalculation& x, const StepCalculation& y) {
        return x.ok == y.ok && x.allowed == y.allowed &&
               std::memcmp(&x.energies.EnergiResult, &y.energies.EnergiResult, sizeof x.energies.EnergiResult) == 0 &&
               std::memcmp(&x.energies.EffektResult, &y.energies.EffektResult, sizeof x.energies.EffektResult) == 0;
    };
    const std::vector<StepRequest> first = {{0, 1, {1}}, {0, 2, {2}}, {0, 3, {3}}};
    const std::vector<StepCalculation> ref = steps.CalculateAndPrepare({{0, 0, {}}}, {first, {}});
    EXPECT_EQ(jobs, 4u);
    ASSERT_TRUE(ref[0].ok) << ref[0].why;
    EXPECT_TRUE(same(ref[0], alone.Calculate({{0, 0, {}}})[0]));
    // The first step's requests in another order, one of them not prepared.
    jobs = 0;
    const std::vector<StepRequest> pass = {{0, 3, {3}}, {0, 1, {1}}, {0, 2, {2, 3}}};
    const std::vector<StepCalculation> got = steps.Calculate(pass);
    EXPECT_EQ(jobs, 1u) << "only the request nothing was prepared for";
    const std::vector<StepCalculation> want = alone.Calculate(pass);
    for (std::size_t i = 0; i < pass.size(); ++i) {
        ASSERT_TRUE(got[i].ok) << got[i].why;
        EXPECT_TRUE(same(got[i], want[i])) << "request " << i;
    }
    // Prepared on step 0's building, asked for on step 1's.
    steps.CalculateAndPrepare({}, {{{1, 2, {2}}}, {}});
    steps.SaveÅtgärdadByggnad(1, 0, 1, {1});
    alone.SaveÅtgärdadByggnad(1, 0, 1, {1});
    jobs = 0;
    const std::vector<StepCalculation> onStep1 = steps.Calculate({{1, 2, {2}}});
    EXPECT_EQ(jobs, 1u);
    ASSERT_TRUE(onStep1[0].ok) << onStep1[0].why;
    EXPECT_TRUE(same(onStep1[0], alone.Calculate({{1, 2, {2}}})[0]));
    EXPECT_FALSE(same(onStep1[0], alone.Calculate({{0, 2, {2}}})[0])) << "not step 0's building";
    // A stop after the call that prepared: nothing is handed out.
    steps.CalculateAndPrepare({{1, 0, {}}}, {{{1, 3, {3}}}, {}});
    stop = true;
    const std::vector<StepCalculation> stopped = steps.Calculate({{1, 3, {3}}});
    EXPECT_TRUE(steps.stopped());
    EXPECT_FALSE(stopped[0].ok);
}

// A composed building of one office's project in every zone cell: time
// shares 5/7 and 2/7, and area zones of a quarter and three quarters of
// the office's floor area, add up to the office itself. A stop after the
// first zone cell composes nothing.
TEST(AutoAnalysThread, ZoneCellsOfOneBuildingComposeToTheBuilding) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const TotalAnalysClass a = Measures();
    const float area = s->project().building.Bv_Totalyta;
    ASSERT_GT(area, 0);
    auto cell = [&](int t, int z, float timeShare, float zoneArea) {
        ZoneCell c;
        c.t = t;
        c.a = z;
        c.project = std::make_shared<const KD7module>(s->project());
        c.schedules = std::make_shared<const ShemaGrupp>(s->services().settings.GS());
        c.timeShare = timeShare;
        c.zoneArea = zoneArea;
        return c;
    };
    ProjectStepCalculator single(s->project(), s->services().settings.GS(), a, HeadlessJobSessions(test::QuietOptions()));
    single.SetUtgångsData();
    const std::vector<StepRequest> requests = {{0, 0, {}}, {0, 2, {2}}};
    const std::vector<StepCalculation> own = single.Calculate(requests);
    ASSERT_TRUE(own[0].ok && own[1].ok) << own[0].why << own[1].why;
    ComposedBuilding week, zones;
    week.cells = {cell(1, 1, 5.0f / 7, 0), cell(2, 1, 2.0f / 7, 0)};
    zones.cells = {cell(1, 1, 1, 0.25f * area), cell(1, 2, 1, 0.75f * area)};
    for (const ComposedBuilding* b : {&week, &zones}) {
        ParallelOptions o;
        o.threads = 2;
        ProjectStepCalculator steps(*b, a, HeadlessJobSessions(test::QuietOptions()), o);
        ASSERT_TRUE(steps.composed());
        steps.SetUtgångsData();
        const std::vector<StepCalculation> c = steps.Calculate(requests);
        for (std::size_t r = 0; r < requests.size(); ++r) {
            ASSERT_TRUE(c[r].ok) << c[r].why;
            for (int k : {1, 2, 3, 5, 11, 12, 13, 14, 18}) {
                const float x = own[r].energies.EnergiResult[static_cast<std::size_t>(k)];
                EXPECT_NEAR(c[r].energies.EnergiResult[static_cast<std::size_t>(k)], x, 1e-3f * std::abs(x) + 1e-3f)
                    << "request " << r << " kind " << k;
            }
            EXPECT_NEAR(c[r].energies.EnergiResult[17], own[r].energies.EnergiResult[17], 1e-4f);
            EXPECT_EQ(c[r].energies.EnergiResult[16], own[r].energies.EnergiResult[16]);
        }
        ASSERT_NE(steps.GetUtgångsData(0, b->cells[1].t, b->cells[1].a), nullptr);
    }
    // A stop asked for while the first zone cell is being calculated.
    std::atomic<bool> stop{false};
    ParallelOptions o;
    o.threads = 1;
    o.stopFlag = &stop;
    const SessionFactory quiet = HeadlessJobSessions(test::QuietOptions());
    ProjectStepCalculator steps(week, a, [&] {
        stop = true;
        return quiet();
    }, o);
    steps.SetUtgångsData();
    const std::vector<StepCalculation> c = steps.Calculate({{0, 0, {}}});
    EXPECT_TRUE(steps.stopped());
    EXPECT_FALSE(c[0].ok);
    EXPECT_EQ(c[0].energies.EnergiResult[1], 0.0f);
}

}  // namespace
}  // namespace kd7
