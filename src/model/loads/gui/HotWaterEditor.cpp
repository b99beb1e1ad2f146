/*
 * Turns editable texts into a hot-water design flow, power, yearly energy and accumulator size,
 * and stores them in the project. The constructor loads the stored values into parameter texts and
 * rows, and the setters change those texts. Recompute then walks the rows from area to energy,
 * each step using the values of earlier rows: a manual row feeds in its typed number, an automatic
 * row has its text rewritten. Power and energy are held per m² or for the whole building, as
 * whole_ says. The wizard runs its own chain and hands over a manual energy. Commit recomputes,
 * converts back to per m², writes the project and then starts the calculation.
 */
#include "model/loads/gui/HotWaterEditor.h"
#include "editors/FieldText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kd7 {

namespace {

std::string FixedPoint(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s == "-0" || s.rfind("-0.", 0) == 0) {
        // A tiny negative number rounds to a plain 0.
        bool zero = s.find_first_not_of("-0.") == std::string::npos;
        // Only the leading minus goes; the decimals stay so that the text keeps its width.
        if (zero) s.erase(0, 1);
    }
    return s;
}


// Under the default rounding mode a tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfEven(double v) { return std::nearbyint(v); }

// About 41.667, the day's percentage when the use per hour is the same day and night.
constexpr double kEvenDayShare = 10.0 / 0.24;  // 10 of 24 hours, %

}  // namespace

std::string HotWaterEditor::Fixed(double v, int decimals) const {
    std::string s = FixedPoint(v, decimals);
    std::replace(s.begin(), s.end(), '.', sign());
    return s;
}

// Unlike Fixed, this takes no number of decimals; FieldText decides how the value is written.
std::string HotWaterEditor::Plain(double v) const { return FieldText(v, sign()); }

// Methods 1 to 4 have their own rows and the default serves method 0. Method 5 has no fixed
// values: ApplyMethodValues takes those from the project before it would get here.
HotWaterFlowParameters HotWaterMethodParameters(int method) {
    switch (method) {
    case 1: return {0.15, 0.2, 3.1, 0.015};
    case 2: return {0.08, 0.25, 3.1, 0.015};
    case 3: return {0.07, 0.3, 3.1, 0.015};
    case 4: return {0.15, 0.27, 3.1, 0.015};
    default: return {0.2, 0.2, 3.1, 0.015};
    }
}

