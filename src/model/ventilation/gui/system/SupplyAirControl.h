#pragma once
// The supply-air temperature of the system editor without a window: how it
// follows the outdoor temperature (the small diagram `pic`: which of its
// lines and labels show and what the labels say), the switch to a
// demand-controlled supply temperature, the cooling choices (cooling on or
// off, chiller or district cooling with the chiller's factor kept) and the
// leakage of a naturally ventilated building (its curve and the equivalent
// flow). Qt-free; SupplyAirPicture and LeakagePicture draw the results.
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kd7 {

// The system editor's supply-air boxes as typed: `invalue` 0..7 (1 the
// supply air above the upper outdoor temperature 4, 3 the supply air below
// the lower outdoor temperature 2, 0 and 6 the highest and lowest demand-
// controlled temperature, 7 the demand-control addition).
using SupplyAirBoxes = std::array<std::string, 8>;

// The diagram's elements: lines `Lin` 0..11, `Lm` 0..5, `Vv` 0..3, `Vk`
// 0..5, labels `T_g` 0..2 and `T_n` 0..3 with their captions.
struct SupplyAirDiagram {
    std::array<bool, 12> lin{};
    std::array<bool, 6> lm{};
    std::array<bool, 4> vv{};
    std::array<bool, 6> vk{};
    std::array<bool, 3> tg{};
    std::array<bool, 4> tn{};
    std::array<std::string, 3> tgText{};
    std::array<std::string, 4> tnText{};
};

// The fixed geometry of the diagram, in twips inside a 4890 × 1605 picture.
struct DiagramSegment {
    int x0, y0, x1, y1;
    int colour;  // 0 black, 1 red, 2 blue
    bool thin;
};
const std::array<DiagramSegment, 12>& SupplyAirLinLines();
const std::array<DiagramSegment, 6>& SupplyAirLmLines();
const std::array<DiagramSegment, 4>& SupplyAirVvLines();
struct DiagramLabel {
    int x, y;
};
const std::array<DiagramLabel, 3>& SupplyAirTgLabels();
const std::array<DiagramLabel, 4>& SupplyAirTnLabels();

// Draws the diagram into `d` (what it showed stays where a step leaves an
// element alone). Kinds 4 and 5 (exhaust air, natural draught) leave it as
// it is: false. `demand` is whether the demand-control frame shows, `cooling`
// whether comfort cooling is on, `temperatureControl` the "Temperaturstyrning"
// box.
bool DrawSupplyAir(SupplyAirDiagram& d, int kind, const SupplyAirBoxes& boxes, bool demand, bool cooling,
                   bool temperatureControl);

// The demand-controlled supply temperature ("Behovstyrd temperatur"). The
// texts of the two outdoor boxes are kept when the mouse goes down on the
// box and given back when demand control is switched off again.
class DemandControl {
public:
    // Mouse down on the box while it is still clear.
    void Press(const SupplyAirBoxes& boxes, bool checked);
    // The box's new state: on writes " -99" into both outdoor boxes.
    void Click(SupplyAirBoxes& boxes, bool checked);
    bool frameShown() const { return frame_; }
    void SetFrameShown(bool on) { frame_ = on; }

private:
    std::array<std::string, 4> kept_{};  // invalue 1..4
    bool frame_ = false;
};

// The cooling part of the system editor.
struct CoolingView {
    bool noCooling = true;       // the cover over the cooling controls
    bool lowerRowsShown = false; // the boxes 2, 3, 4 and their rows
    bool factorShown = false;    // `kylfaktor`, its label and unit
    bool districtCooling = false;
    bool freeCooling = false;    // its temperature box (water-borne cooling)
    bool flowCaptions = false;   // `selflowfrcap` (CAV and VAV)
    std::string caption0;        // `airtemptext`(0) while cooling is off
};
class CoolingChoices {
public:
    // Cooling counts as on when comfort cooling or "Temperaturstyrning" is
    // ticked. Off remembers the upper outdoor temperature and writes -999
    // into the lower supply temperature; on gives them back.
    CoolingView SetCooling(bool on, int kind, SupplyAirBoxes& boxes, std::string& factor,
                           const std::string& offCaption);
    // Chiller (0) or district cooling (1). District cooling keeps the factor
    // the chiller had; the chiller takes that back, 2.5 when it had none.
    void ChooseMachine(int machine, std::string& factor, char decimalSign = '.');
    // The forced-night-cooling box: for every kind but CAV the fans then run
    // at night and that box is locked. Returns whether `nightfan` is locked.
    static bool ForcedNightCooling(bool on, int kind, bool& nightFan);
    // Whether the forced-night-cooling box can be ticked: water-borne cooling
    // never runs it, and VAV runs it only with its night operation on.
    static bool ForcedNightCoolingOffered(int kind, bool nightFan);
    // The remembered upper outdoor temperature, 0 until cooling was once
    // switched off. It lives with the editor, not the program: an editor
    // opening on a system without cooling remembers the system's own stored
    // temperature at once, so switching cooling on gives back what the
    // project holds rather than another system's last value.
    double memory() const { return memory_; }
    void SetMemory(double m) { memory_ = m; }

private:
    double memory_ = 0;
    std::string chillerFactor_;
};

// The leakage of a naturally ventilated building: air changes n(T) at
// outdoor temperature T (20 °C indoors) from those at equal temperatures
// (l0) and at 20 K colder outdoors (l20).
struct LeakageCurve {
    double ymin = 0, ymax = 0;
    std::vector<double> n;  // T = -25..25
    bool drawn() const { return ymax - ymin > 0; }
};
double LeakageAirChange(double l0, double l20, double outdoor);
LeakageCurve LeakageCurveOf(double l0, double l20);
// "(= 0.42 l/s,m²)": the specific flow of n air changes.
std::string LeakageFlowText(const std::string& typed, double volume, double area);

}  // namespace kd7
