#include "analysis/RateSearches.h"

#include "analysis/InvestmentValues.h"
#include "base/BoundedArray.h"

#include <algorithm>
#include <cmath>

namespace kd7::profitability {

float KalcylRäntaAccN(int N, std::span<const MeasureMoney> measures, int* passes) {
    if (passes) *passes = 0;
    if (N > kLastMeasure || N >= static_cast<int>(measures.size())) detail::SubscriptOutOfRange();
    float saving = 0.0f;
    float investment = 0.0f;
    for (int i = 0; i <= N; ++i) {
        saving += measures[static_cast<std::size_t>(i)].MyTBesp;
        investment += measures[static_cast<std::size_t>(i)].My_Kost;
    }
    if (saving < 0.001f || investment < 0.001f) return kRateNotDefined;

    // The present value of the savings at rate R (a fraction), each term
    // taken to Single and summed in Single.
    auto carries = [&](double R) {
        if (passes) ++*passes;
        float PV = 0.0f;
        for (int j = 0; j <= N; ++j) {
            const MeasureMoney& m = measures[static_cast<std::size_t>(j)];
            PV += static_cast<float>(static_cast<double>(m.MyTBesp) *
                                     (1.0 - std::pow(1.0 + R, -static_cast<double>(m.MyBruk))) / R);
        }
        return PV > investment;
    };
    // The rate is settled on itself: a stop on the present value agreeing
    // to 0.01 % left the rate up to a printed hundredth off above 50 %. The
    // savings' present value is below their sum over R, so the rate lies
    // below saving / investment, and the bracket reaches it however high it
    // is (a fixed top of 2000 % printed any higher rate as 2000). Savings
    // that never repay settle at the bracket's bottom, 0.
    const double top = std::max(20.0, static_cast<double>(saving) / static_cast<double>(investment));
    const double R = Halve(0.0, top, [&](double r) { return !carries(r); });
    return static_cast<float>(R * 100.0);
}

namespace {

// Capital-recovery factor.
double Recovery(double r, double n) { return r / (1.0 - std::pow(1.0 + r, -n)); }

}  // namespace

float Calc(double Ratio, double Years) {
    // At zero interest the factor is 1 / Years: a smaller ratio has no
    // positive rate.
    if (1e-10 / (1.0 - std::pow(1.0000000001, -Years)) > Ratio) return 0.0f;
    double A = 20.0;
    const double B = 20.0;
    int C = 0;
    double D = Recovery(A / 100.0, Years);
    while (std::fabs(D - Ratio) > 0.00000005) {
        ++C;
        if (D > Ratio) A -= B / std::pow(2.0, C);
        else A += B / std::pow(2.0, C);
        if (C > 500) return 0.0f;
        D = Recovery(A / 100.0, Years);
    }
    return static_cast<float>(A);
}

}  // namespace kd7::profitability
