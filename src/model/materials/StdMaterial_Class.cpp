#include "model/materials/StdMaterial_Class.h"

#include "model/materials/MaterialSpec.h"
#include "platform/Encoding.h"
#include "platform/Errors.h"
#include "platform/WordedError.h"
#include "platform/Numerics.h"
#include "platform/TextLines.h"
#include "platform/UserDialogs.h"
#include "base/SubscriptError.h"

#include <vector>

namespace kd7 {

namespace {

// Numbers of the library file: a comma counts as the decimal point, a text
// without a leading number gives 0, and so does a number beyond the number
// range or one that does not fit its field (a damaged file).
double FileValue(std::string_view field) {
    std::string s(field);
    for (char& c : s)
        if (c == ',') c = '.';
    try {
        return Val(s);
    } catch (const RangeError&) {
        return 0;
    }
}

template <typename Convert>
auto Fitting(Convert convert, double v) -> decltype(convert(v)) {
    try {
        return convert(v);
    } catch (const RangeError&) {
        return 0;
    }
}

std::string Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return std::string(s);
}


}  // namespace

void StdMaterialPart_Class::Interpretate(std::string_view textRow, UserDialogs& ui, const Texts& texts) {
    std::string row(textRow);
    for (std::size_t p; (p = row.find("   ")) != std::string::npos;) row.replace(p, 3, "  ");
    // Two spaces separate fields; a single space belongs to the field.
    std::vector<std::string> f;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = row.find("  ", start);
        if (p == std::string::npos) {
            f.push_back(row.substr(start));
            break;
        }
        f.push_back(row.substr(start, p - start));
        start = p + 2;
    }
    f.resize(std::max<std::size_t>(f.size(), 16));
    Name = f[0];
    nr = Fitting(CInt, RoundHalfEven(FileValue(f[1])));
    Favorite = Fitting(CInt, RoundHalfEven(FileValue(f[2])));
    Dencity = Fitting(CSng, FileValue(f[3]));
    HeatCapacity = Fitting(CSng, FileValue(f[4]));
    HeatConductivity = Fitting(CSng, FileValue(f[5]));
    Thickness = Fitting(CSng, FileValue(f[6]));
    color = Fitting(CLng, FileValue(f[7]));
    Pattern = Fitting(CInt, FileValue(f[8]));
    Patterncolor = Fitting(CLng, FileValue(f[9]));
    if (HeatConductivity == 0)
        ui.message(TextWith(texts, 11757, "The conductivity of %1 is zero!", {Name}), {}, MessageIcon::None);
}

StdMaterialPart_Class* StdMaterial_Class::Material(int index) {
    if (index < 0 || index >= kSlots) SubscriptOutOfRange();
    return material_[static_cast<std::size_t>(index)].get();
}

std::int16_t StdMaterial_Class::LoadFromFile(std::string_view fileText, UserDialogs& ui, const Texts& texts) {
    const std::string text = MaterialFileText(fileText);
    const auto lines = SplitLines(text);
    // Read whole before anything is replaced: a library that is refused
    // leaves the one held.
    std::array<std::unique_ptr<StdMaterialPart_Class>, kSlots> read{};
    std::size_t count = 0;
    std::size_t i = 1;  // line 0 is the heading
    while (i < lines.size()) {
        std::string_view line;
        while (i < lines.size()) {
            line = lines[i++];
            if (Trimmed(line).size() > 10) break;
        }
        if (count >= read.size()) throw WordedFormatError(19212, "The material library has more than 256 entries");
        auto entry = std::make_unique<StdMaterialPart_Class>();
        entry->Interpretate(line, ui, texts);
        read[count++] = std::move(entry);
    }
    for (std::size_t k = 0; k < count; ++k) material_[k] = std::move(read[k]);
    NrOf = static_cast<std::int16_t>(count);
    return 0;
}

}  // namespace kd7
