#pragma once
// The regulation tables' building-type and zone names in the user's
// language. The tables, the checks and the project files keep the names as
// they stand (Swedish); only what is shown is given in the language.
#include "base/Texts.h"

#include <string>
#include <vector>

namespace kd7 {

enum class RegulationPart;
struct RegulationAccountLine;
class BBR_Class;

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

// The property electricity the account's line of that name gives (kWh/m²):
// the check's figure without the chillers' electricity that the editions up
// to 24 count into it three times (that share has a line of its own). Every
// output names this figure "property electricity".
float OwnPropertyElectricity(const BBR_Class& c);

// The bought energy for cooling (kWh/m²): district cooling less free
// cooling, and the chillers' electricity once. The editions from 25 hold it
// so; those up to 24 keep the chillers' electricity apart.
float BoughtCoolingEnergy(const BBR_Class& c);

// A weight or factor of the account as it is calculated: two decimals, or
// up to four where it has them ("1.875", never "1.88"), so that a printed
// line multiplies out as printed.
std::string AccountFactorText(float v, char sign);
// The energy of a product "energy × factor => result" (result printed to the
// hundredth) with the decimals, two or more, that make it multiply out as
// printed; factor is the product of the printed factors.
std::string EnergyTextForProduct(float energy, double factor, float result, char sign);
// "energy × weight × factor" of an account line: the weight and factor as
// calculated, the energy with the decimals its printed result needs. Every
// output prints it so.
std::string AccountProductText(const RegulationAccountLine& l, char sign);

// The parts of a limit (base value and additions) to two decimals, as the
// limit itself is printed, so that the printed parts add up to the printed
// limit: each part is rounded down or up to the cent, the parts with the
// largest remainders up, as many as the limit's cents need. No part is
// printed more than 0.01 from its value.
std::vector<std::string> LimitPartsText(const std::vector<float>& parts, float limit, char sign);
// The same printed parts as numbers (whole cents), for a cell that shows
// them with two decimals.
std::vector<double> LimitPartsPrinted(const std::vector<float>& parts, float limit);

}  // namespace kd7
