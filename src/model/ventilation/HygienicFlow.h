#pragma once
// The hygienic (minimum fresh-air) flow of the building from the persons of
// the internal-load tables and the heated floor area, by one of five rules:
// 7 l/s per person plus 0.35 l/s per m² floor, or 8, 10, 12, 15 l/s per person.
#include "model/loads/LoadState.h"

#include <optional>

namespace kd7 {

inline constexpr int kHygienicRules = 5;
// l/s per person of rule `option` (0..4).
double HygienicRatePerPerson(int option);

// Flow in l/s per m² of heated floor, per user-day type u (1..2), day part
// b (1 day, 2 night) and season c (1 winter, 2 summer): [u-1][b-1][c-1].
struct HygienicFlows {
    double flow[2][2][2]{};
    double at(int u, int b, int c) const { return flow[u - 1][b - 1][c - 1]; }
};

// Nothing without a heated floor area to divide by.
std::optional<HygienicFlows> HygienicFlowsOf(const LoadState& loads, double floorArea, int option);

}  // namespace kd7
