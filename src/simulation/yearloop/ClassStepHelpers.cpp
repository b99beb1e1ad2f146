/*
 * Evaluates the loop's formulas for duct heat, hot water and fan power, and turns its monthly sums
 * into means. Apart from DailyMeans, which rewrites its table in place, the functions only read
 * their inputs and return a value. Both air-stream functions go through DuctExchange with their
 * own table offsets, and the fan power is computed from a FanCurve that FanCurveOf gathers from
 * the ventilation tables. DailyMeans has to run once, after the last class has been summed: it
 * leaves the weights standing, so a second call would divide the means again.
 */
#include "simulation/yearloop/ClassStepHelpers.h"

#include "model/envelope/BuildingInput.h"
#include "model/loads/LoadState.h"
#include "model/ventilation/VentilationState.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr double kAirHeatCapacity = 1215.6;  // J/(m³·K)

bool On(float v) { return v == 1.0f; }

// The three duct terms over the heat-capacity flow; `slack` keeps the
// divisor above 0 at no flow.
float DuctExchange(const VentilationState& vent, const BuildingInput& building, int u, double flow,
                   double outdoorTemp, double airTemp, int sw, int coef, double slack) {
    // Heat-capacity flow in W/K, with the flow in l/s per m²: 100 m² at 0.5 gives 100 * 0.5 *
    // 1.2156, about 60.8 W/K.
    const double h = double(building.Bv_Totalyta) * flow * kAirHeatCapacity / 1000.0 + slack;
    // The three switches lie side by side from sw. The coefficients lie two apart from coef
    // (outdoor air, ground, fixed temperature), and the fixed temperature itself is at coef + 5.
    // The supply air thus uses switches 4 to 6 with values 8, 10, 12 and 13, the exhaust air
    // switches 7 to 9 with 14, 16, 18 and 19.
    double sum = 0.0;
    if (On(vent.Bv_HxOptions(u, sw))) sum += (airTemp - outdoorTemp) * vent.HxDataFlat(u, coef);
    if (On(vent.Bv_HxOptions(u, sw + 1))) sum += (airTemp - building.Bv_Base(3)) * vent.HxDataFlat(u, coef + 2);
    if (On(vent.Bv_HxOptions(u, sw + 2)))
        sum += (airTemp - vent.HxDataFlat(u, coef + 5)) * vent.HxDataFlat(u, coef + 4);
    return CSng(sum / h);
}

}  // namespace

float AirStreamHeat2(const VentilationState& vent, const BuildingInput& building, int u, float flow, float outdoorTemp,
                     float airTemp) {
    return DuctExchange(vent, building, u, flow, outdoorTemp, airTemp, 4, 8, 0.001);
}

float AirStreamHeat(const VentilationState& vent, const BuildingInput& building, int u, float flow, float outdoorTemp,
                    float airTemp) {
    if (!On(vent.HxDataFlat(u, 9))) return 0.0f;
    return DuctExchange(vent, building, u, flow, outdoorTemp, airTemp, 7, 14, 0.01);
}

float HotWaterTempFactor(const DriverTables& driver, int t) {
    float x = static_cast<float>(t);
    if (x < driver.Lv_HotWaterFitTmin)
        x = driver.Lv_HotWaterFitTmin;
    else if (x > driver.Lv_HotWaterFitTmax)
        x = driver.Lv_HotWaterFitTmax;
    return driver.Lv_HotWaterFitA + driver.Lv_HotWaterFitB * x;
}

float HotWaterHourEnergy(const LoadState& loads, const DriverTables& driver, const PhysicsTables& physics, int dayPart,
                         int t, double power) {
    // Any day part other than 1 counts as the 14-hour night.
    const double hours = dayPart == 1 ? 10.0 : 14.0;
    const bool realYear = loads.Bl_HotWaterRealYear != 0;
    double e = power * hours;
    if (loads.Ll_MonthFlags(1) == 1) {
        double share = 0.0;
        // Shares of 0.25 and 0.75 in two months with fractions 1 and 0.8 give 0.85, so 20 Wh/m²
        // becomes 17. A class without month shares gets no energy.
        for (int m = 1; m <= 12; ++m) share += double(physics.Kv_MonthShareRun(m, t)) * loads.Lv_MonthFraction(5, m);
        // Even distribution weights the months the same way; only the
        // temperature factor below belongs to the distribution over the year.
        e *= share;
    }
    float r = CSng(e);
    if (realYear) r = CSng(double(r) * HotWaterTempFactor(driver, t));
    return r;
}

FanCurve FanCurveOf(const VentilationState& vent, int u) {
    FanCurve c;
    c.mode = vent.Bv_FanControl(u, 0);
    c.V1 = vent.Bv_FanControlData(u, 1);
    c.V2 = vent.Bv_FanControlData(u, 2);
    c.systemType = vent.Bv_Systemval(u);
    c.freqContr = vent.Bv_FreqContr(u);
    c.exponentGiven = vent.FanExponentGiven(u);
    c.exponent = vent.FanExponent(u);
    return c;
}

