#pragma once
// The 24-hour flow pattern of the system editor: what the fans run through
// the night (00–08 and 18–24) and the day (08–18) as levels in per cent of
// a reference flow, laid out as lines and filled boxes that the window
// draws. x in tenths of an hour (0 = 00:00, 240 = 24:00), y in per cent.
// Qt-free.
#include <vector>

namespace kd7 {

enum class FlowColour { Black, Blue, Red, Grey, LightGrey, LightGreen };

struct FlowLine {
    double x0, y0, x1, y1;
    FlowColour colour;
    bool operator==(const FlowLine&) const = default;
};
struct FlowBox {
    double x0, x1, y0, y1;
    FlowColour colour;
    bool operator==(const FlowBox&) const = default;
};

struct FanDayInputs {
    int kind = 0;  // the system kind 1..5
    // Full, minimum, hygiene day and hygiene night flow, l/s m².
    double fmax = 0, fmin = 0, fhd = 0, fhn = 0;
    double percentBase = 1;  // the reference flow of the "%" unit; 0 draws nothing
    bool nightFan = false;     // the fans run at night
    bool twoSpeed = false;     // two-speed fan
    bool lowOnlyAtNight = false;  // the low speed only at night
    bool activeNightCooling = false;
};

struct FanDayDiagram {
    bool drawn = false;
    std::vector<FlowBox> boxes;  // the three bands first
    std::vector<FlowLine> lines;  // the pattern, then the two axes
};

FanDayDiagram FanDayPattern(const FanDayInputs& in);

}  // namespace kd7
