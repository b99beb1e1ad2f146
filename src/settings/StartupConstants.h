#pragma once
// Constants the start-up sets once and the calculation only reads.
#include <array>

namespace kd7 {

// Yearly kWh to mean W: whole day (8760 h), day part (3650 h), night part
// (5110 h).
inline constexpr std::array<float, 3> Lv_HourFactor{1.0f / 8.76f, 1.0f / 3.65f, 1.0f / 5.11f};

// Limits T1, T2, T3 of the graded storage method, as the start-up gives
// them.
inline constexpr float Lv_StorageLimit1 = 50000;
inline constexpr float Lv_StorageLimit2 = 0;
inline constexpr float Lv_StorageLimit3 = 250;

}  // namespace kd7
