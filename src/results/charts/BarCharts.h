#pragma once
// The data behind the result window's bar charts of the stored result sets
// (energy and power per use, one bar per stored set), the figure table that
// the numbers copy writes, and the headings with their units. The window
// only draws what these return.
#include "base/BoundedArray.h"
#include "results/ResultViewSettings.h"
#include "results/StoredResultSets.h"

#include <string>
#include <vector>

namespace kd7 {

struct ValueScale;

class TextTable;

// One chart's data: series labels (the grid's row 0), bar names (column 0)
// and the values (bar, series), each cut to six decimals.
struct ChartGrid {
    std::vector<std::string> seriesLabels;
    std::vector<std::string> barNames;
    std::vector<std::vector<double>> values;
    bool showCooling = true;  // false: the cooling series is left out
    bool coolingLast = true;  // the last series is the cooling that showCooling may leave out
    std::string heading;      // the value axis title
    double coolingTotal = 0;
};

// The series a chart of the grid draws, in order: every series with a bar
// that holds some of it (a value other than 0), the cooling only where it
// is shown. The legend names these and no other: an entry without a
// segment would say the chart shows what it does not.
std::vector<std::size_t> DrawnSeries(const ChartGrid& g);

// The value times 10^decimals with its fraction dropped (toward zero), and back.
double CutDecimals(double value, int decimals);

// `HeadWithSort`: kind 1 energy, other power; per 0 the chart form.
std::string HeadWithSort(const ResultViewSettings& v, int kind, int per, const TextTable& texts);
// `GetSortText`: the unit alone.
std::string GetSortText(const ResultViewSettings& v, int kind, int per);

// `DrawEnergy` / `DrawPower` without the drawing: bars 1..StaplesPropNrOfCol.
// `unit` is the unit code of the detailed layout.
ChartGrid EnergyBarGrid(const StoredResultSets& bars, const ResultViewSettings& v, int unit, const TextTable& texts);
// The value axis of a grid's bars: the automatic scale of the stacked bars
// (cooling only where it is shown), or the settings' fixed scale of energy
// (`energy`) or power bars when their "Auto" is off.
ValueScale BarAxisScale(const ChartGrid& g, const ResultViewSettings& v, bool energy);
ChartGrid PowerBarGrid(const StoredResultSets& bars, const ResultViewSettings& v, int unit, const TextTable& texts);

// The figure table of the numbers copy. Room for every bar (0..25).
struct FigureTable {
    FixedArray<std::string, Dim<0, 25>> FigureNames{};
    FixedArray<std::string, Dim<0, 14>> FigureSeriesNames{};
    FixedArray<float, Dim<0, 25>, Dim<0, 14>> FigureValues{};
    FixedArray<std::string, Dim<1, 2>> FigureUnits{};
};
// Series 1..6 and unit 1 (`DrawEnergyFig`); the remaining electricity is the
// chart's, solar cells and extra electricity included.
void DrawEnergyFig(FigureTable& f, const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& texts);
// Series 8..13 and unit 2 (`DrawPowerFig`).
void DrawPowerFig(FigureTable& f, const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& texts);

// `SetToString`: the bar figures and the six detail tables as one text, a tab
// between fields and a line feed at every line end.
std::string FigureCopyText(const StoredResultSets& bars, const ResultViewSettings& v, const TextTable& texts);

}  // namespace kd7
