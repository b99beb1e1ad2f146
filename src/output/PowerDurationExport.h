#pragma once
// The duration-curve window's spreadsheet export: the chosen type of power
// and parts of the year, day and week above, the column heads and units in
// rows 5 and 6, and from row 7 one row per class from the largest power
// down (cumulative hours, the class's hours, the three components, the
// total, the outdoor temperature), numbers as numbers.
#include "output/ResultExport.h"
#include "results/balance/PowerDuration.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

struct PowerDurationExportTexts {
    std::string typeOfPower;
    std::array<std::string, 3> labels{"Part of year", "Part of day", "Part of week"};
    std::array<std::string, 3> choices;  // the chosen entries
    std::string timeUnit = "hour";
    std::string unit = "W/m²";           // the power unit chosen
    std::array<std::string, 3> parts;    // the legend texts of the components
    // The column heads of the cumulative hours, the hours, the total and the temperature.
    std::array<std::string, 4> heads{"Time Total", "Time", "Total", "Temperature"};
};

std::vector<SheetCell> PowerDurationCells(const std::vector<PowerDurationRow>& rows, const PowerDurationExportTexts& t);

// Writes the cells atomically; throws FileError when it cannot (an old file stays).
void ExportPowerDuration(const std::filesystem::path& file, const std::vector<PowerDurationRow>& rows,
                         const PowerDurationExportTexts& t);

}  // namespace kd7
