#pragma once
// What a measure is worth in money: the present value of its investment
// over a calculation period (a full reinvestment each time its lifetime runs
// out, less the value left at the end), the present value of its yearly
// saving, and the halving search for the rate at which the two meet.
//
// The simple measures list (`Economical_Module`) and the profitability
// calculator (`TotalAnalysCalcylClass`) each have the three functions under
// their own names; both sets of names are kept here over one
// implementation. They differ only where a saving grows exactly as fast as
// the interest discounts it (see `EqualGrowth`).
//
// Amounts, years and percentages are Single; percentages are whole percent;
// flags are 16-bit and exactly 1 means yes.
#include <cstdint>

namespace kd7 {

// The one halving every rate search of the analyses settles its rate with.
// Rates are printed to 0.01 % (some diagram labels to 0.001 %): a search
// settles the rate itself (as a fraction) far below that, not the present
// value or factor it solves for, whose tolerance leaves the rate several
// printed digits off where that value is steep in the rate.
inline constexpr double kRateSettled = 1e-8;  // bracket width, as a fraction
inline constexpr int kMostHalvings = 200;

// Halving of [lo, hi] until the rate is settled; `above`(r) tells that the
// root lies below r. Every loop ends: the bracket halves a bounded number
// of times. `evaluations`, when given, is raised by one per evaluation.
template <class Above>
double Halve(double lo, double hi, Above above, int* evaluations = nullptr) {
    for (int k = 0; k < kMostHalvings && hi - lo > kRateSettled; ++k) {
        const double r = (lo + hi) / 2;
        if (evaluations) ++*evaluations;
        (above(r) ? hi : lo) = r;
    }
    return (lo + hi) / 2;
}

namespace economy {

// What the present value of a growing saving is when the growth equals the
// discount (the formula divides by zero there).
enum class EqualGrowth {
    Marker,  // 1e20, the "no value" marker of `NuvärdeBesparing`
    Limit,   // N × B, the sum of N savings that keep their value
};

inline constexpr float kNoPresentValue = 1e20f;
inline constexpr float kNoRate = -999.0f;  // the search ended without agreement

// Present value of the investment `I` over `N` years at (R − D) %, with a
// reinvestment at the end of each `L`-year lifetime that ends inside the
// period, and, with ResidualFlag 1, less the discounted share of the last
// lifetime that is left at the end of the period. A negative L is a
// lifetime of −L years without reinvestment. A discount of −100 % or below
// gives the undiscounted investment.
float InvestmentPresentValue(float N, float I, float L, float R, std::int16_t ResidualFlag, float D);
// Present value of a yearly saving `B` over `N` years at (R − D) % that
// grows by G % a year (the first saving G % above B); B when N ≤ 0 or
// R − D ≤ 0; 1e20 where (1 + d)^−N exceeds 1e50.
float SavingPresentValue(float N, float B, float R, float G, float D, EqualGrowth equalGrowth);
// The rate in percent at which `SavingPresentValue` of B equals
// `InvestmentPresentValue` of I (with UseInterest 1 the investment side is
// valued at P instead), settled on the rate itself to far below the 0.001 %
// it is printed to at most: 0 when the savings do not carry the investment
// even at 0.000001 % (they never repay it), -999 when they still carry it
// at 1000 % doubled 100 times (no investment to carry). `passes`, when
// given, receives the evaluations made.
float RateOfReturn(float I, float B, float N, float L, float P, std::int16_t UseInterest, std::int16_t Reinvest,
                   std::int16_t ResidualFlag, int* passes = nullptr);
// Whether a rate of `RateOfReturn` is a rate, not one of its markers (0: the
// savings never repay; -999: nothing to repay), which are shown "–".
inline bool HasRate(float percent) { return percent != 0.0f && percent != kNoRate; }

// `Economical_Module`, the simple measures list's status totals.
float NuvärdeInvest(float N, float I, float L, float R, std::int16_t ResidualFlag, float D);
float NuvärdeBesparing(float N, float B, float R, float G, float D);
float InternRänta(float I, float B, float N, float L, float P, std::int16_t UseInterest, std::int16_t Reinvest,
                  std::int16_t ResidualFlag, int* passes = nullptr);

}  // namespace economy

// The profitability calculator's money functions (`TotalAnalysCalcylClass`).
namespace profitability {

// The whole-number part, cut toward zero (held as a 16-bit integer).
std::int16_t FLOOR(double x);
// The interest is P − F, F the general price change.
float NuValueInvest(float N, float I, float L, float P, std::int16_t ResidualFlag, float F);
float NuValueEnergykost(float N, float B, float P, float G, float F);
float Itteration_1(float I, float B, float N, float L, float P, std::int16_t UseInterest, std::int16_t Reinvest,
                   std::int16_t ResidualFlag, int* passes = nullptr);

}  // namespace profitability
}  // namespace kd7
