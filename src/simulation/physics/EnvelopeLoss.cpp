/*
 * Turns the envelope's areas and U-values into transmission UA figures, and these into a loss per
 * m² of floor area, day and night, for one class at a time. TransmissionUA fills Bv_UA;
 * LossCoefForTemps adds its entries 6 and 8, so the table must be filled before a loss is asked
 * for. LossCoefByClass only picks and limits the two indoor temperatures, then hands over to
 * LossCoefForTemps, which adds the leakage at them. Results pass between the steps through the
 * RunState.
 */
#include "simulation/physics/EnvelopeLoss.h"

#include "simulation/physics/BalanceTemperatures.h"

#include "platform/UserDialogs.h"

#include "base/Interpolation.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace kd7 {
namespace {

// The two are reciprocals, so a loss of zero still leaves a finite, non-zero pair in the tables.
constexpr float kVanishing = 1e-15f;
constexpr float kInfinite = 1e15f;

}  // namespace

UmEnvelopeValues BuildingInputEnvelope::EnvelopeValues(int) const {
    const BuildingInput& b = building_;
    UmEnvelopeValues v;
    v.RoofArea = b.Bv_Roof(0);
    v.RoofU = b.Bv_Roof(2);
    v.RoofWindowArea = b.Bv_Roof(3);
    v.RoofWindowU = b.Bv_Roof(6);
    for (int j = 0; j <= 3; ++j) {
        const auto k = static_cast<std::size_t>(j);
        v.WallArea[k] = b.Bv_Wall(j, 0);
        v.WallU[k] = b.Bv_Wall(j, 2);
        v.WindowArea[k] = b.Bv_Window(j, 0);
        v.WindowU[k] = b.Bv_Window(j, 2);
        v.PortArea[k] = b.Bv_PortArea(j);
        v.PortUVal[k] = b.Bv_PortUVal(j);
    }
    v.BaseArea = b.Bv_Base(0);
    v.BaseU = b.Bv_Base(2);
    return v;
}

void TransmissionUA(const BuildingInput& building, const EnvelopeState& envelope, const RunOptions& options,
                    RunState& run) {
    auto& ua = run.Bv_UA;
    // Read before the table is overwritten: -1 in entry 6 is the mark that lets a failed
    // calculation fall back on the small fixed figures.
    const bool placeholder = ua(6) == -1.0f;
    BuildingInputEnvelope input(building);
    UmClass model = envelope.MyUm;
    model.SetInput(&input);
    // The U-value model's own messages belong to its editor; here it only counts.
    ScriptedUserDialogs silent;
    const int16_t bridges = model.IntegratedCalc(0, silent);
    if (bridges != 1 && placeholder) {
        ua(0) = 0;
        for (int d = 1; d <= 4; ++d) ua(d) = 0.002f;
        ua(6) = 0.1f;
        ua(8) = 0;
        run.Bv_NetDirectionUA = {};
        for (int d = 1; d <= 4; ++d) run.Bv_NetDirectionUA(d) = 0.002f;
    } else {
        for (int d = 0; d <= 5; ++d) run.Bv_NetDirectionUA(d) = model.Net_Direction_UA(d);
        for (int d = 0; d <= 3; ++d) {
            // The model counts the roof as direction 0, so facade d sits at d + 1 there but at d
            // in this table.
            ua(d) = model.Net_Direction_UA(d + 1);
            ua(9 + d) = CSng(static_cast<double>(building.Bv_Window(d, 2)) * building.Bv_Window(d, 0) +
                             static_cast<double>(building.Bv_PortUVal(d)) * building.Bv_PortArea(d));
        }
        ua(4) = model.Total_UA(0);
        ua(5) = model.Total_UA(5);
        run.Bv_GroundUA = model.Total_UA(5);
        ua(6) = ua(0) + ua(1) + ua(2) + ua(3) + ua(4);
        ua(8) = ua(9) + ua(10) + ua(11) + ua(12);
        // Comes before the 0.1 test, so a ground figure that replaces the sum does not carry this
        // factor.
        if (options.Pl_ParamStudy == 1) ua(6) = ua(6) * options.Pv_ParamTransFactor;
        // A building without walls and roof loses through its floor.
        if (ua(6) < 0.1f) ua(6) = run.Bv_GroundUA;
    }
    // Acts on the outcome of either branch: a fallback of 0.1 with factor 0.8 becomes 0.08.
    if (options.Pl_ScenarioSet(6) == 1) ua(6) = ua(6) * options.Pv_ScenarioFactor(6);
}

