/*
 * Keeps the logic of a four-corner curve, with C and D on the temperature axis and A and B on the
 * output axis, apart from any window. Open turns the shared curve state into four box texts, and
 * EditPoint and SetMoreFlowWinter write parsed numbers straight back into that same state. Open
 * has to come first, because the mode it sets decides which slots of the state the boxes stand
 * for.
 */
#include "model/ventilation/gui/system/TemperatureCurve.h"

#include "base/NumericInput.h"
#include "model/ventilation/AirFlowUnits.h"

#include <algorithm>

namespace kd7 {

namespace {

// Accepts a decimal comma as well as a point: "2,5" becomes 2.5. The copy is taken by value so
// that the box keeps the text as typed.
float Number(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return static_cast<float>(Global::ValDot(t));
}

}  // namespace

void TemperatureCurve::SetOn(int curve, bool on) {
    if (curve < 0 || curve > 2) return;
    s_.on[static_cast<std::size_t>(curve)] = on;
    // Curve 0 stands alone, while 1 and 2 exclude each other. Switching a curve off changes
    // neither its partner nor othersOff.
    if (on && curve != 0) {
        s_.on[curve == 1 ? 2 : 1] = false;
        s_.othersOff = true;
    }
}

void TemperatureCurve::Open(int mode, const std::string& fullFlow, const std::string& minFlow) {
    mode_ = std::clamp(mode, 0, 2);
    // base() reads mode_, so the clamped mode must be set before this call.
    const int k = base();
    auto text = [this](int i) { return SingleText(s_.work[static_cast<std::size_t>(i)], sign_); };
    if (mode_ == IntakeAir) {
        for (int i = 0; i < 4; ++i) box_[static_cast<std::size_t>(i)] = text(i);
        return;
    }
    // A and B are flows here and for display only: boxEnabled refuses boxes 2 and 3 in both flow
    // modes, so EditPoint cannot write to the slots behind them.
    box_[3] = fullFlow;
    box_[2] = minFlow;
    if (mode_ == OutdoorFlow) {
        // The lower temperature is always C: higher flow in winter shows the
        // stored pair the other way round.
        moreFlowWinter_ = s_.work[4] > s_.work[5];
        // With work[4] = 10 and work[5] = -5 the flag is set, so C shows -5 and D shows 10.
        box_[0] = text(moreFlowWinter_ ? 5 : 4);
        box_[1] = text(moreFlowWinter_ ? 4 : 5);
    } else {
        box_[0] = text(k);
        box_[1] = text(k + 1);
    }
}

void TemperatureCurve::EditPoint(int i, const std::string& text) {
    if (i < 0 || i > 3 || !boxEnabled(i)) return;
    box_[static_cast<std::size_t>(i)] = text;
    const int k = base();
    // Only the outdoor-temperature flow swaps its pair; the other curves
    // keep C and D in stored order.
    const bool swapped = mode_ == OutdoorFlow && moreFlowWinter_;
    // For the outdoor flow k is 4, so C normally goes to slot 4 and D to slot 5; when swapped, C
    // goes to 5 and D to 4. This must mirror the order Open used to fill the boxes.
    int at = k + i;
    if (swapped && i == 0) at = k + 1;
    if (swapped && i == 1) at = k;
    s_.work[static_cast<std::size_t>(at)] = Number(text);
}

void TemperatureCurve::SetMoreFlowWinter(bool on) {
    if (mode_ != OutdoorFlow) return;
    moreFlowWinter_ = on;
    // The box texts stay as they are and only their slots change. With C = -5 and D = 10,
    // switching on stores 10 in slot 4 and -5 in slot 5, the order Open recognises as more flow in
    // winter.
    const float c = Number(box_[0]), d = Number(box_[1]);
    s_.work[on ? 5 : 4] = c;
    s_.work[on ? 4 : 5] = d;
}

std::string TemperatureCurve::title() const {
    return mode_ == IntakeAir ? TextOrDefault(texts_, 14184, "Inkommande temperatur")
                              : TextOrDefault(texts_, 14185, "Temperaturstyrt luftflöde");
}

std::string TemperatureCurve::explanation() const {
    auto line = [this](int n, const char* design) { return TextOrDefault(texts_, n, design); };
    const std::string first = line(14186, "Värdena på indata 'C' och 'D' anger gränserna för den linjära delen.") + "\r\n";
    if (mode_ == IntakeAir)
        return first +
               line(14187, "Inom denna del multipliceras utetemperaturen med en funktion så att temperatur enligt 'A' "
                           "erhålls vid utetemp 'D' och vid punkt 'C' erhålls temperatur 'B'.") +
               "\r\n" +
               line(14188, "när utetemp är över värdet 'D' är den resulterande utetemperaturen lika med 'A' och konstant.") +
               "\r\n" +
               line(14189, "Lika så när utetemperaturen understiger värdet 'C' erhålls en utetemperatur på 'B' grader.");
    return first +
           line(14190, "Inom denna del erhålls en flödesfunktion så att flöde enligt 'A' erhålls vid utetemp 'D' och vid "
                       "punkt 'C' erhålls flöde 'B'.") +
           "\r\n" + line(14191, "när utetemp är över värdet 'D' är det resulterande flödet lika med 'A' och konstant.") +
           "\r\n" + line(14192, "Lika så när utetemperaturen understiger värdet 'C' erhålls ett flöde av värdet på 'B'.");
}

std::string TemperatureCurve::horizontalName() const {
    return mode_ == IndoorFlow ? TextOrDefault(texts_, 14193, "Inomhustemperatur")
                               : TextOrDefault(texts_, 14194, "Uteluft temperatur");
}

std::string TemperatureCurve::verticalName() const {
    return mode_ == IntakeAir ? TextOrDefault(texts_, 14195, "'Uteluft' temperatur vid luftintag")
                              : TextOrDefault(texts_, 14196, "Luftflöde");
}

}  // namespace kd7
