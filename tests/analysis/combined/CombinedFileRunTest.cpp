// The combined run over project files written by sessions: the weights of
// area and time zones against a hand combination of each file's own
// result, the refusals before anything runs, a file that cannot be read,
// and the runner against one thread.
#include "analysis/combined/CombinedFileRun.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "simulation/regulation/RegulationCheckCalc.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kd7 {
namespace {

// Calculates small project files alone and in combination, and holds the combined figures against
// a weighted sum worked out by hand. The fixture writes three files once and records what a lone
// run of each gives; the tests then fill a batch table and pass it to the combined run. In that
// table, cells (i, j) from 1 name the files, row 0 holds the area zones' settings, column 0 the
// time zones' and cell (0, 0) the building's total area. Tests of the shares and the supply set
// skip the calculation and work on hand-made tables and pair results.
HeadlessOptions Options(int site = 3) {
    HeadlessOptions o;
    o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
    o.quiet = true;
    o.messages = nullptr;
    o.site = site;
    return o;
}

// Gives a text as its number in brackets, so that a message can be checked by which texts it is
// built from, in any language: "<308>2<309>3<310>" is three texts with two figures between them.
std::string Text(int n) { return "<" + std::to_string(n) + ">"; }

// A file's own result, as an ordinary run of it gives it.
struct Own {
    // The year's energies and the largest heat power, taken at index 0 of the result set. They are
    // kept as double, so the hand combination adds little rounding of its own.
    double heat = 0, el = 0, heatPower = 0;
    float area = 0;
    // The run's regulation check, its air flows and the energy-supply set's
    // energies summed over periods, uses, kinds and units (Wh/m²).
    double pe = 0, peMax = 0, um = 0, umMax = 0, heatKorr = 0;
    // Same order as the outcome's airFlows, since the two are compared index by index: 0 to 2 come
    // from RegulationAirFlow, 3 from the check's Luftflöde_Eget.
    std::array<double, 4> flows{};
    double unitEnergy = 0;
};

// Adds up amounts of different kinds and units, so the sum has no physical meaning. It works as a
// check because the combination is linear: if every entry is scaled by the same weight, so is the
// sum. Both sides of a comparison must go through this function.
double UnitEnergy(const Primärenergi& s) {
    double e = 0;
    for (int p = 0; p <= 2; ++p)
        for (int j = 0; j <= 3; ++j)
            for (int k = 1; k <= 3; ++k)
                for (int u = 0; u <= Primärenergi::kMaxUnits; ++u) e += s.Energy(p, j, k, u);
    return e;
}

// The files and their own results are static, made once for the suite, because every file costs a
// full calculation. The tests share them and must leave them unchanged; a test that needs a broken
// file writes a new one from a copy.
class CombinedFileRunTest : public ::testing::Test {
protected:
    // Returns the path of the written file and fills in own. The checks here are EXPECT and not
    // ASSERT, since ASSERT can't be used in a function that returns a value; a failed step is
    // reported and the function carries on.
    static std::string Write(const test::TempDir& dir, const std::string& name, int kind, int site, Own& own) {
        auto s = MakeHeadlessSession(Options(site));
        EXPECT_TRUE(s->NewProject(kind));
        // An edition with rules, so that the check has figures and limits.
        s->project().RegulationCheck.Version = 29;
        // Has to come before the save: both the lone run and the combined run take the edition
        // from the file.
        s->project().RegulationCheck.SetVersion(29, s->services().ui);
        const std::string file = (dir / name).string();
        EXPECT_TRUE(s->SaveAsFile(file));
        // A second session opens the saved file, so the reference figures come from what the file
        // holds and not from what the first session still has in memory. The combined run starts
        // from the file in the same way.
        auto alone = MakeHeadlessSession(Options(site));
        EXPECT_TRUE(alone->OpenFile(file, false));
        alone->Calculate("own", 3);
        const ResultatClass& y = alone->project().results.YearResultSet;
        own.heat = y.TotalHeat()->Ene(0);
        own.el = y.ElTotal()->Ene(0);
        own.heatPower = y.TotalHeat()->MaxEff(0);
        own.area = alone->project().building.Bv_Totalyta;
        const BBR_Class& c = alone->project().run.RegulationCheckRun;
        own.pe = c.Byggnadens_primärenergital;
        own.peMax = c.SpecifikEnergi_Max;
        own.um = c.UM_Ärvärde;
        own.umMax = c.UM_Max;
        own.heatKorr = c.Värme_ÄrVärde_Korr;
        for (int k = 0; k <= 2; ++k) own.flows.at(static_cast<std::size_t>(k)) = RegulationAirFlow(alone->project().run, k);
        own.flows.at(3) = c.Luftflöde_Eget;
        own.unitEnergy = UnitEnergy(alone->project().run.SupplyRun.EnergySupply);
        return file;
    }
    // The folder must exist before the first Write. The house and the office differ in kind, so
    // their results can be told apart in a weighted sum; north is a house like the first but at
    // site 5 instead of 3, which gives the test of differing climates its second climate.
    static void SetUpTestSuite() {
        dir = new test::TempDir;
        house = Write(*dir, "house.kd7", KindStandard, 3, houseOwn);
        office = Write(*dir, "office.kd7", KindOffice, 3, officeOwn);
        north = Write(*dir, "north.kd7", KindStandard, 5, northOwn);
    }
    static void TearDownTestSuite() { delete dir; }