// The parameter texts come first, since the method may replace four of them, and Recompute comes
// last, when every row and option it reads is in place.
HotWaterEditor::HotWaterEditor(LoadState& project, float totalArea, Services services)
    : project_(project), area_(totalArea), svc_(std::move(services)) {
    const QVV_Class& q = project.QVV;
    params[AreaPerUnit] = Plain(q.AreaPerApartment);
    params[ColdTemp] = Plain(q.ColdWaterTemp);
    params[HotTemp] = Plain(q.HotWaterTemp);
    params[qm] = Plain(q.FlowPerApartment);
    params[Qm] = Plain(q.MaxFlowPerApartment);
    params[FactorA] = Plain(q.FactorA);
    params[FactorFi] = Plain(q.FactorFi);
    params[RhoCp] = Plain(q.RhoCp);

    // Water per flat in the whole part, the hot share in the fraction.
    if (q.AuxValue == 0) {
        // A stored 0 means that nothing was saved yet, so the wizard starts from these defaults.
        waterPerUnit = 100;
        hotWaterShare = 0.45;
    } else {
        // One number carries both values: 100.45 is split into 100 per unit and a share of 0.45.
        // Commit packs them the same way.
        waterPerUnit = static_cast<int>(std::trunc(q.AuxValue));
        hotWaterShare = double(q.AuxValue) - waterPerUnit;
    }
    whole_ = q.SizingFlag != 0;

    const int code = q.SizingMethod2;
    // A negative code counts as its magnitude and -99 as 0, then the result is held to 0..5: -3
    // gives 3 and 9 gives 5.
    method_ = std::clamp(code == -99 ? 0 : (code < 0 ? -code : code), 0, 5);
    type_ = static_cast<HotWaterBuildingType>(std::clamp<int>(q.BuildingKind, 0, 2));
    // Offices and other buildings always use the first method, dwellings
    // one of the others (a dwelling stored with the first takes the
    // second, as the method list moves it there). The fixed methods' own
    // parameters are shown, not the values stored beside them, so that the
    // chain shown is the method's: a default dwelling stored with its
    // method's 0.2 l/s per flat but 0.01 beside it showed 5.96 W/m² of
    // design power instead of 109.
    if (type_ != HotWaterBuildingType::Dwelling) method_ = 0;
    else if (method_ == 0) method_ = 1;
    // Remembers the dwelling method, so that a change to another building type and back can
    // restore it.
    dimChoice_ = type_ == HotWaterBuildingType::Dwelling ? method_ : 1;
    // Method 5 keeps the stored parameters loaded above.
    if (method_ != 5) ApplyMethodValues();

    // The stored text is loaded for automatic rows too; the Recompute at the end replaces it
    // there.
    auto load = [&](HotWaterRow r, bool automatic, double v) {
        row(r).automatic = automatic;
        row(r).text = Plain(v);
    };
    load(HotWaterRow::Area, q.AreaAuto != 0, q.Area);
    load(HotWaterRow::Units, q.ApartmentsAuto != 0, q.Apartments);
    load(HotWaterRow::NormFlowPerUnit, q.NormFlowPerTapAuto != 0, q.NormFlowPerTap);
    load(HotWaterRow::NormFlow, q.NormFlowAuto != 0, q.NormFlow);
    load(HotWaterRow::ProbableFlow, q.ProbableFlowAuto != 0, q.ProbableFlow);
    // The project stores power and energy per m². For the whole building 25 kWh/m² over 2000 m²
    // becomes 50 MWh, and W/m² becomes kW in the same way.
    const double toWhole = whole_ ? double(area_) / 1000.0 : 1.0;
    row(HotWaterRow::Power) = {q.DesignPowerAuto != 0, Fixed(q.Eff(0) * toWhole, 2)};
    row(HotWaterRow::Energy) = {q.EnergyAuto != 0, Fixed(q.Ene(0) * toWhole, 2)};
    // Kept so that Commit can tell an untouched manual row from an edited one. It has to be taken
    // before the user can change a text or the unit.
    opened_ = {row(HotWaterRow::Power).text, row(HotWaterRow::Energy).text, whole_};

    dayShare = Plain(q.DayShare);
    nightShare = Fixed(100.0 - number(dayShare), 2);
    const double d = number(dayShare);
    // The tolerance accepts a share stored in rounded form, such as 41.67 or 41.7.
    same = std::abs(d - kEvenDayShare) < 0.1;

    split = project.Bl_HotWaterCirc != 0;
    lossPart = Plain(project.Bv_HotWaterCirc1);
    hotPart = Plain(project.Bv_HotWaterCirc2);
    // With the split on, the energy is the sum of two typed parts, so it can't be computed
    // automatically.
    if (split) row(HotWaterRow::Energy).automatic = false;
    heatBalance = Plain(project.HotWaterModel.HeatToBuildingShare);
    realYear = project.Bl_HotWaterRealYear != 0;
    Recompute();
}

// An empty box and the no-value mark count as 0. Without a number service a comma is read as the
// decimal sign, and text that doesn't start with a number gives 0.
double HotWaterEditor::number(const std::string& text) const {
    if (text.empty() || text == kNoValue) return 0;
    if (svc_.number) return svc_.number(text);
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    return std::strtod(t.c_str(), nullptr);
}

// A row switched to manual keeps its last computed text as its starting value. While the split is
// on, the energy row stays manual whatever is asked.
void HotWaterEditor::SetAutomatic(HotWaterRow r, bool automatic) {
    if (r == HotWaterRow::Energy && split) automatic = false;
    row(r).automatic = automatic;
    Recompute();
}

void HotWaterEditor::SetText(HotWaterRow r, const std::string& text) {
    row(r).text = text;
    Recompute();
}

