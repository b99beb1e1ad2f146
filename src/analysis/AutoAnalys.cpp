#include "analysis/AutoAnalys.h"

#include "analysis/AnalysisResultList.h"

#include "analysis/MeasureApply.h"
#include "analysis/MeasureRanking.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace kd7 {

int PlannedSimulations(int n) { return n <= 0 ? 1 : (n + 1) * (n + 2) / 2 + 1; }

int StepCombineNrOf(float area, int time) {
    // One more of the more numerous kind of zone, times the other.
    const double a = area, t = time;
    return static_cast<int>(std::nearbyint(a > t ? (a + 1) * t : (t + 1) * a));
}

std::string ReasonText(int step, int reason, const Texts& texts) {
    if (reason == 2) return std::to_string(step) + " - " + TextOrDefault(texts, 12253, "Ingen vinst");
    if (reason == 3 || reason == 4) return TextOrDefault(texts, 12254, "Internränta är mindre än kravet");
    return "S" + std::to_string(step);
}

namespace {

constexpr float kStartBest = -1000000.0f;

// The rate of steps 1..s of `steps`, the last of them `last`.
float PackageRateOf(const std::vector<StepRow>& steps, int s, const StepRow& last) {
    std::vector<PackageStep> package;
    for (int i = 1; i < s; ++i) {
        const StepRow& x = steps[static_cast<std::size_t>(i)];
        package.push_back({x.Besparing[0], x.kostnad, x.Brukstid});
    }
    package.push_back({last.Besparing[0], last.kostnad, last.Brukstid});
    return s == 1 ? last.IntRänta : CalculateRent_Acc_TV(package);
}

// The package up to step s from the step's own figures and the totals of
// the step before it.
void PackageTotals(std::vector<StepRow>& steps, int s) {
    StepRow& row = steps[static_cast<std::size_t>(s)];
    row.BruksTidTot = row.Brukstid;
    if (s == 1) {
        row.KostnadTot = row.kostnad;
        row.EnergiResultTot = row.EnergiResult;
        row.BesparingTot = row.Besparing;
        row.EnergiBesparingTot = row.EnergiBesparing;
        row.LönsamhetTot = row.Lönsamhet;
        row.IntRäntaTot = row.IntRänta;
        row.BruksTidTot = row.Brukstid;
        return;
    }
    const StepRow& prev = steps[static_cast<std::size_t>(s - 1)];
    row.KostnadTot = prev.KostnadTot + row.kostnad;
    for (int j = 0; j < kResultKinds; ++j) {
        row.EnergiResultTot[j] = row.EnergiResult[j];
        row.BesparingTot[j] = prev.BesparingTot[j] + row.Besparing[j];
        row.EnergiBesparingTot[j] = prev.EnergiBesparingTot[j] + row.EnergiBesparing[j];
    }
    if (row.KostnadTot == 0) {
        row.LönsamhetTot = row.LönsamhetI = row.IntRäntaTot = row.IntRäntaI = 9999;
    } else {
        // A step without investment of its own leaves the package's figures
        // to the package (its investment and savings so far); the step
        // itself has the marker only when it saves something.
        row.LönsamhetTot = row.BesparingTot[0] / row.KostnadTot;
        if (row.kostnad == 0) row.LönsamhetI = row.IntRäntaI = row.Besparing[0] > 0 ? 9999.0f : 0.0f;
        else row.LönsamhetI = row.Besparing[0] / row.kostnad;
        row.IntRäntaTot = PackageRateOf(steps, s, row);
        double w = 0;
        for (int k = 1; k <= s; ++k) {
            const StepRow& x = steps[static_cast<std::size_t>(k)];
            w += static_cast<double>(x.BrukstidI) * x.KostnadI;
        }
        row.BruksTidTot = static_cast<float>(w / row.KostnadTot);
    }
}

struct Run {
    TotalAnalysClass& a;
    StepCalculator& calc;
    const AutoAnalysOptions& o;
    AutoAnalysResult r;
    int n = 0;
    std::vector<std::int16_t> Kandidat, FixPlats, FixÅtgärd;
    std::vector<bool> taken;  // ÅtgärdTagen
    int valda = 0;            // AntalÅtgärderValda

    // The building the costs and areas read, with the reference's figures
    // that size the solar measures once it is calculated.
    MeasureBuilding building;

    Run(TotalAnalysClass& a_, StepCalculator& c, const AutoAnalysOptions& o_)
        : a(a_), calc(c), o(o_), building(o_.building) {}

    const TotalAnalysÅtgärdClass* M(int k) const { return k >= 1 && k <= n ? a.ÅtgärdIfAny(k) : nullptr; }
    int typ(int k) const { return M(k) ? M(k)->typ : 0; }
    std::int16_t& Ordning(int k) { return r.TotalAnalysOrdning[static_cast<std::size_t>(k)]; }

    StepRow& Row(int s) {
        if (static_cast<int>(r.steps.size()) <= s) {
            r.steps.resize(static_cast<std::size_t>(s) + 1);
            r.ValdÅtgärd.resize(static_cast<std::size_t>(s) + 1, 0);
        }
        return r.steps[static_cast<std::size_t>(s)];
    }

    // Members of m's combination group in number order (m alone without one).
    std::vector<int> Applied(int m) const {
        std::vector<int> out;
        const TotalAnalysÅtgärdClass* mm = M(m);
        if (!mm || mm->KombinationsIndex <= 0) return {m};
        for (int j = 1; j <= n; ++j)
            if (M(j) && M(j)->KombinationsIndex == mm->KombinationsIndex) out.push_back(j);
        return out;
    }

    bool SharesGroup(int m, int j) const {
        const TotalAnalysÅtgärdClass *mm = M(m), *mj = M(j);
        return mm && mj &&
               ((mm->SkallGrupp > 0 && mm->SkallGrupp == mj->SkallGrupp) ||
                (mm->KombinationsIndex > 0 && mm->KombinationsIndex == mj->KombinationsIndex));
    }

