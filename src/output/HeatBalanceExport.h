#pragma once
// The heat-balance windows' spreadsheet export: the table as the window
// shows it, the value columns from C on and the labels in column B, the
// headings in row 1 and the rows from row 2 in display order. Value texts
// go in as numbers with the format "0.00", a "–" and the labels as text.
#include "output/ResultExport.h"
#include "results/balance/HeatBalance.h"

#include <filesystem>
#include <vector>

namespace kd7 {

// `withUnit` puts the unit text in the column after the values (the
// monthly table); the year table leaves it out.
std::vector<SheetCell> HeatBalanceCells(const HeatBalanceTable& table, bool withUnit, char decimalSign = '.');

// Writes the cells atomically; throws FileError when it cannot (an old file stays).
void ExportHeatBalance(const std::filesystem::path& file, const HeatBalanceTable& table, bool withUnit,
                       char decimalSign = '.');

}  // namespace kd7
