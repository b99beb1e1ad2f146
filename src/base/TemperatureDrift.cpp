#include "base/TemperatureDrift.h"

#include <cmath>

namespace kd7 {

namespace {

constexpr int kTimeTitle = 1331;
constexpr int kTempTitle = 1328;

bool Warming(const ExpDrift& d) { return d.direction > 0; }

void CheckRate(const ExpDrift& d, int title) {
    if (d.rate == 0 || !std::isfinite(d.rate)) throw DriftError(title, "Division by zero");
}

// The time at which the drift reaches temperature s.
double TimeTo(const ExpDrift& d, double s, int title) {
    CheckRate(d, title);
    const double ratio = Warming(d) ? (d.upper - s) / (d.upper - d.lower) : (s - d.lower) / (d.upper - d.lower);
    if (!(ratio > 0) || !std::isfinite(ratio)) throw DriftError(title, "Invalid procedure call or argument");
    return -std::log(ratio) / d.rate;
}

double Checked(double v, int title) {
    if (!std::isfinite(v)) throw DriftError(title, "Overflow");
    return v;
}

}  // namespace

double DriftTemp(const ExpDrift& d, double s) {
    const double span = (d.upper - d.lower) * std::exp(-d.rate * s);
    return Warming(d) ? d.upper - span : d.lower + span;
}

double DriftIntegral(const ExpDrift& d, double t) {
    const double part = (d.upper - d.lower) * (1 - std::exp(-d.rate * t)) / d.rate;
    return Warming(d) ? d.upper * t - part : d.lower * t + part;
}

void ExpDriftTime(ExpDrift& d) {
    d.time = d.period;
    if (d.upper <= d.lower) {
        d.end = d.lower;
        d.mean = d.lower;
        d.time = -1;
        return;
    }
    double lasts = d.period;
    if (Warming(d)) {
        if (d.stop < d.upper) {
            const double t = TimeTo(d, d.stop, kTimeTitle);
            d.time = t;
            if (t <= d.period) {
                d.end = d.stop;
                lasts = t;
            } else {
                d.end = DriftTemp(d, d.period);
            }
        } else {
            d.end = DriftTemp(d, d.period);
        }
    } else {
        if (d.stop > d.lower) {
            const double t = TimeTo(d, d.stop, kTimeTitle);
            d.time = t;
            if (t > d.period && t > 0.001) {
                d.end = DriftTemp(d, d.period);
            } else {
                d.end = d.stop;
                lasts = t;
            }
        } else {
            d.end = DriftTemp(d, d.period);
        }
    }
    Checked(d.end, kTimeTitle);
    if (d.noMean == 0 && lasts > 0.001) {
        CheckRate(d, kTimeTitle);
        if (d.period == 0) throw DriftError(kTimeTitle, "Division by zero");
        d.integral = Checked(DriftIntegral(d, lasts), kTimeTitle);
        d.mean = Checked((d.integral + (d.period - lasts) * d.end) / d.period, kTimeTitle);
    } else {
        d.mean = d.end;
    }
}

void ExpDriftTemp(ExpDrift& d) {
    if (d.upper - d.lower <= 0) {
        d.end = d.lower;
        d.time = 0;
        return;
    }
    CheckRate(d, kTempTitle);
    const double atPeriod = Checked(DriftTemp(d, d.period), kTempTitle);
    const bool stopMet = Warming(d) ? atPeriod > d.stop : atPeriod < d.stop;
    double t = d.period;
    if (stopMet) {
        d.end = d.stop;
        t = TimeTo(d, d.stop, kTempTitle);
    } else {
        d.end = atPeriod;
    }
    d.time = t;
    d.mean = t == 0 ? 0.0 : Checked(DriftIntegral(d, t) / t, kTempTitle);
}

}  // namespace kd7
