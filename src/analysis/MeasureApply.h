#pragma once
// Applying a measure of an analysis to a building: `SetTotalAnalysFaktorer`
// rewrites the inputs of the project state it is given (always a copy the
// caller made: the user's project is never handed in), as the measure's type
// and sub-type say. It neither loads nor saves a project and does not
// calculate; the caller calculates the changed copy.
//
// What cannot be applied is found before a run (`MeasureApplicable`) and the
// measure is left out of that run, its record unchanged. Failures while a
// measure is applied become notices of the run ("Åtgärd nr " i ":" …), in
// the language the target brings.
#include "model/analysis/TotalAnalysClass.h"
#include "base/Texts.h"
#include "session/InputSlices.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kd7 {

struct KD7module;
class PrimEnergyData;
class ShemaGrupp;

// What a measure is applied to: the project copy and the schedule group
// that belongs to it (a climate-control system file also carries the fan
// schedules), and the heat-plant data a heating-system file is read with.
struct MeasureTarget {
    KD7module& project;
    ShemaGrupp* schedules = nullptr;
    const PrimEnergyData* heatPlants = nullptr;
    // The language of the run's notices and of a read file's faults.
    Texts text{};
};

// The analysis's working marks of one run: whether each measure is still a
// candidate (a missing heating-system file takes it out) with its text, the
// input warnings already given (once per measure and kind), the stop flag
// and the notices the run shows.
struct MeasureRunState {
    std::vector<std::int16_t> KandidatTillåten = std::vector<std::int16_t>(256, 1);
    std::vector<std::string> FelText = std::vector<std::string>(256);
    std::vector<std::array<std::int16_t, 4>> StegMarkering = std::vector<std::array<std::int16_t, 4>>(256);
    bool Pl_TotalAnalysAvbryt = false;
    std::vector<std::string> notices;
    // The project's input slices the measures applied may have changed
    // (each marked before it is written, also when the measure then fails).
    InputSlices changedSlices = 0;

    void Clear() { *this = MeasureRunState{}; }
};

// Whether the type and sub-type have a handling; a text that says why not.
bool MeasureApplicable(int typ, int underTyp);
// The text of a measure that cannot be applied, in the language of `text`.
std::string NotImplementedText(int i, int typ, int underTyp, const Texts& text = {});

// Applies measure i (1..AntalÅtgärder) of `a` to the target. A measure
// that `MeasureApplicable` refuses changes nothing and is told once. The
// analysis keeps its measures as they are but for data texts the measure
// rewrites (doors with 0).
void SetTotalAnalysFaktorer(TotalAnalysClass& a, int i, MeasureTarget target, MeasureRunState& run);
// `a`, equal to `from` before the measures `applied` were applied to it (by
// SetTotalAnalysFaktorer, in any order, any number of times), made equal to
// it again: an application writes only its own measure and the analysis's
// scratch text, so only those are put back (the measures' owner is `a`, as a
// whole copy makes it). Every measure in `applied` is one of `from`'s.
void PutBackAppliedMeasures(TotalAnalysClass& a, const TotalAnalysClass& from, const std::vector<int>& applied);

// The facade and window parts of a measure's building detail; their
// notices in the language of `text`.
void ImplementFacadeMeasure(TotalAnalysÅtgärdClass& m, BuildingInput& b, MeasureRunState& run, const Texts& text = {});
void ImplementWindowMeasure(TotalAnalysÅtgärdClass& m, BuildingInput& b, MeasureRunState& run, const Texts& text = {});

}  // namespace kd7
