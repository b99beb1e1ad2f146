/*
 * Draws the units' power over temperature classes of half a degree, as lines or bars, stacked or
 * each from the baseline. Power fetches a unit's kW, Convert turns it into the chosen unit of
 * measure, and Top and Base place it in the stack. Draw first settles the options and `maxPlant_`,
 * then searches the largest value to choose the axis, and only then draws grid, axes, legend and
 * curves. Conversion to temperature depends on that `maxPlant_`, and DrawReadout on the frame Draw
 * stores at its end, so Draw has to come first.
 */
#include "model/supply/gui/PlantPowerCurves.h"

#include "base/FormatPattern.h"
#include "model/supply/Primarenergi.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// `top` is the upper end of the value axis, `step` the distance between labelled marks, `format`
// the pattern of their labels.
struct AxisRow {
    double top, step;
    const char* format;
};
// Must stay in rising order of `top`, because the search takes the first row that is large enough.
constexpr AxisRow kAxisRows[] = {
    {0.01, 0.001, "0.000"}, {0.1, 0.01, "0.00"}, {0.2, 0.1, "0.0"},     {0.5, 0.1, "0.0"},
    {1, 0.1, "0.0"},        {2, 1, "0"},         {5, 1, "0"},           {10, 1, "0"},
    {20, 10, "0"},          {50, 10, "0"},       {100, 10, "0"},        {200, 100, "0"},
    {500, 100, "0"},        {1000, 100, "0"},    {2000, 1000, "0"},     {5000, 1000, "0"},
    {10000, 1000, "0"},     {20000, 10000, "0 000"}, {50000, 10000, "0 000"}, {100000, 10000, "0 000"},
    {200000, 100000, "0 000"}, {500000, 100000, "0 000"},
};

// To the nearest whole class, halves to even.
int WholeClass(double v) { return static_cast<int>(std::nearbyint(v)); }

// A format of the axis labels: "0 000" groups thousands with a blank.
std::string Label(double v, const std::string& format, char sign) {
    if (format == "0 000") {
        std::string s = FormatPattern(v, "0", sign);
        // The minus sign is set aside before grouping; counted as a digit it would turn -100000
        // into "- 100 000".
        const bool minus = !s.empty() && s.front() == '-';
        std::string digits = minus ? s.substr(1) : s;
        std::string out;
        const std::size_t n = digits.size();
        for (std::size_t i = 0; i < n; ++i) {
            // A blank goes in where a multiple of three digits remains: 10000 has three left at
            // index 2 and becomes "10 000".
            if (i > 0 && (n - i) % 3 == 0) out += ' ';
            out += digits[i];
        }
        return minus ? "-" + out : out;
    }
    return FormatPattern(v, format, sign);
}

}  // namespace

// A value may pass the top by just under one per cent before the next row is taken: 10.05 still
// gets the axis to 10, 10.2 the one to 20. Zero gets the smallest axis, and whatever is too large
// for the table the one to 1 000 000.
PlantValueAxis PlantCurveAxis(double largest) {
    for (const AxisRow& r : kAxisRows)
        if (1.01 * r.top > largest) return {r.top, r.step, r.format};
    return {1'000'000, 1'000'000, "0 000"};
}

double PlantCurveValue(double P, int unit, double area, double design, double maxPlant) {
    switch (unit) {
        // 10 kW over 200 m² gives 50 W/m²; without an area the value is 0 instead of a division by
        // zero.
        case 0: return area > 0 ? P / area * 1000 : 0;
        case 1: return area > 0 ? P / area : 0;
        case 2: return P * 1000;
        case 3: return P;
        case 4: return P / 1000;
        case 5: return P / 1'000'000;
        // Runs linearly from 20 at no power to the design temperature at the plant's peak: design
        // 60, peak 10 kW and P 4 kW give 36. The tiny addend keeps a peak of 0 from dividing by
        // zero.
        case 6: return 20 + (design - 20) * P / (maxPlant + 0.0000001);
        default: return P;
    }
}

const char* PlantCurveUnitText(int unit) {
    // The order has to match the cases of PlantCurveValue. Index 7 has no case there and passes
    // through unscaled.
    static constexpr const char* texts[] = {"W/m²", "kW/m²", "W", "kW", "MW", "GW", "temperature", "kWh/kWh"};
    return unit >= 0 && unit <= 7 ? texts[unit] : "";
}

