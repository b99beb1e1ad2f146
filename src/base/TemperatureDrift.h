#pragma once
// The exponential drift of the indoor temperature over a day part: from a
// start temperature it moves towards an asymptote at a fixed rate until it
// reaches a stop temperature (a limit the system then holds) or the day part
// ends. The daily model of a class and the CAV system model call these.
//
// With U the upper and L the lower temperature and k the rate (1/h):
// warming θ(s) = U − (U − L)e^(−ks) (from L towards U), cooling
// θ(s) = L + (U − L)e^(−ks) (from U towards L). Times in hours.
#include "platform/Errors.h"

namespace kd7 {

// The eleven values of one drift, in the order the segment records keep
// them. Inputs: noMean, direction, upper, lower, stop, period, rate. Outputs:
// end, time, mean, integral. An output that a branch does not set keeps the
// value it had before the call.
struct ExpDrift {
    double noMean = 0;     // ExpDriftTime only: not 0 = no mean, the mean is the end temperature
    double direction = 0;  // > 0 warming (starts at `lower`), otherwise cooling (starts at `upper`)
    double upper = 0;
    double lower = 0;
    double stop = 0;       // the drift ends when the temperature reaches it
    double end = 0;        // temperature at the end of the drift
    double time = 0;       // when the stop temperature is reached (special values below)
    double mean = 0;
    double period = 0;     // hours available
    double rate = 0;       // 1/h
    double integral = 0;   // ExpDriftTime only: ∫θ over the drift, °C·h
    bool operator==(const ExpDrift&) const = default;
};

// A drift that cannot be computed (a zero rate, the logarithm of a number
// that is not positive, an overflow). `titleText` is the language text that
// titles its report (1331 for ExpDriftTime, 1328 for ExpDriftTemp). The
// calculation that meets it ends; the program goes on.
class DriftError : public KD7Error {
public:
    DriftError(int titleText, const char* what) : KD7Error(what), titleText_(titleText) {}
    int titleText() const { return titleText_; }

private:
    int titleText_;
};

// The temperature `s` hours into the drift, and its integral from 0 to `t`.
double DriftTemp(const ExpDrift& d, double s);
double DriftIntegral(const ExpDrift& d, double t);

// The mean over the whole period: after the stop the temperature holds at
// the stop temperature. Degenerate pair (upper ≤ lower): end = mean = lower,
// time = −1. When the stop comes after the period, `time` keeps the
// unlimited time (longer than the period). A drift of 0.001 h or less (or
// `noMean` set) gives mean = end and leaves `integral` as it was.
// (`KD7module.ExpDriftTime`.)
void ExpDriftTime(ExpDrift& d);

// The mean over the drift only. Degenerate pair: end = lower, time = 0, the
// mean is left as it was. Whether the stop is met is decided by comparing
// θ(period) with the stop temperature; `time` is at most the period.
// (`KD7module.ExpDriftTemp`.)
void ExpDriftTemp(ExpDrift& d);

}  // namespace kd7
