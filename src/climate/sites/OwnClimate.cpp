#include "climate/sites/OwnClimate.h"

#include "platform/Numerics.h"

#include <cmath>
#include <string>

namespace kd7 {

double ClassHoursMean(const ClassHoursTable& h, int lo, int hi) {
    double sum = 0, hours = 0;
    for (int i = std::max(lo, -100); i <= std::min(hi, 100); ++i) {
        const double n = static_cast<double>(h(1, 1, i)) + h(2, 1, i);
        sum += i / 2.0 * n;
        hours += n;
    }
    return hours != 0 ? sum / hours : 0.0;
}

void CommitMonthlyClimate(const ClimateData2& gen, ClimateTables& k) {
    ClimateData2 g = gen;
    g.DOO(0, k);
    g.SetMonthTables(k);
    const int mode = std::max(0, std::min(3, g.Mode1));
    k.Kl_OwnClimateMode = static_cast<std::int16_t>(10 + mode);
    k.MyClimate.Name = "Eget klimat månadsvärden(" + std::to_string(mode + 1) + ")";
    k.MyClimate.SiteNr = -910 - mode;
    for (int m = 1; m <= 12; ++m)
        for (int c = 1; c <= 4; ++c) k.Kv_OwnClimateMonth(c, m) = g.MonthTable(c, m);
}

namespace {

constexpr double kPi = 3.1416;  // the correction's own value

bool HasHours(const ClassHoursTable& h, int i) {
    for (int v = 1; v <= 5; ++v)
        if (h(1, v, i) != 0 || h(2, v, i) != 0) return true;
    return false;
}

// One wave over the shifted range: hours added to the colder half and taken
// from the warmer half when the mean is too high (d > 0), and the reverse.
// Each class's new hours are rounded half to even. With `carry` the
// rounding remainders are carried from class to class, so that a wave of
// less than half an hour per class still moves the mean.
void CorrectMean(ClassHoursTable& h, double d, double smin, double tmin, double tmax, int lo, int hi,
                 bool carry = false) {
    double wanted = 0, given = 0;
    for (int i = lo; i <= hi; ++i) {
        double corr = 7.5 * d * std::sin(kPi * (i - 2 * smin) / (tmax - tmin));
        if (carry) {
            wanted += corr;
            corr = RoundHalfEven(wanted) - given;
            given += corr;
        }
        for (int v = 1; v <= 5; ++v)
            for (int p = 1; p <= 2; ++p) h(p, v, i) = CInt(RoundHalfEven(h(p, v, i) + corr));
    }
}

}  // namespace

namespace {

// The month shares of each class follow the class hours: class i takes those
// of the loaded climate's class i - cs. The tables hold the shares as the
// last shift left them (Kv_ClimateShift(0) while the mode is 1), so the
// loaded climate's class k sits at k + the earlier class shift; a class
// whose source lies outside the table takes the end class, as the hours do.
void ShiftMonthShares(ClimateTables& k, int cs) {
    const int prev = k.Kl_OwnClimateMode == 1
                         ? static_cast<int>(RoundHalfEven(2.0 * static_cast<double>(k.Kv_ClimateShift(0))))
                         : 0;
    const DynArray<float, 3> now = k.Kv_MonthPartOfClass;
    auto clamp = [](int i) { return std::max(-100, std::min(100, i)); };
    for (int p = 0; p <= 2; ++p)
        for (int m = 0; m <= 12; ++m)
            for (int i = -100; i <= 100; ++i) k.Kv_MonthPartOfClass(p, m, i) = now(p, m, clamp(clamp(i - cs) + prev));
}

}  // namespace

ClimateShiftOutcome ShiftLoadedClimate(ClimateTables& k, float s) {
    const ClassHoursTable& base = k.Kl_ClassHoursCopy;
    if (s == 0) {
        for (int i = -100; i <= 100; ++i)
            for (int v = 1; v <= 5; ++v)
                for (int p = 1; p <= 2; ++p) k.Kl_ClassHours(p, v, i) = base(p, v, i);
        k.Kv_RowTable = k.Kv_RowTableCopy;
        ShiftMonthShares(k, 0);
        k.Kv_ClimateShift(0) = 0;
        k.Kl_OwnClimateMode = 0;
        return ClimateShiftOutcome::Restored;
    }
    const int cs = static_cast<int>(RoundHalfEven(2.0 * static_cast<double>(s)));
    double tmin = -999, tmax = 999;
    for (int i = -100; i <= 100; ++i)
        if (HasHours(base, i)) {
            tmin = i / 2.0;
            break;
        }
    for (int i = 100; i >= -100; --i)
        if (HasHours(base, i)) {
            tmax = i / 2.0;
            break;
        }
    if (2 * tmax + cs > 99) return ClimateShiftOutcome::TooHigh;
    if (2 * tmin + cs < -99) return ClimateShiftOutcome::TooLow;
    // The correction's wave spans tmax - tmin: a climate in one class has none.
    if (tmax == tmin) return ClimateShiftOutcome::OneClass;

    ClassHoursTable& h = k.Kl_ClassHours;
    for (int i = -100; i <= 100; ++i) {
        const int from = std::max(-100, std::min(100, i - cs));
        for (int v = 1; v <= 5; ++v)
            for (int p = 1; p <= 2; ++p) h(p, v, i) = base(p, v, from);
    }
    const double target = static_cast<double>(k.MyClimate.AverageTemperature) + s;
    const double smin = tmin + s, smax = tmax + s;
    const int lo = std::max(-100, static_cast<int>(RoundHalfEven(2 * smin)));
    const int hi = std::min(100, static_cast<int>(RoundHalfEven(2 * smax)));
    const double m0 = ClassHoursMean(h);
    const double d = m0 - target;
    if (d != 0) {
        CorrectMean(h, d, smin, tmin, tmax, lo, hi);
        // The wave moves the mean by a factor that grows with the square of
        // the climate's range (about 1.4 to 2 times d on the built-in sites),
        // so the same wave once more would overshoot or swing back: the
        // second pass takes the gain that the first pass's effect shows.
        const double m1 = ClassHoursMean(h);
        const double moved = m1 - m0;
        if (m1 != target && std::fabs(moved) > 1e-9) {
            const double g = (target - m1) / moved;
            CorrectMean(h, g * d, smin, tmin, tmax, lo, hi, true);
        }
    }
    for (int r = 0; r <= 3; ++r)
        for (int j = 0; j <= 40; ++j) k.Kv_RowTable(r, j) = k.Kv_RowTableCopy(r, j) + s;
    ShiftMonthShares(k, cs);
    k.Kv_ClimateShift(0) = s;
    k.MyClimate.SiteNr = -99;
    k.Kl_OwnClimateMode = 1;
    return ClimateShiftOutcome::Shifted;
}

bool IsOwnClimateMode(std::int16_t mode) { return mode == 1 || (mode >= 10 && mode <= 13) || mode == 20; }

void CopyOwnClimate(const ClimateTables& from, ClimateTables& to) {
    to.Kl_OwnClimateMode = from.Kl_OwnClimateMode;
    to.MyClimate.SiteNr = from.MyClimate.SiteNr;
    to.MyClimate.Name = from.MyClimate.Name;
    to.Kv_ClimateShift = from.Kv_ClimateShift;
    to.Kl_ClassHours = from.Kl_ClassHours;
    to.Kv_RowTable = from.Kv_RowTable;
    to.Kv_MonthPartOfClass = from.Kv_MonthPartOfClass;
    to.Kl_TempDistribution1 = from.Kl_TempDistribution1;
    to.Kv_OwnClimateMonth = from.Kv_OwnClimateMonth;
}

}  // namespace kd7
