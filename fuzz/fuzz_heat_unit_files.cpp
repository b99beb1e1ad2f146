// The heating-unit files (.huu one unit, .hsu a set) must take any bytes:
// refused with the unit or set as it was, or read into a unit or set that
// writes a file which reads back to the same bytes. The first byte picks
// the reader: even the unit file, odd the set file.
#include "model/supply/HeatUnitFiles.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const bool isSet = (data[0] & 1) != 0;
    // Made once; cleared for every input, so no input hears another's messages.
    static kd7::ScriptedUserDialogs& ui = *new kd7::ScriptedUserDialogs;
    ui.clear();
    const kd7::Bytes bytes(data + 1, data + size);
    if (isSet) {
        auto set = std::make_unique<kd7::Primärenergi>();
        const auto before = std::make_unique<kd7::Primärenergi>(*set);
        if (kd7::ReadSetFile(bytes, *set, ui) != kd7::HeatUnitFileFault::None) {
            if (!(*set == *before)) std::abort();
            return 0;
        }
        if (set->UnitNr < 1 || set->UnitNr > 25) std::abort();
        const kd7::Bytes written = kd7::SetFileBytes(*set, ui);
        auto again = std::make_unique<kd7::Primärenergi>();
        if (kd7::ReadSetFile(written, *again, ui) != kd7::HeatUnitFileFault::None) std::abort();
        if (kd7::SetFileBytes(*again, ui) != written) std::abort();
        return 0;
    }
    auto unit = std::make_unique<kd7::PrimärEnergiUnits>();
    const auto before = std::make_unique<kd7::PrimärEnergiUnits>(*unit);
    if (kd7::ReadUnitFile(bytes, *unit, ui) != kd7::HeatUnitFileFault::None) {
        if (!(*unit == *before)) std::abort();
        return 0;
    }
    const kd7::Bytes written = kd7::UnitFileBytes(*unit, ui);
    auto again = std::make_unique<kd7::PrimärEnergiUnits>();
    if (kd7::ReadUnitFile(written, *again, ui) != kd7::HeatUnitFileFault::None) std::abort();
    if (kd7::UnitFileBytes(*again, ui) != written) std::abort();
    return 0;
}
