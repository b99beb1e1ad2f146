/*
 * Picks a run's peak cooling and heating from the year set; cooling of -30 and -20 gives 30, as
 * each is negated before the comparison.
 */
#include "results/RunDesignPowers.h"

#include "results/ResultatClass.h"

#include <algorithm>

namespace kd7 {

RunDesignPowers RunDesignPowersOf(const ResultatClass& y) {
    RunDesignPowers d;
    d.cooling = std::max(-y.CoolCh()->Eff(1), -y.CoolCh()->Eff(2));
    d.heating = std::max(y.BuildingHeat()->Eff(1), y.BuildingHeat()->Eff(2));
    return d;
}

}  // namespace kd7
