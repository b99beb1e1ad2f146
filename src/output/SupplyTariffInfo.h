#pragma once
// What the system view tells about a heat-supply unit priced by a
// district-heating tariff when the pointer rests on its cost: the power the
// tariff charges for and its three fees, from the last run's tariff
// figures.
#include "base/Texts.h"

#include <optional>
#include <string>

namespace kd7 {

class Primärenergi;
class Taxesystem_man_Class;

// The tariff of unit `unit` (1..UnitNr) of `set`; null when the unit does
// not exist or is priced by a fixed price.
const Taxesystem_man_Class* UnitTariff(const Primärenergi& set, int unit);

// "Installerad effekt = 12.3 kW Fast avgift = 1500 kr  Effektavgift = …":
// the tariff line of unit `unit`, or nothing as `UnitTariff` has nothing.
std::optional<std::string> TariffDescription(const Primärenergi& set, int unit, const Texts& text,
                                             char decimalSign);

}  // namespace kd7
