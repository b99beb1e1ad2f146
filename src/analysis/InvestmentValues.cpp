#include "analysis/InvestmentValues.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace kd7 {
namespace economy {

namespace {

// More reinvestments than this (a lifetime tiny against the period) are
// summed as a geometric series.
constexpr double kSummedReinvestments = 100000;

// I × Σ (k = 1..n) v^k, v the discount of one lifetime; n a whole number.
double Reinvestments(double I, double v, double n) {
    if (n <= kSummedReinvestments) {
        double sum = 0;
        for (int k = 1; k <= static_cast<int>(n); ++k) sum += I * std::pow(v, static_cast<double>(k));
        return sum;
    }
    if (v == 1.0) return I * n;
    return I * v * (1.0 - std::pow(v, n)) / (1.0 - v);
}

}  // namespace

float InvestmentPresentValue(float N, float I, float L, float R, std::int16_t ResidualFlag, float D) {
    const float d = (R - D) / 100.0f;
    const double base = 1.0 + static_cast<double>(d);
    const double n = N;
    const double inv = I;
    if (base <= 0.0) return I;  // no discount exists at -100 % or below
    if (L > 0.0f) {
        if (N <= 0.0f) return 0.0f;
        const double k = n / static_cast<double>(L) - 1.0;
        if (k <= 0.0) {
            if (ResidualFlag != 1 || L == N) return I;
            return static_cast<float>(inv - ((static_cast<double>(L) - n) / static_cast<double>(L) * inv) /
                                                std::pow(base, n));
        }
        double m = std::trunc(k);
        const bool partial = k > m;
        if (partial) m += 1;
        const double sum = inv + Reinvestments(inv, std::pow(base, -static_cast<double>(L)), m);
        if (partial && ResidualFlag == 1) return static_cast<float>(sum - (m - k) * inv / std::pow(base, n));
        return static_cast<float>(sum);
    }
    const double Lp = -static_cast<double>(L);
    if (N <= 0.0f || Lp <= n || ResidualFlag != 1) return I;
    return static_cast<float>(inv - ((Lp - n) * inv / Lp) / std::pow(base, n));
}

float SavingPresentValue(float N, float B, float R, float G, float D, EqualGrowth equalGrowth) {
    if (N <= 0.0f || R - D <= 0.0f) return B;
    const float d = (R - D) / 100.0f;
    const double n = N;
    const double b = B;
    if (G == 0.0f) {
        const double q = std::pow(1.0 + static_cast<double>(d), -n);
        if (q > 1e50) return kNoPresentValue;
        return static_cast<float>(b * (1.0 - q) / static_cast<double>(d));
    }
    const double v = (1.0 + static_cast<double>(G) / 100.0) / (1.0 + static_cast<double>(d));
    if (std::fabs(v - 1.0) < 1e-8)
        return equalGrowth == EqualGrowth::Marker ? kNoPresentValue : static_cast<float>(b * n);
    return static_cast<float>(b * v * (std::pow(v, n) - 1.0) / (v - 1.0));
}

float RateOfReturn(float I, float B, float N, float L, float P, std::int16_t UseInterest, std::int16_t Reinvest,
                   std::int16_t ResidualFlag, int* passes) {
    const float lifetime = Reinvest != 0 ? L : -L;
    int evaluations = 0;
    // Whether the savings carry the investment at x %: the rate is x or above.
    auto carries = [&](double x) {
        ++evaluations;
        const float xs = static_cast<float>(x);
        const float Vi = InvestmentPresentValue(N, I, lifetime, UseInterest == 1 ? P : xs, ResidualFlag, 0.0f);
        const float Vb = SavingPresentValue(N, B, xs, 0.0f, 0.0f, EqualGrowth::Marker);
        // The savings' formula gave up: x is too high for it.
        if (Vb > 1e19f) return false;
        // No investment (or a negative one) is carried at every rate: it has
        // no rate, not the rate at which the savings fall to a stand-in of
        // 1e-9, nor the first rate tried.
        if (!(Vi > 1e-12f)) return true;
        return Vb >= Vi;
    };
    auto done = [&](float result) {
        if (passes) *passes = evaluations;
        return result;
    };
    // The rate is settled on itself, by halving a bracket: a stop on the
    // present values agreeing to 0.01 % left the rate up to several of its
    // printed hundredths off where they are steep in the rate.
    constexpr double kLowest = 0.000001;  // %: below it the savings never repay
    if (!carries(kLowest)) return done(0.0f);
    // From 1000 % the top doubles while the savings still carry, each time
    // with the old top as the bottom, so a rate far above 1000 % is found
    // (a fixed step of 500 % once the doubling stopped could not reach it).
    double lo = kLowest, hi = 1000.0;
    for (int k = 0; carries(hi); ++k) {
        // No investment to carry (or a negative one): no rate.
        if (k >= 100) return done(kNoRate);
        lo = hi;
        hi *= 2.0;
    }
    const double rate = 100.0 * Halve(lo / 100.0, hi / 100.0, [&](double r) { return !carries(100.0 * r); });
    return done(static_cast<float>(rate));
}

float NuvärdeInvest(float N, float I, float L, float R, std::int16_t ResidualFlag, float D) {
    return InvestmentPresentValue(N, I, L, R, ResidualFlag, D);
}

float NuvärdeBesparing(float N, float B, float R, float G, float D) {
    return SavingPresentValue(N, B, R, G, D, EqualGrowth::Marker);
}

float InternRänta(float I, float B, float N, float L, float P, std::int16_t UseInterest, std::int16_t Reinvest,
                  std::int16_t ResidualFlag, int* passes) {
    return RateOfReturn(I, B, N, L, P, UseInterest, Reinvest, ResidualFlag, passes);
}

}  // namespace economy

namespace profitability {

std::int16_t FLOOR(double x) {
    const double t = std::trunc(x);
    if (!(t >= std::numeric_limits<std::int16_t>::min())) return std::numeric_limits<std::int16_t>::min();
    if (t > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(t);
}

float NuValueInvest(float N, float I, float L, float P, std::int16_t ResidualFlag, float F) {
    return economy::InvestmentPresentValue(N, I, L, P, ResidualFlag, F);
}

float NuValueEnergykost(float N, float B, float P, float G, float F) {
    return economy::SavingPresentValue(N, B, P, G, F, economy::EqualGrowth::Limit);
}

float Itteration_1(float I, float B, float N, float L, float P, std::int16_t UseInterest, std::int16_t Reinvest,
                   std::int16_t ResidualFlag, int* passes) {
    return economy::RateOfReturn(I, B, N, L, P, UseInterest, Reinvest, ResidualFlag, passes);
}

}  // namespace profitability
}  // namespace kd7
