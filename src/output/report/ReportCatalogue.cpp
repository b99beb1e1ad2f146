/*
 * Keeps a numbered catalogue of report variables and turns a number plus a six-digit code into a
 * printed figure, text or unit. The constructor fills the entries; SourceOf gathers raw values
 * from the project, the economy or the stored sets, NumberFrom picks the part and scales it, and
 * FormatedValue adds the unit from FSort. VariableName and VariableValue write and read the
 * reference that carries number and code. AllVariablesText walks the type tree and prints the lot.
 * The ActDefType members are shared state: the type name getters set them and the count getters
 * read them.
 */
#include "output/report/ReportCatalogue.h"

#include "analysis/EconomiClass.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"
#include "base/UnitTexts.h"
#include "platform/AtomicFile.h"
#include "results/StoredResultSets.h"
#include "model/ventilation/ShownIndoorLimits.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace kd7 {

namespace {

const std::string kEmpty;
// FormatedValue compares with this text to leave the unit off, so a source without a value has to
// give exactly this text.
const char* const kNoValue = "–";  // the program's mark for a value not there

std::string Digits(int v) { return std::to_string(v); }

// A value with d decimals, rounded to the nearest; never "-0".
std::string Fixed(double r, int d, char sign) {
    // Infinity and NaN print as 0, so neither "inf" nor "nan" can reach a report.
    if (!std::isfinite(r)) r = 0;
    // The largest double has 309 digits before the point, so 400 characters hold it with its sign
    // and up to 88 decimals. snprintf cuts a longer text short.
    char b[400];
    std::snprintf(b, sizeof b, "%.*f", d, r);
    std::string t = b;
    // -0.004 at two decimals comes out as "-0.00". Nothing but minus, zeros and point is in it, so
    // the minus is dropped and "0.00" is left; "-0.01" contains a 1 and keeps its sign.
    if (!t.empty() && t[0] == '-' && t.find_first_not_of("-0.") == std::string::npos) t.erase(0, 1);
    // The decimal sign is exchanged last, because the test above looks for a point.
    for (char& ch : t)
        if (ch == '.') ch = sign;
    return t;
}

// A field of one side of the comparison by its place in the public order
// (0 HeatEnergy .. 27 TotalNuvalue).
double EconomyField(const EconomiClass& e, int k) {
    // The position in this array is the field number that PresentField, ReferenceField and
    // EconomyDifference count with, so inserting or moving a field shifts them all. Position 3 is
    // HeatCost, 15 Mantinence and 22 Investment.
    const float fields[] = {e.HeatEnergy,       e.HeatPrice,           e.HeatAlteration,      e.HeatCost,
                            e.HeatNuValue,      e.ElectricalEnergy,    e.ElectricalPrice,     e.ElectricalAlteration,
                            e.ElectricalCost,   e.ElectricalNuValue,   e.CoolingEnergy,       e.CoolingPrice,
                            e.CoolingAlteration, e.CoolingCost,        e.CoolingNuValue,      e.Mantinence,
                            e.MantinencePrice,  e.MantinenceAlteration, e.MantinenceCost,     e.MantinenceNuValue,
                            e.InterestRate,     e.LifeTime,            e.Investment,          e.TotalCost,
                            e.OpCost,           e.NuFactor,            e.OpNuvalue,           e.TotalNuvalue};
    // A field number outside 0..27 gives 0 instead of reading past the array.
    return k >= 0 && k < 28 ? fields[k] : 0.0;
}

// Economy variables 100..117 and 123..140: the field each reads. "Other
// mantinence" (109, 132) reads the yearly maintenance, "Cost Other
// mantinence" (111, 134) its cost.
int PresentField(int n) {
    // One entry for each variable 100..117, with no range check here; both callers have limited n
    // before they ask. 102, "Cost Heat", is entry 2 and reads field 3, HeatCost. The fields do not
    // simply ascend: 116, "Investment", reads field 22 after 115 has read field 26.
    static const int k[] = {1, 2, 3, 6, 7, 8, 11, 12, 13, 15, 17, 18, 20, 21, 24, 26, 22, 27};
    return k[n - 100];
}
// The same table for 123..140, but with the second and third entries exchanged. The catalogue
// lists the reference's heat cost at 124 and its alteration at 125, while the present side has the
// alteration at 101 and the cost at 102. So 124 reads field 3 and 125 reads field 2.
int ReferenceField(int n) {
    static const int k[] = {1, 3, 2, 6, 7, 8, 11, 12, 13, 15, 17, 18, 20, 21, 24, 26, 22, 27};
    return k[n - 123];
}

// The present comparison against the reference (reference minus present).
double EconomyDifference(const EconomiClass& pr, const EconomiClass& ref, int n) {
    // Some differences are listed twice in the catalogue: 118 and 164 are both the operation cost,
    // 120 and 163 both the investment. Each pair has to go on calling the same method, or one
    // report could show two answers.
    switch (n) {
        case 118: return pr.DiffOpCost(ref);
        case 119: return pr.DiffOpNuvalue(ref);
        case 120: return pr.DiffInvestment(ref);
        case 121: return pr.DiffTotalNuvalue(ref);
        case 122: return pr.PayBackTime(ref);
        case 163: return pr.DiffInvestment(ref);
        case 164: return pr.DiffOpCost(ref);
        case 165: return pr.DiffInvestment(ref);
        default: break;
    }
    // 141..160 are four groups of five fields: heat, electrical, cooling and maintenance. 154
    // gives field 13, CoolingCost. A saving comes out positive: 5000 for the reference and 4000
    // for the present give 1000.
    if (n >= 141 && n <= 160) {
        const int field = n - 141;  // the same order as the comparison's first twenty fields
        return EconomyField(ref, field) - EconomyField(pr, field);
    }
    if (n == 161) return pr.DiffInterestRate(ref);
    if (n == 162) return pr.DiffLifeTime(ref);
    return 0;
}

// Tells RefOf which numbers are differences. EconomyDifference answers 0 for a number it does not
// know, and that could not be told from a true difference of 0.
bool IsEconomyDifference(int n) { return (n >= 118 && n <= 122) || (n >= 141 && n <= 165); }

// Reads a truth back from a printed value. "True" in one of three spellings counts, and otherwise
// a number other than 0, so both 1 and -1 are true. A text that does not start with a number, the
// empty one included, is false.
bool TruthOf(const std::string& t) {
    if (t == "True" || t == "true" || t == "TRUE") return true;
    std::string v = t;
    for (char& ch : v)
        if (ch == ',') ch = '.';
    // strtod leaves end at the start of the text when it finds no number, which is how a word is
    // told from a 0.
    char* end = nullptr;
    const double x = std::strtod(v.c_str(), &end);
    return end != v.c_str() && x != 0;
}

// Reads back a figure that Values printed, with a comma or a point as its decimal sign. A text
// without a number at its start gives 0.
double NumberOf(const std::string& t) {
    std::string v = t;
    for (char& ch : v)
        if (ch == ',') ch = '.';
    return std::strtod(v.c_str(), nullptr);
}

// The catalogue's names by their language texts, as a reader of the
// language finds them in the report generator's list and in the
// all-variables file alike.
struct NameWord {
    const char* builtIn;
    // Number of the language text; the built-in name is passed along as the default for it.
    int text;
};
// The first column must match the names given to DefineVariable letter for letter, odd spellings
// and trailing spaces included, since the lookup is an exact comparison. "Light " and "Light"
// therefore have a row each, with the same text. "nterest rate" and "Total Precent value" are what
// remains of two reference names once "Ref. " is taken off. A name without a row keeps its
// built-in wording in each language.
constexpr NameWord kNameWords[] = {
    {"Radiator Heat", 18366},
    {"Supply air heat", 18367},
    {"Domestic and service hot water", 818},
    {"Total Heat", 18368},
    {"Heat recovery", 18369},
    {"chiller.Hydronic Cooling", 18370},
    {"Air -chiller", 18371},
    {"Light", 18372},
    {"Equipments", 18373},
    {"Fans", 18374},
    {"Additional", 18375},
    {"Total electricity", 18376},
    {"Cooling , Hydronic", 18377},
    {"Cooling battery", 18378},
    {"Total cooling requirement", 18379},
    {"Cooling recovery", 18380},
    {"Net Heat requirement of the building", 18381},
    {"Net Cooling requirement of the building", 18382},
    {"Name", 18383},
    {"Heat", 18384},
    {"Destr.Cool", 18385},
    {"Ciller", 18386},
    {"Fan electrical", 18387},
    {"Light electrical", 18388},
    {"Aux electrical", 18389},
    {"External electrical", 18390},
    {"Other electrical (aux + External)", 18391},
    {"Total electrical", 18376},
    {"Cool", 18392},
    {"Commission number", 18393},
    {"Project", 18394},
    {"Costumer", 18395},
    {"Costumer reference", 18396},
    {"Our reference", 18397},
    {"Description", 18398},
    {"Date", 18399},
    {"Wall Facade Area", 18400},
    {"Wall Facade Heavyness", 18401},
    {"Wall Facade U-Value", 18402},
    {"Window Window Area", 18403},
    {"Window Solar factor", 18404},
    {"Window U-Value", 18405},
    {"Window Glassarea", 18406},
    {"Port area", 18407},
    {"Port U-value", 18408},
    {"Max flow", 18409},
    {"Hygien flow day time", 18410},
    {"Hygien flow night time", 18411},
    {"Min flow", 18412},
    {"Area per floor", 18413},
    {"Nr of Floors over ground", 18414},
    {"Building total area", 18415},
    {"Building volume", 18416},
    {"Building leakage 1", 18417},
    {"Building leakage 2", 18418},
    {"Building indoor heavyness", 18419},
    {"Roof area", 18420},
    {"Heavyness of roof construction", 18421},
    {"U-value of roof construction", 18422},
    {"Roof window area", 18423},
    {"Roof window glaspart", 18424},
    {"Roof window solarfactor", 18425},
    {"Roof window u-value", 18426},
    {"Roof window shade", 18427},
    {"Base area", 18428},
    {"Base construction", 18429},
    {"U-value of base construction", 18430},
    {"Temp below base construction", 18431},
    {"Night only low flow", 18432},
    {"Supply air temp low", 18433},
    {"Supply air temp high", 18434},
    {"Min outdoor temp set point for flow temp control", 18435},
    {"Max outdoor temp set point for flow temp control", 18436},
    {"Heat recovery efficiency", 18437},
    {"User flow seleted", 18438},
    {"Flow break point Day", 18439},
    {"Cool recovery function", 18440},
    {"Fan function", 18441},
    {"Frequency controled fan", 18442},
    {"Fan operation nighttime", 18443},
    {"Yearly average cooling factor", 18444},
    {"Cooling machine present", 18445},
    {"Forced night cool", 18446},
    {"Forced night cool stop value", 18447},
    {"Free Cooling Temp", 18448},
    {"Break point", 18449},
    {"Free Cooling present", 18450},
    {"Detalj Fan set", 18451},
    {"Detalj Fan nr", 18452},
    {"Detalj Fan text", 18453},
    {"Min indoor temp", 18454},
    {"Setpoint indoor temp(cooling)", 18455},
    {"Max indoor temp", 18456},
    {"Type of system", 18457},
    {"Energy price heat", 18458},
    {"Real alteration Heat", 18459},
    {"Cost Heat", 18460},
    {"Energy price Electrical", 18461},
    {"Real alteration Electrical", 18462},
    {"Cost Electrical", 18463},
    {"Energy price Cooling", 18464},
    {"Real alteration Cooling", 18465},
    {"Cost Cooling", 18466},
    {"Other mantinence", 18467},
    {"Real alteration Other mantinence", 18468},
    {"Cost Other mantinence", 18469},
    {"Interest rate", 18470},
    {"Calculated economical lifetime", 18471},
    {"Total operation cost", 18472},
    {"Precent value of operation cost", 18473},
    {"Investment", 18474},
    {"Total precent value", 18475},
    {"Differance in operation cost", 18476},
    {"Precent value of Differance in operation cost", 18477},
    {"Differance in Investment", 18478},
    {"Payback time", 18479},
    {"Differance in Heat Energy", 18480},
    {"Differance in Heat Price", 18481},
    {"Differance in Heat Alteration", 18482},
    {"Differance in Heat Cost", 18483},
    {"Differance in Heat NuValue", 18484},
    {"Differance in Electrical Energy", 18485},
    {"Differance in Electrical Price", 18486},
    {"Differance in Electrical Alteration", 18487},
    {"Differance in Electrical Cost", 18488},
    {"Differance in Electrical NuValue", 18489},
    {"Differance in Cooling Energy", 18490},
    {"Differance in Cooling Price", 18491},
    {"Differance in Cooling Alteration", 18492},
    {"Differance in Cooling Cost", 18493},
    {"Differance in Cooling NuValue", 18494},
    {"Differance in Mantinence", 18495},
    {"Differance in Mantinence Price", 18496},
    {"Differance in Mantinence Alteration", 18497},
    {"Differance in Mantinence Cost", 18498},
    {"Differance in Mantinence NuValue", 18499},
    {"Differance in Interest Rate", 15068},
    {"Differance in LifeTime", 15069},
    {"Light summer ", 15070},
    {"Light winter ", 15071},
    {"Person summer ", 15072},
    {"Person winter ", 15073},
    {"Person ", 15074},
    {"Aux.elec. summer ", 15075},
    {"Aux.elec. winter ", 15076},
    {"Results", 1179},
    {"Differance in OpCost", 18476},
    {"Light ", 18372},
    {"Aux.elec. ", 18389},
    {"nterest rate", 18470},
    {"Total Precent value", 18475},
};

// Adds a message to the caller's list; when the caller gave no list it is dropped.
void Tell(const ReportSources& s, std::string m) {
    if (s.messages) s.messages->push_back(std::move(m));
}

// The decimals, at most `asked`, at which `value` shows no more than the
// seven significant digits a single-precision value holds; below 0 the
// figure ends in that many zeros. The catalogue's values are all held so
// (the result items, the input, the economy): a sum of them printed at two
// decimals read 17999999.41 for 18000000.
int SingleDecimals(double value, int asked) {
    const double r = std::fabs(value);
    // Below 1 the asked decimals stand as they are, which also keeps 0 away from log10.
    if (!std::isfinite(r) || r < 1) return asked;
    // e is the power of ten of the first digit. 123456.78 has e 5, which leaves 7 - 1 - 5 = 1
    // decimal. 17999999.41 has e 7 and gives -1, a figure rounded to tens.
    int e = static_cast<int>(std::floor(std::log10(r)));
    // 9999999.6 is 10000000 at seven digits.
    if (std::round(r / std::pow(10.0, e - (kSingleDigits - 1))) >= std::pow(10.0, kSingleDigits)) ++e;
    return std::min(asked, kSingleDigits - 1 - e);
}

// A figure of `digits` last digits at `decimals` (below 0: that many zeros
// follow); never "-0".
std::string DigitsText(long long digits, int decimals, char sign) {
    // The digits arrive as a whole number whose decimal sign is still to be placed: 1234 at 2
    // decimals becomes "12.34", and 1800000 at -1 becomes "18000000".
    std::string t = std::to_string(digits < 0 ? -digits : digits);
    const std::size_t places = static_cast<std::size_t>(decimals < 0 ? -decimals : decimals);
    // A figure rounded to 0 gets no zeros behind it, so it prints as "0" and not as "00".
    if (decimals < 0 && digits != 0) t += std::string(places, '0');
    if (decimals > 0) {
        // Pads until a digit stands before the decimal sign: 5 at 2 decimals becomes "005" and
        // then "0.05".
        if (t.size() <= places) t.insert(0, places + 1 - t.size(), '0');
        t.insert(t.size() - places, 1, sign);
    }
    return digits < 0 ? "-" + t : t;
}

// A figure on its own: its seven significant digits, at most `asked` decimals.
std::string SingleFigure(double value, int asked, char sign) {
    if (!std::isfinite(value)) value = 0;
    // From 1e15 on the figure is written by FormatPattern and does not pass through the
    // whole-number steps below.
    if (std::fabs(value) >= 1e15) return FormatPattern(value, "0", sign, kSingleDigits);
    const int d = SingleDecimals(value, std::max(asked, 0));
    // Below 0 decimals the figure is counted in tens (hundreds ...).
    const double unit = std::pow(10.0, -std::min(d, 0));
    // For 17999999.41 d is -1 and the unit 10, so 1799999.941 is rounded at 0 decimals and
    // DigitsText puts the zero back at the end. With d at 0 or above the unit is 1 and the value
    // goes in unchanged.
    return DigitsText(ShownLastDigits(value / unit, std::max(d, 0), kSingleDigits), d, sign);
}

}  // namespace

