#pragma once
// The chart data of a chart definition and its drawing plan: everything a
// chart control needs, worked out without one. results/gui/ChartDrawing
// turns a plan into a Qt Charts chart.
//
// The definitions were made for a chart control with its own chart-type
// codes, automatic scales and legend; the plan maps them thus:
// - chart type (designer list index GraphType): 3D kinds are drawn flat as
//   their 2D kind; Bar and Combination as bars (stacked when Stacking),
//   Line and Step as lines (a step line keeps each value to the next row),
//   Area as areas, Pie as a pie of the first row's values, XY as lines of
//   column pairs (x, y). ChartTypeCode keeps the control's codes (Pie 14,
//   XY 16) because stored files and the designer's list speak in them.
// - value scales: Maximum and Minimum are the axis range, MajorDivision the
//   number of major divisions (ticks = divisions + 1), MinorDivision the
//   number of minor divisions within a major one; both rounded half to even.
//   The automatic scale is AutoScale of the data, computed here so that the
//   designer reads back exactly what is drawn.
// - colours: one solid brush per series in its SerieFillColor, black edges.
// - lengths (plot rectangle, chart size, custom legend rectangle) in twips;
//   the drawing divides by kTwipsPerPixel.
#include "results/charts/ChartColour.h"
#include "results/charts/ChartDefinition.h"
#include "results/charts/LegendStyles.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

class ResultatClass;

inline constexpr double kTwipsPerPixel = 15;

// The control's chart-type code of a designer list index 0..11; none outside.
std::optional<int> ChartTypeCode(int graphType);
// Category-label angle in degrees for CatAxLabOrient 0 Down, 1 Horizontal,
// 2 Up, 3 Vertical; none for another value (the label keeps its angle).
std::optional<int> CategoryLabelAngle(int orient);

struct ValueScale {
    double maximum = 0, minimum = 0;
    int majorDivisions = 0, minorDivisions = 0;
    bool operator==(const ValueScale&) const = default;
};
// A scale from the four axis values (Maximum, Minimum, MajorDivision,
// MinorDivision), the divisions rounded half to even: 10.5 -> 10.
ValueScale FixedScale(const FixedArray<float, Dim<1, 4>>& values);
// The automatic scale of data from `low` to `high`: 0 always inside, round
// steps of 1, 2 or 5 times a power of ten, about five major divisions.
ValueScale AutoScale(double low, double high);

enum class ChartKind { Bar, Line, Area, Step, Pie, XY };

struct ChartSeriesPlan {
    std::string name;
    Rgb colour;
    std::vector<double> values;   // one a row
    std::vector<double> xValues;  // XY only
};

struct ChartPlan {
    bool hasSeries = false;  // false: only the white background
    ChartKind kind = ChartKind::Bar;
    bool stacked = false;
    std::optional<std::string> message;  // to show before drawing goes on
    std::vector<std::string> categories;  // row labels
    std::vector<ChartSeriesPlan> series;
    ValueScale primary;
    bool primaryFixed = false;
    std::optional<ValueScale> secondary;  // drawn only when UseSecAxis
    std::string fontName;
    float fontSize = 0;
    bool bold = false, italic = false;
    std::optional<int> categoryAngle;
    bool categoryLabelsAuto = false;
    std::optional<std::array<float, 4>> plotRect;  // min x, min y, max x, max y (twips); none: automatic
    std::array<float, 4> size{};                   // left, top, width, height (twips)
    std::optional<LegendLayout> legend;
};

// SetData, then the plan of the whole drawing; the legend comes from the
// style named by LegendName (made present).
ChartPlan PlanChart(Graph& graph, Legends& legends);
// The smallest and largest number of the chart data (0 and 0 when empty).
std::pair<double, double> DataRange(const Graph& graph);

// A report variable of a chart of result sets: its name, the shown name
// and its value in one set.
struct ResultVariable {
    std::string name;
    std::string displayName;
    std::function<double(const ResultatClass&)> value;
};
struct NamedResultSet {
    std::string name;
    const ResultatClass* set = nullptr;
};
// A definition of one series per variable and one row per set, labelled
// by the variables' names and the sets' names. At most 65 of each.
void FillFromResultSets(Graph& graph, const std::vector<NamedResultSet>& sets,
                        const std::vector<ResultVariable>& variables);

// A definition of one series per column and one row per named row of a
// table (the result window's bars), at most 65 of each: the rest is left out.
void FillFromTable(Graph& graph, const std::vector<std::string>& seriesNames, const std::vector<std::string>& rowNames,
                   const std::vector<std::vector<double>>& values);

}  // namespace kd7
