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

struct RunState : DriverTables, PhysicsTables, YearLoopTables, AccumulationTables {
    // The state of a new run: every table back to its default. The tables
    // take a fresh state's values in the storage they have: a run does not
    // give its tables back to the system and fault them in again.
    // Unlike the driver's reset of a run's start (ResetAllButSupply), whatever
    // wrote the tables: the year loop's class tables are copied whole too.
    void Reset() {
        ResetAllButSupply();
        static_cast<YearLoopClassTables&>(*this) = Fresh();
        NewSetUpTables();
        SupplyRun = Fresh().SupplyRun;
        SupplyRunUnits = 0;
        EndIndoorCourses();
        EndRegulationCopies();
    }
    // As Reset, but the energy-supply copy keeps what it holds: the run
    // copies the project's set into it first thing (RunFrame), so a default
    // set made before would be thrown away.
    void ResetAllButSupply();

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
    // What the solar steps of the last run over this state may hand on to
    // the next (RunKeeps): never reset, since a keep changes no result.
    RunKeeps Keeps;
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
    // The solar-cell tables as a new state's, known without reading the
    // 42 kB of hourly and daily tables: a run writes those only for a set
    // with solar-cell units, and sizes the tables to its units (UnitCount,
    // at least 1) before it writes any. So while the sizes and the small
    // members are new, so are the tables, and a run's reset need not copy.
    bool SolarCellsAsNew() const {
        const SolarCellsTables& n = Fresh().SolarCells;
        const SolarCellsTables& s = SolarCells;
        return s.UnitCount == n.UnitCount && s.ThisYear_p == n.ThisYear_p && s.UnitPosition.empty() &&
               s.Levels.empty() && s.YearTable.empty();
    }

    // The regulation copies above (the check, the edition-24 summary and
    // the FEBY12 criteria, their figures and facts, 44 kB) are written whole
    // by the step PrimaryEnergy, which reads none of them before it writes
    // it; only the solar-cell step after it reads the check. So a run's start
    // leaves them when the last run wrote them (RegulationCopiesWritten), and
    // marks them as an earlier run's (RegulationCopiesStale) until the step
    // has written them; a run that ends without, or the solar-cell step of a
    // run that skips it, puts them back to new first (EndRegulationCopies).
    bool RegulationCopiesWritten = false;
    bool RegulationCopiesStale = false;
    void EndRegulationCopies() {
        if (!RegulationCopiesStale) return;
        PutBackRegulationCopies();
        RegulationCopiesStale = false;
    }
    // The step PrimaryEnergy: before it writes the first of the copies, and
    // once it has written them all.
    void RegulationCopiesStarted() noexcept {
        RegulationCopiesStale = true;
        RegulationCopiesWritten = false;
    }
    void RegulationCopiesDone() noexcept {
        RegulationCopiesStale = false;
        RegulationCopiesWritten = true;
    }

    // Segments of the daily indoor-temperature course per slot 1..8 and class
    // (the daily model's, RunModel, which writes only its own class's). Also
    // "the model's per-class record table". 96 kB, of which a run writes only
    // the classes of its climate: the reset clears those of the runs since the
    // last reset (DayCourseLow to DayCourseHigh), the rest is new already.
    FixedArray<DayCourseRecord, Dim<1, 8>, Dim<-100, 100>> DayCourseRecords{};
    // Widens the class span low..high (none while low > high) to take in
    // first..last, within the tables' classes -100..100; a span outside them
    // adds nothing.
    static void WidenClassSpan(int16_t& low, int16_t& high, int first, int last) {
        first = std::max(first, -100);
        last = std::min(last, 100);
        if (first > last) return;
        const bool none = low > high;
        low = static_cast<int16_t>(none ? first : std::min<int>(first, low));
        high = static_cast<int16_t>(none ? last : std::max<int>(last, high));
    }
    // The classes whose records a run may have written since the last reset
    // (none while DayCourseLow > DayCourseHigh): active cooling names its
    // classes (DayCourseClasses) before it runs the daily model on any.
    int16_t DayCourseLow = 1;
    int16_t DayCourseHigh = 0;
    void DayCourseClasses(int first, int last) { WidenClassSpan(DayCourseLow, DayCourseHigh, first, last); }

