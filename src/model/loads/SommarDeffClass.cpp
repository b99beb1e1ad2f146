/*
 * Divides each month among spring/autumn, summer and winter, and weights the outdoor-temperature
 * classes by that division. Part and Day are the two ways in: each stores one period's value,
 * adjusts the others so that the month stays full, and then derives the other table from its own.
 * CreateFrequence works from the percentages and is not run by the setters, so it has to be called
 * again after a change before PartOf reflects it.
 */
#include "model/loads/SommarDeffClass.h"

#include "platform/Errors.h"
#include "base/SubscriptError.h"

#include <cstdio>

namespace kd7 {

namespace {

std::size_t Index(int k, int first, int last) {
    if (k < first || k > last) SubscriptOutOfRange();
    return static_cast<std::size_t>(k - first);
}

// The lower bound is applied first, which presumes low <= high.
float Clamp(float v, float low, float high) {
    if (v < low) v = low;
    if (v > high) v = high;
    return v;
}

}  // namespace

// Summer becomes June to August (92 days), winter December to February (90), and the remaining 183
// days fall to spring/autumn through Part. InputKind is set last because each Part call leaves it
// at 2.
SommarDeffClass::SommarDeffClass() {
    NoSprinAutum(0);
    for (int m = 1; m <= 12; ++m) Part(1, m, (m >= 6 && m <= 8) ? 100.0f : 0.0f);
    for (int m = 1; m <= 12; ++m) Part(2, m, (m == 12 || m <= 2) ? 100.0f : 0.0f);
    InputKind = 1;
}

// Everything is tested before the first assignment, so a refused definition leaves the object as
// it was. Frequency is not restored and keeps its content until CreateFrequence runs.
bool SommarDeffClass::Restore(const Stored& s) {
    if ((s.inputKind != 1 && s.inputKind != 2) || (s.noSpringAutumn != 0 && s.noSpringAutumn != 1)) return false;
    for (int k = 0; k <= 2; ++k)
        for (int m = 1; m <= 12; ++m) {
            const float d = s.days[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
            const float p = s.parts[static_cast<std::size_t>(k)][static_cast<std::size_t>(m)];
            // Written as negated "in range" tests so that a NaN, which fails every comparison, is
            // refused too.
            if (!(d >= 0 && d <= static_cast<float>(MonthDays(m))) || !(p >= 0 && p <= 100)) return false;
        }
    InputKind = s.inputKind;
    NoSpringAutumnFlag = s.noSpringAutumn;
    Days = s.days;
    Parts = s.parts;
    return true;
}

// February has 28 days in every case, which makes the year the 365 days that PeriodTotalFigures
// divides by.
int SommarDeffClass::MonthDays(int m) {
    switch (m) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12: return 31;
    case 2: return 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return -9999;
    }
}

float SommarDeffClass::Part(int k, int m) const { return Parts[Index(k, 0, 2)][Index(m, 0, 12)]; }
float SommarDeffClass::Day(int k, int m) const { return Days[Index(k, 0, 2)][Index(m, 0, 12)]; }

// The period set last wins. With summer at 70, setting winter to 50 makes 120, so summer drops to
// 50 and spring/autumn to 0; in a 30-day month that is 15 days each. For k 0 the value is not
// stored, as spring/autumn is whatever summer and winter leave.
void SommarDeffClass::Part(int k, int m, float v) {
    // Called only for its check, so that a bad period throws before anything is changed.
    Index(k, 0, 2);
    const std::size_t mi = Index(m, 0, 12);
    v = Clamp(v, 0, 100);
    if (k == 1 || k == 2) {
        const int other = 3 - k;
        Parts[k][mi] = v;
        if (Parts[1][mi] + Parts[2][mi] > 100 || NoSpringAutumnFlag == 1) Parts[other][mi] = 100 - v;
    }
    if (NoSpringAutumnFlag == 0)
        Parts[0][mi] = Clamp(100 - Parts[1][mi] - Parts[2][mi], 0, 100);
    else
        Parts[0][mi] = 0;
    InputKind = 2;
    const float length = static_cast<float>(MonthDays(m));
    for (int p = 0; p <= 2; ++p) Days[p][mi] = Parts[p][mi] / 100 * length;
}

// Mirrors Part with the month's length in place of 100: in a 30-day month with 20 summer days,
// setting 15 winter days cuts summer to 15.
void SommarDeffClass::Day(int k, int m, float d) {
    Index(k, 0, 2);
    const std::size_t mi = Index(m, 0, 12);
    const float length = static_cast<float>(MonthDays(m));
    d = Clamp(d, 0, length);
    if (k == 1 || k == 2) {
        const int other = 3 - k;
        Days[k][mi] = d;
        if (NoSpringAutumnFlag == 1 || Days[1][mi] + Days[2][mi] > length) Days[other][mi] = length - d;
    }
    // With the switch on, row 0 is not written here; NoSprinAutum(1) has already set it to 0.
    if (NoSpringAutumnFlag == 0) Days[0][mi] = Clamp(length - Days[1][mi] - Days[2][mi], 0, length);
    InputKind = 1;
    for (int p = 0; p <= 2; ++p) Parts[p][mi] = Days[p][mi] / length * 100;
}

// Clears spring/autumn but hands its days to neither season. Set_NoSprinAutum does that
// afterwards, and until then such months do not add up to their full length. Switching back to 0
// leaves both tables as they are.
void SommarDeffClass::NoSprinAutum(std::int16_t value) {
    if (value == 1) {
        for (int m = 1; m <= 12; ++m) {
            Parts[0][m] = 0;
            Days[0][m] = 0;
        }
    }
    NoSpringAutumnFlag = value;
}

void SommarDeffClass::Set_NoSprinAutum(int which) {
    for (int m = 1; m <= 12; ++m) {
        const float length = static_cast<float>(MonthDays(m));
        if (which == 0) {
            Parts[2][m] = 100 - Parts[1][m];
            Days[2][m] = length - Days[1][m];
        } else {
            Parts[1][m] = 100 - Parts[2][m];
            Days[1][m] = length - Days[2][m];
        }
    }
}

// Adds, over the months, the month's hours in a class times the class's day and night hours times
// the percentage. The results are relative weights, not hours: 10 month hours, 2 day and 3 night
// hours at 50 % add 2500.
void SommarDeffClass::CreateFrequence(const MonthClassHours& monthClassHours, const ClassHours& classHours) {
    for (int k = 0; k <= 2; ++k) Frequency[k].fill(0);
    for (int m = 1; m <= 12; ++m) {
        for (int t = -100; t <= 100; ++t) {
            const float hm = monthClassHours(m, t);
            const float hDay = classHours(1, t);
            const float hNight = classHours(2, t);
            for (int k = 0; k <= 2; ++k) {
                float& f = Frequency[k][static_cast<std::size_t>(t + 100)];
                f = f + hm * hDay * Parts[k][m];
                f = f + hm * hNight * Parts[k][m];
            }
        }
    }
}

float SommarDeffClass::PartOf(int k, int t) const { return Frequency[Index(k, 0, 3)][Index(t, -100, 100)]; }

float YearDays(const SommarDeffClass& periods, int k) {
    float sum = 0;
    for (int m = 1; m <= 12; ++m) sum += periods.Day(k, m);
    return sum;
}

std::array<std::string, 2> PeriodTotalFigures(float days, char decimalSign) {
    auto one = [decimalSign](double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.1f", v);
        std::string t = buf;
        for (char& c : t)
            if (c == '.') c = decimalSign;
        return t;
    };
    // Dividing by 3.65 is dividing by 365 and multiplying by 100: 92 days give 25.2.
    return {one(days), one(days / 3.65)};
}

std::string PeriodTotalText(float days, char decimalSign) {
    const auto [d, share] = PeriodTotalFigures(days, decimalSign);
    return "Totalt " + d + " dagar eller " + share + " %";
}

}  // namespace kd7
