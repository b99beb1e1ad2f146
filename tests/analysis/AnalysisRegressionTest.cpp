// Regression figures of the analyses on the four default sets, taken from
// the analyses before their runner was shared (each variant a project copy
// and a session of its own): the measures analysis, the combinations, the
// ranking with its package, a U-value and an angle study and a series of
// four variant columns must give every number as before, to the last bit.
// These are not physics checks; they catch a change of the runner that was
// meant to change nothing. The failure message prints the new digests.
#include "analysis/AnalysisSteps.h"
#include "analysis/AutoAnalys.h"
#include "analysis/MeasureVariants.h"
#include "analysis/UserCombinations.h"
#include "analysis/series/ParametricStudy.h"
#include "analysis/series/SeriesRun.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "results/ResultUnits.h"
#include "session/WorkerSessionPool.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTexts.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace kd7 {
namespace {

// FNV-1a over the bit patterns of the numbers, in a fixed order.
class Digest {
public:
    void Add(double v) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Add(float v) { Add(static_cast<double>(v)); }
    void Add(int v) { Add(static_cast<double>(v)); }
    void Add(bool v) { Add(v ? 1.0 : 0.0); }
    void Add(const std::string& s) { Bytes(s.data(), s.size()), Add(static_cast<int>(s.size())); }
    void Add(const KindTable& t) {
        for (float v : t) Add(v);
    }
    void Add(const StepRow& r) {
        Add(r.measure);
        for (const KindTable* t : {&r.EnergiResult, &r.EffektResult, &r.DriftKostnad, &r.EnergiBesparing, &r.Besparing,
                                   &r.EnergiResultTot, &r.BesparingTot, &r.EnergiBesparingTot})
            Add(*t);
        for (float v : {r.kostnad, r.KostnadTot, r.KostnadI, r.Brukstid, r.BrukstidI, r.BruksTidTot, r.Lönsamhet,
                        r.LönsamhetTot, r.LönsamhetI, r.IntRänta, r.IntRäntaTot, r.IntRäntaI, r.EnergiPerKrona,
                        r.EffektBesparing0, r.MEA, r.MVA})
            Add(v);
        for (const auto& [k, f] : r.ManuellFaktor) {
            Add(k);
            for (float v : f) Add(v);
        }
    }
    void Add(const VariantEnergies& e) {
        for (double v : {e.el, e.heat, e.cool, e.wallLoss}) Add(v);
    }
    std::uint64_t value() const { return h_; }

private:
    void Bytes(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (std::size_t i = 0; i < n; ++i) h_ = (h_ ^ b[i]) * 0x100000001b3ULL;
    }
    std::uint64_t h_ = 0xcbf29ce484222325ULL;
};

// The built-in package each default set is analysed with.
const char* const kPackage[] = {"flats-new", "office-renovation", "flats-renovation", "school-renovation"};

TotalAnalysClass PackageOf(const KD7module& p, int kind) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);
    TakeEconomyPrices(a, p.economy);
    EXPECT_TRUE(SetPackageOfName(a, kPackage[kind], p.building.Bv_Roof(0)));
    return a;
}

ParallelOptions Threads(unsigned n) {
    ParallelOptions o;
    o.threads = n;
    return o;
}

std::uint64_t AutoAnalysisDigestOf(const AutoAnalysResult& r) {
    EXPECT_TRUE(r.ran) << r.message;
    Digest d;
    for (const StepRow& row : r.steps) d.Add(row);
    for (int m : r.ValdÅtgärd) d.Add(m);
    for (std::int16_t k : r.TotalAnalysOrdning) d.Add(static_cast<int>(k));
    for (const auto* list : {&r.candidates, &r.finals})
        for (const AnalysisListRow& row : *list) {
            d.Add(row.step), d.Add(row.measure), d.Add(row.reason);
            d.Add(row.row);
        }
    for (int k : r.PlatsIndex) d.Add(k);
    d.Add(r.AntalSimulations), d.Add(r.ActualSimulations);
    d.Add(r.TotalInvestering), d.Add(r.TotalBesparing), d.Add(r.MedelBrukstid);
    d.Add(r.EnergiBesparingPaket), d.Add(r.BesparingPaket);
    d.Add(r.summary);
    return d.value();
}

