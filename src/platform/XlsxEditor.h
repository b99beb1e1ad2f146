#pragma once
// Changes cells and sheets of an existing spreadsheet workbook (.xlsx)
// without a spreadsheet program. Only what is changed is rewritten: the
// worksheets whose cells are set, the workbook part when a sheet is renamed
// or added, the styles part when a cell is given a style; every other part
// of the package keeps its bytes. Cells are set as numbers or inline texts
// (a replaced cell keeps its style); `Save`
// writes the whole file atomically. A file that is no workbook is refused
// with a FileError when it is opened, and the file is not touched; a sheet
// is parsed when its cells are first read or set, and refused then when it
// is no XML.
#include "platform/BinaryIO.h"
#include "platform/XlsxReader.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {

class ReplacedFile;

// How a cell shows its value: a number format as a spreadsheet program
// writes it ("0.00"; empty or "General" for none), a bold font or not, and
// a text wrapped within its column (from the top) or not.
struct CellStyle {
    std::string numberFormat;
    bool bold = false;
    bool wrap = false;
    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

class XlsxEditor {
public:
    static XlsxEditor Open(const std::filesystem::path& file);
    static XlsxEditor FromBytes(const Bytes& bytes);
    XlsxEditor(XlsxEditor&&) noexcept;
    XlsxEditor& operator=(XlsxEditor&&) noexcept;
    ~XlsxEditor();

    std::vector<std::string> SheetNames() const;
    bool HasSheet(const std::string& name) const;
    // False when there is no sheet `from` or a sheet `to` already exists.
    bool RenameSheet(const std::string& from, const std::string& to);
    // A new empty sheet at the end; false when the name is taken.
    bool AddSheet(const std::string& name);
    // The name a spreadsheet program gives a sheet added without one: "Sheet"
    // and the first number above the sheets' count that no sheet has.
    std::string NextDefaultSheetName() const;

    // Rows and columns from 1. Throws FileError for a sheet that is not there.
    void SetNumber(const std::string& sheet, int row, int column, double value);
    void SetText(const std::string& sheet, int row, int column, const std::string& text);
    // The cell's value and formula go; its style stays.
    void Clear(const std::string& sheet, int row, int column);
    // The cell (made when it is not there) shows its value in `style`; the
    // rest of its present style (font name and size, fill, border,
    // alignment) stays. The number format, font and cell format it takes
    // are added to the workbook's styles part (made when the workbook has
    // none) unless an identical one is there: a style given again adds
    // nothing. Throws FileError for a sheet that is not there and for a
    // styles part that is no XML or holds no styles.
    void SetStyle(const std::string& sheet, int row, int column, const CellStyle& style);
    // The sheet prints one page wide, as many pages down as it needs; on A4
    // unless it names its paper already. Throws FileError for a sheet that
    // is not there.
    void FitToPageWidth(const std::string& sheet);
    // Column `column` (from 1) at least `width` characters wide; a wider
    // column stays as it is. Throws FileError for a sheet that is not there.
    void WidenColumn(const std::string& sheet, int column, double width);
    // Row `row` (from 1; made with its first cell when not there) `points`
    // high, whatever its cells hold. Throws FileError for a sheet that is
    // not there or a row outside a sheet.
    void SetRowHeight(const std::string& sheet, int row, double points);
    // Unpacks, parses and indexes the sheet now, so that setting its cells
    // later costs none of that; throws the FileError setting one would.
    void Prepare(const std::string& sheet);

    // The cells of the named sheets as XlsxReader reads them (with what has
    // been set since the workbook was read), from the parts this editor has
    // already unpacked and parsed; sheets not named are not read. Throws a
    // FileError where XlsxReader refuses a cell.
    XlsxReader Read(const std::vector<std::string>& sheets) const;

    Bytes ToBytes() const;
    // Throws FileError when the file cannot be written; an old file stays.
    // With `replaced`, the file the save replaced is handed back open
    // (WriteFileAtomic).
    void Save(const std::filesystem::path& file, ReplacedFile* replaced = nullptr) const;

    // The part names of the package in their order, and a part's bytes as
    // they would be saved (for checks that nothing else changed).
    std::vector<std::string> PartNames() const;
    std::string PartText(const std::string& part) const;

private:
    XlsxEditor();
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// The spreadsheet address of a column number: 1 "A", 27 "AA".
std::string ColumnLetters(int column);

}  // namespace kd7
