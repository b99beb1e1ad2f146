#pragma once
// The month table without a window: the energy balance of the last
// calculation month by month (heating, electricity, cooling and free gains
// per part, the heat production of the heating units and the three summed
// carriers), one year column and twelve month columns, as cell texts with
// their headings and visibility. The month-table window, its printout and
// its spreadsheet export all show this grid (`MonthTableValues`).
//
// Rows keep the numbers of the value store (results/balance/MonthTables.h): 0..15
// the balance parts, 16..23 the heat production, 24 "Total El", 25 "Total
// Värme", 26 "Total Kyla", 36 "Person", 37 "Solinstrålning".
#include "base/Texts.h"
#include "output/ResultExport.h"
#include "results/balance/MonthTables.h"
#include "results/ResultUnits.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kd7 {

class ProgramSettings;

// The last choices of the month table, kept by the program (not by the
// window) so that a window opened again, and the printout, start from them.
struct MonthTableChoices {
    std::int16_t TableType = 0;  // 0 month table ("Månadsdata"), 1 year table ("Årsdata")
    std::int16_t DayPart = 0;    // 0 "Totalt", 1 "Dag", 2 "Natt"
    std::int16_t Types = 0;      // 0 energy, 1 power
    std::int16_t Sort = 0;       // 0 "kWh", 1 "MWh", 2 per m²
    std::int16_t Periody = 0;    // 0 the whole year, 1 part of the year
    bool operator==(const MonthTableChoices&) const = default;
};

// Everything the user chooses in the window.
struct MonthTableOptions {
    MonthTableChoices choices;
    int heatType = 0;  // 0 produced heat, 1 bought energy, 2 cost
    // Counts as electricity: 0 the heat total, 1 the electricity total, 2 the
    // cooling machines (acts while cleared), 3 and 4 the totals of heating units 1 and 2.
    std::array<bool, 5> isEl{false, true, true, false, false};
    // 0 "Totalen för varje enhet", 1..9 the heating units.
    std::array<bool, 10> unitCheck{true, true, true, true, true, true, true, true, true, true};
    int unitChoice = 1;  // the unit option's index + 1
    // Share of each column (0 the year) with "Del av året".
    std::array<float, 13> operatingShare{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// How numbers become texts, taken from the program settings.
struct MonthTableFormat {
    ResultUnits units;  // the energy unit `StaplesPropESort` and the floor area
    int decimals = 0;
    char decimalSign = '.';
    bool energyCost = false;    // the energy-cost display
    float priceHeat = 1, priceElectricity = 1, priceCooling = 1;
    std::string currency = "kr";
    // Language texts 2871, 2875, 7027, 7025.
    std::string energyWord = "Energier", powerWord = "Effekter";
    std::string energyCostWord = "Energi per m²", powerCostWord = "Effekt per m²";
    // The row headings and the uses joined to a unit's name, by their
    // built-in (Swedish) text, in the language; a word not here stays.
    std::map<std::string, std::string, std::less<>> words;
};
MonthTableFormat MonthTableFormatOf(const ProgramSettings& settings, float floorArea);

struct MonthTableRow {
    int number = 0;
    std::string heading;
    bool visible = true;
    // 0 the year, 1..12 the months; 13 the unit of a heat-production row.
    std::array<std::string, 14> cells;
};

struct MonthTableGrid {
    std::string heading;  // "Energier [kWh/m²,år]"
    std::array<std::string, 13> columnHeads;
    std::array<bool, 13> columnShown{};
    std::vector<MonthTableRow> rows;  // in the order of the window, top to bottom
    // Detail quantities 0..5 (Wh/m²) by column: the parts that row 24 sums.
    std::array<std::array<float, 13>, 6> detail{};
    int kind = 2;  // energy kind of the heat-production block
    int dayPart = 0;

    const MonthTableRow* Row(int number) const;
};

// The on-screen order of the rows.
inline constexpr std::array<int, 29> kMonthTableRowOrder{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                                         15, 36, 37, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26};

// Whether the cooling machines count as electricity when the window opens,
// and whether that box is shown: from the week split of the climate-control
// system and the first two cooling factors (exact comparison with 1).
struct CoolingSwitch {
    bool checked = true;
    bool visible = true;
};
CoolingSwitch CoolingMachineSwitch(bool weekSplit, float c0, float c1);

// The grid. `store` has been filled (`start`) from `src`; `unitNames` are
// the names of heating units 1..N. `printable`: the printout's block of heat
// production (produced heat of the stored rows, no unit cells).
MonthTableGrid MonthTableValues(const MonthTableSources& src, const MonthValueToShow_Class& store,
                                const std::vector<std::string>& unitNames, const MonthTableOptions& options,
                                const MonthTableFormat& format, bool printable = false);

// A cell text as the number it shows: decimal commas read as points, blanks
// skipped, 0 for a text that does not begin with a number ("-").
double MonthCellNumber(const std::string& text);

// The spreadsheet of the grid: headings as text, values as numbers, row by
// row in the window's order; hidden heat-production rows leave their sheet
// rows empty. `heatTypeCaption` goes to Q20.
// `texts`: the language of the group titles; none gives the built-in ones.
std::vector<SheetCell> MonthTableSheet(const MonthTableGrid& grid, const std::string& heatTypeCaption,
                                       const Texts& texts = {});

}  // namespace kd7
