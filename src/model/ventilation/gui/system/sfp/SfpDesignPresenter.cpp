/*
 * Turns the texts and units of the fan-power boxes into numbers, curve points and the result
 * handed back to the caller. The boxes are public strings that the owner fills; every value is
 * parsed from them on demand, so a change takes effect at the next call without a separate update
 * step. Flows pass through flowOf into one common unit, and SfpAt supplies the SFP for the test
 * point and the sampled curves. The free functions at the top hold the wording and number formats
 * and need no presenter.
 */
#include "model/ventilation/gui/system/sfp/SfpDesignPresenter.h"
#include "base/UnitTexts.h"

#include "base/NumericInput.h"
#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/SpecificFanPower.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

namespace kd7 {

// A decimal comma is turned into a point before parsing, so "1,5" and "1.5" both give 1.5.
double SfpBoxNumber(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return Global::ValDot(t);
}

// Formats with a point and then swaps it for the wanted sign: 1.5 with two decimals and a comma
// gives "1,50". snprintf bounds the output to the buffer, so an extremely large value is cut short
// rather than overrunning it.
std::string SfpFixed(double v, int decimals, char decimalSign) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string t = buf;
    std::replace(t.begin(), t.end(), '.', decimalSign);
    return t;
}

// The built-in names and the text numbers both follow the mode number, mode 0 being 19912 and mode
// 6 being 19918, so a new mode has to keep all three in step. A mode outside 0..6 gives an empty
// string.
std::string SfpModeText(const Texts& text, int m) {
    static const std::array<const char*, 7> builtIn = {
        "Standard",
        "linjär",
        "Varierar enligt vartalsstyrd fläkt men med minbegränsning",
        "Varierar enligt ledskenestyrd fläkt men med minbegränsning",
        "Varierar enligt vartalsstyrd fläkt med typisk fläktverkningsgrad",
        "Varierar enligt ledskenestyrd fläkt men typisk fläktverkningsgrad",
        "Konstant"};
    if (m < 0 || m > 6) return {};
    return TextOrDefault(text, 19912 + m, builtIn[static_cast<std::size_t>(m)]);
}

std::string SfpBreakCaption(const Texts& text, int m) {
    return m == 4 || m == 5 ? TextOrDefault(text, 19909, "Högsta SFP") : TextOrDefault(text, 19910, "Minsta SFP");
}

std::string SfpTestText(const Texts& text, double sfp, char decimalSign) {
    return TextWith(text, 19911, "SFP vid detta flöde blir %1", {SfpFixed(sfp, 2, decimalSign)}) + " [kW/(m³/s)]";
}

// Returns two lines, the second often empty. Mode 0 depends on the system kind: kind 2 lists both
// exponents, 1.5 and 1, with an X at the one freqContr selects, while the other kinds are
// constant.
std::pair<std::string, std::string> SfpCurveText(const Texts& text, char decimalSign, int m, int kind,
                                                 bool freqContr) {
    const auto rise = [&](bool half) {
        return TextWith(text, 19919, "SFP varierar med flödet upphöjt till %1",
                        {half ? std::string("1") + decimalSign + "5" : std::string("1")});
    };
    const std::string constant = TextOrDefault(text, 19920, "SFP är konstant");
    switch (m) {
    case 0:
        if (kind == 2)
            return {std::string(freqContr ? "(X) " : "( ) ") + rise(true),
                    std::string(freqContr ? "( ) " : "(X) ") + rise(false)};
        return {constant, {}};
    case 6: return {constant, {}};
    case 1: return {TextOrDefault(text, 19921, "SFP varierar linjärt"), {}};
    case 2: return {rise(true), {}};
    case 3: return {rise(false), {}};
    // Modes 4 and 5 follow the exponents 1.5 and 1 like modes 2 and 3, but the second line limits
    // this to flows above 25% of the design flow.
    case 4:
    case 5: return {rise(m == 4) + " ", TextOrDefault(text, 19922, "då flödet är större än 25% av dim flöde")};
    default: return {};
    }
}

namespace {
double Num(std::string t) { return SfpBoxNumber(std::move(t)); }
}  // namespace

std::vector<std::string> SfpDesignPresenter::ModeTexts() const {
    std::vector<std::string> list;
    // The position in the list is the mode number, so the order must not change.
    for (int m = 0; m <= 6; ++m) list.push_back(SfpModeText(in_.text, m));
    return list;
}

