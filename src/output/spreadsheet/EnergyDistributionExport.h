#pragma once
// The energy-distribution window's spreadsheet export: a calculation of a
// copy of the project in which the year loop hands over every outdoor-
// temperature class, written as one row per class under three header rows
// (the project and its change time, the 23 loss items with "Duration [h]",
// "Dag"/"Natt" pairs): energies Wh/m² per building part, leakage,
// ventilation and hot water, day part in the even column and night part in
// the odd one, the class hours in columns 48 and 49 and the class's outdoor
// temperature in column 1. With two user-day types the rows are those of
// the last one, as the loop writes them. The open project and its results
// are not touched; the workbook is written atomically.
#include <filesystem>
#include <functional>
#include <string>

namespace kd7 {

class ProjectSession;

struct DistributionExportOutcome {
    bool ok = false;
    int rows = 0;         // class rows written
    std::string message;  // why not, when not ok
};

DistributionExportOutcome ExportEnergyDistribution(ProjectSession& session, const std::filesystem::path& file);

}  // namespace kd7
