/*
 * Builds the schematic of a ventilation system's heat losses and prints it, on one page or on one
 * for each of two user-day types. A fixed table of named elements is laid out with the supply side
 * hidden. The steps of VentLossSteps then show, hide, move and caption those elements from values
 * read out of the ventilation state. They share that one table and partly overwrite each other's
 * results, so their order in VentLossDrawingOf matters. The drawing code at the end reads just the
 * finished table and knows nothing of system types.
 */
#include "print/plant/VentilationLossPage.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"
#include "model/ventilation/VentilationState.h"
#include "print/LayoutPicture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kd7 {

namespace {

using E = VentLossElement;

// Blue marks the supply side's duct and fan, red the exhaust side's.
constexpr Colour cBlue = RGB(128, 128, 255), cRed = RGB(255, 128, 128);

// A missing text shows as an empty string or one beginning with '<'. The designed Swedish caption
// then stands in, so a gap in the language table leaves no hole in the drawing.
std::string T(Printing& e, int n, const char* designed) {
    std::string t = e.Text(n);
    return t.empty() || t.front() == '<' ? std::string(designed) : t;
}

// The drawing as designed, before the values adapt it.
std::vector<E> Design() {
    // The order of the pushes is also the drawing order of the shapes, so moving an entry can
    // change what covers what. Names must stay unique, since a lookup stops at the first match.
    std::vector<E> d;
    auto label = [&](std::string n, double x, double y, double w, double h, std::string t, bool shown) {
        d.push_back({std::move(n), E::Label, x, y, w, h, std::move(t), shown});
    };
    auto rect = [&](std::string n, double x, double y, double w, double h, bool shown, Colour fill) {
        d.push_back({std::move(n), E::Rect, x, y, w, h, "", shown, fill});
    };
    // A line keeps its second end point in w and h, so code that later sets w on a line moves an
    // end and does not change a width.
    auto line = [&](std::string n, double x1, double y1, double x2, double y2, bool shown) {
        d.push_back({std::move(n), E::Line, x1, y1, x2, y2, "", shown});
    };
    // The efficiencies' unit in brackets as the shares' "[%]" and the
    // lowest temperature's "[°C]" on the same page, wide enough for it up
    // to the frame's right side.
    const char* fanl[12] = {"Motorverkningsgrad", "[%]", "fläktverkningsgrad", "[%]", "Fläkten är monterad",
                            "Elmotorär monterad", "Motorverkningsgrad", "[%]", "fläktverkningsgrad", "[%]",
                            "Fläkten är monterad", "Elmotor är monterad"};
    // The arrays run in parallel. Entries 0 to 5 are the supply fan's frame and 6 to 11 the
    // exhaust fan's in the same order, so the exhaust caption is the supply caption's index plus
    // 6. Captions relies on this offset.
    const double fanlX[12] = {600, 3120, 600, 3120, 600, 600, 4440, 7080, 4440, 7080, 4440, 4440};
    const double fanlY[12] = {7560, 7560, 7920, 7920, 8160, 8640, 7560, 7560, 7920, 7920, 8160, 8640};
    const double fanlW[12] = {1695, 375, 1695, 375, 2655, 2055, 1695, 375, 1695, 375, 2655, 2055};
    for (int i = 0; i < 12; ++i)
        label("InAirFanFramel(" + std::to_string(i) + ")", fanlX[i], fanlY[i], fanlW[i], 255, fanl[i], i >= 6);
    // The alternatives for motor place and fan position are separate labels. FanValues later
    // leaves at most one of each group visible.
    const char* eng[3] = {"i kanal", "i uppvärmt utrymme", "i ouppvärmt utrymme"};
    for (int i = 0; i < 3; ++i) label("ExhaustFan_EngHeat(" + std::to_string(i) + ")", 4440, 8880 + 240.0 * i, 2775, 255, eng[i], true);
    label("ExhaustFan_position(0)", 4440, 8400, 1215, 255, "före", true);
    label("ExhaustFan_position(1)", 5160, 8400, 1695, 255, "efter värmeväxlare", true);
    // Each fan's caption stands over its frame: across the frame's top line it was struck by it.
    label("InAirFanFrame(0)", 600, 7040, 855, 255, "Tilluftsfläkt", false);
    label("InAirFanFrame(1)", 4440, 7040, 975, 255, "Frånluftsfläkt", true);
    rect("InAirFanFramed(0)", 360, 7320, 3255, 2535, false, -1);
    rect("InAirFanFramed(1)", 4200, 7320, 3255, 2535, true, -1);
    for (int i = 0; i < 3; ++i) label("InFan_EngHeat(" + std::to_string(i) + ")", 600, 8880 + 240.0 * i, 2775, 255, eng[i], false);
    label("InFan_position(0)", 600, 8400, 1215, 255, "före", false);
    label("InFan_position(1)", 1320, 8400, 1695, 255, "efter värmeväxlare", false);
    // The order is supply motor, supply fan, exhaust motor, exhaust fan, the same as fanValues in
    // FanValues.
    const double fantX[4] = {2400, 2400, 6360, 6360}, fantY[4] = {7560, 7920, 7560, 7920};
    for (int i = 0; i < 4; ++i) label("InAirFanFramet(" + std::to_string(i) + ")", fantX[i], fantY[i], 615, 255, "0", i >= 2);
    label("LowLimitL(0)", 120, 5760, 3375, 255, "Lägsta tillåtna temp före värmeåtervinning", false);
    label("LowLimitL(1)", 1320, 6120, 375, 255, "[°C]", false);
    label("LowLimitL(2)", 4080, 5880, 4455, 255, "Förluster mot omgivning", true);
    label("LowLimit", 120, 6120, 1095, 255, "0", false);
    // Rises 0 to 5 belong to the loss shares with the same index in LeesLa, 6 and 7 to the supply
    // and exhaust fan. Entries 8 and 9 take the motor losses, 10 the rise at the room end and 11
    // the supply air temperature. The "0 °C" texts are placeholders until Fans, Rises and ByKind
    // write them.
    const double dtX[12] = {1440, 3480, 5760, 5760, 3480, 840, 5160, 2280, 5160, 2520, 7560, 5880};
    const double dtY[12] = {3360, 5280, 3120, 1320, 1320, 1320, 3360, 1320, 4680, 2520, 3360, 5400};
    const double dtW[12] = {975, 975, 975, 975, 975, 975, 975, 975, 1455, 2895, 975, 1695};
    for (int i = 0; i < 12; ++i)
        label("DiffTemp(" + std::to_string(i) + ")", dtX[i], dtY[i], dtW[i], 255, "0 °C", i == 3 || i == 7);
    const double lX[8] = {2640, 4560, 6720, 6840, 4680, 2040, 5400, 6960}, lY[8] = {3000, 4920, 2760, 960, 960, 960, 6120, 5040};
    for (int i = 0; i < 8; ++i) label("LeesL(" + std::to_string(i) + ")", lX[i], lY[i], 615, 255, "[%]", i == 3 || i == 6);
    // The values stand just left of their units in LeesL, on the same heights. 0 to 2 are the
    // supply shares, 3 to 5 the exhaust shares, 6 the loss to the surroundings and 7 the share at
    // the room end.
    const double laX[8] = {1440, 3360, 5520, 5640, 3480, 840, 4200, 5760}, laY[8] = {3000, 4920, 2760, 960, 960, 960, 6120, 5040};
    for (int i = 0; i < 8; ++i) label("LeesLa(" + std::to_string(i) + ")", laX[i], laY[i], 1095, 255, "0", i == 3 || i == 6);
    d.push_back({"Fan(0)", E::Circle, 5160, 3840, 735, 735, "", false, cBlue});
    d.push_back({"Fan(1)", E::Circle, 2520, 1680, 735, 735, "", true, cRed});
    rect("Fan(2)", 4680, 3720, 375, 1095, false, cBlue);
    rect("Fan(3)", 6000, 3720, 375, 1095, false, cBlue);
    rect("Fan(4)", 600, 3720, 375, 1095, false, cBlue);
    // It ends above the lowest allowed temperature's caption, which runs
    // out past its sides.
    rect("Fan(5)", 240, 3480, 735, 2160, false, -1);
    d.push_back({"Label29", E::Label, 7800, 2760, 1575, 495, "RUM", true, -1, 12, true});
    const double ol[15][4] = {{1440, 3360, 480, 4080},  {2520, 3360, 3360, 4080}, {3240, 4920, 3360, 4320},
                              {4560, 4320, 4680, 4920}, {6600, 3120, 7440, 4080}, {5640, 3240, 5880, 4080},
                              {6960, 1200, 7440, 1920}, {5640, 1320, 5880, 1920}, {4680, 1920, 4680, 1200},
                              {3360, 1920, 3360, 960},  {2040, 1320, 3360, 1920}, {360, 1920, 720, 1320},
                              {5640, 3240, 5160, 4080}, {5520, 3120, 4560, 4080}, {7560, 3960, 7800, 3600}};
    for (int i = 0; i < 15; ++i) line("Oline(" + std::to_string(i) + ")", ol[i][0], ol[i][1], ol[i][2], ol[i][3], i == 6);
    line("Line3(0)", 7680, 4080, 7920, 4200, true);
    line("Line3(1)", 7920, 4200, 7680, 4320, true);
    label("Label30", 1200, 360, 5655, 495, "Fördelning av förluster i ventilationssystemet", true);
    const double fp[6][4] = {{5280, 4440, 5280, 3960}, {5880, 4200, 5280, 4440}, {5880, 4200, 5280, 3960},
                             {3120, 2280, 3120, 1800}, {2520, 2040, 3120, 2280}, {2520, 2040, 3120, 1800}};
    for (int i = 0; i < 6; ++i) line("FanPart(" + std::to_string(i) + ")", fp[i][0], fp[i][1], fp[i][2], fp[i][3], i >= 3);
    d.push_back({"VVXp(0)", E::Exchanger, 3720, 2760, 480, 480, "", false});
    d.push_back({"VVXp(1)", E::Exchanger, 4560, 5400, 480, 480, "", true});
    // Motor and warning symbol of a fan share one place, and Fans shows at most one of the two.
    d.push_back({"Fange(0)", E::Motor, 5280, 4320, 360, 345, "", false});
    d.push_back({"Fange(1)", E::Motor, 2520, 2160, 360, 345, "", false});
    d.push_back({"Fange(2)", E::Warning, 5280, 4320, 360, 345, "", false});
    d.push_back({"Fange(3)", E::Warning, 2520, 2160, 360, 345, "", false});
    const double tvX[7] = {3240, 4560, 4560, 3240, 2280, 6480, 7200}, tvY[7] = {3480, 3480, 2400, 2400, 6480, 3720, 3720};
    const char* tv[7] = {"t1", "t2", "t3", "t4", "Värmeåtervinning = ( t2 - t1 ) / ( t4 - t1 ) ", "t5", "t6"};
    for (int i = 0; i < 7; ++i)
        label("Tv(" + std::to_string(i) + ")", tvX[i], tvY[i], i == 4 ? 4815 : 375, 375, tv[i], false);
    label("Lees07Label", 5160, 4800, 2895, 255, "placering av tillufttemp givare", false);
    line("Line2", 6960, 4200, 7800, 4200, true);
    rect("VVX", 3480, 1680, 975, 3015, false, -1);
    const Colour fcol[4] = {RGB(255, 128, 128), RGB(204, 128, 170), RGB(170, 128, 221), RGB(128, 128, 255)};
    // Four strips, laid from right to left, shade the exchanger from red to blue. They start at
    // 4200, 3960, 3720 and 3480 and are 255 wide, so they overlap by 15 and fill the VVX frame
    // exactly, from 3480 to 4455.
    for (int i = 0; i < 4; ++i) rect("FCol(" + std::to_string(i) + ")", 4200 - 240.0 * i, 1680, 255, 3015, false, fcol[i]);
    rect("Duct(0)", 480, 4080, 6975, 255, false, cBlue);
    rect("Duct(1)", 360, 1920, 7095, 255, true, cRed);
    rect("Shape1", 7440, 1680, 2415, 2895, true, -1);
    return d;
}

// Finds elements by name for the steps. It refers to the caller's vector and hands out references
// into it, so the vector must not grow while a step holds one.
struct Drawing {
    std::vector<E>& d;
    E& operator()(const std::string& n) {
        for (E& x : d)
            if (x.name == n) return x;
        // A misspelt name or an index outside the design stops the page with an exception instead
        // of silently skipping the change.
        throw std::out_of_range("no element " + n);
    }
    E& at(const char* base, int i) { return (*this)(std::string(base) + "(" + std::to_string(i) + ")"); }
    void show(const char* base, std::initializer_list<int> is, bool on = true) {
        for (int i : is) at(base, i).shown = on;
    }
};

// A zero divisor gives 0, which keeps infinities out of the printed rises, for example when both
// efficiencies are 0.
double SafeDiv(double a, double b) { return b == 0 ? 0 : a / b; }

}  // namespace

