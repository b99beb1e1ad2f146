// Stand-ins for the air side of the year loop until it is merged: no extra
// losses, and a part booked to the month sink and the year set.
#include "model/VentilationState.h"
#include "results/ResultState.h"
#include "results/ResultNotices.h"
#include "simulation/RunState.h"
#include "simulation/YearLoop.h"

namespace kd7 {

void AddYearLoopPart(YearLoopFrame& f, std::string_view name, float power, int i, int j) {
    const int t = f.w.FtempI, dp = f.w.Dag_;
    const float hours = f.run.Kv_ClassHours(dp, t);
    if (f.monthPart) f.monthPart(name, power, hours, t, dp, i, j);
    struct Silent final : ResultNotices {
        void Notice(std::string_view) override {}
    } notices;
    auto part = f.results.YearResultSet.Unit(name, i, j, notices);
    if (part) part->Ene_Add(dp, static_cast<double>(power) * hours);
}

float ExtraLossPower(const VentilationState&, const RunState&, int, int, int, int, int) { return 0.0f; }
float ExtraLossRelative(const VentilationState&, const RunState&, int, int, float, int, int) { return 0.0f; }

}  // namespace kd7