// Finds the language's name for a catalogue name, first by exact match and then by the part after
// "Ref. ". "Ref. Cost Heat" takes the text of "Cost Heat" and sets it into text 15077. A name
// found in neither way, such as "ID1", is returned unchanged.
std::string ReportVariableName(const std::string& builtIn, const Texts& texts) {
    for (const NameWord& w : kNameWords)
        if (builtIn == w.builtIn) return TextOrDefault(texts, w.text, builtIn);
    // The reference case's variables are the present one's, marked.
    static const std::string kReference = "Ref. ";
    // rfind with position 0 looks at the start only, so "Ref. " further inside a name is not taken
    // for the mark.
    if (builtIn.rfind(kReference, 0) == 0) {
        const std::string present = builtIn.substr(kReference.size());
        for (const NameWord& w : kNameWords)
            if (present == w.builtIn) return TextWith(texts, 15077, "Ref. %1", {TextOrDefault(texts, w.text, present)});
    }
    return builtIn;
}

// Gives the record's identity field for variables 1..11: 1 reads field 2 and 3 reads field 0. The
// answer -1 covers both the variables without a field, 4 and 7, and numbers that are no identity
// variable. SourceOf checks the range first, so for it -1 means an empty text.
int ProjectIdentityFieldOf(int n) {
    // variable:               1  2  3   4  5  6   7  8  9  10  11
    static constexpr int kField[11] = {2, 1, 0, -1, 3, 5, -1, 7, 8, 9, 10};
    return n >= 1 && n <= 11 ? kField[n - 1] : -1;
}

// What a variable reads before part, area and scale are applied. A text wins over numbers; parts
// replace the single value for the kinds that use parts; a source with nothing set becomes 0 in
// NumberFrom, unless the variable is a text one.
struct DataContainer::Source {
    std::optional<std::string> text;            // a text source
    int parts = 0;                              // how many of X0..X3 are set
    std::array<double, 4> x{};
    std::optional<double> single;               // R set directly
};

