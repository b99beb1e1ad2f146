/*
 * Paints three pictures from ready-made data onto a drawing surface, on screen or on paper, and
 * keeps nothing between calls. The two diagrams set their own scale and clear the surface first.
 * The unit drawing does neither: it uses the scale it finds, which lets PrintLossPanel place it on
 * a page by setting a scale around the call and taking it away afterwards. What to show is already
 * decided in the data, through the shown flags and the layout.
 */
#include "model/ventilation/gui/system/SystemEditorDrawings.h"

#include "base/FormatPattern.h"
#include "print/Printing.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

constexpr Colour kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
constexpr Colour kGrey = RGB(192, 192, 192), kWhite = RGB(255, 255, 255);
constexpr Colour kYellow = RGB(255, 255, 192);

Colour ColourOf(int c) { return c == 1 ? kRed : c == 2 ? kBlue : kBlack; }

// Both arrays share the length N, so a set of flags that does not match its lines fails to
// compile. Colour and width are set for every segment, so nothing carries over from the one
// before.
template <std::size_t N>
void Segments(DrawingSurface& s, const std::array<DiagramSegment, N>& lines, const std::array<bool, N>& shown) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!shown[i]) continue;
        const DiagramSegment& l = lines[i];
        s.setForeColour(ColourOf(l.colour));
        s.setLineWidth(l.thin ? 1 : 3);
        s.line(l.x0, l.y0, l.x1, l.y1);
    }
}

}  // namespace

void DrawSupplyAirDiagram(DrawingSurface& s, const SupplyAirDiagram& d) {
    // Line ends and label positions are given in these units, so the scale has to be set before
    // anything is drawn.
    s.setScale(0, 0, 4890, 1605);
    s.setBackColour(kYellow);
    s.clear();
    Segments(s, SupplyAirLinLines(), d.lin);
    Segments(s, SupplyAirLmLines(), d.lm);
    Segments(s, SupplyAirVvLines(), d.vv);
    // The rising curve `Vk` is hidden by every case.
    s.setLineWidth(1);
    s.setFont(SurfaceFont{"Arial", 8});
    for (int i = 0; i < 3; ++i)
        if (d.tg[i]) s.printAt(SupplyAirTgLabels()[i].x, SupplyAirTgLabels()[i].y, d.tgText[i], kBlack);
    for (int i = 0; i < 4; ++i)
        if (d.tn[i]) s.printAt(SupplyAirTnLabels()[i].x, SupplyAirTnLabels()[i].y, d.tnText[i], kBlack);
}

void DrawLeakageDiagram(DrawingSurface& s, const LeakageCurve& c, const std::string& unit) {
    s.setBackColour(kWhite);
    s.clear();
    const double r = c.ymax - c.ymin;
    // A flat curve would give a scale without height. The negated test also catches a NaN range;
    // in both cases the surface stays plain white.
    if (!(r > 0)) return;
    // The larger value is given as the top edge, so values grow upwards. With a curve from 0 to 2,
    // r is 2 and the scale runs from 2.1 at the top to -0.1 at the bottom.
    s.setScale(-30, c.ymax + 0.05 * r, 30, c.ymin - 0.05 * r);
    s.fillBox(-29, c.ymin - 0.04 * r, 29, c.ymax + 0.04 * r, kWhite);
    s.setLineWidth(1);
    s.setForeColour(kGrey);
    const double mid = (c.ymin + c.ymax) / 2;
    for (double y : {c.ymax, mid, c.ymin}) s.line(-25, y, 25, y);
    s.line(0, c.ymin, 0, c.ymax);
    s.setFont(SurfaceFont{"Arial", 7});
    // Just inside the bottom edge, so that the texts are not cut off.
    const double below = c.ymin - 0.05 * r + std::fabs(s.textHeight("0"));
    s.printAt(-27, below, "-25°C", kBlack);
    s.printAt(20, below, "+25°C", kBlack);
    // Each value just above its line.
    const double th = std::fabs(s.textHeight("0"));
    for (double y : {c.ymax, mid, c.ymin}) s.printAt(-5, y + th, GeneralText(y) + " " + unit, kBlack);
    s.setForeColour(kRed);
    s.setLineWidth(2);
    // The curve has one value per degree from -25 to 25, stored from index 0. The first stroke, t
    // = -24, joins n[0] and n[1]; the last, t = 25, joins n[49] and n[50].
    for (int t = -24; t <= 25; ++t) s.line(t - 1, c.n[t - 1 + 25], t, c.n[t + 25]);
}