    StepRow Capture(int s, int m, const StepCalculation& c) {
        StepRow row;
        row.measure = m;
        std::vector<std::int16_t> ordning = r.TotalAnalysOrdning;
        if (s == 0) building = WithSizingFigures(o.building, c.energies);
        const StepContext ctx{&building, o.Totalyta, &ordning, &r.ValdÅtgärd};
        const StepInvestment inv = s > 0 ? StepInvestmentOf(a, m, building) : StepInvestment{};
        StepEnergies e = c.energies;
        if (!c.allowed) e.EnergiResult = e.EffektResult = {};
        SetStepEconomy(a, s, row, s > 0 ? r.steps[static_cast<std::size_t>(s - 1)] : row, e, inv, ctx, !c.allowed);
        return row;
    }

    float PackageRate(int s, const StepRow& last) const { return PackageRateOf(r.steps, s, last); }

    // Calculates the requests, and `next` beside them for the next call;
    // false when the user stopped the run.
    bool CalculateAll(const std::vector<StepRequest>& req, std::vector<StepCalculation>& out,
                      const StepLookahead& next = {}) {
        out = next.next.empty() && !next.guess ? calc.Calculate(req) : calc.CalculateAndPrepare(req, next);
        for (const StepCalculation& c : out)
            if (c.ok) ++r.ActualSimulations;
        if (o.progress) o.progress(r.ActualSimulations, r.AntalSimulations);
        if (calc.stopped()) {
            r.stopped = true;
            r.message = TextOrDefault(o.text, 12623, "Analysen avbröts");
            return false;
        }
        return true;
    }

    // Whether the calculation of m gave a row; a failed one is no candidate any more.
    bool Usable(int m, const StepCalculation& c) {
        if (c.ok && c.allowed) return true;
        Kandidat[static_cast<std::size_t>(m)] = 0;
        r.notices.push_back(TextWith(o.text, 12621, "Åtgärd nr %1: %2",
                                     {std::to_string(m), c.why.empty() ? TextOrDefault(o.text, 12622, "kunde inte beräknas") : c.why}));
        return false;
    }

    void Bookkeeping(int s, int m) {
        StepRow& row = Row(s);
        for (int j = 1; j <= n; ++j)
            if (j == m || SharesGroup(m, j)) a.Åtgärd(j).OrdningsPlats = static_cast<std::int16_t>(s);
        calc.SaveÅtgärdadByggnad(s, s - 1, m, Applied(m));
        // A solar step uses up its own area of what is left for the sun.
        if (M(m) && (M(m)->IsSolarCell() || M(m)->IsSolarCollector())) {
            TotalAnalysÅtgärdClass& sm = a.Åtgärd(m);
            sm.SetÅtgärdadArea(building);
            a.SolarArea -= sm.ÅtgärdadArea;
        }
        ++a.AntalImplementeringar;
        row.BruksTidTot = row.Brukstid;
        row.KostnadI = row.kostnad;
        row.BrukstidI = row.Brukstid;
        row.IntRäntaI = row.IntRänta;
        row.LönsamhetI = row.Lönsamhet;
        PackageTotals(r.steps, s);
        if (const int g = M(m) ? M(m)->EjKombinationsIndex : 0; g != 0)
            for (int j = 1; j <= n; ++j)
                if (M(j) && Ordning(j) == 0 && M(j)->EjKombinationsIndex == g) Ordning(j) = 999;
        r.finals.push_back({s, m, 5, row});
        for (int j = 1; j <= n; ++j)
            if (j == m || SharesGroup(m, j)) taken[static_cast<std::size_t>(j)] = true;
    }

