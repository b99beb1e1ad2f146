/*
 * Paints the horizon picture in layers: sky cells first, then axes, then sun paths, so that each
 * layer stays visible on the one before. Ten small diagrams of the shading factors go to surfaces
 * of their own. With manual factors both the small diagrams and the sky are left out, and only
 * axes, paths and the factor table are produced. DRAW_ runs the whole sequence; the colour
 * functions turn a number into a colour and hold no state.
 */
#include "climate/horizon/HorizonDiagram.h"

#include "climate/horizon/ShadingFactor.h"
#include "platform/Numerics.h"
#include "base/FormatPattern.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {
constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kGrey = RGB(128, 128, 128);
constexpr Colour kDarkGrey = RGB(32, 32, 32);
constexpr Colour kBlack = 0;
// Used for turning degrees into radians and back, so the two fit each other: 90 degrees is 1.57,
// and 1.57 / 3.14 * 180 is 90 again. A finer value in one place only would break that match.
constexpr double kHalfTurn = 3.14;  // this class's pi
}  // namespace

// Grey for the share between 0 and 1, with signal colours outside it: yellow above 1, red below 0.
// A share of 0.5 gives 128.
Colour HorizonDiagram::GColor(double v) {
    if (v == 1) return kWhite;
    if (v > 1) return RGB(255, 255, 0);
    if (v == 0) return kBlack;
    if (v < 0) return RGB(255, 0, 0);
    int g = static_cast<int>(RoundHalfEven(v * 256));
    // Needed just below 1: 0.999 * 256 rounds to 256, one more than a colour part can hold.
    if (g > 255) g = 255;
    return RGB(g, g, g);
}

// Packs three parts into one number with the first in the highest place: 1, 2, 3 gives 65536 + 512
// + 3 = 66051.
std::int32_t HorizonDiagram::SetColor(double a, double b, double c) { return CLng(a * 65536 + b * 256 + c); }

// Colour scale over eight limits, which must rise from b1 to b8. The ramps join end to end: black,
// red, yellow, white, blue, black, green, cyan, and plain green above b8.
Colour HorizonDiagram::GetColor(double v, float b1, float b2, float b3, float b4, float b5, float b6, float b7,
                                float b8) {
    // Position between two limits as 0 to 255, cut off at both ends. With limits 0 and 10, a value
    // of 5 gives 127.5, rounded to the even 128.
    auto c = [v](double lo, double hi) {
        const double x = hi != lo ? 255 * (v - lo) / (hi - lo) : 255;
        return static_cast<int>(RoundHalfEven(std::min(255.0, std::max(0.0, x))));
    };
    // Tested from the top, so the first limit passed decides the band. A value equal to a limit
    // belongs to the band below it.
    if (v > b8) return RGB(0, 255, 0);
    if (v > b7) return RGB(0, 255, c(b7, b8));
    if (v > b6) return RGB(0, c(b6, b7), 0);
    if (v > b5) return RGB(0, 0, 255 - c(b5, b6));
    if (v > b4) return RGB(255 - c(b4, b5), 255 - c(b4, b5), 255);
    if (v > b3) return RGB(255, 255, c(b3, b4));
    if (v > b2) return RGB(255, c(b2, b3), 0);
    if (v > b1) return RGB(c(b1, b2), 0, 0);
    return kBlack;
}

