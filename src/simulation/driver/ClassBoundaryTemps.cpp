#include "simulation/driver/ClassBoundaryTemps.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kd7 {

void PeriodClassFactors(const LoadState& loads, RunState& run) {
    const auto& share = loads.Lv_MonthFraction;
    // The class factors and weights are formed from the building's operated
    // share (column 0) for every kind alike, so they are worked out once, for
    // kind 0, and copied to the others; only the year mean is the kind's own.
    // Both day parts take the same additions, so the day part's sums are
    // formed (class t at t + 100) and the night part's copied from them. A
    // class without hours in the month adds zeros (the sums start at +0, so
    // none is -0): it is passed by while the month's shares are finite.
    std::array<float, 201> factor{}, weight{};
    // The classes that took an addition: the others stay +0 as in a new
    // table, so only lo..hi is written, and what the last run wrote outside
    // it is cleared.
    int lo = 101, hi = -101;
    run.Lv_PeriodMonthWeight(0, 0) = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        run.Lv_PeriodMonthWeight(0, m) = 0.0f;
        const float s0 = share(0, m), s6 = share(6, m);
        const bool finite = std::isfinite(s0) && std::isfinite(s6);
        float monthWeight = run.Lv_PeriodMonthWeight(0, m);
        // The month's classes side by side; with finite shares the classes
        // without hours (most of them) are passed by eight at a time.
        const float* const row = &run.Kv_MonthShareRun(m, -100);
        auto add = [&](int t) {
            const float h = row[t + 100];
            const auto i = static_cast<std::size_t>(t + 100);
            factor[i] += h * s0;
            weight[i] += h;
            monthWeight += h * s6;
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        };
        if (!finite) {
            for (int t = -100; t <= 100; ++t) add(t);
        } else {
            int t = -100;
#if defined(__SSE2__)
            // A lane is set where the share is not ±0 (a NaN is not either).
            const __m128 zero = _mm_setzero_ps();
            for (; t + 7 <= 100; t += 8) {
                const float* const h = row + (t + 100);
                unsigned lanes = static_cast<unsigned>(_mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(h), zero))) |
                                 static_cast<unsigned>(_mm_movemask_ps(_mm_cmpneq_ps(_mm_loadu_ps(h + 4), zero))) << 4;
                for (; lanes != 0; lanes &= lanes - 1) add(t + std::countr_zero(lanes));
            }
#endif
            for (; t <= 100; ++t)
                if (!(row[t + 100] == 0)) add(t);
        }
        run.Lv_PeriodMonthWeight(0, m) = monthWeight;
        run.Lv_PeriodMonthWeight(0, 0) += run.Lv_PeriodMonthWeight(0, m);
    }
    for (int t = std::max<int>(run.PeriodClassLow, -100); t <= std::min<int>(run.PeriodClassHigh, 100); ++t) {
        if (t >= lo && t <= hi) continue;
        for (int k = 0; k <= 6; ++k)
            for (int p = 1; p <= 2; ++p) run.Lv_PeriodClassFactor(p, k, t) = run.Lv_PeriodClassWeight(p, k, t) = 0.0f;
    }
    run.PeriodClassLow = static_cast<std::int16_t>(lo <= hi ? lo : 1);
    run.PeriodClassHigh = static_cast<std::int16_t>(lo <= hi ? hi : 0);
    for (int t = lo; t <= hi; ++t) {
        const auto i = static_cast<std::size_t>(t + 100);
        for (int p = 1; p <= 2; ++p) {
            run.Lv_PeriodClassFactor(p, 0, t) = factor[i];
            run.Lv_PeriodClassWeight(p, 0, t) = weight[i];
        }
    }
    for (int t = lo; t <= hi; ++t) {
        const float w = run.Lv_PeriodClassWeight(1, 0, t);
        if (w > 0.01f) run.Lv_PeriodClassFactor(1, 0, t) /= w;
        if (run.Lv_PeriodClassWeight(2, 0, t) > 0.01f) run.Lv_PeriodClassFactor(2, 0, t) /= w;
    }
    for (int k = 0; k <= 6; ++k) {
        if (k > 0) {
            // Kind 0's rows over lo..hi, classes side by side.
            if (lo <= hi)
                for (int p = 1; p <= 2; ++p) {
                    const auto n = static_cast<std::size_t>(hi - lo + 1);
                    std::copy_n(&run.Lv_PeriodClassFactor(p, 0, lo), n, &run.Lv_PeriodClassFactor(p, k, lo));
                    std::copy_n(&run.Lv_PeriodClassWeight(p, 0, lo), n, &run.Lv_PeriodClassWeight(p, k, lo));
                }
            for (int m = 0; m <= 12; ++m) run.Lv_PeriodMonthWeight(k, m) = run.Lv_PeriodMonthWeight(0, m);
        }
        float yearShare = 0.0f;
        for (int m = 1; m <= 12; ++m) yearShare += share(k, m);
        // The plain mean of the twelve months, whatever their lengths.
        run.Lv_MonthFractionMean(k) = yearShare / 12.0f;
    }
}