    void FixedPositions() {
        for (int i = 1; i <= n; ++i) {
            const TotalAnalysÅtgärdClass* mi = M(i);
            if (!mi || mi->prioritet <= 0) continue;
            const int v = static_cast<int>(mi->prioritet);
            int p = 0;
            bool fromStart = true;
            if (v == 1) p = 1;
            else if (v == 2) { p = n; fromStart = false; }
            else if (v >= 3 && v <= n) p = v - 1;
            else if (v > n && v <= 2 * n - 2) { p = n + 1 - (v - n + 1); fromStart = false; }
            else continue;
            ++a.AntalFixPlatser;
            std::vector<int> order;
            if (fromStart) {
                for (int q = p; q <= n; ++q) order.push_back(q);
                for (int q = p - 1; q >= 1; --q) order.push_back(q);
            } else {
                for (int q = p; q >= 1; --q) order.push_back(q);
                for (int q = p + 1; q <= n; ++q) order.push_back(q);
            }
            for (int q : order)
                if (FixÅtgärd[static_cast<std::size_t>(q)] == 0) {
                    FixPlats[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(q);
                    FixÅtgärd[static_cast<std::size_t>(q)] = static_cast<std::int16_t>(i);
                    break;
                }
        }
    }

    // A measure at its fixed step, without a pass and without stop rules.
    bool FixedStep(int s, int m) {
        std::vector<StepCalculation> c;
        if (!CalculateAll({{s - 1, m, Applied(m)}}, c)) return false;
        if (!Usable(m, c[0])) return true;  // nothing to place; the steps go on
        Row(s) = Capture(s, m, c[0]);
        r.ValdÅtgärd[static_cast<std::size_t>(s)] = m;
        Ordning(m) = static_cast<std::int16_t>(s);
        valda = s;
        Bookkeeping(s, m);
        return true;
    }

    // The best candidate of a pass so far.
    struct Choice {
        int chosen = 0;
        StepRow best;
        float bestLön = kStartBest, bestSpar = kStartBest, bestEpk = kStartBest, bestESpar = kStartBest,
              bestRate = kStartBest, bestRepaid = kStartBest;
    };
    static float RepaidShare(const StepRow& row) { return row.Lönsamhet * row.Brukstid; }
    void Offer(Choice& ch, int k, const StepRow& row) const {
        bool better = false;
        // Steps without a positive rate all have the rate 0: of those, the
        // one nearest to repaying (the largest share of its investment its
        // savings give back over its life) comes first.
        if (a.ValKod == 2)
            better = row.IntRänta != ch.bestRate || row.IntRänta > 0 ? row.IntRänta > ch.bestRate
                                                                     : RepaidShare(row) > ch.bestRepaid;
        else if (a.ValKod == 1)
            better = row.Lönsamhet == ch.bestLön ? row.Besparing[0] > ch.bestSpar : row.Lönsamhet > ch.bestLön;
        else
            better = row.EnergiPerKrona == ch.bestEpk ? row.EnergiBesparing[0] > ch.bestESpar
                                                      : row.EnergiPerKrona > ch.bestEpk;
        // A pass of a must group always takes one of its members.
        if (better || (ch.chosen == 0 && M(k)->SkallGrupp > 0)) {
            ch.chosen = k;
            ch.best = row;
            ch.bestLön = row.Lönsamhet;
            ch.bestSpar = row.Besparing[0];
            ch.bestEpk = row.EnergiPerKrona;
            ch.bestESpar = row.EnergiBesparing[0];
            ch.bestRate = row.IntRänta;
            ch.bestRepaid = RepaidShare(row);
        }
    }

    // The figures Offer compares, best highest: the criterion, then the
    // saving it falls back on (a figure that is no number ranks last).
    std::pair<float, float> RankKey(const StepRow& row) const {
        auto key = [](float v) { return std::isnan(v) ? -std::numeric_limits<float>::infinity() : v; };
        if (a.ValKod == 2) return {key(row.IntRänta), row.IntRänta > 0 ? 0.0f : key(RepaidShare(row))};
        if (a.ValKod == 1) return {key(row.Lönsamhet), key(row.Besparing[0])};
        return {key(row.EnergiPerKrona), key(row.EnergiBesparing[0])};
    }

    // The order to calculate a pass's requests in: a measure's rank in the
    // pass before predicts its rank in this one, so the likeliest best come
    // first; a measure not ranked there (not calculated yet) comes first of
    // all, as it may be the best. Ties keep the requests' order.
    static std::vector<std::size_t> LikeliestFirst(const std::vector<StepRequest>& next,
                                                   const std::vector<std::pair<int, std::pair<float, float>>>& ranked) {
        if (ranked.empty() || next.size() < 2) return {};
        constexpr float kTop = std::numeric_limits<float>::infinity();
        std::vector<std::pair<float, float>> keys(next.size(), {kTop, kTop});
        for (std::size_t i = 0; i < next.size(); ++i)
            for (const auto& [m, key] : ranked)
                if (m == next[i].measure) keys[i] = key;
        std::vector<std::size_t> order(next.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) { return keys[x] > keys[y]; });
        return order;
    }

    // Why the package ends before `best` as step s: 2 no gain, 3 the step's
    // rate, 4 the package's rate below the requirement; 0 it goes on.
    int StopReason(int s, const StepRow& best) const {
        if (a.UseAllMeasure != 0) return 0;
        // The rate search never goes below 0: a step whose savings over its
        // life do not repay its investment comes out a hair above 0, and is
        // no gain either.
        const bool repays = best.IntRänta != 0 && !(best.kostnad > 0 && best.Lönsamhet * best.Brukstid <= 1.0f);
        if (!repays) return 2;
        if (best.IntRänta < a.LägstaLönsamhetInd) return 3;
        if (PackageRate(s, best) < a.LägstaLönsamhet) return 4;
        return 0;
    }

    // A step the guesses take as made: step s as measure m (0 with s = 0:
    // the reference) with its row as the pass would take it, and the
    // measures whose calculations in its pass failed.
    struct Assumed {
        int s = 0;
        int m = 0;
        StepRow row;
        std::vector<int> failed;
        bool fixed = false;  // a fixed step: only its own measure is placed
    };

    // The marks and rows taking `x` would set (as the pass and Bookkeeping
    // set them), for a guess only: the caller puts the run back.
    void Assume(const Assumed& x) {
        for (int k : x.failed) Kandidat[static_cast<std::size_t>(k)] = 0;
        Row(x.s) = x.row;
        if (x.s == 0) return;
        r.ValdÅtgärd[static_cast<std::size_t>(x.s)] = x.m;
        for (int j = 1; j <= n; ++j)
            if (j == x.m || (!x.fixed && SharesGroup(x.m, j))) Ordning(j) = static_cast<std::int16_t>(x.s);
        StepRow& row = Row(x.s);
        row.BruksTidTot = row.Brukstid;
        row.KostnadI = row.kostnad;
        row.BrukstidI = row.Brukstid;
        row.IntRäntaI = row.IntRänta;
        row.LönsamhetI = row.Lönsamhet;
        PackageTotals(r.steps, x.s);
        if (const int g = M(x.m) ? M(x.m)->EjKombinationsIndex : 0; g != 0)
            for (int j = 1; j <= n; ++j)
                if (M(j) && Ordning(j) == 0 && M(j)->EjKombinationsIndex == g) Ordning(j) = 999;
    }

