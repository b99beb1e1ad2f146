// The unit text file ("KD7 HEATPLANT FILE") must take any text: refused with
// the unit as it was, or read into a unit whose file reads back to the same
// unit and the same text.
#include "model/supply/UnitFiles.h"
#include "platform/Errors.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto unit = std::make_unique<kd7::PrimärEnergiUnits>();
    const auto before = std::make_unique<kd7::PrimärEnergiUnits>(*unit);
    std::string message;
    if (!kd7::ReadHeatPlantFileText(text, *unit, message)) {
        if (!(*unit == *before) || message.empty()) std::abort();
        return 0;
    }
    std::string written;
    try {
        written = kd7::HeatPlantFileText(*unit);
    } catch (const kd7::KD7Error&) {
        return 0;  // a text with a line break cannot be written; told to the user
    }
    auto again = std::make_unique<kd7::PrimärEnergiUnits>();
    if (!kd7::ReadHeatPlantFileText(written, *again, message)) std::abort();
    if (kd7::HeatPlantFileText(*again) != written) std::abort();
    return 0;
}
