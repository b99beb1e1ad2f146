#pragma once
// The project: data only, one state slice per owning subsystem. Procedures
// are free functions that take the slices they read (const&) and write (&)
// plus a context for services; only the driver and the project reader take
// the whole project. Copying a project copies every slice, so a copy is an
// independent calculation that can run in another thread. Services (dialogs,
// language lookups, the clock) never live here; what only the windows need
// lives in `EditingState`, beside the project.
//
// Access shows the owner: `p.building.Bv_Wall(j, 0)`,
// `p.climate.tables.Kl_ClassHours(p, c, t)`, `p.envelope.MyUm`.
#include "climate/ClimateState.h"
#include "model/envelope/BuildingInput.h"
#include "model/analysis/TotalAnalysClass.h"
#include "model/envelope/EnvelopeState.h"
#include "model/project/EconomyInput.h"
#include "model/loads/LoadState.h"
#include "model/project/RegulationInput.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/PE_Faktorer_Class.h"
#include "model/regulation/FEBY12_class.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultState.h"
#include "simulation/project/ProjectRecord.h"
#include "simulation/project/RunState.h"

namespace kd7 {

struct KD7module {
    BuildingInput building;  // envelope input arrays (Bv_Wall ... Bv_VOLYM, Bl_*, shading)
    EnvelopeState envelope;  // drawn building, U-value model, simple walls, horizons
    ClimateState climate;    // climate and solar tables, standard year
    LoadState loads;         // internal loads, hot water, monthly operation
    VentilationState ventilation;  // climate-control system, air flows, heat recovery, fans
    SupplyState supply;            // heat supply, design power
    RunState run;                  // the driver's and year loop's working tables, reset at each run
    ResultState results;           // result sets, balance tables, week sums
    ProjectRecord record;          // what the project file holds that no model subsystem owns
    RegulationInput regulation;    // data only; the checks take it const&
    // The project's regulation check (`RegulationCheck`, record 183): the
    // user's choices and the values filed with them. A run checks a copy
    // (`RunState::RegulationCheckRun`) and leaves this one as it is.
    BBR_Class RegulationCheck;
    // The project's own primary-energy numbers and weighting factors
    // (`PeFactors`, record 191); the check reads them when the standard
    // factors are not chosen.
    PE_Faktorer_Class PeFactors;
    // The project's FEBY12 criteria (record 178): passive house, mini-energy
    // house and the zero-energy balance, with their site table.
    FEBY12_class Feby12;
    EconomyInput economy;          // data only; the analyses take it const&
    // The measures analysis with its measures (record 166); its window
    // works on a copy and stores it back at OK.
    TotalAnalysClass MeasuresAnalysis;
};

}  // namespace kd7
