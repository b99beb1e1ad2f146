#pragma once
// One chart definition of the report-diagram designer and the report
// generator (`Graph`): which report variables are drawn as series, which
// result files form the rows, their labels and colours, the value-axis
// scales, the category labels, the font, the plot layout and the chart size.
// It knows no chart control: the chart data and the drawing plan are built
// from it in ChartData.h, the Qt drawing lives in results/gui.
//
// Series and rows are numbered from 1; their tables hold entries 0..65, so
// at most 65 series and 65 rows. The four-value arrays are numbered 1..4.
// Layout values (`Scales`, `Size`) are in twips, as the designer keeps them.
//
// Filing: Save writes named fields, one a line, in the chart-file format of
// FileReader.h; load reads them back through a reader that holds the file.
// A file whose counts are out of bounds, whose numbers do not fit their
// fields, or whose lines are cut short is refused and the definition stays
// as it was.
#include "base/BoundedArray.h"
#include "base/Texts.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class FieldFile;
class FileReader;

// What went wrong reading a chart file: the key of the offending line.
struct ChartFileProblem {
    enum class Kind { BadCount, BadNumber, CutLine } kind;
    std::string key;
};

// The problem in the user's words, with the file name after it.
std::string ChartFileProblemText(const ChartFileProblem& p, std::string_view fileName, const Texts& texts = {});

// One cell of the chart data: a text, a number or nothing.
struct ChartCell {
    enum class Kind { Empty, Text, Number } kind = Kind::Empty;
    std::string text;
    double number = 0;
    static ChartCell Of(std::string t) { return {Kind::Text, std::move(t), 0}; }
    static ChartCell Of(double v) { return {Kind::Number, {}, v}; }
    bool operator==(const ChartCell&) const = default;
};

class Graph {
public:
    static constexpr int kMaxSeries = 65;  // series and rows 1..65
    static constexpr int kMaxListEntry = 99;
    // The designer's chart types, index = GraphType.
    static constexpr int kChartTypes = 12;
    static constexpr int kDefaultGraphType = 9;  // "2D Combination"

    Graph();

    // Public fields, read and written by the designer.
    std::string LegendName;        // legend style; empty = no legend
    std::int16_t Stacking = 0;
    std::int32_t GraphType = kDefaultGraphType;  // not filed
    std::int16_t VariableCount = 0;               // highest entry set in VariableList
    std::int16_t FileListCount = 0;
    std::int16_t FileParameterCount = 0;
    std::int16_t SerieLegent = 0;  // filed only
    std::int16_t SeriePresent = 1;
    std::int16_t SerieCount = 4;
    std::int16_t FilePresent = 0;
    std::int16_t FileCount = 0;
    std::int16_t UsePrimAxis = 0;
    std::int16_t UseSecAxis = 0;
    std::int16_t UseCatAxis = 0;  // filed and shown only
    std::int16_t CatAxLabAuto = 0;
    std::int16_t CatAxLabOrient = 0;  // 0 Down, 1 Horizontal, 2 Up, 3 Vertical
    std::int16_t ScaleAuto = 1;       // plot laid out by the chart (non-zero) or by Scales

    // Tables filled before drawing (not filed).
    FixedArray<std::string, Dim<0, 99>> VariableList;
    FixedArray<std::string, Dim<0, 100>> NameVariable;
    // Value texts of report variable v for result file f; rows 1..7 of a
    // file are its identification texts (mission number, project, customer,
    // customer reference, our reference, description, date).
    FixedArray<std::string, Dim<-10, 100>, Dim<0, 100>> VariableValue;
    FixedArray<std::string, Dim<0, 99>> FileList;  // entry k-1 is file k of a row
    FixedArray<std::string, Dim<0, 99>> FileParameter;
    FixedArray<std::string, Dim<0, 100>, Dim<0, 100>> FileData;