// Rows 1 and 2 of the loss table hold the supply and exhaust shares. Rows 3 and 4 hold each fan's
// motor efficiency, fan efficiency, position and motor place, in that column order, and row 5
// starts with the share at the room end.
VentLossInput VentLossInputOf(const VentilationState& v, int d) {
    VentLossInput in;
    auto t = [&](int row, int col) { return v.Bv_SysLossTable(d, row, col); };
    in.K = v.Bv_Systemval(d);
    in.HR = v.Bv_Verkningsgrad(d);
    in.Tsup = v.Bv_SupplyAirTemp_low(d);
    in.Tlow = v.Bv_SysValC(d);
    in.SFP = v.Bv_Fantal(d);
    in.ms = t(3, 1);
    in.fs = t(3, 2);
    in.me = t(4, 1);
    in.fe = t(4, 2);
    in.ps = t(3, 3);
    in.pe = t(4, 3);
    in.qs = t(3, 4);
    in.qe = t(4, 4);
    in.s1 = t(1, 1);
    in.s2 = t(1, 2);
    in.s3 = t(1, 3);
    in.e1 = t(2, 1);
    in.e2 = t(2, 2);
    in.e3 = t(2, 3);
    in.r = t(5, 1);
    return in;
}

// The comparison is exact, field by field, without a tolerance: the smallest difference in one
// value gives the second day type its own page.
bool VentLossEqual(const VentilationState& v) { return VentLossInputOf(v, 1) == VentLossInputOf(v, 2); }

