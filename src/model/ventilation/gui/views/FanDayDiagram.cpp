/*
 * Turns the flows and fan settings into the lines and boxes of a 24-hour pattern. FanDayPattern
 * lays the three grey bands, hands a Pen on the diagram to the function for the system kind, and
 * closes with the two axes. Each of those functions picks a reference flow, turns the other flows
 * into per cent of it and draws levels joined by steps at 08 and 18.
 */
#include "model/ventilation/gui/views/FanDayDiagram.h"

#include "base/NumericHelpers.h"

#include <algorithm>

namespace kd7 {

namespace {

// A flow in per cent of a reference flow; 0 against a reference of no flow.
double Level(double f, double reference) { return Global::SafeDivideSmall(100 * f, reference); }

// Appends to the diagram it refers to. The night is two stretches, 0..80 and 180..240, so a night
// level takes two lines or boxes and a day level one.
struct Pen {
    FanDayDiagram& d;
    void night(double y, FlowColour c) {
        d.lines.push_back({0, y, 80, y, c});
        d.lines.push_back({180, y, 240, y, c});
    }
    void day(double y, FlowColour c) { d.lines.push_back({80, y, 180, y, c}); }
    // Two uprights, at the start and the end of the day, join a night level to a day level. The
    // order of from and to makes no difference to the picture.
    void steps(double from, double to, FlowColour c) {
        d.lines.push_back({80, from, 80, to, c});
        d.lines.push_back({180, from, 180, to, c});
    }
    void whole(double y, FlowColour c) { d.lines.push_back({0, y, 240, y, c}); }
    // The levels may come in either order; the box always has its lower one in y0.
    void dayBox(double a, double b) { d.boxes.push_back({80, 180, std::min(a, b), std::max(a, b), FlowColour::LightGreen}); }
    void nightBoxes(double a, double b) {
        d.boxes.push_back({0, 80, std::min(a, b), std::max(a, b), FlowColour::LightGreen});
        d.boxes.push_back({180, 240, std::min(a, b), std::max(a, b), FlowColour::LightGreen});
    }
};

void ConstantFlow(const FanDayInputs& in, Pen& p) {
    using C = FlowColour;
    const double n = Level(in.fhn, in.fmax);
    // The minimum flow is kept in l/s m² whatever its unit shows.
    const double m = Level(in.fmin, in.fmax);
    // With a night hygiene flow above the percent base, that flow becomes the 100 % level and the
    // day is measured against it: fmax 0.4 and fhn 0.5 put the day at 80. The fan settings play no
    // part then.
    if (in.fhn > in.percentBase) {
        const double l = Level(in.fmax, in.fhn);
        p.night(100, C::Black);
        p.steps(100, l, C::Black);
        p.day(l, C::Black);
        return;
    }
    if (in.nightFan && in.twoSpeed && in.lowOnlyAtNight) {
        p.night(m, C::Black);
        p.steps(m, 100, C::Black);
        p.day(100, C::Black);
    } else if (in.nightFan && in.twoSpeed) {
        p.whole(m, C::Blue);
        // The full flow the two-speed fan runs over the night hours.
        p.night(100, C::Red);
    } else if (in.nightFan) {
        p.night(100, C::Black);
    } else if (in.activeNightCooling) {
        // Two night levels are shown at once: the full flow of the cooling in red and the hygiene
        // flow in blue.
        p.night(100, C::Red);
        p.night(n, C::Blue);
        p.steps(100, n, C::Blue);
    } else {
        p.night(n, C::Black);
        p.steps(100, n, C::Black);
    }
    if (!in.twoSpeed) p.day(100, C::Black);
}

// The reference is the largest of the three flows, so the highest level is 100 in each branch. The
// green boxes span the range between the full flow and the hygiene flow of the same hours.
void VariableFlow(const FanDayInputs& in, Pen& p) {
    using C = FlowColour;
    const double fmax = in.fmax, fhd = in.fhd, fhn = in.fhn;
    if (fhd > fmax && fhn > fmax && fhd > fhn) {
        const double n = Level(fhn, fhd);
        p.night(n, C::Blue);
        p.steps(n, 100, C::Blue);
        p.day(100, C::Blue);
    } else if (fhd > fmax && fhn > fmax) {
        // Equal hygiene flows also come here: d is then 100 and the line runs flat.
        const double d = Level(fhd, fhn);
        p.night(100, C::Blue);
        p.steps(100, d, C::Blue);
        p.day(d, C::Blue);
    } else if (fhd > fmax) {
        // For example fmax 0.4, fhd 0.5 and fhn 0.1 give a = 80 and n = 20; with the fans on at
        // night the night boxes reach from 20 to 80.
        const double a = Level(fmax, fhd), n = Level(fhn, fhd);
        if (in.nightFan) p.nightBoxes(a, n);
        p.night(n, C::Blue);
        p.steps(n, 100, C::Blue);
        p.day(100, C::Black);
        if (in.nightFan) {
            p.night(a, C::Black);
            p.steps(a, 100, C::Black);
        }
    } else if (fhn > fmax) {
        // Here the night sets the scale: fmax 0.4, fhn 0.5 and fhd 0.3 give a = 80 and d = 60, and
        // the day box lies between them.
        const double a = Level(fmax, fhn), d = Level(fhd, fhn);
        p.dayBox(a, d);
        p.night(100, C::Black);
        p.day(a, C::Black);
        p.steps(a, 100, C::Black);
        p.day(d, C::Blue);
        p.steps(d, 100, C::Blue);
    } else {
        const double d = Level(fhd, fmax), n = Level(fhn, fmax);
        p.dayBox(100, d);
        if (in.nightFan) {
            p.nightBoxes(100, n);
            p.night(n, C::Blue);
            p.steps(n, d, C::Blue);
            p.day(d, C::Blue);
            p.whole(100, C::Black);
        } else {
            p.night(n, C::Black);
            p.steps(n, 100, C::Black);
            p.day(100, C::Black);
            p.steps(100, d, C::Blue);
            p.day(d, C::Blue);
        }
    }
}

void HygieneFlows(const FanDayInputs& in, Pen& p) {
    if (in.fhd == in.fhn) {
        p.whole(100, FlowColour::Black);
        return;
    }
    // The larger flow is 100: fhd 0.4 and fhn 0.1 put the day at 100 and the night at 25.
    const double m = std::max(in.fhd, in.fhn);
    const double n = Level(in.fhn, m), d = Level(in.fhd, m);
    p.night(n, FlowColour::Black);
    p.steps(n, d, FlowColour::Black);
    p.day(d, FlowColour::Black);
}

}  // namespace

FanDayDiagram FanDayPattern(const FanDayInputs& in) {
    FanDayDiagram d;
    // Left empty with drawn still false, which PaintFanDay takes as a blank widget.
    if (in.percentBase == 0) return d;
    d.drawn = true;
    d.boxes.push_back({0, 80, 0, 100, FlowColour::Grey});
    d.boxes.push_back({80, 180, 0, 100, FlowColour::LightGrey});
    d.boxes.push_back({180, 240, 0, 100, FlowColour::Grey});
    Pen p{d};
    switch (in.kind) {
    case 1: ConstantFlow(in, p); break;
    case 2: VariableFlow(in, p); break;
    case 3: HygieneFlows(in, p); break;
    // Other kinds get the bands and the axes without a pattern.
    default: break;
    }
    // The axes must stay the last two lines: PaintFanDay tells them from the pattern by that place
    // alone. They lie at -1, clear of a level at 0.
    d.lines.push_back({0, -1, 240, -1, FlowColour::Black});
    d.lines.push_back({-1, 0, -1, 100, FlowColour::Black});
    return d;
}

}  // namespace kd7
