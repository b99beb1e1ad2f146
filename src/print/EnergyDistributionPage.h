#pragma once
// Where the heat goes: the losses of the year result set split into
// transmission (walls, windows and doors, floor, roof, total), air leakage,
// ventilation and drain losses, each as a share in percent of all losses,
// for the day part, the night part and the whole day; with a stacked bar
// chart of the shares and a pie chart of the main groups. The charts are
// drawn by whoever can (the desktop with its chart toolkit) from the plan
// the page hands over, and placed on the page as images.
#include "print/PageForm.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ResultatClass;

// The printed text of a share: "0" for 0, else whole numbers from 10 on,
// one decimal above 0.1, two below, followed by "%".
std::string ResV(double share, char decimalSign = '.');

// The table rows: walls, windows and doors, floor, roof, total
// transmission, air leakage, ventilation, drain losses.
constexpr int kDistributionRows = 8;
constexpr int kTotalTransmissionRow = 4, kVentilationRow = 6;

struct EnergyDistribution {
    bool vent = true;  // ventilation is counted
    int kind = 1;      // the first index of every transmission read
    // The losses counted (ventilation only when it is) of the whole day / 100,
    // so that the shares shown add up to 100 %.
    double base = 0;
    // Share (%) of row i for period 0 whole day, 1 day part, 2 night part,
    // always of the whole day's losses; 0 when there are no losses.
    std::array<std::array<double, 3>, kDistributionRows> share{};
    // The row's energy itself, Wh/m² and year, by period as above.
    std::array<std::array<double, 3>, kDistributionRows> energy{};
    // The pie: transmission, ventilation (0 without), leakage, drains, as
    // shares of the losses counted; and its starting angle in degrees.
    std::array<double, 4> pie{};
    double pieStart = -180;
};

// Every row and the base read the chosen kind.
EnergyDistribution EnergyDistributionOf(const ResultatClass& year, int kind, bool vent);

// The printed shares [row][period]. The transmission and its parts are one
// table whose rows (day and night, the whole day) and columns (the parts,
// the transmission) are sums; the other rows each their day and night
// beside the whole day. Each prints at the fixed decimals its total has in
// ResV, up to two more where only those make it add up as printed, and
// where none does at two more with its total its own rounding and the
// fewest parts moved by a last digit. dayParts false: the whole day only.
using PrintedShareTexts = std::array<std::array<std::string, 3>, kDistributionRows>;
PrintedShareTexts PrintedShares(const EnergyDistribution& d, bool dayParts, char decimalSign = '.');

// What a chart image is made from: stacked bars (one bar per period
// column, one series per charted row, bottom series first) or a pie.
struct PageChartPlan {
    enum class Type { StackedBars, Pie } type = Type::StackedBars;
    std::vector<std::string> barNames;             // one per bar
    std::vector<std::string> seriesNames;          // one per series
    std::vector<std::vector<double>> values;       // [bar][series]
    std::vector<Colour> colours;                   // one per series
    double valueMin = 0, valueMax = 100, valueStep = 5;
    double startAngle = 0;                         // pie, degrees
    std::string valueTitle;                        // the value axis title, if any
    bool legend = false;                           // the series named under the chart
    // Bars: the plot area as shares of the picture (left, top, right,
    // bottom) with the value axis' numbers left off the picture, for a page
    // that writes them as its own text; all 0: the chart lays itself out.
    std::array<double, 4> plotArea{};
};
struct ChartImage {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, rows top down
};
// Renders a plan at a size in pixels; none: the chart is left out.
using ChartImages = std::function<std::optional<ChartImage>(const PageChartPlan&, int width, int height)>;

// The stacked-bar plan of the table (the total-transmission row is not
// charted: it would count its parts twice).
PageChartPlan DistributionBars(const EnergyDistribution& d, bool dayParts, const std::array<std::string, 8>& names,
                           const std::array<std::string, 3>& periodNames);
PageChartPlan DistributionPie(const EnergyDistribution& d, const std::array<std::string, 8>& names);

// Draws the page form, the heading, the table and the two charts on the
// current output. dayParts false: the whole day only.
void PrintEnergyDistribution(Printing& engine, const ResultatClass& year, int kind, bool vent, bool dayParts,
                             const ChartImages& charts, const PageFormSources& src);

// The same losses in detail: walls, windows and doors by orientation
// (south, east, west, north) with their totals, floor, the roof's base
// construction and roof windows, total transmission, leakage, ventilation
// and drains; the chart holds the eight group totals.
constexpr int kOrientationRows = 23;
struct OrientationRow {
    int text;          // language text of the name; 0: the built-in name alone
    const char* name;  // the built-in name
    int transmission;  // the transmission index read; -1 leakage, -2 ventilation, -3 drains
    int series;        // 1..8 (bottom first) for the charted group totals, else 0
    float top;         // twips inside the table
};
const std::array<OrientationRow, kOrientationRows>& OrientationRows();

struct OrientationDistribution {
    bool vent = true;
    int kind = 1;
    double base = 0;  // (transmission + leakage [+ ventilation] + drains) of the whole day / 100
    std::array<std::array<double, 3>, kOrientationRows> share{};   // [row][period], of the whole day's base
    std::array<std::array<double, 3>, kOrientationRows> energy{};  // [row][period], Wh/m² and year
};
// Every row and the base read the chosen kind; without losses every share is 0.
OrientationDistribution OrientationDistributionOf(const ResultatClass& year, int kind, bool vent);
// The printed shares as PrintedShares prints them, the orientations
// shown as parts of their group's figures, the groups of the transmission's.
using PrintedOrientationShareTexts = std::array<std::array<std::string, 3>, kOrientationRows>;
PrintedOrientationShareTexts PrintedOrientationShares(const OrientationDistribution& d, bool dayParts, char decimalSign = '.');
// Stacked bars of the group totals; without ventilation its series is left out.
PageChartPlan OrientationBars(const OrientationDistribution& d, bool dayParts, const std::array<std::string, 3>& periodNames,
                          const std::function<std::string(int row)>& nameOf);

void PrintEnergyDistributionByOrientation(Printing& engine, const ResultatClass& year, int kind, bool vent,
                                          bool dayParts, const ChartImages& charts, const PageFormSources& src);

}  // namespace kd7
