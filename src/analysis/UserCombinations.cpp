/*
 * Builds a package of measures greedily. Analys calculates the reference building, then each
 * applicable measure alone, and then repeatedly saves the best row's measure into the base step
 * and calculates the remaining measures on top of it. Three measures thus give 3 + 2 + 1 = 6 rows.
 * The calculator carries the saved steps between stages, so the reference must come first and each
 * later stage needs the base step saved just before it. UserCombinationText only formats the
 * result and calculates nothing.
 */
#include "analysis/UserCombinations.h"

#include "analysis/MeasureApply.h"
#include "analysis/MeasureRanking.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

UserCombinationResult Analys(TotalAnalysClass& a, StepCalculator& calc, const AutoAnalysOptions& o) {
    UserCombinationResult r;
    if (a.CombinedBuilding && !calc.composed()) {
        r.message = TextOrDefault(o.text, kComposedNotAvailableText, kComposedNotAvailable);
        return r;
    }
    const int n = std::clamp<int>(a.AntalÅtgärder, 0, TotalAnalysClass::kMaxMeasures);
    std::vector<int> measures;
    // Numbers with no measure behind them and kinds that cannot be applied are left out, so a
    // position in `measures` can differ from the measure number stored there.
    for (int m = 1; m <= n; ++m) {
        const TotalAnalysÅtgärdClass* x = a.ÅtgärdIfAny(m);
        if (!x) continue;
        if (!MeasureApplicable(x->typ, x->UnderTyp)) continue;
        measures.push_back(m);
    }
    calc.SetUtgångsData();
    // Step 0, measure 0 and an empty list ask for the building without measures. Without this
    // result there is nothing to save against, so a failure or a stop leaves `ran` false and
    // returns just the message.
    std::vector<StepCalculation> c = calc.Calculate({{0, 0, {}}});
    if (calc.stopped() || c.empty() || !c[0].ok) {
        r.stopped = calc.stopped();
        r.message =
            c.empty() || c[0].why.empty() ? TextOrDefault(o.text, 12624, "Byggnaden kunde inte beräknas") : c[0].why;
        return r;
    }
    // The solar measures are sized by the reference as calculated here.
    const MeasureBuilding building = WithSizingFigures(o.building, c[0].energies);
    // The context holds a pointer to `building`, which must outlive the stages. It is sized before
    // the first stage because the stages reuse `c` for their own results.
    const StepContext ctx{&building, o.Totalyta, nullptr, nullptr};
    SetStepEconomy(a, 0, r.reference, r.reference, c[0].energies, {}, ctx);
    r.ran = true;
    float basKostnad = 0;
    // Indexed by the measure number itself, which starts at 1, hence n + 1 places.
    std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
    const std::string prefix = "Kombination ";
    std::string label = prefix;
    // One stage: every open measure on top of step `base`; false on a stop.
    auto stage = [&](int base, bool first) {
        std::vector<StepRequest> req;
        for (int m : measures)
            if (!taken[static_cast<std::size_t>(m)]) req.push_back({base, m, {m}});
        if (req.empty()) return true;
        // The answers are read by position: c[i] belongs to req[i].
        c = calc.Calculate(req);
        if (calc.stopped()) {
            r.stopped = true;
            return false;
        }
        for (std::size_t i = 0; i < req.size(); ++i) {
            const int m = req[i].measure;
            CombinationRow row;
            row.measure = m;
            row.Beskrivning = first ? a.Åtgärd(m).Namn : label + std::to_string(m);
            row.NollStällning = !first && i == 0;
            if (!first) row.combined = label.substr(prefix.size()) + std::to_string(m);
            row.row.measure = m;
            StepInvestment inv = StepInvestmentOf(a, m, building);
            // Profitability is judged on the whole package: with measures of 100 and 40 kr already
            // taken, a new one of 60 kr gives a row cost of 200 kr.
            inv.kostnad += basKostnad;
            if (c[i].ok) {
                // Savings against the building before the analysis.
                SetStepEconomy(a, 1, row.row, r.reference, c[i].energies, inv, ctx, !c[i].allowed);
                row.row.Lönsamhet = ProfitabilityOf(row.row.Besparing[0], row.row.kostnad);
            } else {
                // One message is kept, so a later failing row replaces the text of an earlier one.
                r.message = TextWith(o.text, 12621, "Åtgärd nr %1: %2", {std::to_string(m), c[i].why});
                row.row.Lönsamhet = -1e20f;  // never the best of its stage
            }
            r.rows.push_back(row);
        }
        return true;
    };
    if (!stage(0, true)) return r;
    std::size_t first = 0, last = r.rows.size();
    // Each round turns the best row of [first, last) into the new base. The last measure left
    // needs no round of its own, as its row already is the full package, so `taken` ends one short
    // of `measures`.
    for (int s = 2; s <= static_cast<int>(measures.size()); ++s) {
        std::size_t best = first;
        for (std::size_t i = first + 1; i < last; ++i)
            if (r.rows[i].row.Lönsamhet > r.rows[best].row.Lönsamhet) best = i;
        const int b = r.rows[best].measure;
        taken[static_cast<std::size_t>(b)] = true;
        r.taken.push_back(b);
        // Must come before the next stage, which names step s - 1 as its base. In the first round,
        // s = 2, step 1 is saved from step 0 and the chosen measure.
        calc.SaveÅtgärdadByggnad(s - 1, s - 2, b, {b});
        label += std::to_string(b) + " ,";
        basKostnad += StepInvestmentOf(a, b, building).kostnad;
        // A stop keeps the rows of the finished stages but leaves before the totals, which stay at
        // 0.
        if (!stage(s - 1, false)) return r;
        first = last;
        last = r.rows.size();
    }
    // Life is weighted by cost: 10000 kr for 10 years and 30000 kr for 30 years give 1000000 /
    // 40000 = 25 years.
    double life = 0;
    // The first stage holds each measure alone, in measure order.
    for (std::size_t i = 0; i < measures.size(); ++i) {
        const int m = measures[i];
        r.TotalBesparing += r.rows[i].row.Besparing[0];
        const StepInvestment inv = StepInvestmentOf(a, m, building);
        r.TotalInvestering += inv.kostnad;
        life += static_cast<double>(inv.kostnad) * inv.Brukstid;
    }
    // No investment in all: no mean life to weigh.
    r.MedelBrukstid = r.TotalInvestering != 0 ? static_cast<float>(life / r.TotalInvestering) : 0.0f;
    return r;
}

