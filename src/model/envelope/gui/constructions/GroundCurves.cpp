/*
 * Draws the ground editor's diagrams by mapping a class index to x with `Scale` and a value to y
 * with `Y`, then joining the points in `Curve`. The basement diagram refills its curve in the
 * record before reading the limits. The floor-heat diagram does more than draw: it runs the
 * shield's calculation for each class in the range, may write a new design temperature into the
 * record, and only then plots the results and builds the legend. The manual sketch uses fixed
 * coordinates and reads no record.
 */
#include "model/envelope/gui/constructions/GroundCurves.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace kd7 {

namespace {

// Rounding a small negative number gives a signed zero: -0.04 with one decimal prints as "-0.0",
// and the minus is removed. The test covers zero and one decimal, the only counts used here, and
// must run before the decimal sign is replaced.
std::string Fixed(double v, int decimals, char sign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s == "-0" || s == "-0.0") s.erase(0, 1);
    for (char& c : s)
        if (c == '.') c = sign;
    return s;
}

constexpr Colour kGrey = 0xC0C0C0, kRed = 0x0000FF, kBlack = 0;

// Spreads the classes over the full width, `low` at 0 and `high` at 2415. In the range -40 to 40,
// class 0 lands at 40 * 2415 / 80 = 1207.5. A range of a single class uses a span of 1 to avoid
// dividing by zero.
struct Scale {
    ClassRange r;
    double x(int i) const {
        const int span = r.high == r.low ? 1 : r.high - r.low;
        return static_cast<double>(i - r.low) * kCurveWidth / span;
    }
};

// Puts `vmin` at 300 and `vmax` at 1035, leaving 300 free below and above. With limits 5 and 15,
// the value 10 gives 300 + 5 * 735 / 10 = 667.5. Equal limits would divide by zero, so callers
// test for a spread above 0.1 first.
double Y(double v, double vmin, double vmax) { return 300 + (v - vmin) * 735 / (vmax - vmin); }

// The previous point starts at the first class, so the first segment has no length and the curve
// does not begin with a stray line from the origin.
template <class F>
void Curve(DrawingSurface& s, const Scale& sc, double vmin, double vmax, F value) {
    double px = 0, py = Y(value(sc.r.low), vmin, vmax);
    for (int i = sc.r.low; i <= sc.r.high; ++i) {
        const double x = sc.x(i), y = Y(value(i), vmin, vmax);
        s.line(px, py, x, y);
        px = x, py = y;
    }
}

void Start(DrawingSurface& s) {
    s.clear();
    s.setScale(0, kCurveHeight, kCurveWidth, 0);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(2);
}

}  // namespace

// The limits are strict and tested from the largest down, so 2500000 gives "2.5M", 12345 gives
// "12k", 1500 gives "1.5k", exactly 1000 gives "1000" and exactly 100 gives "100.0". Negative
// values pass every test and end up unscaled with one decimal.
std::string FKM_Format(double v, char sign) {
    if (v > 10000000) return Fixed(v / 1000000, 0, sign) + "M";
    if (v > 1000000) return Fixed(v / 1000000, 1, sign) + "M";
    if (v > 10000) return Fixed(v / 1000, 0, sign) + "k";
    if (v > 1000) return Fixed(v / 1000, 1, sign) + "k";
    if (v > 100) return Fixed(v, 0, sign);
    return Fixed(v, 1, sign);
}

void DrawBasementTemp(DrawingSurface& s, Basement_Value_Class& v, ClassRange r) {
    Start(s);
    // The limits read next belong to the curve, so it has to be refilled before they are used.
    v.SetTempCurve();
    const double vmin = v.SetTempMin, vmax = v.SetTempMax;
    // Written as a negated comparison so that a NaN spread also takes the flat line instead of
    // reaching the division in `Y`.
    if (!(vmax - vmin > 0.1)) {
        s.setForeColour(kBlack);
        s.line(0, 667, kCurveWidth, 667);
        return;
    }
    const Scale sc{r};
    s.setForeColour(kGrey);
    for (double w : {1.0, 2.0}) {
        const int step = w == 1.0 ? 5 : 10;
        s.setLineWidth(w);
        for (int t = -50; t <= 50; t += step) s.line(0, Y(t, vmin, vmax), kCurveWidth, Y(t, vmin, vmax));
        for (int k = -50; k <= 50; k += step) s.line(sc.x(k), 0, sc.x(k), kCurveHeight);
    }
    s.setLineWidth(1);
    s.setForeColour(kRed);
    s.line(0, Y(0, vmin, vmax), kCurveWidth, Y(0, vmin, vmax));
    s.line(sc.x(0), 0, sc.x(0), kCurveHeight);
    s.setLineWidth(2);
    s.setForeColour(kBlack);
    Curve(s, sc, vmin, vmax, [&v](int i) { return static_cast<double>(v.SetTemp(i)); });
}

