#include "analysis/AnalysisResultList.h"

#include "analysis/MeasureRanking.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

const ResultListRow& ResultListCaptions() {
    static const ResultListRow captions = {
        "Nr", "Namn", "Brukstid [år]", "Kostnad [kkr]", "Värme [kWh/år]", "Besparing [kWh/år]", "El [kWh/år]",
        "Besparing [kWh/år]", "Fjärrkyla [kWh/år]", "Besparing [kWh/år]", "Värme [kkr/år]", "Besparing [kkr/år]",
        "El [kkr/år]", "Besparing [kkr/år]", "Fjärrkyla [kkr/år]", "Besparing [kkr/år]",
        "Övriga kostnader [kkr/år]", "Total Besparing [kkr/år]", "Åtgärd Intern ränta [%]",
        "Paket Intern ränta [%]", "Total Besparing [kWh/år]", "Um [W/m²·°C]"};
    return captions;
}

ResultListRow ResultListCaptions(const Texts& texts) {
    ResultListRow c = ResultListCaptions();
    for (std::size_t i = 0; i < c.size(); ++i) c[i] = TextOrDefault(texts, 12230 + static_cast<int>(i), c[i]);
    return c;
}

std::string RowLabel(int i, int reason, const std::string& measure, const Texts& texts) {
    std::string why = reason == 2                  ? TextOrDefault(texts, 12253, "Ingen vinst")
                      : reason == 3 || reason == 4 ? TextOrDefault(texts, 12254, "Internränta är mindre än kravet")
                      : !measure.empty()           ? measure
                                                   : "S" + std::to_string(reason);
    return std::to_string(i) + " - " + why;
}

void StoredSelections::Store(int sel, int position, const ResultListRow& row) {
    if (position < 0) return;
    std::vector<Cell>& v = cells_[sel];
    const std::size_t p = static_cast<std::size_t>(position);
    if (v.size() < p + 2) v.resize(p + 2);
    v[p] = {false, row};
    v[p + 1].marker = true;
}

std::vector<ResultListRow> StoredSelections::Selection(int sel) const {
    std::vector<ResultListRow> out;
    const auto it = cells_.find(sel);
    if (it == cells_.end()) return out;
    for (const Cell& c : it->second) {
        if (c.marker) break;
        out.push_back(c.row);
    }
    return out;
}

bool IsSavingBetween(double saving, double before, double after) {
    const double slack = std::max(0.01, 1e-6 * (std::fabs(before) + std::fabs(after)));
    return std::fabs(before - after - saving) <= slack;
}

long long ShownSaving(float saving, float before, float after, float per) {
    if (IsSavingBetween(saving, before, after))
        return ShownLastDigits(before / per, 0, kSingleDigits) - ShownLastDigits(after / per, 0, kSingleDigits);
    return ShownLastDigits(saving / per, 0, kSingleDigits);
}

namespace {

struct Writer {
    const TotalAnalysClass& a;
    char sign;
    std::string before;  // the reference row's name
    const Texts& texts;  // built-in measure names shown in the chosen language

    std::string F(float v, const char* pattern) const { return FormatPattern(v, pattern, sign); }

    // A saving in whole kWh (or kkr, `per` 1000 kr) beside the figures it
    // is the difference of (see ShownSaving); with no figure before it, its
    // own rounding.
    static long long SavingDigits(float saving, float after, const float* before, float per = 1) {
        if (before) return ShownSaving(saving, *before, after, per);
        return ShownLastDigits(saving / per, 0, kSingleDigits);
    }
    // The package's energy saving beside the energies of this row, counted
    // from the reference's energies printed in the list's first row.
    std::string TotalSaving(float saving, const StepRow& x, const StepRow* ref) const {
        if (ref) {
            static const int kinds[] = {2, 1, 3};
            double before = 0, after = 0;
            long long shown = 0;
            for (int j : kinds) {
                before += ref->EnergiResult[j], after += x.EnergiResult[j];
                shown += ShownLastDigits(ref->EnergiResult[j], 0, kSingleDigits) -
                         ShownLastDigits(x.EnergiResult[j], 0, kSingleDigits);
            }
            if (IsSavingBetween(saving, before, after)) return F(static_cast<float>(shown), "0");
        }
        return F(saving, "0");
    }

