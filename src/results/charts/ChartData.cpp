/*
 * Fills a Graph's tables from result sets or a plain table, and turns a Graph into a ChartPlan.
 * Values travel as text: the fill functions format numbers into VariableValue, SetData parses them
 * back into DataMatrix, and PlanChart copies that matrix into categories and series. PlanChart
 * runs SetData itself, while DataRange reads the matrix as it stands and so needs SetData to have
 * run. Variables and series count from 1 but file k is stored at position k - 1, an offset the
 * fill functions and SetData must share.
 */
#include "results/charts/ChartData.h"

#include "base/FormatPattern.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "results/charts/FileReader.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Report-variable texts become numbers with either decimal sign; a text
// without a leading number is 0.
double NumValue(const std::string& text) { return FileReader::FieldNumber(text); }

// The bounds are applied while the value is still a double, because casting a number too large for
// int is undefined: 3e9 becomes 1000000 and -2 becomes 0.
int Divisions(float v) {
    const double r = RoundHalfEven(v);
    return r > 1e6 ? 1000000 : r < 0 ? 0 : static_cast<int>(r);
}

// Empty and text cells count as 0, so each series keeps one value per row and stays in step with
// the categories.
double CellNumber(const ChartCell& c) { return c.kind == ChartCell::Kind::Number ? c.number : 0.0; }

}  // namespace

std::optional<int> ChartTypeCode(int graphType) {
    // Position and code agree up to 9; only the last two differ: index 10 gives 14 and index 11
    // gives 16. The table must keep kChartTypes entries in the designer's list order.
    static constexpr int kCodes[Graph::kChartTypes] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 16};
    if (graphType < 0 || graphType >= Graph::kChartTypes) return std::nullopt;
    return kCodes[graphType];
}

std::optional<int> CategoryLabelAngle(int orient) {
    // Down reads top to bottom, Up bottom to top; stacked vertical letters
    // have no counterpart in Qt Charts and are drawn like Up.
    switch (orient) {
    case 0: return 90;
    case 1: return 0;
    case 2: return -90;
    case 3: return -90;
    default: return std::nullopt;
    }
}

ValueScale FixedScale(const FixedArray<float, Dim<1, 4>>& v) {
    return {v(1), v(2), Divisions(v(3)), Divisions(v(4))};
}

// Traced for -3 to 23: the raw step is 26 / 5 = 5.2, which rounds up to 10, so the axis runs from
// -10 to 30 with 4 major divisions. For 0 to 23 the raw step 4.6 becomes 5, giving 0 to 25 in 5
// divisions.
ValueScale AutoScale(double low, double high) {
    double lo = std::min(0.0, low), hi = std::max(0.0, high);
    // One infinite bound discards both and gives 0 to 1, since no finite step could cover the
    // range.
    if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
    // lo is at most 0 and hi at least 0 here, so this happens only when both are 0. Without it the
    // logarithm below would be taken of 0.
    if (hi - lo <= 0) hi = lo + 1;
    const double raw = (hi - lo) / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double m = raw / power;
    const double e = 1e-9;
    // The tolerance keeps a ratio such as 2.0000000000000004, a rounding error, from jumping to
    // the next larger step.
    const double mantissa = m <= 1 + e ? 1 : m <= 2 + e ? 2 : m <= 5 + e ? 5 : 10;
    const double step = mantissa * power;
    ValueScale s;
    // Here the tolerance works outwards: a maximum that lies on a step up to rounding error gets
    // no extra empty division, and the minimum likewise.
    s.maximum = std::ceil(hi / step - 1e-9) * step;
    s.minimum = std::floor(lo / step + 1e-9) * step;
    s.majorDivisions = static_cast<int>(std::lround((s.maximum - s.minimum) / step));
    // A step of 5 splits into five minor parts of 1; steps of 1, 2 and 10 are halved.
    s.minorDivisions = mantissa == 5 ? 5 : 2;
    return s;
}

