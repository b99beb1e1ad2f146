#pragma once
// The standard material library "Std_Material [language].KDI": entries with
// name, density, heat capacity, conductivity, thickness, favourite mark and
// drawing colours, read once at start-up from lines whose fields are
// separated by two or more spaces.
#include "base/Texts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kd7 {

class UserDialogs;

class StdMaterialPart_Class {
public:
    std::string Name;
    float HeatCapacity = 0;
    float HeatConductivity = 0;
    float Dencity = 0;
    float Thickness = 0;
    std::int16_t nr = 0;
    std::int16_t Favorite = 0;
    std::int32_t color = 0;
    std::int16_t Pattern = 0;
    std::int32_t Patterncolor = 0;

    void CopyOf(const StdMaterialPart_Class& source) { *this = source; }
    // Fills the entry from one library line; a conductivity of 0 is reported
    // in the language of `texts`.
    void Interpretate(std::string_view textRow, UserDialogs& ui, const Texts& texts = {});
};

class StdMaterial_Class {
public:
    static constexpr int kSlots = 256;

    std::int16_t NrOf = 0;

    // Entry 0..255; an empty slot has no entry (nullptr). Other indexes throw
    // RangeError.
    StdMaterialPart_Class* Material(int index);

    // Reads the library from the file's text (Windows-1252 or UTF-8); the
    // first line is a heading. More entries than slots throw FormatError.
    std::int16_t LoadFromFile(std::string_view fileText, UserDialogs& ui, const Texts& texts = {});

private:
    std::array<std::unique_ptr<StdMaterialPart_Class>, kSlots> material_{};
};

}  // namespace kd7
