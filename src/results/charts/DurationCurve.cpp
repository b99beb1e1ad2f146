/*
 * Turns energy per temperature class into mean power, orders the classes by it and adds up their
 * hours into a stepped curve.
 */
#include "results/charts/DurationCurve.h"

#include "results/FysikalClass.h"

#include <algorithm>

namespace kd7 {

std::vector<DurationPoint> DurationCurve(const FysikalClass& item,
                                         const FixedArray<float, Dim<0, 2>, Dim<-100, 100>>& classHours,
                                         int period) {
    struct ClassPower {
        double hours, power;
    };
    std::vector<ClassPower> classes;
    for (int t = -100; t <= 100; ++t) {
        const double h = classHours(period, t);
        // Classes without hours are left out, which also keeps the division below from dividing by
        // zero.
        if (h <= 0) continue;
        classes.push_back({h, item.Energy(period, t) / h});
    }
    std::stable_sort(classes.begin(), classes.end(),
                     [](const ClassPower& a, const ClassPower& b) { return a.power > b.power; });
    std::vector<DurationPoint> curve;
    double hours = 0;
    // 10 h at 50 and 20 h at 30 give (0,50), (10,50), (10,30), (30,30).
    for (const auto& c : classes) {
        curve.push_back({hours, c.power});
        hours += c.hours;
        curve.push_back({hours, c.power});
    }
    return curve;
}

}  // namespace kd7
