#include "simulation/physics/BalanceTemperatures.h"

#include "platform/Errors.h"
#include "simulation/physics/EnvelopeLoss.h"

#include <algorithm>
#include <exception>
#include <string>

namespace kd7 {

void ClassBalanceTemps(const BuildingInput& building, RunState& run, int c, double dayMean, double nightMean,
                       double ctlDay, double ctlNight, double adjoiningDay, double adjoiningNight) {
    const int u = run.USERDAY_I;
    if (building.Bv_Totalyta == 0) throw KD7Error("Division by zero");
    // The base's coefficient per floor area as a share of the envelope's;
    // both shares first, so that a failure writes nothing.
    const double baseUA = static_cast<double>(building.Bv_Base(2)) * building.Bv_Base(0) / building.Bv_Totalyta;
    const double g1 = baseUA * run.Bv_InvLossPerArea(1, c), g2 = baseUA * run.Bv_InvLossPerArea(2, c);
    double r1 = run.Lv_GainTempRise(u, 1, c) - g1 * (dayMean - run.GroundSideTemp(0, 1, c));
    double r2 = run.Lv_GainTempRise(u, 2, c) - g2 * (nightMean - run.GroundSideTemp(0, 2, c));
    // The adjoining part as the base: its conductance is not in the loss
    // coefficient (the heating's (balance − outdoor) × coefficient), so what
    // leaves to it at the mean is taken off the gains' rise. Without a part
    // nothing is added (not even a zero).
    if (const double partUA = run.Bv_UA(7); partUA != 0) {
        const double perArea = partUA / building.Bv_Totalyta;
        r1 -= perArea * run.Bv_InvLossPerArea(1, c) * (dayMean - adjoiningDay);
        r2 -= perArea * run.Bv_InvLossPerArea(2, c) * (nightMean - adjoiningNight);
    }
    run.Lv_BalansTemp(u, 1, c) = static_cast<float>(ctlDay - r1);
    run.Lv_BalansTempAlt(u, 1, c) = static_cast<float>(dayMean - r1);
    run.Lv_BalansTemp(u, 2, c) = static_cast<float>(ctlNight - r2);
    run.Lv_BalansTempAlt(u, 2, c) = static_cast<float>(nightMean - r2);
    const double tout = c / 2.0;
    for (int d = 1; d <= 2; ++d) {
        run.Lv_BalansTempByClass(d, c) = run.Lv_BalansTemp(u, d, c);
        run.Lv_TotalLossPerArea(u, d, c) = static_cast<float>(
            (run.Lv_BalansTemp(u, d, c) - tout) * run.Bv_LossPerArea(d, c) + run.Lv_GainPerArea(u, 0, d, c));
    }
}

namespace {

void PreTempClasses(const BuildingInput& building, const VentilationState& vent, RunState& run) {
    const int u = run.USERDAY_I;
    for (int m = 4; m <= 7; ++m) run.Kv_DiagramMarks(m) = 101.0f;
    const double base = static_cast<double>(building.Bv_Base(2)) * building.Bv_Base(0);
    const double envelope = static_cast<double>(run.Bv_UA(8)) + run.Bv_UA(6);
    double G = base;
    if (envelope >= 1e-20) {
        if (building.Bv_Totalyta == 0) throw KD7Error("Division by zero");
        G = base / building.Bv_Totalyta / envelope;
    }
    const double farSide = building.Bv_Base(3);
    // The adjoining part's conductance per floor area (0 without a part).
    const double partUA = building.Bv_Totalyta == 0 ? 0.0 : run.Bv_UA(7) / building.Bv_Totalyta;
    const int first = run.Kl_FtempMin(0), last = run.Kl_FtempMax(0);
    for (int c = first; c <= last; ++c) {
        const double To = c / 2.0;
        run.Bv_HxEffActual(1, c) = run.Bv_HxEffActual(2, c) = run.Bv_VerkningsgradRun(u) / 100.0f;
        // The loss coefficients at the run's loss temperatures (every mode
        // but 0 takes the same ones, so one call writes what a second would).
        LossCoefByClass(building, vent, 1, c, run);
        double rise[3] = {0, 0, 0};
        for (int p = 1; p <= 2; ++p) {
            run.Pv_DayPart = static_cast<int16_t>(p);
            rise[p] = static_cast<double>(run.Lv_GainPerArea(u, 0, p, c)) * run.Bv_InvLossPerArea(p, c);
            run.Lv_GainTempRise(u, p, c) = static_cast<float>(rise[p]);
        }
        for (int p = 1; p <= 2; ++p) {
            run.Pv_DayPart = static_cast<int16_t>(p);
            const double Tmin = run.Lv_MinTempByClass(u, c, p), Tmax = run.Lv_MaxTempByClass(u, c, p);
            const double Tg = run.GroundSideTemp(0, p, c);
            // The day's free-floating test reads the day temperature the class
            // holds so far; the night's reads its maximum.
            const double current = p == 1 ? static_cast<double>(run.ReturnTemp_Room(u, 1, c)) : Tmax;
            double heating = Tmin - rise[p] + G * (Tmin - farSide);
            // A room held at its minimum loses to the adjoining part too:
            // the heating starts that much warmer outdoors.
            if (partUA != 0)
                heating += partUA * run.Bv_InvLossPerArea(p, c) * (Tmin - vent.ExternalPart.Temp(p - 1));
            double balance, indoor;
            if (To < heating) {
                balance = heating;
                indoor = Tmin;
            } else if (To < Tmax - rise[p] + G * (current - Tg)) {
                balance = To;
                indoor = (To + rise[p]) - G * (To + rise[p] - Tg);
            } else {
                balance = Tmax - rise[p] + G * (Tmax - Tg);
                indoor = Tmax;
            }
            run.Lv_BalansTemp(u, p, c) = static_cast<float>(balance);
            const int row = p == 1 ? 1 : 2, copy = p == 1 ? 0 : -1;
            run.ReturnTemp_Room(u, row, c) = static_cast<float>(indoor);
            run.ReturnTemp_Room(u, copy, c) = run.ReturnTemp_Room(u, row, c);
        }
    }
    // Classes outside the climate take the rise of its nearest class.
    for (int p = 1; p <= 2; ++p) {
        for (int c = -100; c < first; ++c) run.Lv_GainTempRise(u, p, c) = run.Lv_GainTempRise(u, p, first);
        for (int c = last + 1; c <= 100; ++c) run.Lv_GainTempRise(u, p, c) = run.Lv_GainTempRise(u, p, last);
    }
}

}  // namespace

void PreTemp(const BuildingInput& building, const VentilationState& vent, RunState& run, RunContext& ctx) {
    try {
        PreTempClasses(building, vent, run);
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        ctx.Notice("PreTemp_error", std::string(e.what()) + "  Pv_DayPart = " + std::to_string(run.Pv_DayPart), false,
                   MessageIcon::Warning);
    }
}

}  // namespace kd7
