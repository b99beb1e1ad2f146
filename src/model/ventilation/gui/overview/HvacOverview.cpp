/*
 * Reads typed box texts into numbers, moves them through working copies of the settings and works
 * out duct temperature rises. HvacOverview keeps the working copy, and HvacAirFlow holds a
 * reference to that overview, so the overview must outlive it. Values confirmed in the air-flow
 * part reach the editing model only when the overview's Ok runs afterwards. Both Ok methods parse
 * their boxes before the first store, so a refused box leaves the settings as they were.
 * HvacLosses stands apart: it reads the ventilation state and the building and writes only its own
 * display strings.
 */
#include "model/ventilation/gui/overview/HvacOverview.h"

#include "base/FormatPattern.h"
#include "base/NumericHelpers.h"
#include "base/NumericInput.h"
#include "model/ventilation/AirFlowUnits.h"
#include "platform/UserDialogs.h"
#include "simulation/driver/FlowTextHelpers.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

namespace {

// An empty box is the valid number 0, while a lone sign or point is no number; the Ok methods rely
// on that difference to refuse a box. Both "2,5" and "2.5" are read alike.
std::optional<double> Number(const std::string& t) {
    std::string s = t;
    std::replace(s.begin(), s.end(), ',', '.');
    // For a box of spaces only the search gives npos, which makes erase clear the whole string, so
    // it counts as empty and reads as 0.
    s.erase(0, s.find_first_not_of(' '));
    while (!s.empty() && s.back() == ' ') s.pop_back();
    if (s.empty()) return 0.0;
    if (s == "-" || s == "+" || s == ".") return std::nullopt;
    const auto v = Global::ValOfNumericChars(s);
    if (const double* d = std::get_if<double>(&v)) return *d;
    return std::nullopt;
}

// A box read as the dialogs read numbers: "," or ".", 0 for no number.
double Num(const std::string& t) { return Number(t).value_or(0.0); }

std::string Text(float v, char sign) { return GeneralText(v, sign); }

// The fallback is used when there is no text service, when the text is empty, and when it begins
// with '<'.
std::string LookUp(const ClimateSystemPresenter& m, int n, const char* fallback) {
    const auto& t = m.services().text;
    std::string s = t ? t(n) : std::string();
    return s.empty() || s.front() == '<' ? std::string(fallback) : s;
}

// The result is a constant false, so an Ok method can show the message and refuse in one return
// statement. Without a user interface the box is still refused, just silently.
bool NotANumber(const ClimateSystemPresenter& m, const std::string& box) {
    if (auto* ui = m.services().ui)
        ui->message(LookUp(m, 8700, "Värdet är inte ett tal: ") + "\"" + box + "\"", "HVAC", MessageIcon::Warning);
    return false;
}

}  // namespace

// Any u but 2 means user day 1. The member order matters: u_ is declared before code_, which reads
// it.
HvacOverview::HvacOverview(ClimateSystemPresenter& model, int u)
    : model_(model), u_(u == 2 ? 2 : 1), code_(model.draft().Bv_Systemval(u_)) {
    // Both user days are copied, not just the shown one, because Ok writes both back. Index 0 of
    // form_ is left unused so that the user day is the index. The copying must come before
    // settings() is read for the times.
    for (int d = 1; d <= 2; ++d) form_[d].CopyOf(model_.draft().HvacPerUserDay(d));
    const KD7_2012_HVAC& s = settings();
    times = {std::to_string(s.StartTimeHour1), std::to_string(s.StartTimeMinute1), std::to_string(s.StartTimeHour2),
             std::to_string(s.StartTimeMinute2)};
}

bool HvacOverview::fanTypeEnabled(int k) const {
    if (k == 1) return code_ != 2;
    if (k == 2) return code_ == 2;
    return k == 0;
}