std::uint64_t AutoAnalysisDigest(ProjectSession& s, int kind, const HeadlessOptions& jobs) {
    TotalAnalysClass a = PackageOf(s.project(), kind);
    ProjectStepCalculator steps(s.project(), s.services().settings.GS(), a, HeadlessJobSessions(jobs), Threads(3));
    return AutoAnalysisDigestOf(AutoAnalys(a, steps, AutoAnalysOptionsOf(s.project())));
}

// The same over a project and schedules shared, not copied, as kd7calc runs
// it: the calculator's base is the caller's project object itself.
std::uint64_t SharedAutoAnalysisDigest(const KD7module& p, const ShemaGrupp& schedules, int kind,
                                       const HeadlessOptions& jobs) {
    TotalAnalysClass a = PackageOf(p, kind);
    ProjectStepCalculator steps(std::shared_ptr<const KD7module>(std::shared_ptr<void>(), &p),
                                std::shared_ptr<const ShemaGrupp>(std::shared_ptr<void>(), &schedules), a,
                                HeadlessJobSessions(jobs), Threads(3));
    return AutoAnalysisDigestOf(AutoAnalys(a, steps, AutoAnalysOptionsOf(p)));
}

std::uint64_t CombinationsDigest(ProjectSession& s, int kind, const HeadlessOptions& jobs) {
    TotalAnalysClass a = PackageOf(s.project(), kind);
    ProjectStepCalculator steps(s.project(), s.services().settings.GS(), a, HeadlessJobSessions(jobs), Threads(2));
    const UserCombinationResult r = Analys(a, steps, AutoAnalysOptionsOf(s.project()));
    EXPECT_TRUE(r.ran) << r.message;
    Digest d;
    d.Add(r.reference);
    for (const CombinationRow& row : r.rows) {
        d.Add(row.measure), d.Add(row.Beskrivning), d.Add(row.NollStällning);
        d.Add(row.row);
    }
    for (int m : r.taken) d.Add(m);
    d.Add(r.TotalBesparing), d.Add(r.TotalInvestering), d.Add(r.MedelBrukstid);
    return d.value();
}

std::uint64_t RankingDigest(ProjectSession& s, int kind) {
    const MeasureRankingResult r = RankMeasures(s, PackageOf(s.project(), kind), {true});
    EXPECT_TRUE(r.ok) << r.message;
    Digest d;
    d.Add(r.base);
    for (const MeasureVariant& v : r.variants) {
        d.Add(v.nr), d.Add(v.name), d.Add(v.calculated), d.Add(v.why);
        d.Add(v.after), d.Add(v.saved);
        for (float f : {v.Besparing, v.kostnad, v.Brukstid, v.Lönsamhet, v.IntRänta}) d.Add(f);
        d.Add(v.savesNothing);
    }
    for (int m : r.order) d.Add(m);
    for (const PackageRow& p : r.package) d.Add(p.nr), d.Add(p.Besparing), d.Add(p.IntRäntaTot);
    return d.value();
}

std::uint64_t StudyDigest(ProjectSession& s, const HeadlessOptions& jobs) {
    Digest d;
    struct Study {
        StudyParameter p;
        int quantity;
        double min, max, step;
    };
    for (const Study& st : {Study{StudyParameter::UValue, 0, 0.5, 1.5, 0.25}, Study{StudyParameter::Angle, 1, 0, 270, 90},
                            Study{StudyParameter::Flow, 2, 0.8, 1.2, 0.4}}) {
        const StudyTable t = RunBuildingStudy(s.project(), st.p, st.quantity, st.min, st.max, st.step,
                                              HeadlessJobSessions(jobs), Threads(2));
        EXPECT_TRUE(t.message.empty()) << t.message;
        for (std::size_t i = 0; i < t.labels.size(); ++i) {
            d.Add(t.labels[i]), d.Add(static_cast<bool>(t.ran[i]));
            for (double v : t.values[i]) d.Add(v);
        }
    }
    return d.value();
}

