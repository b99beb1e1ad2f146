/*
 * Turns the radiation tables of the last run into curves and draws them. SolarGraphDataOf copies
 * the tables into a plain struct, so the drawing never goes back to the project. SolarGraphValues
 * then derives one value per class, SolarGraphTop and SolarGraphClasses fit the two axes around
 * the result, and DrawSolarGraph paints background, grid, curves and legend in that order.
 * PlaceSolarGraphPage only decides position and size and hands its caller a callback that does the
 * drawing. No state is kept between calls.
 */
#include "climate/gui/sun/SolarGraphChart.h"

#include "platform/Numerics.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// The low byte is red and the high byte blue: 0xFF is red, 0xFF0000 blue, and red plus green,
// 0xFFFF, yellow.
constexpr Colour kSunRed = 0xFF;
constexpr Colour kSunBlue = 0xFF0000;
constexpr Colour kSunYellow = 0xFFFF;
constexpr Colour kSunGrey = 0xC0C0C0;
constexpr Colour kSunGround = 0xE0E0E0;
constexpr Colour kSunWhite = 0xFFFFFF;

// Keeps a class inside the 201 stored ones, so that class + 100 is an index from 0 to 200;
// SolarGraphValues uses it with an unchecked [].
int ClampClass(int c) { return std::clamp(c, -100, 100); }

}  // namespace

SolarGraphData SolarGraphDataOf(const KD7module& p) {
    SolarGraphData g;
    // What the last run computed: the run writes its own copy of the solar tables.
    const auto& f = p.run.SolarRun.Kv_SolarFacade;
    for (int d = 0; d <= 5; ++d)
        for (int c = -100; c <= 100; ++c) {
            auto i = static_cast<std::size_t>(c + 100);
            // Quantities 0 to 2 come from the table's day part; quantity 3 is quantity 0 again,
            // taken from the night part.
            g.A[static_cast<std::size_t>(d)][0][i] = f(d, 0, 1, c);
            g.A[static_cast<std::size_t>(d)][1][i] = f(d, 1, 1, c);
            g.A[static_cast<std::size_t>(d)][2][i] = f(d, 2, 1, c);
            g.A[static_cast<std::size_t>(d)][3][i] = f(d, 0, 2, c);
        }
    g.classMin = ClampClass(p.run.Kl_FtempMin(0));
    g.classMax = ClampClass(p.run.Kl_FtempMax(0));
    g.floorArea = p.building.Bv_Totalyta;
    return g;
}

std::array<float, 201> SolarGraphValues(const SolarGraphData& g, int d, int kind, bool perArea) {
    std::array<float, 201> v{};
    const int lo = ClampClass(g.classMin), hi = ClampClass(g.classMax);
    for (int x = lo; x <= hi; ++x) {
        float& out = v[static_cast<std::size_t>(x + 100)];
        switch (kind) {
        // Heat has two curves, day and night, on one scale, so the larger of the two counts.
        case 0: out = std::max(g.at(d, 0, x), g.at(d, 3, x)); break;
        case 1: out = g.at(d, 1, x) + g.at(d, 2, x); break;
        case 2: out = g.at(d, 1, x); break;
        default: out = g.at(d, 2, x); break;
        }
        // Per floor area without a floor area: nothing to show.
        if (kind == 0 && perArea) out = g.floorArea != 0 ? out / g.floorArea : 0.0f;
        // Carries the previous class's value forward where the curve would fall: with 300 at class
        // 20 and 280 at class 21, class 21 becomes 300. Two classes make one degree, so class 10
        // is +5 °C. This runs after the area division so that both sides are in the same unit.
        if (x > 10 && x > -100 && out < v[static_cast<std::size_t>(x + 99)]) out = v[static_cast<std::size_t>(x + 99)];
    }
    return v;
}

SolarGraphScale SolarGraphTop(float largest) {
    // A negative or NaN maximum counts as 0, and the floor of 0.1 keeps the axis from collapsing
    // on an empty diagram.
    float top = largest > 0 ? largest : 0.0f;
    if (top < 0.1f) top = 0.1f;
    // 1, 2 and 5 times the powers of ten from 0.02 up; the top is compared
    // as the float it is held in.
    for (int e = -2; e <= 38; ++e) {
        const double p = std::pow(10.0, e);
        for (int m : {1, 2, 5}) {
            if (e == -2 && m == 1) continue;
            const double c = m * p;
            // 730 passes 100, 200 and 500 and stops at 1000, whose step is one power lower, 100;
            // 130 gives 200 and 430 gives 500, both with step 100. A curve of zeros gives 0.2 with
            // step 0.1, since 0.1f is slightly more than the double 0.1.
            if (c >= static_cast<double>(top)) return {c, m == 1 ? std::pow(10.0, e - 1) : p};
        }
    }
    // Reached only by an infinite value, as 5e38 is above the largest finite float.
    return {static_cast<double>(top), static_cast<double>(top) / 10};
}

