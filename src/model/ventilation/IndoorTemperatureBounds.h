#pragma once
// The indoor temperatures a building is kept at, the bounds of every box
// that takes a lowest or highest allowed indoor temperature or a cooling set
// point: below 5 °C it freezes, above 35 °C no one works in it. 999 (no
// highest limit, no set point) and -999 (no heating) are markers, not
// temperatures.
namespace kd7 {

inline constexpr float kLowestIndoorTemperature = 5;
inline constexpr float kHighestIndoorTemperature = 35;

inline bool IndoorTemperatureWithinBounds(double t) {
    return t >= kLowestIndoorTemperature && t <= kHighestIndoorTemperature;
}

}  // namespace kd7
