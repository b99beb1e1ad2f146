#pragma once
// Display units of result powers and energies. Result sets hold W/m² and
// Wh/m² of `Bv_Totalyta`; these convert a value into the unit the user chose
// (`StaplesPropESort` 0..7, `StaplesPropPSort` 0..5: the per-m² codes first,
// then the whole-building ones) and give the unit texts that go with it.
// A code outside the table is no error: values give 0 and texts "???".
//
// The unit argument is optional everywhere; without it the setting applies.
// A unit is compared as a number, so 1 and 1.0 are both code 1.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

// What the conversions read, taken at the moment of display (so a set shown
// after the floor area changed is converted with the new area).
struct ResultUnits {
    std::int32_t StaplesPropESort = 1;
    std::int32_t StaplesPropPSort = 0;
    float Bv_Totalyta = 0;
    // Language text 736 once a language is chosen.
    std::string Ps_YearWord = "Year";
};

float EnergyInUnit(const ResultUnits& units, double value, std::optional<double> unit = std::nullopt);
float PowerInUnit(const ResultUnits& units, double value, std::optional<double> unit = std::nullopt);
// "kWh/m²," followed by the year word, "kWh/" followed by it, ...
std::string EnergyUnitText(const ResultUnits& units, std::optional<double> unit = std::nullopt);
std::string PowerUnitText(const ResultUnits& units, std::optional<double> unit = std::nullopt);
// `text` followed by "/m²" for a per-m² code, alone for a whole-building one.
std::string EnergyPerM2Text(const ResultUnits& units, std::string_view text, std::optional<double> unit = std::nullopt);
std::string PowerPerM2Text(const ResultUnits& units, std::string_view text, std::optional<double> unit = std::nullopt);
// `text` followed by the price unit of the code ("/kWh"): a price is per
// unit of the whole building, never per m².
std::string EnergyCostUnitText(const ResultUnits& units, std::string_view text,
                               std::optional<double> unit = std::nullopt);
std::string PowerCostUnitText(const ResultUnits& units, std::string_view text,
                              std::optional<double> unit = std::nullopt);

}  // namespace kd7
