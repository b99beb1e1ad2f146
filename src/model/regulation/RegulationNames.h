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
// The energy of a product "energy × factor => result" (result printed at
// `resultDecimals`) with the decimals, that many up to two more, that make it
// multiply out as printed; factor is the product of the printed factors.
std::string EnergyTextForProduct(float energy, double factor, float result, char sign, int resultDecimals = 2);
// "energy × weight × factor" of an account line: the weight and factor as
// calculated, the energy with the decimals its result printed at
// `resultDecimals` needs. Every output prints it so.
std::string AccountProductText(const RegulationAccountLine& l, char sign, int resultDecimals = 2);
// The decimals, two up to four, at which the account's weighted figures,
// each its own rounding, add up to the number as printed at them; two where
// none does. The number and its lines are printed together at them.
int AccountDecimals(const std::vector<RegulationAccountLine>& account, float number);
// The fewest decimals, from `decimals` up to two more, at which `parts`, each
// its own rounding, add up to `total` as printed; `decimals` where none does.
int SumDecimals(const std::vector<float>& parts, float total, int decimals = 2);
// "a * f => p" as printed: `a` at the decimals, from `decimals` up to two
// more, at which the printed factor gives p printed at `decimals`.
std::string FactorProductOperand(float value, float factor, float product, char sign, int decimals = 2);

// The decimals, two up to four, at which a limit's parts (base value and
// additions), each its own rounding, add up to the limit as printed; two
// where none does. The limit is printed beside them at these.
int LimitDecimals(const std::vector<float>& parts, float limit);
// The parts of a limit as printed beside it, each its own rounding at
// `LimitDecimals`.
std::vector<std::string> LimitPartsText(const std::vector<float>& parts, float limit, char sign);
// The same parts as numbers, their exact values, for cells whose format
// shows `LimitDecimals`.
std::vector<double> LimitPartsPrinted(const std::vector<float>& parts, float limit);

}  // namespace kd7
