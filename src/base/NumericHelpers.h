#pragma once
// Interpolation with clamping, limits, division that never stops a
// calculation, rounding and texts for tables and diagram scales, diagram
// axis steps, month and time texts. No state: the duration scale hands its
// grid steps back to the caller. Decimal logarithms are taken as
// ln(x) / ln(10), as the scales were defined with (1000 gives 2.999...).
#include "platform/Clock.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kd7::Global {

double Log10(double x);

// The first test that holds decides; the tolerance is 1e-10.
double Interpolate(double x, double xHigh, double xLow, double yHigh, double yLow);
double InterpolateAnyOrder(double x, double a, double b, double ya, double yb);
double InterpolateClamped(double x, double x1, double x2, double y1, double y2);
double InterpolateLinear(double x, double x1, double x2, double y1, double y2);

double MaxVar(double a, double b);
double MinVar(double a, double b);
double LimitVar(double lower, double value, double upper);
std::int16_t IntChoice(std::int16_t value, std::int16_t lower, std::int16_t upper);
std::int16_t SignOf(double x);

// 0 when b is 0; a failed division gives sign(a) * sign(b) * 1e25.
double SafeDivide(double a, double b);
// 0 when |b| < 1e-6; a failed division gives sign(a) * sign(b) * 1e50.
double SafeDivideSmall(double a, double b);
// a / b as a 32-bit float, 0 when negative; a failed division (b = 0 too)
// gives sign(a) * sign(b) * 1e50.
double DivideSng(double a, double b);

double RoundDown3(double x);
double RoundBySize(double x);
// x cut (toward zero) to n significant digits; x itself for 0, a negative x
// or any failure.
double RoundSignificant(double x, double n);
// One significant digit for a diagram scale: mode "MAX" up, "MIN" down, else 0.
float RoundScale(double x, std::string_view mode);
// a when a <= b, else a - floor(a / b) * b with a 16-bit quotient
// (RangeError outside it, KD7Error for b = 0).
double ModReal(double a, double b);
// x with as many decimals as make about n digits show.
std::string FormatSignificant(double x, std::int16_t n, char decimalSign = '.');

// Scale of a diagram axis for its largest value: end, grid and minor step,
// and the axis start (the first grid multiple at or below minValue).
struct AxisScale {
    float scaleEnd = 0;
    float gridStep = 0;
    float minorStep = 0;
    float axisStart = 0;
};
AxisScale AxisSteps(float value, float minValue);

// Scale end of a duration diagram whose largest value is x; step and subStep
// receive its grid steps (left as they were when x is 0 or no end is found).
float DurationScale(double x, float& step, float& subStep);

// 0: 365; 1..12 the month's days (February 28); others 31.
std::int16_t DaysInMonth(std::int16_t month);
// 0 "År", 1..12 "Januari".."December", others "Periodtyp " + the number.
std::string MonthText(std::int16_t month);
// Local time as "YYYYMMDDHHmmss".
std::string TimeStamp(const Clock& clock);

}  // namespace kd7::Global
