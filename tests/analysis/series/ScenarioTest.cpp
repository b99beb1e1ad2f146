// Scenario runs: the duration and number texts, the counts and their
// estimates, the factors of each calculation, the listing with a stand-in
// calculation (stops, zero counts, quality 0) and a short scenario over the
// real calculation of the open project, which it leaves as it was; the
// energy-supply sets of the primary heating systems, checked by hand.
#include "QuietSession.h"
#include "TempDir.h"

#include "analysis/series/Scenario.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/UnitParameterTexts.h"
#include "platform/AtomicFile.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

namespace {

using namespace kd7;
using namespace kd7::test;
namespace fs = std::filesystem;

TEST(Scenario, DurationAndNumberTexts) {
    struct Case {
        float s;
        const char* text;
    };
    for (const Case c : {Case{0.7f, "1sekunder "}, Case{7, "7sekunder "}, Case{90, "1minuter 30sekunder "},
                         Case{3700, "1timmar 01minuter "}, Case{90000, "1 dagar och 01 timmar"},
                         Case{0, "0sekunder "}})
        EXPECT_EQ(TimSTr(c.s), c.text) << c.s;
    struct Big {
        double n;
        const char* text;
    };
    for (const Big b : {Big{1234567, "1 234 567"}, Big{999, "999"}, Big{1000, "1 000"}, Big{50, "50"},
                        Big{1234567890, "1 234 567 890"}, Big{12345678901.0, "12 345 678 901"}})
        EXPECT_EQ(LargeStr(b.n), b.text) << b.n;
    EXPECT_EQ(LeadingNumber(" 12abc"), 12);
    EXPECT_EQ(LeadingNumber("x"), 0);
    EXPECT_EQ(LeadingNumber("2.5"), 2.5);
}

TEST(Scenario, DefaultCountsAndEstimates) {
    const ScenarioCounts c = DefaultScenarioCounts();
    EXPECT_EQ(PerTypeCalculations(c), 5);
    EXPECT_EQ(ScenarioCalculations(c), 50);
    EXPECT_EQ(PerTypeText(c), "För varje typbyggnad  behövs 5 st beräkningar. Detta tar ca 1sekunder ");
    EXPECT_EQ(ScenarioText(c), "För hela scenariot  behövs 50 st beräkningar. Detta tar ca 7sekunder ");
    EXPECT_EQ(ScenarioClimateSite(1), 37401);
    EXPECT_EQ(ScenarioClimateSite(5), 37408);
    EXPECT_EQ(ScenarioClimateSite(8), 37411);
    EXPECT_EQ(ScenarioClimateSite(30), 37411);
    EXPECT_EQ(ScenarioTypeFile("/d", "S", 3), fs::path("/d/S3.kd7"));
    EXPECT_EQ(ScenarioTypeFile("/d", "S", 9), fs::path("/d/S5.kd7")) << "types above 6 read type 5";
}

TEST(Scenario, EstimatesAtTheMeasuredTimeAndTheGenerationRows) {
    const ScenarioCounts c = DefaultScenarioCounts();
    // 5 and 50 calculations at 2 s each.
    EXPECT_EQ(PerTypeText(c, 2), "För varje typbyggnad  behövs 5 st beräkningar. Detta tar ca 10sekunder ");
    EXPECT_EQ(ScenarioText(c, 2), "För hela scenariot  behövs 50 st beräkningar. Detta tar ca 1minuter 40sekunder ");
    struct Measured {
        double seconds;
        std::size_t n;
        float each;
    };
    for (const Measured m : {Measured{3, 2, 1.5f}, Measured{0.0005, 1, 0.15f}, Measured{1, 0, 0.15f},
                             Measured{std::nan(""), 1, 0.15f}, Measured{0.25, 1, 0.25f}})
        EXPECT_FLOAT_EQ(MeasuredSecondsEach(m.seconds, m.n), m.each) << m.seconds << " " << m.n;
    struct Rows {
        double n;
        int shown;
    };
    for (const Rows r : {Rows{0, 0}, Rows{-3, 0}, Rows{1, 1}, Rows{2.5, 2}, Rows{21, 21}, Rows{30, 21}, Rows{1e300, 21}})
        EXPECT_EQ(ScenarioGenerationRowsShown(r.n), r.shown) << r.n;
}

TEST(Scenario, HugeCountsAreToldNotRun) {
    ScenarioCounts c = DefaultScenarioCounts();
    c[3] = 1e300;
    EXPECT_NE(PerTypeText(c).find("st beräkningar"), std::string::npos);
    EXPECT_NE(ScenarioText(c).find("st beräkningar"), std::string::npos);
    ScenarioRequest r;
    r.counts = c;
    TempDir tmp;
    r.folder = tmp.path();
    std::size_t calls = 0;
    const ScenarioOutcome out = RunScenario(r, [&calls](const std::vector<ScenarioJob>& jobs, const ParallelOptions&,
                                                        const std::function<void(const std::string&)>&) {
        ++calls;
        return std::vector<ScenarioJobResult>(jobs.size());
    });
    EXPECT_TRUE(out.refused);
    EXPECT_EQ(calls, 0u);
    EXPECT_TRUE(out.lines.empty());
    EXPECT_EQ(TimSTr(3.0e7f), "347 dagar och 05 timmar");
}

TEST(Scenario, FactorsOfEachCalculation) {
    ScenarioCounts c = DefaultScenarioCounts();
    ScenarioTrims trims;
    const float expected[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f};
    for (int a11 = 1; a11 <= 5; ++a11) {
        const ScenarioFactors f = ScenarioFactorsOf(c, trims, 1, a11);
        EXPECT_FALSE(f.facadeActive);
        EXPECT_FLOAT_EQ(f.uaFactor, expected[a11 - 1]) << a11;
        EXPECT_EQ(f.facadeText, "");
    }
    // Two facade areas and the table at its start values: every factor 0.
    c[5] = 2;
    EXPECT_EQ(ScenarioFactorsOf(c, trims, 2, 1).uaFactor, 0);
    trims.at(5, 1, 0) = 0.5f;
    trims.at(5, 1, 1) = 1.1f;
    const ScenarioFactors f = ScenarioFactorsOf(c, trims, 2, 3);
    EXPECT_TRUE(f.facadeActive);
    EXPECT_FLOAT_EQ(f.uaFactor, 1.1f * 0.8f);
    EXPECT_EQ(f.facadeText, "\tFasadarea(0.5;1.1)");
    RunOptions o;
    ApplyScenarioFactors(o, f, 1);
    EXPECT_EQ(o.Pl_ScenarioSet(6), 1);
    EXPECT_FLOAT_EQ(o.Pv_ScenarioFactor(6), 1.1f * 0.8f);
    EXPECT_EQ(o.Pl_RealSimMode, 2);
    ApplyScenarioFactors(o, f, 2);
    EXPECT_EQ(o.Pl_RealSimMode, 0);
    EXPECT_EQ(StandardVariations(3).size(), 3u);
    EXPECT_TRUE(StandardVariations(6).empty());
}

// A stand-in calculation: the heat is 1000 × the UA factor, the climate
// named by its number, the bought energy 10 × the scenario set's number.
struct FakeEngine {
    std::size_t calls = 0, stopAfter = 1000000, jobs = 0;
    ScenarioEngine engine() {
        return [this](const std::vector<ScenarioJob>& list, const ParallelOptions&,
                      const std::function<void(const std::string&)>&) {
            ++calls;
            jobs = list.size();
            std::vector<ScenarioJobResult> out(list.size());
            for (std::size_t i = 0; i < list.size() && i < stopAfter; ++i)
                out[i] = {true, 1000.0 * list[i].factors.uaFactor, "K" + std::to_string(list[i].climate), false,
                          10.0 * list[i].supply};
            return out;
        };
    }
};

TEST(Scenario, EachPrimaryHeatingSystemWithItsSet) {
    TempDir tmp;
    ScenarioRequest r;
    r.folder = tmp.path();
    r.stem = "Typ";
    r.counts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 2};
    FakeEngine fake;
    // No set given: the systems repeat the type's own calculation, the lines as ever.
    const ScenarioOutcome own = RunScenario(r, fake.engine());
    EXPECT_EQ(fake.jobs, 2u);
    ASSERT_EQ(own.lines.size(), 6u);
    EXPECT_EQ(own.lines[0], own.lines[2]);
    EXPECT_EQ(own.lines[0].find("Primärvärmesystem"), std::string::npos);

