#include "results/balance/ExtremeValues.h"

#include "base/ClassConversion.h"
#include "platform/Errors.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kd7 {

namespace {

// A table the run has not filled: the computation stops without a message.
struct NotFilled {};

int ClassOf(double t) {
    const int c = ClimateClassOfTemp(t);
    if (c < -100 || c > 100) throw NotFilled{};
    return c;
}

double Scaled(double count, double n, double total) {
    if (!(total > 0)) throw NotFilled{};
    return count * n / total;
}

}  // namespace

double ExtremeBoxNumber(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == ',') c = '.';
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    const char* begin = s.c_str() + i;
    char* end = nullptr;
    const double v = std::strtod(begin, &end);
    if (end == begin || !std::isfinite(v)) return 0;
    return v;
}

std::string OneDecimalText(double v) {
    // The value comes as a single: a hair is added so that 20.3 stays 20.3.
    const double tenths = std::trunc(10.0 * v + (v < 0 ? -1e-4 : 1e-4));
    char buf[64];
    if (std::fmod(tenths, 10.0) == 0) std::snprintf(buf, sizeof buf, "%.0f", tenths / 10.0);
    else std::snprintf(buf, sizeof buf, "%.1f", tenths / 10.0);
    std::string out = buf;
    if (out == "-0") out = "0";
    return out;
}

std::string HourCountText(double scaled) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", std::floor(scaled + 0.4));
    return buf;
}

int ExtremeLevelClass(double v) { return static_cast<int>(RoundHalfEven(2.0 * v)); }

namespace {

// The highest and lowest values of the quantity, day and night.
void HighestAndLowest(ExtremeTables& out, const ExtremeStatistics& s, ExtremeQuantity q, int u) {
    for (int p = 1; p <= 2; ++p) {
        float hi = 0, lo = 0;
        switch (q) {
        case ExtremeQuantity::Outdoor: hi = s.outdoorMax(p), lo = s.outdoorMin(p); break;
        case ExtremeQuantity::Damped: hi = s.dampedMax(p), lo = s.dampedMin(p); break;
        case ExtremeQuantity::Indoor:
            hi = s.indoor(u, p, s.dampedClassMax(p)), lo = s.indoor(u, p, s.dampedClassMin(p));
            break;
        case ExtremeQuantity::Solar:
            hi = s.solar(u, p, ClassOf(s.outdoorMax(p))), lo = s.solar(u, p, ClassOf(s.outdoorMin(p)));
            break;
        }
        out.extremes[static_cast<std::size_t>(p == 1 ? 0 : 2)] = OneDecimalText(hi);
        out.extremes[static_cast<std::size_t>(p == 1 ? 1 : 3)] = OneDecimalText(lo);
    }
}

// Time mode: the level each row's hours reach, day and night.
void TimeLevels(ExtremeTables& out, const ExtremeStatistics& s, ExtremeQuantity q, int u, const std::array<double, 5>& v) {
    std::array<long long, 5> H{};
    const double year = static_cast<double>(s.dampedHoursTotal(1)) + s.dampedHoursTotal(2);
    for (std::size_t r = 0; r < 5; ++r) {
        const double asked = std::clamp(v[r], 0.0, 8760.0);
        H[r] = static_cast<long long>(std::floor(asked * year / 8760.0));
    }
    for (int p = 1; p <= 2; ++p) {
        // One walk from the top class down: a row takes the value of each
        // class at which the hours counted so far are still fewer than asked.
        auto walk = [&](float start, int from, int to, auto hours, auto value) {
            std::array<double, 5> level;
            level.fill(start);
            double S = 0;
            for (int t = from; t >= to; --t) {
                S += hours(t);
                for (std::size_t r = 0; r < 5; ++r)
                    if (S < static_cast<double>(H[r])) level[r] = value(t);
            }
            return level;
        };
        auto half = [](int t) { return t / 2.0; };
        std::array<double, 5> level{};
        switch (q) {
        case ExtremeQuantity::Outdoor:
            level = walk(s.outdoorMax(p), s.outdoorClassMax(p), s.outdoorClassMin(p),
                         [&](int t) { return s.outdoorHours(p, t); }, half);
            break;
        case ExtremeQuantity::Damped:
            level = walk(s.dampedMax(p), ClassOf(s.dampedMax(p)), ClassOf(s.dampedMin(p)),
                         [&](int t) { return s.dampedHours(p, t); }, half);
            break;
        case ExtremeQuantity::Solar:
            level = walk(s.solar(u, p, ClassOf(s.outdoorMax(p))), ClassOf(s.outdoorMax(p)),
                         ClassOf(s.outdoorMin(p)), [&](int t) { return s.dampedHours(p, t); },
                         [&](int t) { return s.solar(u, p, t); });
            break;
        case ExtremeQuantity::Indoor: {
            // Per day type, weighted by its share of the week's days when split.
            auto of = [&](int type) {
                return walk(s.indoor(type, p, s.dampedClassMax(p)), ClassOf(s.dampedMax(p)),
                            ClassOf(s.dampedMin(p)), [&](int t) { return s.dampedHours(p, t); },
                            [&](int t) { return s.indoor(type, p, t); });
            };
            if (s.split) {
                const auto w = of(1), h = of(2);
                for (std::size_t r = 0; r < 5; ++r) level[r] = (5.0 * w[r] + 2.0 * h[r]) / 7.0;
            } else {
                level = of(u);
            }
            break;
        }
        }
        for (std::size_t r = 0; r < 5; ++r)
            (p == 1 ? out.rows[r].day : out.rows[r].night) = OneDecimalText(level[r]);
    }
}

// Level mode: the hours at or above each row's level, day and night (and by day type when split).
void LevelHours(ExtremeTables& out, const ExtremeStatistics& s, ExtremeQuantity q, int u, const std::array<double, 5>& v) {
    std::array<int, 5> c{};
    for (std::size_t r = 0; r < 5; ++r) c[r] = ExtremeLevelClass(v[r]);
    FixedArray<double, Dim<1, 2>, Dim<0, 4>> count{}, work{}, week{};
    for (int p = 1; p <= 2; ++p) {
        auto walk = [&](int from, int to, auto hours, auto reaches, auto& into) {
            double S = 0;
            for (int t = from; t >= to; --t) {
                S += hours(t);
                for (int r = 0; r < 5; ++r)
                    if (reaches(t, c[static_cast<std::size_t>(r)])) into(p, r) = S;
            }
        };
        auto damped = [&](int t) { return s.dampedHours(p, t); };
        switch (q) {
        case ExtremeQuantity::Outdoor:
            walk(s.outdoorClassMax(p), s.outdoorClassMin(p), [&](int t) { return s.outdoorHours(p, t); },
                 [](int t, int cr) { return t >= cr; }, count);
            break;
        case ExtremeQuantity::Damped:
            walk(ClassOf(s.dampedMax(p)), ClassOf(s.dampedMin(p)), damped, [](int t, int cr) { return t >= cr; },
                 count);
            break;
        case ExtremeQuantity::Solar:
            walk(ClassOf(s.outdoorMax(p)), ClassOf(s.outdoorMin(p)), damped,
                 [&](int t, int cr) { return 2.0 * s.solar(u, p, t) >= cr; }, count);
            break;
        case ExtremeQuantity::Indoor:
            // Without the split only the run's own day type has indoor
            // temperatures; the other would count its empty table.
            for (int type : {1, 2}) {
                if (!s.split && type != u) continue;
                walk(ClassOf(s.dampedMax(p)), ClassOf(s.dampedMin(p)), damped,
                     [&](int t, int cr) { return 2.0 * s.indoor(type, p, t) >= cr; }, type == 1 ? work : week);
            }
            break;
        }
    }
    const bool columns = q == ExtremeQuantity::Indoor && s.split;
    out.dayTypeColumns = columns;
    for (std::size_t r = 0; r < 5; ++r) {
        ExtremeRow& row = out.rows[r];
        const int i = static_cast<int>(r);
        if (columns) {
            row.workDay = HourCountText(Scaled(work(1, i), 2607, s.dampedHoursTotal(1)));
            row.weekDay = HourCountText(Scaled(week(1, i), 1043, s.dampedHoursTotal(1)));
            row.workNight = HourCountText(Scaled(work(2, i), 3650, s.dampedHoursTotal(2)));
            row.weekNight = HourCountText(Scaled(week(2, i), 1460, s.dampedHoursTotal(2)));
            row.day = std::to_string(std::stoll(*row.workDay) + std::stoll(*row.weekDay));
            row.night = std::to_string(std::stoll(*row.workNight) + std::stoll(*row.weekNight));
        } else {
            const double d = q == ExtremeQuantity::Indoor ? work(1, i) + week(1, i) : count(1, i);
            const double n = q == ExtremeQuantity::Indoor ? work(2, i) + week(2, i) : count(2, i);
            row.day = HourCountText(Scaled(d, 3650, s.dampedHoursTotal(1)));
            row.night = HourCountText(Scaled(n, 5110, s.dampedHoursTotal(2)));
        }
    }
}

}  // namespace