    // The daily course of the indoor temperature per user-day type and class
    // (`KD7module.IndoorCourseByTemp`), kept from the day-course records once a
    // class's last pass is done (KeepIndoorCourses, which writes a type's
    // table whole, 96 kB, and marks it in IndoorCourseKept). Nothing in a run
    // reads a table before it writes it, so a run's reset leaves them; the
    // run's end (EndIndoorCourses, whichever way the run ends) puts back to
    // new the tables an earlier run wrote and this one did not.
    FixedArray<IndoorCourseTable, Dim<1, 2>> IndoorCourseByTemp{};
    // Per user-day type: this run wrote its course.
    FixedArray<bool, Dim<1, 2>> IndoorCourseKept{};
    // Per user-day type: an earlier run wrote its course, and this one has
    // not yet finished (set by the reset, cleared by EndIndoorCourses).
    FixedArray<bool, Dim<1, 2>> IndoorCourseEarlier{};

    // The classes the year loops since the last reset walked (none while
    // YearLoopClassLow > YearLoopClassHigh): the driver names a pass's
    // classes (YearLoopClasses) before its year loop writes any of the year
    // loop's class tables (YearLoopClassTables); the reset clears those.
    int16_t YearLoopClassLow = 1;
    int16_t YearLoopClassHigh = 0;
    void YearLoopClasses(int first, int last) { WidenClassSpan(YearLoopClassLow, YearLoopClassHigh, first, last); }

    // The classes of the export table (`Pv_ExportTable`, one row of columns
    // per class) the runs since the last reset may have written (none while
    // ExportClassLow > ExportClassHigh): the gain set-up writes the classes
    // of the pass, which the driver names (ExportClasses) before it; the year
    // loop writes its classes (YearLoopClassLow..High) and the daily model
    // its own (DayCourseLow..High). The reset clears the rows of all three
    // spans; the other rows are new already.
    int16_t ExportClassLow = 1;
    int16_t ExportClassHigh = 0;
    void ExportClasses(int first, int last) { WidenClassSpan(ExportClassLow, ExportClassHigh, first, last); }

    // The classes of the hot-water and period-class tables their last set-up
    // wrote (none while low > high; new: all). Outside them the tables hold
    // +0, so a span wider than what was written only costs a clear.
    int16_t HotWaterClassLow = -100, HotWaterClassHigh = 100, PeriodClassLow = -100, PeriodClassHigh = 100;

    // At the end of a run: the driver's set-up tables are new unless this run
    // wrote them (it failed or stopped before its first pass's hot-water
    // set-up, or did not pass at all).
    void EndSetUpTables() noexcept {
        if (!SetUpTablesWritten) NewSetUpTables();
    }
    // The set-up tables and the spans of their last set-up as made new, so
    // that a run state put back holds nothing of the run before.
    void NewSetUpTables() noexcept {
        const RunState& f = Fresh();
        static_cast<DriverSetUpTables&>(*this) = f;
        HotWaterClassLow = f.HotWaterClassLow;
        HotWaterClassHigh = f.HotWaterClassHigh;
        PeriodClassLow = f.PeriodClassLow;
        PeriodClassHigh = f.PeriodClassHigh;
    }

    // At the end of a run: the courses it did not write are new.
    void EndIndoorCourses() noexcept {
        for (int u = 1; u <= 2; ++u) {
            if (IndoorCourseEarlier(u) && !IndoorCourseKept(u)) IndoorCourseByTemp(u).fill(DayCoursePhase{});
            IndoorCourseEarlier(u) = false;
        }
    }

    // The energy term of class t for the current user-day type: the difference
    // of the class's lowest and highest indoor temperature (items 1 and 2) times
    // its loss factor per m² (the day part's, `Lv_ClassLossFactor`(0, t)), over 2.4.
    double TempDiffEnergy(int t) const {
        const int u = USERDAY_I;
        return (static_cast<double>(IndoorTempItem(u, 1, t)) - IndoorTempItem(u, 2, t)) * ClassLossFactor(0, t) /
               2.4;
    }

    bool operator==(const RunState&) const = default;

private:
    // A run state as made new; const, made once and shared by every run.
    static const RunState& Fresh();
    void PutBackRegulationCopies() {
        const RunState& f = Fresh();
        RegulationCheckRun = f.RegulationCheckRun;
        Bbr24Check = f.Bbr24Check;
        Feby12Run = f.Feby12Run;
        Feby12 = f.Feby12;
        Feby12Building = f.Feby12Building;
    }
};

