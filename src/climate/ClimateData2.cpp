/*
 * Turns monthly temperature figures into hours per half-degree class, where class t stands for t/2
 * °C. DOO and DOOSimple clear the class hours, let SpreadPart add one day or night part at a time,
 * and then have SetExtremes read the finished table. SpreadPart adds to what is already there, so
 * the table must be cleared before a new generation.
 */
#include "climate/ClimateData2.h"

#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

ClimateData2::ClimateData2() = default;

void ClimateData2::DOO(std::int16_t month, ClimateTables& k) {
    ShownMonth = month;
    for (int t = -100; t <= 100; ++t)
        for (int v = 1; v <= 5; ++v) {
            k.Kl_ClassHours(1, v, t) = 0;
            k.Kl_ClassHours(2, v, t) = 0;
        }
    for (std::int16_t m = 1; m <= 12; ++m) SetMD(m, static_cast<std::int16_t>(kMonthDays[m]), k);
    SetExtremes(k);
}

void ClimateData2::DOOSimple(SimpleYear& y, ClimateTables& k) {
    // Copied before the derived values are worked out, so column 1 of months 1 to 8 is overwritten
    // with the figures as passed in.
    for (int i = 0; i <= 7; ++i) MonthTable(1, i + 1) = y.value[i];
    for (int t = -100; t <= 100; ++t)
        for (int v = 1; v <= 5; ++v) k.Kl_ClassHours(1, v, t) = k.Kl_ClassHours(2, v, t) = 0;
    for (int part = 1; part <= 2; ++part) {
        const int o = part - 1;  // the night values follow the day's
        float m = 0, w = 0;
        if (!y.maxMin) {
            m = y.value[0 + o], w = y.value[2 + o];
            y.value[4 + o] = std::min(m - w, m + w);
            y.value[6 + o] = std::max(m - w, m + w);
        } else {
            // A minimum of 10 and a maximum of 20 give mean 15 and variation 5, half the range.
            m = (y.value[6 + o] + y.value[4 + o]) / 2, w = (y.value[6 + o] - y.value[4 + o]) / 2;
            y.value[0 + o] = m;
            y.value[2 + o] = w;
        }
        SpreadPart(1, part, m, w, static_cast<double>(y.value[8 + o]), k);
    }
    SetExtremes(k);
}

void ClimateData2::SetExtremes(ClimateTables& k) {
    MonthTable(1, -1) = -999;
    MonthTable(1, -2) = 999;
    MonthTable(1, -3) = -999;
    MonthTable(1, -4) = 999;
    // Classes rise with t, so the first one holding hours fixes the lowest and the last one the
    // highest: hours in classes 20 to 40 give 10 and 20 °C. A part without hours keeps 999 and
    // -999.
    for (int t = -100; t <= 100; ++t) {
        if (k.Kl_ClassHours(1, 1, t) > 0) {
            if (MonthTable(1, -2) == 999) MonthTable(1, -2) = static_cast<float>(t) / 2;
            MonthTable(1, -1) = static_cast<float>(t) / 2;
        }
        if (k.Kl_ClassHours(2, 1, t) > 0) {
            if (MonthTable(1, -4) == 999) MonthTable(1, -4) = static_cast<float>(t) / 2;
            MonthTable(1, -3) = static_cast<float>(t) / 2;
        }
    }
    for (int j = 0; j <= 40; ++j) {
        k.Kv_RowTable(0, j) = MonthTable(1, -1);  // highest day part
        k.Kv_RowTable(1, j) = MonthTable(1, -3);  // highest night part
        k.Kv_RowTable(2, j) = MonthTable(1, -2);  // lowest day part
        k.Kv_RowTable(3, j) = MonthTable(1, -4);  // lowest night part
    }
}

void ClimateData2::SetMonthTables(ClimateTables& k) const {
    // SpreadPart writes its scratch weights, so this const method works on a copy.
    ClimateData2 gen = *this;
    // hours(p, m, c): day part p (0 both), month m (0 the year), class c.
    DynArray<double, 3> hours{{{{0, 2}, {0, 12}, {-100, 100}}}};
    ClimateTables month;
    for (int m = 1; m <= 12; ++m) {
        month.Kl_ClassHours.fill(0);
        gen.SetMD(static_cast<std::int16_t>(m), static_cast<std::int16_t>(kMonthDays[m]), month);
        for (int c = -100; c <= 100; ++c)
            for (int p = 1; p <= 2; ++p) {
                const double h = month.Kl_ClassHours(p, 1, c);
                hours(p, m, c) = h;
                hours(0, m, c) += h;
                hours(p, 0, c) += h;
                hours(0, 0, c) += h;
            }
    }
    auto& dist = k.Kl_TempDistribution1;
    dist.fill(0);
    for (int m = 0; m <= 12; ++m) {
        double sum = 0;
        for (int c = -100; c <= 100; ++c) {
            dist(m, c) = static_cast<std::int16_t>(hours(0, m, c));
            sum += hours(0, m, c);
        }
        dist(m, 101) = static_cast<std::int16_t>(std::min(sum, 32767.0));
    }
    k.Kv_MonthPartOfClass.fill(0);
    for (int p = 0; p <= 2; ++p)
        for (int c = -100; c <= 100; ++c) {
            const double year = hours(p, 0, c);
            // A class without hours in the year keeps shares of 0, which avoids a division by
            // zero.
            if (!(year > 0)) continue;
            for (int m = 1; m <= 12; ++m) k.Kv_MonthPartOfClass(p, m, c) = static_cast<float>(hours(p, m, c) / year);
        }
}

