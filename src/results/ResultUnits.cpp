/*
 * Converts stored per-m² energies and powers into a display unit and builds the unit texts beside
 * them. Two tables, one for energy and one for power, hold the divisor, the whole-building flag
 * and the text pieces of each unit. Every public function picks the unit code, looks up the table
 * row and applies one column of it, so a value and its texts agree as long as they are asked with
 * the same unit and settings.
 */
#include "results/ResultUnits.h"

#include "platform/Numerics.h"

#include <array>

namespace kd7 {

namespace {

struct UnitRow {
    // Number of W or Wh in one display unit; the value is divided by it.
    double divisor;
    bool wholeBuilding;      // multiplied by the floor area first
    std::string_view text;   // energy rows: the prefix of the year word
    std::string_view perM2;  // "/m²" or nothing
    std::string_view price;
};

// The position in the table is the unit code, so rows must not be reordered. Codes 4..7 repeat the
// divisors of 0..3 for the whole building.
constexpr std::array<UnitRow, 8> kEnergyRows{{
    {1.0, false, "Wh/m²,", "/m²", "/Wh"},
    {1e3, false, "kWh/m²,", "/m²", "/kWh"},
    {1e6, false, "MWh/m²,", "/m²", "/MWh"},
    {1e9, false, "GWh/m²,", "/m²", "/GWh"},
    {1.0, true, "Wh/", "", "/Wh"},
    {1e3, true, "kWh/", "", "/kWh"},
    {1e6, true, "MWh/", "", "/MWh"},
    {1e9, true, "GWh/", "", "/GWh"},
}};

// Here the whole-building rows begin at code 2, not 4, so an energy code cannot be used for a
// power.
constexpr std::array<UnitRow, 6> kPowerRows{{
    {1.0, false, "W/m²", "/m²", "/W"},
    {1e3, false, "kW/m²", "/m²", "/kW"},
    {1.0, true, "W", "", "/W"},
    {1e3, true, "kW", "", "/kW"},
    {1e6, true, "MW", "", "/MW"},
    {1e9, true, "GW", "", "/GW"},
}};

constexpr std::string_view kUnknown = "???";
constexpr std::string_view kUnknownSuffix = "/???";

// The first row whose code equals the unit; nothing for any other number.
template <std::size_t N>
const UnitRow* RowOf(const std::array<UnitRow, N>& rows, double code) {
    // An exact comparison: 1.5, a negative number or NaN matches no row and ends in null rather
    // than being rounded to a neighbour.
    for (std::size_t k = 0; k < N; ++k)
        if (code == static_cast<double>(k)) return &rows[k];
    return nullptr;
}

// A unit passed in wins even when it is outside the table; it does not fall back to the setting.
double CodeOf(std::optional<double> unit, std::int32_t setting) { return unit ? *unit : double(setting); }

// Example for energy code 5 with 200 m²: 50 000 Wh/m² × 200 / 1000 gives 10 000 kWh. Code 1 leaves
// the area out and gives 50.
float InUnit(const UnitRow* row, double value, float area) {
    if (!row) return 0.0f;
    const double v = row->wholeBuilding ? value * double(area) : value;
    // The arithmetic runs in double and is narrowed to float once, at the end.
    return CSng(v / row->divisor);
}

std::string Joined(std::string_view text, std::string_view suffix) {
    std::string s(text);
    s += suffix;
    return s;
}

}  // namespace

float EnergyInUnit(const ResultUnits& units, double value, std::optional<double> unit) {
    return InUnit(RowOf(kEnergyRows, CodeOf(unit, units.StaplesPropESort)), value, units.Bv_Totalyta);
}

float PowerInUnit(const ResultUnits& units, double value, std::optional<double> unit) {
    return InUnit(RowOf(kPowerRows, CodeOf(unit, units.StaplesPropPSort)), value, units.Bv_Totalyta);
}

std::string EnergyUnitText(const ResultUnits& units, std::optional<double> unit) {
    const UnitRow* row = RowOf(kEnergyRows, CodeOf(unit, units.StaplesPropESort));
    // With the default year word, code 1 reads "kWh/m²,Year" and code 5 "kWh/Year". An unknown
    // code gets no year word.
    return row ? Joined(row->text, units.Ps_YearWord) : std::string(kUnknown);
}

std::string PowerUnitText(const ResultUnits& units, std::optional<double> unit) {
    const UnitRow* row = RowOf(kPowerRows, CodeOf(unit, units.StaplesPropPSort));
    return std::string(row ? row->text : kUnknown);
}

std::string EnergyPerM2Text(const ResultUnits& units, std::string_view text, std::optional<double> unit) {
    const UnitRow* row = RowOf(kEnergyRows, CodeOf(unit, units.StaplesPropESort));
    return Joined(text, row ? row->perM2 : kUnknownSuffix);
}

std::string PowerPerM2Text(const ResultUnits& units, std::string_view text, std::optional<double> unit) {
    const UnitRow* row = RowOf(kPowerRows, CodeOf(unit, units.StaplesPropPSort));
    return Joined(text, row ? row->perM2 : kUnknownSuffix);
}

std::string EnergyCostUnitText(const ResultUnits& units, std::string_view text, std::optional<double> unit) {
    const UnitRow* row = RowOf(kEnergyRows, CodeOf(unit, units.StaplesPropESort));
    // Codes 1 and 5 both append "/kWh", because the price column is the same for the per-m² and
    // the whole-building row.
    return Joined(text, row ? row->price : kUnknownSuffix);
}

std::string PowerCostUnitText(const ResultUnits& units, std::string_view text, std::optional<double> unit) {
    const UnitRow* row = RowOf(kPowerRows, CodeOf(unit, units.StaplesPropPSort));
    return Joined(text, row ? row->price : kUnknownSuffix);
}

}  // namespace kd7
