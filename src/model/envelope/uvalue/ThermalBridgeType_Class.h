#pragma once
// A kind of thermal bridge in the thermal-bridge windows' catalogue: point,
// linear or area-type, its sizes, U-value and thermal resistance, and whether
// its amount is for the whole wall or per m² of wall. Like the other
// catalogue classes it describes its members by number for generic listing.
#include "base/Texts.h"

#include <cstdint>
#include <string>
#include <variant>

namespace kd7 {

// A described member's value with its own type.
using ThermalBridgeValue = std::variant<std::string, std::int16_t, float, bool>;

inline constexpr const char* kNotSetName = "- Not Set -";
inline constexpr const char* kNotSetValue = " - Not Set - ";

class ThermalBridgeType_Class {
public:
    enum Kind : std::int16_t { Point = 1, Linear = 2, AreaType = 3 };
    enum Input : std::int16_t { WholeWall = 1, PerSquareMetre = 2 };

    std::string BridgeName;
    std::int16_t BridgeType = 0;
    float Lenght = 0;
    float Area = 0;
    float UVal = 0;
    float ThermalRes = 0;
    bool Active = false;
    std::int16_t IndataType = 0;
    std::int16_t NROFVAR = 7;

    // Members 1..7 by number (BridgeName .. Active); others are not set.
    static std::string GetVarname(int n);
    ThermalBridgeValue GetVar(int n) const;
    std::string GetVarText(int n, char decimalSign = '.') const;
    // Members 1..8 from `other`.
    void CopyOf(const ThermalBridgeType_Class& other);

    // The editor's texts of the kinds (by BridgeType) and of the size types
    // (by kind and IndataType); empty for other numbers.
    // Shown only: a stored type keeps its kind as a number.
    static std::string KindText(int bridgeType, const Texts& text = {});
    static std::string InputText(int bridgeType, int indataType, const Texts& text = {});
};

// The text of a described value as the catalogue shows it.
std::string ThermalBridgeValueText(const ThermalBridgeValue& v, char decimalSign = '.');

}  // namespace kd7
