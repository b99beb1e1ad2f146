/*
 * Rates a cooling coil over a year of outdoor states and follows one shown state through it. A
 * first pass over the classes finds each state's load and the largest one that occurs; a second
 * pass turns loads into coil-leaving temperatures and sums the hour-weighted ratio of total to
 * sensible load. The shown state then reuses the same relative load, so it needs the first pass.
 */
#include "model/ventilation/SupplyAirHumidity.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace kd7 {

double MoistAirEnthalpy(double t, double g) { return 1.006 * t + (g / 1000) * (2500 + 1.86 * t); }

double SaturationPressure(double t) { return 6.1 * std::pow(10.0, 7.45 * t / (t + 235)); }

double SaturationMoisture(double t) {
    const double ps = SaturationPressure(t);
    return 0.622 * ps / (1013 - ps) * 1000;
}

std::optional<SupplyAirHumidityResult> SupplyAirHumidity(const SupplyAirHumidityInput& in) {
    constexpr int kTMin = -50, kTMax = 50, kMMax = 100;
    // Floor puts a state in the class below it: -0.5 °C belongs to class -1, where a plain cast
    // would give 0.
    const int tL = static_cast<int>(std::floor(in.lookTemp));
    const int mL = static_cast<int>(std::floor(in.lookMoisture));
    if (!std::isfinite(in.lookTemp) || !std::isfinite(in.lookMoisture) || tL < kTMin || tL > kTMax || mL < 0 ||
        mL > kMMax)
        return std::nullopt;
    auto hours = [&](int t, int m) { return in.hours ? in.hours(t, m) : 0.0; };
    const double r = std::clamp(in.returnAir, 0.0, 100.0);
    // The mean coolant temperature is what the coil-leaving air reaches at full load. With supply
    // air at 16, a mean of 9 and half load it leaves at 12.5.
    const double tc = (in.coolantIn + in.coolantOut) / 2;
    const double tin = in.supplyTemp;
    const double xin = SaturationMoisture(tin);

    // The coil load of each state: the larger of the total drop to
    // saturated supply air and the sensible drop alone.
    std::vector<double> f(static_cast<std::size_t>((kTMax - kTMin + 1) * (kMMax + 1)), 0.0);
    auto F = [&](int t, int m) -> double& { return f[static_cast<std::size_t>((t - kTMin) * (kMMax + 1) + m)]; };
    const int first = static_cast<int>(std::nearbyint(tin + 1));  // rounded half to even
    double fmax = 0;
    const double c = MoistAirEnthalpy(tin, xin);
    for (int t = std::max(first, kTMin); t <= kTMax; ++t)
        for (int m = 0; m <= kMMax; ++m) {
            const double d = MoistAirEnthalpy(t, m) - c;
            const double e = MoistAirEnthalpy(t, xin) - c;
            F(t, m) = std::max(d, e);
            // Only states that have hours set the largest load, so extreme but unused classes do
            // not shrink the other shares.
            if (hours(t, m) > 0 && F(t, m) > fmax) fmax = F(t, m);
        }
    auto G = [&](int t, int m) { return fmax > 0 ? F(t, m) / fmax : 0.0; };

    double h = 0, s = 0;
    for (int t = kTMin; t <= kTMax; ++t)
        for (int m = 0; m <= kMMax; ++m) {
            const double n = hours(t, m);
            if (!(n > 0) || !(t > tin)) continue;
            const double tout = tin - G(t, m) * (tin - tc);
            const double xout = std::min(SaturationMoisture(tout), static_cast<double>(m));
            const double total = MoistAirEnthalpy(t, m) - MoistAirEnthalpy(tin, xout);
            const double sensible = MoistAirEnthalpy(t, xout) - MoistAirEnthalpy(tin, xout);
            if (sensible > 0) {
                h += n;
                s += n * std::max(total, sensible) / sensible;
            }
        }

    SupplyAirHumidityResult res;
    // With s / h at 1.3 the ratio is 0.3 without return air and (90 × 0.3 - 10) / 100 = 0.17 at 10
    // %.
    if (h > 0) res.ratio = ((100 - r) * (s / h - 1) - r) / 100;
    res.share = G(tL, mL);
    const double tout = tin - res.share * (tin - tc);
    const double xout = SaturationMoisture(tout);
    // The point at the supply temperature on the line from the coil-leaving
    // state to the outdoor state.
    double xf = tout != tL ? xout + (tin - tout) / (tL - tout) * (mL - xout) : xout;
    // The coil adds no moisture. Here xout is plain saturation, which can exceed what a dry
    // outdoor state holds.
    xf = std::min(xf, static_cast<double>(mL));
    res.enthalpy = MoistAirEnthalpy(tL, mL);
    res.finalMoisture = xf;
    res.finalEnthalpy = MoistAirEnthalpy(tin, xf);
    res.hoursAt = hours(tL, mL);
    // The count ends at 49 °C and 29 g/kg, so a shown state above either gives 0 hours.
    for (int t = tL; t <= 49; ++t)
        for (int m = mL; m <= 29; ++m) res.hoursWorse += hours(t, m);
    return res;
}

}  // namespace kd7
