/*
 * Turns the hourly text of one year into temperature class, radiation and humidity tables, and
 * passes the class hours on to the shared climate tables. Reading starts from cleared tables,
 * feeds each line in as one hour's record, and derives means and shares only after the last one.
 * Records must come in time order, because the smoothed temperatures and the daily sum carry over
 * from hour to hour. Temperature classes are half degrees, so class 43 is 21.5 degrees. Month 0
 * stands for the whole year beside months 1 to 12.
 */
#include "climate/standardyear/SVEBY16_ClimateClass.h"
#include "platform/TextLines.h"
#include "platform/Folders.h"

#include "base/Texts.h"
#include "climate/sites/LoadClimateBySite.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "base/SubscriptError.h"

#include <algorithm>
#include <cmath>
#include <system_error>
#include <vector>

namespace kd7 {

namespace {

// Indexed by month number, with a zero at index 0. February has 28 days, so the loops over this
// table cover 365 days.
constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kMaxDaysPerClass = 100;

// The half-degree class of a temperature, checked against the tables' range.
int CheckedClass(double c) {
    // The negated test also catches NaN, which would pass a plain "below or above" test and make
    // the cast undefined. Callers round first, so the cast drops no fraction.
    if (!(c >= -100 && c <= 100)) throw WordedFormatError(19200, "temperature class outside -50 to +50 degrees in the hourly file");
    return static_cast<int>(c);
}

}  // namespace

SvebyRadShareTable NewSvebyRadShareTable() { return SvebyRadShareTable{{{{-1, 2}, {-100, 100}}}}; }

SVEBY16_ClimateClass::SVEBY16_ClimateClass()
    : dry_{{{{0, 12}, {0, 31}, {0, 24}}}},
      hum_{{{{0, 12}, {0, 31}, {0, 24}}}},
      windSpeed_{{{{1, 12}, {1, 31}, {0, 24}}}},
      windCol_{{{{1, 12}, {1, 31}, {0, 24}}}},
      clean_{{{{0, 2}, {0, 12}, {1, 31}, {0, 23}}}},
      simpClean_{{{{0, 2}, {0, 12}, {1, 31}, {0, 7}}}},
      radByMean_{{{{0, 2}, {0, 12}, {0, 24}, {-100, 100}}}},
      share_{{{{0, 2}, {0, 12}, {0, 24}, {-100, 100}}}},
      simp_{{{{0, 2}, {0, 12}, {0, 7}, {-100, 100}}}},
      radByClass_{{{{0, 2}, {0, 2}, {-100, 100}}}},
      freq_{{{{1, 2}, {0, 5}, {-100, 100}}}},
      extremes_{{{{0, 50}, {0, 4}}}},
      smoothed_{{{{0, 50}}}},
      exponent_{{{{0, 50}}}},
      dryFreq_{{{{0, 2}, {-100, 100}}}},
      humFreq_{{{{-1, 100}, {-100, 100}}}},
      dayList_{{{{-100, 100}}}},
      dayTable_{{{{-100, 100}, {0, kMaxDaysPerClass}, {0, 1}}}},
      hourIndex_{{{{0, 24}}}},
      groupSize_{{{{0, 6}}}},
      priority_{{{{0, 25}}}},
      solarCell_{{{{0, 25}}}},
      dayRow_{{{{0, 2}, {0, 23}}}} {
    // Smoothing exponents: listed every tenth index, linear in between.
    constexpr float listed[6] = {-0.5f, -0.069f, -0.024f, -0.0083f, -0.0029f, -0.001f};
    // Index 15 lies halfway between -0.069 and -0.024 and gets -0.0465. An exponent nearer zero
    // makes the smoothed temperature follow the outdoor one more slowly.
    for (int i = 0; i <= 50; ++i) {
        int a = i / 10;
        // Index 50 is the last listed value; interpolating there would read past the end of the
        // list.
        if (a == 5) {
            exponent_(i) = listed[5];
        } else {
            float f = static_cast<float>(i % 10) / 10.0f;
            exponent_(i) = listed[a] + (listed[a + 1] - listed[a]) * f;
        }
    }
    hourIndex_(0) = 7;
    for (int h = 1; h <= 24; ++h)
        hourIndex_(h) = static_cast<std::int16_t>(h <= 4 ? 1 : h <= 7 ? 2 : h <= 10 ? 3 : h <= 13 ? 4 : h <= 16 ? 5
                                                                                          : h <= 19 ? 6 : 7);
    // Hours in each of the seven groups, 24 together. Entry 0 belongs to group 1, so readers
    // subtract one from the group number.
    constexpr std::int16_t sizes[7] = {4, 3, 3, 4, 3, 3, 4};
    for (int g = 0; g < 7; ++g) groupSize_(g) = sizes[g];
    // Each text begins with its class number; AddRecord appends the days that fall in the class,
    // as in "21;3-14".
    for (int c = -100; c <= 100; ++c) dayList_(c) = std::to_string(c);
}

int SVEBY16_ClimateClass::DayOfMonth(int m) {
    if (m < 1 || m > 12) SubscriptOutOfRange();
    return kDays[m];
}

std::int16_t SVEBY16_ClimateClass::Demand(int unit, int weekDay, int dayPart, int tempIndex) const {
    if (unit < 0 || unit > 25 || weekDay < 0 || weekDay > 2 || dayPart < 0 || dayPart > 2 || tempIndex < -100 ||
        tempIndex > 100)
        SubscriptOutOfRange();
    return 0;  // nothing fills the demand table
}

float SVEBY16_ClimateClass::RadiationPart(int typ, int month, int hour, int tempI) const {
    if (typ == 0) return share_(1, month, hour, tempI) + share_(2, month, hour, tempI);
    return share_(typ, month, hour, tempI);
}

// The total is added up from the two kinds, since row 0 of this table holds day counts, not
// radiation.
float SVEBY16_ClimateClass::Radiation(int typ, int month, int hour, int tempI) const {
    if (typ == 0) return radByMean_(1, month, hour, tempI) + radByMean_(2, month, hour, tempI);
    return radByMean_(typ, month, hour, tempI);
}

// Only day (1) and night (2) are stored, so day part 0 is formed as their sum.
float SVEBY16_ClimateClass::Frequency(int dayPart, int tyngd, int tempIndex) const {
    if (dayPart == 0)
        return static_cast<float>(freq_(1, tyngd, tempIndex)) + static_cast<float>(freq_(2, tyngd, tempIndex));
    return static_cast<float>(freq_(dayPart, tyngd, tempIndex));
}

// Divides by the hours of a 365-day year: 24 a day give 8760, the ten day hours 3650 and the
// fourteen night hours 5110.
float SVEBY16_ClimateClass::Part(int dayPart, int tyngd, int tempIndex) const {
    switch (dayPart) {
    case 0: return Frequency(0, tyngd, tempIndex) / 8760.0f;
    case 1: return Frequency(1, tyngd, tempIndex) / 3650.0f;
    case 2: return Frequency(2, tyngd, tempIndex) / 5110.0f;
    default: return 0;
    }
}

// Must run before a new year is read, because AddRecord adds to most of these tables instead of
// setting them.
void SVEBY16_ClimateClass::Clear() {
    for (int c = -100; c <= 100; ++c) {
        dayTable_(c, 0, 0) = 0;
        dayList_(c) = std::to_string(c);
        for (int a = 1; a <= 2; ++a)
            for (int p = 1; p <= 2; ++p) radByClass_(a, p, c) = 0;
    }
    radByMean_.fill(0);
    for (int m = 0; m <= 12; ++m) {
        // Hour 0 of classes 100 and -100 in row 0 serves as the highest and lowest daily-mean
        // class. The starting values lie beyond the class range, so the first day replaces both.
        radByMean_(0, m, 0, 100) = -999;
        radByMean_(0, m, 0, -100) = 999;
    }
    freq_.fill(0);
    for (int n = 0; n <= 50; ++n) {
        extremes_(n, 0) = 0;
        // Extremes are in tenths of a degree: columns 1 and 2 hold the day's highest and lowest, 3
        // and 4 the night's. The start values equal 100 degrees either way, outside the accepted
        // range, so the first hour of each part replaces them.
        extremes_(n, 1) = -1000;
        extremes_(n, 2) = 1000;
        extremes_(n, 3) = -1000;
        extremes_(n, 4) = 1000;
    }
    meanTemp_.fill(0);
    radSum_.fill(0);
    meanSum_.fill(0);
    meanCount_.fill(0);
    daySum_ = 0;
}

// Stores one hour and adds it to the running tables. Hour 23 closes the day, so hours 0 to 23 of a
// day must arrive together and in order.
void SVEBY16_ClimateClass::AddRecord(int m, int d, int h, double t, double rh, double wind, double windCol, double r1,
                                     double r2) {
    if (m < 1 || m > 12 || d < 1 || d > 31 || h < 0 || h > 23)
        throw WordedFormatError(19201, "record outside the year in the hourly file (month %1, day %2, hour %3)",
                                {std::to_string(m), std::to_string(d), std::to_string(h)});
    clean_(1, m, d, h) = static_cast<float>(r1);
    clean_(2, m, d, h) = static_cast<float>(r2);
    clean_(0, m, d, h) = static_cast<float>(r1 + r2);
    dayRow_(1, h) = static_cast<float>(r1);
    dayRow_(2, h) = static_cast<float>(r2);
    // A constant 1 per hour: added up by class at the end of the day, row 0 becomes the number of
    // days behind each radiation sum.
    dayRow_(0, h) = 1;
    windSpeed_(m, d, h) = static_cast<float>(wind);
    windCol_(m, d, h) = static_cast<float>(windCol);

    if (h == 0) daySum_ = 0;
    daySum_ += t;

    // Keeps the tenths below within 16 bits, as 3000 degrees give 30000. NaN fails the test too.
    // The narrower limit of 50 degrees comes with the class check further down.
    if (!(std::fabs(t) <= 3000)) throw WordedFormatError(19202, "temperature outside the table in the hourly file");
    dry_(m, d, h) = CInt(t * 10);
    // Capped because the humidity table ends at row 100. A negative value is stored here and
    // refused later, when the frequencies are counted.
    hum_(m, d, h) = CInt(rh > 100 ? 100 : rh);
    // With index 0 set to the current temperature, the smoothing formula below leaves it as it is,
    // so index 0 carries the unsmoothed temperature.
    smoothed_(0) = static_cast<float>(t);

    // Hours 8 to 17 are the day part, ten hours; the other fourteen are night.
    const int part = (h >= 8 && h <= 17) ? 1 : 2;
    // Twice the temperature, rounded: 21.3 degrees give 42.6 and so class 43.
    const int cls = CheckedClass(RoundHalfEven(2 * t));
    radByClass_(1, part, cls) += static_cast<float>(r1);
    radByClass_(2, part, cls) += static_cast<float>(r2);
    radByClass_(0, part, cls) += static_cast<float>(r1 + r2);
    meanSum_[static_cast<std::size_t>(part)] += t;
    ++meanCount_[static_cast<std::size_t>(part)];

    const int maxIx = part == 1 ? 1 : 3;
    for (int s = 0; s <= 40; s += 10) {
        for (int n = s; n <= s + 9; ++n) {
            // Keeps part of the gap between the old smoothed value and the new temperature. At
            // index 10 the factor is exp(-0.069), about 0.933, so a smoothed 10 degrees meeting 0
            // outdoors falls to about 9.33.
            smoothed_(n) = static_cast<float>(t + (smoothed_(n) - t) * std::exp(exponent_(n)));
            std::int32_t x = CLng(smoothed_(n) * 10.0);
            if (x > extremes_(n, maxIx)) extremes_(n, maxIx) = x;
            if (x < extremes_(n, maxIx + 1)) extremes_(n, maxIx + 1) = x;
        }
        // Only indexes 0, 10, 20, 30 and 40 are counted, as rows 1 to 5. Halves round upwards
        // here: 3.25 degrees go to class 7, while the half-to-even rounding used for the radiation
        // gives 6.
        ++freq_(part, s / 10 + 1, CheckedClass(std::floor(2.0 * smoothed_(s) + 0.5)));
    }

    radSum_[1] += static_cast<float>(r1);
    radSum_[2] += static_cast<float>(r2);

    if (h == 23) {
        // The sum over 24 hours divided by 12 is twice the daily mean: a sum of 252 is a mean of
        // 10.5 degrees, class 21.
        const int e = CheckedClass(RoundHalfEven(daySum_ / 12.0));
        // Each day is tried against the limits of the whole year and of its own month.
        for (int mm : {0, m}) {
            if (e > radByMean_(0, mm, 0, 100)) radByMean_(0, mm, 0, 100) = static_cast<float>(e);
            if (e < radByMean_(0, mm, 0, -100)) radByMean_(0, mm, 0, -100) = static_cast<float>(e);
        }
        dayList_(e) += ";" + std::to_string(m) + "-" + std::to_string(d);
        // A class holds at most 100 days; later days of a crowded class
        // count in the radiation means but not in the day table.
        if (dayTable_(e, 0, 0) < kMaxDaysPerClass) {
            // Slot 0 of a class holds its number of days, so the increased count is also the
            // 1-based place of the new day.
            std::int16_t j = ++dayTable_(e, 0, 0);
            dayTable_(e, j, 0) = static_cast<std::int16_t>(m);
            dayTable_(e, j, 1) = static_cast<std::int16_t>(d);
        }
        // The day's hours wait in dayRow_ until now because their class depends on the mean of the
        // whole day. Slot 24 gathers the sum over the hours.
        for (int hr = 0; hr <= 23; ++hr)
            for (int k = 0; k <= 2; ++k) {
                const float v = dayRow_(k, hr);
                radByMean_(k, 0, hr, e) += v;
                radByMean_(k, m, hr, e) += v;
                radByMean_(k, 0, 24, e) += v;
                radByMean_(k, m, 24, e) += v;
            }
    }
}

// Runs once per reading: the class means are divided in place, so a second run would divide them
// again. The hour shares need those means and therefore come after them.
void SVEBY16_ClimateClass::Derive(SvebyHourTargets& out) {
    deriveExtremes(out);
    countFrequencies();
    deriveDayRadiationShares(out);
    deriveMeansByClass();
    deriveHourShares();
    deriveSimplifiedRadiation();

    HumSet = 1;
    priority_(1) = 0;
    priority_(2) = 1;
    solarCell_(1) = 1;
    solarCell_(2) = 0;
}

// The year's means and extremes into the climate.
void SVEBY16_ClimateClass::deriveExtremes(SvebyHourTargets& out) {
    // A day part without records gets a mean of 0 instead of a division by zero.
    for (int p = 1; p <= 2; ++p)
        meanTemp_[static_cast<std::size_t>(p)] =
            meanCount_[static_cast<std::size_t>(p)] > 0
                ? static_cast<float>(meanSum_[static_cast<std::size_t>(p)] / meanCount_[static_cast<std::size_t>(p)])
                : 0.0f;
    ClimateClass& c = out.MyClimate;
    // Index 0 is the unsmoothed temperature; the stored tenths become degrees.
    c.MaxTempDag = extremes_(0, 1) / 10.0f;
    c.MaxTempNatt = extremes_(0, 3) / 10.0f;
    c.MaxTempDygn = std::max(extremes_(0, 1), extremes_(0, 3)) / 10.0f;
    c.MinTempDag = extremes_(0, 2) / 10.0f;
    c.MinTempNatt = extremes_(0, 4) / 10.0f;
    c.MinTempDygn = std::min(extremes_(0, 2), extremes_(0, 4)) / 10.0f;
    c.AverageTempDag = meanTemp_[1];
    c.AverageTempNatt = meanTemp_[2];
    // Weighted by the hours of each part: a day mean of 12 and a night mean of 6 give (120 + 84) /
    // 24 = 8.5.
    c.AverageTempDygn = (meanTemp_[1] * 10 + meanTemp_[2] * 14) / 24;
}

// Frequencies of humidity and dry temperature.
void SVEBY16_ClimateClass::countFrequencies() {
    humFreq_.fill(0);
    dryFreq_.fill(0);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDays[m]; ++d)
            for (int h = 0; h <= 23; ++h) {
                // The stored values are tenths, so a fifth of them is the half-degree class: 213
                // gives 42.6, class 43.
                const int cls = CheckedClass(RoundHalfEven(dry_(m, d, h) / 5.0));
                const int u = hum_(m, d, h);
                // Row -1 counts the hours of every humidity, so a humidity of -1 would be mixed
                // into that total.
                if (u < 0) throw WordedFormatError(19203, "negative humidity in the hourly file");
                ++humFreq_(u, cls);
                ++humFreq_(-1, cls);
                ++dryFreq_(0, cls);
                ++dryFreq_((h >= 8 && h <= 17) ? 1 : 2, cls);
            }
}

