#include "climate/ClimateStatistics.h"

#include "platform/Numerics.h"

#include <cmath>
#include <cstdio>

namespace kd7 {

ClimateFileStatistics ClimateFileStatisticsOf(const ClassHoursTable& h) {
    ClimateFileStatistics s;
    double a[201] = {};
    double sum = 0;
    for (int i = -100; i <= 100; ++i) {
        a[i + 100] = static_cast<double>(h(1, 1, i)) + h(2, 1, i);
        s.H += static_cast<std::int32_t>(a[i + 100]);
        sum += a[i + 100] * i / 2.0;
    }
    s.N04 = static_cast<std::int32_t>(RoundHalfEven(s.H / 250.0));
    s.N1 = static_cast<std::int32_t>(RoundHalfEven(s.H / 100.0));
    s.N2 = static_cast<std::int32_t>(RoundHalfEven(s.H / 50.0));
    if (s.H <= 0) return s;
    s.mean = sum / s.H;

    // The cold scan, from the coldest class up.
    {
        double C = 0, F = 0;
        int k = -100;
        const double N[2] = {static_cast<double>(s.N04), static_cast<double>(s.N1)};
        std::optional<double>* out[2] = {&s.cold04, &s.cold1};
        do {
            F = C;
            C += a[k + 100];
            ++k;
            for (int n = 0; n < 2; ++n) {
                if (*out[n]) continue;
                if (C == N[n]) *out[n] = k / 2.0;
                else if (C > N[n]) *out[n] = (k - 1) / 2.0 + 0.5 * (N[n] - F) / (C - F);
            }
        } while (!(C > s.N2) && k <= 100);
    }
    // The warm scan, its mirror image.
    {
        double C = 0, F = 0;
        int k = 100;
        const double N[3] = {static_cast<double>(s.N04), static_cast<double>(s.N1), static_cast<double>(s.N2)};
        std::optional<double>* out[3] = {&s.warm04, &s.warm1, &s.warm2};
        do {
            F = C;
            C += a[k + 100];
            --k;
            for (int n = 0; n < 3; ++n) {
                if (*out[n]) continue;
                if (C == N[n]) *out[n] = (k + 1) / 2.0;
                else if (C > N[n]) *out[n] = (k + 2) / 2.0 - 0.5 * (N[n] - F) / (C - F);
            }
        } while (!(C > s.N2) && k >= -100);
    }
    return s;
}

DegreeHours DegreeHoursOf(const ClassHoursTable& h, bool heating, float tind, float tlim) {
    DegreeHours r;
    std::int32_t D = 0, N = 0;
    for (int i = -100; i <= 100; ++i) D += h(1, 1, i), N += h(2, 1, i);
    if (D == 0 || N == 0) return r;
    const float fD = 3650.0f / static_cast<float>(D), fN = 5110.0f / static_cast<float>(N);
    float day = 0, night = 0;
    for (int i = -100; i <= 100; ++i) {
        const float T = static_cast<float>(i) / 2;
        float diff = 0;
        if (heating && T <= tlim && T < tind) diff = tind - T;
        else if (!heating && T >= tlim && T > tind) diff = T - tind;
        day += diff * static_cast<float>(h(1, 1, i));
        night += diff * static_cast<float>(h(2, 1, i));
    }
    r.valid = true;
    r.day = static_cast<double>(day * fD);
    r.night = static_cast<double>(night * fN);
    return r;
}

std::string StatisticText(std::optional<double> v, int decimals, char decimalSign) {
    if (!v || !std::isfinite(*v)) return "–";
    const double scale = std::pow(10.0, decimals);
    // Halves away from zero, on the value as the user reads it.
    const double r = std::round(*v * scale + (*v >= 0 ? 1e-9 : -1e-9)) / scale;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, r == 0 ? 0.0 : r);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = decimalSign;
    return s;
}

}  // namespace kd7