// The order of the rows matters: units need the area, the norm flow needs units and flow per unit,
// the probable flow needs the norm flow, and power needs the probable flow.
void HotWaterEditor::Recompute() {
    const double yta = number(params[AreaPerUnit]);
    const double dT = number(params[HotTemp]) - number(params[ColdTemp]);
    const double qmv = number(params[qm]);
    const double Qmv = number(params[Qm]);
    const double Fi = number(params[FactorFi]);
    const double a = number(params[FactorA]);
    const double racp = number(params[RhoCp]);

    // Settles one row and its number in values_. Negative `decimals` selects the Plain format.
    // `shownValue` makes later steps use the rounded number on screen instead of the exact one.
    auto set = [&](HotWaterRow r, std::optional<double> computed, int decimals, bool shownValue) {
        Row& x = row(r);
        double& v = values_[static_cast<std::size_t>(r)];
        if (!x.automatic) {
            v = number(x.text);
            return;
        }
        // A result that can't be computed shows the no-value mark and counts as 0 further down the
        // chain.
        if (!computed || !std::isfinite(*computed)) {
            x.text = kNoValue;
            v = 0;
            return;
        }
        x.text = decimals < 0 ? Plain(*computed) : Fixed(*computed, decimals);
        v = shownValue ? number(x.text) : *computed;
    };

    set(HotWaterRow::Area, area_, -1, false);
    const double area = value(HotWaterRow::Area);
    set(HotWaterRow::Units, yta > 0 ? std::optional<double>(RoundHalfEven(area / yta)) : std::nullopt, 0, true);
    set(HotWaterRow::NormFlowPerUnit, std::max(Qmv, 0.0), 3, false);
    set(HotWaterRow::NormFlow, std::max(value(HotWaterRow::Units) * value(HotWaterRow::NormFlowPerUnit), 0.0), 1,
        false);
    {
        // Below qm the square roots take the magnitude; the result never
        // leaves 0..Q.
        const double Q = value(HotWaterRow::NormFlow);
        // With qm 0.2, Fi 0.015, a 3.1 and Q 2 the terms are 0.2 + 0.027 + 0.228, shown as 0.455.
        double v = qmv + Fi * (Q - qmv) + a * std::sqrt(std::abs(qmv * Fi)) * std::sqrt(std::abs(Q - qmv));
        // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined
        // when its bounds are reversed.
        v = std::clamp(v, 0.0, std::max(Q, 0.0));
        set(HotWaterRow::ProbableFlow, v, 3, true);
    }
    {
        // A flow of 0.455 l/s heated 50 degrees at a ρc of 4.2 needs about 95.6 kW; over 1000 m²
        // that is 95.6 W/m².
        const double P = value(HotWaterRow::ProbableFlow) * dT * racp;  // kW
        std::optional<double> shown;
        if (whole_) shown = P;
        else if (area_ > 0) shown = P / area_ * 1000.0;
        // A hot temperature below the cold one would give negative power, which is shown as 0.
        if (shown) shown = std::max(*shown, 0.0);
        set(HotWaterRow::Power, shown, 2, false);
    }
    // The reference is per m²; the whole-building view multiplies it by the area and divides by
    // 1000.
    const double e = ReferenceEnergy();
    set(HotWaterRow::Energy, whole_ ? double(area_) * e / 1000.0 : e, 2, true);
    // Both read the energy row, so they have to follow it.
    FillSplitResults();
    FillAccumulator();
}

void HotWaterEditor::FillSplitResults() {
    const double E = value(HotWaterRow::Energy);
    dayEnergy = Fixed(number(dayShare) * E / 100.0, 2);
    nightEnergy = Fixed(number(nightShare) * E / 100.0, 2);
}

// Rounds to whole tens and adds one more ten: 117.4 tens of litres become 117, then 118, and so
// 1180 litres.
int HotWaterEditor::AccumulatorLitres(double tensOfLitres) {
    return static_cast<int>((RoundHalfEven(tensOfLitres) + 1) * 10);
}

