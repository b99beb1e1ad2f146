/*
 * Works out what the system editor shows and writes for supply-air temperature, cooling and
 * leakage. DrawSupplyAir turns the box texts into visibility flags and captions, whose indices
 * match the fixed segment and label tables above it. DemandControl and CoolingChoices change the
 * same box texts and remember what they overwrite, so that switching back can restore it. The two
 * parts meet in the text "-999" in box 3: SetCooling writes it when cooling goes off, and
 * DrawSupplyAir draws a case of its own for it. The leakage functions are independent of this and
 * derive their values from the arguments alone.
 */
#include "model/ventilation/gui/system/SupplyAirControl.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/NumericInput.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// Reads numbers with a decimal comma or point alike, so "18,5" and "18.5" compare as equal in the
// choices below.
double Num(std::string t) {
    std::replace(t.begin(), t.end(), ',', '.');
    return Global::ValDot(t);
}

constexpr int kRed = 1, kBlue = 2, kBlack = 0;

template <std::size_t N>
void Set(std::array<bool, N>& a, bool on) {
    a.fill(on);
}

}  // namespace

// The position in the table is the index of the flag in SupplyAirDiagram::lin, so segments must
// keep their order. The same pairing holds for the lm, vv, tg and tn tables.
const std::array<DiagramSegment, 12>& SupplyAirLinLines() {
    static const std::array<DiagramSegment, 12> l{{{525, 405, 1725, 405, kRed, false},
                                                   {525, 1080, 1725, 1080, kRed, false},
                                                   {3360, 750, 4680, 750, kRed, false},
                                                   {1755, 420, 3330, 720, kRed, false},
                                                   {1695, 1065, 3285, 765, kRed, false},
                                                   {1725, 345, 1725, 2145, kBlack, true},
                                                   {3345, 360, 3345, 2160, kBlack, true},
                                                   {570, 765, 3330, 765, kRed, false},
                                                   {480, 480, 1680, 480, kBlack, false},
                                                   {1680, 480, 3360, 840, kBlack, false},
                                                   {3360, 840, 4680, 840, kBlack, false},
                                                   {600, 840, 3360, 840, kBlack, false}}};
    return l;
}

const std::array<DiagramSegment, 6>& SupplyAirLmLines() {
    static const std::array<DiagramSegment, 6> l{{{1770, 405, 2490, 405, kRed, false},
                                                  {1785, 1080, 2505, 1080, kRed, false},
                                                  {2520, 330, 2520, 2130, kBlack, true},
                                                  {2490, 765, 3330, 765, kRed, false},
                                                  {2505, 405, 2505, 735, kRed, false},
                                                  {2520, 750, 2520, 1050, kRed, false}}};
    return l;
}

const std::array<DiagramSegment, 4>& SupplyAirVvLines() {
    static const std::array<DiagramSegment, 4> l{{{3375, 735, 4110, 600, kRed, false},
                                                  {4125, 600, 4530, 480, kRed, false},
                                                  {4575, 480, 4815, 330, kRed, false},
                                                  {4950, 210, 5070, -30, kRed, false}}};
    return l;
}

const std::array<DiagramLabel, 3>& SupplyAirTgLabels() {
    static const std::array<DiagramLabel, 3> l{{{1200, 120}, {2775, 120}, {2040, 120}}};
    return l;
}

const std::array<DiagramLabel, 4>& SupplyAirTnLabels() {
    static const std::array<DiagramLabel, 4> l{{{120, 135}, {150, 780}, {3450, 840}, {150, 450}}};
    return l;
}

