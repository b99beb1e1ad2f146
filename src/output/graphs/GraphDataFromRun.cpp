/*
 * Copies a calculated project's per-class results into the tables that the diagrams read. A first
 * pass over the whole day and the two day parts settles the hours, the range of classes and the
 * duration shares. A second pass over the two values of u fills the power, temperature and
 * air-flow rows class by class. Within each class the day parts 1 and 2 are written first, because
 * the whole-day values are then averaged from them and weighted by hours.
 */
#include "output/graphs/GraphDataFromRun.h"

#include "simulation/project/RunDesignFlow.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

namespace kd7 {

// The caller owns the result, which holds its own copies, so a later change to the project does
// not reach it.
std::unique_ptr<GraphData> GraphDataFromRun(const KD7module& p) {
    auto out = std::make_unique<GraphData>();
    GraphData& g = *out;
    const RunState& r = p.run;
    g.siteName = p.climate.tables.Ks_SiteName;
    g.Bv_VOLYM = p.building.Bv_VOLYM;
    for (int d = 0; d <= 2; ++d) {
        // The day part's classes with hours, and the cumulative share of its hours.
        int first = 101, last = -101;
        // Summed in double, so that adding up many float hours does not build up rounding error in
        // the shares.
        double total = 0;
        for (int t = -100; t <= 100; ++t)
            if (r.Kv_ClassHours(d, t) > 0) {
                first = std::min(first, t);
                last = std::max(last, t);
                total += r.Kv_ClassHours(d, t);
            }
        // The start values 101 and -101 stay crossed when no class has hours; both ends then
        // become class 0, which keeps them valid indices.
        if (first > last) first = last = 0;
        g.Kl_FirstTempClass(d) = static_cast<int16_t>(first);
        g.Kl_LastTempClass(d) = static_cast<int16_t>(last);
        g.Kv_HoursOfDayPart(d) = static_cast<float>(total);
        double sum = 0;
        for (int t = -100; t <= 100; ++t) {
            sum += r.Kv_ClassHours(d, t);
            g.Kv_HoursByTemp(d, t) = r.Kv_ClassHours(d, t);
            // Hours of 10, 30 and 60 in three successive classes give 10, 40 and 100 %. A day part
            // without hours gets 0 throughout instead of a division by zero.
            g.Kv_DurationShareByTemp(d, t) = total > 0 ? static_cast<float>(100 * sum / total) : 0.0f;
            const float temp = r.Kv_ClassTemp(d, t);
            // A stored 0 counts as no value except in class 0, so class -7 with 0 gets -3.5 °C.
            // The divisor 2.0 keeps the half degree that integer division would drop.
            g.Kv_OutdoorTempByTemp(d, t) = temp != 0 || t == 0 ? temp : static_cast<float>(t / 2.0);
            g.Lv_Curve14ByTemp(d, t) = r.Bv_FlowShareByClass(d, t);
        }
        g.Kv_MinOutdoorTemp(d) = static_cast<float>(first / 2.0);
        g.Kv_MaxOutdoorTemp(d) = static_cast<float>(last / 2.0);
        g.Lv_MarkPosition(d) = 0;
    }
    for (int i = 4; i <= 7; ++i) g.Lv_BandLimits(i) = std::clamp(r.Kv_DiagramMarks(i), 0.0f, 101.0f);
    for (int u = 1; u <= 2; ++u) {
        g.Bv_Systemval(u) = p.ventilation.Bv_Systemval(u);
        g.Bv_CoolRegen(u) = p.ventilation.Bv_CoolRegen(u);
        // The run's design flow, not the input's: the run chooses and raises it.
        const std::optional<float> design = RunDesignSupplyAirFlow(p, u);
        g.Bv_SupplyAirFlow_Dim(u) = design.value_or(0.0f);
        g.designFlowUnset(u) = !design;
        g.Lv_MinTillatenTemp(u) = p.ventilation.Lv_MinTillatenTemp(u, 2);
        // Without a maximum, 500 stands in as a limit far above any room temperature.
        g.Lv_MaxTillatenTemp(u) = p.ventilation.HasMaxIndoorTemp(u, 2) ? p.ventilation.Lv_MaxTillatenTemp(u, 2) : 500.0f;
        for (int t = -100; t <= 100; ++t) {
            // The run numbers these from -2 to 2, so entry 0 reads -2 and entries 3 and 4 read day
            // parts 1 and 2.
            for (int e = 0; e <= 4; ++e) g.Lv_IndoorTempByTemp(u, e, t) = r.ReturnTemp_Room(u, e - 2, t);
            // No sorted hourly course is kept per class: the day part's mean stands for it (entry 2 - d).
            g.Lv_SortedHourTempByTemp(u, 1, t) = r.ReturnTemp_Room(u, 1, t);
            g.Lv_SortedHourTempByTemp(u, 0, t) = r.ReturnTemp_Room(u, 2, t);
            g.Lv_RecoveryEffByTemp(u, t) = r.Bv_HxEffByClass(u, t);
            for (int d = 1; d <= 2; ++d) {
                // The heat the building needs: room heat and the supply air's heating battery.
                double need = 0;
                for (int k = 1; k <= 3; ++k) need += p.results.HeatPowerByClass(u, k, d, t);
                g.Lv_PowerNeedByTemp(u, d, t) = static_cast<float>(need);
                for (int q = 1; q <= 3; ++q) g.Lv_PowerPartsByTemp(u, q, d, t) = r.Lv_GainPerArea(u, q, d, t);
                g.Lv_LossTempByTemp(u, d, t) = r.Lv_BalansTemp(u, d, t);
                g.Lv_CoolingTempByTemp(u, d, t) = r.Lv_BalansTempAlt(u, d, t);
                g.Lv_AirFlowByTemp(u, d, t) = r.Bv_FlowByClass(u, d, t);
                const float supply = r.InAirTemp_Room(u, d, t);
                // In the entry rows day part d sits at d + 2, and entry 2 is left for the whole
                // day.
                g.Lv_Curve8ByTemp(u, d + 2, t) = r.Bv_AirTempsByClass(u, 1, d, t);
                g.Lv_Curve9ByTemp(u, d + 2, t) = supply;
                g.Lv_Curve13ByTemp(u, d + 2, t) = r.Bv_AirTempsByClass(u, 3, d, t);
                g.Lv_Curve6ByTemp(u, d + 2, t) = r.Bv_AirTempsByClass(u, 4, d, t);
                g.Lv_Curve7ByTemp(u, d + 2, t) = r.Bv_AirTempsByClass(u, 5, d, t);
                g.Lv_Curve11ByTemp(u, d, t) = r.Bv_AirTempsByClass(u, 0, d, t);
                g.Lv_Curve12ByTemp(u, d, t) = r.Bv_AirTempsByClass(u, 2, d, t);
                g.Lv_BlackCurveByTemp(u, d, t) = r.Lv_BalansTemp(u, d, t);
            }
            // The whole day: each day part's value by its hours in the class
            // (the day part's alone where the other has none).
            const double h1 = r.Kv_ClassHours(1, t), h2 = r.Kv_ClassHours(2, t);
            // With 30 h at 20 and 10 h at 24 the result is 21; a class without hours in either
            // part takes the plain mean, here 22.
            auto day = [h1, h2](double v1, double v2) {
                return static_cast<float>(h1 + h2 > 0 ? (h1 * v1 + h2 * v2) / (h1 + h2) : (v1 + v2) / 2);
            };
            auto whole = [&](auto& row) { row(u, 0, t) = day(row(u, 1, t), row(u, 2, t)); };
            auto wholeEntry = [&](auto& row) { row(u, 2, t) = day(row(u, 3, t), row(u, 4, t)); };
            // These must follow the loop over d, since they read the day-part values it has just
            // written.
            whole(g.Lv_PowerNeedByTemp), whole(g.Lv_LossTempByTemp), whole(g.Lv_CoolingTempByTemp);
            whole(g.Lv_AirFlowByTemp), whole(g.Lv_Curve11ByTemp), whole(g.Lv_Curve12ByTemp), whole(g.Lv_BlackCurveByTemp);
            for (int q = 1; q <= 3; ++q)
                g.Lv_PowerPartsByTemp(u, q, 0, t) = day(g.Lv_PowerPartsByTemp(u, q, 1, t), g.Lv_PowerPartsByTemp(u, q, 2, t));
            wholeEntry(g.Lv_Curve8ByTemp), wholeEntry(g.Lv_Curve9ByTemp), wholeEntry(g.Lv_Curve13ByTemp);
            wholeEntry(g.Lv_Curve6ByTemp), wholeEntry(g.Lv_Curve7ByTemp);
        }
    }
    return out;
}

}  // namespace kd7
