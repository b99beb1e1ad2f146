#pragma once
// Small rules of the per-class result views: the hot-water grid's value
// text and the class of a typed outdoor temperature in the air-flow table.
#include "base/Texts.h"

#include <array>
#include <optional>
#include <string>

namespace kd7 {

// A grid cell's text: the value's own text when it has at most five
// characters, else formatted by its magnitude.
std::string HotWaterCellText(double value);

// Class index of a typed temperature: twice the number ("," reads as "."),
// halves to the even class; nothing for text that is no number or a class
// outside -100..100.
std::optional<int> AirTableClassOf(const std::string& typed);

struct RunState;

// One row of the air-flow table: the flow or a temperature of the air path
// in the day part and the night part of class cls.
struct AirTableRow {
    std::string name, unit;
    double day = 0, night = 0;
};
// Rows: the flow, the supply path (four points and into the room), the room
// and the return path (four points), for user-day type 1 or 2. The flow's
// name is in the language of `texts`; the temperatures are named by their
// tables (the developer's names).
std::array<AirTableRow, 11> AirTableOf(const RunState& run, int userDay, int cls, const Texts& texts = {});

}  // namespace kd7
