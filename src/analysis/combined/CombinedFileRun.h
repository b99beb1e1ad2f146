#pragma once
// The combined run of one building described as project files: up to seven
// time zones (parts of the week or year) times up to ten area zones (parts
// of the floor area), one file per zone pair. Every file is read and
// calculated in a session of its own on the parallel runner, never in the
// open project; each area zone is weighed by its area share within its
// time zone, and the time zones by their time shares: energies are the
// weighted sums and powers the largest of any time zone.
#include "analysis/combined/ClimateIdentity.h"
#include "base/BoundedArray.h"
#include "base/Texts.h"
#include "files/BatchDescription.h"
#include "model/regulation/BBR_Zoner_Class.h"
#include "model/supply/Primarenergi.h"
#include "results/ResultatClass.h"
#include "session/ParallelRuns.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

using TextOf = kd7::Texts;

// The zone counts as loops use them: time zones 1..7, area zones 1..10.
int CombinedTimeZones(const BatchTable& t);
int CombinedAreaZones(const BatchTable& t);

// Why the run cannot start, or empty: a zone pair without a file (texts
// 308-310), area zones given as 100 % whose files differ in area between
// time zones, a given total area (`TotArea` of (0, 0)) below 0.5 m².
std::string CombinedRunRefusal(const BatchTable& t, const TextOf& text);

// The time share of time zone i: 1 for one time zone, else days / 7
// (`TimeSort` 0) or per cent / 100 (1).
double CombinedTimeShareOf(const BatchTable& t, int i);
// The sum of the time shares and whether it is off (more than one zone and
// more than 0.005 from 1).
struct TimeShareCheck {
    double sum = 0;
    bool off = false;
};
TimeShareCheck CheckTimeShares(const BatchTable& t);
// The time check's proposal for each time zone 1..count: the value in the
// zone's own kind that would make the sum of the shares exactly 1.
std::vector<double> ProposedTimeValues(const BatchTable& t);
// The value of area zone `zone` (per cent) that makes all zones sum to
// 100 %, given `current` as its value now; none when the others exceed 100.
std::optional<double> RemainingAreaPercent(const BatchTable& t, int zone, double current);

// What one zone pair's calculation leaves for the combination.
struct PairResult {
    ResultatClass year;
    float area = 0;          // the file's floor area, m²
    double changeTime = 0;   // the loaded project's change stamp
    ClimateSelection climate;
    // The run's regulation check as the multi-zone check takes it.
    BBR_Zon_Class check;
    // The check's air flows, l/s·m²: the mean over the heating season, while
    // heat is supplied, at heating demand, and the user's own value.
    std::array<float, 4> airFlows{};
    // The run's energy-supply set: the file's whole-building energies in
    // each unit's own counting unit.
    std::shared_ptr<const Primärenergi> supply;
    // The file's description texts (`Bs_beskriv`), for the printouts' head.
    std::array<std::string, 11> description{};
};
PairResult PairResultOf(const KD7module& calculated);

struct CombinedOutcome {
    bool ok = false;
    std::string message;  // why the run stopped
    ResultatClass result;
    // The area each area zone was given; 0: the area sum of the last time
    // zone (0 with one area zone).
    FixedArray<float, Dim<0, 10>> BatchZoneArea{};
    FixedArray<double, Dim<0, 7>, Dim<0, 10>> areaWeight{};
    FixedArray<double, Dim<0, 7>> timeShare{};
    // The floor area the combined result stands for: the given total, or
    // with one area zone the file's own area.
    float totalArea = 0;
    bool climateDiffers = false;  // "Inte samma klimatfil!"
    std::string climateNames;     // the climate identity's names
    std::string logFault;         // why the run's log could not be made (the run goes on)
    // The multi-zone regulation check: every pair's check in its cell, the
    // time parts, combined (`Distrubute`) into cell (0, 0). Each area zone
    // weighs by the area the run gave it, as in the result.
    std::shared_ptr<BBR_Zoner_Class> regulation;
    std::vector<std::string> regulationNotices;  // time zones left out of the check
    // The check's air flows weighted as the result: Σ_t f(t) Σ_a w(t, a) q(t, a).
    std::array<float, 4> airFlows{};
    // The energy-supply set of the combination, its units those of the first
    // pair's file: the whole building's energies of `totalArea`, each file's
    // totals scaled to its zone's area (zone area / file area), then weighed
    // by the time share (none when a pair brought no set). Area zones add:
    // zones of 600 and 400 m² buying 60 000 and 50 000 kWh buy 110 000.
    std::shared_ptr<Primärenergi> supply;
    // The building's description texts: the first zone pair's file's (the
    // file that opens when the results window closes).
    std::array<std::string, 11> description{};
};

// The combination of calculated pairs, `pair(t, a)` for every pair of the
// table; `FileId` of each pair takes its change stamp (text 2470 for a
// project without one).
CombinedOutcome CombinePairs(BatchTable& t, const std::function<const PairResult&(int, int)>& pair,
                             const TextOf& text);

struct CombinedRunOptions {
    ParallelOptions parallel;
    // The folder of the run's log `KD7_Multi.log` (the per-user data
    // folder), made empty at the start of every run; none: no log.
    std::filesystem::path logFolder;
};

// The whole run: the refusal checks, every pair calculated on the runner
// (three runs each, as the report reads), then the combination. A file that
// cannot be read or calculated stops the run with its message before
// anything is combined.
CombinedOutcome RunCombinedFiles(BatchTable& t, const SessionFactory& sessions, const TextOf& text,
                                 const CombinedRunOptions& o = {});

}  // namespace kd7
