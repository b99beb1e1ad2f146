#pragma once
// The building's loss coefficients for the hourly physics: the leakage
// coefficient at an indoor and an outdoor temperature, the transmission UA
// table of the envelope, and the loss per m² of floor area of each class and
// day part. Also the extrapolated indoor temperature of a class from the
// three next colder ones. All of them read the input slices and write only
// the run state.
#include "model/envelope/BuildingInput.h"
#include "model/envelope/EnvelopeState.h"
#include "model/envelope/UmEnvelopeInput.h"
#include "model/ventilation/VentilationState.h"
#include "simulation/project/RunOptions.h"
#include "simulation/project/RunState.h"
#include "platform/Numerics.h"
#include "base/Interpolation.h"
#include "simulation/physics/BalanceTemperatures.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

// The U-value model's source 0 over the building input arrays: roof
// (0) area, (2) U, (3) roof-window area, (6) roof-window U; walls (j, 0)
// area, (j, 2) U; windows (j, 0) area, (j, 2) U; doors; base (0) area, (2) U.
class BuildingInputEnvelope final : public UmEnvelopeInput {
public:
    explicit BuildingInputEnvelope(const BuildingInput& building) : building_(building) {}
    UmEnvelopeValues EnvelopeValues(int source) const override;

private:
    const BuildingInput& building_;
};

// The leakage loss coefficient W/K of user-day type `ud`, day part `dp`, at
// indoor temperature `ti` and outdoor temperature `to`
// (`KD7module.LeakageLossFactor`). Exhaust-air and natural-draught systems
// with the temperature-driven air change switched on (loss table (5, 6)
// exactly 1) follow its line over the temperature difference, never below 0;
// every other building leaks Bv_Leaking × (1 + Bv_Leakfakt × √|ti − to| / 100)
// air changes, never negative.
// Whether the leakage follows that line, the only case in which the day part
// matters.
inline bool LeakageByDayPart(const VentilationState& v, int ud) {
    const int system = v.Bv_Systemval(ud);
    return (system == 4 || system == 5) && v.Bv_SysLossTable(ud, 5, 6) == 1.0f;
}
// Inline: the room balances call it for every flow they try.
inline float LeakageLossFactor(const BuildingInput& building, const VentilationState& v, int ud, int dp, double ti,
                               double to) {
    constexpr double kAirHeatCapacity = 1215.6;  // J/(m³·K)
    if (LeakageByDayPart(v, ud)) {
        const double dt1 = v.Bv_SysLossTable(ud, 6, 1), dt2 = v.Bv_SysLossTable(ud, 6, 2);
        const double a1 = v.Bv_SysLossTable(ud, 6, dp == 1 ? 3 : 4);
        const double a2 = v.Bv_SysLossTable(ud, 6, dp == 1 ? 5 : 6);
        double n;
        if (ti > to)
            n = dt2 == dt1 ? (a1 + a2) / 2 : std::max(a1 + (a2 - a1) * ((ti - to) - dt1) / (dt2 - dt1), 0.0);
        else
            n = a2;
        return CSng(building.Bv_VOLYM * n / 3600 * kAirHeatCapacity);
    }
    const float r = CSng(static_cast<double>(building.Bv_Leaking) *
                         (1 + building.Bv_Leakfakt * std::sqrt(std::fabs(ti - to)) / 100) * building.Bv_VOLYM / 3600 *
                         kAirHeatCapacity);
    return std::fabs(r);
}

// The indoor temperature of class t and day part dp extrapolated from the
// three next colder classes, at least the lowest temperature the heating
// holds (HeldMinTemp)
// (`KD7module.ExtrapolatedIndoorTemp`), for the run's user-day type.
// Inline: the supply air takes it for both day parts of every class.
inline float ExtrapolatedIndoorTemp(const RunState& run, int dp, int t) {
    const int u = run.USERDAY_I;
    // The coldest classes have no colder neighbours: they extrapolate from the
    // coldest class there is.
    const int lowest = decltype(run.ReturnTemp_Room)::lower(2);
    auto at = [&](int c) -> double { return run.ReturnTemp_Room(u, dp, std::max(c, lowest)); };
    const double t1 = at(t - 1), t2 = at(t - 2), t3 = at(t - 3);
    // A setback night that the store keeps warm is held at its mean, not at
    // its minimum.
    return MaxOf(CSng(t1 + ((t1 - t2) + (t2 - t3)) / 2), HeldMinTemp(run, run, u, t, dp));
}

// Fills Bv_UA (0..6, 8..12; entry 7 is the driver's) and Bv_GroundUA from
// the U-value model evaluated on the building input, with the factors of a
// parametric study or a scenario (`KD7module.TransmissionUA`). The project's
// model is not changed: a copy is evaluated.
void TransmissionUA(const BuildingInput& building, const EnvelopeState& envelope, const RunOptions& options,
                    RunState& run);

// The loss per m² of class c for the day and night indoor temperatures
// tDay, tNight (`KD7module.LossCoefForTemps`): Bv_LossPerArea,
// Bv_InvLossPerArea (1E-15 / 1E15 for an envelope UA not above 0.1 or a
// zero result) and the day's leakage coefficient Bv_LeakLoss(0, c).
void LossCoefForTemps(const BuildingInput& building, const VentilationState& ventilation, float tDay, float tNight,
                      int c, RunState& run);

// Chooses the indoor temperatures of class c and calls LossCoefForTemps
// (`KD7module.LossCoefByClass`): mode 0 the allowed maxima (the minima when
// the day has no maximum), other modes the cooling iteration's
// Lv_LossCoefTemp; each capped at 50 °C, then raised to the allowed minimum.
void LossCoefByClass(const BuildingInput& building, const VentilationState& ventilation, int mode, int c,
                     RunState& run);

}  // namespace kd7