// Builds the catalogue with the variable number as index, hence one place more than kLast.
// DefineVariable takes number, unit sort, kind, type and sub-type. The kind tells NumberFrom how
// to read the value: 0 text, 1 single value, 2 per m² or total, 3 day and night, 4 four facades.
// References made by VariableName carry these numbers, so giving a number to another variable
// changes what existing references print.
DataContainer::DataContainer() : entries_(kLast + 1) {
    // Names and sub-type counts are indexed by type number, with place 0 left empty. The 5 and the
    // 12 must agree with the two loops below that fill type2Names_.
    type1Names_ = {"", "Indata", "Results", "Economy", "Functions", "Multi Staplesdata", ""};
    type2Nr_ = {0, 5, 0, 0, 0, 12, 0};
    // 1500 is an ordinary entry of type 4. The caller's free texts begin at 1501, where
    // FormatedValue asks freeText for number 1.
    DefineVariable(1500, 0, 1, 4, 1, "Tobeset", "free text");
    const char* sub1[] = {"Information", "Design", "Climate control", "Internal heat", "Extra data"};
    for (int j = 1; j <= 5; ++j) type2Names_[1][j] = sub1[j - 1];
    for (int j = 1; j <= 12; ++j) type2Names_[5][j] = "Staple nr " + Digits(j);

    // Type 1, Information: project identity texts.
    const std::string furtherIdHelp =
        "This is a text variable that holds one of the four further identity texts of the menu project id.";
    DefineVariable(1, 0, 0, 1, 1, "Commission number",
                   "This is a text variable that tell the commission number: the field \"Assignment no.\" of the menu project id.");
    DefineVariable(2, 0, 0, 1, 1, "Project",
                   "This is a text variable that describe the project: the field \"Building\" of the menu project id.");
    DefineVariable(3, 0, 0, 1, 1, "Costumer",
                   "This is a text variable that tells the name of the client: the field \"Client\" of the menu project id.");
    DefineVariable(4, 0, 0, 1, 1, "Costumer reference",
                   "This is a text variable that gives the name of the client's reference; no field of the menu project "
                   "id holds it, so it is empty.");
    DefineVariable(5, 0, 0, 1, 1, "Our reference",
                   "This is a text variable that give the name of our reference: the field \"Prepared by\" of the menu project id.");
    DefineVariable(6, 0, 0, 1, 1, "Description",
                   "This is a text variable that is used for a description of this simulation: the field "
                   "\"Property designation\" of the menu project id.");
    DefineVariable(7, 0, 0, 1, 1, "Date",
                   "This is a text variable for the simulation project date; no field of the menu project id holds "
                   "it, so it is empty.");
    DefineVariable(8, 0, 0, 1, 1, "ID1", furtherIdHelp);
    DefineVariable(9, 0, 0, 1, 1, "ID2", furtherIdHelp);
    DefineVariable(10, 0, 0, 1, 1, "ID3", furtherIdHelp);
    DefineVariable(11, 0, 0, 1, 1, "ID4", furtherIdHelp);

    // Type 1, Design, facades.
    const std::string windowMenu = " it is set in the menu indata, konstruction, window.";
    const std::string roofMenu = " it is set in the menu indata, konstruction, roof.";
    // Facade variables are kind 4: code digit p picks south, east, west or north with 0..3, their
    // sum with 4 and their average with 5.
    DefineVariable(12, 4, 4, 1, 2, "Wall Facade Area",
                   "This is a numerical variable that tell the area of spec. facade inkl. window area, it is set in "
                   "the menu indata, konstruction, facades. The figures are set in m²");
    DefineVariable(13, 105, 4, 1, 2, "Wall Facade Heavyness",
                   "This is a numerical variable that tell the heavyness of the spec. facade construction, it is set "
                   "in the menu indata, konstruction, facades. The figures are set in a choise from "
                   "light,medium,heavy");
    DefineVariable(14, 7, 4, 1, 2, "Wall Facade U-Value",
                   "This is a numerical variable that tell the u-value of the spec. facade construction, it is set "
                   "in the menu indata, konstruction, facades. The figures are set in W/m²·°C");
    DefineVariable(15, 4, 4, 1, 2, "Window Window Area",
                   "This is a numerical variable that tell the window area of the spec. facade, it is set in the "
                   "menu indata, konstruction, window. The figures are set in m²");
    DefineVariable(16, 0, 4, 1, 2, "Window Solar factor",
                   "This is a numerical variable that tell the average solar factor for windows of the spec. "
                   "facade," + windowMenu + " The figures are sortless");
    DefineVariable(17, 7, 4, 1, 2, "Window U-Value",
                   "This is a numerical variable that tell the u-value of the window for spec. facade," +
                       windowMenu + " The figures are set in W/m²·°C");
    DefineVariable(18, 2, 4, 1, 2, "Window Glassarea",
                   "This is a numerical variable that tell the glass area of the spec. window on facade "
                   "construction," + windowMenu + " The figures are set in %");
    DefineVariable(19, 4, 4, 1, 2, "Port area",
                   "This is a numerical variable that tell the port area of the spec. facade construction, it is "
                   "set in the menu indata, konstruction, port. The figures are set in m²");
    DefineVariable(20, 7, 4, 1, 2, "Port U-value",
                   "This is a numerical variable that tell the U-value of the spec. port on facade, it is set in the "
                   "menu indata, konstruction, port. The figures are set in W/m²·°C");

    // Type 1, Climate control: flows.
    DefineVariable(22, 9, 2, 1, 3, "Max flow");
    DefineVariable(23, 9, 2, 1, 3, "Hygien flow day time");
    DefineVariable(24, 9, 2, 1, 3, "Hygien flow night time");
    DefineVariable(25, 9, 2, 1, 3, "Min flow");

    // Type 1, Climate control: single values.
    struct Single {
        int n, sort;
        const char* name;
        const char* help;
    };
    const Single control[] = {
        {26, 101, "Night only low flow", "Bv_NightOnlyLowFlow(userday_i)"},
        {27, 6, "Supply air temp low", "Bv_SupplyAirTemp_low(userday_i)"},
        {28, 6, "Supply air temp high", "Bv_SupplyAirTemp_high(USERDAY_I)"},
        {29, 6, "Min outdoor temp set point for flow temp control", "Bv_UteTempMin_inblås(userday_i)"},
        {30, 6, "Max outdoor temp set point for flow temp control", "Bv_UteTempMax_inblås(userday_i)"},
        {31, 2, "Heat recovery efficiency", "Bv_Verkningsgrad(userday_i)"},
        {32, 101, "User flow seleted", "Bl_UserFlowSel(userday_i)"},
        {33, 101, "Flow break point Day", "Bv_DFlowBreak (1)"},
        {34, 101, "Cool recovery function", "Bv_CoolRegen(userday_i)"},
        {35, 101, "Fan function", "Bv_Fantal(userday_i) = NumValue(fantal.Text)"},
        {36, 101, "Frequency controled fan", "Bv_FreqContr(userday_i) = FreqContr"},
        {37, 101, "Fan operation nighttime", "Bv_NightFan(userday_i) = nightfan.value"},
        {38, 0, "Yearly average cooling factor", "Bv_CoolFactor(USERDAY_I) = NumValue(kylfaktor.Text)"},
        {39, 101, "Cooling machine present", "Bl_AC(USERDAY_I) = AC.value"},
        {40, 101, "Forced night cool", "Bl_ForcedNightCool(userday_i) = ANK.value"},
        {41, 6, "Forced night cool stop value", "Bv_ForcedNightCool_OFF(userday_i) = 17 'NumValue(ANKoff.text)"},
        {42, 6, "Free Cooling Temp", "Bv_FreeCoolTemp(USERDAY_I) = NumValue(CTTD.Text)"},
        {43, 6, "Break point", "Pv_BrytPunkt(USERDAY_I) = Pvts_BrytPunkt"},
        {44, 101, "Free Cooling present", "Bl_FreeCool(USERDAY_I) = FreeCooling"},
        {45, 101, "Detalj Fan set", "  Bl_DetaljFan(USERDAY_I).IsSet = Dtid"},
        {46, 0, "Detalj Fan nr", "   Bl_DetaljFan(USERDAY_I).nr = Bl_DetaljFan(USERDAY_I).nr"},
        {47, 0, "Detalj Fan text", "   Bl_DetaljFan(USERDAY_I).Text = Bl_DetaljFan(USERDAY_I).Text"},
        {95, 6, "Min indoor temp", ""},
        {96, 6, "Setpoint indoor temp(cooling)", ""},
        {97, 6, "Max indoor temp", ""},
        {98, 0, "Type of system", ""},
    };
    for (const Single& v : control) DefineVariable(v.n, v.sort, 1, 1, 3, v.name, v.help);

    // Type 1, Design: single values.
    const std::string floor0 = "   Bv_Floor(0)", floor3 = "    Bv_Floor(3)";
    // The rows hold bare pointers, so the two strings above have to live until the loop below has
    // copied them into the entries.
    const Single design[] = {
        {50, 4, "Area per floor", floor0.c_str()},
        {51, 0, "Nr of Floors over ground", floor3.c_str()},
        {52, 4, "Building total area", floor3.c_str()},
        {55, 5, "Building volume", floor3.c_str()},
        {56, 0, "Building leakage 1", floor3.c_str()},
        {57, 0, "Building leakage 2", floor3.c_str()},
        {58, 0, "Building indoor heavyness", floor3.c_str()},
        {60, 4, "Roof area", "Bv_Roof(0)"},
        {61, 105, "Heavyness of roof construction", "Bv_Roof(1)"},
        {62, 7, "U-value of roof construction", "Bv_Roof(2)"},
        {63, 4, "Roof window area", ""},
        {64, 2, "Roof window glaspart", ""},
        {65, 0, "Roof window solarfactor", ""},
        {66, 7, "Roof window u-value", ""},
        {67, 0, "Roof window shade", "Bv_Roof(7)"},
        {70, 4, "Base area", "Base area"},
        {71, 0, "Base construction", "Base construction"},
        {72, 7, "U-value of base construction", ""},
        {73, 6, "Temp below base construction", ""},
    };
    for (const Single& v : design) DefineVariable(v.n, v.sort, 1, 1, 2, v.name, v.help);
    // These four texts replace help that the loop has just set to empty. They must stay after it,
    // because DefineVariable overwrites the help each time.
    entries_[63].help = "This is a numerical variable that tell the window area of the spec. facade, it is set in the "
                        "menu indata, konstruction, roof. The figures are set in m²";
    entries_[64].help = "This is a numerical variable that tell the glass area of the spec. window on facade "
                        "construction," + roofMenu + " The figures are set in %";
    entries_[65].help = "This is a numerical variable that tell the average solar factor for windows of the spec. "
                        "facade," + roofMenu + " The figures are sortless";
    entries_[66].help = "This is a numerical variable that tell the u-value of the window for spec. facade," +
                        roofMenu + " The figures are set in W/m²·°C";

    // Type 1, Internal heat: summer, winter and whole-year loads.
    const char* loads[] = {"Light ", "Person ", "Aux.elec. "};
    // Each load has its block seven numbers after the last one: 74..76 light, 81..83 persons,
    // 88..90 aux. The list's names end in a space, which the stem drops so that "Light summer "
    // has one space inside. The space at the end stays, since kNameWords has it too.
    for (int i = 0; i < 3; ++i) {
        const int first = 74 + 7 * i;
        const std::string base = loads[i];
        const std::string stem = base.substr(0, base.size() - 1);
        DefineVariable(first, 11, 3, 1, 4, stem + " summer ");
        DefineVariable(first + 1, 11, 3, 1, 4, stem + " winter ");
        DefineVariable(first + 2, 11, 3, 1, 4, base);
    }

    // Type 3, Economy.
    const Single economy[] = {
        {100, 14, "Energy price heat",
         "This is a numerical variable that tell the energy cost per kWh of the heating"},
        {101, 2, "Real alteration Heat",
         "This is a numerical variable that tell the energy cost increasing of the heating for actual building"},
        {102, 8, "Cost Heat", "This is a numerical variable that tell the energy cost of the heating for actual building"},
        {103, 14, "Energy price Electrical",
         "This is a numerical variable that tell the energy cost per kWh of the electicity"},
        {104, 2, "Real alteration Electrical",
         "This is a numerical variable that tell the energy cost of the electicity for actual building"},
        {105, 8, "Cost Electrical",
         "This is a numerical variable that tell the energy cost increasing of the electicity for actual building"},
        {106, 14, "Energy price Cooling",
         "This is a numerical variable that tell the energy cost per kWh of the heating"},
        {107, 2, "Real alteration Cooling",
         "This is a numerical variable that tell the energy cost of the heating for actual building"},
        {108, 8, "Cost Cooling",
         "This is a numerical variable that tell the energy cost increasing of the heating for actual building"},
        {109, 8, "Other mantinence", "This is a numerical variable that tell the energy cost per kWh of the cooling"},
        {110, 2, "Real alteration Other mantinence",
         "This is a numerical variable that tell the energy cost of the cooling for actual building"},
        {111, 8, "Cost Other mantinence",
         "This is a numerical variable that tell the energy cost increasing of the cooling for actual building"},
        {112, 2, "Interest rate", ""},
        {113, 13, "Calculated economical lifetime", ""},
        {114, 8, "Total operation cost", ""},
        {115, 8, "Precent value of operation cost", ""},
        {116, 8, "Investment", ""},
        {117, 8, "Total precent value", ""},
        {118, 8, "Differance in operation cost", ""},
        {119, 8, "Precent value of Differance in operation cost", ""},
        {120, 8, "Differance in Investment", ""},
        {121, 8, "Results", ""},
        {122, 13, "Payback time", ""},
        {123, 14, "Ref. Energy price heat", ""},
        {124, 8, "Ref. Cost Heat", ""},
        {125, 2, "Ref. Real alteration Heat", ""},
        {126, 14, "Ref. Energy price Electrical", ""},
        {127, 2, "Ref. Real alteration Electrical", ""},
        {128, 8, "Ref. Cost Electrical", ""},
        {129, 14, "Ref. Energy price Cooling", ""},
        {130, 2, "Ref. Real alteration Cooling", ""},
        {131, 8, "Ref. Cost Cooling", ""},
        {132, 14, "Ref. Other mantinence", ""},
        {133, 2, "Ref. Real alteration Other mantinence", ""},
        {134, 8, "Ref. Cost Other mantinence", ""},
        {135, 2, "Ref. nterest rate", ""},
        {136, 13, "Ref. Calculated economical lifetime", ""},
        {137, 8, "Ref. Total operation cost", ""},
        {138, 8, "Ref. Precent value of operation cost", ""},
        {139, 8, "Ref. Investment", ""},
        {140, 8, "Ref. Total Precent value", ""},
    };
    // The economy's variables are kind 1, so the digits p and b do not change their number; the
    // scale digit e does.
    for (const Single& v : economy) DefineVariable(v.n, v.sort, 1, 3, 1, v.name, v.help);
    const char* kinds[] = {"Heat", "Electrical", "Cooling"};
    const char* parts[] = {"Energy", "Price", "Alteration", "Cost", "NuValue"};
    const int partSorts[] = {11, 14, 2, 8, 8};
    // Numbers run group by group in the order EconomyDifference expects: k 2 and j 3 give 141 + 10
    // + 3 = 154, "Differance in Cooling Cost", which is field 13. A changed order here has to be
    // matched in EconomyField.
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 5; ++j)
            DefineVariable(141 + 5 * k + j, partSorts[j], 1, 3, 1,
                           std::string("Differance in ") + kinds[k] + " " + parts[j]);
    // Maintenance has no part called "Energy" in its name: 156 takes that place, and the loop
    // after it starts at part 1 and names 157 to 160.
    DefineVariable(156, 11, 1, 3, 1, "Differance in Mantinence");
    for (int j = 1; j < 5; ++j)
        DefineVariable(156 + j, partSorts[j], 1, 3, 1, std::string("Differance in Mantinence ") + parts[j]);
    DefineVariable(161, 2, 1, 3, 1, "Differance in Interest Rate");
    DefineVariable(162, 13, 1, 3, 1, "Differance in LifeTime");
    DefineVariable(163, 8, 1, 3, 1, "Differance in Investment");
    DefineVariable(164, 8, 1, 3, 1, "Differance in OpCost");

    // Type 5, the stored result sets ("staples").
    const char* staples[] = {"Name",
                             "Heat",
                             "Destr.Cool",
                             "Ciller",
                             "Fan electrical",
                             "Light electrical",
                             "Aux electrical",
                             "External electrical",
                             "Other electrical (aux + External)",
                             "Total electrical",
                             "Cool"};
    // Twelve numbers in a row belong to one quantity, one for each set: quantity 4 of set 3 is 200
    // + 48 + 3 = 251. StapleSource reverses this sum. Quantity 0 is the set's name and has neither
    // unit nor parts.
    for (int s = 1; s <= 12; ++s)
        for (int q = 0; q <= 10; ++q)
            DefineVariable(200 + 12 * q + s, q == 0 ? 0 : 11, q == 0 ? 1 : 3, 5, s, staples[q]);

    // Type 2, Results of the year result set.
    const char* results[] = {"Radiator Heat",
                             "Supply air heat",
                             "Domestic and service hot water",
                             "Total Heat",
                             "Heat recovery",
                             "chiller.Hydronic Cooling",
                             "Air -chiller",
                             "Light",
                             "Equipments",
                             "Fans",
                             "Additional",
                             "Total electricity",
                             "Cooling , Hydronic",
                             "Cooling battery",
                             "Total cooling requirement",
                             "Cooling recovery",
                             "Net Heat requirement of the building",
                             "Net Cooling requirement of the building"};
    // The list above and the items array in SourceOf are read by the same index, n - 1001, so a
    // change of order has to be made in both. 1004 is index 3: "Total Heat" here and TotalHeat
    // there.
    for (int i = 0; i < 18; ++i) DefineVariable(1001 + i, 11, 3, 2, 1, results[i]);
}