std::string HvacOverview::SystemName() const {
    switch (code_) {
        case 1: return LookUp(model_, 3385, "CAV System");
        case 2: return LookUp(model_, 3386, "VAV System");
        case 3: return LookUp(model_, 2460, "System med vattenburen kyla");
        case 4: return LookUp(model_, 2436, "Frånluftssystem");
        case 5: return LookUp(model_, 3991, "Självdrag");
        default: return "SYSTEM";
    }
}

bool HvacOverview::Ok() {
    std::array<double, 4> n{};
    for (int i = 0; i < 4; ++i) {
        const auto x = Number(times[i]);
        // The limit keeps the cast to a 16-bit integer in range: 40000 is refused here with the
        // same message as a text that is no number.
        if (!x || std::fabs(*x) > 32767) return NotANumber(model_, times[i]);
        n[i] = *x;
    }
    KD7_2012_HVAC& s = settings();
    // With the default rounding mode halves go to the even neighbour: 6.5 is stored as 6, and 7.5
    // as 8.
    auto whole = [](double x) { return static_cast<std::int16_t>(std::nearbyint(x)); };
    s.StartTimeHour1 = whole(n[0]);
    s.StartTimeMinute1 = whole(n[1]);
    s.StartTimeHour2 = whole(n[2]);
    s.StartTimeMinute2 = whole(n[3]);
    for (int d = 1; d <= 2; ++d) model_.draft().HvacPerUserDay(d).CopyOf(form_[d]);
    return true;
}

// A period outside 0 to 2 is clamped. The full flow, low flow, break point and the three flow
// switches come from the day's fields for the night too; only the hygienic flow, the units and the
// night-low switch differ.
HvacAirFlow::HvacAirFlow(HvacOverview& overview, int period)
    : overview_(overview), period_(std::clamp(period, 0, 2)), code_(overview.code()) {
    const KD7_2012_HVAC& s = overview_.settings();
    maxFlow = Text(s.MaxFlow1, sign());
    minFlow = Text(s.MinFlow1, sign());
    breakPoint = Text(s.MinFlowBreakPoint1, sign());
    autoFlow = s.Auto_flow1 != 0;
    outdoorFlow = s.OutdoorTempFlow1 != 0;
    indoorFlow = s.IndoorTempFlow1 != 0;
    if (night()) {
        hygFlow = Text(s.HygFlow2, sign());
        maxSort = s.SelSortMaxFlow2;
        minSort = s.SelSortMinFlow2;
        hygSort = s.SelSortHygFlow2;
        onlyNightLow = s.OnlyNightLowFlow2 != 0;
    } else {
        hygFlow = Text(s.HygFlow1, sign());
        maxSort = s.SelSortMaxFlow1;
        minSort = s.SelSortMinFlow1;
        hygSort = s.SelSortHygFlow1;
        onlyNightLow = false;
    }
    // Must stay last: programFlow needs the unit loaded above and takes the stored flow already in
    // maxFlow as its reference.
    if (autoFlow) maxFlow = programFlow(maxSort);
}

std::string HvacAirFlow::periodCaption() const {
    const ClimateSystemPresenter& m = overview_.model();
    return period_ == 0 ? LookUp(m, 13570, "Hela dygnet") : period_ == 1 ? LookUp(m, 8447, "Dagtid") : LookUp(m, 8448, "Nattid");
}

char HvacAirFlow::sign() const {
    const char s = overview_.model().services().decimalSign;
    return s ? s : '.';
}

std::string HvacAirFlow::maxFlowCaption() const {
    return autoFlow ? LookUp(overview_.model(), 19252, "med aktuella data") : LookUp(overview_.model(), 3257, "Fullflöde ");
}