std::string SfpDesignPresenter::Advice() const {
    const Texts& t = in_.text;
    const char sign = in_.decimalSign;
    // One decimal is forced so that whole limits keep theirs: 2.0 reads "2,0" with a decimal
    // comma.
    const auto limit = [&](int n, const char* builtIn, double sfp) {
        return TextWith(t, n, builtIn, {SfpFixed(sfp, 1, sign)});
    };
    const std::string lines[] = {
        TextOrDefault(t, 19923, "Boverkets allmänt råd"),
        TextOrDefault(t, 19924,
                      "Ventilationssystems eleffektivitet bör, vid dimensionerande luftflöde, inte överskrida "
                      "följande värden på specifik fläkteffekt (SFP):"),
        "SFP, kW/(m³/s)",
        limit(19925, "Från- och tilluft med värmeåtervinning: %1", 2.0),
        limit(19926, "Från- och tilluft utan värmeåtervinning: %1", 1.5),
        limit(19927, "Frånluft med återvinning: %1", 1.0),
        limit(19928, "Frånluft: %1", 0.6),
        TextWith(t, 19929,
                 "För ventilationssystem med varierande luftflöden, mindre luftflöden än %1 m³/s eller drifttider "
                 "kortare än 800 timmar per år kan högre SFP-värden vara acceptabla.",
                 {SfpFixed(0.2, 1, sign)}),
    };
    std::string all;
    for (const std::string& l : lines) all += (all.empty() ? "" : "\n") + l;
    return all;
}

std::string SfpDesignPresenter::FlowText(double flow) const { return SfpFixed(flow, 2, in_.decimalSign) + " " + kAirFlowPerAreaUnit; }

// Fills the boxes from the stored values. The unit index is clamped into the known units, and the
// test flow starts out empty.
SfpDesignPresenter::SfpDesignPresenter(Inputs in, UserDialogs& ui) : in_(std::move(in)), ui_(ui) {
    dimFlow = in_.maxFlow;
    dimSort = std::clamp(in_.maxFlowSort, 0, kAirFlowUnitCount - 1);
    dimSfp = in_.sfp;
    freqContr = in_.curve.freqContr;
    // Modes 4 and 5 keep their highest SFP where the break flow goes.
    breakFlow = in_.curve.mode == 4 || in_.curve.mode == 5 ? "0" : SingleText(in_.curve.data[1]);
    breakSfp = SingleText(in_.curve.data[2]);
    // A stored mode outside the list is the standard curve.
    mode_ = in_.curve.mode >= 0 && in_.curve.mode <= 6 ? in_.curve.mode : 0;
    // Run for its side effect: it clears freqContr when the mode and system kind do not offer that
    // choice.
    SetMode(mode_);
}

void SfpDesignPresenter::SetMode(int m) {
    mode_ = std::clamp(m, 0, 6);
    if (!freqShown()) freqContr = false;
    // The seed is ten times the design SFP, so 1.5 gives 15. The check looks at the stored mode
    // and not at the previous pick, so a stored 4 or 5 keeps its own value.
    if ((mode_ == 4 || mode_ == 5) && in_.curve.mode != 4 && in_.curve.mode != 5)
        breakSfp = SingleText(static_cast<float>(10 * designSfp()));
}

double SfpDesignPresenter::flowOf(const std::string& text, int sort) const {
    // The per-cent unit refers to the design flow.
    const double reference = sort == kAirFlowSortPercent ? designFlow() : 1;
    return AirFlowFromUnit(sort, Num(text), AirFlowBasis{in_.area, in_.volume, reference});
}

double SfpDesignPresenter::designFlow() const {
    // flowOf asks for the design flow whenever the unit is per cent. Returning the bare number
    // here stops the two methods from calling each other endlessly.
    if (dimSort == kAirFlowSortPercent) return Num(dimFlow);  // a design flow in per cent of itself
    return flowOf(dimFlow, dimSort);
}
double SfpDesignPresenter::designSfp() const { return Num(dimSfp); }
double SfpDesignPresenter::breakFlowValue() const { return flowOf(breakFlow, breakSort); }
double SfpDesignPresenter::breakSfpValue() const { return Num(breakSfp); }
double SfpDesignPresenter::testFlowValue() const { return flowOf(testFlow, testSort); }

// Reads all boxes afresh on every call and hands them over in the types the shared function takes.
// The test value and the sampled curves both come from here, so they agree.
double SfpDesignPresenter::SfpAt(double flow) const {
    return GetSFP_foraflow(static_cast<std::int16_t>(mode_), static_cast<std::int16_t>(in_.kind),
                           static_cast<float>(designSfp()), freqContr ? 1 : 0, static_cast<float>(designFlow()),
                           static_cast<float>(flow), static_cast<float>(breakFlowValue()),
                           static_cast<float>(breakSfpValue()), ui_);
}

