#pragma once
// Curve set 1 with every curve a fourth-degree polynomial between -22 and
// 27.5 degrees, direction and kind apart: what the solar set-up tests read
// where a flat curve would hide the order of the arithmetic.
#include "climate/ClimateTables.h"

namespace kd7::test {

inline void FillPolynomialSolarCurves(ClimateTables& climate) {
    for (int kind = 1; kind <= 2; ++kind)
        for (int d = 0; d <= 4; ++d) {
            climate.Kv_SolarTable(1, kind, d, -4) = -22;
            climate.Kv_SolarTable(1, kind, d, -3) = 1900.5f + d;
            climate.Kv_SolarTable(1, kind, d, -2) = 27.5f;
            climate.Kv_SolarTable(1, kind, d, -1) = 700.25f * kind;
            climate.Kv_SolarTable(1, kind, d, 0) = 1200 + 37.3f * d;
            climate.Kv_SolarTable(1, kind, d, 1) = -11.7f;
            climate.Kv_SolarTable(1, kind, d, 2) = 0.31f;
            climate.Kv_SolarTable(1, kind, d, 3) = -0.0071f;
            climate.Kv_SolarTable(1, kind, d, 4) = 0.000013f * kind;
        }
}

}  // namespace kd7::test