// Day and night shares of each day's radiation by the class of its mean.
void SVEBY16_ClimateClass::deriveDayRadiationShares(SvebyHourTargets& out) {
    SvebyRadShareTable& rs = out.Kv_SvebyRadShare;
    out.Kl_SvebyRadShareOn = -1;
    rs.fill(0);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDays[m]; ++d) {
            double tenths = 0, s0 = 0, s1 = 0, s2 = 0;
            for (int h = 0; h <= 23; ++h) {
                tenths += dry_(m, d, h);
                const double r = clean_(0, m, d, h);
                s0 += r;
                (h >= 8 && h <= 17 ? s1 : s2) += r;
            }
            // The sum of 24 values in tenths divided by 120 is twice the mean in degrees. It is
            // rounded down, unlike the class in AddRecord: a mean of 10.9 degrees gives 21.8,
            // which is class 21 here and 22 there.
            const int e = CheckedClass(std::floor(tenths / 120.0));
            rs(-1, e) += 1;
            rs(0, e) += static_cast<float>(s0);
            rs(1, e) += static_cast<float>(s1);
            rs(2, e) += static_cast<float>(s2);
        }
    // The lowest class is given everything as day share, a starting value for the classes above it
    // that have no radiation.
    rs(1, -100) = 1;
    rs(2, -100) = 0;
    int last = -100;
    for (int c2 = -99; c2 <= 100; ++c2) {
        // Classes with next to no radiation, below about 0.003, are not divided; they take the
        // shares of the nearest lower class that has some.
        if (rs(0, c2) > std::sqrt(0.00001f)) {
            float share = rs(1, c2) / rs(0, c2);
            if (share >= 1) {
                rs(1, c2) = 1;
                rs(2, c2) = 0;
            } else if (share <= 0) {
                rs(1, c2) = 0;
                rs(2, c2) = 1;
            } else {
                // Rows 1 and 2 change from sums to shares that add up to 1: 300 of 400 by day
                // becomes 0.75 and 0.25. Row 0 keeps the total.
                rs(1, c2) = share;
                rs(2, c2) = 1 - share;
            }
            last = c2;
        } else {
            rs(1, c2) = rs(1, last);
            rs(2, c2) = rs(2, last);
        }
    }
    // Finds the lowest class with a night share, and the classes below it then take its shares in
    // place of the starting value. If no class has a night share, the last class with radiation is
    // used.
    int first = last;
    for (int c2 = -99; c2 <= 100; ++c2)
        if (rs(2, c2) > 0) {
            first = c2;
            break;
        }
    for (int c2 = -100; c2 < first; ++c2) {
        rs(1, c2) = rs(1, first);
        rs(2, c2) = rs(2, first);
    }
}

