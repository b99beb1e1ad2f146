#pragma once
// The present value of a yearly cost over a calculation period, the one rule
// every money comparison of the program uses: the present-value comparison
// of the project and its reference, the life-cycle comparison of
// alternatives and the economy window.
namespace kd7 {

class RunContext;

namespace economy {

// The growth-discount factor f = (1 + rate/100) / (1 + change/100), held as
// a Single; 0 when the change is exactly -100 % (no factor exists).
float GrowthDiscountFactor(float rate, float change);

// Present value of `cost` a year that changes by `change` % a year in real
// terms, over `years` years at `rate` %, cut toward zero to whole kronor:
// cost × n when f is 1; 0 for a period below one year; otherwise
// cost × (1 − f^−n) / (f − 1), the sum over the years 1..n of
// cost × ((1 + change/100) / (1 + rate/100))^year, also for a fractional n.
// A change of exactly -100 % has no factor: the notice goes to `ctx` (when
// given) and the value is 0.
float PresentValue(float cost, float rate, float change, float years, RunContext* ctx = nullptr);

}  // namespace economy
}  // namespace kd7
