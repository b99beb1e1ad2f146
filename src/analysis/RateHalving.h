#pragma once
// The one halving every rate search of the analyses settles its rate with.
// Rates are printed to 0.01 % (some diagram labels to 0.001 %): a search
// settles the rate itself (as a fraction) far below that, not the present
// value or factor it solves for, whose tolerance leaves the rate several
// printed digits off where that value is steep in the rate.

namespace kd7 {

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

}  // namespace kd7