// Fills entry n, replacing what an earlier call put there. n is not checked, so it must lie within
// 0..kLast. Only the first two type columns are written; the third and fourth keep their values.
void DataContainer::DefineVariable(int n, int sort, int kind, int type, int subType, std::string name,
                                   std::string help) {
    Entry& e = entries_[static_cast<std::size_t>(n)];
    e.sort = static_cast<std::int16_t>(sort);
    e.kind = static_cast<std::int16_t>(kind);
    e.name = std::move(name);
    e.help = std::move(help);
    e.type[0] = static_cast<std::int16_t>(type);
    e.type[1] = static_cast<std::int16_t>(subType);
}

// The checked way to an entry: a number outside 0..kLast throws. A number inside the range that
// the constructor did not define gives an entry with its initial values and no error.
const DataContainer::Entry& DataContainer::At(int n) const {
    if (n < 0 || n > kLast) throw std::out_of_range("report variable " + Digits(n) + " is not in the catalogue");
    return entries_[static_cast<std::size_t>(n)];
}

int DataContainer::SortTextIndexOut(int n) const { return At(n).sort; }
int DataContainer::ActValue(int n) const { return At(n).kind; }
const std::string& DataContainer::Name(int n) const { return At(n).name; }
void DataContainer::Name(int n, std::string text) {
    // Called for its range check only. The write goes through entries_, because At hands out a
    // const reference.
    At(n);
    entries_[static_cast<std::size_t>(n)].name = std::move(text);
}
const std::string& DataContainer::Help(int n) const { return At(n).help; }

// Columns count from 1 to 4 for the caller and from 0 in the array. A wrong column throws before
// the variable number is looked at.
int DataContainer::DefType(int n, int column) const {
    if (column < 1 || column > 4) throw std::out_of_range("definition type column " + Digits(column));
    return At(n).type[static_cast<std::size_t>(column - 1)];
}
void DataContainer::DefType(int n, int column, int value) {
    // The reading form is called for its checks of column and number, so nothing is written when
    // either is out of range.
    DefType(n, column);
    entries_[static_cast<std::size_t>(n)].type[static_cast<std::size_t>(column - 1)] =
        static_cast<std::int16_t>(value);
}

// Makes the place of variable n in the type tree the current choice on all three levels. The count
// getters then answer for that place, as they do after the name getters.
void DataContainer::SetAct(int n) {
    const Entry& e = At(n);
    ActDefType1 = e.type[0];
    ActDefType2 = e.type[1];
    ActDefType3 = e.type[2];
}

// Counts the sub-types of the level-1 type chosen by SetAct or DefType1Name, and throws as long as
// none is chosen. "Indata" has 5 and the stored sets 12. The others have 0, which AllVariablesText
// treats as one sub-type without a name.
int DataContainer::DefType2Nr() const {
    if (ActDefType1 < 1 || ActDefType1 > 6) throw std::out_of_range("no level-1 type is chosen");
    return type2Nr_[static_cast<std::size_t>(ActDefType1)];
}
// The catalogue has no third level, so the count is 0 once the two levels above are known to be
// chosen.
int DataContainer::DefType3Nr() const {
    if (ActDefType1 < 1 || ActDefType1 > 12 || ActDefType2 < 1 || ActDefType2 > 12)
        throw std::out_of_range("no level-2 type is chosen");
    return 0;
}
// Returns the name and also makes i the chosen level-1 type. DefType2Nr and DefType2Name work on
// that choice, so this call has to come before them.
std::string DataContainer::DefType1Name(int i) {
    if (i < 1 || i > 6) throw std::out_of_range("level-1 type " + Digits(i));
    ActDefType1 = static_cast<std::int16_t>(i);
    return type1Names_[static_cast<std::size_t>(i)];
}
// Needs a level-1 type chosen first and records j as the level-2 choice. The constructor fills in
// names for types 1 and 5 only.
std::string DataContainer::DefType2Name(int j) {
    if (j < 1 || j > 12 || ActDefType1 < 1 || ActDefType1 > 6) throw std::out_of_range("level-2 type " + Digits(j));
    ActDefType2 = static_cast<std::int16_t>(j);
    return type2Names_[static_cast<std::size_t>(ActDefType1)][static_cast<std::size_t>(j)];
}
// Records the level-3 choice when the two levels above it are chosen; there is no name to return,
// so the text is empty.
std::string DataContainer::DefType3Name(int k) {
    if (k < 1 || k > 3 || ActDefType1 < 1 || ActDefType1 > 6 || ActDefType2 < 1 || ActDefType2 > 12)
        throw std::out_of_range("level-3 type " + Digits(k));
    ActDefType3 = static_cast<std::int16_t>(k);
    return {};
}

