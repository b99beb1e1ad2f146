#pragma once
// The combined run of a batch description's zone files into one result:
// every zone pair's project file is read and calculated in a session of its
// own (the open project is never touched), each area zone weighed by its
// area share within its time zone and each time zone by its time share.
// A file that cannot be read, or an area sum of 0 that the shares would
// divide by, stops the run with a message before anything is combined.
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "files/BatchDescription.h"
#include "results/ResultatClass.h"

#include <functional>
#include <memory>
#include <string>

namespace kd7 {

class ProjectSession;

// The time share of time zone i (1..7) of `count` zones: 1 for one zone;
// `Time` / 7 for days of the week (`TimeSort` 0), / 100 for per cent (1);
// any other kind takes the preceding zone's share (0 for the first).
float CombinedTimeShare(const BatchTable& table, int i);

struct CombinedRunOutcome {
    bool ok = false;
    std::string message;  // why the run stopped
    ResultatClass result;
    // `Bv_BatchZoneArea`: the area given to each area zone (0: the building's, when set).
    FixedArray<float, Dim<0, 10>> Bv_BatchZoneArea{};
    // (time zone, area zone) area share, and each time zone's share.
    FixedArray<float, Dim<0, 7>, Dim<0, 10>> areaShare{};
    FixedArray<float, Dim<0, 7>> timeShare{};
    std::string caption;  // `Filnamnl`: the kind of run
};

// `makeSession` gives a fresh quiet session for each zone file; `text` the
// language texts. `FileId` of each entry takes the change stamp of its file.
CombinedRunOutcome CombinedRun(BatchTable& table, const std::function<std::unique_ptr<ProjectSession>()>& makeSession,
                               const kd7::Texts& text);

}  // namespace kd7