bool DrawSupplyAir(SupplyAirDiagram& d, int kind, const SupplyAirBoxes& b, bool demand, bool cooling,
                   bool temperatureControl) {
    // Returning before `d` is touched leaves the earlier picture standing for the kinds that have
    // no supply-air curve.
    if (kind > 3) return false;
    // The numbers only decide which case applies; the captions repeat the text as typed.
    std::array<double, 8> t{};
    for (int i = 0; i < 8; ++i) t[i] = Num(b[i]);
    const auto deg = [&](int i) { return b[i] + " [°C]"; };

    if (demand) {
        d.tn[1] = d.tn[3] = false;
        Set(d.tg, false);
        for (int i = 0; i <= 7; ++i) d.lin[i] = false;
        Set(d.vv, false);
        for (int i = 0; i <= 4; ++i) d.vk[i] = false;
        Set(d.lm, false);
        const bool two = t[0] > t[6] + 0.01;
        d.tn[0] = two;
        d.tnText[0] = b[0];
        d.tn[2] = true;
        d.tnText[2] = two ? b[6] : b[0];
        d.lin[0] = d.lin[3] = two;
        d.lin[7] = !two;
        d.lin[2] = true;
        // A non-zero addition in box 7 brings in the black lines: 8 and 9 beside the sloping
        // curve, 11 beside the level one.
        if (t[7] != 0) {
            d.lin[8] = d.lin[9] = two;
            d.lin[11] = !two;
        } else {
            d.lin[8] = d.lin[9] = d.lin[10] = d.lin[11] = false;
        }
        return true;
    }

    d.lin[8] = d.lin[9] = d.lin[10] = false;
    const bool c = !cooling && !temperatureControl;
    d.tgText[0] = c ? deg(1) : deg(2);
    d.tgText[1] = d.tgText[2] = deg(4);

    // This marker has to be tested before the comparisons below. With 18 in box 1, a -999 in box 3
    // would otherwise count as a much colder supply temperature and be drawn and labelled as one.
    if (t[3] == -999) {
        // No supply temperature for low outdoor temperatures.
        d.tg[0] = false;
        d.lin[5] = false;
        d.tg[1] = true;
        if (c) d.tgText[1] = deg(1);
        d.lin[6] = true;
        d.tg[2] = false;
        Set(d.lm, false);
        for (int i = 0; i <= 4; ++i) d.lin[i] = false;
        d.lin[7] = true;
        Set(d.vk, false);
        Set(d.vv, true);
        d.tn[0] = d.tn[1] = d.tn[2] = false;
        d.tn[3] = true;
        d.tnText[3] = c ? deg(1) : deg(2);
        return true;
    }
    // Exact comparison works because both numbers come from parsed text: "18" and "18,0" are equal
    // here. The return also means that the later `t[1] <= t[3]` only ever sees different values.
    if (t[1] == t[3]) {
        // One supply temperature whatever the outdoor temperature.
        Set(d.tg, false);
        for (int i : {5, 6, 0, 1, 3, 4}) d.lin[i] = false;
        Set(d.lm, false);
        Set(d.vk, false);
        Set(d.vv, false);
        d.tn[0] = d.tn[1] = d.tn[2] = false;
        d.lin[2] = d.lin[7] = true;
        d.tn[3] = true;
        d.tnText[3] = deg(1);
        return true;
    }
    // When both outdoor limits coincide there is no room for a slope. The curve jumps at a single
    // vertical line in the middle, drawn with the lm segments, and one centred label replaces the
    // two outdoor ones.
    const bool step = t[2] == t[4];
    if (step) {
        d.tg[0] = d.tg[1] = false;
        d.lin[5] = d.lin[6] = false;
        // All the step segments apart from the centre line are cleared first, because the two
        // branches below switch on only the three they need: 0, 3 and 4 for a step down, 1, 3 and
        // 5 for a step up.
        for (int i : {0, 1, 3, 4, 5}) d.lm[i] = false;
        d.tg[2] = true;
        d.lm[2] = true;
    } else {
        d.tg[0] = d.tg[1] = true;
        d.lin[5] = d.lin[6] = true;
        d.tg[2] = false;
        Set(d.lm, false);
    }
    if (t[1] <= t[3]) {
        // Warmer supply air at low outdoor temperature.
        if (step) {
            d.lin[3] = false;
            d.lm[0] = d.lm[3] = d.lm[4] = true;
        } else {
            d.lin[3] = true;
        }
        d.lin[0] = d.lin[2] = true;
        d.lin[1] = d.lin[4] = d.lin[7] = false;
        Set(d.vk, false);
        Set(d.vv, false);
        d.tn[1] = d.tn[3] = false;
        d.tn[0] = true;
        d.tnText[0] = deg(3);
    } else {
        if (step) {
            d.lin[4] = false;
            d.lm[1] = d.lm[5] = d.lm[3] = true;
        } else {
            d.lin[4] = true;
        }
        d.lin[0] = d.lin[3] = d.lin[7] = false;
        Set(d.vk, false);
        Set(d.vv, false);
        d.tn[0] = d.tn[3] = false;
        d.lin[1] = d.lin[2] = true;
        d.tn[1] = true;
        d.tnText[1] = deg(3);
    }
    // The right-hand level is common to both directions and shows box 1, the supply temperature
    // above the upper outdoor limit.
    d.tn[2] = true;
    d.tnText[2] = deg(1);
    return true;
}

// Has to run before Click, which overwrites these two boxes. With the box already ticked nothing
// is kept, since the texts would then be the " -99" that Click wrote. Element i of kept_ belongs
// to box i + 1.
void DemandControl::Press(const SupplyAirBoxes& b, bool checked) {
    if (checked) return;
    kept_[1] = b[2];
    kept_[3] = b[4];
}

void DemandControl::Click(SupplyAirBoxes& b, bool checked) {
    if (checked) {
        kept_[0] = b[1];
        kept_[2] = b[3];
        b[2] = " -99";
        b[4] = " -99";
        frame_ = true;
    } else {
        // The texts come from the last Press on the clear box; if there was none, both boxes
        // become empty.
        b[2] = kept_[1];
        b[4] = kept_[3];
        frame_ = false;
    }
}