// Reads the digits by position as part, area, quantity, scale, decimals and unit (p, b, q, e, d,
// u). "301021" is the sum of day and night, per m², energy, unscaled, two decimals, with its unit.
// A missing place or a character that is no digit counts as 0, so a short code is accepted.
ReportCode DataContainer::CodeOf(const std::string& code) {
    int v[6] = {0, 0, 0, 0, 0, 0};
    for (std::size_t k = 0; k < 6 && k < code.size(); ++k)
        if (code[k] >= '0' && code[k] <= '9') v[k] = code[k] - '0';
    return {v[0], v[1], v[2], v[3], v[4], v[5]};
}

// An empty code stands for the initial values of ReportCode, whereas CodeOf would read it as six
// zeros.
std::string DataContainer::FormatedValueStatus(int n, const std::string& code, const ReportSources& s) const {
    if (code.empty()) return FormatedValue(n, ReportCode{}, s);
    return FormatedValue(n, CodeOf(code), s);
}

// The economy's variables (100..164): the present, the reference and their differences.
DataContainer::Source DataContainer::EconomySource(int n, const ReportSources& s) {
    Source src;
    auto single = [&](double v) { src.single = v; };
    // Without an economy these variables read 0 and not the no-value mark.
    if (!s.economy) {
        single(0);
        return src;
    }
    const EconomiClass& pr = s.economy->PresentEconomy;
    const EconomiClass& ref = s.economy->ReferenceEconomy;
    // SourceOf has made sure that n is 100 or more. What the first two tests leave over, 118..122
    // and 141..164, are the differences.
    if (n <= 117) single(EconomyField(pr, PresentField(n)));
    else if (n >= 123 && n <= 140) single(EconomyField(ref, ReferenceField(n)));
    else single(EconomyDifference(pr, ref, n));
    return src;
}

namespace {

// Whether stored result set `set` holds a run: a set never stored keeps
// all its values at 0 (and a new project's default name), and its figures
// are not there rather than 0.
bool StoredSetHolds(const ReportSources& s, int set) {
    // When bars are given they alone decide, with 15 values a set; otherwise the project's record
    // does, with 12. One value other than 0 is enough. With neither source no set counts as
    // stored.
    if (s.bars) {
        for (int k = 1; k <= 15; ++k)
            if (s.bars->StoredData(set, k) != 0) return true;
        return false;
    }
    if (!s.project) return false;
    for (int k = 1; k <= 12; ++k)
        if (s.project->record.StapleData(set, k) != 0) return true;
    return false;
}

}  // namespace

// A stored result set's bar (201..332): set s1, quantity g, as energy or power.
DataContainer::Source DataContainer::StapleSource(int n, ReportCode c, const ReportSources& s) {
    Source src;
    const KD7module* p = s.project;
    // Undoes the constructor's numbering: 251 gives 50 % 12 + 1 = set 3 and 50 / 12 = quantity 4,
    // the fans.
    const int s1 = (n - 201) % 12 + 1;
    const int g = (n - 201) / 12;
    if (!StoredSetHolds(s, s1)) {
        src.text = kNoValue;
        return src;
    }
    // Quantity 0 is the name, which FormatedValue fetches by itself. With q neither power nor
    // energy the source stays empty, and the figure becomes 0.
    if (g == 0 || (c.q != 0 && c.q != 1)) return src;
    // Reads value k from the same place that StoredSetHolds asked. The project's record ends at
    // 12, so values 13 and 14, which quantity 7 reads, are 0 when no bars are given.
    auto D = [&](int k) -> double {
        if (s.bars) return s.bars->StoredData(s1, k);
        return p && k <= 12 ? p->record.StapleData(s1, k) : 0.0;
    };
    const bool e = c.q == 1;
    double v = 0;
    // D(6) decides where cooling is shown. At 1 the cooling value goes unchanged into quantity 2;
    // at another value except 0 it is divided by D(6) and goes into quantity 3. With D(8) = 300
    // and D(6) = 3, quantity 3 is 100 and quantity 2 is 0. The test for 0 also prevents a division
    // by zero.
    switch (g) {
        case 1: v = e ? D(7) : D(1); break;
        case 2: v = D(6) == 1 ? (e ? D(8) : D(2)) : 0; break;
        case 3: v = (D(6) != 1 && D(6) != 0) ? (e ? D(8) : D(2)) / D(6) : 0; break;
        case 4: {
            const double chiller = (D(6) != 1 && D(6) != 0) ? D(8) / D(6) : 0;
            // The fans have no stored value of their own and are what the other parts leave of the
            // total. For energy, D(9) = 1000, a chiller of 100, D(11) = 200, D(10) = 300 and D(14)
            // = 0 leave 400.
            v = e ? D(9) - chiller - (D(11) + D(10) + D(14)) : D(3) - D(4) - D(5) - D(13);
            break;
        }
        case 5: v = e ? D(11) : D(5); break;
        case 6: v = e ? D(10) : D(4); break;
        case 7: v = e ? D(14) : D(13); break;
        case 8: v = e ? D(10) + D(14) : D(4) + D(13); break;
        case 9: v = e ? D(9) : D(3); break;
        case 10: v = e ? D(8) : D(2); break;
        default: break;
    }
    src.x[0] = v;
    // One part is enough, because NumberFrom reads x[0] for a stored set whatever the digit p
    // says.
    src.parts = 1;
    return src;
}

// An input variable's value (12..58, 95..98): true when n is one.
bool DataContainer::InputSource(int n, const KD7module& p, int U, char decimalSign, Source& src) {
    // Returns true when n is handled here. On false src is untouched, and SourceOf goes on to the
    // loads, roof, base and results. U arrives already limited to 1 or 2.
    auto single = [&](double v) { src.single = v; };
    // Stores one part per facade; NumberFrom then picks one, adds them or takes their average by
    // the digit p.
    auto four = [&](auto f) {
        for (int d = 0; d < 4; ++d) src.x[static_cast<std::size_t>(d)] = f(d);
        src.parts = 4;
    };
    const BuildingInput& b = p.building;
    const VentilationState& v = p.ventilation;
    switch (n) {
        case 12: four([&](int d) { return b.Bv_Wall(d, 0); }); return true;
        case 13: four([&](int d) { return b.Bv_Wall(d, 1); }); return true;
        case 14: src.text = Fixed(b.Bv_Wall(0, 2), 2, decimalSign); return true;
        case 15: case 16: case 17: case 18:
            // The variable number gives the column: 15 reads column 0 and 18 reads column 3, so
            // these four numbers must stay in a row.
            four([&](int d) { return b.Bv_Window(d, n - 15); });
            return true;
        case 19: four([&](int d) { return b.Bv_PortArea(d); }); return true;
        case 20: four([&](int d) { return b.Bv_PortUVal(d); }); return true;
        case 22: single(v.Bv_SupplyAirFlow_Dim(U)); return true;
        case 23: single(v.Bv_HygienFlow(U, 1)); return true;
        case 24: single(v.Bv_HygienFlow(U, 2)); return true;
        // The lowest flow the system is allowed, in l/s·m² whichever way it was entered.
        case 25: single(v.MinFlowAbsolute(U, v.Bv_SupplyAirFlow_Dim(U))); return true;
        case 26: single(v.Bv_NightOnlyLowFlow(U)); return true;
        case 27: single(v.Bv_SupplyAirTemp_low(U)); return true;
        case 28: single(v.Bv_SupplyAirTemp_high(U)); return true;
        case 29: single(v.Bv_UteTempMin_inblås(U)); return true;
        case 30: single(v.Bv_UteTempMax_inblås(U)); return true;
        case 31: single(v.Bv_Verkningsgrad(U)); return true;
        case 32: single(v.Bl_UserFlowSel(U)); return true;
        case 33: single(v.Bv_DFlowBreak(U, 1)); return true;
        case 34: single(v.Bv_CoolRegen(U)); return true;
        case 35: single(v.Bv_Fantal(U)); return true;
        case 36: single(v.Bv_FreqContr(U)); return true;
        case 37: single(v.Bv_NightFan(U)); return true;
        case 38: single(v.Bv_CoolFactor(U)); return true;
        case 39: single(v.Bl_AC(U)); return true;
        case 40: single(v.Bl_ForcedNightCool(U)); return true;
        case 41: single(v.Bv_ForcedNightCool_OFF(U)); return true;
        case 42: single(v.Bv_FreeCoolTemp(U)); return true;
        case 43: single(v.Pv_BrytPunkt(U)); return true;
        case 44: single(v.Bl_FreeCool(U)); return true;
        case 45: single(v.Bl_DetaljFan(U).IsSet); return true;
        case 46: single(v.Bl_DetaljFan(U).nr); return true;
        case 47: src.text = v.Bl_DetaljFan(U).Text; return true;
        case 50: single(b.Bv_Floor(0)); return true;
        case 51: single(b.Bv_Floor(3)); return true;
        case 52: case 59: single(b.Bv_Totalyta); return true;
        case 55: single(b.Bv_VOLYM); return true;
        case 56: single(b.Bv_Leaking); return true;
        case 57: single(b.Bv_Leaking2); return true;
        case 58: single(b.Lv_MaxStoreEffekt); return true;
        // The limits' markers (no lowest temperature below -100, no cooling
        // set point at ±900 and more, no highest temperature from 99 on, as
        // the dwelling set writes it) are no temperatures: none is shown.
        case 95:
            // In the else branch the comma ties src.parts to the assignment, so parts is set only
            // together with a temperature. With the mark as text parts stays 0, and NumberValue
            // returns nothing. The same holds for the next two cases.
            if (v.Lv_MinTillatenTemp(U, 1) <= -100) src.text = kNoValue;
            else src.x[0] = src.x[1] = v.Lv_MinTillatenTemp(U, 1), src.parts = 2;
            return true;
        case 96:
            if (std::fabs(v.Lv_BörTemp(U, 1)) >= 899) src.text = kNoValue;
            else src.x[0] = src.x[1] = v.Lv_BörTemp(U, 1), src.parts = 2;
            return true;
        case 97:
            if (!ShowsMaxIndoorTemp(v, U, 1)) src.text = kNoValue;
            else src.x[0] = src.x[1] = v.Lv_MaxTillatenTemp(U, 1), src.parts = 2;
            return true;
        case 98: src.x[0] = src.x[1] = v.Bv_Systemval(U); src.parts = 2; return true;
        default: return false;
    }
}

