// The reference-climate library's three list files (ASHRAE stations, energy
// stations, average years) must read any text: a list is either taken whole
// or refused with the program's own error, and a refused list leaves the
// library as it was. The first byte picks the list.
#include "climate/ClimateLibClass.h"
#include "platform/Errors.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <tuple>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto lib = std::make_unique<kd7::ClimateLibClass>();
    lib->LoadEnergy("Lund\t1\t2\nLast\t9\n");
    lib->LoadAshrae("");
    const auto before = std::make_tuple(lib->AshraeNr, lib->EnergyNr, lib->AverageYearNr);
    try {
        switch (data[0] % 3) {
            case 0: lib->LoadAshrae(text); break;
            case 1: lib->LoadEnergy(text); break;
            default: lib->LoadAverageYear(text); break;
        }
    } catch (const kd7::KD7Error&) {
        // What the file reader does with it: the list is refused, the library stays.
        if (std::make_tuple(lib->AshraeNr, lib->EnergyNr, lib->AverageYearNr) != before) std::abort();
        if (lib->Energy(1).Name != "Lund") std::abort();
    }
    return 0;
}
