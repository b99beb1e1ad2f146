#pragma once
// The hygienic (minimum fresh-air) flow of the building from the persons of
// the internal-load tables and the heated floor area, by one of five rules:
// 7 l/s per person plus 0.35 l/s per m² floor, or 8, 10, 12, 15 l/s per person.
#include <functional>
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

// What the internal-load tables say of the room types.
struct RoomTypePersons {
    float roomTypes = 0;  // number of room types, as the tables hold it
    // Persons of room type r (1..100) in user-day type u, day part b, season c.
    std::function<double(int u, int b, int c, int r)> persons;
    // Share of the heated floor that room type r covers, %.
    std::function<double(int r)> areaShare;
};

// Nothing without a heated floor area to divide by.
std::optional<HygienicFlows> HygienicFlowsOf(const RoomTypePersons& rooms, double floorArea, int option);

}  // namespace kd7