// Efficiencies come in per cent, so a product of two is divided by 10000: motor 80 and fan 60 give
// 0.48. With two fans L is one minus the mean of both products, with the exhaust fan alone one
// minus its own.
VentLossDerived VentLossDerivedOf(const VentLossInput& in) {
    VentLossDerived x;
    const double ms = in.ms, fs = in.fs, me = in.me, fe = in.fe;
    if (in.K == 4) {
        x.L = 1 - fe * me / 10000;
        x.etaS = x.L;
        // With etaE at 0 the weighting in Rises gives the exhaust fan the whole loss and the
        // supply fan none.
        x.etaE = 0;
        x.As = 0;
        x.Ae = me != 0 ? 1 - fe * me / 10000 : 1 - fe / 100;
        x.Ms = 0;
        x.Me = (1 - me / 100) * in.SFP;
    } else {
        x.etaS = fs * ms / 10000;
        x.etaE = fe * me / 10000;
        x.L = 1 - (x.etaS + x.etaE) / 2;
        // A fan placed after the exchanger counts motor and fan losses together, one placed before
        // it the fan's loss alone. With motor 80 and fan 60 that is 0.52 against 0.40.
        x.As = in.ps != 0 ? 1 - fs * ms / 10000 : 1 - fs / 100;
        x.Ae = in.pe != 0 ? 1 - fe * me / 10000 : 1 - fe / 100;
        // SFP covers both fans and is split evenly between them. An SFP of 3 with a motor
        // efficiency of 80 gives 0.2 * 3 / 2 = 0.3.
        x.Ms = (1 - ms / 100) * in.SFP / 2;
        x.Me = (1 - me / 100) * in.SFP / 2;
    }
    // The value is narrowed to float before G is formed, so G and the rises carry that rounding.
    // An SFP of 3 gives about 0.0247.
    x.k = static_cast<float>(in.SFP / 1215.6 * 10);
    x.G = x.k * (1 - x.L);
    // The same condition decides H in ByKind; the two must change together.
    x.exchanger = in.K >= 1 && in.K <= 3 && in.HR > 0;
    return x;
}

