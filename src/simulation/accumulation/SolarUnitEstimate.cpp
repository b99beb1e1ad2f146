#include "simulation/accumulation/SolarUnitEstimate.h"

#include "climate/sun/SolarRadiation.h"
#include "model/supply/PrimarEnergiUnitsSolar.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

namespace {

// The unit's surfaces (1..4 facing 0, 90, 270 and 180 degrees of its
// azimuth: south, west, east, north) on the solar tables' directions
// (1 south, 2 east, 3 west, 4 north); 0 is the roof in both.
constexpr std::array<int, 5> kTableDirection{0, 1, 3, 2, 4};

}  // namespace

SolarYearInput SolarYearInputOfRun(const RunState& r) {
    SolarYearInput y;
    int first = 101, last = -101;
    for (int t = -100; t <= 100; ++t) {
        for (int d = 0; d <= 2; ++d) y.Kv_HoursByClass(d, t) = r.Kv_ClimateClassHours(d, t);
        if (r.Kv_ClimateClassHours(1, t) + r.Kv_ClimateClassHours(2, t) > 0) {
            first = std::min(first, t);
            last = std::max(last, t);
        }
        for (int d = 1; d <= 2; ++d) {
            y.Lv_RadNeedByClass(d, t) = r.Lv_RadiatorDemandByClass(d, t);
            y.Lv_VentNeedByClass(d, t) = r.Lv_BatteryDemandByClass(d, t);
            y.Lv_WaterNeedByClass(d, t) = r.Lv_HotWaterDemandByClass(d, t);
        }
    }
    if (first > last) first = last = 0;
    y.FirstHourClass = static_cast<std::int16_t>(first);
    y.LastHourClass = static_cast<std::int16_t>(last);
    // The year loop's class range; without one, the classes with hours.
    int lo = r.Kl_FtempMin(0), hi = r.Kl_FtempMax(0);
    if (lo < -100 || hi > 100 || lo > hi) lo = first, hi = last;
    y.FirstClimateClass = static_cast<std::int16_t>(lo);
    y.LastClimateClass = static_cast<std::int16_t>(hi);
    return y;
}

bool SolarEstimateAvailable(const RunState& r) {
    for (int t = -100; t <= 100; ++t)
        if (r.Kv_ClimateClassHours(1, t) + r.Kv_ClimateClassHours(2, t) > 0) return true;
    return false;
}

SolarRunInput SolarRunInputOfRun(const RunState& r) {
    SolarRunInput in;
    in.Pl_SolarMoveRow = r.Kl_SolarSet;
    in.SolarMoveTemp = r.Kv_ClassTempSpan(0);
    in.WinterLimit = r.Kv_Temp20(1);
    in.SummerLimit = r.Kv_Temp80(1);
    return in;
}

SolarUnitSky SolarUnitSkyOfRun(SolarRadiation& solar, const RunState& r, const SolarRunInput& in) {
    SolarUnitSky sky;
    sky.SolarAtTemp = [&solar](int k, int part, float T) {
        if (k < 0 || k > 4) return 0.0f;
        return solar.SolarAtTemp(kTableDirection[static_cast<std::size_t>(k)], part, T);
    };
    sky.ClassTempTable = &r.Kv_ClassTemp;
    // Both horizons as the run used them: computed again for the climate's
    // latitude where they were made for another.
    sky.BuildingHorizon = &r.BuildingHorizonRun;
    sky.CollectorHorizon = &r.CollectorHorizonRun;
    sky.WinterLimit = in.WinterLimit;
    sky.SummerLimit = in.SummerLimit;
    return sky;
}

bool EstimateSolarUnit(const KD7module& p, const PrimärEnergiUnits& unit, bool solarCells,
                       std::array<std::string, 10>& texts, UserDialogs& ui, char decimalSign) {
    texts.fill("-");
    const RunState& r = p.run;
    if (!SolarEstimateAvailable(r)) return false;

    // The radiation as the last run read it: its solar tables, moving-factor
    // row and break temperatures, on copies (reading a curve notes its last
    // value in the tables).
    SolarTables tables = r.SolarRun;
    OmgivningClass omgivning = p.envelope.Omgivning;
    const SolarRunInput in = SolarRunInputOfRun(r);
    SolarRadiation solar(tables, p.climate, p.building, omgivning, in, r.BuildingHorizonRun, ui);

    const SolarUnitSky sky = SolarUnitSkyOfRun(solar, r, in);

    const SolarYearInput year = SolarYearInputOfRun(r);
    // The figures read the unit's orientation as its working values hold
    // it: worked out here from its direction and tilt.
    PrimärEnergiUnits oriented = unit;
    Right(oriented);
    const SolarCollectorAdapter adapter(oriented, sky);
    if (solarCells) SolarUnitProduction(adapter, year, texts, decimalSign);
    else SolarUnitProductionText(adapter, year, texts, decimalSign);
    for (std::string& t : texts)
        if (t.empty()) t = "-";
    return true;
}

}  // namespace kd7
