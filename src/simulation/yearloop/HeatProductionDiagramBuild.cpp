/*
 * Turns the heat per unit, kind and class in the supply tables into coloured line segments. A
 * first pass over the classes finds the tallest stack and the largest ratio; mode 0 keeps those
 * two figures and stops. Otherwise the diagram is emptied, DiagramGrid adds the grid and returns
 * the x where the curves start, and a second pass adds the curves. Each segment joins a class to
 * heights remembered from an earlier one, so the classes must run in rising order.
 */
#include "simulation/yearloop/HeatProductionDiagramBuild.h"

#include "model/supply/Primarenergi.h"
#include "model/supply/SupplyState.h"
#include "results/charts/HeatProductionDiagram.h"
#include "simulation/driver/DriverTables.h"
#include "simulation/physics/PhysicsTables.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {
using D = HeatProductionDiagram;
constexpr std::uint32_t kKindColour[4] = {0, D::kRed, D::kBlue, D::kGreen};
}  // namespace

namespace {

// The grid of the diagram: over the hours (mode 1) or over the outdoor
// temperature; the start of the curves along x.
float DiagramGrid(const DriverTables& driver, const PhysicsTables& physics, const HeatProductionDiagramMode& mode,
                  HeatProductionDiagram& diagram, float height, int lo) {
    auto line = [&](float x1, float y1, float x2, float y2, std::uint32_t colour) {
        diagram.lines.push_back({x1, y1, x2, y2, colour});
    };
    // Rounded to the nearest row: a height of 12.6 gives 13 rows, the last one above the box but
    // below the diagram's top of 14.6.
    const int rows = static_cast<int>(std::lround(height));
    float prevX = 0;
    if (mode.showPrimHeatTemp == 1) {
        diagram.left = -5, diagram.right = 3800;
        diagram.boxX1 = 0, diagram.boxY1 = height, diagram.boxX2 = 3760, diagram.boxY2 = 0;
        for (int gx = 0; gx <= 3760; gx += 100) line(gx, height, gx, 0, D::kLightGrey);
        for (int gx = 0; gx <= 3760; gx += 1000) line(gx, height, gx, 0, D::kGrey);
        for (int gy = 0; gy <= rows; ++gy) line(0, gy, 3760, gy, D::kLightGrey);
        for (int gy = 0; gy <= rows; gy += 5) line(0, gy, 3760, gy, D::kGrey);
    } else {
        const float tMin = physics.Kv_AirTempMin(0), tMax = physics.Kv_AirTempMax(0);
        diagram.left = tMin - 2, diagram.right = tMax + 2;
        diagram.boxX1 = tMin, diagram.boxY1 = height, diagram.boxX2 = tMax, diagram.boxY2 = 0;
        // Whole parts taken downward, so the grid starts at or left of the coldest temperature.
        auto q = [](float a, int step) { return static_cast<int>(std::floor(a / step)); };
        // One more step is added at both ends: tMin -17 gives q = -4 and a first line at -25, tMax
        // 22 gives q = 4 and a last line at 25.
        for (int gx = 5 * (q(tMin, 5) - 1); gx <= 5 * (q(tMax, 5) + 1); gx += 5) line(gx, height, gx, 0, D::kLightGrey);
        for (int gx = 10 * (q(tMin, 10) - 1); gx <= 10 * (q(tMax, 10) + 1); gx += 10) line(gx, height, gx, 0, D::kGrey);
        line(0, height, 0, 0, D::kBlack);
        for (int gy = 0; gy <= rows; ++gy) line(tMin, gy, tMax, gy, D::kLightGrey);
        for (int gy = 0; gy <= rows; gy += 5) line(tMin, gy, tMax, gy, D::kGrey);
        prevX = driver.IntakeTemp(driver.USERDAY_I, 1, lo);
    }
    return prevX;
}

}  // namespace

