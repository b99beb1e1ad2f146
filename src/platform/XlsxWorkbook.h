#pragma once
// A spreadsheet workbook (.xlsx) written without a spreadsheet program: one
// sheet, or more through `AddSheet`; texts and numbers in cells, bold, the
// number formats "0", "0.0", "0.00", "0.000" and "yyyy-mm-dd hh:mm", and
// column widths. `Save`
// writes the whole file atomically.
//
// Every sheet prints on A4: its print area is the cells it holds, fitted to
// one page's width (as many pages down as it needs), turned to landscape
// when its columns are wider than a portrait page; a column is made wide
// enough for a text that a filled cell to its right would cut.
#include <filesystem>
#include <memory>
#include <string>

namespace kd7 {

class XlsxWorkbook {
public:
    // `Wrapped`: text wrapped in its cell, at the cell's bottom, horizontally
    // as the kind of value goes. `DateTime`: a date-time number (days since
    // 1899-12-30) shown "yyyy-mm-dd hh:mm".
    enum class Style { Plain, Bold, TwoDecimals, Integer, OneDecimal, ThreeDecimals, FourDecimals, Wrapped, DateTime };

    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // Rows and columns from 1 (A1 is (1, 1)). An empty text leaves a blank cell.
    void Text(int row, int column, const std::string& text, Style style = Style::Plain);
    void Number(int row, int column, double value, Style style = Style::Plain);
    void ColumnWidth(int column, double width);
    // The format of a whole row of the current sheet (its cells without a
    // style of their own, empty ones too); the row keeps its default height.
    void RowStyle(int row, Style style);
    // The current sheet's name ("Sheet1" unless set).
    void SheetName(std::string name);
    // A further sheet after the last; the cells and widths that follow go to it.
    void AddSheet(std::string name);

    // Throws FileError when the workbook cannot be written; an old file stays.
    void Save(const std::filesystem::path& file) const;

private:
    struct Cell;
    struct Data;
    std::unique_ptr<Data> data_;
};

}  // namespace kd7
