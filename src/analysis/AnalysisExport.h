#pragma once
// The measures analysis handed on: the exporter's tables (the steps in
// profitability order and in measure-number order, energy and cost
// versions), the four-sheet workbook over them, and the tagged text file
// of the outside total-method tool. Tables hold every position of the
// analysis (255 measures), not a fixed 25 or 99.
#include "base/Texts.h"
#include "model/analysis/TotalAnalysClass.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

inline constexpr int kExportColumns = 22;  // 0..21; column 0 is never filled

struct AnalysisExportRow {
    std::string number, name;                     // columns 1 and 2
    std::array<float, kExportColumns> energy{};   // columns 3..21, energy version
    std::array<float, kExportColumns> cost{};     // columns 3..21, cost version
    // A column whose figure the analysis left unset (no other fuel or
    // several, a rate without investment, a measure that may not be
    // calculated): both versions show kExportNoFigure there.
    std::array<bool, kExportColumns> unset{};
};
inline constexpr const char* kExportNoFigure = "–";

struct AnalysisExportTables {
    // Headings: [0] the energy version ("[kWh]"), [1] the cost version ("[kr]").
    std::array<std::array<std::string, kExportColumns>, 2> H;
    int R = 0;  // highest position that carries a measure
    // rows[0] profitability order, rows[1] measure-number order; row 0 empty.
    std::array<std::vector<AnalysisExportRow>, 2> rows;
};

// Headings in the language of `texts` (Swedish without one).
AnalysisExportTables ExportTablesOf(const TotalAnalysClass& a, const Texts& texts = {});

// The sheets "Lönsamhetsordning", "Orginalordning", "Kostnad lönsam.ord" and
// "Kostnad org.ord": headings in row 3, table row r in sheet row r + 4, one
// decimal in E3:Z99. Throws FileError when it cannot be written; an old
// file stays.
// The sheets are named in the language of `texts` (as above without one).
void WriteAnalysisWorkbook(const AnalysisExportTables& t, const std::filesystem::path& file, const Texts& texts = {});
inline constexpr const char* kWorkbookSheets[4] = {"Lönsamhetsordning", "Orginalordning", "Kostnad lönsam.ord",
                                                   "Kostnad org.ord"};

// The tool's file name in the per-user data folder.
inline constexpr const char* kBelokFileName = "KD7_to_belok.txt";
// A number as the tool reads it: up to seven significant digits, a decimal
// comma, exponent form ("1E-05") where the plain form cannot show it.
std::string BelokNumber(float v);
// A measure name in the tool's notation: each blank "&-&"; "<" and ">" as
// "(" and ")", which would otherwise open or close a tag.
std::string BelokName(const std::string& name);
// The file's text (UTF-8); `reportPath` is the template's report file. The
// column of the building before the measures is named in the language of
// `texts` ("Utan&-&åtgärder" without one), and so is the diagram; the
// measures keep their names.
std::string BelokText(const TotalAnalysClass& a, const std::string& reportPath, const Texts& texts = {});
// Writes the file into `folder` in Windows-1252, atomically; throws
// FileError when the folder cannot be written.
std::filesystem::path WriteBelokFile(const TotalAnalysClass& a, const std::filesystem::path& folder,
                                     const std::string& reportPath, const Texts& texts = {});
inline constexpr const char* kDefaultBelokReport = "C:\\Users\\Public\\Documents\\x-report";

}  // namespace kd7
