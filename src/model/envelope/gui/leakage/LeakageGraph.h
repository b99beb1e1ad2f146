#pragma once
// The leakage graph of the construction overview and of the leakage from
// measured values: the air change rate against the outdoor temperature from
// −25 to 25 °C with the inside at 20 °C, on a scale rounded as diagram
// scales are; the measurement window adds the level L and its measurements.
#include <QPixmap>
#include <QSize>

#include <string>
#include <vector>

namespace kd7 {

struct LeakageMark {
    double outdoor = 0, indoor = 0, rate = 0;
};

QPixmap DrawLeakageGraph(QSize size, double L, double f, const std::string& unit, char decimalSign,
                         const std::vector<LeakageMark>& marks = {}, bool levelLine = false);

}  // namespace kd7