// Means per day of each class; classes without days between two with
// days are filled stepwise, the step being the difference divided by the
// number of missing classes.
void SVEBY16_ClimateClass::deriveMeansByClass() {
    for (int m = 0; m <= 12; ++m) {
        int p = -100;
        // Classes -100 and 100 are left out, since their hour 0 in row 0 holds the daily-mean
        // limits.
        for (int c2 = -99; c2 <= 99; ++c2) {
            // Slot 24 of row 0 is above zero only for a class with days. Filled-in classes keep a
            // zero there, so they still count as empty.
            if (!(radByMean_(0, m, 24, c2) > 0)) continue;
            for (int h = 0; h <= 23; ++h) {
                const float n = radByMean_(0, m, h, c2);
                // Turns sums into means per day. Row 0 stays a day count, and so does its use as
                // the divisor for both kinds.
                for (int k = 1; k <= 2; ++k) radByMean_(k, m, h, c2) = n > 0 ? radByMean_(k, m, h, c2) / n : 0.0f;
            }
            // Both ends are means by now: p was divided in an earlier round and c2 just above.
            // Classes before the first and after the last one with days are not filled.
            if (p > -100 && p < c2 - 1) {
                const int n = c2 - p - 1;
                for (int h = 0; h <= 23; ++h)
                    for (int k = 1; k <= 2; ++k) {
                        const float a = radByMean_(k, m, h, p);
                        const float b = radByMean_(k, m, h, c2);
                        // With days in classes 10 and 13 and means 4 and 8, two classes are
                        // missing and the step is 2: class 11 gets 6 and class 12 gets 8.
                        for (int j = 1; j <= n; ++j) radByMean_(k, m, h, p + j) = a + (b - a) / n * j;
                    }
            }
            p = c2;
        }
    }
}

