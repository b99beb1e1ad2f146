#pragma once
// Writing and strict reading of chart-file fields, shared by the chart
// definition and the legend styles. Writing: key, separator, values joined
// by the separator; whole numbers in plain decimal, 32-bit floats with at
// most 7 significant digits. Reading: a line that is there but has fewer
// fields than written is a cut line, a number that does not fit its field
// a bad number; the first problem is kept and the caller drops what it read.
// A missing line gives the reader's default (empty, 0, kept or the font
// defaults), so older or partial files still load.
#include "results/charts/ChartDefinition.h"
#include "results/charts/FileReader.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

class FieldFile;

// A text value as it can be filed: the separator and line breaks would
// split the field or the line, so each becomes a blank.
std::string FiledText(std::string_view text, std::string_view sep);
std::string FiledNumber(double value);
std::string FiledSingle(float value, char decimalSign);
// key sep v1 sep v2 ...
void WriteChartLine(FieldFile& out, std::string_view sep, std::string_view key,
                    std::initializer_list<std::string> values);

class ChartFieldReader {
public:
    ChartFieldReader(FileReader& reader, std::string_view sep) : r_(reader), sep_(sep) {}

    bool Has(std::string_view key) { return r_.FieldCount(key, sep_) > 0; }
    // A plain field as text; "" when missing.
    std::string Text(std::string_view key);
    // A plain whole-number field in lo..hi (rounded half to even); 0 when
    // missing or not a number. `count` marks a count of the file's tables.
    std::int32_t Whole(std::string_view key, std::int32_t lo, std::int32_t hi, bool count = false);
    // number and text of name(index); both kept when missing.
    void Index(std::string_view name, int index, std::int16_t& number, std::string& text);
    // Four numbers of name(index); kept when missing.
    template <typename T>
    void Scale(std::string_view name, int index, FixedArray<T, Dim<1, 4>>& v);
    // Font line: name, size, a, b, c; "Arial", 10, 0, 0, 0 when missing.
    void Font(std::string_view key, std::string& name, float& size, std::int32_t& a, std::int32_t& b, std::int32_t& c);

    const std::optional<ChartFileProblem>& problem() const { return problem_; }

private:
    bool Fields(std::string_view key, int needed);  // false when missing; notes a cut line
    std::int32_t WholeOf(double v, std::int32_t lo, std::int32_t hi, std::string_view key,
                         ChartFileProblem::Kind kind);
    float SingleOf(double v, std::string_view key);
    void Note(ChartFileProblem::Kind kind, std::string_view key);

    FileReader& r_;
    std::string sep_;
    std::optional<ChartFileProblem> problem_;
};

}  // namespace kd7