    // System 2 with a set of its own: a calculation of its own; 1 and 3 share the type's.
    r.supplies[1] = std::make_shared<const Primärenergi>();
    EXPECT_EQ(ScenarioSupplyOf(r, 1), 0);
    EXPECT_EQ(ScenarioSupplyOf(r, 2), 2);
    EXPECT_EQ(ScenarioSupplyOf(r, 6), 0);
    const ScenarioOutcome out = RunScenario(r, fake.engine());
    EXPECT_EQ(fake.jobs, 4u);
    ASSERT_EQ(out.lines.size(), 6u);
    const std::string file = (tmp.path() / "Typ1.kd7").string();
    EXPECT_EQ(out.lines[0], "K1\t" + file + "\tResultat =1.00\tPrimärvärmesystem 1\tKöpt energi =0.00");
    EXPECT_EQ(out.lines[3], "K1\t" + file + "\tResultat =0.90\tPrimärvärmesystem 2\tKöpt energi =20.00");
    EXPECT_EQ(out.lines[4], "K1\t" + file + "\tResultat =1.00\tPrimärvärmesystem 3\tKöpt energi =0.00");
    EXPECT_EQ(out.bought, (std::vector<double>{0, 0, 20, 20, 0, 0}));
    EXPECT_EQ(out.types, (std::vector<int>(6, 1)));