std::uint64_t SeriesDigest(ProjectSession& s, const std::filesystem::path& dir, const HeadlessOptions& jobs) {
    MapTextTable texts;
    const std::filesystem::path book = dir / "series.xlsx";
    EXPECT_TRUE(WriteSeriesTemplate(s.project(), book, texts, 1).ok);
    {
        // Variants C..E: column B with the floor area, a wall U-value and the volume changed.
        XlsxEditor e = XlsxEditor::Open(book);
        const XlsxReader r = XlsxReader::Open(book);
        for (int col = 3; col <= 5; ++col)
            for (int row = 3; row <= 124; ++row) {
                const XlsxValue v = r.Cell("Input data", row, 2);
                if (const double* x = std::get_if<double>(&v)) e.SetNumber("Input data", row, col, *x);
                else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, col, *t);
            }
        e.SetNumber("Input data", 60, 3, 450);
        e.SetNumber("Input data", 8, 4, 0.9);
        e.SetNumber("Input data", 56, 5, 4000);
        e.Save(book);
    }
    SeriesRequest q;
    q.workbook = book;
    q.firstColumn = "A", q.lastColumn = "E", q.total = true;
    HeadlessDialogs ui(nullptr, true);
    const SeriesOutcome out =
        RunSeries(s.project(), q, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(jobs), Threads(2));
    EXPECT_TRUE(out.ok) << out.message;
    Digest d;
    d.Add(out.calculated), d.Add(out.written);
    for (const SeriesVariant& v : out.variants) {
        d.Add(v.column), d.Add(v.name);
        for (const auto& row : v.figures.values)
            for (float f : row) d.Add(f);
        for (float f : v.figures.E2) d.Add(f);
        for (float f : v.figures.E3) d.Add(f);
        d.Add(v.figures.floorArea);
    }
    for (int c : out.notVariants) d.Add(c);
    return d.value();
}

struct SetDigests {
    int kind;
    std::uint64_t autoAnalysis, combinations, ranking, study, series;
};

// Taken before the runner was shared, site 3 (Stockholm), each set made new
// and calculated by NewProject. The series of the office, standard and school
// sets taken again when their hot-water peak became the mean the heating
// delivers (their series sheet holds it). The analyses, combinations and
// rankings taken again when the lighting, appliance and person-heat measures
// came to act on their own loads (they had acted on the next kind but one).
// The rankings of the standard and office sets taken again when the heat the
// store carries between day and night became a balance item: their walls'
// loss after the year's closure moved by less than 0.1 % (11,966.7 → 11,964.8
// kWh for the standard set), the energies and costs not at all; and again
// when that heat came to take the room's air with the envelope (11,964.8 →
// 11,950.4 kWh), the energies and costs again not at all. The analyses,
// combinations and rankings of all four taken again when every package's
// "Solar cells" became the solar-cell measure (it had set the persons' heat
// and cost nothing; it now covers its share of the electricity and costs its
// panels' area) and the dwellings' "Solar heating" the collectors' share of
// the hot water (it had run as the losses measure); studies and series kept
// theirs. The standard set's combinations again when they sized the solar
// cells by their own reference rather than the project's last results.
// Analyses, combinations and rankings of all four again when the packages'
// air-tightness measures became sealing measures (they had been factors on the
// facades' U-value), the lighting measures halved every day-part cell, the
// FTX measures raised the fans' power, the dwellings' SFP measure lowered the
// SFP (it had set the air flow to -1), district cooling set the cooling
// factor, and the dwellings' envelope measures cost per area of their part.
// The combinations of the standard and school sets and the standard set's
// ranking again when a measure or combination without investment that loses
// money came to have profitability 0, not 1e20 (it had been ranked first).
// The analyses, combinations and rankings of all four again when the rate
// searches came to settle the rate itself to far below the 0.01 % it is
// printed to (they had stopped on the annuity factor, leaving rates up to
// 0.06 % off, package rates more: the dwelling set's "Better heating control"
// 463.87 → 463.89 %, its package 897.46 → 897.81 %); the steps chosen, their
// energies and costs did not move, the step without a rate that ends a
// package is the one whose savings repay most of its investment, as before.
const SetDigests kBefore[] = {
    {0, 0x448ad6569b63ad3aULL, 0xef3eb1388ae99f76ULL, 0x44f29fa52a0c2be2ULL, 0xe109432c02aa2aebULL, 0x8467e45c2b8a9ca9ULL},
    {1, 0x521d153b15047eb0ULL, 0x2855568699a89938ULL, 0xbc4bd1b74ab23499ULL, 0xa7cb76edea98fc28ULL, 0x6b167b5412726377ULL},
    {2, 0x270611aa8b8e3a6fULL, 0xe484d2bbe1fcd869ULL, 0x3735166fda6904b8ULL, 0x20fb969a86e077baULL, 0x67b5b489c824d95dULL},
    {3, 0x52b2d2afeb83d1caULL, 0xb132617c1011cb28ULL, 0x64e43e6be8762966ULL, 0x35a48f558b506f4bULL, 0x1d8526151af55f73ULL},
};