float IntakeCurve(float to, float v0, float v1, float v2, float v3) {
    if (v0 > to) return v2;
    if (v1 < to) return v3;
    const double span = static_cast<double>(v1) - v0;
    const float r = std::fabs(span) > 0.01 ? (to - v0) / (v1 - v0) : 0.0f;
    return v2 + (v3 - v2) * r;
}

void FoundationAndIntakeTemps(const BuildingInput& b, const VentilationState& v, RunState& run) {
    // Area × U of the foundation: its mixing weight.
    const float ua = b.Bv_Base(0) * b.Bv_Base(2);
    run.Bv_BaseUA = ua;
    const float eo = b.Bv_BaseCoupling(0) * b.Bv_BaseCoupling(1);
    const float ef = b.Bv_BaseCoupling(2) * b.Bv_BaseCoupling(3);
    // Half of the foundation's own UA counts on the outdoor side once the
    // foundation space has any outdoor coupling, none without.
    const float s = 2.0f * eo > 0.0f ? eo / (2.0f * eo) : 0.0f;
    const float xo = eo + s * ua, xf = ef + (1.0f - s) * ua;
    // A foundation space with no outdoor side (no coupling to the outdoor
    // air, and no slab whose half would count there, e.g. a slab of area or
    // U-value 0) follows its fixed temperature alone, as any fixed side
    // however small leaves it.
    if (xo != 0.0f && xo + xf == 0.0f) throw KD7Error("Division by zero");
    const float w = xo == 0.0f ? 0.0f : xo / (xo + xf);
    const float tf = b.Bv_Base(3);
    const float mix = b.Bv_BaseMixShare;
    for (int j = 1; j <= 2; ++j) {
        for (int t = -100; t <= 100; ++t) {
            const float to = run.Kv_ClassTemp(j, t);
            run.GroundSideTemp(0, j, t) = w * to + (1.0f - w) * tf;
            run.GroundSideTemp(1, j, t) = mix * to + (1.0f - mix) * tf;
            run.GroundSideTemp(2, j, t) = s * to + (1.0f - s) * tf;
        }
        const int c = static_cast<int>(RoundHalfEven(2.0 * run.Kv_SmoothTempMax(j)));
        for (int i = 0; i <= 2; ++i) run.Lv_BaseDesignTemp(i, j - 1) = run.GroundSideTemp(i, j, c);
    }

    const int u = run.USERDAY_I;
    const float v0 = v.Bv_SpecialInairValueProject(u, 0), v1 = v.Bv_SpecialInairValueProject(u, 1);
    const float v2 = v.Bv_SpecialInairValueProject(u, 2), v3 = v.Bv_SpecialInairValueProject(u, 3);
    const double span = std::fabs(static_cast<double>(v1) - v0), rise = std::fabs(static_cast<double>(v3) - v2);
    // Coinciding outdoor temperatures make a curve only of a constant intake temperature.
    const bool curve = v.AirControlOption(u, 1) == 1 && (span > 0.01 || (span < 0.01 && rise < 0.01));
    for (int t = -100; t <= 100; ++t)
        for (int j = 1; j <= 2; ++j) {
            const float to = run.Kv_ClassTemp(j, t);
            run.IntakeTemp(u, j, t) = curve ? IntakeCurve(to, v0, v1, v2, v3) : to;
        }
}

}  // namespace kd7