DataContainer::Source DataContainer::SourceOf(int n, ReportCode c, const ReportSources& s) const {
    Source src;
    auto single = [&](double v) { src.single = v; };
    // Part 1 of an item is the day and part 2 the night, stored as x[0] and x[1]. A q other than 0
    // or 1 sets no parts, and the variable then reads 0.
    auto dayNight = [&](const FysikalClass* item) {
        if (c.q == 1) {
            src.x[0] = item->Ene(1);
            src.x[1] = item->Ene(2);
            src.parts = 2;
        } else if (c.q == 0) {
            src.x[0] = item->Eff(1);
            src.x[1] = item->Eff(2);
            src.parts = 2;
        }
    };
    const KD7module* p = s.project;
    // Economy and stored sets come before the test for a project, because they can be answered
    // without one.
    if (n >= 100 && n <= 164) return EconomySource(n, s);
    if (n >= 201 && n <= 332) return StapleSource(n, c, s);
    // Without a project the variables that carry texts give an empty text and the remaining ones
    // 0, so no number is printed in the place of a name.
    if (!p) {
        if (n >= 1 && n <= 11) src.text = "";
        else if (n == 14 || n == 47) src.text = "";
        else single(0);
        return src;
    }
    const BuildingInput& b = p->building;
    // A user day outside 1..2 is read as day 1.
    const int U = s.userDay < 1 || s.userDay > 2 ? 1 : s.userDay;
    const ResultatClass& year = p->results.YearResultSet;
    if (n >= 1 && n <= 11) {
        const int field = ProjectIdentityFieldOf(n);
        src.text = field < 0 ? std::string() : p->record.Bs_beskriv(field);
        return src;
    }
    if (InputSource(n, *p, U, s.decimalSign, src)) return src;
    switch (n) {
        // The load items keep the schedules' powers only; the year loop adds
        // the loads' energies up in the gain parts, which the result file and
        // the JSON read. Energy from the load item printed 0 beside its power.
        case 74: case 75: case 76: case 80:
            dayNight(c.q == 1 ? year.LightPart() : year.user(ResultatClass::kUserLighting, 0));
            return src;
        case 81: case 82: case 83: case 87:
            dayNight(c.q == 1 ? year.PersonPart() : year.user(ResultatClass::kUserPersons, 0));
            return src;
        case 88: case 89: case 90: case 94:
            dayNight(c.q == 1 ? year.AuxPart() : year.user(ResultatClass::kUserMachines, 0));
            return src;
        default: break;
    }
    // The number gives the column of the roof data: 62, the U-value, reads column 2 and 66, the
    // roof window's U-value, column 6. The base variables below work in the same way from 70.
    if (n >= 60 && n <= 68) {
        single(b.Bv_Roof(n - 60));
        return src;
    }
    if (n >= 70 && n <= 73) {
        single(b.Bv_Base(n - 70));
        return src;
    }
    if (n >= 1001 && n <= 1018) {
        const FysikalClass* items[] = {year.HeatRad(),      year.HeatBatt(),        year.HotWater(),
                                       year.TotalHeat(),    year.HeatHX(),          year.CoolMachWaterEl(),
                                       year.CoolMachEl(),   year.LightPart(),       year.AuxPart(),
                                       year.FanPart(),      year.ExtraEl(),         year.ElTotal(),
                                       year.CoolMachWater(), year.CoolBatt(),       year.CoolTotal(),
                                       year.CoolHX(),       year.BuildingHeat(),    year.BuildingCool()};
        const FysikalClass* item = items[n - 1001];
        if (c.q == 0) {
            // The day's and the night's powers are the item's peaks, as the
            // result workbook and the window give them: the year loop clears
            // the hour's power of the items it does not add up (lighting,
            // equipment), which printed them at 0 beside the total holding them.
            src.x[0] = item->MaxEff(1);
            src.x[1] = item->MaxEff(2);
            src.parts = 2;
        } else {
            dayNight(item);
        }
        return src;
    }
    // Reached when no source above knows the number. The report is not stopped: the message goes
    // to the caller's list, a text variable gives an empty text and a number 0.
    Tell(s, "Data nr " + Digits(n) + " is not yet set!");
    if (At(n).kind == 0) src.text = "";
    else src.parts = 4;  // zero part values
    return src;
}

// Gives the value without its unit. A text source goes out as it stands, whatever decimals the
// code asks for, and a number is rounded to c.d decimals.
std::string DataContainer::Values(int n, ReportCode c, const ReportSources& s) const {
    const Source src = SourceOf(n, c, s);
    if (src.text) return *src.text;
    const std::optional<double> value = NumberFrom(n, c, s, src);
    if (!value) return {};
    return Fixed(*value, c.d < 0 ? 0 : c.d, s.decimalSign);
}

// Gives the number behind Values before rounding, with the same part, area and scale. It is empty
// when the source is a text, the no-value mark included, which lets AllVariablesText tell a
// missing value from 0.
std::optional<double> DataContainer::NumberValue(int n, ReportCode c, const ReportSources& s) const {
    return NumberFrom(n, c, s, SourceOf(n, c, s));
}

// Turns a source into the final number in a fixed order: choose the part by kind, multiply by the
// area, then scale. FSort must name the unit for the same digits.
std::optional<double> DataContainer::NumberFrom(int n, ReportCode c, const ReportSources& s,
                                                const Source& src) const {
    const Entry& entry = At(n);
    if (src.text) return std::nullopt;
    const int kind = entry.kind;
    // The single value stands unless parts replace it. When p is a digit that the kind does not
    // know, nothing is chosen, and value_or turns that into 0.
    std::optional<double> r = src.single;
    if (src.parts > 0) {
        const auto& x = src.x;
        switch (kind) {
            case 1: r = x[0]; break;
            case 3:
                // A stored set has one figure per quantity, so night, maximum and sum repeat x[0].
                // Reading x[1] would give 0, as it is not set.
                if (n >= 200 && n <= 333) r = x[0];
                else if (c.p == 0) r = x[0];
                else if (c.p == 1) r = x[1];
                else if (c.p == 2) r = MaxOf(x[0], x[1]);
                // Energies add up; the maxima of the day and the night part
                // fall in different hours, so the whole day's power is the larger.
                else if (c.p == 3) r = c.q == 0 ? MaxOf(x[0], x[1]) : x[0] + x[1];
                break;
            case 4:
                // 0..3 pick one facade. For areas of 10, 20, 30 and 40, p 4 gives the sum 100 and
                // p 5 the average 25.
                if (c.p >= 0 && c.p <= 3) r = x[static_cast<std::size_t>(c.p)];
                else if (c.p == 4) r = x[0] + x[1] + x[2] + x[3];
                else if (c.p == 5) r = (x[0] + x[1] + x[2] + x[3]) / 4;
                break;
            default: break;
        }
    }
    if (kind == 0) return std::nullopt;
    double value = r.value_or(0.0);
    // Values of kinds 2 and 3 are held per m², and b asks for the whole building: 50 with a total
    // area of 200 gives 10000. Without a project the area counts as 0, and so does the total.
    if ((kind == 2 || kind == 3) && c.b != 0) value *= s.project ? s.project->building.Bv_Totalyta : 0.0;
    // Each step of e is a factor of 1000. With e 2 the value is divided by 1000000, so 10000000 Wh
    // reads 10, and FSort supplies the prefix "M". An e of 8 or 9 leaves the value unscaled.
    if (c.e >= 1 && c.e <= 7) value /= std::pow(10.0, 3 * c.e);
    // A value that overflowed or is not a number is given as 0.
    return std::isfinite(value) ? value : 0.0;
}

// Gives the unit for the number that NumberFrom makes from the same code, so a new meaning of b, q
// or e has to be entered in both. A sort without a case, such as 0, gives an empty unit.
std::string DataContainer::FSort(int n, ReportCode c, const ReportSources& s) const {
    const bool total = c.b != 0;
    // The economy's figures are the building's yearly amounts: its energies
    // are held in MWh (not Wh, as the result items), its maintenance and
    // costs in kronor, per m² or not.
    if (n >= 100 && n <= 165) {
        const int sort = At(n).sort;
        // Tested before the sorts, since these numbers do not all carry a money sort: 132 is
        // defined with sort 14 and 156 with sort 11, and without this test they would read
        // "kr/kWh" and "MWh/".
        const bool maintenance = n == 109 || n == 111 || n == 132 || n == 134 || n == 156 || n == 159 || n == 160;
        if (maintenance || sort == 8) return "kr";
        if (sort == 11) {
            // The prefixes start one step higher than in case 11 below: with e 1, 1500 MWh is
            // divided to 1.5 and named "GWh/". An e beyond the four prefixes gives no unit.
            if (c.e < 0 || c.e > 3) return {};
            static const char* energy[] = {"MWh/", "GWh/", "TWh/", "PWh/"};
            return energy[c.e] + s.yearWord;
        }
    }
    switch (At(n).sort) {
        case 2: return "%";
        case 3: return "m";
        case 4: return "m²";
        case 5: return "m³";
        case 6: return "°C";
        case 7: return kUValueUnit;  // as the program spells it everywhere
        case 8: return total ? "kr" : "kr/m²";
        case 9: return total ? "l/s" : kAirFlowPerAreaUnit;
        case 10: return total ? "m³/h" : "m³/h,m²";
        case 11: {
            if (c.e < 0 || c.e > 3) return {};
            static const char* prefix[] = {"", "k", "M", "G"};
            const std::string pre = prefix[c.e];
            // q 0 is power, and another q is read as energy per year. With e 1 and q 1 the
            // building's total gets "kWh/" and the per-m² form "kWh/m²,", both followed by the
            // year word.
            if (c.q == 0) return pre + (total ? "W" : "W/m²");
            return pre + (total ? "Wh/" : "Wh/m²,") + s.yearWord;
        }
        case 13: return TextOrDefault(s.texts, 12521, "Year");
        case 14: return "kr/kWh";
        case 15: return "oms/hr";
        case 16: return "kr";
        default: return {};
    }
}