Colour PlantCurveColour(int u) {
    static constexpr Colour colours[] = {0, 0xFF, 0xFF00, 0xFF0000, 0xFF00FF, 0xFFFF};
    // Units after the sixth share the sixth colour.
    return colours[std::clamp(u, 1, 6) - 1];
}

// Shows one decimal more than the axis labels: "0.0" becomes "0.00" and "0" becomes "0.0". The
// thousands pattern is reduced to "0" first, so a readout is not grouped.
std::string PlantReadoutText(double value, const std::string& format, char sign) {
    std::string f = format;
    if (f == "0 000") f = "0";
    if (f.find('.') == std::string::npos) f += '.';
    f += '0';
    return FormatPattern(value, f, sign);
}

PlantPowerCurves::PlantPowerCurves(const Primärenergi& set, double area, PlantCurveClimate climate)
    : set_(set), area_(area), climate_(climate) {}

// Classes are half degrees, so a lowest class of -40 comes back as -20 °C.
std::pair<double, double> PlantPowerCurves::CompleteRange() const {
    if (options.damped) return {climate_.dampedMin[0] / 2.0, climate_.dampedMax[0] / 2.0};
    return {climate_.outdoorMin[0] / 2.0, climate_.outdoorMax[0] / 2.0};
}

double PlantPowerCurves::RangeRatio() const {
    const int damped = climate_.dampedMax[0] - climate_.dampedMin[0];
    // A climate of one damped class has no width to divide by: the classes stand where they are.
    if (damped == 0) return 1;
    // Cast before dividing, as whole numbers would lose the fraction: an outdoor width of 100
    // classes over a damped width of 80 is 1.25.
    return static_cast<double>(climate_.outdoorMax[0] - climate_.outdoorMin[0]) / damped;
}

int PlantPowerCurves::Units() const { return std::clamp<int>(set_.NrOfUnits, 0, Primärenergi::kMaxUnits); }

bool PlantPowerCurves::IsSolarCell(int u) const {
    const auto unit = set_.Unit(u);
    return unit && unit->Heater_Nr == 14;
}

// The peak is the highest sum at one and the same class, not the sum of the units' own peaks. Two
// units giving 5 + 1 kW in one class and 2 + 6 kW in another have a peak of 8, not 11.
double PlantPowerCurves::MaxPlantPower() const {
    const int p = std::clamp(options.dayPart, 0, 2);
    // `quantity` counts from 0 but DayPower's first argument from 1, hence the added one.
    const int a = std::clamp(options.quantity + 1, 1, 5), c = std::clamp(options.use, 0, 3);
    double best = 0;
    for (int t = std::max(-100, climate_.dampedMin[static_cast<std::size_t>(p)]);
         t <= std::min(100, climate_.dampedMax[static_cast<std::size_t>(p)]); ++t) {
        double sum = 0;
        for (int u = 1; u <= Units(); ++u)
            if (const auto unit = set_.Unit(u)) sum += unit->DayPower(a, p, c, t);
        best = std::max(best, sum);
    }
    return best;
}

double PlantPowerCurves::Power(int u, int t) const {
    const auto unit = set_.Unit(u);
    // Draw asks for one class beyond each end of the range, so classes outside -100..100 do occur
    // and answer 0.
    if (!unit || t < -100 || t > 100) return 0;
    const int a = std::clamp(options.quantity + 1, 1, 5);
    return unit->DayPower(a, std::clamp(options.dayPart, 0, 2), std::clamp(options.use, 0, 3), t);
}

double PlantPowerCurves::Convert(double kW) const {
    return PlantCurveValue(kW, options.unit, area_, options.designSupplyTemp, maxPlant_);
}

double PlantPowerCurves::Value(int u, int t) const { return Convert(Power(u, t)); }

// Quantities 0 and 3 draw each unit from the baseline; the others pile the units up in their order
// in the set.
bool PlantPowerCurves::Stacked() const { return options.quantity != 0 && options.quantity != 3; }

double PlantPowerCurves::Top(int u, int t) const {
    // The stack is the converted sum of the powers, so the temperature unit
    // counts its 20 °C base once, not once a unit.
    double kW = IsSolarCell(u) ? 0 : Power(u, t);
    if (Stacked())
        for (int k = 1; k < u; ++k)
            if (!IsSolarCell(k)) kW += Power(k, t);
    // Returned before Convert, which would make 20 of zero power in the temperature unit.
    if (IsSolarCell(u) && !Stacked()) return 0;
    return Convert(kW);
}

// Equal to the previous unit's top, so stacked bars join without a gap; the first unit starts at
// 0.
double PlantPowerCurves::Base(int u, int t) const {
    if (u <= 1 || !Stacked()) return 0;
    return Top(u - 1, t);
}