// The ten small diagrams of the factors, winter, year and summer, of both kinds.
void HorizonDiagram::DrawSmallDiagrams(ShadingFactor& horizon, HorizonDiagramView& view, char sign, UserDialogs& ui) {
    for (int d = 0; d <= 4; ++d) {
        for (int kind = 1; kind <= 2; ++kind) {
            // Kind 1 fills pictures 0 to 4 and kind 2 pictures 5 to 9, one per direction.
            const int k = kind == 1 ? d : d + 5;
            DrawingSurface& r = view.result(k);
            r.setBackColour(kWhite);
            r.clear();
            // Puts 0 to 100 on both axes with a margin of 10 on each side, so a factor times 100
            // is its height in the picture.
            r.setScale(-10, 110, 110, -10);
            r.fillBox(-10, 110, 110, -10, kWhite);
            if (kind == 1) horizon.SetAct(ui, 6);
            r.setLineStyle(LineStyle::Solid);
            r.setForeColour(kGrey);
            for (int t = 0; t <= 100; t += 10) {
                r.setLineWidth(t == 0 || t == 50 || t == 100 ? 2 : 1);
                r.line(0, t, 100, t);
            }
            r.setLineWidth(2);
            for (int x : {0, 20, 80, 100}) r.line(x, 0, x, 100);
            // The last argument picks the period: 2 winter, 0 the whole year, 1 summer.
            const double w = horizon.ShadingFactors(kind, d, 2);
            const double y = horizon.ShadingFactors(kind, d, 0);
            const double s = horizon.ShadingFactors(kind, d, 1);
            // The label's position depends on which half the line runs in: a factor of 0.8 gives
            // 40, one of 0.3 gives 80. The year's factor gets no label.
            view.setResultLabel(k, false, FormatPattern(static_cast<float>(w), "0.00", sign), w > 0.5 ? 40 : 80);
            view.setResultLabel(k, true, FormatPattern(static_cast<float>(s), "0.00", sign), s > 0.5 ? 40 : 80);
            r.setForeColour(kBlack);
            r.setLineWidth(2);
            // Flat at the winter value up to 20, through the year's value at 50, flat at the
            // summer value from 80. Factors 0.4, 0.6 and 0.8 give the points (0,40), (20,40),
            // (50,60), (80,80) and (100,80).
            r.line(0, 100 * w, 20, 100 * w);
            r.line(20, 100 * w, 50, 100 * y);
            r.line(50, 100 * y, 80, 100 * s);
            r.line(80, 100 * s, 100, 100 * s);
        }
    }
}

// The sky view's cells, each degree or, coarse, each ten.
void HorizonDiagram::DrawSkyView(SkyViewMatrix& sky, std::int16_t coarse, DrawingSurface& drw, ShadingFactor& horizon,
                                 UserDialogs& ui) {
    if (coarse == 0) {
        bool reported = false;
        for (int i = 0; i <= 359; ++i) {
            horizon.SetAct(ui, static_cast<float>(7 + i / 1000.0));
            for (int j = 0; j <= 89; ++j) {
                // A reference, so the assignment further down changes the matrix itself and not a
                // copy.
                float& cell = sky.cell(i, j);
                const float v = cell;
                const float limited = static_cast<float>(std::min(1.0, std::max(0.0, static_cast<double>(v))));
                // Small negative values count as rounding: -0.005 is stored as 0 without a word,
                // while -0.2 is reported and drawn black.
                if (v > 1 || v < -0.01f) {
                    // Drawn limited; the stored value stays for the
                    // calculation to show what went wrong. Told once a
                    // drawing: a wrong sky would otherwise ask for OK once
                    // per cell, up to 32 400 times.
                    if (!reported) {
                        ui.message("SkyRorectionfactor not propriet value! SkyView(I,J)=" + GeneralText(v) +
                                   " I=" + NumberText(i) + " J=" + NumberText(j));
                        reported = true;
                    }
                } else {
                    cell = limited;
                }
                // Each cell is centred on its degree: i = 180 covers -0.5 to 0.5. The colour comes
                // from the limited value, so yellow and red do not appear in this branch.
                drw.fillBox(i - 180 - 0.5, j, i - 180 + 0.5, j + 1, GColor(limited));
            }
        }
    } else {
        // Takes one cell in a hundred as the colour of a ten by ten degree box. Nothing is limited
        // or stored here, so values outside 0 to 1 show in GColor's signal colours.
        for (int i = 0; i <= 350; i += 10)
            for (int j = 0; j <= 80; j += 10) drw.fillBox(i - 180, j, i - 170, j + 10, GColor(sky.cell(i, j)));
    }
}

