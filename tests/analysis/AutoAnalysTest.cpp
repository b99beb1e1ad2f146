// The automatic measures analysis over a deterministic fake calculation: a
// step state is the set of measures applied, and its heat is a fixed figure
// less each applied measure's own saving. The passes, groups, fixed
// positions and stop rules are checked against the steps a person reads off
// the savings and costs, and the rates against an annuity worked here.
#include "analysis/AutoAnalys.h"
#include "analysis/AnalysisResultList.h"
#include "analysis/AnalysisResultTables.h"
#include "analysis/AnalysisSteps.h"
#include "analysis/TotalAnalysForm.h"
#include "analysis/UserCombinations.h"

#include "platform/AtomicFile.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "WordedFaults.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <map>
#include <set>

namespace kd7 {
namespace {

constexpr float kHeat = 100000;  // kWh a year before any measure
constexpr float kEl = 20000;

class FakeSteps final : public StepCalculator {
public:
    std::map<int, float> saving;  // measure -> heat saved when applied
    std::map<int, std::set<int>> states;
    std::vector<std::vector<int>> passes;  // the measures of each Calculate call
    std::vector<std::vector<StepRequest>> calls, prepared;  // each call's requests and those it was given for the next
    int stopAfterCalls = -1;               // stop once this many calls were made
    std::map<int, std::string> failing;    // measure (0: the reference) -> why its calculation fails
    bool stop = false;

    void SetUtgångsData() override {
        states.clear();
        states[-1] = states[0] = {};
    }
    std::vector<StepCalculation> Calculate(const std::vector<StepRequest>& requests) override {
        std::vector<StepCalculation> out;
        std::vector<int> pass;
        calls.push_back(requests);
        prepared.resize(calls.size());
        const bool stopHere = stopAfterCalls >= 0 && static_cast<int>(passes.size()) >= stopAfterCalls;
        for (const StepRequest& q : requests) {
            pass.push_back(q.measure);
            StepCalculation c;
            if (stopHere) {
                stop = true;
                out.push_back(c);
                continue;
            }
            std::set<int> applied = states.at(q.base);
            applied.insert(q.apply.begin(), q.apply.end());
            float heat = kHeat;
            for (int m : applied) heat -= saving.count(m) ? saving.at(m) : 0.0f;
            if (failing.count(q.measure)) {
                c.why = failing.at(q.measure);
                out.push_back(c);
                continue;
            }
            c.ok = true;
            c.energies.EnergiResult[2] = c.energies.EnergiResult[11] = heat;
            c.energies.EnergiResult[1] = c.energies.EnergiResult[14] = kEl;
            c.energies.EnergiResult[16] = -999;
            out.push_back(c);
        }
        passes.push_back(pass);
        return out;
    }
    std::vector<StepCalculation> CalculateAndPrepare(const std::vector<StepRequest>& requests,
                                                     const StepLookahead& ahead) override {
        std::vector<StepCalculation> out = Calculate(requests);
        prepared.back() = ahead.next;
        if (ahead.guess) {
            // Asked as a calculator asks it, here with every result in: the
            // call's own, then those of the next call's known requests.
            const std::vector<StepCalculation> next = Unrecorded(ahead.next);
            std::vector<const StepCalculation*> soFar;
            for (const StepCalculation& c : out) soFar.push_back(&c);
            for (const StepCalculation& c : next) soFar.push_back(&c);
            StepGuess g;
            if (ahead.guess(soFar, g)) {
                // The guess on the guess, with every result of its requests
                // in, calculated on the step guessed.
                const std::map<int, std::set<int>> saved = states;
                states[g.step] = Made(g);
                const std::vector<StepCalculation> then = Unrecorded(g.next);
                states = saved;
                std::vector<const StepCalculation*> later;
                for (const StepCalculation& c : then) later.push_back(&c);
                StepGuess after;
                const std::size_t ahead1 = ahead.next.empty() ? 1 : 2;
                if (g.then && g.then(later, after)) deeper.push_back({calls.size() - 1 + ahead1 + 1, after});
                guesses.push_back({calls.size() - 1 + ahead1, g});
            }
        }
        return out;
    }
    // The measures of the step a guess is for.
    std::set<int> Made(const StepGuess& g) const {
        std::set<int> made = states.at(g.base);
        for (const std::vector<int>& b : g.before) made.insert(b.begin(), b.end());
        made.insert(g.measures.begin(), g.measures.end());
        return made;
    }
    // Calculated as Calculate does, not counted as a call.
    std::vector<StepCalculation> Unrecorded(const std::vector<StepRequest>& requests) {
        const auto c = calls, p = prepared;
        const auto x = passes;
        const bool s = stop;
        std::vector<StepCalculation> out = Calculate(requests);
        calls = c;
        prepared = p;
        passes = x;
        stop = s;
        return out;
    }
    // The call a guess's requests are for, and the guess; `deeper` the
    // guesses on them.
    std::vector<std::pair<std::size_t, StepGuess>> guesses, deeper;
    void SaveÅtgärdadByggnad(int step, int base, int, const std::vector<int>& measures) override {
        std::set<int> s = states.at(base);
        s.insert(measures.begin(), measures.end());
        states[step] = s;
    }
    bool stopped() const override { return stop; }
};

// n wall measures,
// each costing `cost` kr with a 15-year life, heat at 0.8 kr/kWh.
TotalAnalysClass Analysis(int n, float cost = 10000) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(n);
    for (int i = 1; i <= n; ++i) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(i);
        m.typ = 2;  // a wall measure: the fake calculates it
        m.UnderTyp = 3;
        m.Namn = "Åtgärd " + std::to_string(i);
        m.kostnad = cost;
        m.KostnadSort = 0;  // kr
        m.Brukstid = 1;
        m.SkallGrupp = m.KombinationsIndex = m.EjKombinationsIndex = 0;
        m.prioritet = 0;
    }
    a.PrisVärme = 0.8f;
    a.ValKod = 2;
    return a;
}

std::vector<int> Steps(const AutoAnalysResult& r) {
    return {r.ValdÅtgärd.begin() + 1, r.ValdÅtgärd.end()};
}

// The rate (per cent) at which a yearly saving of F per krona over n years
// repays the krona: F = r / (1 - (1 + r)^-n), by bisection.
double AnnuityRate(double F, double n) {
    double lo = 1e-9, hi = 10;
    for (int k = 0; k < 200; ++k) {
        const double r = (lo + hi) / 2;
        (r / (1 - std::pow(1 + r, -n)) > F ? hi : lo) = r;
    }
    return 100 * (lo + hi) / 2;
}

