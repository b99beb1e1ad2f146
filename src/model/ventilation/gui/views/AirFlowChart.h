#pragma once
// The air-flow profile of the last calculation: the ventilation flow in
// l/s per m² floor against the outdoor temperature, a curve for the day
// part and one for the night part, and the same for the weekend when the
// user-day types are split. Built from the run's flow table and drawn on a
// drawing surface. Qt-free.
#include "base/Texts.h"
#include "platform/DrawingSurface.h"

#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct RunState;

// What the chart reads, row c + 100 for class c (-100..100).
struct AirFlowProfile {
    // 0 day workday, 1 day weekend, 2 night workday, 3 night weekend.
    std::array<std::array<double, 4>, 201> flow{};
    std::array<double, 201> dayTemp{}, nightTemp{};  // the class's outdoor temperature, °C
    int classMin = 0, classMax = 0;
    bool split = false;  // workday and weekend differ
};
AirFlowProfile AirFlowProfileOf(const RunState& run);

// The vertical axis from 0 for the largest flow F: its top and labelled
// step; `empty` when F is 0.01 or less (nothing is drawn).
struct AirFlowAxis {
    double top = 0, step = 1;
    bool empty = true;
};
AirFlowAxis AirFlowVerticalAxis(double largest);

struct AirFlowCurve {
    Colour colour = 0;
    std::string legend;
    // One line per class from the class below: from (X − 1, F(t − 1)) to
    // (X, F(t)), X in half degrees (2 × the class's outdoor temperature),
    // F in l/s·m².
    std::vector<std::array<SurfacePoint, 2>> segments;
};
struct AirFlowChart {
    AirFlowAxis axis;
    // The horizontal axis in half degrees, both ends multiples of 10.
    int left = 0, right = 0;
    // In drawing order: weekend day and night (with split), workday day and night.
    std::vector<AirFlowCurve> curves;
    // The axis titles, in the language of `texts`.
    std::string yTitle, xTitle;
};
// Legends and axis titles in the language of `texts` (Swedish without it).
AirFlowChart BuildAirFlowChart(const AirFlowProfile& p, const Texts& texts = {});

// Clears the surface and draws the chart into the whole of it, the axis
// figures in the program's decimal sign.
void DrawAirFlowChart(DrawingSurface& s, const AirFlowChart& c, char decimalSign = '.');

}  // namespace kd7
