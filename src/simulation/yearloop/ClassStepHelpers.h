#pragma once
// Small per-class steps of the temperature-class loop: duct heat exchange of
// the supply and exhaust air, the hot-water energy of a class and day part,
// the fans' part-load curves, and the monthly mean temperatures after the
// last class.
#include "simulation/project/RunState.h"

namespace kd7 {

struct BuildingInput;
struct LoadState;
struct VentilationState;

// Temperature change (K, positive when the ducts give off heat) of the
// supply air (AirStreamHeat2) and the exhaust air (AirStreamHeat) of `flow`
// l/s·m² at `airTemp` through their ducts' exchange with the outdoor air, the
// ground (Bv_Base(3)) and a fixed temperature, each term on when its switch
// is exactly 1. The exhaust form is 0 unless duct exchange is on (value 9
// exactly 1); the caller tests that before either.
float AirStreamHeat2(const VentilationState& vent, const BuildingInput& building, int u, float flow, float outdoorTemp,
                     float airTemp);
float AirStreamHeat(const VentilationState& vent, const BuildingInput& building, int u, float flow, float outdoorTemp,
                    float airTemp);

// The hot-water profile line that the driver's set-up fitted
// (`Lv_HotWaterFitA/B`), at class t; held constant outside the months' range.
float HotWaterTempFactor(const DriverTables& driver, int t);

// Hot-water energy (Wh/m²) of class t in day part `dayPart` (10 h or 14 h)
// at `power` W/m². With monthly operating times (Ll_MonthFlags(1) = 1) the
// energy is weighted by the class's month shares times the hot-water
// operating time of the month, with either distribution over the year; with
// the distribution over the year it is then scaled by the hot-water factor of
// the class temperature.
float HotWaterHourEnergy(const LoadState& loads, const DriverTables& driver, const PhysicsTables& physics, int dayPart,
                         int t, double power);
inline float HotWaterHourEnergy(const LoadState& loads, const RunState& run, int dayPart, int t, double power) {
    return HotWaterHourEnergy(loads, run, run, dayPart, t, power);
}

// A fan's part-load curve of one user-day type.
struct FanCurve {
    int mode = 0;        // 1..5 the curves, any other value the default curve
    double V1 = 0.0;     // modes 1..3: flow of the lowest SFP; modes 4, 5: the highest SFP
    double V2 = 0.0;     // modes 1..3: the lowest SFP
    int systemType = 0;  // Bv_Systemval: only 2 follows the default curve
    int freqContr = 0;   // speed-controlled fans: default exponent 1.5
    int exponentGiven = 0;
    double exponent = 1.0;
};
// The curve of user-day type u; `vent` is the run's copy (its speed-control
// switch is the run's).
FanCurve FanCurveOf(const VentilationState& vent, int u);

// The added specific fan power (as a share of the design SFP) of the fan-law
// curves below a quarter of the design flow: 4^((25 - 100 x) / 6) / 100.
double FanLowFlowPenalty(double x);

// Fan power at flow q as the flow that would take that power at the design
// specific fan power S (so r = q at the design flow Qd); qmin is the lowest
// flow of the default curve. Unit-free: flows share one unit, powers another.
float FanPowerHour(const FanCurve& curve, double q, double Qd, double S, double qmin);
// The same with the curve of user-day type u.
float FanPowerHour(const VentilationState& vent, int u, float flow, float designFlow, float sfp, float minFlow);

// Means of the month sums of the loop (Lv_MonthTempSums: weight, indoor,
// class and outdoor temperature by day part): day and night means where the
// day part has weight, and whole-day means weighted 10 h and 14 h.
void DailyMeans(YearLoopTables& loop);

}  // namespace kd7