void LossCoefForTemps(const BuildingInput& building, const VentilationState& ventilation, float tDay, float tNight,
                      int c, RunState& run) {
    // Single precision, as the table is stored: a placeholder of 0.1 is not above 0.1.
    const float envelopeUA = run.Bv_UA(8) + run.Bv_UA(6);
    // Written as a negation so that a NaN also ends here. Bv_LeakLoss keeps its former value on
    // this path.
    if (!(envelopeUA > 0.1f)) {
        for (int p = 1; p <= 2; ++p) {
            run.Bv_InvLossPerArea(p, c) = kInfinite;
            run.Bv_LossPerArea(p, c) = kVanishing;
        }
        return;
    }
    // Classes are half degrees: class 7 stands for 3.5 °C outdoors.
    const double to = c / 2.0;
    const int u = run.USERDAY_I;
    auto part = [&](int p, float t) __attribute__((always_inline)) {
        const float leak = LeakageLossFactor(building, ventilation, u, p, t, to);
        if (p == 1) run.Bv_LeakLoss(0, c) = leak;
        float& loss = run.Bv_LossPerArea(p, c);
        float& inv = run.Bv_InvLossPerArea(p, c);
        // For example, 150 W/K of envelope and 30 W/K of leakage over 120 m² give 1.5, and an
        // inverse of about 0.667.
        const float perArea = CSng((envelopeUA + static_cast<double>(leak)) / building.Bv_Totalyta);
        loss = perArea;
        if (perArea == 0.0f) {
            inv = kInfinite;
            loss = kVanishing;
        } else {
            inv = CSng(1.0 / perArea);
        }
    };
    // The day goes first because the night may copy its entries.
    part(1, tDay);
    // A night at the day's temperature to the bit has the day's figures
    // where the leakage does not depend on the day part.
    if (std::bit_cast<std::uint32_t>(tNight) == std::bit_cast<std::uint32_t>(tDay) &&
        !LeakageByDayPart(ventilation, u)) {
        run.Bv_LossPerArea(2, c) = run.Bv_LossPerArea(1, c);
        run.Bv_InvLossPerArea(2, c) = run.Bv_InvLossPerArea(1, c);
    } else {
        part(2, tNight);
    }
}

void LossCoefByClass(const BuildingInput& building, const VentilationState& ventilation, int mode, int c,
                     RunState& run) {
    const int u = run.USERDAY_I;
    float tDay, tNight;
    if (mode == 0) {
        // The day's maximum alone decides the table for both parts; 100 or more counts as no
        // maximum.
        const bool dayMax = run.Lv_MaxTempByClass(u, c, 1) < 100.0f;
        const auto& from = dayMax ? run.Lv_MaxTempByClass : run.Lv_MinTempByClass;
        tDay = from(u, c, 1);
        tNight = from(u, c, 2);
    } else {
        tDay = run.Lv_LossCoefTemp(0);
        tNight = run.Lv_LossCoefTemp(1);
    }
    // The minimum is applied last and wins over the cap: a minimum of 55 gives 55, not 50.
    tDay = std::max(std::min(tDay, 50.0f), run.Lv_MinTempByClass(u, c, 1));
    tNight = std::max(std::min(tNight, 50.0f), run.Lv_MinTempByClass(u, c, 2));
    LossCoefForTemps(building, ventilation, tDay, tNight, c, run);
}

}  // namespace kd7