ExtremeTables ComputeExtremes(const ExtremeStatistics& s, ExtremeQuantity q, ExtremeMode m,
                              const std::array<std::string, 5>& boxes) {
    ExtremeTables out;
    const int u = s.userDay == 2 ? 2 : 1;
    try {
        // The highest and lowest values.
        HighestAndLowest(out, s, q, u);

        std::array<double, 5> v{};
        for (std::size_t r = 0; r < 5; ++r) v[r] = ExtremeBoxNumber(boxes[r]);

        if (m == ExtremeMode::Time) {
            TimeLevels(out, s, q, u, v);
            return out;
        }

        // Level mode.
        LevelHours(out, s, q, u, v);
    } catch (const NotFilled&) {
        out.stopped = true;
    } catch (const RangeError&) {
        out.stopped = true;
    }
    return out;
}

int HoursAboveIndoor(const ExtremeStatistics& s, int p, float T, int u, int dayType) {
    long long S = 0;
    try {
        for (int t = s.dampedClassMax(p); t >= s.dampedClassMin(p); --t)
            if (T < s.indoor(u, p, t)) S = static_cast<long long>(RoundHalfEven(static_cast<double>(S) + s.dampedHours(p, t)));
    } catch (const RangeError&) {
        return 0;
    }
    if (s.split) S = static_cast<long long>(RoundHalfEven(static_cast<double>(S) * (dayType == 1 ? 2.0 : 5.0) / 7.0));
    return static_cast<int>(S);
}

ChartScale ExtremeChartScale(int M) {
    if (M > 5000) return {10000, 1000, 500};
    if (M > 2000) return {5000, 1000, 500};
    if (M > 1000) return {2000, 200, 100};
    if (M > 500) return {1000, 100, 50};
    if (M > 200) return {500, 100, 50};
    if (M > 100) return {200, 20, 10};
    return {100, 10, 1};
}

int ExtremeChartLargest(const ExtremeStatistics& s, int dayType) {
    int M = 1;
    for (int T = 20; T <= 30; ++T)
        M = std::max(M, HoursAboveIndoor(s, 1, static_cast<float>(T), 1, dayType) +
                            HoursAboveIndoor(s, 2, static_cast<float>(T), 1, dayType));
    return M;
}

}  // namespace kd7