    // Many systems: those beyond the five sets run on the type's own set, no more calculations.
    r.counts[10] = 1000;
    EXPECT_EQ(ScenarioJobs(r).size(), 4u);
}

TEST(Scenario, ListingWithAStandIn) {
    TempDir tmp;
    ScenarioRequest r;
    r.folder = tmp.path();
    r.stem = "Typ";
    FakeEngine fake;
    const ScenarioOutcome out = RunScenario(r, fake.engine());
    ASSERT_EQ(out.lines.size(), 50u);
    EXPECT_EQ(out.done, 50u);
    EXPECT_FALSE(out.stopped);
    EXPECT_EQ(out.lines[0], "K1\t" + (tmp.path() / "Typ1.kd7").string() + "\tResultat =1.00");
    EXPECT_EQ(out.lines[4], "K1\t" + (tmp.path() / "Typ1.kd7").string() + "\tResultat =0.60");
    EXPECT_EQ(out.lines[5].substr(0, 3), "K1\t");
    EXPECT_NE(out.lines[5].find("Typ2.kd7"), std::string::npos);
    EXPECT_EQ(out.lines[49].substr(0, 3), "K5\t");
    EXPECT_EQ(ReadFileText(tmp.path() / "SENARIO_KD7.txt"), "") << "one primary heating system: empty";

    // Counts that vary nothing repeat the calculation: the same line twice.
    r.counts[3] = 2;
    r.counts[10] = 2;
    const ScenarioOutcome twice = RunScenario(r, fake.engine());
    ASSERT_EQ(twice.lines.size(), 200u);
    EXPECT_EQ(twice.lines[0], twice.lines[5]);
    EXPECT_EQ(ReadFileText(tmp.path() / "SENARIO_KD7.txt"), "Senariostep \n");

    // A count of 0 anywhere: no calculation at all.
    r.counts = DefaultScenarioCounts();
    r.counts[7] = 0;
    const std::size_t callsBefore = fake.calls;
    const ScenarioOutcome none = RunScenario(r, fake.engine());
    EXPECT_TRUE(none.lines.empty());
    EXPECT_EQ(fake.calls, callsBefore);

    // A stop after 7 calculations keeps their lines; the file is written.
    r.counts = DefaultScenarioCounts();
    fs::remove(tmp.path() / "SENARIO_KD7.txt");
    fake.stopAfter = 7;
    const ScenarioOutcome stopped = RunScenario(r, fake.engine());
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.lines.size(), 7u);
    EXPECT_TRUE(fs::exists(tmp.path() / "SENARIO_KD7.txt"));

    // Quality 0: nothing calculated, every line the state already loaded.
    r.quality = 0;
    r.loadedHeat = 123456;
    r.loadedClimate = "Lund";
    const std::size_t callsNow = fake.calls;
    const ScenarioOutcome counted = RunScenario(r, fake.engine());
    EXPECT_EQ(fake.calls, callsNow);
    ASSERT_EQ(counted.lines.size(), 50u);
    for (const std::string& l : counted.lines) EXPECT_EQ(l.substr(l.find("\tResultat")), "\tResultat =123.46");
}