    // The money savings of a row in whole kkr: the three carriers' and the
    // other costs, beside the package's saving before this row and with it.
    // Each carrier's is the difference of its printed costs; the package's
    // savings are figures of their own (their own rounding, the JSON's);
    // the other costs, what the package's saving leaves of the carriers',
    // give up or take the digit the rounding lost, so that the saving
    // before, the carriers' less the other costs give the saving with this
    // row as printed.
    struct MoneySavings {
        std::array<long long, 3> carriers{};
        long long other = 0;
    };
    MoneySavings Money(const StepRow& x, float other, float tot, const float* prevTot, const StepRow* from) const {
        static const int kinds[] = {2, 1, 3};
        MoneySavings out;
        std::vector<double> parts;
        double sum = prevTot ? *prevTot : 0.0;
        if (prevTot) {
            parts.push_back(static_cast<double>(ShownLastDigits(*prevTot / 1000.0f, 0, kSingleDigits)));
        }
        for (int k = 0; k < 3; ++k) {
            const int j = kinds[k];
            const float* before = from ? &from->DriftKostnad[j] : nullptr;
            out.carriers[static_cast<std::size_t>(k)] = SavingDigits(x.Besparing[j], x.DriftKostnad[j], before, 1000);
            parts.push_back(static_cast<double>(out.carriers[static_cast<std::size_t>(k)]));
            sum += x.Besparing[j];
        }
        out.other = ShownLastDigits(other / 1000.0f, 0, kSingleDigits);
        sum -= other;
        // Only where the figures make up the package's saving (a kr, far
        // below the half kkr a printed digit is); else each its own rounding.
        if (std::fabs(sum - tot) > 1.0) return out;
        // The other costs are that remainder: the difference of the printed
        // figures, so a remainder of nought may read one kkr where the
        // roundings leave one.
        long long remainder = -ShownLastDigits(tot / 1000.0f, 0, kSingleDigits);
        for (double part : parts) remainder += std::llround(part);
        // A remainder more than a digit from its own figure is no rounding's: keep each its own.
        if (std::llabs(remainder - out.other) > 1) return out;
        out.other = remainder;
        return out;
    }

    // One row: `row` with `label`; `tot` and `energyTot` the package's
    // money and energy saving with this row; the reference has no savings.
    // `from` the building the row's saving is counted from, `ref` the
    // reference the package's is (none when unknown), `prevTot` the
    // package's money saving before this row (none where the row's package
    // is no such sum).
    ResultListRow Row(const std::string& label, const StepRow& x, bool reference, float tot, float energyTot,
                      const StepRow* from = nullptr, const StepRow* ref = nullptr,
                      const float* prevTot = nullptr) const {
        ResultListRow c;
        // The reference has no value in these columns: the unset mark, as a
        // step without investment shows its rates (the reference read "-"
        // beside "–" in the same columns).
        const std::string none = "–";
        const TotalAnalysÅtgärdClass* m = a.ÅtgärdIfAny(x.measure);
        c[0] = label;
        c[1] = reference ? before : m ? ShownMeasureName(m->Namn, texts) : std::string();
        c[2] = reference ? none : F(x.Brukstid, "0.00");
        c[3] = reference ? none : F(x.kostnad / 1000.0f, "0");
        // What the saving in all leaves out of the carriers: the measure's
        // yearly operating cost.
        const float other = x.Besparing[2] + x.Besparing[1] + x.Besparing[3] + x.Besparing[4] - x.Besparing[0];
        const MoneySavings money = Money(x, other, tot, prevTot, from);
        auto whole = [this](long long v) { return F(static_cast<float>(v), "0"); };
        // Heat, electricity and bought cooling with their savings.
        const int kinds[] = {2, 1, 3};
        for (int k = 0; k < 3; ++k) {
            const int j = kinds[k];
            c[static_cast<std::size_t>(4 + 2 * k)] = F(x.EnergiResult[j], "0");
            c[static_cast<std::size_t>(5 + 2 * k)] =
                reference ? none
                          : whole(SavingDigits(x.EnergiBesparing[j], x.EnergiResult[j],
                                               from ? &from->EnergiResult[j] : nullptr));
            c[static_cast<std::size_t>(10 + 2 * k)] = F(x.DriftKostnad[j] / 1000.0f, "0");
            c[static_cast<std::size_t>(11 + 2 * k)] = reference ? none : whole(money.carriers[static_cast<std::size_t>(k)]);
        }
        c[16] = reference ? none : whole(money.other);
        c[17] = reference ? none : F(tot / 1000.0f, "0");
        c[18] = reference ? none
                : IsRateWithoutInvestment(x.IntRänta) || HasNoOwnRate(x.IntRänta, x.Lönsamhet, x.Brukstid) ? "–"
                                                                                           : F(x.IntRänta, "0.00");
        c[19] = reference ? none : IsRateWithoutInvestment(x.IntRäntaTot) ? "–" : F(x.IntRäntaTot, "0.00");
        c[20] = reference ? none : TotalSaving(energyTot, x, ref);
        c[21] = F(x.EnergiResult[17], "0.000");
        return c;
    }

