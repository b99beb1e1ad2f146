/*
 * Turns the texts typed in the SFP design dialog into numbers, a diagram and a result to store,
 * without touching a widget. The public text and unit members are the state: values are parsed
 * from them again on each request, so an edit takes effect at the next call. Flows pass through
 * flowOf and designFlow to a common unit, then SfpAt hands them with the mode to GetSFP_foraflow.
 * Diagram and testSfp are built on SfpAt, and Store packs the same values for the caller. SetMode
 * has to be used for changing the mode, since it also adjusts the fan-control flag and the highest
 * SFP.
 */
#include "model/ventilation/gui/system/SfpDesignPresenter.h"

#include "base/NumericInput.h"
#include "model/ventilation/AirFlowUnits.h"
#include "model/ventilation/SpecificFanPower.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kd7 {

// The text is taken by value so that its comma can be replaced before ValDot reads it: "1,5"
// becomes "1.5". Texts with either decimal sign therefore give the same number.
double SfpBoxNumber(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return Global::ValDot(t);
}

// snprintf bounds the output to the buffer, so a number longer than 63 characters is cut off
// rather than written past the end.
std::string SfpFixed(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

namespace {
double Num(std::string t) { return SfpBoxNumber(std::move(t)); }
std::string Fixed(double v, int decimals) { return SfpFixed(v, decimals); }
}  // namespace

// The position in this list is the mode number that SetMode takes, Diagram switches on and Store
// writes into the curve. Reordering the texts would change the meaning of stored curves.
const std::array<const char*, 7> SfpDesignPresenter::kModeTexts = {
    "Standard",
    "linjär",
    "Varierar enligt vartalsstyrd fläkt men med minbegränsning",
    "Varierar enligt ledskenestyrd fläkt men med minbegränsning",
    "Varierar enligt vartalsstyrd fläkt med typisk fläktverkningsgrad",
    "Varierar enligt ledskenestyrd fläkt men typisk fläktverkningsgrad",
    "Konstant"};

const char* const SfpDesignPresenter::kAdvice =
    "Boverkets allmänt råd\r"
    "Ventilationssystems eleffektivitet bör, vid dimensionerande luftflöde, inte överskrida följande värden på "
    "specifik fläkteffekt (SFP):\r"
    "SFP , kW / (m3 / S)\r"
    "Från- och tilluft med värmeåtervinning: 2,0\r"
    "Från- och tilluft utan värmeåtervinning: 1,5\r"
    "Frånluft med återvinning: 1,0\r"
    "Frånluft: 0,6\r"
    "För ventilationssystem med varierande luftflöden, mindre luftflöden än 0,2 m3/s eller drifttider kortare än "
    "800 timmar per år kan högre SFP-värden vara acceptabla.";

SfpDesignPresenter::SfpDesignPresenter(Inputs in, UserDialogs& ui) : in_(std::move(in)), ui_(ui) {
    dimFlow = in_.maxFlow;
    // A unit number outside the list is pulled to the nearest valid one, so dimSort can be used as
    // an index into the units.
    dimSort = std::clamp(in_.maxFlowSort, 0, kAirFlowUnitCount - 1);
    dimSfp = in_.sfp;
    freqContr = in_.curve.freqContr;
    // Modes 4 and 5 keep their highest SFP where the break flow goes.
    breakFlow = in_.curve.mode == 4 || in_.curve.mode == 5 ? "0" : SingleText(in_.curve.data[1]);
    breakSfp = SingleText(in_.curve.data[2]);
    // A stored mode outside the list is the standard curve.
    mode_ = in_.curve.mode >= 0 && in_.curve.mode <= 6 ? in_.curve.mode : 0;
    // Run last, as it works on the members set above. With a stored mode 4 or 5 it leaves breakSfp
    // at the stored value, and it clears freqContr where the mode does not show that choice.
    SetMode(mode_);
}

void SfpDesignPresenter::SetMode(int m) {
    mode_ = std::clamp(m, 0, 6);
    if (!freqShown()) freqContr = false;
    // The test looks at the stored mode, not the one just left. With a curve stored in mode 0 and
    // a design SFP of 2, choosing mode 4 or 5 sets the highest SFP to 20, and does so at each such
    // choice, replacing what was typed there.
    if ((mode_ == 4 || mode_ == 5) && in_.curve.mode != 4 && in_.curve.mode != 5)
        breakSfp = SingleText(static_cast<float>(10 * designSfp()));
}

double SfpDesignPresenter::flowOf(const std::string& text, int sort) const {
    // The per-cent unit refers to the design flow.
    const double reference = sort == kAirFlowSortPercent ? designFlow() : 1;
    return AirFlowFromUnit(sort, Num(text), AirFlowBasis{in_.area, in_.volume, reference}, kAirFlowWindowFactors);
}

double SfpDesignPresenter::designFlow() const {
    // This early return also ends the recursion: flowOf asks designFlow for the reference when the
    // unit is per cent, so sending a per-cent design flow through flowOf would never come back.
    if (dimSort == kAirFlowSortPercent) return Num(dimFlow);  // a design flow in per cent of itself
    return flowOf(dimFlow, dimSort);
}
double SfpDesignPresenter::designSfp() const { return Num(dimSfp); }
double SfpDesignPresenter::breakFlowValue() const { return flowOf(breakFlow, breakSort); }
double SfpDesignPresenter::breakSfpValue() const { return Num(breakSfp); }
double SfpDesignPresenter::testFlowValue() const { return flowOf(testFlow, testSort); }

// The arguments are narrowed to the 16-bit and single-precision types that GetSFP_foraflow is
// called with; `flow` must already be in the common unit that flowOf returns.
double SfpDesignPresenter::SfpAt(double flow) const {
    return GetSFP_foraflow(static_cast<std::int16_t>(mode_), static_cast<std::int16_t>(in_.kind),
                           static_cast<float>(designSfp()), freqContr ? 1 : 0, static_cast<float>(designFlow()),
                           static_cast<float>(flow), static_cast<float>(breakFlowValue()),
                           static_cast<float>(breakSfpValue()), ui_);
}

// While the design flow or design SFP is not positive, nothing is calculated and the last valid
// result is returned. TestText and Store rely on the same remembered value.
double SfpDesignPresenter::testSfp() {
    if (designFlow() > 0 && designSfp() > 0) lastTestSfp_ = SfpAt(testFlowValue());
    return lastTestSfp_;
}

std::string SfpDesignPresenter::TestText() { return "SFP vid detta flöde blir " + Fixed(testSfp(), 2) + " [kW/(m³/s)]"; }

SfpAxis SfpDesignPresenter::Axis(double w) {
    w = std::fabs(w);
    SfpAxis a;
    // Written as a negation so that NaN is caught as well as 0, before the logarithm is taken.
    if (!(w > 0)) return a;
    const int n = static_cast<int>(std::floor(std::log10(w))) + 1;
    const double p = std::pow(10.0, n);
    a.end = p;
    a.label = p;
    // The relative slack of 1e-12 keeps a w that equals a step except for rounding on that step
    // instead of pushing it to the next.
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
    // The flow axis reaches the larger of design and test flow, so a test flow above the design
    // flow still lies inside the diagram.
    const double w = std::fabs(std::max(qd, tq));
    // Starting from the design SFP keeps that point on the axis even when the sampled values are
    // all lower. Sampling starts at one hundredth of w, so zero flow is not evaluated.
    double s = sd;
    for (int i = 1; i <= 100; ++i) s = std::max(s, SfpAt(w * i / 100));
    d.flow = Axis(w);
    d.sfp = Axis(s);
    auto sampled = [&] {
        for (int i = 1; i <= 100; ++i) d.curve.emplace_back(w * i / 100, SfpAt(w * i / 100));
    };
    switch (mode_) {
    case 0:
        if (in_.kind == 2) {
            sampled();
            d.desc0 = std::string(freqContr ? "(X)" : "( )") + " SFP varierar med flödet upphöjt till 1.5";
            d.desc1 = std::string(freqContr ? "( )" : "(X)") + " SFP varierar med flödet upphöjt till 1";
        } else {
            d.curve = {{0, sd}, {qd, sd}};
            d.desc0 = "SFP är konstant";
        }
        break;
    case 6:
        d.curve = {{0, sd}, {qd, sd}};
        d.desc0 = "SFP är konstant";
        break;
    case 1: {
        // With a break flow the curve is level up to it and then straight to the design point:
        // break 0.2 at SFP 1 and design 0.5 at SFP 2 give (0, 1), (0.2, 1), (0.5, 2). Without one
        // it is a straight line from the origin.
        const double qb = breakFlowValue(), sb = breakSfpValue();
        if (qb > 0) d.curve = {{0, sb}, {qb, sb}, {qd, sd}};
        else d.curve = {{0, 0}, {qd, sd}};
        d.desc0 = "SFP varierar linjärt";
        break;
    }
    case 2: sampled(); d.desc0 = "SFP varierar med flödet upphöjt till 1.5"; break;
    case 3: sampled(); d.desc0 = "SFP varierar med flödet upphöjt till 1"; break;
    case 4:
    case 5:
        sampled();
        d.desc0 = mode_ == 4 ? "SFP varierar med flödet upphöjt till 1.5 " : "SFP varierar med flödet upphöjt till 1 ";
        d.desc1 = "då flödet är större än 25% av dim flöde";
        break;
    default: break;
    }
    d.test = tq > 0;
    d.testFlow = tq;
    d.testSfp = ts;
    return d;
}

SfpDesignPresenter::Result SfpDesignPresenter::Store(int kind) {
    Result r;
    r.curve.mode = mode_;
    r.curve.freqContr = freqContr;
    r.curve.data = {static_cast<float>(breakSfpValue()), static_cast<float>(breakFlowValue()),
                    static_cast<float>(Num(breakSfp))};
    // The fan-law modes have no break flow; the calculation reads their
    // highest SFP where the others keep the break flow. Left at the flow, a
    // hidden 0 there would cap the fans' power at nothing.
    if (mode_ == 4 || mode_ == 5) r.curve.data[1] = r.curve.data[2];
    r.maxFlow = kind == 2 ? testFlow : dimFlow;
    r.maxFlowSort = kind == 2 ? testSort : dimSort;
    // Kind 0 stores the design SFP as typed, in single precision; the other kinds store the tested
    // SFP rounded to two decimals. Only kind 2 also replaces the maximum flow and its unit with
    // the tested ones.
    r.sfp = kind == 0 ? SingleText(static_cast<float>(designSfp())) : Fixed(testSfp(), 2);
    return r;
}

}  // namespace kd7