TEST(Scenario, ARealShortScenarioLeavesTheProjectAlone) {
    TempDir tmp;
    std::unique_ptr<ProjectSession> s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    const double heat = s->project().results.YearResultSet.TotalHeat()->Ene(0);
    ScenarioRequest r;
    r.folder = tmp.path();
    r.counts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3};
    r.quality = 2;
    ParallelOptions o;
    o.threads = 2;
    const ScenarioOutcome out =
        RunScenario(r, SessionScenarioEngine(s->project(), r, HeadlessJobSessions(QuietOptions())), o);
    ASSERT_EQ(out.results.size(), 3u);
    // No type file and no such site: told, and the open project calculated with the factors.
    EXPECT_NE(std::find(out.messages.begin(), out.messages.end(), "No file"), out.messages.end());
    EXPECT_NE(std::find(out.messages.begin(), out.messages.end(),
                        "The climate site 37401 is not in the site table"),
              out.messages.end());
    EXPECT_NEAR(out.results[0], heat, 1e-6 * heat) << "factor 1.0 is the project as it stands";
    EXPECT_GT(out.results[0], out.results[1]) << "less transmission, less heating";
    EXPECT_GT(out.results[1], out.results[2]);
    EXPECT_EQ(s->project().results.YearResultSet.TotalHeat()->Ene(0), heat);
}

