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
#include "model/LoadState.h"

namespace kd7 {

struct KD7module {
    BuildingInput building;  // envelope input arrays (Bv_Wall ... Bv_VOLYM, Bl_*, shading)
    EnvelopeState envelope;  // drawn building, U-value model, simple walls, horizons
    ClimateState climate;    // climate and solar tables, standard year
    LoadState loads;         // internal loads, hot water, monthly operation
};

}  // namespace kd7
