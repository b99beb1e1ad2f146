#pragma once
// The program's one material library: the entries -1 .. NrOfMaterials - 1
// that the layer editors and the U-value tools offer, filled from the
// built-in list and from the library file "Material II [language].KDI".
#include "base/Texts.h"
#include "model/materials/MaterialSpec.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace kd7 {

class Material {
public:
    static constexpr int kFirst = -1;
    static constexpr int kLast = 250;

    // Entry i (-1..250); an empty slot gets a new empty record first. Any
    // other index throws RangeError.
    MaterialSpec& Lists(int i);
    void SetLists(int i, const MaterialSpec& entry);
    bool HasEntry(int i) const;
    // Entry i as it stands, without making one; nullptr for an empty slot
    // or an index outside -1..250.
    const MaterialSpec* Entry(int i) const;

    std::int16_t NrOfMaterials = 0;

    // The built-in list; names are language texts by number.
    void Initialize(const kd7::Texts& languageText);

    // The whole library file text in the current form, CR LF line ends.
    std::string StoreText(const std::string& header, char decimalSign);
    // Writes the library file atomically while `materialChanged` is set
    // (the flag is left as it is); false when nothing was written. A file
    // that cannot be written throws FileError.
    bool store(const std::filesystem::path& file, std::int16_t materialChanged, const std::string& header,
               char decimalSign);
    // The file name of the library for a locale language name.
    static std::string FileName(std::string_view localeLanguage);

    // Reads a library file text (Windows-1252 or UTF-8). 1 when the reading
    // ran to its end, 0 when an error outside a record stopped it; what was
    // read stays.
    std::int16_t load2012(std::string_view fileText, char decimalSign);
    std::int16_t load2002(std::string_view fileText, char decimalSign);
    // As load2012, telling why the reading stopped: a worded FormatError.
    void Read(std::string_view fileText, char decimalSign);

private:
    void readText(std::string_view fileText, char decimalSign, bool form2012);
    std::array<std::unique_ptr<MaterialSpec>, kLast - kFirst + 1> lists_{};
};

}  // namespace kd7
