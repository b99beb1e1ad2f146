#include "analysis/MeasureRanking.h"

#include "analysis/InvestmentValues.h"

#include "model/analysis/TotalAnalysAtgardClass.h"
#include "base/FormatPattern.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// r / (1 − (1 + r)^−n), the yearly repayment of 1 over n years at rate r.
double Annuity(double r, double n) { return r / (1 - std::pow(1 + r, -n)); }

// The package's present value per krona of yearly saving at rate r.
double PackageFactor(double r, const std::vector<PackageStep>& steps, double S) {
    double sum = 0;
    for (const PackageStep& s : steps) {
        const double n = s.Brukstid;
        const double f = std::fabs(r) < 1e-12 ? n : (1 - std::pow(1 + r, -n)) / r;
        sum += f * static_cast<double>(s.Besparing);
    }
    return sum / S;
}

}  // namespace

float GetRent(float F, float n) {
    // No life, no rate (the annuity of 0 years has no value to search).
    if (!(F > 0.005f) || !(n > 0)) return 0;
    const double f = F, years = n;
    // The annuity rises with the rate from 1/n at 0; a profitability at or
    // below 1/n never repays the investment: no positive rate.
    if (!(f * years > 1)) return 0;
    // The annuity exceeds the rate itself, so the rate lies below F. The
    // bracket has no fixed top, so a profitability above 40 gets its own
    // rate, not the top of a fixed range; a profitability of exactly 1 gets
    // its rate (96.6 % over 5 years), not a round 100.
    return static_cast<float>(100 * Halve(0, f, [&](double r) { return Annuity(r, years) > f; }));
}

float CalculateRent_Acc_TV(const std::vector<PackageStep>& steps) {
    float S = 0, SN = 0;
    double C = 0;
    for (const PackageStep& s : steps) {
        // A step without a life has no rate (its sums would divide by zero).
        if (!(s.Brukstid > 0)) return kNoRate;
        S += s.Besparing;
        C += s.kostnad;
        SN += s.Besparing * s.Brukstid;
    }
    if (!(S > 0)) return kNoRate;
    const float N = SN / S, P = static_cast<float>(C / S);
    if (std::fabs(N) < 1e-22f || N < 0.001f) return kNoRate;
    if (std::fabs(P) < 0.001f) return kNoInvestment;
    // The factor falls as the rate rises (each step's present value does).
    const double s = S, p = P;
    auto above = [&](double r) { return PackageFactor(r, steps, s) < p; };
    if (P > PackageFactor(-1e-6, steps, s)) {
        // Does not repay: the factor grows as the rate falls towards -100 %.
        const double lo = -0.9999, hi = -1e-6;
        if (PackageFactor(lo, steps, s) < p) return kNoRate;
        return static_cast<float>(100 * Halve(lo, hi, above));
    }
    // Repays: the first decade down from 1000 (fractions) whose factor
    // reaches P, then halving between it and the decade above.
    double top = 1e4;
    while (top > 1e-8 && above(top / 10)) top /= 10;
    if (!above(top)) return static_cast<float>(100 * top);
    return static_cast<float>(100 * Halve(top / 10, top, above));
}

std::vector<int> Sortera(int flag, const std::vector<float>& lönsamhet) {
    const int n = static_cast<int>(lönsamhet.size());
    std::vector<int> plats(static_cast<std::size_t>(n));
    if (flag == 0) {
        for (int p = 1; p <= n; ++p) plats[static_cast<std::size_t>(p - 1)] = p;
        return plats;
    }
    std::vector<bool> placed(static_cast<std::size_t>(n), false);
    for (int p = 1; p <= n; ++p) {
        // Every step is placed once: one at or below the search's start comes
        // after the others, in step order.
        int best = 0;
        float value = -1e14f;
        for (int j = 1; j <= n; ++j) {
            const auto jj = static_cast<std::size_t>(j - 1);
            if (placed[jj]) continue;
            if (best == 0 || lönsamhet[jj] > value) best = j, value = lönsamhet[jj];
        }
        placed[static_cast<std::size_t>(best - 1)] = true;
        plats[static_cast<std::size_t>(p - 1)] = best;
    }
    return plats;
}

float CalcArea(int kind, const MeasureBuilding& b, const TotalAnalysÅtgärdClass* m, std::string* notice) {
    float W = 0, Wi = 0;
    for (int d = 0; d < 4; ++d) {
        W += b.Wall[d];
        Wi += b.Window[d];
    }
    switch (kind) {
    case 0: return 0;
    case 1: return b.Totalyta;
    case 2: return W - Wi;
    default: break;
    }
    if (kind >= 3 && kind <= 10) {
        TotalAnalysÅtgärdClass own;
        if (m) own.CopyOf(*m);
        return own.NormAreaI(kind, b);
    }
    if (notice) *notice = "This is jet still tio come!";
    return 0;
}

std::string TidVisning(std::int32_t s, const Texts& texts) {
    if (s <= 59) return TextWith(texts, 19350, "%1sek ", {std::to_string(s)});
    std::int32_t m = s / 60;
    const std::int32_t r = s - 60 * m;
    if (m <= 59) return TextWith(texts, 19351, "%1min %2sek ", {std::to_string(m), std::to_string(r)});
    const std::int32_t h = m / 60;
    m -= 60 * h;
    return TextWith(texts, 19352, "%1tim %2min ", {std::to_string(h), std::to_string(m)});
}

std::string InfoOfAnalyticText(AnalyticProgress& a, float progress, int n, std::int32_t elapsed, const Texts& texts) {
    float p = static_cast<float>(n) * a.StepWidthSAA + progress;
    if (p > 1) p = 1;
    if (p < 0) p = 0;
    if (p > 0.001f) {
        // Seconds as a Long: an estimate beyond it stays at its largest.
        auto seconds = [](double s) {
            return static_cast<std::int32_t>(std::clamp(std::nearbyint(s), -2147483648.0, 2147483647.0));
        };
        a.AnalysTidTotal = seconds(0.25 * elapsed / p + 0.75 * a.AnalysTidTotal);
        a.AnalysTidKvar = seconds((1 - p) * static_cast<double>(a.AnalysTidTotal));
    }
    std::string t = TextWith(texts, 19353,
                             "Genomförd analys = %1%.  Totalt tid = %2 Kvarvarande tid = %3%4 årssimuleringar klara "
                             "av totalt %5st. ",
                             {FormatPattern(p * 100, "0"), TidVisning(a.AnalysTidTotal, texts),
                              TidVisning(a.AnalysTidKvar, texts), std::to_string(a.ActualSimulations + n),
                              std::to_string(a.SimuleringsRäknare[0])});
    if (a.CombinedBuilding)
        t += TextWith(texts, 19354, "(%1st. byggnadssimuleringar och %2st. zoner)",
                      {std::to_string(a.SimuleringsRäknare[1]), std::to_string(a.SimuleringsRäknare[2])});
    return t;
}

}  // namespace kd7
