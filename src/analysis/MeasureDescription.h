#pragma once
// The sentences that say what a measure does to the building (`SetStrings`):
// one to four lines by type and sub-type, its detailed inputs, and
// its facade shares. Nothing in the building or the measure changes.
#include "base/Texts.h"

#include <string>
#include <vector>

namespace kd7 {

class TotalAnalysClass;
class TotalAnalysÅtgärdClass;

// The description lines of `m` (as many as it needs). Shares are written
// with `decimalSign`; the data texts stand as they were typed. The lines are
// in the language of `texts`, Swedish without one.
std::vector<std::string> MeasureDescriptionLines(const TotalAnalysÅtgärdClass& m, char decimalSign = ',',
                                                 const Texts& texts = {});

// The same lines into the analysis's description buffer, 1..UTempAntal
// (lines beyond the buffer's 25 are returned, not stored).
std::vector<std::string> SetStrings(TotalAnalysClass& a, const TotalAnalysÅtgärdClass& m, char decimalSign = ',');

}  // namespace kd7
