#pragma once
// What each heating unit of the energy-supply set produced, bought and paid
// on one page: three sections (produced heat, bought fuel, fuel cost), each
// with a row per unit and a summary row over radiators, ventilation, tap
// hot water and total; the primary-energy diagram below them down to
// 28 cm. Long sets go on under the page form of a next page.
#include "print/PageForm.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// One unit's figures; parts 0 total, 1 radiators, 2 ventilation, 3 tap water.
struct HeatUnitPageFigures {
    std::string name, amountUnit, fuelText;
    std::array<float, 4> produced{}, second{}, bought{};
    float price = 0;  // per amount unit
    int heaterType = 0;
};

struct HeatProductionInput {
    std::vector<HeatUnitPageFigures> units;
    std::string baseAmountUnit;  // the base sort's amount unit
    bool productionCovered = true;
};

// One unit's bought fuel: its amount unit and how much it bought in all.
struct FuelPurchase {
    std::string amountUnit;
    double bought = 0;
};
// The amount unit a sum of bought fuel is counted in: the one every unit that
// buys fuel buys in, the base sort's included; nothing where two buy in
// different units, since kWh and m³ add up to no figure. Where none buys,
// the base sort's.
std::optional<std::string> CommonFuelUnit(const std::vector<FuelPurchase>& units, const std::string& baseUnit);

// Where the diagram went: its page (0 the first), top and height in cm;
// height 0 when none is drawn.
struct HeatProductionPlacement {
    int pages = 1;
    int diagramPage = 0;
    float diagramTop = 0, diagramHeight = 0;
};

// Draws below a page form the caller has drawn (`title` heads the forms of
// further pages). `diagram` draws the diagram into the box it is given.
class PrimEnergyData;
struct SupplyState;

// The page's figures from the last run's energy-supply set (whole day:
// kind 2 produced, kind 1 the second figure, kind 3 bought); the base sort's
// amount unit from the heat-plant data ("kWh" without them). `covered`:
// whether the heat production covered the demand.
HeatProductionInput HeatProductionInputOf(const SupplyState& run, const PrimEnergyData* heatPlants, bool covered);

// A heat-production table as printed: rows of radiators, ventilation, tap
// water and their total [row][0..3], with a sums row under them where
// `summed`, and `brackets` (the second figures some rows show in brackets,
// each again three parts and their total) at the same decimals. The table
// prints at the decimals `usualOf` gives its grand total (the sums row's
// total, or the one row's), up to two more where only those make every row,
// column and bracket add up as printed; where none does at two more, the
// grand total its own rounding and the fewest figures moved by a last
// digit. Nothing where the figures are no sum of each other or `usualOf`
// gives none (a figure in exponent form): each cell keeps its own figure.
// A part marked in `keep` (rows without sums: [row][part]) moves only where
// no other can. `extra`: the decimals beyond the usual ones tried (two).
struct ShownHeatTable {
    std::vector<std::array<double, 4>> rows, brackets;
    std::array<double, 4> sums{};
    int decimals = 0;
};
std::optional<ShownHeatTable> ShowHeatTable(const std::vector<std::array<double, 4>>& rows, bool summed,
                                            const std::vector<std::array<double, 4>>& brackets,
                                            const std::function<std::optional<int>(double)>& usualOf,
                                            int significantDigits,
                                            const std::vector<std::array<bool, 3>>& keep = {}, int extra = 2);

// A price as the decimal it was entered as (the digits its single-precision
// slot holds: 0.95, not 0.9499999881) and its decimals, so that a cost is
// the amount times the price the user typed and rounds as that product does.
struct DecimalPrice {
    double value = 0;
    int decimals = 0;
};
DecimalPrice DecimalPriceOf(float price);

// The fewest decimals, from `usual` up to two more, at which every amount
// cell [row][0..3], times its row's price as shown, gives the cost cell as
// printed (`costs`, at `costDecimals`); a cell no decimals make multiply
// out leaves the others to decide.
int DecimalsGivingCosts(const std::vector<std::array<double, 4>>& amounts, const std::vector<DecimalPrice>& prices,
                        const std::vector<std::array<double, 4>>& costs, int costDecimals, int usual,
                        int significantDigits);

HeatProductionPlacement PrintHeatProduction(
    Printing& engine, const HeatProductionInput& in, const std::string& title, const PageFormSources& src,
    const std::function<void(float x, float y, float width, float height)>& diagram);

}  // namespace kd7
