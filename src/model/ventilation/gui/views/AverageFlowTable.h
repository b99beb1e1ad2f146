#pragma once
// The ventilation's average air flows of the last run, in l/s per m² floor
// area, and how the average-flow window ("Medelflöde") lays them out.
#include "base/BoundedArray.h"

#include <array>

namespace kd7 {

// (kind of average 0..5, column 3 x user-day group + period): group 0 the
// mean of both user-day types, 1 workdays, 2 weekends; period 0 the 24-hour
// value, 1 day, 2 night. The driver resets and fills it at each run.
using AverageFlowTable = FixedArray<float, Dim<0, 5>, Dim<0, 8>>;

struct AverageFlowView {
    // The kinds of average the window offers (list position = kind).
    static constexpr std::array<const char*, 4> Kinds{
        "Medelflöde över året", "Medelflöde för uppvärmningsperiod",
        "Medelflöde när värme aktivt behöver tillföras", "Medelflöde vid uppvärmningsbehov"};
    // Their language texts.
    static constexpr std::array<int, 4> KindTexts{15063, 15064, 15065, 15066};
    // Table column of each value label: workdays day, night, 24 h; weekends
    // day, night, 24 h; mean day, night, 24 h.
    static constexpr std::array<int, 9> Column{4, 5, 3, 7, 8, 6, 1, 2, 0};
    // The table from the run's average flows, (kind, period, user-day group)
    // as the driver leaves them after the week weighting.
    static AverageFlowTable FromRun(const FixedArray<float, Dim<0, 5>, Dim<0, 2>, Dim<0, 2>>& run) {
        AverageFlowTable t{};
        for (int a = 0; a <= 5; ++a)
            for (int g = 0; g <= 2; ++g)
                for (int p = 0; p <= 2; ++p) t(a, 3 * g + p) = run(a, p, g);
        return t;
    }
    // The nine values of a kind; a kind outside 0..5 throws RangeError.
    static std::array<float, 9> Values(const AverageFlowTable& t, int kind) {
        std::array<float, 9> v{};
        for (std::size_t i = 0; i < 9; ++i) v[i] = t(kind, Column[i]);
        return v;
    }
};

}  // namespace kd7
