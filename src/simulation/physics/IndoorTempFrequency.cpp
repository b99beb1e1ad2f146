#include "simulation/physics/IndoorTempFrequency.h"

#include "base/ClassConversion.h"
#include "platform/Errors.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace kd7 {

namespace {

// Where the procedure is, for its error report.
struct Place {
    double step = 0;
    int counter = 0;
};

// Hours `w` of a day part of `hours` hours spread over the class's swing:
// n single hours on the ramp from Tlow towards Thigh, the rest on the
// plateau at the end the mean lies nearer to.
void Spread(RunState& run, int u, int row, double mean, double tLow, double tHigh, double w, int hours) {
    auto add = [&](double temp, double value) { run.Lv_IndoorTempFreq(u, row, TempToClass(static_cast<float>(temp))) += static_cast<float>(value); };
    const double f = (mean - tLow) / (tHigh - tLow);
    const bool high = f > 0.5;
    // A mean outside the swing would give a negative ramp and more hours on
    // the plateau than the class has: the ramp is then empty.
    const int n = std::max(0, static_cast<int>(std::floor(2.0 * hours * (high ? 1.0 - f : f))));
    for (int i = 1; i <= n; ++i) add(tLow + (static_cast<double>(i) / n) * (tHigh - tLow), w / hours);
    add(high ? tHigh : tLow, (hours - n) * w / hours);
}

// The highest indoor class below 100 holding hours in `row`; false when none.
bool HighestOccupied(const RunState& run, int u, int row, int& cls, Place& at) {
    for (int k = 99; k >= -100; --k) {
        at.counter = k;
        if (run.Lv_IndoorTempFreq(u, row, k) > 0) {
            cls = k;
            return true;
        }
    }
    return false;
}

// Rows -1 (day) / -2 (night): the outdoor and the indoor classes walked up
// together by cumulative share of the part's hours.
void MatchByShare(const VentilationState& vent, RunState& run, int u, int part, int cTop, Place& at) {
    const int row = part;         // the histogram row
    const int out = -part;        // the matched row
    const int cMin = TempToClass(vent.Lv_MinTillatenTemp(u, 1));
    const double hours = run.Kv_PartHours(part);
    if (hours == 0) throw KD7Error("Division by zero");
    int k = cMin;
    double S = run.Lv_IndoorTempFreq(u, row, k);
    double share = S / hours * 100;
    int c = -100;
    at.step = part == 1 ? 4 : 5;
    bool walking = true;
    while (walking) {
        at.counter = c;
        const bool aboveMin = part == 1 ? k > cMin : k > 2.0 * run.Lv_MinTempByClass(u, c, 1);
        run.Lv_IndoorTempFreq(u, out, c) = aboveMin ? static_cast<float>(k / 2.0) : run.Lv_MinTempByClass(u, c, part);
        ++c;
        if (c > 100) break;
        at.step = part == 1 ? 4.5 : 5;
        while (share < run.Kv_FikPartOfYear(part, c)) {
            ++k;
            if (k <= 100) S += run.Lv_IndoorTempFreq(u, row, k);
            share = S / hours * 100;
            if (k > cTop) {
                walking = false;
                break;
            }
        }
    }
    at.step = part == 1 ? 5 : 6;
    if (c > 100) c = 100;
    for (int x = c; x <= 100; ++x) {
        at.counter = x;
        run.Lv_IndoorTempFreq(u, out, x) = static_cast<float>(k / 2.0 - 0.25);
    }
}

void Frequency(const VentilationState& vent, RunState& run, Place& at) {
    const int u = run.USERDAY_I;
    at.step = 1;
    IndoorTempHistogram(run);
    int cDay = 0, cNight = 0;
    at.step = 3;
    if (!HighestOccupied(run, u, 1, cDay, at)) return;
    if (!HighestOccupied(run, u, 2, cNight, at)) return;
    MatchByShare(vent, run, u, 1, cDay, at);
    MatchByShare(vent, run, u, 2, cNight, at);
}

}  // namespace

void IndoorTempHistogram(RunState& run) {
    const int u = run.USERDAY_I;
    for (int c = -100; c <= 100; ++c) run.Lv_IndoorTempFreq(u, 1, c) = run.Lv_IndoorTempFreq(u, 2, c) = 0.0f;
    for (int c = run.Kl_FtempMin(0); c <= run.Kl_FtempMax(0); ++c) {
        const double tLow = run.ReturnTemp_Room(u, -1, c), tHigh = run.ReturnTemp_Room(u, 0, c);
        const double tDay = run.ReturnTemp_Room(u, 1, c), tNight = run.ReturnTemp_Room(u, 2, c);
        const double wd = run.Kv_ClimateClassHours(1, c), wn = run.Kv_ClimateClassHours(2, c);
        if (std::fabs(tHigh - tLow) < 1) {
            run.Lv_IndoorTempFreq(u, 1, TempToClass(static_cast<float>(tDay))) += static_cast<float>(wd);
            run.Lv_IndoorTempFreq(u, 2, TempToClass(static_cast<float>(tNight))) += static_cast<float>(wn);
            continue;
        }
        Spread(run, u, 1, tDay, tLow, tHigh, wd, 10);
        Spread(run, u, 2, tNight, tLow, tHigh, wn, 14);
    }
}

void Dr_IndoorTempFreq(const VentilationState& vent, RunState& run, RunContext& ctx) {
    Place at;
    try {
        Frequency(vent, run, at);
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& e) {
        std::string step = std::to_string(at.step);
        step.erase(step.find_last_not_of('0') + 1);
        if (!step.empty() && step.back() == '.') step.pop_back();
        ctx.Notice("Dr_IndoorTempFreq_error",
                   std::string(e.what()) + "  Pv_DayPart = " + std::to_string(run.Pv_DayPart) + "\nFTempI = " +
                       std::to_string(at.counter) + "\nnivo= " + step,
                   false, MessageIcon::Warning);
    }
}

}  // namespace kd7