    // Fills every zone cell with the same file; a test then replaces the cells it wants different.
    // Indexes start at 1 because row 0 and column 0 are kept for the zones' settings, which stay
    // at their defaults here.
    static BatchTable Table(int times, int areas, const std::string& file) {
        BatchTable t;
        t.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
        t.Bv_ZonAntalArea = static_cast<float>(areas);
        for (int i = 1; i <= times; ++i)
            for (int j = 1; j <= areas; ++j) t.Bv_BatchFiler(i, j).Filname = file;
        return t;
    }
    // The table is taken by reference because a run that succeeds writes to it: the cells' FileId
    // is filled in, and tests look at it afterwards.
    static CombinedOutcome Run(BatchTable& t, unsigned threads = 0) {
        CombinedRunOptions o;
        o.parallel.threads = threads;
        return RunCombinedFiles(t, HeadlessJobSessions(Options()), Text, o);
    }

    static inline test::TempDir* dir = nullptr;
    static inline std::string house, office, north;
    static inline Own houseOwn, officeOwn, northOwn;
};

TEST_F(CombinedFileRunTest, OneTimeZoneAndOneAreaZoneGiveTheFilesOwnResult) {
    // A file without heat would let the comparisons below pass with 0 against 0.
    ASSERT_GT(houseOwn.heat, 0);
    BatchTable t = Table(1, 1, house);
    const CombinedOutcome r = Run(t);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_FLOAT_EQ(r.result.TotalHeat()->Ene(0), houseOwn.heat);
    EXPECT_FLOAT_EQ(r.result.TotalHeat()->MaxEff(0), houseOwn.heatPower);
    EXPECT_DOUBLE_EQ(r.areaWeight(1, 1), 1);
    EXPECT_DOUBLE_EQ(r.timeShare(1), 1);
    // The combined building stands for the file's own area.
    EXPECT_FLOAT_EQ(r.totalArea, houseOwn.area);
    // The run has filled in the cell's FileId. The tests of refused and failed runs look for the
    // opposite, an empty FileId, as the sign that nothing was written back.
    EXPECT_FALSE(t.Bv_BatchFiler(1, 1).FileId.empty());
    EXPECT_FALSE(r.climateDiffers);
}

// Area zones: the weight and the zone area of each way of giving the area.
TEST_F(CombinedFileRunTest, AreaZonesWeighByTheirShareOfTheTotal) {
    // Sort 0 gives the area in per cent of the total and sort 1 in m². The weight is the zone's
    // area divided by the total, so w and z are two views of the same figure.
    struct Case {
        const char* what;
        std::int16_t sort1;
        float area1;
        std::int16_t sort2;
        float area2;
        double w1, w2;      // expected weights
        float z1, z2;       // expected zone areas
    };
    const float T = 1000;
    // With a total of 1000 m², 60 % is 600 m² and weighs 0.6, while 250 m² weighs 0.25. In the
    // last two rows the weights need not add up to 1: 1500 m² and 100 m² give 1.5 and 0.1, and the
    // combination uses them as they are.
    const Case cases[] = {
        {"60 % and 40 %", 0, 60, 0, 40, 0.6, 0.4, 600, 400},
        {"m² 250 and 750", 1, 250, 1, 750, 0.25, 0.75, 250, 750},
        {"100 % takes the file's own area", 0, 100, 0, 40, houseOwn.area / T, 0.4, houseOwn.area, 400},
        {"m² above the total weighs above 1", 1, 1500, 1, 100, 1.5, 0.1, 1500, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new table for every case, as the run writes to the one it gets.
        BatchTable t = Table(1, 2, house);
        t.Bv_BatchFiler(1, 2).Filname = office;
        t.Bv_BatchFiler(0, 0).TotArea = T;
        t.Bv_BatchFiler(0, 1).AreaSort = c.sort1;
        t.Bv_BatchFiler(0, 1).Area = c.area1;
        // In row 0 from column 1, TotArea is the area of the zone's file, which a zone of 100 %
        // takes as its own. It is set in every case, and the rows of 60 % and of m² show that it
        // has no effect there.
        t.Bv_BatchFiler(0, 1).TotArea = houseOwn.area;
        t.Bv_BatchFiler(0, 2).AreaSort = c.sort2;
        t.Bv_BatchFiler(0, 2).Area = c.area2;
        const CombinedOutcome r = Run(t);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_NEAR(r.areaWeight(1, 1), c.w1, 1e-6);
        EXPECT_NEAR(r.areaWeight(1, 2), c.w2, 1e-6);
        EXPECT_FLOAT_EQ(r.BatchZoneArea(1), c.z1);
        EXPECT_FLOAT_EQ(r.BatchZoneArea(2), c.z2);
        EXPECT_FLOAT_EQ(r.totalArea, T);
        // The hand combination of the two files' own results.
        EXPECT_NEAR(r.result.TotalHeat()->Ene(0), c.w1 * houseOwn.heat + c.w2 * officeOwn.heat,
                    1e-4 * (houseOwn.heat + officeOwn.heat));
        // The tolerance follows the size of the two energies, one part in ten thousand of their
        // sum, which leaves room for rounding but not for a wrong weight.
        EXPECT_NEAR(r.result.ElTotal()->Ene(0), c.w1 * houseOwn.el + c.w2 * officeOwn.el,
                    1e-4 * (houseOwn.el + officeOwn.el));
    }
}

// Time zones: shares of days and per cent; energies weighted, powers the
// largest of any time zone.
TEST_F(CombinedFileRunTest, TimeZonesWeighEnergiesAndKeepTheLargestPower) {
    // Sort 0 gives the time in days of a seven-day week and sort 1 in per cent. fa and fb are the
    // shares expected for the house and the office.
    struct Case {
        const char* what;
        std::int16_t sort;
        float a, b;
        double fa, fb;
    };
    // 5 and 2 days give 5/7 = 0.714 and 2/7 = 0.286. 70 % twice adds up to 1.4 and is not scaled
    // back to 1, so the combined energy is then larger than a weighted mean.
    const Case cases[] = {
        {"5 and 2 days", 0, 5, 2, 5.0 / 7, 2.0 / 7},
        {"70 % and 30 %", 1, 70, 30, 0.7, 0.3},
        {"shares not adding up to 1 combine as they are", 1, 70, 70, 0.7, 0.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BatchTable t = Table(2, 1, house);
        t.Bv_BatchFiler(2, 1).Filname = office;
        t.Bv_BatchFiler(1, 0).TimeSort = c.sort;
        t.Bv_BatchFiler(1, 0).Time = c.a;
        t.Bv_BatchFiler(2, 0).TimeSort = c.sort;
        t.Bv_BatchFiler(2, 0).Time = c.b;
        const CombinedOutcome r = Run(t);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_NEAR(r.timeShare(1), c.fa, 1e-6);
        EXPECT_NEAR(r.timeShare(2), c.fb, 1e-6);
        EXPECT_NEAR(r.result.TotalHeat()->Ene(0), c.fa * houseOwn.heat + c.fb * officeOwn.heat,
                    1e-4 * (houseOwn.heat + officeOwn.heat));
        // Time zones follow one another and their powers don't add up, so the larger of the two
        // stands unweighted, whatever the shares.
        EXPECT_FLOAT_EQ(r.result.TotalHeat()->MaxEff(0), std::max(houseOwn.heatPower, officeOwn.heatPower));
    }
}

// The multi-zone regulation check, the air flows and the energy-supply set
// of the combination, against the two files' own checks: area zones weigh
// by the area the run gives them (also when given in m²), time zones by
// their shares.
TEST_F(CombinedFileRunTest, TheRegulationCheckAirFlowsAndSupplyCombineAsTheResult) {
    ASSERT_GT(houseOwn.pe, 0);
    ASSERT_GT(officeOwn.pe, 0);
    // If both files had the same figure, any weights adding up to 1 would give the right answer
    // and the test would show nothing.
    ASSERT_NE(houseOwn.pe, officeOwn.pe);
    ASSERT_GT(houseOwn.unitEnergy, 0);
    ASSERT_GT(houseOwn.flows.at(0) + officeOwn.flows.at(0), 0);
    // One table of cases for both kinds of zones: a and b are areas when areas is 2 and times when
    // times is 2, and sort is read in the same way.
    struct Case {
        const char* what;
        int times, areas;
        std::int16_t sort;
        float a, b;
        double wa, wb;  // the weights of the house and the office
    };
    const Case cases[] = {
        {"area zones of 60 % and 40 %", 1, 2, 0, 60, 40, 0.6, 0.4},
        // Zones in m² stand for their own areas (not each for the total).
        {"area zones of 250 m² and 750 m²", 1, 2, 1, 250, 750, 0.25, 0.75},
        {"time zones of 5 and 2 days", 2, 1, 0, 5, 2, 5.0 / 7, 2.0 / 7},
        {"time zones of 70 % and 30 %", 2, 1, 1, 70, 30, 0.7, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BatchTable t = Table(c.times, c.areas, house);
        // The two files lie side by side in row 1 for area zones and below each other in column 1
        // for time zones. Only area zones need the building's total.
        if (c.areas == 2) {
            t.Bv_BatchFiler(1, 2).Filname = office;
            t.Bv_BatchFiler(0, 0).TotArea = 1000;
            for (int j = 1; j <= 2; ++j) t.Bv_BatchFiler(0, j).AreaSort = c.sort;
            t.Bv_BatchFiler(0, 1).Area = c.a;
            t.Bv_BatchFiler(0, 2).Area = c.b;
        } else {
            t.Bv_BatchFiler(2, 1).Filname = office;
            for (int i = 1; i <= 2; ++i) t.Bv_BatchFiler(i, 0).TimeSort = c.sort;
            t.Bv_BatchFiler(1, 0).Time = c.a;
            t.Bv_BatchFiler(2, 0).Time = c.b;
        }
        const CombinedOutcome r = Run(t);
        ASSERT_TRUE(r.ok) << r.message;
        ASSERT_TRUE(r.regulation);
        EXPECT_TRUE(r.regulationNotices.empty());
        // Zone (0, 0) holds the combined check.
        const BBR_Zon_Class& z = r.regulation->zone(0, 0);
        const auto hand = [&](double h, double o) { return c.wa * h + c.wb * o; };
        // The small addition keeps the tolerance above zero when the expected figure is 0. For 100
        // the tolerance is about 0.01, for 0 it is 1e-7.
        const auto near = [](double got, double want) { EXPECT_NEAR(got, want, 1e-4 * (std::abs(want) + 1e-3)); };
        near(*z.Figure("Byggnadens_primärenergital"), hand(houseOwn.pe, officeOwn.pe));
        near(*z.Figure("SpecifikEnergi_Max"), hand(houseOwn.peMax, officeOwn.peMax));
        near(*z.Figure("UM_Ärvärde"), hand(houseOwn.um, officeOwn.um));
        near(*z.Figure("UM_Max"), hand(houseOwn.umMax, officeOwn.umMax));
        near(*z.Figure("Värme_ÄrVärde_Korr"), hand(houseOwn.heatKorr, officeOwn.heatKorr));
        for (std::size_t k = 0; k < 4; ++k) near(r.airFlows.at(k), hand(houseOwn.flows.at(k), officeOwn.flows.at(k)));
        // The set holds each file's whole-building energies: an area zone
        // takes its file's totals scaled to the zone's area, a time zone its
        // share of them.
        double sa = c.wa, sb = c.wb;
        // The supply set needs other weights than the check: the zone's area over the file's own
        // area, not over the total. Per cent of 1000 m² becomes m² by a factor of 10, so 60 % is
        // 600 m²; a file of 150 m² would then count four times.
        if (c.areas == 2) {
            sa = (c.sort == 0 ? c.a * 10.0 : c.a) / houseOwn.area;
            sb = (c.sort == 0 ? c.b * 10.0 : c.b) / officeOwn.area;
        }
        ASSERT_TRUE(r.supply);
        near(UnitEnergy(*r.supply), sa * houseOwn.unitEnergy + sb * officeOwn.unitEnergy);
    }
}

// The energy-supply set of hand-made pairs: each set holds its file's
// whole-building year in the unit's own unit (kWh of district heat).
TEST(CombinedSupplySet, AreaZonesAddTheirTotalsAndTimeZonesWeighThem) {
    // Makes a pair result without a calculation. Unit 1 and the sum at unit 0 get the same energy,
    // as there is one unit, and both must still agree after the combination.
    const auto pairOf = [](float area, float kWh) {
        PairResult p;
        p.year.SetNew();
        p.area = area;
        auto s = std::make_shared<Primärenergi>();
        s->Energy(0, 1, 3, 1, kWh);
        s->Energy(0, 1, 3, 0, kWh);  // the units summed by kind
        p.supply = std::move(s);
        return p;
    };
    // For time zones the area fields are used again: areaSort becomes TimeSort, and areaA and
    // areaB become the two times. fileA and fileB are the files' own areas.
    struct Case {
        const char* what;
        int times, areas;
        std::int16_t areaSort;
        float areaA, areaB, fileA, fileB;
        double want;  // kWh bought by the whole building
    };
    // A zone takes its file's energy times zone area over file area: 600 m² of a 1200 m² file is
    // half of 60 000 kWh, 30 000. Time zones take their share instead: 5/7 of 60 000 and 2/7 of 50
    // 000 make about 57 143.
    const Case cases[] = {
        // Two zones of 600 and 400 m² buying 60 000 and 50 000 kWh: 110 000,
        // 110 kWh per m² of the 1000 m².
        {"zones in m², files of their own areas", 1, 2, 1, 600, 400, 600, 400, 110000},
        {"zones of 60 % and 40 %, files of their own areas", 1, 2, 0, 60, 40, 600, 400, 110000},
        {"zones given as 100 % take the files' own areas", 1, 2, 0, 100, 100, 600, 400, 110000},
        // A file of 1200 m² standing for a zone of 600 m² buys half its year there.
        {"a file larger than its zone", 1, 2, 1, 600, 400, 1200, 400, 30000 + 50000},
        {"time zones of 5 and 2 days", 2, 1, 0, 5, 2, 1000, 1000, 5.0 / 7 * 60000 + 2.0 / 7 * 50000},
        {"one pair keeps its own set", 1, 1, 0, 0, 0, 600, 600, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BatchTable t;
        t.Bv_ZonAntalTime = static_cast<std::int16_t>(c.times);
        t.Bv_ZonAntalArea = static_cast<float>(c.areas);
        t.Bv_BatchFiler(0, 0).TotArea = 1000;
        // The test writes no file of this name; the energies come from the pairs handed over
        // below.
        for (int i = 1; i <= c.times; ++i)
            for (int j = 1; j <= c.areas; ++j) t.Bv_BatchFiler(i, j).Filname = "f.kd7";
        if (c.areas == 2) {
            t.Bv_BatchFiler(0, 1).AreaSort = c.areaSort;
            t.Bv_BatchFiler(0, 1).Area = c.areaA;
            t.Bv_BatchFiler(0, 2).AreaSort = c.areaSort;
            t.Bv_BatchFiler(0, 2).Area = c.areaB;
        }
        if (c.times == 2) {
            t.Bv_BatchFiler(1, 0).TimeSort = c.areaSort;
            t.Bv_BatchFiler(1, 0).Time = c.areaA;
            t.Bv_BatchFiler(2, 0).TimeSort = c.areaSort;
            t.Bv_BatchFiler(2, 0).Time = c.areaB;
        }
        // Named variables, because the lambda below returns references to them and they must
        // outlive the call.
        const PairResult a = pairOf(c.fileA, 60000), b = pairOf(c.fileB, 50000);
        // Picks the pair by the index that varies: j for two area zones, otherwise i. With a
        // single pair i is 1, which gives a.
        const CombinedOutcome r = CombinePairs(
            t, [&](int i, int j) -> const PairResult& { return (c.areas == 2 ? j : i) == 1 ? a : b; }, Text);
        ASSERT_TRUE(r.ok);
        ASSERT_TRUE(r.supply);
        EXPECT_NEAR(r.supply->Energy(0, 1, 3, 1), c.want, 0.05);
        EXPECT_NEAR(r.supply->Energy(0, 1, 3, 0), c.want, 0.05);
        // Holds for the cases whose files together are as large as the building: 110 000 kWh over
        // 1000 m² is 110 kWh per m². The file of 1200 m² and the time zones are left out.
        if (c.areas == 2 && c.fileA + c.fileB == 1000) {
            EXPECT_NEAR(r.supply->Energy(0, 1, 3, 1) / r.totalArea, 110, 1e-4);
        }
    }
}

// The run's log is made empty in the given folder at the start of every
// run, replacing what an earlier one left; a folder that will not take it
// is told and the run goes on.
TEST_F(CombinedFileRunTest, TheRunMakesItsLogEmpty) {
    test::TempDir logs;
    {
        // The inner block closes the stream, so the old text is on disk before the run starts.
        std::ofstream old(logs / "KD7_Multi.log");
        old << "left by an earlier run";
    }
    BatchTable t = Table(1, 1, house);
    CombinedRunOptions o;
    o.logFolder = logs.path();
    CombinedOutcome r = RunCombinedFiles(t, HeadlessJobSessions(Options()), Text, o);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.logFault.empty());
    EXPECT_EQ(std::filesystem::file_size(logs / "KD7_Multi.log"), 0u);
    // A folder that was never made. The run must still succeed, with the reason in logFault and
    // not as a refusal.
    o.logFolder = logs / "missing";
    r = RunCombinedFiles(t, HeadlessJobSessions(Options()), Text, o);
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_FALSE(r.logFault.empty());
}

// One pair: the check is the file's own, whatever area it was given.
TEST_F(CombinedFileRunTest, OnePairKeepsItsOwnCheck) {
    BatchTable t = Table(1, 1, office);
    const CombinedOutcome r = Run(t);
    ASSERT_TRUE(r.ok) << r.message;
    const BBR_Zon_Class& z = r.regulation->zone(0, 0);
    // The recorded figures are double; casting them to float lets them be compared in float
    // precision.
    EXPECT_FLOAT_EQ(*z.Figure("Byggnadens_primärenergital"), static_cast<float>(officeOwn.pe));
    EXPECT_FLOAT_EQ(*z.Figure("UM_Max"), static_cast<float>(officeOwn.umMax));
    EXPECT_FLOAT_EQ(r.airFlows.at(0), static_cast<float>(officeOwn.flows.at(0)));
}

// Each block breaks one rule of the table and reads the message by its text numbers. The empty
// FileId of a cell that is in order shows that the run stopped before it reached the files.
TEST_F(CombinedFileRunTest, RefusalsStopTheRunBeforeAnythingIsCalculated) {
    {
        BatchTable t = Table(2, 3, house);
        t.Bv_BatchFiler(2, 3).Filname.clear();
        const CombinedOutcome r = Run(t);
        EXPECT_FALSE(r.ok);
        // The empty cell is named by time zone 2, then area zone 3.
        EXPECT_EQ(r.message, "<308>2<309>3<310>");
        EXPECT_TRUE(t.Bv_BatchFiler(1, 1).FileId.empty());
    }
    {
        BatchTable t = Table(1, 2, house);
        t.Bv_BatchFiler(0, 0).TotArea = 0.4f;
        t.Bv_BatchFiler(0, 1).Area = 50;
        t.Bv_BatchFiler(0, 2).Area = 50;
        const CombinedOutcome r = Run(t);
        EXPECT_FALSE(r.ok);
        // rfind from position 0 asks whether the message starts with this text, which includes the
        // total that was refused.
        EXPECT_EQ(r.message.rfind("<11442>0.4", 0), 0u) << r.message;
        EXPECT_EQ(r.message.back(), ')');
    }
    {
        // 100 % zones whose files differ in area between time zones.
        BatchTable t = Table(2, 2, house);
        t.Bv_BatchFiler(0, 0).TotArea = 1000;
        t.Bv_BatchFiler(0, 2).Area = 100;
        t.Bv_BatchFiler(0, 2).TotArea = 120;
        t.Bv_BatchFiler(1, 2).TotArea = 120;
        t.Bv_BatchFiler(2, 2).TotArea = 130;
        // Zone 2 is given as 100 %, so it takes its file's area, but that is 120 m² in time zone 1
        // and 130 m² in time zone 2. One zone can't have two areas, and the message names it.
        EXPECT_EQ(CombinedRunRefusal(t, Text), "<11441>2");
    }
    {
        // One area zone needs no total.
        BatchTable t = Table(1, 1, house);
        EXPECT_EQ(CombinedRunRefusal(t, Text), "");
    }
}

TEST_F(CombinedFileRunTest, AFileThatCannotBeReadStopsTheRunWithItsMessage) {
    const std::string cut = (*dir / "cut.kd7").string();
    {
        std::ifstream in(house, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        // Keeps the first third of the bytes. The stream is a temporary and closes at the end of
        // the statement, so the file is complete on disk before the run opens it.
        std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 3);
    }
    BatchTable t = Table(1, 2, house);
    t.Bv_BatchFiler(1, 2).Filname = cut;
    t.Bv_BatchFiler(0, 0).TotArea = 100;
    const CombinedOutcome r = Run(t);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("cut.kd7"), std::string::npos) << r.message;
    // The first file can be read, yet its cell is also left as it was: one unreadable file keeps
    // the run from writing this back.
    EXPECT_TRUE(t.Bv_BatchFiler(1, 1).FileId.empty());
}

TEST_F(CombinedFileRunTest, TheRunnerGivesWhatOneThreadGives) {
    BatchTable a = Table(2, 2, house);
    a.Bv_BatchFiler(1, 2).Filname = office;
    a.Bv_BatchFiler(2, 1).Filname = office;
    a.Bv_BatchFiler(0, 0).TotArea = 1000;
    a.Bv_BatchFiler(0, 1).Area = 30;
    a.Bv_BatchFiler(0, 2).Area = 70;
    a.Bv_BatchFiler(1, 0).Time = 5;
    a.Bv_BatchFiler(2, 0).Time = 2;
    // Copied before either run, since both write to their table; the tables are compared as well
    // as the results.
    BatchTable b = a;
    const CombinedOutcome many = Run(a, 4), one = Run(b, 1);
    ASSERT_TRUE(many.ok && one.ok);
    EXPECT_EQ(a, b);
    // Exact equality on purpose. Floating-point sums depend on the order of adding, so the pairs
    // must be combined in a fixed order and not in the order the threads finish.
    for (int p = 0; p <= 2; ++p) {
        EXPECT_EQ(many.result.TotalHeat()->Ene(p), one.result.TotalHeat()->Ene(p));
        EXPECT_EQ(many.result.ElTotal()->Ene(p), one.result.ElTotal()->Ene(p));
        EXPECT_EQ(many.result.TotalHeat()->MaxEff(p), one.result.TotalHeat()->MaxEff(p));
    }
}

TEST_F(CombinedFileRunTest, AnotherClimateIsToldAndStillCombined) {
    BatchTable t = Table(1, 2, house);
    t.Bv_BatchFiler(1, 2).Filname = north;
    t.Bv_BatchFiler(0, 0).TotArea = 200;
    t.Bv_BatchFiler(0, 1).Area = 50;
    t.Bv_BatchFiler(0, 2).Area = 50;
    const CombinedOutcome r = Run(t);
    ASSERT_TRUE(r.ok) << r.message;
    // Differing climates are a notice, not a refusal: the flag is set, the names are joined into
    // one text and the results are still weighed, here by a half each.
    EXPECT_TRUE(r.climateDiffers);
    EXPECT_NE(r.climateNames.find("<11446>"), std::string::npos) << r.climateNames;
    EXPECT_NEAR(r.result.TotalHeat()->Ene(0), 0.5 * houseOwn.heat + 0.5 * northOwn.heat,
                1e-4 * (houseOwn.heat + northOwn.heat));
}

TEST(CombinedTimeShares, TheTimeCheckWarnsBeyondHalfAPerCentOff) {
    struct Case {
        std::int16_t sort;
        float a, b;
        bool off;
    };
    // Off by more than half a per cent warns: 60 + 30 is 10 short, 70 + 29.6 is 0.4 short and
    // passes, 70 + 29.4 is 0.6 short and warns. 5 and 2 days make a whole week.
    const Case cases[] = {{1, 60, 30, true}, {1, 70, 29.6f, false}, {1, 70, 29.4f, true}, {0, 5, 2, false}};
    for (const Case& c : cases) {
        BatchTable t;
        t.Bv_ZonAntalTime = 2;
        t.Bv_BatchFiler(1, 0).TimeSort = c.sort;
        t.Bv_BatchFiler(1, 0).Time = c.a;
        t.Bv_BatchFiler(2, 0).TimeSort = c.sort;
        t.Bv_BatchFiler(2, 0).Time = c.b;
        EXPECT_EQ(CheckTimeShares(t).off, c.off) << c.a << " " << c.b;
    }
    BatchTable t;
    t.Bv_ZonAntalTime = 2;
    t.Bv_BatchFiler(1, 0).TimeSort = 1;
    t.Bv_BatchFiler(1, 0).Time = 60;
    t.Bv_BatchFiler(2, 0).TimeSort = 1;
    t.Bv_BatchFiler(2, 0).Time = 30;
    // Each proposal is the value that makes the sum whole if the other zone stays: 100 - 30 = 70
    // for the first and 100 - 60 = 40 for the second. They are alternatives, not a pair to be used
    // together.
    const std::vector<double> proposed = ProposedTimeValues(t);
    ASSERT_EQ(proposed.size(), 2u);
    EXPECT_NEAR(proposed[0], 70, 1e-4);
    EXPECT_NEAR(proposed[1], 40, 1e-4);
    t.Bv_BatchFiler(2, 0).TimeSort = 0;
    t.Bv_BatchFiler(2, 0).Time = 2;  // 60 % and 2 days: 2.8 days make it whole
    EXPECT_NEAR(ProposedTimeValues(t)[1], 7 * (1 - 0.6), 1e-4);

    // A single time zone covers all the time whatever it was given: 3 days would be 3/7 among
    // several zones, but here the share is 1 and nothing is warned about.
    BatchTable one;
    one.Bv_ZonAntalTime = 1;
    one.Bv_BatchFiler(1, 0).Time = 3;
    EXPECT_FALSE(CheckTimeShares(one).off);
    EXPECT_DOUBLE_EQ(CombinedTimeShareOf(one, 1), 1);
}

TEST(CombinedAreaShares, TheRemainingPercentFillsUpTo100) {
    BatchTable t;
    t.Bv_ZonAntalArea = 3;
    t.Bv_BatchFiler(0, 1).Area = 30;
    t.Bv_BatchFiler(0, 2).Area = 50;
    t.Bv_BatchFiler(0, 3).Area = 7;
    // Zone 3's own 7 is not counted against it: 100 - 30 - 50 leaves 20, not 13.
    EXPECT_EQ(RemainingAreaPercent(t, 3, 7), std::optional<double>(20));
    t.Bv_BatchFiler(0, 2).Area = 80;
    // The other two now make 110 %, so nothing remains and there is no value, rather than a
    // negative one.
    EXPECT_EQ(RemainingAreaPercent(t, 3, 7), std::nullopt);
}

}  // namespace
}  // namespace kd7