    // The next pass's requests should the steps `assumed` be made and the
    // best of the candidates of pass s calculated so far (null: not yet)
    // become step s (`fixed`: req is step s's fixed measure, taken as it
    // is); false without one. g.then guesses the pass after, on this guess.
    // Nothing of the run changes: what the guess sets is put back.
    bool GuessOn(const std::vector<Assumed>& assumed, int s, const std::vector<StepRequest>& req, bool fixed,
                 const std::vector<const StepCalculation*>& soFar, bool heatingAllowed, StepGuess& g) {
        if (s >= n || soFar.size() < req.size() || req.empty()) return false;
        const std::vector<std::int16_t> ordning = r.TotalAnalysOrdning, kandidat = Kandidat;
        const std::vector<StepRow> steps = r.steps;
        const std::vector<int> vald = r.ValdÅtgärd;
        struct PutBack {
            Run& run;
            const std::vector<std::int16_t>& ordning;
            const std::vector<std::int16_t>& kandidat;
            const std::vector<StepRow>& steps;
            const std::vector<int>& vald;
            ~PutBack() {
                run.r.TotalAnalysOrdning = ordning;
                run.Kandidat = kandidat;
                run.r.steps = steps;
                run.r.ValdÅtgärd = vald;
            }
        } putBack{*this, ordning, kandidat, steps, vald};
        for (const Assumed& x : assumed) Assume(x);
        Assumed step{s, 0, {}, {}, fixed};
        // The candidates of pass s calculated so far, with their rank keys.
        std::vector<std::pair<int, std::pair<float, float>>> ranked;
        auto usable = [&](std::size_t i) { return soFar[i] && soFar[i]->ok && soFar[i]->allowed; };
        if (fixed) {
            if (!usable(0)) return false;
            step.m = req[0].measure;
            step.row = Capture(s, step.m, *soFar[0]);
        } else {
            Choice ch;
            for (std::size_t i = 0; i < req.size(); ++i)
                if (usable(i)) {
                    StepRow row = Capture(s, req[i].measure, *soFar[i]);
                    Offer(ch, req[i].measure, row);
                    ranked.push_back({req[i].measure, RankKey(row)});
                }
            // A package that would end here has no next pass.
            if (ch.chosen == 0 || StopReason(s, ch.best) != 0) return false;
            step.m = ch.chosen;
            step.row = ch.best;
            for (std::size_t i = 0; i < req.size(); ++i)
                if (soFar[i] && !usable(i)) step.failed.push_back(req[i].measure);
        }
        Assume(step);
        const int at = FixÅtgärd[static_cast<std::size_t>(s) + 1];
        const bool nextFixed = at != 0 && Ordning(at) == 0;
        g.next = nextFixed ? std::vector<StepRequest>{{s, at, Applied(at)}} : PassRequests(s + 1, heatingAllowed);
        g.order = LikeliestFirst(g.next, ranked);
        g.step = s;
        g.base = s - 1;
        g.before.clear();
        for (const Assumed& x : assumed)
            if (x.s > 0) {
                g.base = std::min(g.base, x.s - 1);
                g.before.push_back(Applied(x.m));
            }
        g.measures = Applied(step.m);
        std::vector<Assumed> deeper = assumed;
        deeper.push_back(std::move(step));
        g.then = [this, deeper = std::move(deeper), s, next = g.next, nextFixed, heatingAllowed](
                     const std::vector<const StepCalculation*>& later, StepGuess& after) {
            return GuessOn(deeper, s + 1, next, nextFixed, later, heatingAllowed, after);
        };
        return !g.next.empty();
    }

    // The candidates of the pass that makes step s from step s - 1.
    std::vector<StepRequest> PassRequests(int s, bool heatingAllowed) {
        auto candidate = [&](int k) {
            return M(k) && Kandidat[static_cast<std::size_t>(k)] > 0 && FixPlats[static_cast<std::size_t>(k)] == 0 &&
                   Ordning(k) == 0 && (heatingAllowed || typ(k) != 8);
        };
        // A must group with more than one open member makes its members
        // the pass's only candidates.
        int must = 0;
        for (int k = 1; k < n && must == 0; ++k) {
            if (!candidate(k) || M(k)->SkallGrupp <= 0) continue;
            for (int j = k + 1; j <= n; ++j)
                if (M(j) && M(j)->SkallGrupp == M(k)->SkallGrupp) must = M(k)->SkallGrupp;
        }
        std::vector<StepRequest> req;
        std::vector<bool> tried(256, false);
        for (int k = 1; k <= n; ++k) {
            if (!candidate(k) || (must != 0 && M(k)->SkallGrupp != must)) continue;
            const int g = M(k)->KombinationsIndex;
            if (g > 0 && tried[static_cast<std::size_t>(std::min(g, 255))]) continue;
            if (g > 0) tried[static_cast<std::size_t>(std::min(g, 255))] = true;
            req.push_back({s - 1, k, Applied(k)});
        }
        return req;
    }

