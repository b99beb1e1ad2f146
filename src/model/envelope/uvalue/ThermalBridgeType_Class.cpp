/*
 * Gives a thermal-bridge kind its numbered members, their display texts and the editor's prompts.
 * GetVar turns a number into a typed value and GetVarText passes that on to
 * ThermalBridgeValueText, while KindText and InputText choose a text number with a built-in
 * Swedish text beside it.
 */
#include "model/envelope/uvalue/ThermalBridgeType_Class.h"

#include "base/FormatPattern.h"

namespace kd7 {

namespace {
// The order must match the cases in GetVar, since member n is found at n - 1.
constexpr const char* kNames[] = {"BridgeName", "BridgeType", "Lenght", "Area", "UVal", "ThermalRes", "Active"};
}

std::string ThermalBridgeValueText(const ThermalBridgeValue& v, char decimalSign) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int16_t>(&v)) return std::to_string(*i);
    // The decimal sign matters for float values only.
    if (const auto* f = std::get_if<float>(&v)) return GeneralText(*f, decimalSign);
    return std::get<bool>(v) ? "True" : "False";
}

std::string ThermalBridgeType_Class::GetVarname(int n) { return n >= 1 && n <= 7 ? kNames[n - 1] : kNotSetName; }

ThermalBridgeValue ThermalBridgeType_Class::GetVar(int n) const {
    switch (n) {
    case 1: return BridgeName;
    case 2: return BridgeType;
    case 3: return Lenght;
    case 4: return Area;
    case 5: return UVal;
    case 6: return ThermalRes;
    case 7: return Active;
    // The explicit std::string matters: under older variant conversion rules a bare character
    // pointer could become the bool alternative.
    default: return std::string(kNotSetValue);
    }
}

std::string ThermalBridgeType_Class::GetVarText(int n, char decimalSign) const {
    return ThermalBridgeValueText(GetVar(n), decimalSign);
}

// IndataType is copied too, although GetVar has no number for it.
void ThermalBridgeType_Class::CopyOf(const ThermalBridgeType_Class& o) {
    BridgeName = o.BridgeName;
    BridgeType = o.BridgeType;
    Lenght = o.Lenght;
    Area = o.Area;
    UVal = o.UVal;
    ThermalRes = o.ThermalRes;
    Active = o.Active;
    IndataType = o.IndataType;
}

std::string ThermalBridgeType_Class::KindText(int bridgeType, const Texts& text) {
    switch (bridgeType) {
    case Point: return TextOrDefault(text, 16454, "Punktformig köldbrygga");
    case Linear: return TextOrDefault(text, 16455, "Linjeformig köldbrygga");
    case AreaType: return TextOrDefault(text, 16456, "Köldbrygga med area");
    default: return {};
    }
}

std::string ThermalBridgeType_Class::InputText(int bridgeType, int indataType, const Texts& text) {
    struct Entry {
        int n;
        const char* builtIn;
    };
    // Rows follow the kind and columns the input type, both less one: linear (2) per square metre
    // (2) reads row 1, column 1, text 16460.
    static constexpr Entry kTexts[3][2] = {
        {{16457, "Ange antal för hela väggarean"}, {16458, "Ange antal per m² för väggarean"}},
        {{16459, "Ange antal m köldbrygga för hela väggarean"}, {16460, "Ange antal m köldbrygga per m² för väggarean"}},
        {{16461, "Ange antal m² köldbryggearea för hela väggarean"},
         {16462, "Ange antal m² köldbryggearea per m² för väggarean"}},
    };
    // Must precede the table access; a new record has 0 in both fields and gets an empty text.
    if (bridgeType < 1 || bridgeType > 3 || indataType < 1 || indataType > 2) return {};
    const Entry& e = kTexts[bridgeType - 1][indataType - 1];
    return TextOrDefault(text, e.n, e.builtIn);
}

}  // namespace kd7