// At x = 0.19 the exponent is 1 and the result 0.04. At x = 0.25 it is still 0.01, not 0, so a
// curve that adds it only below that point has a small step there.
double FanLowFlowPenalty(double x) { return std::pow(4.0, (25.0 - 100.0 * x) / 6.0) / 100.0; }

// Modes 1 to 5 find the specific fan power at q and return it times q / S, so S must not be 0. In
// mode 1 with V1 = 1, V2 = 1, S = 2 and Qd = 3, a flow of 2 lies halfway up the slope: SFP 1.5,
// result 1.5.
float FanPowerHour(const FanCurve& c, double q, double Qd, double S, double qmin) {
    const double V1 = c.V1, V2 = c.V2;
    // The lower bound keeps the logarithm finite when q equals V1 or Qd; with exponent 1.5 the
    // power is then about 1e-9.
    auto powerOf = [](double x, double n) { return std::exp(n * std::log(std::max(x, 0.000001))); };
    // Flows from here up skip the interpolation. What remains lies between V1 and Qd - 0.1, which
    // also keeps the divisor Qd - V1 away from 0.
    const double nearDesign = CSng(Qd - 0.1);
    double r;
    switch (c.mode) {
        case 1:
            // The break flow V1, not the lowest SFP V2, bounds the flat part.
            if (q < V1)
                r = V2 * q / S;
            else if (q > nearDesign)
                r = q;
            else
                r = (V2 + (S - V2) * (q - V1) / (Qd - V1)) * q / S;
            break;
        case 2:
            if (q < V1) {
                r = V2 * q / S;
            } else if (q > nearDesign) {
                if (q <= Qd) {
                    r = q;
                } else {
                    // Above the design flow the SFP rises from S on the same
                    // curve exponent: a power grown by a share of itself.
                    const double e = powerOf((q - Qd) / Qd, 1.5);
                    r = S * (1.0 + e) * q / S;
                }
            } else {
                // The exponent 1.5 holds the SFP below a straight line: halfway between V1 and Qd
                // it has risen only about 35 % of the way from V2 to S.
                r = (V2 + (S - V2) * powerOf((q - V1) / (Qd - V1), 1.5)) * q / S;
            }
            break;
        case 3:
            if (q < V1)
                r = V2 * q / S;
            else if (q > nearDesign)
                r = q;
            else
                r = (V2 + (S - V2) * powerOf((q - V1) / (Qd - V1), 1.0)) * q / S;
            break;
        case 4:
        case 5: {
            const double x = q / Qd;
            const double n = c.mode == 4 ? 2.5 : 2.0;
            // Share of the design SFP. In mode 5, x = 0.5 gives 0.25; x = 0.2 gives 0.04 plus a
            // penalty of about 0.032.
            double ratio = std::exp(n * std::log(x));
            if (x < 0.25) ratio += FanLowFlowPenalty(x);
            // The cap V1 / S holds at every flow, also above the design flow. At q = 0 it bounds
            // the penalty, and the factor q then makes the result 0.
            ratio = std::min(CSng(ratio), CSng(V1 / S));
            r = q * ratio;
            break;
        }
        default: {
            // Other system types keep the design SFP at every flow, so the result is the flow
            // itself.
            if (c.systemType != 2) {
                r = q;
                break;
            }
            // A given exponent takes precedence over the speed-control switch.
            const double n = c.exponentGiven == 1 ? c.exponent : (c.freqContr != 0 ? 1.5 : 1.0);
            // Runs from qmin at no flow to Qd at the design flow: with Qd = 2, qmin = 0.4 and n =
            // 1, a flow of 1 gives 1.6 * 0.5 + 0.4 = 1.2.
            r = (Qd - qmin) * std::exp(n * std::log(q / Qd)) + qmin;
            break;
        }
    }
    return CSng(r);
}

float FanPowerHour(const VentilationState& vent, int u, float flow, float designFlow, float sfp, float minFlow) {
    return FanPowerHour(FanCurveOf(vent, u), flow, designFlow, sfp, minFlow);
}

void DailyMeans(YearLoopTables& loop) {
    auto& f = loop.Lv_MonthTempSums;  // (day part, quantity 0 weight .. 3 outdoor, month)
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 2; ++d) {
            const float w = f(d, 0, m);
            // A day part without weight keeps its values as they are, which avoids a division by
            // 0.
            if (w > 0)
                for (int q = 1; q <= 3; ++q) f(d, q, m) = CSng(double(f(d, q, m)) / w);
        }
        // Has to follow the division above, since it weights means and not sums: 22 by day and 20
        // by night give (220 + 280) / 24, about 20.8.
        for (int q = 1; q <= 3; ++q) f(0, q, m) = CSng((double(f(1, q, m)) * 10 + double(f(2, q, m)) * 14) / 24);
    }
}

}  // namespace kd7
