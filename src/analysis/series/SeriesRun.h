#pragma once
// The series run from a workbook and its input template. Every variant
// column of the sheet "Input data" is a copy of the open project with the
// column's cells, calculated in a session of its own on the parallel runner;
// its results go into the same column of the chosen output sheets. The open
// project is never changed. The workbook is read once, and written once at
// the end (atomically) with only the output sheets' cells changed.
// Called by kd7calc (--series, --series-template) and the series window.
#include "analysis/series/SeriesWorkbook.h"
#include "session/ParallelRuns.h"

#include <filesystem>
#include <string>
#include <vector>

namespace kd7 {

class TextTable;
class UserDialogs;
struct ResultUnits;

struct SeriesRequest {
    std::filesystem::path workbook;
    std::string firstColumn = "B", lastColumn = "B";  // letters, as in the window
    // From firstColumn to the last column the input sheet uses (lastColumn
    // not read): every variant of the workbook.
    bool allColumns = false;
    bool total = false, day = false, night = false;   // the output sheets to fill
};

// One calculated variant: its column, its name (row 1 of the input sheet,
// else the column's letter) and its figures.
struct SeriesVariant {
    int column = 0;
    std::string name;
    SeriesFigures figures;
};

struct SeriesOutcome {
    bool ok = false;      // the series ran to its end (a stop or a failure is not ok)
    int calculated = 0;   // variants calculated
    int written = 0;      // variants whose outputs went into the workbook
    std::vector<SeriesVariant> variants;  // the calculated ones, in column order
    // Columns of the range that hold no variant (the template's unit column:
    // its first input row is no number), neither calculated nor counted.
    std::vector<int> notVariants;
    bool heatFileMissing = false;
    bool badCell = false;  // a variant column holds a cell that cannot be taken (nothing calculated)
    bool writeFailed = false;  // the workbook could not be written (a full disk, no permission): a file fault
    std::string message;  // why it did not start or ended early; empty when ok
};

// `userDay`: the user-day type whose inputs the rows 63..123 hold.
SeriesOutcome RunSeries(const KD7module& project, const SeriesRequest& request, const TextTable& texts,
                        const ResultUnits& units, int userDay, UserDialogs& ui, const SessionFactory& sessions,
                        const ParallelOptions& options = {});

struct TemplateOutcome {
    bool ok = false;
    bool created = false;  // a new workbook was made
    std::string message;
};

// Writes columns A..C of "Input data" from the project and makes sure the
// three output sheets are there. A workbook that exists keeps every other
// sheet and part; a path that names none gets a new workbook.
TemplateOutcome WriteSeriesTemplate(const KD7module& project, const std::filesystem::path& workbook,
                                    const TextTable& texts, int userDay);

// The user-day type the series reads and writes: the driver's current one.
int SeriesUserDay(const KD7module& project);

}  // namespace kd7