// ResetAllButSupply names every member; a member added to RunState (not to
// one of its rooms) must be added there too. The solar tables and the two
// horizons are not reset: the steps SolarLoadSetUp and HorizonShading, which
// come before any step that reads them, assign them whole from the project's
// input in every run (the facade table by the solar step or the run's end,
// which leave nothing owed: SolarFacadeOwed), so a reset would only copy
// 300 kB to be overwritten;
// nor are the slice copies, which the driver assigns before its first step,
// nor the indoor courses (193 kB), which the run writes over its classes
// (clearing what an earlier run kept outside them) or its end puts back to
// new (EndIndoorCourses), nor the driver's set-up tables (135 kB), which the
// run's set-up writes before a step reads them (the hot-water and
// period-class tables over the classes that occur, clearing what the last
// set-up wrote outside them) and which the run's end puts back to new unless
// the run wrote them (EndSetUpTables), nor the regulation copies the last run wrote, which
// the step PrimaryEnergy writes whole or the run puts back to new
// (EndRegulationCopies), nor the solar-cell tables while no run has sized
// them (SolarCellsAsNew); the day-course records and the year loop's class
// tables are cleared over the classes the runs since the last reset wrote,
// and so is the year loop's export table (ExportClassLow..High and the two
// spans before);
// the rooms' large all-zero tables are filled with zero, not copied, so the
// new state's are not read.
inline void RunState::ResetAllButSupply() {
    const RunState& f = Fresh();
    static_cast<DriverBlockTables&>(*this) = f;
    static_cast<DriverZeroTables&>(*this).Clear();
    static_cast<PhysicsBlockTables&>(*this) = f;
    static_cast<PhysicsZeroTables&>(*this).Clear();
    static_cast<PhysicsZeroInlineTables&>(*this).Clear();
    static_cast<YearLoopBlockTables&>(*this) = f;
    // The year loop's all-zero heap tables: the saved unit energies whole,
    // the export table over the rows the runs since the last reset wrote
    // (the class spans of the gain set-up, the year loop and the daily
    // model; each is kept within -100..100 by its naming).
    static_assert(sizeof(YearLoopZeroTables) == 2 * sizeof(void*), "a table added to YearLoopZeroTables");
    Pv_SavedUnitEnergy.fill(0.0f);
    {
        int low = 101, high = -101;
        for (const auto& [lo, hi] : {std::pair<int, int>{ExportClassLow, ExportClassHigh},
                                    std::pair<int, int>{YearLoopClassLow, YearLoopClassHigh},
                                    std::pair<int, int>{DayCourseLow, DayCourseHigh}}) {
            if (lo > hi) continue;
            low = std::min(low, std::max(lo, -100));
            high = std::max(high, std::min(hi, 100));
        }
        // Each class's columns lie side by side, the classes one after another.
        if (low <= high) std::fill(&Pv_ExportTable(low, 1), &Pv_ExportTable(high, 40) + 1, 0.0f);
    }
    ExportClassLow = 1;
    ExportClassHigh = 0;
    static_cast<YearLoopZeroInlineTables&>(*this).Clear();
    static_cast<YearLoopClassTables&>(*this).ClearClasses(YearLoopClassLow, YearLoopClassHigh);
    YearLoopClassLow = 1;
    YearLoopClassHigh = 0;
    static_cast<AccumulationTables&>(*this) = f;
    if (!RegulationCopiesWritten) PutBackRegulationCopies();
    RegulationCopiesStale = RegulationCopiesWritten;
    RegulationCopiesWritten = false;
    if (!SolarCellsAsNew()) SolarCells = f.SolarCells;
    for (int u = 1; u <= 2; ++u) {
        IndoorCourseEarlier(u) = IndoorCourseEarlier(u) || IndoorCourseKept(u);
        IndoorCourseKept(u) = false;
    }
    // A slot's records lie side by side by class; the span is kept within
    // -100..100 (DayCourseClasses), and one outside is a subscript error.
    const int courseLow = DayCourseLow, courseHigh = DayCourseHigh;
    if (courseLow <= courseHigh && (courseLow < -100 || courseHigh > 100)) detail::SubscriptOutOfRange();
    for (int k = 1; k <= 8; ++k) {
        DayCourseRecord* const records = &DayCourseRecords(k, -100);
        for (int c = courseLow; c <= courseHigh; ++c) records[c + 100] = DayCourseRecord{};
    }
    DayCourseLow = 1;
    DayCourseHigh = 0;
}

inline const RunState& RunState::Fresh() {
    static const RunState fresh;
    return fresh;
}

}  // namespace kd7