std::string UserCombinationText(const UserCombinationResult& r, const Texts& texts) {
    auto tr = [&texts](int n, const char* english) { return TextOrDefault(texts, n, english); };
    std::string t = "\n" + tr(12274, "User combinations (the project itself is not changed)") + "\n";
    if (!r.ran) return t + "  " + tr(12256, "Not run: ") + r.message + "\n";
    const std::pair<int, const char*> heads[] = {{12257, "row"},    {12258, "energy"}, {12259, "saved"},
                                                 {12212, "saving"}, {12260, "invest"}, {12215, "profitability"}};
    const std::size_t figures[] = {4, 10, 10, 10, 10, 12};
    std::vector<int> w;
    std::string h = " ";
    // A column is as wide as the larger of its figure width and its heading, so a long translated
    // heading widens the column instead of shifting the rows.
    for (std::size_t k = 0; k < std::size(heads); ++k) {
        const std::string c = tr(heads[k].first, heads[k].second);
        w.push_back(static_cast<int>(std::max(figures[k], CharCount(c))));
        h += " " + Padded(c, static_cast<std::size_t>(w[k]), true) + " ";
    }
    t += h + tr(12275, "combination") + "\n";
    char b[400];
    // Each `*` takes an int argument ahead of the value, which is why `w` holds int. The reference
    // is row 0, with dashes in place of savings and cost.
    std::snprintf(b, sizeof b, "  %*d  %*.0f  %*s  %*s  %*s  %*s  ", w[0], 0, w[1], r.reference.EnergiResult[0], w[2], "-",
                  w[3], "-", w[4], "-", w[5], "-");
    t += b + tr(12252, "Byggnad före åtgärd") + "\n";
    for (std::size_t i = 0; i < r.rows.size(); ++i) {
        const CombinationRow& x = r.rows[i];
        std::snprintf(b, sizeof b, "  %*zu  %*.0f  %*.0f  %*.0f  %*.0f  %*.4f  ", w[0], i + 1, w[1], x.row.EnergiResult[0],
                      w[2], x.row.EnergiBesparing[0], w[3], x.row.Besparing[0], w[4], x.row.kostnad, w[5],
                      x.row.Lönsamhet);
        // Combined rows are worded anew from the measure numbers, so they follow the language of
        // `texts`. `combined` is empty in the first stage, where the measure's name is shown.
        t += b + (!x.combined.empty() ? TextWith(texts, 18253, "Kombination %1", {x.combined})
                             : ShownMeasureName(x.Beskrivning, texts)) + "\n";
    }
    std::snprintf(b, sizeof b, "%.0f", r.TotalBesparing);
    t += "  " + tr(12276, "Saving of the measures alone ") + b + tr(12277, " kr a year, investment ");
    std::snprintf(b, sizeof b, "%.0f", r.TotalInvestering);
    t += b + tr(12278, " kr, mean life ");
    std::snprintf(b, sizeof b, "%.2f", r.MedelBrukstid);
    t += b + tr(12279, " years") + "\n";
    if (r.stopped) t += "  " + tr(12280, "Stopped: the rows so far") + "\n";
    if (!r.message.empty()) t += "  " + tr(12226, "Notice: ") + r.message + "\n";
    return t;
}

}  // namespace kd7
