#pragma once
// The FEBY12 criteria after a run: what they read of the calculated building
// (`Feby12Facts`) gathered from the run's tables, and the figures formed on
// the run's copy of the project's criteria.
//
// The design outdoor temperature of a day part is the program's (the
// coldest air class of the day part); the flow and the heat-recovery
// temperature are read at that class. The heat-recovery temperature is the
// exhaust air after the heat exchanger, so that 1 − (T − Tout)/(21 − Tout)
// is the exchanger's efficiency on the extract side.
#include "model/envelope/BuildingInput.h"
#include "model/regulation/FEBY12_class.h"
#include "model/supply/Primarenergi.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunState.h"

#include <cstdint>

namespace kd7 {

struct Feby12Sources {
    const ResultatClass& year;
    const Primärenergi& supply;
    const RunState& run;
    const BuildingInput& building;
    float um;                 // mean U-value with thermal bridges of the run's check
    std::int32_t siteNr;      // the climate's site number (the link table's IdNr)
    bool weekSplit;           // the run calculated both user-day types
};

Feby12Facts GatherFeby12Facts(const Feby12Sources& s);

}  // namespace kd7