void Graph::SetData() {
    const int rows = std::clamp<int>(FileCount, 0, kMaxSeries);
    const int cols = std::clamp<int>(SerieCount, 0, kMaxSeries);
    // Row 0 and column 0 are kept for labels, so even a chart without rows or series has a cell
    // (0, 0).
    DataMatrix.ReDim({{{0, rows}, {0, cols}}});
    std::vector<std::string> labels(static_cast<std::size_t>(cols) + 1);
    for (int j = 1; j <= cols; ++j) {
        // The position is worked out anew from the variable's name at each call, so a stored
        // SerieRefIndex does not survive. The first match wins; a name that is not found leaves 0,
        // and the series then reads row 0 of VariableValue.
        SerieRefIndex(j) = 0;
        for (int k = 1; k <= VariableCount; ++k)
            if (VariableList(k) == SerieRefIndexText(j)) {
                SerieRefIndex(j) = static_cast<std::int16_t>(k);
                break;
            }
        // Choice 3 uses the position found just above, so the search has to come first. Other
        // choices leave the label empty.
        switch (SerieInfoIndex(j)) {
        case 2: labels[static_cast<std::size_t>(j)] = SerieInfoText(j); break;
        case 3: labels[static_cast<std::size_t>(j)] = NameVariable(SerieRefIndex(j)); break;
        default: break;
        }
    }
    for (int i = 1; i <= rows; ++i) {
        // A row that names no file reads the first one, as the designer
        // shows it.
        const int f = std::max<int>(FileRefIndex(i), 1);
        // Choices 3 to 9 stand for rows 1 to 7 of VariableValue, hence the minus 2: choice 5 reads
        // row 3. They give number cells, whereas 1 and 2 give texts; another value sets no label.
        const int choice = FileInfoIndex(i);
        if (choice == 1)
            DataMatrix(i, 0) = ChartCell::Of(FileInfoData(i));
        else if (choice == 2)
            DataMatrix(i, 0) = ChartCell::Of(FileList(f - 1));
        else if (choice >= 3 && choice <= 9)
            DataMatrix(i, 0) = ChartCell::Of(NumValue(VariableValue(choice - 2, f - 1)));
        for (int j = 1; j <= cols; ++j)
            DataMatrix(i, j) = ChartCell::Of(NumValue(VariableValue(SerieRefIndex(j), f - 1)));
    }
    for (int j = 1; j <= cols; ++j) DataMatrix(0, j) = ChartCell::Of(labels[static_cast<std::size_t>(j)]);
}