// Hour shares of the day's radiation.
void SVEBY16_ClimateClass::deriveHourShares() {
    for (int m = 0; m <= 12; ++m)
        for (int c2 = -99; c2 <= 99; ++c2)
            for (int k = 0; k <= 2; ++k) {
                double s = 0;
                // Summed afresh over the hours because slot 24 still holds the sum over the days,
                // not the mean.
                for (int h = 0; h <= 23; ++h) s += radByMean_(k, m, h, c2);
                if (s > 0)
                    for (int h = 0; h <= 23; ++h)
                        share_(k, m, h, c2) = static_cast<float>(radByMean_(k, m, h, c2) / s);
            }
}

// Simplified clean radiation (the mean over each hour group) and the
// simplified radiation per daily-mean class.
void SVEBY16_ClimateClass::deriveSimplifiedRadiation() {
    // Groups are numbered from 1, so row 0 is only a filler, and -1 marks an unused place in
    // groups of three hours. Group 7 joins the late evening with hour 0 of the same date.
    static constexpr int kGroupHours[8][4] = {{0, 0, 0, 0},     {1, 2, 3, 4},     {5, 6, 7, -1},
                                              {8, 9, 10, -1},   {11, 12, 13, 14}, {15, 16, 17, -1},
                                              {18, 19, 20, -1}, {21, 22, 23, 0}};
    for (int k = 1; k <= 2; ++k)
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d)
                for (int g = 1; g <= 7; ++g) {
                    float s = 0;
                    for (int h : kGroupHours[g])
                        if (h >= 0) s += clean_(k, m, d, h);
                    // Radiation of 0, 30 and 60 in hours 5 to 7 gives group 2 a mean of 30.
                    simpClean_(k, m, d, g) = s / groupSize_(g - 1);
                }

    // Simplified radiation per daily-mean class.
    DynArray<int, 2> count{{{{0, 12}, {-100, 100}}}};
    // Emptied here because Clear leaves this table alone and the sums below add to it.
    for (int k = 1; k <= 2; ++k)
        for (int m = 0; m <= 12; ++m)
            for (int g = 1; g <= 7; ++g)
                for (int c2 = -100; c2 <= 100; ++c2) simp_(k, m, g, c2) = 0;
    // Goes through the days listed for the class, so a class with more than 100 days is averaged
    // over its first 100. The count grows with the same days and stays the right divisor.
    for (int c2 = -100; c2 <= 100; ++c2)
        for (int j = 1; j <= dayTable_(c2, 0, 0); ++j) {
            const int mj = dayTable_(c2, j, 0), dj = dayTable_(c2, j, 1);
            ++count(0, c2);
            ++count(mj, c2);
            for (int g = 1; g <= 7; ++g)
                for (int k = 1; k <= 2; ++k) {
                    simp_(k, 0, g, c2) += simpClean_(k, mj, dj, g);
                    simp_(k, mj, g, c2) += simpClean_(k, mj, dj, g);
                }
        }
    for (int m = 0; m <= 12; ++m)
        for (int c2 = -99; c2 <= 100; ++c2)
            for (int g = 1; g <= 7; ++g)
                for (int k = 1; k <= 2; ++k) {
                    // Classes are taken in rising order, so an empty class repeats the nearest
                    // lower one with days: with days in 10 and 13, classes 11 and 12 both take the
                    // value of 10. No slope is formed here, unlike in deriveMeansByClass.
                    if (count(m, c2) > 0)
                        simp_(k, m, g, c2) /= static_cast<float>(count(m, c2));
                    else
                        simp_(k, m, g, c2) = simp_(k, m, g, c2 - 1);
                }
}

