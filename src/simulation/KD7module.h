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
#include "model/BuildingInput.h"
#include "model/EnvelopeState.h"
#include "model/EconomyInput.h"
#include "model/LoadState.h"
#include "model/RegulationInput.h"
#include "model/SupplyState.h"
#include "model/VentilationState.h"
#include "results/ResultState.h"
#include "simulation/ProjectRecord.h"
#include "simulation/RunState.h"

namespace kd7 {

struct KD7module {
    BuildingInput building;  // envelope input arrays (Bv_Wall ... Bv_VOLYM, Bl_*, shading)
    EnvelopeState envelope;  // drawn building, U-value model, simple walls, horizons
    ClimateState climate;    // climate and solar tables, standard year
    LoadState loads;         // internal loads, hot water, monthly operation
    VentilationState ventilation;  // climate-control system, set points, window airing
    SupplyState supply;            // energy-supply set
    RunState run;                  // the calculation's working tables, reset at each run
    ResultState results;           // result sets, balance tables
    ProjectRecord record;          // what the project file holds that no model subsystem owns
    RegulationInput regulation;    // data of the regulation check
    EconomyInput economy;          // data of the economy and measures analyses
};

}  // namespace kd7
