/*
 * Turns the table of a heat-balance window into sheet cells, with figures as numbers and
 * everything else as text, and writes them as a workbook. Columns and rows are offset so that
 * column A stays empty.
 */
#include "output/HeatBalanceExport.h"

#include <charconv>
#include <optional>
#include <string>

namespace kd7 {

namespace {

// The number a shown value text stands for; none for "–" or any other text.
std::optional<double> ShownNumber(std::string text, char sign) {
    // from_chars accepts only a point as decimal sign, so the window's own sign is replaced in
    // this copy first.
    for (char& c : text)
        if (c == sign) c = '.';
    double v = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, v);
    // The whole text must be a number; "12 kWh" stops early and stays text.
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return v;
}

}  // namespace

std::vector<SheetCell> HeatBalanceCells(const HeatBalanceTable& t, bool withUnit, char sign) {
    std::vector<SheetCell> cells;
    for (std::size_t c = 0; c < t.headings.size(); ++c)
        cells.push_back({1, static_cast<int>(c) + 3, t.headings[c], false, false});
    for (std::size_t r = 0; r < t.rows.size(); ++r) {
        const HeatBalanceRow& row = t.rows[r];
        const int sheetRow = static_cast<int>(r) + 2;
        cells.push_back({sheetRow, 2, row.label, false, false});
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            const int column = static_cast<int>(c) + 3;
            if (const auto v = ShownNumber(row.cells[c], sign)) cells.push_back({sheetRow, column, *v, false, true});
            else cells.push_back({sheetRow, column, row.cells[c], false, false});
        }
        // The unit follows the row's last value: with 13 values in columns 3..15 it goes into
        // column 16.
        if (withUnit) cells.push_back({sheetRow, static_cast<int>(row.cells.size()) + 3, t.unit, false, false});
    }
    return cells;
}

void ExportHeatBalance(const std::filesystem::path& file, const HeatBalanceTable& table, bool withUnit, char sign) {
    WriteWorkbook(file, HeatBalanceCells(table, withUnit, sign));
}

}  // namespace kd7
