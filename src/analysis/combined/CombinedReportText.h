#pragma once
// The compliance report over a combined run's check: the check's figures
// and limits are the zones' own, weighed by area and time share, so the
// report's heading names the combined zone files and their climates, and
// the lines that explain how one building's limits were derived (base
// values, additions for air flow and area, all the open project's) give way
// to one line that says how the limits were combined and over which zones.
#include "analysis/combined/CombinedFileRun.h"
#include "model/regulation/BBRText13Sheet.h"

namespace kd7 {

// `primary`: the sheet of the primary-energy editions (29 on); `fgeo` the
// combined check's geographic factor shown in its heading.
void DescribeCombination(BBRText13Sheet& sheet, bool primary, float fgeo, const BatchTable& t,
                         const CombinedOutcome& r, const TextOf& text, char decimalSign = '.');

}  // namespace kd7