SolarGraphClassAxis SolarGraphClasses(int lo, int hi) {
    SolarGraphClassAxis a{-100, 100};
    for (int t = -100; t <= 100; t += 10) {
        // Left is the multiple of 10 at or below lo, right the one at or above hi: -37 and 42 give
        // -40 and 50, while a hi of 40 stays 40.
        if (t <= lo && lo < t + 10) a.left = t;
        if (t < hi && hi <= t + 10) a.right = t + 10;
    }
    // Equal limits on a multiple of 10 would leave an axis of no width: lo = hi = 0 gives 0 and 0,
    // widened to 0..10.
    if (a.right <= a.left) a.right = a.left + 10;
    return a;
}

std::string SolarGraphDirectionName(int d, const Texts& texts) {
    static const char* const names[6] = {"Horisontellt", "Söder", "Öster", "Väster", "Norr", "Summa alla väderstreck"};
    return d >= 0 && d <= 5 ? TextOrDefault(texts, 15408 + d, names[d]) : "";
}

void DrawSolarGraph(DrawingSurface& s, const SolarGraphData& g, int d, int kind, bool perArea,
                    const SolarGraphStyle& style) {
    d = std::clamp(d, 0, 5);
    const std::array<float, 201> v = SolarGraphValues(g, d, kind, perArea);
    const int lo = ClampClass(g.classMin), hi = ClampClass(g.classMax);
    float largest = 0;
    for (int x = lo; x <= hi; ++x) largest = std::max(largest, v[static_cast<std::size_t>(x + 100)]);
    const SolarGraphScale sc = SolarGraphTop(largest);
    const double top = sc.top, f = sc.step, bottom = 0, span = top - bottom;
    const SolarGraphClassAxis ax = SolarGraphClasses(lo, hi);
    const double L = ax.left, R = ax.right;
    auto V = [&](int x) { return static_cast<double>(v[static_cast<std::size_t>(x + 100)]); };
    const double div = kind == 0 && perArea ? (g.floorArea != 0 ? g.floorArea : 0) : 1;
    // The heat curves use the stored values, without the hold that SolarGraphValues applies above
    // class 10. They still fit the scale, because the held values are never below them.
    auto A = [&](int q, int x) {
        const double a = g.at(d, q, x);
        if (kind == 0 && perArea) return div != 0 ? a / div : 0.0;
        return a;
    };

    if (style.printed) {
        SurfaceFont font;
        font.name = "Arial";
        const double w = style.widthTwips;
        // The small diagrams of 4500 twips get size 8, the large ones of 10000 get 13. The font is
        // set before anything is measured, since the legend layout depends on text widths.
        font.size = w < 3000 ? 6 : w < 6000 ? 8 : w < 10000 ? 10 : 13;
        s.setFont(font);
    }
    s.clear();
    // Coordinates are data units from here on: x in classes, y in values, with 7 classes on the
    // left for the tick numbers and a tenth of the height above for the legend and below for the
    // labels.
    s.setScale(L - 7, top + 0.1 * span, R + 4, bottom - 0.1 * span);
    s.setLineWidth(1);
    s.setLineStyle(LineStyle::Solid);
    if (style.printed) s.fillBox(L - 7, top + 0.1 * span, R + 4, bottom - 0.1 * span, kSunWhite);

    auto line = [&](double x1, double y1, double x2, double y2, Colour c) {
        s.setForeColour(c);
        s.line(x1, y1, x2, y2);
    };
    // Absorbs rounding in i * f / 10, so that the topmost line is not lost when the product lands
    // a hair above top.
    const double eps = top * 1e-9;
    s.fillBox(L, 0, R, top, kSunGround);
    for (int i = 0; i * f / 10 <= top + eps; ++i) line(L, i * f / 10, R, i * f / 10, kSunWhite);
    for (int i = 0; i * f <= top + f / 2 + eps; ++i) line(L, i * f, R, i * f, kSunGrey);
    // The ticks' right end: the title beside the top tick starts after it.
    double tickRight = L;
    for (int i = 0; i * f <= top + f / 2 + eps; ++i) {
        const std::string tick = NumberText(i * f);
        s.printAt(L - 5, i * f + 0.1 * f, tick, 0);
        tickRight = std::max(tickRight, L - 5 + s.textWidth(tick));
    }
    for (double x = L; x <= R; x += 2) line(x, 0, x, top, kSunWhite);
    const double labelY = bottom - (style.printed ? 0.03 : 0.05) * span;
    for (double x = L; x <= R; x += 10) {
        line(x, 0, x, top, kSunGrey);
        // Class 30 is labelled 15, two classes to the degree. The label is shifted left by half a
        // unit per character, which roughly centres it on its line.
        const std::string label = NumberText(x / 2);
        s.printAt(x - static_cast<double>(label.size()) / 2, labelY, label, 0);
    }

    // Segments join neighbouring classes, so a run with a single class draws no curve.
    for (int x = lo + 1; x <= hi; ++x) {
        if (kind >= 1) line(x - 1, V(x - 1), x, V(x), kSunRed);
        else {
            line(x - 1, A(0, x - 1), x, A(0, x), kSunRed);
            line(x - 1, A(3, x - 1), x, A(3, x), kSunBlue);
        }
        if (kind == 1) {
            s.fillBox(x - 1, 0, x, g.at(d, 2, x), kSunGrey);
            // Stacks direct on diffuse. The box ends at V(x), not at the plain sum, so a value
            // held up above class 10 goes to the yellow part.
            s.fillBox(x - 1, g.at(d, 2, x), x, V(x), kSunYellow);
        }
    }

    std::string title = kind == 0 && !perArea ? TextOrDefault(style.texts, 15405, "Solinstrålning [W]")
                                               : TextOrDefault(style.texts, 15406, "Solinstrålning [W/m²]");
    if (style.printed) title += "  " + TextWith(style.texts, 15407, "%1 fasad", {SolarGraphDirectionName(d, style.texts)});
    // A wide top tick ("20000") would run into the title, and a moved title
    // into the legend beside it: each starts clear of the one before. A key
    // that would run off the right edge comes left while that stays so.
    const double titleX = tickRight + 1;
    const std::string firstKey = kind == 0   ? TextOrDefault(style.texts, 15400, "Solinstrålning dagtid")
                                 : kind == 1 ? TextOrDefault(style.texts, 15402, "Direkt Solinstrålning")
                                             : std::string();
    const std::string secondKey = kind == 0   ? TextOrDefault(style.texts, 15401, "Solinstrålning nattid")
                                  : kind == 2 ? TextOrDefault(style.texts, 15402, "Direkt Solinstrålning")
                                              : TextOrDefault(style.texts, 15403, "Diffus Solinstrålning");
    const double W = R - L, ty = 1.06 * top, gap = 6, right = s.scaleLeft() + s.scaleWidth();
    const double titleEnd = titleX + s.textWidth(title);
    double x2 = std::min(L + 2 * W / 3, right - s.textWidth(secondKey));
    double x1 = titleEnd + gap;
    if (kind <= 1) {
        // The wanted places are a third and two thirds along the axis; a key's mark begins 5 units
        // left of its text, hence the gap of 6. With L = -40, R = 50, keys 28 and 30 wide and the
        // title ending at -18, x2 starts at 20 and x1 at min(-10, 20 - 6 - 28) = -14. The title
        // pushes x1 to -12, and x2 then moves to -12 + 28 + 6 = 22.
        x1 = std::max(std::min(L + W / 3, x2 - gap - s.textWidth(firstKey)), titleEnd + gap);
        x2 = std::max(x2, x1 + s.textWidth(firstKey) + gap);
    } else {
        x2 = std::max(x2, titleEnd + gap);
    }
    if (kind == 0) {
        line(x1 - 5, 1.04 * top, x1 - 1, 1.04 * top, kSunRed);
        s.printAt(x1, ty, firstKey, 0);
        line(x2 - 5, 1.04 * top, x2 - 1, 1.04 * top, kSunBlue);
        s.printAt(x2, ty, secondKey, 0);
    } else if (kind == 1) {
        s.fillBox(x1 - 5, 1.02 * top, x1 - 1, 1.06 * top, kSunYellow);
        s.printAt(x1, ty, firstKey, 0);
        s.fillBox(x2 - 5, 1.02 * top, x2 - 1, 1.06 * top, kSunGrey);
        s.printAt(x2, ty, secondKey, 0);
    } else {
        s.printAt(x2, ty, secondKey, 0);
    }
    s.printAt(R - 18, bottom + 0.1 * span, TextOrDefault(style.texts, 15404, "Utetemperatur [°C]"), 0);
    s.printAt(titleX, ty, title, 0);
}