// Fetches the value and dresses it with its unit or wording. Set names at 201..212 and the
// caller's free texts above 1500 have their own ways in; the rest comes from Values. A number
// outside the catalogue throws in At.
std::string DataContainer::FormatedValue(int n, ReportCode c, const ReportSources& s) const {
    const Entry& entry = At(n);
    std::string t;
    // The test for a stored set comes first for another reason too: it is false when there are
    // neither bars nor a project, so the last branch reads s.project only when there is one.
    if (n >= 201 && n <= 212)
        t = !StoredSetHolds(s, n - 200) ? std::string(kNoValue)
            : s.bars                    ? s.bars->Staplename(n - 200)
                                        : s.project->record.StapleName(n - 200);
    else if (n > 1500) t = s.freeText ? s.freeText(n - 1500) : std::string();
    else t = Values(n, c, s);
    // Without the unit digit the bare value goes back, also for truths and heaviness classes,
    // which then show their number instead of a word.
    if (c.u != 1) return t;
    // No value has no unit either ("– °C" would read as a figure).
    if (entry.kind != 0 && t == kNoValue) return t;
    // Sorts 101..103 turn the figure just printed into one of two words; TruthOf accepts both
    // decimal signs.
    switch (entry.sort) {
        case 101: return TruthOf(t) ? "True" : "False";
        case 102: return TruthOf(t) ? "Exist" : "Dont exist";
        case 103: return TruthOf(t) ? "Used" : "dont used";
        case 105: {
            // A heaviness class is a mean per facade area: four of them add up
            // to no class (four medium facades would sum to "light").
            if (entry.kind == 4 && c.p == 4) return "–";
            // The class of the value itself, not of its text in the code's
            // decimals (0.02, medium, is "0.0" in one decimal).
            ReportCode full = c;
            full.d = 6;
            full.e = 0;
            const double x = NumberOf(Values(n, full, s));
            // The limits are 0.01375 and 0.035: 0.01 takes word 0, 0.02 word 1 and 0.04 word 2,
            // and a value right on a limit takes word 1. The scale was set to 0 above because a
            // value divided by 1000 would fall into the first class.
            if (x < 0.0275 / 2) return s.heaviness[0];
            if (x > 0.07 / 2) return s.heaviness[2];
            return s.heaviness[1];
        }
        default: return t + " " + FSort(n, c, s);
    }
}

// Puts the code into words from its raw characters. For a kind 3 variable "301" gives " Sum /m2
// Energy". The words bring their own leading space, so they can be joined to each other and to a
// name.
std::string DataContainer::Statusdescription(int n, const std::string& code) const {
    const int kind = At(n).kind;
    auto ch = [&](std::size_t k) { return k < code.size() ? code[k] : '\0'; };
    auto pick = [](char c, std::initializer_list<const char*> words) -> std::string {
        // A place missing from the code arrives as '\0' and gives -48; like a letter or too high a
        // digit it adds no word.
        const int i = c - '0';
        if (i < 0 || i >= static_cast<int>(words.size())) return {};
        return *(words.begin() + i);
    };
    if (kind == 2) return pick(ch(1), {" /m2", " building"});
    if (kind == 3)
        return pick(ch(0), {" Daytime", " Nighttime", " Max", " Sum"}) + pick(ch(1), {" /m2", " building"}) +
               pick(ch(2), {" Power", " Energy", " Flow", " Price"});
    if (kind == 4) return pick(ch(0), {" South", " East", " West", " North", " Sum", " Average"});
    return {};
}

// Writes a reference of fixed layout: prefix, four digits for the number, one for each part of the
// code. Variable 1004 with p 3, b 0, q 1, e 0, d 2, u 1 becomes "KD7¤¤1004301021". VariableValue
// reads by position, so a part outside 0..9 is written as 0 to keep one digit each.
std::string DataContainer::VariableName(int n, ReportCode c) {
    auto digit = [](int v) { return std::to_string(v >= 0 && v <= 9 ? v : 0); };
    char num[16];
    std::snprintf(num, sizeof num, "%04d", n < 0 ? 0 : n % 10000);
    return std::string("KD7¤¤") + num + digit(c.p) + digit(c.b) + digit(c.q) + digit(c.e) + digit(c.d) +
           digit(c.u);
}

// Reads a reference written by VariableName and gives its formatted value. A text without the
// prefix gives an empty answer. The prefix is cut by its length in bytes, so the ¤ signs must be
// encoded in the reference as they are here.
std::string DataContainer::VariableValue(const std::string& reference, const ReportSources& s) const {
    static const std::string prefix = "KD7¤¤";
    if (reference.compare(0, prefix.size(), prefix) != 0) return {};
    const std::string rest = reference.substr(prefix.size());
    int n = 0;
    // Only the first four places belong to the number. A character among them that is no digit is
    // passed over and not counted as 0, so "10a4" reads as 104.
    for (std::size_t k = 0; k < 4 && k < rest.size(); ++k)
        if (rest[k] >= '0' && rest[k] <= '9') n = n * 10 + (rest[k] - '0');
    // Four digits can name numbers beyond the catalogue. They get an empty answer here, before At
    // would throw.
    if (n > kLast) return {};
    return FormatedValue(n, CodeOf(rest.size() > 4 ? rest.substr(4) : std::string()), s);
}

// Names a code's digit p for kinds 3 and 4. A digit outside the kind's list gives an error text
// instead of a word, and the remaining kinds give "usign". The built-in words serve as defaults
// where AllVariablesText looks for the language's own.
std::string DataContainer::TimepartString(int tp, int typeOfVariable, const Texts& texts) {
    auto fault = [&] {
        return TextWith(texts, 14643, "Error in DC.TimepartString Tp=%1TypeOfVar=%2",
                        {std::to_string(tp), std::to_string(typeOfVariable)});
    };
    if (typeOfVariable == 3) {
        static const char* w[] = {"Day", "Night", "Max", "Total"};
        if (tp >= 0 && tp <= 3) return w[tp];
        return fault();
    }
    if (typeOfVariable == 4) {
        static const char* w[] = {"South Facade", "East Facade", "West Facade",
                                  "North Facade", "Sum Facade",  "Average Facade"};
        if (tp >= 0 && tp <= 5) return w[tp];
        return fault();
    }
    return "usign";
}

// Gives the reference case's figure to set beside an economy variable, and nothing for a number
// outside 100..165. Without an economy the answer is 0.
std::optional<double> DataContainer::RefOf(int n, const ReportSources& s) const {
    if (!((n >= 100 && n <= 165))) return std::nullopt;
    if (!s.economy) return 0.0;
    const EconomiClass& pr = s.economy->PresentEconomy;
    const EconomiClass& ref = s.economy->ReferenceEconomy;
    // A present variable is answered with the same field of the reference: 102 gives the
    // reference's HeatCost, which is also what 124 gives.
    if (n <= 117) return EconomyField(ref, PresentField(n));
    if (n >= 123 && n <= 140) return EconomyField(ref, ReferenceField(n));
    if (IsEconomyDifference(n)) return EconomyDifference(pr, ref, n);
    return std::nullopt;
}