// The bought energy of a set by hand: one boiler covers the whole demand,
// so it buys the heat it delivers over its efficiency. The set changes what
// is bought, never the heat the building needs.
TEST(Scenario, AScenarioSetChangesTheBoughtEnergyAsTheEfficiencySays) {
    TempDir tmp;
    std::unique_ptr<ProjectSession> s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    const KD7module& p = s->project();
    const Primärenergi& own = p.supply.EnergySupply;
    ASSERT_NE(own.Unit(1), nullptr);
    auto boiler = [&own](double efficiency) {
        Primärenergi set = own;
        set.NrOfUnits = 1;
        set.Unit(1)->Heater_TypeNr = 0;
        SetValueOf(*set.Unit(1), 4, efficiency);
        return std::make_shared<const Primärenergi>(set);
    };
    ScenarioRequest r;
    r.folder = tmp.path();
    r.counts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1};
    r.quality = 2;
    r.supplies[0] = boiler(1.0);
    r.supplies[1] = boiler(0.8);
    const Bytes before = [&] {
        EXPECT_TRUE(s->WriteCopyTo(tmp.path() / "before.kd7"));
        return ReadFileBytes(tmp.path() / "before.kd7");
    }();
    ParallelOptions o;
    o.threads = 3;
    const ScenarioOutcome out =
        RunScenario(r, SessionScenarioEngine(p, r, HeadlessJobSessions(QuietOptions())), o);
    ASSERT_EQ(out.bought.size(), 3u);
    const double area = p.building.Bv_Totalyta;
    ASSERT_GT(out.bought[0], 0);
    EXPECT_NEAR(out.bought[1], out.bought[0] / 0.8, 1e-3 * out.bought[0]) << "efficiency 0.8 buys 1/0.8 as much";
    // System 3 has no set: the project's own, as its own calculation bought it.
    EXPECT_NEAR(out.bought[2], ScenarioBoughtEnergy(p.run.SupplyRun.EnergySupply) / area, 1e-4 * out.bought[2]);
    EXPECT_NEAR(out.results[0], out.results[1], 1e-6 * out.results[0]) << "the heat the building needs";
    EXPECT_NEAR(out.results[0], out.results[2], 1e-6 * out.results[0]);
    EXPECT_NE(out.lines[1].find("\tPrimärvärmesystem 2\tKöpt energi ="), std::string::npos);
    ASSERT_TRUE(s->WriteCopyTo(tmp.path() / "before.kd7"));
    EXPECT_EQ(ReadFileBytes(tmp.path() / "before.kd7"), before) << "the open project keeps its own set";
}

// The bought energy per m² is kWh whatever the unit counts in: an oil boiler
// counting litres (9.95 kWh each) buys what a boiler counting kWh buys at the
// same efficiency, and the district-heated building's own set buys the heat
// it delivers (efficiency 1), so the boiler buys that over its efficiency.
TEST(Scenario, TheBoughtEnergyIsKWhPerSquareMetreWhateverTheUnitCountsIn) {
    TempDir tmp;
    std::unique_ptr<ProjectSession> s = QuietSession();
    ASSERT_TRUE(NewCalculated(*s, KindDwelling));
    const KD7module& p = s->project();
    const Primärenergi& own = p.supply.EnergySupply;
    ASSERT_NE(own.Unit(1), nullptr);
    ASSERT_EQ(own.NrOfUnits, 1);
    ASSERT_FLOAT_EQ(own.Unit(1)->Energy, 1.0f) << "district heat counts kWh";
    ASSERT_FLOAT_EQ(own.Unit(1)->Efficiency, 1.0f);
    auto boiler = [&own](float content, const char* sort) {
        Primärenergi set = own;
        set.Unit(1)->Heater_TypeNr = 0;
        SetValueOf(*set.Unit(1), 4, 0.85);
        set.Unit(1)->Energy = content;
        set.Unit(1)->Sort = sort;
        return std::make_shared<const Primärenergi>(set);
    };
    ScenarioRequest r;
    r.folder = tmp.path();
    r.counts = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 3, 1};
    r.quality = 2;
    r.supplies[0] = boiler(1.0f, "kWh");
    r.supplies[1] = boiler(9.95f, "liter");
    ParallelOptions o;
    o.threads = 3;
    const ScenarioOutcome out =
        RunScenario(r, SessionScenarioEngine(p, r, HeadlessJobSessions(QuietOptions())), o);
    ASSERT_EQ(out.bought.size(), 3u);
    const double district = out.bought[2];
    ASSERT_GT(district, 10) << "a dwelling buys tens of kWh per m² of heat";
    ASSERT_LT(district, 400);
    EXPECT_NEAR(out.bought[0], district / 0.85, 2e-3 * district);
    EXPECT_NEAR(out.bought[1], district / 0.85, 2e-3 * district) << "litres of oil are counted as kWh";
    char listed[40];
    std::snprintf(listed, sizeof listed, "Köpt energi =%.2f", out.bought[1]);
    EXPECT_NE(out.lines[1].find(listed), std::string::npos) << out.lines[1];
}

}  // namespace
