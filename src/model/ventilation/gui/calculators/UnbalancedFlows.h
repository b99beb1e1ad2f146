#pragma once
// The unbalanced-flow calculator of the system editor: what a counterflow
// heat exchanger of a given efficiency at balanced flow recovers when the
// supply and exhaust flows differ. The efficiency is referred to the larger
// flow. Writes nothing into the project. Qt-free.
#include "base/Texts.h"

#include <functional>
#include <string>

namespace kd7 {

struct UnbalancedFlowView {
    double efficiency = 0;  // per cent, referred to the larger flow
    std::string result;     // "reslab"
    std::string after;      // the text after the efficiency box ("Label3")
};

// `sf`, `ef` and `eff` as typed (read as far as they are numbers), the
// unit text of the flows; `text` gives the language texts.
UnbalancedFlowView UnbalancedFlows(const std::string& sf, const std::string& ef, const std::string& eff,
                                   const std::string& unitText, const kd7::Texts& text,
                                   char decimalSign = '.');

// The efficiency (per cent) for the two flows and the balanced efficiency e (0..1).
double UnbalancedEfficiency(double sf, double ef, double e);

}  // namespace kd7
