#include "simulation/driver/HotWaterSetUp.h"

#include "platform/Errors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <string>

namespace kd7 {

namespace {
constexpr float kMonthHours[3] = {8.76f, 3.65f, 5.11f};  // thousands of hours of the day parts
constexpr float kYearHours[3] = {8.765f, 3.65f, 5.115f};
}  // namespace

bool MonthMeanClassTemperatures(const DynArray<std::int16_t, 2>& monthClassHours, RunState& run) {
    bool all = true;
    // The climate's classes and their hours, found once for the twelve months.
    std::array<int, 201> classes;
    std::array<float, 201> shares;
    std::size_t n = 0;
    for (int t = -100; t <= 100; ++t) {
        const float share = run.Kv_ClimateClassHours(0, t);
        if (share > 0.0f) {
            classes[n] = t;
            shares[n] = share;
            ++n;
        }
    }
    // With the months 1..12 and the classes found inside the table's bounds,
    // a month's hours are read from its row (the classes side by side, at
    // their distance from the first found); otherwise through the checked
    // subscripts, which tell the first one outside as before.
    const bool inside = n == 0 || (monthClassHours.lower(0) <= 1 && monthClassHours.upper(0) >= 12 &&
                                   monthClassHours.lower(1) <= classes[0] && monthClassHours.upper(1) >= classes[n - 1]);
    std::array<int, 201> distance;
    std::array<double, 201> temps;
    for (std::size_t i = 0; i < n; ++i) {
        distance[i] = classes[i] - classes[0];
        temps[i] = static_cast<double>(classes[i]);
    }
    for (int m = 1; m <= 12; ++m) {
        double S = 0.0;
        float W = 0.0f;
        if (inside) {
            const std::int16_t* const row = n > 0 ? &monthClassHours(m, classes[0]) : nullptr;
            for (std::size_t i = 0; i < n; ++i) {
                const float w = static_cast<float>(row[distance[i]]) / shares[i];
                S += temps[i] * w;
                W += w;
            }
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                const int t = classes[i];
                const float w = static_cast<float>(monthClassHours(m, t)) / shares[i];
                S += static_cast<double>(t) * w;
                W += w;
            }
        }
        if (W == 0.0f) {
            all = false;
            run.Lv_MonthMeanTemp(m) = 0.0f;
        } else {
            run.Lv_MonthMeanTemp(m) = static_cast<float>(S / W);
        }
    }
    return all;
}

void FitHotWaterTempProfile(const LoadState& loads, RunState& run) {
    float tmax = run.Lv_MonthMeanTemp(1), tmin = run.Lv_MonthMeanTemp(1);
    float Sx = 0, Sxx = 0, Sy = 0, Sxy = 0;
    for (int m = 1; m <= 12; ++m) {
        const float x = run.Lv_MonthMeanTemp(m);
        const float y = loads.Kv_ColdWaterTempMonth[static_cast<std::size_t>(m)];
        if (x > tmax) tmax = x;
        if (x < tmin) tmin = x;
        Sx += x;
        Sxx += x * x;
        Sy += y;
        Sxy += x * y;
    }
    const float denominator = 12.0f - Sx * Sx / Sxx;
    if (Sxx == 0.0f || denominator == 0.0f || tmax == tmin)
        throw KD7Error("The months' mean temperatures are all equal; the hot-water profile cannot be fitted");
    run.Lv_HotWaterFitTmax = tmax;
    run.Lv_HotWaterFitTmin = tmin;
    run.Lv_HotWaterFitA = (Sy - (Sxy / Sxx) * Sx) / denominator;
    run.Lv_HotWaterFitB = (Sxy - run.Lv_HotWaterFitA * Sx) / Sxx;
}

