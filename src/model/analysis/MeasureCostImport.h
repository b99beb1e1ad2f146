#pragma once
// The import of measure costs from a tab-separated text file ("Importera
// textfil"): one measure a line with its name, investment, cost unit,
// building part and description; every other field of a measure keeps its
// value.
#include "model/analysis/TotalAnalysClass.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kd7 {

struct MeasureCostImport {
    bool imported = false;
    std::vector<std::string> notices;  // the lines skipped and why, or why nothing was imported
    // The same facts for a window to word in its language: the file's line
    // count when it was too long, and each skipped line with its field count.
    int refusedLines = 0;
    struct Skipped {
        int line;
        int fields;
    };
    std::vector<Skipped> skipped;
};

// The cost unit's text without blanks, in lower case, to the investment in
// kkr or per unit and the measure's cost unit.
struct ImportedCost {
    float kostnad;
    std::int16_t KostnadSort;
};
ImportedCost ImportedCostOf(std::string_view amount, std::string_view unit);
// The building part's text without blanks, in lower case, to the measure type.
std::int16_t ImportedTypeOf(std::string_view part);

// `text` is the file's bytes (Windows-1252). More than kMaxLines lines
// imports nothing; a line of fewer than five fields is skipped with a
// notice. The analysis then holds exactly the measures of the lines read.
inline constexpr int kMaxImportLines = 255;
MeasureCostImport ImportMeasureCosts(TotalAnalysClass& analysis, std::string_view text);
MeasureCostImport ImportMeasureCostFile(TotalAnalysClass& analysis, const std::filesystem::path& file);

}  // namespace kd7
