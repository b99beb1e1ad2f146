#pragma once
// The regulation check of a run as text: its edition and state, the figures
// it counts, its limits and verdicts, the number's account and the FEBY12
// criteria. kd7calc prints it after its summary, and the result window's
// "Save as text" writes it there too: one writer for both.
#include "base/Texts.h"
#include "output/CalculationSummary.h"

#include <string>

namespace kd7 {

struct KD7module;
struct Feby12Figures;

// The FEBY12 criteria of the run as a summary section (the JSON's member).
SummarySection Feby12Section(const Texts& tx, const Feby12Figures& f);

// Everything kd7calc prints of the run's regulation check, in the language of `tx`.
std::string RegulationCheckWholeText(const Texts& tx, const KD7module& p);

}  // namespace kd7
