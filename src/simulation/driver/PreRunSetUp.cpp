#include "simulation/driver/PreRunSetUp.h"

#include "base/Interpolation.h"
#include "base/NumericHelpers.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

void SetPointTables(const VentilationState& vent, RunState& run) {
    for (int u = 1; u <= 2; ++u) {
        // The system cools at the latest at the highest allowed temperature:
        // a set point above it (or none, 999) is run at that temperature. The
        // rooms' course let the room float past it on the lowest flow while
        // the year loop booked the flow that holds it.
        float set[3]{};
        for (int p = 1; p <= 2; ++p)
            set[p] = vent.HasMaxIndoorTemp(u, p) ? std::min(vent.Lv_BörTemp(u, p), vent.Lv_MaxTillatenTemp(u, p))
                                                 : vent.Lv_BörTemp(u, p);
        for (int t = -100; t <= 100; ++t) {
            for (int p = 1; p <= 2; ++p) {
                run.Lv_MinTempByClass(u, t, p) = vent.Lv_MinTillatenTemp(u, p);
                run.Lv_MaxTempByClass(u, t, p) = vent.Lv_MaxTillatenTemp(u, p);
                run.Lv_SetTempByClass(u, t, p) = set[p];
            }
        }
        for (int t = -100; t <= 10; ++t)
            for (int p = 1; p <= 2; ++p) run.Lv_ExtractTempByClass(u, t, p) = vent.Lv_MinTillatenTemp(u, p);
        // From +5 °C on the low-temperature table follows the set point, unless
        // there is no upper limit; class 10 is written by both loops, this one wins.
        for (int p = 1; p <= 2; ++p)
            for (int t = 10; t <= 100; ++t)
                run.Lv_ExtractTempByClass(u, t, p) = vent.HasMaxIndoorTemp(u, p) ? set[p] : vent.Lv_MinTillatenTemp(u, p);
    }
    run.Pl_LowTempFromRun = 0;
}

void LimitDayNightSetPoints(const VentilationState& vent, float heatStorage, RunState& run) {
    const float g = MaxDayNightDifference(heatStorage);
    for (int u = 1; u <= 2; ++u) {
        if (vent.Lv_MinTillatenTemp(u, 1) != vent.Lv_MinTillatenTemp(u, 2)) {
            for (int t = run.Kl_FtempMin(0); t <= run.Kl_FtempMax(0); ++t) {
                float D = run.Lv_MinTempByClass(u, t, 1);
                float N = run.Lv_MinTempByClass(u, t, 2);
                // The previous loop's night supply-air temperature of the type
                // being calculated decides how far the night minimum may rise.
                const float r = static_cast<float>(t) / 2.0f - run.InAirTemp_Room(run.USERDAY_I, 2, t);
                if (r > 0.0f && N < D) N = MinOf(N + r, vent.Lv_MinTillatenTemp(u, 1));
                if (std::abs(N - D) > g) {
                    if (N < D)
                        N = D - g;
                    else
                        D = N - g;
                }
                run.Lv_MinTempByClass(u, t, 1) = D;
                run.Lv_MinTempByClass(u, t, 2) = N;
            }
        }
        for (int t = -100; t <= 100; ++t) {
            run.Lv_ExtractTempByClass(u, t, 1) = run.IndoorTempItem(u, 3, t);
            run.Lv_ExtractTempByClass(u, t, 2) = run.IndoorTempItem(u, 4, t);
        }
    }
    run.Pl_LowTempFromRun = -1;
}

void MonthOperatingFactors(const LoadState& loads, RunState& run) {
    for (int k = 1; k <= 6; ++k) {
        float sum = 0.0f;
        for (int m = 1; m <= 12; ++m) {
            float f = 1.0f - loads.Lv_MonthFraction(0, m) + loads.Lv_MonthFraction(k, m);
            if (f > 1.0f) f = 1.0f;
            run.Lv_MonthOperatingFactor(k, m) = f;
            sum += f;
        }
        run.Lv_MonthOperatingFactor(k, 0) = sum / 12.0f;
    }
}

void ResetClassTables(RunState& run) {
    const int u = run.USERDAY_I;
    for (int t = -100; t <= 100; ++t) {
        run.Bv_HighFlowHours(1, t) = 10.0f;
        run.Bv_HighFlowHours(2, t) = 14.0f;
        run.Bv_FlowCaseByClass(t) = 0.0f;
        run.InAirTemp_Room(u, 1, t) = 0.0f;
        run.InAirTemp_Room(u, 2, t) = 0.0f;
        for (int k = 1; k <= 4; ++k) run.IndoorTempItem(u, k, t) = 20.0f;
        for (int row = -2; row <= 2; ++row) run.Lv_IndoorTempFreq(u, row, t) = 0.0f;
    }
    run.Bv_NightCoolLatchTemp = 9999.0f;
}

void HeatRecoveryByClass(const VentilationState& vent, RunState& run) {
    for (int u = 1; u <= 2; ++u) {
        const bool constant = vent.Bv_VerkningsgradFull(u) != 0 ||
                              (vent.Bv_HxOptions(u, 0) == 0.0f && vent.Bv_HxOptions(u, 1) == 0.0f);
        if (constant) {
            run.Bv_VerkningsgradRun(u) = vent.Bv_Verkningsgrad(u);
            const auto e = static_cast<int16_t>(RoundHalfEven(vent.Bv_Verkningsgrad(u)));
            for (int t = -100; t <= 100; ++t) run.Bv_HxEffByClass(u, t) = e;
            continue;
        }
        const float x1 = vent.Bv_SysHourValue_2(u, 1, 1), x2 = vent.Bv_SysHourValue_2(u, 2, 1);
        const float y1 = vent.Bv_SysHourValue_2(u, 1, 2), y2 = vent.Bv_SysHourValue_2(u, 2, 2);
        float largest = 0.0f;
        for (int t = -100; t <= 100; ++t) {
            // Held at the first efficiency below the first point and at the
            // second from the second point on; a curve typed in falling order
            // is so a step that takes the second value from its first point on.
            const double y = Global::InterpolateClamped(t, x1, x2, y1, y2);
            const auto e = static_cast<int16_t>(RoundHalfEven(y));
            run.Bv_HxEffByClass(u, t) = e;
            if (largest < e) largest = e;
        }
        run.Bv_VerkningsgradRun(u) = largest;
    }
}

}  // namespace kd7
