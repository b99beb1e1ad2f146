#pragma once
// The plant status's duct part view: for one of the four duct parts (0 the
// supply duct before the unit, 1 after it, 2 the exhaust duct before the
// unit, 3 after it) a title, three lines of the fans' heating of the air and,
// for the supply duct after the unit, three lines of its losses through the
// duct's UA values, at the status's operating point.
#include "output/PlantStatus.h"

#include <array>
#include <string>

namespace kd7 {

struct KD7module;

struct DuctPartTexts {
    std::string title;
    std::array<std::string, 3> heating, losses;  // empty: not shown
};

// A value line: the text, " = " and the value as "0.0 °C".
std::string DuctPartLine(const std::string& text, double value);

// Part `part` at the point; q the point's air flow (l/s per m²), supplyTemp
// the supply temperature into the room as shown, outdoor the temperature in
// the temperature box. The loss lines follow the duct-loss data of the run's
// user-day type (`USERDAY_I`), not the point's. A part outside 0..3 is empty.
DuctPartTexts DuctPartAt(const KD7module& project, const PlantStatusPoint& p, double q, int part, double supplyTemp,
                         double outdoor, const DuctPartWords& words);

}  // namespace kd7
