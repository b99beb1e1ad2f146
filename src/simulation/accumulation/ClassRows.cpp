#include "simulation/accumulation/ClassRows.h"

#include "platform/Numerics.h"

namespace kd7 {

void ExcelHourCells(int t, const ClassTransmissionTable& transmission, const ClassLeakageTable& leakage,
                    const ClassVentTable& vent, const RunState& run, ClassRowSink& sink) {
    const int row = t - run.Kl_FtempMin(0) + 4;
    const double hours[3] = {0.0, run.Kv_ClassHours(1, t), run.Kv_ClassHours(2, t)};
    auto pair = [&](int column, auto&& power) {
        for (int d = 1; d <= 2; ++d) sink.SetCell(row, column + d - 1, CSng(double(power(d)) * hours[d]));
    };
    sink.SetCell(row, 1, static_cast<float>(t / 2.0));
    for (int j = 2; j <= 16; ++j) pair(2 + 2 * (j - 2), [&](int d) { return transmission(1, d, j); });
    int column = 32;
    for (int j : {1, 22, 23, 24, 0}) {
        pair(column, [&](int d) { return transmission(1, d, j); });
        column += 2;
    }
    pair(42, [&](int d) { return leakage(1, d); });
    pair(44, [&](int d) { return vent(1, d); });
    pair(46, [&](int) { return run.Lv_HotWaterPower(0, 0, t); });
    sink.SetCell(row, 48, CSng(hours[1]));
    sink.SetCell(row, 49, CSng(hours[2]));
}

}  // namespace kd7
