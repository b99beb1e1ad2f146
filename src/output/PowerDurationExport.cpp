/*
 * Builds the duration table as a flat list of cells, each carrying its own row and column counted
 * from 1, and passes that list to WriteWorkbook. The layout step itself touches no file.
 */
#include "output/PowerDurationExport.h"

namespace kd7 {

std::vector<SheetCell> PowerDurationCells(const std::vector<PowerDurationRow>& rows, const PowerDurationExportTexts& t) {
    std::vector<SheetCell> cells;
    auto text = [&cells](int r, int c, const std::string& s) { cells.push_back({r, c, s, false, false}); };
    auto number = [&cells](int r, int c, double v) { cells.push_back({r, c, v, false, false}); };
    text(1, 1, t.typeOfPower);
    for (int i = 0; i < 3; ++i) {
        // Label and choice alternate along row 2: i = 1 puts its label in column 3 and its choice
        // in column 4.
        text(2, 2 * i + 1, t.labels[static_cast<std::size_t>(i)]);
        text(2, 2 * i + 2, t.choices[static_cast<std::size_t>(i)]);
    }
    text(5, 1, t.heads[0]);
    text(5, 2, t.heads[1]);
    for (int k = 0; k < 3; ++k) text(5, 3 + k, t.parts[static_cast<std::size_t>(k)]);
    text(5, 6, t.heads[2]);
    text(5, 7, t.heads[3]);
    text(6, 1, t.timeUnit);
    text(6, 2, t.timeUnit);
    // The three components and the total share one power unit.
    for (int c = 3; c <= 6; ++c) text(6, c, t.unit);
    text(6, 7, "°C");
    // With no rows the sheet ends at the units in row 6.
    int r = 7;
    for (const PowerDurationRow& row : rows) {
        number(r, 1, row.cumulativeHours);
        number(r, 2, row.hours);
        for (int k = 0; k < 3; ++k) number(r, 3 + k, row.parts[static_cast<std::size_t>(k)]);
        number(r, 6, row.total);
        number(r, 7, row.temperature);
        ++r;
    }
    return cells;
}

void ExportPowerDuration(const std::filesystem::path& file, const std::vector<PowerDurationRow>& rows,
                         const PowerDurationExportTexts& t) {
    WriteWorkbook(file, PowerDurationCells(rows, t));
}

}  // namespace kd7