void BuildHeatProductionDiagram(const DriverTables& driver, const PhysicsTables& physics, const Primärenergi& set,
                                const SupplyState& tables, const HeatProductionDiagramMode& mode,
                                HeatProductionDiagram& diagram) {
    const auto& cls = tables.UnitClassResults;
    const int lo = physics.Kl_FtempMin(0), hi = physics.Kl_FtempMax(0);
    // prev below holds 25 units, so a larger set is cut to that, and a negative count draws no
    // curves.
    const int n = std::clamp<int>(set.UnitNr, 0, 25);
    auto v = [&](int k, int unit, int c) -> float { return cls(1, k, 0, unit, c); };
    auto r = [&](int k, int unit, int c) -> float { return cls(1, k, 3, unit, c); };

    float height = 0, ratio = 0;
    for (int c = lo; c <= hi; ++c) {
        double sum = 0;
        for (int unit = 1; unit <= n; ++unit)
            for (int k = 1; k <= 3; ++k) {
                sum += v(k, unit, c);
                // Taken over all units although only unit 1 gets ratio curves, which may therefore
                // stay below the full height.
                ratio = std::max(ratio, r(k, unit, c));
            }
        height = std::max(height, static_cast<float>(sum));
    }
    if (mode.showPrimHeatTemp == 0) {
        // Nothing is drawn; a picture of earlier results is hidden once results were collected.
        diagram.height = height;
        diagram.maxRatio = ratio;
        diagram.mode = 0;
        if (mode.resultsCollected) diagram.visible = false;
        return;
    }
    diagram = HeatProductionDiagram{};
    diagram.height = height;
    diagram.maxRatio = ratio;
    diagram.mode = mode.showPrimHeatTemp;
    diagram.visible = true;
    auto line = [&](float x1, float y1, float x2, float y2, std::uint32_t colour) {
        diagram.lines.push_back({x1, y1, x2, y2, colour});
    };
    float x = 0, prevX = 0;
    diagram.top = height + 2;
    diagram.bottom = -2;
    prevX = DiagramGrid(driver, physics, mode, diagram, height, lo);

    FixedArray<float, Dim<1, 25>, Dim<1, 3>> prev{};
    FixedArray<float, Dim<1, 3>> prevGrey{};
    float prevBlack = 0;
    // Starting from the first class's own stack makes its segment level instead of rising from
    // zero. An empty class range reads no table.
    if (lo <= hi) {
        double c = 0;
        for (int unit = 1; unit <= n; ++unit)
            for (int k = 1; k <= 3; ++k) {
                c += v(k, unit, lo);
                prev(unit, k) = static_cast<float>(c);
            }
    }
    const bool ratioCurves = n >= 1 && set.Unit(1) && set.Unit(1)->Heater_TypeNr == 2;
    for (int cl = lo; cl <= hi; ++cl) {
        const float hours = driver.Kv_ClassHours(1, cl);
        // Hours add up, so classes of 100 and 50 hours end at x = 100 and 150; a temperature is
        // the position itself.
        x = mode.showPrimHeatTemp == 1 ? x + hours : physics.Kv_ClassTemp(1, cl);
        if (hours > 0) {
            double c = 0;
            for (int unit = 1; unit <= n; ++unit) {
                for (int k = 1; k <= 3; ++k) {
                    // prev is the top of the stack, not the kind's own heat. A kind without heat
                    // now still gets a segment if that top was above zero, so a curve that drops
                    // to 0 is closed.
                    if (v(k, unit, cl) > 0 || prev(unit, k) > 0) {
                        c += v(k, unit, cl);
                        line(x, static_cast<float>(c), prevX, prev(unit, k), kKindColour[k]);
                    }
                    prev(unit, k) = static_cast<float>(c);
                }
                if (unit != 1 || !ratioCurves) continue;
                for (int k = 1; k <= 3; ++k) {
                    // The largest ratio reaches the full height: with height 40, a ratio of 3
                    // where the largest is 4 gives 30. The tiny addend avoids a division by zero
                    // when all ratios are 0; y is then 0 and no line is drawn.
                    const float y = static_cast<float>(height * r(k, 1, cl) / (ratio + 1e-20));
                    if (y > 0 && prevGrey(k) > 0) line(x, y, prevX, prevGrey(k), D::kGrey);
                    prevGrey(k) = y;
                }
                // Ratios weighted by heat: heats 6, 2, 0 with ratios 3, 1, 0 give 20 / 8 = 2.5.
                // Without heat the mean is 0, which breaks the black curve.
                double num = 0, den = 1e-20;
                for (int k = 1; k <= 3; ++k) {
                    num += static_cast<double>(v(k, 1, cl)) * r(k, 1, cl);
                    den += v(k, 1, cl);
                }
                const float y = static_cast<float>(height * num / den / (ratio + 1e-20));
                if (y > 0 && prevBlack > 0) line(x, y, prevX, prevBlack, D::kBlack);
                prevBlack = y;
            }
        }
        prevX = x;
    }
}

}  // namespace kd7