CoolingView CoolingChoices::SetCooling(bool on, int kind, SupplyAirBoxes& b, std::string& factor,
                                       const std::string& offCaption) {
    CoolingView v;
    if (on) {
        v.noCooling = false;
        v.lowerRowsShown = true;
        // Only the exact text "-999" counts as cooling having been off, so calling this with
        // cooling already on leaves the typed boxes alone. Example: switching off with "24" in box
        // 4 remembers 24, and switching on writes 24 back and copies box 1 into box 3.
        if (b[3] == "-999") {
            // Cooling had been off: the upper outdoor temperature comes back
            // and the lower supply temperature equals the upper one.
            if (memory_ > 100 || memory_ < -100) memory_ = 25.0;
            // A remembered value outside -100 to 100 has been replaced by 25 just above, so an
            // extreme number does not return to the box.
            b[4] = GeneralText(memory_);
            b[3] = b[1];
        }
        v.freeCooling = kind == 3;
        // A factor of 1 stands for district cooling, which is the value ChooseMachine writes;
        // there is no separate flag for it.
        v.districtCooling = Num(factor) == 1;
        v.factorShown = !v.districtCooling;
        v.flowCaptions = kind == 1 || kind == 2;
    } else {
        v.caption0 = offCaption + b[1] + "°C";
        // The temperature is taken from box 4 on each call with cooling off. Box 4 keeps its text,
        // so a repeated call remembers the same number again.
        memory_ = Num(b[4]);
        b[3] = "-999";
    }
    return v;
}

// Example: with "3,2" in the box, district cooling keeps "3,2" and writes "1", and going back to
// the chiller returns "3,2". Choosing district cooling twice does not lose it, because a factor of
// 1 is not kept. A chiller factor other than 1 is left as it is.
void CoolingChoices::ChooseMachine(int machine, std::string& factor, char decimalSign) {
    if (machine == 1) {
        if (Num(factor) != 1) chillerFactor_ = factor;
        factor = "1";
    } else if (Num(factor) == 1) {
        factor = !chillerFactor_.empty() ? chillerFactor_ : GeneralText(2.5, decimalSign);
    }
}

bool CoolingChoices::ForcedNightCooling(bool on, int kind, bool& nightFan) {
    if (kind == 1) return false;
    // Switching the box on forces the night fan on; switching it off only unlocks that choice and
    // does not reset it.
    if (on) nightFan = true;
    return on;
}

bool CoolingChoices::ForcedNightCoolingOffered(int kind, bool nightFan) {
    return kind != 3 && !(kind == 2 && !nightFan);
}

// The increase follows the square root of the temperature difference, with k as per cent per root
// kelvin. For l0 = 0.1 and l20 = 0.2, k is 100 / 4.472 = 22.36, so 0 °C outdoors gives a factor of
// 2 and about 0.2 air changes. At 20 °C the root is 0 and l0 remains, apart from the small addend.
double LeakageAirChange(double l0, double l20, double outdoor) {
    const double k = std::fabs(l0) > 0.0001 ? 100 * (l20 / l0 - 1) / std::sqrt(20.0) : 225000 * l20;
    return (l0 + 0.00001) * (1 + k * std::sqrt(std::fabs(20 - outdoor)) / 100);
}

LeakageCurve LeakageCurveOf(double l0, double l20) {
    LeakageCurve c;
    double ymax = 0, ymin = 99999;
    // One value per whole degree: n[0] belongs to -25 °C and n[50] to 25 °C.
    for (int t = -25; t <= 25; ++t) {
        const double n = LeakageAirChange(l0, l20, t);
        c.n.push_back(n);
        ymax = std::max(ymax, n);
        ymin = std::min(ymin, n);
    }
    // A nearly flat curve is spread by 10 per cent each way before rounding, so 0.5 throughout
    // becomes 0.45 to 0.55. Curves that never exceed 0.1 get the fixed scale 0 to 0.1 instead,
    // which keeps the height positive for drawn().
    if (ymax > 0.1) {
        if (std::fabs(ymax - ymin) <= 0.1) {
            ymax *= 1.1;
            ymin *= 0.9;
        }
        ymax = Global::RoundScale(ymax, "MAX");
        ymin = Global::RoundScale(ymin, "MIN");
    } else {
        ymax = 0.1;
        ymin = 0;
    }
    c.ymax = ymax;
    c.ymin = ymin;
    return c;
}

// Air changes times volume gives m³/h, and dividing by 3.6 gives l/s. For 0.5 air changes, 250 m³
// and 100 m²: 125 / 100 / 3.6 = 0.35 l/s,m².
std::string LeakageFlowText(const std::string& typed, double volume, double area) {
    const double q = Global::SafeDivide(Num(typed) * volume, area) / 3.6;
    return "(= " + FormatPattern(q, "0.00") + " l/s,m²)";
}

}  // namespace kd7
