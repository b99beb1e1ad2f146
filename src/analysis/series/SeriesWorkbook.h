#pragma once
// The series workbook's cell map: the rows of the sheet "Input data" (label,
// target in the project, unit) that the template writer fills and the
// series run reads back one variant column at a time, and the cells of one
// variant's results on the output sheets "Output Day", "Output Night" and
// "Output Total". No file here: the cells go through platform/XlsxReader and
// platform/XlsxEditor in SeriesRun.
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace kd7 {

struct KD7module;
class TextTable;
class ResultatClass;
class Primärenergi;
struct ResultUnits;

inline constexpr const char* kSeriesInputSheet = "Input data";
// Output kind 1 day part, 2 night part, 3 whole day.
const char* SeriesOutputSheet(int kind);

// Column letters to number, every letter counted ("A" 1, "AB" 28, "ABC"
// 731); 0 for a text that is empty or holds anything but letters.
int ColNr(const std::string& letters);
// Column number to letters (26 "Z", 27 "AA", 702 "ZZ").
std::string ColText(int column);

// One cell of a sheet, rows and columns from 1.
struct SeriesCell {
    int row = 1, column = 1;
    std::variant<std::monostate, std::string, double> value;  // monostate: cleared
    std::optional<CellStyle> style;  // given to the cell; without, its own stays
};

// The template's columns A, B and C of rows 1..125 for the project as it
// stands, with the inputs of user-day type `userDay`.
std::vector<SeriesCell> SeriesTemplateCells(const KD7module& p, const TextTable& texts, int userDay);

// What the template writes in row 124 of a variant column: no heat file named.
inline constexpr const char* kSeriesHeatFilePlaceholder = "FILE";

// How the reading of one variant column went.
struct VariantReading {
    int rowsRead = 0;      // rows 3.. applied before the reading ended
    int stoppedAt = 0;     // the row whose cell could not be taken (0: none)
    std::string heatFile;  // the path of row 124 (empty when not reached)
};

// One column of the input sheet, its cells looked up by row (rows 1..124),
// gathered once for a whole range (SeriesColumnsOf) rather than searched
// for in the sheet at every row of every reading. Refers to the reader's
// cells: the reader outlives it.
struct SeriesColumn {
    static constexpr int kRows = 124;
    int column = 0;
    const XlsxSheetCells* sheet = nullptr;      // the whole input sheet
    std::array<const XlsxValue*, kRows + 1> rows{};  // null: not stored
    const XlsxValue& operator[](int row) const;
};
// The columns `columns` of the input sheet, in one pass over its cells.
std::vector<SeriesColumn> SeriesColumnsOf(const XlsxReader& book, const std::vector<int>& columns);

// The input rows' targets in one project for one user-day type, made once
// for a variant's reset, check and reading together (or for a whole run, of
// the base the run never changes). The targets are addresses in the
// project: a table is made again once the project is assigned anew.
class SeriesRows {
public:
    SeriesRows(KD7module& p, int userDay);
    SeriesRows(const SeriesRows&) = delete;
    SeriesRows& operator=(const SeriesRows&) = delete;
    ~SeriesRows();

    struct Impl;  // the table, for SeriesWorkbook's own functions
    const Impl& table() const { return *d_; }

private:
    std::unique_ptr<Impl> d_;
};

// Reads variant column `column` of the input sheet into `p` (a copy of the
// project): rows 3..124 in order, each converted to its target's type, an
// empty cell 0 or an empty text; a cell that cannot be converted ends the
// reading there (the rows before it stay applied). After row 108 the project
// has one room type, which takes rows 109..123.
// `rows` is the table of `p`.
VariantReading ReadSeriesVariant(KD7module& p, const SeriesRows& rows, const SeriesColumn& column, int userDay);

// Puts back into `p` from `base` all that ReadSeriesVariant may write: each
// row's target (the number of room types among them) and the room types'
// summing factors. A copy
// of `base` that only a reading changed is `base` again, at the cost of a
// hundred values rather than of the slices they lie in.
// Through the tables of `p` and of `base`.
void ResetSeriesVariant(KD7module& p, const SeriesRows& rows, const KD7module& base, const SeriesRows& baseRows,
                        int userDay);

// Why variant column `column` cannot be calculated, in the program's
// language (the column's letter, the row and its label, the cell as it
// stands): a number that is not finite or beyond a number's range, or one
// outside its quantity's bounds (areas, volumes, leakage and loads not
// negative, U-values 0..10, per cent 0..100, solar factors 0..1). Only the
// rows the reading takes are checked: it ends at a cell that is no number.
// Nothing for a column without input. `p` only lends the rows' targets.
// `rows` is a table of `p` (or of any project: only the rows' kinds are read).
std::optional<std::string> SeriesVariantFault(const KD7module& p, const SeriesRows& rows, const SeriesColumn& column,
                                              int userDay, const TextTable& texts);

// What the output sheets take of one calculated variant, in the result
// model's units (W/m², Wh/m² of the variant's floor area).
struct SeriesFigures {
    // (result row 0..15, kind 1..6): 1..3 maximum power day, night, whole
    // day; 4..6 energy day, night, whole day (stored result set 1).
    std::array<std::array<float, 7>, 16> values{};
    std::array<std::string, 16> rowNames;  // captions of the result rows
    // Produced heat (E2) and the fuel bought for it (E3) summed over the
    // units, kWh a year: 0 all uses, 1 radiators, 2 ventilation, 3 hot water.
    std::array<float, 4> E2{}, E3{};
    float floorArea = 0;
};
SeriesFigures SeriesFiguresOf(const ResultatClass& year, const Primärenergi& supply, float floorArea,
                              const TextTable& texts);

// The cells of output kind `kind` for the variant of column `column`:
// rows 1..55 of the column (cleared first, row 1 the variant's name),
// column A's labels, row 3 a note under the powers' head that a total's
// largest power is no sum of its parts'. The powers and energies show two
// decimals, a total that is its parts added shown with them at up to two
// more, as many as the parts need to add up to it as shown; the powers'
// heat total, heat recovery, electricity total and cooling total are bold,
// as is the energies' head. The heat production (rows 40..50: produced heat, then
// the fuel bought for it, kWh a year, whole kWh by the same rule) only on
// the whole day's sheet (kind 3).
std::vector<SeriesCell> SeriesOutputCells(const SeriesFigures& f, int kind, int column, const TextTable& texts,
                                          const ResultUnits& units, const std::string& name = {});

// Output sheet `kind` made ready to print once its variants are set (the
// last one's figures and column give its row names): the names' column as
// wide as the longest, the sheet one page wide on A4.
void FinishSeriesOutputSheet(XlsxEditor& e, int kind, const SeriesFigures& last, int column, const TextTable& texts,
                             const ResultUnits& units);

// A variant's name: row 1 of its column of the input sheet (a text, or a
// number as text), else the column's letter.
std::string SeriesVariantName(const XlsxReader& book, int column);

}  // namespace kd7
