#pragma once
// Temperature -> half-degree class conversions. A class n stands for n/2 °C.
// The program converts in three different ways at different places; each way
// has one function here, named after its use, so that a reader never rounds
// by hand and two places that must agree use the same rule.
#include "platform/Numerics.h"

#include <cmath>
#include <cstdint>

namespace kd7 {

// Climate data: the class of an outdoor temperature (an hourly value or a
// daily mean) is 2T rounded to the nearest whole number, halves to the even
// one (20.25 °C -> 40, 20.75 °C -> 42, -0.25 °C -> 0). No clamping: the
// loaders check the range of the tables they fill.
inline int ClimateClassOfTemp(double t) { return static_cast<int>(RoundHalfEven(2.0 * t)); }

// Indoor-temperature frequency bins: bin i holds indoor temperatures from i/2
// up to (i + 1)/2 °C, so the bin is 2T rounded down (-0.25 °C -> -1).
// The callers keep the bin within their table.
inline int IndoorTempBin(double t) { return static_cast<int>(std::floor(2.0 * t)); }

// The year loop's class of a temperature (outdoor, supply-air, indoor):
// 100 above 49.7 °C, -100 below -49.7 °C, else Int(2t + 0.49), the nearest
// class with halves downwards (20.25 °C -> 40, -0.25 °C -> -1).
inline int16_t TempToClass(float t) {
    if (t > 49.7f) return 100;
    if (t < -49.7f) return -100;
    return static_cast<int16_t>(std::floor(2.0 * static_cast<double>(t) + 0.49));
}

}  // namespace kd7
