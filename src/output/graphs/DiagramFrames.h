#pragma once
// The frames of the result diagrams by diagram type (title, subtitle, grid,
// axes, ticks, scale numbers, captions) and the scales they choose from the
// data: the air-flow scale of the air-handling diagram and the air-change
// scale of the natural-draught diagram, which the curves then use.
#include "output/graphs/DiagramPrimitives.h"
#include "output/graphs/GraphData.h"

#include <algorithm>
#include <string>

namespace kd7 {

class UserDialogs;

struct AirFlowScale {
    double top = 1;   // s, l/s·m²
    double step = 0.1;
    std::string format = "0.00";
};
// The air-flow axis for the largest flow m.
AirFlowScale AirFlowScaleFor(double m);
// The top of the air-change axis (per hour) for the largest air change n.
double AirChangeScaleFor(double n);

// Where the power frame's band of room temperatures, under the power axis,
// draws a temperature T for the power scale S: 20 °C to 30 °C from -0.57 S
// up to -0.35 S, warmer higher, as the power grows upward above it. The band
// reaches down to the subtitle: at 0.133 S it was 8 mm on a page of two
// diagrams, too low to read its degrees.
// A room warmer than 34.5 °C stays at the frame's foot (-0.25 S), under the
// duration axis' numbers and title that stand above it.
inline constexpr double kRoomTempBandTop = 0.35, kRoomTempBandPerDegree = 0.022;
inline double RoomTempY(double T, double S) {
    return std::min(-(kRoomTempBandTop + (30 - T) * kRoomTempBandPerDegree) * S, -0.25 * S);
}
// The band's foot, 20 °C, in parts of the power scale under zero.
inline constexpr double kRoomTempBandFoot = kRoomTempBandTop + 10 * kRoomTempBandPerDegree;

// The frame of `Pl_DiagramType` for one day part (0 and 3: the site name
// alone as subtitle). A power scale of 0 is first set to 40.
void Axlar(Diagram& g, GraphJob& job, int dayPart, Colour axis, Colour grid, UserDialogs* dialogs = nullptr);
// The frame of the natural-draught diagram (type -3).
void Axlar_SelfDraught(Diagram& g, GraphJob& job, int dayPart, Colour axis, Colour grid,
                       UserDialogs* dialogs = nullptr);

}  // namespace kd7
