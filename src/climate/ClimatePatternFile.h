#pragma once
// The temperature-curve file of the synthetic-climate dialog: the hours of
// each temperature class of the day's and the night's fictive and outdoor
// curves (and the fictive curves' row points), as tab-separated text a
// spreadsheet opens. The dialog saves and reads all four curves as a
// climate pattern, or the curves the user ticks.
//
//   KD7 temperaturkurvor 1
//   Dag fiktiv<TAB>-10<TAB>h2<TAB>h3<TAB>h4<TAB>h5     hours of columns 2..5 at −10 °C
//   Dag ute<TAB>-10<TAB>h1                             hours of column 1
//   Dag fiktiv rad<TAB>i<TAB>a<TAB>b                   row point i (0..40) of the two row tables
//   (the same for "Natt"); blank lines and lines from "#" are skipped.
//
// Classes absent from a curve have no hours. Either decimal sign reads.
#include "climate/ClimateTables.h"

#include <array>
#include <string>
#include <string_view>

namespace kd7 {

// Day fictive, day outdoor, night fictive, night outdoor.
using PatternCurves = std::array<bool, 4>;

enum class PatternProblem {
    None,
    NotAPatternFile,  // the first line is not the file's heading
    BadLine,          // a line that does not read, or a row point out of its steps' order (its number in `line`)
    WrongTotal,       // a curve's hours do not add up to its period's
    NoCurve,          // none of the curves asked for is in the file
};

struct PatternResult {
    PatternProblem problem = PatternProblem::None;
    int line = 0;
    PatternCurves taken{};
};

std::string WriteClimatePattern(const ClimateTables& climate, const PatternCurves& curves);

// Takes the curves of `text` that `take` asks for into `climate`. A curve's
// every column must add up to the hours the period has in `climate` now
// (3650 day, 5110 night when it has none). On any problem nothing changes.
PatternResult ReadClimatePattern(std::string_view text, const PatternCurves& take, ClimateTables& climate);

}  // namespace kd7
