/*
 * In builds without NDEBUG, compares nine parts of the two projects and throws on a difference;
 * with it the body is empty.
 */
#include "analysis/series/ResetCheck.h"

#include "simulation/project/KD7module.h"

#include <stdexcept>

namespace kd7 {

void CheckResetToBase([[maybe_unused]] const KD7module& p, [[maybe_unused]] const KD7module& base) {
#ifndef NDEBUG
    // Envelope, ventilation, climate, run and results are not compared here.
    const bool same = p.building == base.building && p.supply == base.supply && p.record == base.record &&
                      p.regulation == base.regulation && p.RegulationCheck == base.RegulationCheck &&
                      p.PeFactors == base.PeFactors && p.Feby12 == base.Feby12 && p.economy == base.economy &&
                      p.MeasuresAnalysis == base.MeasuresAnalysis;
    if (!same) throw std::logic_error("a variant changed a part of the project it was not handed");
#endif
}

}  // namespace kd7
