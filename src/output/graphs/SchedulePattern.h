#pragma once
// One period of a daily indoor-temperature course drawn as an exponential
// curve from its start temperature toward its goal, in the picture's own
// scale (x hour of the day, y temperature), and the period's figures for
// the daily-course window's columns.
#include "platform/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace kd7 {

class TextTable;

struct PatternPeriod {
    float mode = 0;  // 99 jump; > 0 from B toward A; else from A toward B
    float tempA = 0, tempB = 0, stopTemp = 0;
    float firstLength = 0;
    float averageTemp = 0;
    float secondLength = 0;
    float curveFactor = 0;  // per hour
    float startHour = 0;
    int16_t count = 0;  // 0 or less: not calculated
};

// The texts of one display column of the window.
struct PatternColumn {
    std::string nrtex, st, Aver, KURVF, Starttemp, Stopptemp, totemp;
};

struct PatternFigures {
    int column = 0;
    PatternColumn texts;
};

// A figure of the daily course as shown: to `decimals` places at most,
// trailing zeros dropped ("24.1", "23", "0.195").
std::string CourseFigure(double value, int decimals = 1, char decimalSign = '.');

// Draws the period (drawOnly non-zero: the curve only) in `colour`; the
// marker line runs from `scaleMax` to `scaleMin`. Returns the column and its
// texts when the figures are filled. An error ends the drawing silently.
std::optional<PatternFigures> DrawSchedulePattern(int drawOnly, int period, const PatternPeriod& record,
                                                  DrawingSurface& picture, Colour colour, double scaleMax,
                                                  double scaleMin, const TextTable* texts,
                                                  char decimalSign = '.');

}  // namespace kd7
