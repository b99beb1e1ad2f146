#include "simulation/driver/WindowAiring.h"

#include "base/ClassConversion.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kd7 {

float AiringOpeningDegree(float x, float high, float low, float atHigh, float atLow) {
    if (x > high) return atHigh;
    if (x > low) return atLow + (x - low) / 5.0f * (atHigh - atLow);
    return atLow;
}

namespace {

// The weighted hour counts: c = 0..4, bins -102..100. Each addition is
// rounded to a whole number, halves to even, as the stored 32-bit counts are.
class HourCounts {
public:
    // On the stack: the counts are a few kilobytes, written fresh by each call.
    HourCounts() = default;
    std::int32_t& at(int c, int i) { return v_[static_cast<std::size_t>(c * kBins + (i + 102))]; }
    void add(int c, int i, double w) { at(c, i) = Rounded(static_cast<double>(at(c, i)) + w); }
    void set(int c, int i, double value) { at(c, i) = Rounded(value); }
    // Bin i takes the count of bin i - 1 added to its own: a sum of two
    // whole numbers, which needs no rounding.
    void accumulate(int c, int i) {
        const std::int64_t sum = static_cast<std::int64_t>(at(c, i - 1)) + at(c, i);
        if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max())
            throw KD7Error("Overflow");
        at(c, i) = static_cast<std::int32_t>(sum);
    }

private:
    static constexpr int kBins = 203;
    static std::int32_t Rounded(double x) {
        // Below 2^52 the halves-to-even rounding is done on the whole part
        // itself (RoundHalfEven's steps, kept whole); NaN, the infinities and
        // larger values go the general way, which refuses them.
        if (std::fabs(x) < 4503599627370496.0) {
            std::int64_t whole = static_cast<std::int64_t>(x);
            const double rest = x - static_cast<double>(whole);
            const bool odd = (whole & 1) != 0;
            if (rest > 0.5 || (rest == 0.5 && odd)) ++whole;
            else if (rest < -0.5 || (rest == -0.5 && odd)) --whole;
            if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
                throw KD7Error("Overflow");
            return static_cast<std::int32_t>(whole);
        }
        const double r = RoundHalfEven(x);
        if (!(r >= std::numeric_limits<std::int32_t>::min() && r <= std::numeric_limits<std::int32_t>::max()))
            throw KD7Error("Overflow");
        return static_cast<std::int32_t>(r);
    }
    std::array<std::int32_t, 5 * kBins> v_{};
};

int Bin(double x) { return std::clamp(IndoorTempBin(x), -100, 100); }

}  // namespace

void AiringAndIndoorTempFrequency(const VentilationState& vent, RunState& run) {
    const int u = run.USERDAY_I;
    const WindowAiring& w = vent.Bv_Fonsteroppning;
    // The four opening values are, in order: day at the high temperature, day
    // at the low one, night at the high one, night at the low one.
    const float H = w.TempHigh, L = w.TempLow;
    const float dayHigh = w.Opening1, dayLow = w.Opening2, nightHigh = w.Opening3, nightLow = w.Opening4;
    const int first = run.Kl_FtempMin(0), last = run.Kl_FtempMax(0);
    auto T = [&](int v, int t) -> float& { return run.IndoorTempItem(u, v, t); };

    auto floorOf = [&](float value, float minimum, float before) {
        if (w.Mode == 0 || w.Mode == 1) {
            if (value < minimum) value = minimum;
            // Mode 1: airing never takes a temperature from above L to below L.
            if (w.Mode == 1 && value < L && before > L) value = L;
        }
        return value;
    };

    HourCounts C;
    for (int t = first; t <= last; ++t) {
        const float To = run.Kv_ClassTemp(1, t);  // the day part's outdoor temperature serves both parts
        // The class's four cells, found once.
        float& T1 = T(1, t);
        float& T2 = T(2, t);
        float& T3 = T(3, t);
        float& T4 = T(4, t);
        // Day part.
        // The day's highest and lowest keep the floor the day and night
        // values keep: airing never takes a temperature below the lowest
        // allowed one. Unfloored, a room the heating holds at 21 °C had a
        // highest temperature of -3.5 °C at -14 °C outdoors (the dwelling's
        // day airing of 0.7).
        const float fd = AiringOpeningDegree(T3, H, L, dayHigh, dayLow);
        if (T3 > T4)
            T1 = floorOf((1.0f - fd) * T1 + fd * To, run.Lv_MinTempByClass(u, t, 1), T1);
        else
            T2 = floorOf((1.0f - fd) * T2 + fd * To, run.Lv_MinTempByClass(u, t, 1), T2);
        const float Dold = T3;
        T3 = floorOf((1.0f - fd) * T3 + fd * To, run.Lv_MinTempByClass(u, t, 1), Dold);
        // Night part.
        const float fn = AiringOpeningDegree(T4, H, L, nightHigh, nightLow);
        if (Dold > T4)
            T2 = floorOf((1.0f - fn) * T2 + fn * To, run.Lv_MinTempByClass(u, t, 2), T2);
        else
            T1 = floorOf((1.0f - fn) * T1 + fn * To, run.Lv_MinTempByClass(u, t, 2), T1);
        const float Nold = T4;
        T4 = floorOf((1.0f - fn) * T4 + fn * To, run.Lv_MinTempByClass(u, t, 2), Nold);
        // Non-decreasing over the classes.
        if (t > first) {
            if (T3 < T(3, t - 1)) T3 = T(3, t - 1);
            if (T4 < T(4, t - 1)) T4 = T(4, t - 1);
        }

        // Hours of the class: single hours spread from the day value towards the
        // night value, then the rest at the part's own value.
        const double day = T3, night = T4, D = day - night;
        const double W1 = run.Kv_ClassHours(1, t), W2 = run.Kv_ClassHours(2, t);
        for (int i = 1; i <= 5; ++i) C.add(3, Bin(day + i * D / 5.0), W1);
        C.add(3, Bin(day), 5.0 * W1);
        C.set(1, t, static_cast<double>(C.at(1, t - 1)) + 10.0 * W1);
        for (int i = 1; i <= 7; ++i) C.add(4, Bin(day + i * D / 7.0), W2);
        C.add(4, Bin(night), 7.0 * W2);
        C.set(0, t, static_cast<double>(C.at(0, t - 1)) + 14.0 * W2);
    }

    const float minDay = vent.Lv_MinTillatenTemp(u, 1), minNight = vent.Lv_MinTillatenTemp(u, 2);
    // Rows -1 (day) and -2 (night) of the frequency table hold the matched
    // indoor temperatures.
    auto Qday = [&](int k) -> float& { return run.Lv_IndoorTempFreq(u, -1, k); };
    auto Qnight = [&](int k) -> float& { return run.Lv_IndoorTempFreq(u, -2, k); };
    for (int i = -99; i <= 100; ++i) {
        C.accumulate(3, i);
        C.accumulate(4, i);
        Qday(i) = minDay;
        Qnight(i) = minNight;
    }
    Qday(-100) = minDay;
    Qnight(-100) = minNight;

    int j = -99, m = -99;
    for (int k = -99; k <= 100; ++k) {
        while (C.at(1, k) > C.at(3, j) && j < 99) ++j;
        if (static_cast<float>(j) / 2.0f > minDay) Qday(k) = static_cast<float>(j) / 2.0f;
        while (C.at(0, k) > C.at(4, m) && m < 99) ++m;
        if (static_cast<float>(m) / 2.0f > minNight) Qnight(k) = static_cast<float>(m) / 2.0f;
    }
}

}  // namespace kd7
