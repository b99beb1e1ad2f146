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
        if (h <= 0) continue;
        classes.push_back({h, item.Energy(period, t) / h});
    }
    std::stable_sort(classes.begin(), classes.end(),
                     [](const ClassPower& a, const ClassPower& b) { return a.power > b.power; });
    std::vector<DurationPoint> curve;
    double hours = 0;
    for (const auto& c : classes) {
        curve.push_back({hours, c.power});
        hours += c.hours;
        curve.push_back({hours, c.power});
    }
    return curve;
}

GraphScale DurationPictureScale(int type, int durationPart, int printDiagramMode) {
    const bool day = durationPart == 1;
    switch (type) {
        case 1: case 2: case 5: case 6: return {0, -205, 800, 1010, false};
        case 3: return day ? GraphScale{-20, -205, 1960, 1010, false} : GraphScale{-8200.0 / 14, -205, 11600.0 / 14, 1010, false};
        case 4: return day ? GraphScale{-5, -270, 810, 2760, false} : GraphScale{-5, -16500.0 / 14, 810, 14400.0 / 14, false};
        default:
            if (printDiagramMode == 4) return {0, 1100, 800, -100, true};
            return {0, -200, 800, 1000, true};
    }
}

int DurationTitleFontSize(const std::function<double(int)>& widthAt, double scaleWidth, bool numbersShown) {
    const double room = scaleWidth / (numbersShown ? 5.0 : 1.9);
    for (int size : {24, 18, 14, 12, 10, 8, 6, 5, 4}) {
        if (widthAt(size) <= room) return size;
    }
    return 3;
}

}  // namespace kd7
