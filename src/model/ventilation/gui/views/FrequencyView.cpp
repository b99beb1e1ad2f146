/*
 * Turns one temperature class of the climate's hours into display texts, and a number of hours
 * into its background colour.
 */
#include "model/ventilation/gui/views/FrequencyView.h"

#include <algorithm>
#include <cstdio>

namespace kd7 {

Colour FrequencyColour(double v) {
    if (v <= 0) return RGB(255, 255, 255);
    Colour c = RGB(255, 255, 0);
    // Each higher limit overrides the colour before it, so the tests must stay in rising order:
    // 150 passes 20 and 100 and ends red.
    if (v > 20) c = RGB(192, 64, 0);
    if (v > 100) c = RGB(255, 0, 0);
    if (v > 500) c = RGB(255, 0, 255);
    if (v > 1000) c = RGB(0, 0, 255);
    return c;
}

FrequencyRow FrequencyRowOf(const ClassHoursTable& hours, int t, char decimalSign) {
    t = std::clamp(t, -100, 100);
    FrequencyRow r;
    r.value = std::to_string(t);
    char buf[16];
    // %g drops a needless fraction: class 7 gives 3.5, class 8 gives 4.
    std::snprintf(buf, sizeof buf, "%g", t / 2.0);
    r.half = buf;
    if (const auto dot = r.half.find('.'); dot != std::string::npos) r.half[dot] = decimalSign ? decimalSign : '.';
    // Columns 1..5 of the class hours are the climate's periods.
    for (int j = 0; j < 5; ++j) {
        r.hours[j] = std::to_string(hours(1, j + 1, t));
        r.hours[5 + j] = std::to_string(hours(2, j + 1, t));
    }
    return r;
}

}  // namespace kd7
