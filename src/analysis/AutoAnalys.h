#pragma once
// The automatic measures analysis: the building as it is (step 0), then
// pass after pass every remaining candidate measure on top of the best
// building so far; the best candidate by the analysis's criterion (`ValKod`)
// becomes the next step while it pays. Fixed positions, must, combination
// and exclusion groups and the heating measures last (`TaVärmeSist`) steer
// the passes; every candidate and every step is listed.
//
// The calculations are a `StepCalculator`'s: it holds the step states of
// the building and calculates a pass's candidates together (all at once on
// the parallel runner, or one after the other). The best candidate is
// chosen after the pass, ties going to the lower measure number, so the
// ranking is the serial one whatever order the calculations end in.
#include "analysis/StepCapture.h"
#include "model/analysis/TotalAnalysClass.h"
#include "base/Texts.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kd7 {

// One calculation: the building of step `base` with measure `measure` (and
// its combination group) applied; measure 0 is the building of `base`.
struct StepRequest {
    int base = 0;
    int measure = 0;
    std::vector<int> apply;  // the measures applied, in order (the group of `measure`)
};
struct StepCalculation {
    bool ok = false;           // false: `why`; the measure is no candidate any more
    bool allowed = true;       // false: the measure could not be applied
    StepEnergies energies;
    std::string why;
};

struct StepGuess;
// Given the results so far of a call's requests (null: not finished), false,
// or the requests of the call after them on a step guessed from them.
using StepGuessing = std::function<bool(const std::vector<const StepCalculation*>& soFar, StepGuess& guess)>;

// The next call's requests on a step not made yet: step `step` as the
// building of `base` with the groups `before` (steps guessed before this
// one, in order) and then `measures` applied (as SaveÅtgärdadByggnad would
// make each step).
struct StepGuess {
    int step = 0;
    int base = 0;
    std::vector<std::vector<int>> before;
    std::vector<int> measures;
    std::vector<StepRequest> next;
    // The order to calculate `next` in (indices into it; empty: as listed):
    // the likeliest best first, so the results a guess on that pass is made
    // without are the least likely to overturn it. No result depends on it.
    std::vector<std::size_t> order;
    // The guess for the call after `next`, on this guess (none: no further).
    StepGuessing then;
};

// What a calculator may calculate beside a call's requests for the next calls.
struct StepLookahead {
    // Known before the call.
    std::vector<StepRequest> next;
    // Asked while the call's last calculations run, and again as more
    // results come in, one ask at a time, on a worker's thread while the
    // caller waits for the call (what the analysis holds may be set and put
    // back, never left changed): given the results so far of the
    // call's requests followed by those of `next`. A wrong guess costs
    // calculations, never a result: a later call takes only results of its
    // own buildings.
    StepGuessing guess;
};

class StepCalculator {
public:
    virtual ~StepCalculator() = default;
    // The building before the analysis becomes step -1 and step 0
    // (`SetUtgångsData`).
    virtual void SetUtgångsData() = 0;
    // Calculates the requests; result i belongs to request i. A stop leaves
    // the calculations not begun with ok false and `stopped()` true.
    virtual std::vector<StepCalculation> Calculate(const std::vector<StepRequest>& requests) = 0;
    // The same, with the next call's requests calculated beside them (see
    // StepLookahead): a request of the next call for the same building (the
    // same base step's building and measures) takes the result calculated
    // here instead of being calculated again. Kept only for the next call; a
    // calculator may calculate them then instead.
    virtual std::vector<StepCalculation> CalculateAndPrepare(const std::vector<StepRequest>& requests,
                                                             const StepLookahead& ahead) {
        (void)ahead;
        return Calculate(requests);
    }
    // Step `step` is the building of `base` with `measures` applied, in
    // order (`SaveÅtgärdadByggnad`); `measure` is the step's own.
    virtual void SaveÅtgärdadByggnad(int step, int base, int measure, const std::vector<int>& measures) = 0;
    virtual bool stopped() const = 0;
    // True when the calculator calculates a composed building zone by zone
    // (an analysis with `CombinedBuilding` runs only on such a calculator).
    virtual bool composed() const { return false; }
};

// A candidate's row in the candidate list, or a step's in the final list
// (reason 2 no gain, 3 the step's rate, 4 the package's rate below the
// requirement, 5 accepted).
struct AnalysisListRow {
    int step = 0;
    int measure = 0;
    int reason = 0;  // final rows only
    StepRow row;
};