// The sun paths of the nine days.
void HorizonDiagram::DrawSunPaths(ShadingFactor& horizon, DrawingSurface& drw) {
    // Heights below the horizon become 0, so the night part of a path runs along the base line.
    auto altitudeDegrees = [&](int i, double hourAngle) {
        return std::max(0.0, static_cast<double>(ShadingFactor::Altitude(horizon.GetDecla(i), horizon.LatitudeRad,
                                                                          static_cast<float>(hourAngle))) /
                                 kHalfTurn * 180);
    };
    double prev[9];
    // Starts each path from its height at midnight, half a turn from noon.
    for (int i = 0; i <= 8; ++i) prev[i] = altitudeDegrees(i, kHalfTurn);
    for (double h = 1; h <= 24; h += 0.1) {
        for (int i = 0; i <= 8; ++i) {
            // Width and colour go by distance from the middle day, 4, so days 2 and 6 look alike
            // in both.
            if (i == 0 || i == 8) {
                drw.setLineWidth(4);
                drw.setForeColour(kBlack);
            } else if (i == 4) {
                drw.setLineWidth(4);
                drw.setForeColour(kDarkGrey);
            } else if (i == 2 || i == 6) {
                drw.setLineWidth(2);
                drw.setForeColour(kDarkGrey);
            } else {
                drw.setLineWidth(1);
                drw.setForeColour(kBlack);
            }
            // The line style separates such pairs: days 0 to 4 are dashed, 5 to 8 dotted.
            drw.setLineStyle(i <= 4 ? LineStyle::Dash : LineStyle::Dot);
            // The sun turns 15 degrees an hour, counted from noon: 6 o'clock gives 90 degrees, or
            // 1.57. The absolute value makes morning and afternoon mirror each other.
            const double cur = altitudeDegrees(i, 15 * std::abs(h - 12) / 180 * kHalfTurn);
            // Joins the last point to this one, a tenth of an hour or 1.5 degrees apart. Noon is
            // at 0 and 6 o'clock at -90.
            drw.line((h - 12.1) * 15, prev[i], (h - 12) * 15, cur);
            prev[i] = cur;
        }
    }
    // Set back so that the dots of the last day do not carry over to later lines on this surface.
    drw.setLineStyle(LineStyle::Solid);
}

void HorizonDiagram::DRAW_(ShadingFactor& horizon, HorizonDiagramView& view, std::int16_t coarse, UserDialogs& ui) {
    const char sign = view.decimalSign();
    DrawingSurface& drw = view.diagram();
    // Clearing and scaling the large diagram also happen only in this branch. With manual factors,
    // the axes and paths rely on the scale the surface already has.
    if (horizon.ManualFactors == 0) {
        // The small diagrams: winter at the left, the year in the middle,
        // summer at the right.
        DrawSmallDiagrams(horizon, view, sign, ui);

        horizon.SetAct(ui, 7);
        drw.setBackColour(kWhite);
        drw.clear();
        // Degrees on both axes: -180 to 180 across and 0 to 90 upwards, plus margins that leave
        // room for the tick marks below the base line.
        drw.setScale(-190, 110, 190, -10);
        drw.fillBox(-190, 110, 190, -10, kWhite);
        drw.fillBox(-180, 90, 180, 0, kGrey);

        // Kept as a reference, so the limited values written by DrawSkyView reach the matrix that
        // horizon holds.
        SkyViewMatrix& sky = horizon.SkyView();
        DrawSkyView(sky, coarse, drw, horizon, ui);
        horizon.SetAct(ui, 8);
        horizon.SetAct(ui, 9);
        horizon.SetAct(ui, 10);
    }

    // Axes, all as filled boxes; the diagram carries no text.
    horizon.SetAct(ui, 11);
    // Drawn after the sky, whose filled boxes would otherwise cover the lines.
    drw.fillBox(-180, -0.25, 180, 0.25, kBlack);
    for (int x = -180; x <= 180; x += 10) drw.fillBox(x - 0.25, 0, x + 0.25, -3, kBlack);
    // Height scales at five compass positions, with a cross mark every ten degrees.
    for (int x : {-180, -90, 0, 90, 180}) {
        drw.fillBox(x - 0.25, 0, x + 0.25, 90, kBlack);
        for (int a = 0; a <= 90; a += 10) drw.fillBox(x - 1.5, a - 0.25, x + 1.5, a + 0.25, kBlack);
    }

    // Sun paths of the nine days, built in (no outside component here).
    horizon.SetAct(ui, 12);
    DrawSunPaths(horizon, drw);

    // The view of this name gets no table; for the others the table is optional and a null pointer
    // skips it.
    if (view.name() != "HorizontalShadingPrint") {
        horizon.SetAct(ui, 13);
        if (FactorTableView* table = view.factorTable()) {
            for (int j = 0; j <= 4; ++j) {
                // Rows 1 and 2 are winter, 3 and 4 summer, with kind 2 before kind 1 in each pair.
                // The year's factor is not listed. Four decimals here, against two in the small
                // diagrams.
                table->setFactorText(1, j, FormatPattern(horizon.ShadingFactors(2, j, 2), "0.0000", sign));
                table->setFactorText(2, j, FormatPattern(horizon.ShadingFactors(1, j, 2), "0.0000", sign));
                table->setFactorText(3, j, FormatPattern(horizon.ShadingFactors(2, j, 1), "0.0000", sign));
                table->setFactorText(4, j, FormatPattern(horizon.ShadingFactors(1, j, 1), "0.0000", sign));
            }
        }
        horizon.SetAct(ui, 256);
    }
}

}  // namespace kd7