namespace {
void HotWaterTables(const LoadState& loads, const DynArray<std::int16_t, 2>& monthClassHours, bool monthByMonth,
                    RunState& run) {
    const bool everyMonth = MonthMeanClassTemperatures(monthClassHours, run);
    const float share = loads.HotWaterModel.HeatToBuildingShare;
    auto& P = run.Lv_HotWaterPower;
    auto& H = run.Lv_HotWaterHeatToHouse;
    const bool months = loads.Bl_HotWaterRealYear != 0 && monthByMonth;
    if (months) {
        // The profile line needs the mean class of every month.
        if (!everyMonth) throw KD7Error("A month has no hours in the climate's classes; the hot-water profile cannot be fitted");
        FitHotWaterTempProfile(loads, run);
    }

    // A class where no day part occurs holds +0 in both tables (so does a
    // new table), unless the share times zero is not +0: then every class
    // is written. Only the classes lo..hi where some day part occurs are
    // written, and what the last set-up wrote outside them is cleared, so
    // the 62 kB are not written whole in every run.
    const auto& occurs = months ? run.Kv_ClimateClassHours : run.Kv_ClassShare;
    int lo = 101, hi = -101;
    for (int k = 0; k <= 2; ++k)
        for (int t = -100; t <= 100; ++t)
            if (occurs(k, t) > 0.0f) {
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
    const float noClass = share * 0.0f / 100.0f;
    if (noClass != 0.0f || std::signbit(noClass)) {
        lo = -100;
        hi = 100;
    }
    for (int t = std::max<int>(run.HotWaterClassLow, -100); t <= std::min<int>(run.HotWaterClassHigh, 100); ++t) {
        if (t >= lo && t <= hi) continue;
        for (int k = 0; k <= 2; ++k)
            for (int m = 0; m <= 12; ++m) P(k, m, t) = H(k, m, t) = 0.0f;
    }
    run.HotWaterClassLow = static_cast<std::int16_t>(lo <= hi ? lo : 1);
    run.HotWaterClassHigh = static_cast<std::int16_t>(lo <= hi ? hi : 0);
    if (lo > hi) return;

    if (months) {
        for (int t = lo; t <= hi; ++t) {
            for (int k = 0; k <= 2; ++k) P(k, 0, t) = H(k, 0, t) = 0.0f;
            for (int m = 1; m <= 12; ++m) {
                for (int k = 0; k <= 2; ++k) {
                    P(k, m, t) = run.Kv_ClimateClassHours(k, t) > 0.0f ? loads.QVV.Ene(k) / kMonthHours[k] : 0.0f;
                    H(k, m, t) = share * P(k, m, t) / 100.0f;
                    P(k, 0, t) += P(k, m, t);
                    H(k, 0, t) += H(k, m, t);
                }
            }
            for (int k = 0; k <= 2; ++k) {
                P(k, 0, t) /= 12.0f;
                H(k, 0, t) /= 12.0f;
            }
        }
        return;
    }
    // Whole year. A class gets hot water where it occurs: its share in the
    // class, not the cumulative share, which is positive for every class
    // above the coldest one. Every month holds the year's values: the year's
    // row of each day part is filled, then copied into the months.
    const auto classes = static_cast<std::size_t>(hi - lo + 1);
    for (int k = 0; k <= 2; ++k) {
        for (int t = lo; t <= hi; ++t) {
            P(k, 0, t) = run.Kv_ClassShare(k, t) > 0.0f ? loads.QVV.Ene(k) / kYearHours[k] : 0.0f;
            H(k, 0, t) = share * P(k, 0, t) / 100.0f;
        }
        for (int m = 1; m <= 12; ++m) {
            std::memcpy(&P(k, m, lo), &P(k, 0, lo), classes * sizeof(float));
            std::memcpy(&H(k, m, lo), &H(k, 0, lo), classes * sizeof(float));
        }
    }
}
}  // namespace

void HotWaterSetUp(const LoadState& loads, const DynArray<std::int16_t, 2>& monthClassHours, bool monthByMonth,
                   RunState& run) {
    HotWaterTables(loads, monthClassHours, monthByMonth, run);
    // The last of the run's set-up tables is written: they are this run's.
    run.SetUpTablesWritten = true;
}

}  // namespace kd7