// All positions assume a surface scaled to kLossPanelWidth by kLossPanelHeight; the caller sets
// that scale.
void DrawLossPanel(DrawingSurface& s, const LossPanelPicture& p) {
    const LossPanelFields& f = p.fields;
    const LossPanelLayout& l = p.layout;
    const auto said = [&p](int n, const char* builtIn) { return TextOrDefault(p.text, n, builtIn); };
    s.setFont(SurfaceFont{"Arial", 8});
    s.setLineWidth(1);
    s.printAt(200, 100, said(5525, "Fördelning av förluster i ventilationssystemet"), kBlack);
    s.printAt(8900, 2900, said(5527, "RUM"), kBlack);

    // The ducts: exhaust air along the top from the room, supply air along
    // the bottom into the room.
    s.setForeColour(kBlack);
    s.box(1200, 1500, 8600, 2100);
    // The condition covers both flags before the choice is made: with a supply fan or a sensor the
    // duct starts at the left edge, otherwise at the exchanger's place.
    s.box(l.supplyFan || l.sensor ? 1200 : 4440, 3900, 8600, 4500);
    if (l.exchanger) {
        s.box(4300, 1300, 5300, 4700);
        s.line(4300, 1300, 5300, 4700);
        s.line(4300, 4700, 5300, 1300);
        s.printAt(3300, 2700, p.recoveryText, kBlack);
        s.printAt(1300, 3600, "t1", kBlack);
        s.printAt(5500, 3600, "t2", kBlack);
        s.printAt(5500, 1200, "t4", kBlack);
        s.printAt(3800, 1200, "t3", kBlack);
    }
    // The fans on their side of the exchanger.
    const auto fan = [&](double x, double y, const std::string& rise) {
        s.setForeColour(kBlack);
        s.circle(x, y, 220);
        s.printAt(x - 300, y + 320, rise, kRed);
    };
    // Position 1 means after the exchanger. Supply air runs from left to right, so that is the
    // right side, 6700; exhaust air runs the other way, so for its fan it is the left side, 2900.
    if (l.supplyFan) fan(f.inPosition == 1 ? 6700 : 2900, 4200, f.diffTemp[6]);
    if (l.exhaustFan) fan(f.exPosition == 1 ? 2900 : 6700, 1800, f.diffTemp[7]);

    // The shares as typed and the rise each causes.
    const double supplyX[3] = {1800, 4500, 7400}, exhaustX[3] = {7400, 4500, 1800};
    for (int i = 0; i < 3; ++i) {
        // The middle share belongs to the exchanger and has no place in the drawing without one.
        if (!l.exchanger && i == 1) continue;
        if (l.supplyFan) {
            s.printAt(supplyX[i], 3950, f.lees[i] + " [%]", kBlack);
            s.printAt(supplyX[i], 4550, f.diffTemp[i], kBlue);
        }
        if (l.exhaustFan || l.supplyFan) {
            s.printAt(exhaustX[i], 1550, f.lees[3 + i] + " [%]", kBlack);
            s.printAt(exhaustX[i], 1150, f.diffTemp[3 + i], kBlue);
        }
    }
    s.printAt(200, 2450, said(5534, "Förluster mot omgivning") + ": " + f.lees[6] + " [%]", kBlack);
    s.printAt(200, 2750, "SFP: " + f.lees[8] + " kW/(m³/s)", kBlack);
    if (l.sensor) {
        s.printAt(7400, 3300, said(5526, "placering av tillufttemp givare"), kBlack);
        s.printAt(8000, 3600, f.lees[7] + " [%]", kBlack);
        s.printAt(8700, 4100, f.diffTemp[10], kBlue);
        if (f.diffTempShown[11]) s.printAt(7400, 3050, f.diffTemp[11], kBlack);
    }
    if (l.lowLimit)
        s.printAt(200, 3050, said(5533, "Lägsta tillåtna temp före värmeåtervinning") + " [°C]: " + f.lowLimit, kBlack);

    // The fan frames; the chosen option black, the others grey.
    const auto frame = [&](double x, const std::string& name, const std::string& eng, const std::string& eff, int pos,
                           int heat, int motorLabel, bool motorShown) {
        s.setForeColour(kBlack);
        s.box(x, 5150, x + 4500, 6550);
        s.printAt(x + 100, 5170, name, kBlack);
        s.printAt(x + 100, 5390, said(12411, "Motorverkningsgrad") + " " + eng + " %", kBlack);
        s.printAt(x + 100, 5610, said(12412, "fläktverkningsgrad") + " " + eff + " %", kBlack);
        // The rows below hang on this running height. Without the position row the motor heading
        // stands at 5830, with it at 6050, and the motor places come 220 further down.
        double y = 5830;
        if (l.positionButtons) {
            s.printAt(x + 100, y, said(12413, "Fläkten är monterad"), kBlack);
            s.printAt(x + 1900, y, said(12418, "före"), pos == 0 ? kBlack : kGrey);
            s.printAt(x + 2500, y, said(12419, "efter värmeväxlare"), pos == 1 ? kBlack : kGrey);
            y += 220;
        }
        s.printAt(x + 100, y, said(10948, "Elmotor är monterad"), kBlack);
        y += 220;
        const std::string where[3] = {said(12415, "i kanal"), said(12416, "i uppvärmt utrymme"),
                                      said(12417, "i ouppvärmt utrymme")};
        const double at[3] = {100, 800, 2350};
        // A value outside 0 to 2 leaves all three places grey.
        for (int k = 0; k < 3; ++k) s.printAt(x + at[k], y, where[k], heat == k ? kBlack : kGrey);
        if (motorShown) s.printAt(x + 100, 4900, f.diffTemp[motorLabel], kRed);
    };
    if (l.supplyFan)
        frame(200, said(5554, "Tilluftsfläkt"), f.inEngEff, f.inFanEff, f.inPosition, f.inHeat, 8, f.diffTempShown[8]);
    if (l.exhaustFan)
        frame(4900, said(12420, "Frånluftsfläkt"), f.exEngEff, f.exFanEff, f.exPosition, f.exHeat, 9, f.diffTempShown[9]);
}

