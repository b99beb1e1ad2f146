#pragma once
// The working state of one calculation run: the driver's tables, the hourly
// physics per class, the year loop's per-class results and the result
// accumulation's tables, plus the run's copies of input values that a run
// overwrites (`Bv_HygienFlowRun`, `Bv_SupplyAirFlow_DimRun`, ...), so that
// the project's input stays as the user left it. Data only. The driver
// resets it at the start of every run (Reset), so a run never depends on an
// earlier one.
//
// Each room keeps the tables its steps fill in its own struct
// (`DriverTables`, `PhysicsTables`, `YearLoopTables`, `AccumulationTables`);
// `RunState` is made of them, so `run.Kv_ClassTemp` reads as before and a
// step that touches only one room's tables takes that struct, to which a
// caller passes the whole run state.
//
// Readers that index a table differently from how it is stored sit beside
// the table they read. Two tables the driver reads live in ClimateState
// under their code names: `SolLastTable` is `Kl_SolarLoadTable` (kind and
// season stored 0-based) and `SolarStorageFactor` is `Kv_SolarMoveFactor`.
#include "simulation/accumulation/AccumulationTables.h"
#include "simulation/driver/DriverTables.h"
#include "simulation/physics/PhysicsTables.h"
#include "simulation/yearloop/YearLoopTables.h"
#include "model/regulation/BBR24.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/FEBY12_class.h"

namespace kd7 {

struct RunState : DriverTables, PhysicsTables, YearLoopTables, AccumulationTables {
    // The state of a new run: every table back to its default.
    void Reset() { *this = RunState{}; }
    // The run's regulation check: the project's check with the actual values,
    // limits and verdict of this run (the driver's step PrimaryEnergy).
    BBR_Class RegulationCheckRun;
    // The run's edition-24 energy summary (same step).
    BBR24 Bbr24Check;
    // The run's FEBY12 criteria, with the automatic values of this run, and
    // their figures (same step).
    FEBY12_class Feby12Run;
    Feby12Figures Feby12;

    // The energy term of class t for the current user-day type: the difference
    // of the class's lowest and highest indoor temperature (items 1 and 2) times
    // its loss factor per m² (the day part's, `Lv_ClassLossFactor`(0, t)), over 2.4.
    double TempDiffEnergy(int t) const {
        const int u = USERDAY_I;
        return (static_cast<double>(IndoorTempItem(u, 1, t)) - IndoorTempItem(u, 2, t)) * ClassLossFactor(0, t) /
               2.4;
    }

    bool operator==(const RunState&) const = default;
};

}  // namespace kd7
