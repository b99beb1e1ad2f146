/*
 * Simulates repeated heating and cooling cycles of a circuit's water volume, one second per step,
 * and shifts the temperature band after each pass by half the error of the mean. RunHeatPumpCycle
 * first fixes the two COPs at the brine temperature, rejects cases without need, power or volume,
 * and puts the constants into a PumpDay. PumpDay::Cycle then runs one pass and hands back its step
 * counts, sums and temperatures through reference arguments, which the last pass leaves behind for
 * the result. The callbacks may be empty.
 */
#include "model/supply/HeatPumpCycle.h"

#include "base/Interpolation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

namespace {

constexpr float kWaterHeat = 4131.24609375f;  // kJ per m³ and K
constexpr int kDaySteps = 86400;              // one step a second

}  // namespace

// A small negative such as -0.0004 prints as "-0.000" and loses its sign here.
std::string HeatPumpCycleResult::Number(float v, const std::string& decimalSign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(v));
    std::string s = buf;
    if (s == "-0.000") s.erase(0, 1);
    if (const auto dot = s.find('.'); dot != std::string::npos) s.replace(dot, 1, decimalSign);
    return s;
}

// Integer division splits the seconds: 3725 gives 01:02:05, and a full day gives 24:00:00 instead
// of wrapping.
std::string HeatPumpCycleResult::Clock(int seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return buf;
}

namespace {

// The pump's day at the design point, in one-second steps: the COP at a
// circuit temperature and the heat the circuit draws.
struct PumpDay {
    const PrimärEnergiUnits& u;
    float atLow, atHigh;
    float P, need, target;
    bool water;
    float k, W;
    auto cop(float x) const { return Interpolate(x, u.HeatCircLow, u.HeatCircHigh, atLow, atHigh); }
    // Heat drawn by the circuit in one second at T, kJ.
    auto drawn(float T) const {
        // Linear from zero at 8 °C up to `need` at the target; the small term keeps the divisor
        // from being zero when the target is 8.
        if (water) return need * (T - 8.0f) / (target - 8.0f + 1e-5f);
        // The max keeps pow from a negative base, which would give NaN below 20 °C.
        return k * std::pow(std::max(T - 20.0f, 0.0f), 1.3f);
    }
    bool Cycle(const std::function<bool()>& goOn, std::vector<float>& series, float Ts, float Tp, float& T, int& n,
               int& m, double& sum, float& heatIn, float& heatOut) const;
};

// One cycle from the start temperature Ts up to the stop temperature Tp and
// back; false when the pump cannot lift the volume.
bool PumpDay::Cycle(const std::function<bool()>& goOn, std::vector<float>& series, float Ts, float Tp, float& T,
                    int& n, int& m, double& sum, float& heatIn, float& heatOut) const {
    T = Ts;
    float prev = Ts;
    heatIn = heatOut = 0;
    n = 1;
    series.assign(1, Ts);
    // Heating: after the dead time the pump runs until the stop temperature.
    do {
        const float E = drawn(T);
        // n starts at 1, so a DeadTime of 3 gives two steps without heat, and the pump starts at n
        // = 3.
        if (u.DeadTime > static_cast<float>(n)) {
            T -= E / W;
            heatOut += E;
        } else {
            const float H = cop(T) * P;
            heatIn += H;
            T += (H - E) / W;
            // A fall during a heated step means the draw exceeds the pump's heat, so the stop
            // temperature is out of reach.
            if (prev > T) return false;
            heatOut += E;
        }
        sum += T;
        series.push_back(T);
        ++n;
        prev = T;
        // Asks the callback only once in 4096 steps, to keep the loop cheap.
        if ((n & 4095) == 0 && !goOn()) break;
    } while (T >= 0 && n < kDaySteps && T < Tp);
    // The heating count includes the dead time; n runs on, so the day limit covers both phases
    // together.
    m = n;
    // Cooling: the circuit draws from the volume until the start temperature.
    do {
        const float E = drawn(T);
        T -= E / W;
        heatOut += E;
        sum += T;
        series.push_back(T);
        ++n;
        if ((n & 4095) == 0 && !goOn()) break;
    } while (T >= 0 && n < kDaySteps && T > Ts);
    return true;
}

}  // namespace

