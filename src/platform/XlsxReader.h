#pragma once
// Reads the cells of a spreadsheet workbook (.xlsx): the sheets by name,
// numbers, shared and inline strings, and formula results as stored. No
// styles, no formulas evaluated. A file that is no workbook is refused with
// a FileError (the file itself is never changed).
#include "platform/BinaryIO.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace kd7 {

// Empty, text or number.
using XlsxValue = std::variant<std::monostate, std::string, double>;
// A sheet's stored cells by (row, column) from 1.
using XlsxSheetCells = std::map<std::pair<int, int>, XlsxValue>;

class XlsxReader {
public:
    // Throws FileError for a file that cannot be read or is no workbook.
    static XlsxReader Open(const std::filesystem::path& file);
    static XlsxReader FromBytes(const Bytes& bytes);
    // Sheets read elsewhere (XlsxEditor::Read), in the workbook's order.
    static XlsxReader OfSheets(std::vector<std::string> names, std::map<std::string, XlsxSheetCells> sheets);

    const std::vector<std::string>& SheetNames() const { return names_; }
    // A cell by its address ("B1") or by row and column from 1; empty when
    // the sheet or the cell is not there.
    XlsxValue Cell(const std::string& sheet, const std::string& address) const;
    XlsxValue Cell(const std::string& sheet, int row, int column) const;
    // The first sheet's cell.
    XlsxValue Cell(int row, int column) const;
    // Every stored cell of a sheet by (row, column) from 1; empty for no such sheet.
    const XlsxSheetCells& Cells(const std::string& sheet) const;

    // "B1" as (1, 2); (0, 0) for no address.
    static std::pair<int, int> Address(std::string_view address);

private:
    std::vector<std::string> names_;
    std::map<std::string, XlsxSheetCells> sheets_;
};

}  // namespace kd7