    // The figures of the same row, column for column as `Row` shows them.
    ResultListFigures Figures(const StepRow& x, bool reference, float tot, float energyTot) const {
        ResultListFigures c;
        auto set = [&c, reference](std::size_t i, double v) {
            if (!reference) c[i] = v;
        };
        set(2, x.Brukstid);
        set(3, x.kostnad / 1000.0);
        const int kinds[] = {2, 1, 3};
        for (int k = 0; k < 3; ++k) {
            const int j = kinds[k];
            c[static_cast<std::size_t>(4 + 2 * k)] = x.EnergiResult[j];
            set(static_cast<std::size_t>(5 + 2 * k), x.EnergiBesparing[j]);
            c[static_cast<std::size_t>(10 + 2 * k)] = x.DriftKostnad[j] / 1000.0;
            set(static_cast<std::size_t>(11 + 2 * k), x.Besparing[j] / 1000.0);
        }
        const float other = x.Besparing[2] + x.Besparing[1] + x.Besparing[3] + x.Besparing[4] - x.Besparing[0];
        set(16, other / 1000.0);
        set(17, tot / 1000.0);
        if (!IsRateWithoutInvestment(x.IntRänta) && !HasNoOwnRate(x.IntRänta, x.Lönsamhet, x.Brukstid)) set(18, x.IntRänta);
        if (!IsRateWithoutInvestment(x.IntRäntaTot)) set(19, x.IntRäntaTot);
        set(20, energyTot);
        c[21] = x.EnergiResult[17];
        return c;
    }
};

}  // namespace

AnalysisResultList ResultListOf(const TotalAnalysClass& a, const AutoAnalysResult& r, char decimalSign,
                                const Texts& texts) {
    AnalysisResultList out;
    const Writer w{a, decimalSign, TextOrDefault(texts, 12252, "Byggnad före åtgärd"), texts};
    const StepRow* above = nullptr;  // the final row printed above
    float aboveTot = 0;              // its package's money saving
    int aboveStep = -1;
    static const float kNoSaving = 0;
    for (const AnalysisListRow& f : r.finals) {
        const bool reference = f.step == 0 && f.measure == 0;
        const int reason = reference ? 0 : f.reason;
        // An accepted step carries its package; a stopped one the package it would have made.
        float tot = f.row.BesparingTot[0], etot = f.row.EnergiBesparingTot[0];
        if (f.reason != 5 && f.step > 0 && f.step - 1 < static_cast<int>(r.steps.size())) {
            const StepRow& before = r.steps[static_cast<std::size_t>(f.step - 1)];
            tot = before.BesparingTot[0] + f.row.Besparing[0];
            etot = before.EnergiBesparingTot[0] + f.row.EnergiBesparing[0];
        }
        // The package before this row is the one printed in the row above,
        // or none (0) after the reference.
        const float* prevTot = f.step == 1 ? &kNoSaving : f.step > 1 && aboveStep == f.step - 1 ? &aboveTot : nullptr;
        // Each row under its own measure's name; the reference is the building before.
        const TotalAnalysÅtgärdClass* m = reference ? nullptr : a.ÅtgärdIfAny(f.measure);
        const std::string name = reference ? w.before : m ? ShownMeasureName(m->Namn, texts) : std::string();
        const StepRow* ref = r.finals.front().step == 0 && r.finals.front().measure == 0 ? &r.finals.front().row : nullptr;
        out.final.push_back(
            w.Row(RowLabel(f.step, reason, name, texts), f.row, reference, tot, etot, above, ref, prevTot));
        above = &f.row;
        aboveTot = tot;
        aboveStep = f.step;
        out.finalFigures.push_back(w.Figures(f.row, reference, tot, etot));
    }
    int lastPass = 0;
    for (const AnalysisListRow& c : r.candidates) {
        float tot = c.row.Besparing[0], etot = c.row.EnergiBesparing[0];
        const float* prevTot = c.step == 1 ? &kNoSaving : nullptr;
        if (c.step - 1 < static_cast<int>(r.steps.size()) && c.step > 1) {
            const StepRow& before = r.steps[static_cast<std::size_t>(c.step - 1)];
            tot += before.BesparingTot[0];
            etot += before.EnergiBesparingTot[0];
            prevTot = &before.BesparingTot[0];
        }
        // The candidate's own number and the step it was tried for.
        // Tried on the building of the step before, the final row of that step.
        const StepRow* from = c.step >= 1 && c.step - 1 < static_cast<int>(r.steps.size())
                                  ? &r.steps[static_cast<std::size_t>(c.step - 1)]
                                  : nullptr;
        const ResultListRow row = w.Row(std::to_string(c.measure) + " - S" + std::to_string(c.step), c.row, false,
                                        tot, etot, from, r.steps.empty() ? nullptr : &r.steps.front(), prevTot);
        out.stored.Store(c.measure, c.step - 1, row);
        if (c.step != lastPass) out.candidates.clear();
        lastPass = c.step;
        out.candidates.push_back(row);
    }
    out.summary = r.summary;
    return out;
}

}  // namespace kd7