namespace {

// The drawing's adaptation, one step per block of the page.
struct VentLossSteps {
    Printing& e;
    Drawing D;
    const VentLossInput& in;
    char sign;
    std::string plain(float v) const { return GeneralText(v, sign); }
    std::string fmt(double v, const char* pattern) const { return FormatPattern(v, pattern, sign); }
    void Captions();
    void FanValues();
    void Shares();
    bool ByKind();
    void ExchangerTexts(bool H);
    void SurroundingsShare();
    void Fans(const VentLossDerived& x);
    void Rises(const VentLossDerived& x);
};

// Translated captions.
void VentLossSteps::Captions() {
    // Elements keep their designed text unless a step writes to them. ExchangerTexts later
    // replaces some captions set here, so this step has to run first.
    D("LowLimitL(0)").text = T(e, 5533, "Lägsta tillåtna temp före värmeåtervinning");
    D("LowLimitL(2)").text = T(e, 5534, "Förluster mot omgivning");
    D("Label29").text = T(e, 5527, "RUM");
    D("Label30").text = T(e, 5525, "Fördelning av förluster i ventilationssystemet");
    D("Tv(4)").text = T(e, 5535, "Värmeåtervinning = ( t2 - t1 ) / ( t4 - t1 ) ");
    D("Lees07Label").text = T(e, 5526, "placering av tillufttemp givare");
    // The fans' frames and their motors' places.
    for (int side = 0; side < 2; ++side) {
        D.at("InAirFanFramel", 6 * side).text = T(e, 12411, "Motorverkningsgrad");
        D.at("InAirFanFramel", 6 * side + 2).text = T(e, 12412, "fläktverkningsgrad");
        D.at("InAirFanFramel", 6 * side + 4).text = T(e, 12413, "Fläkten är monterad");
        D.at("InAirFanFramel", 6 * side + 5).text = T(e, 12414, "Elmotorn är monterad");
    }
    const std::pair<int, const char*> engHeat[3] = {
        {12415, "i kanal"}, {12416, "i uppvärmt utrymme"}, {12417, "i ouppvärmt utrymme"}};
    for (int i = 0; i < 3; ++i)
        D.at("ExhaustFan_EngHeat", i).text = D.at("InFan_EngHeat", i).text = T(e, engHeat[i].first, engHeat[i].second);
    D("ExhaustFan_position(0)").text = D("InFan_position(0)").text = T(e, 12418, "före");
    D("ExhaustFan_position(1)").text = D("InFan_position(1)").text = T(e, 12419, "efter värmeväxlare");
    D("InAirFanFrame(0)").text = T(e, 5554, "Tilluftsfläkt");
    D("InAirFanFrame(1)").text = T(e, 12420, "Frånluftsfläkt");
}

// The fans' values, positions and motor places, the loss shares.
void VentLossSteps::FanValues() {
    const float fanValues[4] = {in.ms, in.fs, in.me, in.fe};
    for (int i = 0; i < 4; ++i) D.at("InAirFanFramet", i).text = plain(fanValues[i]);
    // The model keeps these choices as floats. Rounding makes 0.9999 count as 1, and a number
    // outside the known choices leaves its whole group hidden.
    auto index = [](float v) { return static_cast<int>(std::lround(v)); };
    D.show("InFan_position", {0, 1}, false);
    D.show("InFan_EngHeat", {0, 1, 2}, false);
    // System type 4 has no supply fan, so its position and motor place stay hidden.
    if (in.K != 4) {
        if (index(in.ps) >= 0 && index(in.ps) <= 1) D.at("InFan_position", index(in.ps)).shown = true;
        if (index(in.qs) >= 0 && index(in.qs) <= 2) D.at("InFan_EngHeat", index(in.qs)).shown = true;
    }
    // The design shows all the exhaust alternatives at once, so they must be hidden before the
    // chosen one is shown.
    D.show("ExhaustFan_position", {0, 1}, false);
    D.show("ExhaustFan_EngHeat", {0, 1, 2}, false);
    if (index(in.pe) >= 0 && index(in.pe) <= 1) D.at("ExhaustFan_position", index(in.pe)).shown = true;
    if (index(in.qe) >= 0 && index(in.qe) <= 2) D.at("ExhaustFan_EngHeat", index(in.qe)).shown = true;
    Shares();
}

void VentLossSteps::Shares() {
    const float shares[7] = {in.r, in.s1, in.s2, in.s3, in.e1, in.e2, in.e3};
    // The room-end share goes to place 7, the others to 0 to 5 in order. Place 6 is left to
    // SurroundingsShare, which calculates its value.
    const int shareAt[7] = {7, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 7; ++i) D.at("LeesLa", shareAt[i]).text = plain(shares[i]);
}

// By kind: what the system has, shown; true when it recovers heat.
bool VentLossSteps::ByKind() {
    // Types 1 to 3 uncover the supply side, type 4 shortens the exhaust duct, and other types keep
    // the designed state. The result is true for types 1 to 3 with a heat recovery above 0.
    bool H = false;
    if (in.K >= 1 && in.K <= 3) {
        // No blank is added between caption and value here; it has to be part of the text itself.
        D("DiffTemp(11)").text = T(e, 5553, "Tilluftstemperatur ") + plain(in.Tsup) + "°C";
        D("DiffTemp(11)").shown = true;
        D("Lees07Label").shown = true;
        // -99 is the model's "no lowest temperature": the page says so with a dash.
        D("LowLimit").text = in.Tlow <= -99 ? std::string("–") : plain(in.Tlow);
        D("InAirFanFramed(0)").shown = D("InAirFanFrame(0)").shown = true;
        D.show("InAirFanFramel", {0, 1, 2, 3, 4, 5});
        D.show("InAirFanFramet", {0, 1});
        D("Duct(0)").shown = true;
        D("Duct(1)").x = 360;
        D("Duct(1)").w = 7095;
        D.show("Fan", {0, 2, 3, 4, 5});
        D.show("FanPart", {0, 1, 2});
        D.show("LeesLa", {0, 1, 2, 3, 4, 5});
        D.show("LeesL", {0, 1, 2, 3, 4, 5});
        D.show("DiffTemp", {0, 1, 2, 3, 4, 5});
        D.show("Oline", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        D.show("LowLimitL", {0, 1});
        D("LowLimit").shown = true;
        D.show("InAirFanFrame", {0, 1});
        D("LeesLa(7)").shown = true;
        D.show("DiffTemp", {10, 11});
        H = in.HR > 0;
        // From here on the exchanger's parts follow H. The lists above have already shown some of
        // them, such as LeesLa 1 and 4, so these lines must come later to take them back when no
        // heat is recovered.
        D.show("FCol", {0, 1, 2, 3}, H);
        D("VVX").shown = D("VVXp(0)").shown = H;
        D.show("Tv", {0, 1, 2, 3, 4}, H);
        D("LeesLa(1)").shown = D("LeesL(1)").shown = D("DiffTemp(1)").shown = H;
        D.show("Oline", {2, 3, 8, 9}, H);
        D("LeesLa(4)").shown = D("LeesL(4)").shown = D("DiffTemp(4)").shown = H;
    } else if (in.K == 4) {
        // Exhaust air only: the duct reaches from the room to the fan.
        D("Duct(1)").x = 4440;
        D("Duct(1)").w = 3015;
    }
    return H;
}

// The exchanger's texts.
void VentLossSteps::ExchangerTexts(bool H) {
    // This overwrites texts from Captions and hides positions that FanValues has shown, so it must
    // follow both. Without an exchanger "before" and "after" mean nothing, and the caption above
    // them says that heat recovery is missing.
    if (H) {
        D("InAirFanFramel(4)").text = D("InAirFanFramel(10)").text = T(e, 5555, "Fläkten är monterad");
        D("Tv(4)").text = T(e, 12410, "Värmeåtervinning ") + plain(in.HR) + " %";
    } else {
        D("InAirFanFramel(4)").text = D("InAirFanFramel(10)").text = T(e, 16600, "Värmeåtervinning saknas");
        D.show("ExhaustFan_position", {0, 1}, false);
        D.show("InFan_position", {0, 1}, false);
    }
}

// The losses to the surroundings.
void VentLossSteps::SurroundingsShare() {
    // What the listed shares leave of 100 per cent goes to the surroundings. Supply shares of 10,
    // 5 and 5 with exhaust shares of 20, 5 and 5 leave 50.0. Shares that add up to more than 100
    // give a negative number, as nothing clamps it.
    D("LeesLa(6)").text =
        in.K == 4 ? fmt((1 - in.e1 / 100.0) * 100, "0.0")
                  : fmt((1 - (in.s1 + in.s2 + in.s3) / 100.0 - (in.e1 + in.e2 + in.e3) / 100.0) * 100, "0.0");
}

// The fans.
void VentLossSteps::Fans(const VentLossDerived& x) {
    // Moves one line of a fan's triangle sideways by setting the x of both ends; the heights stay
    // as designed.
    auto moveFanPart = [&](int i, double first, double second) {
        E& l = D.at("FanPart", i);
        l.x = first;
        l.w = second;
    };
    if (in.K != 4) {
        // Supply air flows from left to right, so "after the exchanger" is on its right. The
        // circle and its triangle must shift by the same amount: 5160 to 2520 and 5280 to 2640 are
        // both 2640 to the left.
        if (in.ps == 1) {
            D("DiffTemp(6)").x = 5160;
            D("Fan(0)").x = 5160;
            moveFanPart(0, 5280, 5280);
            moveFanPart(1, 5880, 5280);
            moveFanPart(2, 5880, 5280);
            D.show("Oline", {5, 12});
            D("Oline(1)").w = 3360;
        } else {
            D("DiffTemp(6)").x = 2520;
            D("Fan(0)").x = 2520;
            moveFanPart(0, 2640, 2640);
            moveFanPart(1, 3240, 2640);
            moveFanPart(2, 3240, 2640);
            D.show("Oline", {5, 12}, false);
            D("Oline(1)").w = 2280;
        }
        D("DiffTemp(6)").shown = true;
        // Exhaust air flows the other way, from the room to the left, so here "after the
        // exchanger" is the left place, 2520.
        if (in.pe == 1) {
            D("DiffTemp(7)").x = 2520;
            D("Fan(1)").x = 2520;
            moveFanPart(3, 3120, 3120);
            moveFanPart(4, 2520, 3120);
            moveFanPart(5, 2520, 3120);
            D("Oline(7)").w = 5160;
            D("Oline(10)").w = 2280;
        } else {
            D("DiffTemp(7)").x = 5160;
            D("Fan(1)").x = 5160;
            moveFanPart(3, 5760, 5760);
            moveFanPart(4, 5160, 5760);
            moveFanPart(5, 5160, 5760);
            D("Oline(7)").w = 5880;
            D("Oline(10)").w = 3360;
        }
        D("DiffTemp(7)").shown = true;
        // A motor before the exchanger heats the air it drives: its loss
        // and its symbol, the warning one for an efficiency out of 0..100.
        auto motor = [&](float position, const char* fan, int normal, int warning, int label, double loss, float eff) {
            // For another position the motor's symbol and loss are hidden, and the warning symbol
            // keeps its designed hidden state.
            if (position != 0) {
                D.at("Fange", normal).shown = false;
                D.at("DiffTemp", label).shown = false;
                return;
            }
            // The symbol and the loss text take the fan's left edge, so the fan must have been
            // moved to its final place before this is called.
            const double left = D(fan).x;
            D.at("Fange", normal).x = D.at("Fange", warning).x = D.at("DiffTemp", label).x = left;
            D.at("DiffTemp", label).shown = true;
            D.at("DiffTemp", label).text = fmt(loss, "0.00") + " kW/(m³/s)";
            // Exactly 0 and exactly 100 still count as valid efficiencies.
            const bool bad = eff < 0 || eff > 100;
            D.at("Fange", warning).shown = bad;
            D.at("Fange", normal).shown = !bad;
        };
        motor(in.ps, "Fan(0)", 0, 2, 8, x.Ms, in.ms);
        motor(in.pe, "Fan(1)", 1, 3, 9, x.Me, in.me);
        D("Oline(13)").shown = true;
    } else {
        // The lone exhaust fan stands in the middle of the shortened duct. Circle and triangle
        // both move 2160 to the right of the design, and the motor symbols stay hidden.
        D("DiffTemp(7)").x = 4680;
        D("DiffTemp(7)").shown = true;
        D("Fan(1)").x = 4680;
        moveFanPart(3, 5280, 5280);
        moveFanPart(4, 4680, 5280);
        moveFanPart(5, 4680, 5280);
        D("Oline(7)").w = 5520;
        D("Oline(10)").w = 3360;
    }
}

// Temperature rises.
void VentLossSteps::Rises(const VentLossDerived& x) {
    auto deg = [&](double v) { return fmt(v, "0.00") + "°C"; };
    // A share in per cent times G gives degrees. With an SFP of 3 and L at 0.52, G is about
    // 0.01185, and a share of 20 gives 0.24°C.
    D("DiffTemp(0)").text = deg(in.s1 * x.G);
    D("DiffTemp(1)").text = deg(in.s2 * x.G);
    D("DiffTemp(3)").text = deg(in.e1 * x.G);
    D("DiffTemp(4)").text = deg(in.e2 * x.G);
    D("DiffTemp(5)").text = deg(in.e3 * x.G);
    // A supply fan after the exchanger sits on this last stretch of duct, so its loss is added to
    // the share. As is a fraction and needs the factor 100 to match s3.
    D("DiffTemp(2)").text = deg(in.ps == 1 ? x.G * (in.s3 + 100 * x.As) : in.s3 * x.G);
    // Guards the division by 1 - etaS: at an efficiency within 0.001 of 1 both fan rises are
    // written as zero.
    if (std::fabs(1 - x.etaS) > 0.001) {
        // Each fan's part of the loss is weighted by the other side's efficiency, so the less
        // efficient fan gets the larger part. With an SFP of 3, etaS 0.4, etaE 0.6, L 0.5 and both
        // fans after the exchanger, the supply fan gets 0.74°C and the exhaust fan 0.49°C.
        D("DiffTemp(6)").text =
            deg(x.k * SafeDiv(x.As, 1 - x.etaS) * x.L * SafeDiv(x.etaE, x.etaS + x.etaE) * 100);
        D("DiffTemp(7)").text =
            deg(x.k * SafeDiv(x.Ae, 1 - x.etaE) * x.L * SafeDiv(x.etaS, x.etaS + x.etaE) * 100);
    } else {
        D("DiffTemp(6)").text = D("DiffTemp(7)").text = "0.00°C";
    }
    // The room-end share read back from its text, in either decimal sign.
    std::string room = D("LeesLa(7)").text;
    std::replace(room.begin(), room.end(), ',', '.');
    D("DiffTemp(10)").text = fmt(Global::ValDot(room) * x.G, "0.00") + " °C";
    // No share of the losses reaches the room: no rise is written beside it
    // (a 0.00 °C there reads as the room's temperature).
    if (!(in.r > 0)) D("DiffTemp(10)").shown = false;
}

}  // namespace

// Starts from a fresh design at each call, so nothing is carried over from an earlier drawing.
// ByKind must come before Fans, which corrects some of what it shows, and Shares before Rises,
// which reads a share back from its text.
std::vector<VentLossElement> VentLossDrawingOf(Printing& e, const VentLossInput& in) {
    std::vector<E> d = Design();
    VentLossSteps s{e, Drawing{d}, in, e.DecimalSign()};
    s.Captions();
    s.FanValues();
    const bool H = s.ByKind();
    s.ExchangerTexts(H);
    const VentLossDerived x = VentLossDerivedOf(in);
    s.Shares();
    s.SurroundingsShare();
    s.Fans(x);
    s.Rises(x);
    return d;
}

// Gives null for an unknown name, where the lookup used by the steps throws. The pointer leads
// into the given vector and lasts no longer than its elements.
const VentLossElement* FindElement(const std::vector<VentLossElement>& d, const std::string& name) {
    for (const E& x : d)
        if (x.name == name) return &x;
    return nullptr;
}

void DrawVentLoss(Printing& e, const std::vector<VentLossElement>& d, float x, float y) {
    // Picture size in the same twips as the elements; x and y place it on the page in centimetres.
    LayoutPicture pic(e, x, y, 9975, 10335);
    // Shapes first, so that the labels stand on them.
    for (const E& el : d) {
        if (!el.shown) continue;
        switch (el.kind) {
        case E::Rect: pic.Rect(el.x, el.y, el.w, el.h, el.fill, 0); break;
        case E::Circle: pic.Ellipse(el.x, el.y, el.w, el.h, el.fill, 0); break;
        case E::Line: pic.Line(el.x, el.y, el.w, el.h, 0, 1); break;
        case E::Exchanger:
            // Two crossing flows in a square.
            pic.Rect(el.x, el.y, el.w, el.h, RGB(255, 255, 255), 0);
            // The two diagonals come after the white square, which would otherwise cover them.
            pic.Line(el.x, el.y, el.x + el.w, el.y + el.h, 0, 1);
            pic.Line(el.x, el.y + el.h, el.x + el.w, el.y, 0, 1);
            break;
        case E::Motor: pic.Ellipse(el.x, el.y, el.w, el.h, RGB(192, 192, 192), 0); break;
        case E::Warning:
            pic.Rect(el.x, el.y, el.w, el.h, RGB(255, 255, 0), RGB(255, 0, 0));
            // The mark starts 40 twips left of the symbol's middle, since a label is placed by its
            // left edge.
            pic.Label(el.x + el.w / 2 - 40, el.y + 40, el.w, el.h, "!", 10, true, RGB(255, 0, 0));
            break;
        case E::Label: break;
        }
    }
    for (const E& el : d)
        if (el.shown && el.kind == E::Label) pic.Label(el.x, el.y, el.w, el.h, el.text, el.fontSize, el.bold);
}

int PrintVentLossPages(Printing& e, const VentilationState& v, bool twoDayTypes, const PageFormSources& src) {
    // A second page needs both a second day type in the project and values that differ; otherwise
    // day type 1 stands for both.
    const bool two = twoDayTypes && !VentLossEqual(v);
    const int pages = two ? 2 : 1;
    for (int day = 1; day <= pages; ++day) {
        // The first page goes onto the current output page, so the caller must have it ready.
        if (day > 1) e.Output().newPage();
        const std::vector<E> d = VentLossDrawingOf(e, VentLossInputOf(v, day));
        std::string title = T(e, 7335, "Ventilationsförluster");
        // The day type is named in the title just when there are two pages to tell apart.
        if (two) title += " " + (day == 1 ? T(e, 7578, "Arbetsdag") : T(e, 7579, "Helgdag"));
        // The page carries the project's header as every printout does.
        Blankett(e, title, 1, std::string(), 0, src);
        DrawVentLoss(e, d, 1.6f, 5.0f);
    }
    return pages;
}

}  // namespace kd7