void ClimateData2::SetMD(std::int16_t month, std::int16_t days, ClimateTables& k) {
    const float c1 = MonthTable(1, month), c2 = MonthTable(2, month);
    const float c3 = MonthTable(3, month), c4 = MonthTable(4, month);
    float dayM = 0, dayW = 0, nightM = 0, nightW = 0;
    // The mode decides what a column means: column 2 is the night mean in the first two modes, the
    // day variation in the third and the day minimum otherwise.
    switch (Mode1) {
    case MeanOnly:
        dayM = c1, nightM = c2;
        break;
    case MeanAndVariation:
        dayM = c1, nightM = c2, dayW = nightW = c3;
        break;
    case MeanAndPartVariation:
        dayM = c1, dayW = c2, nightM = c3, nightW = c4;
        break;
    default:
        dayM = (c1 + c2) / 2, dayW = (c1 - c2) / 2;
        nightM = (c3 + c4) / 2, nightW = (c3 - c4) / 2;
        break;
    }
    // Each day splits into 10 day and 14 night hours, so 31 days give 310 and 434.
    SpreadPart(month, 1, dayM, dayW, 10.0 * days, k);
    SpreadPart(month, 2, nightM, nightW, 14.0 * days, k);
}

void ClimateData2::SpreadPart(std::int16_t month, int part, float m, float w, double hours, ClimateTables& k) {
    const int wp = part - 1;
    // The sine below divides by w, so without a spread all hours go to the class nearest the mean:
    // 15.2 °C gives 30.4, class 30.
    if (std::fabs(w) < 0.000001f) {
        double c = RoundHalfEven(2.0 * static_cast<double>(m));
        if (c < -100 || c > 100) return;  // a mean beyond the table has no class to go to
        for (int v = 1; v <= 5; ++v)
            k.Kl_ClassHours(part, v, static_cast<int>(c)) =
                CInt(k.Kl_ClassHours(part, v, static_cast<int>(c)) + hours);
        return;
    }
    for (int c = -100; c <= 100; ++c) ClassWeights(month, c, wp) = 0;
    const double lo = static_cast<double>(m) - static_cast<double>(w);
    const double hi = static_cast<double>(m) + static_cast<double>(w);
    int first = 101;
    int lastStep = -101;
    for (double x = lo; x <= hi; x += 0.01) {
        double c = RoundHalfEven(2.0 * x);
        // Clamped before the cast to keep it in range; 101 means the spread ran past the top.
        lastStep = static_cast<int>(std::fmax(-101.0, std::fmin(101.0, c)));
        if (c < -100 || c > 100) continue;
        if (first == 101) first = static_cast<int>(c);
        // The phase runs from 0 at lo to about pi at hi, so the weight peaks at 1 on the mean;
        // with mean 15 and variation 5, 12.5 °C gets about 0.35.
        double s = std::fabs(std::sin(3.1416 * (x - lo) / (2.0 * static_cast<double>(w))));
        ClassWeights(month, static_cast<int>(c), wp) += static_cast<float>(s * s * s);
    }
    if (first == 101) return;  // no step of the spread lies inside the table
    const int last = std::min(100, lastStep);
    double sum = 0;
    for (int c = first; c <= last; ++c) sum += ClassWeights(month, c, wp);
    if (!(sum > 0)) return;
    for (int c = first; c <= last; ++c) {
        // Dividing by the weights inside the table places the full hours there even when part of
        // the spread falls outside. Classes are rounded one by one, so their total can differ
        // slightly from `hours`.
        double share = RoundHalfEven(hours * static_cast<double>(ClassWeights(month, c, wp)) / sum);
        for (int v = 1; v <= 5; ++v) k.Kl_ClassHours(part, v, c) = CInt(k.Kl_ClassHours(part, v, c) + share);
    }
}

}  // namespace kd7
