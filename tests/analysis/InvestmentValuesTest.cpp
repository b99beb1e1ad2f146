// The present values of a measure's investment and saving and the rate at
// which they meet, under both sets of names, against hand calculations.
#include "analysis/InvestmentValues.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using economy::InternRänta;
using economy::NuvärdeBesparing;
using economy::NuvärdeInvest;
using profitability::FLOOR;
using profitability::Itteration_1;
using profitability::NuValueEnergykost;
using profitability::NuValueInvest;

TEST(InvestmentPresentValue, TableUnderBothNames) {
    struct Case {
        const char* what;
        float N, I, L, R;
        std::int16_t residual;
        float D, expected;
    } const cases[] = {
        {"30 years, lifetime 10: reinvested at 10 and 20", 30, 100, 10, 0, 0, 0, 300},
        {"the same with the residual flag (nothing is left at 30)", 30, 100, 10, 0, 1, 0, 300},
        {"5 of 10 years with residual: half is left", 5, 100, 10, 0, 1, 0, 50},
        {"5 of 10 years without residual", 5, 100, 10, 0, 0, 0, 100},
        {"25 years: two reinvestments, half of the last left", 25, 100, 10, 0, 1, 0, 250},
        {"25 years without residual", 25, 100, 10, 0, 0, 0, 300},
        {"no reinvestment, lifetime 10, 30 years", 30, 100, -10, 0, 1, 0, 100},
        {"no reinvestment, 5 of 10 years with residual", 5, 100, -10, 0, 1, 0, 50},
        {"a lifetime of 0", 5, 100, 0, 10, 1, 0, 100},
        {"no period", 0, 100, 10, 10, 1, 0, 0},
        {"period equal to the lifetime", 10, 100, 10, 10, 1, 0, 100},
        // At 10 %: 100 + 100 / 1.1^10 + 100 / 1.1^20 = 100 + 38.554 + 14.864.
        {"30 years at 10 %", 30, 100, 10, 10, 0, 0, 153.418f},
        // The interest less the deduction: 12 − 2 = 10 %.
        {"30 years at 12 % less 2 %", 30, 100, 10, 12, 0, 2, 153.418f},
        // 5 of 10 years at 10 %: 100 − 50 / 1.1^5 = 100 − 31.046.
        {"residual discounted over the period", 5, 100, 10, 10, 1, 0, 68.954f},
        // 25 years at 10 %: 153.418 − 0.5 × 100 / 1.1^25 = 153.418 − 4.615.
        {"25 years at 10 % with residual", 25, 100, 10, 10, 1, 0, 148.804f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NuvärdeInvest(c.N, c.I, c.L, c.R, c.residual, c.D), c.expected, 1e-3) << c.what;
        EXPECT_NEAR(NuValueInvest(c.N, c.I, c.L, c.R, c.residual, c.D), c.expected, 1e-3) << c.what;
    }
}

// An interest of -100 % or below has no discount at all: the investment is
// worth itself, never a division by zero.
TEST(InvestmentPresentValue, NoDiscountAtMinus100PercentGivesTheInvestment) {
    EXPECT_EQ(NuvärdeInvest(30, 100, 10, -100, 0, 0), 100.0f);
    EXPECT_EQ(NuvärdeInvest(5, 100, 10, 0, 1, 100), 100.0f);
    EXPECT_EQ(NuvärdeInvest(5, 100, -10, -150, 1, 0), 100.0f);
}

// A lifetime tiny against the period: millions of reinvestments, summed as
// a series instead of one by one. Without interest each costs I again.
TEST(InvestmentPresentValue, ManyReinvestments) {
    EXPECT_NEAR(NuvärdeInvest(10, 1, 0.0001f, 0, 0, 0), 1 + 10 / 0.0001f, 2);
    EXPECT_NEAR(NuvärdeInvest(10, 1, 1e-6f, 0, 0, 0), 1e7, 1e7 * 1e-5);
    // At 10 %: I × Σ 1.1^−k·L over 10 / L lifetimes ≈ I / (L · ln 1.1) × (1 − 1.1^−10).
    const double L = 1e-6;
    const double expected = 1 + (1 - std::pow(1.1, -10.0)) / (L * std::log(1.1));
    EXPECT_NEAR(NuvärdeInvest(10, 1, static_cast<float>(L), 10, 0, 0), expected, expected * 1e-3);
}

