#pragma once
// Fixed names of the heat-system types for lists and labels, in two
// numberings, and the measure of each type's fuel. Built in Swedish; they do
// not pass through the language table.
#include <string>

namespace kd7 {

// The type name, first numbering; -1 gives "15", the highest type number.
std::string GetHeatSystemText(double type);
// The type name, second numbering.
std::string GetHeatSystemTextX(double type);
// The fuel measure of the type ("kWh/kWh", "m³/MWh"), first numbering.
std::string GetHeatSystemSortText(double type);

}  // namespace kd7