void HotWaterEditor::FillAccumulator() {
    // The day's energy per m² in both views, kWh to kJ, over ρc·ΔT: litres.
    accumulatorLitres.reset();
    const double E = value(HotWaterRow::Energy);
    const double dT = number(params[HotTemp]) - number(params[ColdTemp]);
    const double racp = number(params[RhoCp]);
    // Without a temperature difference or a heat capacity the volume would be a division by zero;
    // the result then stays empty.
    if (std::abs(dT) < 1e-9 || std::abs(racp) < 1e-12) return;
    double perM2 = E;
    if (whole_) {
        if (area_ <= 0) return;
        perM2 = E * 1000.0 / area_;
    }
    // 25 kWh/m² over 1000 m² is 68.5 kWh a day; with a ρc of 4.2 and 50 degrees that makes about
    // 1174 litres.
    const double litres = perM2 * area_ / 365.0 * 3600.0 / racp / dT;
    // This also guards the conversion to int, which is undefined for infinity or NaN.
    if (!std::isfinite(litres)) return;
    accumulatorLitres = AccumulatorLitres(litres / 10.0);
}

// Replaces the four flow parameters as texts only; the rows follow at the next Recompute. Method 5
// brings back what the project holds, not what was last typed.
void HotWaterEditor::ApplyMethodValues() {
    if (method_ == 5) {
        const QVV_Class& q = project_.QVV;
        params[qm] = Plain(q.FlowPerApartment);
        params[Qm] = Plain(q.MaxFlowPerApartment);
        params[FactorFi] = Plain(q.FactorFi);
        params[FactorA] = Plain(q.FactorA);
        return;
    }
    const HotWaterFlowParameters p = HotWaterMethodParameters(method_);
    params[qm] = Plain(p.qm);
    params[Qm] = Plain(p.Qm);
    params[FactorA] = Plain(p.a);
    params[FactorFi] = Plain(p.Fi);
}

// A method that doesn't suit the building type gives a message and falls back to one that does.
// The inner call ends at once, because 1 suits a dwelling and 0 suits the other types.
void HotWaterEditor::SelectMethod(int index) {
    index = std::clamp(index, 0, 5);
    const bool dwelling = type_ == HotWaterBuildingType::Dwelling;
    if (dwelling && index == 0) {
        svc_.ui.message(text(2818));
        SelectMethod(1);
        return;
    }
    if (!dwelling && index != 0) {
        svc_.ui.message(text(2819));
        SelectMethod(0);
        return;
    }
    method_ = index;
    if (dwelling) dimChoice_ = index;
    ApplyMethodValues();
}

// Picks the method directly, so no message appears. If the method stays the same, parameters the
// user typed are kept.
void HotWaterEditor::SetBuildingType(HotWaterBuildingType type) {
    type_ = type;
    const int m = type == HotWaterBuildingType::Dwelling ? dimChoice_ : 0;
    if (m != method_) {
        method_ = m;
        ApplyMethodValues();
    }
    Recompute();
}

// Office and Other share four captions, but Other leaves the last three texts empty. Two of the
// captions used here have a Swedish fallback.
HotWaterTypeTexts HotWaterEditor::TypeTexts() const {
    HotWaterTypeTexts t;
    switch (type_) {
    case HotWaterBuildingType::Dwelling:
        t = {text(2857), text(2783), text(2782), text(966), TextOrDefault(svc_.text, 15054, "Normflöde per lägenhet"), text(2788),
             "30 " + text(3644), "20 -40"};
        break;
    case HotWaterBuildingType::Office:
        t = {text(2811), text(2865), text(2859), text(2861), TextOrDefault(svc_.text, 15055, "Normflöde/tp.st."), text(1169), "  5 " + text(3644),
             "1-10"};
        break;
    case HotWaterBuildingType::Other:
        t = {text(2864), text(2865), text(2859), text(2861), TextOrDefault(svc_.text, 15055, "Normflöde/tp.st."), "", "", ""};
        break;
    }
    return t;
}