TEST(AutoAnalys, FiveIndependentMeasuresAreTakenBestFirstOverTwentyTwoPlannedCalculations) {
    TotalAnalysClass a = Analysis(5);
    FakeSteps f;
    f.saving = {{1, 3000}, {2, 9000}, {3, 5000}, {4, 12000}, {5, 7000}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    ASSERT_TRUE(r.ran) << r.message;
    EXPECT_EQ(Steps(r), (std::vector<int>{4, 2, 5, 3, 1}));
    EXPECT_EQ(r.AntalSimulations, 22);
    EXPECT_EQ(a.AntalÅtgärderValda, 5);
    // The reference, then 5 + 4 + 3 + 2 + 1 candidates.
    EXPECT_EQ(r.ActualSimulations, 16);
    ASSERT_EQ(f.passes.size(), 6u);
    EXPECT_EQ(f.passes[1], (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(f.passes[2], (std::vector<int>{1, 2, 3, 5}));
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(a.Åtgärd(i).OrdningsPlats, r.TotalAnalysOrdning[i]) << i;
    EXPECT_EQ(a.Åtgärd(4).OrdningsPlats, 1);
    EXPECT_EQ(a.Åtgärd(1).OrdningsPlats, 5);
    // Step 1 by hand: 12 000 kWh at 0.8 kr saves 9 600 kr a year on 10 000 kr
    // over 15 years.
    const StepRow& s1 = r.steps[1];
    EXPECT_FLOAT_EQ(s1.EnergiBesparing[2], 12000);
    EXPECT_NEAR(s1.Besparing[0], 9600, 0.5);
    EXPECT_FLOAT_EQ(s1.kostnad, 10000);
    EXPECT_NEAR(s1.IntRänta, AnnuityRate(0.96, 15), 0.1);
    // Each candidate row shows the candidate's own measure and results.
    for (const AnalysisListRow& c : r.candidates) {
        EXPECT_EQ(c.row.measure, c.measure);
        const std::set<int>& before = f.states.at(c.step - 1);
        float heat = kHeat;
        for (int m : before) heat -= f.saving.at(m);
        EXPECT_FLOAT_EQ(c.row.EnergiResult[2], heat - f.saving.at(c.measure)) << c.step << " " << c.measure;
    }
    // The package: 36 000 kWh saved, 50 000 kr invested.
    EXPECT_FLOAT_EQ(r.EnergiBesparingPaket[0], 36000);
    EXPECT_FLOAT_EQ(r.TotalInvestering, 50000);
    EXPECT_FLOAT_EQ(r.steps[5].KostnadTot, 50000);
    EXPECT_NE(r.progress.find("100%"), std::string::npos);
    EXPECT_EQ(r.finals.back().reason, 5);
}

TEST(AutoAnalys, ABestCandidateWithoutGainEndsTheRunWithIngenVinst) {
    TotalAnalysClass a = Analysis(3);
    FakeSteps f;
    f.saving = {{1, 9000}, {2, 0}, {3, 0}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{1}));
    ASSERT_FALSE(r.finals.empty());
    const AnalysisListRow& stop = r.finals.back();
    EXPECT_EQ(stop.step, 2);
    EXPECT_EQ(stop.reason, 2);
    EXPECT_EQ(ReasonText(stop.step, stop.reason), "2 - Ingen vinst");
    EXPECT_EQ(r.TotalAnalysOrdning[2], 0);
    EXPECT_EQ(r.TotalAnalysOrdning[3], 0);
    EXPECT_EQ(a.AntalÅtgärderValda, 1);
    EXPECT_EQ(f.passes.size(), 3u);  // nothing after the stop
}

TEST(AutoAnalys, AStepThatNeverRepaysItsInvestmentIsNoGain) {
    // 500 kWh at 0.8 kr: 400 kr a year, 6 000 kr over 15 years on 10 000 kr.
    TotalAnalysClass a = Analysis(2);
    FakeSteps f;
    f.saving = {{1, 9000}, {2, 500}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{1}));
    ASSERT_EQ(r.candidates.size(), 3u);
    EXPECT_GT(r.candidates.back().row.Besparing[0], 0);
    EXPECT_EQ(r.finals.back().reason, 2);
}

TEST(AutoAnalys, UseAllMeasureTakesUnprofitableStepsToo) {
    TotalAnalysClass a = Analysis(3);
    a.UseAllMeasure = 1;
    FakeSteps f;
    f.saving = {{1, 9000}, {2, 0}, {3, 100}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{1, 3, 2}));
    for (const AnalysisListRow& x : r.finals) EXPECT_TRUE(x.reason == 0 || x.reason == 5) << x.reason;
}

TEST(AutoAnalys, TheRequiredRatesStopThePackage) {
    struct Case {
        float step, package;
        int reason;
    };
    // Savings 9 000 kWh then 1 500 kWh at 0.8 kr on 10 000 kr each over 15
    // years: the second step repays 0.12 a year (8.4 %), the package 0.54
    // (53.9 %).
    for (const Case c : {Case{20, 0, 3}, Case{0, 60, 4}, Case{5, 30, 0}}) {
        TotalAnalysClass a = Analysis(2);
        a.LägstaLönsamhetInd = c.step;
        a.LägstaLönsamhet = c.package;
        FakeSteps f;
        f.saving = {{1, 9000}, {2, 1500}};
        const AutoAnalysResult r = AutoAnalys(a, f, {});
        EXPECT_NEAR(AnnuityRate(0.12, 15), 8.4, 0.1);
        EXPECT_NEAR(AnnuityRate(0.54, 15), 53.9, 0.1);
        if (c.reason == 0) {
            EXPECT_EQ(Steps(r), (std::vector<int>{1, 2}));
            continue;
        }
        EXPECT_EQ(Steps(r), (std::vector<int>{1})) << c.reason;
        EXPECT_EQ(r.finals.back().reason, c.reason);
        EXPECT_EQ(ReasonText(2, c.reason), "Internränta är mindre än kravet");
    }
}

TEST(AutoAnalys, FirstIsStepOneWithoutAPassAndLastIsAppendedAfterTheLastStep) {
    TotalAnalysClass a = Analysis(4);
    a.Åtgärd(3).prioritet = 1;  // "Först"
    a.Åtgärd(1).prioritet = 2;  // "Sist"
    FakeSteps f;
    f.saving = {{1, 12000}, {2, 9000}, {3, 1000}, {4, 0}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{3, 2, 1}));
    ASSERT_GE(f.passes.size(), 2u);
    EXPECT_EQ(f.passes[1], (std::vector<int>{3}));     // step 1: the fixed measure alone
    EXPECT_EQ(f.passes[2], (std::vector<int>{2, 4}));  // the fixed ones are no candidates
    EXPECT_EQ(f.passes.back(), (std::vector<int>{1}));
    EXPECT_EQ(a.AntalFixPlatser, 2);
}

struct SteeredCase {
    const char* what;
    std::function<void(TotalAnalysClass&)> set;
};
const SteeredCase kSteered[] = {
        {"independent measures", [](TotalAnalysClass&) {}},
        {"a measure fixed first", [](TotalAnalysClass& a) { a.Åtgärd(3).prioritet = 1; }},
        {"a combination group", [](TotalAnalysClass& a) { a.Åtgärd(1).KombinationsIndex = a.Åtgärd(2).KombinationsIndex = 1; }},
        {"a must group", [](TotalAnalysClass& a) { a.Åtgärd(2).SkallGrupp = a.Åtgärd(3).SkallGrupp = 2; }},
        {"heating taken last",
         [](TotalAnalysClass& a) {
             a.TaVärmeSist = 1;
             a.Åtgärd(4).typ = 8;
             a.Åtgärd(4).UnderTyp = 1;
         }},
        {"an exclusion group", [](TotalAnalysClass& a) { a.Åtgärd(4).EjKombinationsIndex = a.Åtgärd(1).EjKombinationsIndex = 3; }},
        {"a measure fixed last", [](TotalAnalysClass& a) { a.Åtgärd(2).prioritet = 2; }},
};

