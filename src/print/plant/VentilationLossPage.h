#pragma once
// "Fördelning av förluster i ventilationssystemet": the schematic of where
// the climate-control system of one user-day type loses its heat, the
// supply and exhaust ducts between the outdoor side and the room, the heat
// exchanger, the two fans with their efficiencies, positions and motor
// placements, each part's share of the losses and the air-temperature rise
// it causes (`PrintCAVLoss`). The drawing is a table of positioned elements
// (twips inside the picture) that `VentLossDrawingOf` adapts to the system's
// values (`PRI`): it shows, hides and moves elements and writes their texts.
#include "print/PageForm.h"

#include <string>
#include <vector>

namespace kd7 {

struct VentilationState;

// The system's values of one user-day type.
struct VentLossInput {
    int K = 0;                     // system type
    float HR = 0, Tsup = 0, Tlow = -99, SFP = 0;
    float ms = 0, fs = 0, me = 0, fe = 0;  // motor and fan efficiencies, %
    float ps = 0, pe = 0;          // fan position: 0 before, 1 after the exchanger
    float qs = 0, qe = 0;          // motor placement: 0 duct, 1 heated, 2 unheated space
    float s1 = 0, s2 = 0, s3 = 0;  // loss shares on the supply side, %
    float e1 = 0, e2 = 0, e3 = 0;  // loss shares on the exhaust side, %
    float r = 0;                   // share at the room end of the supply duct, %
    bool operator==(const VentLossInput&) const = default;
};
VentLossInput VentLossInputOf(const VentilationState& vent, int userDay);
// Whether both user-day types have the same values (one page suffices).
bool VentLossEqual(const VentilationState& vent);

// The derived values (fractions unless stated).
struct VentLossDerived {
    double etaS = 0, etaE = 0, L = 0, As = 0, Ae = 0;
    double Ms = 0, Me = 0;  // motor losses, kW/(m³/s)
    float k = 0;            // °C per per cent of loss share
    double G = 0;
    bool exchanger = false;
};
VentLossDerived VentLossDerivedOf(const VentLossInput& in);

struct VentLossElement {
    enum Kind { Label, Rect, Circle, Line, Exchanger, Motor, Warning };
    std::string name;
    Kind kind = Label;
    double x = 0, y = 0, w = 0, h = 0;  // a line: (x, y) to (w, h)
    std::string text;
    bool shown = false;
    Colour fill = -1;
    double fontSize = 8.25;
    bool bold = false;
};

// The drawing adapted to the values: every element with its state.
std::vector<VentLossElement> VentLossDrawingOf(Printing& engine, const VentLossInput& in);
const VentLossElement* FindElement(const std::vector<VentLossElement>& drawing, const std::string& name);

// Draws the drawing at page (x, y) cm, natural size.
void DrawVentLoss(Printing& engine, const std::vector<VentLossElement>& drawing, float x = 1.6f, float y = 5.0f);

// The page or pages: one per user-day type when the two differ and the
// project has a second one (`twoDayTypes`), else one for day type 1; each
// under the page form, the next started with `newPage`. Returns the pages.
int PrintVentLossPages(Printing& engine, const VentilationState& vent, bool twoDayTypes, const PageFormSources& src);

}  // namespace kd7
