#pragma once
// The rate and scale calculations of the measures analysis' result sheets
// and profitability diagrams: the internal rate of a measure from its
// pay-back time and lifetime, the present-value factor of a yearly amount,
// a round axis scale and the table of rates at which curves are sampled.
#include "base/BoundedArray.h"

#include <cstdint>

namespace kd7 {

class RunContext;

namespace economy {

// `CurveX`: the rates in percent at which the sheets sample their curves;
// `FillCurveTable` writes elements 0..100.
using CurveTable = FixedArray<float, Dim<0, 5120>>;

// Marker values of `KalcylRänta`.
inline constexpr float kRateUndefined = 99999.0f;   // no pay-back time, or an arithmetic error
inline constexpr float kRateTooLow = -9999.0f;      // lifetime not positive, or rate below -100000 %
inline constexpr float kRateTooHigh = 9999.0f;      // rate above 100000 %

// `KalcylRänta`: the rate r at which the present-value factor of `N` equal
// yearly amounts, (1 − (1 + r)^−N) / r, equals the pay-back time `A`
// (investment / yearly saving), in percent; found by a halving search.
// Marker values: -9999 for N ≤ 1e-22, -1e25 for |N| ≤ 0.001, 99999 for
// |A| < 0.001, 0 when A = N. An arithmetic fault inside the search (an
// overflowing power, a negative base with a fractional lifetime) is
// reported through `ctx` as "Fel i KalcylRänta" with the step reached, and
// the result is 99999; the program goes on. `evaluations`, when given,
// receives the number of evaluations of the halving search.
float KalcylRänta(float A, double N, RunContext* ctx = nullptr, int* evaluations = nullptr);

// Present value of 1 a year for `years` years at `rate` %: `years` at a
// rate of 0.0001 % or less, 0 for 0.00001 years or less.
float AnnuityFactor(float rate, float years);

// A round axis for the largest value `max`: top 0.2, 0.5 or 1 times the
// power of ten U above |max| (strictly above `max`), main step U/10, fine
// step U/100; for |max| < 0.0001 top 1 and steps 0.1, 0.01.
void AxisScale(float max, float& top, float& stepMain, float& stepFine);

// `CurveX`(0..100): 0 and then `NextCurveValue` after each value.
void FillCurveTable(float x, CurveTable& CurveX);
// The value after `v`: for x ≤ 0.001 the fine sequence 0..6, 8, 10, 15 …
// 30, 40 … in tens; otherwise the coarse 0, 1, 2, 5, 10, 15, 20, 30, 50 …
// in twenties.
std::int16_t NextCurveValue(std::int16_t v, float x);

}  // namespace economy
}  // namespace kd7