// Not const, because it remembers its result. Until a design flow and a design SFP above zero have
// been given, the value is 0.
double SfpDesignPresenter::testSfp() {
    if (designFlow() > 0 && designSfp() > 0) lastTestSfp_ = SfpAt(testFlowValue());
    return lastTestSfp_;
}

std::string SfpDesignPresenter::TestText() { return SfpTestText(in_.text, testSfp(), in_.decimalSign); }

SfpAxis SfpDesignPresenter::Axis(double w) {
    w = std::fabs(w);
    SfpAxis a;
    // Zero and NaN leave all steps at 0, since the logarithm below needs a positive number. A
    // caller must check the end before stepping along the axis.
    if (!(w > 0)) return a;
    // For w = 3.2, n is 1 and p is 10; the first k that reaches w is 4, giving end 4, labels every
    // 1 and a grid of 0.1. For w = 9.5 even k = 9 falls short, so end and label stay at 10 and the
    // grid is 1.
    const int n = static_cast<int>(std::floor(std::log10(w))) + 1;
    const double p = std::pow(10.0, n);
    a.end = p;
    a.label = p;
    for (int k = 2; k <= 9; ++k)
        if (k * p / 10 >= w * (1 - 1e-12)) {
            a.end = k * p / 10;
            a.label = p / 10;
            break;
        }
    a.grid = a.label / 10;
    return a;
}

SfpDesignDiagram SfpDesignPresenter::Diagram() {
    SfpDesignDiagram d;
    const double qd = designFlow(), sd = designSfp();
    if (!(qd > 0) || !(sd > 0)) return d;
    d.shown = true;
    const double tq = testFlowValue(), ts = testSfp();
    // The flow axis covers the larger of design and test flow, so a test beyond the design flow
    // stays inside the diagram.
    const double w = std::fabs(std::max(qd, tq));
    double s = sd;
    // Finds the highest SFP at 100 equal steps, starting from the design SFP. The first sample is
    // at w / 100, so zero flow is never evaluated.
    for (int i = 1; i <= 100; ++i) s = std::max(s, SfpAt(w * i / 100));
    d.flow = Axis(w);
    d.sfp = Axis(s);
    auto sampled = [&] {
        for (int i = 1; i <= 100; ++i) d.curve.emplace_back(w * i / 100, SfpAt(w * i / 100));
    };
    switch (mode_) {
    case 0:
        if (in_.kind == 2) sampled();
        else d.curve = {{0, sd}, {qd, sd}};
        break;
    case 6: d.curve = {{0, sd}, {qd, sd}}; break;
    case 1: {
        // With a break flow the line is flat at the break SFP up to it and then runs straight to
        // the design point; without one it rises from the origin. Either way it ends at the design
        // flow, even when the axis goes further.
        const double qb = breakFlowValue(), sb = breakSfpValue();
        if (qb > 0) d.curve = {{0, sb}, {qb, sb}, {qd, sd}};
        else d.curve = {{0, 0}, {qd, sd}};
        break;
    }
    case 2:
    case 3:
    case 4:
    case 5: sampled(); break;
    default: break;
    }
    std::tie(d.desc0, d.desc1) = SfpCurveText(in_.text, in_.decimalSign, mode_, in_.kind, freqContr);
    d.test = tq > 0;
    d.testFlow = tq;
    d.testSfp = ts;
    return d;
}

SfpDesignPresenter::Result SfpDesignPresenter::Store(int kind) {
    Result r;
    r.curve.mode = mode_;
    r.curve.freqContr = freqContr;
    // Slots 0 and 2 both come from the break SFP box, and slot 1 is the break flow converted to
    // the common unit.
    r.curve.data = {static_cast<float>(breakSfpValue()), static_cast<float>(breakFlowValue()),
                    static_cast<float>(Num(breakSfp))};
    // The fan-law modes have no break flow; the calculation reads their
    // highest SFP where the others keep the break flow. Left at the flow, a
    // hidden 0 there would cap the fans' power at nothing.
    if (mode_ == 4 || mode_ == 5) r.curve.data[1] = r.curve.data[2];
    // Only kind 2 replaces the flow, and then text and unit move together, because the number
    // means nothing without its unit. Kinds 1 and 2 hand over the test SFP rounded to two
    // decimals; kind 0 keeps the design SFP.
    r.maxFlow = kind == 2 ? testFlow : dimFlow;
    r.maxFlowSort = kind == 2 ? testSort : dimSort;
    r.sfp = kind == 0 ? SingleText(static_cast<float>(designSfp())) : SfpFixed(testSfp(), 2, in_.decimalSign);
    return r;
}

}  // namespace kd7
