#pragma once
// The profitability calculator's rate searches: the internal rate of the
// first measures of its list taken together, and the rate at which an
// investment that pays back a fraction of its cost each year breaks even.
#include "analysis/InvestmentValues.h"

#include <cstdint>
#include <span>

namespace kd7::profitability {

// One row of the calculator's measure list, as numbers: `MyTBesp`,
// `My_Kost`, `MyBruk`.
struct MeasureMoney {
    float MyTBesp = 0;  // yearly saving, money
    float My_Kost = 0;  // investment, money
    float MyBruk = 0;   // lifetime, years
};

inline constexpr int kLastMeasure = 512;  // the working list holds measures 0..512
inline constexpr float kRateNotDefined = 99999.0f;

// `KalcylRäntaAccN`: the rate in percent at which the present value of the
// yearly savings of measures 0..N over their lifetimes equals their summed
// investment, settled on the rate itself by halving between 0 and the
// larger of 2000 % and total saving / total investment; savings that never
// repay give (nearly) 0; 99999 when the measures save nothing or cost
// nothing (also for N < 0). N above 512, or beyond the list, is a subscript
// error. `passes`, when given, receives the evaluations made.
float KalcylRäntaAccN(int N, std::span<const MeasureMoney> measures, int* passes = nullptr);

// Whether a rate of `Itteration_1` or `KalcylRäntaAccN` is a rate, not one
// of their markers (0, -999, 99999), which are shown "–".
inline bool HasRate(float percent) { return economy::HasRate(percent) && percent != kRateNotDefined; }

// `Calc`: the rate in percent at which the capital-recovery factor
// r / (1 − (1 + r)^−Years) equals `Ratio`, searched between 0 and 40 %;
// 0 when a zero rate already recovers more than `Ratio` or when no rate up
// to 40 % is found (after 500 passes). Years must be at least 1.
float Calc(double Ratio, double Years);

}  // namespace kd7::profitability
