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
#include "simulation/project/RunKeeps.h"
#include "simulation/project/RunSliceCopies.h"
#include "simulation/solarcells/SolarCellsTables.h"
#include "simulation/yearloop/YearLoopTables.h"
#include "model/regulation/BBR24.h"
#include "model/regulation/BBR_Class.h"
#include "model/regulation/FEBY12_class.h"

#include <algorithm>
#include <utility>

namespace kd7 {

// The run state's value: every room's tables and the run's copies. The work
// a run may take from the last one (RunKeeps) is not part of it.
struct RunStateValue : DriverTables, PhysicsTables, YearLoopTables, AccumulationTables {
    // The run's copy of the energy-supply set: the year loop hands it the
    // heat demand, so after a run it holds the units' energies of that run
    // (the project's own set is never written by a calculation).
    // Started by the driver from the project's set.
    SupplyState SupplyRun;
    // The units of SupplyRun's per-class tables the last run may have
    // written: the next run clears only those (SupplyState::StartRunCopy).
    int SupplyRunUnits = 0;
    // The run's copy of the project's solar tables: the solar-load set-up
    // (SolarLoadSetUp) writes the day shares at the site into it, the solar
    // step (SolarGains) the facade radiation and gains of each class.
    SolarTables SolarRun;
    // The project's facade table while SolarRun's is owed its values (null:
    // it holds them): the set-up leaves the copy, of the same bounds, to the
    // solar step, which writes every cell from its keep or else takes them
    // first (Sol4), or to the run's end, whichever way it ends (EndSolarFacade).
    const DynArray<float, 4>* SolarFacadeOwed = nullptr;
    void EndSolarFacade() {
        if (!SolarFacadeOwed) return;
        SolarRun.Kv_SolarFacade = *SolarFacadeOwed;
        SolarFacadeOwed = nullptr;
    }
    // The run's copies of the building's and the solar units' horizons,
    // recomputed (HorizonShading) when the climate's latitude is not the one
    // they were computed for; the solar step reads the building's.
    ShadingFactor BuildingHorizonRun;
    ShadingFactor CollectorHorizonRun;
    // The run's copies of the ventilation and load slices (RunFrame's `vent`
    // and `loads`), assigned from the project's before the run's first step.
    RunSliceCopies SliceCopies;
    // The run's regulation check: the project's check with the actual values,
    // limits and verdict of this run (the driver's step PrimaryEnergy).
    BBR_Class RegulationCheckRun;
    // The run's edition-24 energy summary (same step).
    BBR24 Bbr24Check;
    // The run's FEBY12 criteria, with the automatic values of this run, and
    // their figures (same step).
    FEBY12_class Feby12Run;
    Feby12Figures Feby12;
    // What the criteria read of this run's building; the check windows'
    // automatic values come from it.
    Feby12Facts Feby12Building;
    // The run's solar cells, hour by hour (the driver's last step); empty
    // for a set without a solar-cell unit.
    SolarCellsTables SolarCells;

    // The energy term of class t for the current user-day type: the difference
    // of the class's lowest and highest indoor temperature (items 1 and 2) times
    // its loss factor per m² (the day part's, `Lv_ClassLossFactor`(0, t)), over 2.4.
    double TempDiffEnergy(int t) const {
        const int u = USERDAY_I;
        return (static_cast<double>(IndoorTempItem(u, 1, t)) - IndoorTempItem(u, 2, t)) * ClassLossFactor(0, t) /
               2.4;
    }

    bool operator==(const RunStateValue&) const = default;
};

struct RunState : RunStateValue {
    // What the solar steps of the last run over this state may hand on to
    // the next (RunKeeps): never reset, since a keep changes no result, and
    // not part of the state's value (operator== below).
    RunKeeps Keeps;

    // The state of a new run: every table back to its default. The tables
    // take a fresh state's values in the storage they have: a run does not
    // give its tables back to the system and fault them in again.
    void Reset() {
        ResetAllButSupply();
        static_cast<YearLoopClassTables&>(*this) = Fresh();
        static_cast<PhysicsCourseTables&>(*this) = Fresh();
        static_cast<DriverSetUpTables&>(*this) = Fresh();
        SupplyRun = Fresh().SupplyRun;
        SupplyRunUnits = 0;
    }
    // A run's start: each room's tables reset by the room (their Reset),
    // the regulation copies and the solar cells' tables new; the energy-supply
    // copy keeps what it holds (the run copies the project's set into it first
    // thing, RunFrame), and so do the tables a run's steps assign whole from
    // the project before any step reads them: the solar tables and the two
    // horizons (SolarLoadSetUp and HorizonShading, 300 kB; the facade table by
    // the solar step or the run's end, which leave nothing owed) and the slice
    // copies (before the first step).
    void ResetAllButSupply() {
        DriverTables::Reset();
        PhysicsTables::Reset();
        YearLoopTables::Reset();
        const FreshStart& f = FreshRunStart();
        static_cast<AccumulationTables&>(*this) = f.accumulation;
        RegulationCheckRun = f.regulationCheck;
        Bbr24Check = f.bbr24;
        Feby12Run = f.feby12Run;
        Feby12 = f.feby12;
        Feby12Building = f.feby12Building;
        SolarCells.Reset();
    }
    // A run's end, whichever way it ends: what the rooms leave to the run
    // and the run did not write is new, and the facade table is paid.
    void EndRun() noexcept {
        DriverTables::EndRun();
        PhysicsCourseTables::EndRun();
        EndSolarFacade();
    }

    // Two run states are equal when their values are: whatever they keep.
    bool operator==(const RunState& o) const {
        return static_cast<const RunStateValue&>(*this) == static_cast<const RunStateValue&>(o);
    }

private:
    // A run state as made new; const, made once and shared by every run.
    static const RunState& Fresh() {
        static const RunState fresh;
        return fresh;
    }
    // What a run's start takes whole from a new state, without the rest of
    // one: a whole new run state is 200 kB and its heap tables half a
    // megabyte more, made and faulted in only to be read from here.
    struct FreshStart {
        AccumulationTables accumulation;
        BBR_Class regulationCheck;
        BBR24 bbr24;
        FEBY12_class feby12Run;
        Feby12Figures feby12;
        Feby12Facts feby12Building;
    };
    static const FreshStart& FreshRunStart() {
        static const FreshStart fresh;
        return fresh;
    }
};

}  // namespace kd7
