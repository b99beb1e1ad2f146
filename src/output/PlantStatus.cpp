#include "output/PlantStatus.h"

#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

PlantStatusPoint ResolvePlantStatusPoint(const RunState& run, int userDay, int dayPart, double typed) {
    PlantStatusPoint p;
    p.userDay = std::clamp(userDay, 1, 2);
    p.dayPart = std::clamp(dayPart, 1, 2);
    const int d = p.dayPart;
    const int lo = run.Kl_FtempMin(d), hi = run.Kl_FtempMax(d);
    p.tMin = run.Kv_ClassTemp(d, std::clamp(lo, -100, 100));
    p.tMax = run.Kv_ClassTemp(d, std::clamp(hi, -100, 100));
    // Before any calculation every class temperature is 0: nothing to show.
    if (!(p.tMax > p.tMin) || !std::isfinite(typed)) return p;
    p.temperature = static_cast<float>(std::clamp(typed, static_cast<double>(p.tMin), static_cast<double>(p.tMax)));
    p.weatherPicture = static_cast<int>(std::nearbyint((p.temperature - p.tMax) / (p.tMin - p.tMax) * 9));
    // The classes below the lowest are colder still, so the search starts there.
    p.classIndex = hi;
    for (int t = std::max(lo + 1, -100); t <= 100; ++t)
        if (run.Kv_ClassTemp(d, t) > p.temperature) {
            p.classIndex = t - 1;
            break;
        }
    if (p.classIndex <= -100 || p.classIndex >= 100) return p;
    const float here = run.Kv_ClassTemp(d, p.classIndex), above = run.Kv_ClassTemp(d, p.classIndex + 1);
    if (!(above > here)) {
        p.weight = 1;
    } else {
        p.upperGap = above - p.temperature;
        p.classSpan = above - here;
        p.weight = std::clamp(p.upperGap / p.classSpan, 0.0f, 1.0f);
    }
    p.noData = false;
    return p;
}

double ShareOf(double value, double maximum) { return maximum > 0 ? value / maximum : 0.0; }

std::string FormatOneDecimal(double v, const char* unit) {
    char b[64];
    // "-0.0" reads as a fault on the schematic.
    if (std::fabs(v) < 0.05) v = 0;
    std::snprintf(b, sizeof b, "%.1f %s", v, unit);
    return b;
}

std::string FormatPercent(double share) { return FormatOneDecimal(share * 100, "%"); }

