#pragma once
// A heat-supply unit's short parameter list (power, capital cost, life
// time, efficiency, energy content and price of its fuel) with a label and
// a unit text each, and the binding of its power and efficiency curves to
// the heat-production system editor.
//
// The editor implements `UnitEditorForm`; `SetDataToForm` and
// `GetDataFromForm` hold the logic and are tested without a window.
#include "base/Texts.h"
#include "model/supply/PrimarEnergiUnits.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kd7 {

// Text n of the language table's section "Strings".
using StringsLookup = kd7::Texts;

// Labels and unit texts by the unit's kind `Heater_TypeNr`: kinds 0 and 1
// get six and PreTextNr 6, kind 2 the first five (PreTextNr stays), other
// kinds nothing. `currencyName` is the program's money unit.
void SetPreText(PrimärEnergiUnits& unit, const StringsLookup& strings, std::string_view currencyName);
// The unit text after parameter i (the same element as PreTextSort(i)).
inline const std::string& PostText(const PrimärEnergiUnits& unit, int i) { return unit.PreTextSort(i); }

// Parameter i (1..6) for TypeNr 0, 1 and 2; nothing otherwise.
std::optional<float> ValueOf(const PrimärEnergiUnits& unit, int i);
// Sets parameter i (6: the price object's value); nothing for another
// TypeNr or i.
void SetValueOf(PrimärEnergiUnits& unit, int i, double value);

// The editor's controls the binding reaches.
enum class UnitFormText {
    OptionText0, NrOfPointP, PPower, MinPowerTemp, MinPowerTempP, MaxPowerTemp, MaxPowerTempP,
    NrOfPointE, SEffi, MinEffiTemp, MinEffiTempE, MaxEffiTemp, MaxEffiTempE,
};
enum class UnitFormNumber { MinPower, MaxPower, MaxXPower, MinEffi, MaxEffi };
enum class UnitFormCheck {
    selel, MinPowerCH, MaxPowerCH, MinPowerTempCH, MaxPowerTempCH, MinEffiCH, MaxEffiCH, MinEffiTempCH, MaxEffiTempCH,
};
enum class UnitFormCurve { TempP, POwer, TempE, Effi };
enum class UnitFormOptions { PowerType, EffiType };  // option buttons 0..4

class UnitEditorForm {
public:
    virtual ~UnitEditorForm() = default;
    virtual void SetText(UnitFormText box, std::string text) = 0;
    virtual std::string Text(UnitFormText box) const = 0;
    virtual void SetNumber(UnitFormNumber control, float value) = 0;
    virtual float Number(UnitFormNumber control) const = 0;
    virtual void SetCheck(UnitFormCheck box, std::int16_t value) = 0;
    virtual std::int16_t Check(UnitFormCheck box) const = 0;
    // Curve point i (1..255).
    virtual void SetCurve(UnitFormCurve curve, int i, float value) = 0;
    virtual float Curve(UnitFormCurve curve, int i) const = 0;
    virtual void SetOption(UnitFormOptions group, int i) = 0;
    virtual bool Option(UnitFormOptions group, int i) const = 0;
    // The window brings itself up to date after a value is set.
    virtual void SetPrior() = 0;
    virtual void OptionClicked(UnitFormOptions group, int i) = 0;
    virtual void CheckClicked(UnitFormCheck box) = 0;
};

// Copies name, solar-cell switch and the curves with their limits to the form.
void SetDataToForm(const PrimärEnergiUnits& unit, UnitEditorForm& form, char decimalSign = '.');
// Reads them back in the same order. A text that is not a number leaves its
// field as it was; a point count outside 0..255 is taken as 0..255.
void GetDataFromForm(PrimärEnergiUnits& unit, const UnitEditorForm& form, char decimalSign = '.');

}  // namespace kd7