// Every analysis of every set, its workers made over `jobs`.
void ExpectTheFiguresOfBefore(const HeadlessOptions& jobs) {
    test::TempDir tmp;
    for (const SetDigests& want : kBefore) {
        SCOPED_TRACE(want.kind);
        const auto s = test::QuietSession();
        ASSERT_TRUE(test::NewCalculated(*s, want.kind));
        SetDigests got{want.kind, AutoAnalysisDigest(*s, want.kind, jobs), CombinationsDigest(*s, want.kind, jobs),
                       RankingDigest(*s, want.kind), StudyDigest(*s, jobs), SeriesDigest(*s, tmp.path(), jobs)};
        char line[200];
        std::snprintf(line, sizeof line, "    {%d, 0x%016llxULL, 0x%016llxULL, 0x%016llxULL, 0x%016llxULL, 0x%016llxULL},",
                      got.kind, static_cast<unsigned long long>(got.autoAnalysis),
                      static_cast<unsigned long long>(got.combinations), static_cast<unsigned long long>(got.ranking),
                      static_cast<unsigned long long>(got.study), static_cast<unsigned long long>(got.series));
        EXPECT_EQ(got.autoAnalysis, want.autoAnalysis) << line;
        EXPECT_EQ(got.combinations, want.combinations) << line;
        EXPECT_EQ(got.ranking, want.ranking) << line;
        EXPECT_EQ(got.study, want.study) << line;
        EXPECT_EQ(got.series, want.series) << line;
    }
}

TEST(AnalysisRegression, EveryAnalysisOfEveryDefaultSetGivesTheFiguresOfBefore) {
    ExpectTheFiguresOfBefore(test::QuietOptions());
}

// One pool for every analysis of every set, as an open session keeps its
// workers: each analysis takes the sessions the one before left (another
// analysis's run controls, another building's project) and must give the
// same figures to the last bit.
TEST(AnalysisRegression, AnalysesOnTheWorkersOfTheAnalysisBeforeGiveTheFiguresOfBefore) {
    HeadlessOptions jobs = test::QuietOptions();
    jobs.workerPool = std::make_shared<WorkerSessionPool>();
    ExpectTheFiguresOfBefore(jobs);
    // The two-thread analyses' workers at least (a third is made only while
    // a three-thread analysis still has variants to hand it).
    EXPECT_GE(jobs.workerPool->Held(), 2u) << "kept for the next analysis";
}

// The open project changed in place between two analyses on the same
// workers (the same project object, as kd7calc and the desktop hand it
// over): the workers' copies kept from the first take nothing of what they
// held, so the second gives the figures of a fresh run of the new project.
TEST(AnalysisRegression, AnAnalysisAfterTheProjectChangedInPlaceGivesTheFiguresOfBefore) {
    HeadlessOptions jobs = test::QuietOptions();
    jobs.workerPool = std::make_shared<WorkerSessionPool>();
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, 1));
    EXPECT_EQ(SharedAutoAnalysisDigest(s->project(), s->services().settings.GS(), 1, jobs), kBefore[1].autoAnalysis);
    // Another building in the same project object: an envelope and a
    // climate no measure writes, so a copy of only what the measures wrote
    // would keep the office's.
    const auto other = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*other, 2));
    s->project() = other->project();
    EXPECT_EQ(SharedAutoAnalysisDigest(s->project(), other->services().settings.GS(), 2, jobs),
              kBefore[2].autoAnalysis);
}

}  // namespace
}  // namespace kd7
