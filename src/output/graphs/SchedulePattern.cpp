/*
 * Turns one period of a daily temperature course into display texts and a curve. The figures come
 * first, unless only the curve is wanted, and are kept in the result before drawing starts, so an
 * exception while drawing still returns them. The curve is then drawn as short straight pieces of
 * an exponential approach.
 */
#include "output/graphs/SchedulePattern.h"

#include "base/FormatPattern.h"
#include "settings/language/LanguageTexts.h"

#include <cmath>
#include <exception>

namespace kd7 {

namespace {

void Line(DrawingSurface& s, double x1, double y1, double x2, double y2, Colour c) {
    s.setForeColour(c);
    s.line(x1, y1, x2, y2);
}

// 9999 and beyond mark a temperature the period has none of (no stop
// temperature): a dash, never the marker.
std::string Text(float v, char sign, int decimals = 1) {
    return std::fabs(v) >= 9999 ? std::string("–") : CourseFigure(v, decimals, sign);
}

}  // namespace

std::string CourseFigure(double value, int decimals, char decimalSign) {
    if (!std::isfinite(value)) return "–";
    const double scale = std::pow(10.0, decimals);
    // Rounding first limits the decimals: 0.1949 with three gives 194.9, then 195, then 0.195.
    const double shown = std::round(value * scale) / scale;
    return GeneralText(shown == 0 ? 0.0 : shown, decimalSign);  // never "-0"
}

std::optional<PatternFigures> DrawSchedulePattern(int drawOnly, int period, const PatternPeriod& R,
                                                  DrawingSurface& s, Colour colour, double scaleMax,
                                                  double scaleMin, const TextTable* texts, char decimalSign) {
    std::optional<PatternFigures> out;
    try {
        const double L = R.firstLength > R.secondLength ? R.secondLength : R.firstLength;
        const double h = R.startHour;
        if (drawOnly == 0) {
            int k = 0;
            bool marker = false;
            // The start hour picks the display column, and at 0 and 10 the period number decides
            // too: period 4 starting at 0 gets column 3. A start between these hours also gets a
            // marker line.
            if (h == 0) k = period == 2 ? 1 : period == 4 ? 3 : 0;
            else if (h < 10) k = 1, marker = true;
            else if (h == 10) k = period == 2 || period == 4 ? 3 : 2;
            else if (h < 24) k = 3, marker = true;
            else k = 0;
            if (marker && R.count > 0) Line(s, h, scaleMax, h, scaleMin, 0xC000);
            PatternFigures f;
            f.column = k;
            // A period that is not calculated gets only a dash and text 1329, and returns before
            // any curve is drawn.
            if (R.count <= 0) {
                f.texts.nrtex = "–";
                f.texts.st = texts ? texts->Strings(1329) : "<1329>";
                out = f;
                return out;
            }
            f.texts.nrtex = std::to_string(R.count);
            f.texts.st = Text(R.startHour, decimalSign);
            f.texts.Aver = Text(R.averageTemp, decimalSign);
            f.texts.KURVF = Text(R.curveFactor, decimalSign, 3);
            f.texts.Stopptemp = Text(R.stopTemp, decimalSign);
            // A positive mode runs from B to A, so start and goal change places.
            f.texts.Starttemp = Text(R.mode > 0 ? R.tempB : R.tempA, decimalSign);
            f.texts.totemp = Text(R.mode > 0 ? R.tempA : R.tempB, decimalSign);
            out = f;
        }
        if (R.mode == 99) {
            Line(s, h, R.tempB, h, R.tempA, colour);
            return out;
        }
        const double A = R.tempA, B = R.tempB, D = A - B;
        double px = h, py = R.mode > 0 ? B : A;
        double step = 0;
        // Eleven points over the shorter length; the first piece has no extent. With A = 20, B =
        // 15, factor 0.1, L = 10 and mode 0, the last e is 0.368 and y ends at 16.84, short of B.
        for (int i = 0; i <= 10; ++i, step += 0.1) {
            const double x = h + step * L;
            const double exponent = -step * L * R.curveFactor;
            const double e = exponent == 0 ? 1 : std::exp(exponent);
            const double y = R.mode > 0 ? B + (1 - e) * D : A - (1 - e) * D;
            Line(s, px, py, x, y, colour);
            px = x, py = y;
        }
    } catch (const std::exception&) {
        // An error ends the period's drawing without a message.
    }
    return out;
}

}  // namespace kd7
