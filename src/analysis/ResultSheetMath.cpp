/*
 * Solves for the rate at which a yearly amount's present-value factor equals a pay-back time, and
 * works out factors, axis scales and curve sample points. The rate search first screens out inputs
 * that have a marker value, scans downward for a starting point if the rate is negative, then
 * steps towards the root with a step that halves each time. Inside the search rates are fractions,
 * turned into percent on return, while AnnuityFactor takes percent. Arithmetic faults leave the
 * search through one reporting function. Nothing is kept between calls.
 */
#include "analysis/ResultSheetMath.h"

#include "base/FormatPattern.h"
#include "simulation/project/RunContext.h"

#include <cmath>
#include <string>

namespace kd7::economy {

namespace {

std::string Num(double v) {
    if (!std::isfinite(v)) return std::isnan(v) ? "-" : (v > 0 ? "inf" : "-inf");
    return GeneralText(v);
}

// A fault of the search, with the step it was reached at and the values
// that step worked on, as the error box of the rate search shows it.
struct SearchFault {
    std::string description;
    int stage = 0;
};

// Reports the fault and gives the search's marker for "no rate".
float Report(RunContext* ctx, const SearchFault& fault, float r, float d, double N) {
    // Without a context the fault goes untold, but the caller still gets the marker.
    if (ctx) {
        // Stages 400 to 499 add the rate and the lifetime, each with its logarithm. A negative
        // rate has no logarithm, so Num shows "-" there.
        std::string text = fault.description + " vid steg " + std::to_string(fault.stage);
        if (fault.stage >= 400 && fault.stage < 500)
            text += " R=" + Num(r) + " (" + Num(std::log(static_cast<double>(r))) + ") Kalkyltid=" + Num(N) + " (" +
                    Num(std::log(N)) + ")";
        else if (fault.stage >= 500 && fault.stage < 600)
            text += " R=" + Num(r) + " (" + Num(static_cast<float>(r)) + ") D=" + Num(d) + " (" +
                    Num(static_cast<float>(d)) + ")";
        else if (fault.stage >= 600 && fault.stage < 700)
            text += " TD=" + Num(d) + " (" + Num(static_cast<float>(d)) + ") D=" + Num(d / 2);
        ctx->Notice("KalcylRänta", text, false, MessageIcon::Critical, "Fel i KalcylRänta");
    }
    return kRateUndefined;
}

// Decides whether a negative base may be raised to the lifetime: that has a real value for whole
// exponents only.
bool WholeNumber(double x) { return std::floor(x) == x; }

}  // namespace

float KalcylRänta(float A, double N, RunContext* ctx, int* evaluations) {
    if (evaluations) *evaluations = 0;
    if (N <= 1e-22) return kRateTooLow;
    if (std::fabs(N) <= 0.001) return -1e25f;
    if (std::fabs(A) < 0.001f) return kRateUndefined;
    const double a = A;
    const double q = a / N;
    if (q == 1.0) return 0.0f;

    // The first step is slightly longer than the starting rate, so a step down from 100 lands near
    // -0.0001 and not on 0, where the factor's formula divides by zero.
    float r = 100.0f;
    float d = 100.0001f;
    if (std::fabs(q) > 1.0) {
        // The pay-back time outlasts the lifetime: the rate is negative.
        // Scan down in tenths for the first rate whose factor passes A.
        bool found = false;
        // Starting at 0.0999 keeps the tenths off 0 and -1. With A = 12 and N = 10 the factors are
        // about 6.1 at 0.0999, 10.0 at -0.0001 and 18.7 at -0.1001, so the scan stops at -0.1001.
        // Steps of 0.05, 0.025 and so on then cover the tenth back up to -0.0001.
        for (float s = 0.0999f; s >= -100.0f; s -= 0.1f) {
            const double base = static_cast<double>(s) + 1.0;
            if (base < 0.0 && !WholeNumber(N))
                return Report(ctx, {"Invalid procedure call or argument", 100}, s, 0.05f, N);
            const double f = (1.0 - std::pow(base, -N)) / static_cast<double>(s);
            if (std::isnan(f)) return Report(ctx, {"Invalid procedure call or argument", 100}, s, 0.05f, N);
            if (static_cast<float>(f) > A) {
                r = s;
                d = 0.05f;
                found = true;
                break;
            }
        }
        // No tenth passed A: halving steps from -100 can reach the rates between -200 and 0.
        if (!found) {
            r = -100.0f;
            d = 50.0f;
        }
    }

    const bool whole = WholeNumber(N);
    float result = 0.0f;
    for (;;) {
        if (evaluations) ++*evaluations;
        const double rd = r;
        double f = 0.0;
        if (std::fabs(rd) >= 1e-22) {
            double p = 0.0;
            if (!whole) {
                const double base = std::fabs(rd + 1.0);
                if (base == 0.0) return Report(ctx, {"Invalid procedure call or argument", 301}, r, d, N);
                p = std::pow(10.0, -N * std::log10(base));
                if (!std::isfinite(p)) return Report(ctx, {"Overflow", 302}, r, d, N);
            } else {
                if (N >= 1.0 && std::fabs(rd + 1.0) < 1.0 && N - std::log10(-rd) > 60.0)
                    return static_cast<float>(100.0 * rd);
                if (rd + 1.0 == 0.0) return Report(ctx, {"Division by zero", 401}, r, d, N);
                p = std::pow(rd + 1.0, -N);
                if (!std::isfinite(p)) return Report(ctx, {"Overflow", 402}, r, d, N);
            }
            f = (1.0 - p) / rd;
            if (!std::isfinite(f)) return Report(ctx, {"Overflow", 403}, r, d, N);
        }
        if (std::fabs(rd) > 1000.0) return rd < 0 ? kRateTooLow : kRateTooHigh;
        // Taken before r moves, so the rate returned is the one whose factor was just compared
        // with A.
        result = static_cast<float>(100.0 * rd);

        // Above -100 % the factor falls as the rate rises; below it, and
        // where the factor is negative, the other way round.
        const bool rising = f < 0.0 || (rd < -1.0 && f > 0.0);
        if (rising) r = f < a ? r + d : r - d;
        else r = f > a ? r + d : r - d;
        d = d / 2.0f;

        // The step test bounds the loop: from 100.0001 the step falls below 1e-8 after 34
        // halvings, from 0.05 after 23. Dividing by a is possible because pay-back times near 0
        // were turned away at the start.
        if (std::fabs((f - a) / a) < 1e-8 || std::fabs(d) < 1e-8f) return result;
    }
}

float AnnuityFactor(float rate, float years) {
    if (std::fabs(years) <= 0.00001f) return 0.0f;
    // As the rate nears 0 the factor nears the number of years, while the formula would become 0 /
    // 0.
    if (std::fabs(rate) <= 0.0001f) return years;
    const double i = static_cast<double>(rate) / 100.0;
    return static_cast<float>((1.0 - std::pow(1.0 + i, -static_cast<double>(years))) / i);
}

void AxisScale(float max, float& top, float& stepMain, float& stepFine) {
    if (std::fabs(max) < 0.0001f) {
        top = 1.0f;
        stepMain = 0.1f;
        stepFine = 0.01f;
        return;
    }
    // For 37, log10 + 1 is 2.57, cut to 2, so U = 100: 20 is too low, 50 is the top, and the steps
    // are 10 and 1. For 100, U is 1000 and the top 200.
    const double p = std::trunc(std::log10(std::fabs(static_cast<double>(max))) + 1.0);
    const double U = std::pow(10.0, p);
    const double m = max;
    if (0.2 * U > m) top = static_cast<float>(0.2 * U);
    else if (0.5 * U > m) top = static_cast<float>(0.5 * U);
    else top = static_cast<float>(U);
    stepMain = static_cast<float>(U / 10.0);
    stepFine = static_cast<float>(U / 100.0);
}

void FillCurveTable(float x, CurveTable& CurveX) {
    std::int16_t v = 0;
    // Element 100 is 910 on the fine sequence and 1890 on the coarse one, well within 16 bits.
    for (int i = 0; i <= 100; ++i) {
        CurveX(i) = v;
        v = NextCurveValue(v, x);
    }
}

std::int16_t NextCurveValue(std::int16_t v, float x) {
    int s = v + 1;
    if (x <= 0.001f) {
        // The additions build on each other: after 30, s = 31 becomes 32, 35 and then 40.
        if (s > 6) s += 1;
        if (s > 10) s += 3;
        if (s > 30) s += 5;
    } else {
        if (s == 3) s = 5;
        else if (s == 6) s = 10;
        else if (s == 11) s = 15;
        else if (s == 16) s = 20;
        if (s > 20) s += 9;
        if (s > 30) s += 10;
    }
    return static_cast<std::int16_t>(s);
}

}  // namespace kd7::economy
