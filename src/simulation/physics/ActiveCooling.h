#pragma once
// Active cooling: the last set-up step of a user-day type before the year
// loop. Every class of the climate runs the daily model until the indoor
// temperatures of its loss coefficients (and, when the person heat depends
// on the room temperature, the removed share of it) agree with the model's
// result, at most 50 passes. Classes with forced night cooling get their
// night supply-air temperature first. Afterwards the class tables are
// completed outside the climate's range, the balance temperatures smoothed
// and the indoor-temperature frequency built.
#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunOptions.h"
#include "simulation/project/RunState.h"

namespace kd7 {

// Fan temperature rises of the supply fan (`KD7module.SupplyFanRises`), K:
// taken up before the heat exchanger, after it, at the last place, the
// fan's loss heat, the motor's heat into a heated room, and the rise added on
// top of a limited supply-air temperature. `motorRoom` is left as passed
// when the motor sits in the air stream.
struct FanRises {
    double before = 0, afterHX = 0, last = 0, loss = 0, motorRoom = 0, downstream = 0;
};
void SupplyFanRises(const VentilationState& vent, int u, double flowRatio, FanRises& r);

// The night supply-air temperature of class c under forced night cooling.
// A system type outside 0..6 gets the notice "Unknown system type N" and the
// night supply-air temperature the class already has.
float NightCoolSupplyTemp(const VentilationState& vent, const RunState& run, int c, RunContext& ctx);

// The balance temperatures of the climate's inner classes smoothed where the
// sign of (balance − companion) jumps (day part first, then night).
void SmoothBalanceTemps(RunState& run);

// The run's copies and services active cooling works with.
struct ActiveCoolingInputs {
    const BuildingInput& building;
    const VentilationState& vent;  // the run's copy
    const LoadState& loads;        // the run's copy (`Pl_PersonVariated`)
    const RunOptions& options;     // `Pl_RealSimMode`
    const RoomBalanceExtras& extras;
};

// `KD7module.ActivCool` for `run.USERDAY_I`. Writes the run state only:
// the clamped class bounds and `Bv_ForcedNightCool_ONRun` = 51 are run
// copies. Progress goes to the run context after every pass; a stop request
// between classes ends the calculation (Cancelled). A failure is reported
// as "ActivCool_error" and the tables keep what was written, except a drift
// that cannot be computed, which ends the calculation.
void ActivCool(const ActiveCoolingInputs& in, RunState& run, RunContext& ctx);

// The most passes of one class.
inline constexpr int kMaxCoolingPasses = 50;

}  // namespace kd7
