#pragma once
// The result list of a measures analysis as a table of 22 text columns, the
// analysis window's model: the final rows (the reference, each step, the
// stop) and the candidate rows of every pass, kept per measure so that a
// measure's rows over the passes can be shown again (`Print_Selection`).
// Each column shows what its caption names: energies and savings per
// carrier, money in kkr in every row.
#include "analysis/AutoAnalys.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

inline constexpr int kResultColumns = 22;
using ResultListRow = std::array<std::string, kResultColumns>;
// The figures of a row as numbers, in the units its captions name (kWh,
// kkr, %, years, W/m²·°C), unrounded; none where the row shows none ("–")
// and in the two text columns (number and name).
using ResultListFigures = std::array<std::optional<double>, kResultColumns>;

// The column captions; in the language of `texts` (Swedish without one).
const ResultListRow& ResultListCaptions();
ResultListRow ResultListCaptions(const Texts& texts);

// Column 0: the row number, " - " and the reason: 2 "Ingen vinst", 3 and 4
// "Internränta är mindre än kravet", any other the row's own measure (its
// name), "S" and the number only for a measure without a name.
std::string RowLabel(int i, int reason, const std::string& measure = {}, const Texts& texts = {});

// The stored candidate rows: selection `sel`, position p. Storing a row
// puts the end marker behind it, so the last row stored ends the selection
// there; the table grows as rows come.
class StoredSelections {
public:
    void Store(int sel, int position, const ResultListRow& row);
    // The rows of positions 0, 1, … up to the marker (none when never stored).
    std::vector<ResultListRow> Selection(int sel) const;

private:
    // Per selection its positions; an empty optional-like row marks the end.
    struct Cell {
        bool marker = true;
        ResultListRow row;
    };
    std::map<int, std::vector<Cell>> cells_;
};

struct AnalysisResultList {
    std::vector<ResultListRow> final;      // Resultatlista
    std::vector<ResultListFigures> finalFigures;  // the same rows' figures
    std::vector<ResultListRow> candidates;  // Resultatlistap of the last pass
    StoredSelections stored;               // per measure: its candidate rows, pass by pass
    std::string summary;                   // ResCoop
};

// A saving in whole units printed beside the two figures it is the
// difference of, each printed in whole units on its own: the difference of
// those printed figures, so that the reader's subtraction gives it (52488 -
// 47366 = 5122, not 5121 from the unrounded figures). A saving that is no
// such difference keeps its own rounding. Figures printed in thousands
// (kkr of kr) pass `per` 1000.
long long ShownSaving(float saving, float before, float after, float per = 1);
// True when `saving` is `before` less `after` (to the figures' float
// precision): a saving counted from the figure printed before it.
bool IsSavingBetween(double saving, double before, double after);

// The rows of a finished (or stopped) analysis; `decimalSign` as the
// program's settings give it.
AnalysisResultList ResultListOf(const TotalAnalysClass& a, const AutoAnalysResult& r, char decimalSign = ',',
                                const Texts& texts = {});

}  // namespace kd7