bool SameRequests(const std::vector<StepRequest>& x, const std::vector<StepRequest>& y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i].base != y[i].base || x[i].measure != y[i].measure || x[i].apply != y[i].apply) return false;
    return true;
}

// The first step's calculations are handed out beside the reference's, and
// they are exactly the requests of the call that makes the first step: the
// same base, measures and groups, whatever steers the first step.
TEST(AutoAnalys, TheFirstStepsCalculationsGoBesideTheReference) {
    for (const SteeredCase& c : kSteered) {
        SCOPED_TRACE(c.what);
        TotalAnalysClass a = Analysis(4);
        c.set(a);
        FakeSteps f;
        f.saving = {{1, 6000}, {2, 5000}, {3, 4000}, {4, 9000}};
        const AutoAnalysResult r = AutoAnalys(a, f, {});
        ASSERT_TRUE(r.ran) << r.message;
        ASSERT_GE(f.calls.size(), 2u);
        ASSERT_EQ(f.calls[0].size(), 1u);  // the reference
        EXPECT_TRUE(SameRequests(f.prepared[0], f.calls[1]));
    }
}

// A pass's guess, asked with every candidate in, is the step the pass then
// takes and the next call's requests on it exactly (the reference's call:
// the call after the first step's), and the guess on that guess, with its
// candidates in, the call after; whatever steers the passes; the guesses
// change nothing of the run.
TEST(AutoAnalys, APassGuessedFromAllItsResultsIsTheNextCall) {
    for (const SteeredCase& c : kSteered) {
        SCOPED_TRACE(c.what);
        TotalAnalysClass a = Analysis(4), same = Analysis(4);
        c.set(a);
        c.set(same);
        FakeSteps f, plain;
        f.saving = plain.saving = {{1, 6000}, {2, 5000}, {3, 4000}, {4, 9000}};
        const AutoAnalysResult r = AutoAnalys(a, f, {});
        ASSERT_TRUE(r.ran) << r.message;
        for (const auto* list : {&f.guesses, &f.deeper}) {
            int checked = 0;
            for (const auto& [call, g] : *list) {
                // The step the guess was for was taken, and a call followed on it.
                if (call >= f.calls.size() || g.step >= static_cast<int>(r.ValdÅtgärd.size())) continue;
                const int taken = r.ValdÅtgärd[static_cast<std::size_t>(g.step)];
                EXPECT_EQ(f.states.at(g.step), f.Made(g)) << "call " << call;
                EXPECT_NE(taken, 0);
                EXPECT_TRUE(SameRequests(g.next, f.calls[call])) << "call " << call;
                ++checked;
            }
            EXPECT_GE(checked, 1) << (list == &f.guesses ? "guesses" : "guesses on guesses");
        }
        // The run a calculator that calculates nothing ahead sees.
        struct NoAhead final : StepCalculator {
            FakeSteps& f;
            explicit NoAhead(FakeSteps& x) : f(x) {}
            void SetUtgångsData() override { f.SetUtgångsData(); }
            std::vector<StepCalculation> Calculate(const std::vector<StepRequest>& q) override { return f.Calculate(q); }
            void SaveÅtgärdadByggnad(int s, int b, int m, const std::vector<int>& x) override { f.SaveÅtgärdadByggnad(s, b, m, x); }
            bool stopped() const override { return f.stopped(); }
        } noAhead(plain);
        const AutoAnalysResult p = AutoAnalys(same, noAhead, {});
        EXPECT_EQ(r.ValdÅtgärd, p.ValdÅtgärd);
        EXPECT_EQ(r.TotalAnalysOrdning, p.TotalAnalysOrdning);
        EXPECT_EQ(r.candidates.size(), p.candidates.size());
        EXPECT_EQ(r.summary, p.summary);
        EXPECT_EQ(f.calls.size(), plain.calls.size());
    }
}

