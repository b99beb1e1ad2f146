#pragma once
// The daily constant/variable air-volume model of one outdoor-temperature
// class: how the indoor temperature runs through a day of a 10-hour day part
// and a 14-hour night part with the building's heat storage, the flows the
// system can run and the temperature limits. It leaves, for the run's
// user-day type, the day and night means and the day's swing in
// `ReturnTemp_Room` (rows 1, 2; 0 highest, -1 lowest, -2 the regime of the
// course), the balance temperatures (BalanceTemperatures.h), the hours at
// each flow level (`Bv_FlowLevelHours`, `Bv_HighFlowHours`), the export
// columns 7..10 (their captions: `DailyModelCaptions`) and the day-course
// records. Active cooling calls it for every class of the climate.
#include "simulation/physics/AirFlowPhysics.h"
#include "simulation/project/RunContext.h"
#include "simulation/project/RunState.h"
#include "base/TemperatureDrift.h"

namespace kd7 {

// A segment record of the day course (`KD7module.StoreTempRecord`): the
// signed code goes to the slot-code table and the record to slot |code|;
// the start is on the model's clock (+10 in the night part); an identifier of
// 0 or less is kept as -1. A held temperature is a drift with direction 99
// and the temperature as upper and lower (HeldDrift).
void StoreTempRecord(RunState& run, int identifier, int c, int dayPart, double start, double duration, int slotCode,
                     const ExpDrift& d);
ExpDrift HeldDrift(double temp);

// The mean temperature of a part of `hours` hours of a lumped store that
// starts at `from` and cools towards `free` at `rate` (1/h) until the heating
// holds it at `held`: T(t) = free + (from - free)·e^(-rate·t), no lower than
// `held`. A store that starts at or below `held`, or a free temperature at or
// above it, gives the plain course without the hold.
double HeldCoolDownMean(double from, double free, double held, double hours, double rate);

// The daily model of class c for `p.run.USERDAY_I` (`KD7module.CavVavModel`),
// at the 24-hour mean outdoor temperature `meanOutdoor`. The set point is
// `Lv_SetTempByClass`(u, c, 1). It raises the run's storage figure
// `Lv_MaxStoreEffektRun` to 100 000 when the storage was not chosen as a step.
// A failure inside the model (other than a drift that cannot be computed,
// which ends the calculation) is reported with the texts 449 and 450 and
// leaves the tables as far as they were written.
void CavVavModel(const ClassPhysics& p, RunContext& ctx, int16_t storageInputMode, int c, double meanOutdoor);

// The captions of the export columns 7..10 the model fills. They are the
// same for every class, so the caller writes them once, before its classes.
void DailyModelCaptions(RunState& run, const RunContext& ctx);

}  // namespace kd7