PlantCurveFrame PlantPowerCurves::Draw(DrawingSurface& s) {
    PlantCurveOptions& o = options;
    // This writes to the caller-visible options: unit 7 and lines remain set after the drawing,
    // even if another quantity is chosen next.
    if (o.quantity == 3) {
        o.unit = 7;
        o.bars = false;
    }
    // Has to be set before the first Convert below. The search through the classes is done only
    // for the temperature unit, the one that uses it.
    maxPlant_ = o.unit == 6 ? MaxPlantPower() : 0;
    PlantCurveFrame f;
    f.tempHigh = 2 * o.maxTemp;
    f.tempLow = 2 * o.minTemp;
    // Equal ends would give the scale no width, so the range is widened by one class.
    if (std::fabs(f.tempHigh - f.tempLow) < 0.1) f.tempHigh += 1;
    const int dir = f.tempHigh > f.tempLow ? 1 : -1;
    const double S = std::fabs(f.tempHigh - f.tempLow);
    const int first = WholeClass(f.tempLow), last = WholeClass(f.tempHigh);
    // Steps in the direction of the range: 10 to 20 °C visits classes 20 up to 40, and 20 to 10 °C
    // visits 40 down to 20.
    auto classes = [&](int from, int to, auto&& fn) {
        for (int i = from; dir > 0 ? i <= to : i >= to; i += dir) fn(i);
    };

    double V = 0;
    classes(first, last, [&](int i) {
        double sum = 0;
        bool any = false;
        for (int u = 1; u <= Units(); ++u) {
            if (IsSolarCell(u)) {
                if (o.solarCells) V = std::max(V, Value(u, i));
                continue;
            }
            // Quantity 3 needs room for the highest single unit, the others for the sum of the
            // units in a class. Solar cells count on their own, and only if their curve is shown.
            if (o.quantity == 3) V = std::max(V, Value(u, i));
            else sum += Power(u, i), any = true;
        }
        // Without this test a set with no summed unit would still convert 0, which is 20 in the
        // temperature unit, and stretch the axis.
        if (any) V = std::max(V, Convert(sum));
    });
    f.largest = V;
    f.axis = PlantCurveAxis(V);
    const double top = f.axis.top;

    // The margins follow the direction of the range, so a mirrored range is
    // shown whole as well.
    s.setScale(f.tempLow - 0.1 * S * dir, 1.1 * top, f.tempHigh + 0.1 * S * dir, -0.1 * top);
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    s.fillBox(f.tempLow - 0.1 * S * dir, 1.1 * top, f.tempHigh + 0.1 * S * dir, -0.1 * top, RGB(255, 255, 255));

    s.setForeColour(0xE0E0E0);
    classes(first, last, [&](int i) { s.line(i, 0, i, top); });
    for (int k = 0; k <= 20; ++k) s.line(f.tempLow, top * k / 20, f.tempHigh, top * k / 20);

    s.setForeColour(0);
    s.line(f.tempLow, 0, f.tempHigh, 0);
    SurfaceFont font;
    s.setFont(font);
    classes(first, last, [&](int i) {
        // Every twentieth class is a whole ten degrees; class 40 is labelled 20.
        if (i % 20 != 0) return;
        s.setForeColour(0);
        s.line(i, 0, i, -top / 50);
        const std::string t = FormatPattern(i / 2.0, "0", '.');
        s.printAt(i - s.textWidth(t) / 2, -top / 50, t, 0);
    });
    s.setForeColour(0);
    s.line(0, 0, 0, top);
    const char sign = o.decimalSign;
    // Stops half a step below the top, which gets its own label with the unit text. The half step
    // also absorbs the rounding that repeated addition builds up: top 0.5 and step 0.1 give marks
    // at 0.1 to 0.4.
    for (double y = f.axis.step; y <= top - f.axis.step / 2; y += f.axis.step) {
        s.setForeColour(0);
        s.line(-S / 100, y, S / 100, y);
        const std::string t = Label(y, f.axis.format, sign);
        s.printAt(0.011 * S, y + s.textHeight(t) / 2, t, 0);
    }
    s.setForeColour(0);
    s.line(-S / 100, top, S / 100, top);
    const std::string topText = Label(top, f.axis.format, sign) + " " + UnitText();
    s.printAt(0.011 * S, top + s.textHeight(topText) / 2, topText, 0);

    // Each curve is lifted by its unit number times this, so that curves of equal value do not
    // hide one another.
    const double h = top / 300;
    const int p = std::clamp(o.dayPart, 0, 2);
    const int dMin = climate_.dampedMin[static_cast<std::size_t>(p)], dMax = climate_.dampedMax[static_cast<std::size_t>(p)];
    // Both ends of the damped range are left out: from -30 to 50 the classes -29 to 48 are drawn.
    auto drawn = [&](int i) { return dMin < i && i + 1 < dMax; };
    auto xOf = [&](int i) { return o.damped ? static_cast<double>(i) : FMTemp(i); };
    for (int u = 1; u <= Units(); ++u) {
        const auto unit = set_.Unit(u);
        const Colour colour = PlantCurveColour(u);
        const bool solar = IsSolarCell(u);
        s.setLineWidth(2);
        s.setForeColour(colour);
        // One legend row per unit, a tenth of the axis apart: unit 1 at 0.9 of the top, unit 2 at
        // 0.8.
        const double ly = top * (1 - 0.1 * u);
        if (o.bars)
            s.fillBox(f.tempHigh - 0.22 * S, top * (1.01 - 0.1 * u), f.tempHigh - 0.25 * S, top * (0.99 - 0.1 * u),
                      colour);
        else
            s.line(f.tempHigh - 0.22 * S, ly, f.tempHigh - 0.25 * S, ly);
        const std::string name = (unit ? unit->Name : std::string()) + (solar ? " ( " + o.electricityText + " )" : std::string());
        s.printAt(f.tempHigh - 0.21 * S, ly + s.textHeight(name) / 2, name, colour);

        s.setLineWidth(2);
        bool started = false;
        double px = 0, py = 0;
        // Goes one class past each end, so that a line continues into the margin instead of
        // stopping at the edge.
        classes(first - dir, last + dir, [&](int i) {
            const double t = Top(u, i);
            const double base = Base(u, i);
            // For quantity 3 a value of zero breaks the line, and the next valid class starts a
            // new one.
            const bool skip = !drawn(i) || (o.quantity == 3 && t <= 0);
            const double x = xOf(i), y = t + h * u;
            if (!skip) {
                if (o.bars) {
                    // The lower edge gets the same lift as the upper one, so the bar keeps its
                    // true height.
                    s.fillBox(x - 0.3, (solar ? 0 : base) + h * u, x + 0.3, y, colour);
                } else if (started) {
                    s.setForeColour(colour);
                    s.line(px, py, x, y);
                }
                started = true;
            } else {
                started = false;
            }
            px = x, py = y;
        });
        // The pass above drew a solar cell only as the stack's top or at zero. Its own values
        // follow here, neither stacked nor lifted, and as a line even when bars are chosen.
        if (solar && o.solarCells) {
            started = false;
            classes(first - dir, last + dir, [&](int i) {
                const double x = xOf(i), y = Value(u, i);
                if (!drawn(i)) {
                    started = false;
                    return;
                }
                if (started) {
                    s.setForeColour(colour);
                    s.line(px, py, x, y);
                }
                started = true;
                px = x, py = y;
            });
        }
    }
    s.setLineWidth(1);
    frame_ = f;
    return f;
}