struct AutoAnalysResult {
    bool ran = false;           // false: `message` says why nothing was calculated
    bool stopped = false;       // stopped by the user: no summary, the steps so far kept
    std::string message;
    // Steps 0..AntalÅtgärderValda: row 0 the reference, then the package.
    std::vector<StepRow> steps;
    std::vector<int> ValdÅtgärd;                 // measure of each step (0 for row 0)
    std::vector<std::int16_t> TotalAnalysOrdning;  // per measure: step, 999 excluded, 9999 left out
    std::vector<AnalysisListRow> candidates;       // every candidate calculated, in pass order
    std::vector<AnalysisListRow> finals;           // the reference, every step and the stop
    // After `SortPackage`: the step of the run now at place p ([p - 1]);
    // empty while the steps stand in the run's order.
    std::vector<int> PlatsIndex;
    int AntalSimulations = 0;    // calculations planned for the progress
    int ActualSimulations = 0;   // calculations made
    float TotalInvestering = 0, TotalBesparing = 0, MedelBrukstid = 0;
    // Step 0 against the last step, kinds 0..25, and the package's money
    // savings: [1] electricity, [2] heat, [3] cooling, [4] the cooling machines.
    KindTable EnergiBesparingPaket{}, BesparingPaket{};
    std::string summary;   // the one-line summary
    std::string progress;  // the last progress text
    std::vector<std::string> notices;
};

struct AutoAnalysOptions {
    // Told (done, planned) after each pass.
    std::function<void(int done, int planned)> progress;
    float Totalyta = 0;
    MeasureBuilding building;
    Texts text;  // the language of the run's notices and messages
    // A composed building: its batch description's zone counts (the area
    // zones as filed) and the zone cells each step calculation runs; 0 for
    // a single building.
    float areaZones = 0;
    int timeZones = 0;
    int zoneRuns = 0;
};

// Why an analysis of a composed building (`CombinedBuilding`) does not run.
inline constexpr const char* kComposedNotAvailable =
    "Analysen av en sammansatt byggnad (zoner) kan inte köras här; den öppna projektfilen beräknas inte i dess ställe.";
inline constexpr int kComposedNotAvailableText = 13780;

// Planned calculations of n measures: (n + 1)(n + 2)/2 + 1.
int PlannedSimulations(int n);
// Building simulations per step of a composed building of `area` area
// zones and `time` time zones: (area + 1) × time when the area zones are
// more, else (time + 1) × area, rounded.
int StepCombineNrOf(float area, int time);

// Runs the analysis on `a` (its measures get `OrdningsPlats`, the analysis
// its counts and totals).
AutoAnalysResult AutoAnalys(TotalAnalysClass& a, StepCalculator& calc, const AutoAnalysOptions& o);

// "Sortera medtagna åtgärder efter lönsamhet": the package's steps in
// descending order of their own profitability (ties: the earlier step).
// Each step keeps what the analysis found for it (investment, life, its
// savings, profitability and rate); the building after each step is the
// one before it less the step's own saving, and the package figures up to
// each step (investment, savings, profitability, rate, mean life) are
// worked out again in the new order. The last step is still the building
// with the whole package. The measures' step places and the final list
// follow; the candidates stay as the run calculated them. Returns the old
// step at each new place; `PlatsIndex` keeps the run's step at each place.
std::vector<int> SortPackage(AutoAnalysResult& r, TotalAnalysClass& a);

// The run with only the steps `kept` (1.., in their order) of its package,
// as "Bedöm körningar igen" leaves it: the reference and those steps, each
// position keeping the run's step it holds; the other rows of the final
// list and the candidates stay. A measure's step becomes its new place, 0
// when its step was dropped.
AutoAnalysResult KeptSteps(const AutoAnalysResult& r, const std::vector<int>& kept);

// The result list's reason text of a row: "S5", "2 - Ingen vinst",
// "Internränta är mindre än kravet" (in the language of `texts`, Swedish
// without one).
std::string ReasonText(int step, int reason, const Texts& texts = {});

// The analysis as the terminal shows it.
std::string AutoAnalysText(const TotalAnalysClass& a, const AutoAnalysResult& r, const Texts& texts = {});

}  // namespace kd7
