#pragma once
// What the energy-distribution window shows, without the window: the 31
// table rows (summary rows 0-6 and 29, detailed rows 7-28 and 30) with
// their texts, which of them the view shows, the stacked bars and the pie,
// the rows a chart selection marks and the text copy. The shares come from
// the printed pages' figures (print/EnergyDistributionPage.h), so the
// window and its printout cannot disagree.
#include "print/EnergyDistributionPage.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

class ResultatClass;

constexpr int kDistributionTableRows = 31;

struct DistributionOptions {
    int kind = 1;           // the result kind k, 0 to 2
    bool vent = true;       // ventilation counted and shown
    bool detail = false;    // by compass direction instead of the summary
    bool dayParts = true;   // day and night columns and bars beside the total
    bool absolute = false;  // Wh/m² and year instead of per cent
};

// A value as the table shows it: per cent "0" for exactly 0, one decimal
// above 0.1, two otherwise, with "%"; absolute: a whole number of at least
// two digits followed by " *".
std::string DistributionValueText(double value, bool absolute, char decimalSign = '.');

// Language text n, empty when there is none.
using DistributionTexts = std::function<std::string(int n)>;

struct DistributionFigures {
    DistributionOptions options;
    double scale = 0;  // the divisor of every value: the base / 100, or 1 in absolute mode
    std::array<std::string, kDistributionTableRows> names;
    // [row][0 day, 1 night, 2 total]; "*" where no value is shown.
    std::array<std::array<std::string, 3>, kDistributionTableRows> cells;
    std::array<bool, kDistributionTableRows> shown{};
    // Section titles of the detailed table: walls, windows, doors, roof.
    std::array<std::string, 4> sections;
    std::array<std::string, 3> headings;  // "Dag", "Natt", "Totalt"
    // Bars: series 1 (bottom) first; the ventilation series stays, at 0,
    // when ventilation is not counted, so series numbers keep their parts.
    PageChartPlan bars;
    // The pie of the summary view: transmission, ventilation (only when
    // counted), leakage, drains. Empty in the detailed view.
    PageChartPlan pie;
};

DistributionFigures DistributionFiguresOf(const ResultatClass& year, const DistributionOptions& options,
                                          const DistributionTexts& texts, char decimalSign = '.');

// The table rows marked by selecting bar series s (1 bottom) or the pie
// slice of the summary row named (its figure row 4, 5, 6 or 29).
std::vector<int> RowsOfBarSeries(bool detail, int series);

// The table as tab-separated lines ending in CR LF; the drain rows are
// left out and the ventilation row is copied even when hidden.
std::string DistributionCopyText(const DistributionFigures& f);

// The fill colour of a figure row's part (0xBBGGRR), as the pages colour it.
Colour DistributionRowColour(int row);

// The rows of the view in display order; -1 to -4 stand for the section
// titles walls, windows, doors, roof of the detailed table.
std::vector<int> DistributionDisplayOrder(bool detail);

}  // namespace kd7
