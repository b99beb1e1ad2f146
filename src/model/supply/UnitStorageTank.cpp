#include "model/supply/UnitStorageTank.h"

#include "base/FormatPattern.h"
#include "base/Interpolation.h"
#include "base/SubscriptError.h"
#include "platform/DrawingSurface.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <cmath>
#include <vector>

namespace kd7 {

namespace {

constexpr float kWaterHeatCapacity = 4131.246f;  // kJ per m3 and K
constexpr int kStepsPerDay = 86400;              // one-second steps
constexpr int kSeriesSize = 255001;

constexpr int kBoxes[2][3][9] = {
    {{0, 1, 2, 18, 24, 30, 36, 42, 48}, {3, 8, 13, 19, 25, 31, 37, 43, 49}, {4, 9, 14, 20, 26, 32, 38, 44, 50}},
    {{5, 10, 15, 21, 27, 33, 39, 45, 51}, {6, 11, 16, 22, 28, 34, 40, 46, 52}, {7, 12, 17, 23, 29, 35, 41, 47, 53}},
};

std::string Clock(int seconds) {
    const int h = seconds / 3600;
    const int m = (seconds - h * 3600) / 60;
    const int s = seconds - h * 3600 - m * 60;
    return FormatPattern(static_cast<double>(h), "00") + ":" + FormatPattern(static_cast<double>(m), "00") + ":" +
           FormatPattern(static_cast<double>(s), "00");
}


}  // namespace

int EnergyneedBox(int dayPart, int part, int row) {
    if (dayPart < 1 || dayPart > 2 || part < 1 || part > 3 || row < 1 || row > 9)
        SubscriptOutOfRange();
    return kBoxes[dayPart - 1][part - 1][row - 1];
}

float TestStorageVolume(const PrimärEnergiUnits& u, int part, int volumeIndex, float compressorPower) {
    if (u.StorageTankVolume(-1) == -3) {
        float v = u.StorageTankVolume(volumeIndex) / 1000 * u.LimitedPowerTypeData;
        if (u.LimitedPowerType == 0) v *= compressorPower;
        return v;
    }
    return u.StorageTankVolume(part) / 1000;
}

float TestStorageHeatCapacity(float volume) { return kWaterHeatCapacity * volume; }

namespace {

// The tank's day at the design point, in one-second steps: the COP at a
// circuit temperature, the heat the circuit draws, the cycles and what the
// test window shows of them.
struct TankDay {
    PrimärEnergiUnits& u;
    HeatPumpTestView& view;
    UserDialogs& ui;
    int part, dayPart;
    float target, compressorPower, heatNeed;
    bool hotWater = false;
    float X = 0, k = 0, W = 0;
    int box(int row) const { return EnergyneedBox(dayPart, part, row); }
    auto cop(float x) const {
        return Interpolate(x, u.HeatCircLow, u.HeatCircHigh, u.HeatCircTempMinCOPRes, u.HeatCircTempMaxCOPRes);
    }
    // Heat the circuit draws in one second at tank temperature T (kJ). At or
    // below the circuit's base temperature it draws nothing.
    auto drawn(float T) const {
        const float over = std::max(T - X, 0.0f);
        return hotWater ? heatNeed * over / (target - 8 + 1e-5f) : k * std::pow(over, 1.3f);
    }
    std::string Fixed3(double v) const { return FormatPattern(v, "0.000", view.DecimalSign()); }
    void writeEnergies() {
        view.SetEnergyneed(box(8), Fixed3(u.IntegradPower / 1000));
        view.SetEnergyneed(box(9), Fixed3(u.IntegradCool / 1000));
    }
    // No cycle ran for this circuit: the unit's sums are not its energies.
    void noEnergies() {
        view.SetEnergyneed(box(8), "–");
        view.SetEnergyneed(box(9), "–");
    }
    float Run(float result);
    bool Cycle(std::vector<float>& series, float Ts, float Tp, float& T, int& n, int& m, double& sum);
    void ShowCycle(const std::vector<float>& series, float M, float Ts, float o, int m, int n);
};

// Cycles until the tank's mean comes near the target (five at most); the result shown.
float TankDay::Run(float result) {
    std::vector<float> series(kSeriesSize + 1, 0.0f);
    float o = 0, M = target, D = 1e20f, Ts = 0, Tp = 0, T = 0;
    bool improving = true;
    int n = 1, m = 1;
    for (int p = 1;; ++p) {
        view.SetEnergyneed(box(4), std::to_string(p));
        o = o - (M - target) / 2;
        Ts = target - u.DeTemp / 2 + o;
        Tp = target + u.DeTemp / 2 + o;
        if (Tp > u.MaxTempHP) {
            Tp = u.MaxTempHP;
            Ts = Tp - u.DeTemp;
            p = 50;
        }
        if (Ts <= X + 1) {
            Ts = X + 1;
            if (p != 50) {
                Tp = Ts + u.DeTemp;
                p = 50;
            }
        }
        double sum = 0;
        if (!Cycle(series, Ts, Tp, T, n, m, sum)) return result;
        view.Yield();

        M = static_cast<float>(sum / n);
        const float deviation = std::fabs(M - target);
        if (D + 0.01f < deviation) improving = false;
        else D = deviation + 0.01f;
        if (!(deviation >= 0.3f && view.Running() && improving && T >= 0 && p <= 5)) break;
    }
    if (u.mPicW != nullptr) {
        ShowCycle(series, M, Ts, o, m, n);
        result = M;
    }
    writeEnergies();
    return result;
}

// One cycle: heating from Ts to Tp, then cooling back to Ts; false when the pump is too small to heat.
bool TankDay::Cycle(std::vector<float>& series, float Ts, float Tp, float& T, int& n, int& m, double& sum) {
    T = Ts;
    float Tprev = Ts;
    u.IntegradPower = u.IntegradCool = 0;
    n = 1;
    do {  // heating
        const float E = drawn(T);
        if (u.DeadTime > static_cast<float>(n)) {
            T -= E / W;
            u.IntegradCool += E;
        } else {
            const float H = cop(T) * compressorPower;
            u.IntegradPower += H - E;
            T += (H - E) / W;
            if (Tprev > T) {
                ui.message(TextOrDefault(view.Language(), 19734, "För liten värmepump"));
                return false;
            }
        }
        sum += T;
        series[static_cast<std::size_t>(n)] = T;
        ++n;
        Tprev = T;
    } while (T >= 0 && n < kStepsPerDay && T < Tp);
    m = n;
    do {  // cooling
        const float E = drawn(T);
        T -= E / W;
        u.IntegradCool += E;
        sum += T;
        series[static_cast<std::size_t>(n)] = T;
        ++n;
    } while (T >= 0 && n < kStepsPerDay && T > Ts);
    series[static_cast<std::size_t>(n) + 1] = T;
    return true;
}

// The last cycle's figures in the window's boxes, and its curve repeated over the day.
void TankDay::ShowCycle(const std::vector<float>& series, float M, float Ts, float o, int m, int n) {
    const double effectiveCop = heatNeed / (compressorPower * m / (n + 1e-20) + 1e-20);
    view.SetEnergyneed(box(1), Fixed3(M));
    view.SetEnergyneed(box(2), Clock(m));
    view.SetEnergyneed(box(3), Fixed3(static_cast<double>(compressorPower) * m / n));
    view.SetEnergyneed(box(4), Fixed3(Ts));
    view.SetEnergyneed(box(5), Fixed3(target + u.DeTemp / 2 + o));
    view.SetEnergyneed(box(6), Fixed3(effectiveCop));
    view.SetEnergyneed(box(7), Clock(n));
    DrawingSurface& pic = *u.mPicW;
    pic.setForeColour(u.PicWc);
    std::vector<SurfacePoint> cycle(static_cast<std::size_t>(n) + 1);
    // The cycle repeated until the day is full.
    for (int s = 0; s <= kStepsPerDay; s += n) {
        for (int j = 1; j <= n + 1; ++j)
            cycle[static_cast<std::size_t>(j - 1)] = {static_cast<double>(s + j) / 3600.0,
                                                      series[static_cast<std::size_t>(j)]};
        pic.polyline(cycle);
        view.Yield();
    }
}

}  // namespace

float TempIncrease(PrimärEnergiUnits& u, HeatPumpTestView& view, UserDialogs& ui, int part, float outdoorTemp,
                   int dayPart, float target, int tankIndex, int volumeIndex, float compressorPower, float heatNeed) {
    (void)u.DtSet(tankIndex);  // the tank index must name an element of DtSet
    TankDay day{u, view, ui, part, dayPart, target, compressorPower, heatNeed};

    // Temperatures and COP at the design point.
    const float B = Interpolate(outdoorTemp, u.OutdoorTempLow, u.OutdoorTempHigh, u.SysTempBrineLow, u.SysTempBrineHigh);
    const float U = Interpolate(outdoorTemp, u.OutdoorTempLow, u.OutdoorTempHigh, u.SysTempHeatCircLow(part),
                                u.SysTempHeatCircHigh(part));
    u.HeatCircTempMaxCOPRes = Interpolate(B, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircHigh, u.COPBrineHighHeatCircHigh);
    u.HeatCircTempMinCOPRes = Interpolate(B, u.BrineLow, u.BrineHigh, u.COPBrineLowHeatCircLow, u.COPBrineHighHeatCircLow);

    // Every row of the column, the energies and cycle time too: a circuit
    // that runs no cycle must not show an earlier run's figures.
    for (int row = 1; row <= 9; ++row) view.SetEnergyneed(day.box(row), "");

    float result = 0;
    if ((u.LimitedPowerType == 0 && day.cop(U) * compressorPower < heatNeed) ||
        (u.LimitedPowerType != 0 && compressorPower < heatNeed))
        result = target;
    if (heatNeed < 1e-5f) return target;
    if (u.LimitedPowerTypeData * compressorPower < heatNeed) {
        day.noEnergies();
        return target;
    }

    const float W = TestStorageHeatCapacity(TestStorageVolume(u, part, volumeIndex, compressorPower));
    if (!(W > 0)) {
        // No storage volume: nothing to simulate.
        day.noEnergies();
        return result;
    }
    day.W = W;
    day.hotWater = part == 3;
    const bool hotWater = day.hotWater;
    day.X = hotWater ? 8.0f : 20.0f;
    day.k = hotWater ? 0.0f : heatNeed / (std::pow(std::max(target - 20.0f, 0.0f), 1.3f) + 0.0001f);
    return day.Run(result);
}

}  // namespace kd7