    void Execute();
    bool MarkCandidates();
    bool Reference(bool heatingLast, std::vector<StepCalculation>& c);
    bool Passes(bool heatingLast, std::vector<StepCalculation>& c);
    void Package();
};

void Run::Execute() {
    if (!MarkCandidates()) return;

    int heating = 0;
    for (int i = 1; i <= n; ++i)
        if (M(i) && typ(i) == 8) ++heating;
    const bool heatingLast = a.TaVärmeSist == 1 && heating != 0 && heating != n;
    std::vector<StepCalculation> c;
    if (!Reference(heatingLast, c)) return;
    if (!Passes(heatingLast, c)) return;
    Package();
}

// The measures that take part, the groups' position wishes and the fixed
// places; false, with the message, when the analysis cannot run.
bool Run::MarkCandidates() {
    n = std::clamp<int>(a.AntalÅtgärder, 0, TotalAnalysClass::kMaxMeasures);
    if (a.CombinedBuilding && !calc.composed()) {
        // A run on the open project alone would give the wrong building's figures.
        r.message = TextOrDefault(o.text, kComposedNotAvailableText, kComposedNotAvailable);
        return false;
    }
    const std::size_t slots = static_cast<std::size_t>(n) + 1;
    // Every measure takes part: the marks cover the whole list.
    Kandidat.assign(slots, 1);
    FixPlats.assign(slots, 0);
    FixÅtgärd.assign(slots + 1, 0);
    taken.assign(slots, false);
    r.TotalAnalysOrdning.assign(slots, 0);
    a.AntalFixPlatser = 0;
    a.AntalImplementeringar = 0;
    for (int i = 1; i <= n; ++i) {
        if (!M(i)) {
            Kandidat[static_cast<std::size_t>(i)] = 0;
            continue;
        }
        if (!MeasureApplicable(typ(i), M(i)->UnderTyp)) {
            Kandidat[static_cast<std::size_t>(i)] = 0;
            r.notices.push_back(NotImplementedText(i, typ(i), M(i)->UnderTyp, o.text));
        }
    }
    // Position wishes hold for a whole group.
    for (int kind = 0; kind < 2; ++kind)
        for (int i = 1; i <= n; ++i) {
            const TotalAnalysÅtgärdClass* mi = M(i);
            const int g = mi ? (kind == 0 ? mi->KombinationsIndex : mi->SkallGrupp) : 0;
            if (g <= 0 || mi->prioritet <= 0) continue;
            for (int j = 1; j <= n; ++j)
                if (M(j) && (kind == 0 ? M(j)->KombinationsIndex : M(j)->SkallGrupp) == g)
                    a.Åtgärd(j).prioritet = mi->prioritet;
        }
    FixedPositions();
    for (int i = 1; i <= n; ++i) {
        if (!M(i)) continue;
        a.Åtgärd(i).OrdningsPlats = 0;
        if (M(i)->KombinationsIndex > 0 && typ(i) == 8 && a.TaVärmeSist == 1) {
            r.message = TextOrDefault(o.text, 12625,
                                      "Du kan inte ha en uppvärmningsåtgärd i en kombination samtidigt som du har valt att ha "
                                      "uppvärmningsenheterna sist.");
            return false;
        }
    }
    r.AntalSimulations = PlannedSimulations(n);
    a.AntalSimulations = static_cast<std::int16_t>(std::min(r.AntalSimulations, 32767));
    // The record's counts of the run: building simulations per step
    // calculation of a composed building, and the year simulations planned.
    const int combine = o.zoneRuns > 0 ? StepCombineNrOf(o.areaZones, o.timeZones) : 1;
    a.StepCombineNrOf = combine;
    const auto count = [](long long v) { return static_cast<std::int16_t>(std::clamp(v, 0LL, 32767LL)); };
    a.SimuleringsRäknare(0) = count(static_cast<long long>(r.AntalSimulations) * combine);
    a.SimuleringsRäknare(1) = count(r.AntalSimulations);
    a.SimuleringsRäknare(2) = count(combine);
    a.AnalyticTime_1 = 1;
    a.AnalyticTime_2 = static_cast<float>(combine);
    a.AnalyticTime_3 = static_cast<float>(r.AntalSimulations) * static_cast<float>(combine);
    calc.SetUtgångsData();
    return true;
}

// The reference, and the first step's calculations beside it.
bool Run::Reference(bool heatingLast, std::vector<StepCalculation>& c) {
    // The reference, and beside it the first step's calculations: they are
    // made from step 0's building, and only their comparison needs the
    // reference's figures.
    std::vector<StepRequest> firstStep;
    if (n >= 1) {
        const int m = FixÅtgärd[1];
        firstStep = m != 0 && Ordning(m) == 0 ? std::vector<StepRequest>{{0, m, Applied(m)}} : PassRequests(1, !heatingLast);
    }
    {
        // The first step's pass is guessed once the reference and most of
        // its candidates are in, as every pass guesses the next.
        const bool firstFixed = n >= 1 && FixÅtgärd[1] != 0 && Ordning(FixÅtgärd[1]) == 0;
        StepLookahead ahead{firstStep, {}};
        ahead.guess = [&](const std::vector<const StepCalculation*>& soFar, StepGuess& g) {
            if (soFar.size() != 1 + firstStep.size() || !soFar[0] || !soFar[0]->ok) return false;
            // The first pass has no pass before it to order its candidates
            // by: guessed on before all of them are in, its best is as
            // likely as not among those still out.
            if (std::find(soFar.begin(), soFar.end(), nullptr) != soFar.end()) return false;
            const std::vector<Assumed> reference{{0, 0, Capture(0, 0, *soFar[0]), {}, false}};
            const std::vector<StepRequest>& req = firstStep;
            return GuessOn(reference, 1, req, firstFixed, {soFar.begin() + 1, soFar.end()}, !heatingLast, g);
        };
        if (!CalculateAll({{0, 0, {}}}, c, ahead)) return false;
    }
    if (!c[0].ok) {
        r.message = c[0].why.empty() ? TextOrDefault(o.text, 12624, "Byggnaden kunde inte beräknas") : c[0].why;
        return false;
    }
    r.ran = true;
    Row(0) = Capture(0, 0, c[0]);
    r.finals.push_back({0, 0, 0, r.steps[0]});
    return true;
}

// The passes, step by step, with the fixed measures' end placement and,
// when the heating goes last, the second phase.
bool Run::Passes(bool heatingLast, std::vector<StepCalculation>& c) {
    int phase = 1;
    int s = 1;
    for (;;) {
        bool toEnd = false;
        while (s <= n && !toEnd) {
            Row(s);
            r.ValdÅtgärd[static_cast<std::size_t>(s)] = 0;
            if (const int m = FixÅtgärd[static_cast<std::size_t>(s)]; m != 0 && Ordning(m) == 0) {
                if (!FixedStep(s, m)) return false;
                ++s;
                continue;
            }
            const std::vector<StepRequest> req = PassRequests(s, !heatingLast || phase == 2);
            if (req.empty()) break;
            // While the pass's last candidates are calculated, the next pass
            // is begun on the best of those calculated so far.
            StepLookahead ahead;
            ahead.guess = [&, s](const std::vector<const StepCalculation*>& soFar, StepGuess& g) {
                return GuessOn({}, s, req, false, soFar, !heatingLast || phase == 2, g);
            };
            if (!CalculateAll(req, c, ahead)) return false;
            Choice choice;
            for (std::size_t i = 0; i < req.size(); ++i) {
                const int k = req[i].measure;
                if (!Usable(k, c[i])) continue;
                StepRow row = Capture(s, k, c[i]);
                r.candidates.push_back({s, k, 0, row});
                Offer(choice, k, row);
            }
            const int chosen = choice.chosen;
            const StepRow& best = choice.best;
            if (chosen == 0) break;
            if (const int reason = StopReason(s, best); reason != 0) {
                // The rejected step is listed; the package ends before it.
                r.finals.push_back({s, chosen, reason, best});
                toEnd = true;
                break;
            }
            r.ValdÅtgärd[static_cast<std::size_t>(s)] = chosen;
            Row(s) = best;
            valda = s;
            for (int j = 1; j <= n; ++j)
                if (j == chosen || SharesGroup(chosen, j)) Ordning(j) = static_cast<std::int16_t>(s);
            Bookkeeping(s, chosen);
            ++s;
        }
        // End placement: fixed measures the passes did not reach go after the last step.
        bool placed = false;
        for (int i = 1; i <= n && !placed; ++i) {
            const int m = FixÅtgärd[static_cast<std::size_t>(i)];
            if (m == 0 || Ordning(m) != 0 || Kandidat[static_cast<std::size_t>(m)] == 0) continue;
            const int at = valda + 1;
            Row(at);
            if (!FixedStep(at, m)) return false;
            if (Ordning(m) == 0) Ordning(m) = -1;  // could not be calculated: not placed again
            placed = true;
        }
        if (placed) {
            s = n + 1;  // after an end placement only the end placement runs again
            continue;
        }
        if (heatingLast && phase == 1) {
            for (int j = 1; j <= n; ++j)
                if (M(j) && typ(j) != 8 && Ordning(j) == 0) Ordning(j) = 9999;
            phase = 2;
            s = valda + 1;
            continue;
        }
        break;
    }
    return true;
}

// The package of the chosen steps, its savings and its summary line.
void Run::Package() {
    for (std::int16_t& x : r.TotalAnalysOrdning)
        if (x == -1) x = 0;
    // The package.
    const int N = valda;
    r.steps.resize(static_cast<std::size_t>(N) + 1);
    r.ValdÅtgärd.resize(static_cast<std::size_t>(N) + 1);
    a.AntalÅtgärderValda = static_cast<std::int16_t>(N);
    a.AntalImplementeringar = static_cast<std::int16_t>(N);
    const StepRow& first = r.steps[0];
    const StepRow& last = r.steps[static_cast<std::size_t>(N)];
    r.MedelBrukstid = N > 0 ? last.BruksTidTot : 0.0f;
    for (int i = 1; i <= N; ++i) {
        r.TotalInvestering += r.steps[static_cast<std::size_t>(i)].kostnad;
        r.TotalBesparing += r.steps[static_cast<std::size_t>(i)].Besparing[0];
    }
    for (int j = 0; j < kResultKinds; ++j) r.EnergiBesparingPaket[j] = first.EnergiResult[j] - last.EnergiResult[j];
    KindTable& S = r.BesparingPaket;
    S[1] = a.GetPriceOfSaving("El", first.EffektResult[1], last.EffektResult[1], first.EnergiResult[1],
                              last.EnergiResult[1], 0, 0, 0, 0, 0);
    S[2] = a.GetPriceOfSaving("Värme", first.EffektResult[2], last.EffektResult[2], first.EnergiResult[2],
                              last.EnergiResult[2], 0, 1, 1, 1, first.DriftKostnad[2]);
    S[3] = a.GetPriceOfSaving("Kyla", first.EffektResult[3], last.EffektResult[3], first.EnergiResult[3],
                              last.EnergiResult[3], 0, 0, 0, 0, 0);
    S[4] = a.GetPriceOfSaving("El", first.EffektResult[5], last.EffektResult[5], first.EnergiResult[5],
                              last.EnergiResult[5], 0, 0, 0, 0, 0);
    S[0] = S[2] + S[1] + S[3] + S[4];
    a.MedelBrukstid = r.MedelBrukstid;
    a.TotalInvestering = r.TotalInvestering;
    a.TotalBesparing = r.TotalBesparing;
    a.ActualSimulations = static_cast<std::int16_t>(std::min(r.ActualSimulations, 32767));
    r.summary = TextWith(o.text, 12642,
                         "Totalt antal åtgärder %1 Energibesparing = %2 kWh Lönsamhet = %3 kr/kr  Besparing = %4 kkr "
                         "Energi efter = %5 kWh Internränta = %6 % Medelbrukstid = %7 År ",
                         {std::to_string(N), FormatPattern(N > 0 ? last.EnergiBesparingTot[0] : 0.0f, "0"),
                          FormatPattern(N > 0 ? last.LönsamhetTot : 0.0f, "0.000"),
                          FormatPattern(N > 0 ? last.BesparingTot[0] / 1000.0f : 0.0f, "0"),
                          FormatPattern(last.EnergiResult[0], "0"), FormatPattern(N > 0 ? last.IntRäntaTot : 0.0f, "0.00"),
                          FormatPattern(r.MedelBrukstid, "0.00")});
    // A composed building's step calculation runs each of its zone cells.
    const long long years = static_cast<long long>(r.ActualSimulations) * std::max(o.zoneRuns, 1);
    r.progress = TextWith(o.text, 12643, "Genomförd analys: 100%.  Totalt %1st. årssimuleringar ", {std::to_string(years)});
    if (o.zoneRuns > 0)
        r.progress += TextWith(o.text, 19354, "(%1st. byggnadssimuleringar och %2st. zoner)",
                               {std::to_string(r.ActualSimulations), std::to_string(o.zoneRuns)});
}

}  // namespace

