/*
 * Turns a table of hours per temperature class into the texts and degree hours of the
 * standard-year window. Class k stands for k/2 °C, so -100..100 covers -50 to 50 °C.
 * SvebyStatistics parses the typed inputs, stores the valid ones in the settings, and then either
 * interpolates temperatures from shares of the hours or counts hours from temperatures.
 * SvebyDegreeHours sums temperature differences over the classes that SvebyDegreeHourClasses
 * picks.
 */
#include "climate/standardyear/SvebyClimateStatistics.h"

#include "climate/ClimateStatistics.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kd7 {

namespace {

// The language texts of the captions.
enum : int {
    kMaxRow = 9950, kMeanRow = 9954, kMinRow = 9957, kHoursUnit = 1056, kShareRow = 14039, kAtOrAbove = 14040,
    kAtOrBelow = 14041, kHours = 14042, kDaysAndHours = 14043, kHoursShare = 14044, kTotal = 14045
};

// The row input j feeds.
constexpr int RowOf(int j) { return j < 3 ? j + 1 : j + 2; }

// The 1e-9 pushes a product that lies a hair below a half over it: 2.25 gives 2.3 and -2.25 gives
// -2.3.
double Rounded1(double v) {
    // As the "0.0" text reads back: halves away from zero.
    const double r = std::round(v * 10 + (v >= 0 ? 1e-9 : -1e-9)) / 10;
    return r;
}

struct PartExtremes {
    float max, mean, min;
};

PartExtremes ExtremesOf(const ClimateClass& c, int part) {
    if (part == 1) return {c.MaxTempDag, c.AverageTempDag, c.MinTempDag};
    if (part == 2) return {c.MaxTempNatt, c.AverageTempNatt, c.MinTempNatt};
    return {c.MaxTempDygn, c.AverageTempDygn, c.MinTempDygn};
}

}  // namespace

// The first index of the table is 1 for day and 2 for night. Classes outside the table and unknown
// parts count as 0 hours.
double SvebyHoursInClass(const ClassHoursTable& h, int part, int k) {
    if (k < -100 || k > 100) return 0;
    const double d = h(1, 1, k), n = h(2, 1, k);
    if (part == 0) return d + n;
    if (part == 1) return d;
    if (part == 2) return n;
    return 0;
}

