/*
 * Holds the texts and choices of the hot-water window and derives the rest from them. The
 * constructor loads the project's record, and each change goes through a setter that recalculates
 * what follows from it. Energy figures come from SelectEnergyType(), the peak factors from Calc(),
 * and the step from area to design power from Chain(). Calc() sets minDesignPower, which Chain()
 * reads, so it has to run first when the energy or the shares change. Values live as display texts
 * and are read back with number(); Commit() writes them to the project.
 */
#include "model/loads/gui/HotWaterBenEditor.h"
#include "editors/FieldText.h"

#include "model/loads/gui/HotWaterEditor.h"
#include "platform/Numerics.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace kd7 {

namespace {

// A small negative value can round to a text such as "-0.00"; the sign is dropped when nothing but
// zeros follows, so -0.004 with two decimals gives "0.00".
std::string FixedPoint(double v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    std::string s = buf;
    if (s[0] == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
    return s;
}


// Whole numbers of the chain are 16-bit; beyond that the box shows kNoValue.
std::string Whole16(double v) {
    // In the default rounding mode halves go to the even number, so 2.5 gives "2" and 3.5 gives
    // "4". A result such as 40000 is outside the range and gives kNoValue.
    const double r = std::nearbyint(v);
    if (!std::isfinite(r) || r < -32768 || r > 32767) return HotWaterBenEditor::kNoValue;
    return std::to_string(static_cast<int>(r));
}

constexpr double kEvenDay = 10.0 / 0.24;   // 10 of 24 hours, %
constexpr double kEvenWeek = 5.0 / 0.07;   // 5 of 7 days, %
constexpr int kMonthText = 9209;           // 9209..9220 the months
constexpr int kZeroProfileText = 9221;
constexpr int kKeepEditsText = 9222;
constexpr int kOfficeText = 9223;
// Minutes of the peak flow when the hot-water model names none.
constexpr double kPeakMinutes = 10;

}  // namespace

// The number is formatted with a point and the point is then swapped for the window's decimal
// sign, which number() must be able to read back.
std::string HotWaterBenEditor::Fixed(double v, int decimals) const {
    std::string s = FixedPoint(v, decimals);
    std::replace(s.begin(), s.end(), '.', sign());
    return s;
}

std::string HotWaterBenEditor::Plain(double v) const { return FieldText(v, sign()); }

// Gives the flow figures for a building type and method. Dwellings take qm and Qm from the method
// table; other buildings use 0.2 for method 0 and 0.1 for the rest. FactorA and FactorFi are the
// same in each case. Method 5 has no figures here and would be cut to 4, which is why
// ApplyMethod() handles it before calling.
BenFlowParameters BenMethodParameters(BenBuildingType type, int method) {
    method = std::clamp(method, 0, 4);
    if (type == BenBuildingType::SmallHouse || type == BenBuildingType::MultiDwelling) {
        const HotWaterFlowParameters p = HotWaterMethodParameters(method);
        return {p.qm, p.Qm, 3.1, 0.015};
    }
    return method == 0 ? BenFlowParameters{0.2, 0.2, 3.1, 0.015} : BenFlowParameters{0.1, 0.1, 3.1, 0.015};
}

BenHelpValues SplitHelpValues(float packed) {
    // Zero gives the default values. The second test is negated so that it also catches a value
    // that is not a number, and its limit keeps the whole part within a 32-bit long. A packed
    // 120.45 gives 120 units and a share of 0.45.
    if (packed == 0 || !(std::fabs(packed) < 1e9f)) return {};
    BenHelpValues h;
    // The whole part is the water use, the fraction the hot share (as the
    // classic editor packs them): cut, not rounded, or a share above one
    // half would come back negative.
    h.units = static_cast<long>(std::trunc(packed));
    h.share = static_cast<double>(packed) - static_cast<double>(h.units);
    // The Single's own digits, not the binary tail of 0.45.
    h.share = std::round(h.share * 1e4) / 1e4;
    return h;
}

// Turns a stored code into a method 0..5: -99 means 0, another negative code counts by its size,
// so -3 gives 3, and larger codes are cut to 5.
int MethodOfCode(int code) {
    const int m = code == -99 ? 0 : (code < 0 ? -code : code);
    return std::clamp(m, 0, 5);
}

HotWaterBenEditor::HotWaterBenEditor(LoadState& project, float totalArea, Services services)
    : project_(project), totalArea_(totalArea), svc_(std::move(services)) {
    const QVV_Class& q = project.QVV;
    const HotWaterBenInput& b = project.BenHotWater;
    params[AreaPerFlat] = Plain(q.AreaPerApartment);
    params[qm] = Plain(q.FlowPerApartment);
    params[Qm] = Plain(q.MaxFlowPerApartment);
    params[FactorA] = Plain(q.FactorA);
    params[FactorFi] = Plain(q.FactorFi);
    params[RhoC] = Plain(q.RhoCp);
    // A record this window never stored may hold one cold-water figure only.
    const bool oneColdFigure = !b.Stored && q.ColdWaterTemp2 == 0 && q.ColdWaterTemp3 == 0;
    coldSummer = Plain(oneColdFigure ? q.ColdWaterTemp : q.ColdWaterTemp2);
    coldWinter = Plain(oneColdFigure ? q.ColdWaterTemp : q.ColdWaterTemp3);
    hotTemp = Plain(q.HotWaterTemp);

    const BenHelpValues h = SplitHelpValues(q.AuxValue);
    helpUnits = h.units;
    helpShare = h.share;
    help = {"-", std::to_string(helpUnits), "-", Fixed(helpShare * 100, 0), "-", "-", "-"};
    wholeBuilding = q.SizingFlag != 0;

    // The clamp keeps the type within 0..3, which SelectEnergyType() relies on when it uses the
    // type as an index into its four standard values.
    type_ = static_cast<BenBuildingType>(std::clamp<int>(q.BuildingKind, 0, 3));
    method_ = MethodOfCode(q.SizingMethod2);
    // Opening shows the stored method without messages: a Småhus's method
    // 0 is its method 1, Flerbostadshus and Kontor use method 0, Övriga
    // keeps any.
    if (type_ == BenBuildingType::SmallHouse) {
        if (method_ == 0) method_ = 1;
        methodInUse_ = method_;
    } else if (type_ != BenBuildingType::Other) {
        method_ = 0;
    }
    ApplyMethod();

    yearOption_ = b.Stored ? std::clamp<int>(b.YearOption, 0, 3) : (project.Bl_HotWaterRealYear ? 1 : 2);
    ford[0] = Plain(q.DayShare);
    // The second share of each pair is the rest up to 100, so the typed share is the one that is
    // stored.
    ford[1] = Fixed(100 - number(ford[0]), 2);
    // The even share is 10/24, about 41.67 %. The comparison leaves room for 0.1 because the
    // stored figure came from a rounded text.
    sameDay = std::abs(number(ford[0]) - kEvenDay) < 0.1;
    ford[2] = Plain(b.WorkdayShare);
    ford[3] = Fixed(100 - number(ford[2]), 2);
    sameWeek = std::abs(number(ford[2]) - kEvenWeek) < 0.1;

    if (b.Stored) {
        k_ = std::clamp<int>(b.PowerInput, 0, 5);
        areaSameAsBuilding = b.AreaSameAsBuilding != 0;
    } else {
        // The quantity typed last in the chain's order.
        k_ = 0;
        // Later tests overwrite earlier ones. If both the number of units and the norm flow are
        // marked as typed, k_ ends as 2, because the norm flow stands further down the chain.
        if (q.AreaAuto == 0) k_ = 0;
        if (q.ApartmentsAuto == 0) k_ = 1;
        if (q.NormFlowAuto == 0) k_ = 2;
        if (q.ProbableFlowAuto == 0) k_ = 3;
        if (q.DesignPowerAuto == 0) k_ = q.SpareFlag2 != 0 ? 4 : 5;
        areaSameAsBuilding = !(q.AreaAuto == 0 && k_ == 0);
    }
    // The stored area counts only when the area is the typed quantity; otherwise the building's
    // total is shown.
    area = areaSameAsBuilding || k_ != 0 ? Plain(totalArea_) : Plain(q.Area);
    nrOfUnits = Plain(q.Apartments);
    flowNormPerUnit = Plain(q.NormFlowPerTap);
    flowNorm = Plain(q.NormFlow);
    flowExpected = Plain(q.ProbableFlow);
    accumulator = Plain(b.Accumulator);
    powerBuilding = Plain(q.SpareValue);
    powerSpec = Plain(q.Eff(0));
    heatBalance = Plain(project.HotWaterModel.HeatToBuildingShare);
    circulationLoss = Plain(b.CirculationLoss);

    energyType_ = b.Stored ? std::clamp<int>(b.EnergyInput, 0, 3) : 1;
    volume = Plain(b.Volume);
    energySpec = Plain(q.Ene(0));
    // A record not stored by this window has no yearly total, so it is worked out from the
    // specific energy: 20 kWh/m² over 150 m² gives 3.00 MWh.
    energyBuilding = b.Stored ? Plain(b.YearEnergy) : Fixed(double(q.Ene(0)) * totalArea_ / 1000.0, 2);
    useBen_ = b.UseBen != 0;

    // The order matters from here on: MonthCalc() reads the month profile drawn here, Calc() reads
    // the energy set by SelectEnergyType(), and Chain() reads the least power set by Calc().
    DrawYearProfiles();
    SelectEnergyType(energyType_);
    if (useBen_) SetUseBen(true);
    FillEnergyLabels();
    MonthCalc();
    Calc();
    Chain(0);
    // While loading_ is set, SelectMethod(), SelectEnergyType() and SetShare() skip their
    // recalculation. It is cleared last, when the texts they read are filled in.
    loading_ = false;
}

// Reads a display text back as a number. An empty box and kNoValue count as 0, and without a
// number service a text that does not begin with a number also gives 0. Code that must tell such a
// text from a real zero has to compare the text itself, as Commit() does.
double HotWaterBenEditor::number(const std::string& text) const {
    if (text.empty() || text == kNoValue) return 0;
    if (svc_.number) return svc_.number(text);
    std::string t = text;
    std::replace(t.begin(), t.end(), ',', '.');
    const double v = std::strtod(t.c_str(), nullptr);
    return std::isfinite(v) ? v : 0;
}

// ---- building type and method ----

void HotWaterBenEditor::SetType(BenBuildingType t) {
    type_ = t;
    // A small house gets back the method last used for that type, while the other types start at
    // method 0.
    SelectMethod(type_ == BenBuildingType::SmallHouse ? methodInUse_ : 0);
    // The standard energy use depends on the type, so it must be worked out again.
    if (energyType_ == 3) SelectEnergyType(3);
}

std::array<std::string, 3> HotWaterBenEditor::StandardTexts() const {
    switch (type_) {
    case BenBuildingType::SmallHouse:
    case BenBuildingType::MultiDwelling: return {text(2788), "30 " + TextOrDefault(svc_.text, 3644, "kWh/m²,år"), "20 -40"};
    case BenBuildingType::Office: return {text(kOfficeText), "  5 " + TextOrDefault(svc_.text, 3644, "kWh/m²,år"), "1-10"};
    default: return {"", "", ""};
    }
}

std::string HotWaterBenEditor::UnitsCaption() const {
    return type_ == BenBuildingType::SmallHouse || type_ == BenBuildingType::MultiDwelling ? text(966) : text(2861);
}

// Sets the method and refuses those the building type does not allow. After the message it calls
// itself with an allowed index, which passes both tests, so it goes only one level deep. A refused
// index is never stored in method_ or methodInUse_.
void HotWaterBenEditor::SelectMethod(int index) {
    index = std::clamp(index, 0, 5);
    if (type_ == BenBuildingType::SmallHouse && index == 0) {
        svc_.ui.message(text(2818));
        SelectMethod(1);
        return;
    }
    if ((type_ == BenBuildingType::MultiDwelling || type_ == BenBuildingType::Office) && index != 0) {
        svc_.ui.message(text(2819));
        SelectMethod(0);
        return;
    }
    method_ = index;
    if (type_ == BenBuildingType::SmallHouse) methodInUse_ = index;
    ApplyMethod();
    if (!loading_) Chain(1);
}

// Fills the flow boxes for the method in use and replaces what was typed there. Method 5 takes the
// figures from the project's record instead of the table, so it brings back the values of the last
// commit.
void HotWaterBenEditor::ApplyMethod() {
    if (method_ == 5) {
        const QVV_Class& q = project_.QVV;
        params[qm] = Plain(q.FlowPerApartment);
        params[Qm] = Plain(q.MaxFlowPerApartment);
        params[FactorFi] = Plain(q.FactorFi);
        params[FactorA] = Plain(q.FactorA);
        return;
    }
    const BenFlowParameters p = BenMethodParameters(type_, method_);
    params[qm] = Plain(p.qm);
    params[Qm] = Plain(p.Qm);
    params[FactorA] = Plain(p.a);
    params[FactorFi] = Plain(p.Fi);
}

// The chain starts at the units, because the area per flat is the first of the panel's parameters
// that it uses; the area itself does not depend on the panel.
void HotWaterBenEditor::PanelOk() { Chain(1); }

// ---- temperatures and year ----

void HotWaterBenEditor::DrawYearProfiles() {
    // Spreads the cold-water temperature over the year as a cosine, with winter in month 1 and
    // summer in month 7. With 4 and 12 degrees, month 1 gets 4, month 4 gets 8 and month 7 gets
    // 12. Entries 0 and 13 repeat December and January at the ends.
    const double Ts = number(coldSummer), Tw = number(coldWinter), Th = number(hotTemp);
    for (int i = 0; i <= 13; ++i)
        tempProfile[static_cast<std::size_t>(i)] =
            static_cast<float>((1 - std::cos(2.0 * (i - 1) * 3.1416 / 12)) / 2 * (Ts - Tw) + Tw);
    double mean = 0;
    for (int m = 1; m <= 12; ++m) mean += Th - tempProfile[static_cast<std::size_t>(m)];
    mean /= 12;
    for (int m = 1; m <= 12; ++m) {
        // With no mean rise there is nothing to weigh: a flat profile.
        const double rise = Th - tempProfile[static_cast<std::size_t>(m)];
        // Each month's weight is its temperature rise over the mean rise. With hot water at 60
        // degrees and the cold water above, the mean rise is 52, so January gets 56 / 52 = 1.08
        // and July 48 / 52 = 0.92.
        monthProfile[static_cast<std::size_t>(m)] = std::abs(mean) < 1e-9 ? 1.0f : static_cast<float>(rise / mean);
    }
}

// Under BEN only option 2 can be chosen. Option 3 is locked once BEN has been switched on, and
// switching BEN off does not lift the lock.
bool HotWaterBenEditor::YearOptionEnabled(int option) const {
    if (useBen_) return option == 2;
    return option != 3 || !optionThreeLocked_;
}

void HotWaterBenEditor::SelectYearOption(int option) {
    yearOption_ = std::clamp(option, 0, 3);
    DrawYearProfiles();
    MonthCalc();
    Calc();
    Chain(6);
}

void HotWaterBenEditor::MonthCalc() {
    // The month counts from 0 in the window and from 1 in the profiles. Outside 0..11 only the
    // prompt is shown, and the earlier estimate stays.
    if (month < 0 || month > 11) {
        monthResult = TextOrDefault(svc_.text, 18301, "Välj månad!");
        return;
    }
    const int m = month + 1;
    const float v = static_cast<float>(number(monthValue));
    const QVV_Class& q = project_.QVV;
    auto at = [](const std::array<float, 14>& a, int i) { return a[static_cast<std::size_t>(i)]; };
    float est = 0, denominator = 1;
    switch (yearOption_) {
    case 1: {
        float mean = 0;
        for (int i = 1; i <= 12; ++i) mean += q.Profile_Energy_UnCalc(i);
        mean /= 12;
        denominator = q.Profile_Energy_UnCalc(m);
        if (denominator != 0) est = v * 12 * mean / denominator + 0.07f;
        break;
    }
    case 2: {
        // The month's figure is scaled by the profile's mean over the month's own weight. In
        // option 2, 2 MWh in a month with weight 1.08 gives 2 * 12 / 1.08, about 22.2 MWh for the
        // year.
        float mean = 0;
        for (int i = 1; i <= 12; ++i) mean += at(monthProfile, i);
        mean /= 12;
        denominator = at(monthProfile, m);
        if (denominator != 0) est = v * 12 * mean / denominator;
        break;
    }
    case 3: {
        float mean = 0;
        // Option 3 weighs the flow of each month with its temperature rise, so both the water used
        // and the heat needed per litre count.
        for (int i = 1; i <= 12; ++i) mean += q.Profile_Flow(i) * at(monthProfile, i);
        mean /= 12;
        denominator = q.Profile_Flow(m) * at(monthProfile, m);
        if (denominator != 0) est = v * 12 * mean / denominator;
        break;
    }
    default: est = v * 12;
    }
    monthOptionUsed = yearOption_;
    // A month with a zero weight says nothing about the year, so the message is shown and
    // yearEstimate keeps its earlier value. The option without a profile leaves the denominator at
    // 1 and passes.
    if (denominator == 0) {
        monthResult = text(kZeroProfileText);
        return;
    }
    yearEstimate = est;
    yearEstimateText = Fixed(est, 2);
    monthResult = TextWith(svc_.text, 18302, "Med värdet %1 MWh för %2 månad blir förbrukningen för ett år %3 MWh",
                           {Fixed(v, 2), text(kMonthText + month), yearEstimateText});
}

void HotWaterBenEditor::UseYearEstimate() {
    energyBuilding = Fixed(yearEstimate, 2);
    SelectEnergyType(energyType_);
}

// ---- energy ----

double HotWaterBenEditor::EnergyPerVolume() const {
    // Heat in one cubic metre of hot water in MWh, counted from the mean cold-water temperature.
    // With 60 degrees hot, 12 and 4 cold and 4.2 for RhoC, it is 52 * 4.2 / 3600, about 0.061.
    const double Th = number(hotTemp), Ts = number(coldSummer), Tw = number(coldWinter);
    return (Th - (Tw + Ts) / 2) * number(params[RhoC]) / 3600.0;
}

bool HotWaterBenEditor::EnergyOpen(int box) const {
    if (useBen_) return false;
    return box == energyType_;
}

// Works out the energy figures that follow from the chosen kind of input. Kind 0 goes from volume
// to building energy to energy per square metre, and kind 1 starts at the building energy. Kind 3
// takes a standard value for the building type and derives the rest. An empty area box falls back
// to the total area.
void HotWaterBenEditor::SelectEnergyType(int t) {
    energyType_ = std::clamp(t, 0, 3);
    const double A = number(area.empty() ? Plain(totalArea_) : area);
    const double k = EnergyPerVolume();
    auto specific = [&] {
        // Without an area the box shows a text instead of a figure, and Commit() recognises that
        // text and keeps the stored energy.
        if (std::abs(A) < 1e-20) energySpec = kAreaZero;
        else energySpec = Fixed(1000 * number(energyBuilding) / A, 1);
    };
    switch (energyType_) {
    case 0:
        energyBuilding = Fixed(number(volume) * k, 2);
        specific();
        break;
    case 1: specific(); break;
    case 2: break;
    default: {
        static constexpr std::array<double, 4> kSveby = {20, 25, 2, 2};
        const double s = kSveby[static_cast<std::size_t>(type_)];
        benMultiplier = Fixed(s, 0);
        energySpec = Fixed(s, 0);
        // A standard value of 25 over 2000 m² gives 50 MWh a year. The volume is then found
        // backwards through the energy per cubic metre, which must not be zero.
        energyBuilding = Fixed(s * A / 1000, 0);
        volume = std::abs(k) < 1e-12 ? std::string(kNoValue) : Fixed(s * A / 1000 / k, 0);
    }
    }
    FillEnergyLabels();
    if (!loading_) {
        // Calc() comes first because the chain's power step uses the least power it sets. Starting
        // at step 6 is enough, since the flows do not depend on the energy.
        Calc();
        Chain(6);
    }
}

// ---- day and week ----

void HotWaterBenEditor::SetShare(int i, const std::string& t) {
    // Shares 0 and 2 are the leading ones, and setting either rewrites its partner: 41.67 gives
    // 58.33. Setting 1 or 3 changes that text alone.
    if (i < 0 || i > 3) return;
    ford[static_cast<std::size_t>(i)] = t;
    if (i == 0) ford[1] = Fixed(100 - number(ford[0]), 2);
    if (i == 2) ford[3] = Fixed(100 - number(ford[2]), 2);
    FillEnergyLabels();
    if (!loading_) {
        Calc();
        Chain(6);
    }
}

void HotWaterBenEditor::SetSameDay(bool on) {
    // Switching on puts in the even shares, 10 and 14 hours of 24. Switching off keeps the present
    // shares, and SetShare() recalculates in both cases.
    sameDay = on;
    if (on) {
        ford[0] = Fixed(10 / 0.24, 2);
        ford[1] = Fixed(14 / 0.24, 2);
    }
    SetShare(0, ford[0]);
}

void HotWaterBenEditor::SetSameWeek(bool on) {
    sameWeek = on;
    if (on) {
        ford[2] = Fixed(5 / 0.07, 2);
        ford[3] = Fixed(2 / 0.07, 2);
    }
    SetShare(2, ford[2]);
}

void HotWaterBenEditor::FillEnergyLabels() {
    const bool mwh = energyType_ == 0;
    // The labels split the building energy in MWh when a volume is typed, and otherwise the energy
    // per square metre.
    const double E = number(mwh ? energyBuilding : energySpec);
    const std::string unit = mwh ? TextOrDefault(svc_.text, 3643, "MWh/år") : TextOrDefault(svc_.text, 3644, "kWh/m²,år");
    const double f0 = number(ford[0]), f1 = number(ford[1]), f2 = number(ford[2]), f3 = number(ford[3]);
    const std::string head = TextWith(svc_.text, 18303, "Energiförbrukning [%1]", {unit});
    energi[3] = head;
    energi[4] = Fixed(E * f2 / 100, 2);
    energi[5] = Fixed(E * f3 / 100, 2);
    if (!sameWeek) {
        energi[0] = head;
        energi[1] = Fixed(E * f0 / 100, 2);
        energi[2] = Fixed(E * f1 / 100, 2);
        energi[6] = energi[7] = energi[8] = "";
    } else {
        // The two figures are read back from the rounded labels, so the parts are taken from what
        // the window shows. A use of 20 with a workday share of 71.43 % shows 14.29, which a day
        // share of 41.67 % then splits into 5.95 and 8.34.
        const double W = number(energi[4]), H = number(energi[5]);
        energi[0] = TextWith(svc_.text, 18304, "Energiförbrukning vardagar [%1]", {unit});
        energi[1] = Fixed(W * f0 / 100, 2);
        energi[2] = Fixed(W * f1 / 100, 2);
        energi[8] = TextWith(svc_.text, 18305, "Energiförbrukning helgdagar [%1]", {unit});
        energi[6] = Fixed(H * f0 / 100, 2);
        energi[7] = Fixed(H * f1 / 100, 2);
    }
}

// Use per hour over the 10 day hours against that over the 14 night hours; an even use gives about
// 1. The small term added keeps the divisor above zero when the night share is 0.
double HotWaterBenEditor::DayRatio() const { return (number(ford[0]) / 10) / (number(ford[1]) / 14 + 0.01); }
// The same comparison per day, 5 workdays against 2 days off, with a smaller term against division
// by zero.
double HotWaterBenEditor::WeekRatio() const { return (number(ford[2]) / 5) / (number(ford[3]) / 2 + 1e-10); }

// ---- help calculator ----

void HotWaterBenEditor::SetHelp(int i, const std::string& t) {
    // Stores a typed help figure and updates those after it by falling through the cases. A new
    // figure in box 1 changes the product in box 2 and then the hot part in box 4. With 3 in box
    // 0, 120 units and a share of 0.45, box 2 shows 360.0 and box 4 shows 162.0. Boxes 4..6 are
    // stored without further calculation.
    if (i < 0 || i > 6) return;
    help[static_cast<std::size_t>(i)] = t;
    switch (i) {
    case 1: {
        // A whole number of m³, halves to the even one as the classic editor's wizard.
        const double v = RoundHalfEven(number(help[1]));
        // The limits keep the conversion to long within range, also where long has 32 bits.
        helpUnits = std::isfinite(v) ? static_cast<long>(std::clamp(v, -1e9, 1e9)) : 0;
        [[fallthrough]];
    }
    case 0: help[2] = Fixed(number(help[0]) * double(helpUnits), 1); [[fallthrough]];
    case 2: help[4] = Fixed(number(help[2]) * helpShare, 1); break;
    case 3:
        helpShare = number(help[3]) / 100;
        help[4] = Fixed(number(help[2]) * helpShare, 1);
        break;
    default: break;
    }
}

std::string HotWaterBenEditor::HelpText(int i) const {
    std::vector<int> numbers;
    if (i == 0) numbers = {3500, 3501, 3502, 3503};
    else if (i == 1) numbers = {3504, 3505, 3506};
    else if (i == 2) numbers = {3507};
    std::string s;
    for (int n : numbers) s += (s.empty() ? "" : "\n") + text(n);
    return s;
}

// ---- power chain ----

void HotWaterBenEditor::SelectPowerType(int k) {
    // k_ names the quantity the user types: 0 area, 1 units, 2 norm flow, 3 expected flow, 4
    // building power, 5 power per square metre. The whole chain is run again, since a box that was
    // typed may now be a calculated one.
    k_ = std::clamp(k, 0, 5);
    Chain(0);
}

// Boxes ahead of the typed quantity are hidden, as nothing after it uses them. With the expected
// flow typed, units and norm flow disappear but the accumulator stays, because the power step
// still reads it.
bool HotWaterBenEditor::BoxShown(Box b) const {
    if (useBen_) return b == AreaBox || b == PowerBox || b == SpecBox;
    switch (b) {
    case UnitsBox:
    case NormPerUnitBox: return k_ <= 1;
    case NormBox: return k_ <= 2;
    case ExpectedBox:
    case AccumulatorBox: return k_ <= 3;
    default: return true;
    }
}

bool HotWaterBenEditor::BoxInput(Box b) const {
    switch (b) {
    case AreaBox: return !areaSameAsBuilding && k_ == 0 && !useBen_;
    case UnitsBox: return k_ == 1;
    // No step of the chain calculates these two, so they are inputs whatever k_ is.
    case NormPerUnitBox:
    case AccumulatorBox: return true;
    case NormBox: return k_ == 2;
    case ExpectedBox: return k_ == 3;
    case PowerBox: return k_ == 4;
    case SpecBox: return k_ == 5;
    }
    return false;
}

void HotWaterBenEditor::SetBox(Box b, const std::string& t) {
    // The order of the pointers must match the values of Box, as the box number is used directly
    // as the index.
    std::string* boxes[] = {&area, &nrOfUnits, &flowNormPerUnit, &flowNorm,
                            &flowExpected, &accumulator, &powerBuilding, &powerSpec};
    *boxes[b] = t;
    if (b == AreaBox) {
        // The area enters the energy per square metre, or the total for kind 3, so these are
        // updated before the chain runs.
        if (energyType_ == 1 || energyType_ == 0 || energyType_ == 3) SelectEnergyType(energyType_);
    }
    // The chain includes the step of the changed box itself, so a text set in a calculated box is
    // replaced at once.
    Chain(b);
}

// Recalculates the boxes from the given step to the last, each from the texts of the steps before
// it, and leaves the typed quantity alone. An area of 1000 with 100 per flat gives 10 units, and a
// norm flow of 0.3 per unit then gives 3. Steps 2 and 5 have no case because those boxes are
// inputs.
void HotWaterBenEditor::Chain(int from) {
    for (int step = from; step <= 7; ++step) {
        switch (step) {
        case AreaBox:
            if (!BoxInput(AreaBox)) area = Plain(totalArea_);
            break;
        case UnitsBox:
            if (k_ != 1) {
                const double s = number(params[AreaPerFlat]);
                nrOfUnits = std::abs(s) < 1e-20 ? std::string(kAreaPerFlatZero) : Whole16(number(area) / s);
            }
            break;
        case NormBox:
            if (k_ != 2) flowNorm = Whole16(number(flowNormPerUnit) * number(nrOfUnits));
            break;
        case ExpectedBox:
            if (k_ != 3) {
                const double Qn = number(flowNorm), q = number(params[qm]);
                const double Fi = number(params[FactorFi]), a = number(params[FactorA]);
                // With a norm flow of 3, qm 0.2, FactorFi 0.015 and FactorA 3.1 this gives 0.042 +
                // 0.2 + 0.284, shown as 0.5. The absolute values keep the roots defined when the
                // norm flow is below qm, and the result is then held between 0 and the norm flow.
                double Qs = (Qn - q) * Fi + q + a * std::sqrt(std::abs(q * Fi)) * std::sqrt(std::abs(Qn - q));
                if (Qs <= 0) Qs = 0;
                else if (Qs > Qn) Qs = Qn;
                flowExpected = Fixed(Qs, 1);
            }
            break;
        case PowerBox: {
            const double a = number(area);
            if (k_ == 5) {
                powerBuilding = std::abs(a) < 1e-20 ? std::string(kAreaZero) : Whole16(number(powerSpec) * a / 1000);
            } else if (k_ <= 3) {
                const double Th = number(hotTemp);
                // The smaller temperature rise is used, normally the one from the summer's cold
                // water. With 48 degrees, RhoC 4.2 and a flow of 0.5, the power is 100.8 kW.
                const double dT = std::min(Th - number(coldSummer), Th - number(coldWinter));
                const double Qs = number(flowExpected), V = number(accumulator);
                double P = std::max(0.0, dT * number(params[RhoC]) * Qs);
                // A tank larger than what the peak draws over its duration
                // lowers the power in the ratio of the two volumes.
                const int minutes = project_.HotWaterModel.DurationOfMaxflow;
                const double drawn = Qs * 60.0 * (minutes > 0 ? minutes : kPeakMinutes);  // litres
                // A flow of 0.5 over 10 minutes draws 300 litres, so a tank of 600 halves the
                // power, but never to below the least power from Calc(). A tank of 300 litres or
                // less changes nothing.
                if (V > 0 && drawn > 0 && drawn < V) {
                    P = P * drawn / V;
                    if (P < minDesignPower) P = minDesignPower;
                }
                powerBuilding = Fixed(P, 3);
            }
            break;
        }
        case SpecBox: {
            const double a = number(area);
            // A change of the power per square metre starts the chain at this step, so the
            // building power has to be worked out here as well. It also replaces the whole number
            // from the step before with three decimals.
            if (k_ == 5) {
                if (std::abs(a) >= 1e-20) powerBuilding = Fixed(number(powerSpec) * a / 1000, 3);
            } else {
                powerSpec = std::abs(a) < 1e-20 ? std::string(kAreaZero) : Fixed(number(powerBuilding) / a * 1000, 1);
            }
            break;
        }
        default: break;
        }
    }
}

// A day share of 50 % gives a day factor of 1.2, and an even week a factor of about 1. The peak is
// then 1.2, so 8.76 MWh a year, a mean of 1 kW, sets the least power to about 1.2 kW.
void HotWaterBenEditor::Calc() {
    // The peak of the use over day part and day type: the day and week
    // factors relative to an even use (1 each), their products the table.
    const double d = number(ford[0]) * 24 / 1000;
    const double w = number(ford[2]) * 7 / 500;
    const double m = 1;
    const double F[4] = {m * w * d, m * w * (2 - d), m * (2 - w) * d, m * (2 - w) * (2 - d)};
    double Fmax = 0;
    for (double f : F) Fmax = std::max(Fmax, f);
    // The mean power of the yearly energy [kW] at the peak.
    minDesignPower = number(energyBuilding) * 1000 / 8760 * Fmax;
    if (!std::isfinite(minDesignPower)) minDesignPower = 0;
}

// ---- BEN lock ----

void HotWaterBenEditor::SetUseBen(bool on) {
    // Switching on fixes the year option, the power input and the area before the chain runs. The
    // standard energy comes last, because it reads the area the chain has just set. Switching off
    // recalculates but does not bring back the earlier choices.
    useBen_ = on;
    if (on) {
        optionThreeLocked_ = true;
        SelectYearOption(2);
        k_ = 0;
        areaSameAsBuilding = true;
        Chain(0);
        SelectEnergyType(3);
    } else {
        SelectEnergyType(energyType_);
        Chain(0);
    }
}

// ---- OK ----

void HotWaterBenEditor::Commit() {
    // Writes the window's texts and choices to the project in one go, and signals the change only
    // when the fields are in place. The display texts are the source, so stored figures carry the
    // rounding of the boxes.
    LoadState& l = project_;
    QVV_Class& q = l.QVV;
    HotWaterBenInput& b = l.BenHotWater;
    auto f = [this](const std::string& t) { return static_cast<float>(number(t)); };
    // Tells a figure from the texts shown when a division was not possible. The fields tested with
    // it mostly keep their stored value then; the building power is set to 0.
    auto isNumber = [](const std::string& t) { return t != kAreaZero && t != kAreaPerFlatZero && t != kNoValue; };

    l.HotWaterModel.Model = 0;
    // This model has no weekend of its own: the split a Varmvatten II model
    // set goes with it, or the run keeps two user-day types it no longer has.
    l.Pl_SplitHotWater = 0;
    l.Bl_HotWaterRealYear = yearOption_ == 1 ? 1 : 0;
    l.HotWaterModel.HeatToBuildingShare = f(heatBalance);
    l.HotWaterModel.HotWaterTemp = 60;
    q.SizingMethod = static_cast<std::int16_t>(method_);
    q.SizingMethod2 = static_cast<std::int16_t>(method_);
    q.SizingFlag = wholeBuilding ? 1 : 0;
    q.BuildingKind = static_cast<std::int16_t>(type_);

    q.AreaPerApartment = f(params[AreaPerFlat]);
    q.FlowPerApartment = f(params[qm]);
    q.MaxFlowPerApartment = f(params[Qm]);
    q.FactorA = f(params[FactorA]);
    q.FactorFi = f(params[FactorFi]);
    q.RhoCp = f(params[RhoC]);

    const float Ts = f(coldSummer), Tw = f(coldWinter);
    q.ColdWaterTemp2 = Ts;
    q.ColdWaterTemp3 = Tw;
    q.ColdWaterTemp = (Ts + Tw) / 2;
    q.HotWaterTemp = f(hotTemp);
    q.Calc_TempProfile(Ts, Tw, &l.Kv_ColdWaterTempMonth);

    // The energy the calculation uses; without an area the stored one stays.
    if (isNumber(energySpec)) q.Ene(0) = f(energySpec);
    q.DayShare = f(ford[0]);
    const double day = std::clamp(number(ford[0]) / 100.0, 0.0, 1.0);
    q.Ene(1) = static_cast<float>(q.Ene(0) * day);
    // The second part is what remains after the first, so the two add up to the total: 20 with a
    // day share of 41.67 % becomes 8.33 and 11.67.
    q.Ene(2) = q.Ene(0) - q.Ene(1);
    if (isNumber(powerSpec)) q.Eff(0) = f(powerSpec);
    q.Eff(1) = q.Eff(2) = q.Eff(0);
    q.ExtraValue1 = q.Eff(0);
    q.SpareValue = isNumber(powerBuilding) ? f(powerBuilding) : 0;
    // Tells the two typed powers apart, since DesignPowerAuto is 0 for both. The constructor reads
    // it back to choose between 4 and 5.
    q.SpareFlag2 = k_ == 4 ? 1 : 0;

    // These flags are 0 for a typed quantity and 1 for a calculated one. The constructor uses them
    // to find the power input of a record not stored by this window.
    q.AreaAuto = BoxInput(AreaBox) ? 0 : 1;
    q.Area = f(area);
    q.ApartmentsAuto = k_ == 1 ? 0 : 1;
    if (isNumber(nrOfUnits)) q.Apartments = f(nrOfUnits);
    q.NormFlowPerTapAuto = 0;
    q.NormFlowPerTap = f(flowNormPerUnit);
    q.NormFlowAuto = k_ == 2 ? 0 : 1;
    if (isNumber(flowNorm)) q.NormFlow = f(flowNorm);
    q.ProbableFlowAuto = k_ == 3 ? 0 : 1;
    q.ProbableFlow = f(flowExpected);
    q.DesignPowerAuto = k_ >= 4 ? 0 : 1;
    // Packs the two help values into one number, 120 and 0.45 as 120.45, in the form
    // SplitHelpValues() takes apart.
    q.AuxValue = static_cast<float>(double(helpUnits) + helpShare);

    // From now on the constructor takes the choices from this record rather than deriving them
    // from the flags.
    b.Stored = 1;
    b.WorkdayShare = f(ford[2]);
    b.EnergyInput = static_cast<std::int16_t>(energyType_);
    b.YearEnergy = f(energyBuilding);
    b.Volume = f(volume);
    b.YearOption = static_cast<std::int16_t>(yearOption_);
    b.Accumulator = f(accumulator);
    b.PowerInput = static_cast<std::int16_t>(k_);
    b.AreaSameAsBuilding = areaSameAsBuilding ? 1 : 0;
    b.UseBen = useBen_ ? 1 : 0;
    b.CirculationLoss = f(circulationLoss);
    b.ColdWaterSummer = Ts;
    b.ColdWaterWinter = Tw;
    b.PowerIsTotal = q.SpareFlag2;
    b.BuildingPower = q.SpareValue;

    svc_.hooks.changed("Varmvatten");
    svc_.hooks.calculate();
}

bool HotWaterBenEditor::SwitchToDetailed() {
    // On a no, the window's edits are not written, but the project still changes to the detailed
    // model.
    if (svc_.ui.yes(text(kKeepEditsText), "", true)) {
        // Keep what the window shows, without a calculation of its own:
        // the detailed window's OK calculates.
        EditorCommitHooks hooks = svc_.hooks;
        // The hooks are copied first and put back after the commit, so the recalculation is left
        // out for this one call only.
        svc_.hooks.recalculate = nullptr;
        Commit();
        svc_.hooks = hooks;
    }
    // This has to follow Commit(), which sets the model to 0.
    project_.HotWaterModel.Model = 1;
    return true;
}

}  // namespace kd7
