#pragma once
// The time share of a batch description's time zone, by which the combined
// run weighs the zone (the run itself is analysis/combined/CombinedFileRun.h).
#include "files/BatchDescription.h"

namespace kd7 {

// The time share of time zone i (1..7) of `count` zones: 1 for one zone;
// `Time` / 7 for days of the week (`TimeSort` 0), / 100 for per cent (1);
// any other kind takes the preceding zone's share (0 for the first).
float CombinedTimeShare(const BatchTable& table, int i);

}  // namespace kd7