// A guess hands the next pass's requests over likeliest best first: by the
// rank their measures had in the pass the guess was made on (ties in number
// order), so the last results to come in are the least likely to overturn
// the guess on that pass. The requests themselves stay in number order.
TEST(AutoAnalys, AGuessCalculatesTheNextPassLikeliestBestFirst) {
    struct Case {
        const char* what;
        std::map<int, float> saving;
        std::vector<int> pass2;  // the second pass's measures in the order handed over
    };
    const Case cases[] = {
        {"the best of the first pass first", {{1, 3000}, {2, 5000}, {3, 7000}, {4, 9000}, {5, 4000}}, {3, 2, 5, 1}},
        {"already in number order", {{1, 9000}, {2, 7000}, {3, 5000}, {4, 3000}}, {2, 3, 4}},
        {"equal ranks in number order", {{1, 5000}, {2, 5000}, {3, 9000}, {4, 5000}}, {1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalAnalysClass a = Analysis(static_cast<int>(c.saving.size()));
        FakeSteps f;
        f.saving = c.saving;
        const AutoAnalysResult r = AutoAnalys(a, f, {});
        ASSERT_TRUE(r.ran) << r.message;
        const StepGuess* afterStep1 = nullptr;
        for (const auto& [call, g] : f.guesses)
            if (g.step == 1) afterStep1 = &g;
        ASSERT_NE(afterStep1, nullptr);
        std::vector<int> listed, handed;
        for (const StepRequest& q : afterStep1->next) listed.push_back(q.measure);
        EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
        ASSERT_EQ(afterStep1->order.size(), afterStep1->next.size());
        for (std::size_t i : afterStep1->order) handed.push_back(afterStep1->next.at(i).measure);
        EXPECT_EQ(handed, c.pass2);
    }
}

// A pass with a pass before it is guessed on with a result still out (its
// candidates come likeliest best first); the first pass, which has none to
// order it by, only with all of its results in.
TEST(AutoAnalys, TheFirstPassIsGuessedOnOnlyWithAllItsResultsIn) {
    // Asks each call's guess with the call's last result still out.
    struct Probe final : StepCalculator {
        FakeSteps& f;
        std::vector<bool> guessed;  // by call
        explicit Probe(FakeSteps& x) : f(x) {}
        void SetUtgångsData() override { f.SetUtgångsData(); }
        std::vector<StepCalculation> Calculate(const std::vector<StepRequest>& q) override { return f.Calculate(q); }
        std::vector<StepCalculation> CalculateAndPrepare(const std::vector<StepRequest>& q,
                                                         const StepLookahead& ahead) override {
            std::vector<StepCalculation> out = f.Calculate(q);
            const std::vector<StepCalculation> next = f.Unrecorded(ahead.next);
            std::vector<const StepCalculation*> soFar;
            for (const StepCalculation& c : out) soFar.push_back(&c);
            for (const StepCalculation& c : next) soFar.push_back(&c);
            StepGuess g;
            if (ahead.guess && soFar.size() > 1) {
                soFar.back() = nullptr;
                guessed.push_back(ahead.guess(soFar, g));
            } else {
                guessed.push_back(false);
            }
            return out;
        }
        void SaveÅtgärdadByggnad(int s, int b, int m, const std::vector<int>& x) override { f.SaveÅtgärdadByggnad(s, b, m, x); }
        bool stopped() const override { return f.stopped(); }
    };
    TotalAnalysClass a = Analysis(3);
    FakeSteps f;
    // The best of each pass is never its last candidate.
    f.saving = {{1, 3000}, {2, 9000}, {3, 5000}};
    Probe probe(f);
    const AutoAnalysResult r = AutoAnalys(a, probe, {});
    ASSERT_TRUE(r.ran) << r.message;
    ASSERT_GE(probe.guessed.size(), 2u);
    EXPECT_FALSE(probe.guessed[0]) << "the reference's call, with the first pass beside it";
    EXPECT_TRUE(probe.guessed[1]) << "the first pass's own call: the second pass is ranked by it";
}

TEST(AutoAnalys, ACombinationGroupIsCalculatedOnceAndBothMembersGetTheStep) {
    TotalAnalysClass a = Analysis(3);
    a.Åtgärd(1).KombinationsIndex = a.Åtgärd(2).KombinationsIndex = 1;
    FakeSteps f;
    f.saving = {{1, 6000}, {2, 6000}, {3, 5000}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    ASSERT_GE(f.passes.size(), 2u);
    EXPECT_EQ(f.passes[1], (std::vector<int>{1, 3}));
    EXPECT_EQ(Steps(r), (std::vector<int>{1, 3}));
    EXPECT_EQ(a.Åtgärd(1).OrdningsPlats, 1);
    EXPECT_EQ(a.Åtgärd(2).OrdningsPlats, 1);
    EXPECT_EQ(r.TotalAnalysOrdning[2], 1);
    EXPECT_EQ(f.states.at(1), (std::set<int>{1, 2}));
    EXPECT_FLOAT_EQ(r.steps[1].kostnad, 20000);  // both members' investment
}

TEST(AutoAnalys, AMustGroupMakesItsMembersThePassesOnlyCandidatesAndOneOfThemIsTaken) {
    TotalAnalysClass a = Analysis(3);
    a.Åtgärd(2).SkallGrupp = a.Åtgärd(3).SkallGrupp = 2;
    FakeSteps f;
    // Measure 1 pays best, but the must group goes first; its better member is taken.
    f.saving = {{1, 12000}, {2, 3000}, {3, 6000}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    ASSERT_GE(f.passes.size(), 3u);
    EXPECT_EQ(f.passes[1], (std::vector<int>{2, 3}));
    EXPECT_EQ(f.passes[2], (std::vector<int>{1}));
    EXPECT_EQ(Steps(r), (std::vector<int>{3, 1}));
    EXPECT_EQ(r.TotalAnalysOrdning[2], 1);  // the other member is done with the group
    EXPECT_EQ(f.states.at(1), (std::set<int>{3}));
    // The step's investment covers the group, as its members share one cost.
    EXPECT_FLOAT_EQ(r.steps[1].kostnad, 20000);
}

TEST(AutoAnalys, AnAcceptedExclusionMemberTakesTheOthersOut) {
    TotalAnalysClass a = Analysis(3);
    a.Åtgärd(1).EjKombinationsIndex = a.Åtgärd(2).EjKombinationsIndex = 4;
    FakeSteps f;
    f.saving = {{1, 9000}, {2, 8000}, {3, 5000}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{1, 3}));
    EXPECT_EQ(r.TotalAnalysOrdning[2], 999);
    for (std::size_t p = 2; p < f.passes.size(); ++p)
        for (int m : f.passes[p]) EXPECT_NE(m, 2) << "pass " << p;
}

TEST(AutoAnalys, HeatingMeasuresWaitWhenTakenLast) {
    TotalAnalysClass a = Analysis(5);
    a.TaVärmeSist = 1;
    for (int i : {4, 5}) {
        a.Åtgärd(i).typ = 8;
        a.Åtgärd(i).UnderTyp = 1;
    }
    FakeSteps f;
    // The heating measures pay best, but wait; measure 3 does not pay.
    f.saving = {{1, 6000}, {2, 5000}, {3, 0}, {4, 20000}, {5, 15000}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(f.passes[1], (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(r.TotalAnalysOrdning[3], 9999);
}

TEST(AutoAnalys, TakingHeatingLastIsOffWhenEveryOrNoMeasureHeats) {
    for (int heating : {0, 3}) {
        TotalAnalysClass a = Analysis(3);
        a.TaVärmeSist = 1;
        for (int i = 1; i <= heating; ++i) {
            a.Åtgärd(i).typ = 8;
            a.Åtgärd(i).UnderTyp = 1;
        }
        FakeSteps f;
        f.saving = {{1, 1000}, {2, 9000}, {3, 5000}};
        const AutoAnalysResult r = AutoAnalys(a, f, {});
        EXPECT_EQ(Steps(r), (std::vector<int>{2, 3, 1})) << heating;
    }
}

TEST(AutoAnalys, AHeatingMeasureInACombinationWhileHeatingGoesLastStopsBeforeAnyCalculation) {
    TotalAnalysClass a = Analysis(2);
    a.TaVärmeSist = 1;
    a.Åtgärd(2).typ = 8;
    a.Åtgärd(2).UnderTyp = 1;
    a.Åtgärd(2).KombinationsIndex = 1;
    FakeSteps f;
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_FALSE(r.ran);
    EXPECT_NE(r.message.find("uppvärmningsenheterna sist"), std::string::npos);
    EXPECT_TRUE(f.passes.empty());
}

TEST(AutoAnalys, EachSolarStepTakesItsOwnAreaOffTheSolarArea) {
    TotalAnalysClass a = Analysis(3);
    for (int i : {1, 3}) {
        // Collectors of the area as entered (type 14's first sub-type is
        // the losses measure, which takes no area of the sun's).
        a.Åtgärd(i).typ = 13;
        a.Åtgärd(i).UnderTyp = 1;
    }
    a.Åtgärd(1).Data(1) = "30";
    a.Åtgärd(3).Data(1) = "50";
    a.SolarArea = 1000;
    FakeSteps f;
    f.saving = {{1, 9000}, {2, 7000}, {3, 5000}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{1, 2, 3}));
    EXPECT_FLOAT_EQ(a.SolarArea, 1000 - 30 - 50);
}

TEST(AutoAnalys, AComposedBuildingIsNotCalculatedAsTheOpenProjectAlone) {
    TotalAnalysClass a = Analysis(2);
    a.CombinedBuilding = true;
    FakeSteps f;
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_FALSE(r.ran);
    EXPECT_EQ(r.message, kComposedNotAvailable);
    const UserCombinationResult u = Analys(a, f, {});
    EXPECT_FALSE(u.ran);
    EXPECT_TRUE(f.passes.empty());
}

// The area-zone count is filed as a Single: a half goes to the even number.
TEST(AutoAnalys, AreaZonesOfAComposedBuilding) {
    const std::pair<float, int> cases[] = {{2.6f, 3}, {2.5f, 2}, {3.5f, 4}, {1.5f, 2}, {1.4f, 1}, {1.0f, 1}, {0.5f, 0}};
    for (const auto& [count, zones] : cases) EXPECT_EQ(AreaZoneCount(count), zones) << count;
}

TEST(AutoAnalys, MeasureThirtyOfThirtyTakesPart) {
    TotalAnalysClass a = Analysis(30);
    FakeSteps f;
    for (int i = 1; i <= 30; ++i) f.saving[i] = i == 30 ? 9000.0f : 0.0f;
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{30}));
    EXPECT_EQ(f.passes[1].size(), 30u);
    EXPECT_EQ(r.AntalSimulations, 31 * 32 / 2 + 1);
}

TEST(AutoAnalys, EqualCandidatesGoToTheLowerMeasureNumber) {
    TotalAnalysClass a = Analysis(3);
    FakeSteps f;
    f.saving = {{1, 4000}, {2, 7000}, {3, 7000}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_EQ(Steps(r), (std::vector<int>{2, 3, 1}));
}

TEST(AutoAnalys, AStopKeepsTheStepsSoFarAndWritesNoSummary) {
    TotalAnalysClass a = Analysis(3);
    FakeSteps f;
    f.saving = {{1, 4000}, {2, 7000}, {3, 6000}};
    f.stopAfterCalls = 2;  // the reference and the first pass
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(Steps(r), (std::vector<int>{2}));
    EXPECT_TRUE(r.summary.empty());
}

TEST(AutoAnalys, ZoneSimulationsPerStepOfAComposedBuilding) {
    // More area zones than time zones: (area + 1) × time; else (time + 1) × area.
    struct Case {
        float area;
        int time, count;
    };
    constexpr Case kCases[] = {
        {3, 2, 8},     // (3 + 1) × 2
        {2, 3, 8},     // (3 + 1) × 2
        {1, 1, 2},     // equal: (1 + 1) × 1
        {4, 4, 20},    // (4 + 1) × 4
        {1, 3, 4},     // (3 + 1) × 1
        {10, 7, 77},   // (10 + 1) × 7
        {2.6f, 1, 4},  // 3.6, rounded
        {2.5f, 3, 10}, // (3 + 1) × 2.5
    };
    for (const Case& c : kCases) EXPECT_EQ(StepCombineNrOf(c.area, c.time), c.count) << c.area << " × " << c.time;
}

// The run's counts in the analysis record and its closing line: a composed
// building of 3 area and 2 time zones counts (3 + 1) × 2 = 8 building
// simulations to a step calculation; two measures plan 3 · 4 / 2 + 1 = 7
// calculations, 56 year simulations. Its 6 zone cells are what each
// calculation runs: the reference and 2 + 1 candidates make 4, 24 in all.
TEST(AutoAnalys, AComposedBuildingsRunCountsItsZoneSimulations) {
    struct Case {
        const char* what;
        AutoAnalysOptions o;
        int combine, years;
        bool zones;
    };
    AutoAnalysOptions composed;
    composed.areaZones = 3;
    composed.timeZones = 2;
    composed.zoneRuns = 6;
    const Case cases[] = {{"one building", {}, 1, 4, false}, {"composed", composed, 8, 24, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TotalAnalysClass a = Analysis(2);
        FakeSteps f;
        f.saving = {{1, 3000}, {2, 9000}};
        const AutoAnalysResult r = AutoAnalys(a, f, c.o);
        ASSERT_TRUE(r.ran) << r.message;
        ASSERT_EQ(r.AntalSimulations, 7);
        ASSERT_EQ(r.ActualSimulations, 4);
        EXPECT_EQ(a.StepCombineNrOf, c.combine);
        EXPECT_EQ(a.SimuleringsRäknare(0), 7 * c.combine);
        EXPECT_EQ(a.SimuleringsRäknare(1), 7);
        EXPECT_EQ(a.SimuleringsRäknare(2), c.combine);
        EXPECT_FLOAT_EQ(a.AnalyticTime_1, 1);
        EXPECT_FLOAT_EQ(a.AnalyticTime_2, static_cast<float>(c.combine));
        EXPECT_FLOAT_EQ(a.AnalyticTime_3, 7.0f * static_cast<float>(c.combine));
        EXPECT_NE(r.progress.find("Totalt " + std::to_string(c.years) + "st. årssimuleringar"), std::string::npos)
            << r.progress;
        EXPECT_EQ(r.progress.find("(4st. byggnadssimuleringar och 6st. zoner)") != std::string::npos, c.zones)
            << r.progress;
    }
}

TEST(AnalysisResultList, RowLabels) {
    EXPECT_EQ(RowLabel(0, 2), "0 - Ingen vinst");
    EXPECT_EQ(RowLabel(3, 4), "3 - Internränta är mindre än kravet");
    EXPECT_EQ(RowLabel(3, 3), "3 - Internränta är mindre än kravet");
    EXPECT_EQ(RowLabel(1, 5), "1 - S5");
    // An accepted step is its own measure, not the reason's number.
    EXPECT_EQ(RowLabel(1, 5, "Tilläggsisolering vind"), "1 - Tilläggsisolering vind");
    EXPECT_EQ(RowLabel(2, 2, "Tilläggsisolering vind"), "2 - Ingen vinst");
}

TEST(AnalysisResultList, AStoredSelectionEndsAtItsMarker) {
    auto row = [](const char* t) {
        ResultListRow r;
        r[0] = t;
        return r;
    };
    StoredSelections s;
    EXPECT_TRUE(s.Selection(4).empty());
    for (int p = 0; p < 3; ++p) s.Store(4, p, row(std::to_string(p).c_str()));
    ASSERT_EQ(s.Selection(4).size(), 3u);  // the marker at position 3
    EXPECT_EQ(s.Selection(4)[2][0], "2");
    s.Store(4, 1, row("again"));  // the last one written wins, its marker ends the selection
    ASSERT_EQ(s.Selection(4).size(), 2u);
    EXPECT_EQ(s.Selection(4)[1][0], "again");
    s.Store(7, 120, row("far"));  // beyond 99 rows: the table grows; nothing before it, nothing shown
    EXPECT_TRUE(s.Selection(7).empty());
}

TEST(AnalysisResultList, EachColumnShowsWhatItsCaptionNames) {
    TotalAnalysClass a = Analysis(2);
    a.PrisEl = 1.5f;
    FakeSteps f;
    f.saving = {{1, 12000}, {2, 0}};
    const AutoAnalysResult r = AutoAnalys(a, f, {});
    const AnalysisResultList list = ResultListOf(a, r, '.');
    const ResultListRow& caption = ResultListCaptions();
    ASSERT_EQ(list.final.size(), 3u);  // the reference, step 1, the stop
    const ResultListRow& ref = list.final[0];
    EXPECT_EQ(ref[1], "Byggnad före åtgärd");
    EXPECT_EQ(caption[4], "Värme [kWh/år]");
    EXPECT_EQ(ref[4], "100000");
    EXPECT_EQ(caption[6], "El [kWh/år]");
    EXPECT_EQ(ref[6], "20000");
    EXPECT_EQ(caption[10], "Värme [kkr/år]");
    EXPECT_EQ(ref[10], "80");  // 100 000 kWh at 0.8 kr, in kkr like every other row
    EXPECT_EQ(ref[12], "30");  // 20 000 kWh at 1.5 kr
    // The columns without a reference value carry the unset mark, the one a
    // step's rate without investment shows in the same column.
    for (int c : {2, 3, 5, 7, 9, 11, 13, 15, 16, 17, 18, 19, 20}) EXPECT_EQ(ref[static_cast<std::size_t>(c)], "–") << c;
    const ResultListRow& step = list.final[1];
    EXPECT_EQ(step[0], "1 - Åtgärd 1");  // the step under its own measure, not the reason 5
    EXPECT_EQ(step[1], "Åtgärd 1");
    EXPECT_EQ(step[4], "88000");
    EXPECT_EQ(step[5], "12000");  // heat saved
    EXPECT_EQ(step[7], "0");      // no electricity saved
    EXPECT_EQ(step[11], "10");    // 9 600 kr of heat, in kkr
    EXPECT_EQ(step[13], "0");
    EXPECT_EQ(step[3], "10");     // 10 000 kr
    EXPECT_EQ(step[17], "10");
    EXPECT_EQ(step[20], "12000");
    EXPECT_EQ(list.final[2][0], "2 - Ingen vinst");
    // The candidate row of step 1's measure shows the same figures in the same units.
    const std::vector<ResultListRow> tried = list.stored.Selection(1);
    ASSERT_EQ(tried.size(), 1u);
    EXPECT_EQ(tried[0][0], "1 - S1");
    for (int c = 1; c < kResultColumns; ++c)
        if (c != 19) { EXPECT_EQ(tried[0][static_cast<std::size_t>(c)], step[static_cast<std::size_t>(c)]) << c; }
    ASSERT_EQ(list.stored.Selection(2).size(), 2u);  // measure 2 in both passes
}

// A saving printed beside the two figures it is the difference of is the
// difference of the printed figures: the review's 39238 - 30494 printed
// "8745", 30777 - 23786 printed "6990" and 29 - 23 kkr printed "7" from the
// unrounded figures; the package's saving in all is the reference's
// energies less this row's, as printed.
TEST(AnalysisResultList, ASavingIsTheDifferenceOfTheFiguresAsPrinted) {
    const TotalAnalysClass a = Analysis(2);
    struct Case {
        float before, after, saving;  // heat, kWh (or kr) a year, the saving as the analysis has it
        const char* shown;            // the saving printed
    };
    const Case energy[] = {
        {39238.4f, 30493.6f, 8744.8f, "8744"},  // 39238 - 30494
        {30776.6f, 23786.4f, 6990.2f, "6991"},  // 30777 - 23786
        {20000.0f, 15000.0f, 5000.0f, "5000"},  // whole figures stay as they are
        // A saving that is not the difference of the two (the package's own
        // figure) keeps its own rounding.
        {30000.0f, 20000.0f, 9000.4f, "9000"},
    };
    const Case money[] = {
        {29400, 22600, 6800, "6"},  // 29 - 23 kkr, not the 7 of 6.8
        {37000, 29000, 8000, "8"},
        {30000, 20000, 9600, "10"},  // no difference: its own rounding
        {29400, 22600, 6800, "6"},
    };
    for (std::size_t i = 0; i < std::size(energy); ++i) {
        const Case& k = energy[i];
        const Case& kr = money[i];
        StepRow ref, step;
        ref.EnergiResult[2] = k.before;
        ref.EnergiResult[1] = k.before / 2;
        ref.DriftKostnad[2] = kr.before;
        step.measure = 1;
        step.EnergiResult[2] = k.after;
        step.EnergiBesparing[2] = k.saving;
        step.EnergiResult[1] = k.before / 2;  // no electricity saved
        step.DriftKostnad[2] = kr.after;
        step.Besparing[2] = kr.saving;
        step.EnergiBesparing[0] = k.saving;
        step.EnergiBesparingTot[0] = k.saving;
        AutoAnalysResult r;
        r.ran = true;
        r.steps = {ref, step};
        r.finals = {{0, 0, 0, ref}, {1, 1, 5, step}};
        r.candidates = {{1, 1, 0, step}};
        const AnalysisResultList list = ResultListOf(a, r, '.');
        ASSERT_EQ(list.final.size(), 2u);
        // The candidate row, tried on the reference, shows the same savings.
        ASSERT_EQ(list.candidates.size(), 1u);
        for (const ResultListRow* row : {&list.final[1], &list.candidates[0]}) {
            EXPECT_EQ((*row)[5], k.shown) << k.before << " - " << k.after;
            EXPECT_EQ((*row)[7], "0");
            EXPECT_EQ((*row)[11], kr.shown) << kr.before << " - " << kr.after << " kr";
            EXPECT_EQ((*row)[20], k.shown) << "in all: " << k.before << " - " << k.after;
        }
        // The figures behind the row stay exact.
        EXPECT_FLOAT_EQ(static_cast<float>(*list.finalFigures[1][5]), k.saving);
    }
}

TEST(UserCombinations, EachStageBuildsOnTheMostProfitableRowOfTheStageBefore) {
    TotalAnalysClass a = Analysis(3);
    FakeSteps f;
    f.saving = {{1, 6000}, {2, 9000}, {3, 4000}};
    const UserCombinationResult r = Analys(a, f, {});
    ASSERT_TRUE(r.ran) << r.message;
    ASSERT_EQ(r.rows.size(), 6u);
    std::vector<std::string> labels;
    for (const CombinationRow& x : r.rows) labels.push_back(x.Beskrivning);
    EXPECT_EQ(labels, (std::vector<std::string>{"Åtgärd 1", "Åtgärd 2", "Åtgärd 3", "Kombination 2 ,1",
                                                 "Kombination 2 ,3", "Kombination 2 ,1 ,3"}));
    EXPECT_EQ(r.taken, (std::vector<int>{2, 1}));
    EXPECT_TRUE(r.rows[3].NollStällning);
    EXPECT_FALSE(r.rows[4].NollStällning);
    // Row 6: measure 3 on top of 2 and 1, its savings against the building
    // before the analysis, its investment the package's and its own.
    const StepRow& six = r.rows[5].row;
    EXPECT_FLOAT_EQ(six.EnergiBesparing[2], 19000);
    EXPECT_FLOAT_EQ(six.kostnad, 30000);
    EXPECT_NEAR(six.Lönsamhet, 19000 * 0.8 / 30000, 1e-5);
    EXPECT_EQ(f.passes.size(), 4u);  // the reference and three stages
    EXPECT_EQ(f.passes[3], (std::vector<int>{3}));
    EXPECT_NEAR(r.TotalBesparing, 19000 * 0.8, 0.5);
    EXPECT_FLOAT_EQ(r.TotalInvestering, 30000);
    EXPECT_FLOAT_EQ(r.MedelBrukstid, 15);
}

TEST(UserCombinations, EqualProfitabilityTakesTheLowestRow) {
    TotalAnalysClass a = Analysis(3);
    FakeSteps f;
    f.saving = {{1, 5000}, {2, 7000}, {3, 7000}};
    const UserCombinationResult r = Analys(a, f, {});
    ASSERT_EQ(r.taken.size(), 2u);
    EXPECT_EQ(r.taken[0], 2);
    EXPECT_EQ(r.rows[3].Beskrivning, "Kombination 2 ,1");
}

TEST(UserCombinations, OneMeasureMakesNoStage) {
    TotalAnalysClass a = Analysis(1);
    FakeSteps f;
    f.saving = {{1, 5000}};
    const UserCombinationResult r = Analys(a, f, {});
    EXPECT_EQ(r.rows.size(), 1u);
    EXPECT_TRUE(r.taken.empty());
}

// The rate (per cent) at which yearly savings s_i over n_i years repay the
// summed investment: sum s_i (1 - (1 + r)^-n_i) / r = sum c_i, by bisection.
double PackageRateByHand(const std::vector<std::array<double, 3>>& steps) {  // saving, cost, years
    auto npv = [&](double r) {
        double v = 0;
        for (const auto& x : steps) v += x[0] * (1 - std::pow(1 + r, -x[2])) / r - x[1];
        return v;
    };
    double lo = 1e-9, hi = 10;
    for (int k = 0; k < 200; ++k) {
        const double r = (lo + hi) / 2;
        (npv(r) > 0 ? lo : hi) = r;
    }
    return 100 * (lo + hi) / 2;
}

// Three measures taken by their internal rate: 3 (8 000 kWh for 10 000 kr,
// 30 years, 64 %), 1 (12 000 kWh for 40 000 kr, 40 years, 24 %), 2 (5 000
// kWh for 12 500 kr, 5 years, 18 %); heat at 0.8 kr. Sorted by their own
// profitability (0.64, 0.32, 0.24 kr/kr a year) the package is 3, 2, 1;
// each step keeps its own saving, and the building and the package figures
// up to each step follow the new order.
TEST(AutoAnalys, SortingThePackageByProfitabilityChainsTheStepsInTheNewOrder) {
    TotalAnalysClass a = Analysis(3);
    a.BrukstidsTid(1) = 5;
    a.Åtgärd(1).kostnad = 40000, a.Åtgärd(1).Brukstid = 3;
    a.Åtgärd(2).kostnad = 12500, a.Åtgärd(2).Brukstid = 1;
    a.Åtgärd(3).kostnad = 10000, a.Åtgärd(3).Brukstid = 2;
    FakeSteps f;
    f.saving = {{1, 12000}, {2, 5000}, {3, 8000}};
    AutoAnalysResult r = AutoAnalys(a, f, {});
    ASSERT_TRUE(r.ran) << r.message;
    ASSERT_EQ(Steps(r), (std::vector<int>{3, 1, 2}));
    const AutoAnalysResult unsorted = r;
    const std::vector<int> old = SortPackage(r, a);
    EXPECT_EQ(Steps(r), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(old, (std::vector<int>{1, 3, 2}));
    struct Expect {
        float heat, own, investment, saving, life;
        std::vector<std::array<double, 3>> package;
    };
    // By hand: heat left, the step's own heat saving, the investment, the
    // money saved and the cost-weighted life up to the step.
    const std::array<double, 3> m3{6400, 10000, 30}, m2{4000, 12500, 5}, m1{9600, 40000, 40};
    const Expect e[] = {{92000, 8000, 10000, 6400, 30, {m3}},
                        {87000, 5000, 22500, 10400, 362500.0f / 22500, {m3, m2}},
                        {75000, 12000, 62500, 20000, 1962500.0f / 62500, {m3, m2, m1}}};
    for (int p = 1; p <= 3; ++p) {
        const StepRow& s = r.steps[static_cast<std::size_t>(p)];
        const Expect& x = e[p - 1];
        EXPECT_FLOAT_EQ(s.EnergiResult[2], x.heat) << p;
        EXPECT_FLOAT_EQ(s.EnergiResult[11], x.heat) << p;
        EXPECT_FLOAT_EQ(s.EnergiResultTot[2], x.heat) << p;
        EXPECT_FLOAT_EQ(s.EnergiBesparing[2], x.own) << p;
        EXPECT_FLOAT_EQ(s.EnergiBesparingTot[2], 100000 - x.heat) << p;
        EXPECT_FLOAT_EQ(s.KostnadTot, x.investment) << p;
        EXPECT_NEAR(s.BesparingTot[0], x.saving, 1) << p;
        EXPECT_NEAR(s.LönsamhetTot, x.saving / x.investment, 1e-4) << p;
        EXPECT_NEAR(s.BruksTidTot, x.life, 1e-3) << p;
        // The first step's package rate is its own, found to the rate
        // search's tolerance.
        EXPECT_NEAR(s.IntRäntaTot, PackageRateByHand(x.package), p == 1 ? 0.2 : 0.1) << p;
        // The step's own rate is the analysis's.
        const auto& own = x.package.back();
        EXPECT_NEAR(s.IntRänta, AnnuityRate(own[0] / own[1], own[2]), 0.2) << p;
    }
    // The whole package is the building calculated with every measure.
    EXPECT_EQ(r.steps[3].EnergiResult, unsorted.steps[3].EnergiResult);
    EXPECT_NEAR(r.steps[3].IntRäntaTot, unsorted.steps[3].IntRäntaTot, 0.01);
    EXPECT_FLOAT_EQ(r.MedelBrukstid, unsorted.MedelBrukstid);
    // The final list shows the package as it now stands, after the reference.
    ASSERT_GE(r.finals.size(), 4u);
    EXPECT_EQ(r.finals[0].step, 0);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(r.finals[static_cast<std::size_t>(p)].step, p);
        EXPECT_EQ(r.finals[static_cast<std::size_t>(p)].measure, r.ValdÅtgärd[static_cast<std::size_t>(p)]);
        EXPECT_FLOAT_EQ(r.finals[static_cast<std::size_t>(p)].row.KostnadTot, e[p - 1].investment);
    }
    EXPECT_EQ(r.finals.size(), unsorted.finals.size());
    // Each measure's step place follows.
    for (auto [m, place] : {std::pair{1, 3}, std::pair{2, 2}, std::pair{3, 1}}) {
        EXPECT_EQ(r.TotalAnalysOrdning[static_cast<std::size_t>(m)], place) << m;
        EXPECT_EQ(a.Åtgärd(m).OrdningsPlats, place) << m;
    }
    // Stored, the positions hold the sorted package in order.
    StoreRun(a, r);
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(a.Position(p).ValdÅtgärd, r.ValdÅtgärd[static_cast<std::size_t>(p)]);
        EXPECT_EQ(a.Position(p).PlatsIndex, old[static_cast<std::size_t>(p - 1)]);
        EXPECT_FLOAT_EQ(a.Position(p).KostnadTot, e[p - 1].investment);
    }
    // "Åtgärdad byggnad" puts the measures in as the run calculated them.
    EXPECT_EQ(TotalAnalysForm(a).PackageOrder(), (std::vector<int>{3, 1, 2}));
    // Sorted again, the places still name the run's steps.
    SortPackage(r, a);
    EXPECT_EQ(r.PlatsIndex, old);
}

// What a run says of itself (its summary and progress line, a stop, a
// refusal, a measure left out) is in the language it is given.
TEST(AutoAnalys, WhatTheRunSaysIsInItsLanguage) {
    struct Case {
        const char* what;
        std::function<void(TotalAnalysClass&, FakeSteps&)> set;
        std::function<std::string(const AutoAnalysResult&)> said;
        const char* english;
        const char* swedish;
    } const cases[] = {
        {"the summary of a run to its end", [](TotalAnalysClass&, FakeSteps&) {},
         [](const AutoAnalysResult& r) { return r.summary; }, "Measures in all 3 Energy saving = ",
         "Totalt antal åtgärder 3 Energibesparing = "},
        {"the progress line of a run to its end", [](TotalAnalysClass&, FakeSteps&) {},
         [](const AutoAnalysResult& r) { return r.progress; }, "Analysis done: 100%.", "Genomförd analys: 100%."},
        {"a stop", [](TotalAnalysClass&, FakeSteps& f) { f.stopAfterCalls = 2; },
         [](const AutoAnalysResult& r) { return r.message; }, "The analysis was stopped", "Analysen avbröts"},
        {"heating in a combination while heating goes last",
         [](TotalAnalysClass& a, FakeSteps&) {
             a.TaVärmeSist = 1;
             a.Åtgärd(2).typ = 8;
             a.Åtgärd(2).UnderTyp = 1;
             a.Åtgärd(2).KombinationsIndex = 1;
         },
         [](const AutoAnalysResult& r) { return r.message; }, "You cannot have a heating measure in a combination",
         "Du kan inte ha en uppvärmningsåtgärd i en kombination"},
        {"a measure without a handling", [](TotalAnalysClass& a, FakeSteps&) { a.Åtgärd(3).UnderTyp = 9; a.Åtgärd(3).typ = 4; },
         [](const AutoAnalysResult& r) {
             std::string t;
             for (const std::string& n : r.notices) t += n + "\n";
             return t;
         },
         "Measure no. 3 is given as type no. 4 with sub-class no. 9", "För åtgärd nr 3 är angiven som typ nr 4 med under klass nr 9"},
        {"a composed building without its zones", [](TotalAnalysClass& a, FakeSteps&) { a.CombinedBuilding = true; },
         [](const AutoAnalysResult& r) { return r.message; }, "The analysis of a composed building (zones) cannot be run here",
         "Analysen av en sammansatt byggnad (zoner) kan inte köras här"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto say = [&](const Texts& t) {
            TotalAnalysClass a = Analysis(3);
            FakeSteps f;
            f.saving = {{1, 4000}, {2, 7000}, {3, 6000}};
            c.set(a, f);
            AutoAnalysOptions o;
            o.text = t;
            return c.said(AutoAnalys(a, f, o));
        };
        test::ExpectSaidInBothLanguages(say, c.english, c.swedish, {"kkr", "kr/kr"});
    }
}

// What the user combinations say of a run that could not be made, and
// their whole printed table, are in the language they are given.
TEST(UserCombinations, WhatTheCombinationsSayIsInTheirLanguage) {
    struct Case {
        const char* what;
        std::function<void(TotalAnalysClass&, FakeSteps&)> set;
        const char* english;
        const char* swedish;
    } const cases[] = {
        {"a composed building without its zones", [](TotalAnalysClass& a, FakeSteps&) { a.CombinedBuilding = true; },
         "The analysis of a composed building (zones) cannot be run here",
         "Analysen av en sammansatt byggnad (zoner) kan inte köras här"},
        {"a reference without a reason", [](TotalAnalysClass&, FakeSteps& f) { f.failing[0] = ""; },
         "The building could not be calculated", "Byggnaden kunde inte beräknas"},
        {"a measure whose calculation fails", [](TotalAnalysClass&, FakeSteps& f) { f.failing[2] = "-"; },
         "Measure no. 2: -", "Åtgärd nr 2: -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto say = [&](const Texts& t) {
            TotalAnalysClass a = Analysis(3);
            FakeSteps f;
            f.saving = {{1, 4000}, {2, 7000}, {3, 6000}};
            c.set(a, f);
            AutoAnalysOptions o;
            o.text = t;
            return UserCombinationText(Analys(a, f, o), t);
        };
        test::ExpectSaidInBothLanguages(say, c.english, c.swedish, {"Åtgärd 1", "Åtgärd 2", "Åtgärd 3"});
    }
}

// A composed building that cannot be calculated is told in the chosen
// language: zone counts out of range, and a batch file that is none.
TEST(ComposedBuilding, ItsRefusalIsToldInTheChosenLanguage) {
    test::TempDir tmp;
    const std::filesystem::path bad = tmp.path() / "zoner.kbs";
    WriteFileAtomic(bad, std::string("no batch description\n"));
    BatchTable eightZones;
    eightZones.Bv_ZonAntalTime = 8;
    eightZones.Bv_ZonAntalArea = 1;
    const struct {
        const char* cod;
        test::ShownLanguage shown;
        const char* counts;
        const char* unreadable;
    } languages[] = {
        {"english.cod", test::ShownLanguage::English, "8 time zones and 1 area zones", "cannot be read: "},
        {"svenska.cod", test::ShownLanguage::Swedish, "8 tidszoner och 1 areazoner", "kan inte läsas: "},
    };
    for (const auto& l : languages) {
        const Texts texts = test::LanguageFile(l.cod);
        const ComposedBuilding counts = LoadComposedBuilding(eightZones, tmp.path(), SessionFactory{}, texts);
        const ComposedBuilding unreadable = LoadComposedBuilding(bad, SessionFactory{}, texts);
        for (const auto& [b, expected] : {std::pair{&counts, l.counts}, std::pair{&unreadable, l.unreadable}}) {
            EXPECT_FALSE(b->ok) << l.cod;
            EXPECT_NE(b->message.find(expected), std::string::npos) << l.cod << ": " << b->message;
            EXPECT_TRUE(test::ForeignWords(b->message, l.shown).empty()) << l.cod << ": " << b->message;
        }
    }
}

// A composed building's envelope for the measures' areas is its area
// zones' together, each scaled from its project's floor area to its zone's;
// the other time zones are the same rooms at other hours and add nothing.
// By hand: north wall 3 × 50 + 0.5 × 40 = 170 m², roof 3 × 100 + 0.5 × 200
// = 400 m², east window 3 × 2 + 0.5 × 10 = 11 m².
TEST(ComposedBuilding, ItsEnvelopeIsItsAreaZonesScaledToTheirFloorAreas) {
    auto zone = [](float floor, float wall, float roof, float window) {
        auto p = std::make_shared<KD7module>();
        p->building.Bv_Totalyta = floor;
        p->building.Bv_Wall(0, 0) = wall;
        p->building.Bv_Roof(0) = roof;
        p->building.Bv_Window(1, 0) = window;
        return std::shared_ptr<const KD7module>(std::move(p));
    };
    const auto a = zone(100, 50, 100, 2), b = zone(200, 40, 200, 10);
    // The second time zone: other projects (here other envelopes) of the same rooms.
    const auto aLater = zone(100, 500, 1000, 20), bLater = zone(200, 400, 2000, 100);
    ComposedBuilding building;
    building.ok = true;
    building.Totalyta = 400;
    auto cell = [](int t, int area, std::shared_ptr<const KD7module> p, float zoneArea) {
        ZoneCell c;
        c.t = t, c.a = area, c.project = std::move(p), c.zoneArea = zoneArea, c.timeShare = 0.5f;
        return c;
    };
    building.cells = {cell(1, 1, a, 300), cell(2, 1, aLater, 300), cell(1, 2, b, 100), cell(2, 2, bLater, 100)};
    const AutoAnalysOptions o = AutoAnalysOptionsOf(building);
    EXPECT_FLOAT_EQ(o.building.Wall[0], 170);
    EXPECT_FLOAT_EQ(o.building.Roof, 400);
    EXPECT_FLOAT_EQ(o.building.Window[1], 11);
    EXPECT_FLOAT_EQ(o.Totalyta, 400);
    EXPECT_FLOAT_EQ(o.building.Totalyta, 400);
}

}  // namespace
}  // namespace kd7
