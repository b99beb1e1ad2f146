#pragma once
// Numbers as the horizon windows and descriptions show them: a single as a
// plain number (at most 7 significant digits, no trailing zeros) and fixed
// formats such as "0.0000". The decimal sign is the caller's setting.
#include <string>

namespace kd7 {

std::string SingleText(float value, char decimalSign = '.');
// `decimals` places, rounded half away from zero ("0" is decimals 0).
std::string FixedText(double value, int decimals, char decimalSign = '.');

}  // namespace kd7