// Manual texts are converted here, while automatic rows are computed anew in the new unit. The
// early return keeps a repeated call from converting twice.
void HotWaterEditor::SetWholeBuilding(bool whole) {
    if (whole == whole_) return;
    for (HotWaterRow r : {HotWaterRow::Power, HotWaterRow::Energy}) {
        Row& x = row(r);
        if (x.automatic) continue;
        const double v = number(x.text);
        // 25 per m² over 2000 m² becomes 50.00. The way back needs an area; without one the text
        // becomes the no-value mark.
        if (whole) x.text = Fixed(area_ * v / 1000.0, 2);
        else x.text = area_ > 0 ? Fixed(v / area_ * 1000.0, 2) : std::string(kNoValue);
    }
    whole_ = whole;
    Recompute();
}

// The night share follows as the rest of 100. Only the two energy parts depend on the shares, so
// the rows needn't be recomputed.
void HotWaterEditor::SetDayShare(const std::string& t) {
    dayShare = t;
    const double x = number(t);
    nightShare = Fixed(100.0 - x, 2);
    same = x > 41.66 && x < 41.68;
    FillSplitResults();
}

// The day share stays as it is. Commit works from the day share, so this text affects only the
// night energy shown.
void HotWaterEditor::SetNightShare(const std::string& t) {
    nightShare = t;
    FillSplitResults();
}

void HotWaterEditor::SetSame(bool on) {
    if (on) {
        SetDayShare(Fixed(10 / 0.24, 2));
        nightShare = Fixed(14 / 0.24, 2);
    }
    // Set after SetDayShare, which sets the flag by its own narrow test. Turning the option off
    // leaves both shares as they are.
    same = on;
    Recompute();
}

// Compares use per hour over 10 day and 14 night hours, with the higher bar at 10. Shares of 60
// and 40 give 6 against 2.87, so the night bar is about 4.8.
HotWaterDayBars HotWaterEditor::DayBars() const {
    const double n = number(nightShare) / 14.0;
    const double d = number(dayShare) / 10.0;
    // The small addition lets a night share of 0 be divided by.
    const double den = n + 0.01;
    HotWaterDayBars b;
    if (std::abs(den) < 1e-12) {
        // A night share of -0.01 %: the day is all there is.
        b.night = 0;
        b.day = 10;
        return b;
    }
    const double r = d / den;
    // The even split gives about 0.998 because of that addition, so a band of 3 % counts as even.
    if (r >= 0.97 && r <= 1.03) {
        b.even = true;
        b.night = b.day = 10;
    } else if (r > 1) {
        b.night = 10 / r;
        b.day = 10;
    } else {
        b.night = 10;
        b.day = 10 * r;
    }
    return b;
}

// Turning the split on enters the sum of the present parts as the energy. Turning it off leaves
// the energy row manual, with its last text.
void HotWaterEditor::SetSplit(bool on) {
    split = on;
    if (on) {
        row(HotWaterRow::Energy).automatic = false;
        SetSplitParts(lossPart, hotPart);
        return;
    }
    Recompute();
}

void HotWaterEditor::SetSplitParts(const std::string& loss, const std::string& hot) {
    lossPart = loss;
    hotPart = hot;
    if (!split) return;
    const double c = number(loss);
    const double h = number(hot);
    const double sum = c + h;  // kWh/m² and year
    // The parts are per m² in both views, so only the sum is converted.
    row(HotWaterRow::Energy).text = Fixed(whole_ ? sum * area_ / 1000.0 : sum, 2);
    if (sum > 0) {
        // The losses of the circulation heat the building at least.
        const double p = c / sum * 100.0;
        // Losses of 10 and hot water of 30 give 25.0 %. A higher share already entered stays.
        if (number(heatBalance) <= p) heatBalance = Fixed(p, 1);
    }
    Recompute();
}

// Starts from the units row and the remembered water use and share. The last step runs the chain
// with all three in place, so every result row matches them.
void HotWaterEditor::OpenWizard() {
    wizard[0] = row(HotWaterRow::Units).text;
    WizardChain(0);
    wizard[1] = std::to_string(waterPerUnit);
    WizardChain(1);
    wizard[3] = Fixed(hotWaterShare * 100.0, 1);
    WizardChain(3);
    wizardOpen = true;
}