// Where the two entry points part: a saving that grows exactly as fast as
// the interest discounts it. The simple measures list marks it with 1e20
// (its search then lowers the rate), the profitability calculator values it
// as N savings that keep their value.
TEST(SavingPresentValue, TableUnderBothNamesAndWhereTheyDiffer) {
    struct Case {
        const char* what;
        float N, B, R, G, D;
        float besparing, energykost;
    } const cases[] = {
        // 100 × (1 − 1.1^−10) / 0.1 = 614.457.
        {"10 years at 10 %", 10, 100, 10, 0, 0, 614.457f, 614.457f},
        {"10 years at 12 % less 2 %", 10, 100, 12, 0, 2, 614.457f, 614.457f},
        {"interest equal to the deduction: B, not N × B", 10, 100, 5, 0, 5, 100, 100},
        {"no real interest", 10, 100, 3, 0, 5, 100, 100},
        {"no period", 0, 100, 10, 0, 0, 100, 100},
        // v = 1.05 / 1.1: 100 × v × (v^2 − 1) / (v − 1) = 100 × (v + v²) = 186.57.
        {"a saving growing 5 % a year, 2 years at 10 %", 2, 100, 10, 5, 0, 186.570f, 186.570f},
        {"growth equal to the interest", 10, 100, 10, 10, 0, 1e20f, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(NuvärdeBesparing(c.N, c.B, c.R, c.G, c.D), c.besparing, 1e-3 * std::fabs(c.besparing))
            << c.what;
        EXPECT_NEAR(NuValueEnergykost(c.N, c.B, c.R, c.G, c.D), c.energykost, 1e-3 * std::fabs(c.energykost))
            << c.what;
    }
}

TEST(FLOOR, CutsTowardZero) {
    EXPECT_EQ(FLOOR(3.0), 3);
    EXPECT_EQ(FLOOR(3.2), 3);
    EXPECT_EQ(FLOOR(2.7), 2);
    EXPECT_EQ(FLOOR(-3.2), -3);
    EXPECT_EQ(FLOOR(-2.7), -2);
    EXPECT_EQ(FLOOR(0), 0);
    EXPECT_EQ(FLOOR(1e9), 32767);
}

// The present value of N savings of B at x %, independent of the code.
double Annuity(double B, double x, double N) { return B * (1.0 - std::pow(1.0 + x / 100.0, -N)) / (x / 100.0); }

TEST(RateOfReturn, OneHundredAYearForTwentyYearsAgainstOneThousand) {
    // The internal rate of return of 100 a year for 20 years against 1000
    // is 7.7547 % (bisection of the annuity factor 10).
    int passes = 0;
    const float rate = Itteration_1(1000, 100, 20, 20, 0, 0, 1, 0, &passes);
    EXPECT_NEAR(rate, 7.75469f, 0.00001f);
    EXPECT_LE(passes, 101);
    // At the returned rate the savings carry the investment to far better
    // than the old stop tolerance of 0.01 %.
    EXPECT_LT(std::fabs(Annuity(100, rate, 20) - 1000) / 1000, 1e-6);
    EXPECT_EQ(InternRänta(1000, 100, 20, 20, 0, 0, 1, 0), rate);
}

TEST(RateOfReturn, AgreesWithTheSavingsValueAcrossMeasures) {
    struct Case {
        float I, B, N, L;
    } const cases[] = {{1000, 100, 20, 20}, {5000, 800, 15, 15}, {200, 50, 10, 10},
                       {100, 1500, 10, 10},  // 1500 %: x doubles to 2000 % first
                       {1000, 60, 30, 30}};
    for (const Case& c : cases) {
        int passes = 0;
        const float rate = InternRänta(c.I, c.B, c.N, c.L, 0, 0, 1, 0, &passes);
        ASSERT_GT(rate, 0) << c.I << " " << c.B;
        EXPECT_LT(std::fabs(Annuity(c.B, rate, c.N) - c.I) / c.I, 1e-4) << c.I << " " << c.B;
        EXPECT_LE(passes, 101);
    }
    EXPECT_GT(InternRänta(100, 1500, 10, 10, 0, 0, 1, 0), 1000);
}

// A measure that repays at 10 000 % (10 savings of 10 000 against 100) gets
// that rate: the top doubles from 1000 % with the old top as the bottom.
// (A fixed step of 500 % after the last doubling reached only 500 % either
// side of it and ended with the marker.) Only a measure with nothing to
// repay still carries at every rate and ends with the marker.
TEST(RateOfReturn, RatesFarAboveTheFirstTopAreFoundAndNothingToRepayEndsWithTheMarker) {
    int passes = 0;
    EXPECT_NEAR(InternRänta(100, 10000, 10, 10, 0, 0, 1, 0, &passes), 10000.0f, 0.01f);
    EXPECT_LE(passes, 101);
    EXPECT_EQ(InternRänta(0, 100, 10, 10, 0, 0, 1, 0, &passes), -999.0f);
    EXPECT_LE(passes, 102);
    EXPECT_EQ(InternRänta(-100, 100, 10, 10, 0, 0, 1, 0), -999.0f);
}

TEST(RateOfReturn, MarkersWhenThereIsNoRate) {
    // 10 a year for 10 years never repays 1000: the rate falls below
    // 0.000001 % and the answer is 0.
    int passes = 0;
    EXPECT_EQ(InternRänta(1000, 10, 10, 10, 0, 0, 1, 0, &passes), 0.0f);
    EXPECT_LE(passes, 101);
    EXPECT_EQ(Itteration_1(1000, 10, 10, 10, 0, 0, 1, 0), 0.0f);
    // 10 savings of 1000 at 1000 % are worth (1 − 11^−10) × 100: the first
    // top is the rate itself.
    const float I = static_cast<float>(Annuity(1000, 1000, 10));
    EXPECT_NEAR(InternRänta(I, 1000, 10, 10, 0, 0, 1, 0, &passes), 1000.0f, 0.001f);
}

// With the investment valued at a fixed 5 %, only the savings side moves:
// reinvested at 10 and 20 years, the investment is worth
// 1000 × (1 + 1.05^−10 + 1.05^−20) = 1990.83, and 300 a year for 30 years
// meets it where the 30-year annuity factor is 6.636.
TEST(RateOfReturn, FixedInterestOnTheInvestmentSide) {
    const double investment = 1000 * (1 + std::pow(1.05, -10) + std::pow(1.05, -20));
    const float rate = InternRänta(1000, 300, 30, 10, 5, 1, 1, 0);
    EXPECT_LT(std::fabs(Annuity(300, rate, 30) - investment) / investment, 1e-4);
    // Without reinvestment the investment is its own 1000.
    const float single = InternRänta(1000, 300, 30, 10, 5, 1, 0, 0);
    EXPECT_LT(std::fabs(Annuity(300, single, 30) - 1000) / 1000, 1e-4);
}

}  // namespace
}  // namespace kd7
