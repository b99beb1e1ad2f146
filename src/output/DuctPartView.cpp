/*
 * Builds the text lines for one part of a duct system, numbered 0 to 3: a title, the temperature
 * rises and, for part 1, the losses. DuctPartAt reads the rises from the run's class tables at the
 * given status point and works out the losses from the ventilation data. DuctPartLine formats each
 * figure with one decimal.
 */
#include "output/DuctPartView.h"

#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

std::string DuctPartLine(const std::string& text, double value) {
    if (std::fabs(value) < 0.05) value = 0;  // a rounded zero shows without its sign
    char b[64];
    std::snprintf(b, sizeof b, "%.1f", value);
    return text + " = " + b + " °C";
}

DuctPartTexts DuctPartAt(const KD7module& project, const PlantStatusPoint& p, double q, int part, double supplyTemp,
                         double outdoor, const DuctPartWords& words) {
    DuctPartTexts t;
    // Checked first because part indexes the titles.
    if (part < 0 || part > 3) return t;
    t.title = words.titles[static_cast<std::size_t>(part)];
    const YearLoopTables& loop = project.run;
    const int u = std::clamp(p.userDay, 1, 2), d = std::clamp(p.dayPart, 1, 2);
    auto rise = [&](const FixedArray<float, Dim<1, 2>, Dim<1, 2>, Dim<-100, 100>>& table) {
        // A point without data gives 0. Class 100 is refused too, since the class after it would
        // lie outside the table.
        if (p.noData || p.classIndex < -100 || p.classIndex >= 100) return 0.0;
        return Interpolate(p, [&](int c) { return static_cast<double>(table(u, d, c)); });
    };
    // Part 0 shows three zero rises, and part 3 gets its title alone.
    if (part == 0) {
        for (int i = 0; i < 3; ++i) t.heating[static_cast<std::size_t>(i)] = DuctPartLine(words.heating[static_cast<std::size_t>(i)], 0);
    } else if (part == 1) {
        t.heating[0] = DuctPartLine(words.heating[0], rise(loop.SupplyFanHeating));
        t.heating[1] = DuctPartLine(words.heating[1], rise(loop.SupplyUnitTemperatureRise));
        t.heating[2] = DuctPartLine(words.heating[2], rise(loop.SupplyDuctFrictionHeating));
    } else if (part == 2) {
        t.heating[0] = DuctPartLine(words.heating[0], rise(loop.ExhaustFanHeating));
        t.heating[1] = DuctPartLine(words.heating[1], rise(loop.ExhaustUnitTemperatureRise));
        t.heating[2] = DuctPartLine(words.heating[2], rise(loop.ExhaustDuctFrictionHeating));
    }
    if (part != 1) return t;
    // The supply duct's losses to the outdoor air, the ground and a fixed
    // temperature over the supply air's heat-capacity flow (W/°C).
    const VentilationState& v = project.ventilation;
    // The losses follow the run's current user-day type, while the rises follow the point's.
    const int ru = std::clamp<int>(project.run.USERDAY_I, 1, 2);
    // The added 0.01 keeps the divisor above zero when the flow is 0. An area of 100 and q = 1
    // give 121.57, so a coefficient of 10 and a 20 degree difference show 1.6.
    const double C = project.building.Bv_Totalyta * q * 1215.6 / 1000 + 0.01;
    if (v.HxDataFlat(ru, 9) != 1.0f) return t;
    auto on = [&](int k) { return v.Bv_HxOptions(ru, k) == 1.0f; };
    // Positive when the supply air is warmer than its surroundings, negative when colder.
    if (on(4)) t.losses[0] = DuctPartLine(words.losses[0], (supplyTemp - outdoor) * v.HxDataFlat(ru, 8) / C);
    if (on(5))
        t.losses[1] = DuctPartLine(words.losses[1], (supplyTemp - project.building.Bv_Base(3)) * v.HxDataFlat(ru, 10) / C);
    if (on(6)) t.losses[2] = DuctPartLine(words.losses[2], (supplyTemp - v.HxDataFlat(ru, 13)) * v.HxDataFlat(ru, 12) / C);
    return t;
}

}  // namespace kd7
