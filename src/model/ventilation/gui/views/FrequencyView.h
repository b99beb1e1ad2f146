#pragma once
// "Visa Frekvens": how many hours of the loaded climate fall in one
// outdoor-temperature class in each of the climate's first five periods,
// by day and by night, each number coloured by its size. It only reads.
// Qt-free.
#include "climate/ClimateTables.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <string>

namespace kd7 {

// The background of a frequency: 0 or less white, else yellow, above 20
// brown, above 100 red, above 500 magenta, above 1000 blue.
Colour FrequencyColour(double v);

struct FrequencyRow {
    std::string value, half;  // the class and the class / 2 (°C)
    // 0..4 the day hours of periods 1..5, 5..9 their night hours.
    std::array<std::string, 10> hours{};
};
// Class t (held within -100..100) of the climate's class hours; the half
// degree in the program's decimal sign.
FrequencyRow FrequencyRowOf(const ClassHoursTable& hours, int t, char decimalSign = '.');

}  // namespace kd7
