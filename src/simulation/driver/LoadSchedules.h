#pragma once
// The per-type set-up of the internal loads and of the design flow: the
// schedule averages and maxima of lighting, persons and machines weighted
// over the room types into the year result set, the internal gains per
// class and of the design days, and the design supply-air flow of the
// system type. Input values they change are the run's copies (the loads
// and ventilation slices of the run frame); notices go through the run
// context.
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "results/ResultatClass.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"

namespace kd7 {

class Shema;
class ShemaGrupp;

// The largest value of a schedule in day part 1 (08:00–18:00: the value in
// force at 08:00 and every break point before 18:00) or 2 (the rest of the
// day: the break points before 08:00, the value in force at 18:00 and
// every break point after it).
float ScheduleDayPartMax(const Shema& schedule, int dayPart);

// `KD7module.ScheduleLoads` for the run's user-day type: persons given as a
// number become W/m²; per kind, day part and season the energy level, the
// average and the maximum power over the room types go into
// `set.user`(kind, season) (season 0 the larger of the two) and the
// lighting, person and machine parts; a scheduled level is replaced by the
// schedule's average (simultaneity 1) in `levels`, the run's copy, and its
// energy level is that average too. The levels, simultaneity factors and
// summer/winter switches of kinds 1..3 are read from `levels`, the rest
// (areas, person heat, persons as a number) from `loads`. Schedules of user-day type 1 serve both
// types unless the loads are split. A room without a schedule runs at its
// typed level; a schedule the group names but does not hold is told at most
// twice per run (`Pl_MessageCount`).
void ScheduleLoads(const LoadState& loads, LoadRunCopy& levels, float totalArea, const ShemaGrupp* schedules,
                   ResultatClass& set, RunState& run, RunContext& ctx);

// `Dd_PowerSet`: the internal gains of the run's user-day type per class and
// day part (winter values below class 0, summer from class 0 up; item 0 the
// sum plus the hot-water heat to the building) and of the design days
// (`Lv_DesignGains`), from the internal-gain quantities `set.Exch`. A
// failure is told ("Dd_PowerSet in Global") and ends only this step.
void DesignPower(const LoadState& loads, const ResultatClass& set, RunState& run, RunContext& ctx);

// `KD7module.SetDesignAirFlow` with the calculated flow q of the run's
// user-day type: the design flow by system type and flow choice, never
// below the hygiene flows (`Bv_HygienFlowRun`), and the run's minimum flow.
// Writes the run copy `vent` and the run state's flow copies.
void SetDesignAirFlow(float q, VentilationState& vent, RunState& run, RunContext& ctx);

}  // namespace kd7
