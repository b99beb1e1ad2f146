#pragma once
// The specific-fan-power panel of the system editor: the system's SFP at
// full flow, the lowest fan power in operation as a share of it (Val1) and
// the exponent n of the part-load curve
//   SFP(t) = SFPmax · (Val1 + (1 − Val1) · tⁿ),  t = flow / full flow,
// with the fan power per floor area P(t) = SFP(t) · qmax (kW/(m³/s) times
// l/s m² is W/m²). The diagram is computed as a list of levels that the
// window draws. Qt-free.
#include <array>
#include <string>
#include <vector>

namespace kd7 {

struct FanPowerPanelValues {
    // The SFP at full flow; the editor's box, the panel's second view and
    // the curve's full-flow point are this one text.
    std::string sfpMax;
    std::string zeroFlow;  // Val1, 0..1
    std::string exponent;  // n
    int exponentType = 0;  // 0 own value, 1 fan without speed control (2), 2 speed-controlled (2.5), 3 loss-free (3)
    bool exponentEnabled = true;
    // The hygiene flows by day (1) and by night (2) in l/s m², and the
    // user's own SFP at each; a point the user gave none for is empty.
    std::array<std::string, 3> hygieneFlow{};
    std::array<std::string, 3> ownSfp{};
    std::string flowUnit{};  // the editor's flow unit, written under the flow axis
};

// The curve of the panel over 0..100 % of the full flow.
struct FanPowerDiagram {
    bool empty = true;       // nothing to draw (no range)
    double top = 0;          // the scale, W/m², after rounding
    double bottom = 0;
    std::vector<double> levels;  // P at 0, 1, ..., 100 % of the full flow
    // The user's own SFP at the hygiene flows: the flow in % of the full
    // flow and the fan power it gives there, W/m².
    struct Marker {
        double x = 0;
        double power = 0;
    };
    std::vector<Marker> markers;
};

class FanPowerPanel {
public:
    // SFP at flow share t (0..1).
    static double Sfp(double sfpMax, double val1, double n, double t);
    // The user picks an exponent type: a fixed type writes its exponent
    // (in the decimal sign) into a disabled box; the own value keeps the
    // typed exponent and enables the box.
    static void ChooseExponentType(FanPowerPanelValues& v, int type, char decimalSign = '.');
    // The SFP the curve gives at 50, 25 and 10 % of the full flow and at
    // zero flow, one decimal.
    static std::array<std::string, 4> PartLoadTexts(const FanPowerPanelValues& v, char decimalSign = '.');
    // The diagram for the full flow qmax (l/s m²). A flat curve widens the
    // scale by 10 % up and down; a full flow of 0 leaves it empty.
    static FanPowerDiagram Diagram(const FanPowerPanelValues& v, double qmax);
};

}  // namespace kd7