FloorHeatLegend DrawFloorHeat(DrawingSurface& s, BuildingSheild_Class& shield, int week, int day, ClassRange r,
                              float tempBelowSlab, char sign, const Texts& texts) {
    Start(s);
    BaseOfBuilding_Class& base = shield.BaseOfBuilding;
    base.BaseValue = tempBelowSlab;
    Basement_Value_Class& b = base.Basement.Value(week, day);
    Floorheat_Value_Class& f = base.Floorheat.Value(week, day);
    double bMax = -1e25, bMin = 1e25, mMax = -1e25, mMin = 1e25, pMax = -1e25, pMin = 1e25;
    // "Auto": the medium temperature starts at the lowest floor temperature
    // and is bounded below only while the classes are worked out; its
    // highest value then is the design temperature. A class the model does
    // not heat keeps the lowest, so the result never depends on the design
    // temperature drawn before.
    const bool autoDesign = f.FloorHeatPart >= 0.5f;
    if (autoDesign) {
        for (int i = -100; i <= 100; ++i) f.MediaTemp(i) = f.MediaTempLow;
        f.MediaTempMin = f.MediaTempLow;
        f.MediaTempMax = std::numeric_limits<float>::max();
    }
    // The three values are read straight after the calculation for the same class, and their
    // extremes are collected in the same pass, because the design temperature and the curve limits
    // below depend on them.
    for (int i = r.low; i <= r.high; ++i) {
        shield.TempOfBasement(week, day, i);
        const double a = b.indoortemp(i), m = f.MediaTemp(i), p = f.HeatingPower(i);
        bMax = std::max(bMax, a), bMin = std::min(bMin, a);
        mMax = std::max(mMax, m), mMin = std::min(mMin, m);
        pMax = std::max(pMax, p), pMin = std::min(pMin, p);
    }
    FloorHeatLegend legend;
    if (autoDesign) {
        // The highest value found replaces the open upper bound set before the loop. If the
        // classes peak at 38.4 and the lowest temperature is 25, the design temperature and
        // `MediaTempMax` become 38.4 and `MediaTempMin` 25. The explicit `double` is needed
        // because the arguments differ in type.
        f.MediaTempHigh = static_cast<float>(std::max<double>(mMax, f.MediaTempLow));
        f.MediaTempMax = std::max(f.MediaTempHigh, f.MediaTempLow);
        f.MediaTempMin = std::min(f.MediaTempHigh, f.MediaTempLow);
        legend.designFloorTemp = f.MediaTempHigh;
        legend.designText = Fixed(f.MediaTempHigh, 1, sign);
    }
    // The curves share this x scale but each has its own vertical limits, so their heights cannot
    // be compared with one another.
    const Scale sc{r};
    auto one = [sign](double v) { return Fixed(v, 1, sign); };

    legend.basementShown = base.Basement.BasementType != 0;
    if (legend.basementShown) {
        if (bMax - bMin > 0.1) {
            legend.text[0] = TextWith(texts, 13895, "Temp i källare. Max=%1°C Min=%2°C ", {one(bMax), one(bMin)});
            s.setForeColour(FloorHeatLegend::colour[0]);
            Curve(s, sc, bMin, bMax, [&b](int i) { return static_cast<double>(b.indoortemp(i)); });
        } else {
            legend.text[0] = TextWith(texts, 13896, "Temp i källare. Konstant=%1°C (ingen graf)", {one(bMax)});
        }
    }

    legend.text[1] = mMax - mMin > 0.1
                         ? TextWith(texts, 13897, "Mediatemperatur. Max=%1°C Min=%2°C ", {one(mMax), one(mMin)})
                         : TextWith(texts, 13898, "Mediatemperatur. Konstant=%1°C", {one(mMax)});
    s.setForeColour(FloorHeatLegend::colour[1]);
    // Scaled by the design and lowest floor temperatures, not by the curve.
    const double design = f.MediaTempHigh, lowest = f.MediaTempLow;
    // A flat medium temperature is still drawn, unlike the other two curves, at 300, the height
    // `Y` gives the lowest temperature.
    if (design - lowest > 0.1) Curve(s, sc, lowest, design, [&f](int i) { return static_cast<double>(f.MediaTemp(i)); });
    else s.line(0, 300, kCurveWidth, 300);

    if (pMax - pMin > 0.1) {
        legend.text[2] = TextWith(texts, 13899, "Golvvärmeeffekt. Max=%1W Min=%2W ",
                                  {FKM_Format(pMax, sign), FKM_Format(pMin, sign)});
        s.setForeColour(FloorHeatLegend::colour[2]);
        Curve(s, sc, pMin, pMax, [&f](int i) { return static_cast<double>(f.HeatingPower(i)); });
    } else {
        legend.text[2] = TextWith(texts, 13900, "Golvvärmeeffekt. Konstant=%1W (ingen graf)", {FKM_Format(pMax, sign)});
    }
    return legend;
}

// The two levels, 1035 and 300, are the heights `Y` gives the upper and lower limit, so the sketch
// lies where a computed curve would.
void DrawManualFloorHeat(DrawingSurface& s) {
    s.setScale(0, kCurveHeight, kCurveWidth, 0);
    s.clear();
    s.setForeColour(0x800000);
    s.setLineStyle(LineStyle::Solid);
    s.setLineWidth(3);
    s.line(0, kSketchDesignY, kSketchColdBend, kSketchDesignY);
    s.line(kSketchColdBend, kSketchDesignY, kSketchWarmBend, kSketchLowestY);
    s.line(kSketchWarmBend, kSketchLowestY, kCurveWidth, kSketchLowestY);
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Dash);
    s.line(0, kSketchLowestY, kSketchWarmBend, kSketchLowestY);
    s.line(kSketchColdBend, 0, kSketchColdBend, kCurveHeight);
    s.line(kSketchWarmBend, 0, kSketchWarmBend, kCurveHeight);
    // The style is set back so that the dashes do not carry over to whatever is drawn next on this
    // surface.
    s.setLineStyle(LineStyle::Solid);
}

}  // namespace kd7
