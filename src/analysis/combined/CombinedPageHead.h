#pragma once
// The page head of a combined run's printouts: it describes the combination
// (the zone files, the areas the run gave the area zones, the time shares,
// the climates of the files and the first zone pair's description texts),
// not the open project, which the run leaves as it is.
#include "analysis/combined/CombinedFileRun.h"
#include "print/PageForm.h"

namespace kd7 {

// The text that describes a combination of zone counts other than two of one
// kind: the time shares ("5/7", "70%") and the areas of the area zones
// (text 3237 with the file's name for one zone pair).
std::string CombinedDescription(const BatchTable& t, const CombinedOutcome& r, const TextOf& text);

// `base` (the moment, the decimal sign's sources) with the combination's
// head: the zone table, the zone areas, the description, the climates and
// the description texts; no project file, change stamp or system line of
// the open project.
PageFormSources CombinedPageSources(PageFormSources base, const BatchTable& t, const CombinedOutcome& r,
                                    const TextOf& text);

}  // namespace kd7
