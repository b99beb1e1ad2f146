// The rate searches of the simple measures list and the profitability
// calculator print a rate whose equation changes sign within half its last
// printed digit: the savings carry the investment half a digit below the
// printed rate and no longer carry it half a digit above. The equation is
// evaluated here by hand, in long double; the expected figures are roots
// worked out beforehand by halving in 30 digits. Each case below is one the
// old stop on the present values (agreement to 0.01 %) printed a digit or
// more off, or one that checks a different investment side.
#include "analysis/InvestmentValues.h"
#include "analysis/RateSearches.h"
#include "base/FormatPattern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using profitability::MeasureMoney;

using Equation = std::function<long double(long double percent)>;  // savings − investment

long double Savings(long double B, long double percent, long double N) {
    const long double r = percent / 100;
    return B * (1 - std::pow(1 + r, -N)) / r;
}

// The printed figure, and the equation's sign on either side of it by half
// its last digit.
void ExpectSettled(float rate, const char* pattern, int decimals, const std::string& printed,
                   const Equation& g, const std::string& what) {
    EXPECT_EQ(FormatPattern(rate, pattern), printed) << what << " gives " << rate;
    const long double shown = std::stold(printed), half = 0.5L * std::pow(10.0L, -decimals);
    EXPECT_GT(g(shown - half), 0) << what << ": the savings must carry it half a digit below " << printed;
    EXPECT_LT(g(shown + half), 0) << what << ": the savings must fall short half a digit above " << printed;
}

// One measure: investment I, yearly saving B, period N, lifetime L, flags.
TEST(PrintedRates, AMeasuresRateChangesSignWithinHalfItsLastDigit) {
    struct Case {
        float I, B, N, L;
        std::int16_t reinvest, residual;
        const char* hundredths;   // the simple list, the workbook, the calculator's table
        const char* thousandths;  // the calculator's diagram labels
        Equation g;
    };
    const std::vector<Case> cases{
        // 10 a year on 100 over 20 years: 7.75469 %; the old search gave 7.7553, "7.76".
        {1000, 100, 20, 20, 1, 0, "7.75", "7.755", [](long double x) { return Savings(100, x, 20) - 1000; }},
        // 299.706 %; the old search gave 299.683, "299.68", three digits off.
        {1000, 3000, 5, 5, 1, 0, "299.71", "299.706", [](long double x) { return Savings(3000, x, 5) - 1000; }},
        // Exactly 150 %; the old search gave 149.994, "149.99".
        {1000, 1500, 30, 30, 1, 0, "150.00", "150.000", [](long double x) { return Savings(1500, x, 30) - 1000; }},
        // 13.88664 %; the old search gave 13.8855, "13.885" on the diagram.
        {1000, 150, 20, 20, 1, 0, "13.89", "13.887", [](long double x) { return Savings(150, x, 20) - 1000; }},
        // 21.40647 %; the old search gave 21.4081, "21.408" on the diagram.
        {1000, 250, 10, 10, 1, 0, "21.41", "21.406", [](long double x) { return Savings(250, x, 10) - 1000; }},
        // Reinvested at 10 and 20 years, at the same rate: 8.14417 %.
        {1000, 150, 30, 10, 1, 0, "8.14", "8.144",
         [](long double x) {
             const long double v = 1 + x / 100;
             return Savings(150, x, 30) - 1000 * (1 + std::pow(v, -10.0L) + std::pow(v, -20.0L));
         }},
        // A 20-year life over 5 years, three quarters left: 37.61030 %.
        {1000, 400, 5, 20, 0, 1, "37.61", "37.610",
         [](long double x) { return Savings(400, x, 5) - (1000 - 750 / std::pow(1 + x / 100, 5.0L)); }},
    };
    for (const Case& c : cases) {
        const std::string what = std::to_string(c.I) + " saving " + std::to_string(c.B) + " over " +
                                 std::to_string(c.N) + "/" + std::to_string(c.L);
        const float simple = economy::InternRänta(c.I, c.B, c.N, c.L, 0, 0, c.reinvest, c.residual);
        ExpectSettled(simple, "0.00", 2, c.hundredths, c.g, "simple list " + what);
        const float calculator = profitability::Itteration_1(c.I, c.B, c.N, c.L, 0, 0, c.reinvest, c.residual);
        ExpectSettled(calculator, "0.000", 3, c.thousandths, c.g, "calculator " + what);
    }
    // With the investment valued at a fixed 5 % only the savings move:
    // 300 a year for 30 years against 1000 × (1 + 1.05^−10 + 1.05^−20):
    // 14.83147 %; the old search gave 14.8315, "14.832".
    const long double fixed = 1000 * (1 + std::pow(1.05L, -10.0L) + std::pow(1.05L, -20.0L));
    ExpectSettled(economy::InternRänta(1000, 300, 30, 10, 5, 1, 1, 0), "0.000", 3, "14.831",
                  [&](long double x) { return Savings(300, x, 30) - fixed; }, "fixed interest");
}

// Measures 0..N of the calculator's list taken together.
TEST(PrintedRates, TheFirstMeasuresRateChangesSignWithinHalfItsLastDigit) {
    struct Case {
        std::vector<MeasureMoney> m;
        const char* hundredths;
    };
    const std::vector<Case> cases{
        // 7.75469 %; the old search gave 7.7553, "7.76".
        {{{100, 1000, 20}}, "7.75"},
        // 291.39448 %; the old search gave 291.3818, "291.38".
        {{{3000, 1000, 5}, {500, 200, 30}}, "291.39"},
        // 11.51085 %.
        {{{100, 1000, 20}, {300, 1500, 10}}, "11.51"},
        // Exactly 3000 %: the old search could not pass 2000 % and printed 2000.
        {{{30000, 1000, 10}}, "3000.00"},
    };
    for (const Case& c : cases) {
        double invest = 0;
        for (const MeasureMoney& x : c.m) invest += x.My_Kost;
        const Equation g = [&](long double percent) {
            long double pv = 0;
            for (const MeasureMoney& x : c.m) pv += Savings(x.MyTBesp, percent, x.MyBruk);
            return pv - invest;
        };
        const float rate = profitability::KalcylRäntaAccN(static_cast<int>(c.m.size()) - 1, c.m);
        ExpectSettled(rate, "0.00", 2, c.hundredths, g, std::to_string(c.m.size()) + " measures");
    }
}

}  // namespace
}  // namespace kd7