AutoAnalysResult AutoAnalys(TotalAnalysClass& a, StepCalculator& calc, const AutoAnalysOptions& o) {
    Run run(a, calc, o);
    run.Execute();
    // A stop keeps the steps taken so far, not the row under work.
    const std::size_t rows = static_cast<std::size_t>(run.valda) + 1;
    if (run.r.ran && run.r.steps.size() > rows) {
        run.r.steps.resize(rows);
        run.r.ValdÅtgärd.resize(rows);
    }
    return std::move(run.r);
}

std::string AutoAnalysText(const TotalAnalysClass& a, const AutoAnalysResult& r, const Texts& texts) {
    auto tr = [&texts](int n, const char* english) { return TextOrDefault(texts, n, english); };
    std::string t = "\n" + tr(12255, "Automatic measures analysis (the project itself is not changed)") + "\n";
    if (!r.ran) {
        t += "  " + tr(12256, "Not run: ") + r.message + "\n";
        return t;
    }
    char b[512];
    // The captions' columns as wide as their figures or themselves.
    const std::pair<int, const char*> heads[] = {{12257, "row"},     {12208, "nr"},     {12258, "energy"},
                                                 {12259, "saved"},   {12212, "saving"}, {12260, "invest"},
                                                 {12261, "package"}, {12214, "life"},   {12216, "rate"},
                                                 {12262, "pkg rate"}};
    const std::size_t figures[] = {32, 3, 10, 10, 10, 9, 10, 5, 8, 8};
    std::vector<std::string> captions;
    std::vector<int> w;
    for (std::size_t k = 0; k < std::size(heads); ++k) {
        captions.push_back(tr(heads[k].first, heads[k].second));
        w.push_back(static_cast<int>(std::max(figures[k], CharCount(captions[k]))));
    }
    // The energy saved beside the energy of the step it is counted from:
    // the difference of the two as printed (that step's row is printed
    // in the steps); the energies each their own rounding.
    auto line = [&](const std::string& label, const std::string& name, const StepRow& x, const StepRow* from,
                    bool package = true) {
        const long long energy = ShownLastDigits(x.EnergiResult[0], 0, kSingleDigits);
        const long long saved = from ? ShownSaving(x.EnergiBesparing[0], from->EnergiResult[0], x.EnergiResult[0])
                                     : ShownLastDigits(x.EnergiBesparing[0], 0, kSingleDigits);
        std::snprintf(b, sizeof b, " %*d  %*lld  %*lld  %*.0f  %*.0f  %*.0f  %*.1f  ", w[1], x.measure, w[2], energy,
                      w[3], saved, w[4], x.Besparing[0], w[5], x.kostnad, w[6], x.KostnadTot, w[7], x.Brukstid);
        // A step without investment has no rate: "–"; nor has one that does not pay back.
        auto rate = [&](float v, int width, bool none = false) {
            char r[40];
            std::snprintf(r, sizeof r, "%.2f", static_cast<double>(v));
            return Padded(none || IsRateWithoutInvestment(v) ? std::string("–") : std::string(r),
                          static_cast<std::size_t>(width), true) + "  ";
        };
        t += "  " + Padded(label, static_cast<std::size_t>(w[0])) + b +
             rate(x.IntRänta, w[8], HasNoOwnRate(x.IntRänta, x.Lönsamhet, x.Brukstid)) +
             rate(x.IntRäntaTot, w[9], !package) + name + "\n";
    };
    const std::string before = tr(12252, "Byggnad före åtgärd");
    auto nameOf = [&](int m) {
        const TotalAnalysÅtgärdClass* x = a.ÅtgärdIfAny(m);
        return m == 0 ? before : x ? ShownMeasureName(x->Namn, texts) : std::string();
    };
    auto head = [&](const std::vector<std::string>& cells) {
        std::string h = "  " + Padded(cells[0], static_cast<std::size_t>(w[0]));
        for (std::size_t k = 1; k < cells.size(); ++k) h += " " + Padded(cells[k], static_cast<std::size_t>(w[k]), true) + " ";
        t += h + "\n";
    };
    t += tr(12263, "Candidates (each on top of the step before):") + "\n";
    head(captions);
    // A candidate and a step are counted from the step before, printed among the steps.
    auto stepBefore = [&r](int step) -> const StepRow* {
        return step >= 1 && step - 1 < static_cast<int>(r.steps.size()) ? &r.steps[static_cast<std::size_t>(step - 1)]
                                                                          : nullptr;
    };
    for (const AnalysisListRow& c : r.candidates)
        line("S" + std::to_string(c.step), nameOf(c.measure), c.row, stepBefore(c.step));
    t += tr(12264, "Steps:") + "\n";
    const std::string yr = "[" + tr(12217, "kr/yr") + "]", years = "[" + tr(12218, "yr") + "]";
    head({captions[0], captions[1], "[kWh]", "[kWh]", yr, "[kr]", "[kr]", years, "[%]", "[%]"});
    for (const AnalysisListRow& f : r.finals)
        // The building before measures and a measure not taken have no package, so no package rate.
        line(f.step == 0 ? std::string("0") : ReasonText(f.step, f.reason, texts), nameOf(f.measure), f.row,
             f.step == 0 ? nullptr : stepBefore(f.step), f.step != 0 && f.reason != 2 && f.reason != 3 && f.reason != 4);
    t += tr(12265, "Result list (tab-separated):") + "\n";
    auto tabbed = [&](const ResultListRow& row) {
        std::string l = " ";
        for (const std::string& c : row) l += "\t" + c;
        t += l + "\n";
    };
    const AnalysisResultList list = ResultListOf(a, r, '.', texts);
    tabbed(ResultListCaptions(texts));
    for (const ResultListRow& row : list.final) tabbed(row);
    // The summary of the last step, as the analysis window's summary line.
    const int n = static_cast<int>(r.steps.size()) - 1;
    const StepRow* last = n >= 0 ? &r.steps.back() : nullptr;
    auto fig = [](float v, const char* pattern) { return FormatPattern(v, pattern, '.'); };
    if (last) {
        t += "  " + tr(12266, "Measures in all ") + std::to_string(std::max(n, 0)) + ", " + tr(12267, "energy saving ") +
             fig(n > 0 ? last->EnergiBesparingTot[0] : 0.0f, "0") + " kWh, " + tr(12215, "profitability") + " " +
             fig(n > 0 ? last->LönsamhetTot : 0.0f, "0.000") + " kr/kr, " + tr(12212, "saving") + " " +
             fig(n > 0 ? last->BesparingTot[0] / 1000.0f : 0.0f, "0") + " kkr, " + tr(12268, "energy after ") +
             fig(last->EnergiResult[0], "0") + " kWh, " + tr(12269, "internal rate ") +
             fig(n > 0 ? last->IntRäntaTot : 0.0f, "0.00") + " %, " + tr(12270, "mean life ") +
             fig(r.MedelBrukstid, "0.00") + " " + tr(12218, "yr") + "\n";
    }
    t += "  " + tr(12271, "Analysis done: ") + std::to_string(r.ActualSimulations) + tr(12272, " year calculations (") +
         std::to_string(r.AntalSimulations) + tr(12273, " planned)") + "\n";
    for (const std::string& x : r.notices) t += "  " + tr(12226, "Notice: ") + x + "\n";
    return t;
}