AirHandlingStatus AirHandlingAt(const KD7module& project, const PlantStatusPoint& p) {
    AirHandlingStatus s;
    if (p.noData) return s;
    const RunState& r = project.run;
    const SupplyState& sup = project.supply;
    const int u = p.userDay, d = p.dayPart;
    const double area = project.building.Bv_Totalyta;
    const int radiatorColumn = SupplyState::HeatGenColumn(d, 0, 1);
    auto flow = [&](int c) { return static_cast<double>(r.Bv_FlowByClass(u, d, c)); };
    auto eff = [&](int c) { return static_cast<double>(r.Bv_HxEffActual(d, c)); };
    auto radiators = [&](int c) {
        return static_cast<double>(sup.KVI_HEATGEN(1, radiatorColumn, c)) + sup.KVI_HEATGEN(2, radiatorColumn, c);
    };
    auto plant = [&](const YearLoopTables::PlantTable& t) { return [&t, u, d](int c) { return static_cast<double>(t(u, d, c)); }; };

    double maxFlow = 0, maxEff = 0, maxHeat = 0, maxRad = 0, maxCoolBatt = 0, maxCoolCoil = 0;
    for (int c = -100; c <= 100; ++c) {
        maxFlow = std::max(maxFlow, flow(c));
        maxEff = std::max(maxEff, eff(c));
        maxHeat = std::max(maxHeat, static_cast<double>(r.Bv_PlantHeatBatt(u, d, c)));
        maxRad = std::max(maxRad, radiators(c));
        maxCoolBatt = std::max(maxCoolBatt, static_cast<double>(r.Bv_PlantCoolBatt(u, d, c)));
        maxCoolCoil = std::max(maxCoolCoil, static_cast<double>(r.Bv_PlantCoolWater(u, d, c)));
    }
    s.noData = false;
    s.airFlow = Interpolate(p, flow);
    s.airFlowShare = ShareOf(s.airFlow, maxFlow);
    s.efficiency = Interpolate(p, eff);
    s.efficiencyShare = ShareOf(s.efficiency, maxEff);
    s.recoveredHeat = Interpolate(p, plant(r.Bv_PlantHeatHX)) * area / 1000;
    s.recoveredCool = Interpolate(p, plant(r.Bv_PlantCoolHX)) * area / 1000;
    const double heat = Interpolate(p, plant(r.Bv_PlantHeatBatt));
    s.heatingCoil = heat * area / 1000;
    s.heatingCoilShare = ShareOf(heat, maxHeat);
    s.radiators = Interpolate(p, radiators);
    s.radiatorsShare = ShareOf(s.radiators, maxRad);
    const double coolBatt = Interpolate(p, plant(r.Bv_PlantCoolBatt));
    s.coolingBattery = coolBatt * area / 1000;
    s.coolingBatteryShare = ShareOf(coolBatt, maxCoolBatt);
    const double coolCoil = Interpolate(p, plant(r.Bv_PlantCoolWater));
    s.coolingCoil = coolCoil * area / 1000;
    s.coolingCoilShare = ShareOf(coolCoil, maxCoolCoil);

    using Chain = FixedArray<float, Dim<1, 2>, Dim<-2, 2>, Dim<-100, 100>>;
    auto chain = [&](const Chain& t) { return Interpolate(p, [&](int c) { return static_cast<double>(t(u, d, c)); }); };
    s.temps[0] = Interpolate(p, [&](int c) { return static_cast<double>(r.Kv_ClassTemp(d, c)); });
    s.temps[1] = chain(r.InAirTemp_1);
    s.temps[2] = chain(r.InAirTemp_3);
    s.temps[3] = chain(r.InAirTemp_Room);
    s.temps[4] = s.temps[3];
    s.temps[5] = chain(r.ReturnTemp_Room);
    s.temps[6] = chain(r.ReturnTemp_1);
    s.temps[7] = chain(r.ReturnTemp_2);
    s.temps[8] = chain(r.ReturnTemp_3);
    return s;
}

AirHandlingTexts AirHandlingTextsOf(const AirHandlingStatus& s, const std::string& recoveredHeatingText,
                                    const std::string& recoveredCoolingText, const std::string& noDataText) {
    AirHandlingTexts t;
    if (s.noData) {
        for (std::string* x : {&t.airFlow, &t.airFlowShare, &t.efficiency, &t.efficiencyShare, &t.recoveredHeat,
                               &t.recoveredCool, &t.heatingCoil, &t.heatingCoilShare, &t.radiators, &t.radiatorsShare,
                               &t.coolingBattery, &t.coolingBatteryShare, &t.coolingCoil, &t.coolingCoilShare})
            *x = noDataText;
        t.temps.fill(noDataText);
        return t;
    }
    t.airFlow = FormatOneDecimal(s.airFlow, "l/s,m²");
    t.airFlowShare = FormatPercent(s.airFlowShare);
    t.efficiency = FormatPercent(s.efficiency);
    t.efficiencyShare = FormatPercent(s.efficiencyShare);
    t.recoveredHeat = recoveredHeatingText + " " + FormatOneDecimal(s.recoveredHeat, "kW");
    t.recoveredCool = recoveredCoolingText + " " + FormatOneDecimal(s.recoveredCool, "kW");
    t.heatingCoil = FormatOneDecimal(s.heatingCoil, "kW");
    t.heatingCoilShare = FormatPercent(s.heatingCoilShare);
    t.radiators = FormatOneDecimal(s.radiators, "kW");
    t.radiatorsShare = FormatPercent(s.radiatorsShare);
    t.coolingBattery = FormatOneDecimal(s.coolingBattery, "kW");
    t.coolingBatteryShare = FormatPercent(s.coolingBatteryShare);
    t.coolingCoil = FormatOneDecimal(s.coolingCoil, "kW");
    t.coolingCoilShare = FormatPercent(s.coolingCoilShare);
    for (int i = 0; i < 9; ++i) t.temps[i] = FormatOneDecimal(s.temps[i], "°C");
    return t;
}

}  // namespace kd7