// Prints the catalogue type by type as tab-separated lines of reference, type, name and value. It
// cannot be const: asking for the type names moves the chosen type, so a choice made earlier with
// SetAct is lost.
std::string DataContainer::AllVariablesText(const ReportSources& s) {
    std::string out;
    // One code serves the whole run, starting with two decimals and the unit on, and is changed in
    // place. A kind 3 variable leaves p 3 and b 1 behind and a kind 4 variable p 5, and the
    // references that follow show those digits. For kind 1 NumberFrom reads neither.
    ReportCode c{0, 0, 0, 0, 2, 1};
    auto tr = [&s](int n, const char* builtIn) { return TextOrDefault(s.texts, n, builtIn); };
    // The type tree's names in the language, as the report generator window
    // names them; a name without a language text keeps the catalogue's.
    auto group = [&](int type1, int type2, const std::string& builtIn) {
        static const std::pair<const char*, int> kWords[] = {
            {"Indata", 10063},      {"Results", 1179},         {"Economy", 6161},
            {"Functions", 18337},   {"Multi Staplesdata", 18338}, {"Information", 17651},
            {"Design", 18339},      {"Climate control", 18340}, {"Internal heat", 18341},
            {"Extra data", 18342}};
        // The stored sets' own heading comes in with type2 0 and is looked up among the words;
        // only their sub-types are numbered.
        if (type1 == 5 && type2 >= 1) return TextWith(s.texts, 18343, "Staple nr %1", {Digits(type2)});
        for (const auto& [word, n] : kWords)
            if (builtIn == word) return tr(n, word);
        return builtIn;
    };
    // Every item is named in the language, as the report generator's list
    // names it.
    auto item = [&](int k) { return ReportVariableName(Name(k), s.texts); };
    // The time parts and facades by name, as the file's labels read them.
    auto part = [&](int p, int type) {
        // The language texts lie in a row: 12511..12514 for day, night, maximum and total,
        // 12515..12520 for the facades, their sum and average. The built-in word is the default.
        const std::string builtIn = TimepartString(p, type, s.texts);
        if (type == 3 && p >= 0 && p <= 3) return tr(12511 + p, builtIn.c_str());
        if (type == 4 && p >= 0 && p <= 5) return tr(12515 + p, builtIn.c_str());
        return builtIn;
    };
    // A figure of the file: a number at the seven significant digits it
    // holds (no more decimals than the code asks), with its unit; a text,
    // a truth or a class as the catalogue words it.
    auto shown = [&](int k, const ReportCode& code) -> std::string {
        const Entry& e = At(k);
        if (e.kind == 0 || k > 1500 || (k >= 201 && k <= 212) || e.sort == 101 || e.sort == 102 || e.sort == 103 ||
            e.sort == 105)
            return FormatedValue(k, code, s);
        const std::optional<double> v = NumberValue(k, code, s);
        // No number means that the source is a text, such as the no-value mark, which
        // FormatedValue prints without a unit.
        if (!v) return FormatedValue(k, code, s);
        const std::string t = SingleFigure(*v, code.d, s.decimalSign);
        return code.u == 1 ? t + " " + FSort(k, code, s) : t;
    };
    // A sum beside its parts (the day and the night making the whole, the
    // facades their sum): each figure its own rounding at the fewest decimals
    // from the usual up at which the parts add up as printed; where none do,
    // two more decimals, the total its own rounding and the parts nearest
    // half a digit giving up or taking the lost one. No figure of the group
    // shows more than the seven digits its largest holds: that caps the
    // decimals (below 0 the group ends in zeros, parts and total at one
    // last place). A part marked in `keep` is printed again on a line of
    // its own (the maximum): it moves only where no other can. Nothing
    // where a figure is a text or the parts do not make up the total.
    auto sumTexts = [&](int k, const std::vector<ReportCode>& parts, ReportCode whole,
                        const std::vector<bool>& keep) -> std::optional<std::vector<std::string>> {
        const int sort = At(k).sort;
        // Free texts, set names, truths and classes are words when printed, so they cannot be made
        // to add up.
        if (k > 1500 || (k >= 201 && k <= 212) || (sort >= 101 && sort <= 105)) return std::nullopt;
        std::vector<double> values;
        double added = 0;
        for (const ReportCode& part : parts) {
            const std::optional<double> v = NumberValue(k, part, s);
            if (!v) return std::nullopt;
            values.push_back(*v);
            added += *v;
        }
        const std::optional<double> total = NumberValue(k, whole, s);
        // The parts are compared with the total before any rounding. The margin is 1e-9 of the
        // total and at least 1e-9, enough for floating-point error.
        if (!total || std::abs(added - *total) > 1e-9 * std::max(1.0, std::abs(*total))) return std::nullopt;
        const int asked = whole.d < 0 ? 0 : whole.d;
        // The group may show two decimals more than asked, or fewer where its largest figure runs
        // out of digits. A total of 150000 leaves 1 decimal, even if one part is 3.25.
        int cap = SingleDecimals(*total, asked + 2);
        for (double v : values) cap = std::min(cap, SingleDecimals(v, asked + 2));
        // Figures this large go back to the caller, whose single figures pass through
        // FormatPattern.
        if (std::fabs(*total) >= 1e15) return std::nullopt;
        const int usual = std::min(asked, cap);
        // Below 0 decimals the figures are counted in tens (hundreds ...).
        const double unit = std::pow(10.0, -std::min(usual, 0));
        // Parts of 12000000 and 6000000 with the total 18000000 give usual -1 and unit 10, so the
        // rounding works on 1200000, 600000 and 1800000 with no decimals.
        std::vector<double> scaled;
        for (double v : values) scaled.push_back(v / unit);
        const double scaledTotal = *total / unit;
        const int from = std::max(usual, 0), to = std::max(cap, 0);
        std::vector<long long> digits;
        int decimals = from;
        // Two parts of 1.004 with the total 2.008 would read 1.00, 1.00 and 2.01 at two decimals,
        // which does not add up. At three decimals 1.004 and 1.004 make 2.008, so the group takes
        // three.
        if (const std::optional<int> d =
                DecimalsAddingUp({ShownSum{scaled, scaledTotal}}, from, to, kSingleDigits)) {
            decimals = *d;
            for (double v : scaled) digits.push_back(ShownLastDigits(v, decimals, kSingleDigits));
        } else {
            decimals = to;
            for (double v : ShownParts(scaled, scaledTotal, decimals, keep, kSingleDigits)) {
                if (!std::isfinite(v)) return std::nullopt;
                digits.push_back(std::llround(v * std::pow(10.0, decimals)));
            }
        }
        digits.push_back(ShownLastDigits(scaledTotal, decimals, kSingleDigits));
        // With usual below 0 the digits were counted in tens or more, and DigitsText needs that
        // negative count to put the zeros back. Otherwise the decimals found above are printed.
        const int printed = usual < 0 ? usual : decimals;
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            const ReportCode code = i < parts.size() ? parts[i] : whole;
            std::string t = DigitsText(digits[i], printed, s.decimalSign);
            if (code.u == 1) t += " " + FSort(k, code, s);
            texts.push_back(std::move(t));
        }
        return texts;
    };
    // The reference is made from c as it stands at the call, so the code digits have to be set
    // before a line is written.
    auto line = [&](int k, const std::string& typeField, const std::string& value) {
        out += VariableName(k, c) + "\t" + typeField + "\t" + item(k) + "\t" + value + "\n";
    };
    for (int i = 1; i <= DefType1Nr(); ++i) {
        // This call also chooses type i, on which DefType2Nr and DefType2Name below depend; it has
        // to stay ahead of them.
        const std::string typeName = group(i, 0, DefType1Name(i));
        out += typeName + "\n";
        // Type 4 gets its heading but no variable lines.
        if (i == 4) continue;
        const int subs = DefType2Nr();
        // A type without sub-types keeps its variables under sub-type 1.
        const int first = 1;
        const int last = subs > 0 ? subs : 1;
        for (int j = first; j <= last; ++j) {
            // The sub-type's name is asked for only where there are sub-types; elsewhere the
            // column is left out together with its tab.
            const std::string subField = subs > 0 ? "\t" + group(i, j, DefType2Name(j)) : std::string();
            const std::string typeField = typeName + subField;
            // The catalogue is searched once for each sub-type, so lines come out in number order
            // within it. entries_ is indexed directly here, so kLast must not fall below 1999.
            for (int k = 1; k <= 1999; ++k) {
                const Entry& e = entries_[static_cast<std::size_t>(k)];
                if (e.type[0] != i || e.type[1] != j) continue;
                switch (e.kind) {
                    case 0: line(k, typeField, tr(12502, "text = ") + FormatedValue(k, c, s)); break;
                    case 1: line(k, typeField, tr(12503, "värde = ") + shown(k, c)); break;
                    case 2: {
                        c.b = 0;
                        const std::string perM2 = shown(k, c);
                        c.b = 1;
                        const std::string tot = shown(k, c);
                        // The line names the per-m² form; the later lines
                        // keep the total's digit, the last one set.
                        c.b = 0;
                        line(k, typeField, tr(12504, "värde(/m2) = ") + perM2 + "\t" + tr(12505, "värde(tot) = ") + tot);
                        c.b = 1;
                        break;
                    }
                    case 3: {
                        struct Group {
                            int q, b;
                            std::string label;
                        };
                        const Group groups[] = {{1, 0, tr(12506, " energy value(/m2) = ")},
                                                {1, 1, tr(12507, " energy value(tot) = ")},
                                                {0, 0, tr(12508, " power value(/m2) = ")},
                                                {0, 1, tr(12509, " power value(tot) = ")}};
                        // Four lines for each of the four groups make 16 lines for a kind 3
                        // variable, energies before powers.
                        for (const Group& g : groups) {
                            c.q = g.q;
                            c.b = g.b;
                            // The day's and the night's energy make the whole; a
                            // power's whole is the larger, no sum.
                            std::optional<std::vector<std::string>> sum;
                            std::size_t larger = 1;
                            if (g.q == 1) {
                                ReportCode day = c, night = c, whole = c;
                                day.p = 0;
                                night.p = 1;
                                whole.p = 3;
                                // The maximum is the larger part (the night where
                                // they are equal), printed as that part is.
                                const std::optional<double> d = NumberValue(k, day, s), n = NumberValue(k, night, s);
                                // With day 5 and night 3 this is 0, the day; if a number is
                                // missing it stays at 1 and is not used, because sumTexts then
                                // returns nothing. For a stored set day, night and whole are the
                                // same figure, so the parts make twice the total unless it is 0,
                                // and its lines are printed singly.
                                larger = d && n && *d > *n ? 0 : 1;
                                sum = sumTexts(k, {day, night}, whole, {larger == 0, larger == 1});
                            }
                            for (int p = 0; p <= 3; ++p) {
                                c.p = p;
                                // sumTexts returns day, night and whole at 0, 1 and 2. The total,
                                // p 3, takes the last. The maximum, p 2, repeats the text of the
                                // larger part, so the two lines cannot differ in a digit.
                                const std::size_t at = p == 3 ? 2 : p == 2 ? larger : static_cast<std::size_t>(p);
                                const std::string value = sum ? (*sum)[at] : shown(k, c);
                                line(k, typeField, part(p, 3) + g.label + value);
                            }
                        }
                        break;
                    }
                    case 4: {
                        // NumberFrom does not multiply facade values by the area, so b changes
                        // only the reference printed on these lines.
                        c.b = 1;
                        std::vector<ReportCode> facades;
                        for (int p = 0; p <= 3; ++p) {
                            facades.push_back(c);
                            facades.back().p = p;
                        }
                        ReportCode whole = c;
                        whole.p = 4;
                        // Nothing is marked to be kept, since no single facade is printed a second
                        // time. The average, p 5, is no part of the sum and gets its own rounding
                        // through shown.
                        const std::optional<std::vector<std::string>> sum = sumTexts(k, facades, whole, {});
                        for (int p = 0; p <= 5; ++p) {
                            c.p = p;
                            const std::string value =
                                sum && p <= 4 ? (*sum)[static_cast<std::size_t>(p)] : shown(k, c);
                            line(k, typeField, part(p, 4) + tr(12510, " value = ") + value);
                        }
                        break;
                    }
                    // An entry with an unknown kind is still listed, marked "XXX" and with its
                    // kind number, so that it shows in the file.
                    default:
                        out += "XXX\t" + typeField + "\t" + Name(k) + "\tvariabletype=" + Digits(e.kind) + "\n";
                        break;
                }
            }
        }
    }
    return out;
}

// The text is built in full before the file is written. An error from either step is not caught
// here and reaches the caller.
void DataContainer::PrinttofileAllVariables(const std::filesystem::path& file, const ReportSources& s) {
    WriteFileAtomic(file, std::string_view(AllVariablesText(s)));
}

}  // namespace kd7
