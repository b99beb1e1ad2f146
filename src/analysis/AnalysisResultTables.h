#pragma once
// The outcome of a measures analysis as the result window and its printed
// page show it: the reference row, one row per step and the package summary
// (table 1), the measures not taken with the reason (table 2), and the
// rounded number texts they use. `StoreRun` files an engine run in the
// analysis's step positions, from which everything here reads.
#include "base/Texts.h"
#include "analysis/AutoAnalys.h"
#include "model/analysis/TotalAnalysClass.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

// Files the run's steps into positions 0.. of the analysis (energies, costs,
// savings, rates, the measure of each step, the run's step it is:
// `PlatsIndex`) and each measure's step place.
// Positions beyond the analysis's 355 are not filed.
void StoreRun(TotalAnalysClass& a, const AutoAnalysResult& r);

// The rounded display text of a value: fewer decimals as it grows, the
// hundreds and thousands cut off above 10 000 and 100 000; cut toward zero
// (a negative value as its positive counterpart with a minus sign).
std::string GetRough(float v);
// x with two decimals ("0.00").
std::string F2(double x);

inline constexpr int kTable1Columns = 14;
inline constexpr int kTable2Columns = 8;  // the window's columns 14..21

struct AnalysisResultTables {
    std::vector<std::array<std::string, kTable1Columns>> table1;
    std::vector<std::array<std::string, kTable2Columns>> table2;
    // presented[n] true for every measure listed in table 1 (0..AntalÅtgärder).
    std::vector<bool> presented;
    int stepCount = 0;
};

// Marks measure n and its must-group and combination-group mates.
void ÅTApre(const TotalAnalysClass& a, int n, std::vector<bool>& presented);

// The step count: the highest step 1..AntalImplementeringar with a measure,
// or 0.
int ChosenStepCount(const TotalAnalysClass& a);

// The tables of the result window. `storeStepCount` files the step count in
// `AntalSimulationPoints` (the window does; the printed page does not).
// `building` gives the cost units of table 2's investments.
// `texts`: the row texts and built-in measure names in the program's
// language (none: the built-in Swedish).
AnalysisResultTables BuildResultTables(TotalAnalysClass& a, bool storeStepCount = true,
                                       const MeasureBuilding& building = {}, const Texts& texts = {});

// The printed page's tables: every step row, group rows marked with
// asterisks ("**", "***", …) whose members go to the comment lists (the
// first takes lines while it holds no more than its capacity: 3 beside
// table 2, 12 when table 2 is hidden), and each step's own saving only.
struct PrintableResultTables {
    AnalysisResultTables tables;
    bool showTable2 = true;  // some measure is not taken
    std::vector<std::string> comments[2];
};
PrintableResultTables BuildPrintableTables(const TotalAnalysClass& a, const MeasureBuilding& building = {},
                                           const Texts& texts = {});

// "Med alla åtgärder (2,5 och 7)" or "Med åtgärd 4" of the measures marked.
std::string SummaryText(const std::vector<bool>& presented, const Texts& texts = {});

}  // namespace kd7
