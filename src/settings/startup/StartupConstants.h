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

namespace kd7 {

// Start values of the hot-water shares: the night part's 14 hours of 24
// and the weekend's 2 days of 7, in per cent, kept unrounded.
inline constexpr double kHotWaterNightShareStart = 1400.0 / 24;
inline constexpr double kHotWaterWeekendShareStart = 200.0 / 7;

}  // namespace kd7
