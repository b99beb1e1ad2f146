/*
 * Turns one month's class weights into two curves for drawing, day and night, over a shared
 * temperature axis. Each part is scaled to its own peak of 100, so heights do not compare between
 * them. An invalid month gives the axis alone.
 */
#include "climate/ClimateProfile.h"

#include <algorithm>

namespace kd7 {

ClimateMonthProfile MonthProfile(const ClimateData2& gen) {
    ClimateMonthProfile p;
    // Column 1 of rows -1..-4: highest day, lowest day, highest night, lowest night part.
    const double highDay = gen.MonthTable(1, -1), lowDay = gen.MonthTable(1, -2);
    const double highNight = gen.MonthTable(1, -3), lowNight = gen.MonthTable(1, -4);
    const double lower = std::min({lowDay, lowNight, -30.0});
    const double upper = std::max({highDay, highNight, 30.0});
    p.left = lower - 5;
    p.right = upper + 5;
    const int month = gen.ShownMonth;
    if (month < 1 || month > 12) return p;
    const double lows[2] = {lowDay, lowNight}, highs[2] = {highDay, highNight};
    for (int part = 0; part <= 1; ++part) {
        // Goes one class beyond the truncated extreme: a low of -10.3 gives -20 - 1 = -21, or
        // -10.5 °C. The clamp keeps to classes -100..100.
        const int from = std::max(static_cast<int>(2 * lows[part]) - 1, -100);
        const int to = std::min(static_cast<int>(2 * highs[part]) + 1, 100);
        double wmax = 0;
        for (int c = from; c <= to; ++c) wmax = std::max(wmax, static_cast<double>(gen.ClassWeights(month, c, part)));
        if (!(wmax > 0)) continue;
        auto& curve = p.curve[static_cast<std::size_t>(part)];
        curve.emplace_back(lower, 0.0);
        for (int c = from; c <= to; ++c)
            curve.emplace_back(c / 2.0, 100 * static_cast<double>(gen.ClassWeights(month, c, part)) / wmax);
    }
    return p;
}

}  // namespace kd7
