/*
 * Answers three text queries by type number from one constant table. The public functions differ
 * only in the column they hand to Lookup and in the prefix used for a number without a row.
 */
#include "model/supply/HeatSystemTexts.h"

#include "platform/Numerics.h"

#include <array>
#include <cmath>

namespace kd7 {

namespace {

struct TypeTexts {
    // One row serves both numberings at once, and `sort` goes with `name`, not with `nameX`:
    // number 3 is "Flispanna" in the first and "Fjärrvärme" in the second, and its measure m³/MWh
    // belongs to "Flispanna".
    const char* name;
    const char* nameX;
    const char* sort;
};

// Types 0..15; in the first numbering 10..13 repeat the names of 6, 3, 8 and 9.
constexpr std::array<TypeTexts, 16> kTypes{{
    {"Bergvärmepump", "Egen typ", "kWh/kWh"},
    {"Elpanna", "Bergvärmepump", "kWh/kWh"},
    {"Fjärrvärme", "Elpanna", "kWh/kWh"},
    {"Flispanna", "Fjärrvärme", "m³/MWh"},
    {"Luftvärmepump", "Flispanna", "kWh/kWh"},
    {"Oljepanna", "Gaspanna", "m³/MWh"},
    {"Pelletspanna", "Uteluftvärmepump", "m³/MWh"},
    {"Solceller", "Oljepanna", "kWh/kWh"},
    {"Solfångare", "Pelletspanna", "kWh/kWh"},
    {"Vedpanna", "Solcellsdriven-elpanna", "m³/MWh"},
    {"Pelletspanna", "Solfångare", "m³/MWh"},
    {"Flispanna", "Vedpanna", "m³/MWh"},
    {"Solfångare", "Frånluftsvärmepump", "kWh/kWh"},
    {"Vedpanna", "Luftluftsvärmepump", "m³/MWh"},
    {"Vindkraft", "-", "kWh/kWh"},
    {"Egen typ", "-", "Egen typ"},
}};

// The table row of a whole type number 0..15; nullptr for any other number.
const TypeTexts* Row(double type) {
    // The negated range test also turns away NaN, and the floor test fractions such as 2.5, so the
    // cast below yields an index inside the table.
    if (!(type >= 0 && type <= 15) || std::floor(type) != type) return nullptr;
    return &kTypes[static_cast<std::size_t>(type)];
}

std::string Lookup(double type, const char* TypeTexts::*field, const char* unknown) {
    // Answered before the table and for every column, so the fuel measure of -1 is "15" too.
    if (type == -1) return "15";
    if (const TypeTexts* r = Row(type)) return r->*field;
    return std::string(unknown) + NumberText(type) + ">";
}

}  // namespace

std::string GetHeatSystemText(double type) { return Lookup(type, &TypeTexts::name, "<GetHeatSystemText:"); }
std::string GetHeatSystemTextX(double type) { return Lookup(type, &TypeTexts::nameX, "<GetHeatSystemText:"); }
std::string GetHeatSystemSortText(double type) {
    return Lookup(type, &TypeTexts::sort, "<GetHeatSystemSortText:");
}

}  // namespace kd7