// The callbacks hold references to g and texts, so a place function that stores them must run them
// while the caller's objects still exist; the direction and the column or row are copied.
void PlaceSolarGraphPage(int box, const SolarGraphData& g, const SolarGraphPlace& place, const Texts& texts) {
    if (box == 0) {
        // 4500 by 2500 twips is about 7.9 by 4.4 cm, which fits the spacing of 8.5 by 4.5 cm
        // without overlap. Direction 5, the sum, is not printed here, nor by boxes 1 to 5, which
        // give directions 0 to 4.
        for (int d = 0; d <= 4; ++d)
            for (int j = 1; j <= 2; ++j)
                place(2.5 + 8.5 * (j - 1), 4.5 + 4.5 * d, 4500, 2500, [&g, &texts, d, j](DrawingSurface& s) {
                    // Kind j + 1 makes column 1 direct (2) and column 2 diffuse (3).
                    DrawSolarGraph(s, g, d, j + 1, false, {true, 4500, texts});
                });
        return;
    }
    const int d = box - 1;
    for (int k = 1; k <= 2; ++k)
        place(2.5, 4.5 + 10.0 * (k - 1), 10000, 5000,
              [&g, &texts, d, k](DrawingSurface& s) { DrawSolarGraph(s, g, d, k + 1, false, {true, 10000, texts}); });
}

}  // namespace kd7
