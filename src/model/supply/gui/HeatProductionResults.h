#pragma once
// The heat-production results window's figures (`ResultCoEnergy`): for every
// unit of the last run's energy-supply set the produced heat beside its need,
// the bought fuel and its cost, per m² of heated floor, in three tables over
// radiators, ventilation, tap water and total, each with a sums row; and the
// bar chart of one of the three quantities as unit totals. Qt-free: the window
// only shows the texts.
#include "results/charts/BarCharts.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

class Primärenergi;
class Printing;
class TextTable;
struct PageFormSources;

namespace heat_production {

// The number texts of the tables. `Fstr`/`FstrX` pick the decimals by size,
// `FstrKr` groups whole kronor by three digits (every digit kept), the cell
// formatters give "- - -" for a missing (0) value.
std::string Fstr(double x, char sign = '.');
std::string FstrX(double x, char sign = '.');
std::string FstrKr(double x, char sign = '.');
std::string AFstr(double produced, double need, char sign = '.');
std::string BFstr(double amount, std::string_view fuelUnit, std::string_view fuelShortName, char sign = '.');
std::string CFstr(double amount, double price, char sign = '.');
std::string DFstr(double produced, double need, char sign = '.');

}  // namespace heat_production

// Columns in the window's order: radiators, ventilation, tap water, total.
inline constexpr std::array<int, 4> kHeatProductionParts{1, 2, 3, 0};

struct HeatProductionRow {
    std::string name;
    // [table 0 produced, 1 bought, 2 cost][column]
    std::array<std::array<std::string, 4>, 3> cells;
};

struct HeatProductionTables {
    std::vector<HeatProductionRow> rows;  // one per unit 1..NrOfUnits
    std::array<std::array<std::string, 4>, 3> sums;
    // All units buy in one fuel unit (or the base sort's): the bought-fuel
    // sums row and the fuel chart are offered.
    bool sameFuelUnit = true;
    bool sufficient = true;  // false: the shortfall display
    std::string message;     // text 4331 or 4335
    std::array<std::string, 3> sumHeadings;  // texts 4332, 4333, 4334
};

// `SetPrimenergySiff`. `baseSort`: the base data's reserved fuel-unit text
// (a unit buying in it neither sets nor breaks the common fuel unit).
// A floor area of 0 or less shows "–" in every per-m² cell.
HeatProductionTables FillHeatProductionTables(const Primärenergi& set, double floorArea, std::string_view baseSort,
                                              bool sufficient, const TextTable& texts, char sign = '.');

// `DrawPrimEnergy`'s data: chart kind 1 produced heat, 2 bought fuel, 3 cost;
// units not in use are left out; per m² of `floorArea` as the tables and
// the chart's heading are (Wh/m², kr/m²). Kind 0 (or another), or a floor
// area of 0 or less, gives an empty grid: nothing is drawn.
ChartGrid HeatProductionChartData(const Primärenergi& set, int chartKind, const TextTable& texts, double floorArea);

// The built-in texts of the window's language texts 4331..4338.
std::string HeatProductionText(const TextTable& texts, int n);

// The captions of the tables as the window shows them: the three headings
// (produced, bought, cost) and the four columns in the window's order.
struct HeatProductionCaptions {
    std::array<std::string, 3> heads;
    std::array<std::string, 4> parts;
};
HeatProductionCaptions HeatProductionCaptionsOf(const TextTable& texts);

// `Print_heatusage`: the window's three tables on pages of the page form
// titled `title`, each table its heading, its column captions, a line a
// unit and its sums row (left out, as on screen, for the bought fuel of
// units without a common fuel unit). A table that does not fit the page
// goes on under the form of the next.
void PrintHeatUsage(Printing& e, const HeatProductionTables& t, const HeatProductionCaptions& c,
                    const std::string& title, const PageFormSources& form);

}  // namespace kd7
