/*
 * Builds a stepped power-duration curve from the peaks per outdoor class and lists it as table
 * rows. `PowerDurationOf` reduces the powers of each class to one total and gets its hours from
 * `DurationHoursOf`, then places the classes by rising total while their hours add up, and last
 * derives the axis scales. `PowerDurationTable` works on that finished result: it walks the placed
 * points from the largest power down and looks up the class figures again.
 */
#include "results/balance/PowerDuration.h"

#include "base/NumericHelpers.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

double DurationHoursOf(const PowerDurationSources& s, const PowerDurationChoice& c, int t) {
    const int d = std::clamp(c.dayPeriod, 0, 2);
    // Without a `monthShare` function the class gets 0 hours here, so it neither widens the curve
    // nor sets the power scale.
    if (c.yearPeriod >= 1 && c.yearPeriod <= 12)
        return (s.monthShare ? s.monthShare(c.yearPeriod, t, d) : 0.0) * s.classHours(d, t);
    if (c.yearPeriod == 13) {
        // Weighted month by month; the part of the day is not applied.
        double h = 0;
        for (int m = 1; m <= 12; ++m) {
            const double day = s.monthShare ? s.monthShare(m, t, 1) : 0.0, night = s.monthShare ? s.monthShare(m, t, 2) : 0.0;
            // A share of 0.1, 50 per cent and 400 day hours add 0.1 * 50 / 100 * 400 = 20 hours.
            h += day * c.percentDay[static_cast<std::size_t>(m)] / 100 * s.classHours(1, t) +
                 night * c.percentNight[static_cast<std::size_t>(m)] / 100 * s.classHours(2, t);
        }
        return h;
    }
    return s.classHours(d, t);
}

PowerDuration PowerDurationOf(const PowerDurationSources& s, const PowerDurationChoice& c, bool largestLeft) {
    PowerDuration out;
    // For kW, 50 W/m² on 2000 m² becomes 50 * 2000 / 1000 = 100.
    const double unit = c.unit == 1 ? s.floorArea / 1000 : 1.0;
    const bool heating = c.type <= 1, split = c.type == 1 || c.type == 3;
    for (int t = -100; t <= 100; ++t) {
        // Components of day part p and user-day type u; 3 (local units) has no source and stays 0.
        auto component = [&](int k, int u, int p) -> double {
            if (heating) {
                if (k == 1) return (static_cast<double>(s.heat(u, 2, p, t)) + s.heat(u, 3, p, t)) * unit;
                if (k == 2) return static_cast<double>(s.heat(u, 1, p, t)) * unit;
                return 0.0;
            }
            if (k == 1) return static_cast<double>(s.cool(u, 0, p, t)) * unit;
            if (k == 2) return static_cast<double>(s.cool(u, 1, p, t)) * unit;
            return 0.0;
        };
        auto period = [&](int k, int u) {
            switch (c.dayPeriod) {
                case 1: return component(k, u, 1);
                case 2: return component(k, u, 2);
                // The larger part is taken per component, not per total: day 10 and 30 with night
                // 20 and 5 give 20 + 30 = 50.
                default: return std::max(component(k, u, 1), component(k, u, 2));
            }
        };
        PowerDurationClass& cl = out.classes(t);
        for (int k = 1; k <= 5; ++k) {
            const double work = period(k, 1), weekend = period(k, 2);
            double v = work;
            if (c.weekPeriod == 2) v = weekend;
            else if (c.weekPeriod == 0 && s.weekendSeparate) v = std::max(work, weekend);
            cl.parts[static_cast<std::size_t>(k)] = v;
        }
        cl.parts[0] = cl.parts[1] + cl.parts[2] + cl.parts[3] + cl.parts[4] + cl.parts[5];
        if (split) {
            cl.stack[5] = cl.parts[5];
            // Runs downwards because each level builds on the one above; `stack[1]` ends as the
            // sum of components 1 to 5.
            for (int k = 4; k >= 1; --k)
                cl.stack[static_cast<std::size_t>(k)] = cl.stack[static_cast<std::size_t>(k + 1)] + cl.parts[static_cast<std::size_t>(k)];
            cl.total = cl.stack[1];
        } else {
            cl.total = cl.parts[1] + cl.parts[2] + cl.parts[3] + cl.parts[4] + cl.parts[5];
        }
        cl.hours = DurationHoursOf(s, c, t);
        // Only classes that occur set the scale.
        if (cl.total > out.maxPower && cl.hours > 0) out.maxPower = cl.total;
    }
    // Smallest power first; equal powers lowest class first.
    out.points.push_back({});
    FixedArray<bool, Dim<-100, 100>> used{};
    for (int n = 0; n < 201; ++n) {
        // The strict comparison below keeps the first, thus lowest, class among equal totals.
        // Classes with a total of 0 are not placed.
        double least = 9e25;
        int found = -999;
        for (int t = -100; t <= 100; ++t)
            if (!used(t) && out.classes(t).total > 0 && out.classes(t).total < least) {
                least = out.classes(t).total;
                found = t;
            }
        if (found == -999) break;
        used(found) = true;
        // Reads the previous point's hours, so point 0 must exist before the loop. A class without
        // hours still gets a point, at an unchanged time.
        out.points.push_back({out.points.back().hours + out.classes(found).hours, least, found});
    }
    float step = 0, sub = 0;
    // Both scale calls share `step` and `sub`, so the value axis's steps are copied out before the
    // time axis is scaled.
    out.valueMax = Global::DurationScale(out.maxPower, step, sub);
    out.valueStep = step;
    out.valueSubStep = sub;
    const double last = out.points.back().hours;
    if (largestLeft) {
        out.timeMax = Global::DurationScale(last, step, sub);
        out.timeStep = step;
        out.timeSubStep = sub;
    } else {
        // An empty curve gets length 1, which keeps the logarithm below defined.
        out.timeMax = last > 0 ? static_cast<float>(last) : 1.0f;
        out.timeStep = static_cast<float>(std::pow(10.0, std::ceil(std::log10(static_cast<double>(out.timeMax)))));
        out.timeSubStep = out.timeStep / 2;
    }
    return out;
}

// Needs a result of `PowerDurationOf`: point 0 is skipped by position, and a default-made
// `PowerDuration` has no points at all.
std::vector<PowerDurationRow> PowerDurationTable(const PowerDuration& d) {
    std::vector<PowerDurationRow> rows;
    // The curve's points in reverse: largest first, and among equal totals the
    // lowest class first as when they were placed.
    std::vector<PowerDurationPoint> order(d.points.begin() + 1, d.points.end());
    std::stable_sort(order.begin(), order.end(), [](const PowerDurationPoint& a, const PowerDurationPoint& b) {
        return a.power > b.power;
    });
    double cumulative = 0;
    for (const PowerDurationPoint& p : order) {
        const PowerDurationClass& cl = d.classes(p.cls);
        if (cl.hours == 0) continue;  // no row for a class that does not occur
        // Counts from the largest power, opposite to the hours in the points.
        cumulative += cl.hours;
        rows.push_back({cumulative, cl.hours, {cl.parts[1], cl.parts[2], cl.parts[3]}, cl.total, p.cls / 2.0});
    }
    return rows;
}

}  // namespace kd7
