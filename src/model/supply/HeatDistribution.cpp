#include "model/supply/HeatDistribution.h"

namespace kd7 {

namespace {

float FuelOf(float cover, float fuelDivisor, const DistributionUnit& unit) {
    return unit.heaterTypeNr == 3 ? 0.0f : cover / fuelDivisor;
}

int Served(const PriorMatrix& p, int j) { return p(1, j) + p(2, j) + p(3, j); }

}  // namespace

void Distrub(std::int16_t limited, float capacity, float totalDemand, float fuelDivisor, float& ratio,
             const DistributionUnit& unit, HeatDemand& R, HeatDemand& C, HeatDemand& F) {
    const PriorMatrix& P = unit.prior;
    auto take = [&](int d, int j) {
        C(d, j) = R(d, j);
        R(d, j) = 0;
    };
    if (limited == 0 || capacity > totalDemand) {
        for (int d = 1; d <= 2; ++d) {
            switch (unit.heatPumpMode) {
                case 123:
                    if (Served(P, 1) + Served(P, 2) + Served(P, 3) > 0) {
                        for (int j = 1; j <= 3; ++j) take(d, j);
                    } else {
                        for (int j = 1; j <= 3; ++j) C(d, j) = 0;
                    }
                    break;
                case 12:
                    // A group is taken whole when either of its parts is served.
                    if (Served(P, 1) + Served(P, 2) > 0) {
                        take(d, 1);
                        take(d, 2);
                    } else {
                        C(d, 1) = C(d, 2) = 0;
                    }
                    if (Served(P, 3) > 0) take(d, 3);
                    else C(d, 3) = 0;
                    break;
                case 1:
                    for (int j = 1; j <= 3; ++j) {
                        if (Served(P, j) > 0) take(d, j);
                        else C(d, j) = 0;
                    }
                    break;
                default:
                    break;
            }
            for (int j = 1; j <= 3; ++j) F(d, j) = FuelOf(C(d, j), fuelDivisor, unit);
        }
        return;
    }
    // All parts at the first level share the capacity by the same rule as
    // any level below: each day part's own share of its own demand. The
    // capacity is a power, so a share of the day and night demand together
    // (capacity / totalDemand) would give each day part only about half of
    // it, and a collector whose production is below the demand would deliver
    // half its production.
    if (P(1, 1) + P(1, 2) + P(1, 3) <= 0) {
        for (int d = 1; d <= 2; ++d)
            for (int j = 1; j <= 3; ++j) C(d, j) = F(d, j) = 0;
        return;
    }
    for (int d = 1; d <= 2; ++d) {
        float K = capacity;
        bool served[4] = {false, false, false, false};
        for (int i = 1; i <= 3; ++i) {
            float w[4] = {0, 0, 0, 0};
            for (int j = 1; j <= 3; ++j) w[j] = served[j] ? 0.0f : static_cast<float>(P(i, j));
            const float D = w[1] * R(d, 1) + w[2] * R(d, 2) + w[3] * R(d, 3);
            if (D <= 0) continue;
            const float r = D > K ? K / D : 1.0f;
            ratio = r;
            for (int j = 1; j <= 3; ++j) {
                if (served[j]) continue;
                if (w[j] > 0) {
                    C(d, j) = R(d, j) * r;
                    // Rounding must not leave a negative capacity for the next level.
                    K = K - C(d, j) > 0 ? K - C(d, j) : 0.0f;
                    R(d, j) = R(d, j) - C(d, j);
                    F(d, j) = FuelOf(C(d, j), fuelDivisor, unit);
                    served[j] = true;
                } else {
                    C(d, j) = 0;
                    F(d, j) = 0;
                }
            }
        }
    }
}

}  // namespace kd7
