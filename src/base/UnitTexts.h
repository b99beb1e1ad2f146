#pragma once
// The units written beside a figure, one spelling each in every output and
// both languages: a reader comparing two files must not meet one unit as two.

namespace kd7 {

inline constexpr const char* kUValueUnit = "W/m²·°C";       // U-value, mean U-value
inline constexpr const char* kAirFlowPerAreaUnit = "l/s,m²";  // air flow per m² of floor area
// As a table column writes a unit beside its figures.
inline constexpr const char* kUValueUnitInBrackets = "[W/m²·°C]";

}  // namespace kd7
