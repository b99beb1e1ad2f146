#pragma once
// The regulation tables' building-type and zone names in the user's
// language. The tables, the checks and the project files keep the names as
// they stand (Swedish); only what is shown is given in the language.
#include "base/NumberFormats.h"
#include "base/Texts.h"

#include <optional>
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
// The same factor as a number and the decimals it is printed with.
ShownFactor AccountFactorShown(float v);
// The fewest decimals, from `decimals` up to two more, at which `parts`, each
// its own rounding, add up to `total` as printed; `decimals` where none does.
int SumDecimals(const std::vector<float>& parts, float total, int decimals = 2);

// Products "energy × factors => product" printed beside the total they add
// up to, as every output prints them.
struct ProductTerm {
    double energy = 0;
    std::vector<double> factors;  // each printed as `AccountFactorText` prints it
    double product = 0;
};
struct ShownProductLine {
    std::string energy;                // at the decimals at which it multiplies out
    std::vector<std::string> factors;
    std::string product;
    double productShown = 0;           // the printed product as a number
    bool multipliesOut = true;         // the printed operands give the printed product
};
struct ShownProducts {
    std::vector<ShownProductLine> lines;
    std::string total;
    double totalShown = 0;             // the total's own rounding
    int decimals = 2;                  // of the products and the total
    // No decimals up to `usual` + 2 add up: the group is printed at those,
    // the total keeps its own rounding and the fewest products give up or
    // take the lost digit, each a line that still multiplies out.
    bool fellBack = false;
};
// The products and their total at the fewest decimals, from `usual` up to
// two more, at which the products, each its own rounding, add up to the
// total as printed; else as `fellBack` says. With `decimals` the group is
// printed at those instead (a page that prints more figures with it).
ShownProducts ProductsAsShown(const std::vector<ProductTerm>& terms, double total, char sign, int usual = 2,
                              std::optional<int> decimals = {});
// The check's account as every output prints it: line by line (in the
// account's order) the energy, the weight and the factor, the weighted
// figure, and the number they add up to.
ShownProducts AccountAsShown(const std::vector<RegulationAccountLine>& account, float number, char sign,
                             std::optional<int> decimals = {});
// Parts printed beside their total ("a + b - c => d"): the fewest decimals,
// from `usual` up to two more, at which each part's own rounding adds up to
// the total's, or two more where none does, with the fewest parts moved by
// a last digit toward their value. The figures as printed, the total its
// own rounding; `decimals` tells at which.
struct ShownTerms {
    std::vector<double> parts;
    double total = 0;
    int decimals = 2;
    bool fellBack = false;
};
// Whether the parts, each its own rounding at `decimals`, miss the total as
// printed by no more than a last digit a part, so that moving the fewest by
// one makes them add up; a total not made of them misses by more.
bool PartsMakeUpTotal(const std::vector<double>& parts, double total, int decimals);
ShownTerms TermsAsShown(const std::vector<double>& parts, double total, int usual = 2,
                        std::optional<int> decimals = {});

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