// The result depends on what maxFlow holds at the moment of the call, so callers assign it to
// maxFlow only after it returns.
std::string HvacAirFlow::programFlow(int sort) const {
    ClimateSystemPresenter& m = overview_.model();
    const int u = overview_.userDay();
    const double q = m.NeededFlow(u);
    float area = static_cast<float>(m.areaForFlows());
    float volume = static_cast<float>(m.volumeForFlows());
    // The per-cent unit refers to the number in the box; an empty box stands
    // for 1, as the conversion's placeholder gives.
    float reference = Num(maxFlow) != 0 ? static_cast<float>(Num(maxFlow)) : -99.0f;
    const std::string shown = AirFlowToPerArea(sort, q, area, volume, reference, m.building());
    // The converted text is read back to a number to be rounded, then written in the program's
    // sign: 0.3472 becomes 0.35.
    return GeneralText(Global::RoundSignificant(Num(shown), 2), sign());
}

void HvacAirFlow::SetAutoFlow(bool on) {
    autoFlow = on;
    if (on) {
        maxFlow = programFlow(maxSort);
        return;
    }
    // Switching off reads the overview's working copy, so a figure typed before automatic flow was
    // switched on does not return unless Ok stored it.
    const KD7_2012_HVAC& s = overview_.settings();
    maxFlow = Text(night() ? s.MaxFlow2 : s.MaxFlow1, sign());
}

// Only the automatic flow follows the new unit. A typed figure stays as it is and is from then on
// taken in the new unit.
void HvacAirFlow::SetMaxSort(int sort) {
    maxSort = std::clamp(sort, 0, kAirFlowUnitCount - 1);
    if (autoFlow) maxFlow = programFlow(maxSort);
}

int HvacAirFlow::HelpText(int index) const {
    switch (index) {
        case 6: return 3292;
        case 7: return 3293;
        case 8: return 3294;
        case 9: return code_ == 2 ? 3295 : 3296;
        case 12: return 3299;
        case 42:
        case 43: return 302;
        default: return 0;
    }
}

bool HvacAirFlow::Ok() {
    ClimateSystemPresenter& m = overview_.model();
    KD7_2012_HVAC& s = overview_.settings();
    if (night()) {
        // Only the night's own values can change in the night part.
        const auto hyg = Number(hygFlow);
        if (!hyg) return NotANumber(m, hygFlow);
        s.HygFlow2 = static_cast<float>(*hyg);
        s.SelSortHygFlow2 = static_cast<std::int16_t>(hygSort);
        s.OnlyNightLowFlow2 = onlyNightLow ? 1 : 0;
        return true;
    }
    // Pointers are kept so that a refused box can be quoted in the message. The order here must
    // match the indexes of n used in the stores below. The four boxes are read whether or not
    // their group is shown.
    std::array<const std::string*, 4> boxes{&maxFlow, &minFlow, &breakPoint, &hygFlow};
    std::array<double, 4> n{};
    for (int i = 0; i < 4; ++i) {
        const auto x = Number(*boxes[i]);
        if (!x) return NotANumber(m, *boxes[i]);
        n[i] = *x;
    }
    s.MaxFlow1 = static_cast<float>(n[0]);
    s.MinFlow1 = static_cast<float>(n[1]);
    s.MinFlowBreakPoint1 = static_cast<float>(n[2]);
    s.HygFlow1 = static_cast<float>(n[3]);
    s.SelSortMaxFlow1 = static_cast<std::int16_t>(maxSort);
    s.SelSortMinFlow1 = static_cast<std::int16_t>(minSort);
    s.SelSortHygFlow1 = static_cast<std::int16_t>(hygSort);
    s.Auto_flow1 = autoFlow ? 1 : 0;
    s.OutdoorTempFlow1 = outdoorFlow ? 1 : 0;
    s.IndoorTempFlow1 = indoorFlow ? 1 : 0;
    return true;
}

// The flows are the dialog's current texts, confirmed or not, and the low one is the hygienic
// flow. The temperatures come from the settings passed in.
HvacFlowControl HvacFlowControl::Of(const HvacAirFlow& f, const KD7_2012_HVAC& s) {
    HvacFlowControl c;
    c.highFlow = f.maxFlow;
    c.lowFlow = f.hygFlow;
    c.highTemp = Text(s.ControlPoints1_1, f.sign());
    c.lowTemp = Text(s.ControlPoints1_2, f.sign());
    c.sort = f.maxSort;
    return c;
}