// The typed row keeps its text and only the rows that depend on it are refilled. Rows 5 and 6 are
// results with nothing after them.
void HotWaterEditor::SetWizardRow(int i, const std::string& t) {
    if (i < 0 || i > 6) return;
    wizard[static_cast<std::size_t>(i)] = t;
    WizardChain(i);
}

// Units times water per unit gives the total (row 2), the hot share of it gives row 4, and that
// gives the energy in rows 5 and 6. Each call enters at the changed row and recurses down.
void HotWaterEditor::WizardChain(int changed) {
    auto v = [this](int i) { return number(wizard[static_cast<std::size_t>(i)]); };
    switch (changed) {
    case 1:
        // Rounded to a whole number, because the stored form keeps the share in the decimals.
        waterPerUnit = static_cast<int>(RoundHalfEven(v(1)));
        [[fallthrough]];
    case 0:
        wizard[2] = Fixed(v(0) * waterPerUnit, 1);
        WizardChain(2);
        break;
    case 3:
        hotWaterShare = v(3) / 100.0;
        [[fallthrough]];
    case 2:
        wizard[4] = Fixed(v(2) * hotWaterShare, 1);
        WizardChain(4);
        break;
    case 4: {
        // m³ · °C · ρc gives MJ.
        const double dT = number(params[HotTemp]) - number(params[ColdTemp]);
        // 400 m³ at a ρc of 4.2 and 50 degrees is 84000 MJ: 23.3 MWh in row 5, or 23.3 kWh/m² over
        // 1000 m² in row 6.
        const double mj = number(params[RhoCp]) * dT * v(4);
        wizard[5] = Fixed(mj / 3600.0, 1);
        wizard[6] = area_ > 0 ? Fixed(mj / 3.6 / area_, 1) : std::string(kNoValue);
        break;
    }
    default: break;
    }
}

void HotWaterEditor::WizardOk() {
    // Row 5 is for the whole building and row 6 per m², so the text already has the unit of the
    // energy row.
    const std::string& t = wizard[whole_ ? 5 : 6];
    wizardOpen = false;
    // Without an area there is no value per m²; the wizard closes and the energy stays as it was.
    if (t == kNoValue) return;
    row(HotWaterRow::Energy) = {false, Fixed(number(t), 1)};
    Recompute();
}

// Joins a run of numbered texts with line breaks. Any index other than 1 or 2 gives the first run.
std::string HotWaterEditor::HelpText(int i) const {
    int first = 3500, last = 3503;
    if (i == 1) first = 3504, last = 3506;
    if (i == 2) first = last = 3507;
    std::string out;
    for (int n = first; n <= last; ++n) {
        if (n > first) out += '\n';
        out += text(n);
    }
    return out;
}