// The targets in "out" are not touched until Derive, so a line refused while reading leaves them
// as they were, though this object's own tables are by then partly filled.
void SVEBY16_ClimateClass::ReadHourText(std::string_view text, std::string_view nsp, SvebyHourTargets& out) {
    Clear();
    auto lines = SplitLines(text);
    // A cut or mixed-up file must not pass for a year: every record has its
    // twelve fields and the year all its hours.
    std::size_t records = 0;
    // The first three lines are skipped without being looked at.
    for (std::size_t li = 3; li < lines.size(); ++li) {
        std::string line(lines[li]);
        if (line.find_first_not_of(" \t") == std::string::npos) continue;  // a blank line is no hour
        // Puts a point in place of the file's decimal sign before the numbers are read: "21,3"
        // becomes "21.3". The fields are split at ";" afterwards, so that sign cannot serve as the
        // decimal sign.
        if (!nsp.empty() && nsp != ".") {
            for (std::size_t at = line.find(nsp); at != std::string::npos; at = line.find(nsp, at + 1))
                line.replace(at, nsp.size(), ".");
        }
        double f[12] = {};
        std::size_t start = 0;
        int fields = 0;
        for (int i = 0; i < 12; ++i) {
            std::size_t semi = line.find(';', start);
            f[i] = Val(std::string_view(line).substr(start, semi == std::string::npos ? std::string::npos
                                                                                      : semi - start));
            fields = i + 1;
            // The last field has no ";" after it. A line ending in ";" counts one more, empty
            // field, and anything after the twelfth is ignored.
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
        if (fields < 12)
            throw WordedFormatError(19204, "line %1 of the hourly file has %2 fields, not 12",
                                    {std::to_string(li + 1), std::to_string(fields)});
        ++records;
        for (double v : f)
            if (!std::isfinite(v)) throw WordedFormatError(19205, "number out of range in the hourly file");
        // Casting a double too large for an int is undefined, so such values become -1, which
        // AddRecord refuses as month, day or hour.
        auto whole = [](double v) { return v >= -1e6 && v <= 1e6 ? static_cast<int>(v) : -1; };
        AddRecord(whole(f[1]), whole(f[2]), whole(f[3]), f[6], f[7], f[8], f[7], f[10], f[11]);
    }
    // 8784 is the number of hours in a leap year, 366 times 24.
    if (records != 8760 && records != 8784)
        throw WordedFormatError(19206, "the hourly file has %1 hours, a year has 8760", {std::to_string(records)});
    Derive(out);
}

bool SVEBY16_ClimateClass::ReadHourFile(const std::filesystem::path& fullFileName, std::string_view nsp,
                                        SvebyHourTargets& out) {
    if (!IsFile(fullFileName)) {
        // Without this the figures of the file read before would remain and pass for those of the
        // missing one.
        Clear();
        out.ui.message(TextWith(out.texts, 11204, "Cant find climatefile %1", {fullFileName.string()}));
        return false;
    }
    ReadHourText(ReadFileText(fullFileName), nsp, out);
    return true;
}

void SVEBY16_ClimateClass::ReadStaFile(const std::filesystem::path& fileName, ClimateTables& tables) {
    if (!IsFile(fileName)) return;
    tables.Kl_StaFileFound = 1;
    // The namespace is needed: the bare name would find this member function, not the reader of
    // the text.
    kd7::ReadStaFile(ReadFileText(fileName), tables);
}

// The class hours are built in a copy and put in place only after the check for empty sums. The
// climate's extremes and the radiation shares are written earlier, while the hourly file is read,
// so they have changed even when the check fails.
bool SVEBY16_ClimateClass::SetTempDuration_FromFile(const std::filesystem::path& fullFileName, ClimateTables& tables,
                                                    SvebyHourTargets& out) {
    if (!ReadHourFile(fullFileName, ",", out)) return false;
    ClassHoursTable hours = tables.Kl_ClassHours;
    long sums[3][6] = {};
    for (int t = -100; t <= 100; ++t)
        for (int x = 1; x <= 5; ++x)
            for (int p = 1; p <= 2; ++p) {
                hours(p, x, t) = CInt(Frequency(p, x, t));
                sums[p][x] += hours(p, x, t);
            }
    for (int p = 1; p <= 2; ++p)
        for (int x = 1; x <= 5; ++x)
            if (sums[p][x] == 0) {
                out.ui.message(TextWith(out.texts, 11205, "File %1 give zero solar!", {fullFileName.string()}));
                return false;
            }
    tables.Kl_ClassHours = hours;
    // The copy gets the file's values in the same columns.
    for (int t = -100; t <= 100; ++t)
        for (int x = 1; x <= 5; ++x)
            for (int p = 1; p <= 2; ++p) tables.Kl_ClassHoursCopy(p, x, t) = hours(p, x, t);
    std::filesystem::path sta = fullFileName;
    std::string name = sta.filename().string();
    // The statistics file has the hourly file's name and folder, with ".sta" for ".csv".
    if (auto at = name.find(".csv"); at != std::string::npos) name.replace(at, 4, ".sta");
    sta = sta.parent_path() / name;
    // A file beside the hourly one comes first. Otherwise a set flag means that statistics were
    // already read, and those month tables are kept.
    if (IsFile(sta)) {
        ReadStaFile(sta, tables);
    } else if (tables.Kl_StaFileFound == 0) {
        // Without its statistics file the year's months would be those of the
        // climate loaded before; the hourly file itself knows them.
        MonthTablesOfHours(tables);
        out.ui.message(TextWith(out.texts, 11206, "Statistikfilen %1 saknas; månadsfördelningen har bildats av timfilen.",
                                {sta.string()}),
                       "KD7", MessageIcon::Information);
    }
    return true;
}

// Needs a year already read, since it counts the stored hourly temperatures. The work is done on
// copies, so a temperature class out of range throws before any table has changed.
void SVEBY16_ClimateClass::MonthTablesOfHours(ClimateTables& tables) const {
    DynArray<std::int16_t, 2> H = tables.Kl_TempDistribution1;
    H.fill(0);
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= kDays[m]; ++d)
            for (int h = 0; h <= 23; ++h) {
                const int cls = CheckedClass(RoundHalfEven(dry_(m, d, h) / 5.0));
                // Each hour counts once for its month and once for the year in row 0.
                H(m, cls) = CInt(H(m, cls) + 1);
                H(0, cls) = CInt(H(0, cls) + 1);
            }
    DynArray<float, 3> share = tables.Kv_MonthPartOfClass;
    MonthSharesOfDistribution(H, share);
    tables.Kl_TempDistribution1 = H;
    // The other two distributions are not formed from the hourly file; they are emptied so that
    // nothing of an earlier climate stays in them.
    tables.Kl_TempDistribution2.fill(0);
    tables.Kl_TempDistribution3.fill(0);
    tables.Kv_MonthPartOfClass = share;
    // Records that the month tables do not come from a statistics file.
    tables.Kl_StaFileFound = 0;
}

}  // namespace kd7