// The building is held by reference and read again in ComputeRow, so it must outlive this object.
HvacLosses::HvacLosses(const VentilationState& v, int u, const BuildingInput& building, char decimalSign)
    : kind_(v.Bv_Systemval(u == 2 ? 2 : 1)), building_(building), ground_(building.Bv_Base(3)), sign_(decimalSign),
      fanPower_(kFanPower) {
    // The fan power has to carry the same sign as the panel's other figures: with a comma "2.5"
    // becomes "2,5". This must precede FillLossPanel, which receives it.
    std::replace(fanPower_.begin(), fanPower_.end(), '.', sign_);
    fields = FillLossPanel(v, u == 2 ? 2 : 1, fanPower_, sign_);
    // -99 stands for no lowest temperature before the exchanger.
    const float low = v.Bv_MinTempBeforeHX(u == 2 ? 2 : 1);
    fields.lowLimit = low <= -99.0f ? std::string("–") : GeneralText(low, sign_);
    for (int r = 0; r < kRows; ++r) ua[r] = "0";
    for (int r : {1, 4, 8, 11}) fixedTemp[r] = "0";
    // The rest follows the shares, then the chain.
    Recalc(3, "");
    Recalc(0, "");
    ComputeRows();
}

LossPanelLayout HvacLosses::layout() const { return LossPanelLayoutOf(kind_, Num(efficiency)); }

void HvacLosses::Recalc(int index, const std::string& editing) {
    RecalcLossPanel(fields, index, editing, kind_, kStartTemp, fanPower_);
}

HvacLosses::Surround HvacLosses::SurroundOf(int row) {
    switch (row) {
        case 0: case 3: case 7: case 10: return kGround;
        case 2: case 6: case 9: return kOutdoor;
        case 5: return kRoom;
        default: return kFixed;
    }
}

// Switching on again does not bring the cleared rows back; they have to be ticked anew.
void HvacLosses::SetHeatLosses(bool on) {
    heatLosses = on;
    if (!on) rowOn.fill(false);
}

// The rise is computed whether or not the row is ticked; rowOn and heatLosses play no part here.
void HvacLosses::ComputeRow(int row) {
    if (row < 0 || row >= kRows) return;
    AirFlowBasis basis;
    basis.area = building_.Bv_Totalyta;
    basis.volume = building_.Bv_VOLYM;
    // The typed flow into l/s m² with the dialog's own cfm factor (60 × 0.0353083).
    const double q = AirFlowFromUnit(flowSort, Num(flow), basis, kAirFlowWindowFactors);
    // The flow is per square metre, so multiplying by the total area gives the heat capacity flow
    // of the whole system.
    const double c = q * kLossPanelAirHeat / 1000 * building_.Bv_Totalyta;  // W/°C
    const double u = Num(ua[row]);
    const double td = Num(ductTemp[SectionOf(row)]);
    double ts = 0;
    switch (SurroundOf(row)) {
        case kGround: ts = ground_; break;
        case kOutdoor: ts = Num(outdoor); break;
        // The room is a constant 22 °C; changing the box ductTemp[3], which also starts at 22,
        // does not affect it.
        case kRoom: ts = 22; break;
        case kFixed: ts = Num(fixedTemp[row]); break;
    }
    // No flow and no transmission: the duct's air keeps its temperature.
    const double mix = std::fabs(c + u) > 0 ? (c * td + u * ts) / (c + u) : td;
    // The mix weighs duct and surroundings by c and u. With c = 30, u = 10, a duct at 16 and
    // surroundings at -20 it is (480 - 200) / 40 = 7, a rise of -9; a negative figure means the
    // air is cooled.
    rise[row] = FormatPattern(mix - td, "0.00", sign_);
}

void HvacLosses::ComputeRows() {
    for (int r = 0; r < kRows; ++r) ComputeRow(r);
}

}  // namespace kd7
