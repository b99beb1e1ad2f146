// The profitability calculator's rate searches against rates found by
// bisection outside the code: 100 a year for 20 years repays 1000 at
// 7.7547 %; the capital-recovery factor is 0.2 over 10 years at 15.0984 %
// and 0.4 at 38.4548 %.
#include "analysis/RateSearches.h"

#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kd7 {
namespace {

using profitability::Calc;
using profitability::KalcylRäntaAccN;
using profitability::MeasureMoney;

// Present value of the measures' savings at `percent`, independent of the code.
double Savings(const std::vector<MeasureMoney>& m, double percent) {
    const double r = percent / 100.0;
    double pv = 0;
    for (const MeasureMoney& x : m) pv += x.MyTBesp * (1.0 - std::pow(1.0 + r, -double(x.MyBruk))) / r;
    return pv;
}

TEST(KalcylRäntaAccN, OneMeasure) {
    const std::vector<MeasureMoney> m{{100, 1000, 20}};
    int passes = 0;
    const float rate = KalcylRäntaAccN(0, m, &passes);
    EXPECT_NEAR(rate, 7.75469f, 0.00001f);
    EXPECT_LE(passes, 200);
}

// The search stops on agreement to 0.01 % or when its step (halved from
// 500 %) falls below 0.001 %: either way the savings meet the investment
// within 0.002 % of the returned rate.
TEST(KalcylRäntaAccN, RatesAgreeWithTheSavingsValue) {
    const std::vector<std::vector<MeasureMoney>> lists{
        {{100, 1000, 20}},
        {{100, 1000, 20}, {300, 1500, 10}},
        {{100, 1000, 20}, {300, 1500, 10}, {50, 100, 5}},
        {{1, 2, 30}},
    };
    for (const auto& m : lists) {
        double invest = 0;
        for (const MeasureMoney& x : m) invest += x.My_Kost;
        const float rate = KalcylRäntaAccN(static_cast<int>(m.size()) - 1, m);
        const double below = Savings(m, rate - 0.002), above = Savings(m, rate + 0.002);
        EXPECT_GE(below, invest * (1 - 1e-4)) << m.size();
        EXPECT_LE(above, invest * (1 + 1e-4)) << m.size();
    }
}

TEST(KalcylRäntaAccN, TakesOnlyTheFirstMeasures) {
    const std::vector<MeasureMoney> m{{100, 1000, 20}, {0, 1e6f, 1}};
    EXPECT_EQ(KalcylRäntaAccN(0, m), KalcylRäntaAccN(0, std::vector<MeasureMoney>{{100, 1000, 20}}));
    EXPECT_LT(KalcylRäntaAccN(1, m), 0.01f);  // the second one costs a million and saves nothing
}

TEST(KalcylRäntaAccN, NotDefinedWithoutSavingsOrInvestment) {
    EXPECT_EQ(KalcylRäntaAccN(0, std::vector<MeasureMoney>{{100, 0, 20}}), 99999.0f);
    EXPECT_EQ(KalcylRäntaAccN(1, std::vector<MeasureMoney>{{100, 0, 20}, {50, 0.0005f, 5}}), 99999.0f);
    EXPECT_EQ(KalcylRäntaAccN(0, std::vector<MeasureMoney>{{0, 1000, 20}}), 99999.0f);
    EXPECT_EQ(KalcylRäntaAccN(-1, std::vector<MeasureMoney>{}), 99999.0f);
    // Savings that never repay: a small positive rate, never a negative one.
    const float r = KalcylRäntaAccN(0, std::vector<MeasureMoney>{{50, 1000, 10}});
    EXPECT_GT(r, 0);
    EXPECT_LT(r, 0.01f);
}

TEST(KalcylRäntaAccN, MeasuresBeyondTheListAreASubscriptError) {
    const std::vector<MeasureMoney> m(600, MeasureMoney{1, 1, 1});
    EXPECT_THROW(KalcylRäntaAccN(513, m), RangeError);
    EXPECT_THROW(KalcylRäntaAccN(2, std::vector<MeasureMoney>(2)), RangeError);
    EXPECT_NO_THROW(KalcylRäntaAccN(512, m));
}

// A list whose savings repay it at exactly 1000 %: the answer is that rate,
// not the rate one step further on (500 %).
TEST(KalcylRäntaAccN, AgreementOnTheFirstPassGivesThatRate) {
    const float saving = 100;
    const float investment = static_cast<float>(saving * (1.0 - std::pow(11.0, -5.0)) / 10.0);
    int passes = 0;
    const float rate = KalcylRäntaAccN(0, std::vector<MeasureMoney>{{saving, investment, 5}}, &passes);
    EXPECT_GT(passes, 0);
    EXPECT_NEAR(rate, 1000.0f, 0.001f);
}

double Recovery(double percent, double years) {
    const double r = percent / 100.0;
    return r / (1.0 - std::pow(1.0 + r, -years));
}

TEST(Calc, RateFromThePayBackRatio) {
    struct Case {
        double ratio, years;
        float expected, tolerance;
    } const cases[] = {
        {0.2, 10, 15.0984f, 0.001f}, {0.1, 20, 7.7547f, 0.001f}, {0.4, 10, 38.4548f, 0.001f},
        {0.05, 10, 0, 0},   // below 1/10: no positive rate
        {0.45, 10, 0, 0},   // above 40 %: the search gives up
        {1.1, 1, 10.0f, 0.001f},
    };
    for (const Case& c : cases) {
        const float r = Calc(c.ratio, c.years);
        if (c.tolerance == 0) {
            EXPECT_EQ(r, c.expected) << c.ratio << " " << c.years;
        } else {
            EXPECT_NEAR(r, c.expected, c.tolerance) << c.ratio << " " << c.years;
        }
        if (r != 0) {
            EXPECT_NEAR(Recovery(r, c.years), c.ratio, 1e-6) << c.ratio;
        }
    }
}

}  // namespace
}  // namespace kd7
