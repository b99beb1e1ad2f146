/*
 * Computes what the plant schematic shows at one operating point and turns it into texts and bars.
 * ResolvePlantStatusPoint comes first: it finds the two classes around the temperature and their
 * weight, and the air-handling and heat-pump functions interpolate the run's tables with that
 * point. The heat-pump side also needs the maxima from MaxHeatOf for its scale. The text and bar
 * functions read only the finished status values. A noData flag set on the point is carried
 * through the status structures to the texts and bars.
 */
#include "output/PlantStatus.h"

#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

// Each early return leaves noData at its default of true, so a point counts as usable only when
// the last lines are reached. The range tMin..tMax is already filled in by then and can be shown
// even without data.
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
    // Scales the position in the range to 0 at tMax and 9 at tMin. With a range of -20..25, a
    // temperature of 5 gives -20 / -45 * 9 = 4.
    p.weatherPicture = static_cast<int>(std::nearbyint((p.temperature - p.tMax) / (p.tMin - p.tMax) * 9));
    // The classes below the lowest are colder still, so the search starts there.
    p.classIndex = hi;
    // The first class strictly warmer than the temperature is the upper neighbour, so the one
    // before it is the lower. If none is warmer, the start value hi stays.
    for (int t = std::max(lo + 1, -100); t <= 100; ++t)
        if (run.Kv_ClassTemp(d, t) > p.temperature) {
            p.classIndex = t - 1;
            break;
        }
    // Both classIndex and classIndex + 1 are read from here on, and the tables end at -100 and
    // 100.
    if (p.classIndex <= -100 || p.classIndex >= 100) return p;
    const float here = run.Kv_ClassTemp(d, p.classIndex), above = run.Kv_ClassTemp(d, p.classIndex + 1);
    if (!(above > here)) {
        // Without a warmer upper neighbour the span would be zero or negative, so the division is
        // skipped and the lower class counts in full.
        p.weight = 1;
    } else {
        p.upperGap = above - p.temperature;
        p.classSpan = above - here;
        // The nearer class weighs more. With classes at 4 and 5 degrees and a temperature of 4.25,
        // the gap is 0.75 and the span 1, so the lower class gets 0.75 and the upper 0.25.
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

// Finds each quantity's maximum over all classes first, then interpolates the actual value at the
// point and divides. Since the interpolated value lies between two of the scanned classes, a share
// does not pass 1 by more than rounding.
AirHandlingStatus AirHandlingAt(const KD7module& project, const PlantStatusPoint& p) {
    AirHandlingStatus s;
    if (p.noData) return s;
    const RunState& r = project.run;
    const int u = p.userDay, d = p.dayPart;
    const double area = project.building.Bv_Totalyta;
    auto flow = [&](int c) { return static_cast<double>(r.Bv_FlowByClass(u, d, c)); };
    auto eff = [&](int c) { return static_cast<double>(r.Bv_HxEffActual(d, c)); };
    // Radiator heat of every unit: a heat pump second in the list, or a third
    // unit, heats the radiators too.
    auto radiators = [&](int c) {
        double sum = 0;
        for (int unit = 1; unit <= 25; ++unit) sum += project.results.UnitConsumerPower(u, unit, 1, d, c);
        return sum;
    };
    // The returned reader keeps a reference to the table, which is a member of the run and so
    // outlives the reader.
    auto plant = [&](const YearLoopTables::PlantTable& t) { return [&t, u, d](int c) { return static_cast<double>(t(u, d, c)); }; };

    // Starting at 0 means a quantity that is never positive gets the maximum 0, for which ShareOf
    // gives 0 instead of dividing.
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
    // The plant tables hold values per m² of floor area, so 20 with an area of 500 gives 20 * 500
    // / 1000 = 10 kW.
    s.recoveredHeat = Interpolate(p, plant(r.Bv_PlantHeatHX)) * area / 1000;
    s.recoveredCool = Interpolate(p, plant(r.Bv_PlantCoolHX)) * area / 1000;
    const double heat = Interpolate(p, plant(r.Bv_PlantHeatBatt));
    s.heatingCoil = heat * area / 1000;
    // Formed from the value before the area is applied, because maxHeat is per m² too.
    s.heatingCoilShare = ShareOf(heat, maxHeat);
    // Unlike the coils, the unit powers are used without the floor area.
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
                                    const std::string& recoveredCoolingText, const std::string& noDataText,
                                    const std::string& airflowUnit) {
    AirHandlingTexts t;
    if (s.noData) {
        for (std::string* x : {&t.airFlow, &t.airFlowShare, &t.efficiency, &t.efficiencyShare, &t.recoveredHeat,
                               &t.recoveredCool, &t.heatingCoil, &t.heatingCoilShare, &t.radiators, &t.radiatorsShare,
                               &t.coolingBattery, &t.coolingBatteryShare, &t.coolingCoil, &t.coolingCoilShare})
            *x = noDataText;
        t.temps.fill(noDataText);
        return t;
    }
    t.airFlow = FormatOneDecimal(s.airFlow, airflowUnit.c_str());
    t.airFlowShare = FormatPercent(s.airFlowShare);
    // The efficiency is itself a fraction and is printed as a percentage. An efficiency of 0.6
    // with a maximum of 0.8 gives "60.0 %" here and "75.0 %" as its share.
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

int HeatPumpUnitOf(const KD7module& project) {
    const auto& set = project.supply.EnergySupply;
    // The limit of 25 is the same as in the loops over units elsewhere in these functions.
    const int n = std::clamp<int>(set.UnitNr, 0, 25);
    for (int i = 1; i <= n; ++i) {
        const auto unit = set.Unit(i);
        if (unit && unit->Heater_TypeNr == 2) return i;
    }
    return 0;
}

namespace {

// Heat delivered (group 0) or energy bought (group 1) by one unit for circuit
// r 0..2 in day part d at class c, as the run kept it for user-day type u.
double UnitHeat(const KD7module& p, int u, int unit, int d, int group, int r, int c) {
    // Circuits count from 0 here but from 1 in the results, hence r + 1.
    return group == 0 ? p.results.UnitConsumerPower(u, unit, r + 1, d, c) : p.results.UnitConsumerUsed(u, unit, r + 1, d, c);
}

std::string Fixed(double v, int decimals) {
    char b[64];
    // A rounded zero shows without its sign.
    const double half = 0.5 * std::pow(10.0, -decimals);
    if (std::fabs(v) < half) v = 0;
    std::snprintf(b, sizeof b, "%.*f", decimals, v);
    return b;
}

std::string WholePercent(double share) {
    // Rounds before formatting so that halves go away from zero: a share of 0.125 gives 13 %,
    // where printf alone may give 12.
    const double p = std::round(share * 100);
    return Fixed(p == 0 ? 0.0 : p, 0) + " %";
}

}  // namespace

// The units are added up within a class before the maximum is taken, and the circuits' maxima may
// come from different classes. With day maxima 10, 4, 3 and night maxima 8, 5, 3 the result is 17
// for the day, 16 for the night and 10 + 5 + 3 = 18 for the whole day.
std::array<double, 3> MaxHeatOf(const KD7module& project, int userDay) {
    const int u = std::clamp(userDay, 1, 2);
    std::array<double, 3> max{};
    for (int r = 0; r < 3; ++r) {
        double m[3] = {-999, -999, -999};
        for (int d = 1; d <= 2; ++d)
            for (int c = -100; c <= 100; ++c) {
                double sum = 0;
                for (int unit = 1; unit <= 25; ++unit) sum += UnitHeat(project, u, unit, d, 0, r, c);
                m[d] = std::max(m[d], sum);
            }
        // Taken per circuit, after both day parts are done, so the whole-day figure can exceed
        // both the day and the night figure.
        m[0] = std::max(m[1], m[2]);
        for (int k = 0; k < 3; ++k) max[k] += m[k];
    }
    return max;
}

// maxHeat must come from MaxHeatOf for the same user-day type as the point, otherwise the shares
// refer to another scale. The three circuits are computed first and added into the fourth entry,
// and shares and bands follow for all four.
HeatPumpStatus HeatPumpAt(const KD7module& project, const PlantStatusPoint& p, const std::array<double, 3>& maxHeat) {
    HeatPumpStatus s;
    s.heatPumpUnit = HeatPumpUnitOf(project);
    if (p.noData || s.heatPumpUnit == 0) return s;
    // The temperatures of the last COP calculation per class: the run's copy of the supply.
    const SupplyState& sup = project.run.SupplyRun;
    const int d = p.dayPart, hp = s.heatPumpUnit, u = p.userDay;
    const double D = maxHeat[std::clamp(d, 0, 2)];
    s.scaleTop = D;
    auto share = [D](double v) { return D > 0 ? v / D : 0.0; };
    auto bands = [](HeatCircuitStatus& c) {
        const auto part = [](double v) { return std::clamp(v, 0.0, 1.0); };
        // Each top builds on the one below and stops at 1. Shares of 0.5 free, 0.2 electricity and
        // 0.4 supplement give tops of 0.5, 0.7 and 1.0.
        c.freeTop = part(c.freeShare);
        c.electricityTop = std::min(1.0, part(c.electricityShare) + c.freeTop);
        c.supplementTop = std::min(1.0, part(c.supplementShare) + c.electricityTop);
    };
    HeatCircuitStatus& sum = s.circuits[3];
    double pumpHeat = 0, pumpElectricity = 0;
    for (int r = 0; r < 3; ++r) {
        HeatCircuitStatus& c = s.circuits[r];
        const double heat = Interpolate(p, [&](int k) { return UnitHeat(project, u, hp, d, 0, r, k); });
        const double el = Interpolate(p, [&](int k) { return UnitHeat(project, u, hp, d, 1, r, k); });
        // The heat factor is formed from these sums, taken before negative circuit values are
        // raised to 0.
        pumpHeat += heat;
        pumpElectricity += el;
        c.heat = std::max(0.0, heat);
        c.electricity = std::max(0.0, el);
        // Becomes negative when the circuit uses more electricity than it delivers as heat; the
        // bands then show no free energy.
        c.freeEnergy = c.heat - c.electricity;
        c.supplement = std::max(0.0, Interpolate(p, [&](int k) {
                                    double other = 0;
                                    for (int unit = 1; unit <= 25; ++unit)
                                        if (unit != hp) other += UnitHeat(project, u, unit, d, 0, r, k);
                                    return other;
                                }));
        // Equals heat plus supplement. With heat 6, electricity 2 and supplement 1, free energy is
        // 4 and the total 7.
        c.total = c.electricity + c.supplement + c.freeEnergy;
        sum.heat += c.heat;
        sum.electricity += c.electricity;
        sum.freeEnergy += c.freeEnergy;
        sum.supplement += c.supplement;
        sum.total += c.total;
    }
    // Runs after the loop above because the sum entry is complete only then.
    for (HeatCircuitStatus& c : s.circuits) {
        c.totalShare = share(c.total);
        c.supplementShare = share(c.supplement);
        c.electricityShare = share(c.electricity);
        c.freeShare = share(c.freeEnergy);
        bands(c);
    }
    pumpElectricity = std::max(0.0, pumpElectricity);
    if (pumpHeat > 0) {
        // Heat without electricity has no finite factor and is shown with the no-data text.
        // Without heat the factor is known and stays 0.
        s.heatFactorKnown = pumpElectricity > 0;
        if (s.heatFactorKnown) s.heatFactor = pumpHeat / pumpElectricity;
    } else {
        s.heatFactorKnown = true;
    }
    // A factor of 3 fills 0.6 of the bar, and factors of 5 and above fill it.
    s.heatFactorShare = std::clamp(s.heatFactor / 5, 0.0, 1.0);
    const int k = std::clamp(p.classIndex, -100, 100);
    for (int r = 0; r < 3; ++r) s.circuitTemps[r] = sup.HeatCircTempByClass(r + 1, k);
    s.brineTemp = sup.BrineTempByClass(k);
    s.noData = false;
    return s;
}

HeatPumpTexts HeatPumpTextsOf(const HeatPumpStatus& s, const std::string& noDataText, const Texts& texts) {
    HeatPumpTexts t;
    const std::string circuit[] = {TextOrDefault(texts, 14676, "Radiatorkrets"),
                                   TextOrDefault(texts, 14677, "Ventilationskrets"),
                                   TextOrDefault(texts, 14678, "Varmvattenkrets")};
    const std::string brine = TextOrDefault(texts, 14679, "Köldbärarkrets");
    // Also taken when the set has no heat pump. The circuit names still stand in the titles, with
    // the no-data text below them.
    if (s.noData) {
        for (auto& c : t.circuits) c.fill(noDataText);
        t.heatFactor = t.scaleTop = noDataText;
        for (int r = 0; r < 3; ++r) t.titles[r] = circuit[r] + "\n" + noDataText;
        t.titles[3] = brine + "\n" + noDataText;
        return t;
    }
    for (int r = 0; r < 4; ++r) {
        const HeatCircuitStatus& c = s.circuits[r];
        // The sum column shows its total with one decimal, the circuits with two.
        t.circuits[r] = {Fixed(c.total, r == 3 ? 1 : 2), WholePercent(c.totalShare),
                         Fixed(c.supplement, 1),         WholePercent(c.supplementShare),
                         Fixed(c.electricity, 1),        WholePercent(c.electricityShare),
                         Fixed(c.freeEnergy, 1),         WholePercent(c.freeShare)};
    }
    t.heatFactor = s.heatFactorKnown ? Fixed(s.heatFactor, 2) : noDataText;
    t.scaleTop = Fixed(s.scaleTop, 1);
    for (int r = 0; r < 3; ++r)
        t.titles[r] = circuit[r] + "\n" +
                      TextWith(texts, 14680, "Värmebärartemperatur = %1°C", {Fixed(s.circuitTemps[r], 1)});
    t.titles[3] = brine + "\n" + TextWith(texts, 14681, "Brinetemperatur = %1°C", {Fixed(s.brineTemp, 1)});
    return t;
}

std::array<std::string, 3> MaxHeatTexts(const std::array<double, 3>& maxHeat) {
    return {Fixed(maxHeat[0], 2), Fixed(maxHeat[1], 2), Fixed(maxHeat[2], 2)};
}

std::vector<BarColumn> AirHandlingBars(const AirHandlingStatus& s) {
    const double shares[] = {s.airFlowShare, s.efficiencyShare, s.heatingCoilShare,
                             s.radiatorsShare, s.coolingBatteryShare, s.coolingCoilShare};
    std::vector<BarColumn> out;
    // The finiteness test is needed because std::clamp lets a NaN through.
    for (double share : shares)
        out.push_back({{{s.noData || !std::isfinite(share) ? 0.0 : std::clamp(share, 0.0, 1.0), BandKind::Share}}});
    return out;
}

std::vector<BarColumn> HeatPumpBars(const HeatPumpStatus& s) {
    std::vector<BarColumn> out;
    out.push_back({{{s.noData ? 0.0 : s.heatFactorShare, BandKind::HeatFactor}}});
    for (const HeatCircuitStatus& c : s.circuits) {
        if (s.noData) {
            // An empty column keeps the number and order of the columns the same with and without
            // data.
            out.push_back({});
            continue;
        }
        // The highest band first: the ones below are drawn over its lower part.
        out.push_back({{{c.supplementTop, BandKind::Supplement},
                        {c.electricityTop, BandKind::Electricity},
                        {c.freeTop, BandKind::FreeEnergy}}});
    }
    return out;
}

PlantStatusHalves HalvesOf(PlantStatusView v) {
    switch (v) {
        case PlantStatusView::Vent: return {true, false};
        case PlantStatusView::Heat: return {false, true};
        case PlantStatusView::All: break;
    }
    // Reached for All, and also for a value outside the enumeration, so both halves show by
    // default.
    return {true, true};
}

}  // namespace kd7
