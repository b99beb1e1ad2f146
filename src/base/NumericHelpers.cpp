/*
 * Interpolates, limits, divides and rounds plain numbers, and derives axis scales and short texts
 * from them. The rounding and scaling functions find a number's size by truncating Log10, and then
 * work with a power of ten built from that exponent. AxisSteps passes its steps through
 * RoundValue, and FormatSignificant leaves the digits to FormatPattern. Nothing is kept between
 * calls: DurationScale writes its steps to the caller's variables, and TimeStamp reads the clock
 * it is given.
 */
#include "base/NumericHelpers.h"

#include "platform/Errors.h"
#include "platform/Numerics.h"
#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include <cmath>
#include <ctime>
#include <limits>

namespace kd7::Global {

double Log10(double x) { return std::log(x) / std::log(10.0); }

double Interpolate(double x, double xHigh, double xLow, double yHigh, double yLow) {
    // The limits are tested before the division, so equal ends do no harm: with xHigh and xLow
    // both 5, an x of 5 gives yHigh and 4 gives yLow.
    if (x > xHigh - 1e-10) return yHigh;
    if (x < xLow) return yLow;
    return yLow + (yHigh - yLow) * (x - xLow) / (xHigh - xLow);
}

double InterpolateAnyOrder(double x, double a, double b, double ya, double yb) {
    if (b <= a) {
        if (x > a - 1e-10) return ya;
        if (x < b) return yb;
        return yb + (ya - yb) * (x - b) / (a - b);
    }
    if (x > b - 1e-10) return yb;
    if (x < a) return ya;
    return ya + (yb - ya) * (x - a) / (b - a);
}

double InterpolateClamped(double x, double x1, double x2, double y1, double y2) {
    if (x < x1) return y1;
    if (x > x2) return y2;
    // Reached with equal ends when x lies exactly on them; y1 then wins, where an x to the right
    // has already taken y2.
    if (std::fabs(x2 - x1) < 1e-10) return y1;
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

double InterpolateLinear(double x, double x1, double x2, double y1, double y2) {
    // Without limits the line runs on past its ends: through (0, 0) and (10, 100), x = 12 gives
    // 120.
    if (std::fabs(x2 - x1) < 1e-10) return y1;
    return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
}

double MaxVar(double a, double b) { return a > b ? a : b; }
double MinVar(double a, double b) { return a > b ? b : a; }
double LimitVar(double lower, double value, double upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}
std::int16_t IntChoice(std::int16_t value, std::int16_t lower, std::int16_t upper) {
    if (value < lower) return lower;
    if (value > upper) return upper;
    return value;
}
// Zero counts as positive, so the product of two signs in the divisions below is never 0.
std::int16_t SignOf(double x) { return x < 0 ? -1 : 1; }

namespace {
bool Failed(double q) { return !std::isfinite(q); }
}  // namespace

double SafeDivide(double a, double b) {
    if (b == 0) return 0;
    const double q = a / b;
    // Overflow ends here: 1e300 / -1e-300 gives -1e25, which later sums can still carry.
    return Failed(q) ? SignOf(a) * SignOf(b) * 1e25 : q;
}

double SafeDivideSmall(double a, double b) {
    if (std::fabs(b) < 1e-6) return 0;
    const double q = a / b;
    return Failed(q) ? SignOf(a) * SignOf(b) * 1e50 : q;
}

double DivideSng(double a, double b) {
    const double q = a / b;
    // Tested before the narrowing, as such a quotient has no finite float. b = 0 comes here as
    // infinity or NaN, so 0 / 0 gives 1e50.
    if (Failed(q) || std::fabs(q) > std::numeric_limits<float>::max()) return SignOf(a) * SignOf(b) * 1e50;
    const float s = static_cast<float>(q);
    return s >= 0 ? s : 0.0f;
}

double RoundDown3(double x) { return std::trunc(x * 1000) / 1000; }
double RoundBySize(double x) { return x < 10 ? std::trunc(x * 1000) / 1000 : std::trunc(x * 100) / 100; }

double RoundSignificant(double x, double n) {
    if (std::fabs(x) == 0) return x;
    if (!(x > 0)) return x;  // the logarithm of a negative number fails
    const double m = std::trunc(Log10(x));
    // p moves the n wanted digits in front of the decimal point: 12345 with n = 3 has m = 4 and p
    // = 0.01, so 123.45 is cut to 123 and scaled back to 12300.
    const double p = std::pow(10.0, n - 1 - m);
    const double r = std::trunc(x * p) / p;
    return std::isfinite(r) ? r : x;
}

float RoundScale(double x, std::string_view mode) {
    if (x == 0) return 0;
    const bool negative = x < 0;
    const double a = std::fabs(x);
    const double p = std::pow(10.0, std::trunc(Log10(a)));
    double r = 0;
    // The margins let a value just past a step stay on it: MAX takes 234 to 300 but 200.5 to 200,
    // and MIN takes 234 to 200 but 299.5 to 300. The sign is put back afterwards, so MAX takes
    // -234 to -300.
    if (mode == "MAX") r = std::trunc(a / p + 0.99) * p;
    else if (mode == "MIN") r = std::trunc(a / p + 0.01) * p;
    const float f = CSng(r);
    return negative ? -f : f;
}

double ModReal(double a, double b) {
    // Comes before the zero test, so b = 0 raises the error for a positive a, while zero or a
    // negative a is returned as it is.
    if (a <= b) return a;
    if (b == 0) throw KD7Error("Division by zero");
    const std::int16_t q = CInt(std::floor(a / b));
    return a - q * b;
}

std::string FormatSignificant(double x, std::int16_t n, char decimalSign) {
    const float a = static_cast<float>(std::fabs(x));
    if (!std::isfinite(a)) return GeneralText(x, decimalSign);
    if (a < 1e-10f) return FormatPattern(0.0, DecimalsPattern(n), decimalSign);
    // k counts the digits before the decimal point: 123.4 gives 3, so n = 4 leaves one decimal.
    const int k = static_cast<int>(std::trunc(Log10(a) + 0.9999));
    const int d = n - k;
    return FormatPattern(x, DecimalsPattern(d), decimalSign);
}

AxisScale AxisSteps(float value, float minValue) {
    AxisScale s;
    const float r = std::fabs(value);
    if (r < 1e-20f) {
        s.scaleEnd = 1;
        s.gridStep = 0.1f;
        s.minorStep = 0.05f;
    } else {
        // P is the power of ten above the value, and the end is the first of 0.2, 0.5 and 1 times
        // P that reaches it: 37 gives P = 100, end 50, grid 10 and minor step 5.
        const double f = std::trunc(Log10(r)) + 1;
        const double P = std::pow(10.0, f);
        double end, grid, minor;
        if (0.2 * P >= value) end = 0.2 * P, grid = 0.1 * P, minor = 0.02 * P;
        else if (0.5 * P >= value) end = 0.5 * P, grid = 0.1 * P, minor = 0.05 * P;
        else end = P, grid = 0.1 * P, minor = 0.05 * P;
        s.scaleEnd = static_cast<float>(RoundValue(end, 1));
        s.gridStep = static_cast<float>(RoundValue(grid, 1));
        s.minorStep = static_cast<float>(RoundValue(minor, 1));
    }
    // Lowered step by step, as the scales always were; a minimum so far
    // below that the steps could never reach it is placed directly.
    const double steps = std::ceil(-static_cast<double>(minValue) / s.gridStep);
    // Both ways reach the same multiple: minValue -25 with grid 10 gives -30. A minValue of 0 or
    // more leaves the start at 0.
    if (steps > 1e6) {
        s.axisStart = static_cast<float>(-steps * s.gridStep);
    } else {
        while (minValue < s.axisStart) s.axisStart -= s.gridStep;
    }
    return s;
}

float DurationScale(double x, float& step, float& subStep) {
    if (x == 0) return 1;
    float S = 0;
    int multiplier = 0;
    if (x > 1) {
        for (int i = 0; i <= 20 && multiplier == 0; ++i)
            for (int m : {1, 2, 5})
                if (x < m * std::pow(10.0, i)) {
                    // The end lies strictly above x: 37 gives 50, but 50 itself gives 100. A set
                    // multiplier also ends the outer loop.
                    S = static_cast<float>(m * std::pow(10.0, i));
                    multiplier = m;
                    break;
                }
    } else {
        for (int i = 0; i <= 20 && multiplier == 0; ++i) {
            // Here x may equal the end: 0.3 and 0.5 both give 0.5, and 1 gives 1.
            const double p = std::pow(10.0, -i);
            if (x > 5 * p) multiplier = 10;
            else if (x > 2 * p) multiplier = 5;
            else if (x > 1 * p) multiplier = 2;
            if (multiplier) S = static_cast<float>(multiplier * p);
        }
    }
    if (multiplier == 0) return 0;
    subStep = S / 10;
    // An end of 20 is split in halves of 10; ends on 1 or 5 are split in fifths, so 50 gets steps
    // of 10.
    step = multiplier == 2 ? S / 2 : S / 5;
    return S;
}

std::int16_t DaysInMonth(std::int16_t month) {
    static constexpr std::int16_t kDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month >= 0 && month <= 12 ? kDays[month] : 31;
}

std::string MonthText(std::int16_t month) {
    static constexpr const char* kNames[13] = {"År",   "Januari", "Februari", "Mars",      "April",   "Maj",     "Juni",
                                               "Juli", "Augusti", "September", "Oktober", "November", "December"};
    if (month >= 0 && month <= 12) return kNames[month];
    return "Periodtyp " + std::to_string(month);
}

std::string TimeStamp(const Clock& clock) {
    const std::time_t t = std::chrono::system_clock::to_time_t(clock.now());
    std::tm tm{};
    // localtime_r fills the local tm, not the storage localtime shares between threads.
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    return buf;
}

}  // namespace kd7::Global