    // Per series (entry i for series i).
    FixedArray<std::int16_t, Dim<0, 65>> SerieRefIndex;        // position in VariableList, 0 none
    FixedArray<std::string, Dim<0, 65>> SerieRefIndexText;     // the variable's name; it decides
    FixedArray<std::int16_t, Dim<0, 65>> SerieInfoIndex;       // 1 none, 2 own text, 3 display name
    FixedArray<std::string, Dim<0, 65>> SerieInfoText;
    FixedArray<std::int16_t, Dim<0, 65>> SerieFillColorAuto;   // designer shows the chart's own colour
    FixedArray<std::int32_t, Dim<0, 65>> SerieFillColor;       // red + 256 green + 65536 blue
    // Per row.
    FixedArray<std::int16_t, Dim<0, 65>> FileRefIndex;  // file k: FileList(k-1), VariableValue(., k-1)
    FixedArray<std::string, Dim<0, 65>> FileRefText;    // stored only
    FixedArray<std::int16_t, Dim<0, 65>> FileInfoIndex;  // row-label choice 1..9
    FixedArray<std::string, Dim<0, 65>> FileInfoText;    // stored only
    FixedArray<std::string, Dim<0, 65>> FileInfoData;    // own row label (choice 1)

    // Axes (1 Maximum, 2 Minimum, 3 MajorDivision, 4 MinorDivision), font, layout.
    FixedArray<std::int16_t, Dim<1, 4>> PrimAxisAuto, SecAxisAuto, CatAxisAuto;
    FixedArray<float, Dim<1, 4>> PrimAxisValue, SecAxisValue, CatAxisValue;
    std::string FontName;
    float FontSize = 0;
    std::int32_t FontEffect = 0;  // 0x100 strike-through, 0x200 underline; not drawn
    std::int32_t FontExtra = 0;
    std::int32_t FontStyle = 0;   // 0x1 bold, 0x2 italic
    FixedArray<float, Dim<1, 4>> Scales;  // plot rectangle: min x, min y, max x, max y
    FixedArray<float, Dim<1, 4>> Size;    // chart left, top, width, height

    // The chart data of the last SetData (ChartData.cpp): rows 0..FileCount,
    // columns 0..SerieCount; row 0 the series labels, column 0 the row labels.
    DynArray<ChartCell, 2> DataMatrix;

    // Table entries 0..99; the count is raised to i, never lowered.
    void SetVariablelistData(int i, std::string name);
    void SetFilelistData(int i, std::string name);
    void SetFileParameterData(int i, std::string text);
    void SetNameVariable(int i, std::string name) { NameVariable(i) = std::move(name); }
    void SetVariableValue(double v, double f, std::string value);
    const std::string& GetVariableValue(double v, double f) const;
    void SetFileData(int i, int j, std::string text) { FileData(i, j) = std::move(text); }

    // Index checks: 0 or less, 65 or more becomes SeriePresent (FilePresent)
    // when that lies in 1..64, else 1. The caller's variable is corrected.
    int ChckSerieIndex(int& index) const;
    int ChckFileIndex(int& index) const;
    // SerieRefText goes through ChckSerieIndex, the other indexed
    // properties through ChckFileIndex (so index 0 reads FilePresent's entry).
    std::string& SerieRefText(int index) { return SerieRefIndexText(ChckSerieIndex(index)); }
    std::int16_t& SerieRefIndexAt(int index) { return SerieRefIndex(ChckFileIndex(index)); }

    void SetSize(double left, double top, double width, double height);
    void SetScale(double x1, double y1, double x2, double y2);
    // An empty name keeps FontName; a missing value keeps its field.
    void StoreFont(std::string_view name, std::optional<double> size = {}, std::optional<std::int32_t> effect = {},
                   std::optional<std::int32_t> extra = {}, std::optional<std::int32_t> style = {});

    // Writes the fields; texts lose separators and line breaks (see source).
    void Save(FieldFile& out, std::string_view sep, char decimalSign = '.') const;
    // Reads the fields the file holds; a problem leaves the definition
    // unchanged. The chart type and the variable and file tables stay.
    std::optional<ChartFileProblem> load(std::string_view sep, FileReader& reader);

    // Chart data (ChartData.cpp).
    void SetData();
    const ChartCell& Datatograph(int i, int j) const { return DataMatrix(i, j); }

    bool operator==(const Graph&) const = default;
};

}  // namespace kd7
