/*
 * Works on a pressure test as editable texts and turns it into leakage rates for the building.
 * Presets or remembered values fill the boxes, PartClick sums the ticked envelope areas, and Calc
 * parses the boxes through Input and fills the result rows. Store checks the boxes and the last
 * result before it writes the building and ends in Remember, which saves the inputs alone. Setting
 * a public box does not refresh the results: Calc or PartClick has to run before Store.
 */
#include "model/ventilation/gui/calculators/PressureTestDialog.h"

#include "base/FormatPattern.h"
#include "editors/StoredBounds.h"
#include "platform/UserDialogs.h"

#include <charconv>
#include <cmath>

namespace kd7 {

// Spaces are dropped anywhere and commas become points, so "1 234,5" reads as 1234.5, while
// "1,234.5" ends up with two points and is refused.
std::optional<double> PressureTestNumber(const std::string& text) {
    std::string t;
    for (char c : text)
        if (c != ' ') t += c == ',' ? '.' : c;
    if (t.empty()) return 0.0;
    // from_chars takes no leading plus sign.
    if (t.front() == '+') t.erase(0, 1);
    double v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    // The whole text must be consumed, so "12x" fails; from_chars also accepts "inf" and "nan",
    // which isfinite keeps out.
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

namespace {
constexpr std::int16_t kTrue = -1;
}  // namespace

PressureTestDialog::PressureTestDialog(const BuildingInput& b, const VentilationState& v, Services s)
    : s_(std::move(s)) {
    for (int i = 0; i <= 3; ++i) partArea_[static_cast<std::size_t>(i)] = b.Bv_Wall(i, 0);
    partArea_[4] = b.Bv_Roof(0);
    partArea_[5] = b.Bv_Base(0);
    AverageWindValue = "";
    Hojd = "10";
    Temp = "20";
    Startvalue = s_.swedish ? 1 : 0;
    // Runs before the remembered inputs are read, since it sets flow, pressure, parts and
    // location, which they then replace.
    StartvalueClick(Startvalue);
    // Storeys times the mean storey height.
    if (b.Bv_Totalyta > 0) Hojd = F(b.Bv_VOLYM * b.Bv_Floor(3) / b.Bv_Totalyta, "0.0");
    if (v.Ll_WindPartCount != 0) {
        auto g = [&](int i) { return GeneralText(v.Bv_WindValue(i), s_.decimalSign); };
        FloorArea = g(0), BuildinVolume = g(1), Flow = g(2);
        // A stored unit outside 0..3 is dropped and the preset's unit 0 stays.
        const int sort = static_cast<int>(v.Bv_WindValue(3));
        if (sort >= 0 && sort <= 3) MyFlowSort = sort;
        PressureMeasurment = g(4), AverageWindValue = g(5), Surroundingarea = g(6), Hojd = g(7), Temp = g(8);
        // Clears the preset location so that inputs remembered without one stay without; with
        // several flags set the first wins.
        AverageWind.reset();
        for (int i = 0; i <= 3; ++i)
            if (v.Bl_WindFlag(i) != 0 && !AverageWind) AverageWind = i;
        for (int i = 0; i <= 5; ++i) Part[static_cast<std::size_t>(i)] = v.Bl_WindFlag(4 + i) != 0;
    }
    // The building's present volume and floor area replace the remembered ones.
    BuildinVolume = GeneralText(b.Bv_VOLYM, s_.decimalSign);
    FloorArea = GeneralText(b.Bv_Totalyta, s_.decimalSign);
    // No figure until one is calculated: never a 0 that reads as a rate.
    ResultatText.fill("–");
    // Replaces the remembered envelope area with the sum of the ticked parts and fills the
    // results.
    PartClick();
}

std::string PressureTestDialog::T(int n) const { return s_.text ? s_.text(n) : std::string(); }
std::string PressureTestDialog::T(int n, const char* builtIn) const { return TextOrDefault(s_.text, n, builtIn); }
std::string PressureTestDialog::F(double v, const char* pattern) const { return FormatPattern(v, pattern, s_.decimalSign); }

std::vector<std::string> PressureTestDialog::StartvalueItems() const {
    std::vector<std::string> items{"Egna data"};
    if (s_.swedish) items.push_back(T(7510) + " 9:476");
    return items;
}

// The position in this list is the value of MyFlowSort; 1 and 3 are the m³/h entries that Calc
// tests for.
std::vector<std::string> PressureTestDialog::FlowSortItems() const {
    const std::string ls = T(17003, "l/s och m²"), m3h = T(17004, "m³/h och m²");
    return {ls + " " + T(7511), m3h + " " + T(7511), "l/s " + T(4349), "m³/h " + T(4349)};
}

std::string PressureTestDialog::PartAreaText(int i) const {
    if (i < 0 || i > 5 || !Part[static_cast<std::size_t>(i)]) return {};
    return F(partArea_[static_cast<std::size_t>(i)], "0.0");
}

// Does not recalculate: the envelope sum and the results stay as they were until PartClick runs,
// as it does at the end of the constructor.
void PressureTestDialog::StartvalueClick(int item) {
    Startvalue = item;
    MyFlowSort = 0;
    if (item == 0 || item == 1) {
        Flow = F(0.6, "0.0");
        PressureMeasurment = "50";
        PartsEnabled = item == 0;
        // Item 1 locks the parts, so all six are ticked for it.
        if (item == 1) Part.fill(true);
        // A location the user has not chosen yet: the sheltered one.
        if (!AverageWind) AverageWind = static_cast<int>(WindLocation::Normal);
    } else {
        Flow = "0";
        PressureMeasurment = "0";
    }
}

void PressureTestDialog::PartClick() {
    double sum = 0;
    for (int i = 0; i <= 5; ++i)
        if (Part[static_cast<std::size_t>(i)]) sum += partArea_[static_cast<std::size_t>(i)];
    // Calc reads the area back from this text, so the calculation uses the figure with one
    // decimal.
    Surroundingarea = F(sum, "0.0");
    Calc();
}

std::optional<PressureTestInput> PressureTestDialog::Input() const {
    PressureTestInput in;
    const std::pair<const std::string*, double*> boxes[] = {
        {&Flow, &in.flow},           {&PressureMeasurment, &in.testPressure}, {&AverageWindValue, &in.ownWindPressure},
        {&Surroundingarea, &in.envelopeArea}, {&FloorArea, &in.floorArea},   {&BuildinVolume, &in.volume},
        {&Hojd, &in.height},         {&Temp, &in.tempDiff}};
    for (auto [text, value] : boxes) {
        const auto n = PressureTestNumber(*text);
        if (!n) return std::nullopt;
        *value = *n;
    }
    in.unit = static_cast<LeakFlowUnit>(MyFlowSort);
    // Without a choice the location keeps the default of PressureTestInput.
    if (AverageWind) in.location = static_cast<WindLocation>(*AverageWind);
    return in;
}

// Covers the same eight boxes as Input, so whenever Input fails there is a text to name.
std::optional<std::string> PressureTestDialog::RefusedBox() const {
    for (const std::string* t : {&Flow, &PressureMeasurment, &AverageWindValue, &Surroundingarea, &FloorArea,
                                 &BuildinVolume, &Hojd, &Temp})
        if (!PressureTestNumber(*t)) return *t;
    return std::nullopt;
}

void PressureTestDialog::NoResult() {
    hasResult_ = false;
    // Both columns: an earlier result stays no longer beside inputs it does not belong to.
    ResultatText.fill("–");
}

void PressureTestDialog::Calc() {
    Result[0] = T(7525);
    Result[7] = T(17002, "Omsättningar per timma beroende på vindtryck och termiskeffekt.");
    // The rows say what they hold with or without a figure in them.
    const bool m3h = MyFlowSort == 1 || MyFlowSort == 3;
    const std::string flow = " " + T(7526);
    if (!m3h) {
        const std::string per = T(17003, "l/s och m²");
        Result[1] = flow + " [" + per + " " + T(7511) + "]";
        Result[2] = flow + " [" + per + " " + T(7513) + "]";
        Result[3] = flow + " [l/s " + T(4349) + "]";
    } else {
        const std::string per = T(17004, "m³/h och m²");
        Result[1] = flow + " [" + per + " " + T(7511) + "]";
        Result[2] = flow + " [" + per + " " + T(7513) + "]";
        Result[3] = flow + " [m³/h " + T(4349) + "]";
    }
    const auto in = Input();
    const auto r = in ? WindCalculation(*in) : std::nullopt;
    // Without an envelope (no part ticked) the leakage per envelope area
    // belongs to no building: no result rather than a rate beside 0 m².
    if (!r || !(in->envelopeArea > 0)) return NoResult();
    hasResult_ = true;
    auto& t = ResultatText;
    // Rows i and 7 - i hold the same quantity, wind alone and with stack effect: total[0] goes to
    // row 3 and total[1] to row 4.
    t[0] = F(r->airChanges[0]), t[7] = F(r->airChanges[1]);
    t[1] = F(r->perEnvelope[0]), t[6] = F(r->perEnvelope[1]);
    t[2] = F(r->perFloor[0]), t[5] = F(r->perFloor[1]);
    t[3] = F(r->total[0]), t[4] = F(r->total[1]);
}

bool PressureTestDialog::Remember(VentilationState& v) const {
    const auto in = Input();
    if (!in) return false;
    v.Ll_WindPartCount = kTrue;
    // The order is the storage layout: the constructor reads the same indices back, such as 3 for
    // the unit and 8 for the temperature difference.
    const double values[9] = {in->floorArea, in->volume,       in->flow,    static_cast<double>(MyFlowSort),
                              in->testPressure, in->ownWindPressure, in->envelopeArea, in->height, in->tempDiff};
    for (int i = 0; i <= 8; ++i) v.Bv_WindValue(i) = static_cast<float>(values[i]);
    // At most one of flags 0..3 is set, none without a chosen location; flags 4..9 hold the six
    // parts.
    for (int i = 0; i <= 3; ++i) v.Bl_WindFlag(i) = AverageWind && *AverageWind == i ? kTrue : std::int16_t{0};
    for (int i = 0; i <= 5; ++i) v.Bl_WindFlag(4 + i) = Part[static_cast<std::size_t>(i)] ? 1 : 0;
    return true;
}

bool PressureTestDialog::Store(BuildingInput& b, VentilationState& v) const {
    if (const auto bad = RefusedBox()) {
        if (s_.ui)
            s_.ui->message("\"" + *bad + "\" " + T(17005, "är inget tal."), T(17006, "Vind"), MessageIcon::Warning);
        return false;
    }
    // Without a result (no envelope area) there is no rate to put into the
    // building: its leakage stays as it is, never made 0 air changes.
    if (!hasResult_) {
        if (s_.ui)
            s_.ui->message(T(20958, "Provtryckningen ger inget läckage att lägga in i byggnaden: kryssa för de delar "
                                    "av klimatskärmen som provtryckningen gäller (en omslutande area större än 0) och "
                                    "välj platsens vindtryck. Byggnadens läckage är oförändrat."),
                           T(17006, "Vind"), MessageIcon::Warning);
        return false;
    }
    // The rates as shown (two decimals).
    const float leaking = static_cast<float>(PressureTestNumber(ResultatText[0]).value_or(0));
    // Both rates are read back from the result texts, so a rate of 0.4567 shown as 0.46 is stored
    // as 0.46.
    const float leaking2 = static_cast<float>(PressureTestNumber(ResultatText[7]).value_or(0));
    // A rate the project reader would refuse (a measured flow no envelope
    // lets through) stays out of the building, told by its row.
    const StoredBounds bounds{s_.text, s_.ui, s_.decimalSign, T(17006, "Vind")};
    // Checked before the first assignment, so a refused rate leaves all three building fields
    // unchanged.
    if (!bounds.within("building.Bv_Leaking", Result[0], leaking)) return false;
    b.Bv_Leaking = leaking;
    b.Bv_Leaking2 = leaking2;
    b.Bv_Leakfakt = LeakFactorOf(leaking, leaking2);
    // RefusedBox has already passed, so Input succeeds again here and the inputs are written.
    return Remember(v);
}

}  // namespace kd7