void PrintLossPanel(Printing& engine, const LossPanelPicture& p) {
    DrawingSurface& out = engine.Output();
    float x0 = 1.6f, y0 = 5.0f;
    // In its own size: 567 of its units (twips) a centimetre.
    float x1 = x0 + static_cast<float>(kLossPanelWidth / 567.0), y1 = y0 + static_cast<float>(kLossPanelHeight / 567.0);
    const double ox0 = engine.PageX(x0), oy0 = engine.PageY(y0), ox1 = engine.PageX(x1), oy1 = engine.PageY(y1);
    // A page on which the drawing has no extent would make the divisions below divide by zero, so
    // nothing is printed.
    if (!(std::fabs(ox1 - ox0) > 0) || !(std::fabs(oy1 - oy0) > 0)) return;
    // The engine's page positions are device units; the drawing's own units
    // over the device while it is drawn, then the device scale again.
    const double kx = kLossPanelWidth / (ox1 - ox0), ky = kLossPanelHeight / (oy1 - oy0);
    const double dw = out.deviceWidth(), dh = out.deviceHeight();
    // The scale is stretched over the whole device so that the drawing's corner falls on 0. If the
    // drawing spans device 200 to 5000, kx is 2, the left edge becomes -400, device 200 becomes 0
    // and device 5000 becomes 9600.
    out.setScale(-ox0 * kx, -oy0 * ky, (dw - ox0) * kx, (dh - oy0) * ky);
    DrawLossPanel(out, p);
    // Whatever the engine draws next counts in device units, so the drawing's scale must not stay
    // behind.
    out.resetScale();
}

}  // namespace kd7