std::vector<int> SortPackage(AutoAnalysResult& r, TotalAnalysClass& a) {
    const int N = static_cast<int>(r.steps.size()) - 1;
    if (N < 1) return {};
    std::vector<float> lönsamhet;
    for (int i = 1; i <= N; ++i) lönsamhet.push_back(r.steps[static_cast<std::size_t>(i)].Lönsamhet);
    const std::vector<int> order = Sortera(1, lönsamhet);
    const std::vector<StepRow> old = r.steps;
    const std::vector<int> oldMeasure = r.ValdÅtgärd;
    r.ValdÅtgärd.resize(static_cast<std::size_t>(N) + 1, 0);
    std::vector<int> place(static_cast<std::size_t>(N) + 1, 0);  // new place of each old step
    for (int p = 1; p <= N; ++p) {
        const auto k = static_cast<std::size_t>(order[static_cast<std::size_t>(p - 1)]);
        place[k] = p;
        const StepRow& before = r.steps[static_cast<std::size_t>(p - 1)];
        StepRow row = old[k];
        // The building after the step: the one before it less what the step
        // took off in the analysis. Kind 16 names a fuel, no amount.
        for (int j = 0; j < kResultKinds; ++j) {
            if (j == 16) continue;
            row.EnergiResult[j] = before.EnergiResult[j] - row.EnergiBesparing[j];
            row.EffektResult[j] = before.EffektResult[j] - (old[k - 1].EffektResult[j] - old[k].EffektResult[j]);
            row.DriftKostnad[j] = before.DriftKostnad[j] - (old[k - 1].DriftKostnad[j] - old[k].DriftKostnad[j]);
        }
        if (p == N) {
            // The whole package: the building calculated with every measure.
            row.EnergiResult = old[static_cast<std::size_t>(N)].EnergiResult;
            row.EffektResult = old[static_cast<std::size_t>(N)].EffektResult;
            row.DriftKostnad = old[static_cast<std::size_t>(N)].DriftKostnad;
        }
        r.steps[static_cast<std::size_t>(p)] = row;
        r.ValdÅtgärd[static_cast<std::size_t>(p)] = k < oldMeasure.size() ? oldMeasure[k] : 0;
        PackageTotals(r.steps, p);
    }
    for (std::int16_t& x : r.TotalAnalysOrdning)
        if (x >= 1 && x <= N) x = static_cast<std::int16_t>(place[static_cast<std::size_t>(x)]);
    for (int j = 1; j <= std::min<int>(a.AntalÅtgärder, TotalAnalysClass::kMaxMeasures); ++j)
        if (a.ÅtgärdIfAny(j)) {
            std::int16_t& x = a.Åtgärd(j).OrdningsPlats;
            if (x >= 1 && x <= N) x = static_cast<std::int16_t>(place[static_cast<std::size_t>(x)]);
        }
    r.MedelBrukstid = r.steps[static_cast<std::size_t>(N)].BruksTidTot;
    // The final list: the reference, the package as it now stands, then the
    // rows of the measures the run stopped at.
    std::vector<AnalysisListRow> finals;
    for (const AnalysisListRow& f : r.finals)
        if (f.step == 0 && f.measure == 0) finals.push_back(f);
    for (int p = 1; p <= N; ++p)
        finals.push_back({p, r.ValdÅtgärd[static_cast<std::size_t>(p)], 5, r.steps[static_cast<std::size_t>(p)]});
    for (const AnalysisListRow& f : r.finals)
        if (!(f.step == 0 && f.measure == 0) && f.reason != 5) finals.push_back(f);
    r.finals = std::move(finals);
    // Sorted again, the places refer to the run's own steps.
    std::vector<int> runStep(order);
    if (r.PlatsIndex.size() == order.size())
        for (std::size_t p = 0; p < order.size(); ++p)
            runStep[p] = r.PlatsIndex[static_cast<std::size_t>(order[p] - 1)];
    r.PlatsIndex = runStep;
    return order;
}

