#include "analysis/RateSearches.h"

#include "base/BoundedArray.h"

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

    float R = 10.0f;
    float step = 5.0f;
    for (;;) {
        if (passes) ++*passes;
        float PV = 0.0f;
        const double r = R;
        for (int j = 0; j <= N; ++j) {
            const MeasureMoney& m = measures[static_cast<std::size_t>(j)];
            PV += static_cast<float>(static_cast<double>(m.MyTBesp) *
                                     (1.0 - std::pow(1.0 + r, -static_cast<double>(m.MyBruk))) / r);
        }
        const float E = std::fabs(PV - investment) / investment;
        // Agreement: the rate just valued is the answer. Moving on by the
        // step first would put it up to half the search range away (a
        // measure that repays at 1000 % would read 500 %).
        if (E < 0.0001f) return R * 100.0f;
        R = PV > investment ? R + step : R - step;
        step = step / 2.0f;
        if (step < 0.00001f) return R * 100.0f;
    }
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
