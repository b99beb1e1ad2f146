#pragma once
// The design heating power of the last run (`KD7module.DesignPower`, called
// by the design-power dialog and the set-point printout): per day part the
// transmission and leakage at the design outdoor temperature less the gains
// the user counts, and the supply-air heating from the design outdoor
// temperature to the supply temperature after heat recovery and fan heat.
// The design outdoor temperatures and the classes at which the run's class
// tables are read come first (`TempClass`, `DampedClassOfHourTemp`).
// Reads the run's tables; writes only the record.
#include "results/balance/DesignPowerData.h"

namespace kd7 {

struct BuildingInput;
struct DesignPowerRecord;
struct VentilationState;
struct RunState;
class ResultatClass;

struct DesignPowerSources {
    const BuildingInput& building;
    const VentilationState& ventilation;  // the input; the run's copies of flows and efficiency are in `run`
    const RunState& run;                  // the last run, user-day type `USERDAY_I`
    const ResultatClass& year;            // its year result set (the coil power `HeatBatt`)
};

// Class of a temperature: 2·t rounded half to even, within -100..100.
int TempClass(float t);
// The damped class belonging to a lowest one-hour temperature t in day part d.
int DampedClassOfHourTemp(const RunState& run, float t, int d);
// Fan part-load factor at flow q of the design flow qDim.
float FanPartLoadFactor(float q, float qDim);

// The gain options the design-power dialog starts with from the project's
// choice `GainFlags` (bit 0 the own gain, bits 1..6 ground slab,
// ventilation, sun, internal gains, heat-recovery rise, fan heat): a choice
// never made (0) counts the five program gains and both rises (126).
inline int16_t DesignPowerStartGainOptions(int16_t gainFlags) {
    return static_cast<int16_t>(gainFlags == 0 ? 126 : gainFlags & 127);
}
// The names of the gains and rises that `gainOptions` counts, in bit order.
const char* DesignPowerGainName(int bit);

// Fills the out fields of `data` for day parts 1 and 2. An own ventilation
// temperature outside -49.5..49.5 °C sets that day part's `CoilPower` to
// -999 and ends the calculation there. The coil's power is never below 0,
// nor the building's after its gains.
void DesignPower(DesignPowerData& data, const DesignPowerSources& src);

// The design heating power as the design-power window first shows it: the
// project's design-power settings with the program's indoor temperature and
// UA where they are chosen, at the design outdoor temperature of the last
// run. `Shown` is the day part (0 day, 1 night) with the larger total power,
// which is the design power; `total` is its power, W/m² (the building's
// alone where the coil's is not calculated).
struct ShownDesignPower {
    DesignPowerData data{};
    int shown = 0;
    double total = 0;
};
ShownDesignPower DesignPowerAsShown(const DesignPowerRecord& settings, const DesignPowerSources& src);
// The day part (0) or the night part (1) whose total is the design power:
// the larger with separate day and night values; without them the night's,
// which serves both (the day part's own figures are then no one's).
inline int DesignPowerPart(const DesignPowerData& d) {
    if (d.DayNightDiffer == 0) return 1;
    return d.TotalPower(1) > d.TotalPower(0) ? 1 : 0;
}

}  // namespace kd7