AutoAnalysResult KeptSteps(const AutoAnalysResult& r, const std::vector<int>& kept) {
    AutoAnalysResult k = r;
    const int N = static_cast<int>(r.steps.size()) - 1;
    k.steps.assign(1, r.steps.empty() ? StepRow{} : r.steps[0]);
    k.ValdÅtgärd.assign(1, 0);
    k.PlatsIndex.clear();
    std::vector<int> place(static_cast<std::size_t>(std::max(N, 0)) + 1, 0);
    for (int s : kept) {
        if (s < 1 || s > N) continue;
        const auto u = static_cast<std::size_t>(s);
        k.steps.push_back(r.steps[u]);
        k.ValdÅtgärd.push_back(u < r.ValdÅtgärd.size() ? r.ValdÅtgärd[u] : 0);
        k.PlatsIndex.push_back(r.PlatsIndex.size() == static_cast<std::size_t>(N) ? r.PlatsIndex[u - 1] : s);
        place[u] = static_cast<int>(k.steps.size()) - 1;
    }
    for (std::int16_t& x : k.TotalAnalysOrdning)
        if (x >= 1 && x <= N) x = static_cast<std::int16_t>(place[static_cast<std::size_t>(x)]);
    k.finals.clear();
    for (const AnalysisListRow& f : r.finals)
        if (f.step == 0 && f.measure == 0) k.finals.push_back(f);
    for (std::size_t p = 1; p < k.steps.size(); ++p)
        k.finals.push_back({static_cast<int>(p), k.ValdÅtgärd[p], 5, k.steps[p]});
    for (const AnalysisListRow& f : r.finals)
        if (!(f.step == 0 && f.measure == 0) && f.reason != 5) k.finals.push_back(f);
    return k;
}

}  // namespace kd7
