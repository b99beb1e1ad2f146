// The solar-cell step of a run: a year of hourly demand, production and
// priority distribution for two solar-cell units and one electric heating
// unit, as the driver's last step does it.
#include "simulation/solarcells/SolarcellDetailedClass.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Both curves are computed from their arguments alone, with no stored state, so every iteration of
// the benchmark meets the same climate.
class DayCurve final : public kd7::SolarCellHourClimate {
public:
    float Radiation_Clean(int kind, int month, int hour, int) const override {
        // Hours 6 and 18 still count: there the last factor is (7 - 6) / 7, a seventh of the noon
        // value.
        if (hour < 6 || hour > 18) return 0;
        // Peaks at 1 in month 6 and is still 1/7 in month 12, so no month from 1 to 12 drops to
        // zero.
        const float season = 1.0f - static_cast<float>(std::abs(month - 6)) / 7.0f;
        return (kind == 1 ? 500.0f : 120.0f) * season * static_cast<float>(7 - std::abs(hour - 12)) / 7.0f;
    }
    float Temp(int month, int, int hour) const override {
        // Whole-number arithmetic until the cast: month 7, hour 11 gives -50 + 180 + 55 = 185. The
        // hour term starts again from 0 at hour 12.
        return static_cast<float>(-50 + 30 * (6 - std::abs(month - 7)) + 5 * (hour % 12));
    }
};

kd7::SolarCellUnitInput Panel(std::int16_t pos, float area, float dir) {
    kd7::SolarCellUnitInput u;
    u.Position = pos;
    u.SolarArea = area;
    u.Direction = dir;
    u.Inclination = 35;
    u.DirectFactor = 0.8f;
    u.DiffuseFactor = 0.9f;
    u.Priority = {1, 2, 1, 3, 1, 3, 2, 2, 1};
    u.UseForRad[1] = 4;
    u.UseForHotWater[1] = 5;
    return u;
}

void BM_SolarCellsStep(benchmark::State& state) {
    const DayCurve climate;
    kd7::SolarCellInputs in;
    in.Latitude = 59.3f;
    // Only the address is stored, so climate must outlive every use of the inputs.
    in.Climate = &climate;
    in.Cells = {Panel(2, 40, 0), Panel(3, 25, -45)};
    in.NrOfUnits = 3;
    in.ElectricHeating = {false, true, false, false};
    in.Demand = [](int k, int userDay, int part, int t, float summer) {
        // For example k = 3, userDay = 1, part = 1, t = 10 and summer = 0 give 0.15 + 0.2 - 0.02 =
        // 0.33.
        return 0.05f * static_cast<float>(k % 7) + 0.1f * static_cast<float>(part + userDay) - 0.002f * static_cast<float>(t) +
               summer;
    };
    kd7::SolarCellsTables tables;
    for (auto _ : state) {
        // Made anew in each iteration, so its construction is timed too, while the tables are
        // reused.
        kd7::SolarcellDetailedClass c(in, tables);
        c.RunAll();
        benchmark::DoNotOptimize(tables.SumYear(1, kd7::kSolarTotal));
    }
}
BENCHMARK(BM_SolarCellsStep)->Unit(benchmark::kMillisecond);

}  // namespace
