#include "platform/WordedError.h"
#include "platform/XlsxWorkbook.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/OfficeLibraries.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <algorithm>
#include <random>
#include <system_error>
#include <variant>
#include <vector>

namespace kd7 {

struct XlsxWorkbook::Cell {
    int row, column;
    std::variant<std::string, double> value;
    Style style;
};

struct XlsxWorkbook::Data {
    struct Sheet {
        std::vector<Cell> cells;
        std::vector<std::pair<int, double>> widths;
        std::vector<std::pair<int, Style>> rows;
        std::string sheetName;
    };
    std::vector<Sheet> sheets = std::vector<Sheet>(1);
    Sheet& current() { return sheets.back(); }
};

XlsxWorkbook::XlsxWorkbook() : data_(std::make_unique<Data>()) {}
XlsxWorkbook::~XlsxWorkbook() = default;

// Every text goes in as well-formed UTF-8: one malformed byte (a name from
// the file system) would make the whole workbook unreadable.
void XlsxWorkbook::SheetName(std::string name) { data_->current().sheetName = ValidUtf8(name); }

void XlsxWorkbook::AddSheet(std::string name) {
    data_->sheets.emplace_back();
    data_->current().sheetName = ValidUtf8(name);
}

void XlsxWorkbook::Text(int row, int column, const std::string& text, Style style) {
    data_->current().cells.push_back({row, column, ValidUtf8(text), style});
}

void XlsxWorkbook::Number(int row, int column, double value, Style style) {
    data_->current().cells.push_back({row, column, value, style});
}

void XlsxWorkbook::ColumnWidth(int column, double width) { data_->current().widths.emplace_back(column, width); }

void XlsxWorkbook::RowStyle(int row, Style style) { data_->current().rows.emplace_back(row, style); }

namespace {

std::filesystem::path TemporaryWorkbook(const std::filesystem::path& folder) {
    std::random_device rd;
    char name[64];
    std::snprintf(name, sizeof name, "kd7-workbook-%08x%08x.xlsx", rd(), rd());
    return folder / name;
}

// The temporary folder the workbook and the library's own files are made in.
std::filesystem::path TemporaryFolder() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : folder;
}

// Why a folder refused a new file, as the file layer tells it.
FileFault FaultOf(int cause) {
    switch (cause) {
        case EACCES:
        case EPERM:
        case EROFS: return FileFault::NoPermission;
        case ENOENT:
        case ENOTDIR: return FileFault::Missing;
        default: return FileFault::Other;
    }
}

// The spreadsheet's default column width, in characters.
constexpr double kDefaultWidth = 8.43;
// What a portrait A4 page holds between its default margins, in characters
// of the default font: wider sheets print turned.
constexpr double kPortraitWidth = 90;
// A column is not widened past this for one long text.
constexpr double kWidestColumn = 60;
// "2027-01-03 16:49" and a margin.
constexpr double kDateTimeWidth = 17;

// Characters of a UTF-8 text (code points).
std::size_t Characters(const std::string& text) {
    std::size_t n = 0;
    for (const unsigned char ch : text) n += (ch & 0xC0) != 0x80;
    return n;
}

// Removes the library's temporary file however the save ends.
struct RemoveOnExit {
    std::filesystem::path path;
    ~RemoveOnExit() {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

}  // namespace

void XlsxWorkbook::Save(const std::filesystem::path& file) const {
    // The library writes the whole file when it closes the workbook; that goes
    // to a temporary file first, so a failure never leaves half a workbook.
    const std::filesystem::path folder = TemporaryFolder();
    const RemoveOnExit tmp{TemporaryWorkbook(folder)};
    // The library tells its own faults on the standard error too ("[ERROR]…",
    // "workbook_close(): …"), as notices of its own; the program tells the
    // user in its words below.
    // The library's own temporary files go in the same folder, so a refusal
    // has one folder to name.
    std::string tmpdir = folder.string();
    lxw_workbook_options options{};
    options.tmpdir = tmpdir.data();
    lxw_workbook* wb = WorkbookLibrary().workbook_new_opt(tmp.path.string().c_str(), &options);
    if (!wb) throw WordedFileError(11249, "The workbook cannot be created: %1", {tmp.path.string()});
    lxw_format* bold = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_bold(bold);
    lxw_format* twoDecimals = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_num_format(twoDecimals, "0.00");
    lxw_format* integer = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_num_format(integer, "0");
    lxw_format* oneDecimal = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_num_format(oneDecimal, "0.0");
    lxw_format* threeDecimals = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_num_format(threeDecimals, "0.000");
    lxw_format* fourDecimals = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_num_format(fourDecimals, "0.0000");
    lxw_format* dateTime = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_num_format(dateTime, "yyyy-mm-dd hh:mm");
    lxw_format* wrapped = WorkbookLibrary().workbook_add_format(wb);
    WorkbookLibrary().format_set_text_wrap(wrapped);
    WorkbookLibrary().format_set_align(wrapped, LXW_ALIGN_VERTICAL_BOTTOM);
    auto formatOf = [&](Style style) -> lxw_format* {
        switch (style) {
            case Style::Bold: return bold;
            case Style::TwoDecimals: return twoDecimals;
            case Style::Integer: return integer;
            case Style::OneDecimal: return oneDecimal;
            case Style::ThreeDecimals: return threeDecimals;
            case Style::FourDecimals: return fourDecimals;
            case Style::Wrapped: return wrapped;
            case Style::DateTime: return dateTime;
            case Style::Plain: break;
        }
        return nullptr;
    };
    for (const Data::Sheet& sheet : data_->sheets) {
    lxw_worksheet* ws = WorkbookLibrary().workbook_add_worksheet(wb, sheet.sheetName.empty() ? nullptr : sheet.sheetName.c_str());
    if (!ws) {
        WorkbookLibrary().lxw_workbook_free(wb);
        throw WordedFileError(11250, "The workbook's sheet cannot be named %1", {sheet.sheetName});
    }
    for (const Cell& c : sheet.cells) {
        if (c.row < 1 || c.column < 1) continue;
        const auto r = static_cast<lxw_row_t>(c.row - 1);
        const auto col = static_cast<lxw_col_t>(c.column - 1);
        lxw_format* f = formatOf(c.style);
        if (const auto* s = std::get_if<std::string>(&c.value)) {
            if (s->empty()) WorkbookLibrary().worksheet_write_blank(ws, r, col, f);
            else WorkbookLibrary().worksheet_write_string(ws, r, col, s->c_str(), f);
        } else {
            WorkbookLibrary().worksheet_write_number(ws, r, col, std::get<double>(c.value), f);
        }
    }
    for (const auto& [row, style] : sheet.rows)
        if (row >= 1) WorkbookLibrary().worksheet_set_row(ws, static_cast<lxw_row_t>(row - 1), LXW_DEF_ROW_HEIGHT, formatOf(style));
    // The widths the writer set (the last of a column counts), then what a
    // text needs whose right neighbour would cut it.
    std::map<int, double> widths;
    for (const auto& [column, width] : sheet.widths)
        if (column >= 1) widths[column] = width;
    std::set<std::pair<int, int>> filled;
    int lastRow = 0, lastColumn = 0;
    for (const Cell& c : sheet.cells) {
        if (c.row < 1 || c.column < 1) continue;
        const auto* s = std::get_if<std::string>(&c.value);
        if (s && s->empty()) continue;
        filled.insert({c.row, c.column});
        lastRow = std::max(lastRow, c.row);
        lastColumn = std::max(lastColumn, c.column);
    }
    // A text of the last column would run out of the print area.
    for (const Cell& c : sheet.cells) {
        const auto* s = std::get_if<std::string>(&c.value);
        if (!s || s->empty() || c.style == Style::Wrapped || c.row < 1 || c.column < 1) continue;
        if (c.column != lastColumn && !filled.count({c.row, c.column + 1})) continue;
        const double needed = std::min(kWidestColumn, 1.1 * static_cast<double>(Characters(*s)) + 1);
        const auto set = widths.find(c.column);
        if (needed > (set == widths.end() ? kDefaultWidth : set->second)) widths[c.column] = needed;
    }
    // A date and time too wide for its column would show as "#####".
    for (const Cell& c : sheet.cells) {
        if (c.style != Style::DateTime || c.column < 1 || !std::holds_alternative<double>(c.value)) continue;
        const auto set = widths.find(c.column);
        if (kDateTimeWidth > (set == widths.end() ? kDefaultWidth : set->second)) widths[c.column] = kDateTimeWidth;
    }
    for (const auto& [column, width] : widths)
        WorkbookLibrary().worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1),
                                               width, nullptr);
    if (lastRow > 0) {
        double wide = 0;
        for (int column = 1; column <= lastColumn; ++column) {
            const auto w = widths.find(column);
            wide += w == widths.end() ? kDefaultWidth : w->second;
        }
        WorkbookLibrary().worksheet_set_paper(ws, 9);  // A4
        if (wide > kPortraitWidth) WorkbookLibrary().worksheet_set_landscape(ws);
        WorkbookLibrary().worksheet_fit_to_pages(ws, 1, 0);
        WorkbookLibrary().worksheet_print_area(ws, 0, 0, static_cast<lxw_row_t>(lastRow - 1),
                                               static_cast<lxw_col_t>(lastColumn - 1));
    }
    }
    errno = 0;
    const lxw_error err = WorkbookLibrary().workbook_close(wb);
    const int cause = errno;
    if (err != LXW_NO_ERROR) {
        // The library works in the temporary folder: a full one is named as the cause.
        if (cause == ENOSPC || cause == EDQUOT)
            throw WordedFileError(19365, "The workbook cannot be written: no space is left in the temporary folder %1",
                                  {folder.string()}, FileFault::NoSpace);
        // The library could not make its file there: the folder is named,
        // not the library's guess at the reason.
        if (err == LXW_ERROR_CREATING_XLSX_FILE || err == LXW_ERROR_CREATING_TMPFILE)
            throw WordedFileError(19975, "no file can be made in the temporary folder %1",
                                  {folder.string()}, FaultOf(cause));
        // A failed file operation by the system's reason, not the library's code name.
        const std::string reason = err == LXW_ERROR_ZIP_FILE_OPERATION && cause != 0 ? std::strerror(cause)
                                                                                     : WorkbookLibrary().lxw_strerror(err);
        throw WordedFileError(11251, "The workbook cannot be written: %1", {reason});
    }
    WriteFileAtomic(file, ReadFileBytes(tmp.path));
}

}  // namespace kd7
