#pragma once
// The small building of the driver's tests: 100 m² roof and slab, four
// facades of 60 m² wall and 10 m² window each, 200 m² floor area in two
// storeys, 500 m³, leakage 0.5.
#include "model/envelope/BuildingInput.h"

#include <array>

namespace kd7::test {

inline void FillSmallBuilding(BuildingInput& b) {
    b.Bv_Roof(0) = 100;
    b.Bv_Roof(2) = 0.15f;
    for (int j = 0; j <= 3; ++j) {
        b.Bv_Wall(j, 0) = 60;
        b.Bv_Wall(j, 2) = 0.2f;
        b.Bv_Window(j, 0) = 10;
        b.Bv_Window(j, 2) = 1.2f;
    }
    b.Bv_Base(0) = 100;
    b.Bv_Base(2) = 0.25f;
    b.Bv_Base(3) = 8;
    for (int k = 0; k <= 3; ++k) b.Bv_BaseCoupling(k) = std::array<float, 4>{1, 10, 1, 30}[static_cast<std::size_t>(k)];
    b.Bv_Floor(0) = 100;
    b.Bv_Floor(3) = 2;
    b.Bv_Totalyta = 200;
    b.Bv_VOLYM = 500;
    b.Bv_Leaking = 0.5f;
}

}  // namespace kd7::test
