#pragma once
// The regulation tables' building-type and zone names in the user's
// language. The tables, the checks and the project files keep the names as
// they stand (Swedish); only what is shown is given in the language.
#include "base/Texts.h"

#include <string>

namespace kd7 {

enum class RegulationPart;

// "Flerbostadshus" as "Multi-dwelling building" in English, also with the
// tables' ", Eluppvärmt"; a name the tables do not hold, or no text for it,
// stays as it is.
std::string BuildingTypeInLanguage(const std::string& name, const Texts& texts);

// A BEN user part ("Kök och matsal") in the language; a name the tables do
// not hold stays as it is.
std::string BenUserPartInLanguage(const std::string& name, const Texts& texts);

// "Zon 2" as "Zone 2"; a zone given by its numeral ("III") stays as it is.
std::string ZoneInLanguage(const std::string& zone, const Texts& texts);

// A line of the check's account by its part ("district cooling").
std::string RegulationPartName(RegulationPart part, const Texts& texts);

}  // namespace kd7