std::optional<float> SvebyNumber(const std::string& typed) {
    std::string s;
    for (char c : typed)
        if (c != ' ') s += c == ',' ? '.' : c;
    if (s.empty()) return 0.0f;
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (s.front() == '+') s.erase(0, 1);
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text has to be used up, which refuses "12abc"; the finite test is needed because
    // from_chars also reads "inf" and "nan".
    if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

SvebyStatisticsTable SvebyStatistics(const ClassHoursTable& hours, const ClimateClass& climate, int part,
                                     bool shareMode, const std::array<std::string, 6>& inputs,
                                     SvebyStatSettings& settings, char sign, const Texts& texts) {
    SvebyStatisticsTable t;
    const PartExtremes x = ExtremesOf(climate, part);
    t.caption[0] = TextOrDefault(texts, kMaxRow, "Max Temperatur");
    t.caption[4] = TextOrDefault(texts, kMeanRow, "Medeltemperatur");
    t.caption[8] = TextOrDefault(texts, kMinRow, "Min Temperatur");
    for (int r : {0, 4, 8}) t.unit[static_cast<std::size_t>(r)] = "[°C]";
    t.value[0] = StatisticText(x.max, 2, sign);
    t.value[4] = StatisticText(x.mean, 2, sign);
    t.value[8] = StatisticText(x.min, 2, sign);
    settings(16) = shareMode ? 0.0f : 1.0f;

    double E = 0;
    for (int k = -100; k <= 100; ++k) E += SvebyHoursInClass(hours, part, k);
    t.total = TextWith(texts, kTotal, "Antal timmar totalt är %1", {StatisticText(E, 0, sign)});

    std::array<std::optional<float>, 6> in;
    for (std::size_t j = 0; j < 6; ++j) {
        in[j] = SvebyNumber(inputs[j]);
        // An input that is no number leaves the earlier setting in place. The two modes use
        // separate elements, so switching between them loses neither set.
        if (in[j]) settings(static_cast<int>((shareMode ? 0 : 10) + j)) = *in[j];
    }

    if (shareMode) {
        std::array<double, 9> P{}, H{}, W{};
        std::array<std::optional<int>, 9> C{};
        for (std::size_t j = 0; j < 6; ++j) {
            const auto r = static_cast<std::size_t>(RowOf(static_cast<int>(j)));
            // Turns "exceeded during x %" into a bound on the share of hours at or below a
            // temperature: 10 gives 0.9. -1 can't be met by any share, so an unreadable input
            // never gets a class.
            P[r] = in[j] ? 1.0 - static_cast<double>(*in[j]) / 100 : -1.0;
            t.caption[r] = TextWith(texts, kShareRow, "Temp överskrids under %1%", {inputs[j]});
            t.unit[r] = "°C";
        }
        if (E > 0) {
            double s = 0;
            for (int k = -100; k <= 100; ++k) {
                const double h = SvebyHoursInClass(hours, part, k);
                s += h;
                for (std::size_t r = 1; r <= 7; ++r) {
                    // The running share never falls, so the classes accepted for a row form one
                    // unbroken run from the cold end. C ends as its warmest class, H as its hours
                    // and W as hours times °C. `s` is added up in the same order as E, so the last
                    // share is exactly 1 and an input of 0 reaches class 100.
                    if (r == 4 || !(s / E <= P[r])) continue;
                    H[r] += h;
                    W[r] += h * k / 2.0;
                    C[r] = k;
                }
            }
        }
        for (std::size_t j = 0; j < 6; ++j) {
            const auto r = static_cast<std::size_t>(RowOf(static_cast<int>(j)));
            // No class within the bound (a share above 100 %, or the coldest
            // class alone beyond it), or nothing to interpolate towards: no answer.
            t.value[r] = "–";
            if (E <= 0 || !in[j] || !C[r]) continue;
            const double S0 = H[r] / E;
            int n = *C[r];
            double delta = 0;
            // Looks for the next warmer class that has hours, stepping over empty ones, because
            // `delta` is the divisor below.
            if (n < 100) {
                double above = 0;
                do {
                    ++n;
                    above += SvebyHoursInClass(hours, part, n);
                    delta = above / E;
                } while (delta == 0 && n < 99);
            }
            double T;
            if (n >= 100) {
                // Every class lies within the bound: the part's mean.
                if (H[r] <= 0) continue;
                T = W[r] / H[r];
            } else if (delta == 0) {
                continue;  // every remaining hour in class 100
            } else if (H[r] > 0) {
                // Linear interpolation in class units, halved to °C. With 80 h in class 0, 15 h in
                // class 1, 5 h in class 2 and input 10: P is 0.9, S0 0.8 and delta 0.15, so T = (0
                // + 0.1 / 0.15) / 2 = 0.33, shown from 0.3.
                T = (*C[r] + (P[r] - S0) / delta) / 2;
            } else {
                T = n / 2.0;  // the coldest class with hours
            }
            double R = Rounded1(T);
            // Interpolation and rounding can land just outside the temperatures that occurred, so
            // the result is held between the part's lowest and highest.
            R = std::min(R, static_cast<double>(x.max));
            R = std::max(R, static_cast<double>(x.min));
            t.value[r] = StatisticText(R, 2, sign);
        }
        for (std::size_t j = 0; j < 6; ++j) {
            if (E <= 0) continue;
            // Read from the settings and not from the input, so a field that is no number shows
            // the hours of the last valid share.
            const float Sj = settings(static_cast<int>(j)), e = static_cast<float>(E);
            // The cold inputs are also typed as shares exceeded, so their hours are the remainder:
            // with E = 8760, a warm 1 and a cold 99 both give 87.6 h, which is above 24 and is
            // shown in days too.
            const float h = j < 3 ? Sj * e / 100 : (100 - Sj) * e / 100;
            if (h <= 24) t.hours[j] = TextWith(texts, kHours, "%1 timmar", {StatisticText(h, 0, sign)});
            else
                t.hours[j] = TextWith(texts, kDaysAndHours, "%1 dagar (%2 timmar)",
                                      {StatisticText(h / 24, 0, sign), StatisticText(h, 0, sign)});
        }
    } else {
        for (std::size_t j = 0; j < 6; ++j) {
            const auto r = static_cast<std::size_t>(RowOf(static_cast<int>(j)));
            t.caption[r] = j < 3 ? TextWith(texts, kAtOrAbove, "Tid då temperatur är och över %1°C", {inputs[j]})
                                 : TextWith(texts, kAtOrBelow, "Tid då temperatur är och under %1°C", {inputs[j]});
            t.unit[r] = TextOrDefault(texts, kHoursUnit, "timmar");
            if (!in[j]) {
                t.value[r] = "–";
                continue;
            }
            // Rounds the typed temperature to the nearest class: 20.3 gives 40.6 and so class 41,
            // or 20.5 °C. A value beyond the table needs no clamp, as the comparison below then
            // takes all classes or none.
            const double m = RoundHalfEven(2.0 * static_cast<double>(*in[j]));
            double Hj = 0;
            for (int k = -100; k <= 100; ++k)
                if (j < 3 ? k >= m : k <= m) Hj += SvebyHoursInClass(hours, part, k);
            t.value[r] = StatisticText(Hj, 0, sign);
            if (E > 0)
                t.hours[j] = TextWith(texts, kHoursShare, "%1 timmar = %2%",
                                      {StatisticText(Hj, 0, sign), StatisticText(Hj / E * 100, 2, sign)});
        }
    }
    return t;
}

// Rounds inwards, so -5.2 to 17.3 °C gives classes -10 to 34. The 1e-9 keeps a limit that is a
// class temperature apart from a tiny floating-point error from losing that class.
std::pair<int, int> SvebyDegreeHourClasses(double lower, float upper) {
    const double lo = std::clamp(2 * lower, -100.0, 100.0);
    const double hi = std::clamp(2.0 * static_cast<double>(upper), -100.0, 100.0);
    // Each class whose temperature lies inside the window, once.
    return {static_cast<int>(std::ceil(lo - 1e-9)), static_cast<int>(std::floor(hi + 1e-9))};
}

WindowDegreeHours SvebyDegreeHours(const ClassHoursTable& h, int kind, float tind, double lower, float upper) {
    WindowDegreeHours r;
    std::int32_t D = 0, N = 0;
    for (int i = -100; i <= 100; ++i) D += h(1, 1, i), N += h(2, 1, i);
    // Both sums are divisors below. They run over all classes, not just the window, so the scaling
    // doesn't change with the limits chosen.
    if (D == 0 || N == 0) return r;
    const float fD = 3650.0f / static_cast<float>(D), fN = 5110.0f / static_cast<float>(N);
    float day = 0, night = 0;
    const auto [lo, hi] = SvebyDegreeHourClasses(lower, upper);
    for (int i = lo; i <= hi; ++i) {
        const float T = static_cast<float>(i) / 2;
        // A class exactly at `tind` adds nothing, and so does an unknown kind. For kind 0 with
        // tind 20, class 10 (5 °C) with 4 h adds 15 * 4 = 60; kind 2 keeps the sign, so its sums
        // can be negative.
        float diff = 0;
        if (kind == 0 && T < tind) diff = tind - T;
        else if (kind == 1 && T > tind) diff = T - tind;
        else if (kind == 2) diff = T - tind;
        day += diff * static_cast<float>(h(1, 1, i));
        night += diff * static_cast<float>(h(2, 1, i));
    }
    r.valid = true;
    r.day = static_cast<double>(day * fD);
    r.night = static_cast<double>(night * fN);
    return r;
}

}  // namespace kd7