HeatPumpCycleResult RunHeatPumpCycle(const PrimärEnergiUnits& u, const HeatPumpCycleInput& in,
                                     const std::function<bool()>& running, const std::function<void(int)>& pass) {
    HeatPumpCycleResult res;
    const auto goOn = [&] { return !running || running(); };
    const int part = std::clamp(in.Part, 1, 3);
    // Outdoor temperature gives the brine temperature, which gives a COP at each end of the
    // circuit range; cop() later interpolates between those two.
    const float brine = Interpolate(in.OutdoorTemp, u.OutdoorTempLow, u.OutdoorTempHigh, u.SysTempBrineLow, u.SysTempBrineHigh);
    const float atHigh = Interpolate(brine, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircHigh, u.COPBrineHighHeatCircHigh);
    const float atLow = Interpolate(brine, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow);
    const float P = in.CompressorPower, need = in.Need, target = in.Target;

    // Written as a negated comparison so that NaN also ends here, with the default outcome NoNeed.
    if (!(need >= 1e-5f)) return res;
    // The largest heat the pump gives at the target temperature.
    if (!(Interpolate(target, u.HeatCircLow, u.HeatCircHigh, atLow, atHigh) * P >= need)) {
        res.outcome = HeatPumpCycleResult::Outcome::TooSmall;
        return res;
    }
    float volume = u.StorageTankVolume(part) / 1000.0f;  // m³
    // A -3 at index -1 selects a volume derived from the unit's data: 20 at index -3, a factor of
    // 1 and 5 kW with type 0 give 0.1 m³.
    if (u.StorageTankVolume(-1) == -3) {
        volume = u.StorageTankVolume(-3) / 1000.0f * u.LimitedPowerTypeData;
        if (u.LimitedPowerType == 0) volume *= P;
    }
    if (!(volume > 0)) {
        res.outcome = HeatPumpCycleResult::Outcome::NoVolume;
        return res;
    }
    // One kW over one second is one kJ, so dividing a step's heat by W gives kelvin directly.
    const float W = kWaterHeat * volume;  // kJ/K
    const bool water = part == 3;
    const float base = water ? 8.0f : 20.0f;
    // Scaled so that drawn(target) comes to about `need`.
    const float k = water ? 0.0f : need / (std::pow(std::max(target - 20.0f, 0.0f), 1.3f) + 0.0001f);
    const PumpDay day{u, atLow, atHigh, P, need, target, water, k, W};

    const float band = u.DeTemp;
    const float maxTemp = u.MaxTempHP;
    float offset = 0, mean = target, best = 1e20f;
    bool improving = true;
    std::vector<float> series;
    series.reserve(kDaySteps + 2);
    int n = 1, m = 1;
    float Ts = 0, Tp = 0, T = 0, heatIn = 0, heatOut = 0;
    for (int p = 1;; ++p) {
        if (pass) pass(p);
        res.Passes = p;
        // Zero on the first pass, as mean starts at target. A mean of 36 against a target of 35
        // then lowers the band by 0.5.
        offset -= (mean - target) / 2;
        Ts = target - band / 2 + offset;
        Tp = target + band / 2 + offset;
        bool last = false;
        if (Tp > maxTemp) {
            Tp = maxTemp;
            Ts = Tp - band;
            last = true;
        }
        // The draw vanishes at `base`, so a start temperature at or below it would never be
        // reached by cooling.
        if (Ts <= base + 1) {
            Ts = base + 1;
            if (!last) Tp = Ts + band;
            last = true;
        }
        double sum = 0;
        if (!day.Cycle(goOn, series, Ts, Tp, T, n, m, sum, heatIn, heatOut)) {
            res.outcome = HeatPumpCycleResult::Outcome::TooSmall;
            return res;
        }
        mean = static_cast<float>(sum / n);
        const float deviation = std::fabs(mean - target);
        // Allows a pass to be slightly worse than the one before: after 1.00, best is 1.01, and
        // 1.03 ends the search.
        if (best + 0.01f < deviation) improving = false;
        else best = deviation + 0.01f;
        // Tested before the Done case, so a pass cut short is not reported as finished.
        if (!goOn()) {
            res.outcome = HeatPumpCycleResult::Outcome::Stopped;
            break;
        }
        // Ends within 0.3 K of the target, at a band limit, or after six passes at the latest.
        if (last || !(deviation >= 0.3f) || !improving || T < 0 || p > 5) {
            res.outcome = HeatPumpCycleResult::Outcome::Done;
            break;
        }
    }
    res.MeanTemp = mean;
    res.StartTemp = Ts;
    res.StopTemp = Tp;
    res.RunSeconds = m;
    res.CycleSeconds = n;
    res.Utilisation = static_cast<float>(m) / static_cast<float>(n);
    // The circuit's heat over the compressor's electricity, both over the cycle.
    res.COP = need / (P * static_cast<float>(m) / static_cast<float>(n) + 1e-20f);
    res.EnergyIn = heatIn / 3600.0f;
    res.EnergyOut = heatOut / 3600.0f;
    res.Temps = std::move(series);
    return res;
}

}  // namespace kd7