// Recomputes first, so that the numbers written belong to the texts now shown.
void HotWaterEditor::Commit() {
    Recompute();
    LoadState& l = project_;
    QVV_Class& q = l.QVV;
    l.HotWaterModel.Model = 0;
    // This model has no weekend of its own: the split a Varmvatten II model
    // set goes with it, or the run keeps two user-day types it no longer has.
    l.Pl_SplitHotWater = 0;
    l.Bl_HotWaterRealYear = realYear ? 1 : 0;
    l.Bv_HotWaterCirc1 = static_cast<float>(number(lossPart));
    l.Bv_HotWaterCirc2 = static_cast<float>(number(hotPart));
    l.Bl_HotWaterCirc = split ? 1 : 0;
    l.HotWaterModel.HeatToBuildingShare = static_cast<float>(number(heatBalance));
    // A fixed value; the hot temperature the user typed goes to q.HotWaterTemp below.
    l.HotWaterModel.HotWaterTemp = 60;
    q.SizingMethod = static_cast<std::int16_t>(method_);
    q.SizingFlag = whole_ ? 1 : 0;

    const double power = value(HotWaterRow::Power);
    const double energy = value(HotWaterRow::Energy);
    const bool sameUnit = whole_ == opened_.whole;
    // The text has two decimals, so a stored 25.4567 shows as 25.46. An untouched manual row in
    // the same unit keeps its stored value, or a plain OK would change it.
    const bool keepPower = sameUnit && !row(HotWaterRow::Power).automatic && row(HotWaterRow::Power).text == opened_.power;
    const bool keepEnergy =
        sameUnit && !row(HotWaterRow::Energy).automatic && row(HotWaterRow::Energy).text == opened_.energy;
    if (!whole_) {
        if (!keepPower) q.Eff(0) = static_cast<float>(power);
        if (!keepEnergy) q.Ene(0) = static_cast<float>(energy);
    } else if (area_ > 0) {
        if (!keepPower) q.Eff(0) = static_cast<float>(power * 1000.0 / area_);
        if (!keepEnergy) q.Ene(0) = static_cast<float>(energy * 1000.0 / area_);
    }  // without an area the stored per-m² values stay as they were
    // The day and night parts follow the split the user chose; the even
    // split is exactly 10 of 24 hours.
    double day = number(dayShare) / 100.0;
    // The text 41.67 is only a rounded form; without this the day part would be 0.4167 instead of
    // 10/24.
    if (same && std::abs(day * 100.0 - kEvenDayShare) < 0.01) day = 10.0 / 24.0;
    // Power is the same by day and night; only the energy is divided.
    q.Eff(1) = q.Eff(2) = q.Eff(0);
    // Taken from the stored total, so the parts also fit when that total was kept above. The night
    // takes the rest.
    q.Ene(1) = static_cast<float>(q.Ene(0) * day);
    q.Ene(2) = static_cast<float>(q.Ene(0) * (1.0 - day));
    q.DayShare = static_cast<float>(number(dayShare));

    // The project's area is stored as automatic, whatever the area row holds.
    q.AreaAuto = 1;
    q.Area = area_;
    auto flag = [this](HotWaterRow r) { return static_cast<std::int16_t>(row(r).automatic ? 1 : 0); };
    auto val = [this](HotWaterRow r) { return static_cast<float>(value(r)); };
    q.ApartmentsAuto = flag(HotWaterRow::Units);
    q.Apartments = val(HotWaterRow::Units);
    q.NormFlowPerTapAuto = flag(HotWaterRow::NormFlowPerUnit);
    q.NormFlowPerTap = val(HotWaterRow::NormFlowPerUnit);
    q.NormFlowAuto = flag(HotWaterRow::NormFlow);
    q.NormFlow = val(HotWaterRow::NormFlow);
    q.ProbableFlowAuto = flag(HotWaterRow::ProbableFlow);
    q.ProbableFlow = val(HotWaterRow::ProbableFlow);
    q.DesignPowerAuto = flag(HotWaterRow::Power);
    q.UseTimeAuto = 1;
    q.UseTime = 1000;
    q.EnergyAuto = flag(HotWaterRow::Energy);

    q.AreaPerApartment = static_cast<float>(number(params[AreaPerUnit]));
    q.ColdWaterTemp = static_cast<float>(number(params[ColdTemp]));
    q.HotWaterTemp = static_cast<float>(number(params[HotTemp]));
    // Packs 100 and 0.45 into 100.45, which the constructor takes apart again.
    q.AuxValue = static_cast<float>(hotWaterShare + waterPerUnit);
    // These are the parameters of the chosen method; a later choice of method 5 starts from them.
    q.FlowPerApartment = static_cast<float>(number(params[qm]));
    q.MaxFlowPerApartment = static_cast<float>(number(params[Qm]));
    q.FactorFi = static_cast<float>(number(params[FactorFi]));
    q.FactorA = static_cast<float>(number(params[FactorA]));
    q.RhoCp = static_cast<float>(number(params[RhoCp]));
    q.BuildingKind = static_cast<std::int16_t>(type_);
    // The constructor reads the method back from this field.
    q.SizingMethod2 = static_cast<std::int16_t>(method_);

    // The hooks come last, once all the fields above are written, so a calculation works on the
    // new values.
    svc_.hooks.changed("Varmvatten");
    svc_.hooks.calculate();
}

}  // namespace kd7