// Both bounds start at 0, so the range always includes it: values from 3 to 8 give (0, 8). Labels
// in row 0 and column 0 are left out.
std::pair<double, double> DataRange(const Graph& g) {
    const int rows = g.DataMatrix.upper(0), cols = g.DataMatrix.upper(1);
    double lo = 0, hi = 0;
    for (int i = 1; i <= rows; ++i)
        for (int j = 1; j <= cols; ++j) {
            const double v = CellNumber(g.DataMatrix(i, j));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    return {lo, hi};
}

ChartPlan PlanChart(Graph& g, Legends& legends) {
    g.SetData();
    ChartPlan p;
    p.size = {g.Size(1), g.Size(2), g.Size(3), g.Size(4)};
    // Without series the plan carries just the size; the legend style is not looked up either.
    if (g.SerieCount <= 0) return p;
    p.hasSeries = true;
    const std::optional<int> code = ChartTypeCode(g.GraphType);
    // An unknown type is no reason to stop: the message is set and the switch goes on with code 1,
    // so bars are planned.
    if (!code) p.message = "Error! code 2004-389-12";
    switch (code.value_or(1)) {
    case 2: case 3: p.kind = ChartKind::Line; break;
    case 4: case 5: p.kind = ChartKind::Area; break;
    case 6: case 7: p.kind = ChartKind::Step; break;
    case 14: p.kind = ChartKind::Pie; break;
    case 16: p.kind = ChartKind::XY; break;
    default: p.kind = ChartKind::Bar; break;
    }
    p.stacked = g.Stacking != 0;

    const int rows = g.DataMatrix.upper(0), cols = g.DataMatrix.upper(1);
    for (int i = 1; i <= rows; ++i) {
        const ChartCell& c = g.DataMatrix(i, 0);
        p.categories.push_back(c.kind == ChartCell::Kind::Text     ? c.text
                               : c.kind == ChartCell::Kind::Number ? NumberText(c.number)
                                                                   : std::string());
    }
    for (int j = 1; j <= cols; ++j) {
        ChartSeriesPlan s;
        s.name = g.DataMatrix(0, j).text;
        s.colour = Colorit(g.SerieFillColor(j));
        for (int i = 1; i <= rows; ++i) s.values.push_back(CellNumber(g.DataMatrix(i, j)));
        p.series.push_back(std::move(s));
    }
    if (p.kind == ChartKind::XY) {
        // Columns pair up: x in the odd column, y in the even one.
        std::vector<ChartSeriesPlan> pairs;
        // A last column without a partner is dropped: five series give two pairs. Writing k + 1 <
        // size rather than k < size - 1 also avoids unsigned wrap-around when there are no series.
        // The pair takes its name from the y column and its colour from the x column.
        for (std::size_t k = 0; k + 1 < p.series.size(); k += 2) {
            ChartSeriesPlan s = p.series[k + 1];
            s.xValues = p.series[k].values;
            s.colour = p.series[k].colour;
            pairs.push_back(std::move(s));
        }
        p.series = std::move(pairs);
    }

    p.fontName = g.FontName;
    p.fontSize = g.FontSize;
    p.bold = (g.FontStyle & 1) != 0;
    p.italic = (g.FontStyle & 2) != 0;
    p.categoryAngle = CategoryLabelAngle(g.CatAxLabOrient);
    p.categoryLabelsAuto = g.CatAxLabAuto != 0;
    if (g.ScaleAuto == 0) p.plotRect = std::array<float, 4>{g.Scales(1), g.Scales(2), g.Scales(3), g.Scales(4)};

    p.primaryFixed = g.UsePrimAxis != 0;
    if (p.primaryFixed) {
        p.primary = FixedScale(g.PrimAxisValue);
    } else {
        auto [lo, hi] = DataRange(g);
        // Positive and negative values pile up on opposite sides of 0, so they are summed apart: a
        // row of 3, 4 and -2 needs the range -2 to 7. A fixed scale skips this and is taken as it
        // is.
        if (p.stacked) {
            // Stacked bars and areas reach the sum of a row.
            for (int i = 1; i <= rows; ++i) {
                double up = 0, down = 0;
                for (int j = 1; j <= cols; ++j) {
                    const double v = CellNumber(g.DataMatrix(i, j));
                    (v >= 0 ? up : down) += v;
                }
                hi = std::max(hi, up);
                lo = std::min(lo, down);
            }
        }
        p.primary = AutoScale(lo, hi);
    }
    if (g.UseSecAxis != 0) p.secondary = FixedScale(g.SecAxisValue);
    p.legend = legends.SetToChartA(g.LegendName);
    return p;
}

void FillFromResultSets(Graph& g, const std::vector<NamedResultSet>& sets, const std::vector<ResultVariable>& vars) {
    // Checked before the first write, so a refused call leaves the graph as it was.
    if (sets.size() > static_cast<std::size_t>(Graph::kMaxSeries) ||
        vars.size() > static_cast<std::size_t>(Graph::kMaxSeries))
        throw WordedRangeError(11781, "A chart holds at most 65 series and 65 rows");
    for (std::size_t k = 0; k < vars.size(); ++k) {
        const int v = static_cast<int>(k) + 1;
        g.SetVariablelistData(v, vars[k].name);
        g.SetNameVariable(v, vars[k].displayName);
        const int j = v;
        // SetData finds the variable again through this name, so names should differ: two equal
        // ones would both lead to the first variable's values. Info choice 3 makes the display
        // name the series label.
        g.SerieRefIndexText(j) = vars[k].name;
        g.SerieInfoIndex(j) = 3;
    }
    for (std::size_t f = 0; f < sets.size(); ++f) {
        const int file = static_cast<int>(f) + 1;
        g.SetFilelistData(file - 1, sets[f].name);
        // Each set pointer is dereferenced here and must not be null. The '.' matches what
        // NumValue accepts when SetData reads the text back.
        for (std::size_t k = 0; k < vars.size(); ++k)
            g.SetVariableValue(static_cast<double>(k + 1), file - 1,
                               GeneralText(vars[k].value(*sets[f].set), '.', kSingleDigits));
        g.FileRefIndex(file) = static_cast<std::int16_t>(file);
        g.FileInfoIndex(file) = 2;
    }
    // Set outright, unlike VariableCount, which only rises. Names left from an earlier, longer
    // fill do no harm, because the new ones stand before them and the search takes the first
    // match.
    g.SerieCount = static_cast<std::int16_t>(vars.size());
    g.FileCount = static_cast<std::int16_t>(sets.size());
}

void FillFromTable(Graph& g, const std::vector<std::string>& seriesNames, const std::vector<std::string>& rowNames,
                   const std::vector<std::vector<double>>& values) {
    // Unlike FillFromResultSets this cuts off instead of throwing: 70 row names give 65 rows.
    const int series = std::min<int>(static_cast<int>(seriesNames.size()), Graph::kMaxSeries);
    const int rows = std::min<int>(static_cast<int>(rowNames.size()), Graph::kMaxSeries);
    for (int v = 1; v <= series; ++v) {
        g.SetVariablelistData(v, seriesNames[v - 1]);
        g.SetNameVariable(v, seriesNames[v - 1]);
        g.SerieRefIndexText(v) = seriesNames[v - 1];
        g.SerieInfoIndex(v) = 3;
    }
    for (int f = 1; f <= rows; ++f) {
        g.SetFilelistData(f - 1, rowNames[f - 1]);
        for (int v = 1; v <= series; ++v) {
            // The table may be ragged or shorter than the name lists; a missing cell counts as 0.
            const double x = f - 1 < static_cast<int>(values.size()) && v - 1 < static_cast<int>(values[f - 1].size())
                                 ? values[f - 1][v - 1]
                                 : 0.0;
            g.SetVariableValue(v, f - 1, GeneralText(x, '.', kSingleDigits));
        }
        g.FileRefIndex(f) = static_cast<std::int16_t>(f);
        g.FileInfoIndex(f) = 2;
    }
    g.SerieCount = static_cast<std::int16_t>(series);
    g.FileCount = static_cast<std::int16_t>(rows);
}

}  // namespace kd7