std::string PlantPowerCurves::UnitText() const {
    return options.unit == 6 ? options.temperatureText : std::string(PlantCurveUnitText(options.unit));
}

// Takes x and y in the scale Draw has set, where x is a class: 15 reads 7.5 °C.
void PlantPowerCurves::DrawReadout(DrawingSurface& s, double x, double y) const {
    const PlantCurveFrame& f = frame_;
    const char sign = options.decimalSign;
    s.setLineWidth(1);
    s.setForeColour(0);
    s.line(f.tempHigh, y, f.tempLow, y);
    s.line(x, 0, x, f.axis.top);
    const std::string t = FormatPattern(x / 2, "0.0", sign) + " °C";
    const double tw = s.textWidth(t), th = s.textHeight(t);
    // The white box goes down before the text, so that grid and curves do not run through the
    // figures.
    s.fillBox(x, 0, x + tw, -th, RGB(255, 255, 255));
    s.printAt(x, 0, t, 0);
    const std::string v = PlantReadoutText(y, f.axis.format, sign) + " " + UnitText();
    const double vw = s.textWidth(v), vh = s.textHeight(v);
    const double right = std::max(f.tempHigh, f.tempLow);
    s.fillBox(right - vw, y + vh, right, y, RGB(255, 255, 255));
    s.printAt(right - vw, y + vh, v, 0);
}

}  // namespace kd7
