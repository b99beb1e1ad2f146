/*
 * Keeps the box texts and the numeric copy m_ of the return-air object in step. An input call
 * stores what was entered, adjusts the other flow where the two depend on each other, and ends in
 * Refresh. Refresh derives the outdoor flow, supply temperature, efficiency, leakage and line
 * widths in one pass, and the getters return what it left. CalcEff is handed this object as its
 * view, so labels and the exchanger 3 flag can be set from inside that call.
 */
#include "model/ventilation/gui/airing/ReturnAirDialog.h"
#include "editors/FieldText.h"

#include "base/FormatPattern.h"
#include "base/NumericInput.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kd7 {

namespace {

// Empty or unreadable texts count as 0, as everywhere in this window.
float Num(std::string t) {
    // Both decimal signs are read: "12,5" and "12.5" give 12.5.
    std::replace(t.begin(), t.end(), ',', '.');
    const auto v = Global::ValOfNumericChars(t);
    if (const double* d = std::get_if<double>(&v)) return static_cast<float>(*d);
    return 0;
}

}  // namespace

// The fewest digits that read back as the stored value.
std::string ReturnAirDialog::Short(double v) const { return FieldText(v, sign_); }

ReturnAirDialog::ReturnAirDialog(const RetAir_Class& stored, char decimalSign)
    : m_(stored), sign_(decimalSign ? decimalSign : '.') {
    ExtFlow = Short(m_.ExtFlow);
    ExtTemp = Short(m_.ExtTemp);
    ReFlow = Short(m_.ReFlow);
    InletFlow = Short(m_.InletFlow);
    InletTemp = Short(m_.InletTemp);
    SupFlow = Short(m_.SupFlow);
    SupTemp = Short(m_.SupTemp);
    // Exchangers the object already has open ticked, with their efficiency.
    if (m_.Efficency2 != 0) Use2 = true, Eff2 = Short(m_.Efficency2);
    if (m_.Efficency3 != 0) Use3 = true, Eff3 = Short(m_.Efficency3);
    // Comes after the texts and ticks are set: it reads SupFlow and ReFlow as texts and zeroes the
    // efficiency of an unticked exchanger.
    Refresh();
}

void ReturnAirDialog::TypedReturnFlow(const std::string& t) {
    ReFlow = t;
    // With an exhaust of 100, a typed return flow of 120 sets both to 120; a typed 80 leaves the
    // exhaust alone.
    if (Num(t) > Num(ExtFlow)) ExtFlow = t, m_.ExtFlow = Num(t);
    m_.ReFlow = Num(t);
    Refresh();
}

void ReturnAirDialog::TypedExhaustFlow(const std::string& t) {
    ExtFlow = t;
    // The opposite direction: an exhaust typed below the return flow pulls the return flow down to
    // it.
    if (Num(ReFlow) > Num(t)) ReFlow = t, m_.ReFlow = Num(t);
    m_.ExtFlow = Num(t);
    Refresh();
}

void ReturnAirDialog::TypedSupplyFlow(const std::string& t) {
    SupFlow = t;
    m_.SupFlow = Num(t);
    Refresh();
}

void ReturnAirDialog::TypedExhaustTemp(const std::string& t) {
    ExtTemp = t;
    m_.ExtTemp = Num(t);
    Refresh();
}

void ReturnAirDialog::TypedOutdoorTemp(const std::string& t) {
    InletTemp = t;
    m_.InletTemp = Num(t);
    Refresh();
}

void ReturnAirDialog::SetExchanger2(bool on, const std::string& efficiency) {
    Use2 = on, Eff2 = efficiency;
    // When off, the text stays in Eff2 while Refresh zeroes the number.
    if (on) m_.Efficency2 = Num(efficiency);
    Refresh();
}

void ReturnAirDialog::SetExchanger3(bool on, const std::string& efficiency) {
    Use3 = on, Eff3 = efficiency;
    if (on) m_.Efficency3 = Num(efficiency);
    Refresh();
}

void ReturnAirDialog::SetFlowSort(int sort) {
    m_.Flowsort = static_cast<std::int16_t>(std::clamp(sort, 0, 3));
    Refresh();
}

void ReturnAirDialog::SetText(std::string_view control, const std::string& text) {
    labels_[std::string(control)] = text;
}

std::string ReturnAirDialog::label(const std::string& name) const {
    const auto it = labels_.find(name);
    return it == labels_.end() ? std::string() : it->second;
}

int ReturnAirDialog::LineWidth(double flow, double reference) {
    flow = std::fabs(flow);
    if (flow < 0.01) return 0;
    // With reference 50, a flow of 50 gives 20, 100 gives 40, and 10 gives 4, which is raised to
    // 5.
    return static_cast<int>(std::clamp(flow * 20 / reference, 5.0, 40.0));
}

std::string ReturnAirDialog::ResultText(const Texts& text) const {
    std::string line =
        TextOrDefault(text, 17009, "Detta motsvarar en total effektivitet på %1% på en värmeväxlare.");
    // Replaces just the first "%1"; the percent sign after it stays, so 75 reads "75%".
    if (const auto at = line.find("%1"); at != std::string::npos) line.replace(at, 2, Short(eff_));
    return line;
}

void ReturnAirDialog::Refresh() {
    if (!Use2) m_.Efficency2 = 0;
    if (!Use3) m_.Efficency3 = 0;
    // The outdoor air makes up the supply air that is not returned.
    m_.InletFlow = Num(SupFlow) - Num(ReFlow);
    // Negative when more is returned than supplied: 80 - 100 gives -20, and the outdoor line gets
    // the reverse arrow.
    InletFlow = Short(m_.InletFlow);
    SupTemp = FormatPattern(m_.TempAfterRecuric(m_.InletTemp, m_.ExtTemp), "0.0", sign_);
    hx3Shown_ = Use3;
    // Cleared before CalcEff so that no label from an earlier calculation survives.
    labels_.clear();
    eff_ = m_.CalcEff(this);
    // A supply temperature reported during CalcEff replaces the one formatted above.
    if (const std::string s = label("SupTemp_Text"); !s.empty()) SupTemp = s;

    const double d = static_cast<double>(m_.SupFlow) - m_.ExtFlow;
    leakVisible_ = std::fabs(d) > 0.1;
    leakPositive_ = d > 0;
    leakText_ = leakVisible_ ? FormatPattern(std::fabs(d), "0.00", sign_) : std::string();

    // The smallest flow above 0.01 becomes the reference and is drawn 20 wide; 9999 stays when
    // there is none. The return flow is not among the candidates.
    ref_ = 9999;
    for (float f : {m_.ExtFlow, m_.SupFlow, m_.InletFlow, m_.ExtFlowLeft})
        if (std::fabs(f) > 0.01f) ref_ = std::min(ref_, static_cast<double>(std::fabs(f)));
    // The order must follow the Line enum, since line() indexes by it.
    const float flows[kLines] = {m_.ExtFlow, m_.ExtFlowLeft, m_.ReFlow, m_.InletFlow, m_.SupFlow};
    for (int l = 0; l < kLines; ++l) {
        LineView& v = lines_[l];
        const double f = flows[l];
        const bool shown = std::fabs(f) > 0.01;
        v.positive = shown && f > 0;
        v.negative = shown && f < 0;
        v.width = LineWidth(f, ref_);
        v.visible = v.width > 0;
    }
}

}  // namespace kd7
