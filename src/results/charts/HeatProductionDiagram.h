#pragma once
// The heat-production diagram of the last year-loop call: the heat each
// heating unit delivered per outdoor class as stacked curves, over the
// cumulative day-part hours (duration) or the outdoor temperature. Data only;
// the result window draws the lines on its drawing surface in the order
// given (grid first, curves last).
#include <cstdint>
#include <vector>

namespace kd7 {

struct HeatProductionLine {
    // From (x1, y1) to (x2, y2) in the diagram's coordinates.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // Colour as 0xBBGGRR.
    std::uint32_t colour = 0;
    bool operator==(const HeatProductionLine&) const = default;
};

struct HeatProductionDiagram {
    static constexpr std::uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00, kGrey = 0xC0C0C0,
                                   kLightGrey = 0xE0E0E0, kBlack = 0x000000, kWhite = 0xFFFFFF;
    // 0 not drawn, 1 duration, 2 outdoor temperature.
    std::int16_t mode = 0;
    // The picture is shown (false after a mode-0 call once results were collected).
    bool visible = false;
    // Largest stacked total (the height H) and largest ratio R of the call.
    float height = 0, maxRatio = 0;
    // Coordinate system: x from left to right, y from top to bottom.
    float left = 0, right = 0, top = 0, bottom = 0;
    // The white plot area, from (boxX1, boxY1) to (boxX2, boxY2).
    float boxX1 = 0, boxY1 = 0, boxX2 = 0, boxY2 = 0;
    std::vector<HeatProductionLine> lines;
    bool operator==(const HeatProductionDiagram&) const = default;
};

}  // namespace kd7
