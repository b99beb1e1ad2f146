#pragma once
// The user's own combination analysis ("Analys"): every measure alone on
// the building, then stage after stage the most profitable measure of the
// stage before is taken into the package, the package becomes the base,
// and every measure not yet taken is calculated on top of it. Each row is
// labelled with the measures it combines ("Kombination 2 ,1"); its savings
// are against the building before the analysis, its investment the
// package's and its own. The measures of a stage are calculated together on
// the `StepCalculator`; the most profitable row is chosen after the stage,
// ties going to the lower row.
#include "analysis/AutoAnalys.h"

#include <string>
#include <vector>

namespace kd7 {

struct CombinationRow {
    int measure = 0;           // the measure calculated on top of the stage's base
    std::string Beskrivning;   // the measure's name, or "Kombination " and the measures
    bool NollStällning = false;  // the first row of a stage after the first
    std::string combined;      // a stage after the first: the measures combined ("1 ,2 ,3"), else empty
    StepRow row;
};

struct UserCombinationResult {
    bool ran = false;
    bool stopped = false;
    std::string message;
    StepRow reference;                // row 0: the building before the analysis
    std::vector<CombinationRow> rows;  // rows 1.. (a growable table)
    std::vector<int> taken;            // the measures taken into the package, in order
    float TotalBesparing = 0, TotalInvestering = 0, MedelBrukstid = 0;
};

UserCombinationResult Analys(TotalAnalysClass& a, StepCalculator& calc, const AutoAnalysOptions& o);

// The rows as the terminal shows them.
std::string UserCombinationText(const UserCombinationResult& r, const Texts& texts = {});

}  // namespace kd7
