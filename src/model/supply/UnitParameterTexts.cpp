/*
 * Captions, reads and writes the numbered parameters of a heat-supply unit, and carries its power
 * and efficiency settings to and from an editor form. SetPreText gives rows their label and unit,
 * while ValueOf and SetValueOf reach the values under the same row numbers, so a row moved in one
 * must be moved in the others. SetDataToForm and GetDataFromForm mirror each other box by box; the
 * decimal sign used to fill the form must also be the one used to read it. The unit itself holds
 * all the state.
 */
#include "model/supply/UnitParameterTexts.h"

#include "base/NumericInput.h"
#include "platform/Numerics.h"
#include "settings/IndexChecks.h"

#include <algorithm>
#include <cmath>

namespace kd7 {

// Row texts depend on Heater_TypeNr; a type other than 0, 1 or 2 leaves the unit's earlier texts
// in place. For types 0 and 1 the units of rows 5 and 6 are built from u.Sort, so Sort has to be
// set before this call and the call repeated when it changes.
void SetPreText(PrimärEnergiUnits& u, const StringsLookup& strings, std::string_view currencyName) {
    // Without a lookup the labels come out empty, but the fixed units and the currency are still
    // filled in.
    auto S = [&](int n) { return strings ? strings(n) : std::string(); };
    const std::string currency(currencyName);
    auto set = [&](int i, std::string label, std::string unit) {
        u.PreText(i) = std::move(label);
        u.PreTextSort(i) = std::move(unit);
    };
    switch (u.Heater_TypeNr) {
        case 0:
        case 1:
            // The unit's power (LimitedPower) is in kW, not an energy.
            set(1, S(1820), "kW");
            set(2, S(5398), currency);
            set(3, S(5405), S(5329));
            set(4, S(u.Heater_TypeNr == 0 ? 5472 : 7503), "-");
            set(5, S(5506), "kWh/" + u.Sort);
            set(6, S(7502), currency + "/" + u.Sort);
            u.PreTextNr = 6;
            break;
        case 2:
            set(1, S(2085), "m2");
            set(2, S(5398), currency);
            set(3, S(5405), S(5329));
            set(4, S(5472), "-");
            set(5, S(7505), S(7345));
            break;
        default:
            break;
    }
}

namespace {

// The one place that ties rows 1 to 5 to their fields, shared by reading and writing. Row 6, the
// price, is no plain float field and gives nullptr here, so callers must deal with it first.
float* Parameter(PrimärEnergiUnits& u, int i) {
    if (u.TypeNr < 0 || u.TypeNr > 2) return nullptr;
    switch (i) {
        case 1: return &u.LimitedPower;
        case 2: return &u.CapitalCost;
        case 3: return &u.LifeTime;
        case 4: return &u.Efficiency;
        case 5: return &u.Energy;
        default: return nullptr;
    }
}

}  // namespace

// Gives no value for an unknown type or row: with TypeNr 1, row 4 gives Efficiency and row 7 gives
// nullopt.
std::optional<float> ValueOf(const PrimärEnergiUnits& u, int i) {
    if (u.TypeNr < 0 || u.TypeNr > 2 || i < 1 || i > 6) return std::nullopt;
    // Must come before the Parameter call, whose result for row 6 would be a null pointer.
    if (i == 6) return u.Price.Value(0);
    // The cast only lets a const unit use the shared row mapping; the field is read and copied,
    // never changed.
    return *Parameter(const_cast<PrimärEnergiUnits&>(u), i);
}

// An unknown type or row is ignored without a report. The value is narrowed to float.
void SetValueOf(PrimärEnergiUnits& u, int i, double value) {
    if (u.TypeNr < 0 || u.TypeNr > 2 || i < 1 || i > 6) return;
    if (i == 6) u.Price.SetValue(static_cast<float>(value), 0);
    else *Parameter(u, i) = static_cast<float>(value);
}

// ------------------------------------------------------------ editor binding

void SetDataToForm(const PrimärEnergiUnits& u, UnitEditorForm& f, char ds) {
    auto text = [&](UnitFormText box, double v) { f.SetText(box, NumberText(v, ds)); };
    f.SetText(UnitFormText::OptionText0, u.Name);
    f.SetPrior();
    f.SetCheck(UnitFormCheck::selel, u.NoLimitSolarCell);
    text(UnitFormText::NrOfPointP, u.NrOfSetPointP);
    // The clamp limits the loop alone: a stored count of 300 goes to its box unchanged while
    // points 1 to 255 are filled.
    for (int i = 1; i <= std::clamp<int>(u.NrOfSetPointP, 0, 255); ++i) {
        f.SetCurve(UnitFormCurve::TempP, i, u.TempP(i));
        f.SetCurve(UnitFormCurve::POwer, i, u.POwer(i));
    }
    f.SetOption(UnitFormOptions::PowerType, u.PowerType);
    // Reported after the option is set, so the form reacts to the new choice.
    f.OptionClicked(UnitFormOptions::PowerType, u.PowerType);
    text(UnitFormText::PPower, u.SPower);
    // Sets the box before reporting the click. The values that belong to it are written after this
    // call, so the unit's numbers are the last to reach the form.
    auto check = [&](UnitFormCheck box, std::int16_t v) {
        f.SetCheck(box, v);
        f.CheckClicked(box);
    };
    check(UnitFormCheck::MinPowerCH, u.MinPowerCH);
    f.SetNumber(UnitFormNumber::MinPower, u.MinPower);
    check(UnitFormCheck::MaxPowerCH, u.MaxPowerCH);
    f.SetNumber(UnitFormNumber::MaxPower, u.MaxPower);
    f.SetNumber(UnitFormNumber::MaxXPower, u.MaxXPower);
    check(UnitFormCheck::MinPowerTempCH, u.MinPowerTempCH);
    text(UnitFormText::MinPowerTemp, u.MinTempP);
    text(UnitFormText::MinPowerTempP, u.MinTempPP);
    check(UnitFormCheck::MaxPowerTempCH, u.MaxPowerTempCH);
    text(UnitFormText::MaxPowerTemp, u.MaxTempP);
    text(UnitFormText::MaxPowerTempP, u.MaxTempPP);
    text(UnitFormText::NrOfPointE, u.NrOfSetPointE);
    for (int i = 1; i <= std::clamp<int>(u.NrOfSetPointE, 0, 255); ++i) {
        f.SetCurve(UnitFormCurve::TempE, i, u.TempE(i));
        f.SetCurve(UnitFormCurve::Effi, i, u.Effi(i));
    }
    f.SetOption(UnitFormOptions::EffiType, u.EffiType);
    f.OptionClicked(UnitFormOptions::EffiType, u.EffiType);
    text(UnitFormText::SEffi, u.SEffi);
    check(UnitFormCheck::MinEffiCH, u.MinEffiCH);
    f.SetNumber(UnitFormNumber::MinEffi, u.MinEffi);
    check(UnitFormCheck::MaxEffiCH, u.MaxEffiCH);
    f.SetNumber(UnitFormNumber::MaxEffi, u.MaxEffi);
    check(UnitFormCheck::MinEffiTempCH, u.MinEffiTempCH);
    text(UnitFormText::MinEffiTemp, u.MinTempE);
    text(UnitFormText::MinEffiTempE, u.MinTempEE);
    check(UnitFormCheck::MaxEffiTempCH, u.MaxEffiTempCH);
    text(UnitFormText::MaxEffiTemp, u.MaxTempE);
    text(UnitFormText::MaxEffiTempE, u.MaxTempEE);
}

void GetDataFromForm(PrimärEnergiUnits& u, const UnitEditorForm& f, char ds) {
    const std::string sign(1, ds);
    auto number = [&](UnitFormText box) { return Global::LocaleNumber(f.Text(box), sign, ""); };
    auto single = [&](UnitFormText box, float& target) {
        // Text that does not parse as a number leaves the unit's old value standing.
        if (const auto v = number(box)) target = static_cast<float>(*v);
    };
    auto count = [&](UnitFormText box, std::int16_t& target) {
        // Rounds to a whole number and then limits it: 7.6 becomes 8, -4 becomes 0 and 300 becomes
        // 255. Unreadable text keeps the old count.
        if (const auto v = number(box)) target = static_cast<std::int16_t>(std::clamp(std::nearbyint(*v), 0.0, 255.0));
    };
    u.Name = f.Text(UnitFormText::OptionText0);
    u.NoLimitSolarCell = f.Check(UnitFormCheck::selel);
    // Read before the points because the loop below runs to the new count. Points beyond it keep
    // their old values in the unit.
    count(UnitFormText::NrOfPointP, u.NrOfSetPointP);
    for (int i = 1; i <= u.NrOfSetPointP; ++i) {
        u.TempP(i) = f.Curve(UnitFormCurve::TempP, i);
        u.POwer(i) = f.Curve(UnitFormCurve::POwer, i);
    }
    u.PowerType = Global::SelectedOptionIndex([&](int i) { return f.Option(UnitFormOptions::PowerType, i); }, 0, 4);
    single(UnitFormText::PPower, u.SPower);
    u.MinPowerCH = f.Check(UnitFormCheck::MinPowerCH);
    u.MinPower = f.Number(UnitFormNumber::MinPower);
    u.MaxPowerCH = f.Check(UnitFormCheck::MaxPowerCH);
    u.MaxPower = f.Number(UnitFormNumber::MaxPower);
    u.MaxXPower = f.Number(UnitFormNumber::MaxXPower);
    u.MinPowerTempCH = f.Check(UnitFormCheck::MinPowerTempCH);
    single(UnitFormText::MinPowerTemp, u.MinTempP);
    single(UnitFormText::MinPowerTempP, u.MinTempPP);
    u.MaxPowerTempCH = f.Check(UnitFormCheck::MaxPowerTempCH);
    single(UnitFormText::MaxPowerTemp, u.MaxTempP);
    single(UnitFormText::MaxPowerTempP, u.MaxTempPP);
    // As with the power curve, the count has to be taken over before its points.
    count(UnitFormText::NrOfPointE, u.NrOfSetPointE);
    for (int i = 1; i <= u.NrOfSetPointE; ++i) {
        u.TempE(i) = f.Curve(UnitFormCurve::TempE, i);
        u.Effi(i) = f.Curve(UnitFormCurve::Effi, i);
    }
    u.EffiType = Global::SelectedOptionIndex([&](int i) { return f.Option(UnitFormOptions::EffiType, i); }, 0, 4);
    single(UnitFormText::SEffi, u.SEffi);
    u.MinEffiCH = f.Check(UnitFormCheck::MinEffiCH);
    u.MinEffi = f.Number(UnitFormNumber::MinEffi);
    u.MaxEffiCH = f.Check(UnitFormCheck::MaxEffiCH);
    u.MaxEffi = f.Number(UnitFormNumber::MaxEffi);
    u.MinEffiTempCH = f.Check(UnitFormCheck::MinEffiTempCH);
    single(UnitFormText::MinEffiTemp, u.MinTempE);
    single(UnitFormText::MinEffiTempE, u.MinTempEE);
    u.MaxEffiTempCH = f.Check(UnitFormCheck::MaxEffiTempCH);
    single(UnitFormText::MaxEffiTemp, u.MaxTempE);
    single(UnitFormText::MaxEffiTempE, u.MaxTempEE);
}

}  // namespace kd7
